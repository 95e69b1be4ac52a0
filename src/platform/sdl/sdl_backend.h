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
