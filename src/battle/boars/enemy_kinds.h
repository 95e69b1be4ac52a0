// The boar kinds: codes, setting names (statistics file names), display names,
// bio index and paired form; and the item-drop names of the wave files.
#pragma once
#include <string_view>

struct EnemyKindInfo {
  int code;
  std::string_view settingName;   // getName, and "./setting/musuh/" + it + ".txt"
  std::string_view displayName;   // tooltip and bio-book name ("" none)
  int bioIndex;                   // getNoIndex, 0 none
  int pair;                       // getIdPasangan, 0 none
  int plainForm;                  // the kind whose file gives awalhp (armoured kinds), 0 none
};

// Kinds the shared boar code names.
constexpr int BOAR_BOSS = 398;
constexpr int BOAR_COMMANDER = 384;
constexpr int BOAR_ESCORT = 385;
constexpr int BOAR_YETI = 394;

// Walked in this order: the first kind of a name wins ("Musuh 9" is 362).
inline constexpr EnemyKindInfo kEnemyKinds[] = {
    {311, "Musuh 1", "Sword Boar", 1, 0, 0},
    {321, "Musuh 2", "Scythe Boar", 2, 0, 0},
    {313, "Musuh 3", "Arrow Boar", 3, 0, 0},
    {332, "Musuh 4", "Spear Boar", 4, 331, 331},
    {331, "Musuh 4 (Awal)", "", 4, 332, 0},
    {333, "Musuh 5", "Skate Board Boar", 5, 334, 334},
    {334, "Musuh 5 (Awal)", "", 5, 333, 0},
    {322, "Musuh 6", "Shield Boar", 6, 323, 323},
    {323, "Musuh 6 (Awal)", "", 6, 322, 0},
    {341, "Musuh 7", "Trident Boar", 7, 342, 0},
    {382, "Musuh 8", "Spring Boar", 8, 381, 381},
    {381, "Musuh 8 (Awal)", "", 8, 382, 0},
    {362, "Musuh 9", "Parachute Boar", 9, 361, 361},
    {361, "Musuh 9", "", 9, 362, 0},
    {372, "Musuh 10", "Rocket Boar", 10, 371, 371},
    {371, "Musuh 10 (Awal)", "", 10, 372, 0},
    {376, "Musuh 11", "Treasure Boar", 11, 375, 375},
    {375, "Musuh 11 (Awal)", "", 11, 376, 0},
    {379, "Musuh 12", "Spiked Vest Boar", 12, 378, 378},
    {378, "Musuh 12 (Awal)", "", 12, 379, 0},
    {383, "Musuh 13", "Rolling Boar", 13, 0, 0},
    {384, "Musuh 14", "Commander Boar", 14, 385, 0},
    {385, "Musuh 15", "", 15, 384, 0},
    {387, "Musuh 16", "Boomerang Boar ", 16, 386, 386},
    {386, "Musuh 16 (Awal)", "", 16, 387, 0},
    {352, "Musuh 17", "Stilts  Boar", 17, 351, 351},
    {351, "Musuh 17 (Awal)", "", 17, 352, 0},
    {389, "Musuh 18", "Iron Vest Boar", 18, 388, 388},
    {388, "Musuh 18 (Awal)", "", 18, 389, 0},
    {391, "Musuh 19", "Surfboard Boar", 19, 390, 390},
    {390, "Musuh 19 (Awal)", "", 19, 391, 0},
    {392, "Musuh 20", "Invisible Boar", 20, 0, 0},
    {393, "Musuh 21", "Car Boar", 21, 0, 0},
    {394, "Musuh 22", "Yeti Boar", 22, 0, 0},
    {395, "Musuh 23", "Sledge Hammer Boar", 23, 0, 0},
    {397, "Musuh 24", "Harness Boar", 24, 0, 0},
    {398, "Musuh 25", "", 0, 0, 0},
    {326, "Musuh 26", "", 0, 0, 0},
    {327, "Musuh 27", "", 0, 0, 0},
};

// Item drops named in the wave files ("None" is no drop).
struct EnemyDropName {
  int code;
  std::string_view name;
};
inline constexpr EnemyDropName kEnemyDropNames[] = {
    {0, "None"},   {711, "Jaring"}, {721, "Bom"},    {731, "Api"},
    {551, "Trap 3"}, {561, "Trap 6"}, {582, "Trap 9"}, {596, "Trap 23"},
};

// The kind of a setting name or the code of a drop name; 0 when unknown.
constexpr int enemyCodeOfName(std::string_view name) {
  for (const auto& d : kEnemyDropNames)
    if (d.name == name) return d.code;
  for (const auto& k : kEnemyKinds)
    if (k.settingName == name) return k.code;
  return 0;
}
constexpr const EnemyKindInfo* enemyKindOf(int code) {
  for (const auto& k : kEnemyKinds)
    if (k.code == code) return &k;
  return nullptr;
}

// Animation strips per kind: "slot stem/frames" items, stems after
// "animMusuh_"; "0,1 stem/n" puts one strip in two slots; "Skull" is the
// shared burnt-skull strip.
struct EnemyStripSet {
  int code;
  std::string_view strips;
};
inline constexpr EnemyStripSet kEnemyStrips[] = {
    {311, "0 1_Idle_1/20, 1 1_Walk_1/35, 2 1_Walk_2/35, 4 1_Attack_1/25, 5 1_Attack_2/25, 7 1_Dead_1/55, 8 Skull"},
    {321, "0 2_Idle_1/20, 1 2_Walk_1/35, 2 2_Walk_2/35, 4 2_Attack_1/30, 5 2_Attack_2/25, 7 2_Dead_1/45, 8 Skull"},
    {313, "0 3a_Idle_1/20, 1 3a_Walk_1/35, 2 3a_Walk_2/20, 4 3a_Attack_1/35, 5 3a_Attack_2/35, 7 3a_Dead_1/50, "
          "8 Skull, 9 3a_Idle_2/20"},
    {332, "0 4_Idle_1/20, 1 4_Walk_1/35, 2 4_Walk_2/35, 3 4_Walk_3/35, 4 4_Attack_1/25, 5 4_Attack_2/25, "
          "6 4_Attack_3/25, 8 Skull"},
    {331, "0,1 4Awal_Walk_1/35, 2 4Awal_Walk_2/20, 4 4Awal_Attack_1/25, 5 4Awal_Attack_2/25, 7 4Awal_Dead_1/50, "
          "8 Skull"},
    {333, "0 5_Idle_1/20, 1 5_Walk_1/30, 7 5_Jump_2/10, 8 Skull, 10 5_Jump_1/20"},
    {334, "0,1 5a_Walk_1/35, 2 5a_Walk_2/20, 4 5a_Attack_1/20, 5 5a_Attack_2/25, 7 5a_Dead_1/50, 8 Skull"},
    {322, "0 6_Idle_1/20, 1 6_Walk_1/35, 2 6_Walk_2/35, 3 6_Walk_3/35, 4 6_Attack_1/25, 5 6_Attack_2/25, "
          "6 6_Attack_3/25, 8 Skull"},
    {323, "0,1 6a_Walk_1/35, 2 6a_Walk_2/35, 4 6a_Attack_1/25, 5 6a_Attack_2/25, 7 6a_Dead_1/50, 8 Skull"},
    {341, "0 7_Idle_1/20, 1 7a_Walk_1/35, 2 7a_Walk_2/35, 4 7a_Attack_1/25, 5 7a_Attack_2/25, 7 7a_Dead_1/50, "
          "8 Skull, 11 7_GoDown_1/20, 12 7_WalkDown_1/30, 13 7a_GoUp_1/20"},
    {382, "0,1 8b_Idle_1/12, 2 8b_Jump_1/40, 3 8b_Jump_3/35, 8 Skull, 10 8b_Jump_2/40"},
    {381, "0,1 8a_Walk_1/35, 2 8a_Walk_2/35, 4 8a_Attack_1/25, 5 8a_Attack_2/25, 7 8a_Dead_1/50, 8 Skull"},
    {362, "0,1,2 9b_Walk_1/40, 10 9b_Jump_1/8"},
    {361, "0,1 9a_Walk_1/35, 2 9a_Walk_2/35, 4 9a_Attack_1/25, 5 9a_Attack_2/25, 7 9a_Dead_1/50, 8 Skull"},
    {372, "0,1 10b_Idle_1/35, 4 10b_Attack_1/30, 7 10b_Fall_1/20, 8 10b_Dead_Skull/25"},
    {371, "0,1 10a_Walk_1/35, 2 10a_Walk_2/35, 4 10a_Attack_1/25, 5 10a_Attack_2/25, 7 10a_Dead_1/50, 8 Skull"},
    {376, "0 11b_Idle_1/20, 1 11b_Walk_1/35, 2 11b_Walk_2/35, 3 11b_Walk_3/35, 4 11b_Attack_1/25, "
          "5 11b_Attack_2/25, 6 11b_Attack_3/25, 8 Skull"},
    {375, "0,1 11a_Walk_1/35, 2 11a_Walk_2/35, 4 11a_Attack_1/25, 5 11a_Attack_2/25, 7 11a_Dead_1/50, 8 Skull"},
    {379, "0 12b_Idle_1/20, 1 12b_Walk_1/35, 2 12b_Walk_2/35, 3 12b_Walk_3/35, 4 12b_Attack_1/25, "
          "5 12b_Attack_2/25, 6 12b_Attack_3/25, 8 Skull"},
    {378, "0,1 12a_Walk_1/35, 2 12a_Walk_2/35, 4 12a_Attack_1/25, 5 12a_Attack_2/25, 7 12a_Dead_1/50, 8 Skull"},
    {383, "0 13_Idle_1/20, 1 13_Walk_1/35, 2 13_Walk_2/35, 3 13_Walk_1_Roll/1, 4 13_Attack_1/32, "
          "5 13_Attack_2/28, 6 13_Attack_3/27, 7 13_Dead_1/50, 8 Skull"},
    {384, "0 14_Idle_1/20, 1 14_Walk_1/35, 2 14_Walk_2/35, 4 14_Attack_1/35, 5 14_Attack_2/35, 7 14_Dead_1/50, "
          "8 Skull"},
    {385, "0 15_Idle_1/20, 1 15_Walk_1/35, 2 15_Walk_2/35, 4 15_Attack_1/25, 5 15_Attack_2/25, "
          "6 15_Attack_3/20, 7 15_Dead_1/50, 8 Skull"},
    {387, "0 16b_Idle_1/20, 1 16b_Walk_1/35, 4 16b_Attack_1/60, 8 Skull"},
    {386, "0 16a_Idle_1/20, 1 16a_Walk_1/35, 2 16a_Walk_2/35, 4 16a_Attack_1/60, 5 16a_Attack_2/60, "
          "7 16a_Dead_1/50, 8 Skull"},
    {352, "0 17b_Idle_1/30, 1 17b_Walk_1/35, 7 17b_Fall_1/25, 8 17b_Dead_Skull/30, 10 17b_Jump_1/25"},
    {351, "0,1 17a_Walk_1/35, 2 17a_Walk_2/35, 4 17a_Attack_1/25, 5 17a_Attack_2/25, 7 17a_Dead_1/50, 8 Skull"},
    {389, "0 18b_Idle_1/20, 1 18b_Walk_1/35, 2 18b_Walk_2/35, 3 18b_Walk_3/35, 4 18b_Attack_1/25, "
          "5 18b_Attack_2/25, 6 18b_Attack_3/25, 8 Skull"},
    {388, "0 18a_Walk_1/20, 1 18a_Walk_1/35, 2 18a_Walk_2/35, 4 18a_Attack_1/25, 5 18a_Attack_2/25, "
          "7 18a_Dead_1/50, 8 Skull"},
    {391, "0 19b_Idle_1/20, 1 19b_Walk_1/60, 7 19b_Dead_1/20, 8 Skull"},
    {390, "0 19a_Idle_1/20, 1 19a_Walk_1/35, 2 19a_Walk_2/35, 4 19a_Attack_1/18, 5 19a_Attack_2/18, "
          "7 19a_Dead_1/50, 8 Skull"},
    {392, "0 20_Idle_1/20, 1 20_Walk_1/35, 2 20_Walk_2/20, 4 20_Attack_1/70, 5 20_Attack_2/56, 7 20_Dead_1/50, "
          "8 Skull"},
    {393, "0 21_Idle_1/20, 1 21_Walk_1/35, 2 21_Walk_2/35, 4 21_Idle_2/200, 5 21_Idle_3/200, 7,8 21_Dead_1/8"},
    {394, "0 22_Idle_1/20, 1 22_Walk_1/35, 2 22_Walk_2/35, 4 22_Attack_1/25, 5 22_Attack_2/25, 7 22_Dead_1/50, "
          "8 Skull"},
    {395, "0 23_Idle_1/20, 1 23_Walk_1/55, 2 23_Walk_2/55, 4 23_Attack_1/45, 5 23_Attack_2/45, 7 23_Dead_1/50, "
          "8 Skull"},
    {397, "0 24b_Idle_1/20, 1 24b_Walk_1/35, 4 24b_Attack_1/45, 7,8 24b_Dead_1/33"},
    {398, "0 25_Idle_1/20, 1 25_FlyMove_1/20, 2 25_FlyUp_1/12, 3 25_FlyDown_1/20, 5 25_Command_1/32, "
          "7 25_Dead_1/50, 26 25_BeSmoke_1/14, 27 25_FlyCarryLamb_1/40"},
    {326, "0 26_Idle_1/20, 1 26_Walk_1/20, 4 26_Attack_1/25, 7 26_Dead_1/12"},
    {327, "0 27_Idle_1/20, 1 27_Walk_1/20, 4 27_Attack_1/35, 7 27_Dead_1/12"},
};

// Extra pictures by kind (stems after "animMusuh_", "" none): the armour
// drawn or dropped, and the kind's own frozen picture (else the shared one).
// The Rolling Boar keeps a second frozen picture for rolling.
struct EnemyExtraPictures {
  int code;
  std::string_view acc;
  std::string_view frozen;
  std::string_view frozen2;
};
inline constexpr EnemyExtraPictures kEnemyExtras[] = {
    {322, "6_Tameng_1", "", ""},      {332, "4_Topi_1", "4_Frozen_1", ""},
    {379, "12b_Rompi_1", "", ""},     {389, "18b_Rompi_1", "18_Frozen_1", ""},
    {393, "21_Setir_1", "21_Frozen_1", ""},
    {331, "", "4_Frozen_1", ""},      {334, "", "4_Frozen_1", ""},
    {333, "", "5_Frozen_1", ""},      {382, "", "8b_Frozen_1", ""},
    {362, "", "9b_Frozen_1", ""},     {372, "", "10b_Frozen_1", ""},
    {384, "", "14_Frozen_1", ""},     {385, "", "15_Frozen_1", ""},
    {352, "", "17b_Frozen_1", ""},    {388, "", "18_Frozen_1", ""},
    {391, "", "19b_Frozen_1", ""},    {395, "", "23_Frozen_1", ""},
    {397, "", "24_Frozen_1", ""},     {398, "", "25_Frozen_1", ""},
    {383, "", "13_Frozen_1", "13_Frozen_2"},
};

// The hit sound of a kind on its second channel (every other kind: "beatPig").
struct EnemyHitSound {
  int code;
  std::string_view slot;
};
inline constexpr EnemyHitSound kEnemyHitSounds[] = {
    {332, "pigMetalHead"}, {322, "shieldBeat"},    {379, "rompiBeat"}, {352, "enggrangHit"},
    {389, "ironvest_boar"}, {393, "carBeat"},      {397, "zirahBeat"},
};

// The walking, armoured and melee kinds: the values their frame differs by.
// Walking frames: the frames of a walk strip on which the boar steps.
enum class BoarWalkFrames {
  Long,     // 0-11 and 18-24
  Short,    // 0-6 and 13-17
  Hammer,   // 12-30 of a 55-frame strip
};
enum class BoarDeathCry { PigDie, AlgojoDie, None };
enum BoarWalkerFlag : unsigned {
  WALKER_ARMOURED = 1u << 0,        // three armour bands, then its plain form
  WALKER_RESTS = 1u << 1,           // stands tembakTime frames between blows
  WALKER_STRIPS_RUN_OUT = 1u << 2,  // a started attack strip plays to its end
  WALKER_DOUBLE_SPEED = 1u << 3,    // animates two frames an update in states 1-6
  WALKER_HUSHED_AT_DEATH = 1u << 4, // its channels stop as it starts dying
  WALKER_STRIKES_TRAPS = 1u << 5,   // no skip of the armed Rattan Clamp nor of Prickly Grass
  WALKER_STRIKES_PRICKLY = 1u << 6, // no skip of Prickly Grass
  WALKER_WOUNDED_AT_HALF = 1u << 7, // wounded at half health or less (else below half)
  WALKER_VEHICLE = 1u << 8,         // rides: no ordinary death, state 7 is its own fall
  WALKER_STEADY_PACE = 1u << 9,     // a frame every update, slowed or not
};
struct BoarWalkerKind {
  int code;
  int blowFrame, woundedBlowFrame;   // in the healthy and the wounded attack strip
  BoarWalkFrames walkFrames, woundedWalkFrames;
  float woundedStep;                 // share of vx a wounded step takes
  unsigned hookStates;               // walking states (bits) that fire the tutorial hook
  int fallFrame;                     // "pigfalling" at this dead frame, 0 none
  BoarDeathCry cry;
  int weaponReach;                   // weapons and catapults
  int cropColumns, cropReach;        // crops while the boar stands in columns 0..cropColumns
  int defenderReach;
  unsigned flags;
};

constexpr unsigned kHookWalk = 1u << 1, kHookWounded = 1u << 2, kHookWalk3 = 1u << 3;
using BWF = BoarWalkFrames;
using BDC = BoarDeathCry;
inline constexpr BoarWalkerKind kBoarWalkers[] = {
    // Plain walkers.
    {311, 19, 19, BWF::Long, BWF::Long, 1.0f, 0, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {321, 13, 13, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {331, 15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {334, 15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {381, 15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {371, 15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {323, 15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk | kHookWounded, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {361, 15, 15, BWF::Long, BWF::Long, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {378, 15, 15, BWF::Long, BWF::Long, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    {375, 16, 16, BWF::Long, BWF::Long, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_DOUBLE_SPEED},
    {384, 14, 14, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_HUSHED_AT_DEATH},
    {351, 15, 15, BWF::Long, BWF::Long, 0.9f, 0, 55, BDC::PigDie, 80, 2, 60, 60, 0},
    {388, 15, 15, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_RESTS},
    {390, 8, 8, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_RESTS},
    // The Commander's escort walks like a walker until its fuse runs out.
    {385, 15, 15, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, 0},
    // Armoured kinds: a full step in every walk strip; the plain form falls.
    {332, 15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60, 60,
     WALKER_ARMOURED},
    {322, 15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60, 60,
     WALKER_ARMOURED},
    {379, 15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60, 60,
     WALKER_ARMOURED},
    {389, 15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60, 60,
     WALKER_ARMOURED | WALKER_RESTS},
    {376, 15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60, 60,
     WALKER_ARMOURED},
    // Melee specialists.
    {392, 59, 44, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::None, 80, 3, 80, 80, WALKER_HUSHED_AT_DEATH},
    {393, 14, 14, BWF::Long, BWF::Long, 1.0f, 0, 27, BDC::None, 80, 2, 60, 60,
     WALKER_HUSHED_AT_DEATH | WALKER_STRIKES_PRICKLY},
    {395, 20, 20, BWF::Hammer, BWF::Hammer, 0.9f, 0, 27, BDC::AlgojoDie, 100, 3, 100, 100,
     WALKER_STRIKES_TRAPS | WALKER_STRIPS_RUN_OUT | WALKER_WOUNDED_AT_HALF},
    {397, 22, 22, BWF::Long, BWF::Long, 0.9f, 0, 0, BDC::None, 80, 3, 80, 80,
     WALKER_RESTS | WALKER_STRIPS_RUN_OUT | WALKER_HUSHED_AT_DEATH},
};

// The row of a walking kind; the plain walker's for any other kind.
constexpr const BoarWalkerKind& boarWalkerOf(int code) {
  for (const auto& k : kBoarWalkers)
    if (k.code == code) return k;
  return kBoarWalkers[0];
}

// How hard a shooting boar throws, by the column distance to its target
// (boar column minus target column): the shot's speed.
struct BoarShotStrength {
  int distance;
  int arrowYeti;   // the Arrow and Yeti Boars
  int thrower;     // kind 326 (at distance 0: a crop; a defender takes the value below)
};
inline constexpr BoarShotStrength kBoarShotStrengths[] = {
    {0, 0, 2},    {1, 1, 4},    {2, 6, 8},    {3, 10, 12},  {4, 13, 15},  {5, 16, 16},
    {6, 18, 19},  {7, 20, 22},  {8, 23, 23},  {9, 24, 25},  {10, 26, 26}, {11, 28, 28},
};
constexpr int kThrowerDefenderPointBlank = 4;
// A target behind the boar counts as distance 0; one farther than the table its last row.
constexpr const BoarShotStrength& boarShotStrengthAt(int distance) {
  constexpr int last = static_cast<int>(sizeof(kBoarShotStrengths) / sizeof(kBoarShotStrengths[0])) - 1;
  return kBoarShotStrengths[distance < 0 ? 0 : distance > last ? last : distance];
}
