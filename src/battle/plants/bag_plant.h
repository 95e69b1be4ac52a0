// Seed bags of the battle HUD.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"

struct TMouseTester;

struct TBagPlant {
  TWorld* world = &battleWorld;
  int tipe = 0;     // seed-bag code 411-489
  int noUrut = 0;   // slot 1-4
  int isDraw = 1;
  int isDipakai = 1;
  float loadingCounter = 0;

  // The battle click: a ready bag puts its seed in the farmer's hand.
  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's top part: loading, then drawing.
  void update();

  // A bag for seed-bag code `code` in panel slot `slot` (1-4).
  static std::shared_ptr<TBagPlant> Generate(int code, int slot, TWorld& world = battleWorld);
  // Names to seed-bag codes and back; getID2 takes the bracketed form
  // ("[Star Fruit]"). 0 / "" when unknown.
  static int getID(const std::string& name);
  static int getID2(const std::string& name);
  static std::string getName(int code);
};
extern TList<TBagPlant> bagPlant_List;
