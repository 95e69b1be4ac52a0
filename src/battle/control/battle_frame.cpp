// The battle's level life cycle: resetting and building a level, the two
// preparation frames, the object layering of a battle frame (as tables) and
// the win checks.
#include "battle/control/battle_frame.h"

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/boars/waves.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/control/disturbers.h"
#include "battle/control/dwarf.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/control/powers.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/panels/weather.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/falling_armour.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "battle/control/guide_button.h"
#include "battle/control/level_sections.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "persist/save_file.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_loaders.h"
#include "shell/asset_table.h"
#include "shell/balloons.h"
#include "shell/btn_menu.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/mouse_tester.h"
#include "shell/place_marker.h"
#include "shell/planting_tick.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// Above 0 makes setupWaves add the unlimited extras; resetLevel draws it from 4 to 10 in Unlimited
// mode outside season 1 levels 1-10, else sets 0.
int unlimitedRandomSet = 0;
// Frame counter shared by two waits: afterWin counts 20 frames before the reward or statistics,
// and the camera pan holds 30 frames at its far end; resetLevel starts it at 0.
int battleWaitCounter = 0;
// Pixels the field moves each preparation frame while the battle is stopped: -20 pans out to the
// left, 0 holds, +20 brings it back; cameraPanPhase is 0 going out and 1 coming back.
int cameraPanStep = -20;
int cameraPanPhase = 0;
float xPanelBag = 0;
float yPanelBag = 0;
float xPanelUtama = 300;
int moneyLevel = 0;
int totalEnemyKilled = 0;

namespace {

// Once a level is won it stays won until the next reset.
bool levelWon = false;

// --- where the level stands ----------------------------------------------------

bool isStorySeason1Upto(int last) {
  return currGameMode == MODE_BATTLE && currLevel == 1 && currSublevel >= 1 && currSublevel <= last;
}
using gamerules::Piece;
const gamerules::GameRow& game() { return playingRow(); }
bool plays(Piece p) { return game().piece == p; }
// The modes whose fight starts after the weapon-choice panel.
bool isChoiceMode() {
  switch (game().choice) {
    case gamerules::Choice::NONE: return false;
    case gamerules::Choice::FROM_SEASON_2: return currLevel >= 2;
    case gamerules::Choice::ALWAYS: return true;
  }
  return false;
}
// Story levels 1-1 to 1-3.
bool hasTutorAddOn() { return isStorySeason1Upto(3); }

void showShovel(int shown) {
  for (auto t : battleWorld.farmTool_List)
    if (t->tipe == 661) t->isDraw = shown;
}

void startWaitingMusic() { sndPlaySound(bgmWaiting, bgmChannel); }

// The fight begins without the ready/go text (the tutorial levels).
void startFightAtOnce() {
  isBattleStop = 0;
  isBattlePrepare = 0;
  battleWorld.enemyAnimPreview_List.clear();
}

float wideOffset() { return static_cast<float>(wideOffsetX()); }

// Lays the other pieces around x: the center at half the current background's width (halved as an
// integer), the right piece at its full width, the left piece its own width to the left. Example:
// x 0 with widths 800 and 120 gives 400, 800 and -120.
void layOutField(float x) {
  xBGBattle = x;
  xBGBattleCenter = x + static_cast<float>(imgWidth(imageBGCurrent) / 2);
  xBGBattleRight = x + static_cast<float>(imgWidth(imageBGCurrent));
  xBGBattleLeft = x - static_cast<float>(imgWidth(imageBGLeft));
}

void drawField() {
  gfxClearScreen();
  gfxDrawImage(imageBGCurrent, xBGBattle, 0);
  gfxDrawImage(imageBGRight, xBGBattleRight, 0);
  if (isWideScreen == 1) gfxDrawImage(imageBGLeft, xBGBattleLeft, 0);
  if (hasTutorAddOn()) tutor_AddOn.update();
}

// Input is read on each preparation frame, and the 55 ms delay sets their pace.
void endPreparationFrame() {
  gameFlow.mouseInput();
  gameFlow.hotKeys();
  mouseTester.draw();
  sysDelay(55);
  gfxFlip(1);
}

// The clip plays instead of the ready/go text where the level has one.
bool clipPlays() {
  if (cutScene.isAdaTeaser != 1 || cutScene.isTeaserPlay != 1 || isLoadingLevel != 0) return false;
  // The story's clip; a mode's card on a first level; a game's card.
  switch (game().banner) {
    case gamerules::Banner::NONE: return currGameMode == MODE_BATTLE;
    case gamerules::Banner::FIRST_LEVEL: return currSublevel == 1;
    case gamerules::Banner::EXTRA_GAME:
    case gamerules::Banner::SPECIAL_GAME: return true;
  }
  return false;
}

void runOpening() {
  if (clipPlays()) {
    cutScene.updateTeaser();
    return;
  }
  animTextPlay.update();
}

// The start texts count as playing under a clip too: the clip's clicks come
// through them, and the texts run once it is over.
void startOpening() {
  animTextPlay.isPlaying = 1;
  runOpening();
}

bool bagsFilled() { return battleWorld.bagTrap_List.count() >= totalBagTrapSlot; }

// Opens the weapon choice once, while fewer bag traps stand than there are slots, and starts the
// waiting music with it.
void openChoiceWhenShort() {
  if (bgPanelPilihSenjata.isMuncul == 0 && !bagsFilled()) {
    bgPanelPilihSenjata.kontrolPanel(1);
    startWaitingMusic();
  }
}

// --- the object layering --------------------------------------------------------

// What one step of a frame's layering runs. Lists that do not exist yet
// get their steps when they come.
enum class L : unsigned char {
  OBSTACLES, DEFENDERS, POTS, PLACE_MARKER, CROPS, PINEAPPLE_UNDER, WEAPONS_290, WEAPONS_BEHIND, BALLOONS,
  DROPS_ON_FIELD, BOARS, WEAPONS_FRONT, WEAPONS_FRONT_510, WEAPONS_LATE_510, TOOLS, HAMMERS, POWER_ANIMS,
  HIT_EFFECTS, PROJECTILES, BOAR_SHOTS, ARMOUR, HARVEST_FLIGHTS, DROPS_COLLECTED, DWARF, PINEAPPLE_OVER, BANANA_AIM,
  BOSS_SHIP, CHESTS, CHEST_POTS, DISTURBERS, CATAPULTS, CATAPULT_SHOTS, DEBRIS,
  ROWS,       // the following steps run once for each row 0 to 5 ...
  END_ROWS,   // ... up to here
};
// The game a step is limited to, checked by stepApplies each time the step comes up.
enum Only : unsigned char { ANY, HAMMER_GAME, CHEST_GAME, BOAR_MANIA, CATAPULT };
// Row masks: bit r lets the step run in row r's pass.
constexpr unsigned char R_ALL = 0x3F, R0 = 0x01, R0_2 = 0x07, R3_5 = 0x38, R1_5 = 0x3E, R5 = 0x20;

// One entry of a layering table; outside a ROWS block, rows and ofRow are not used and the step
// runs once over all objects.
struct LayerStep {
  L what;
  unsigned char rows = R_ALL;
  bool ofRow = true;   // only the row's objects; false: all of them, once
  Only only = ANY;
};

// Steps outside ROWS run once. Inside, each row from 0 to 5 runs the block's steps in table order,
// so a row's boars cover its own pots and crops while the next row's objects cover them all.
constexpr LayerStep kLayers[] = {
    {L::OBSTACLES}, {L::DEFENDERS}, {L::CATAPULTS, R_ALL, false, CATAPULT},
    {L::ROWS},
    {L::CHESTS, R_ALL, true, CHEST_GAME},
    {L::POTS}, {L::PLACE_MARKER, R5, false}, {L::CROPS}, {L::PINEAPPLE_UNDER}, {L::WEAPONS_290},
    {L::WEAPONS_BEHIND}, {L::BALLOONS}, {L::DROPS_ON_FIELD}, {L::BOARS}, {L::WEAPONS_FRONT},
    {L::ARMOUR, R5, false}, {L::TOOLS},
    {L::HAMMERS, R_ALL, true, HAMMER_GAME}, {L::POWER_ANIMS}, {L::HIT_EFFECTS, R5, false}, {L::PROJECTILES},
    {L::BOAR_SHOTS}, {L::CATAPULT_SHOTS, R_ALL, true, CATAPULT},
    {L::HARVEST_FLIGHTS, R5, false}, {L::DEBRIS, R5, false, CATAPULT}, {L::DROPS_COLLECTED, R5, false},
    {L::DWARF, R5, false}, {L::PINEAPPLE_OVER, R5, false},
    {L::END_ROWS},
    {L::DISTURBERS, R_ALL, false},
    {L::BANANA_AIM, R_ALL, false, BOAR_MANIA},
    {L::CHEST_POTS, R_ALL, false, CHEST_GAME},
};

// The final level: rows 0-2 stand behind the boss ship, rows 3-5 before it.
constexpr LayerStep kLayers_5_10[] = {
    {L::OBSTACLES}, {L::DEFENDERS},
    {L::ROWS},
    {L::POTS}, {L::CROPS}, {L::PINEAPPLE_UNDER, R0}, {L::WEAPONS_290, R0_2}, {L::WEAPONS_BEHIND, R0_2},
    {L::BALLOONS}, {L::DROPS_ON_FIELD}, {L::BOARS, R0_2}, {L::WEAPONS_FRONT_510, R0_2}, {L::PROJECTILES, R0},
    {L::POWER_ANIMS, R0_2},
    {L::END_ROWS},
    {L::BOSS_SHIP},
    {L::ROWS},
    {L::PINEAPPLE_UNDER, R1_5}, {L::WEAPONS_290, R3_5}, {L::WEAPONS_BEHIND, R3_5}, {L::BOARS, R3_5},
    {L::WEAPONS_FRONT_510, R3_5}, {L::ARMOUR, R5, false}, {L::TOOLS}, {L::POWER_ANIMS, R3_5},
    {L::HIT_EFFECTS, R5, false},
    {L::WEAPONS_LATE_510, R5, false}, {L::PROJECTILES, R1_5}, {L::BOAR_SHOTS},
    {L::HARVEST_FLIGHTS, R5, false},
    {L::DROPS_COLLECTED, R5, false}, {L::DWARF, R5, false}, {L::PINEAPPLE_OVER, R5, false},
    {L::END_ROWS},
    {L::DISTURBERS, R_ALL, false},
    {L::PLACE_MARKER, R_ALL, false},
};

// Weapons that stand in front of the boars of their row: their rows say
// so, and a Turnip Mine once set off.
bool standsInFront(const TTrapAnim& t) {
  return weaponLayerOf(t.tipe) != WeaponLayer::Behind || (t.tipe == WEAPON_TURNIP && t.state != 0);
}
bool standsInFront_5_10(const TTrapAnim& t) {
  return weaponLayerOf(t.tipe) == WeaponLayer::Front || (t.tipe == WEAPON_TURNIP && t.state != 0);
}
bool isPineapple(const TNinjaWeapon& s) { return s.tipe == WEAPON_PINEAPPLE; }

// The first lambda picks, the second runs each picked object. Row -1 takes all rows; a type
// without noBaris is not filtered by row, so a per-row step over it runs its whole list in every
// row's pass.
template <class T, class Pick>
void run(const TList<T>& list, int row, bool update, Pick pick) {
  // Each layer of each row walks the whole list: only the objects it runs are held.
  list.forEachTaken(
      [&](const T& o) {
        if constexpr (requires { o.noBaris; }) {
          if (row >= 0 && o.noBaris != row) return false;
        }
        return pick(o);
      },
      [&](const std::shared_ptr<T>& o) {
        if (update) o->update();
        else o->draw();
      });
}
template <class T>
void run(const TList<T>& list, int row, bool update) {
  run(list, row, update, [](const T&) { return true; });
}

// Runs one step over one world. Lists kept outside TWorld (catapults, armour, chests, disturbers,
// debris, the dwarf) belong to the battle, so those steps do nothing for another world.
void runStep(TWorld& w, L what, int row, bool update) {
  switch (what) {
    case L::OBSTACLES: return run(w.obstacleTanam_List, row, update);
    case L::DEFENDERS: return run(w.defender_List, row, update);
    // Pots (687) and other tools share a list but not a layer: pots lie under the crops, and the
    // tools come after the front weapons.
    case L::POTS: return run(w.animFarmTool_List, row, update, [](const TAnimFarmTool& t) { return t.tipe == 687; });
    case L::TOOLS: return run(w.animFarmTool_List, row, update, [](const TAnimFarmTool& t) { return t.tipe != 687; });
    case L::PLACE_MARKER: return placeMarker.draw();
    case L::CROPS: return run(w.plantAnim_List, row, update);
    // A pineapple is under its row's boars while delayNanasUbahLayer is above 0 and over all rows
    // from 0 on; each pineapple falls in exactly one of the two steps.
    case L::PINEAPPLE_UNDER:
      return run(w.ninjaWeapon_List, row, update,
                 [](const TNinjaWeapon& s) { return isPineapple(s) && s.delayNanasUbahLayer > 0; });
    case L::PINEAPPLE_OVER:
      return run(w.ninjaWeapon_List, row, update,
                 [](const TNinjaWeapon& s) { return isPineapple(s) && s.delayNanasUbahLayer <= 0; });
    case L::PROJECTILES:
      return run(w.ninjaWeapon_List, row, update, [](const TNinjaWeapon& s) { return !isPineapple(s); });
    // Ginseng runs ahead of the other behind weapons and is left out of WEAPONS_BEHIND so it is
    // not run twice there.
    case L::WEAPONS_290: return run(w.trapAnim_List, row, update, [](const TTrapAnim& t) { return t.tipe == WEAPON_GINSENG; });
    case L::WEAPONS_BEHIND:
      return run(w.trapAnim_List, row, update,
                 [](const TTrapAnim& t) { return t.tipe != WEAPON_GINSENG && !standsInFront(t); });
    case L::WEAPONS_FRONT: return run(w.trapAnim_List, row, update, standsInFront);
    // Drawn only, the three late kinds stand with the others of their row.
    case L::WEAPONS_FRONT_510: return run(w.trapAnim_List, row, update, update ? standsInFront_5_10 : standsInFront);
    case L::WEAPONS_LATE_510:
      // Update only: their drawing is done in WEAPONS_FRONT_510.
      if (!update) return;
      return run(w.trapAnim_List, row, update,
                 [](const TTrapAnim& t) { return weaponLayerOf(t.tipe) == WeaponLayer::FrontLate; });
    case L::BALLOONS: return run(w.ballonTextPlant_List, row, update);
    // A drop lies on the field while playAnim is 0; once it plays its collect animation it moves
    // above row 5.
    case L::DROPS_ON_FIELD: return run(w.itemDrop_List, row, update, [](const TItemDrop& d) { return d.playAnim == 0; });
    case L::DROPS_COLLECTED:
      return run(w.itemDrop_List, row, update, [](const TItemDrop& d) { return d.playAnim != 0; });
    case L::BOARS: return run(w.enemyAnim_List, row, update);
    case L::DWARF:
      if (&w != &battleWorld) return;
      if (update) animKurcaci.update();
      else animKurcaci.draw();
      return;
    case L::HAMMERS: return run(w.animHammerExtra_List, row, update);
    case L::POWER_ANIMS: return run(w.powerAnim_List, row, update);
    case L::HIT_EFFECTS: return run(w.effEnemy_List, row, update);
    case L::BOAR_SHOTS: return run(w.enemyWeapon_List, row, update);
    case L::HARVEST_FLIGHTS: return run(w.animPanenBuah_List, row, update);
    // The catapults, their shots and the debris stand on the battle's own field.
    case L::CATAPULTS:
      if (&w == &battleWorld) run(catapult_List, -1, update);
      return;
    case L::CATAPULT_SHOTS:
      if (&w == &battleWorld) run(catapultWeapon_List, row, update);
      return;
    case L::DEBRIS:
      if (&w != &battleWorld) return;
      // Debris runs once, not by row, with drawBuah in the draw pass.
      for (auto d : animPanenObs_List) update ? d->update() : d->drawBuah();
      return;
    // Every world's pieces fall in the battle's list.
    case L::ARMOUR:
      if (&w == &battleWorld) run(animAtributEnemy_List, row, update);
      return;
    case L::BANANA_AIM:
      if (update) autoAimBananaCannon();
      return;
    // A chest runs in the draw pass too: a flying pot keeps flying and the
    // glow keeps turning in paused and frozen frames.
    case L::CHESTS:
      if (&w != &battleWorld) return;
      for (auto c : treasureChest_List)
        if (c->noBaris == row) c->update();
      return;
    case L::CHEST_POTS:
      if (&w != &battleWorld) return;
      for (auto c : treasureChest_List) c->drawPot();
      return;
    // The disturbers come over the battle field only.
    case L::DISTURBERS:
      if (&w == &battleWorld) run(disturber_List, -1, update);
      return;
    case L::BOSS_SHIP:
      if (update) shipEnemyBoss.update();
      else shipEnemyBoss.draw();
      return;
    case L::ROWS:
    case L::END_ROWS: return;
  }
}

bool stepApplies(const LayerStep& s) {
  switch (s.only) {
    case HAMMER_GAME: return plays(Piece::HAMMER);
    case CHEST_GAME: return plays(Piece::CHESTS);
    case BOAR_MANIA: return currGameMode == MODE_BOARMANIA;
    case CATAPULT: return currGameMode == MODE_CATAPULT;
    default: return true;
  }
}

// Walks the table; on a ROWS step it finds the matching END_ROWS (or the table end), runs that
// block for rows 0 to 5 and resumes after it. Example: in kLayers, OBSTACLES, DEFENDERS and
// CATAPULTS run once, then rows 0 to 5 each run CHESTS to PINEAPPLE_OVER, then the last three
// steps once.
template <size_t N>
void runLayers(TWorld& w, const LayerStep (&steps)[N], bool update) {
  for (size_t i = 0; i < N; ++i) {
    if (steps[i].what != L::ROWS) {
      if (stepApplies(steps[i])) runStep(w, steps[i].what, -1, update);
      continue;
    }
    size_t end = i + 1;
    while (end < N && steps[end].what != L::END_ROWS) ++end;
    for (int row = 0; row < GRID_ROWS; ++row)
      for (size_t k = i + 1; k < end; ++k) {
        const LayerStep& s = steps[k];
        if (!(s.rows & (1u << row)) || !stepApplies(s)) continue;
        // ofRow false passes -1, so the step takes every row's objects in that one row's pass.
        runStep(w, s.what, s.ofRow ? row : -1, update);
      }
    i = end;
  }
}

// --- winning ---------------------------------------------------------------------

bool noBoarLeft(const TWorld& w) { return totalEnemyLeft < 1 && w.enemyAnim_List.empty(); }

// Won only when every target is below 1.
bool harvestTargetsMet() {
  for (int t : arrHarvestTarget)
    if (t >= 1) return false;
  return true;
}

// True when any bag of that type has reached its maxPanen.
bool quotaMet(const TWorld& w, int bag) {
  for (auto b : w.bagTrap_List)
    if (b->tipe == bag && static_cast<float>(b->jmlPanen) >= b->maxPanen) return true;
  return false;
}

// All 18 cells of columns 7 to 9 must hold 288.
bool pricklyGrassStands(const TWorld& w) {
  for (int row = 0; row < GRID_ROWS; ++row)
    for (int column = 7; column <= 9; ++column)
      if (w.cell(row, column) != 288) return false;
  return true;
}

// Story 1-1 is judged by its harvest targets whatever its game row says; otherwise the row's Win
// rule decides.
bool wonNow(TWorld& w) {
  using gamerules::Win;
  if (isStory(1, 1)) return harvestTargetsMet();
  switch (game().win) {
    case Win::CROPS_EATEN: return w.plantAnim_List.empty();
    case Win::HARVEST_TARGETS: return harvestTargetsMet();
    case Win::QUOTAS:
      // Both bag kinds, 521 and 581, must be full.
      if (quotaMet(w, 521) && quotaMet(w, 581)) {
        // The boars go without dying (no drops, no kills); their sounds with them.
        for (auto e : w.enemyAnim_List) e->stopKanalSFX();
        w.enemyAnim_List.clear();
        totalEnemyLeft = 0;
      }
      return noBoarLeft(w);
    case Win::OUTLINES_FILLED:
      if (!pricklyGrassStands(w)) return false;
      tutor_AddOn.isDrawPlantingArea = 1;
      return true;
    // The chests are waited for too, the pot's brought home.
    case Win::BOARS_AND_CHESTS: return treasureChest_List.empty() && noBoarLeft(w);
    case Win::BOARS_GONE: break;
  }
  return noBoarLeft(w);
}

// Runs on every frame after the win: 20 frames of wait, then the reward panel once if there is
// one, and the statistics only once isAdaNewItem is no longer 1.
void afterWin() {
  if (battleWaitCounter < 20) {
    ++battleWaitCounter;
  } else if (newItem.isAdaNewItem == 1) {
    // The statistics wait until the reward is home.
    if (newItem.isDraw == 0) {
      newItem.panelTampil();
      farmerAnim.reset();
    }
  } else if (bgStatistik.isMuncul != 1) {
    bgStatistik.kontrolPanel(1);
  }
}

const char* const kTutorBackgrounds[] = {"tutorBGTengah_Sand_1", "tutorBGTengah_Sand_2"};

}  // namespace

bool isLevelWon() { return levelWon; }

// --- reset and build --------------------------------------------------------------

// In the level's order; the weather goes last.
void clearBattleLists(TWorld& w) {
  w.enemyAnimPreview_List.clear();
  w.itemDrop_List.clear();
  w.animPanenBuah_List.clear();
  if (&w == &battleWorld) animAtributEnemy_List.clear();
  w.animFarmTool_List.clear();
  w.obstacleTanam_List.clear();
  w.enemyAnim_List.clear();
  w.trapAnim_List.clear();
  w.btnPower_List.clear();
  w.plantAnim_List.clear();
  resetCropIds();
  w.ballonTextPlant_List.clear();
  w.bagPlant_List.clear();
  w.bagTrap_List.clear();
  w.targetTanamDone_List.clear();
  w.farmTool_List.clear();
  w.powerAnim_List.clear();
  w.ninjaWeapon_List.clear();
  w.enemyWeapon_List.clear();
  w.defender_List.clear();
  w.effEnemy_List.clear();
  w.nomorLevel_List.clear();
  w.moneyGame_List.clear();
  w.nilaiLevel_List.clear();
  w.panenCounter_List.clear();
  if (&w == &battleWorld) disturber_List.clear();
  w.btnLumbung_List.clear();
  if (&w == &battleWorld) clearCatapultLists();
  w.btnBoar_List.clear();
  w.animHammerExtra_List.clear();
  if (&w == &battleWorld) {
    treasureChest_List.clear();
    clearWeather();
  }
}

void setIsDrawBagPlant(int flag) {
  for (auto b : battleWorld.bagPlant_List) b->isDraw = flag;
  for (auto c : battleWorld.panenCounter_List) c->isDraw = flag;
}

// Builds the panels and buttons, then the mode's setup. When a restore fails, isLoadingLevel is
// cleared and the rest is skipped; resetLevel reads that as the sign to start over.
void levelInit() {
  generatePanelUtama();
  generateMoneyGame();
  generateNilaiLevel();
  generateNomorLevel();
  TAnimTextPlay::Generate();
  TPlaceMarker::init();
  TBtnWaterCan::Generate();
  farmerAnim = TFarmerAnim{};
  TBtnKurcaci::Generate();
  generateDisturbers();
  TCursorObjek::Generate(0, 0);
  TBtnPower::Generate(711, 3);
  TBtnPower::Generate(721, 2);
  TBtnPower::Generate(731, 1);
  setupLevelByMode();
  // The story's first season and the games with a reward at their place
  // prepare it now; the later seasons when the weapons are chosen.
  if ((currGameMode == MODE_BATTLE && currLevel == 1) || game().reward != 0) {
    TNewItem::Generate();
  } else if (currGameMode != MODE_BATTLE) {
    newItem.isAdaNewItem = 0;
  }
  generateStatistik();
  if (isLoadingLevel == 1) {
    // A save that cannot be restored whole restores nothing: the level
    // then starts over fresh.
    if (!loadLevelState()) {
      isLoadingLevel = 0;
      return;
    }
    // Story seasons from 2 make their reward only after the restore.
    if (currGameMode == MODE_BATTLE && currLevel >= 2) TNewItem::Generate();
  }
}

// Example: resetLevel(0, 3) plays 1-3; any season or level below 1 becomes 1.
void resetLevel(int season, int level) {
  // The clamped position is the one played.
  currLevel = season < 1 ? 1 : season;
  currSublevel = level < 1 ? 1 : level;
  const bool battleScene = currLevelName == LEV_UTAMA;

  // The default background is loaded from the startup table only while its slot is still 0.
  if (imageBGDefault == 0) {
    forEachStartupPicture([](const AssetRow& r) {
      if (r.slot == "imageBGDefault") loadAssetRow(r);
    });
    imageBGCurrent = imageBGDefault;
  }
  isGuideEnabled = isStory(1, 1) ? 0 : isGuideEnabledDefault;

  stopAllSFX();
  unlimitedRandomSet = 0;
  // Unlimited mode draws its extra-boar setting except on season 1 levels 1 to 10.
  if (currGameMode == MODE_UNLIMITED && !(currLevel == 1 && currSublevel <= 10))
    unlimitedRandomSet = sysRandomInt(4, 10);
  if (currGameMode != MODE_EXTRAGAMES) isLevelBySelectionMenu = 0;

  // A pause panel opened while the level was loading must not start it paused.
  bgStatistik.isMuncul = 0;
  bgPanelInGame.close();
  resetPanelGameOver();
  // A ship left from the boss level must not play its scene on another level.
  shipEnemyBoss = TShipEnemyBoss{};

  moneyLevel = 0;
  totalEnemyLeft = 0;
  lastRemovedEnemyTipe = 0;
  isBattleStop = 1;
  isBattlePrepare = 1;
  levelWon = false;
  battleWaitCounter = 0;
  cameraPanStep = -20;
  cameraPanPhase = 0;
  layOutField(wideOffset());
  xPanelBag = wideOffset();
  yPanelBag = 0;
  xPanelUtama = wideOffset() + 300.0f;

  clearBattleLists(battleWorld);
  battleWorld.clearGrid();

  if (battleScene) {
    if (game().defenders) generateDefenders();
    btnMenu.image = imageBtnMenu;
    btnMenu.currFrame = 0;
    if (imageBtnMenu) imgMidHandle(imageBtnMenu);
    btnMenu.x = xPanelBag + 41.0f;
    btnMenu.y = static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(imageBtnMenu) + 29);
    if (game().guideButton && isGuideEnabled == 1) TBtnGuide::Init();
    bgPanelPilihSenjata.reInit();
    if (plays(Piece::JACKPOT)) bgPanelJackpot.init(xPanelBag, yPanelBag);
    // Read before levelInit, which may clear isLoadingLevel: a failed restore starts the level
    // over once, now fresh, and that second pass does not recurse since restoring is then 0.
    const int restoring = isLoadingLevel;
    levelInit();
    if (restoring == 1 && isLoadingLevel == 0) {
      resetLevel(season, level);
      return;
    }
    loadBGM(AssetAction::Load);
    // A fresh level builds its waves and preview unless it is 1-1 or its game has no waves at
    // start; a restored one skips the preparation and plays at once.
    if (isLoadingLevel == 0) {
      if (!isStory(1, 1) && game().wavesAtStart) {
        setupWaves();
        setupPreviewEnemies();
      }
    } else {
      isBattleStop = 0;
      isBattlePrepare = 0;
      battleWorld.enemyAnimPreview_List.clear();
      // Season 1 levels 1 to 6 keep the shovel hidden.
      if (!isStorySeason1Upto(6)) showShovel(1);
      // A single-track mode has no loop part: part 2 would release its only track.
      playBGM(LEV_UTAMA, game().oneTrack ? 1 : 2);
      setIsDrawBagPlant(1);
    }
  }

  totalEnemyKilled = 0;
  for (int& s : arrPreviewSlot) s = 0;

  if (battleScene) {
    // A restored level brings its own obstacles back.
    if (isLoadingLevel == 0) generateHiddenObstacles();
    if (isLoadingLevel == 0) clearTutorState();
    generateWeather();
    if (plays(Piece::HAMMER)) ImageKontrolHammer(AssetAction::Load);
    // With no preview boars, the trap assets not in use are released.
    if (battleWorld.enemyAnimPreview_List.empty()) ReleaseAssetUnUsedTrap();
  }
  fileStatusText = "RESET LEVEL";
  if (isStory(1, 1) && cutScene.isAdaTeaser == 1 && cutScene.isTeaserPlay == 0) loadClipTeaser();
}

void unloadTutorAssets() {
  tutor_AnimPanah.ImageKontrol(AssetAction::Unload);
  for (const char* stem : kTutorBackgrounds) releaseAssetSlot(stem);
  rtCollectGarbage();
}

// --- the frames ----------------------------------------------------------------------

void updateBattleObjects() { runLayers(battleWorld, kLayers, true); }
// On the final boss level the ship is drawn first, under every layer.
void drawBattleObjects() {
  if (isFinalBossLevel()) shipEnemyBoss.draw();
  runLayers(battleWorld, kLayers, false);
}
void updateBattleObjects_5_10() { runLayers(battleWorld, kLayers_5_10, true); }
void drawBattleObjects_5_10() { runLayers(battleWorld, kLayers_5_10, false); }

// levelWon latches: wonNow is asked only until it first holds, and Boar Mania's loss is checked
// only while the level is not won.
void checkLevelWon() {
  if (!levelWon) levelWon = wonNow(battleWorld);
  if (levelWon) afterWin();
  else checkBoarManiaLost();
}

// Won when no boar is left or a boss with hp below 1 in state 7 reaches frame maxFrame - 1; e.g.
// maxFrame 10 needs currFrame 9 or more.
void checkLevelWon_5_10() {
  TWorld& w = battleWorld;
  if (!levelWon) {
    bool bossDown = false;
    for (auto e : w.enemyAnim_List)
      if (e->tipe == BOAR_BOSS && e->hp < 1 && e->state == 7 && e->currFrame >= e->maxFrame - 1) bossDown = true;
    levelWon = noBoarLeft(w) || bossDown;
  }
  if (!levelWon) return;
  timerGame.setPosTimerStar_510();
  afterWin();
}

// One preparation frame without the camera pan: the field and its objects are drawn, then the mode
// decides how the fight opens. Choice modes wait for the panel and full bags, 1-2 and 1-3 start at
// once, and the others run their opening.
void updateBattlePreparation() {
  drawField();
  drawPanelUtama("ATAS");
  drawBattleObjects();
  drawPanelUtama("BAWAH");
  if (isChoiceMode()) {
    openChoiceWhenShort();
    updatePanelPilihSenjata();
    // A first level's mode card, held back by the choice, comes first (it
    // pauses the game while it shows).
    if ((isPaused == 0 || clipPlays()) && bgPanelPilihSenjata.isMuncul == 0 && bagsFilled()) startOpening();
  } else if (isStory(1, 2) || isStory(1, 3)) {
    startFightAtOnce();
    if (isStory(1, 3)) startTutor();
    startWaitingMusic();
  } else {
    bool clip = clipPlays();
    startOpening();
    // Each frame counts an unused seed bag's loadingCounter down by 1; at 0 or below, crops of
    // tipe bag - 300 go to state 6. Example: bag 305 withers crops 5. Not while a clip plays.
    if (currGameMode == MODE_HARVEST && !clip) {
      // A seed bag the level does not use withers its crops when its delay runs out.
      for (auto b : battleWorld.bagPlant_List) {
        if (b->isDipakai != 0) continue;
        if (b->loadingCounter > 0) b->loadingCounter -= 1.0f;
        if (b->loadingCounter <= 0)
          for (auto p : battleWorld.plantAnim_List)
            if (p->tipe == b->tipe - 300) p->state = 6;
      }
    }
  }
  endPreparationFrame();
}

// The field pans out to farLimit, holds, waits for the weapon choice in choice modes, then pans
// back home and starts the opening or tutor. Example: home 0 and a right piece 480 wide give
// farLimit -480: 24 frames out at 20 pixels, 30 frames of wait, 24 back.
void updateBattlePreparationPan() {
  const float home = wideOffset();
  const float farLimit = 2.0f * home - static_cast<float>(imgWidth(imageBGRight));
  drawField();
  bool returned = xBGBattle >= home && cameraPanPhase == 1;
  if (!returned)
    for (auto e : battleWorld.enemyAnimPreview_List) {
      // Until the field is back, preview boars move with it: their x follows xBGBattle by their
      // xAwal.
      e->x = xBGBattle + e->xAwal;
      e->update();
    }
  bool seeingFarm = bgPanelPilihSenjata.isSeeFarm == 1;

  // Holds only on the first pan frame, before the field has moved.
  if (xBGBattle == home && cameraPanPhase == 0 && cameraPanStep == -20) {
    showShovel(0);
    startWaitingMusic();
    sysDelay(1000);
  }
  if (cameraPanPhase == 0 && xBGBattle <= farLimit) {
    if (battleWaitCounter < 30) {
      cameraPanStep = 0;
      ++battleWaitCounter;
    } else {
      if (game().givenBags) ReleaseAssetUnUsedTrap();
      bool turnBack = true;
      if (isChoiceMode()) {
        openChoiceWhenShort();
        drawPanelUtama("ATAS");
        drawPanelUtama("BAWAH");
        updatePanelPilihSenjata();
        bool done = isPaused == 0 && bgPanelPilihSenjata.isMuncul == 0 && bagsFilled();
        // Seeing the farm also turns the camera back, with panel clicks off meanwhile.
        turnBack = done || bgPanelPilihSenjata.isSeeFarm == 1;
        bgPanelPilihSenjata.isAllowClick = bgPanelPilihSenjata.isSeeFarm == 1 ? 0 : 1;
      }
      if (turnBack) {
        cameraPanStep = 20;
        cameraPanPhase = 1;
        battleWaitCounter = 0;
      }
    }
  }
  if (cameraPanPhase == 1 && xBGBattle >= home) {
    cameraPanStep = 0;
    if (!seeingFarm) {
      // Outside the story's season 1, and there from level 7 on.
      bool shovelFromHere = currGameMode != MODE_BATTLE || currLevel != 1 || currSublevel >= 7;
      if (isStory(1, 3) || isStory(1, 7)) {
        startFightAtOnce();
        startTutor();
        if (shovelFromHere) showShovel(1);
      } else if (isBattlePrepare == 1 && animTextPlay.isPlaying == 0) {
        animTextPlay.isPlaying = 1;
        if (shovelFromHere) showShovel(1);
        if (currGameMode == MODE_MORE_BATTLE) isTutorActive = 0;
      }
    }
  }

  drawPanelUtama("ATAS");
  if (returned) drawBattleObjects();
  drawPanelUtama("BAWAH");
  if (returned) updateBtnKembaliPilihSenjata();
  if (returned && isBattlePrepare == 1) runOpening();
  endPreparationFrame();

  // The camera moves only while the battle is stopped, clamped to farLimit going out and to home
  // coming back. Example: x -470 with step -20 would give -490 and is held at -480.
  if (isBattleStop == 1) {
    float x = xBGBattle + static_cast<float>(cameraPanStep);
    if (cameraPanPhase == 0 && x < farLimit) x = farLimit;
    if (cameraPanPhase == 1 && x > home) x = home;
    layOutField(x);
    if (isStorySeason1Upto(2)) tutor_AddOn.xBGTambahan = xBGBattleCenter + 115.0f;
    else if (isStory(1, 3)) tutor_AddOn.xBGTambahan = xBGBattleCenter + 112.0f;
  }
}
