// The pointer probe: the small picture every widget's hit test overlaps.
#pragma once

struct TMouseTester {
  float x = 0, y = 0;   // the mouse position, set by cekMouseAll each frame
  int image = 0;        // imageMouseProbe, handle at its centre

  // Sets up mouseTester: at (0, 0) with the probe picture. Once, at start-up,
  // after the start-up pictures are loaded.
  static void init();
  // Pixel-exact: do the probe's opaque pixels overlap frame `frame` of `other`
  // drawn at (ox, oy) under the current rotation and scale?
  bool hits(int other, float ox, float oy, int frame) const;
  // The probe shows nothing.
  void draw() const {}
};

extern TMouseTester mouseTester;
