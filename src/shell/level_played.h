// The level being played, as the field rules and the game rules name it,
// and the one rule the battle asks of it every frame.
#pragma once
#include "shell/field_rules.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"

// The row of the mode or game being played: the extra and special games
// are found by their code.
inline const gamerules::GameRow& playingRow() {
  const int code = currGameMode == MODE_SPECIALGAMES ? currModeSpecial : currModeExtra;
  return gamerules::rowOfCode(currGameMode, code);
}

inline fieldrules::FieldLevel playedFieldLevel() { return {currGameMode, playingRow().game, currLevel, currSublevel}; }

// The final boss level (5-10 of the story or more battle): the battle frame
// runs the boss variants of the objects' update, draw and win check.
inline bool isFinalBossLevel() { return fieldrules::isFinalBossLevel(playedFieldLevel()); }
