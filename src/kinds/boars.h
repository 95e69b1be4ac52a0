// The boar kinds, one row each: everything the game knows of a kind, read
// by the battle, the loaders, the cursor, the item names, the books and the
// tools. Adding a boar is a row here, its pictures in assets/manifest and
// its numbers in data/setting/design.txt (docs/adding.md, "Adding a boar").
// Standard library only: this is the kinds floor, below the shell.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

// The kinds' codes, as the wave files, the saves and the item codes write them.
enum BoarCode : int {
  BOAR_SWORD = 311,
  BOAR_SCYTHE = 321,
  BOAR_ARROW = 313,
  BOAR_SPEAR = 332,
  BOAR_SPEAR_PLAIN = 331,
  BOAR_SKATEBOARD = 333,
  BOAR_SKATEBOARD_PLAIN = 334,
  BOAR_SHIELD = 322,
  BOAR_SHIELD_PLAIN = 323,
  BOAR_TRIDENT = 341,
  BOAR_TRIDENT_PAIR = 342,   // the Trident Boar's pair: no boar is built with it
  BOAR_SPRING = 382,
  BOAR_SPRING_PLAIN = 381,
  BOAR_PARACHUTE = 362,
  BOAR_PARACHUTE_PLAIN = 361,
  BOAR_ROCKET = 372,
  BOAR_ROCKET_PLAIN = 371,
  BOAR_TREASURE = 376,
  BOAR_TREASURE_PLAIN = 375,
  BOAR_SPIKED_VEST = 379,
  BOAR_SPIKED_VEST_PLAIN = 378,
  BOAR_ROLLING = 383,
  BOAR_COMMANDER = 384,
  BOAR_ESCORT = 385,
  BOAR_BOOMERANG = 387,
  BOAR_BOOMERANG_PLAIN = 386,
  BOAR_STILTS = 352,
  BOAR_STILTS_PLAIN = 351,
  BOAR_IRON_VEST = 389,
  BOAR_IRON_VEST_PLAIN = 388,
  BOAR_SURFBOARD = 391,
  BOAR_SURFBOARD_PLAIN = 390,
  BOAR_INVISIBLE = 392,
  BOAR_CAR = 393,
  BOAR_YETI = 394,
  BOAR_SLEDGE_HAMMER = 395,
  BOAR_HARNESS = 397,
  BOAR_BOSS = 398,
  BOAR_CROP_THROWER = 326,     // the hammer game's thrower
  BOAR_MISSILE_THROWER = 327,  // the hammer game's carrot-missile boar
};

// --- walking ----------------------------------------------------------------

// The frames of a walk strip on which the boar steps.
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
// Walking states (bits) that fire the tutorial hook.
constexpr unsigned kHookWalk = 1u << 1, kHookWounded = 1u << 2, kHookWalk3 = 1u << 3;

// The values the walker's frame differs by from kind to kind.
struct BoarWalkerKind {
  int blowFrame, woundedBlowFrame;   // in the healthy and the wounded attack strip
  BoarWalkFrames walkFrames, woundedWalkFrames;
  float woundedStep;                 // share of vx a wounded step takes
  unsigned hookStates;               // walking states (bits) that fire the tutorial hook
  int fallFrame;                     // "pigfalling" at this dead frame, 0 none
  BoarDeathCry cry;
  int weaponReach;                   // weapons and catapults
  int cropColumns, cropReach;        // crops while the boar stands in columns 0..cropColumns
  int defenderReach;
  unsigned flags;                    // BoarWalkerFlag
};

using BWF = BoarWalkFrames;
using BDC = BoarDeathCry;
// The Sword Boar's: the plain walker, the frame every kind shares.
inline constexpr BoarWalkerKind kPlainWalker{19, 19, BWF::Long, BWF::Long, 1.0f, 0, 27, BDC::PigDie, 80, 2, 60, 60, 0};
constexpr BoarWalkerKind plainWalkerWith(unsigned flags, int fallFrame = 27) {
  BoarWalkerKind k = kPlainWalker;
  k.flags |= flags;
  k.fallFrame = fallFrame;
  return k;
}
// The shooters die and fall as the plain walker; they rest after each shot.
inline constexpr BoarWalkerKind kShooterWalker = plainWalkerWith(WALKER_RESTS);
// The riders: only the burnt-skull death ends them on their vehicle.
inline constexpr BoarWalkerKind kRiderWalker = plainWalkerWith(WALKER_VEHICLE, 0);
// The Parachute Boar dies as it is, and no slow holds its strip back.
inline constexpr BoarWalkerKind kParachuteWalker = plainWalkerWith(WALKER_STEADY_PACE | WALKER_HUSHED_AT_DEATH, 0);
// A thrower in armour (the Boomerang Boar) dies as its plain form.
inline constexpr BoarWalkerKind kArmouredThrowerWalker = plainWalkerWith(WALKER_ARMOURED);
// Above ground the Trident Boar strikes on frame 15 and takes a weapon in
// the column before it at any distance.
inline constexpr BoarWalkerKind kTridentWalker = [] {
  BoarWalkerKind k = kPlainWalker;
  k.blowFrame = k.woundedBlowFrame = 15;
  k.weaponReach = 1 << 20;
  return k;
}();

// --- behaviour and traits ------------------------------------------------------

// Which behaviour a kind runs each frame; src/battle/boars holds the
// function of each (with its boar-mania, special-game and game-over
// variants) in a table indexed by this, checked complete when it compiles.
enum class BoarAct {
  Walker,          // the walker's frame with the kind's row: walks, strikes, dies
  Arrow,           // shoots arrows from its line, rests, advances
  SkateBoard,      // rides, jumps or crashes; its own ways in special game 7
  Trident,         // walks, tunnels once under the weapons, comes up
  Spring,          // bounces over or breaks on what stands before it
  Parachute,       // drifts down its row, lands as its plain form
  Rocket,          // flies to the crops, crashes on them
  Rolling,         // rolls in, strikes from three, two and one column
  BoomerangPlain,  // throws its boomerang up to three columns ahead
  Boomerang,       // the same in armour, stamping on Prickly Grass
  Stilts,          // steps over weapons, jumps off before an obstacle
  Surfboard,       // glides until something stands in its reach
  Yeti,            // throws snowballs from its line, where it stays
  Boss,            // the boss's timeline; its own scene when the level is lost
  CropThrower,     // throws at the crops and defenders
  MissileThrower,  // fires a carrot missile at a crop
  Count
};

// What the weapons make of a kind: which of them pass it by.
enum BoarTrait : unsigned {
  BOAR_RIDES = 1u << 0,          // on a vehicle: the bushes, the Onion and Prickly Grass miss it
  BOAR_FLIES = 1u << 1,          // in the air: bursts, the predator flower and thrown fruit miss it
  BOAR_TALL = 1u << 2,           // on stilts: with the fliers, out of a blast's cells
  BOAR_UNSEEN = 1u << 3,         // invisible: thrown fruit, the Carrot and the catapult never aim at it
  BOAR_OVER_SHOTS = 1u << 4,     // a straight shot (and the shooters' search) passes it by
  BOAR_CLEARS_RATTAN = 1u << 5,  // the Rattan Trap does not snap on it
  BOAR_CLEARS_TURNIP = 1u << 6,  // the Turnip does not go off under it
  BOAR_LIFTS_TURNIP = 1u << 7,   // the Turnip flies up at it instead of bursting
  BOAR_CLEARS_CARROT = 1u << 8,  // the Carrot neither aims at it nor hides from it
  BOAR_INEDIBLE = 1u << 9,       // the predator flower bites but cannot eat it
  BOAR_BOWLED_OFF = 1u << 10,    // the Coconut Bowling knocks it off its ride (to its plain form)
  BOAR_AIMS = 1u << 11,          // an archer: the Onion stuns it at any frame while it aims
  BOAR_THROWS = 1u << 12,        // its shots fly on their own: its pictures stay while one does
  BOAR_FAN_BLOWS = 1u << 13,     // the Tree Fan blows its shots away
};

// A place relative to the boar's feet.
struct BoarOffset {
  float dx = 0, dy = 0;
};
// Where the Carrot Missile flies at the boar: `state` -1 always, else only
// in that state (otherwise 80 px above its feet); from the top of its
// picture or from its feet.
struct BoarAimPoint {
  int state = -1;
  float dx = 0, dy = -80;
  bool fromTop = false;
};

// --- the row ----------------------------------------------------------------

// `pictures`: every picture the kind's set loads, in load order, ", "
// between them. An entry is
//   [slots] name [WxH/n] [m] [*] [k] [@] [=frames]
// slots     the battle's strip slots it fills ("0", "0,1"), none for a
//           picture the battle reaches by name (armour, a loose strip)
// name      the stem after "animMusuh_" (folder "enemy/musuh<N>", N its
//           leading number) or a path under the image folder
// WxH/n     a strip of n cells (none: a single picture)
// m * k @   the loader's flags (shell/asset_loaders_tables.h)
// =frames   the frames the battle shows of it, when fewer than its cells
// "slots Skull" puts the shared burnt-skull strip in those slots; a name
// listed a second time gives more slots of the same picture (its own frames).
struct BoarKind {
  int code = 0;
  std::string_view settingName = {};      // getName, and "./setting/musuh/" + it + ".txt"
  std::string_view displayName = {};      // tooltip, item name and bio-book name ("" none)
  int bioIndex = 0;                       // getNoIndex: its place 1-24 in the bio counters, 0 none
  int pair = 0;                           // getIdPasangan, 0 none: its pictures go with this kind's
  int plainForm = 0;                      // the form its armour or vehicle leaves; loads with it
  BoarAct act = BoarAct::Walker;
  BoarWalkerKind walker = kPlainWalker;
  unsigned traits = 0;                    // BoarTrait
  std::string_view pictures = {};
  std::string_view sounds = {};           // under "./sounds//sfx/enemy/" ("loop" after a looping one)
  std::string_view acc = {};              // the armour picture drawn or dropped ("" none)
  std::string_view frozen = {};           // its own frozen picture ("" the shared one)
  std::string_view frozen2 = {};          // a second frozen picture (rolling, striking: the first)
  std::string_view hitSound = "beatPig";  // played on its second channel when hit
  std::string_view comeSound = {};        // played on its voice as it comes in ("" none)
  BoarOffset frozenAt = {};               // the frozen picture's place (the second one's, with two)
  BoarOffset frozenRollingAt = {};        // with two frozen pictures: the first's in state 3
  BoarOffset frozenStrikingAt = {};       // and in states 4-6
  BoarAimPoint aim = {};
  int hazard = 0;                         // the disturber its set loads last, 0 none
};

// Walked in this order: the first kind of a setting name wins ("Musuh 9" is 362).
inline constexpr BoarKind kBoarKinds[] = {
    {.code = BOAR_SWORD, .settingName = "Musuh 1", .displayName = "Sword Boar", .bioIndex = 1,
     .pictures = "0 1_Idle_1 117x158/20, 1 1_Walk_1 127x151/35, 2 1_Walk_2 127x144/35, 4 1_Attack_1 202x164/25, "
                 "5 1_Attack_2 159x159/25, 7 1_Dead_1 197x155/55, 8 Skull",
     .frozenAt = {0, 4}},
    {.code = BOAR_SCYTHE, .settingName = "Musuh 2", .displayName = "Scythe Boar", .bioIndex = 2,
     .walker = {13, 13, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0 2_Idle_1 149x191/20, 1 2_Walk_1 147x136/35, 2 2_Walk_2 135x134/35, 4 2_Attack_1 191x231/30, "
                 "5 2_Attack_2 184x174/25, 7 2_Dead_1 203x185/45, 8 Skull",
     .frozenAt = {2, 7}},
    {.code = BOAR_ARROW, .settingName = "Musuh 3", .displayName = "Arrow Boar", .bioIndex = 3,
     .act = BoarAct::Arrow, .walker = kShooterWalker, .traits = BOAR_AIMS | BOAR_THROWS | BOAR_FAN_BLOWS,
     .pictures = "0 3a_Idle_1 152x153/20, 9 3a_Idle_2 152x143/20, 1 3a_Walk_1 137x142/35, 2 3a_Walk_2 137x137/20, "
                 "4 3a_Attack_1 215x179/35, 5 3a_Attack_2 215x179/35, 7 3a_Dead_1 189x157/50, 3_Weapon_1, 8 Skull",
     .sounds = "pigArrowShoot, pigArrowBeat"},
    {.code = BOAR_SPEAR, .settingName = "Musuh 4", .displayName = "Spear Boar", .bioIndex = 4,
     .pair = BOAR_SPEAR_PLAIN, .plainForm = BOAR_SPEAR_PLAIN,
     .walker = {15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60,
                60, WALKER_ARMOURED},
     .pictures = "0 4_Idle_1 166x145/20, 1 4_Walk_1 190x150/35, 2 4_Walk_2 190x150/35, 3 4_Walk_3 190x145/35, "
                 "4 4_Attack_1 221x149/25, 5 4_Attack_2 221x149/25, 6 4_Attack_3 221x142/25, 4_TopiLepas_1 105x52/6, "
                 "4_Topi_1 m k, 4_Frozen_1 m *, 8 Skull",
     .sounds = "pigMetalHead", .acc = "4_Topi_1", .frozen = "4_Frozen_1", .hitSound = "pigMetalHead"},
    {.code = BOAR_SPEAR_PLAIN, .settingName = "Musuh 4 (Awal)", .bioIndex = 4, .pair = BOAR_SPEAR,
     .walker = {15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 4Awal_Walk_1 190x140/35, 2 4Awal_Walk_2 186x134/20, 4 4Awal_Attack_1 221x138/25, "
                 "5 4Awal_Attack_2 221x138/25, 7 4Awal_Dead_1 221x203/50, 4_Frozen_1 m *, 8 Skull",
     .frozen = "4_Frozen_1"},
    {.code = BOAR_SKATEBOARD, .settingName = "Musuh 5", .displayName = "Skate Board Boar", .bioIndex = 5,
     .pair = BOAR_SKATEBOARD_PLAIN, .plainForm = BOAR_SKATEBOARD_PLAIN, .act = BoarAct::SkateBoard,
     .walker = kRiderWalker, .traits = BOAR_RIDES | BOAR_CLEARS_RATTAN | BOAR_CLEARS_TURNIP | BOAR_BOWLED_OFF,
     .pictures = "0 5_Idle_1 165x173/20, 1 5_Walk_1 191x151/30, 10 5_Jump_1 250x261/20, 7 5_Jump_2 220x241/10, "
                 "5_Frozen_1 m, 8 Skull",
     .sounds = "skateboardRun, skateboardJump, skateboardBeat", .frozen = "5_Frozen_1"},
    {.code = BOAR_SKATEBOARD_PLAIN, .settingName = "Musuh 5 (Awal)", .bioIndex = 5, .pair = BOAR_SKATEBOARD,
     .walker = {15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 5a_Walk_1 189x139/35, 2 5a_Walk_2 184x134/20, 4 5a_Attack_1 220x137/20, "
                 "5 5a_Attack_2 219x138/25, 7 5a_Dead_1 220x201/50, 4_Frozen_1 m * @, 8 Skull",
     .frozen = "4_Frozen_1"},
    {.code = BOAR_SHIELD, .settingName = "Musuh 6", .displayName = "Shield Boar", .bioIndex = 6,
     .pair = BOAR_SHIELD_PLAIN, .plainForm = BOAR_SHIELD_PLAIN,
     .walker = {15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60,
                60, WALKER_ARMOURED},
     .pictures = "0 6_Idle_1 149x170/20, 1 6_Walk_1 134x140/35, 2 6_Walk_2 134x140/35, 3 6_Walk_3 134x140/35, "
                 "4 6_Attack_1 147x158/25, 5 6_Attack_2 147x158/25, 6 6_Attack_3 147x158/25, "
                 "6_TamengLepas_1 132x78/4, 6_Tameng_1 m k, 8 Skull",
     .sounds = "shieldBeat", .acc = "6_Tameng_1", .hitSound = "shieldBeat"},
    {.code = BOAR_SHIELD_PLAIN, .settingName = "Musuh 6 (Awal)", .bioIndex = 6, .pair = BOAR_SHIELD,
     .walker = {15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk | kHookWounded, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 6a_Walk_1 137x140/35, 2 6a_Walk_2 133x149/35, 4 6a_Attack_1 145x158/25, "
                 "5 6a_Attack_2 142x148/25, 7 6a_Dead_1 194x152/50, 8 Skull"},
    {.code = BOAR_TRIDENT, .settingName = "Musuh 7", .displayName = "Trident Boar", .bioIndex = 7,
     .pair = BOAR_TRIDENT_PAIR, .act = BoarAct::Trident, .walker = kTridentWalker,
     .pictures = "0 7_Idle_1 124x137/20, 1 7a_Walk_1 127x141/35, 2 7a_Walk_2 131x141/35, 4 7a_Attack_1 152x138/25, "
                 "5 7a_Attack_2 147x135/25, 7 7a_Dead_1 198x157/50, 11 7_GoDown_1 261x137/20, "
                 "12 7_WalkDown_1 102x38/30, 13 7a_GoUp_1 222x156/20, 7a_ExplodeUnder_1 195x139/10, 8 Skull",
     .sounds = "drillInToGround, drillBeatRadish, drillUp"},
    {.code = BOAR_SPRING, .settingName = "Musuh 8", .displayName = "Spring Boar", .bioIndex = 8,
     .pair = BOAR_SPRING_PLAIN, .plainForm = BOAR_SPRING_PLAIN, .act = BoarAct::Spring, .walker = kRiderWalker,
     .traits = BOAR_RIDES | BOAR_CLEARS_TURNIP | BOAR_BOWLED_OFF,
     .pictures = "0,1 8b_Idle_1 136x198/12, 2 8b_Jump_1 212x219/40, 10 8b_Jump_2 211x194/40, "
                 "3 8b_Jump_3 136x273/35, 8b_Frozen_1 m, 8 Skull",
     .sounds = "springJump, springBeat", .frozen = "8b_Frozen_1"},
    {.code = BOAR_SPRING_PLAIN, .settingName = "Musuh 8 (Awal)", .bioIndex = 8, .pair = BOAR_SPRING,
     .walker = {15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 8a_Walk_1 153x139/35, 2 8a_Walk_2 152x173/35, 4 8a_Attack_1 166x179/25, "
                 "5 8a_Attack_2 166x167/25, 7 8a_Dead_1 222x182/50, 8 Skull"},
    {.code = BOAR_PARACHUTE, .settingName = "Musuh 9", .displayName = "Parachute Boar", .bioIndex = 9,
     .pair = BOAR_PARACHUTE_PLAIN, .plainForm = BOAR_PARACHUTE_PLAIN, .act = BoarAct::Parachute,
     .walker = kParachuteWalker,
     .traits = BOAR_RIDES | BOAR_FLIES | BOAR_OVER_SHOTS | BOAR_CLEARS_RATTAN | BOAR_CLEARS_TURNIP | BOAR_CLEARS_CARROT,
     .pictures = "0,1,2 9b_Walk_1 163x229/40, 10 9b_Jump_1 216x233/8, 9b_Shadow m, 9b_Frozen_1 m",
     .sounds = "skydivingDropDown", .frozen = "9b_Frozen_1"},
    {.code = BOAR_PARACHUTE_PLAIN, .settingName = "Musuh 9", .bioIndex = 9, .pair = BOAR_PARACHUTE,
     .walker = {15, 15, BWF::Long, BWF::Long, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 9a_Walk_1 112x143/35, 2 9a_Walk_2 117x138/35, 4 9a_Attack_1 125x139/25, "
                 "5 9a_Attack_2 117x134/25, 7 9a_Dead_1 175x146/50, 8 Skull"},
    {.code = BOAR_ROCKET, .settingName = "Musuh 10", .displayName = "Rocket Boar", .bioIndex = 10,
     .pair = BOAR_ROCKET_PLAIN, .plainForm = BOAR_ROCKET_PLAIN, .act = BoarAct::Rocket, .walker = kRiderWalker,
     .traits = BOAR_RIDES | BOAR_FLIES | BOAR_OVER_SHOTS | BOAR_CLEARS_RATTAN | BOAR_LIFTS_TURNIP,
     .pictures = "0,1 10b_Idle_1 142x221/35, 4 10b_Attack_1 161x225/30, 7 10b_Fall_1 157x242/20, "
                 "8 10b_Dead_Skull 129x229/25, 10b_Frozen_1 m",
     .sounds = "roketFly, roketDropDown, roketBoom", .frozen = "10b_Frozen_1",
     .aim = {.state = 1, .dx = -10, .dy = 60, .fromTop = true}},
    {.code = BOAR_ROCKET_PLAIN, .settingName = "Musuh 10 (Awal)", .bioIndex = 10, .pair = BOAR_ROCKET,
     .walker = {15, 15, BWF::Long, BWF::Short, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 10a_Walk_1 104x141/35, 2 10a_Walk_2 113x141/35, 4 10a_Attack_1 179x138/25, "
                 "5 10a_Attack_2 173x135/25, 7 10a_Dead_1 174x146/50, 8 Skull"},
    {.code = BOAR_TREASURE, .settingName = "Musuh 11", .displayName = "Treasure Boar", .bioIndex = 11,
     .pair = BOAR_TREASURE_PLAIN, .plainForm = BOAR_TREASURE_PLAIN,
     .walker = {15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60,
                60, WALKER_ARMOURED},
     .pictures = "0 11b_Idle_1 128x137/20, 1 11b_Walk_1 125x141/35, 2 11b_Walk_2 125x141/35, "
                 "3 11b_Walk_3 125x141/35, 11b_Walk_Drop 158x139/18, 4 11b_Attack_1 144x138/25, "
                 "5 11b_Attack_2 144x138/25, 6 11b_Attack_3 144x138/25, 11b_Attack_Drop 165x138/18, "
                 "enemy/musuh11/itemDropGold_1 104x78/15 *, 8 Skull",
     .sounds = "treasureDisapear"},
    {.code = BOAR_TREASURE_PLAIN, .settingName = "Musuh 11 (Awal)", .bioIndex = 11, .pair = BOAR_TREASURE,
     .walker = {16, 16, BWF::Long, BWF::Long, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_DOUBLE_SPEED},
     .pictures = "0,1 11a_Walk_1 130x142/35, 2 11a_Walk_2 130x142/35, 4 11a_Attack_1 152x138/25, "
                 "5 11a_Attack_2 138x135/25, 7 11a_Dead_1 194x146/50, 8 Skull"},
    {.code = BOAR_SPIKED_VEST, .settingName = "Musuh 12", .displayName = "Spiked Vest Boar", .bioIndex = 12,
     .pair = BOAR_SPIKED_VEST_PLAIN, .plainForm = BOAR_SPIKED_VEST_PLAIN,
     .walker = {15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60,
                60, WALKER_ARMOURED},
     .pictures = "0 12b_Idle_1 151x187/20, 1 12b_Walk_1 143x159/35, 2 12b_Walk_2 143x159/35, "
                 "3 12b_Walk_3 143x159/35, 4 12b_Attack_1 169x179/25, 5 12b_Attack_2 169x179/25, "
                 "6 12b_Attack_3 169x179/25, 12b_Rompi_1 m k, 8 Skull",
     .sounds = "rompiBeat", .acc = "12b_Rompi_1", .hitSound = "rompiBeat"},
    {.code = BOAR_SPIKED_VEST_PLAIN, .settingName = "Musuh 12 (Awal)", .bioIndex = 12, .pair = BOAR_SPIKED_VEST,
     .walker = {15, 15, BWF::Long, BWF::Long, 0.9f, kHookWalk, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 12a_Walk_1 142x158/35, 2 12a_Walk_2 152x176/35, 4 12a_Attack_1 169x179/25, "
                 "5 12a_Attack_2 165x167/25, 7 12a_Dead_1 218x177/50, 8 Skull"},
    {.code = BOAR_ROLLING, .settingName = "Musuh 13", .displayName = "Rolling Boar", .bioIndex = 13,
     .act = BoarAct::Rolling,
     .pictures = "0 13_Idle_1 113x145/20, 13_Idle_2 113x142/20, 3 13_Walk_1_Roll m, 1 13_Walk_1 99x148/35, "
                 "2 13_Walk_2 108x149/35, 4 13_Attack_1 374x236/32, 5 13_Attack_2 285x238/28, "
                 "6 13_Attack_3 199x237/27, 7 13_Dead_1 170x154/50, 13_Frozen_1 m, 13_Frozen_2 m, 8 Skull",
     .sounds = "rollingDown, woarrAttack", .frozen = "13_Frozen_1", .frozen2 = "13_Frozen_2",
     .frozenAt = {-50, -140}, .frozenRollingAt = {-65, -65}, .frozenStrikingAt = {-65, -140},
     .aim = {.state = 3, .dy = 0}},
    {.code = BOAR_COMMANDER, .settingName = "Musuh 14", .displayName = "Commander Boar", .bioIndex = 14,
     .pair = BOAR_ESCORT,
     .walker = {14, 14, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_HUSHED_AT_DEATH},
     .pictures = "0 14_Idle_1 171x177/20, 1 14_Walk_1 151x192/35, 2 14_Walk_2 181x197/35, "
                 "4 14_Attack_1 194x215/35, 5 14_Attack_2 183x215/35, 7 14_Dead_1 238x210/50, 14_Frozen_1 m, 8 Skull",
     .frozen = "14_Frozen_1"},
    // The Commander's escort walks like a walker until its fuse runs out.
    {.code = BOAR_ESCORT, .settingName = "Musuh 15", .bioIndex = 15, .pair = BOAR_COMMANDER,
     .walker = {15, 15, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0 15_Idle_1 141x159/20, 1 15_Walk_1 123x170/35, 2 15_Walk_2 155x174/35, "
                 "4 15_Attack_1 173x179/25, 5 15_Attack_2 169x169/25, 6 15_Attack_3 257x239/20, "
                 "7 15_Dead_1 219x175/50, 15_Frozen_1 m, 8 Skull",
     .sounds = "bomberComein, bommberExplode", .frozen = "15_Frozen_1"},
    {.code = BOAR_BOOMERANG, .settingName = "Musuh 16", .displayName = "Boomerang Boar ", .bioIndex = 16,
     .pair = BOAR_BOOMERANG_PLAIN, .plainForm = BOAR_BOOMERANG_PLAIN, .act = BoarAct::Boomerang,
     .walker = kArmouredThrowerWalker,
     .pictures = "0 16b_Idle_1 106x141/20, 1 16b_Walk_1 108x144/35, 4 16b_Attack_1 362x189/60, 8 Skull",
     .sounds = "boomerang"},
    {.code = BOAR_BOOMERANG_PLAIN, .settingName = "Musuh 16 (Awal)", .bioIndex = 16, .pair = BOAR_BOOMERANG,
     .act = BoarAct::BoomerangPlain,
     .pictures = "0 16a_Idle_1 105x137/20, 16a_Idle_2 105x137/20, 1 16a_Walk_1 109x144/35, "
                 "2 16a_Walk_2 109x145/35, 4 16a_Attack_1 362x189/60, 5 16a_Attack_2 363x192/60, "
                 "7 16a_Dead_1 172x146/50, 8 Skull",
     .sounds = "boomerang"},
    {.code = BOAR_STILTS, .settingName = "Musuh 17", .displayName = "Stilts  Boar", .bioIndex = 17,
     .pair = BOAR_STILTS_PLAIN, .plainForm = BOAR_STILTS_PLAIN, .act = BoarAct::Stilts, .walker = kRiderWalker,
     .traits = BOAR_RIDES | BOAR_TALL | BOAR_OVER_SHOTS | BOAR_CLEARS_RATTAN | BOAR_LIFTS_TURNIP | BOAR_INEDIBLE,
     .pictures = "0 17b_Idle_1 87x222/30, 1 17b_Walk_1 110x218/35, 10 17b_Jump_1 280x246/25, "
                 "7 17b_Fall_1 237x219/25, 8 17b_Dead_Skull 197x229/30, 17b_Frozen_1 m",
     .sounds = "enggrangHit", .frozen = "17b_Frozen_1", .hitSound = "enggrangHit",
     .aim = {.dy = 60, .fromTop = true}},
    {.code = BOAR_STILTS_PLAIN, .settingName = "Musuh 17 (Awal)", .bioIndex = 17, .pair = BOAR_STILTS,
     .walker = {15, 15, BWF::Long, BWF::Long, 0.9f, 0, 55, BDC::PigDie, 80, 2, 60, 60, 0},
     .pictures = "0,1 17a_Walk_1 125x152/35, 2 17a_Walk_2 115x140/35, 4 17a_Attack_1 140x138/25, "
                 "5 17a_Attack_2 140x135/25, 7 17a_Dead_1 189x147/50, 8 Skull"},
    {.code = BOAR_IRON_VEST, .settingName = "Musuh 18", .displayName = "Iron Vest Boar", .bioIndex = 18,
     .pair = BOAR_IRON_VEST_PLAIN, .plainForm = BOAR_IRON_VEST_PLAIN,
     .walker = {15, 15, BWF::Long, BWF::Long, 1.0f, kHookWalk | kHookWounded | kHookWalk3, 0, BDC::PigDie, 80, 2, 60,
                60, WALKER_ARMOURED | WALKER_RESTS},
     .pictures = "0 18b_Idle_1 154x162/20, 1 18b_Walk_1 180x170/35, 2 18b_Walk_2 180x170/35, "
                 "3 18b_Walk_3 180x170/35, 4 18b_Attack_1 200x233/25, 5 18b_Attack_2 200x233/25, "
                 "6 18b_Attack_3 200x233/25, 18b_Rompi_1 m k, 18_Frozen_1 m *, 8 Skull",
     .sounds = "ironvest_boar", .acc = "18b_Rompi_1", .frozen = "18_Frozen_1", .hitSound = "ironvest_boar"},
    {.code = BOAR_IRON_VEST_PLAIN, .settingName = "Musuh 18 (Awal)", .bioIndex = 18, .pair = BOAR_IRON_VEST,
     .walker = {15, 15, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_RESTS},
     .pictures = "1 18a_Walk_1 175x169/35, 0 18a_Walk_1 =20, 2 18a_Walk_2 175x170/35, 4 18a_Attack_1 193x233/25, "
                 "5 18a_Attack_2 183x203/25, 7 18a_Dead_1 224x171/50, 18_Frozen_1 m *, 8 Skull",
     .frozen = "18_Frozen_1"},
    {.code = BOAR_SURFBOARD, .settingName = "Musuh 19", .displayName = "Surfboard Boar", .bioIndex = 19,
     .pair = BOAR_SURFBOARD_PLAIN, .plainForm = BOAR_SURFBOARD_PLAIN, .act = BoarAct::Surfboard,
     .walker = kRiderWalker, .traits = BOAR_RIDES | BOAR_OVER_SHOTS,
     .pictures = "0 19b_Idle_1 173x145/20, 1 19b_Walk_1 173x91/60, 7 19b_Dead_1 246x190/20, 19b_Frozen_1 m *, "
                 "8 Skull",
     .sounds = "papanMeluncur, papanBentur", .frozen = "19b_Frozen_1", .aim = {.state = 1, .dy = -20}},
    {.code = BOAR_SURFBOARD_PLAIN, .settingName = "Musuh 19 (Awal)", .bioIndex = 19, .pair = BOAR_SURFBOARD,
     .walker = {8, 8, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::PigDie, 80, 2, 60, 60, WALKER_RESTS},
     .pictures = "0 19a_Idle_1 112x138/20, 19a_Idle_2 101x136/20, 1 19a_Walk_1 112x141/35, "
                 "2 19a_Walk_2 112x142/35, 4 19a_Attack_1 239x211/20 =18, 5 19a_Attack_2 221x195/20 =18, "
                 "7 19a_Dead_1 199x145/50, 8 Skull"},
    {.code = BOAR_INVISIBLE, .settingName = "Musuh 20", .displayName = "Invisible Boar", .bioIndex = 20,
     .walker = {59, 44, BWF::Long, BWF::Long, 0.9f, 0, 27, BDC::None, 80, 3, 80, 80, WALKER_HUSHED_AT_DEATH},
     .traits = BOAR_UNSEEN | BOAR_CLEARS_CARROT,
     .pictures = "0 20_Idle_1 173x168/20, 1 20_Walk_1 228x225/35, 2 20_Walk_2 177x188/20, "
                 "4 20_Attack_1 302x230/70, 5 20_Attack_2 301x218/56, 7 20_Dead_1 216x177/50, 8 Skull",
     .sounds = "transparanSound"},
    {.code = BOAR_CAR, .settingName = "Musuh 21", .displayName = "Car Boar", .bioIndex = 21,
     .walker = {14, 14, BWF::Long, BWF::Long, 1.0f, 0, 27, BDC::None, 80, 2, 60, 60,
                WALKER_HUSHED_AT_DEATH | WALKER_STRIKES_PRICKLY},
     .traits = BOAR_INEDIBLE,
     .pictures = "0 21_Idle_1 167x158/20, 4 21_Idle_2 186x182/200, 5 21_Idle_3 187x182/200, "
                 "1 21_Walk_1 169x162/35, 2 21_Walk_2 232x163/35, 7,8 21_Dead_1 284x243/8, 21_Setir_1 m k, "
                 "21_Frozen_1 m *",
     .sounds = "carStart, carMove loop, pigShock, carBeat, carExplode", .acc = "21_Setir_1",
     .frozen = "21_Frozen_1", .hitSound = "carBeat", .comeSound = "carStart"},
    {.code = BOAR_YETI, .settingName = "Musuh 22", .displayName = "Yeti Boar", .bioIndex = 22, .act = BoarAct::Yeti,
     .walker = kShooterWalker, .traits = BOAR_THROWS | BOAR_FAN_BLOWS,
     .pictures = "0 22_Idle_1 126x152/20, 22_Idle_2 126x152/20, 1 22_Walk_1 126x155/35, 2 22_Walk_2 148x153/35, "
                 "4 22_Attack_1 164x194/25, 5 22_Attack_2 165x194/25, 7 22_Dead_1 196x240/50, "
                 "22_EffKena_1 54x44/3, 22_Weapon_1, 8 Skull",
     .sounds = "yetiComein, yettyShoot", .comeSound = "yetiComein"},
    {.code = BOAR_SLEDGE_HAMMER, .settingName = "Musuh 23", .displayName = "Sledge Hammer Boar", .bioIndex = 23,
     .walker = {20, 20, BWF::Hammer, BWF::Hammer, 0.9f, 0, 27, BDC::AlgojoDie, 100, 3, 100, 100,
                WALKER_STRIKES_TRAPS | WALKER_STRIPS_RUN_OUT | WALKER_WOUNDED_AT_HALF},
     .pictures = "0 23_Idle_1 183x217/20, 1 23_Walk_1 149x182/55, 2 23_Walk_2 149x177/55, "
                 "4 23_Attack_1 280x245/45, 5 23_Attack_2 261x245/45, 7 23_Dead_1 220x348/50, 23_Frozen_1 m *, "
                 "8 Skull",
     .sounds = "algojo, algojoHit, algojoDie", .frozen = "23_Frozen_1", .comeSound = "algojo"},
    {.code = BOAR_HARNESS, .settingName = "Musuh 24", .displayName = "Harness Boar", .bioIndex = 24,
     .walker = {22, 22, BWF::Long, BWF::Long, 0.9f, 0, 0, BDC::None, 80, 3, 80, 80,
                WALKER_RESTS | WALKER_STRIPS_RUN_OUT | WALKER_HUSHED_AT_DEATH},
     .pictures = "0 24b_Idle_1 138x155/20, 1 24b_Walk_1 137x156/35, 4 24b_Attack_1 209x146/45, "
                 "7,8 24b_Dead_1 298x254/33, 24_Frozen_1 m *",
     .sounds = "zirahCome, zirahAttack, zirahBeat, zirahDeath", .frozen = "24_Frozen_1", .hitSound = "zirahBeat"},
    // The boss; its ship's pictures are a set of their own (the loader's).
    {.code = BOAR_BOSS, .settingName = "Musuh 25", .act = BoarAct::Boss,
     .pictures = "0 25_Idle_1 253x262/20, 5 25_Command_1 315x294/32, 7 25_Dead_1 295x275/50, "
                 "2 25_FlyUp_1 294x306/12, 1 25_FlyMove_1 269x306/40 =20, 3 25_FlyDown_1 281x306/20, "
                 "27 25_FlyCarryLamb_1 295x300/40, 26 25_BeSmoke_1 227x206/14, enemy/musuh25/bossHP_back, "
                 "enemy/musuh25/bossHP_bar, enemy/musuh25/bossHP_light, 25_Frozen_1 m *",
     .sounds = "enemy/boss/bossmovingsmoke, enemy/boss/bossroar_level5, enemy/boss/tongkatboss, "
               "enemy/boss/bossturunkapal, enemy/boss/bossketawaturundarikapal, "
               "enemy/boss/bossketawagameover loop, enemy/boss/kambingditangkapboss loop, enemy/boss/gameover",
     .frozen = "25_Frozen_1", .hazard = 5002},
    {.code = BOAR_CROP_THROWER, .settingName = "Musuh 26", .act = BoarAct::CropThrower, .walker = kShooterWalker,
     .traits = BOAR_THROWS,
     .pictures = "0 extra/extra3/musuh26/animMusuh_26_Idle_1 112x146/20, "
                 "1 extra/extra3/musuh26/animMusuh_26_Walk_1 130x160/20, "
                 "4 extra/extra3/musuh26/animMusuh_26_Attack_1 131x161/25, "
                 "7 extra/extra3/musuh26/animMusuh_26_Dead_1 145x142/12, senjata/senjata2/weaponSenjata_2 @"},
    {.code = BOAR_MISSILE_THROWER, .settingName = "Musuh 27", .act = BoarAct::MissileThrower,
     .walker = kShooterWalker, .traits = BOAR_THROWS,
     .pictures = "0 extra/extra3/musuh27/animMusuh_27_Idle_1 142x162/20, "
                 "1 extra/extra3/musuh27/animMusuh_27_Walk_1 177x172/20, "
                 "4 extra/extra3/musuh27/animMusuh_27_Attack_1 178x172/35, "
                 "7 extra/extra3/musuh27/animMusuh_27_Dead_1 136x141/12, senjata/senjata8/weaponSenjata_8 50x11/4 @"},
};

// --- looking a kind up ---------------------------------------------------------

namespace boar_rows {
// The row of each code of the 300s (the boars' item codes), -1 none; the
// first row of a code wins.
constexpr int kFirstCode = 300, kCodes = 100;
struct Index {
  short row[kCodes];
};
constexpr Index makeIndex() {
  Index ix{};
  for (short& r : ix.row) r = -1;
  for (size_t i = std::size(kBoarKinds); i-- > 0;) {
    const int c = kBoarKinds[i].code - kFirstCode;
    if (c >= 0 && c < kCodes) ix.row[c] = static_cast<short>(i);
  }
  return ix;
}
inline constexpr Index kIndex = makeIndex();
}  // namespace boar_rows

// The row of a code; null for a code no boar has.
constexpr const BoarKind* boarKindOf(int code) {
  const int c = code - boar_rows::kFirstCode;
  if (c >= 0 && c < boar_rows::kCodes) {
    const int r = boar_rows::kIndex.row[c];
    return r < 0 ? nullptr : &kBoarKinds[r];
  }
  for (const auto& k : kBoarKinds)
    if (k.code == code) return &k;
  return nullptr;
}
// Whether the kind has any of `traits`; false for a code no boar has.
constexpr bool boarHas(int code, unsigned traits) {
  const BoarKind* k = boarKindOf(code);
  return k && (k->traits & traits) != 0;
}
// The walker values of a kind; the plain walker's for a code no boar has.
constexpr const BoarWalkerKind& boarWalkerOf(int code) {
  const BoarKind* k = boarKindOf(code);
  return k ? k->walker : kPlainWalker;
}
// The kind of a setting name; 0 when no boar has it.
constexpr int boarCodeOfSettingName(std::string_view name) {
  for (const auto& k : kBoarKinds)
    if (k.settingName == name) return k.code;
  return 0;
}

// --- the picture list ------------------------------------------------------------

// The shared burnt-skull strip a "Skull" entry puts in its slots.
inline constexpr std::string_view kBoarSkullStrip = "animMusuh_Dead_Skull";
constexpr int kBoarSkullFrames = 22;

// One entry of a kind's picture list.
struct BoarPicture {
  std::string_view slots;    // "" none, else "0" or "0,1"
  std::string_view entry;    // what the loader reads: name, cell size, flags ("" for the skull)
  std::string_view name;     // a stem after "animMusuh_" or a path under the image folder
  int cellW = 0, cellH = 0, cells = 0;   // 0 for a single picture
  int frames = 0;            // what the battle shows in its slots
  bool skull = false;        // the shared skull strip
  bool again = false;        // its name was listed before: more slots, nothing to load
};

namespace boar_rows {
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
constexpr bool allOf(std::string_view s, bool (*ok)(char)) {
  if (s.empty()) return false;
  for (char c : s)
    if (!ok(c)) return false;
  return true;
}
constexpr bool slotChar(char c) { return isDigit(c) || c == ','; }
// The number at the start of `s`, its digits taken off; -1 none.
constexpr int number(std::string_view& s) {
  if (s.empty() || !isDigit(s.front())) return -1;
  int n = 0;
  while (!s.empty() && isDigit(s.front())) {
    n = n * 10 + (s.front() - '0');
    s.remove_prefix(1);
  }
  return n;
}
constexpr std::string_view firstWord(std::string_view s) { return s.substr(0, s.find(' ')); }
constexpr std::string_view afterWord(std::string_view s) {
  const size_t b = s.find(' ');
  return b == std::string_view::npos ? std::string_view() : trimmed(s.substr(b + 1));
}
constexpr BoarPicture parse(std::string_view item) {
  BoarPicture p;
  item = trimmed(item);
  if (allOf(firstWord(item), slotChar)) {
    p.slots = firstWord(item);
    item = afterWord(item);
  }
  // "=frames" ends an entry.
  if (const size_t eq = item.rfind(" ="); eq != std::string_view::npos) {
    std::string_view f = item.substr(eq + 2);
    p.frames = number(f);
    item = trimmed(item.substr(0, eq));
  }
  p.name = firstWord(item);
  if (p.name == "Skull") {
    p.skull = true;
    p.frames = kBoarSkullFrames;
    return p;
  }
  p.entry = item;
  for (std::string_view rest = afterWord(item); !rest.empty(); rest = afterWord(rest)) {
    std::string_view t = firstWord(rest);
    const int w = number(t);
    if (w < 0 || t.empty() || t.front() != 'x') continue;
    t.remove_prefix(1);
    const int h = number(t);
    if (h < 0 || t.empty() || t.front() != '/') continue;
    t.remove_prefix(1);
    p.cellW = w, p.cellH = h, p.cells = number(t);
  }
  if (p.frames <= 0) p.frames = p.cells > 0 ? p.cells : 1;
  return p;
}
}  // namespace boar_rows

// Every entry of a kind's picture list, in order.
template <class F>
constexpr void forEachBoarPicture(const BoarKind& k, F f) {
  std::string_view list = k.pictures;
  std::string_view seen = list.substr(0, 0);
  while (!list.empty()) {
    const size_t end = list.find(", ");
    const std::string_view item = list.substr(0, end);
    BoarPicture p = boar_rows::parse(item);
    // Listed before: an earlier entry of the same name.
    for (std::string_view s = seen; !s.empty() && !p.skull;) {
      const size_t e = s.find(", ");
      if (boar_rows::parse(s.substr(0, e)).name == p.name) p.again = true;
      s = e == std::string_view::npos ? std::string_view() : s.substr(e + 2);
    }
    f(p);
    seen = k.pictures.substr(0, static_cast<size_t>(item.data() - k.pictures.data()) + item.size());
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 2);
  }
}
// Every slot of a slot list ("0,1" gives 0 and 1).
template <class F>
constexpr void forEachBoarSlot(std::string_view slots, F f) {
  while (!slots.empty()) {
    const int s = boar_rows::number(slots);
    if (s < 0) return;
    f(s);
    if (!slots.empty()) slots.remove_prefix(1);
  }
}
// The file name of a picture name without its folder ("animMusuh_1_Idle_1"
// for "1_Idle_1" and for "extra/x/animMusuh_1_Idle_1"), in two parts: what
// goes before the name's last part, and that part.
struct BoarPictureStem {
  std::string_view lead, tail;
};
constexpr BoarPictureStem boarPictureStem(std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) return {"", name.substr(slash + 1)};
  return {"animMusuh_", name};
}
// The folder under the image folder of a plain stem: "enemy/musuh<N>/", N
// the number the stem begins with; "" for a path.
struct BoarPictureFolder {
  std::string_view lead, number;
};
constexpr BoarPictureFolder boarPictureFolder(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return {"", ""};
  size_t d = 0;
  while (d < name.size() && boar_rows::isDigit(name[d])) ++d;
  return {"enemy/musuh", name.substr(0, d)};
}
// The picture in slot 0: what the cursor shows of a boar held in hand.
constexpr std::string_view boarFirstSlotName(const BoarKind& k) {
  std::string_view out;
  forEachBoarPicture(k, [&](const BoarPicture& p) {
    bool first = false;
    forEachBoarSlot(p.slots, [&](int s) { first = first || s == 0; });
    if (first && out.empty()) out = p.name;
  });
  return out;
}

// --- checks when it compiles ------------------------------------------------------

namespace boar_rows {
constexpr bool codesAreUnique() {
  for (size_t i = 0; i < std::size(kBoarKinds); ++i)
    for (size_t j = i + 1; j < std::size(kBoarKinds); ++j)
      if (kBoarKinds[i].code == kBoarKinds[j].code) return false;
  return true;
}
// A plain form is a kind, and it names its armoured form as its pair.
constexpr bool plainFormsAreKinds() {
  for (const auto& k : kBoarKinds) {
    if (!k.plainForm) continue;
    const BoarKind* p = boarKindOf(k.plainForm);
    if (!p || p->pair != k.code || k.pair != k.plainForm) return false;
  }
  return true;
}
constexpr bool bioIndicesFit() {
  for (const auto& k : kBoarKinds)
    if (k.bioIndex < 0 || k.bioIndex > 24) return false;
  return true;
}
}  // namespace boar_rows
static_assert(boar_rows::codesAreUnique(), "two rows of one boar code");
static_assert(boar_rows::plainFormsAreKinds(), "a plain form that is no kind, or does not pair back");
static_assert(boar_rows::bioIndicesFit(), "the bio book has 24 boar places");
static_assert(std::size(kBoarKinds) < 0x7fff);
