// The level being played, as the field rules name it, and the one rule the
// battle asks of it every frame.
#pragma once
#include "shell/field_rules.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

inline fieldrules::FieldLevel playedFieldLevel() {
  int game = 0;
  if (currGameMode == MODE_EXTRAGAMES) game = extraGameNumber(currModeExtra);
  if (currGameMode == MODE_SPECIALGAMES) game = specialGameNumber(currModeSpecial);
  return {currGameMode, game, currLevel, currSublevel};
}

// The final boss level (5-10 of the story or more battle): the battle frame
// runs the boss variants of the objects' update, draw and win check.
inline bool isFinalBossLevel() { return fieldrules::isFinalBossLevel(playedFieldLevel()); }
