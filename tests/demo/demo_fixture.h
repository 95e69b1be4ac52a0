// The demonstration scenes as the reward's panel opens them.
#pragma once
#include "battle/panels/new_item.h"
#include "demo/new_item_demo.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

namespace ff {
// The scene of `code` built and its panel shown; updateNewItemDemo plays it.
inline void openDemoScene(int code) {
  newItem.tipe = code;
  newItem.isDraw = 1;
  generateNewItemDemo(code);
  bgPanelNewItem.isMuncul = 1;
}

// The pot's scene, the reward of extra game 10's level 5-4, from a running fight.
inline void openPotScene() {
  runningBattle(MODE_BATTLE, 1, 1);
  currGameMode = MODE_EXTRAGAMES;
  currModeExtra = MODE_EXTRA_10;
  currLevel = 5;
  currSublevel = 4;
  openDemoScene(687);
}
}  // namespace ff
