// The loader tables: one row per seed and weapon picture set (a boar's is
// its row in kinds/boars.h).
//
// A picture list is ", "-separated; each entry is a name, then optionally
//   WxH/n  a strip of n cells of W x H (none: a single picture)
//   m      default load flags (masked and filtered) instead of filtered
//   *      its own slot, loaded and released by itself (two kinds may share it)
//   k      a slot start-up fills; AssetAction::Unload leaves it loaded
//   @      a file borrowed from another folder, held in a slot of this code's own
// A name with a '/' is a path under the image folder, without ".png".
// A sound list is ", "-separated names under the kind's sound folder; a name with
// a '/' is under "./sounds//sfx/" ("enemy/beatPig"); "loop" after a name makes it loop.
#pragma once
#include <array>
#include <cstddef>
#include <iterator>

#include "kinds/boars.h"
#include "kinds/crops.h"
#include "kinds/weapons.h"
#include "shell/asset_action.h"

namespace asset_tables {

// Seeds: each crop's set is its row's growth strips (kinds/crops.h), folder
// "plant/plant<n>".
struct SeedRow {
  int code;
  int n;                // picture index
  int cellW, cellH;
  const char* growth;   // strip suffixes: "-" none, then b, c, c_2, d
  int cropW, cropH;     // the crop strip of the harvest special game; 0 none
};
inline constexpr std::array<SeedRow, std::size(kCropKinds)> kSeeds = [] {
  std::array<SeedRow, std::size(kCropKinds)> out{};
  std::size_t i = 0;
  for (const auto& c : kCropKinds) out[i++] = {c.bagCode, c.n, c.cellW, c.cellH, c.growth, c.cropW, c.cropH};
  return out;
}();

// Weapons: each plant's set is its row's pictures and sounds (kinds/weapons.h),
// folder "senjata/senjata<k>", plant code = bag - 300. Names are
// "animSenjata_<k>_" + name unless they begin "weaponSenjata_",
// "effKena_Senjata_" or "bg_". Sounds lie in "trap".
struct WeaponRow {
  int bag;
  int k;                // picture index
  const char* pictures;
  const char* sounds;
};
inline constexpr std::array<WeaponRow, kWeaponPlants> kWeapons = [] {
  std::array<WeaponRow, kWeaponPlants> out{};
  std::size_t i = 0;
  for (const auto& w : kWeaponRows)
    if (w.parent == 0) out[i++] = {weaponBagOf(w.code), w.k, w.pictures, w.sounds};
  return out;
}();

// Boars: a kind's set is its row's pictures and sounds (kinds/boars.h:
// `pictures` in the form above, less the battle's slots and frames); the
// plain form loads and unloads with its armoured kind, and `hazard` is the
// disturber the set loads last. Here only what a kind loads besides its own,
// as a set of its own before it: the boss's ship.
struct BoarCompanionSet {
  int code;
  const char* pictures;
};
constexpr BoarCompanionSet kBoarCompanionSets[] = {
    {BOAR_BOSS, "25_Ship_Body_1, 25_Ship_Body_2, 25_Ship_Shadow_1, 25_Ship_Sails_1, 25_Ship_DragonHead_1"},
};

}  // namespace asset_tables
