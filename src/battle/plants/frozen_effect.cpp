// The frozen overlay: counts game seconds, then fades.
#include "battle/plants/frozen_effect.h"

#include "battle/control/level_timer.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/asset_slots.h"
#include "shell/screen_mode.h"

TFrozenMaskedEffect frozenMaskedEffect;

TFrozenMaskedEffect& TFrozenMaskedEffect::Generate(float x, float y) {
  frozenMaskedEffect = TFrozenMaskedEffect{};
  frozenMaskedEffect.x = static_cast<float>(wideOffsetX()) + x;
  frozenMaskedEffect.y = y;
  frozenMaskedEffect.image = assetSlotValue(kFrozenMaskStem);
  return frozenMaskedEffect;
}

void TFrozenMaskedEffect::update() {
  // The weapon loader may have released the picture since the last frame.
  image = assetSlotValue(kFrozenMaskStem);
  if (isDraw == 1 && image) {
    if (waktuGame != currWaktuGame && delayHilangCounter > 0) delayHilangCounter -= 1.0f;
    if (delayHilangCounter <= 0) {
      if (fadePoint > 0) fadePoint -= 0.05f;
      if (fadePoint <= 0) {
        isDraw = 0;
        delayHilangCounter = delayHilangTime;
        fadePoint = 1.0f;
      }
    }
    // Once hidden it is not drawn again this frame (its alpha is back at 1).
    if (isDraw == 1) draw();
  }
  currWaktuGame = waktuGame;
}

void TFrozenMaskedEffect::draw() {
  image = assetSlotValue(kFrozenMaskStem);
  if (!image) return;
  gfxSetAlpha(fadePoint);
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(image, static_cast<float>(wideOffsetX() - imgWidth(image)), y, 0);
    gfxDrawImage(image, static_cast<float>(wideRightX()), y, 0);
  }
  gfxSetAlpha(1.0f);
}
