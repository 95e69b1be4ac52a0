// The game-over pan and panel.
#include "battle/panels/game_over.h"

#include "shell/pending.h"

#include "platform/gfx.h"
#include "platform/sys.h"
TBgPanelGameOver bgPanelGameOver;
void TBgPanelGameOver::updateBGHitam() { PENDING("game-over fade"); }
static void endedFrame() {
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}
void updateGameOverPan() { PENDING("game-over pan"); endedFrame(); }
void updateGameOverNoPan() { PENDING("game-over panel"); endedFrame(); }
void updateGameOverBoss() { PENDING("boss game-over"); endedFrame(); }
void generatePanelGameOver() { PENDING("game-over panel"); }
void ImageKontrolPanelGameOver(AssetAction) { PENDING("game-over pictures"); }
