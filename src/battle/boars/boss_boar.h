// The boss's timeline actions and the steps of its winning scene.
#pragma once
#include "battle/boars/enemy_anim.h"

// The timeline's actions in the order they are read and applied.
struct BossActionInfo {
  const char* label;   // the developer line printed when it acts
  int (TEnemyAnim::*times)[BOSS_ACTION_TIMES];
};
extern const BossActionInfo kBossActions[BOSS_ACTIONS];

// Where a step of the winning scene aims on one axis.
enum class BossAim { Own, Column, Row, FieldLeft };
struct BossAimAt {
  BossAim ref;
  int index;     // the column or row line
  float offset;
};
// One step: the state it takes (-1 keeps the state), the target, the speed
// in pixels a frame and the sound started while its channel is silent.
struct BossSceneStep {
  int step;
  int state;
  BossAimAt x, y;
  float speed;
  const char* sound;
};
inline constexpr BossSceneStep kBossSceneSteps[] = {
    {1, -1, {BossAim::Column, 9, -10}, {BossAim::Row, 1, 50}, 15, "bossturunkapal"},
    {2, -1, {BossAim::Column, 8, -10}, {BossAim::Own, 0, 0}, 15, nullptr},
    {3, -1, {BossAim::Own, 0, 0}, {BossAim::Row, 4, 100}, 30, "bossketawaturundarikapal"},
    {4, -1, {BossAim::Column, 6, 10}, {BossAim::Own, 0, 0}, 10, nullptr},
    {5, 26, {BossAim::Column, 4, 10}, {BossAim::Row, 5, 50}, 20, "bossmovingsmoke"},
    {6, -1, {BossAim::Column, 6, 10}, {BossAim::Row, 3, 50}, 20, nullptr},
    {7, -1, {BossAim::Column, 4, 20}, {BossAim::Own, 0, 0}, 10, nullptr},
    {8, 1, {BossAim::Column, 4, 10}, {BossAim::Own, 0, 0}, 0.5f, nullptr},
    {9, 26, {BossAim::FieldLeft, 0, 50}, {BossAim::Row, 3, 10}, 20, "bossmovingsmoke"},
    {10, -1, {BossAim::FieldLeft, 0, 60}, {BossAim::Own, 0, 0}, 0.5f, nullptr},
    {11, -1, {BossAim::Column, 4, 20}, {BossAim::Row, 3, 50}, 30, nullptr},
    // Carrying the lamb off: the laugh on channel 1, the lamb's cry restarted on 2.
    {12, 27, {BossAim::Column, 7, 10}, {BossAim::Own, 0, 0}, 6, "bossketawagameover"},
};
// The step that opens the game-over panel, and the one after it.
constexpr int BOSS_SCENE_PANEL_STEP = 13;
constexpr int BOSS_SCENE_DONE = 14;
