// Window, display mode and 2D drawing: the only door to the screen.
#pragma once
#include <string>

// Blend modes the game uses (values as the game stores them).
enum { BLEND_SOLID = 1, BLEND_MASK = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };

// Opens (or reopens) the display. depth 0 = a window, 32 = full screen.
// Reopening keeps every loaded picture valid.
bool gfxOpenGraphics(int width, int height, int depth, int hz);
// Is width x height offered by the display (any depth and rate)?
bool gfxGraphicsModes(int width, int height);
// Present the frame. sync 1: full screen waits for the retrace, a window
// presents at once. The flip is also the input frame boundary (see inp.h).
void gfxFlip(int sync);
// Drawn over every frame just before it is presented, whichever scene drew
// it (the drawing state is put back after it); null for none.
using GfxFrameOverlay = void (*)();
void gfxSetFrameOverlay(GfxFrameOverlay overlay);
void gfxClearScreen();

void gfxSetColor(int r, int g, int b);
void gfxSetAlpha(float alpha);
void gfxSetBlend(int mode);
void gfxSetRotation(float degrees);
void gfxSetScale(float sx, float sy);   // negative x or y mirrors
void gfxGetColor(int& r, int& g, int& b);
float gfxGetAlpha();
int gfxGetBlend();
float gfxGetRotation();
void gfxGetScale(float& sx, float& sy);

// One frame of an image at (x, y) through the current state; the image's
// handle point lands on (x, y).
void gfxDrawImage(int image, float x, float y, int frame = 0);
void gfxDrawRect(float x, float y, float w, float h);
void gfxDrawLine(float x1, float y1, float x2, float y2);
// The built-in 8x16 bitmap font.
void gfxDrawText(const std::string& text, float x, float y);
// For a program that checks the frames shown (the screenshot tour): what a
// picture means where the drawing cannot tell, such as the point a hint's
// picture names. It holds for every frame after, until the same name is
// noted again for the same picture or the picture is released; nothing is
// kept or paid for unless the frames are being recorded.
void gfxNote(const char* name, int image, float x, float y);
int gfxTextWidth(const std::string& text);
int gfxTextHeight(const std::string& text);

// The current display, as last opened.
int gfxScreenWidth();
int gfxScreenHeight();
int gfxScreenDepth();
