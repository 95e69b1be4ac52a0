// A picture drawn over itself a second time, half strong and additive: the
// hit flash and the hover glow of every sprite and button.
#pragma once

#include "platform/gfx.h"

inline void drawLitAgain(int image, float x, float y, int frame) {
  gfxSetAlpha(0.5f);
  gfxSetBlend(BLEND_LIGHT);
  gfxDrawImage(image, x, y, frame);
  gfxSetAlpha(1.0f);
  gfxSetBlend(BLEND_ALPHA);
}
