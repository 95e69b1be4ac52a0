// The shared sprites and widgets, and their creation at start-up.
#pragma once

#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "shell/btn_menu.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/mouse_tester.h"
#include "shell/place_marker.h"
#include "shell/planting_tick.h"

// Made at start-up and never used.
struct TWaveIndi_AlienIcon {
  float x = 0, y = 0;
  int image = 0;
};
extern TWaveIndi_AlienIcon waveIndi_AlienIcon;

// The field's top layer over the left part (handle at (0, its height)).
inline int& imageBGLayerTop = assetSlot("imageBGLayerTop");
// The buttons' strip of the menus and of the battle's panels.
inline int& imageButtonSet1 = assetSlot("ButtonSet1");

// The globals pass's first step: the marker, the probe, the menu button,
// the farmer and the cursor, then the balloon and planting-tick lists
// (emptied); the app's start-up then resets the frozen overlay. The probe gets its picture later, from
// TMouseTester::init().
void createSharedSprites();
