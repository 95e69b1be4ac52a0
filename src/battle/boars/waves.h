// Waves, the preview line-up and the spawn timer.
#pragma once

#include "battle/boars/enemy_anim.h"
extern int totalEnemyLeft;
// Wave timing of the level: count and the game second each wave starts.
constexpr int MAX_WAVES = 20;
extern int totWave;
extern int arrWaveTime[MAX_WAVES];
extern TList<TEnemyAnim> enemyAnimPreview_List;
void updateEnemySpawn();
extern int currWave;
// The two line-up places of each row (1 taken).
extern int arrPreviewSlot[6];
// Game seconds counted toward the next wave (held for the second a wave starts).
extern int waveTimeCounter;
// Reads the level's waves and its boars.
void setupWaves();
// Builds the pre-battle line-up.
void setupPreviewEnemies();
