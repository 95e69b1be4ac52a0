// The on-screen word that a save failed, over whatever the player is on.
#pragma once

// Draws the notice while a save stands failed; nothing otherwise. Set as
// the display's frame overlay at start-up.
void drawSaveFailureNotice();
