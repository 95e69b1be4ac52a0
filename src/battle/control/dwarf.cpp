// The helper dwarf.
#include "battle/control/dwarf.h"

#include "shell/pending.h"

TBtnKurcaci btnKurcaci;

void TBtnKurcaci::cekMouseEvent(const TMouseTester&) { PENDING("dwarf button click"); }
void TBtnKurcaci::update() { PENDING("helper dwarf button"); }

void TBtnKurcaci::Generate() {
  PENDING("helper dwarf");
  btnKurcaci = TBtnKurcaci{};
}
