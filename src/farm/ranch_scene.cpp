// The three ranch pens.
#include "farm/ranch_scene.h"

#include "shell/pending.h"

#include "platform/gfx.h"
#include "platform/sys.h"
void updateRanchScene() {
  PENDING("ranch pens");
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}
void initRanchScene() { PENDING("ranch pens"); }
void ImageKontrolRanch(AssetAction) { PENDING("ranch pictures"); }
