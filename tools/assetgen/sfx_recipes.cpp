// The effects' recipes: one row a file, what it is made of. The length is
// the manifest's; the voices' knobs are explained in sfx.h.
#include <algorithm>

#include "assetgen/sfx.h"

namespace assetgen {

namespace {

using F = SfxFamily;
using V = Voice;

// Each kind its own voice: pitch (Hz), head size (formants over it), breath, pace.
constexpr Throat kPig{105, 1.0f, 0.35f, 4};       // every boar's shared calls
constexpr Throat kPigSmall{125, 0.95f, 0.4f, 5};  // the second sniffer
constexpr Throat kAxe{68, 1.35f, 0.45f, 2.5f};    // the executioner: deep and slow
constexpr Throat kArmour{82, 1.2f, 0.3f, 3};      // the armoured boar: dark, tight
constexpr Throat kYeti{58, 1.5f, 0.55f, 2};       // the yeti boar: huge, breathy
constexpr Throat kRoller{92, 1.1f, 0.45f, 4};     // the rolling boar
constexpr Throat kBoss{48, 1.6f, 0.45f, 3};       // the boss: the lowest of all
constexpr Throat kMenuPigs{115, 0.95f, 0.35f, 5}; // a crowd of boars
constexpr Throat kGoat{320, 1.0f, 0.25f, 4};
constexpr Throat kHen{560, 1.0f, 0.4f, 6};

const std::vector<SfxFamilyRule> kRules = {
    // family     name       ms          LUFS   bare tone allowed
    {F::Click, "click", 30, 150, -27, true},      // the interface: under the music
    {F::Tick, "tick", 40, 200, -25, true},
    {F::Chime, "chime", 250, 2000, -21, true},    // rewards, coins, stars
    {F::Magic, "magic", 500, 1500, -21, false},
    {F::Impact, "impact", 120, 900, -15, false},  // hits: clearly over the music
    {F::Shot, "shot", 120, 1800, -17, false},     // launches, throws, whooshes
    {F::Tool, "tool", 300, 1500, -19, false},
    {F::Water, "water", 800, 3000, -20, false},
    {F::Eat, "eat", 300, 1000, -18, false},
    {F::Blast, "blast", 1000, 4500, -12, false},  // loud, never startling
    {F::Machine, "machine", 500, 3000, -19, false},
    {F::Weather, "weather", 1500, 8000, -23, false},   // beds under the battle, long enough not to be heard repeating
    {F::Farm, "farm", 900, 3500, -20, false},
    {F::Boar, "boar", 400, 2000, -16, false},
    {F::Alarm, "alarm", 1000, 2000, -18, false},
    {F::Cue, "cue", 600, 2500, -14, true},          // the start, the title, a goal: over the music
};

const std::vector<SfxRecipe> kRecipes = {
    // file                               family     voice         pitch  a     b     throat  loops
    // Plants and weapons: launches, their hits, their own tricks.
    {"trap/shoot",                        F::Shot,   V::Puff,      380},            // a hollow "thoop"
    {"trap/tomatshoot",                   F::Shot,   V::Splat,     180, 0.4f, 0.1f},   // a soft wet lob
    {"trap/tomatoBeatPig",                F::Impact, V::Pulp,      300, 0.3f},      // the tomato splats on the boar
    {"trap/greenPapperOpen",              F::Shot,   V::Snap,      260, 1},
    {"trap/greenPapperExplode",           F::Blast,  V::Pod,       1800, 0.7f, 0, {}, false, -2},     // the pod bursts, its seeds fizz
    {"trap/longBeanShoot",                F::Shot,   V::Twang,     180, 0.25f, 0.6f},
    {"trap/hawthornBeat",                 F::Impact, V::Prick,     2600, 0.3f},
    {"trap/rattanOpen",                   F::Shot,   V::Snap,      180, 1},
    {"trap/rattanClamp",                  F::Impact, V::Snap,      220, 1},
    {"trap/radish",                       F::Impact, V::Crunch,    900, 300, 1},   // the pole sinks into the soil
    {"trap/carrotShoot",                  F::Shot,   V::Snap,      200, 0},         // the launcher's catch lets go
    {"trap/carrotFly",                    F::Shot,   V::Whoosh,    500, 2600, 2},   // the carrot missile lifting off, rising
    {"trap/carrotBeat",                   F::Impact, V::Thud,      120, 1500, 0.08f},
    {"trap/carrotDown",                   F::Shot,   V::Whistle,   1800, 700, 0},
    {"trap/carrotUp",                     F::Shot,   V::Whoosh,    400, 2000, 2},
    {"trap/predatorFlowerEat",            F::Eat,    V::Chomp,     900},
    {"trap/predatorFlowerChew",           F::Eat,    V::Chew,      1600, 5},
    {"trap/predatorFlowerSwallow",        F::Eat,    V::Swallow,   140},
    {"trap/turnipBip",                    F::Tick,   V::Tick,      1500},          // the turnip bomb's fuse beep
    {"trap/turnipFlyUp",                  F::Shot,   V::Whoosh,    300, 1800, 1.2f},
    {"trap/turnipExplode",                F::Blast,  V::Clods,     50, 35, 0, {}, false, -1.5f},   // soil thrown up and raining down
    {"trap/cactusBeat",                   F::Impact, V::Prick,     3200, 0.5f},
    {"trap/dragonFruitShoot",             F::Shot,   V::Thrust,    250, 80},       // a gout of fire
    {"trap/dragonFruitBeatPig",           F::Impact, V::Explosion, 80, 0.1f, 2},
    {"trap/pineapleShoot",                F::Shot,   V::Cannon,    90, 0.3f},
    {"trap/onionSniff",                   F::Boar,   V::Sniff,     0, 3, 1, kPig},  // a boar noses the onion: yuck
    {"trap/prinklyGrass",                 F::Impact, V::Prick,     2200, 0.9f},
    {"trap/papayaExplode",                F::Blast,  V::Explosion, 55, 0.55f, 1},
    {"trap/ginsengPower",                 F::Magic,  V::Sparkle,   1500, 2, 0.4f},
    {"trap/corn_shoot",                   F::Shot,   V::Pop,       180, 2200, 3},
    {"trap/corn_reload",                  F::Shot,   V::Reload,    2200, 2, 0.05f},
    {"trap/pumpkinShoot",                 F::Shot,   V::Twang,     90, 0.3f, 0.6f},   // a catapult's arm thrums, the pumpkin flies
    {"trap/pumpkinBeat",                  F::Impact, V::Splat,     70, 0.8f, 0.12f},
    {"trap/convolutionAttack",            F::Shot,   V::Snap,      350, 0},        // the vine's whip
    {"trap/convolutionDisappear",         F::Magic,  V::Sparkle,   1100, -1.5f, 0.6f},
    {"trap/watermelonExplode",            F::Blast,  V::Pulp,      250, 1},         // a wet burst
    {"trap/coconutRoling",                F::Machine,V::Rolling,   110, 6, 2, {}, true},   // replayed as it rolls
    {"trap/treeFan",                      F::Shot,   V::Whirl,     9, 900, 0.6f},
    {"trap/bananaKlik",                   F::Shot,   V::Reload,    2500, 1, 0.03f},
    {"trap/bananaShoot",                  F::Shot,   V::Twang,     140, 0.12f, 0.9f},   // slung, not fired
    {"trap/banana_reload",                F::Shot,   V::Reload,    1700, 3, 0.06f},
    {"trap/bananaDrop",                   F::Impact, V::Splat,     150, 0.3f, 0.15f},  // the peel lands
    // Boars: their calls, their gear, hits on them.
    {"enemy/beatPig",                     F::Impact, V::Grunt,     0, 1, 1, kPig},
    {"enemy/pigArrowShoot",               F::Shot,   V::Twang,     220, 0.3f, 0.7f},
    {"enemy/pigArrowBeat",                F::Impact, V::Knock,     300, 0.06f, 1},
    {"enemy/shieldBeat",                  F::Impact, V::Plate,     430, 0.09f, 0},  // a bright plate, its rim rattling
    {"enemy/pigMetalHead",                F::Impact, V::Clang,     620, 0.25f, 0.9f},
    {"enemy/skateboardRun",               F::Machine,V::Rolling,   90, 5, 0},
    {"enemy/skateboardJump",              F::Shot,   V::Knock,     250, 0.05f, 2},
    {"enemy/skateboardBeat",              F::Impact, V::Knock,     180, 0.08f, 1},
    {"enemy/drillInToGround",             F::Machine,V::Drill,     220, 1},
    {"enemy/drillBeatRadish",             F::Machine,V::Drill,     260, 0},
    {"enemy/drillUp",                     F::Machine,V::Drill,     220, -1},
    {"enemy/enggrangHit",                 F::Impact, V::Knock,     160, 0.1f, 1},    // a blow on the stilts
    {"enemy/skydivingDropDown",           F::Shot,   V::Whirl,     7, 700, 0.5f},     // the canopy flutters
    {"enemy/roketFly",                    F::Machine,V::Thrust,    180, 60, 0, {}, true},   // replayed while it flies
    {"enemy/roketDropDown",               F::Shot,   V::Whistle,   1600, 500, 1},
    {"enemy/roketBoom",                   F::Blast,  V::Explosion, 90, 0.5f, 3, {}, false, -2},  // a rocket: sharper, its casing rattling down
    {"enemy/treasureDisapear",            F::Magic,  V::Sparkle,   1800, -2, 0.3f},
    {"enemy/rompiBeat",                   F::Impact, V::Thud,      100, 900, 0.1f},   // the padded vest
    {"enemy/springJump",                  F::Shot,   V::Spring,    180, 1, 0},
    {"enemy/springBeat",                  F::Impact, V::Clang,     260, 0.3f, 0.7f},   // the coil struck, not bouncing
    {"enemy/rollingDown",                 F::Machine,V::Rolling,   70, 3, 0, {}, true},   // replayed as it rolls
    {"enemy/woarrAttack",                 F::Boar,   V::Roar,      0, 4, 0, kRoller},   // rising and falling as it charges
    {"enemy/bomberComein",                F::Machine,V::Engine,    38, 2, 0.6f},
    {"enemy/bommberExplode",              F::Blast,  V::Explosion, 50, 0.9f, 2},
    {"enemy/boomerang",                   F::Shot,   V::Whirl,     12, 1200, 0.8f},
    {"enemy/ironvest_boar",               F::Impact, V::Plate,     190, 0.08f, 1},  // heavy iron over a body
    {"enemy/papanMeluncur",               F::Machine,V::Rolling,   120, 0, 1},       // the board slides
    {"enemy/papanBentur",                 F::Impact, V::Knock,     220, 0.07f, 1},
    {"enemy/transparanSound",             F::Magic,  V::Sparkle,   900, 1.5f, 0.7f},
    {"enemy/carStart",                    F::Machine,V::Engine,    30, 1, 0.8f},
    {"enemy/carMove",                     F::Machine,V::Engine,    32, 3, 0.3f, {}, true},
    {"enemy/pigShock",                    F::Boar,   V::Squeal,    0, 3, 0, kPig},
    {"enemy/carBeat",                     F::Impact, V::Dent,      210, 0.8f},
    {"enemy/carExplode",                  F::Blast,  V::Explosion, 40, 0.85f, 3},
    {"enemy/yetiComein",                  F::Boar,   V::Roar,      0, 2, 0, kYeti},
    {"enemy/yettyShoot",                  F::Shot,   V::Whoosh,    800, 300, 1},     // a snowball thrown
    {"enemy/algojo",                      F::Boar,   V::Laugh,     0, 3, 0, kAxe},
    {"enemy/algojoHit",                   F::Impact, V::Body,      90, 2200, 1, kAxe},   // a blow into his bulk
    {"enemy/algojoDie",                   F::Boar,   V::Squeal,    0, 1, 0, kAxe},
    {"enemy/zirahCome",                   F::Boar,   V::Grunt,     0, 2, 0, kArmour},
    {"enemy/zirahAttack",                 F::Boar,   V::Roar,      0, 0, 0, kArmour},
    {"enemy/zirahBeat",                   F::Impact, V::Mail,      2800, 45},       // the chain mail jingles
    {"enemy/zirahDeath",                  F::Boar,   V::Roar,      0, 2, 0, kArmour},   // the armoured boar howls as it falls
    {"enemy/boss/bossmovingsmoke",        F::Machine,V::Steam,     1800, 2.5f},     // the ship's stack puffs
    {"enemy/boss/bossroar_level5",        F::Boar,   V::Roar,      0, 4, 0, kBoss},
    {"enemy/boss/tongkatboss",            F::Impact, V::Staff,     480, 2},         // the staff cracks down
    {"enemy/boss/bossturunkapal",          F::Impact, V::Landing,   50, 2},          // landing off the ship
    {"enemy/boss/bossketawaturundarikapal", F::Boar, V::Laugh,     0, 5, 2, kBoss},
    {"enemy/boss/bossketawagameover",     F::Boar,   V::Laugh,     0, 4, 1, kBoss, true},
    {"enemy/boss/kambingditangkapboss",   F::Farm,   V::Bleat,     0, 3, 0, kGoat, true},
    {"enemy/boss/gameover",               F::Boar,   V::Roar,      0, 3, 0, kBoss},
    {"enemy/sirene1",                     F::Alarm,  V::Siren,     500, 1100, 1},
    {"enemy/sireneWave",                  F::Alarm,  V::Siren,     450, 900, 2},
    {"enemy/pigsnif1",                    F::Boar,   V::Sniff,     0, 2, 0, kPig},
    {"enemy/pigsnif2",                    F::Boar,   V::Sniff,     0, 3, 0, kPigSmall},
    {"enemy/pigAttackPlant",              F::Eat,    V::Chew,      1300, 6, 1},
    {"enemy/pigDie",                      F::Boar,   V::Squeal,    0, 1, 0, kPig},
    {"enemy/pigfalling",                  F::Boar,   V::Squeal,    0, 4, 0, kPig},
    {"enemy/pigBurning",                  F::Boar,   V::Squeal,    0, 2, 0, kPig},
    // Menus and the interface.
    {"menubutton_rollover1",              F::Click,  V::Click,     2400, 0.2f},
    {"menubutton_rollover2",              F::Click,  V::Click,     2000, 0.2f},
    {"bossmenu_roar",                     F::Boar,   V::Roar,      0, 0, 0, kBoss},
    {"pigsmenu_roar",                     F::Boar,   V::Roar,      0, 1, 0, kMenuPigs},
    {"common/button1",                    F::Click,  V::Click,     1500, 0.8f},
    {"common/select",                     F::Tick,   V::Tick,      1200, 1.5f},
    {"stat/countButton",                  F::Click,  V::Click,     1300, 1},
    {"stat/countStar",                    F::Chime,  V::Sparkle,   2600, 1.0f, 0.15f},   // a star counted: a glint rising
    {"stat/countNumber",                  F::Tick,   V::Tick,      2000, 0, 0, {}, true},
    {"stat/countValue",                   F::Tick,   V::Tick,      1400},
    {"stat/countTotal",                   F::Chime,  V::Coin,      1175, 4},
    {"stat/star",                         F::Chime,  V::Chime,     784, 3, 5},
    // The field: the farmer's hands, rewards, the battle's start.
    {"main/take",                         F::Tick,   V::Tick,      900, 1.33f},
    {"main/put",                          F::Impact, V::Knock,     420, 0.05f, 1},   // set down on wood, lightly
    {"main/drop",                         F::Impact, V::Thud,      110, 900, 0.08f},
    {"main/takeFruit",                    F::Chime,  V::Coin,      1318, 2},
    {"main/flystone",                     F::Shot,   V::Whoosh,    500, 900, 1.2f},
    {"main/popup_tutorial",               F::Chime,  V::Chime,     660, 2, 5},
    {"main/dotReady",                     F::Tick,   V::Tick,      1760},
    {"main/go",                           F::Cue,     V::Fanfare,   392, 3, 0.6f},
    {"main/plantDie",                     F::Eat,    V::Crunch,    1500, 300, 2},    // the plant crumbles
    {"main/trapPig",                      F::Impact, V::Jaws,      700, 0.03f, 0},   // the trap's jaws
    {"main/target1",                      F::Chime,  V::Chime,     988, 2, 4},
    {"main/targetComplete",               F::Cue,     V::Fanfare,   523, 4, 0.8f},
    {"main/title_farrowfield",            F::Cue,     V::Fanfare,   330, 5, 0.4f},
    {"main/collector_movement",           F::Machine,V::Whirl,     30, 2200, 0.5f},  // a little motor whirring
    {"main/xtra",                         F::Magic,  V::Sparkle,   1300, 1, 0.4f},
    {"main/games",                        F::Shot,   V::Whoosh,    300, 1200, 1},    // the banner sweeps in
    {"main/getPlant",                     F::Chime,  V::Chime,     880, 3, 4},
    {"main/openBox",                      F::Magic,  V::Unbox,     300, 1200},
    // The game-over scene: the farm's animals carried off.
    {"gameover/kambingjatuh",             F::Farm,   V::Bleat,     0, 2, 1, kGoat},
    {"gameover/ayamjatuh",                F::Farm,   V::Squawk,    0, 1, 0, kHen},
    {"gameover/lemparayamkambing",        F::Farm,   V::Bleat,     0, 1, 2, kGoat},
    // Powers.
    {"power/fireball_drop",               F::Shot,   V::Whoosh,    2200, 300, 0.8f},   // rushing down, no whistle
    {"power/fireball_rolling",            F::Machine,V::Rolling,   80, 4, 3, {}, true},
    {"power/bomb_explode",                F::Blast,  V::Explosion, 25, 1, 2},    // the farmer's bomb: deep, a fire after
    {"power/trapPig",                     F::Impact, V::Jaws,      380, 0.08f, 1},   // a bigger trap, a heavier slam
    // Weather and the sea.
    {"particle/snow",                     F::Weather,V::Wind,      500, 5, 0, {}, true},
    {"particle/rain",                     F::Weather,V::Rain,      0, 120, 0, {}, true},
    {"particle/waves",                    F::Weather,V::Waves,     500, 3, 0, {}, true},
    {"particle/thunder",                  F::Blast,  V::Thunder,   90, 3},   // a crack, then a long roll of broadband rumble
    {"particle/wind",                     F::Weather,V::Wind,      700, 4, 0, {}, true},
    // Extra games.
    {"ext/jackpot_button",                F::Shot,   V::Reload,    700, 5, 0.008f},  // the lever's ratchet
    {"ext/jackpot_slot",                  F::Machine,V::Slot,      2500, 16, 0, {}, true},
    {"ext/hammerHit",                     F::Impact, V::Knock,     240, 0.09f, 1},
    // Farm tools.
    {"farmtool/grass",                    F::Tool,   V::Crunch,    3000, 500, 2},
    {"farmtool/diggingSnow",              F::Tool,   V::Crunch,    1400, 350, 1},
    {"farmtool/hammerStone",              F::Tool,   V::Clang,     700, 0.2f, 1},    // steel on stone: a hard strike that rings
    {"farmtool/choppingWood",             F::Tool,   V::Knock,     260, 0.06f, 2},   // the axe bites twice
    {"farmtool/pourFertilizer",           F::Tool,   V::Pour,      0, 0.6f, 1},
    {"farmtool/scop",                     F::Tool,   V::Crunch,    900, 250, 1},
    {"farmtool/spray",                    F::Tool,   V::Spray,     5000, 3},
    {"farmtool/water",                    F::Water,  V::Pour,      700, 0.8f, 0},   // the watering can
    // The ranch.
    {"ranch/sheeps",                      F::Farm,   V::Sheep,     230, 2},             // the pens' calls follow each other
    {"ranch/cows",                        F::Farm,   V::Cows,      105, 1},
    {"ranch/hens",                        F::Farm,   V::Hens,      0, 9},
    {"ranch/sheep_shearing",              F::Machine,V::Clipper,   125},
    {"ranch/perahsusu1",                  F::Water,  V::Milk,      480, 3},          // milking into a pail
};

}  // namespace

const std::vector<SfxRecipe>& sfxRecipes() { return kRecipes; }
const std::vector<SfxFamilyRule>& sfxFamilyRules() { return kRules; }

const SfxFamilyRule& sfxFamilyRule(SfxFamily f) {
  for (const auto& r : kRules)
    if (r.family == f) return r;
  return kRules.front();
}

const SfxRecipe* sfxRecipeFor(const std::string& path) {
  static const std::string kDir = "sounds/sfx/";
  if (path.compare(0, kDir.size(), kDir) != 0) return nullptr;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < kDir.size()) return nullptr;
  const std::string stem = path.substr(kDir.size(), dot - kDir.size());
  for (const auto& r : kRecipes)
    if (stem == r.file) return &r;
  return nullptr;
}

}  // namespace assetgen
