// One copy of the game on a save folder, whatever stands in the folder;
// a save folder emptied or taken by another copy while the game runs; and
// a game folder the player cannot write.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "persist/save_file.h"
#include "persist/save_folder.h"
#include "platform/fs.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"
#include "support/level_entry.h"

namespace stdfs = std::filesystem;

namespace save_lock {

constexpr const char* kRunning = "Farrowfield is already running with this save folder";
constexpr const char* kTaken = "Another copy of the game took the save folder while it was gone";
constexpr const char* kNotices = "images//interface/panelSaveNotice.png";
constexpr const char* kFailedNotice = "images//interface/panelSaveFailed.png";
constexpr int kOptionsCell = 0, kUnlockedCell = 1, kTakenCell = 2;

// The notice the last presented frame drew: its picture's cell, -1 for the
// failed save's own, -2 for none.
int noticeCell() {
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind != hl::Draw::Image) continue;
    if (d.path.find(kNotices) != std::string::npos) return d.frame;
    if (d.path.find(kFailedNotice) != std::string::npos) return -1;
  }
  return -2;
}

int errorsStarting(const std::string& start) {
  int n = 0;
  for (const auto& e : hl::errors()) n += e.rfind(start, 0) == 0 ? 1 : 0;
  return n;
}

// Every file and folder under the root with its bytes (links not followed).
std::map<std::string, std::string> treeOf(const std::string& root) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (auto it = stdfs::recursive_directory_iterator(root, ec); !ec && it != stdfs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string bytes;
    if (it->is_regular_file() && !it->is_symlink()) {
      fsReadAll(it->path().string(), bytes);
    }
    out[it->path().string()] = bytes;
  }
  return out;
}

std::string listPath(const ff::Harness& h) { return h.savePath() + "profileList.data"; }
// A line of the list as it stands ("" when there is none).
std::string listLine(const ff::Harness& h, size_t i) {
  const auto lines = fftest::crlfLines(h.readFile(listPath(h)));
  return i < lines.size() ? lines[i] : "";
}

// The money line of the player's file as it stands ("" when there is none).
std::string moneyOnDisk(const ff::Harness& h, const std::string& name) {
  const auto lines = fftest::crlfLines(h.readFile(h.savePath() + name + "/" + name + ".player"));
  return lines.size() > 60 ? lines[60] : "";
}

// Players the list names whose profile is not on disk, and profiles on
// disk the list does not name: each a player lost.
int playersLost(const ff::Harness& h) {
  const auto list = fftest::crlfLines(h.readFile(listPath(h)));
  std::vector<std::string> listed;
  for (size_t i = 4; i + 1 < list.size(); i += 2)
    if (list[i] != FREE_SLOT_NAME) listed.push_back(list[i]);
  int lost = 0;
  for (const auto& name : listed) lost += fsFileType(profileFilePath(name)) == FS_FILE ? 0 : 1;
  std::error_code ec;
  for (auto& e : stdfs::directory_iterator(h.savePath(), ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_directory() && fsFileType(profileFilePath(name)) == FS_FILE &&
        std::find(listed.begin(), listed.end(), name) == listed.end())
      ++lost;
  }
  return lost;
}

// Removes what the folder holds, and keeps the folder.
void emptyFolder(const std::string& folder) {
  std::vector<stdfs::path> inside;
  for (auto& e : stdfs::directory_iterator(folder)) inside.push_back(e.path());
  for (const auto& p : inside) stdfs::remove_all(p);
}

// Makes a player in the list's next free slot, as the new-player panel does.
void makePlayer(const std::string& name) {
  int slot = 0;
  while (slot < PROFILE_SLOTS && arrProfileName[slot] != FREE_SLOT_NAME) ++slot;
  ASSERT_LT(slot, PROFILE_SLOTS);
  arrProfileName[slot] = name;
  totalProfile = slot + 1;
  currProfileNo = slot + 1;
  currProfileName = name;
  openProfile();
}

// Another copy of the game: a process of its own forked before this one
// starts (its globals untouched), on the same folders. It starts when told,
// runs its body, and ends with the status the body gives. The body may say
// it is ready and wait for the word to go on, so the copy runs while this
// one acts.
class OtherCopy {
 public:
  explicit OtherCopy(const std::function<int(OtherCopy&)>& body) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      in_ = down[0];
      out_ = up[1];
      char c;
      if (::read(in_, &c, 1) != 1) _exit(100);
      hl::reset();
      hl::echoToStdout(false);
      _exit(body(*this));
    }
    ::close(down[0]);
    ::close(up[1]);
    out_ = down[1];
    in_ = up[0];
  }
  bool started() const { return pid_ > 0; }
  // In this copy: starts the other, or tells it to go on.
  bool go() { return ::write(out_, "g", 1) == 1; }
  // In this copy: waits until the other says it is ready (false: it ended).
  bool awaitReady() {
    char c;
    return ::read(in_, &c, 1) == 1;
  }
  // In this copy: its end's status, -1 when it died.
  int end() {
    ::close(out_);
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // In the other copy: says it is ready, and waits for the word.
  void readyThenWait() {
    if (::write(out_, "r", 1) != 1) _exit(101);
    char c;
    (void)::read(in_, &c, 1);
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
};

// A copy started while another holds the folder: bit 0 it ended at the
// first pass, 1 the box told why, 2 so did standard error, 3 its end gave
// status 1.
int refusedCopy(ff::Harness& h) {
  h.startup();
  int seen = 0;
  if (!gameLoopPass()) seen |= 1;
  const auto& boxes = hl::alerts();
  if (boxes.size() == 1 && boxes[0] == std::string("Farrowfield: ") + kRunning) seen |= 2;
  if (errorsStarting(kRunning) > 0) seen |= 4;
  if (gameShutdown() == 1) seen |= 8;
  return seen;
}
constexpr int kRefused = 1 | 2 | 4 | 8;

// The rest of this process plays as a player: root reads and writes
// whatever a folder's modes say, a player does not.
void asPlayer(const ff::Harness& h) {
  if (::geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  const std::string root = stdfs::path(h.workDir()).parent_path().string();
  ASSERT_EQ(::chown(root.c_str(), kNobody, kNobody), 0);
  for (const std::string& top : {h.workDir(), h.saveRoot()}) {
    ASSERT_EQ(::lchown(top.c_str(), kNobody, kNobody), 0);
    std::error_code ec;
    for (auto it = stdfs::recursive_directory_iterator(top, ec); !ec && it != stdfs::recursive_directory_iterator();
         it.increment(ec))
      ASSERT_EQ(::lchown(it->path().c_str(), kNobody, kNobody), 0) << it->path();
  }
  ASSERT_EQ(::setgroups(0, nullptr), 0);
  ASSERT_EQ(::setgid(kNobody), 0);
  ASSERT_EQ(::setuid(kNobody), 0);
}

// Whatever stands at the name older copies kept their lock file under,
// put there before the game starts or while it runs: a second copy is
// refused all the same, writes nothing, and the first loses no player
// (the first makes "Robin" beside "Tester"; the second would have made
// "Kim" over the list).
TEST(SaveLock, NothingInTheFolderLetsASecondCopyIn) {
  const struct {
    const char* name;
    void (*before)(const std::string& lock);   // before the first copy starts
    bool removedWhileRunning;
  } cases[] = {
      {"the lock file removed while the first copy runs",
       [](const std::string& lock) { ASSERT_TRUE(fsReplaceFile(lock, "")); }, true},
      {"a link to a file elsewhere",
       [](const std::string& lock) {
         ASSERT_TRUE(fsReplaceFile(lock + ".away", ""));
         stdfs::create_symlink(lock + ".away", lock);
       },
       false},
      {"a link to nowhere", [](const std::string& lock) { stdfs::create_symlink(lock + ".nowhere", lock); }, false},
      {"a folder", [](const std::string& lock) { stdfs::create_directory(lock); }, false},
      {"a FIFO", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }, false},
      {"a file its owner may not read",
       [](const std::string& lock) {
         ASSERT_TRUE(fsReplaceFile(lock, ""));
         ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
       },
       false},
  };
  int lost = 0;
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      ff::Harness h;
      h.withoutArt();
      const std::string lock = h.savePath() + "running.lock";
      stdfs::create_directories(h.savePath());
      c.before(lock);
      OtherCopy second([&](OtherCopy&) { return refusedCopy(h); });
      ASSERT_TRUE(second.started());

      ff::toMainMenuWithProfile(h);
      makePlayer("Robin");
      moneygame = 4200;
      ASSERT_TRUE(saveDataPlayer());
      if (c.removedWhileRunning) ASSERT_TRUE(stdfs::remove(lock));
      EXPECT_EQ(errorsStarting("Cannot hold"), 0);
      h.step(2);
      EXPECT_EQ(noticeCell(), -2) << "nothing to tell";
      const auto before = treeOf(h.saveRoot());

      ASSERT_TRUE(second.go());
      EXPECT_EQ(second.end(), kRefused);
      EXPECT_EQ(treeOf(h.saveRoot()), before) << "the second copy wrote nothing";

      moneygame = 4201;
      EXPECT_TRUE(saveDataPlayer());
      const auto list = fftest::crlfLines(h.readFile(listPath(h)));
      ASSERT_EQ(list.size(), 14u);
      EXPECT_EQ(list[4], "Tester");
      EXPECT_EQ(list[6], "Robin");
      EXPECT_EQ(moneyOnDisk(h, "Robin"), "4201");
      const int n = playersLost(h);
      EXPECT_EQ(n, 0);
      lost += n;
    });
  }
  std::printf("players lost over the lock cases: %d\n", lost);
}

// The save folder removed while a copy plays, and a second copy started in
// that window. The second makes the folder again and takes it before the
// first saves: the first then writes nothing more there (no file, no
// folder, no player made or deleted), says so on standard error and on
// screen, and the second's player is listed and whole. The other way round,
// the first copy's save makes the folder again and holds it, and a second
// copy after it is refused.
TEST(SaveLock, AFolderTakenInTheWindowGetsNothingMore) {
  ff::inChild("the second copy takes the folder first", [&] {
    ff::Harness h;
    OtherCopy second([&](OtherCopy& self) {
      h.toMainMenu();
      makePlayer("Kim");
      moneygame = 900;
      if (!saveDataPlayer()) return 1;
      self.readyThenWait();
      moneygame = 901;
      return saveDataPlayer() ? 0 : 2;
    });
    ASSERT_TRUE(second.started());
    ff::toMainMenuWithProfile(h);
    makePlayer("Robin");
    ASSERT_TRUE(saveDataPlayer());
    stdfs::remove_all(h.saveRoot() + "/Quillnest Entertainment");

    ASSERT_TRUE(second.go());
    ASSERT_TRUE(second.awaitReady());
    const auto theirs = treeOf(h.saveRoot());
    moneygame = 5000;
    EXPECT_FALSE(saveDataPlayer());
    EXPECT_EQ(errorsStarting(kTaken), 1);
    EXPECT_EQ(saveFolderState(), SaveFolderState::TakenByAnother);
    // Nothing else of this copy reaches the folder: a new player, a deletion.
    makePlayer("Ann");
    EXPECT_FALSE(saveDataPlayer());
    arrProfileName[0] = "Kim";   // this copy's own player of that name
    currProfileNo = 1;
    deleteProfileFolder();
    saveProfileList();
    EXPECT_EQ(treeOf(h.saveRoot()), theirs);
    h.step(2);
    EXPECT_EQ(noticeCell(), kTakenCell);
    h.step(50);
    EXPECT_EQ(noticeCell(), kTakenCell) << "for as long as the game runs";
    EXPECT_EQ(errorsStarting(kTaken), 1) << "said once";
    EXPECT_EQ(errorsStarting("Save failed"), 0);

    ASSERT_TRUE(second.go());
    EXPECT_EQ(second.end(), 0);
    const auto list = fftest::crlfLines(h.readFile(listPath(h)));
    ASSERT_EQ(list.size(), 14u);
    EXPECT_EQ(list[3], "Kim");
    EXPECT_EQ(moneyOnDisk(h, "Kim"), "901");
    EXPECT_FALSE(h.exists(h.savePath() + "Robin"));
    EXPECT_FALSE(h.exists(h.savePath() + "Ann"));
    EXPECT_EQ(playersLost(h), 0);
  });
  ff::inChild("the first copy saves first", [&] {
    ff::Harness h;
    h.withoutArt();
    OtherCopy second([&](OtherCopy&) { return refusedCopy(h); });
    ASSERT_TRUE(second.started());
    ff::toMainMenuWithProfile(h);
    makePlayer("Robin");
    stdfs::remove_all(h.saveRoot() + "/Quillnest Entertainment");
    moneygame = 5000;
    ASSERT_TRUE(saveDataPlayer());
    const auto before = treeOf(h.saveRoot());
    ASSERT_TRUE(second.go());
    EXPECT_EQ(second.end(), kRefused);
    EXPECT_EQ(treeOf(h.saveRoot()), before);
    moneygame = 5001;
    EXPECT_TRUE(saveDataPlayer());
    EXPECT_EQ(moneyOnDisk(h, "Robin"), "5001");
    EXPECT_EQ(listLine(h, 3), "Robin");
    EXPECT_EQ(errorsStarting(kTaken), 0);
    h.step(2);
    EXPECT_EQ(noticeCell(), -2);
  });
}

// A save folder that cannot be locked (a player's folder they may write
// but not list): the game plays and saves on, and says on screen and on
// standard error that a second copy would not be stopped.
TEST(SaveLock, AFolderThatCannotBeLockedIsShownOnScreen) {
  ff::inChild("a folder its owner may not read", [&] {
    ff::Harness h;
    stdfs::create_directories(h.savePath());
    asPlayer(h);
    ASSERT_EQ(::chmod(h.savePath().c_str(), 0300), 0);
    ff::toMainMenuWithProfile(h);
    EXPECT_EQ(errorsStarting("Cannot hold the save folder's lock => " + h.savePath()), 1);
    EXPECT_EQ(saveFolderState(), SaveFolderState::Unlocked);
    moneygame = 777;
    EXPECT_TRUE(saveDataPlayer());
    h.step(2);
    EXPECT_EQ(noticeCell(), kUnlockedCell);
    // Readable again: the next save holds it, and the notice goes.
    ASSERT_EQ(::chmod(h.savePath().c_str(), 0700), 0);
    EXPECT_TRUE(saveDataPlayer());
    EXPECT_EQ(saveFolderState(), SaveFolderState::Held);
    h.step(2);
    EXPECT_EQ(noticeCell(), -2);
    EXPECT_EQ(moneyOnDisk(h, "Tester"), "777");
  });
}

// The save folder's contents removed while the game runs, the folder kept:
// the next save writes the profile and then the list again, and the next
// start shows the player with her progress.
TEST(SaveFolderEmptied, TheNextSaveWritesTheListAgain) {
  ff::Harness h;
  h.withoutArt();
  const int st = ff::childStatus([&] {
    ff::toMainMenuWithProfile(h);
    moneygame = 1000;
    if (!saveDataPlayer()) _exit(1);
    emptyFolder(h.savePath());
    moneygame = 2024;
    if (!saveDataPlayer()) _exit(2);
    if (errorsStarting("Save skipped") != 0) _exit(3);
    if (!failedSaveShown().empty()) _exit(4);
    _exit(h.shutdown() == 0 ? 0 : 5);
  });
  ASSERT_EQ(st, 0);
  const auto list = fftest::crlfLines(h.readFile(listPath(h)));
  ASSERT_EQ(list.size(), 14u);
  EXPECT_EQ(list[4], "Tester");

  h.toMainMenu();
  EXPECT_EQ(currProfileName, "Tester");
  EXPECT_EQ(moneygame, 2024);
  EXPECT_EQ(playersLost(h), 0);
}

// That save killed after each of its steps: the list, when it is there,
// never names a player whose file is not whole on disk; the profile comes
// first and the list last.
TEST(SaveFolderEmptied, AKillDuringTheRemakeNeverListsAMissingPlayer) {
  ff::Harness h;
  h.withoutArt();
  ff::toMainMenuWithProfile(h);
  moneygame = 1000;
  ASSERT_TRUE(saveDataPlayer());
  auto empty = [&] { emptyFolder(h.savePath()); };
  empty();
  const int steps = ff::childStatus([&] {
    const long at = fsChangeSteps();
    moneygame = 2024;
    saveDataPlayer();
    _exit(static_cast<int>(std::min(fsChangeSteps() - at, 255L)));
  });
  ASSERT_GT(steps, 1);
  ASSERT_LT(steps, 255);
  bool listSeenWhole = false;
  for (int n = 1; n <= steps; ++n) {
    empty();
    ASSERT_EQ(ff::childStatus([&] {
                fsInjectKillAfter(n);
                moneygame = 2024;
                saveDataPlayer();
              }),
              FS_KILLED_STATUS)
        << n;
    if (!h.exists(listPath(h))) continue;
    const auto list = fftest::crlfLines(h.readFile(listPath(h)));
    ASSERT_EQ(list.size(), 14u) << "killed after step " << n;
    ASSERT_EQ(list[4], "Tester");
    const auto profile = fftest::crlfLines(h.readFile(profileFilePath("Tester")));
    ASSERT_EQ(profile.size(), static_cast<size_t>(PROFILE_LINES)) << "killed after step " << n;
    EXPECT_EQ(profile[60], "2024");
    listSeenWhole = true;
  }
  EXPECT_TRUE(listSeenWhole) << "the last step writes the list";
}

// A game folder the player cannot write, with no option file in it: the
// options are said not to be saved, once (standard error and a few seconds
// on screen), and every save of progress goes on without the notice of
// lost progress.
TEST(OptionsNotSaved, AGameFolderThePlayerCannotWrite) {
  ff::inChild("a read-only game folder", [&] {
    ff::Harness h;
    asPlayer(h);
    ASSERT_EQ(::chmod(h.workDir().c_str(), 0555), 0);
    h.startup();
    EXPECT_GE(h.runUntil([] { return noticeCell() == kOptionsCell; }, 1500), 0) << "told on screen";
    EXPECT_NE(currLevelName, LEV_SPLASH) << "past the logos, where it is seen";
    h.step(300);
    EXPECT_EQ(noticeCell(), kOptionsCell) << "for long enough to be read";
    ASSERT_GE(h.runUntil([] { return currLevelName == LEV_MAINMENU && isFirstLoadingScreen == 0; }, 400), 0);
    EXPECT_FALSE(h.exists("option.inf"));
    EXPECT_EQ(errorsStarting("Options not saved => option.inf"), 1);
    makePlayer("Tess");
    moneygame = 321;
    EXPECT_TRUE(saveDataPlayer());
    EXPECT_EQ(moneyOnDisk(h, "Tess"), "321");
    EXPECT_EQ(failedSaveShown(), "");
    h.step(400);
    EXPECT_EQ(noticeCell(), -2) << "told once, not for ever";
    // The options panel's save fails again: not told again.
    saveOption();
    h.step(2);
    EXPECT_EQ(noticeCell(), -2);
    EXPECT_EQ(errorsStarting("Options not saved"), 1);
    EXPECT_EQ(errorsStarting("Save failed"), 0);
    EXPECT_TRUE(saveDataPlayer());
    ::chmod(h.workDir().c_str(), 0755);
  });
}

}  // namespace save_lock
