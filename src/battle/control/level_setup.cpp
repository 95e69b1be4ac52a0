// Level set-up per game mode: the pieces each mode, season and level start
// with (as table rows), the fallback harvest targets, the weapon-bag slots,
// the clock and the fresh level timer.
#include "battle/control/level_setup.h"

#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/dwarf.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_timer.h"
#include "battle/control/powers.h"
#include "battle/control/world.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "persist/check_value.h"
#include "battle/control/level_files.h"
#include "battle/control/level_sections.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_table.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/startup_assets.h"

int arrHarvestTarget[4] = {};
int arrHarvestCount[4] = {};
int arrHarvestTargetStart[4] = {};
int totalBagTrapSlot = 5;

namespace {

// --- what a row can give a level -------------------------------------------

enum Show { KEEP = -1, HIDE = 0, SHOW = 1 };

struct Tool {
  constexpr Tool(int c = 0, bool h = false) : code(c), hidden(h) {}
  int code;
  bool hidden;
};

// Ripe crops: over the cells of columns 0-2, row 0 to 5, either one kind per
// cell (the list walked on every cell, free or not) or one kind per row;
// or each crop at its own cell.
enum class Crops { NONE, PER_CELL, PER_ROW, AT };
struct Crop {
  constexpr Crop(int s = 0, int sl = 0, int r = 0, int c = 0) : seed(s), slot(sl), row(r), column(c) {}
  int seed, slot;
  int row, column;   // Crops::AT only
};
struct CropSet {
  Crops pattern = Crops::NONE;
  Crop kinds[4] = {};
};

struct Targets {
  bool set = false;
  int t[4] = {};
};
constexpr Targets T(int a, int b, int c, int d) { return {true, {a, b, c, d}}; }

struct Pieces {
  int dwarf = KEEP;
  int waterCan = KEEP;
  Tool tools[4] = {};
  int bags[8] = {};
  CropSet crops = {};
  int unlock = 0;             // seed code of the plant the level unlocks
  bool obstacles = false;
  bool checkpoint = false;
  bool glow = false;          // the new-item glow picture
  bool outlines = false;      // where the prickly grass must grow
  bool chests = false;        // treasure chests and one item per power
  Targets targets = {};       // stand only when the level has no target file
};

// One row: the pieces of a mode (an extra or special game by its number),
// for a season or card (0 every one) and its levels from-to (0 0 every one).
// Every row that matches is applied, in table order.
struct SetupRow {
  int mode;
  int game;
  int season;
  int from, to;
  Pieces p;
};

constexpr int B = MODE_BATTLE, MB = MODE_MORE_BATTLE, NM = MODE_NIGHTMARE, HV = MODE_HARVEST,
              DF = MODE_DEFENSE, CD = MODE_CATAPULT, BM = MODE_BOARMANIA, UL = MODE_UNLIMITED,
              EX = MODE_EXTRAGAMES, SP = MODE_SPECIALGAMES;

constexpr Tool t611{611}, t661{661}, t681{681}, t687{687};
constexpr Tool hidden(int code) { return {code, true}; }

constexpr CropSet perCell(Crop a, Crop b, Crop c = {}, Crop d = {}) { return {Crops::PER_CELL, {a, b, c, d}}; }
constexpr CropSet perRow(Crop a, Crop b, Crop c, Crop d = {}) { return {Crops::PER_ROW, {a, b, c, d}}; }
constexpr CropSet at(Crop a, Crop b = {}, Crop c = {}, Crop d = {}) { return {Crops::AT, {a, b, c, d}}; }

const SetupRow kSetupRows[] = {
    // Story, season 1.
    {B, 0, 1, 1, 7, {.dwarf = HIDE}},
    {B, 0, 1, 8, 10, {.dwarf = SHOW}},
    {B, 0, 1, 1, 6, {.tools = {hidden(661)}}},
    {B, 0, 1, 7, 10, {.tools = {t661}}},
    {B, 0, 1, 1, 1, {.unlock = 411, .targets = T(10, 0, 0, 0)}},
    {B, 0, 1, 2, 3, {.bags = {BAG_STAR_FRUIT}, .targets = T(10, 0, 0, 0)}},
    {B, 0, 1, 4, 4, {.bags = {BAG_STAR_FRUIT, BAG_GREEN_PEPPER}, .unlock = 431, .targets = T(10, 10, 0, 0)}},
    {B, 0, 1, 5, 5, {.bags = {BAG_STAR_FRUIT, BAG_GREEN_PEPPER, BAG_HAWTHORN}, .targets = T(10, 10, 0, 0)}},
    {B, 0, 1, 6, 6, {.bags = {BAG_STAR_FRUIT, BAG_GREEN_PEPPER, BAG_HAWTHORN, BAG_TOMATO}, .unlock = 421,
     .targets = T(10, 10, 10, 0)}},
    {B, 0, 1, 7, 8, {.bags = {BAG_STAR_FRUIT, BAG_GREEN_PEPPER, BAG_HAWTHORN, BAG_TOMATO},
     .targets = T(10, 10, 10, 0)}},
    {B, 0, 1, 9, 9, {.bags = {BAG_STAR_FRUIT, BAG_GREEN_PEPPER, BAG_HAWTHORN, BAG_TOMATO, BAG_LONG_BEANS},
     .unlock = 441, .targets = T(15, 15, 15, 15)}},
    {B, 0, 1, 10, 10, {.bags = {BAG_STAR_FRUIT, BAG_GREEN_PEPPER, BAG_HAWTHORN, BAG_TOMATO, BAG_LONG_BEANS},
     .targets = T(15, 15, 15, 15)}},
    {B, 0, 1, 3, 10, {.obstacles = true}},
    // Story, season 2.
    {B, 0, 2, 0, 0, {.dwarf = SHOW, .tools = {t661}, .obstacles = true}},
    {B, 0, 2, 10, 10, {.tools = {hidden(611)}, .unlock = 481}},
    {B, 0, 2, 2, 2, {.unlock = 451}},
    // Story, season 3.
    {B, 0, 3, 0, 0, {.dwarf = SHOW, .tools = {t611, t661}, .obstacles = true}},
    {B, 0, 3, 10, 10, {.tools = {hidden(681)}, .unlock = 485}},
    {B, 0, 3, 2, 2, {.unlock = 482}},
    {B, 0, 3, 7, 7, {.unlock = 483}},
    {B, 0, 3, 8, 8, {.unlock = 484}},
    // Story, season 4.
    {B, 0, 4, 0, 0, {.dwarf = SHOW, .tools = {t611, t681, t661}, .obstacles = true}},
    {B, 0, 4, 2, 2, {.unlock = 486}},
    {B, 0, 4, 6, 6, {.unlock = 488}},
    {B, 0, 4, 9, 9, {.unlock = 489}},
    // Story, season 5.
    {B, 0, 5, 0, 0, {.dwarf = SHOW, .obstacles = true}},
    {B, 0, 5, 1, 3, {.tools = {t611, t661, t681}}},
    {B, 0, 5, 4, 4, {.tools = {t611, hidden(687), t661, t681}}},
    {B, 0, 5, 5, 5, {.tools = {t687, t661, t681}}},
    {B, 0, 5, 6, 10, {.tools = {t611, t661, t681}}},
    {B, 0, 5, 1, 1, {.waterCan = HIDE}},
    {B, 0, 5, 6, 6, {.waterCan = HIDE}},
    // More battle.
    {MB, 0, 0, 0, 0, {.dwarf = SHOW, .obstacles = true}},
    {MB, 0, 1, 0, 0, {.tools = {t611, t661, t681}}},
    {MB, 0, 2, 0, 0, {.tools = {t611, t661, t681}}},
    {MB, 0, 3, 0, 0, {.tools = {t611, t661, t681}}},
    {MB, 0, 4, 0, 0, {.tools = {t611, t661, t681}}},
    {MB, 0, 5, 1, 4, {.tools = {t611, t661, t681}}},
    {MB, 0, 5, 5, 5, {.tools = {t687, t661, t681}}},
    {MB, 0, 5, 6, 10, {.tools = {t611, t661, t681}}},
    {MB, 0, 5, 1, 1, {.waterCan = HIDE}},
    {MB, 0, 5, 6, 6, {.waterCan = HIDE}},
    // The five-card modes and unlimited.
    {NM, 0, 0, 0, 0,
     {.dwarf = SHOW, .tools = {t611, t661, t681}, .obstacles = true, .checkpoint = true,
      .targets = T(40, 20, 30, 10)}},
    {HV, 0, 0, 0, 0,
     {.dwarf = HIDE, .tools = {t611, t661, t681}, .obstacles = true, .checkpoint = true,
      .targets = T(40, 20, 30, 10)}},
    {DF, 0, 0, 0, 0, {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .checkpoint = true}},
    {CD, 0, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .bags = {BAG_HAWTHORN, BAG_RATTAN_TRAP, BAG_PREDATOR_FLOWER,
      BAG_CACTUS, BAG_PRICKLY_GRASS, BAG_GINSENG, BAG_TREE_CONVOLUTION, BAG_TREE_FAN}}},
    {BM, 0, 0, 0, 0, {.dwarf = HIDE, .waterCan = HIDE}},
    {UL, 0, 0, 0, 0,
     {.dwarf = SHOW, .tools = {t611, t661, t681}, .obstacles = true, .checkpoint = true,
      .targets = T(40, 20, 30, 10)}},
    // Extra games.
    {EX, 1, 0, 0, 0, {.dwarf = HIDE, .waterCan = HIDE, .crops = perCell({411, 1}, {431, 3})}},
    {EX, 2, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .bags = {BAG_STAR_FRUIT, BAG_GREEN_PEPPER, BAG_HAWTHORN,
      BAG_TOMATO, BAG_LONG_BEANS},
      .crops = perCell({411, 1}, {431, 3}, {421, 2}, {441, 4})}},
    {EX, 3, 0, 0, 0,
     {.dwarf = HIDE, .tools = {t661}, .bags = {BAG_CARROT, BAG_TOMATO}, .unlock = 461, .obstacles = true,
      .targets = T(60, 0, 60, 0)}},
    {EX, 4, 0, 0, 0,
     {.dwarf = HIDE, .tools = {t661}, .bags = {BAG_CARROT, BAG_RADISH, BAG_TURNIP, BAG_PREDATOR_FLOWER},
      .unlock = 471, .obstacles = true,
      .targets = T(60, 60, 60, 0)}},
    {EX, 5, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .bags = {BAG_RADISH, BAG_CARROT, BAG_PREDATOR_FLOWER,
      BAG_TURNIP, BAG_CACTUS, BAG_DRAGON_FRUIT},
      .crops = perRow({451, 1}, {471, 3}, {481, 2})}},
    {EX, 6, 0, 0, 0,
     {.dwarf = HIDE, .tools = {t611, t661}, .bags = {BAG_HAWTHORN, BAG_RATTAN_TRAP, BAG_PREDATOR_FLOWER, BAG_CACTUS,
      BAG_PRICKLY_GRASS}, .obstacles = true,
      .targets = T(60, 60, 60, 0)}},
    {EX, 7, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .bags = {BAG_PINEAPPLE, BAG_PRICKLY_GRASS, BAG_ONION,
      BAG_PAPAYA, BAG_GINSENG, BAG_CORN},
      .crops = perRow({482, 1}, {484, 3}, {485, 2})}},
    {EX, 8, 0, 0, 0,
     {.dwarf = HIDE, .tools = {t661}, .bags = {BAG_STAR_FRUIT, BAG_LONG_BEANS, BAG_PINEAPPLE, BAG_WATERMELON_FROZEN,
      BAG_ONION, BAG_PRICKLY_GRASS}, .unlock = 487,
      .obstacles = true, .targets = T(60, 60, 60, 60)}},
    {EX, 9, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .bags = {BAG_STAR_FRUIT, BAG_PINEAPPLE, BAG_TURNIP,
      BAG_SNOW_PUMPKIN, BAG_CACTUS, BAG_GINSENG, BAG_PRICKLY_GRASS},
      .crops = perCell({411, 1}, {482, 3}, {471, 2}, {486, 4})}},
    {EX, 10, 0, 0, 0, {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .chests = true}},
    // Special games.
    {SP, 1, 0, 0, 0, {.dwarf = HIDE, .tools = {t661}, .glow = true, .targets = T(18, 0, 6, 0)}},
    {SP, 2, 0, 0, 0,
     {.dwarf = HIDE, .tools = {t661}, .crops = at({411, 1, 0, 1}, {431, 1, 2, 2}, {421, 1, 4, 0})}},
    {SP, 3, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .crops = at({441, 2, 2, 2}), .obstacles = true,
      .glow = true}},
    {SP, 4, 0, 0, 0, {.dwarf = HIDE, .tools = {t661}, .bags = {BAG_PINEAPPLE, BAG_ONION, BAG_PAPAYA, BAG_GINSENG,
     BAG_PRICKLY_GRASS}, .outlines = true}},
    {SP, 5, 0, 0, 0, {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .bags = {BAG_STAR_FRUIT, BAG_LONG_BEANS,
     BAG_RADISH, BAG_TURNIP, BAG_GINSENG}}},
    {SP, 6, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661},
      .crops = at({411, 1, 2, 2}, {441, 1, 0, 1}, {481, 1, 3, 0}, {485, 1, 5, 0}), .glow = true}},
    {SP, 7, 0, 0, 0, {.dwarf = HIDE, .tools = {t661, t611}}},
    {SP, 8, 0, 0, 0, {.dwarf = HIDE, .tools = {t661}, .glow = true, .targets = T(12, 12, 12, 0)}},
    {SP, 9, 0, 0, 0,
     {.dwarf = HIDE, .waterCan = HIDE, .tools = {t661}, .bags = {BAG_HAWTHORN, BAG_RATTAN_TRAP, BAG_PREDATOR_FLOWER,
      BAG_CACTUS, BAG_PRICKLY_GRASS, BAG_GINSENG, BAG_TREE_CONVOLUTION, BAG_TREE_FAN},
      .crops = perRow({486, 1}, {488, 3}, {489, 2})}},
    {SP, 10, 0, 0, 0, {.dwarf = HIDE, .tools = {t661}, .targets = T(5, 4, 4, 5)}},
};

// Fallback targets of the story (and more battle) levels that the rows
// above do not give: our own progression, used only without a target file.
struct SeasonTargets {
  int season, from, to;
  Targets targets;
};
constexpr SeasonTargets kStoryTargets[] = {
    {2, 1, 7, T(40, 30, 20, 10)}, {2, 8, 8, T(80, 60, 40, 0)}, {2, 9, 10, T(60, 60, 40, 20)},
    {3, 1, 10, T(60, 40, 40, 20)}, {4, 1, 10, T(60, 60, 40, 40)}, {5, 1, 10, T(80, 60, 60, 40)},
};

// The ripe crops of defense and boar mania, by card.
constexpr CropSet kCardCrops[5] = {
    perCell({411, 1}, {431, 3}, {421, 2}, {441, 4}),
    perRow({451, 1}, {471, 3}, {481, 2}),
    perRow({482, 1}, {484, 3}, {485, 2}),
    perRow({486, 1}, {488, 3}, {489, 2}),
    perRow({482, 1}, {431, 3}, {471, 2}, {489, 4}),
};

// Catapult defence: the barn buttons in creation order, and the one
// ammunition each of cards 1-4 allows (card 5 allows all four).
struct Barn {
  int kind, order;
};
constexpr Barn kBarns[] = {{811, 1}, {831, 3}, {841, 2}, {821, 4}};
constexpr int kCardAmmunition[4] = {811, 831, 841, 821};

// The top panel of each slot count; any other count takes "_1" (five slots).
struct TopPanel {
  int slots;
  AssetRow row;
};
constexpr TopPanel kTopPanels[] = {
    {0, {"./images//interface/panelAtas1_0.png", "topPanelImage", 0, 0, 0, IMG_FILTERED}},
    {4, {"./images//interface/panelAtas1_6.png", "topPanelImage", 0, 0, 0, IMG_FILTERED}},
    {5, {"./images//interface/panelAtas1_1.png", "topPanelImage", 0, 0, 0, IMG_FILTERED}},
    {6, {"./images//interface/panelAtas1_2.png", "topPanelImage", 0, 0, 0, IMG_FILTERED}},
    {7, {"./images//interface/panelAtas1_3.png", "topPanelImage", 0, 0, 0, IMG_FILTERED}},
    {8, {"./images//interface/panelAtas1_4.png", "topPanelImage", 0, 0, 0, IMG_FILTERED}},
    {9, {"./images//interface/panelAtas1_5.png", "topPanelImage", 0, 0, 0, IMG_FILTERED}},
};
constexpr int kDefaultPanel = 2;   // five slots

// The unlock arrays' order of seed codes.
constexpr int kPlantUnlockOrder[18] = {411, 431, 421, 441, 451, 461, 471, 481, 482,
                                       483, 484, 485, 486, 487, 488, 489, 402, 404};

// --- applying a row ----------------------------------------------------------

bool matches(const SetupRow& r, int mode, int game) {
  if (r.mode != mode || r.game != game) return false;
  if (r.season != 0 && r.season != currLevel) return false;
  return r.from == 0 || (currSublevel >= r.from && currSublevel <= r.to);
}

void setTargets(const Targets& t) {
  if (!t.set) return;
  for (int i = 0; i < 4; ++i) arrHarvestTarget[i] = t.t[i];
}

void makeRipe(TPlantAnim& p, bool boarMania) {
  p.state = 3;
  p.currFrame = 22;
  p.maxFrame = 30;
  p.stepTumbuh = 2;
  p.growCounter += boarMania ? 5.0f : static_cast<float>(sysRandomInt(0, 5));
}

void ripeCrop(int row, int column, const Crop& c, bool boarMania) {
  TWorld& w = battleWorld;
  if (w.cell(row, column) != 0) return;   // never on a taken cell
  makeRipe(*TPlantAnim::Generate(row, column, c.seed, c.slot, w), boarMania);
}

void placeCrops(const CropSet& set, bool boarMania = false) {
  int kinds = 0;
  while (kinds < 4 && set.kinds[kinds].seed != 0) ++kinds;
  if (kinds == 0) return;
  for (int row = 0; row < GRID_ROWS; ++row)
    for (int column = 0; column < 3; ++column) {
      switch (set.pattern) {
        case Crops::PER_CELL: ripeCrop(row, column, set.kinds[(row * 3 + column) % kinds], boarMania); break;
        case Crops::PER_ROW: ripeCrop(row, column, set.kinds[row % kinds], boarMania); break;
        default: break;
      }
    }
  if (set.pattern == Crops::AT)
    for (int k = 0; k < kinds; ++k) ripeCrop(set.kinds[k].row, set.kinds[k].column, set.kinds[k], boarMania);
}

void unlockPlant(int seed) {
  for (int i = 0; i < 18; ++i) {
    if (kPlantUnlockOrder[i] != seed) continue;
    arrUnlockPlant[i] = unlockMarkOfCode(seed);
    sysDebugPrint(txtUpper(TBagPlant::getName(seed)) + " (UNLOCK PLANT)");
    return;
  }
}

void giveBags(const int (&bags)[8]) {
  int slot = 0;
  for (int code : bags)
    if (code != 0) TBagTrap::Generate(code, ++slot);
  if (slot == 0) return;
  for (auto b : battleWorld.bagTrap_List) ImageKontrolSenjata(TBagTrap::getTipeTrap(b->tipe), AssetAction::Load);
}

void giveTools(const Tool (&tools)[4]) {
  for (const Tool& t : tools) {
    if (t.code == 0) continue;
    auto tool = TFarmTool::Generate(t.code);
    if (tool && t.hidden) tool->isDraw = 0;
  }
}

// The level number a side mode's checkpoint and files follow.
int levelForFiles() {
  if (currGameMode == MODE_UNLIMITED && unlimitedRandomSet != 0) return unlimitedRandomSet;
  return currSublevel;
}

void restoreCheckpoint() {
  if (levelForFiles() <= 1) return;
  if (isLoadingLevel != 0) {
    // The level's own save holds its field; the card's kills and time so far
    // are the checkpoint's still.
    loadContinueCarried();
    return;
  }
  if (currGameMode == MODE_DEFENSE) sysDebugPrint("loadFileLevel_Bersambung");
  loadContinue();
}

void placeObstacles() {
  if (currGameMode == MODE_CATAPULT) loadRintanganPerLevel(currLevel, 1);
  else if (currGameMode == MODE_UNLIMITED && unlimitedRandomSet != 0) loadRintanganPerLevel(1, unlimitedRandomSet);
  else loadRintanganPerLevel(currLevel, currSublevel);
}

// Outlines of prickly grass over columns 7-9: seen through, cells left free.
void placeOutlines() {
  TWorld& w = battleWorld;
  for (int row = 0; row < GRID_ROWS; ++row)
    for (int column = 7; column <= 9; ++column) {
      TTrapAnim::Generate(row, column, 588, 0, w)->transparanLevel = 0.25f;
      w.setCell(row, column, 0);
    }
}

void apply(const Pieces& p) {
  if (p.dwarf != KEEP) btnKurcaci.isDraw = p.dwarf;
  if (p.waterCan != KEEP) btnWaterCan.isDraw = p.waterCan;
  giveTools(p.tools);
  giveBags(p.bags);
  placeCrops(p.crops);
  if (p.unlock) unlockPlant(p.unlock);
  // The checkpoint's crops and weapons first: an obstacle never takes a
  // cell something already stands on.
  if (p.checkpoint) restoreCheckpoint();
  if (p.obstacles) placeObstacles();
  if (p.outlines) placeOutlines();
  if (p.glow) TNewItem::ImageKontrol(0, 0, "LOAD_CAHAYA");
  if (p.chests) {
    generateTreasureChests();
    for (auto b : battleWorld.btnPower_List) b->jmlItem = 1;
  }
  setTargets(p.targets);
}

// Without a whole target file the set-up's targets stand, and each slot
// they ask harvests of takes a bag of the plant of its place in the unlock
// order (slot 1 the Star Fruit of 1-1's lesson): no target is left that no
// bag can meet.
void giveFallbackSeedBags() {
  for (int slot = 1; slot <= 4; ++slot) giveFallbackSeedBag(slot);
}

void applyRows(int mode, int game = 0) {
  for (const SetupRow& r : kSetupRows)
    if (matches(r, mode, game)) apply(r.p);
}

void storyTargets() {
  for (const auto& s : kStoryTargets)
    if (s.season == currLevel && currSublevel >= s.from && currSublevel <= s.to) setTargets(s.targets);
}

void cardCrops(bool boarMania) {
  if (currLevel >= 1 && currLevel <= 5) placeCrops(kCardCrops[currLevel - 1], boarMania);
  else if (!boarMania) placeCrops(at({411, 1, 0, 0}));
}

bool isDemoCase() {
  return currGameMode == MODE_BATTLE && currLevel == 1 && currSublevel == 1 && cutScene.isAdaTeaser == 1 &&
         cutScene.isTeaserPlay == 0;
}

int slotCount() {
  int n;
  if (currProfileName == DEV_PROFILE_NAME) {
    n = currGameMode == MODE_BATTLE && currLevel >= 1 && currLevel <= 5 ? currLevel + 4 : 9;
  } else {
    n = 5;
    for (int i = 0; i < 4; ++i)
      if (arrUnlockSlot[i] == MARK_BOUGHT) n = 6 + i;
  }
  if (currGameMode == MODE_BOARMANIA) {
    int buttons = battleWorld.btnBoar_List.count();
    return buttons < 4 || buttons > 9 ? 9 : buttons;
  }
  // The slots a mode or game fixes.
  if (playingRow().bagSlots >= 0) return playingRow().bagSlots;
  if (isDemoCase()) return 9;
  return n;
}

void setupLevelBattle() {
  storyTargets();
  applyRows(MODE_BATTLE);
}
void setupLevelMoreBattle() {
  storyTargets();
  for (const SetupRow& r : kSetupRows)
    if (matches(r, MODE_BATTLE, 0)) setTargets(r.p.targets);
  applyRows(MODE_MORE_BATTLE);
}
void setupLevelDefense() {
  // The card's crops first: a checkpoint brings back only the crops that
  // were left standing.
  cardCrops(false);
  applyRows(MODE_DEFENSE);
}
void setupLevelCatapult() {
  applyRows(MODE_CATAPULT);
  bool allowAll = currLevel < 1 || currLevel > 4;
  for (const Barn& b : kBarns) {
    auto barn = TBtnLumbung::Generate(b.kind, b.order);
    if (!allowAll && b.kind != kCardAmmunition[currLevel - 1]) {
      barn->isDipakai = 0;
      barn->currFrame += 1;   // its greyed frame
    }
  }
  generateCatapults();
  placeObstacles();
}
void setupLevelBoarMania() {
  applyRows(MODE_BOARMANIA);
  loadMusuhBoarMania(currLevel, currSublevel);
  loadSenjataTrapBoarMania(currLevel, currSublevel);
  cardCrops(true);
}

// The modes whose set-up has steps besides their rows; every other mode and
// every game is its rows alone.
struct ModeSetup {
  int mode;
  void (*setup)();
};
constexpr ModeSetup kModeSetups[] = {
    {MODE_BATTLE, setupLevelBattle},     {MODE_MORE_BATTLE, setupLevelMoreBattle},
    {MODE_DEFENSE, setupLevelDefense},   {MODE_CATAPULT, setupLevelCatapult},
    {MODE_BOARMANIA, setupLevelBoarMania},
};

void runModeSetup() {
  for (const ModeSetup& m : kModeSetups)
    if (m.mode == currGameMode) return m.setup();
  applyRows(currGameMode, playingRow().game);
}

}  // namespace

void forEachTopPanelRow(const std::function<void(const AssetRow&)>& fn) {
  for (const TopPanel& p : kTopPanels) fn(p.row);
}

void setTotalBagTrapSlot(int count) {
  releaseAssetSlot("topPanelImage");
  rtCollectGarbage();
  totalBagTrapSlot = count;
  const TopPanel* panel = &kTopPanels[kDefaultPanel];
  for (const TopPanel& p : kTopPanels)
    if (p.slots == count) panel = &p;
  loadAssetRow(panel->row);
}

void giveFallbackSeedBag(int slot) {
  if (slot >= 1 && slot <= 4 && arrHarvestTarget[slot - 1] >= 1) TBagPlant::Generate(kPlantUnlockOrder[slot - 1], slot);
}

void setupLevelByMode() {
  for (int i = 0; i < 4; ++i) arrHarvestTarget[i] = arrHarvestCount[i] = 0;
  // A level starts with no kills or time carried in; a card's later level
  // takes its card's from the checkpoint (restoreCheckpoint), so nothing from
  // another level or mode lingers until the statistics open.
  carriedKills = carriedTime = 0;

  runModeSetup();
  if (currGameMode == MODE_BATTLE) saveDataPlayer();   // the plant unlocks are kept

  if (isDemoCase()) {
    for (int& t : arrHarvestTarget) t = 1;
    for (int code : {611, 661, 681}) TFarmTool::Generate(code);
  }

  int flags[4];
  for (int i = 0; i < 4; ++i) flags[i] = arrHarvestTarget[i] >= 1 ? 1 : 0;
  generatePanenCounter(flags);

  setTotalBagTrapSlot(slotCount());

  // The silver threshold comes only from a target file: a level without one
  // must not keep the last level's.
  waktuGame = lamaGame = 600.0f;
  batasWaktuSilver = 0.0f;
  if (currGameMode != MODE_BOARMANIA && !loadTargetTanamWaktuGame(currLevel, currSublevel, "ALL"))
    giveFallbackSeedBags();

  timerGame = TTimerGame::Generate(battleWorld);
  if (currGameMode == MODE_BOARMANIA) {
    timerGame.isRunOut = 1;
    timerGame.delayTimer = 1000.0f;
  }

  for (int i = 0; i < 4; ++i) arrHarvestTargetStart[i] = arrHarvestTarget[i];
  setIsDrawBagPlant(currGameMode == MODE_HARVEST ? 1 : 0);
}
