// SDL events into the shared input model: Windows virtual-key codes, mouse
// in logical screen coordinates, typed characters, close request and focus.
#include <SDL.h>

#include "platform/common/input.h"
#include "platform/inp.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct KeyMap {
  SDL_Keycode key;
  int vk;
};
// Keys other than letters and digits; the modifiers are handled apart, as
// Windows reports both a side code and the shared code for them.
constexpr KeyMap kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
    {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},         {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},       {SDLK_DELETE, VK_DELETE}, {SDLK_F1, 112},
    {SDLK_F2, 113},             {SDLK_F3, 114},           {SDLK_F4, 115},
    {SDLK_F5, 116},             {SDLK_F6, 117},           {SDLK_F7, 118},
    {SDLK_F8, 119},             {SDLK_F9, 120},           {SDLK_F10, 121},
    {SDLK_F11, 122},            {SDLK_F12, 123},
};

// Modifiers go by their place on the keyboard (AltGr is the right Alt).
struct Modifier {
  SDL_Scancode key;
  int sideVk, sharedVk, slot;
};
constexpr Modifier kModifiers[] = {
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT, VK_SHIFT, 0}, {SDL_SCANCODE_RSHIFT, VK_RSHIFT, VK_SHIFT, 1},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL, VK_CONTROL, 2}, {SDL_SCANCODE_RCTRL, VK_RCONTROL, VK_CONTROL, 3},
    {SDL_SCANCODE_LALT, VK_LMENU, VK_MENU, 4}, {SDL_SCANCODE_RALT, VK_RMENU, VK_MENU, 5},
};

// Keys that Windows also delivers as typed characters.
struct CharKey {
  SDL_Keycode key;
  int ch;
};
constexpr CharKey kCharKeys[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},
};

struct State {
  bool closeRequest = false;
  bool active = true;
  bool modHeld[6] = {};
};
State g;

int virtualKey(SDL_Keycode k, SDL_Scancode sc) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  for (const auto& m : kKeys)
    if (m.key == k) return m.vk;
  // Layouts without Latin letters: Windows still names the key by its place.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc == SDL_SCANCODE_0) return '0';
  return -1;
}

void onKey(const SDL_KeyboardEvent& e) {
  bool down = e.type == SDL_KEYDOWN;
  SDL_Keycode k = e.keysym.sym;
  for (const auto& m : kModifiers) {
    if (m.key != e.keysym.scancode) continue;
    g.modHeld[m.slot] = down;
    inpFeedKey(m.sideVk, down);
    int other = m.slot ^ 1;   // left and right of the same modifier sit side by side
    inpFeedKey(m.sharedVk, down || g.modHeld[other]);
    return;
  }
  if (down) {
    for (const auto& c : kCharKeys)
      if (c.key == k) inpFeedChar(c.ch);   // repeats too, as held keys type on
  }
  int vk = virtualKey(k, e.keysym.scancode);
  if (vk >= 0) inpFeedKey(vk, down);
}

// Typed text arrives as UTF-8; the game's strings and font hold codes 0-255.
void onText(const char* s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    unsigned cp;
    int len;
    if (*p < 0x80) { cp = *p; len = 1; }
    else if ((*p & 0xE0) == 0xC0) { cp = *p & 0x1Fu; len = 2; }
    else if ((*p & 0xF0) == 0xE0) { cp = *p & 0x0Fu; len = 3; }
    else if ((*p & 0xF8) == 0xF0) { cp = *p & 0x07u; len = 4; }
    else { ++p; continue; }
    int i = 1;
    for (; i < len && (p[i] & 0xC0) == 0x80; ++i) cp = (cp << 6) | (p[i] & 0x3Fu);
    p += i;
    if (i == len && cp >= 32 && cp <= 255 && cp != 127) inpFeedChar(static_cast<int>(cp));
  }
}

int mouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
    default: return 0;
  }
}

void onEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: g.closeRequest = true; break;
    case SDL_MOUSEMOTION: inpFeedMouseMove(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      inpFeedMouseMove(e.button.x, e.button.y);
      if (int b = mouseButton(e.button.button))
        inpFeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      int steps = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps) inpFeedWheel(steps);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(e.key); break;
    case SDL_TEXTINPUT: onText(e.text.text); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) g.active = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) g.active = false;
      break;
    case SDL_RENDER_DEVICE_RESET: sdlDropTextures(); break;   // the textures went with the device
    default: break;
  }
}

}  // namespace

void sdlPumpEvents() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) onEvent(e);
}

bool sdlTakeCloseRequest() {
  bool c = g.closeRequest;
  g.closeRequest = false;
  return c;
}

bool sdlWindowActive() { return g.active; }

bool sysAppTerminate() {
  sdlPumpEvents();
  return sdlTakeCloseRequest();
}

int GetActiveWindow() { return sdlWindow() && sdlWindowActive() ? 1 : 0; }
