// A failed save is shown over every scene until a save of that file goes
// through: a player who only watched standard error would play on and lose it.
#include "app/save_notice.h"

#include <algorithm>
#include <string>

#include "persist/save_file.h"
#include "platform/gfx.h"

namespace {
std::string fileName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void drawSaveFailureNotice() {
  const std::string failed = failedSaveShown();
  if (failed.empty()) return;
  const std::string first = "Your progress could not be saved (" + fileName(failed) + ").";
  const std::string second = "Free some disk space or check the save folder: every save tries again.";
  const float w = static_cast<float>(std::max(gfxTextWidth(first), gfxTextWidth(second)) + 24);
  const float x = (static_cast<float>(gfxScreenWidth()) - w) / 2.0f;
  gfxSetRotation(0.0f);
  gfxSetScale(1.0f, 1.0f);
  gfxSetBlend(BLEND_ALPHA);
  gfxSetColor(60, 0, 0);
  gfxSetAlpha(0.85f);
  gfxDrawRect(x, 4.0f, w, 44.0f);
  gfxSetAlpha(1.0f);
  gfxSetColor(255, 230, 120);
  gfxDrawText(first, x + 12.0f, 8.0f);
  gfxSetColor(255, 255, 255);
  gfxDrawText(second, x + 12.0f, 26.0f);
}
