// The tooltip plate and the shade under a panel.
#include "shell/overlays.h"

#include <algorithm>

#include "platform/gfx.h"

namespace {
constexpr float kShadowAlpha = 0.3f;
constexpr float kShadeAlpha = 0.45f;

void fill(int r, int g, int b, float alpha, float x, float y, float w, float h) {
  gfxSetColor(r, g, b);
  gfxSetAlpha(alpha);
  gfxDrawRect(x, y, w, h);
}
}  // namespace

void drawTooltip(const std::string& text, float px, float py, float boxW, float boxH) {
  if (text.empty()) return;
  const float alpha = gfxGetAlpha();
  const float x = px + 17.0f, y = py + 11.0f, tx = px + 20.0f, ty = py + 12.0f;
  // The plate keeps an even margin round the words (and holds the box
  // whole), inside a rim thick enough to part it from a white field, a
  // button or a card's words under it.
  constexpr float kMargin = 4.0f, kRim = 2.0f;
  const float x0 = std::min(x, tx - kMargin), y0 = std::min(y, ty - kMargin + 1.0f);
  const float x1 = std::max(x + boxW, tx + static_cast<float>(gfxTextWidth(text)) + kMargin);
  const float y1 = std::max(y + boxH, ty + static_cast<float>(gfxTextHeight(text)) + kMargin - 1.0f);
  fill(0, 0, 0, alpha * kShadowAlpha, x0 - kRim + 2.0f, y0 - kRim + 3.0f, x1 - x0 + 2 * kRim, y1 - y0 + 2 * kRim);
  fill(70, 52, 36, alpha, x0 - kRim, y0 - kRim, x1 - x0 + 2 * kRim, y1 - y0 + 2 * kRim);
  fill(255, 255, 255, alpha, x0, y0, x1 - x0, y1 - y0);
  fill(255, 255, 255, alpha, x, y, boxW, boxH);
  gfxSetColor(0, 0, 0);
  gfxDrawText(text, tx, ty);
  gfxSetColor(255, 255, 255);
}

void shadeScreen(float amount) {
  const float alpha = gfxGetAlpha();
  float sx, sy;
  gfxGetScale(sx, sy);
  gfxSetScale(1.0f, 1.0f);
  fill(0, 0, 0, kShadeAlpha * std::clamp(amount, 0.0f, 1.0f), 0.0f, 0.0f, static_cast<float>(gfxScreenWidth()),
       static_cast<float>(gfxScreenHeight()));
  gfxSetColor(255, 255, 255);
  gfxSetAlpha(alpha);
  gfxSetScale(sx, sy);
}

int shadedChannel(int c) { return static_cast<int>(static_cast<float>(c) * (1.0f - kShadeAlpha) + 0.5f); }
