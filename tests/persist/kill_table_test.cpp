// Saves killed at every step of their writes. A fork of the test runs the
// real start-up and save code with the file layer armed to end the process
// right after its n-th change to the disk, for n = 1, 2, ... until the
// scenario gets through unkilled. After each kill every save file must be
// absent, whole, or in its designed empty form, the list must name no
// profile whose files are not all there, and the next start must reach the
// main menu with every file whole and no temporary file left.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "frontend/profile_menus.h"
#include "persist_fixture.h"
#include "platform/fs.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

namespace stdfs = std::filesystem;

// Named, not anonymous: the sources compile in batches.
namespace kill_table {
constexpr int kLevelFiles = 67;
using fftest::kDefaultOptions;

using fftest::createProfile;

int crlfLineCount(const std::string& text) {
  if (text.empty() || text.back() != '\n') return -1;   // cut inside its last line
  return static_cast<int>(fftest::crlfLines(text).size());
}

class KillTable : public ::testing::Test {
 protected:
  ff::Harness h;
  std::string snapshot_;

  void SetUp() override {
    h.withoutArt();   // the start costs only its frames
    snapshot_ = h.workDir() + "/../snapshot";
  }

  std::string sp() const { return h.savePath(); }
  std::string bob() const { return sp() + "Bob/"; }

  // The working folder and the save tree, kept and put back before each kill.
  void keep() {
    stdfs::remove_all(snapshot_);
    stdfs::create_directories(snapshot_);
    copyAll(h.workDir(), snapshot_ + "/game");
    copyAll(h.saveRoot(), snapshot_ + "/data");
  }
  void restore() {
    copyAll(snapshot_ + "/game", h.workDir());
    copyAll(snapshot_ + "/data", h.saveRoot());
  }
  // Makes `to` hold exactly what `from` holds (links copied as links).
  static void copyAll(const std::string& from, const std::string& to) {
    stdfs::create_directories(to);
    for (auto& e : stdfs::directory_iterator(to)) stdfs::remove_all(e.path());
    stdfs::copy(from, to, stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks);
  }

  bool listNamesBob() const {
    auto lines = fftest::crlfLines(h.readFile(sp() + "profileList.data"));
    return lines.size() >= 5 && lines[4] == "Bob";
  }
  int bobLevelFiles(bool* allEmpty) const {
    int n = 0;
    *allEmpty = true;
    std::error_code ec;
    for (auto it = stdfs::recursive_directory_iterator(bob(), ec); !ec && it != stdfs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->path().extension() != ".lev") continue;
      ++n;
      if (stdfs::file_size(it->path()) != 0) *allEmpty = false;
    }
    return n;
  }

  // Every save file absent, whole or in its empty form; "" when so. A list
  // that named Bob before the kill may name him half-built: the next start
  // finishes him.
  bool bobNamedBefore_ = false;
  std::string faultsAfterKill() const {
    std::string out;
    if (h.exists("option.inf") && h.readFile("option.inf") != kDefaultOptions) out += "option.inf half-written; ";
    const std::string list = sp() + "profileList.data";
    if (h.exists(list) && crlfLineCount(h.readFile(list)) != 14) out += "list half-written; ";
    const std::string player = bob() + "Bob.player";
    if (h.exists(player) && crlfLineCount(h.readFile(player)) != PROFILE_LINES) out += "Bob.player half-written; ";
    bool empty = true;
    int levels = bobLevelFiles(&empty);
    if (!empty) out += "a level file is not empty; ";
    if (!bobNamedBefore_ && listNamesBob() && (!h.exists(player) || levels != kLevelFiles))
      out += "the list names Bob, whose files are not all there; ";
    return out;
  }

  // After the next start: everything whole and no writer temporary left.
  std::string faultsAfterNextStart() const {
    std::string out;
    if (h.readFile("option.inf") != kDefaultOptions) out += "option.inf not whole; ";
    if (crlfLineCount(h.readFile(sp() + "profileList.data")) != 14) out += "list not whole; ";
    for (const std::string& dir : {h.workDir(), h.saveRoot()}) {
      std::error_code ec;
      for (auto it = stdfs::recursive_directory_iterator(dir, ec); !ec && it != stdfs::recursive_directory_iterator();
           it.increment(ec)) {
        if (it->is_symlink()) it.disable_recursion_pending();
        if (it->path().filename().string().find(".tmp-") != std::string::npos)
          out += "temporary left: " + it->path().string() + "; ";
      }
    }
    if (listNamesBob()) {
      bool empty = true;
      if (crlfLineCount(h.readFile(bob() + "Bob.player")) != PROFILE_LINES || bobLevelFiles(&empty) != kLevelFiles)
        out += "the list names Bob, whose files are not all there; ";
    }
    return out;
  }

  // Kills `scenario` after its disk changes in turn; `extra` checks the
  // files after each kill as well. Every one of the first 12 and the last
  // 20 steps is a kill point, and every fourth between: the middle of a
  // profile's creation is a long run of alike empty level files. The number
  // of kill points.
  int killAtEveryStep(const std::function<void()>& scenario,
                      const std::function<std::string()>& extra = [] { return std::string(); }) {
    keep();
    restore();
    // The steps the scenario takes unkilled (its status, so at most 255).
    const long steps = ff::childStatus([&] {
      scenario();
      _exit(static_cast<int>(std::min(fsChangeSteps(), 255L)));
    });
    EXPECT_GT(steps, 0);
    EXPECT_LT(steps, 255);
    int points = 0;
    for (long n = 1; n <= steps; ++n) {
      if (n > 12 && n <= steps - 20 && n % 4 != 0) continue;
      restore();
      int st = ff::childStatus([&] {
        fsInjectKillAfter(n);
        scenario();
      });
      EXPECT_EQ(st, FS_KILLED_STATUS) << "step " << n;
      ++points;
      EXPECT_EQ(faultsAfterKill() + extra(), "") << "killed after step " << n;
      ff::inChild("the start after a kill after step " + std::to_string(n), [&] { h.toMainMenu(); });
      EXPECT_EQ(faultsAfterNextStart() + extra(), "") << "killed after step " << n;
      if (::testing::Test::HasFailure()) break;   // one broken point says enough
    }
    return points;
  }
};

// The persistence state of a running game, without its frames: the kills
// land in what follows, as they would from the menus.
void persistenceStarted(ff::Harness& h) {
  h.startup();
  initOption();
  initProfileList();
}

TEST_F(KillTable, FirstRun) {
  stdfs::remove(h.workDir() + "/setting");
  int points = killAtEveryStep([&] { h.toMainMenu(); });
  EXPECT_GE(points, 14);   // both files' writes, step by step
}

TEST_F(KillTable, ProfileCreationFromTheMenus) {
  ff::inChild("the first run", [&] { h.toMainMenu(); });
  ASSERT_FALSE(HasFailure());
  int points = killAtEveryStep([&] {
    persistenceStarted(h);
    createProfile("Bob");
  });
  EXPECT_GE(points, 40);   // a kill point in every few of its 67 level files
}

TEST_F(KillTable, ProfileCreationThroughTheNewPlayerPanel) {
  // The panel's own path: the slot taken, then the profile opened.
  ff::inChild("the first run", [&] { h.toMainMenu(); });
  ASSERT_FALSE(HasFailure());
  int points = killAtEveryStep([&] {
    persistenceStarted(h);
    arrProfileName[0] = "Bob";
    totalProfile = 1;
    currProfileNo = 1;
    openSelectedProfile();
  });
  EXPECT_GE(points, 40);
}

TEST_F(KillTable, ProfileNamedInTheListButNotYetBuilt) {
  // The list already names Bob; the first loading screen builds him, and
  // the next start finishes what a kill cut short.
  h.writeFile(sp() + "profileList.data",
              "5\r\n1\r\n1\r\nBob\r\nBob\r\n0\r\n" + std::string("Empty Profile\r\n0\r\n") + "Empty Profile\r\n0\r\n" +
                  "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\n");
  h.writeFile("option.inf", kDefaultOptions);
  bobNamedBefore_ = true;
  int points = killAtEveryStep([&] {
    persistenceStarted(h);
    openProfile();   // as the first loading screen does after the list
  });
  EXPECT_GE(points, 40);
}

TEST_F(KillTable, ProfileSave) {
  ff::inChild("Bob's creation", [&] {
    h.toMainMenu();
    createProfile("Bob");
  });
  ASSERT_FALSE(HasFailure());
  const std::string before = h.readFile(bob() + "Bob.player");
  // The old file or the new one, never anything else.
  int points = killAtEveryStep(
      [&] {
        persistenceStarted(h);
        openProfile();
        moneygame = 4321;
        saveDataPlayer();
      },
      [&] {
        std::string now = h.readFile(bob() + "Bob.player");
        auto lines = fftest::crlfLines(now);
        bool oldOrNew = now == before || (lines.size() == 92u && lines[60] == "4321");
        return oldOrNew ? std::string() : std::string("Bob.player neither old nor new; ");
      });
  EXPECT_GE(points, 14);   // the profile file, then the list
}

}  // namespace kill_table
