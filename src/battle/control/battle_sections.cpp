// The level-save sections of the crops, the weapons, the boars, the
// harvest flights and the boss ship: which fields each record holds, in
// which order, and how a reader builds the objects again.
//
// Each record is a row of columns (a member and how it is written); a
// reader checks every field of every record in the check pass and builds
// only in the apply pass. A list a reader restores ends up holding exactly
// the saved objects: emptying it frees their cells and does nothing else.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/boars/waves.h"
#include "battle/control/hud.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_setup.h"
#include "battle/control/world.h"
#include "battle/panels/cutscene.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/falling_armour.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/plant_kinds.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/trap_kinds.h"
#include "battle/plants/weapon_shots.h"
#include "kinds/garden_crops.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/img.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "battle/plants/frozen_effect.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/planting_tick.h"

namespace battle_sections {

// --- columns -------------------------------------------------------------------

// What a stored number can be: a range, or a frame of the record's kind
// (0 up to the frames of the kind's longest strip). A record holding
// anything else makes the save damaged.
struct Range {
  // Both ends are kept as floats so one Range type can bound int and float columns; takeCols and
  // within cast them to int for an int column, so a bound such as 0.5 on an int column would be
  // truncated.
  float lo, hi;
  // When set, takeCols replaces hi with the strip count it is given (the frames of the record
  // kind's longest strip) and keeps lo; kStrip's own hi of 0 is never used.
  bool strip = false;
};
constexpr Range kFlag{0, 1};
constexpr Range kStrip{0, 0, true};
// Cells index 0 to GRID_ROWS-1 and 0 to GRID_COLS-1; loaders use these for the leading row and
// column fields that place an object, so a record naming a cell off the grid is refused.
constexpr Range kRow{0, GRID_ROWS - 1};
constexpr Range kColumn{0, GRID_COLS - 1};
// A moving object's cell, which it finds again from its position.
constexpr Range kPassingRow{-1, GRID_ROWS}, kPassingColumn{-1, GRID_COLS};
// Boar ids go up to SAVE_MAX_ID; the same range bounds a weapon shot's target, which holds a
// boar's id.
constexpr Range kBoarId{0, SAVE_MAX_ID};
// A weapon's id comes from its cell.
constexpr Range kWeaponId{0, GRID_ROWS * GRID_COLS};
constexpr Range kCode{0, 9999};             // item, tool and state-act codes
constexpr Range kDirection{-2, 2};
constexpr Range kRotation{-3600, 3600};
constexpr Range kAlpha{-1, 2};              // fades step a little past their ends
constexpr Range kScale{0, 100};
// Speeds may run either way, so the range mirrors around zero; shots and boars both use it for vx,
// vy and their last steps.
constexpr Range kSpeed{-SAVE_MAX_SPEED, SAVE_MAX_SPEED};
// Hit points, counters, distances and game seconds (the farmhouse marker
// of a boar's freeze time included).
constexpr Range kMeasure{-1000000, 1000000};
// Only for ScreenX and ScreenY columns: takeCols reads those through the reader's x and y and
// never looks at their Range.
constexpr Range kNone{0, 0};                // no position range: X and Y keep the screen's

// Crops: 30 frames of first growth, a growth step may reach 8 past them;
// 15 of sparkle, 30 of ripe loop.
constexpr Range kCropFrame{0, 38}, kSparkleFrame{0, 14}, kRipeFrame{0, 29};
// Bags: the 30-frame loading strip, a loading step may reach 6 past it.
constexpr Range kBagFrame{0, 36};

// How a column is written and read back: Int and Float go through i/within and f/withinF; ScreenX
// is written with x and read with x; ScreenY is written with the plain f but read back with y.
enum class Kind { Int, Float, ScreenX, ScreenY };
template <class T>
struct Col {
  // Each Col sets exactly one of the two member pointers, i for Kind::Int and f for the other
  // kinds; the helpers below are the only places that build one.
  Kind kind;
  int T::*i;
  float T::*f;
  Range range;
};
template <class T>
constexpr Col<T> I(int T::*m, Range r) {
  return {Kind::Int, m, nullptr, r};
}
template <class T>
constexpr Col<T> F(float T::*m, Range r) {
  return {Kind::Float, nullptr, m, r};
}
template <class T>
constexpr Col<T> X(float T::*m) {
  return {Kind::ScreenX, nullptr, m, kNone};
}
template <class T>
constexpr Col<T> Y(float T::*m) {
  return {Kind::ScreenY, nullptr, m, kNone};
}

template <class T, size_t N>
void putCols(RecordWriter& w, const T& o, const Col<T> (&cols)[N]) {
  for (const auto& c : cols) {
    switch (c.kind) {
      case Kind::Int: w.i(o.*c.i); break;
      case Kind::Float:
      case Kind::ScreenY: w.f(o.*c.f); break;
      case Kind::ScreenX: w.x(o.*c.f); break;
    }
  }
}

// Reads the columns from field `first` on, each held to its range (`strip`:
// the frames of the record kind's longest strip); sets them on `o` when
// given (the apply pass), else only checks them.
template <class T, size_t N>
void takeCols(const Fields& r, size_t first, T* o, const Col<T> (&cols)[N], int strip = 0) {
  // Fields are numbered from 1 and each column takes the next one: seed bags start at field 3, so
  // currFrame is field 3 and currWaktuGame, the eighth column, is field 10.
  size_t n = first;
  for (const auto& c : cols) {
    // A strip column is bounded by the caller's strip count: a weapon of a kind whose longest
    // strip is 40 frames accepts currFrame from 0 to 40; with the default strip of 0 only frame 0
    // passes.
    const float hi = c.range.strip ? static_cast<float>(strip) : c.range.hi;
    switch (c.kind) {
      case Kind::Int: {
        // The reader's within does the checking; the value is stored only in the apply pass, so
        // the check pass runs the same reads over every field without touching an object.
        int v = r.within(n, static_cast<int>(c.range.lo), static_cast<int>(hi));
        if (o) o->*c.i = v;
        break;
      }
      case Kind::Float: {
        float v = r.withinF(n, c.range.lo, hi);
        if (o) o->*c.f = v;
        break;
      }
      case Kind::ScreenX: {
        float v = r.x(n);
        if (o) o->*c.f = v;
        break;
      }
      case Kind::ScreenY: {
        float v = r.y(n);
        if (o) o->*c.f = v;
        break;
      }
    }
    // The field number advances even for columns whose value is only checked, keeping every later
    // column on its own field.
    ++n;
  }
}

// A record's identifying field held to its range.
int within(const Fields& r, size_t n, Range range) {
  // For identifying leading fields read outside the column tables; the float bounds are cast to
  // int as in takeCols.
  return r.within(n, static_cast<int>(range.lo), static_cast<int>(range.hi));
}

// A moving object's cell as read: kept on the grid (its frame finds the
// true cell again from its position).
void onField(int& row, int& column) {
  // Passing objects may stand one cell off either edge (kPassingRow runs -1 to GRID_ROWS);
  // clamping turns -1 into 0 and GRID_ROWS into GRID_ROWS-1 so later grid look-ups stay in bounds.
  row = std::clamp(row, 0, GRID_ROWS - 1);
  column = std::clamp(column, 0, GRID_COLS - 1);
}

// Every section reads and writes battleWorld through this one accessor.
TWorld& W() { return battleWorld; }

// A list section: its count, then one record an object.
template <class T, class Record>
void putList(SectionWriter& out, const TList<T>& list, Record record) {
  // The count comes first so the reader knows how many records to take; each object then gets one
  // record built by the caller's lambda.
  out.count(static_cast<size_t>(list.count()));
  for (auto o : list) {
    RecordWriter w;
    record(w, *o);
    out.put(w.text);
  }
}

// --- seed bags ---------------------------------------------------------------------

constexpr Col<TBagPlant> kSeedBagCols[] = {
    I(&TBagPlant::currFrame, kBagFrame),      I(&TBagPlant::maxFrame, kBagFrame),
    I(&TBagPlant::isAvaiable, kFlag),         I(&TBagPlant::isDipakai, kFlag),
    F(&TBagPlant::loadingTime, kMeasure),     F(&TBagPlant::loadingCounter, kMeasure),
    F(&TBagPlant::loadingTimeORI, kMeasure),  F(&TBagPlant::currWaktuGame, kMeasure),
};
// Fields 1 and 2 are the kind and the slot, so the column table starts at field 3 and a record is
// 2 + 8 = 10 fields wide.
constexpr size_t kSeedBagLead = 2;   // kind, slot
constexpr size_t kSeedBagWidth = kSeedBagLead + std::size(kSeedBagCols);
// The four seed-bag slots; targets use the same range and index their arrays with slot - 1.
constexpr Range kSeedSlot{1, 4};

// Saves only the kind and slot ahead of the columns; the bag's pictures come back from its kind
// when the loader reuses or makes a bag.
void saveSeedBags(SectionWriter& out) {
  putList(out, W().bagPlant_List, [](RecordWriter& w, const auto& b) {
    w.i(b.tipe).i(b.noUrut);
    putCols(w, b, kSeedBagCols);
  });
}

// A set-up bag of the same kind in the same slot takes the record; a saved
// bag the set-up did not make is made; a set-up bag with no record goes,
// with the tick of its slot.
void loadSeedBags(SectionReader& in) {
  // kept records the bags already given a record, so two records of the same kind and slot never
  // land on one bag and the final sweep knows which set-up bags to drop.
  const int n = in.count();
  TWorld& w = W();
  std::vector<std::shared_ptr<TBagPlant>> kept;
  // While a teaser cut-scene is on, no set-up bag is reused: every record makes a new bag and the
  // sweep after the loop removes all the set-up ones.
  const bool clip = cutScene.isAdaTeaser == 1;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kSeedBagWidth);
    // The kind is read unchecked here and tested against the bag kinds on the next line; the slot
    // must be 1 to 4.
    const int tipe = r.i(1), slot = within(r, 2, kSeedSlot);
    if (!plantKindOfBag(tipe)) in.reject();
    // Rejected records and the whole check pass still run takeCols with no object, so every field
    // is range-checked before any bag is touched.
    if (!in.applying || !in.ok()) {
      takeCols(r, kSeedBagLead + 1, static_cast<TBagPlant*>(nullptr), kSeedBagCols);
      continue;
    }
    std::shared_ptr<TBagPlant> bag;
    if (!clip)
      for (auto b : w.bagPlant_List)
        if (b->tipe == tipe && b->noUrut == slot && std::find(kept.begin(), kept.end(), b) == kept.end()) bag = b;
    if (!bag) bag = TBagPlant::Generate(tipe, slot, w);
    takeCols(r, kSeedBagLead + 1, bag.get(), kSeedBagCols);
    // The range admits up to frame 36 for a bag caught mid-loading step, but the strip drawn has
    // 30 frames, so the restored frame is pulled back to 29 at most.
    bag->currFrame = std::clamp(bag->currFrame, 0, 29);
    kept.push_back(bag);
  }
  if (!in.applying || !in.ok()) return;
  // Runs only after a fully valid apply pass; a set-up bag no record claimed is dropped along with
  // every planting target of its slot, so its harvest counter goes too.
  for (auto b : w.bagPlant_List) {
    if (std::find(kept.begin(), kept.end(), b) != kept.end()) continue;
    for (auto t : w.targetTanamDone_List)
      if (t->noUrut == b->noUrut) w.targetTanamDone_List.remove(t);
    w.bagPlant_List.remove(b);
  }
}

// --- crops -----------------------------------------------------------------------

constexpr Col<TPlantAnim> kCropCols[] = {
    I(&TPlantAnim::currFrame, kCropFrame),        I(&TPlantAnim::maxFrame, kCropFrame),
    I(&TPlantAnim::currFrameSiapPanen, kRipeFrame), I(&TPlantAnim::currFrameKilau2, kSparkleFrame),
    I(&TPlantAnim::state, {0, 6}),                I(&TPlantAnim::stateact, {0, 4}),
    I(&TPlantAnim::isDraw, kFlag),                I(&TPlantAnim::tipeTool, kCode),
    I(&TPlantAnim::hp, kMeasure),                 I(&TPlantAnim::stepTumbuh, {1, 2}),
    I(&TPlantAnim::toolDibutuhkan, kCode),        F(&TPlantAnim::delayKenaHit, kMeasure),
    F(&TPlantAnim::growCounter, kMeasure),        F(&TPlantAnim::growTime, kMeasure),
    F(&TPlantAnim::waktuLayuCounter, kMeasure),   F(&TPlantAnim::currWaktuGame, kMeasure),
    I(&TPlantAnim::needMoreWater, kFlag),
};
// Row, column, kind and seed-bag slot come first; the 17 columns follow from field 5, giving a
// 21-field record.
constexpr size_t kCropLead = 4;   // row, column, kind, slot
constexpr size_t kCropWidth = kCropLead + std::size(kCropCols);

void saveCrops(SectionWriter& out) {
  putList(out, W().plantAnim_List, [](RecordWriter& w, const auto& p) {
    w.i(p.noBaris).i(p.noKolom).i(p.tipe).i(p.noUrut);
    putCols(w, p, kCropCols);
  });
}

// Frees each crop's cell before dropping the list, so a cell is left marked only by what the
// loader puts back.
void emptyCrops(TWorld& w) {
  for (auto p : w.plantAnim_List) w.setCell(p->noBaris, p->noKolom, 0);
  w.plantAnim_List.clear();
}

void loadCrops(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  // The world is emptied only when this pass will apply; the check pass leaves the running level
  // untouched.
  if (in.applying && in.ok()) emptyCrops(w);
  // Marks cells already given a crop so a second record for the same cell rejects the save.
  bool taken[GRID_ROWS][GRID_COLS] = {};
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kCropWidth);
    // The seed bag's slot, 0 for a crop no bag planted.
    const int row = within(r, 1, kRow), column = within(r, 2, kColumn), tipe = r.i(3), slot = within(r, 4, {0, 4});
    // One crop a cell.
    if (!plantKindOfCrop(tipe) || taken[row][column]) in.reject();
    // Marked even for a record that is about to be refused, which is harmless because the loop
    // stops once the reader is no longer ok.
    taken[row][column] = true;
    if (!in.applying || !in.ok()) {
      takeCols(r, kCropLead + 1, static_cast<TPlantAnim*>(nullptr), kCropCols);
      continue;
    }
    // The record holds the crop's kind, but Generate is given the matching bag kind through
    // getTipeBag; the saved columns then overwrite what Generate set up.
    auto p = TPlantAnim::Generate(row, column, TPlantAnim::getTipeBag(tipe), slot, w);
    takeCols(r, kCropLead + 1, p.get(), kCropCols);
    // The ranges allow the longest strip of any crop; each crop's own ripe and sparkle strips may
    // be shorter, so frames are pulled inside them, never below 0 even for an empty strip.
    p->currFrameSiapPanen = std::clamp(p->currFrameSiapPanen, 0, std::max(0, p->maxFrameSiapPanen - 1));
    p->currFrameKilau2 = std::clamp(p->currFrameKilau2, 0, std::max(0, p->maxFrameKilau2 - 1));
    // Harvested once: the re-growth strip, and the second sparkle of the
    // kinds that have one.
    if (p->stateact == 4) p->takeRegrowthSparkle();
    // A crop in its second growth step, in state 3 or 4 and already harvested once, draws its
    // re-harvest picture when its kind has one.
    if (p->stepTumbuh == 2 && (p->state == 3 || p->state == 4) && p->stateact == 4 && p->imageReHarvest)
      p->image = p->imageReHarvest;
  }
}

// --- crop balloons ---------------------------------------------------------------

constexpr Col<TBallonTextPlant> kBalloonCols[] = {X(&TBallonTextPlant::x), Y(&TBallonTextPlant::y),
                                                  I(&TBallonTextPlant::currFrame, {0, 24}),
                                                  I(&TBallonTextPlant::isDraw, kFlag)};
// Balloons carry no slot: row, column and kind lead, then x, y, frame and visibility make a
// 7-field record.
constexpr size_t kBalloonLead = 3;   // row, column, kind
constexpr size_t kBalloonWidth = kBalloonLead + std::size(kBalloonCols);

void saveBalloons(SectionWriter& out) {
  putList(out, W().ballonTextPlant_List, [](RecordWriter& w, const auto& b) {
    w.i(b.noBaris).i(b.noKolom).i(b.tipe);
    putCols(w, b, kBalloonCols);
  });
}

void loadBalloons(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  // Balloons are simply rebuilt, with no reuse of set-up ones.
  if (in.applying && in.ok()) w.ballonTextPlant_List.clear();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kBalloonWidth);
    const int row = within(r, 1, kRow), column = within(r, 2, kColumn), tipe = r.i(3);
    if (!isBalloonKind(tipe)) in.reject();
    if (!in.applying || !in.ok()) {
      takeCols(r, kBalloonLead + 1, static_cast<TBallonTextPlant*>(nullptr), kBalloonCols);
      continue;
    }
    // Made at 0,0 and then given the saved x and y by the columns.
    auto b = TBallonTextPlant::Generate(row, column, 0, 0, tipe);
    takeCols(r, kBalloonLead + 1, b.get(), kBalloonCols);
    // Pulled inside this kind's strip, whose length may be under the 25 frames the range admits.
    b->currFrame = std::clamp(b->currFrame, 0, std::max(0, b->maxframe - 1));
    // A balloon over a restored crop takes that crop's x, which is why crops must be loaded before
    // balloons.
    for (auto p : w.plantAnim_List)
      if (p->noBaris == row && p->noKolom == column) b->x = p->x;
  }
}

// --- planting targets ------------------------------------------------------------

constexpr Range kHarvests{0, 99999};

// One 5-field record per target: its slot, whether it is shown, and the harvest arrays' entries
// for that slot.
void saveTargets(SectionWriter& out) {
  putList(out, W().targetTanamDone_List, [](RecordWriter& w, const auto& t) {
    // The slot is clamped to 1..4 before indexing the four-entry harvest arrays, so a target with
    // an odd slot writes the nearest slot's numbers.
    const int s = std::clamp(t.noUrut, 1, 4) - 1;
    w.i(t.noUrut).i(t.isDraw).i(arrHarvestTarget[s]).i(arrHarvestTargetStart[s]).i(arrHarvestCount[s]);
  });
}

// Targets are never made or removed here: the records only set the shown flag of targets already
// in the list and fill the harvest arrays.
void loadTargets(SectionReader& in) {
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(5);
    const int slot = within(r, 1, kSeedSlot), shown = within(r, 2, kFlag), left = within(r, 3, kHarvests),
              start = within(r, 4, kHarvests), count = within(r, 5, kHarvests);
    if (!in.applying || !in.ok()) continue;
    for (auto t : W().targetTanamDone_List)
      if (t->noUrut == slot) t->isDraw = shown;
    // Slot is 1 to 4 after within, so slot - 1 indexes the arrays from 0 to 3.
    arrHarvestTarget[slot - 1] = left;
    arrHarvestTargetStart[slot - 1] = start;
    arrHarvestCount[slot - 1] = count;
  }
  // The harvest counters are refreshed once, after all slots are filled.
  if (in.applying && in.ok()) updatePanenCounter();
}

// --- weapon bags -----------------------------------------------------------------

constexpr Col<TBagTrap> kWeaponBagCols[] = {
    F(&TBagTrap::currFrame, kBagFrame),       F(&TBagTrap::maxFrame, kBagFrame),
    I(&TBagTrap::isAvaiable, kFlag),          F(&TBagTrap::loadingTime, kMeasure),
    F(&TBagTrap::loadingCounter, kMeasure),   F(&TBagTrap::loadingTimeORI, kMeasure),
    F(&TBagTrap::currWaktuGame, kMeasure),    I(&TBagTrap::isDraw, kFlag),
    I(&TBagTrap::jmlItem, {0, 99}),
};
// In the slot-machine game a bag also slides: its x, where it slides to, the slide delay and
// whether it is sliding.
constexpr Col<TBagTrap> kSlotGameCols[] = {X(&TBagTrap::x), X(&TBagTrap::xTujuan), I(&TBagTrap::delaySlide, kMeasure),
                                           I(&TBagTrap::isAnimSlide, kFlag)};
// The hammer game keeps a bag's slowed frame and its harvest count.
constexpr Col<TBagTrap> kHammerGameCols[] = {F(&TBagTrap::slowCurrFrame, kMeasure), I(&TBagTrap::jmlPanen, kHarvests)};
// Gifts may line up past the ninth slot, one bag a kind at most.
constexpr Range kWeaponBagSlot{1, 2 * static_cast<int>(std::size(kTrapKinds))};

// True when the level being played uses game piece p; savers and loaders both use it so the extra
// columns are present on both sides or neither.
bool plays(gamerules::Piece p) { return playingRow().piece == p; }

// The record grows with the game: slot-machine levels add 4 columns after the 9 common ones and
// hammer levels add 2.
void saveWeaponBags(SectionWriter& out) {
  putList(out, W().bagTrap_List, [](RecordWriter& w, const auto& b) {
    w.i(b.tipe).i(b.noUrut);
    putCols(w, b, kWeaponBagCols);
    if (plays(gamerules::Piece::JACKPOT)) putCols(w, b, kSlotGameCols);
    if (plays(gamerules::Piece::HAMMER)) putCols(w, b, kHammerGameCols);
  });
}

// Code 500 is accepted as it stands; any other code must map through getTipeTrap to a known weapon
// kind.
bool knownWeaponBag(int code) { return code == 500 || trapKindOf(TBagTrap::getTipeTrap(code)) != nullptr; }

void loadWeaponBags(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  const bool slots = plays(gamerules::Piece::JACKPOT), hammer = plays(gamerules::Piece::HAMMER);
  // 2 leading fields plus the 9 common columns make 11; each game's extra columns then start at
  // field 12.
  const size_t width = 11 + (slots ? 4 : 0) + (hammer ? 2 : 0);
  // Games whose bags come and go during play never keep the set-up's.
  const bool fresh = playingRow().bagsComeAndGo;
  std::vector<std::shared_ptr<TBagTrap>> kept;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(width);
    const int tipe = r.i(1), slot = within(r, 2, kWeaponBagSlot);
    if (!knownWeaponBag(tipe)) in.reject();
    TBagTrap* none = nullptr;
    if (!in.applying || !in.ok()) {
      takeCols(r, 3, none, kWeaponBagCols);
      if (slots) takeCols(r, 12, none, kSlotGameCols);
      if (hammer) takeCols(r, 12, none, kHammerGameCols);
      continue;
    }
    // The weapon's pictures are loaded before the bag is reused or made.
    ImageKontrolSenjata(TBagTrap::getTipeTrap(tipe), AssetAction::Load);
    std::shared_ptr<TBagTrap> bag;
    if (!fresh)
      for (auto b : w.bagTrap_List)
        if (b->tipe == tipe && b->noUrut == slot && std::find(kept.begin(), kept.end(), b) == kept.end()) bag = b;
    if (!bag) bag = TBagTrap::Generate(tipe, slot, w);
    takeCols(r, 3, bag.get(), kWeaponBagCols);
    if (slots) takeCols(r, 12, bag.get(), kSlotGameCols);
    if (hammer) takeCols(r, 12, bag.get(), kHammerGameCols);
    // The range admits frame 36 mid-loading, but the strip has 30 frames, so the frame is held at
    // 29 at most.
    bag->currFrame = std::clamp(bag->currFrame, 0.0f, 29.0f);
    // The counter is set from the restored item count so it shows what the record holds.
    bag->setCounter(bag->jmlItem);
    kept.push_back(bag);
  }
  if (!in.applying || !in.ok()) return;
  // After a valid apply pass, set-up bags that no record claimed are removed.
  for (auto b : w.bagTrap_List)
    if (std::find(kept.begin(), kept.end(), b) == kept.end()) w.bagTrap_List.remove(b);
}

// --- weapons ---------------------------------------------------------------------

constexpr Col<TTrapAnim> kWeaponCols[] = {
    I(&TTrapAnim::id, kWeaponId),             I(&TTrapAnim::idPowerUp, kWeaponId),
    I(&TTrapAnim::state, {0, 29}),            I(&TTrapAnim::stateact, kCode),
    I(&TTrapAnim::hp, kMeasure),              I(&TTrapAnim::hp_powerup, kMeasure),
    I(&TTrapAnim::currFrame, kStrip),         I(&TTrapAnim::lastFrame, kStrip),
    I(&TTrapAnim::isReverseAnim, kFlag),      I(&TTrapAnim::tipeTool, kCode),
    I(&TTrapAnim::currFrameShadow, kStrip),   I(&TTrapAnim::currRotation, kRotation),
    I(&TTrapAnim::isTembakDepan, kFlag),      I(&TTrapAnim::isTembakBelakang, kFlag),
    I(&TTrapAnim::isPowerUp, kFlag),          F(&TTrapAnim::kecepatanPeluru, kSpeed),
    I(&TTrapAnim::arahTembak, kDirection),    F(&TTrapAnim::delayKenaHit, kMeasure),
    F(&TTrapAnim::loadingCounter, kMeasure),  F(&TTrapAnim::tembakCounter, kMeasure),
    F(&TTrapAnim::currWaktuGame, kMeasure),   I(&TTrapAnim::isFrozenSnow, kFlag),
    F(&TTrapAnim::delayFrozenTimeSnow, kMeasure), F(&TTrapAnim::delayFrozenCounterSnow, kMeasure),
    F(&TTrapAnim::transparanLevel, kAlpha),   X(&TTrapAnim::xAccMusuh),
    Y(&TTrapAnim::yAccMusuh),                 I(&TTrapAnim::tipeAccMusuh, kCode),
};
// Row, column, kind and slot lead; the 28 columns fill fields 5 to 32, so a weapon record is 32
// fields wide.
constexpr size_t kWeaponLead = 4;   // row, column, kind, slot
constexpr size_t kWeaponWidth = kWeaponLead + std::size(kWeaponCols);
// Only this kind's record carries the shared frozen overlay's four columns, in fields 33 to 36.
constexpr int kFrozenWeapon = 294;
constexpr Col<TFrozenMaskedEffect> kOverlayCols[] = {
    I(&TFrozenMaskedEffect::isDraw, kFlag), F(&TFrozenMaskedEffect::delayHilangCounter, kMeasure),
    F(&TFrozenMaskedEffect::currWaktuGame, kMeasure), F(&TFrozenMaskedEffect::fadePoint, kAlpha)};

void saveWeapons(SectionWriter& out) {
  putList(out, W().trapAnim_List, [](RecordWriter& w, const auto& t) {
    w.i(t.noBaris).i(t.noKolom).i(t.tipe).i(t.noUrut);
    putCols(w, t, kWeaponCols);
    // frozenMaskedEffect is a single shared object, so every weapon of this kind writes the same
    // four values.
    if (t.tipe == kFrozenWeapon) putCols(w, frozenMaskedEffect, kOverlayCols);
  });
}

// The strip of the state the weapon was saved in.
void showStateStrip(TTrapAnim& t) {
  // The saved frames are put aside first and restored afterwards, clamped to the length of the
  // strip chosen below.
  const int frame = t.currFrame, last = t.lastFrame;
  const TrapKind* kind = trapKindOf(t.tipe);
  // A state whose picture is 0 keeps the strip Generate gave the weapon.
  auto show = [&](int image, int frames) {
    if (image == 0) return;
    t.image = image;
    t.maxFrame = frames;
  };
  switch (t.state) {
    case 0: t.showIdle(); break;
    case 4: t.showAction(); break;
    case 5: show(t.imageAction2, t.maxFrameAction2); break;
    case 6: show(t.imageAction3, t.maxFrameAction3); break;
    case 7:
      // The dead strip is used only by kinds marked toDead; for other kinds, or kinds not found,
      // state 7 keeps its current strip.
      if (kind && kind->toDead) show(t.imageDead, t.maxFrameDead);
      break;
    case 20: show(t.imageIdle2, t.maxFrameIdle2); break;
    case 21: show(t.imageIdle3, t.maxFrameIdle3); break;
    // Other states keep the strip Generate chose.
    default: break;
  }
  // Clamped up to maxFrame itself, so a frame of 12 on a new 8-frame strip becomes 8.
  t.currFrame = std::clamp(frame, 0, std::max(0, t.maxFrame));
  t.lastFrame = std::clamp(last, 0, std::max(0, t.maxFrame));
}

// The accessory a Tree Convolution holds: the picture of that boar kind's.
void showHeldAccessory(TTrapAnim& t) {
  // Cleared first so a weapon holding nothing draws no accessory.
  t.imageAccMusuh = 0;
  if (t.tipeAccMusuh == 0) return;
  ImageKontrolMusuh(t.tipeAccMusuh, AssetAction::Load);
  // The accessory picture is looked up by its slot name built from the boar kind's acc name; a
  // kind with no acc name leaves it at 0.
  if (const BoarKind* k = boarKindOf(t.tipeAccMusuh); k && !k->acc.empty())
    t.imageAccMusuh = assetSlotValue("animMusuh_" + std::string(k->acc));
}

// A cell is freed only while it still holds this weapon's kind, so a cell taken by something else
// is left as it is.
void emptyWeapons(TWorld& w) {
  for (auto t : w.trapAnim_List)
    if (w.cell(t->noBaris, t->noKolom) == t->tipe) w.setCell(t->noBaris, t->noKolom, 0);
  w.trapAnim_List.clear();
}

void loadWeapons(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  if (in.applying && in.ok()) emptyWeapons(w);
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kWeaponWidth);
    const int row = within(r, 1, kRow), column = within(r, 2, kColumn), tipe = r.i(3);
    // Unlike crops and seed bags, a weapon's slot may run up to SAVE_MAX_COUNT.
    const int slot = within(r, 4, {0, SAVE_MAX_COUNT});
    const TrapKind* kind = trapKindOf(tipe);
    // The frozen weapon's record must be long enough to carry the overlay's four extra fields, 36
    // in all.
    if (!kind || (tipe == kFrozenWeapon && r.size() < kWeaponWidth + std::size(kOverlayCols))) in.reject();
    // What a Tree Convolution holds is a boar kind's accessory.
    const int held = r.i(32);
    if (held != 0 && !boarKindOf(held)) in.reject();
    // A kind not found gives a strip of 0; the save is already rejected in that case.
    const int strip = kind ? longestTrapStrip(*kind) : 0;
    if (!in.applying || !in.ok()) {
      takeCols(r, kWeaponLead + 1, static_cast<TTrapAnim*>(nullptr), kWeaponCols, strip);
      if (tipe == kFrozenWeapon) takeCols(r, kWeaponWidth + 1, static_cast<TFrozenMaskedEffect*>(nullptr), kOverlayCols);
      continue;
    }
    ImageKontrolSenjata(tipe, AssetAction::Load);
    // Ginseng is built by its own generator; every other kind goes through Generate with its bag
    // kind.
    auto t = tipe == WEAPON_GINSENG ? TTrapAnim::GenerateGinseng(row, column, TTrapAnim::getTipeBag(tipe), slot, w)
                         : TTrapAnim::Generate(row, column, TTrapAnim::getTipeBag(tipe), slot, w);
    takeCols(r, kWeaponLead + 1, t.get(), kWeaponCols, strip);
    // Runs after takeCols so the restored state picks its strip and the restored frames are fitted
    // to it.
    showStateStrip(*t);
    // An outline seen through holds no cell.
    if (t->transparanLevel == 0.25f && w.cell(row, column) == tipe) w.setCell(row, column, 0);
    showHeldAccessory(*t);
    // The shared overlay is filled from fields 33 to 36 only after the weapon itself is rebuilt.
    if (tipe == kFrozenWeapon) takeCols(r, kWeaponWidth + 1, &frozenMaskedEffect, kOverlayCols);
  }
}

// --- weapon shots ------------------------------------------------------------------

constexpr Col<TNinjaWeapon> kShotCols[] = {
    X(&TNinjaWeapon::x),                       Y(&TNinjaWeapon::y),
    I(&TNinjaWeapon::damage, kMeasure),        I(&TNinjaWeapon::tipe, kCode),
    I(&TNinjaWeapon::arahTembak, kDirection),  I(&TNinjaWeapon::noBarisSenjata, kRow),
    I(&TNinjaWeapon::idTrap, kWeaponId),       I(&TNinjaWeapon::idTarget, kBoarId),
    Y(&TNinjaWeapon::yAwal),                   F(&TNinjaWeapon::vx, kSpeed),
    F(&TNinjaWeapon::vy, kSpeed),              F(&TNinjaWeapon::vxLast, kSpeed),
    F(&TNinjaWeapon::vyLast, kSpeed),          I(&TNinjaWeapon::currFrame, kStrip),
    I(&TNinjaWeapon::noBaris, kPassingRow),    I(&TNinjaWeapon::noKolom, kPassingColumn),
    I(&TNinjaWeapon::noBarisAwal, kPassingRow), I(&TNinjaWeapon::noKolomAwal, kPassingColumn),
    I(&TNinjaWeapon::currRotation, kRotation), I(&TNinjaWeapon::noUrutPeluru, {0, 5}),
    I(&TNinjaWeapon::delayNanasUbahLayer, kMeasure),
};

// Shots save no leading fields: their 21 columns are the whole record.
void saveShots(SectionWriter& out) {
  putList(out, W().ninjaWeapon_List, [](RecordWriter& w, const auto& s) {
    putCols(w, s, kShotCols);
  });
}

void loadShots(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  if (in.applying && in.ok()) w.ninjaWeapon_List.clear();
  for (int k = 0; k < n && in.ok(); ++k) {
    // 21 fields: the kind is field 4 and must be a weapon kind; the strip count comes from that
    // kind's shot strip.
    Fields r = in.record(21);
    const int tipe = r.i(4);
    if (!trapKindOf(tipe)) in.reject();
    const int strip = shotStripFrames(tipe);
    if (!in.applying || !in.ok()) {
      takeCols(r, 1, static_cast<TNinjaWeapon*>(nullptr), kShotCols, strip);
      continue;
    }
    // The generator arguments are read straight from the record before takeCols overwrites every
    // column, so the shot is placed and aimed before the saved values land on it.
    const float x = r.x(1), y = r.y(2), vx = r.fl(10), vxLast = r.fl(12), vyLast = r.fl(13);
    const int damage = r.i(3), direction = r.i(5), row = r.i(6), owner = r.i(7), target = r.i(8);
    const int rotation = r.i(19), number = r.i(20);
    // Carrot shots are made with their last step, rotation and shot number; other shots need only
    // vx.
    auto s = tipe == WEAPON_CARROT
                 ? TNinjaWeapon::GeneratePeluruWortel(x, y, damage, tipe, direction, row, vxLast, vyLast, rotation,
                                                      owner, target, number, w)
                 : TNinjaWeapon::GenerateNinjaWeapon(x, y, damage, tipe, direction, row, vx, owner, target, w);
    takeCols(r, 1, s.get(), kShotCols, strip);
    // Pulled inside the shot's own strip, which may be shorter than the strip count used for the
    // check.
    s->currFrame = std::clamp(s->currFrame, 0, std::max(0, s->maxFrame - 1));
    // Both the current and the starting cell may be one past an edge in the record; they are
    // pulled onto the grid.
    onField(s->noBaris, s->noKolom);
    onField(s->noBarisAwal, s->noKolomAwal);
  }
}

// --- boars -----------------------------------------------------------------------

constexpr Col<TEnemyAnim> kBoarCols[] = {
    I(&TEnemyAnim::id, kBoarId),
    X(&TEnemyAnim::x),
    Y(&TEnemyAnim::y),
    X(&TEnemyAnim::xFrozen),
    Y(&TEnemyAnim::yFrozen),
    X(&TEnemyAnim::xAwal),
    Y(&TEnemyAnim::yAwal),
    F(&TEnemyAnim::vx, kSpeed),
    F(&TEnemyAnim::vx2, kSpeed),
    F(&TEnemyAnim::vy, kSpeed),
    I(&TEnemyAnim::hp, kMeasure),
    I(&TEnemyAnim::state, {0, ENEMY_SLOTS - 1}),
    I(&TEnemyAnim::stateact, kCode),
    I(&TEnemyAnim::noBaris, kRow),
    I(&TEnemyAnim::noKolom, {0, GRID_COLS}),
    I(&TEnemyAnim::noKolomTarget, kPassingColumn),
    F(&TEnemyAnim::currFrame, kStrip),
    F(&TEnemyAnim::lastFrame, kStrip),
    I(&TEnemyAnim::isNabrak, kFlag),
    F(&TEnemyAnim::kecepatanPeluru, kSpeed),
    F(&TEnemyAnim::currWaktuGame, kMeasure),
    F(&TEnemyAnim::delayKenaHit, kMeasure),
    F(&TEnemyAnim::delayFrozenCounterTomato, kMeasure),
    F(&TEnemyAnim::delaySlowCounterPumkin, kMeasure),
    F(&TEnemyAnim::delaySlowCounterWaterMelon, kMeasure),
    F(&TEnemyAnim::tembakCounter, kMeasure),
    I(&TEnemyAnim::frozenCounterTomato, kMeasure),
    I(&TEnemyAnim::explodeCounter, kMeasure),
    F(&TEnemyAnim::slowCurrFrame, kMeasure),
    I(&TEnemyAnim::isDraw, kFlag),
    I(&TEnemyAnim::isFrozenTomato, kFlag),
    I(&TEnemyAnim::isSlowOnion, kFlag),
    I(&TEnemyAnim::isSlowPumkin, kFlag),
    I(&TEnemyAnim::isFrozenWaterMelon, kFlag),
    F(&TEnemyAnim::jarakMusuhTerakhir, kMeasure),
    F(&TEnemyAnim::currRotationGelinding, kMeasure),
    F(&TEnemyAnim::ledakMerahCounter, kMeasure),
    F(&TEnemyAnim::transparanLevel, kAlpha),
    F(&TEnemyAnim::delayTransparanCounter, kMeasure),
    I(&TEnemyAnim::isTargeted, kFlag),
    F(&TEnemyAnim::delayFrozenTimeTomato, kMeasure),
};
// Row, kind, item drop, wave and appearance counter lead; the 41 columns fill fields 6 to 46, so a
// common boar record is 46 fields wide.
constexpr size_t kBoarLead = 5;   // row, kind, drop, wave, appearance
constexpr size_t kBoarWidth = kBoarLead + std::size(kBoarCols);
// The Arrow Boar keeps its advance timer besides.
constexpr Col<TEnemyAnim> kArrowBoarCols[] = {F(&TEnemyAnim::timerMaju_counter, kMeasure)};
// The boss's aim is a point of the screen, stored as it stands.
constexpr Col<TEnemyAnim> kBossCols[] = {I(&TEnemyAnim::Boss_xTujuan, {SAVE_X_LO, SAVE_X_HI}),
                                         I(&TEnemyAnim::Boss_yTujuan, {SAVE_Y_LO, SAVE_Y_HI})};
// Waves numbered 0 to 99.
constexpr Range kWave{0, 99};

// The width a record of this kind must reach: 46, 47 for the Arrow Boar and 48 for the boss.
size_t boarWidth(int tipe) {
  return kBoarWidth + (tipe == BOAR_ARROW ? std::size(kArrowBoarCols) : 0) +
         (tipe == BOAR_BOSS ? std::size(kBossCols) : 0);
}

// The Arrow Boar's timer and the boss's aim point follow the common columns, in that order, for
// those kinds only.
void saveBoars(SectionWriter& out) {
  putList(out, W().enemyAnim_List, [](RecordWriter& w, const auto& e) {
    w.i(e.noBaris).i(e.tipe).i(e.itemDrop).i(e.noWave).i(e.munculCounter);
    putCols(w, e, kBoarCols);
    if (e.tipe == BOAR_ARROW) putCols(w, e, kArrowBoarCols);
    if (e.tipe == BOAR_BOSS) putCols(w, e, kBossCols);
  });
}

// The strip of the dying, dead and kind-own states.
void showBoarStateStrip(TEnemyAnim& e) {
  // The states that need a strip other than the one GenerateEnemy gave the boar are switched here.
  const int s = e.state;
  // States 4 and 5 are switched only when the boar's image bank has a picture for them.
  const bool own = (s == 4 || s == 5) && e.imageBank[s] != 0;
  if (s == 7 || (s == 8 && e.stateact == 8) || own) {
    const float frame = e.currFrame, last = e.lastFrame;
    setEnemyStrip(e, s);
    // Saved frames are restored after the strip change, held between 0 and the new strip's
    // maxFrame.
    e.currFrame = std::clamp(frame, 0.0f, std::max(0.0f, e.maxFrame));
    e.lastFrame = std::clamp(last, 0.0f, std::max(0.0f, e.maxFrame));
  }
}

void loadBoars(SectionReader& in) {
  TWorld& w = W();
  // Emptied whatever the count says: the saved boars are all there is.
  if (in.applying && in.ok()) {
    // The boars present are taken out of totalEnemyLeft, never below 0, before the list is
    // emptied.
    totalEnemyLeft = std::max(0, totalEnemyLeft - w.enemyAnim_List.count());
    w.enemyAnim_List.clear();
    enemyAnimSort_List.clear();
    w.enemyAnimPreview_List.clear();
  }
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kBoarWidth);
    const int row = within(r, 1, kRow), tipe = r.i(2), drop = within(r, 3, kCode), wave = within(r, 4, kWave);
    const int appear = within(r, 5, kMeasure);
    // The record must be long enough for its kind: an Arrow Boar record with 46 fields is refused.
    if (!boarKindOf(tipe) || r.size() < boarWidth(tipe)) in.reject();
    // Marks that a boss is in the saved list; loadBossShip reads the boss's action times only when
    // this is set.
    if (tipe == BOAR_BOSS) in.bossListed = 1;
    // The boar's strip columns are checked against its kind's longest strip.
    const int strip = longestEnemyStrip(tipe);
    TEnemyAnim* none = nullptr;
    if (!in.applying || !in.ok()) {
      takeCols(r, kBoarLead + 1, none, kBoarCols, strip);
      if (tipe == BOAR_ARROW) takeCols(r, kBoarWidth + 1, none, kArrowBoarCols);
      if (tipe == BOAR_BOSS) takeCols(r, kBoarWidth + 1, none, kBossCols);
      continue;
    }
    // A negative appearance counter, which kMeasure admits, is passed as 0.
    auto e = TEnemyAnim::GenerateEnemy(row, tipe, drop, wave, std::max(0, appear), 0, w);
    takeCols(r, kBoarLead + 1, e.get(), kBoarCols, strip);
    if (tipe == BOAR_ARROW) takeCols(r, kBoarWidth + 1, e.get(), kArrowBoarCols);
    if (tipe == BOAR_BOSS) takeCols(r, kBoarWidth + 1, e.get(), kBossCols);
    // Field 19 holds the row again; the first one placed the boar.
    e->noBaris = row;
    // The target column may be one off either edge in the record; it is pulled onto the grid.
    e->noKolomTarget = std::clamp(e->noKolomTarget, 0, GRID_COLS - 1);
    showBoarStateStrip(*e);
    // Its y carries the jump's lift already.
    if (tipe == BOAR_ROLLING && e->state == 3 && e->stateact == ENEMY_ACT_NORMAL) {
      e->y = e->yAwal - 65.0f;
      e->vy = 0;
    }
  }
}

// --- boar shots --------------------------------------------------------------------

constexpr Col<TEnemyWeapon> kBoarShotCols[] = {
    X(&TEnemyWeapon::x),                          Y(&TEnemyWeapon::y),
    I(&TEnemyWeapon::damage, kMeasure),           I(&TEnemyWeapon::tipe, kCode),
    I(&TEnemyWeapon::arahTembak, kDirection),     I(&TEnemyWeapon::noBarisSenjata, kPassingRow),
    I(&TEnemyWeapon::noKolomTarget, kPassingColumn), Y(&TEnemyWeapon::yAwal),
    F(&TEnemyWeapon::vx, kSpeed),                 F(&TEnemyWeapon::vy, kSpeed),
    I(&TEnemyWeapon::noBaris, kPassingRow),       I(&TEnemyWeapon::noKolom, kPassingColumn),
    I(&TEnemyWeapon::currRotation, kRotation),    F(&TEnemyWeapon::currJarakTarget, kMeasure),
    F(&TEnemyWeapon::oriJarakTarget, kMeasure),
};

// Boar shots save only their 15 columns.
void saveBoarShots(SectionWriter& out) {
  putList(out, W().enemyWeapon_List, [](RecordWriter& w, const auto& s) {
    putCols(w, s, kBoarShotCols);
  });
}

// A shot is of its thrower's kind.
bool knownBoarShot(int tipe) { return boarHas(tipe, BOAR_THROWS); }

void loadBoarShots(SectionReader& in) {
  TWorld& w = W();
  if (in.applying && in.ok()) w.enemyWeapon_List.clear();
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    // 15 fields; the kind is field 4 and the row is field 6, which must be on the grid.
    Fields r = in.record(15);
    const int tipe = r.i(4), row = within(r, 6, kRow);
    // A boar shot's kind is the kind of the boar that threw it, so it must be a boar kind marked
    // as a thrower.
    if (!knownBoarShot(tipe)) in.reject();
    if (!in.applying || !in.ok()) {
      takeCols(r, 1, static_cast<TEnemyWeapon*>(nullptr), kBoarShotCols);
      continue;
    }
    // Generator arguments come straight from the record before takeCols overwrites the columns.
    const float x = r.x(1), y = r.y(2), vx = r.fl(9), vy = r.fl(10);
    const int damage = r.i(3), direction = r.i(5), column = r.i(7), rotation = r.i(13);
    // No missile target is saved: a missile flies on by its last step.
    auto s = tipe == BOAR_MISSILE_THROWER
                 ? TEnemyWeapon::GeneratePeluruWortel(x, y, damage, tipe, direction, row, vx, vy, rotation, 0, 0, 0, w)
                 : TEnemyWeapon::Generate(x, y, damage, tipe, direction, row, 0, column, 0, w);
    takeCols(r, 1, s.get(), kBoarShotCols);
    onField(s->noBaris, s->noKolom);
    s->noKolomTarget = std::clamp(s->noKolomTarget, 0, GRID_COLS - 1);
    // The missile's last step is set to the saved speed, which it keeps flying on.
    if (tipe == BOAR_MISSILE_THROWER) {
      s->vxLast = vx;
      s->vyLast = vy;
    }
  }
}

// --- falling armour ----------------------------------------------------------------

void saveArmour(SectionWriter& out) {
  // Four fields: x, y, the kind as text, and the frame.
  putList(out, animAtributEnemy_List,
          [](RecordWriter& w, const auto& a) { w.x(a.x).f(a.y).t(a.tipe).i(a.currFrame); });
}

void loadArmour(SectionReader& in) {
  if (in.applying && in.ok()) animAtributEnemy_List.clear();
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(4);
    const float x = r.x(1), y = r.y(2);
    const std::string tipe = r.t(3);
    // The number of frames of the piece's kind, 0 for an unknown kind, which rejects the save.
    const int frames = armourPieceFrames(tipe);
    if (frames == 0) in.reject();
    // The frame may reach the frame count; below it is then clamped to the strip's last frame.
    const int frame = within(r, 4, {0, static_cast<float>(frames)});
    if (!in.applying || !in.ok()) continue;
    auto a = TAnimAtributEnemy::Generate(x, y, tipe);
    // Position is set again after Generate from the values read.
    a->x = x;
    a->y = y;
    a->currFrame = std::clamp(frame, 0, std::max(0, a->maxFrame - 1));
  }
}

// --- harvest flights ---------------------------------------------------------------

constexpr Col<TAnimPanenBuah> kFlightCols[] = {
    X(&TAnimPanenBuah::xBuah),                    Y(&TAnimPanenBuah::yBuah),
    I(&TAnimPanenBuah::isDrawBuah, kFlag),        I(&TAnimPanenBuah::noUrut, {0, 99}),
    I(&TAnimPanenBuah::tipeBag, kCode),           I(&TAnimPanenBuah::currFrameBag, {0, 14}),
    I(&TAnimPanenBuah::isDrawBag, kFlag),         Y(&TAnimPanenBuah::yNilai),
    F(&TAnimPanenBuah::fadeNilai, kAlpha),        F(&TAnimPanenBuah::currSkalaNilai, kScale),
    I(&TAnimPanenBuah::currFrameNilai, {0, 4}),   I(&TAnimPanenBuah::isDrawNilai, kFlag),
    I(&TAnimPanenBuah::speedNilai, {0, 50}),      X(&TAnimPanenBuah::xNilai),
    Y(&TAnimPanenBuah::yNilai),
};

// What a harvest can be: a battle crop's, or the garden's paddy and grass.
bool knownHarvest(int code) { return plantKindOfCrop(code) != nullptr || gardenCropRow(code) != nullptr; }

}  // namespace battle_sections

// Sections are written in a fixed order that loadPlants follows; level saves add seed bags first
// and targets last.
void savePlants(SectionWriter& out, int mode) {
  using namespace battle_sections;
  if (mode == SECTION_LEVEL) saveSeedBags(out);
  saveCrops(out);
  saveBalloons(out);
  if (mode == SECTION_LEVEL) saveTargets(out);
}

void loadPlants(SectionReader& in, int mode) {
  using namespace battle_sections;
  // Seed bags come first so the targets of removed bags are gone before loadTargets runs, and
  // crops come before balloons, which take a crop's x.
  if (mode == SECTION_LEVEL) loadSeedBags(in);
  loadCrops(in);
  loadBalloons(in);
  if (mode == SECTION_LEVEL) loadTargets(in);
}

void saveTraps(SectionWriter& out, int mode) {
  using namespace battle_sections;
  // Weapon bags and shots are only in level saves; weapons are saved in both modes.
  if (mode == SECTION_LEVEL) saveWeaponBags(out);
  saveWeapons(out);
  if (mode == SECTION_LEVEL) saveShots(out);
}

void loadTraps(SectionReader& in, int mode) {
  using namespace battle_sections;
  if (mode == SECTION_LEVEL) loadWeaponBags(in);
  loadWeapons(in);
  if (mode == SECTION_LEVEL) loadShots(in);
  // A game whose harvests leave grass grows no crops once it has weapons.
  if (in.applying && in.ok() && playingRow().grassAfterHarvest && !W().bagTrap_List.empty()) emptyCrops(W());
}

void saveEnemies(SectionWriter& out) {
  using namespace battle_sections;
  saveBoars(out);
  saveBoarShots(out);
  saveArmour(out);
}

void loadEnemies(SectionReader& in) {
  using namespace battle_sections;
  // Cleared before the boars so only a boss in this save's own list makes loadBossShip read action
  // times.
  in.bossListed = 0;
  loadBoars(in);
  loadBoarShots(in);
  loadArmour(in);
}

// Each flight's harvest kind leads its 15 columns, making a 16-field record.
void saveAnimPanenBuah(SectionWriter& out) {
  using namespace battle_sections;
  putList(out, W().animPanenBuah_List, [](RecordWriter& w, const auto& f) {
    w.i(f.tipeBuah);
    putCols(w, f, kFlightCols);
  });
}

void loadAnimPanenBuah(SectionReader& in) {
  using namespace battle_sections;
  TWorld& w = W();
  if (in.applying && in.ok()) w.animPanenBuah_List.clear();
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    // The kind in field 1 must be a battle crop or a garden crop; the columns start at field 2.
    Fields r = in.record(16);
    const int tipe = r.i(1);
    if (!knownHarvest(tipe)) in.reject();
    if (!in.applying || !in.ok()) {
      takeCols(r, 2, static_cast<TAnimPanenBuah*>(nullptr), kFlightCols);
      continue;
    }
    auto f = TAnimPanenBuah::Generate(0, 0, tipe, w);
    takeCols(r, 2, f.get(), kFlightCols);
    // Called after the saved values are in place.
    f->resumeNilai();
  }
}

void saveBossShip(SectionWriter& out) {
  using namespace battle_sections;
  // Only the final boss level has a ship record; other levels write nothing here, and the loader
  // reads nothing.
  if (!isFinalBossLevel()) return;
  const TShipEnemyBoss& s = shipEnemyBoss;
  out.put(RecordWriter()
              .x(s.xTimer)
              .f(s.yTimer)
              .x(s.xTimerAwal)
              .f(s.yTimerAwal)
              .f(s.currSkala)
              .i(s.isDrawBarHP)
              .i(s.barHPMunculCounter)
              .text);
  // A second record of the boss's action times follows only when a boss boar exists; the loader
  // reads it only when loadBoars saw a boss record.
  if (TEnemyAnim* boss = bossBoar()) {
    RecordWriter w;
    // At least one and at most BOSS_ACTIONS times are written.
    const int total = std::clamp(boss->Boss_TotalAction, 1, BOSS_ACTIONS);
    for (int k = 0; k < total; ++k) w.i(boss->Boss_CurrNoWaktuAction[k]);
    out.put(w.text);
  }
}

void loadBossShip(SectionReader& in) {
  using namespace battle_sections;
  if (!isFinalBossLevel()) return;
  // The ship's 7 fields: timer position, its start, scale from 0 to 1, bar flag and bar counter.
  Fields r = in.record(7);
  const float xTimer = r.x(1), yTimer = r.y(2), xAwal = r.x(3), yAwal = r.y(4);
  const float skala = r.withinF(5, 0.0f, 1.0f);
  const int bar = within(r, 6, kFlag), counter = within(r, 7, kMeasure);
  Fields times;
  // Needs loadEnemies to have run on this reader first, since bossListed comes from loadBoars.
  if (in.bossListed) {
    times = in.numbers(1);
    // Checks each time up to BOSS_ACTIONS, every one held to 0 through BOSS_ACTION_TIMES - 1.
    for (size_t k = 1; k <= times.size() && k <= BOSS_ACTIONS; ++k) times.within(k, 0, BOSS_ACTION_TIMES - 1);
  }
  if (!in.applying || !in.ok()) return;
  // The ship is made again before the saved values are set on it.
  TShipEnemyBoss::Generate();
  TShipEnemyBoss& s = shipEnemyBoss;
  s.xTimer = xTimer, s.yTimer = yTimer, s.xTimerAwal = xAwal, s.yTimerAwal = yAwal;
  s.currSkala = skala;
  s.isDrawBarHP = bar;
  s.barHPMunculCounter = counter;
  if (TEnemyAnim* boss = bossBoar(); boss && in.bossListed) {
    const int total = std::clamp(boss->Boss_TotalAction, 1, BOSS_ACTIONS);
    // Copies no more times than the boss has actions or the record holds.
    for (int k = 0; k < total && static_cast<size_t>(k) < times.size(); ++k)
      boss->Boss_CurrNoWaktuAction[k] = times.i(static_cast<size_t>(k) + 1);
  }
}
