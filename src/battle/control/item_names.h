// Display names of every item code and the tooltip that shows them at the pointer.
#pragma once
#include <string>

#include "shell/game_state.h"   // isGoldTool

// The name a player sees for an item code; "" for an unknown code. Tools
// read their gold state, the dwarf the scene and the timer the level clock.
std::string itemDisplayName(int code);
// Draws name + " " + suffix in a white box beside (x, y), in this frame.
void showItemToolTip(int x, int y, const std::string& suffix, int code);
// The timer tooltip's percentage of level time left; 0 when the level has no length.
float timerPercentLeft();
