// Which game is running, as the weapon bags and plants ask it.
#pragma once
#include "shell/game_ids.h"
#include "shell/game_state.h"

inline bool inExtraGame(int game) { return currGameMode == MODE_EXTRAGAMES && currModeExtra == game; }
inline bool inSpecialGame(int game) { return currGameMode == MODE_SPECIALGAMES && currModeSpecial == game; }

// The games whose bags give their weapons for nothing: counted (a gift bag
// holds none and goes after one), ready and full at all times.
inline bool weaponsComeFree() {
  return inExtraGame(MODE_EXTRA_1) || inExtraGame(MODE_EXTRA_10) || inSpecialGame(MODE_SPECIAL_1) ||
         inSpecialGame(MODE_SPECIAL_2) || inSpecialGame(MODE_SPECIAL_6) || inSpecialGame(MODE_SPECIAL_7) ||
         inSpecialGame(MODE_SPECIAL_8) || inSpecialGame(MODE_SPECIAL_10);
}
