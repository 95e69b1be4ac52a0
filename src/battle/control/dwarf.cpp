// The helper dwarf.
#include "battle/control/dwarf.h"

#include "shell/pending.h"

TBtnKurcaci btnKurcaci;

void TBtnKurcaci::Generate() {
  PENDING("helper dwarf");
  btnKurcaci = TBtnKurcaci{};
}
