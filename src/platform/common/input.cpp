// The input frame rule shared by both backends (see platform/inp.h).
#include "platform/inp.h"

#include <array>
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/common/input.h"

namespace {
// Feed calls update the held flags and the pending counts and queues; inpFrameBoundary copies
// these into the frame fields, and the query functions read only the frame fields.
struct State {
  int mouseX = 0, mouseY = 0;
  std::array<bool, 4> btnHeld{};      // raw state as events arrive
  std::array<int, 4> btnPending{};    // presses since the last boundary
  std::array<bool, 4> btnFrameDown{};
  std::array<int, 4> btnFrameHit{};
  int wheelPending = 0, wheelFrame = 0;
  std::array<bool, 256> keyHeld{};
  std::array<int, 256> keyPending{};
  std::array<bool, 256> keyFrameDown{};
  std::array<int, 256> keyFrameHit{};
  std::deque<int> charsPending, charsFrame;
  struct Press {
    int vk;
    bool shifted;
  };
  std::vector<Press> pressesPending, pressesFrame;
};
// More presses than anyone types between two frames; a stalled frame keeps
// the first ones.
constexpr size_t kMaxPresses = 256;
State g;
// Buttons are numbered 1 to 3, so index 0 of each button array stays unused.
bool validButton(int b) { return b >= 1 && b <= 3; }
bool validKey(int k) { return k >= 0 && k < 256; }
}  // namespace

void inpFeedMouseMove(int x, int y) {
  g.mouseX = x;
  g.mouseY = y;
}
void inpFeedMouseButton(int button, bool down) {
  if (!validButton(button)) return;
  // A down event for a button that is already held adds no press, so only the transition from up
  // to down counts.
  if (down && !g.btnHeld[button]) ++g.btnPending[button];
  g.btnHeld[button] = down;
}
void inpFeedWheel(int steps) { g.wheelPending += steps; }
void inpFeedKey(int vk, bool down) {
  if (!validKey(vk)) return;
  if (down && !g.keyHeld[vk]) {
    ++g.keyPending[vk];
    // Shift is read before this key's own held flag is set, so pressing a shift key counts as
    // shifted only if another shift key is already held.
    const bool shifted = g.keyHeld[VK_SHIFT] || g.keyHeld[VK_LSHIFT] || g.keyHeld[VK_RSHIFT];
    if (g.pressesPending.size() < kMaxPresses) g.pressesPending.push_back({vk, shifted});
  }
  g.keyHeld[vk] = down;
}
void inpFeedChar(int ch) { g.charsPending.push_back(ch); }

void inpFrameBoundary() {
  for (int b = 1; b <= 3; ++b) {
    g.btnFrameHit[b] = g.btnPending[b];
    // A press released before the boundary still counts as down this frame.
    g.btnFrameDown[b] = g.btnHeld[b] || g.btnPending[b] > 0;
    g.btnPending[b] = 0;
  }
  for (int k = 0; k < 256; ++k) {
    g.keyFrameHit[k] = g.keyPending[k];
    // For example, a key pressed and released between two boundaries leaves keyPending at 1 and
    // keyHeld false, so it reads as hit once and down for this frame.
    g.keyFrameDown[k] = g.keyHeld[k] || g.keyPending[k] > 0;
    g.keyPending[k] = 0;
  }
  g.wheelFrame = g.wheelPending;
  g.wheelPending = 0;
  // Swapping and then clearing drops any characters from the last frame that were not read.
  g.charsFrame.swap(g.charsPending);
  g.charsPending.clear();
  g.pressesFrame.swap(g.pressesPending);
  g.pressesPending.clear();
}

void inpResetAll() { g = State(); }

int inpMouseX() { return g.mouseX; }
int inpMouseY() { return g.mouseY; }
int inpMouseHit(int b) { return validButton(b) ? g.btnFrameHit[b] : 0; }
int inpMouseDown(int b) { return validButton(b) && g.btnFrameDown[b] ? 1 : 0; }
int inpMouseWheelDelta() { return g.wheelFrame; }
int inpKeyHit(int vk) { return validKey(vk) ? g.keyFrameHit[vk] : 0; }
int inpKeyDown(int vk) { return validKey(vk) && g.keyFrameDown[vk] ? 1 : 0; }
// n indexes this frame's presses in arrival order; an out-of-range n returns 0 and sets *shifted
// to false.
int inpKeyPressed(int n, bool* shifted) {
  if (n < 0 || static_cast<size_t>(n) >= g.pressesFrame.size()) {
    if (shifted) *shifted = false;
    return 0;
  }
  if (shifted) *shifted = g.pressesFrame[static_cast<size_t>(n)].shifted;
  return g.pressesFrame[static_cast<size_t>(n)].vk;
}
// Each call removes the oldest character, so repeated calls drain the frame.
int inpGetChar() {
  if (g.charsFrame.empty()) return 0;
  int c = g.charsFrame.front();
  g.charsFrame.pop_front();
  return c;
}
// Position and held flags survive, so a key held through a flush gives no new hit until it is
// released and pressed again.
void inpFlush() {
  State keep;
  keep.mouseX = g.mouseX;
  keep.mouseY = g.mouseY;
  keep.btnHeld = g.btnHeld;
  keep.keyHeld = g.keyHeld;
  g = keep;
}
