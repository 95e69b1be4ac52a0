// The tour's program: a private game folder and save folder, the game
// started on the SDL backend with the virtual clock and a stated desktop,
// the first route run to the main menu, every other route in a child
// process from there, then the saved screens checked and the contact sheet.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/common/image.h"
#include "platform/common/input.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/sys.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_drive.h"
#include "battle/panels/tutorial.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/main_loop.h"
#include "layout.h"
#include "support/opening_press.h"
#include "tour.h"

namespace stdfs = std::filesystem;

namespace tour {
namespace {

// A layout is a name for the command line and the desktop width given to the game; runLayout
// always pairs that width with a height of 768.
struct Layout {
  const char* name;
  int width;
};
// `--layout` and `--judge` pick an entry by name, and `--write-pending` reads the last run of
// both.
constexpr Layout kLayouts[] = {{"narrow", 1024}, {"wide", 1360}};

// When `layouts` is empty, or holds more than one entry, main runs every entry of kLayouts, each
// in its own process; only exactly one entry runs in this process.
struct Options {
  std::string out = FF_TOUR_OUT;
  std::vector<const Layout*> layouts;
  // An empty list means every route; names are checked against the route table in main before
  // anything runs.
  std::vector<std::string> only;   // these routes (with their lines), for a quick look
};

// The saved screens' names, in the order of the tables: the start's, then
// each route's.
struct Planned {
  // `file` is the PNG name from shotFile, and `label` is "route/shot", the name the layout check
  // and the contact sheet show.
  std::string file, label;
};

// %03d pads to at least three digits and widens past 999; index 7 of route "menu" named "title"
// gives "007-menu-title.png", so the files sort in plan order.
std::string shotFile(int index, const std::string& route, const char* name) {
  char num[16];
  std::snprintf(num, sizeof num, "%03d", index);
  return std::string(num) + "-" + route + "-" + name + ".png";
}

// The shots of each route, by the routes' index (the start's last).
std::vector<std::vector<Planned>> plan() {
  // Entry 0 holds the start's shots and entry i+1 holds route i's, matching the `t.planned[i + 1]`
  // lookups in runRoutesFrom and runLayout.
  std::vector<std::vector<Planned>> all;
  // The number runs on across all routes, so every file name is distinct and numbered in table
  // order.
  int index = 1;
  // Each call appends one vector holding only the Shot steps of `steps`.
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
    // A route's shots are those of its `steps` followed by those of its `then`; add always
    // appends, so the first vector is taken out, the second is added, and the first is put back in
    // front of it. The numbering keeps counting through both, so the steps' shots get the lower
    // numbers.
    const auto tail = std::move(all.back());
    all.pop_back();
    add(r.name, r.then);
    all.back().insert(all.back().begin(), tail.begin(), tail.end());
  }
  return all;
}

// With parent "" this matches the routes whose `from` is empty, those run straight after the
// start.
bool comesFrom(const Route& r, const std::string& parent) { return parent == r.from; }

// Searches linearly and returns the first route with that name, or null when there is none.
const Route* routeNamed(const std::string& name) {
  for (const Route& r : routes())
    if (name == r.name) return &r;
  return nullptr;
}

// The route, one it comes from or one that comes from it (the chosen one's
// line and everything after it).
bool onLineOf(const Route& r, const std::vector<std::string>& only) {
  // With no `--route` given, every route is kept.
  if (only.empty()) return true;
  for (const std::string& o : only) {
    // Walks from r up through its `from` ancestors until one has an empty `from` or names no
    // route; a hit means r is a chosen route or comes after one.
    for (const Route* a = &r; a; a = *a->from ? routeNamed(a->from) : nullptr)
      if (o == a->name) return true;
    // Walks up from the chosen route; meeting r means r must run to reach the chosen one.
    for (const Route* a = routeNamed(o); a; a = *a->from ? routeNamed(a->from) : nullptr)
      if (a == &r) return true;
  }
  return false;
}

// Measures elapsed time in seconds as a double, for the timing lines.
double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// --- the layout check's view of the game's pictures --------------------------------

class GamePictures : public layout::Pictures {
 public:
  // Returns false for an image the platform does not know, leaving `out` untouched.
  bool info(int image, Info& out) const override {
    auto p = platformImage(image);
    if (!p) return false;
    out.w = p->width;
    out.h = p->height;
    out.hx = p->handleX;
    out.hy = p->handleY;
    out.path = p->path;
    // As the text table names them: "./images//a.png" is "images/a.png".
    while (out.path.rfind("./", 0) == 0) out.path.erase(0, 2);
    // Each pass erases one slash of the first "//", so "a///b" takes two passes to become "a/b".
    for (size_t at; (at = out.path.find("//")) != std::string::npos;) out.path.erase(at, 1);
    return true;
  }
  layout::Box solidBox(int image, int frame) const override {
    auto p = platformImage(image);
    // An unknown image or a frame outside 0 to frames-1 gives an empty box, not an error.
    if (!p || frame < 0 || frame >= p->frames) return {};
    const PlatformImage::Solid& b = p->solidBox(frame);
    return {static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1), static_cast<float>(b.y1)};
  }
  // A pixel counts as solid when its low eight bits are at least 128.
  bool solid(int image, int frame, int x, int y) const override { return (imgPixel(image, frame, x, y) & 0xFFu) >= 128; }
  uint32_t pixel(int image, int frame, int x, int y) const override { return imgPixel(image, frame, x, y); }
};

// The boxes are read and parsed once, on the first call, and then kept for the rest of the
// process.
const layout::WordBoxes& wordBoxes() {
  static const layout::WordBoxes boxes = [] {
    std::ifstream in(stdfs::path(FF_GAME_DIR) / ".text-boxes", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // `in` fails here only when the file could not be opened; the parse then runs on empty text
    // after the warning.
    if (!in) std::fprintf(stderr, "tour: no words' boxes beside the art (%s/.text-boxes)\n", FF_GAME_DIR);
    return layout::parseWordBoxes(text.str());
  }();
  return boxes;
}

// The frames the check compares a screen with: the one shown and a few before.
constexpr size_t kRecentFrames = 8;

// --- running the steps ---------------------------------------------------------

class Runner {
 public:
  // `shots` are this route's planned shots in order, and each Shot step takes the next one;
  // `folder` is where the PNGs and their .layout files go.
  Runner(std::string folder, std::string route, std::vector<Planned> shots)
      : folder_(std::move(folder)), route_(std::move(route)), shots_(std::move(shots)) {}

  // False (with the reason printed) at the first step that cannot be done.
  bool run(std::span<const Step> steps) {
    // The environment is read once per process, and the value is shared by every Runner in it.
    static const bool timed = std::getenv("FF_TOUR_TIMES") != nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
      // Kept so that fail can print the 1-based step number.
      at_ = static_cast<int>(i);
      const auto t0 = std::chrono::steady_clock::now();
      // Used to print how many passes this one step took.
      const long before = passes_;
      if (!runStep(steps[i])) return false;
      if (timed)
        std::fprintf(stderr, "tour: %s %zu %s: %ld passes, %.0f ms\n", route_.c_str(), i + 1, steps[i].name,
                     passes_ - before, 1000.0 * std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return true;
  }

  // Prints only when FF_TOUR_TIMES is set; getrusage reports this process alone, so a forked route
  // reports its own faults.
  void report() const {
    if (!std::getenv("FF_TOUR_TIMES")) return;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::fprintf(stderr,
                 "tour: %s: %ld passes, %zu screens (%.1f s saving them, %.1f s checking them, %.1f s keeping frames), "
                 "%ld page faults in this process\n",
                 route_.c_str(), passes_, shot_, savingSeconds_, checkingSeconds_, keepingSeconds_, u.ru_minflt);
  }

 private:
  // Prints the route, the step and the game's state globals, and always returns false so that
  // callers can write `return fail(...)`.
  bool fail(const Step& s, const std::string& why) {
    std::fprintf(stderr, "tour: %s, step %d (%s): %s\n", route_.c_str(), at_ + 1, s.name, why.c_str());
    std::fprintf(stderr,
                 "tour:   after %ld passes: scene %d, mode %d, level %d-%d, stop %d, prepare %d, paused %d, "
                 "tutorial step %d (active %d), pointer %d,%d\n",
                 passes_, currLevelName, currGameMode, currLevel, currSublevel, isBattleStop, isBattlePrepare, isPaused,
                 tutorStep, isTutorActive, inpMouseX(), inpMouseY());
    return false;
  }

  // Runs one pass of the game; false once the game has stopped, with `ended_` set.
  bool pass() {
    ++passes_;
    // The tour shows the screens around the opening, not the video.
    const bool going = ff::passPressingPastTheOpening();
    if (!going) {
      ended_ = true;
      return false;
    }
    // The frame just shown, latest first.
    const auto t0 = std::chrono::steady_clock::now();
    // `recent_` grows to at most kRecentFrames. Rotating right moves the last slot to the front,
    // where the new frame overwrites it: with 8 slots the oldest drops out, and index 0 always
    // holds the newest frame.
    if (recent_.size() < kRecentFrames) recent_.emplace_back();
    std::rotate(recent_.rbegin(), recent_.rbegin() + 1, recent_.rend());
    recent_.front() = sdlLastFrame();
    keepingSeconds_ += secondsSince(t0);
    return true;
  }
  // Stops at the first pass that finds the game ended.
  bool passesOf(int n) {
    for (int i = 0; i < n; ++i)
      if (!pass()) return false;
    return true;
  }

  // Input arrives between passes, as events do between frames: the game
  // sees it from the pass after next (see platform/inp.h).
  bool pointTo(const Step& s, At& where) {
    where = s.at ? s.at() : At{};
    // When `s.at` is empty, a default At is used; whenever `ok` is unset, no pointer move is fed
    // and the caller decides what to do.
    if (!where.ok) return false;
    // The fractional coordinates are truncated to whole pixels.
    inpFeedMouseMove(static_cast<int>(where.x), static_cast<int>(where.y));
    return true;
  }

  // The pointer is where it is to click: seen there, pressed, released.
  bool clickHere() {
    // The first two passes let the game see the pointer at its new place before the press; the
    // button then stays down for two passes, and one more pass follows the release, five passes in
    // all.
    if (!passesOf(2)) return false;
    inpFeedMouseButton(MOUSE_LEFT, true);
    if (!passesOf(2)) return false;
    inpFeedMouseButton(MOUSE_LEFT, false);
    return passesOf(1);
  }

  // Runs one step and returns false through fail when it cannot be done; each input op feeds input
  // and then spends the passes the game needs to see it.
  bool runStep(const Step& s) {
    At where;
    switch (s.op) {
      // The condition is tested before each of up to n passes and once more after them; with n at
      // zero or below it is tested only once.
      case Op::Wait:
        for (int i = 0; i < s.n; ++i) {
          if (s.cond()) return true;
          if (!pass()) return fail(s, "the game ended");
        }
        return s.cond() ? true : fail(s, "not reached in " + std::to_string(s.n) + " passes");
      // Runs a fixed number of passes, failing only if the game ends before they are done.
      case Op::Passes: return passesOf(s.n) || fail(s, "the game ended");
      // Two passes follow the move so that the game has seen the pointer by the next step.
      case Op::Move:
        if (!pointTo(s, where)) return fail(s, "nothing there to point at");
        return passesOf(2) || fail(s, "the game ended");
      case Op::Click:
        if (!pointTo(s, where)) return fail(s, "nothing there to click");
        return clickHere() || fail(s, "the game ended");
      // The key stays down for two passes, and one more pass follows the release, as in clickHere.
      case Op::Key:
        inpFeedKey(s.n, true);
        if (!passesOf(2)) return fail(s, "the game ended");
        inpFeedKey(s.n, false);
        return passesOf(1) || fail(s, "the game ended");
      // Lowercase letters are sent as the uppercase key code without shift ('a' gives 'A');
      // uppercase letters hold left shift around their own code; any other character is sent as
      // its own code. Each character costs three passes.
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
      // Clicks until the condition holds, within a budget of n passes counted from the start of
      // the step. Each click costs five passes and the budget is checked before each one, so with
      // n = 10 clicks start at passes 0 and 5, and the step fails at 10.
      case Op::Until: {
        const long start = passes_;
        while (!s.cond()) {
          if (passes_ - start >= s.n) return fail(s, "not done in " + std::to_string(s.n) + " passes");
          // With nothing to point at yet, one pass goes by and the condition is tested again.
          if (!pointTo(s, where)) {
            if (!pass()) return fail(s, "the game ended");
            continue;
          }
          if (!clickHere()) return fail(s, "the game ended");
        }
        return true;
      }
      // Runs the action right away, with no pass around it.
      case Op::Do: s.act(); return true;
      case Op::Shot: return saveShot(s);
    }
    // Reached only for an op value that no case handles.
    return true;
  }

  // Reads the screen back, saves it under the next planned name, then runs the layout check on it.
  bool saveShot(const Step& s) {
    // Fails when the steps hold more Shot steps than plan counted for this route.
    if (shot_ >= shots_.size()) return fail(s, "more shots than planned");
    Picture p;
    p.w = gfxScreenWidth();
    p.h = gfxScreenHeight();
    // Allocates one zeroed entry per pixel for sdlReadPixels to fill.
    p.argb.assign(static_cast<size_t>(p.w) * p.h, 0);
    if (!sdlReadPixels(0, 0, p.w, p.h, p.argb.data())) return fail(s, "the screen could not be read back");
    const Planned& planned = shots_[shot_];
    const std::string path = folder_ + "/" + planned.file;
    // The index moves on before the write, so a failed write still uses up its planned name.
    ++shot_;
    const auto t0 = std::chrono::steady_clock::now();
    if (!writePng(path, p)) return fail(s, "cannot write " + path);
    savingSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const auto t1 = std::chrono::steady_clock::now();
    const bool checked = checkLayout(s, planned, path);
    checkingSeconds_ += secondsSince(t1);
    return checked;
  }

  // What the layout check finds on the screen: a line a finding beside its picture.
  bool checkLayout(const Step& s, const Planned& planned, const std::string& png) {
    // `recent_` is filled only by pass, so a Shot that comes before any pass fails here.
    if (recent_.empty()) return fail(s, "no frame was recorded");
    layout::Screen screen;
    screen.name = planned.label;
    screen.w = gfxScreenWidth();
    screen.h = gfxScreenHeight();
    // The newest frame is the screen checked, and the older ones follow in order, newest first.
    screen.frame = &recent_[0];
    for (size_t i = 1; i < recent_.size(); ++i) screen.before.push_back(&recent_[i]);
    screen.probe = probePicture();
    describeField(screen);
    // A single GamePictures is shared by every check in the process.
    static const GamePictures pictures;
    std::string out;
    // Writes each finding as kind, key and detail separated by tabs. readFindings splits on the
    // first two tabs only, so tabs inside the detail survive.
    for (const layout::Finding& f : layout::checkScreen(screen, pictures, wordBoxes()))
      out += f.kind + "\t" + f.key + "\t" + f.detail + "\n";
    // Goes beside the PNG, for example "007-menu-title.layout", and is written even when empty;
    // readFindings treats the file's presence as "this screen was checked".
    std::ofstream file(stdfs::path(png).replace_extension(".layout"), std::ios::binary | std::ios::trunc);
    file << out;
    // Succeeds only when the stream is still good after the flush.
    return file.flush() ? true : fail(s, "cannot write the layout findings of " + png);
  }

  // `shot_` is the index into `shots_` of the next Shot; `passes_` counts every pass this Runner
  // has run; `recent_` holds at most kRecentFrames frames, newest first.
  std::string folder_, route_;
  std::vector<Planned> shots_;
  size_t shot_ = 0;
  int at_ = 0;
  long passes_ = 0;
  double savingSeconds_ = 0, checkingSeconds_ = 0, keepingSeconds_ = 0;
  bool ended_ = false;
  std::vector<SdlFrameRecord> recent_;
};

// --- the private folders ---------------------------------------------------------

struct Folders {
  // `root` is the temporary folder holding the others; `work` becomes the current directory, where
  // the art links and option.inf live; `data` is what XDG_DATA_HOME points to.
  stdfs::path root, work, data;
};

bool makeFolders(Folders& f) {
  // mkdtemp replaces the X's in place, which is why a writable buffer is passed.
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
    // Missing source folders are skipped.
    if (stdfs::exists(from)) stdfs::create_directory_symlink(from, f.work / sub, ec);
  }
  return !ec;
}

// What a route may change on disk: the saves and the option file.
void snapshot(const Folders& f, const stdfs::path& to) {
  // The target is cleared first, so a later snapshot at the same path holds no files left over
  // from an earlier one.
  std::error_code ec;
  stdfs::remove_all(to, ec);
  stdfs::create_directories(to, ec);
  stdfs::copy(f.data, to / "data", stdfs::copy_options::recursive, ec);
  // option.inf is copied only when it exists; restore relies on its absence here to mean "remove
  // it".
  if (stdfs::exists(f.work / "option.inf")) stdfs::copy_file(f.work / "option.inf", to / "option.inf", ec);
}

// Brings back the data folder and option.inf exactly as they were snapshotted, so each sibling
// route starts from the same files on disk.
void restore(const Folders& f, const stdfs::path& from) {
  std::error_code ec;
  stdfs::remove_all(f.data, ec);
  stdfs::copy(from / "data", f.data, stdfs::copy_options::recursive, ec);
  // An option.inf made by the route just run is removed even when the snapshot had none.
  stdfs::remove(f.work / "option.inf", ec);
  if (stdfs::exists(from / "option.inf")) stdfs::copy_file(from / "option.inf", f.work / "option.inf", ec);
}

// The saved screens: each one there, not blank, and no two the same picture
// anywhere in the layout; then the contact sheet.
bool checkShots(const std::string& folder, const std::vector<std::vector<Planned>>& planned,
                const std::string& sheetPath) {
  // Any problem clears `ok`, but checking goes on, so every problem is reported in one run.
  bool ok = true;
  std::vector<std::string> paths, labels;
  std::map<uint64_t, std::string> seen;
  for (const auto& route : planned)
    for (const Planned& s : route) {
      const std::string path = folder + "/" + s.file;
      Picture p;
      // A screen that cannot be read is reported and left off the sheet.
      if (!readPng(path, p)) {
        std::fprintf(stderr, "tour: %s was not saved\n", s.file.c_str());
        ok = false;
        continue;
      }
      // A blank screen is still compared with the others and still put on the sheet.
      if (isBlank(p)) {
        std::fprintf(stderr, "tour: %s is blank\n", s.file.c_str());
        ok = false;
      }
      // Only the first file with a given hash is kept in `seen`; a later file with the same hash
      // is reported as a copy of it.
      const auto [same, fresh] = seen.emplace(pictureHash(p), s.file);
      if (!fresh) {
        std::fprintf(stderr, "tour: %s is the same picture as %s\n", s.file.c_str(), same->second.c_str());
        ok = false;
      }
      paths.push_back(path);
      labels.push_back(s.label);
    }
  // The sheet is written from every screen that could be read, even when checks failed.
  if (!writePng(sheetPath, contactSheet(paths, labels))) {
    std::fprintf(stderr, "tour: cannot write %s\n", sheetPath.c_str());
    ok = false;
  }
  return ok;
}

// Shared through every fork, so each child works on its own copy. `planned` holds plan()'s shots,
// and `depth` names each nesting level's snapshot folder.
struct Tree {
  const Options& o;
  const Layout& layout;
  const Folders& f;
  std::string folder;
  std::vector<std::vector<Planned>> planned;
  // Set in the parent from the indices that each child writes into the pipe.
  std::vector<bool> ran;   // by route index
  int depth = 0;
};

// Every route that comes from `parent`, each in a child of this process, in
// the table's order; a route's own children run inside its child. The
// number of routes that failed or could not run.
int runRoutesFrom(Tree& t, const std::string& parent) {
  int failed = 0;
  // One snapshot folder per depth, so a nested level never overwrites the snapshot its parent
  // restores from.
  const stdfs::path kept = t.f.root / ("kept-" + std::to_string(t.depth));
  bool snapped = false;
  for (size_t i = 0; i < routes().size(); ++i) {
    const Route& r = routes()[i];
    if (!comesFrom(r, parent) || !onLineOf(r, t.o.only)) continue;
    // Taken at most once per call, and only when at least one route matches; every child then
    // restores it.
    if (!snapped) snapshot(t.f, kept);
    snapped = true;
    // Flushed before fork so that buffered output is not written twice, once by each process.
    std::fflush(stdout);
    std::fflush(stderr);
    const auto t0 = std::chrono::steady_clock::now();
    int pipeFd[2];
    // A failed pipe or fork counts as one failure and leaves the remaining routes of this call
    // unrun.
    if (pipe(pipeFd) != 0) return failed + 1;
    // Free memory goes back first: a child reusing it would copy every page
    // it writes, shared as it is with this process.
    malloc_trim(0);
    const pid_t pid = fork();
    if (pid < 0) return failed + 1;
    // The child carries on from the game exactly as the parent left it, so a route begins where
    // its `from` route ended.
    if (pid == 0) {
      close(pipeFd[0]);
      int bad = 0;
      // `i + 1`, because entry 0 of `planned` belongs to the start.
      Runner run(t.folder, r.name, t.planned[i + 1]);
      // `then` runs only when `steps` succeeded.
      const bool done = run.run(r.steps) && run.run(r.then);
      run.report();
      if (done) {
        // Changes only the child's copy, so the parent's depth and kept folder stay the same.
        ++t.depth;
        // The routes that come from this one are forked from this child, in turn.
        bad = runRoutesFrom(t, r.name);
      } else {
        bad = 1;
      }
      // The routes run below this one, for the parent's record.
      std::string names;
      // This route's own index plus every index its descendants reported, for example "3 5 6 ".
      for (size_t k = 0; k < routes().size(); ++k)
        if (k == i || (t.ran.size() > k && t.ran[k])) names += std::to_string(k) + " ";
      // A failed write is ignored; those routes then go unmarked and their screens unchecked.
      if (write(pipeFd[1], names.data(), names.size()) < 0) {
      }
      std::fflush(stdout);
      std::fflush(stderr);
      // An exit status holds only eight bits, so counts above 255 become 255.
      _exit(bad > 255 ? 255 : bad);
    }
    close(pipeFd[1]);
    std::string got;
    char buf[512];
    // Reads until end of file before waitpid, so a child whose report fills the pipe never blocks
    // on it.
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Splits on spaces; the trailing space ends the loop, and a last number without one is read up
    // to the end.
    for (size_t at = 0; at < got.size();) {
      const size_t end = got.find(' ', at);
      const size_t k = std::stoul(got.substr(at, end - at));
      if (k < t.ran.size()) t.ran[k] = true;
      at = end == std::string::npos ? got.size() : end + 1;
    }
    // A child that was killed or crashed counts as one failure.
    const int bad = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    std::fprintf(stderr, "tour: %s %s %s (%.1f s)\n", t.layout.name, r.name,
                 bad == 0 ? "done" : "FAILED", secondsSince(t0));
    // A child's status already includes the failures of the routes below it.
    failed += bad;
    restore(t.f, kept);
  }
  return failed;
}

// Declared here because runLayout calls it before its definition.
int judgeLayout(const Options& o, const Layout& l, bool quiet);

int runLayout(const Options& o, const Layout& layout) {
  const auto t0 = std::chrono::steady_clock::now();
  // The layout's screen folder is emptied first, so a screen the run does not reach leaves no old
  // files behind.
  const std::string folder = (stdfs::absolute(o.out) / layout.name).string();
  std::error_code ec;
  stdfs::remove_all(folder, ec);
  stdfs::create_directories(folder, ec);
  Folders f;
  if (!makeFolders(f)) {
    std::fprintf(stderr, "tour: cannot make a private game folder\n");
    return 1;
  }
  // Points the game's data folder at the private one, the folder that snapshot and restore copy.
  setenv("XDG_DATA_HOME", f.data.c_str(), 1);
  // No display at all, and SDL's own blitters.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // The game then runs inside `work`, where the linked art folders sit.
  if (chdir(f.work.c_str()) != 0) return 1;

  // `ran` starts all false, one entry per route.
  Tree t{o, layout, f, folder, plan(), std::vector<bool>(routes().size(), false)};
  // These settings are made before gameStartup.
  sdlUseVirtualClock();
  sdlRecordFrames(true);
  sdlStateDesktop(layout.width, 768);
  gameStartup();
  Runner start(folder, "start", t.planned[0]);
  bool ok = start.run(startRoute());
  start.report();
  // Routes run only after the start reached its end.
  if (ok) ok = runRoutesFrom(t, "") == 0;
  else std::fprintf(stderr, "tour: the start failed; no route can run\n");
  platformShutdown();
  // The process leaves the folder before it is removed; a failed chdir is ignored.
  if (chdir(f.root.parent_path().c_str()) != 0) {
  }
  stdfs::remove_all(f.root, ec);

  // Every route that ran is checked, even after a failure: its screens
  // may show why.
  const auto tc = std::chrono::steady_clock::now();
  // The start's shots are always checked; route i's only when some child reported it as run.
  std::vector<std::vector<Planned>> checked{t.planned[0]};
  for (size_t i = 0; i < routes().size(); ++i)
    if (t.ran[i]) checked.push_back(t.planned[i + 1]);
  if (!checkShots(folder, checked, (stdfs::absolute(o.out) / (std::string(layout.name) + "-sheet.png")).string()))
    ok = false;
  // Runs only on a full run, where every route was meant to run; its result writes the report but
  // does not change `ok`.
  if (o.only.empty()) judgeLayout(o, layout, true);
  if (std::getenv("FF_TOUR_TIMES")) std::fprintf(stderr, "tour: checks and sheet %.1f s\n", secondsSince(tc));
  std::fprintf(stderr, "tour: %s layout %s in %.1f s: %s\n", layout.name, ok ? "done" : "FAILED", secondsSince(t0),
               folder.c_str());
  return ok ? 0 : 1;
}

// --- the layout check's verdict -------------------------------------------------

constexpr size_t kMostAccepted = 15;
// Both lists live in the source tree, beside the tour's code.
const stdfs::path kAcceptedList = stdfs::path(FF_TOUR_SRC) / "layout_accepted.txt";
const stdfs::path kPendingList = stdfs::path(FF_TOUR_SRC) / "layout_pending.txt";

// The stream is read through its buffer, so `in` keeps its state: `ok` is false only when the file
// could not be opened, and the text is then empty.
std::string fileText(const stdfs::path& p, bool& ok) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  ok = static_cast<bool>(in) || in.eof();
  return text.str();
}

// `checked` is true only when the screen's .layout file was found and read.
struct ScreenFindings {
  Planned shot;
  bool checked = false;
  std::vector<layout::Finding> findings;
};

// Every planned screen's findings as the tour left them beside the pictures.
std::vector<ScreenFindings> readFindings(const std::string& folder) {
  // Screens come in plan order, the start's first, matching the file numbers.
  std::vector<ScreenFindings> out;
  for (const auto& route : plan())
    for (const Planned& p : route) {
      ScreenFindings sf{p, false, {}};
      bool ok = false;
      // A screen the tour never reached has no .layout file, because runLayout empties the folder
      // first.
      const std::string text = fileText(stdfs::path(folder) / stdfs::path(p.file).replace_extension(".layout"), ok);
      sf.checked = ok && stdfs::exists(stdfs::path(folder) / stdfs::path(p.file).replace_extension(".layout"));
      std::istringstream in(text);
      std::string line;
      while (std::getline(in, line)) {
        // "overlap\tbutton\ta\tb" gives kind "overlap", key "button" and detail "a\tb"; a line
        // with fewer than two tabs is skipped.
        const size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        sf.findings.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
      }
      out.push_back(std::move(sf));
    }
  return out;
}

// The report of one layout, screen by screen, each finding marked accepted
// (with its reason), pending (not yet mended) or new; 0 when nothing is new,
// every screen was checked and the lists are sound.
int judgeLayout(const Options& o, const Layout& l, bool quiet) {
  // Problems with the two lists, from parsing or from the cap, are gathered in `errors` and make
  // the verdict 1.
  std::vector<std::string> errors;
  bool okA = false, okP = false;
  layout::Tolerated accepted = layout::parseTolerated(fileText(kAcceptedList, okA), true, errors);
  layout::Tolerated pending = layout::parseTolerated(fileText(kPendingList, okP), false, errors);
  pending.exact = true;
  // No more than kMostAccepted accepted entries are allowed.
  if (accepted.entries.size() > kMostAccepted)
    errors.push_back(std::to_string(accepted.entries.size()) + " accepted findings; at most " +
                     std::to_string(kMostAccepted));
  const std::string folder = (stdfs::absolute(o.out) / l.name).string();
  const auto screens = readFindings(folder);
  int nAccepted = 0, nPending = 0, nNew = 0, unchecked = 0, total = 0;
  std::string body, fresh;
  // A screen without a .layout file is counted as unchecked, and none of its findings are read.
  for (const ScreenFindings& sf : screens) {
    body += stdfs::path(sf.shot.file).stem().string() + " (" + sf.shot.label + ")";
    if (!sf.checked) {
      body += ": NOT CHECKED (the tour did not reach it)\n";
      ++unchecked;
      continue;
    }
    body += sf.findings.empty() ? ": no findings\n" : ":\n";
    for (const layout::Finding& f : sf.findings) {
      ++total;
      // The line is matched against the accepted list first, so a finding on both lists counts as
      // accepted.
      const std::string line = layout::findingLine(l.name, sf.shot.label, f);
      std::string mark;
      if (auto* e = accepted.match(line)) {
        ++nAccepted;
        mark = "accepted (" + e->reason + ")";
      } else if (pending.match(line)) {
        ++nPending;
        mark = "pending";
      } else {
        ++nNew;
        mark = "NEW";
        // New findings are also gathered in `fresh`, for the stderr summary when not quiet.
        fresh += "  " + line + "\n      " + f.detail + "\n";
      }
      body += "  " + f.kind + ": " + f.key + ": " + f.detail + " [" + mark + "]\n";
    }
  }
  // snprintf cuts the header off at 399 characters if it would be longer.
  char head[400];
  std::snprintf(head, sizeof head,
                "# The layout check, %s layout: %zu screens, %d findings: %d accepted, %d pending (not yet mended), "
                "%d new; %d screens not checked.\n# Accepted: %s\n# Pending: %s\n\n",
                l.name, screens.size(), total, nAccepted, nPending, nNew, unchecked, kAcceptedList.c_str(),
                kPendingList.c_str());
  const stdfs::path reportPath = stdfs::absolute(o.out) / ("layout-" + std::string(l.name) + ".txt");
  // The report is overwritten on each run.
  std::ofstream(reportPath, std::ios::binary | std::ios::trunc) << head << body;
  int stale = 0;
  // Pending entries of this layout, those whose pattern starts with its name and a space, whose
  // `used` count is still zero once every finding was matched.
  for (const auto& e : pending.entries)
    if (e.used == 0 && e.pattern.rfind(std::string(l.name) + " ", 0) == 0) ++stale;
  std::fprintf(stderr, "tour: layout %s: %d findings: %d accepted, %d pending (not yet mended), %d new (%s)\n", l.name,
               total, nAccepted, nPending, nNew, reportPath.c_str());
  if (stale)
    std::fprintf(stderr, "tour: layout %s: %d pending findings are no longer found (ff_tour --write-pending)\n", l.name,
                 stale);
  for (const std::string& e : errors) std::fprintf(stderr, "tour: layout lists: %s\n", e.c_str());
  if (!quiet && !fresh.empty()) std::fprintf(stderr, "tour: new layout findings:\n%s", fresh.c_str());
  if (!quiet && unchecked) std::fprintf(stderr, "tour: %d screens of the %s layout were not checked\n", unchecked, l.name);
  // Stale pending entries are reported but do not fail the verdict.
  return nNew == 0 && unchecked == 0 && errors.empty() ? 0 : 1;
}

// The pending list anew: every finding of both layouts' last run that is
// not accepted.
int writePending(const Options& o) {
  std::vector<std::string> errors;
  bool ok = false;
  // Only the accepted list is read: the pending list is rebuilt from scratch, so a mended finding
  // drops out of it.
  layout::Tolerated accepted = layout::parseTolerated(fileText(kAcceptedList, ok), true, errors);
  std::string out =
      "# Layout findings not yet mended: the tour's layout tests tolerate them and count them.\n"
      "# Written by `ff_tour --write-pending` from the last run of both layouts; mend, run the\n"
      "# tour and write it again, until it is empty.\n";
  int n = 0;
  // Both layouts are read, whichever ran last; a single unchecked screen in either stops
  // everything before the file is written.
  for (const Layout& l : kLayouts) {
    const std::string folder = (stdfs::absolute(o.out) / l.name).string();
    for (const ScreenFindings& sf : readFindings(folder)) {
      if (!sf.checked) {
        std::fprintf(stderr, "tour: %s %s was not checked: run the tour first\n", l.name, sf.shot.file.c_str());
        return 1;
      }
      for (const layout::Finding& f : sf.findings) {
        const std::string line = layout::findingLine(l.name, sf.shot.label, f);
        if (accepted.match(line)) continue;
        out += line + "\n";
        ++n;
      }
    }
  }
  std::ofstream file(kPendingList, std::ios::binary | std::ios::trunc);
  file << out;
  if (!file.flush()) {
    std::fprintf(stderr, "tour: cannot write %s\n", kPendingList.c_str());
    return 1;
  }
  std::fprintf(stderr, "tour: %d pending findings written to %s\n", n, kPendingList.c_str());
  return 0;
}

// Returns 2, the same code main uses for a route name it does not know.
int usage() {
  std::fprintf(stderr,
               "usage: ff_tour [--layout narrow|wide] [--out FOLDER] [--route NAME]...\n"
               "       ff_tour --sheet SHEET.png SCREEN.png...\n"
               "       ff_tour [--out FOLDER] --judge narrow|wide   (the layout check's verdict on the last run)\n"
               "       ff_tour [--out FOLDER] --write-pending       (the pending layout findings from the last run)\n"
               "  Both layouts by default (side by side); the screens go to FOLDER/<layout>/\n"
               "  and the contact sheets to FOLDER/<layout>-sheet.png (FOLDER: %s).\n",
               FF_TOUR_OUT);
  return 2;
}

}  // namespace
}  // namespace tour

// The command line picks one of four paths: a contact sheet, a rewrite of the pending list, the
// verdict on one layout, or a tour of one or both layouts.
int main(int argc, char** argv) {
  using namespace tour;
  // Every level decodes hundreds of pictures into fresh memory: with the
  // allocator keeping large blocks in its heap on huge pages, a route costs
  // about half as much. The tunables are read at start, so the program
  // starts itself again with them once.
  if (!std::getenv("FF_TOUR_TUNED")) {
    // A 256 MiB mmap threshold keeps large blocks in the heap, and a 1 GiB trim threshold keeps
    // freed memory there too.
    std::string tunables = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=268435456:"
                           "glibc.malloc.trim_threshold=1073741824";
    // Tunables already in the environment are kept, in front of these.
    if (const char* old = std::getenv("GLIBC_TUNABLES")) tunables = std::string(old) + ":" + tunables;
    setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    // Marks the restarted process, so that it does not start itself again.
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
  const Layout* judge = nullptr;
  bool rewritePending = false;
  // Every option except `--write-pending` takes a value; a missing value prints the usage.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--write-pending") {
      rewritePending = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const std::string v = argv[++i];
    if (a == "--out") {
      o.out = v;
    } else if (a == "--route") {
      o.only.push_back(v);
    } else if (a == "--judge") {
      // A name that is not a layout prints the usage.
      for (const Layout& k : kLayouts)
        if (v == k.name) judge = &k;
      if (!judge) return usage();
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
  // `--write-pending` wins over `--judge`, and neither runs the tour.
  if (rewritePending) return writePending(o);
  if (judge) return judgeLayout(o, *judge, false);
  // Every `--route` name is checked before anything starts, so a misspelt route costs no run.
  for (const std::string& name : o.only) {
    if (!routeNamed(name)) {
      std::fprintf(stderr, "tour: no route named %s\n", name.c_str());
      return 2;
    }
  }
  // Exactly one `--layout` runs right here; otherwise both layouts run in children at once.
  if (o.layouts.size() == 1) return runLayout(o, *o.layouts[0]);
  // Each layout in a process of its own (the game starts once a process), at once.
  std::vector<pid_t> children;
  for (const Layout& l : kLayouts) {
    std::fflush(stderr);
    pid_t pid = fork();
    // The child exits with its layout's result and never returns to this loop.
    if (pid == 0) _exit(runLayout(o, l));
    children.push_back(pid);
  }
  int failed = 0;
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A layout counts as failed when its child was killed or exited with a nonzero status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  return failed ? 1 : 0;
}
