// The battle field's grid and the field background positions.
#pragma once
#include "shell/game_ids.h"

// Row tops and column lefts: rows r lie between arrRowY[r] and arrRowY[r+1].
extern int arrRowY[7];
extern int arrColX[14];
// The new-item demonstration field's grid.
extern int arrRowYNitm[7];
extern int arrColXNitm[14];
// What stands in each cell (crop, weapon, obstacle, chest code; 0 free;
// -25 for garden cells not yet opened).
extern int arrGrid[GRID_ROWS][GRID_COLS];

// Field background positions.
extern float xBGBattle;
extern float xBGBattleCenter;
extern float xBGBattleRight;
extern float xBGBattleLeft;

// Lays the battle grid out from the marker picture's size and the field
// background positions from imageBGCurrent / imageBGLeft.
void buildBattleGrid();
// Lays the demonstration grid out (after the new-item panel exists).
void buildDemoGrid();
