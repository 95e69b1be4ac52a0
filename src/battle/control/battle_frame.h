// The battle's preparation, object update and win checks.
#pragma once
#include "shell/asset_slots.h"

// In unlimited mode past level 10: the wave set (4-10) used instead of the
// level number; 0 otherwise.
extern int unlimitedRandomSet;

void updateBattlePreparation();
void updateBattlePreparationPan();
void drawBattleObjects();
void drawBattleObjects_5_10();
void updateBattleObjects();
void updateBattleObjects_5_10();
void checkLevelWon();
void checkLevelWon_5_10();

// Empties the battle and builds the level (season or card, level).
void resetLevel(int season, int level);
// Releases the tutorial's pictures.
void unloadTutorAssets();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& bgmWaiting = assetSlot("backSound_waiting");
