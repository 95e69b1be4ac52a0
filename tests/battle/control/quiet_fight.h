// A running fight with an empty field, for the tests of what helps the
// player: defenders, powers, item drops and the dwarf.
#pragma once
#include "battle/boars/boar_fixture.h"
#include "battle/control/item_drops.h"
#include "battle/control/powers.h"
#include "battle/plants/bag_trap.h"
#include "support/harness.h"

namespace ff {

// Story level 2-4 fought with no boar, weapon, crop, defender, drop, power
// at work or weapon bag; one boar still counted, so it is not won.
inline void quietFight(Harness& h) {
  toMainMenuWithProfile(h);
  emptyFight({MODE_BATTLE, 2, 4});
  totalEnemyLeft = 1;
  itemDrop_List.clear();
  powerAnim_List.clear();
  bagTrap_List.clear();
}

}  // namespace ff
