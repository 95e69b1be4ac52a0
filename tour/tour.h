// The screenshot tour: the real game on the SDL backend (software renderer,
// no display, a virtual clock), driven through its own loop and input from
// tables of steps, one picture saved per screen.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tour {

// A point on the logical screen; `ok` false when the thing to click is not there.
struct At {
  float x = 0, y = 0;
  bool ok = false;
};
using Cond = bool (*)();
using Where = At (*)();
using Act = void (*)();

enum class Op {
  Wait,     // passes until cond holds (at most n)
  Passes,   // n passes
  Move,     // the pointer to `at`, one pass
  Click,    // the pointer to `at`, a left press and its release
  Key,      // key n pressed and released
  Type,     // the letters of `text` (Shift for capitals)
  Until,    // clicks where `at` says, pass by pass, until cond holds (at most n passes);
            // `at` not ok: a pass without a click (something is still to come)
  Do,       // act: what the pointer cannot reach (progress a profile has earned)
  Shot,     // the presented frame saved as `name`
};

struct Step {
  Op op;
  const char* name = "";   // Shot: the picture's name; otherwise what the step is for
  Cond cond = nullptr;
  Where at = nullptr;
  Act act = nullptr;
  int n = 0;
  const char* text = "";
};

constexpr Step wait(const char* what, Cond c, int maxPasses = 600) { return {Op::Wait, what, c, nullptr, nullptr, maxPasses}; }
constexpr Step passes(int n) { return {Op::Passes, "passes", nullptr, nullptr, nullptr, n}; }
constexpr Step move(const char* what, Where w) { return {Op::Move, what, nullptr, w}; }
constexpr Step click(const char* what, Where w) { return {Op::Click, what, nullptr, w}; }
constexpr Step key(const char* what, int vk) { return {Op::Key, what, nullptr, nullptr, nullptr, vk}; }
constexpr Step type(const char* text) { return {Op::Type, "typing", nullptr, nullptr, nullptr, 0, text}; }
constexpr Step clickUntil(const char* what, Where w, Cond done, int maxPasses = 3000) {
  return {Op::Until, what, done, w, nullptr, maxPasses};
}
constexpr Step act(const char* what, Act a) { return {Op::Do, what, nullptr, nullptr, a}; }
constexpr Step shot(const char* name) { return {Op::Shot, name}; }

// One stretch of the game, run in a child process of its own from the state
// the route it comes from left (the first route's end, the main menu with a
// player, when `from` is ""), so it neither pays for nor disturbs the rest.
struct Route {
  const char* name;
  const char* from;
  std::span<const Step> steps;
  std::span<const Step> then = {};   // run after steps: a stretch routes share
};

namespace layout {
struct Screen;
}
// For the layout check: the pointer probe's picture, and on a battle's
// field its grid and what stands on its cells.
void describeField(layout::Screen& s);
int probePicture();

// The first route (start-up to the main menu with a player), then the rest.
std::span<const Step> startRoute();
std::span<const Route> routes();

// --- pictures ------------------------------------------------------------------
struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> argb;   // 0xAARRGGBB, row by row
};
bool writePng(const std::string& path, const Picture& p);
bool readPng(const std::string& path, Picture& p);
// The pictures in order, shrunk to a grid with each one's name under it.
Picture contactSheet(const std::vector<std::string>& paths, const std::vector<std::string>& names);
// Every pixel of one colour: nothing was drawn.
bool isBlank(const Picture& p);
uint64_t pictureHash(const Picture& p);

}  // namespace tour
