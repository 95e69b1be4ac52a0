// The battle's level life cycle: reset, set-up, the preparation frames, the
// per-frame object layering and the win checks.
#pragma once
#include "battle/control/world.h"
#include "shell/asset_slots.h"

// In unlimited mode past level 10: the wave set (4-10) used instead of the
// level number; 0 otherwise.
extern int unlimitedRandomSet;
// Frames counted by the win wait (20), the pan's hold (30) and the lose
// sequence.
extern int battleWaitCounter;
// Pixels the camera moves per preparation frame: -20 out, 0 held, +20 back.
extern int cameraPanStep;
// 0 while the camera moves toward the boars, 1 on the way back.
extern int cameraPanPhase;
// The top panel's base and the HUD's x.
extern float xPanelBag;
extern float yPanelBag;
extern float xPanelUtama;
// The level's money and the boars beaten.
extern int moneyLevel;
extern int totalEnemyKilled;

void updateBattlePreparation();
void updateBattlePreparationPan();
void drawBattleObjects();
void drawBattleObjects_5_10();
void updateBattleObjects();
void updateBattleObjects_5_10();
void checkLevelWon();
void checkLevelWon_5_10();
// Once won, a level stays won until the next reset.
bool isLevelWon();

// Empties the battle and builds the level (season or card, level); values
// below 1 are taken as 1 and become the position played.
void resetLevel(int season, int level);
// Empties every list of a world.
void clearBattleLists(TWorld& world = battleWorld);
// The HUD, the level's widgets and the mode set-up (called by resetLevel).
void levelInit();
// Shows or hides the seed bags and the harvest counters.
void setIsDrawBagPlant(int flag);
// Releases the tutorial's pictures.
void unloadTutorAssets();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& bgmWaiting = assetSlot("backSound_waiting");
