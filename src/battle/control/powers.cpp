// Powers; their behaviour comes with the battle.
#include "battle/control/powers.h"

#include "shell/pending.h"

TList<TPowerAnim> powerAnim_List;
TList<TBtnPower> btnPower_List;

std::shared_ptr<TBtnPower> TBtnPower::Generate(int, int) {
  PENDING("power buttons");
  return nullptr;
}
void TPowerAnim::update() { PENDING("powers"); }
void TPowerAnim::draw() { PENDING("powers"); }
