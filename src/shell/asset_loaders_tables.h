// The loader tables: one row per seed, weapon and boar picture set.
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

// Boars: one row per picture set (the boss has two). A name is the stem after
// "animMusuh_" in "enemy/musuh<N>", N the number the stem begins with. Sounds
// lie in "enemy". `also` is the plain form an armoured kind loads and unloads
// with its set; `hazard` the disturber the set loads last.
struct BoarRow {
  int code;
  const char* pictures;
  const char* sounds;
  int also;
  int hazard;
};
constexpr BoarRow kBoars[] = {
    {311,
     "1_Idle_1 117x158/20, 1_Walk_1 127x151/35, 1_Walk_2 127x144/35, 1_Attack_1 202x164/25, "
     "1_Attack_2 159x159/25, 1_Dead_1 197x155/55",
     "", 0, 0},
    {321,
     "2_Idle_1 149x191/20, 2_Walk_1 147x136/35, 2_Walk_2 135x134/35, 2_Attack_1 191x231/30, "
     "2_Attack_2 184x174/25, 2_Dead_1 203x185/45",
     "", 0, 0},
    {313,
     "3a_Idle_1 152x153/20, 3a_Idle_2 152x143/20, 3a_Walk_1 137x142/35, 3a_Walk_2 137x137/20, "
     "3a_Attack_1 215x179/35, 3a_Attack_2 215x179/35, 3a_Dead_1 189x157/50, 3_Weapon_1",
     "pigArrowShoot, pigArrowBeat", 0, 0},
    {332,
     "4_Idle_1 166x145/20, 4_Walk_1 190x150/35, 4_Walk_2 190x150/35, 4_Walk_3 190x145/35, "
     "4_Attack_1 221x149/25, 4_Attack_2 221x149/25, 4_Attack_3 221x142/25, "
     "4_TopiLepas_1 105x52/6, 4_Topi_1 m k, 4_Frozen_1 m *",
     "pigMetalHead", 331, 0},
    {331,
     "4Awal_Walk_1 190x140/35, 4Awal_Walk_2 186x134/20, 4Awal_Attack_1 221x138/25, "
     "4Awal_Attack_2 221x138/25, 4Awal_Dead_1 221x203/50, 4_Frozen_1 m *",
     "", 0, 0},
    {333,
     "5_Idle_1 165x173/20, 5_Walk_1 191x151/30, 5_Jump_1 250x261/20, 5_Jump_2 220x241/10, "
     "5_Frozen_1 m",
     "skateboardRun, skateboardJump, skateboardBeat", 334, 0},
    {334,
     "5a_Walk_1 189x139/35, 5a_Walk_2 184x134/20, 5a_Attack_1 220x137/20, 5a_Attack_2 219x138/25, "
     "5a_Dead_1 220x201/50, 4_Frozen_1 m * @",
     "", 0, 0},
    {322,
     "6_Idle_1 149x170/20, 6_Walk_1 134x140/35, 6_Walk_2 134x140/35, 6_Walk_3 134x140/35, "
     "6_Attack_1 147x158/25, 6_Attack_2 147x158/25, 6_Attack_3 147x158/25, "
     "6_TamengLepas_1 132x78/4, 6_Tameng_1 m k",
     "shieldBeat", 323, 0},
    {323,
     "6a_Walk_1 137x140/35, 6a_Walk_2 133x149/35, 6a_Attack_1 145x158/25, 6a_Attack_2 142x148/25, "
     "6a_Dead_1 194x152/50",
     "", 0, 0},
    {341,
     "7_Idle_1 124x137/20, 7a_Walk_1 127x141/35, 7a_Walk_2 131x141/35, 7a_Attack_1 152x138/25, "
     "7a_Attack_2 147x135/25, 7a_Dead_1 198x157/50, 7_GoDown_1 261x137/20, "
     "7_WalkDown_1 102x38/30, 7a_GoUp_1 222x156/20, 7a_ExplodeUnder_1 195x139/10",
     "drillInToGround, drillBeatRadish, drillUp", 0, 0},
    {382,
     "8b_Idle_1 136x198/12, 8b_Jump_1 212x219/40, 8b_Jump_2 211x194/40, 8b_Jump_3 136x273/35, "
     "8b_Frozen_1 m",
     "springJump, springBeat", 381, 0},
    {381,
     "8a_Walk_1 153x139/35, 8a_Walk_2 152x173/35, 8a_Attack_1 166x179/25, 8a_Attack_2 166x167/25, "
     "8a_Dead_1 222x182/50",
     "", 0, 0},
    {362, "9b_Walk_1 163x229/40, 9b_Jump_1 216x233/8, 9b_Shadow m, 9b_Frozen_1 m",
     "skydivingDropDown", 361, 0},
    {361,
     "9a_Walk_1 112x143/35, 9a_Walk_2 117x138/35, 9a_Attack_1 125x139/25, 9a_Attack_2 117x134/25, "
     "9a_Dead_1 175x146/50",
     "", 0, 0},
    {372,
     "10b_Idle_1 142x221/35, 10b_Attack_1 161x225/30, 10b_Fall_1 157x242/20, "
     "10b_Dead_Skull 129x229/25, 10b_Frozen_1 m",
     "roketFly, roketDropDown, roketBoom", 371, 0},
    {371,
     "10a_Walk_1 104x141/35, 10a_Walk_2 113x141/35, 10a_Attack_1 179x138/25, "
     "10a_Attack_2 173x135/25, 10a_Dead_1 174x146/50",
     "", 0, 0},
    {376,
     "11b_Idle_1 128x137/20, 11b_Walk_1 125x141/35, 11b_Walk_2 125x141/35, 11b_Walk_3 125x141/35, "
     "11b_Walk_Drop 158x139/18, 11b_Attack_1 144x138/25, 11b_Attack_2 144x138/25, "
     "11b_Attack_3 144x138/25, 11b_Attack_Drop 165x138/18, "
     "enemy/musuh11/itemDropGold_1 104x78/15 *",
     "treasureDisapear", 375, 0},
    {375,
     "11a_Walk_1 130x142/35, 11a_Walk_2 130x142/35, 11a_Attack_1 152x138/25, "
     "11a_Attack_2 138x135/25, 11a_Dead_1 194x146/50",
     "", 0, 0},
    {379,
     "12b_Idle_1 151x187/20, 12b_Walk_1 143x159/35, 12b_Walk_2 143x159/35, 12b_Walk_3 143x159/35, "
     "12b_Attack_1 169x179/25, 12b_Attack_2 169x179/25, 12b_Attack_3 169x179/25, 12b_Rompi_1 m k",
     "rompiBeat", 378, 0},
    {378,
     "12a_Walk_1 142x158/35, 12a_Walk_2 152x176/35, 12a_Attack_1 169x179/25, "
     "12a_Attack_2 165x167/25, 12a_Dead_1 218x177/50",
     "", 0, 0},
    {383,
     "13_Idle_1 113x145/20, 13_Idle_2 113x142/20, 13_Walk_1_Roll m, 13_Walk_1 99x148/35, "
     "13_Walk_2 108x149/35, 13_Attack_1 374x236/32, 13_Attack_2 285x238/28, "
     "13_Attack_3 199x237/27, 13_Dead_1 170x154/50, 13_Frozen_1 m, 13_Frozen_2 m",
     "rollingDown, woarrAttack", 0, 0},
    {384,
     "14_Idle_1 171x177/20, 14_Walk_1 151x192/35, 14_Walk_2 181x197/35, 14_Attack_1 194x215/35, "
     "14_Attack_2 183x215/35, 14_Dead_1 238x210/50, 14_Frozen_1 m",
     "", 0, 0},
    {385,
     "15_Idle_1 141x159/20, 15_Walk_1 123x170/35, 15_Walk_2 155x174/35, 15_Attack_1 173x179/25, "
     "15_Attack_2 169x169/25, 15_Attack_3 257x239/20, 15_Dead_1 219x175/50, 15_Frozen_1 m",
     "bomberComein, bommberExplode", 0, 0},
    {387, "16b_Idle_1 106x141/20, 16b_Walk_1 108x144/35, 16b_Attack_1 362x189/60", "boomerang",
     386, 0},
    {386,
     "16a_Idle_1 105x137/20, 16a_Idle_2 105x137/20, 16a_Walk_1 109x144/35, 16a_Walk_2 109x145/35, "
     "16a_Attack_1 362x189/60, 16a_Attack_2 363x192/60, 16a_Dead_1 172x146/50",
     "boomerang", 0, 0},
    {352,
     "17b_Idle_1 87x222/30, 17b_Walk_1 110x218/35, 17b_Jump_1 280x246/25, 17b_Fall_1 237x219/25, "
     "17b_Dead_Skull 197x229/30, 17b_Frozen_1 m",
     "enggrangHit", 351, 0},
    {351,
     "17a_Walk_1 125x152/35, 17a_Walk_2 115x140/35, 17a_Attack_1 140x138/25, "
     "17a_Attack_2 140x135/25, 17a_Dead_1 189x147/50",
     "", 0, 0},
    {389,
     "18b_Idle_1 154x162/20, 18b_Walk_1 180x170/35, 18b_Walk_2 180x170/35, 18b_Walk_3 180x170/35, "
     "18b_Attack_1 200x233/25, 18b_Attack_2 200x233/25, 18b_Attack_3 200x233/25, "
     "18b_Rompi_1 m k, 18_Frozen_1 m *",
     "ironvest_boar", 388, 0},
    {388,
     "18a_Walk_1 175x169/35, 18a_Walk_2 175x170/35, 18a_Attack_1 193x233/25, "
     "18a_Attack_2 183x203/25, 18a_Dead_1 224x171/50, 18_Frozen_1 m *",
     "", 0, 0},
    {391, "19b_Idle_1 173x145/20, 19b_Walk_1 173x91/60, 19b_Dead_1 246x190/20, 19b_Frozen_1 m *",
     "papanMeluncur, papanBentur", 390, 0},
    {390,
     "19a_Idle_1 112x138/20, 19a_Idle_2 101x136/20, 19a_Walk_1 112x141/35, 19a_Walk_2 112x142/35, "
     "19a_Attack_1 239x211/20, 19a_Attack_2 221x195/20, 19a_Dead_1 199x145/50",
     "", 0, 0},
    {392,
     "20_Idle_1 173x168/20, 20_Walk_1 228x225/35, 20_Walk_2 177x188/20, 20_Attack_1 302x230/70, "
     "20_Attack_2 301x218/56, 20_Dead_1 216x177/50",
     "transparanSound", 0, 0},
    {393,
     "21_Idle_1 167x158/20, 21_Idle_2 186x182/200, 21_Idle_3 187x182/200, 21_Walk_1 169x162/35, "
     "21_Walk_2 232x163/35, 21_Dead_1 284x243/8, 21_Setir_1 m k, 21_Frozen_1 m *",
     "carStart, carMove loop, pigShock, carBeat, carExplode", 0, 0},
    {394,
     "22_Idle_1 126x152/20, 22_Idle_2 126x152/20, 22_Walk_1 126x155/35, 22_Walk_2 148x153/35, "
     "22_Attack_1 164x194/25, 22_Attack_2 165x194/25, 22_Dead_1 196x240/50, "
     "22_EffKena_1 54x44/3, 22_Weapon_1",
     "yetiComein, yettyShoot", 0, 0},
    {395,
     "23_Idle_1 183x217/20, 23_Walk_1 149x182/55, 23_Walk_2 149x177/55, 23_Attack_1 280x245/45, "
     "23_Attack_2 261x245/45, 23_Dead_1 220x348/50, 23_Frozen_1 m *",
     "algojo, algojoHit, algojoDie", 0, 0},
    {397,
     "24b_Idle_1 138x155/20, 24b_Walk_1 137x156/35, 24b_Attack_1 209x146/45, "
     "24b_Dead_1 298x254/33, 24_Frozen_1 m *",
     "zirahCome, zirahAttack, zirahBeat, zirahDeath", 0, 0},
    // The boss: the ship, then the boss itself.
    {398, "25_Ship_Body_1, 25_Ship_Body_2, 25_Ship_Shadow_1, 25_Ship_Sails_1, 25_Ship_DragonHead_1",
     "", 0, 0},
    {398,
     "25_Idle_1 253x262/20, 25_Command_1 315x294/32, 25_Dead_1 295x275/50, 25_FlyUp_1 294x306/12, "
     "25_FlyMove_1 269x306/40, 25_FlyDown_1 281x306/20, 25_FlyCarryLamb_1 295x300/40, "
     "25_BeSmoke_1 227x206/14, enemy/musuh25/bossHP_back, enemy/musuh25/bossHP_bar, "
     "enemy/musuh25/bossHP_light, 25_Frozen_1 m *",
     "enemy/boss/bossmovingsmoke, enemy/boss/bossroar_level5, enemy/boss/tongkatboss, "
     "enemy/boss/bossturunkapal, enemy/boss/bossketawaturundarikapal, "
     "enemy/boss/bossketawagameover loop, "
     "enemy/boss/kambingditangkapboss loop, enemy/boss/gameover",
     0, 5002},
    {326,
     "extra/extra3/musuh26/animMusuh_26_Idle_1 112x146/20, "
     "extra/extra3/musuh26/animMusuh_26_Walk_1 130x160/20, "
     "extra/extra3/musuh26/animMusuh_26_Attack_1 131x161/25, "
     "extra/extra3/musuh26/animMusuh_26_Dead_1 145x142/12, senjata/senjata2/weaponSenjata_2 @",
     "", 0, 0},
    {327,
     "extra/extra3/musuh27/animMusuh_27_Idle_1 142x162/20, "
     "extra/extra3/musuh27/animMusuh_27_Walk_1 177x172/20, "
     "extra/extra3/musuh27/animMusuh_27_Attack_1 178x172/35, "
     "extra/extra3/musuh27/animMusuh_27_Dead_1 136x141/12, "
     "senjata/senjata8/weaponSenjata_8 50x11/4 @",
     "", 0, 0},
};

// The boar shots that keep their thrower's kind loaded.
constexpr int kThrowingBoars[] = {313, 394, 326, 327};

}  // namespace asset_tables
