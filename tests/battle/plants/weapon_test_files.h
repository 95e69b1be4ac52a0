// Weapon statistics files for tests, written into the harness's private
// setting/ copy, and the weapon games' empty field.
#pragma once
#include <string>

#include "support/harness.h"

namespace ff {

struct WeaponFileValues {
  float loading;
  int price, hp, att;
  float interval, speed, extra;
};
// "setting/<folder>/<name>.txt" in the statistics file's label and value lines.
void writeWeaponStats(Harness& h, const std::string& folder, const std::string& name, const WeaponFileValues& v);

// A running extra (MODE_EXTRAGAMES) or special game 1-10 with no weapon
// bag and no weapon on the field.
void inWeaponGame(int mode, int game);

}  // namespace ff
