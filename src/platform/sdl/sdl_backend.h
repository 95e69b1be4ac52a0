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

// One pixel of the frame being drawn (0xAARRGGBB, screen pixels), for the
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

// Who draws the frame: SDL's renderer, a texture per picture, or the game's
// own compositor (platform/common/compositor.h) into one streaming texture
// that SDL scales to the window. Auto: ours where SDL's renderer would draw
// on the processor (its software renderer, OpenGL on llvmpipe or softpipe),
// unless FF_FRAME=own or FF_FRAME=sdl says otherwise. The checks and
// benchmarks ask for either.
enum class SdlFramePath { Auto, Own, Sdl };
void sdlSetFramePath(SdlFramePath path);
bool sdlOwnFrame();
// SDL's name of the renderer, with the GL renderer string when it has one.
const std::string& sdlRendererName();
// Checks: every draw goes to SDL's renderer and to our frame, the window
// shows SDL's; sdlReadPixels reads SDL's, sdlReadOwnPixels ours.
void sdlDrawBothWays(bool on);
bool sdlReadOwnPixels(int x, int y, int w, int h, uint32_t* out);
// The game is about to sleep (its frame sleeps before the flip): the frame
// drawn so far is composed meanwhile, on the compositor's own thread.
void sdlBeforeSleep();

// Benchmarks: one band or two (two by default when two cores are there),
// and the milliseconds spent composing our frame so far.
void sdlSetFrameBands(int bands);
double sdlComposedMs();
