// The shared sprites and widgets, and their creation at start-up.
#pragma once

#include "shell/balloons.h"
#include "shell/btn_menu.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "battle/plants/frozen_effect.h"
#include "shell/mouse_tester.h"
#include "shell/place_marker.h"
#include "shell/planting_tick.h"

// Made at start-up and never used.
struct TWaveIndi_AlienIcon {
  float x = 0, y = 0;
  int image = 0;
};
extern TWaveIndi_AlienIcon waveIndi_AlienIcon;

// The globals pass's first step: the marker, the probe, the menu button,
// the farmer, the cursor and the frozen overlay, then the balloon and
// planting-tick lists (emptied). The probe gets its picture later, from
// TMouseTester::init().
void createSharedSprites();
