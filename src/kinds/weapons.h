// The weapon plants, one row each (and one for each form a plant leaves on
// the field): everything the game knows of a kind, read by the battle, the
// loaders, the cursor, the item names and the tools. Adding a weapon plant
// is a row here, its pictures in assets/manifest and its numbers in
// data/setting/design.txt (docs/adding.md, "Adding a weapon plant").
// Standard library only: this is the kinds floor, below the shell.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The plants' codes on the field, as the saves and the statistics write them.
enum WeaponCode : int {
  WEAPON_STAR_FRUIT = 211,
  WEAPON_TOMATO = 221,
  WEAPON_GREEN_PEPPER = 231,
  WEAPON_LONG_BEANS = 241,
  WEAPON_HAWTHORN = 251,
  WEAPON_RATTAN_TRAP = 261,
  WEAPON_RADISH = 271,
  WEAPON_CARROT = 281,
  WEAPON_PREDATOR_FLOWER = 282,
  WEAPON_TURNIP = 283,
  WEAPON_CACTUS = 284,
  WEAPON_DRAGON_FRUIT = 285,
  WEAPON_PINEAPPLE = 286,
  WEAPON_ONION = 287,
  WEAPON_PRICKLY_GRASS = 288,
  WEAPON_PAPAYA = 289,
  WEAPON_GINSENG = 290,
  WEAPON_CORN = 291,
  WEAPON_SNOW_PUMPKIN = 292,
  WEAPON_TREE_CONVOLUTION = 293,
  WEAPON_WATERMELON_FROZEN = 294,
  WEAPON_COCONUT_BOWLING = 295,
  WEAPON_TREE_FAN = 296,
  WEAPON_BANANA_CANNON = 297,
  // Second forms: they stand only on the field and read their parent's file.
  WEAPON_PAPAYA_BURST = 219,
  WEAPON_PUMPKIN_BURST = 229,
  WEAPON_BANANA_SHELL = 298,
  WEAPON_BANANA_FRAGMENTS = 299,
};

// The bags, as the slots, the rewards and the saves write them: the plant's
// code + 300.
enum WeaponBagCode : int {
  BAG_STAR_FRUIT = WEAPON_STAR_FRUIT + 300,
  BAG_TOMATO = WEAPON_TOMATO + 300,
  BAG_GREEN_PEPPER = WEAPON_GREEN_PEPPER + 300,
  BAG_LONG_BEANS = WEAPON_LONG_BEANS + 300,
  BAG_HAWTHORN = WEAPON_HAWTHORN + 300,
  BAG_RATTAN_TRAP = WEAPON_RATTAN_TRAP + 300,
  BAG_RADISH = WEAPON_RADISH + 300,
  BAG_CARROT = WEAPON_CARROT + 300,
  BAG_PREDATOR_FLOWER = WEAPON_PREDATOR_FLOWER + 300,
  BAG_TURNIP = WEAPON_TURNIP + 300,
  BAG_CACTUS = WEAPON_CACTUS + 300,
  BAG_DRAGON_FRUIT = WEAPON_DRAGON_FRUIT + 300,
  BAG_PINEAPPLE = WEAPON_PINEAPPLE + 300,
  BAG_ONION = WEAPON_ONION + 300,
  BAG_PRICKLY_GRASS = WEAPON_PRICKLY_GRASS + 300,
  BAG_PAPAYA = WEAPON_PAPAYA + 300,
  BAG_GINSENG = WEAPON_GINSENG + 300,
  BAG_CORN = WEAPON_CORN + 300,
  BAG_SNOW_PUMPKIN = WEAPON_SNOW_PUMPKIN + 300,
  BAG_TREE_CONVOLUTION = WEAPON_TREE_CONVOLUTION + 300,
  BAG_WATERMELON_FROZEN = WEAPON_WATERMELON_FROZEN + 300,
  BAG_COCONUT_BOWLING = WEAPON_COCONUT_BOWLING + 300,
  BAG_TREE_FAN = WEAPON_TREE_FAN + 300,
  BAG_BANANA_CANNON = WEAPON_BANANA_CANNON + 300,
  BAG_PAPAYA_BURST = WEAPON_PAPAYA_BURST + 300,
  BAG_PUMPKIN_BURST = WEAPON_PUMPKIN_BURST + 300,
  BAG_BANANA_SHELL = WEAPON_BANANA_SHELL + 300,
  BAG_BANANA_FRAGMENTS = WEAPON_BANANA_FRAGMENTS + 300,
};
// The empty bag slot: no picture, no price, no tooltip.
inline constexpr int WEAPON_BAG_EMPTY = 500;

// Which behaviour a kind runs each frame; src/battle/plants holds the
// function of each (with its boar-mania, special-game and catapult-game
// variants) in a table indexed by this, checked complete when it compiles.
enum class WeaponAct {
  Shooter,
  Lobber,
  Bomb,
  TwinShooter,
  Shield,
  Clamp,
  Pole,
  Missile,
  Eater,
  Mine,
  Thorns,
  Firearm,
  Blindly,
  Slower,
  Spikes,
  Explosive,
  ExplosiveBurst,
  Booster,
  MachineGun,
  SnowLobber,
  SnowBurst,
  Convolution,
  Freezer,
  Bowler,
  Fan,
  Cannon,
  CannonShell,
  CannonFragments,
};
inline constexpr std::size_t kWeaponActs = static_cast<std::size_t>(WeaponAct::CannonFragments) + 1;

// How a kind's shot flies: none, straight down the row, or thrown in an arc.
enum class WeaponFlight { None, Straight, Thrown };
// Where a kind is drawn among the boars of its row: behind them, in front,
// or in front but after the others in the last level of season 5.
enum class WeaponLayer { Behind, Front, FrontLate };

// A picture of kind k: "animSenjata_<k>_" + name, or name itself when it
// names another kind's picture.
struct TrapPic {
  const char* name = nullptr;
  int frames = 0;
};

// The shot a shooter makes: picture, start offsets (forward, backward),
// rotation at the start and per frame, frames, and the sound it hits with.
struct WeaponShot {
  const char* picture = nullptr;   // null: no shot of its own
  float dx = 0, dy = 0;            // forward start from the weapon's position
  float dxBack = 0;                // backward start x
  int rotation = 0, spin = 0;
  int frames = 1;
  const char* hitSound = "";       // "" hits silently
};

// The short picture played where its shot hits a boar.
struct WeaponHit {
  const char* picture = nullptr;   // null: none
  int frames = 0;
};

// Where the held bag's picture takes the pointer: (w/2 + dx, h + dy), or
// (w/2 + dx, h/2 + dy) when `middle`.
struct WeaponCursorHandle {
  int dx = 0, dy = -20;
  bool middle = false;
};

// The numbers of its work on the field, for the kinds whose actions read
// them: the frame its shot leaves on, the frame its blow sounds on (-1:
// silent), the steps of its roll, its throws' speeds by the columns to the
// boar, and a shift of its place. The reward's demonstration shows a few
// kinds at a pace of their own (`demoPace`).
struct WeaponPace {
  int shotFrame = 0;
  int soundFrame = 0;
  int rollStep = 0;
  int throwSpeeds[8] = {};
  float dx = 0;
};

// --- the row ----------------------------------------------------------------

// `pictures` and `sounds`: the loader's list for the plant's set (a second
// form loads with its parent). Each picture entry is a name, then optionally
//   WxH/n  a strip of n cells of W x H (none: a single picture)
//   m      default load flags (masked and filtered) instead of filtered
//   @      a file borrowed from another folder
// Names are "animSenjata_<k>_" + name unless they begin "weaponSenjata_",
// "effKena_Senjata_" or "bg_"; a name with a '/' is a path under the image
// folder. Sounds lie in "trap"; a name with a '/' under "./sounds//sfx/";
// "loop" after a name makes it loop.
struct WeaponKind {
  int code = 0;                    // WeaponCode
  int k = 0;                       // picture index: folder "senjata/senjata<k>"
  int parent = 0;                  // a second form's plant, 0 for a plant
  bool panel = true;               // a plant the chooser, the shop, the bio book and the rewards offer
  std::string_view name = {};      // "./setting/senjata_trap/" + name + ".txt"
  std::string_view bagName = {};   // tooltip and item name of its bag
  WeaponAct act = WeaponAct::Shooter;
  WeaponFlight flight = WeaponFlight::None;
  WeaponShot shot = {};
  WeaponHit hit = {};
  const char* cursor = "Idle_1";   // the strip the held bag shows (after "animSenjata_<k>_")
  WeaponCursorHandle cursorAt = {};
  bool loadsOnPickUp = false;      // its pictures load as its bag is picked up
  WeaponLayer layer = WeaponLayer::Behind;
  const char* pictures = "";
  const char* sounds = "";
  // The field's pictures and place.
  TrapPic idle[3] = {};
  TrapPic action[9] = {};
  TrapPic dead = {};
  float offX = 0, offY = 0;        // idle (and drawing) offset from the anchor
  float actX = 0, actY = 0;        // the Tomato's attacking place; else the same
  bool cellless = false;           // id 0, no grid write
  bool toDead = false;             // its dying animation shows the dead picture
  bool stopsOnDeath = false;       // its channels stop when it dies
  float loadingTime = 0;           // set-up loading, game seconds
  int stateact = 0;
  TrapPic shadow = {};             // the Coconut Bowling's
  WeaponPace pace = {};
  WeaponPace demoPace = {};
};

using WA = WeaponAct;
using WF = WeaponFlight;

// The plants in picture order (the panel, the bio book and the tools walk
// them so), then the second forms.
inline constexpr WeaponKind kWeaponRows[] = {
    {.code = WEAPON_STAR_FRUIT, .k = 1, .name = "Star Fruit", .bagName = "Star Fruit Weapon", .act = WA::Shooter,
     .flight = WF::Straight, .shot = {"weaponSenjata_1", 30, -59, 30, 0, 20, 1, "beatPig"},
     .hit = {"effKena_Senjata_1", 8},
     .loadsOnPickUp = true,
     .pictures = "Idle_1 75x94/15, Attack_1 75x94/15, weaponSenjata_1, effKena_Senjata_1 38x38/8",
     .sounds = "shoot, enemy/beatPig", .idle = {{"Idle_1", 15}}, .action = {{"Attack_1", 15}},
     .dead = {"Idle_1", 15}, .offX = -20, .offY = 15, .actX = -20, .actY = 15, .toDead = true, .stopsOnDeath = true,
     .pace = {.shotFrame = 7}, .demoPace = {.shotFrame = 6}},
    {.code = WEAPON_TOMATO, .k = 2, .name = "Tomato", .bagName = "Tomato Launcher", .act = WA::Lobber,
     .flight = WF::Thrown, .shot = {"weaponSenjata_2", 24, -68, -78, 35, 5, 1, "tomatoBeatPig"},
     .hit = {"effKena_Senjata_2", 8},
     .loadsOnPickUp = true,
     .pictures = "Idle_1 80x90/15, Attack_1 145x102/20, weaponSenjata_2, effKena_Senjata_2 38x38/8",
     .sounds = "tomatshoot, tomatoBeatPig", .idle = {{"Idle_1", 15}}, .action = {{"Attack_1", 20}},
     .dead = {"Attack_1", 20}, .offX = -26, .offY = 16, .actX = 2, .actY = 18, .toDead = true, .stopsOnDeath = true},
    {.code = WEAPON_GREEN_PEPPER, .k = 3, .name = "Green Pepper", .bagName = "Green Pepper Bomb", .act = WA::Bomb,
     .loadsOnPickUp = true, .layer = WeaponLayer::Front, .pictures = "Idle_1 277x149/27, Dead_1 277x149/5",
     .sounds = "greenPapperOpen, greenPapperExplode",
     .idle = {{"Idle_1", 27}}, .action = {{"Idle_1", 27}}, .dead = {"Dead_1", 5}, .offX = -27, .offY = 18,
     .actX = -27, .actY = 18, .toDead = true},
    {.code = WEAPON_LONG_BEANS, .k = 4, .name = "Long Beans", .bagName = "Long Beans Dual Guns",
     .act = WA::TwinShooter, .flight = WF::Straight, .shot = {"weaponSenjata_4", 28, -75, -28, 0, 0, 1, ""},
     .hit = {"effKena_Senjata_4", 8},
     .loadsOnPickUp = true,
     .pictures = "Idle_1 92x92/15, Attack_1 92x92/30, Attack_2 92x92/30, Attack_3 92x92/30, weaponSenjata_4, "
                 "effKena_Senjata_4 38x38/8",
     .sounds = "longBeanShoot", .idle = {{"Idle_1", 15}},
     .action = {{"Attack_1", 30}, {"Attack_2", 30}, {"Attack_3", 30}}, .dead = {"Idle_1", 15}, .offX = -25,
     .offY = 15, .actX = -25, .actY = 15, .toDead = true, .stopsOnDeath = true},
    {.code = WEAPON_HAWTHORN, .k = 5, .name = "Hawthorn", .bagName = "Hawthorn Shield", .act = WA::Shield,
     .loadsOnPickUp = true, .pictures = "Idle_1 91x84/15, Idle_2 91x79/15, Idle_3 91x65/15", .sounds = "hawthornBeat",
     .idle = {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}},
     .action = {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, .dead = {"Idle_1", 15}, .offX = -20, .offY = 15,
     .actX = -20, .actY = 15, .pace = {.soundFrame = 8}, .demoPace = {.soundFrame = -1, .dx = -10}},
    {.code = WEAPON_RATTAN_TRAP, .k = 6, .name = "Rattan Trap", .bagName = "Rattan Clamp", .act = WA::Clamp,
     .loadsOnPickUp = true, .pictures = "Idle_1 89x64/40, Attack_1 89x64/4, Dead_1 89x64/2",
     .sounds = "rattanOpen, rattanClamp",
     .idle = {{"Idle_1", 40}}, .action = {{"Attack_1", 4}}, .dead = {"Dead_1", 2}, .offX = -25, .offY = 17,
     .actX = -25, .actY = 17, .loadingTime = 6},
    {.code = WEAPON_RADISH, .k = 7, .name = "Radish", .bagName = "Radish Pole", .act = WA::Pole,
     .pictures = "Idle_1 62x170/15, Idle_2 62x170/15, Idle_3 62x170/15, GoDown_1 62x170/5, GoDown_2 62x170/5, "
                 "GoDown_3 62x170/5, Hide_1 61x54/15, Hide_3 61x54/15",
     .sounds = "radish", .idle = {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}},
     .action = {{"GoDown_1", 5}, {"GoDown_2", 5}, {"GoDown_3", 5}, {"Hide_1", 15}, {"Hide_1", 15}, {"Hide_3", 15}},
     .dead = {"Idle_3", 15}, .offX = -25, .offY = 15, .actX = -25, .actY = 15, .stateact = 2511},
    {.code = WEAPON_CARROT, .k = 8, .name = "Carrot", .bagName = "Carrot Missile", .act = WA::Missile,
     .hit = {"effKena_Senjata_8", 5},
     .pictures = "Idle_1 60x103/15, Attack_1 60x103/15, GoDown_1 60x103/5, Hide_1 39x30/15, "
                 "weaponSenjata_8 50x11/4, effKena_Senjata_8 78x84/5",
     .sounds = "carrotShoot, carrotFly, carrotBeat, carrotDown, carrotUp", .idle = {{"Idle_1", 15}},
     .action = {{"Attack_1", 15}, {"GoDown_1", 5}, {"Hide_1", 15}}, .dead = {"Idle_1", 15}, .offX = -25,
     .offY = 15, .actX = -25, .actY = 15},
    {.code = WEAPON_PREDATOR_FLOWER, .k = 9, .name = "Bunga Pemangsa", .bagName = "Flowers Predators",
     .act = WA::Eater, .cursorAt = {-10, -20, false},
     .pictures = "Idle_1 95x116/20, Attack_1 177x127/15, Attack_2 92x109/40, Attack_3 100x123/30, "
                 "Attack_4 178x127/15",
     .sounds = "predatorFlowerEat, predatorFlowerChew loop, predatorFlowerSwallow", .idle = {{"Idle_1", 20}},
     .action = {{"Attack_1", 15}, {"Attack_2", 40}, {"Attack_3", 30}, {"Attack_4", 15}}, .dead = {"Idle_1", 20},
     .offX = -25, .offY = 15, .actX = -25, .actY = 15},
    {.code = WEAPON_TURNIP, .k = 10, .name = "Turnip", .bagName = "Turnip Mine", .act = WA::Mine,
     .cursor = "Attack_2", .pictures = "Hide_1 61x54/15, Attack_1 195x139/5, Attack_2 193x112/15",
     .sounds = "turnipBip, turnipFlyUp, turnipExplode", .idle = {{"Hide_1", 15}},
     .action = {{"Attack_1", 5}, {"Attack_2", 15}}, .dead = {"Hide_1", 15}, .offX = -25, .offY = 0, .actX = -25,
     .actY = 0, .loadingTime = 3},
    {.code = WEAPON_CACTUS, .k = 11, .name = "Cactus", .bagName = "Cactus Holder", .act = WA::Thorns,
     .pictures = "Idle_1 106x153/15, Idle_2 106x153/15, Idle_3 83x142/15", .sounds = "cactusBeat",
     .idle = {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}},
     .action = {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, .dead = {"Idle_3", 15}, .offX = -25, .offY = 15,
     .actX = -25, .actY = 15},
    {.code = WEAPON_DRAGON_FRUIT, .k = 12, .name = "Dragon Fruit", .bagName = "Dragon Fruit Firearm",
     .act = WA::Firearm, .flight = WF::Straight,
     .shot = {"weaponSenjata_12", 30, -58, 30, 0, 0, 3, "dragonFruitBeatPig"}, .hit = {"effKena_Senjata_12", 4},
     .pictures = "Idle_1 72x101/15, Attack_1 72x107/15, weaponSenjata_12 41x23/3 m, "
                 "effKena_Senjata_12 87x84/4 m",
     .sounds = "dragonFruitShoot, dragonFruitBeatPig", .idle = {{"Idle_1", 15}}, .action = {{"Attack_1", 15}},
     .dead = {"Idle_1", 15}, .offX = -26, .offY = 15, .actX = -26, .actY = 15},
    {.code = WEAPON_PINEAPPLE, .k = 13, .name = "Pineapple", .bagName = "Pineapple Blindly", .act = WA::Blindly,
     .flight = WF::Straight, .shot = {"weaponSenjata_13", 0, 0, 0, 0, 0, 1, ""}, .hit = {"effKena_Senjata_1", 8},
     .pictures = "Idle_1 62x98/15, Attack_1 62x98/15, weaponSenjata_13, "
                 "senjata/senjata1/effKena_Senjata_1 38x38/8 @",
     .sounds = "pineapleShoot", .idle = {{"Idle_1", 15}}, .action = {{"Attack_1", 15}}, .dead = {"Idle_1", 15},
     .offX = -26, .offY = 15, .actX = -26, .actY = 15, .toDead = true},
    {.code = WEAPON_ONION, .k = 14, .name = "Onion", .bagName = "Onion Slower", .act = WA::Slower,
     .pictures = "Idle_1 101x129/15, Idle_2 101x129/15, Idle_3 101x129/15", .sounds = "onionSniff",
     .idle = {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, .dead = {"Idle_2", 15}, .offX = -15, .offY = 15,
     .actX = -15, .actY = 15},
    {.code = WEAPON_PRICKLY_GRASS, .k = 15, .name = "Prickly Grass", .bagName = "Prickly Grass", .act = WA::Spikes,
     .pictures = "Idle_1 85x36/15, Attack_1 85x56/15", .sounds = "prinklyGrass", .idle = {{"Idle_1", 15}},
     .action = {{"Attack_1", 15}}, .dead = {"Idle_1", 15}, .offX = -24, .offY = 25, .actX = -24, .actY = 25},
    {.code = WEAPON_PAPAYA, .k = 16, .name = "Papaya", .bagName = "Papaya Explosive", .act = WA::Explosive,
     .cursor = "Attack_1", .cursorAt = {0, 40, true}, .layer = WeaponLayer::Front,
     .pictures = "Attack_1 291x272/21, Attack_2 219x126/8",
     .sounds = "papayaExplode", .idle = {{"Attack_1", 21}}, .action = {{"Attack_1", 21}}, .offX = -30,
     .offY = 105, .actX = -30, .actY = 105, .stateact = 2511},
    // The table's "Idle_1, Attach_1 118x165/60": both strips take the size.
    {.code = WEAPON_GINSENG, .k = 17, .name = "Ginseng", .bagName = "Mighty Ginseng", .act = WA::Booster,
     .pictures = "Idle_1 118x165/60, Attach_1 118x165/60", .sounds = "ginsengPower", .idle = {{"Attach_1", 60}},
     .action = {{"Attach_1", 60}}, .offX = -25, .offY = 30, .actX = -25, .actY = 30},
    {.code = WEAPON_CORN, .k = 18, .name = "Corn", .bagName = "Corn Machine Gun", .act = WA::MachineGun,
     .flight = WF::Straight, .shot = {"weaponSenjata_18", 20, -65, 20, 0, 0, 1, ""},
     .hit = {"effKena_Senjata_1", 8}, .cursorAt = {-10, -20, false},
     .pictures = "Idle_1 111x115/15, Attack_1 111x115/40, WeaponUp_1 111x115/10, WeaponDown_1 111x115/25, "
                 "weaponSenjata_18, senjata/senjata1/effKena_Senjata_1 38x38/8 @",
     .sounds = "corn_shoot, corn_reload", .idle = {{"Idle_1", 15}},
     .action = {{"Attack_1", 40}, {"WeaponUp_1", 10}, {"WeaponDown_1", 25}}, .dead = {"Idle_1", 15}, .offX = -5,
     .offY = 25, .actX = -5, .actY = 25, .toDead = true},
    {.code = WEAPON_SNOW_PUMPKIN, .k = 19, .name = "Snow Pumpkin", .bagName = "Snow Pumpkin", .act = WA::SnowLobber,
     .flight = WF::Thrown, .shot = {"weaponSenjata_19", 24, -80, 24, 35, 5, 1, "pumpkinBeat"},
     .pictures = "Idle_1 71x84/15, Attack_1 71x84/15, Attack_2 212x353/9, weaponSenjata_19 m",
     .sounds = "pumpkinShoot, pumpkinBeat", .idle = {{"Idle_1", 15}}, .action = {{"Attack_1", 15}},
     .dead = {"Idle_1", 15}, .offX = -26, .offY = 15, .actX = -26, .actY = 15, .toDead = true,
     .pace = {.throwSpeeds = {7, 11, 14, 17, 19, 21, 23, 25}},
     .demoPace = {.throwSpeeds = {6, 10, 13, 16, 18, 20, 22, 24}}},
    {.code = WEAPON_TREE_CONVOLUTION, .k = 20, .name = "Tree Convolution", .bagName = "Convolution Tree",
     .act = WA::Convolution,
     .pictures = "Idle_1 72x102/15, Idle_2 72x101/15, Attack_Front_1 130x107/15, Attack_Front_2 218x107/15, "
                 "Attack_Front_3 275x107/15, Attack_Up_1 102x116/15, Attack_Up_2 210x129/15, "
                 "Attack_Up_3 264x137/15, Attack_Down_1 102x110/15, Attack_Down_2 195x144/15, "
                 "Attack_Down_3 228x148/15",
     .sounds = "convolutionAttack, convolutionDisappear", .idle = {{"Idle_1", 15}, {"Idle_2", 15}},
     .action = {{"Attack_Front_1", 15}, {"Attack_Front_2", 15}, {"Attack_Front_3", 15}, {"Attack_Up_1", 15},
                {"Attack_Up_2", 15}, {"Attack_Up_3", 15}, {"Attack_Down_1", 15}, {"Attack_Down_2", 15},
                {"Attack_Down_3", 15}},
     .dead = {"animSenjata_11_Idle_3", 15}, .offX = -23, .offY = 15, .actX = -23, .actY = 15, .toDead = true},
    {.code = WEAPON_WATERMELON_FROZEN, .k = 21, .name = "Watermelon Frozen", .bagName = "Watermelon Frozen",
     .act = WA::Freezer, .cursor = "Attack_1", .cursorAt = {0, 60, true},
     .pictures = "Attack_1 276x226/15, bg_maskeffect_frozen", .sounds = "watermelonExplode",
     .idle = {{"Attack_1", 15}}, .action = {{"Attack_1", 15}}, .dead = {"Attack_1", 15}, .offX = -26, .offY = 50,
     .actX = -26, .actY = 50, .stateact = 2511},
    // The table's "Idle_1, Walk_1, Dead_1 119x133/10": all three take the size.
    {.code = WEAPON_COCONUT_BOWLING, .k = 22, .name = "Coconut Bowling", .bagName = "Coconut Bowling",
     .act = WA::Bowler,
     .layer = WeaponLayer::Front,
     .pictures = "Idle_1 119x133/10, Walk_1 119x133/10, Dead_1 119x133/10, Shadow_1 64x11/15",
     .sounds = "coconutRoling loop", .idle = {{"Walk_1", 1}}, .action = {{"Walk_1", 1}}, .dead = {"Dead_1", 10},
     .offX = -26, .offY = -26, .actX = -26, .actY = -26, .cellless = true, .toDead = true, .stopsOnDeath = true,
     .stateact = 2511, .shadow = {"Shadow_1", 15}, .pace = {.rollStep = 12}, .demoPace = {.rollStep = 8}},
    {.code = WEAPON_TREE_FAN, .k = 23, .name = "Tree Fan", .bagName = "Ravenala", .act = WA::Fan,
     .cursorAt = {5, -40, false}, .pictures = "Idle_1 58x104/15, Attack_1 73x275/5", .sounds = "treeFan",
     .idle = {{"Idle_1", 15}}, .action = {{"Attack_1", 5}}, .dead = {"Idle_1", 15}, .offX = -26, .offY = 35,
     .actX = -26, .actY = 35},
    {.code = WEAPON_BANANA_CANNON, .k = 24, .name = "Banana Cannon", .bagName = "Banana Cannon", .act = WA::Cannon,
     .pictures = "Idle_1 80x114/15, Idle_2 80x68/15, Idle_3 80x114/15, Attack_1 93x303/15, "
                 "Explode_1 195x294/12, Explode_2 138x92/8, CrossHair",
     .sounds = "bananaKlik, bananaShoot, banana_reload, bananaDrop",
     .idle = {{"Idle_1", 15}, {"Idle_2", 15}, {"Idle_3", 15}}, .action = {{"Attack_1", 15}},
     .dead = {"Idle_1", 15}, .offX = -26, .offY = 15, .actX = -26, .actY = 15, .toDead = true},
    // Second forms.
    {.code = WEAPON_PAPAYA_BURST, .k = 16, .parent = WEAPON_PAPAYA, .act = WA::ExplosiveBurst,
     .layer = WeaponLayer::Front, .idle = {{"Attack_2", 8}}, .action = {{"Attack_2", 8}}, .offX = -27, .offY = 25,
     .actX = -27, .actY = 25,
     .cellless = true},
    {.code = WEAPON_PUMPKIN_BURST, .k = 19, .parent = WEAPON_SNOW_PUMPKIN, .act = WA::SnowBurst,
     .layer = WeaponLayer::FrontLate, .idle = {{"Attack_2", 9}}, .action = {{"Attack_2", 9}}, .offX = -40,
     .offY = 150, .actX = -40, .actY = 150,
     .cellless = true},
    {.code = WEAPON_BANANA_SHELL, .k = 24, .parent = WEAPON_BANANA_CANNON, .act = WA::CannonShell,
     .layer = WeaponLayer::FrontLate, .idle = {{"Explode_1", 12}}, .action = {{"Explode_1", 12}}, .offX = -27,
     .offY = 25, .actX = -27, .actY = 25,
     .cellless = true},
    {.code = WEAPON_BANANA_FRAGMENTS, .k = 24, .parent = WEAPON_BANANA_CANNON, .act = WA::CannonFragments,
     .layer = WeaponLayer::FrontLate, .idle = {{"Explode_2", 8}}, .action = {{"Explode_2", 8}}, .offX = -27,
     .offY = 25, .actX = -27, .actY = 25,
     .cellless = true},
};

// --- looking a kind up ---------------------------------------------------------

// The row of a field code; null for a code no weapon has.
constexpr const WeaponKind* weaponRowOf(int code) {
  for (const auto& w : kWeaponRows)
    if (w.code == code) return &w;
  return nullptr;
}
// A kind's bag: its code + 300.
constexpr int weaponBagOf(int code) { return code + 300; }

// The plants, in picture order, and of them the panel's weapons: those the
// chooser, the shop, the bio book and the rewards offer (a plant of the
// levels alone is handed out by a level's bags).
constexpr std::size_t countPlants(bool panelOnly) {
  std::size_t n = 0;
  for (const auto& w : kWeaponRows) n += w.parent == 0 && (w.panel || !panelOnly);
  return n;
}
inline constexpr std::size_t kWeaponPlants = countPlants(false);
inline constexpr std::size_t kPanelWeapons = countPlants(true);

// A plant's short form: picture index, name, weapon and bag codes.
struct WeaponKindInfo {
  int k;                   // picture index
  std::string_view name;   // "./setting/senjata_trap/" + name + ".txt"
  int weaponCode;
  int bagCode;             // weapon code + 300
  bool panel;
};
inline constexpr std::array<WeaponKindInfo, kWeaponPlants> kWeaponKinds = [] {
  std::array<WeaponKindInfo, kWeaponPlants> out{};
  std::size_t i = 0;
  for (const auto& w : kWeaponRows)
    if (w.parent == 0) out[i++] = {w.k, w.name, w.code, weaponBagOf(w.code), w.panel};
  return out;
}();

// Second forms: they stand only on the field, have no bag in the panel and
// read their parent's statistics file.
struct WeaponSecondForm {
  int weaponCode;
  int bagCode;
  int parentCode;
};
inline constexpr std::array<WeaponSecondForm, std::size(kWeaponRows) - kWeaponPlants> kWeaponSecondForms = [] {
  std::array<WeaponSecondForm, std::size(kWeaponRows) - kWeaponPlants> out{};
  std::size_t i = 0;
  for (const auto& w : kWeaponRows)
    if (w.parent != 0) out[i++] = {w.code, weaponBagOf(w.code), w.parent};
  return out;
}();

constexpr const WeaponKindInfo* weaponKindOfName(std::string_view name) {
  for (const auto& w : kWeaponKinds)
    if (w.name == name) return &w;
  return nullptr;
}
// The panel weapon of a picture index; null when none has it.
constexpr const WeaponKindInfo* weaponKindOfPicture(int k) {
  for (const auto& w : kWeaponKinds)
    if (w.k == k) return &w;
  return nullptr;
}
// A code's plant: a second form's is its parent's.
constexpr const WeaponKindInfo* weaponKindOfCode(int weaponCode) {
  for (const auto& s : kWeaponSecondForms)
    if (s.weaponCode == weaponCode) weaponCode = s.parentCode;
  for (const auto& w : kWeaponKinds)
    if (w.weaponCode == weaponCode) return &w;
  return nullptr;
}
constexpr bool isWeaponSecondForm(int weaponCode) {
  for (const auto& s : kWeaponSecondForms)
    if (s.weaponCode == weaponCode) return true;
  return false;
}
// Bag code to weapon code, second forms included; 0 when unknown.
constexpr int weaponCodeOfBag(int bagCode) {
  for (const auto& w : kWeaponRows)
    if (weaponBagOf(w.code) == bagCode) return w.code;
  return 0;
}
// Where a kind is drawn; behind for a code no weapon has.
constexpr WeaponLayer weaponLayerOf(int code) {
  const WeaponKind* w = weaponRowOf(code);
  return w ? w->layer : WeaponLayer::Behind;
}
// How a kind's shot flies; None for a code no weapon has.
constexpr WeaponFlight weaponFlightOf(int code) {
  const WeaponKind* w = weaponRowOf(code);
  return w ? w->flight : WeaponFlight::None;
}

// The bag codes run from the lowest plant's to the highest's; the codes
// between are read as bags (a save, a slot or a chest holding one that no plant has
// finds no row and shows nothing).
inline constexpr int kFirstWeaponBag = [] {
  int lo = weaponBagOf(kWeaponKinds[0].weaponCode);
  for (const auto& w : kWeaponKinds) lo = std::min(lo, w.bagCode);
  return lo;
}();
inline constexpr int kLastWeaponBag = [] {
  int hi = weaponBagOf(kWeaponKinds[0].weaponCode);
  for (const auto& w : kWeaponKinds) hi = std::max(hi, w.bagCode);
  return hi;
}();
constexpr bool isWeaponBag(int code) { return code >= kFirstWeaponBag && code <= kLastWeaponBag; }
