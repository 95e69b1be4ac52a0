// The tour's program: a private game folder and save folder, the game
// started on the SDL backend with the virtual clock and a stated desktop,
// the first route run to the main menu, every other route in a child
// process from there, then the saved screens checked and the contact sheet.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/input.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "platform/sys.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_drive.h"
#include "battle/panels/tutorial.h"
#include "shell/game_state.h"
#include "app/main_loop.h"
#include "tour.h"

namespace stdfs = std::filesystem;

namespace tour {
namespace {

struct Layout {
  const char* name;
  int width;
};
constexpr Layout kLayouts[] = {{"narrow", 1024}, {"wide", 1360}};

struct Options {
  std::string out = FF_TOUR_OUT;
  std::vector<const Layout*> layouts;
  std::vector<std::string> only;   // these routes (with their lines), for a quick look
};

// The saved screens' names, in the order of the tables: the start's, then
// each route's.
struct Planned {
  std::string file, label;
};

std::string shotFile(int index, const std::string& route, const char* name) {
  char num[16];
  std::snprintf(num, sizeof num, "%03d", index);
  return std::string(num) + "-" + route + "-" + name + ".png";
}

// The shots of each route, by the routes' index (the start's last).
std::vector<std::vector<Planned>> plan() {
  std::vector<std::vector<Planned>> all;
  int index = 1;
  auto add = [&](const std::string& route, std::span<const Step> steps) {
    std::vector<Planned> shots;
    for (const Step& s : steps)
      if (s.op == Op::Shot) {
        shots.push_back({shotFile(index, route, s.name), route + "/" + s.name});
        ++index;
      }
    all.push_back(shots);
  };
  add("start", startRoute());
  for (const Route& r : routes()) {
    add(r.name, r.steps);
    const auto tail = std::move(all.back());
    all.pop_back();
    add(r.name, r.then);
    all.back().insert(all.back().begin(), tail.begin(), tail.end());
  }
  return all;
}

bool comesFrom(const Route& r, const std::string& parent) { return parent == r.from; }

const Route* routeNamed(const std::string& name) {
  for (const Route& r : routes())
    if (name == r.name) return &r;
  return nullptr;
}

// The route, one it comes from or one that comes from it (the chosen one's
// line and everything after it).
bool onLineOf(const Route& r, const std::vector<std::string>& only) {
  if (only.empty()) return true;
  for (const std::string& o : only) {
    for (const Route* a = &r; a; a = *a->from ? routeNamed(a->from) : nullptr)
      if (o == a->name) return true;
    for (const Route* a = routeNamed(o); a; a = *a->from ? routeNamed(a->from) : nullptr)
      if (a == &r) return true;
  }
  return false;
}

// --- running the steps ---------------------------------------------------------

class Runner {
 public:
  Runner(std::string folder, std::string route, std::vector<Planned> shots)
      : folder_(std::move(folder)), route_(std::move(route)), shots_(std::move(shots)) {}

  // False (with the reason printed) at the first step that cannot be done.
  bool run(std::span<const Step> steps) {
    static const bool timed = std::getenv("FF_TOUR_TIMES") != nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
      at_ = static_cast<int>(i);
      const auto t0 = std::chrono::steady_clock::now();
      const long before = passes_;
      if (!runStep(steps[i])) return false;
      if (timed)
        std::fprintf(stderr, "tour: %s %zu %s: %ld passes, %.0f ms\n", route_.c_str(), i + 1, steps[i].name,
                     passes_ - before, 1000.0 * std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return true;
  }

  void report() const {
    if (!std::getenv("FF_TOUR_TIMES")) return;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::fprintf(stderr, "tour: %s: %ld passes, %zu screens (%.1f s saving them), %ld page faults in this process\n",
                 route_.c_str(), passes_, shot_, savingSeconds_, u.ru_minflt);
  }

 private:
  bool fail(const Step& s, const std::string& why) {
    std::fprintf(stderr, "tour: %s, step %d (%s): %s\n", route_.c_str(), at_ + 1, s.name, why.c_str());
    std::fprintf(stderr,
                 "tour:   after %ld passes: scene %d, mode %d, level %d-%d, stop %d, prepare %d, paused %d, "
                 "tutorial step %d (active %d), pointer %d,%d\n",
                 passes_, currLevelName, currGameMode, currLevel, currSublevel, isBattleStop, isBattlePrepare, isPaused,
                 tutorStep, isTutorActive, inpMouseX(), inpMouseY());
    return false;
  }

  bool pass() {
    ++passes_;
    if (!gameLoopPass()) {
      ended_ = true;
      return false;
    }
    return true;
  }
  bool passesOf(int n) {
    for (int i = 0; i < n; ++i)
      if (!pass()) return false;
    return true;
  }

  // Input arrives between passes, as events do between frames: the game
  // sees it from the pass after next (see platform/inp.h).
  bool pointTo(const Step& s, At& where) {
    where = s.at ? s.at() : At{};
    if (!where.ok) return false;
    inpFeedMouseMove(static_cast<int>(where.x), static_cast<int>(where.y));
    return true;
  }

  // The pointer is where it is to click: seen there, pressed, released.
  bool clickHere() {
    if (!passesOf(2)) return false;
    inpFeedMouseButton(MOUSE_LEFT, true);
    if (!passesOf(2)) return false;
    inpFeedMouseButton(MOUSE_LEFT, false);
    return passesOf(1);
  }

  bool runStep(const Step& s) {
    At where;
    switch (s.op) {
      case Op::Wait:
        for (int i = 0; i < s.n; ++i) {
          if (s.cond()) return true;
          if (!pass()) return fail(s, "the game ended");
        }
        return s.cond() ? true : fail(s, "not reached in " + std::to_string(s.n) + " passes");
      case Op::Passes: return passesOf(s.n) || fail(s, "the game ended");
      case Op::Move:
        if (!pointTo(s, where)) return fail(s, "nothing there to point at");
        return passesOf(2) || fail(s, "the game ended");
      case Op::Click:
        if (!pointTo(s, where)) return fail(s, "nothing there to click");
        return clickHere() || fail(s, "the game ended");
      case Op::Key:
        inpFeedKey(s.n, true);
        if (!passesOf(2)) return fail(s, "the game ended");
        inpFeedKey(s.n, false);
        return passesOf(1) || fail(s, "the game ended");
      case Op::Type:
        for (const char* c = s.text; *c; ++c) {
          const bool upper = *c >= 'A' && *c <= 'Z';
          const int vk = *c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c;
          if (upper) inpFeedKey(VK_LSHIFT, true);
          inpFeedKey(vk, true);
          if (!passesOf(2)) return fail(s, "the game ended");
          inpFeedKey(vk, false);
          if (upper) inpFeedKey(VK_LSHIFT, false);
          if (!passesOf(1)) return fail(s, "the game ended");
        }
        return true;
      case Op::Until: {
        const long start = passes_;
        while (!s.cond()) {
          if (passes_ - start >= s.n) return fail(s, "not done in " + std::to_string(s.n) + " passes");
          if (!pointTo(s, where)) {
            if (!pass()) return fail(s, "the game ended");
            continue;
          }
          if (!clickHere()) return fail(s, "the game ended");
        }
        return true;
      }
      case Op::Do: s.act(); return true;
      case Op::Shot: return saveShot(s);
    }
    return true;
  }

  bool saveShot(const Step& s) {
    if (shot_ >= shots_.size()) return fail(s, "more shots than planned");
    Picture p;
    p.w = gfxScreenWidth();
    p.h = gfxScreenHeight();
    p.argb.assign(static_cast<size_t>(p.w) * p.h, 0);
    if (!sdlReadPixels(0, 0, p.w, p.h, p.argb.data())) return fail(s, "the screen could not be read back");
    const std::string path = folder_ + "/" + shots_[shot_].file;
    ++shot_;
    const auto t0 = std::chrono::steady_clock::now();
    if (!writePng(path, p)) return fail(s, "cannot write " + path);
    savingSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return true;
  }

  std::string folder_, route_;
  std::vector<Planned> shots_;
  size_t shot_ = 0;
  int at_ = 0;
  long passes_ = 0;
  double savingSeconds_ = 0;
  bool ended_ = false;
};

// --- the private folders ---------------------------------------------------------

struct Folders {
  stdfs::path root, work, data;
};

bool makeFolders(Folders& f) {
  std::string tmpl = (stdfs::temp_directory_path() / "ff-tour-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return false;
  f.root = tmpl;
  f.work = f.root / "game";
  f.data = f.root / "data";
  std::error_code ec;
  stdfs::create_directories(f.work, ec);
  stdfs::create_directories(f.data, ec);
  // The built art and level data are only read: linked, never written through.
  for (const char* sub : {"images", "sounds", "cutscene", "setting"}) {
    const stdfs::path from = stdfs::path(FF_GAME_DIR) / sub;
    if (stdfs::exists(from)) stdfs::create_directory_symlink(from, f.work / sub, ec);
  }
  return !ec;
}

// What a route may change on disk: the saves and the option file.
void snapshot(const Folders& f, const stdfs::path& to) {
  std::error_code ec;
  stdfs::remove_all(to, ec);
  stdfs::create_directories(to, ec);
  stdfs::copy(f.data, to / "data", stdfs::copy_options::recursive, ec);
  if (stdfs::exists(f.work / "option.inf")) stdfs::copy_file(f.work / "option.inf", to / "option.inf", ec);
}

void restore(const Folders& f, const stdfs::path& from) {
  std::error_code ec;
  stdfs::remove_all(f.data, ec);
  stdfs::copy(from / "data", f.data, stdfs::copy_options::recursive, ec);
  stdfs::remove(f.work / "option.inf", ec);
  if (stdfs::exists(from / "option.inf")) stdfs::copy_file(from / "option.inf", f.work / "option.inf", ec);
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The saved screens: each one there, not blank, and not the same as the one
// before it; then the contact sheet.
bool checkShots(const std::string& folder, const std::vector<std::vector<Planned>>& planned,
                const std::string& sheetPath) {
  bool ok = true;
  std::vector<std::string> paths, labels;
  uint64_t last = 0;
  std::string lastName;
  for (const auto& route : planned)
    for (const Planned& s : route) {
      const std::string path = folder + "/" + s.file;
      Picture p;
      if (!readPng(path, p)) {
        std::fprintf(stderr, "tour: %s was not saved\n", s.file.c_str());
        ok = false;
        continue;
      }
      if (isBlank(p)) {
        std::fprintf(stderr, "tour: %s is blank\n", s.file.c_str());
        ok = false;
      }
      const uint64_t h = pictureHash(p);
      if (!lastName.empty() && h == last) {
        std::fprintf(stderr, "tour: %s is the same picture as %s\n", s.file.c_str(), lastName.c_str());
        ok = false;
      }
      last = h;
      lastName = s.file;
      paths.push_back(path);
      labels.push_back(s.label);
    }
  if (!writePng(sheetPath, contactSheet(paths, labels))) {
    std::fprintf(stderr, "tour: cannot write %s\n", sheetPath.c_str());
    ok = false;
  }
  return ok;
}

struct Tree {
  const Options& o;
  const Layout& layout;
  const Folders& f;
  std::string folder;
  std::vector<std::vector<Planned>> planned;
  std::vector<bool> ran;   // by route index
  int depth = 0;
};

// Every route that comes from `parent`, each in a child of this process, in
// the table's order; a route's own children run inside its child. The
// number of routes that failed or could not run.
int runRoutesFrom(Tree& t, const std::string& parent) {
  int failed = 0;
  const stdfs::path kept = t.f.root / ("kept-" + std::to_string(t.depth));
  bool snapped = false;
  for (size_t i = 0; i < routes().size(); ++i) {
    const Route& r = routes()[i];
    if (!comesFrom(r, parent) || !onLineOf(r, t.o.only)) continue;
    if (!snapped) snapshot(t.f, kept);
    snapped = true;
    std::fflush(stdout);
    std::fflush(stderr);
    const auto t0 = std::chrono::steady_clock::now();
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return failed + 1;
    // Free memory goes back first: a child reusing it would copy every page
    // it writes, shared as it is with this process.
    malloc_trim(0);
    const pid_t pid = fork();
    if (pid < 0) return failed + 1;
    if (pid == 0) {
      close(pipeFd[0]);
      int bad = 0;
      Runner run(t.folder, r.name, t.planned[i + 1]);
      const bool done = run.run(r.steps) && run.run(r.then);
      run.report();
      if (done) {
        ++t.depth;
        bad = runRoutesFrom(t, r.name);
      } else {
        bad = 1;
      }
      // The routes run below this one, for the parent's record.
      std::string names;
      for (size_t k = 0; k < routes().size(); ++k)
        if (k == i || (t.ran.size() > k && t.ran[k])) names += std::to_string(k) + " ";
      if (write(pipeFd[1], names.data(), names.size()) < 0) {
      }
      std::fflush(stdout);
      std::fflush(stderr);
      _exit(bad > 255 ? 255 : bad);
    }
    close(pipeFd[1]);
    std::string got;
    char buf[512];
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    for (size_t at = 0; at < got.size();) {
      const size_t end = got.find(' ', at);
      const size_t k = std::stoul(got.substr(at, end - at));
      if (k < t.ran.size()) t.ran[k] = true;
      at = end == std::string::npos ? got.size() : end + 1;
    }
    const int bad = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    std::fprintf(stderr, "tour: %s %s %s (%.1f s)\n", t.layout.name, r.name,
                 bad == 0 ? "done" : "FAILED", secondsSince(t0));
    failed += bad;
    restore(t.f, kept);
  }
  return failed;
}

int runLayout(const Options& o, const Layout& layout) {
  const auto t0 = std::chrono::steady_clock::now();
  const std::string folder = (stdfs::absolute(o.out) / layout.name).string();
  std::error_code ec;
  stdfs::remove_all(folder, ec);
  stdfs::create_directories(folder, ec);
  Folders f;
  if (!makeFolders(f)) {
    std::fprintf(stderr, "tour: cannot make a private game folder\n");
    return 1;
  }
  setenv("XDG_DATA_HOME", f.data.c_str(), 1);
  // No display at all, and SDL's own blitters.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  if (chdir(f.work.c_str()) != 0) return 1;

  Tree t{o, layout, f, folder, plan(), std::vector<bool>(routes().size(), false)};
  sdlUseVirtualClock();
  sdlStateDesktop(layout.width, 768);
  gameStartup();
  Runner start(folder, "start", t.planned[0]);
  bool ok = start.run(startRoute());
  start.report();
  if (ok) ok = runRoutesFrom(t, "") == 0;
  else std::fprintf(stderr, "tour: the start failed; no route can run\n");
  platformShutdown();
  if (chdir(f.root.parent_path().c_str()) != 0) {
  }
  stdfs::remove_all(f.root, ec);

  // Every route that ran is checked, even after a failure: its screens
  // may show why.
  const auto tc = std::chrono::steady_clock::now();
  std::vector<std::vector<Planned>> checked{t.planned[0]};
  for (size_t i = 0; i < routes().size(); ++i)
    if (t.ran[i]) checked.push_back(t.planned[i + 1]);
  if (!checkShots(folder, checked, (stdfs::absolute(o.out) / (std::string(layout.name) + "-sheet.png")).string()))
    ok = false;
  if (std::getenv("FF_TOUR_TIMES")) std::fprintf(stderr, "tour: checks and sheet %.1f s\n", secondsSince(tc));
  std::fprintf(stderr, "tour: %s layout %s in %.1f s: %s\n", layout.name, ok ? "done" : "FAILED", secondsSince(t0),
               folder.c_str());
  return ok ? 0 : 1;
}

int usage() {
  std::fprintf(stderr,
               "usage: ff_tour [--layout narrow|wide] [--out FOLDER] [--route NAME]...\n"
               "       ff_tour --sheet SHEET.png SCREEN.png...\n"
               "  Both layouts by default (side by side); the screens go to FOLDER/<layout>/\n"
               "  and the contact sheets to FOLDER/<layout>-sheet.png (FOLDER: %s).\n",
               FF_TOUR_OUT);
  return 2;
}

}  // namespace
}  // namespace tour

int main(int argc, char** argv) {
  using namespace tour;
  // Every level decodes hundreds of pictures into fresh memory: with the
  // allocator keeping large blocks in its heap on huge pages, a route costs
  // about half as much. The tunables are read at start, so the program
  // starts itself again with them once.
  if (!std::getenv("FF_TOUR_TUNED")) {
    std::string tunables = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=268435456:"
                           "glibc.malloc.trim_threshold=1073741824";
    if (const char* old = std::getenv("GLIBC_TUNABLES")) tunables = std::string(old) + ":" + tunables;
    setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    setenv("FF_TOUR_TUNED", "1", 1);
    execv("/proc/self/exe", argv);   // on failure it simply runs untuned
  }
  Options o;
  // A contact sheet of the screens named, to look at a few side by side.
  if (argc >= 3 && std::string(argv[1]) == "--sheet") {
    std::vector<std::string> paths, names;
    for (int i = 3; i < argc; ++i) {
      paths.push_back(argv[i]);
      names.push_back(stdfs::path(argv[i]).stem().string());
    }
    return writePng(argv[2], contactSheet(paths, names)) ? 0 : 1;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    const std::string v = argv[++i];
    if (a == "--out") {
      o.out = v;
    } else if (a == "--route") {
      o.only.push_back(v);
    } else if (a == "--layout") {
      const Layout* l = nullptr;
      for (const Layout& k : kLayouts)
        if (v == k.name) l = &k;
      if (!l) return usage();
      o.layouts.push_back(l);
    } else {
      return usage();
    }
  }
  for (const std::string& name : o.only) {
    if (!routeNamed(name)) {
      std::fprintf(stderr, "tour: no route named %s\n", name.c_str());
      return 2;
    }
  }
  if (o.layouts.size() == 1) return runLayout(o, *o.layouts[0]);
  // Each layout in a process of its own (the game starts once a process), at once.
  std::vector<pid_t> children;
  for (const Layout& l : kLayouts) {
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) _exit(runLayout(o, l));
    children.push_back(pid);
  }
  int failed = 0;
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  return failed ? 1 : 0;
}
