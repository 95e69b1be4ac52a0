// The save folder held by one copy of the game at a time, made again when
// it goes from under the game, and a path too long to save in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "farm/farm_saves.h"
#include "farm/garden_scene.h"
#include "farm/ranch_fixture.h"
#include "persist/check_value.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/save_file.h"
#include "persist/save_folder.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"
#include "support/level_entry.h"

namespace stdfs = std::filesystem;

namespace save_folder {

constexpr const char* kRunning = "Farrowfield is already running with this save folder";

// The run's lock is held on the save folder itself.
std::string lockPath(const ff::Harness& h) { return h.savePath(); }
// The lock file older copies of the game held.
std::string oldLockFile(const ff::Harness& h) { return h.savePath() + "running.lock"; }

// Every file under the save root with its bytes (links not followed).
std::map<std::string, std::string> filesUnder(const ff::Harness& h, const std::string& root) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (auto it = stdfs::recursive_directory_iterator(root, ec); !ec && it != stdfs::recursive_directory_iterator();
       it.increment(ec))
    out[it->path().string()] = it->is_regular_file() && !it->is_symlink() ? h.readFile(it->path().string()) : "";
  return out;
}

// Whether some process holds the save folder now (a hold of our own would
// be another open folder: flock tells them apart even in one process).
bool lockHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

bool errorStarts(const std::string& start) {
  for (const auto& e : hl::errors())
    if (e.rfind(start, 0) == 0) return true;
  return false;
}

// A second copy of the game, as a process of its own started before the
// first (its globals untouched), on the same save and game folders; it
// starts when told, and its exit status says what it saw: bit 0 it ended
// at the first pass, 1 the box was shown with its words, 2 the line went
// to standard error, 3 its end gave status 1.
struct SecondCopy {
  pid_t pid = -1;
  int go = -1;

  explicit SecondCopy(ff::Harness& h) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    pid = ::fork();
    if (pid == 0) {
      ::close(fds[1]);
      char c;
      if (::read(fds[0], &c, 1) != 1) _exit(100);
      hl::reset();
      hl::echoToStdout(false);
      h.startup();
      int seen = 0;
      if (!gameLoopPass()) seen |= 1;
      const auto& boxes = hl::alerts();
      if (boxes.size() == 1 && boxes[0] == std::string("Farrowfield: ") + kRunning) seen |= 2;
      if (errorStarts(kRunning)) seen |= 4;
      if (gameShutdown() == 1) seen |= 8;
      _exit(seen);
    }
    ::close(fds[0]);
    go = fds[1];
  }
  // Starts it and waits for its end: its status, -1 when it died.
  int run() {
    if (pid <= 0 || ::write(go, "g", 1) != 1) return -1;
    ::close(go);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// Two copies on one save folder: the first makes a player and plays (the
// list names her, her profile keeps her money); the second, started while
// the first runs, says so in a box and on standard error and ends having
// written nothing, and the first goes on saving.
TEST(SaveFolderLock, ASecondCopyEndsAndTheFirstLosesNothing) {
  ff::Harness h;
  h.withoutArt();
  SecondCopy second(h);
  ASSERT_GT(second.pid, 0);
  h.toMainMenu();
  fftest::createProfile("Tess");
  moneygame = 1250000;
  ASSERT_TRUE(saveDataPlayer());
  EXPECT_TRUE(lockHeld(lockPath(h)));
  const auto before = filesUnder(h, h.saveRoot());
  const std::string options = h.readFile("option.inf");

  EXPECT_EQ(second.run(), 1 | 2 | 4 | 8);
  EXPECT_EQ(filesUnder(h, h.saveRoot()), before);
  EXPECT_EQ(h.readFile("option.inf"), options);

  moneygame = 1250001;
  EXPECT_TRUE(saveDataPlayer());
  EXPECT_EQ(fftest::crlfLines(h.readFile(profileFilePath("Tess")))[60], "1250001");
  EXPECT_EQ(fftest::crlfLines(h.readFile(profileListPath()))[4], "Tess");
  EXPECT_TRUE(lockHeld(lockPath(h)));
}

// Held by another copy before anything is read: no option file, no
// profile list, no "./setting/" it did not find, no window; the box and
// the line say why.
TEST(SaveFolderLock, AHeldFolderStopsTheStartBeforeAnythingIsWritten) {
  ff::Harness h;
  h.withoutArt();
  stdfs::remove(h.workDir() + "/setting");
  stdfs::create_directories(h.savePath());
  const int other = ::open(lockPath(h).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  const auto before = filesUnder(h, h.saveRoot());
  const auto workBefore = filesUnder(h, h.workDir());

  h.startup();
  EXPECT_FALSE(h.step());
  EXPECT_EQ(h.shutdown(), 1);
  EXPECT_EQ(hl::alerts(), std::vector<std::string>{std::string("Farrowfield: ") + kRunning});
  EXPECT_TRUE(errorStarts(kRunning));
  EXPECT_TRUE(hl::displayOpens().empty());
  EXPECT_EQ(filesUnder(h, h.saveRoot()), before);
  EXPECT_EQ(filesUnder(h, h.workDir()), workBefore);
  EXPECT_FALSE(h.exists("option.inf"));
  EXPECT_FALSE(h.exists("setting"));
  EXPECT_FALSE(h.exists(profileListPath()));
  ::close(other);
}

// What a copy left behind never keeps the game from starting: the lock
// file of an older copy, and the hold of a copy killed holding it.
TEST(SaveFolderLock, ALockFileLeftBehindNeverBlocks) {
  const struct {
    const char* name;
    bool killedCopy;
  } cases[] = {{"a lock file nobody holds", false}, {"the lock file of a killed copy", true}};
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      ff::Harness h;
      h.withoutArt();
      if (c.killedCopy) {
        std::fflush(stdout);
        const pid_t dead = ::fork();
        if (dead == 0) {
          hl::echoToStdout(false);
          h.startup();
          ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(dead, &status, 0), dead);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(stdfs::is_directory(h.savePath()));
      } else {
        stdfs::create_directories(h.savePath());
        h.writeFile(oldLockFile(h), "4242\n");
      }
      h.toMainMenu();
      EXPECT_EQ(currLevelName, LEV_MAINMENU);
      EXPECT_TRUE(hl::alerts().empty());
      EXPECT_TRUE(lockHeld(lockPath(h)));
    });
  }
}

// The save folder removed during play: the next save makes it again (with
// its parents, and held anew) and writes; nothing is shown, as
// nothing failed. A file gone on its own from a folder that stands is a
// save skipped, said why (the profile's shown as lost).
TEST(SaveFolderGone, TheNextSaveMakesItAgainAndWrites) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  ff::inChild("the save folder removed", [&] {
    moneygame = 1250000;
    stdfs::remove_all(h.saveRoot() + "/Quillnest Entertainment");
    ASSERT_TRUE(saveDataPlayer());
    EXPECT_EQ(fftest::crlfLines(h.readFile(profileFilePath("Tester")))[60], "1250000");
    const auto list = fftest::crlfLines(h.readFile(profileListPath()));
    ASSERT_EQ(list.size(), 14u);
    EXPECT_EQ(list[3], "Tester");
    EXPECT_EQ(list[4], "Tester");
    EXPECT_TRUE(hl::errorLine("Save folder made again => " + h.savePath() + "Tester"));
    EXPECT_EQ(failedSaveShown(), "");
    EXPECT_TRUE(lockHeld(lockPath(h)));
  });
  ff::inChild("the profile file alone removed", [&] {
    stdfs::remove(profileFilePath("Tester"));
    EXPECT_FALSE(saveDataPlayer());
    EXPECT_FALSE(h.exists(profileFilePath("Tester")));
    EXPECT_TRUE(errorStarts("Save skipped => " + profileFilePath("Tester") + " ("));
    EXPECT_EQ(failedSaveShown(), profileFilePath("Tester"));
  });
}

// The way: in the garden with a crop planted and 1.25 M coins, the
// save folder removed, back to the main menu and out of the game: the
// garden, the profile and the list are all on disk.
TEST(SaveFolderGone, LeavingTheGardenKeepsTheGardenAndTheWholeProfile) {
  ff::Harness h;
  ranchtest::menuReady(h);
  ranchtest::ownPens(0);
  moneygame = 1250000;
  setGuarded(arrStockSeed[0], 3);
  ranchtest::enterPen(h, LEV_GARDEN);
  ASSERT_EQ(currLevelName, LEV_GARDEN);
  TGarden_PlantAnim::Generate(2, 3, 411, 1);
  stdfs::remove_all(h.saveRoot() + "/Quillnest Entertainment");
  saveGarden(1);   // the garden's main-menu button
  EXPECT_EQ(currLevelName, LEV_MAINMENU);
  h.step(3);
  EXPECT_EQ(h.shutdown(), 0);

  const auto garden = ranchtest::placeLines(h, "_garden.lev");
  ASSERT_FALSE(garden.empty());
  EXPECT_EQ(garden[0], "1") << "the planted crop";
  const auto profile = fftest::crlfLines(h.readFile(profileFilePath("Bob")));
  ASSERT_EQ(profile.size(), 92u);
  EXPECT_EQ(profile[60], "1250000");
  EXPECT_EQ(fftest::crlfLines(h.readFile(profileListPath()))[4], "Bob");
  EXPECT_EQ(failedSaveShown(), "");
  for (const auto& e : hl::errors()) EXPECT_EQ(e.find("Save failed"), std::string::npos) << e;
}

// A save folder whose files pass the system's path limit: the profile is
// made and played, its saves fail, named and shown on screen as a full
// disk's are, and nothing is taken for a file that cannot be read.
TEST(SaveFolderGone, APathPastTheLimitIsAFailedSaveShownOnScreen) {
  ff::Harness h;
  // An XDG_DATA_HOME of 4,043 characters: the save folder itself still fits.
  std::string xdg = h.saveRoot();
  while (xdg.size() < 4043) xdg += "/" + std::string(std::min<size_t>(200, 4043 - xdg.size() - 1), 'x');
  ASSERT_EQ(xdg.size(), 4043u);
  stdfs::create_directories(xdg);
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  h.toMainMenu();
  ASSERT_EQ(SAVEPATH, xdg + "/Quillnest Entertainment/Farrowfield/");
  EXPECT_TRUE(hl::errorLine("Save failed => " + profileListPath()));
  fftest::createProfile("Tess");
  EXPECT_EQ(currProfileName, "Tess");
  moneygame = 300;
  EXPECT_FALSE(saveDataPlayer());
  EXPECT_TRUE(hl::errorLine("Save failed => " + profileFilePath("Tess")));
  for (const auto& e : hl::errors()) EXPECT_EQ(e.rfind("Cannot read", 0), std::string::npos) << e;
  h.step(2);
  bool shown = false;
  for (const auto& d : hl::lastFlipped()) shown = shown || d.path.find("panelSaveFailed") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_NE(failedSaveShown(), "");
}

}  // namespace save_folder
