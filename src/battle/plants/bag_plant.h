// Seed bags of the battle HUD.
#pragma once
#include <memory>
#include <string>

#include "platform/lst.h"

struct TBagPlant {
  int tipe = 0;     // seed-bag code 411-489
  int noUrut = 0;   // slot 1-4

  // A bag for seed-bag code `code` in panel slot `slot` (1-4).
  static std::shared_ptr<TBagPlant> Generate(int code, int slot);
  // Names to seed-bag codes and back; getID2 takes the bracketed form
  // ("[Star Fruit]"). 0 / "" when unknown.
  static int getID(const std::string& name);
  static int getID2(const std::string& name);
  static std::string getName(int code);
};
extern TList<TBagPlant> bagPlant_List;
