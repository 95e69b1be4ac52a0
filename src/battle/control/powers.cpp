// Powers; their behaviour comes with the battle.
#include "battle/control/powers.h"

#include "shell/pending.h"

TList<TPowerAnim> powerAnim_List;
void TPowerAnim::update() { PENDING("powers"); }
