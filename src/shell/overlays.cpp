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
  const float x = px + 17.0f, y = py + 11.0f;
  const float w = std::max(boxW, static_cast<float>(gfxTextWidth(text) + 6));
  const float h = std::max(boxH, static_cast<float>(gfxTextHeight(text) + 4));
  fill(0, 0, 0, alpha * kShadowAlpha, x + 1.0f, y + 2.0f, w + 2.0f, h + 2.0f);
  fill(70, 52, 36, alpha, x - 2.0f, y - 2.0f, w + 3.0f, h + 3.0f);
  fill(255, 255, 255, alpha, x - 1.0f, y - 1.0f, w + 1.0f, h + 1.0f);
  fill(255, 255, 255, alpha, x, y, boxW, boxH);
  gfxSetColor(0, 0, 0);
  gfxDrawText(text, px + 20.0f, py + 12.0f);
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
