// Weapon statistics files for tests, written into the harness's private
// setting/ copy.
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

}  // namespace ff
