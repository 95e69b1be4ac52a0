// The battle HUD: top panel and bottom bar.
#include "battle/control/hud.h"

#include "battle/control/level_timer.h"
#include "shell/game_state.h"
#include "shell/pending.h"

void drawPanelUtama(const std::string& part) {
  PENDING("battle HUD");
  // The bottom bar carries the level clock; the preparation does not run it.
  if (part == "BAWAH" && isBattlePrepare == 0) timerGame.update();
}
void generatePanelUtama() { PENDING("battle HUD"); }
void generateMoneyGame() { PENDING("money counter"); }
void generateNilaiLevel() { PENDING("level points"); }
void generateNomorLevel() { PENDING("level number"); }
TList<TPanenCounter> panenCounter_List;
void generatePanenCounter(const int (&)[4]) { PENDING("harvest counters"); }
