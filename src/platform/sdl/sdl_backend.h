// Inside the SDL backend: what its drawing, event, sound and system parts
// share with each other.
#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;

// The game window, or null before the display is first opened.
SDL_Window* sdlWindow();
// Destroys every texture, the renderer and the window (at shutdown).
void sdlCloseDisplay();
// Textures are only a cache of the pictures' pixels: drop them all (the
// renderer lost them, or is about to go); they are rebuilt on the next draw.
void sdlDropTextures();

// Reads every pending SDL event into the input model, the close request
// and the focus flag.
void sdlPumpEvents();
// Takes the close request seen so far (consumed).
bool sdlTakeCloseRequest();
bool sdlWindowActive();

// Opens the sound device and hands the mixer its lock; silence when there is none.
void sdlAudioOpen();
void sdlAudioClose();
// Called once a frame: without a device the mixer is advanced by the wall
// clock, so sounds still end and the game never waits on them.
void sdlAudioTick();

// The caption given so far (windows opened later take it too).
const std::string& sdlTitle();

// One pixel of the frame being drawn (0xAARRGGBB, window pixels), for the
// backend's own checks; 0 without a display.
uint32_t sdlReadPixel(int x, int y);
// A block of them, row by row; false without a display.
bool sdlReadPixels(int x, int y, int w, int h, uint32_t* out);

// What the backend does to spare SDL's software renderer work (an
// accelerated renderer is handed every picture as it is). All on by
// default; the checks turn them off to draw the plain way and compare.
struct SdlDrawPaths {
  bool windowFormat = true;     // textures in the window's pixel layout
  bool trimmed = true;          // an unturned, unscaled cell hands over only its non-clear box
  bool unblendedOpaque = true;  // and that box, when opaque, is copied without blending
};
// Drops every texture: they are made anew the new way.
void sdlSetDrawPaths(const SdlDrawPaths& paths);
bool sdlSoftwareRenderer();
