// The on-screen word that a save failed, over whatever the player is on.
#pragma once
#include "shell/asset_table.h"

// Draws the notice while a save stands failed; nothing otherwise. Set as
// the display's frame overlay at start-up.
void drawSaveFailureNotice();
// The notice's picture (its words are rows of assets/text).
const AssetRow& saveNoticeRow();
