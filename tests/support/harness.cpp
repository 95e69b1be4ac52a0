// The scenario harness (see harness.h).
#include "support/harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/panels/cutscene.h"
#include "battle/panels/start_texts.h"
#include "shell/game_ids.h"
#include "frontend/loading_screen.h"
#include "shell/game_state.h"
#include "platform/inp.h"
#include "shell/screen_mode.h"
#include "app/level_control.h"
#include "app/main_loop.h"
#include "support/level_entry.h"

namespace stdfs = std::filesystem;

namespace ff {

std::string gameDir() { return FF_GAME_DIR; }

namespace {
bool g_gameStarted = false;

// The prepared start (see prepareStart): the harness that made it, a copy
// of its folders as it left them, which start it was, and in a child of it
// whether the test's harness is to take it and its start is still to be
// taken.
Harness* g_prepared = nullptr;
std::string g_preparedCopy;
PreparedStart g_preparedStart = PreparedStart::None;
bool g_armed = false;
PreparedStart g_pending = PreparedStart::None;

// Everything under `root` removable again (tests may take permissions away).
void makeRemovable(const std::string& root) {
  std::error_code ec;
  for (auto it = stdfs::recursive_directory_iterator(root, ec);
       !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_symlink()) stdfs::permissions(it->path(), stdfs::perms::owner_all, stdfs::perm_options::add, ec);
    if (it->is_symlink()) it.disable_recursion_pending();
  }
}
void copyFolders(const std::string& from, const std::string& to) {
  std::error_code ec;
  stdfs::copy(from, to, stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks, ec);
  if (ec) {
    std::fprintf(stderr, "harness: copying %s to %s: %s\n", from.c_str(), to.c_str(), ec.message().c_str());
    std::abort();
  }
}

// Sends a child's failed checks up the pipe as "file\x1fline\x1fmessage\x1e".
void sendFailures(int fd, const testing::TestPartResultArray& results) {
  std::string all;
  for (int i = 0; i < results.size(); ++i) {
    const testing::TestPartResult& r = results.GetTestPartResult(i);
    if (!r.failed()) continue;
    all += std::string(r.file_name() ? r.file_name() : "") + '\x1f' + std::to_string(r.line_number()) +
           '\x1f' + r.message() + '\x1e';
  }
  for (size_t at = 0; at < all.size();) {
    ssize_t n = write(fd, all.data() + at, all.size() - at);
    if (n <= 0) break;
    at += static_cast<size_t>(n);
  }
}
}  // namespace

void inChild(const std::string& name, const std::function<void()>& body) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    testing::TestPartResultArray results;
    {
      testing::ScopedFakeTestPartResultReporter catchAll(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      body();
    }
    sendFailures(fds[1], results);
    std::fflush(stdout);
    std::fflush(stderr);
    // Nothing of the parent's test may run on in here: leave at once.
    _exit(0);
  }
  close(fds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  for (size_t at = 0; at < got.size();) {
    size_t end = got.find('\x1e', at);
    if (end == std::string::npos) end = got.size();
    std::string rec = got.substr(at, end - at);
    size_t a = rec.find('\x1f'), b = rec.find('\x1f', a == std::string::npos ? a : a + 1);
    if (a != std::string::npos && b != std::string::npos)
      ADD_FAILURE_AT(rec.substr(0, a).c_str(), std::atoi(rec.substr(a + 1, b - a - 1).c_str()))
          << "[" << name << "] " << rec.substr(b + 1);
    at = end + 1;
  }
  if (WIFSIGNALED(status))
    ADD_FAILURE() << "[" << name << "] the case died of signal " << WTERMSIG(status);
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "[" << name << "] the case ended with status " << status;
}

int childStatus(const std::function<void()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    hl::echoToStdout(false);
    body();
    _exit(0);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Harness::Harness() {
  if (g_armed && g_prepared) {
    // The prepared harness's folders, environment and working folder are
    // this process's already (it is a child of the one that prepared them).
    g_armed = false;
    oldCwd_ = g_prepared->oldCwd_;
    root_ = g_prepared->root_;
    work_ = g_prepared->work_;
    saveRoot_ = g_prepared->saveRoot_;
    oldXdg_ = g_prepared->oldXdg_;
    hadXdg_ = g_prepared->hadXdg_;
    adopted_ = true;
    g_pending = g_preparedStart;
    return;
  }
  char buf[4096];
  if (getcwd(buf, sizeof buf)) oldCwd_ = buf;
  std::string tmpl = (stdfs::temp_directory_path() / "ff-test-XXXXXX").string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) std::abort();
  root_ = name.data();
  work_ = root_ + "/game";
  saveRoot_ = root_ + "/data";
  stdfs::create_directories(work_);
  stdfs::create_directories(saveRoot_);
  for (const char* sub : {"images", "sounds", "cutscene", "setting"}) {
    stdfs::path from = stdfs::path(gameDir()) / sub;
    if (stdfs::exists(from)) stdfs::create_directory_symlink(from, stdfs::path(work_) / sub);
  }
  if (const char* x = std::getenv("XDG_DATA_HOME")) {
    hadXdg_ = true;
    oldXdg_ = x;
  }
  setenv("XDG_DATA_HOME", saveRoot_.c_str(), 1);
  if (chdir(work_.c_str()) != 0) std::abort();
  hl::reset();
}

Harness::~Harness() {
  if (!oldCwd_.empty() && chdir(oldCwd_.c_str()) != 0) {
  }
  if (hadXdg_) setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  // The prepared folders are the preparing process's, which puts them back.
  if (adopted_) return;
  makeRemovable(root_);
  std::error_code ec;
  stdfs::remove_all(root_, ec);
  if (g_prepared == this) {
    if (!g_preparedCopy.empty()) {
      makeRemovable(g_preparedCopy);
      stdfs::remove_all(g_preparedCopy, ec);
    }
    g_prepared = nullptr;
  }
}

void Harness::noStartPending() const {
  if (g_pending == PreparedStart::None) return;
  std::fprintf(stderr,
               "harness: this test was started from a prepared start, but its harness was used before "
               "the start it begins with. The runner takes a test so only when its first two "
               "statements are `Harness h;` and that start.\n");
  std::abort();
}

bool Harness::takePrepared(PreparedStart start) {
  if (!adopted_ || g_pending == PreparedStart::None) return false;
  if (g_pending != start) noStartPending();
  g_pending = PreparedStart::None;
  return true;
}

bool prepareStart(PreparedStart start) {
  if (g_prepared || start == PreparedStart::None) return false;
  auto* h = new Harness();
  g_prepared = h;
  if (start == PreparedStart::MainMenu) h->toMainMenu();
  else toMainMenuWithProfile(*h);
  if (currLevelName != LEV_MAINMENU || isFirstLoadingScreen != 0) {
    std::fprintf(stderr, "harness: the prepared start did not reach the main menu\n");
    return false;
  }
  g_preparedStart = start;
  g_preparedCopy = h->root_ + ".start";
  copyFolders(h->root_, g_preparedCopy);
  return true;
}

void restorePreparedFolders() {
  if (!g_prepared) return;
  makeRemovable(g_prepared->root_);
  std::error_code ec;
  stdfs::remove_all(g_prepared->root_, ec);
  copyFolders(g_preparedCopy, g_prepared->root_);
  // The old working folder is gone: enter the new one at the same path.
  if (chdir(g_prepared->work_.c_str()) != 0) std::abort();
}

void armPreparedStart() { g_armed = g_prepared != nullptr; }

void endPreparedStart() { delete g_prepared; }

std::string Harness::savePath() const { return saveRoot_ + "/Quillnest Entertainment/Farrowfield/"; }

void Harness::startup() {
  noStartPending();
  if (g_gameStarted) {
    std::fprintf(stderr,
                 "harness: the game was already started in this process, so its globals are not "
                 "fresh. Run one test per process (ctest does; by hand: --gtest_filter=Suite.Name), "
                 "and run the cases of one test with ff::inChild after a single start-up.\n");
    std::abort();
  }
  g_gameStarted = true;
  gameStartup();
}

void Harness::toMainMenu() {
  if (takePrepared(PreparedStart::MainMenu)) return;
  startup();
  // The splash (about 32 passes) and the first-run loading (about 60).
  ASSERT_GE(runUntil([] { return currLevelName == LEV_MAINMENU && isFirstLoadingScreen == 0; }, 400), 0)
      << "the main menu never showed";
}

void Harness::toLevel(int mode, int season, int level) {
  noStartPending();
  toMainMenu();
  if (testing::Test::HasFatalFailure()) return;
  currGameMode = mode;
  currLevel = season;
  currSublevel = level;
  // Leave the menu for the loading screen as its buttons do; the level
  // control's entry is the switch, so the screen's own must not fire again.
  goToLoadingScreen(1, 1);
  enterScene(LEV_UTAMA);
  bgLoadingScreen.angkaLakukanLoading = 0;
  ASSERT_GE(runUntil([] { return currLevelName == LEV_UTAMA; }, 200), 0) << "the level was not entered";
  runningBattle(mode, season, level);
}

std::string Harness::privateSetting() {
  noStartPending();
  stdfs::path link = stdfs::path(work_) / "setting";
  std::error_code ec;
  stdfs::remove(link, ec);
  stdfs::copy(stdfs::path(gameDir()) / "setting", link, stdfs::copy_options::recursive, ec);
  if (ec) ADD_FAILURE() << "copying the level data: " << ec.message();
  return link.string();
}

void Harness::withoutArt() {
  noStartPending();
  for (const char* sub : {"images", "sounds", "cutscene"}) {
    stdfs::path p = stdfs::path(work_) / sub;
    std::error_code ec;
    stdfs::remove(p, ec);
    stdfs::create_directory(p, ec);
  }
}

bool Harness::step(int passes) {
  noStartPending();
  for (int i = 0; i < passes && !ended_; ++i) {
    if (!watchOpening_) clickPastTheOpening();
    if (!gameLoopPass()) ended_ = true;
  }
  return !ended_;
}

// The pass about to start plays the whole opening in one go (the player's
// own loop): a press on the video shown by its first frame ends it at its
// second; the pointer goes back where it stood once the video is gone.
void Harness::clickPastTheOpening() {
  if (currLevelName != LEV_SPLASH || isSplashDone != 1 || isOpeningVideoDone != 0) return;
  const int f = hl::frame();
  if (openingClickedAt_ == f) return;
  openingClickedAt_ = f;
  const int x = inpMouseX(), y = inpMouseY();
  hl::pressAt(f + 1, screenWidth / 2, screenHeight / 2);
  hl::releaseAt(f + 3);
  hl::mouseMoveAt(f + 3, x, y);
}

int Harness::runUntil(const std::function<bool()>& cond, int maxPasses) {
  for (int i = 0; i < maxPasses; ++i) {
    if (cond()) return i;
    if (!step()) return -1;
  }
  return cond() ? maxPasses : -1;
}

int Harness::shutdown() { return gameShutdown(); }

std::string Harness::abs(const std::string& path) const {
  return !path.empty() && path[0] == '/' ? path : work_ + "/" + path;
}

std::string Harness::readFile(const std::string& path) const {
  std::ifstream f(abs(path), std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void Harness::writeFile(const std::string& path, const std::string& content) const {
  noStartPending();
  stdfs::path p(abs(path));
  if (p.has_parent_path()) stdfs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary);
  f << content;
}

bool Harness::exists(const std::string& path) const {
  std::error_code ec;
  return stdfs::exists(stdfs::symlink_status(abs(path), ec));
}

}  // namespace ff
