// For a program that drives the game on the SDL backend itself (the
// screenshot tour): chosen before platformInit, never by the game.
#pragma once
#include <string>
#include <vector>

#include "platform/common/image.h"

// The game's sleeps move a clock of the program's own instead of waiting:
// sysMillisecs counts only them, sysDelay returns at once and no flip waits
// for the retrace, so a frame costs only its work. Videos and the mixer
// follow that clock, the date and time move with it from the wall clock's
// reading when it was chosen, no sound device is opened (it would play by
// the wall clock), and a picture is decoded when it is first drawn rather
// than when it loads.
void sdlUseVirtualClock();
bool sdlVirtualClock();

// A desktop of this size whose one display mode it is, with room for a
// window of it (the dummy video driver offers only 1024x768): the layout
// chosen at start-up and the window's size follow it.
void sdlStateDesktop(int width, int height);
// The stated desktop, if one was.
bool sdlStatedDesktop(int& width, int& height);

// What the game drew in a frame, for a program that checks it (the tour's
// layout check): each draw with the drawing state it was made under, and
// the hit tests made between the frame before and this one's flip.
struct SdlDrawRecord {
  enum class Kind { Clear, Image, Rect, Line, Text } kind = Kind::Clear;
  int image = 0, frame = 0;
  float x = 0, y = 0, w = 0, h = 0;   // Line: w, h are its other end
  float rotation = 0, sx = 1, sy = 1, alpha = 1;
  int blend = 3;
  std::string text;
  int r = 255, g = 255, b = 255;   // the colour it was drawn in
};
// A note the game made of a picture's meaning (gfxNote), as it stood when
// the frame was shown.
struct SdlNote {
  std::string name;
  int image = 0;
  float x = 0, y = 0;
};
struct SdlFrameRecord {
  std::vector<SdlDrawRecord> draws;
  std::vector<ImgHitRecord> hits;
  std::vector<SdlNote> notes;
};
// Off by default, and then nothing is kept or paid for.
void sdlRecordFrames(bool on);
// The frame last presented (empty while recording is off).
const SdlFrameRecord& sdlLastFrame();
