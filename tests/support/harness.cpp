// The scenario harness (see harness.h).
#include "support/harness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/pending.h"

namespace stdfs = std::filesystem;

namespace ff {

std::string gameDir() { return FF_GAME_DIR; }

void runningBattle(int mode, int season, int level) {
  currLevelName = LEV_UTAMA;
  currGameMode = mode;
  currLevel = season;
  currSublevel = level;
  isBattleStop = 0;
  isBattlePrepare = 0;
  isPaused = 0;
  isTutorActive = 0;
}

Harness::Harness() {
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
  pendingForget();
}

Harness::~Harness() {
  if (!oldCwd_.empty() && chdir(oldCwd_.c_str()) != 0) {
  }
  if (hadXdg_) setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  std::error_code ec;
  // Make everything removable again (tests may take permissions away).
  for (auto it = stdfs::recursive_directory_iterator(root_, ec);
       !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_symlink()) stdfs::permissions(it->path(), stdfs::perms::owner_all, stdfs::perm_options::add, ec);
    if (it->is_symlink()) it.disable_recursion_pending();
  }
  stdfs::remove_all(root_, ec);
}

std::string Harness::savePath() const { return saveRoot_ + "/Quillnest Entertainment/Farrowfield/"; }

void Harness::startup() { gameStartup(); }

bool Harness::step(int passes) {
  for (int i = 0; i < passes && !ended_; ++i)
    if (!gameLoopPass()) ended_ = true;
  return !ended_;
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
