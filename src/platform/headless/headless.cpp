// The headless backend: no window, a virtual clock, scripted input and a
// record of every draw call.
#include "platform/headless/headless.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <new>
#include <stdexcept>

#include "platform/common/backend.h"
#include "platform/common/compositor.h"
#include "platform/common/gfx_state.h"
#include "platform/common/image.h"
#include "platform/common/input.h"
#include "platform/common/mixer.h"
#include "platform/common/sys_common.h"
#include "platform/gfx.h"
#include "platform/rt.h"
#include "platform/sys.h"

namespace {
// One scripted input. For Move and Press, a and b are the mouse position and c is the button.
// Release uses only c. KeyDown, KeyUp and Char carry their key or character in a, and Wheel
// carries its steps in a. Close carries nothing.
struct Event {
  enum K { Move, Press, Release, KeyDown, KeyUp, Char, Wheel, Close } k;
  int a = 0, b = 0, c = 0;
};
// Everything the backend knows lives in this one value, and hl::reset replaces it whole, so a new
// field is reset only by the default it is given here.
struct State {
  long long ms = 0;   // never wraps: runs of any virtual length
  int frame = 0;
  bool retraceWait = false;
  std::time_t wallBase = 1797206400;   // 15 Dec 2026 00:00:00 UTC
  // cur holds the draws since the last flip or clear; last holds the draws of the frame most
  // recently flipped.
  std::vector<hl::DrawRecord> cur, last;
  bool keep = false;
  bool recordDraws = true;
  // A copy of every flipped frame's draws, taken only while keep is on.
  std::vector<std::vector<hl::DrawRecord>> kept;
  std::vector<hl::DisplayOpen> opens;
  // Keyed by frame number. A multimap holds any number of events for one frame and gives equal
  // keys back in the order they were inserted.
  std::multimap<int, Event> script;
  bool closePending = false;
  // Answers for sysConfirm, used in order from confirmPos; once they run out, every later prompt
  // is answered false.
  std::vector<bool> confirms;
  size_t confirmPos = 0;
  std::vector<std::string> prompts;
  std::vector<std::string> alerts;
  int outOfMemoryAt = 0;   // the flip that runs out of memory; 0 none
  int faultAt = 0;         // the flip that throws something else; 0 none
  bool faultStandard = true;
  int deskW = 1024, deskH = 768;
  std::vector<std::pair<int, int>> modes{{640, 480}, {800, 600}, {1024, 768}};
  bool active = true;
  std::string title;
  std::vector<std::string> folders;
  std::vector<std::string> printed;
  std::vector<std::string> errors;
  bool echo = true;
  // Scenes load far more pictures than a test ever looks into, and drawing
  // here needs no pixels: decode each only when something reads it.
  bool decodeWhenNeeded = true;
  bool pixels = false;   // draws composed into a real frame too
  // The pixels of the last presented frame, row by row, shownW by shownH; refreshed only at a flip
  // while pixels is on.
  std::vector<uint32_t> shown;
  int shownW = 0, shownH = 0;
};
State g;

// Only made when pixels are first asked for; never destroyed (pictures may
// be released during static destruction).
Compositor& pixelFrame() {
  static Compositor* c = new Compositor;
  return *c;
}

// Keeps the compositor the size of the current display. It is called when pixels are switched on
// and when the display is opened again.
void fitPixelFrame() {
  const auto& s = gfxState();
  Compositor& c = pixelFrame();
  if (c.width() != s.screenW || c.height() != s.screenH) c.resize(s.screenW, s.screenH);
}

// Feeds one frame's events to input and then erases them, so each event fires once. A Press moves
// the mouse first so the button goes down at its own position; a Release stays wherever the mouse
// already is.
void applyScript(int frame) {
  auto range = g.script.equal_range(frame);
  for (auto it = range.first; it != range.second; ++it) {
    const Event& e = it->second;
    switch (e.k) {
      case Event::Move: inpFeedMouseMove(e.a, e.b); break;
      case Event::Press: inpFeedMouseMove(e.a, e.b); inpFeedMouseButton(e.c, true); break;
      case Event::Release: inpFeedMouseButton(e.c, false); break;
      case Event::KeyDown: inpFeedKey(e.a, true); break;
      case Event::KeyUp: inpFeedKey(e.a, false); break;
      case Event::Char: inpFeedChar(e.a); break;
      case Event::Wheel: inpFeedWheel(e.a); break;
      case Event::Close: g.closePending = true; break;
    }
  }
  g.script.erase(range.first, range.second);
}

// Stamps the current drawing state onto the record, so each draw call fills in only its kind and
// its geometry.
void record(hl::DrawRecord r) {
  auto& s = gfxState();
  r.rotation = s.rotation;
  r.sx = s.sx;
  r.sy = s.sy;
  r.alpha = s.alpha;
  r.blend = s.blend;
  r.r = s.r;
  r.g = s.g;
  r.b = s.b;
  g.cur.push_back(std::move(r));
}

// The line is always kept for the tests; echoing is optional and flushed line by line so it
// interleaves with other output.
void recordLine(std::vector<std::string>& into, FILE* echo, const std::string& line) {
  into.push_back(line);
  if (!g.echo) return;
  std::fputs(line.c_str(), echo);
  std::fputc('\n', echo);
  std::fflush(echo);
}

// Virtual wall time is the base plus whole seconds of the virtual clock, read as UTC: at 2500 ms
// it is the base plus 2 seconds.
std::tm wallNow() {
  std::time_t t = g.wallBase + g.ms / 1000;
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}
}  // namespace

namespace hl {
// The compositor is shrunk before State is replaced, because g.pixels must still be read from the
// old state. After that, input, the mixer and the drawing state are reset as well.
void reset() {
  if (g.pixels) pixelFrame().resize(0, 0);
  g = State();
  composeThreadsFail(false);
  inpResetAll();
  mixerResetAll();
  gfxState() = GfxState();
}
long long now() { return g.ms; }
// A zero or negative step is ignored. The mixer advances by the same amount, so sound keeps pace
// with the virtual clock.
void advance(int ms) {
  if (ms <= 0) return;
  g.ms += ms;
  mixerAdvanceMs(ms);
}
// The elapsed whole seconds are subtracted so that wallNow gives the set time right now: at 5000
// ms the base becomes the set time minus 5 seconds.
void setWallClock(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  g.wallBase = timegm(&t) - g.ms / 1000;
}
void setRetraceWait(bool on) { g.retraceWait = on; }
int frame() { return g.frame; }
const std::vector<DrawRecord>& current() { return g.cur; }
const std::vector<DrawRecord>& lastFlipped() { return g.last; }
void keepFrames(bool on) { g.keep = on; }
const std::vector<std::vector<DrawRecord>>& keptFrames() { return g.kept; }
const std::vector<DisplayOpen>& displayOpens() { return g.opens; }
void recordDraws(bool on) { g.recordDraws = on; }

void mouseMoveAt(int f, int x, int y) { g.script.insert({f, {Event::Move, x, y, 0}}); }
void pressAt(int f, int x, int y, int button) { g.script.insert({f, {Event::Press, x, y, button}}); }
void releaseAt(int f, int button) { g.script.insert({f, {Event::Release, 0, 0, button}}); }
// Down on frame f and up on f+1, so the program sees the button held for exactly one frame; keyAt
// works the same way.
void clickAt(int f, int x, int y, int button) {
  pressAt(f, x, y, button);
  releaseAt(f + 1, button);
}
void keyDownAt(int f, int vk) { g.script.insert({f, {Event::KeyDown, vk, 0, 0}}); }
void keyUpAt(int f, int vk) { g.script.insert({f, {Event::KeyUp, vk, 0, 0}}); }
void keyAt(int f, int vk) {
  keyDownAt(f, vk);
  keyUpAt(f + 1, vk);
}
void charAt(int f, int ch) { g.script.insert({f, {Event::Char, ch, 0, 0}}); }
void wheelAt(int f, int steps) { g.script.insert({f, {Event::Wheel, steps, 0, 0}}); }
void closeRequestAt(int f) { g.script.insert({f, {Event::Close, 0, 0, 0}}); }
void pushConfirm(bool ok) { g.confirms.push_back(ok); }
const std::vector<std::string>& confirmPrompts() { return g.prompts; }
const std::vector<std::string>& alerts() { return g.alerts; }
void outOfMemoryAtFlip(int atFrame) { g.outOfMemoryAt = atFrame; }
// standard picks a std::runtime_error; otherwise a plain int is thrown, which no std::exception
// handler catches.
void faultAtFlip(int atFrame, bool standard) {
  g.faultAt = atFrame;
  g.faultStandard = standard;
}
void setDesktop(int w, int h) { g.deskW = w; g.deskH = h; }
void setModes(const std::vector<std::pair<int, int>>& m) { g.modes = m; }
void setWindowActive(bool a) { g.active = a; }
const std::string& title() { return g.title; }
const std::vector<std::string>& openedFolders() { return g.folders; }
const std::vector<std::string>& printed() { return g.printed; }
bool printedLine(const std::string& line) {
  for (auto& p : g.printed)
    if (p == line) return true;
  return false;
}
const std::vector<std::string>& errors() { return g.errors; }
bool errorLine(const std::string& line) {
  for (auto& e : g.errors)
    if (e == line) return true;
  return false;
}
void echoToStdout(bool on) { g.echo = on; }
void decodePicturesWhenNeeded(bool on) { g.decodeWhenNeeded = on; }

// Switching on sizes the frame at once, so draws before the next display open already compose.
void composePixels(bool on) {
  g.pixels = on;
  if (on) fitPixelFrame();
}
void composeBands(int bands) { pixelFrame().setBands(bands); }
void threadsFail(bool on) { composeThreadsFail(on); }
double composedMs() { return pixelFrame().composedMs(); }
const std::vector<uint32_t>& shownFrame() { return g.shown; }
int shownWidth() { return g.shownW; }
int shownHeight() { return g.shownH; }
// Outside the shown frame, or before any frame was shown, the answer is 0.
uint32_t shownPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= g.shownW || y >= g.shownH) return 0;
  return g.shown[static_cast<size_t>(y) * g.shownW + x];
}
}  // namespace hl

// --- platform entry points ---------------------------------------------------
void platformInit() {
  catchEndSignals();
  // Events scripted for frame 0 are seen from the very first frame.
  applyScript(0);
  inpFrameBoundary();
}
void platformShutdown() {}
void backendImageReleased(int) {}
bool backendDecodesPicturesWhenNeeded() { return g.decodeWhenNeeded; }

// Every open is recorded with the virtual time and frame and always succeeds; the size is not
// checked against modes.
bool gfxOpenGraphics(int width, int height, int depth, int hz) {
  g.opens.push_back({width, height, depth, hz, g.ms, g.frame});
  auto& s = gfxState();
  s.screenW = width;
  s.screenH = height;
  s.screenDepth = depth;
  if (g.pixels) fitPixelFrame();
  return true;
}
bool gfxGraphicsModes(int width, int height) {
  for (auto& m : g.modes)
    if (m.first == width && m.second == height) return true;
  return false;
}
void gfxFlip(int sync) {
  // The check uses the number the flip is about to complete, and >=, so a target already passed
  // fires at the next flip. Each fault is cleared before it is thrown, so it fires once.
  if (g.outOfMemoryAt > 0 && g.frame + 1 >= g.outOfMemoryAt) {
    g.outOfMemoryAt = 0;
    throw std::bad_alloc();
  }
  if (g.faultAt > 0 && g.frame + 1 >= g.faultAt) {
    g.faultAt = 0;
    if (g.faultStandard) throw std::runtime_error("a fault in the middle of a frame");
    throw 42;
  }
  gfxDrawFrameOverlay();
  // Only full screen waits. The time jumps to the next 60 Hz tick, rounded up to a whole
  // millisecond. From 10 ms: t=600, next=1000, (1059)/60=17, so 7 ms pass. A time exactly on a
  // tick still waits a whole tick.
  if (sync && g.retraceWait && gfxState().screenDepth != 0) {
    // Wait for the next retrace of a 60 Hz display.
    long long t = static_cast<long long>(g.ms) * 60;
    long long next = (t / 1000 + 1) * 1000;
    hl::advance(static_cast<int>((next + 59) / 60 - g.ms));
  }
  // Copied after the overlay is drawn, so the shown pixels include it.
  if (g.pixels) {
    Compositor& c = pixelFrame();
    c.finish();
    g.shownW = c.width();
    g.shownH = c.height();
    // Its pixels are 0xFFRRGGBB words already (the compositor's first layout).
    g.shown.assign(c.pixels(), c.pixels() + static_cast<size_t>(g.shownW) * g.shownH);
  }
  // Order matters: the finished draws are saved, cur is emptied for the new frame, and the frame
  // count advances. The next frame's events are then fed before the input boundary, so they are
  // visible during that frame.
  if (g.keep) g.kept.push_back(g.cur);
  g.last.swap(g.cur);
  g.cur.clear();
  ++g.frame;
  applyScript(g.frame);
  inpFrameBoundary();
}
// The frame's earlier draws are dropped even while recording is off; when recording is on, a
// single Clear record takes their place.
void gfxClearScreen() {
  if (g.pixels) pixelFrame().clear();
  g.cur.clear();
  if (!g.recordDraws) return;
  hl::DrawRecord r;
  r.kind = hl::Draw::Clear;
  record(r);
}
void gfxDrawImage(int image, float x, float y, int frame) {
  // Looked up without being held unless the frame's pixels keep it.
  const auto* img = static_cast<const PlatformImage*>(rtHandlePointer(image, RT_IMAGE));
  if (!img) return;
  if (img->standIn) {
    drawStandInBox(*img, frame, x, y);   // its box and words, as on screen
    return;
  }
  if (g.pixels) pixelFrame().drawImage(platformImage(image), frame, x, y, gfxState());
  if (!g.recordDraws) return;
  hl::DrawRecord r;
  r.kind = hl::Draw::Image;
  r.image = image;
  r.frame = frame;
  r.x = x;
  r.y = y;
  r.path = img->path;
  r.w = static_cast<float>(img->width);
  r.h = static_cast<float>(img->height);
  record(std::move(r));
}
void gfxDrawRect(float x, float y, float w, float h) {
  if (g.pixels) pixelFrame().drawRect(x, y, w, h, gfxState());
  if (!g.recordDraws) return;
  hl::DrawRecord r;
  r.kind = hl::Draw::Rect;
  r.x = x; r.y = y; r.w = w; r.h = h;
  record(std::move(r));
}
void gfxDrawLine(float x1, float y1, float x2, float y2) {
  if (g.pixels) pixelFrame().drawLine(x1, y1, x2, y2, gfxState());
  if (!g.recordDraws) return;
  hl::DrawRecord r;
  r.kind = hl::Draw::Line;
  r.x = x1; r.y = y1; r.x2 = x2; r.y2 = y2;
  record(std::move(r));
}
// The notes serve the screenshot tour on the SDL backend; the tests read
// the draws themselves.
void gfxNote(const char*, int, float, float) {}
void gfxDrawText(const std::string& text, float x, float y) {
  if (g.pixels) pixelFrame().drawText(text, x, y, gfxState());
  if (!g.recordDraws) return;
  hl::DrawRecord r;
  r.kind = hl::Draw::Text;
  r.x = x; r.y = y;
  r.w = static_cast<float>(gfxTextWidth(text));
  r.h = static_cast<float>(gfxTextHeight(text));
  r.text = text;
  record(std::move(r));
}

// The clock is virtual: sysDelay advances it instead of sleeping, so waits cost no real time.
long long sysMillisecs() { return g.ms; }
void sysDelay(int ms) { hl::advance(ms); }
std::string sysCurrentDate() { return formatDate(wallNow()); }
std::string sysCurrentTime() { return formatTime(wallNow()); }
// A scripted close request is reported once and then consumed.
bool sysAppTerminate() {
  bool c = g.closePending;
  g.closePending = false;
  return c;
}
// The prompt is recorded even when no scripted answer is left.
bool sysConfirm(const std::string& text) {
  g.prompts.push_back(text);
  if (g.confirmPos < g.confirms.size()) return g.confirms[g.confirmPos++];
  return false;
}
void sysAlert(const std::string& title, const std::string& text) { g.alerts.push_back(title + ": " + text); }
void sysOpenFolder(const std::string& path) { g.folders.push_back(path); }
void sysDebugPrint(const std::string& line) { recordLine(g.printed, stdout, line); }
void sysErrorPrint(const std::string& line) { recordLine(g.errors, stderr, line); }
void sysAppTitle(const std::string& t) { g.title = t; }
int sysDesktopWidth() { return g.deskW; }
int sysDesktopHeight() { return g.deskH; }
int GetActiveWindow() { return g.active ? 1 : 0; }
