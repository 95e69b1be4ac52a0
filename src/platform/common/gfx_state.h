// Inside the platform layer: the current drawing state and display.
#pragma once

struct GfxState {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  int blend = 3;
  float rotation = 0.0f;
  float sx = 1.0f, sy = 1.0f;
  int screenW = 0, screenH = 0, screenDepth = 0;
};
GfxState& gfxState();
// The backends' flip calls it first: the overlay set by the game, if any.
void gfxDrawFrameOverlay();
