// Pictures: loading, animation strips, handle points and pixel-exact hits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Load flags, as the game passes them; -1 = the default (masked and filtered).
enum { IMG_MASKED = 1, IMG_FILTERED = 2, IMG_DEFAULT = -1 };

// PNG, JPEG, BMP or TGA. Returns 0 when the file cannot be loaded.
// Masking makes pure black transparent in pictures without an alpha channel.
int imgLoadImage(const std::string& path, int flags = IMG_DEFAULT);
// An animation strip cut into cellW x cellH cells, left to right, top to bottom.
int imgLoadAnimImage(const std::string& path, int cellW, int cellH, int firstCell,
                     int cellCount, int flags = IMG_DEFAULT);
// A blank picture (the video frame target), fully transparent.
int imgCreateImage(int width, int height, int frames = 1, int flags = IMG_DEFAULT);
// Replace one frame's pixels (RGBA, width*height*4 bytes).
void imgWritePixels(int image, int frame, const uint8_t* rgba);
// A picture in place of one that cannot be loaded: `frames` cells of
// width x height with no pixels. Drawing it draws the outline of its box
// and the words it was given; a hit test (imgImagesCollide) counts every
// pixel of its cell, so a widget without its picture still shows where it
// takes clicks on the box the picture would have had, and takes them.
// 0 when the size is out of bounds.
int imgCreateStandIn(int width, int height, int frames = 1);
bool imgIsStandIn(int image);
// The words a stand-in's frame shows in its box (lines split at '\n');
// frame -1: every frame. Ignored for any other picture.
void imgSetStandInWords(int image, int frame, const std::string& words);
// Whether every frame's cell lies whole inside the file the picture was
// cut from (true for a picture not cut from a file).
bool imgFramesWhole(int image);

void imgSetHandle(int image, float x, float y);
void imgMidHandle(int image);          // handle at the centre of a cell
float imgHandleX(int image);
float imgHandleY(int image);
int imgWidth(int image);               // cell width (0 for no image)
int imgHeight(int image);              // cell height
int imgFrames(int image);
bool imgValid(int image);
// RGBA of one pixel of a frame (alpha 0 outside); for tests and hit tests.
uint32_t imgPixel(int image, int frame, int x, int y);

// Pixel-exact overlap of two frames drawn at their positions under the
// current rotation and scale (gfxSetRotation / gfxSetScale). A pixel counts
// when its alpha is at least 128.
bool imgImagesCollide(int image1, float x1, float y1, int frame1,
                      int image2, float x2, float y2, int frame2);
// The same with each picture's own rotation and scale.
bool imgImagesCollide2(int image1, float x1, float y1, int frame1, float rot1, float sx1, float sy1,
                       int image2, float x2, float y2, int frame2, float rot2, float sx2, float sy2);

// Pictures kept decoded by file, so that loading one in the middle of a fight
// costs no decoding. imgPrepareImage decodes a file ahead of need (checks it
// only, on a backend that decodes when pixels are first read); while keeping
// is on, every picture loaded is kept the same way. A later load of the same
// bytes takes the kept pixels (a file changed since is decoded anew); what
// the game sees (handles, sizes, pixels) is the same either way.
bool imgPrepareImage(const std::string& path, int flags = IMG_DEFAULT);
void imgKeepDecoded(bool on);
void imgForgetKept();   // drops every kept picture (images loaded keep theirs)
int imgKeptCount();
// Where pictures are checked at load and decoded only when read (the
// headless backend): on, the check also keeps which pixels a hit test
// counts, a bit each, so a hit test decodes nothing. Worth it where most
// loaded strips meet shots (the reference player); off by default, as the
// scan costs every load.
void imgFindSolidWhenChecking(bool on);
// The picture files checked so far without keeping their pixels (their
// checks are kept by bytes: a later load of the same bytes is not checked
// again, in this process or a child of it).
std::vector<std::string> imgCheckedFiles();
