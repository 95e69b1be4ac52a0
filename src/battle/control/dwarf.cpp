// The helper dwarf.
#include "battle/control/dwarf.h"

#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/pending.h"

TBtnKurcaci btnKurcaci;

void TBtnKurcaci::cekMouseEvent(const TMouseTester&) { PENDING("dwarf button click"); }
void TBtnKurcaci::update() { PENDING("helper dwarf button"); }

void TBtnKurcaci::hitButton() {
  PENDING("the dwarf comes out and harvests");
  currFrame = 0;
  loadingCounter = 180;
  if (currGameMode == MODE_DEFENSE) isDraw = 0;
}

void TBtnKurcaci::Generate() {
  PENDING("helper dwarf");
  btnKurcaci = TBtnKurcaci{};
}
