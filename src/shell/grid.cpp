// Grid layout: every cell is the marker picture's size plus a fixed gap.
#include "shell/grid.h"

#include "platform/img.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"

int arrRowY[7];
int arrColX[14];
int arrRowYNitm[7];
int arrColXNitm[14];
int arrGrid[GRID_ROWS][GRID_COLS];
float xBGBattle = 0;
float xBGBattleCenter = 0;
float xBGBattleRight = 0;
float xBGBattleLeft = 0;

void buildBattleGrid() {
  xBGBattle = 0;
  // Centre and right edge come from the current background's width; the left piece starts its own
  // width left of xBGBattle, so it ends where the field begins.
  xBGBattleCenter = static_cast<float>(imgWidth(imageBGCurrent) / 2);
  xBGBattleRight = static_cast<float>(imgWidth(imageBGCurrent));
  xBGBattleLeft = xBGBattle - static_cast<float>(imgWidth(imageBGLeft));
  int w = imgWidth(imageGridMarker), h = imgHeight(imageGridMarker);
  arrRowY[0] = 120;
  // Each row starts one marker height plus 24 px below the last: with a 60 px marker, rows start
  // at 120, 204, 288 and so on.
  for (int i = 1; i < 7; ++i) arrRowY[i] = arrRowY[i - 1] + h + 24;
  arrColX[0] = wideOffsetX() + 34;
  // Columns step by marker width plus 8 px, from 34 px right of the wide offset (202 in the wide
  // layout).
  for (int i = 1; i < 14; ++i) arrColX[i] = arrColX[i - 1] + w + 8;
}

void buildDemoGrid() {
  int w = imgWidth(imageGridMarker), h = imgHeight(imageGridMarker);
  arrRowYNitm[0] = imgHeight(imageBGCurrent) / 2 - 180;
  for (int i = 1; i < 7; ++i) arrRowYNitm[i] = arrRowYNitm[i - 1] + h + 24;
  // Reads xBGBattle as buildBattleGrid last left it.
  arrColXNitm[0] = wideOffsetX() + static_cast<int>(xBGBattle) + imgWidth(imageBGCurrent) / 2 - 220;
  for (int i = 1; i < 14; ++i) arrColXNitm[i] = arrColXNitm[i - 1] + w + 8;
}
