// The real-time garden scene.
#include "farm/garden_scene.h"

#include "shell/pending.h"

#include "platform/gfx.h"
#include "platform/sys.h"
void updateGardenScene() {
  PENDING("garden scene");
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}
void initGardenScene() { PENDING("garden scene"); }
void ImageKontrolGarden(AssetAction) { PENDING("garden pictures"); }
