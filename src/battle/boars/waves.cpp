// Waves, the preview line-up and the spawn timer.
#include "battle/boars/waves.h"

#include "shell/pending.h"

int totalEnemyLeft = 0;
int totWave = 0;
int arrWaveTime[MAX_WAVES] = {};
TList<TEnemyAnim> enemyAnimPreview_List;
void updateEnemySpawn() { PENDING("spawn timer"); }

int currWave = 0;
int arrPreviewSlot[6] = {};
int waveTimeCounter = 0;
void setupWaves() { PENDING("waves"); }
void setupPreviewEnemies() { PENDING("boar line-up"); }
