// Polled mouse and keyboard, with Windows virtual-key codes.
//
// The frame rule, the same on both backends: input that arrives during a
// frame is gathered and becomes visible at the next flip (gfxFlip). From
// then until the following flip it is latched: every reader of the frame
// sees the same hits, and reading a hit does not consume it. So the many
// widgets a dispatcher offers one click to all see that click, and only the
// one under the pointer acts on it. A press seen in a frame shows as a hit
// and as down in that frame; a press and release between two flips still
// count as one hit.
#pragma once

enum {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
  VK_ESCAPE = 27, VK_SPACE = 32, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
  VK_DELETE = 46, VK_LSHIFT = 160, VK_RSHIFT = 161, VK_LCONTROL = 162, VK_RCONTROL = 163,
  VK_LMENU = 164, VK_RMENU = 165
  // '0'-'9' are 48-57 and 'A'-'Z' are 65-90, as on Windows.
};

enum { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };

int inpMouseX();
int inpMouseY();
int inpMouseHit(int button);    // presses seen this frame (0 none)
int inpMouseDown(int button);   // held this frame
int inpMouseWheelDelta();       // wheel steps this frame, up positive
int inpKeyHit(int vk);
int inpKeyDown(int vk);
// The keys that went down this frame, in the order they went down, however
// many came between two flips (a held key's repeats are no new press): the
// n-th from 0, 0 past the last. `shifted`, when given, tells whether a
// shift key was held as that key went down.
int inpKeyPressed(int n, bool* shifted = nullptr);
// Characters typed this frame (for name entry), in order.
int inpGetChar();
// Forget everything gathered so far.
void inpFlush();
