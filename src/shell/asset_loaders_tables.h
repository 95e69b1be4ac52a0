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
#include "kinds/boars.h"
#include "shell/asset_action.h"

namespace asset_tables {

// Seeds, in code order; n = row index + 1 gives the folder "plant/plant<n>".
struct SeedRow {
  int code;
  int cellW, cellH;
  const char* growth;   // strip suffixes: "-" none, then b, c, c_2, d
  int cropW, cropH;     // the crop strip of the harvest special game; 0 none
};
constexpr SeedRow kSeeds[] = {
    {411, 82, 81, "-,b,c,d", 47, 55},  {421, 75, 77, "-,b,c,d", 0, 0},
    {431, 82, 84, "-,b,c,d", 0, 0},    {441, 71, 85, "-,b,c,d", 44, 41},
    {451, 70, 83, "-,b,c,d", 0, 0},    {461, 70, 74, "-,c,d", 0, 0},
    {471, 69, 87, "-,b,c,d", 0, 0},    {481, 83, 77, "-,b,c,d", 58, 63},
    {482, 87, 81, "-,b,c,d", 0, 0},    {483, 70, 83, "-,c,d", 0, 0},
    {484, 76, 86, "-,b,c,d", 0, 0},    {485, 71, 92, "-,b,c,d", 42, 52},
    {486, 74, 70, "-,b,c,d", 0, 0},    {487, 91, 84, "-,c,d", 0, 0},
    {488, 85, 84, "-,b,c,c_2,d", 0, 0}, {489, 78, 93, "-,b,c,c_2,d", 0, 0},
};

// Weapons: k = row index + 1, folder "senjata/senjata<k>", plant code = bag - 300.
// Names are "animSenjata_<k>_" + name unless they begin "weaponSenjata_",
// "effKena_Senjata_" or "bg_". Sounds lie in "trap".
struct WeaponRow {
  int bag;
  const char* pictures;
  const char* sounds;
};
constexpr WeaponRow kWeapons[] = {
    {511, "Idle_1 75x94/15, Attack_1 75x94/15, weaponSenjata_1, effKena_Senjata_1 38x38/8",
     "shoot, enemy/beatPig"},
    {521, "Idle_1 80x90/15, Attack_1 145x102/20, weaponSenjata_2, effKena_Senjata_2 38x38/8",
     "tomatshoot, tomatoBeatPig"},
    {531, "Idle_1 277x149/27, Dead_1 277x149/5", "greenPapperOpen, greenPapperExplode"},
    {541,
     "Idle_1 92x92/15, Attack_1 92x92/30, Attack_2 92x92/30, Attack_3 92x92/30, weaponSenjata_4, "
     "effKena_Senjata_4 38x38/8",
     "longBeanShoot"},
    {551, "Idle_1 91x84/15, Idle_2 91x79/15, Idle_3 91x65/15", "hawthornBeat"},
    {561, "Idle_1 89x64/40, Attack_1 89x64/4, Dead_1 89x64/2", "rattanOpen, rattanClamp"},
    {571,
     "Idle_1 62x170/15, Idle_2 62x170/15, Idle_3 62x170/15, GoDown_1 62x170/5, GoDown_2 62x170/5, "
     "GoDown_3 62x170/5, Hide_1 61x54/15, Hide_3 61x54/15",
     "radish"},
    {581,
     "Idle_1 60x103/15, Attack_1 60x103/15, GoDown_1 60x103/5, Hide_1 39x30/15, "
     "weaponSenjata_8 50x11/4, effKena_Senjata_8 78x84/5",
     "carrotShoot, carrotFly, carrotBeat, carrotDown, carrotUp"},
    {582,
     "Idle_1 95x116/20, Attack_1 177x127/15, Attack_2 92x109/40, Attack_3 100x123/30, "
     "Attack_4 178x127/15",
     "predatorFlowerEat, predatorFlowerChew loop, predatorFlowerSwallow"},
    {583, "Hide_1 61x54/15, Attack_1 195x139/5, Attack_2 193x112/15",
     "turnipBip, turnipFlyUp, turnipExplode"},
    {584, "Idle_1 106x153/15, Idle_2 106x153/15, Idle_3 83x142/15", "cactusBeat"},
    {585,
     "Idle_1 72x101/15, Attack_1 72x107/15, weaponSenjata_12 41x23/3 m, "
     "effKena_Senjata_12 87x84/4 m",
     "dragonFruitShoot, dragonFruitBeatPig"},
    {586,
     "Idle_1 62x98/15, Attack_1 62x98/15, weaponSenjata_13, "
     "senjata/senjata1/effKena_Senjata_1 38x38/8 @",
     "pineapleShoot"},
    {587, "Idle_1 101x129/15, Idle_2 101x129/15, Idle_3 101x129/15", "onionSniff"},
    {588, "Idle_1 85x36/15, Attack_1 85x56/15", "prinklyGrass"},
    {589, "Attack_1 291x272/21, Attack_2 219x126/8", "papayaExplode"},
    // The table's "Idle_1, Attach_1 118x165/60": both strips take the size.
    {590, "Idle_1 118x165/60, Attach_1 118x165/60", "ginsengPower"},
    {591,
     "Idle_1 111x115/15, Attack_1 111x115/40, WeaponUp_1 111x115/10, WeaponDown_1 111x115/25, "
     "weaponSenjata_18, senjata/senjata1/effKena_Senjata_1 38x38/8 @",
     "corn_shoot, corn_reload"},
    {592, "Idle_1 71x84/15, Attack_1 71x84/15, Attack_2 212x353/9, weaponSenjata_19 m",
     "pumpkinShoot, pumpkinBeat"},
    {593,
     "Idle_1 72x102/15, Idle_2 72x101/15, Attack_Front_1 130x107/15, Attack_Front_2 218x107/15, "
     "Attack_Front_3 275x107/15, Attack_Up_1 102x116/15, Attack_Up_2 210x129/15, "
     "Attack_Up_3 264x137/15, Attack_Down_1 102x110/15, Attack_Down_2 195x144/15, "
     "Attack_Down_3 228x148/15",
     "convolutionAttack, convolutionDisappear"},
    {594, "Attack_1 276x226/15, bg_maskeffect_frozen", "watermelonExplode"},
    // The table's "Idle_1, Walk_1, Dead_1 119x133/10": all three take the size.
    {595, "Idle_1 119x133/10, Walk_1 119x133/10, Dead_1 119x133/10, Shadow_1 64x11/15",
     "coconutRoling loop"},
    {596, "Idle_1 58x104/15, Attack_1 73x275/5", "treeFan"},
    {597,
     "Idle_1 80x114/15, Idle_2 80x68/15, Idle_3 80x114/15, Attack_1 93x303/15, "
     "Explode_1 195x294/12, Explode_2 138x92/8, CrossHair",
     "bananaKlik, bananaShoot, banana_reload, bananaDrop"},
};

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
