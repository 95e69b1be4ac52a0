// Boars for scenario tests: an emptied running fight and boars placed in it.
#pragma once
#include <memory>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/defenders.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "shell/game_ids.h"

namespace ff {

// The level entered and fought with nothing on the field: no boars, weapons
// or crops, and no boar counted.
inline void emptyFight(const LevelAt& at) {
  enterLevel(at);
  startFight();
  enemyAnim_List.clear();
  enemyAnimPreview_List.clear();
  trapAnim_List.clear();
  plantAnim_List.clear();
  defender_List.clear();
  totalEnemyLeft = 0;
}

// A boar of `kind` that has come in and walks in `row` from x, its clock
// seen (no new game second on its first frame).
inline std::shared_ptr<TEnemyAnim> walker(int row, int kind, float x) {
  auto e = TEnemyAnim::GenerateEnemy(row, kind, 0, 0, 0, 0);
  e->isDraw = 1;
  e->state = 1;
  setEnemyStrip(*e, 1);
  e->currFrame = e->lastFrame = 0;
  e->x = x;
  e->updateNomorKolom();
  e->currWaktuGame = waktuGame;
  return e;
}

}  // namespace ff
