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
