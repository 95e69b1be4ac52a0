// The drawing state both backends draw through.
#include "platform/common/gfx_state.h"

#include "platform/gfx.h"

// A function-local static created on first call. Every setter and getter here shares this one
// object.
GfxState& gfxState() {
  static GfxState s;
  return s;
}

void gfxSetColor(int r, int g, int b) {
  auto& s = gfxState();
  s.r = r; s.g = g; s.b = b;
}
void gfxSetAlpha(float a) { gfxState().alpha = a; }
void gfxSetBlend(int mode) { gfxState().blend = mode; }
void gfxSetRotation(float d) { gfxState().rotation = d; }
void gfxSetScale(float sx, float sy) {
  gfxState().sx = sx;
  gfxState().sy = sy;
}
void gfxGetColor(int& r, int& g, int& b) {
  auto& s = gfxState();
  r = s.r; g = s.g; b = s.b;
}
float gfxGetAlpha() { return gfxState().alpha; }
int gfxGetBlend() { return gfxState().blend; }
float gfxGetRotation() { return gfxState().rotation; }
void gfxGetScale(float& sx, float& sy) {
  sx = gfxState().sx;
  sy = gfxState().sy;
}
namespace {
GfxFrameOverlay g_overlay = nullptr;
}

void gfxSetFrameOverlay(GfxFrameOverlay overlay) { g_overlay = overlay; }

void gfxDrawFrameOverlay() {
  // The flag stops an overlay that draws another frame overlay from running itself again.
  static bool drawing = false;
  if (!g_overlay || drawing) return;
  drawing = true;
  // The colour, alpha, blend, rotation and scale the overlay changes are put back afterwards, so
  // the frame's own drawing carries on unchanged. The other fields stay as the overlay leaves
  // them.
  const GfxState kept = gfxState();
  g_overlay();
  GfxState& s = gfxState();
  s.r = kept.r; s.g = kept.g; s.b = kept.b;
  s.alpha = kept.alpha;
  s.blend = kept.blend;
  s.rotation = kept.rotation;
  s.sx = kept.sx; s.sy = kept.sy;
  drawing = false;
}

// This assumes the fixed 8x16 font and counts bytes: "abc" is 24 pixels wide.
int gfxTextWidth(const std::string& text) { return 8 * static_cast<int>(text.size()); }
int gfxTextHeight(const std::string&) { return 16; }
int gfxScreenWidth() { return gfxState().screenW; }
int gfxScreenHeight() { return gfxState().screenH; }
int gfxScreenDepth() { return gfxState().screenDepth; }
