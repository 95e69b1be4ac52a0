// Waves, the preview line-up and the spawn timer.
#pragma once

#include "battle/boars/enemy_anim.h"
#include "kinds/boars.h"
#include "shell/game_state.h"
extern int totalEnemyLeft;
// Wave timing of the level: count and the game second each wave starts.
constexpr int MAX_WAVES = 20;
extern int totWave;
extern int arrWaveTime[MAX_WAVES];
extern TList<TEnemyAnim> enemyAnimPreview_List;
// Once a battle frame, before the boars' updates: counts hidden boars'
// delays down on new game seconds and lets them in at the right edge.
void updateEnemySpawn();
// The two line-up places of each row (1 taken).
extern int arrPreviewSlot[6];
// Game seconds counted toward the next wave (held for the second a wave starts).
extern int waveTimeCounter;
// The level's first boar has come in; the kind new in this story level has.
extern int isFirstEnemyAppeared;
extern int isNewEnemyMet;
// Reads the level's waves and its boars.
void setupWaves();
// Builds the pre-battle line-up.
void setupPreviewEnemies();
// Stable sorts by row (the boss of 5-10 first in the battle list).
void sortEnemiesByRow();
void sortPreviewEnemiesByRow();

// Kinds met for the first time: story level, kind, bio entry; `recorded`
// 0 for the rows that only play the new-kind sniff.
struct EnemyEncounter {
  int season, level, kind, entry;
  int recorded;
};
inline constexpr EnemyEncounter kEnemyEncounters[] = {
    {1, 2, BOAR_SWORD, 0, 1},        {1, 3, BOAR_SCYTHE, 1, 1},       {1, 4, BOAR_ARROW, 2, 1},
    {1, 6, BOAR_SPEAR, 3, 1},        {1, 8, BOAR_SKATEBOARD, 4, 1},   {1, 10, BOAR_SHIELD, 5, 1},
    {2, 1, BOAR_TRIDENT, 6, 1},      {2, 3, BOAR_SPRING, 7, 1},       {2, 5, BOAR_PARACHUTE, 8, 1},
    {2, 6, BOAR_ROCKET, 9, 0},       {2, 8, BOAR_TREASURE, 10, 1},    {2, 10, BOAR_SPIKED_VEST, 11, 1},
    {3, 1, BOAR_ROLLING, 12, 1},     {3, 3, BOAR_COMMANDER, 13, 1},   {3, 5, BOAR_BOOMERANG, 15, 1},
    {3, 7, BOAR_STILTS, 16, 1},      {3, 9, BOAR_IRON_VEST, 17, 1},   {4, 1, BOAR_SURFBOARD, 18, 1},
    {4, 3, BOAR_INVISIBLE, 19, 0},   {4, 5, BOAR_CAR, 20, 1},         {4, 6, BOAR_YETI, 21, 1},
    {4, 8, BOAR_SLEDGE_HAMMER, 22, 1}, {4, 10, BOAR_HARNESS, 23, 1},
};
// The extra games that record a kind: game, kind, entry.
struct ExtraGameEncounter {
  int game, kind, entry;
};
inline constexpr ExtraGameEncounter kExtraGameEncounters[] = {{4, BOAR_ROCKET, 9}, {8, BOAR_INVISIBLE, 19}};
