// The game-over pan and panel.
#include "battle/panels/game_over.h"

#include "shell/pending.h"

#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/game_state.h"
TBgPanelGameOver bgPanelGameOver;
TList<TBtnPanelGameOver> btnPanelGameOver_List;
void TBtnPanelGameOver::cekMouseEvent(const TMouseTester&) { PENDING("game-over buttons"); }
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
void resetPanelGameOver() {
  PENDING("game-over panel: pictures and animals");
  bgPanelGameOver.isMuncul = 0;
}
void startLoseSequence() { PENDING("lose sequence"); isBattleStop = 1; }
void TBgPanelGameOver::kontrolPanel(int show) {
  isMuncul = show;
  isPaused = show;
}
void ImageKontrolPanelGameOver(AssetAction) { PENDING("game-over pictures"); }
