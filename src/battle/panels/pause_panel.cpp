// The in-battle pause panel and the save on quitting.
#include "battle/panels/pause_panel.h"

#include "shell/cursor.h"
#include "shell/game_state.h"
#include "shell/pending.h"
#include "shell/sound_control.h"

TBgPanelInGame bgPanelInGame;
TList<TBtnPanelInGame> btnPanelInGame_List;
void TBtnPanelInGame::cekMouseEvent(const TMouseTester&) { PENDING("pause panel buttons"); }
void TBgPanelInGame::kontrolPanel(int show) {
  isMuncul = show;
  isPaused = show;
  pauseAllSound(show, show);
  if (show == 1) cursorObjek.isDraw = 0;
  counterPause = counterPauseTime;
}
void TBgPanelInGame::close() {
  isMuncul = 0;
  counterPause = counterPauseTime;
  isPaused = 0;
}
void drawPanelInGame() { PENDING("pause panel"); }
void saveOnQuit() { PENDING("level save on quitting"); }
void generatePanelInGame() { PENDING("pause panel"); }
