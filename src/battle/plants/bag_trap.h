// Weapon bags of the battle HUD.
#pragma once
#include <memory>

#include "battle/control/world.h"
#include "platform/lst.h"

struct TMouseTester;

struct TBagTrap {
  TWorld* world = &battleWorld;
  int tipe = 0;         // bag code 511-597
  int noUrut = 0;       // slot 1-9
  int isDraw = 1;
  int isAvaiable = 0;
  float currFrame = 0;
  int jmlItem = 0;
  int jmlPanen = 0;     // harvests received (extra game 3)
  float maxPanen = 0;   // harvests it needs there
  int hargaBeli = 0;    // price in level money

  // The battle click, and the weapon-choice panel's (which gives the weapon back).
  void cekMouseEvent(const TMouseTester& probe);
  void cekMouseEvent2(const TMouseTester& probe);
  // Starts the recharge after a planting.
  void goLoading();
  // Extra game 3: a harvested crop charges the Tomato or Carrot bag.
  void isiBagTrap(int cropCode);

  // Once a frame from the HUD's top part: loading, then drawing.
  void update();

  // A bag for bag code `code` in slot `slot`.
  static std::shared_ptr<TBagTrap> Generate(int code, int slot, TWorld& world = battleWorld);
  // The weapon plant a bag code plants.
  static int getTipeTrap(int code) { return code - 300; }
};
extern TList<TBagTrap> bagTrap_List;

// Weapon bags given during a battle (harvests, drops, mini-games): one more
// item in the bag of `code`, or a new bag in a free slot; flag 1 shows it.
void addTrapBagItem(int code, int flag);
void addTrapBagSlot(int code, int slot, int flag);

// Tells the asset release checks which weapons the bags still need.
void hookBagTrapAssets();
