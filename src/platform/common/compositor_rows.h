// Inside the compositor: the work on one row of pixels. A source is RGBA
// bytes (a picture's own, or a scaled or turned copy of it); the frame is
// 32-bit words in its layout. Each blend is the arithmetic of the SDL
// blitter that the software renderer would pick for the same draw, so the
// frame comes out the same to the bit; the vector paths give exactly what
// the plain ones give.
#pragma once
#include <cstdint>

#include "platform/common/compositor.h"

// Colour and alpha modulation of a draw (255: none), R, G, B, A.
struct RowMods {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Every kernel writes n frame pixels from dst on. `src` is the source pixel
// that lands on dst[0]; with `reverse` the next ones lie to its left (a
// mirrored draw). Frame pixels come out with their fourth byte 0xFF.
struct RowKernels {
  // Opaque pixels: copied.
  void (*copy)(uint32_t* dst, const uint8_t* src, int n, bool reverse);
  // SDL's per-pixel alpha blend without modulation: clear pixels skipped,
  // opaque ones copied, the rest (s * a >> 8) + (d * (255 - a) >> 8).
  void (*blend)(uint32_t* dst, const uint8_t* src, int n, bool reverse);
  // Its blend with colour or alpha modulation, and its additive one: the
  // source modulated and multiplied by its alpha, each step divided by 255.
  void (*blendMod)(uint32_t* dst, const uint8_t* src, int n, bool reverse, const RowMods& m);
  void (*add)(uint32_t* dst, const uint8_t* src, int n, bool reverse, const RowMods& m);
  // A filled rectangle of one colour (already multiplied by its alpha):
  // blended over d * (255 - a) / 255, or added.
  void (*fillBlend)(uint32_t* dst, int n, uint32_t colour, uint8_t alpha);
  void (*fillAdd)(uint32_t* dst, int n, uint32_t colour);
};

// The kernels for a frame layout; Best takes the vector ones when the
// processor has them (checked once).
const RowKernels& rowKernels(FrameLayout layout, ComposeSimd simd);
// Whether Best means a vector path on this processor.
bool rowKernelsVectorised();

// A colour (R, G, B) as a frame word of the layout.
uint32_t frameWord(FrameLayout layout, int r, int g, int b);
