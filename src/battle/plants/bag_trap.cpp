// Weapon bags of the battle HUD.
#include "battle/plants/bag_trap.h"

#include "shell/asset_loaders.h"
#include "shell/pending.h"

TList<TBagTrap> bagTrap_List;

std::shared_ptr<TBagTrap> TBagTrap::Generate(int code, int slot, TWorld& world) {
  PENDING("weapon bag construction: pictures, place, price and loading");
  auto b = std::make_shared<TBagTrap>();
  b->world = &world;
  b->tipe = code;
  b->noUrut = slot;
  world.bagTrap_List.addLast(b);
  return b;
}

void TBagTrap::cekMouseEvent(const TMouseTester&) { PENDING("weapon bag click"); }
void TBagTrap::cekMouseEvent2(const TMouseTester&) { PENDING("weapon bag click in the weapon-choice panel"); }
void TBagTrap::goLoading() { PENDING("weapon bag recharge"); }
void TBagTrap::update() { PENDING("weapon bag frame"); }
void TBagTrap::isiBagTrap(int) { PENDING("extra game 3 harvest charging"); }

void addTrapBagItem(int, int) { PENDING("a weapon bag item given in battle"); }
void addTrapBagSlot(int, int, int) { PENDING("a weapon bag slot given in battle"); }

void hookBagTrapAssets() {
  assetUseHooks().weaponBagWithTipe = [](int bagCode) {
    for (auto b : bagTrap_List)
      if (b->tipe == bagCode) return true;
    return false;
  };
}
