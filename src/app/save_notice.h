// The on-screen word that a save failed, over whatever the player is on.
#pragma once
#include "shell/asset_table.h"

// Draws the notice while a save stands failed, while the save folder is
// not held (no lock on it, or another copy took it), and for a few seconds
// after the options could not be saved; nothing otherwise. Set as the
// display's frame overlay at start-up.
void drawSaveFailureNotice();
// The failed save's picture, and the strip of the others (their words are
// rows of assets/text).
const AssetRow& saveNoticeRow();
const AssetRow& saveNoticesRow();
