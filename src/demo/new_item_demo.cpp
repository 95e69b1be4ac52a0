// The demonstration field's driver: scenes by item code, one frame in its
// drawing order, replays and clearing.
#include "demo/new_item_demo.h"

#include <algorithm>
#include <vector>

#include "battle/panels/new_item.h"
#include "demo/demo_boars.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/img.h"
#include "shell/asset_loaders.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/grid.h"
#include "shell/startup_assets.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/control/extra_games.h"
#include "battle/control/hud.h"
#include "battle/control/powers.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "shell/planting_tick.h"

// The demonstration's own object lists. demoWorld is built over them, so the battle factories
// called with demoWorld fill these lists and not the battle's.
TList<TNITM_TrapAnim> nitm_TrapAnim_List;
TList<TNITM_NinjaWeapon> nitm_NinjaWeapon_List;
TList<TNITM_PlantAnim> nitm_PlantAnim_List;
TList<TNITM_EnemyAnim> nitm_EnemyAnim_List;
TList<TNITM_EnemyWeapon> nitm_EnemyWeapon_List;
TList<TNITM_ObstacleTanam> nitm_ObstacleTanam_List;
TList<TNITM_AnimFarmTool> nitm_AnimFarmTool_List;
TList<TBallonTextPlant> nitm_BallonTextPlant_List;
TList<TNITM_EffEnemy> nitm_EffEnemy_List;
TNITM_TimerGame nitm_TimerGame;
TNITM_AnimKurcaci nitm_AnimKurcaci;

namespace {
// What the demonstration field has no use for: lists of its own that stay empty.
TList<TEnemyAnim> demoNoPreview;
TList<TItemDrop> demoNoItemDrops;
TList<TAnimPanenBuah> demoNoHarvestFlights;
TList<TBtnPower> demoNoPowerButtons;
TList<TBagPlant> demoNoSeedBags;
TList<TBagTrap> demoNoWeaponBags;
TList<TTargetTanamDone> demoNoTargetTicks;
TList<TFarmTool> demoNoToolButtons;
TList<TPowerAnim> demoNoPowers;
TList<TDefender> demoNoDefenders;
TList<TNomorLevel> demoNoLevelDigits;
TList<TMoneyGame> demoNoMoneyDigits;
TList<TNilaiLevel> demoNoScoreDigits;
TList<TPanenCounter> demoNoHarvestCounters;
TList<TBtnLumbung> demoNoBarnButtons;
TList<TBtnBoar> demoNoBoarButtons;
TList<TAnimHammerExtra> demoNoHammers;

// The demonstration's right edge: the field background alone, in every layout.
float demoRightEdge() { return static_cast<float>(imgWidth(imageBGCurrent)); }

// It shows the kinds at work and counts nothing: no price, pay, drop, count,
// tutorial step, bag or withering; its clock is its own, its weapons stand
// in its first five columns and what is spent waits for the replay.
constexpr WorldRules kDemoRules = {
    .pays = false, .drops = false, .counts = false, .marksCells = false, .usesBags = false,
    .movesClock = false, .withers = false, .underPanels = true, .screenEffects = false,
    .cropLayers = false, .modePieces = false, .ownStatistics = true, .replays = true,
    .demoPace = true, .firstWeaponColumn = 0, .lastWeaponColumn = 4,
    .shotFirstColumn = 0, .shotLastColumn = 5, .shotLine = 4, .closeShots = false,
};
// The hooks demoWorld carries, given by position in WorldScene's order: the scene's builder,
// frame, clearing and replays, the dwarf, then the boar moments and reset from demo_boars.
const WorldScene kDemoScene = {
    generateNewItemDemo, updateNewItemDemo, hapusNewItemDemo, resetNewItemDemo, resetNewItemDemoTraps,
    nitm_AnimKurcaci,    demoBoarStepped,   demoBoarCycleEnded, demoBoarDeathEnded, demoBoarStrikesWeapon,
    demoBoarPassesOver,  resetDemoBoar,
};
}  // namespace

// Arguments are given by position in TWorld's order: the demonstration's own lists where it has
// them and the empty ones elsewhere, then its grid arrays, its clock fields and timer, its right
// edge, kDemoRules and kDemoScene. Every global it refers to is defined above it in this file, so
// each one is constructed before it.
TWorld demoWorld{
    demoNoPreview,         demoNoItemDrops,         demoNoHarvestFlights,     nitm_AnimFarmTool_List,
    nitm_ObstacleTanam_List, nitm_EnemyAnim_List,   nitm_TrapAnim_List,       demoNoPowerButtons,
    nitm_PlantAnim_List,   nitm_BallonTextPlant_List, demoNoSeedBags,         demoNoWeaponBags,
    demoNoTargetTicks,     demoNoToolButtons,       demoNoPowers,             nitm_NinjaWeapon_List,
    demoNoDefenders,       nitm_EffEnemy_List,      demoNoLevelDigits,        demoNoMoneyDigits,
    demoNoScoreDigits,     demoNoHarvestCounters,   demoNoBarnButtons,        demoNoBoarButtons,
    demoNoHammers,         nitm_EnemyWeapon_List,
    arrRowYNitm,           arrColXNitm,             nullptr,
    nitm_TimerGame.waktuGame, nitm_TimerGame.lamaGame, nitm_TimerGame.batasWaktuSilver, nitm_TimerGame,
    demoRightEdge,         kDemoRules,              &kDemoScene,              true,
};

namespace new_item_scenes {

// Used as a boar's delay, this value makes the scheduler keep the boar hidden until the scene's
// sequence shows it; it is the same count as demo_boars' kLater.
constexpr int kLater = 1000;  // "later": waits hidden until the scene brings it in

// Each row gives the item, its weapons (code, row, column, slot) and their count, its boars (kind,
// row, column, delay) and their count, the name frame, and the sequence step to start from (0
// keeps the panel's). The builder loops by the counts, so each count must match the entries filled
// in. In the Tree Fan scene the boar delays are the Arrow and Yeti first-shot delays in seconds.
constexpr WeaponScene kDemoWeaponScenes[] = {
    {BAG_STAR_FRUIT, {{BAG_STAR_FRUIT, 1, 0, 1}}, 1, {{BOAR_SWORD, 1, 4, 0}}, 1, 0, 0},
    {BAG_TOMATO, {{BAG_TOMATO, 1, 0, 1}}, 1, {{BOAR_SWORD, 1, 4, 0}}, 1, 3, 0},
    {BAG_GREEN_PEPPER, {{BAG_GREEN_PEPPER, 1, 2, 1}}, 1, {{BOAR_SWORD, 1, 3, 0}}, 1, 1, 0},
    {BAG_LONG_BEANS, {{BAG_LONG_BEANS, 0, 0, 1}, {BAG_LONG_BEANS, 2, 4, 1}}, 2,
     {{BOAR_SWORD, 0, 4, 0}, {BOAR_SWORD, 2, 3, 0}}, 2, 4, 0},
    {BAG_HAWTHORN, {{BAG_HAWTHORN, 1, 2, 1}}, 1, {{BOAR_SWORD, 1, 4, 0}}, 1, 2, 0},
    {BAG_RATTAN_TRAP, {{BAG_RATTAN_TRAP, 1, 0, 1}}, 1, {{BOAR_SWORD, 1, 3, 0}}, 1, 5, 0},
    {BAG_RADISH, {{BAG_RADISH, 1, 0, 1}}, 1, {{BOAR_TRIDENT, 1, 4, 0}}, 1, 6, 0},
    {BAG_CARROT, {{BAG_CARROT, 1, 0, 1}}, 1,
     {{BOAR_SPEAR, 1, 4, 0}, {BOAR_SWORD, 0, 4, kLater}, {BOAR_SCYTHE, 2, 4, kLater}},
     3, 7, 3},
    {BAG_PREDATOR_FLOWER, {{BAG_PREDATOR_FLOWER, 1, 0, 1}}, 1, {{BOAR_SWORD, 1, 3, 0}}, 1, 8, 0},
    {BAG_TURNIP, {{BAG_TURNIP, 1, 2, 1}}, 1,
     {{BOAR_TRIDENT, 1, 4, 0}, {BOAR_ROCKET, 1, 4, kLater}, {BOAR_SWORD, 1, 4, kLater}},
     3, 9, 3},
    {BAG_CACTUS, {{BAG_CACTUS, 1, 2, 1}}, 1,
     {{BOAR_SKATEBOARD, 1, 4, 0}, {BOAR_SPRING, 1, 4, kLater}, {BOAR_SWORD, 1, 4, kLater}},
     3, 10, 3},
    {BAG_DRAGON_FRUIT, {{BAG_DRAGON_FRUIT, 1, 0, 1}}, 1, {{BOAR_SWORD, 1, 3, 0}, {BOAR_SWORD, 1, 4, 0}}, 2, 11, 0},
    {BAG_PINEAPPLE, {{BAG_PINEAPPLE, 1, 0, 1}}, 1,
     {{BOAR_SWORD, 0, 4, 0}, {BOAR_SWORD, 1, 4, 0}, {BOAR_SWORD, 2, 4, 0}}, 3, 12, 0},
    {BAG_ONION, {{BAG_ONION, 1, 2, 1}}, 1, {{BOAR_SWORD, 1, 4, 0}}, 1, 14, 0},
    {BAG_PRICKLY_GRASS, {{BAG_PRICKLY_GRASS, 1, 2, 1}}, 1, {{BOAR_SWORD, 1, 4, 0}}, 1, 13, 0},
    {BAG_PAPAYA, {{BAG_PAPAYA, 1, 2, 1}}, 1,
     {{BOAR_SWORD, 0, 1, 0}, {BOAR_SWORD, 0, 2, 0}, {BOAR_SWORD, 0, 3, 0}, {BOAR_SWORD, 1, 1, 0},
      {BOAR_SWORD, 1, 2, 0}, {BOAR_SWORD, 1, 3, 0}, {BOAR_SWORD, 2, 1, 0}, {BOAR_SWORD, 2, 2, 0},
      {BOAR_SWORD, 2, 3, 0}},
     9, 15, 0},
    {BAG_GINSENG, {{BAG_RADISH, 1, 2, 2}}, 1, {{BOAR_SWORD, 1, 4, 0}}, 1, 16, 0},
    {BAG_CORN, {{BAG_CORN, 1, 0, 1}}, 1, {{BOAR_SWORD, 1, 4, 0}}, 1, 17, 0},
    {BAG_SNOW_PUMPKIN, {{BAG_SNOW_PUMPKIN, 1, 0, 1}}, 1,
     {{BOAR_SWORD, 0, 2, 0}, {BOAR_SWORD, 0, 3, 0}, {BOAR_SWORD, 0, 4, 0}, {BOAR_SWORD, 1, 2, 0},
      {BOAR_SWORD, 1, 3, 0}, {BOAR_SWORD, 1, 4, 0}, {BOAR_SWORD, 2, 2, 0}, {BOAR_SWORD, 2, 3, 0},
      {BOAR_SWORD, 2, 4, 0}},
     9, 18, 0},
    {BAG_TREE_CONVOLUTION, {{BAG_TREE_CONVOLUTION, 1, 0, 1}}, 1,
     {{BOAR_SPEAR, 1, 4, 0}, {BOAR_SHIELD, 0, 4, kLater}, {BOAR_TREASURE, 2, 4, kLater},
      {BOAR_SPIKED_VEST, 0, 4, kLater}, {BOAR_IRON_VEST, 2, 4, kLater}, {BOAR_CAR, 1, 4, kLater}},
     6, 19, 3},
    {BAG_WATERMELON_FROZEN, {{BAG_WATERMELON_FROZEN, 1, 1, 1}}, 1,
     {{BOAR_INVISIBLE, 0, 2, 0}, {BOAR_SCYTHE, 0, 3, 0}, {BOAR_SWORD, 0, 4, 0}, {BOAR_SWORD, 1, 2, 0},
      {BOAR_SCYTHE, 1, 3, 0}, {BOAR_INVISIBLE, 1, 4, 0}, {BOAR_SCYTHE, 2, 2, 0}, {BOAR_INVISIBLE, 2, 3, 0},
      {BOAR_SWORD, 2, 4, 0}},
     9, 20, 0},
    {BAG_COCONUT_BOWLING, {{BAG_COCONUT_BOWLING, 1, 0, 1}}, 1,
     {{BOAR_SWORD, 1, 2, 0}, {BOAR_SWORD, 1, 3, 0}, {BOAR_SWORD, 1, 4, 0}}, 3, 21, 0},
    {BAG_TREE_FAN,
     {{BAG_STAR_FRUIT, 0, 0, 2}, {BAG_TREE_FAN, 1, 1, 1}, {BAG_STAR_FRUIT, 1, 0, 2}, {BAG_STAR_FRUIT, 2, 0, 2}}, 4,
     {{BOAR_ARROW, 0, 4, 1}, {BOAR_YETI, 1, 4, 2}, {BOAR_ARROW, 2, 4, 3}},
     3, 22, 0},
    {BAG_BANANA_CANNON, {{BAG_BANANA_CANNON, 1, 0, 1}}, 1,
     {{BOAR_SWORD, 0, 4, 0}, {BOAR_SWORD, 0, 3, 0}, {BOAR_SWORD, 0, 2, 0}, {BOAR_SWORD, 1, 4, 0},
      {BOAR_SWORD, 1, 3, 0}, {BOAR_SWORD, 1, 2, 0}, {BOAR_SWORD, 2, 4, 0}, {BOAR_SWORD, 2, 3, 0},
      {BOAR_SWORD, 2, 2, 0}},
     9, 23, 0},
};

// Each row gives a tool code, the obstacle code it clears (0 when the scene builds crops, a weapon
// or tools instead), three cells as (row, column), and the name frame.
constexpr ToolScene kDemoToolScenes[] = {
    {631, 811, {{0, 1}, {1, 0}, {2, 2}}, 0}, {641, 831, {{0, 0}, {1, 2}, {2, 1}}, 2},
    {651, 841, {{0, 0}, {1, 1}, {2, 2}}, 4}, {621, 821, {{0, 1}, {1, 1}, {2, 2}}, 6},
    {661, 0, {{0, 1}, {2, 2}, {1, 4}}, 1},   {611, 0, {{0, 2}, {1, 1}, {2, 1}}, 3},
    {681, 0, {{0, 2}, {1, 2}, {2, 1}}, 5},   {687, 0, {{0, 2}, {1, 0}, {2, 1}}, 7},
};

// The tool that clears an obstacle kind.
struct DemoClearedBy {
  int obstacle, tool;
};
// These pairs match the first four rows of kDemoToolScenes, with obstacle and tool in the opposite
// order.
constexpr DemoClearedBy kDemoClearedBy[] = {{811, 631}, {821, 621}, {831, 641}, {841, 651}};

// The column is clamped to 0 to 13 and the row to 0 to 6 before indexing, so an out-of-range cell
// reads the nearest border.
float demoCellX(int column) { return static_cast<float>(arrColXNitm[column < 0 ? 0 : column > 13 ? 13 : column]); }
float demoCellY(int row) { return static_cast<float>(arrRowYNitm[row < 0 ? 0 : row > 6 ? 6 : row]); }

bool demoAtPlace(int season, int level) { return demoLevelIs(season, level); }
// The pot's scene (the chest game's reward at its place) starts over by itself.
bool demoInPotGame() {
  // True only at the chest game's own place, where the current level and sublevel equal the
  // playing row's season and level.
  const gamerules::GameRow& game = playingRow();
  return game.piece == gamerules::Piece::CHESTS && currLevel == game.season && currSublevel == game.level;
}

// Weapon scenes are keyed by weapon bag codes and tool scenes by codes 611 to 690; code 3000 is
// the dwarf scene.
bool isDemoWeaponCode(int code) { return isWeaponBag(code); }
bool isDemoToolCode(int code) { return code >= 611 && code <= 690; }

void buildDemoWeaponScene(const WeaponScene& s) {
  bgPanelNewItem.currFrameNama = s.nameFrame;
  // A zero urutanTampil leaves the step that TBgPanelNewItem::Generate set.
  if (s.urutanTampil) bgPanelNewItem.urutanTampil = s.urutanTampil;
  for (int i = 0; i < s.weaponCount; ++i) {
    const DemoWeapon& w = s.weapons[i];
    generateDemoTrap(w.row, w.column, w.code, w.slot);
  }
  for (int i = 0; i < s.boarCount; ++i) {
    const DemoBoar& b = s.boars[i];
    // Every boar goes on demoWorld's list (listFlag 0), with no item drop and wave 0.
    generateDemoBoar(b.row, b.column, b.code, 0, 0, b.delay, 0);
  }
  // In the Long Beans scene the last weapon built is the one at row 2, column 4, and its first
  // shot count starts at 45.
  if (s.item == BAG_LONG_BEANS) nitm_TrapAnim_List.last()->tembakCounter = 45.0f;
  if (s.item == BAG_GINSENG) {
    // The Ginseng scene builds a single weapon, a Radish in slot 2, so the first weapon is that
    // Radish.
    auto radish = nitm_TrapAnim_List.first();
    // It starts wounded, so the ginseng gift has something to heal.
    radish->hp = woundedHp(radish->maxhp);
    TBgPanelNewItem& p = bgPanelNewItem;
    // The animation starts 106 to the left of the Radish and 150 above it. For example, a Radish
    // at (400, 300) starts it at (294, 150); replays return it to this point.
    p.xGinsengAnimAwal = radish->x - 6.0f - 100.0f;
    p.yGinsengAnimAwal = radish->y - 50.0f - 100.0f;
    p.xGinsengAnim = p.xGinsengAnimAwal;
    p.yGinsengAnim = p.yGinsengAnimAwal;
    p.isDrawGinsengAnim = 0;
  }
  if (s.item == BAG_BANANA_CANNON) {
    // The target starts on the cannon's own cell with a delay of 20. resetNewItemDemo sets the
    // same values again from the last weapon.
    auto cannon = nitm_TrapAnim_List.last();
    TBgPanelNewItem& p = bgPanelNewItem;
    p.noBarisBananaTarget = cannon->noBaris;
    p.noKolomBananaTarget = cannon->noKolom;
    p.xBananaTarget = demoCellX(cannon->noKolom);
    p.yBananaTarget = demoCellY(cannon->noBaris);
    p.delayPindahBananaTarget = 20.0f;
  }
}

// A crop of the tool and dwarf scenes, grown as far as the scene needs.
std::shared_ptr<TNITM_PlantAnim> demoReadyCrop(int row, int column, int seed, int slot, int state, int stepTumbuh) {
  // Sets the crop straight to the given state and growth step at frame 29, with its shine on its
  // last frame and its grow counter at 0.
  auto p = generateDemoPlant(row, column, seed, slot);
  p->state = state;
  p->growCounter = 0;
  p->currFrame = 29;
  p->currFrameKilau2 = p->maxFrameKilau2 - 1;
  p->stepTumbuh = stepTumbuh;
  return p;
}

void buildDemoToolScene(const ToolScene& s) {
  TBgPanelNewItem& p = bgPanelNewItem;
  p.delayAdeganTime = 30;
  p.currFrameNama = s.nameFrame;
  // An obstacle scene puts one obstacle of stage 1 in each of its three cells; any other tool
  // scene is built by its tool code.
  if (s.obstacle) {
    for (const auto& c : s.cells) generateDemoObstacle(c.row, c.column, s.obstacle, 1);
  } else if (s.item == 661) {
    const int slots[2] = {1, 2};
    for (int i = 0; i < 2; ++i) {
      auto c = generateDemoPlant(s.cells[i].row, s.cells[i].column, 411, slots[i]);
      c->state = 3;
      c->currFrame = 22;
      c->maxFrame = 30;
      c->stepTumbuh = 2;
      c->growCounter = 50.0f;
    }
    generateDemoTrap(s.cells[2].row, s.cells[2].column, 511, 1);
  } else if (s.item == 611 || s.item == 681) {
    const int seed = s.item == 611 ? 451 : 482;
    for (const auto& c : s.cells) {
      auto crop = demoReadyCrop(c.row, c.column, seed, 1, 3, 1);
      crop->needMoreWater = 1;
      crop->changeState(4);
      crop->growCounter = 0;
    }
  } else if (s.item == 687) {
    for (const auto& c : s.cells) {
      generateDemoFarmTool(c.row, c.column, 687);
      generateDemoPlant(c.row, c.column, 482, 1)->isDraw = 0;
    }
    p.delayAdeganTime = 120;
  }
  // Every tool scene starts at scene step 1 with a counter of 5.
  p.noAdegan = 1;
  p.delayAdeganCounter = 5;
}

void buildDemoDwarfScene() {
  demoReadyCrop(0, 0, 411, 1, 4, 2);
  demoReadyCrop(2, 1, 431, 3, 4, 2);
  demoReadyCrop(1, 2, 421, 2, 4, 2);
  // The dwarf starts at the panel's position, truncated to whole units.
  generateDemoDwarf(static_cast<int>(bgPanelNewItem.x), static_cast<int>(bgPanelNewItem.y));
  bgPanelNewItem.noAdegan = 1;
  bgPanelNewItem.delayAdeganTime = 30;
  bgPanelNewItem.delayAdeganCounter = 0;
  bgPanelNewItem.currFrameNama = 8;
}

}  // namespace new_item_scenes

bool demoLevelIs(int season, int level) { return isStory(season, level); }

// A linear search of the table; it returns null for a code without a row, and generateNewItemDemo
// then builds no weapons or boars.
const WeaponScene* weaponSceneOf(int item) {
  using namespace new_item_scenes;
  for (const auto& s : kDemoWeaponScenes)
    if (s.item == item) return &s;
  return nullptr;
}
const ToolScene* toolSceneOf(int item) {
  using namespace new_item_scenes;
  for (const auto& s : kDemoToolScenes)
    if (s.item == item) return &s;
  return nullptr;
}

// --- the scene's objects: the battle's factories in demoWorld ---------------------

std::shared_ptr<TNITM_TrapAnim> generateDemoTrap(int row, int column, int bagCode, int slot) {
  // These are the battle's factories given demoWorld, so what they make lands on the
  // demonstration's lists.
  return TTrapAnim::Generate(row, column, bagCode, slot, demoWorld);
}

std::shared_ptr<TNITM_PlantAnim> generateDemoPlant(int row, int column, int seedCode, int slot) {
  return TPlantAnim::Generate(row, column, seedCode, slot, demoWorld);
}

std::shared_ptr<TNITM_ObstacleTanam> generateDemoObstacle(int row, int column, int code, int stage) {
  return TObstacleTanam::Generate(row, column, code, stage, 0.0f, demoWorld);
}

std::shared_ptr<TNITM_AnimFarmTool> generateDemoFarmTool(int row, int column, int code) {
  return TAnimFarmTool::Generate(row, column, code, demoWorld);
}

void generateDemoTimer() {
  // A fresh clock of 300 demonstration seconds; the battle's are not touched.
  nitm_TimerGame.waktuGame = nitm_TimerGame.lamaGame = 300.0f;
  nitm_TimerGame.batasWaktuSilver = 0.0f;
  // The fields are set both before Generate and on its result. That way the clock reads 300 and 0
  // while Generate runs, and still does after the copy replaces nitm_TimerGame.
  TTimerGame t = TTimerGame::Generate(demoWorld);
  t.waktuGame = t.lamaGame = 300.0f;
  t.batasWaktuSilver = 0.0f;
  nitm_TimerGame = t;
}

void generateDemoDwarf(int x, int y) {
  nitm_AnimKurcaci = TAnimKurcaci::Generate(static_cast<float>(x), static_cast<float>(y), demoWorld);
}

// --- the driver ------------------------------------------------------------------------

void hapusNewItemDemo() {
  using namespace new_item_scenes;
  // Clears the panel's buttons and every list that holds scene objects. The timer, the dwarf and
  // the panel object itself stay as they are.
  btnPanelNewItem_List.clear();
  nitm_ObstacleTanam_List.clear();
  nitm_EnemyAnim_List.clear();
  nitm_PlantAnim_List.clear();
  nitm_TrapAnim_List.clear();
  nitm_AnimFarmTool_List.clear();
  nitm_NinjaWeapon_List.clear();
  nitm_EnemyWeapon_List.clear();
  // The demonstration's own balloons and hits; the battle's are not its to clear.
  if (isLoadingLevel == 0) {
    nitm_EffEnemy_List.clear();
    nitm_BallonTextPlant_List.clear();
  }
}

void generateNewItemDemo(int itemCode) {
  using namespace new_item_scenes;
  // Clearing first means a second call, for the same code or another one, never leaves the last
  // scene's objects behind.
  hapusNewItemDemo();
  generateDemoTimer();
  TBgPanelNewItem::Generate(itemCode);
  if (isDemoWeaponCode(itemCode)) {
    if (const WeaponScene* s = weaponSceneOf(itemCode)) buildDemoWeaponScene(*s);
  } else if (isDemoToolCode(itemCode)) {
    // Tool scenes default to a wait of 30. A tool code with no row in the table starts at step 1
    // with a counter of 5 and builds nothing. A code that is neither a weapon, a tool nor 3000
    // gets only the clock and the panel.
    bgPanelNewItem.delayAdeganTime = 30;
    if (const ToolScene* s = toolSceneOf(itemCode)) {
      buildDemoToolScene(*s);
    } else {
      bgPanelNewItem.noAdegan = 1;
      bgPanelNewItem.delayAdeganCounter = 5;
    }
  } else if (itemCode == 3000) {
    buildDemoDwarfScene();
  }
}

void updateNewItemDemo() {
  using namespace new_item_scenes;
  TBgPanelNewItem& p = bgPanelNewItem;
  // Nothing runs while the panel is not shown (isMuncul other than 1), not even the demonstration
  // clock.
  if (p.isMuncul != 1) return;
  // The objects draw inside their updates, so the update order below is also the drawing order,
  // and the panel and its buttons go under everything.
  p.draw();
  for (auto b : btnPanelNewItem_List) b->draw();
  // The scheduler runs before any boar moves, so a boar whose delay runs out this frame already
  // walks in it.
  updateNewItemDemoWave();
  if (demoAtPlace(1, 7)) {
    p.useKurcaciKontrol();
  } else if (demoAtPlace(1, 6)) {
    std::shared_ptr<TNITM_PlantAnim> crop;
    std::shared_ptr<TNITM_TrapAnim> weapon;
    // At place (1, 6) the tool is aimed at the first shown crop while the panel's step is below 3,
    // and at the first shown weapon from then on. When neither is shown, no tool is used this
    // frame.
    if (p.noAdegan < 3) {
      for (auto c : nitm_PlantAnim_List)
        if (c->isDraw == 1) {
          crop = c;
          break;
        }
    } else {
      for (auto t : nitm_TrapAnim_List)
        if (t->isDraw == 1) {
          weapon = t;
          break;
        }
    }
    if (crop) {
      crop->tipeTool = 661;
      p.useToolKontrol(crop->noBaris, crop->noKolom, 661);
    } else if (weapon) {
      weapon->tipeTool = 661;
      p.useToolKontrol(weapon->noBaris, weapon->noKolom, 661);
    }
  } else if (demoAtPlace(2, 10)) {
    p.useToolKontrol2();
  } else if (demoAtPlace(3, 10)) {
    p.useToolKontrol2();
  }
  // The search stops at the first shown obstacle, even when its kind has no pair in
  // kDemoClearedBy; hidden obstacles are passed over.
  for (auto o : nitm_ObstacleTanam_List) o->update();
  for (auto o : nitm_ObstacleTanam_List)
    if (o->isDraw == 1) {
      for (const auto& c : kDemoClearedBy)
        if (c.obstacle == o->tipe) {
          o->tipeTool = c.tool;
          p.useToolKontrol(o->noBaris, o->noKolom, c.tool);
        }
      break;
    }
  // Tool 687's animations update before the crops and so lie beneath them; every other tool
  // animation updates later, over the boars and weapons.
  for (auto a : nitm_AnimFarmTool_List)
    if (a->tipe == 687) a->update();
  for (auto c : nitm_PlantAnim_List) c->update();
  // Pineapple and Corn shots go under the weapons and boars; every other shot is updated near the
  // end, on top.
  for (auto s : nitm_NinjaWeapon_List)
    if (s->tipe == WEAPON_PINEAPPLE || s->tipe == WEAPON_CORN) s->update();
  for (auto t : nitm_TrapAnim_List)
    if (t->tipe == WEAPON_GINSENG) t->update();
  // A weapon counts as over the boars when its layer is not Behind, or when it is a Turnip outside
  // state 0.
  auto above = [](const TNITM_TrapAnim& t) {
    return weaponLayerOf(t.tipe) != WeaponLayer::Behind || (t.tipe == WEAPON_TURNIP && t.state != 0);
  };
  // A Turnip goes under or over the boars by its state as the frame begins:
  // one set off under them has had its frame there.
  std::vector<const TNITM_TrapAnim*> turnipsOver;
  // First pass: the weapons under the boars. Turnips that are already over are remembered here, so
  // a Turnip that leaves state 0 during its own update in this pass is not updated a second time
  // below.
  for (auto t : nitm_TrapAnim_List) {
    if (t->tipe == WEAPON_GINSENG) continue;
    if (!above(*t)) t->update();
    else if (t->tipe == WEAPON_TURNIP) turnipsOver.push_back(t.get());
  }
  for (auto b : nitm_BallonTextPlant_List) b->update();
  // Boars update row by row from 0 to 5, so later rows draw over earlier ones; a boar whose row is
  // outside 0 to 5 is not updated.
  for (int row = 0; row <= 5; ++row)
    for (auto e : nitm_EnemyAnim_List)
      if (e->noBaris == row) updateDemoBoar(*e);
  // Second pass: the weapons over the boars. Turnips are taken only from the list made before the
  // boars moved.
  for (auto t : nitm_TrapAnim_List) {
    const bool over = t->tipe == WEAPON_TURNIP
                          ? std::find(turnipsOver.begin(), turnipsOver.end(), t.get()) != turnipsOver.end()
                          : above(*t);
    if (over) t->update();
  }
  for (auto a : nitm_AnimFarmTool_List)
    if (a->tipe != 687) a->update();
  for (auto e : nitm_EffEnemy_List) e->update();
  for (auto s : nitm_NinjaWeapon_List)
    if (s->tipe != WEAPON_PINEAPPLE && s->tipe != WEAPON_CORN) s->update();
  // Boar shots come last among the moving things, so they draw over every other object.
  for (auto s : nitm_EnemyWeapon_List) updateDemoBoarShot(*s);
  // Place-specific extras: the dwarf at (1, 7), the banana target at (4, 8), the ginseng animation
  // at (3, 7).
  if (demoAtPlace(1, 7)) nitm_AnimKurcaci.update();
  else if (demoAtPlace(4, 8)) p.updatePosBananaTarget();
  else if (demoAtPlace(3, 7)) p.updateGinseng();
  // At the chest game's place, once the panel's step is past 6, the counter drops by one each
  // frame and the scene replays when it falls below 1. A counter of 3 replays on the third such
  // frame.
  if (demoInPotGame() && p.noAdegan > 6) {
    if (p.delayAdeganCounter > 0) --p.delayAdeganCounter;
    if (p.delayAdeganCounter < 1) resetNewItemDemo();
  }
  // The clock moves last, after every object has used this frame's time.
  nitm_TimerGame.update();
}

void resetNewItemDemoTraps() {
  using namespace new_item_scenes;
  // Outside a weapon scene this does nothing.
  if (!isDemoWeaponCode(newItem.tipe)) return;
  for (auto t : nitm_TrapAnim_List) t->reset();
  // Shots in flight and hit effects are dropped, so none of them lands after the weapons have
  // started over.
  nitm_NinjaWeapon_List.clear();
  nitm_EffEnemy_List.clear();
}

void resetNewItemDemo() {
  using namespace new_item_scenes;
  const int code = newItem.tipe;
  TBgPanelNewItem& p = bgPanelNewItem;
  if (isDemoWeaponCode(code)) {
    for (auto t : nitm_TrapAnim_List) t->reset();
    // Each boar's reset runs demoBoarSequenceReset. In a sequenced scene this advances
    // urutanTampil once for every boar in the list whose step matches.
    for (auto e : nitm_EnemyAnim_List) resetDemoBoar(*e);
    nitm_NinjaWeapon_List.clear();
    nitm_EffEnemy_List.clear();
    if (demoAtPlace(3, 7)) {
      p.xGinsengAnim = p.xGinsengAnimAwal;
      p.yGinsengAnim = p.yGinsengAnimAwal;
      p.isDrawGinsengAnim = 0;
    } else if (demoAtPlace(4, 8) && !nitm_TrapAnim_List.empty()) {
      auto last = nitm_TrapAnim_List.last();
      p.noBarisBananaTarget = last->noBaris;
      p.noKolomBananaTarget = last->noKolom;
      p.xBananaTarget = demoCellX(last->noKolom);
      p.yBananaTarget = demoCellY(last->noBaris);
      p.delayPindahBananaTarget = 20.0f;
      p.isDrawBananaTarget = 0;
    }
  } else if (isDemoToolCode(code)) {
    for (auto o : nitm_ObstacleTanam_List) o->reset();
    // Scene 687 keeps its tool animations, resetting them and hiding its balloons. The other tool
    // scenes drop their tool animations.
    if (code == 687) {
      for (auto a : nitm_AnimFarmTool_List) a->reset();
      for (auto b : nitm_BallonTextPlant_List) b->isDraw = 0;
    } else {
      nitm_AnimFarmTool_List.clear();
    }
    for (auto c : nitm_PlantAnim_List) c->reset();
    for (auto t : nitm_TrapAnim_List) t->reset();
    p.noAdegan = 1;
    // The step counter restarts from the scene's wait: 30, or 120 for scene 687 as set when it was
    // built.
    p.delayAdeganCounter = p.delayAdeganTime;
  } else if (code == 3000) {
    for (auto c : nitm_PlantAnim_List) c->reset();
    nitm_AnimKurcaci.isDraw = 0;
    p.noAdegan = 1;
    p.delayAdeganCounter = p.delayAdeganTime;
  }
}

void hookNewItemDemoAssets() {
  using namespace new_item_scenes;
  AssetUseHooks& h = assetUseHooks();
  // These are captureless lambdas that read the demonstration's globals when they are called, so
  // they answer for whatever scene is playing at that moment.
  h.newItemShown = [] { return newItem.isAdaNewItem == 1; };
  // Returns true when any demonstration weapon's tipe equals the code it is given.
  h.demoWeaponWithTipe = [](int plantCode) {
    for (auto t : nitm_TrapAnim_List)
      if (t->tipe == plantCode) return true;
    return false;
  };
  h.demoBoarWithTipe = [](int tipe) {
    for (auto e : nitm_EnemyAnim_List)
      if (e->tipe == tipe) return true;
    return false;
  };
}
