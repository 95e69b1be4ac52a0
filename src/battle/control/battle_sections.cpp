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
#include "platform/img.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "shell/frozen_effect.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/planting_tick.h"

namespace battle_sections {

// --- columns -------------------------------------------------------------------

enum class Kind { Int, Float, ScreenX };
template <class T>
struct Col {
  Kind kind;
  int T::*i;
  float T::*f;
};
template <class T>
constexpr Col<T> I(int T::*m) {
  return {Kind::Int, m, nullptr};
}
template <class T>
constexpr Col<T> F(float T::*m) {
  return {Kind::Float, nullptr, m};
}
template <class T>
constexpr Col<T> X(float T::*m) {
  return {Kind::ScreenX, nullptr, m};
}

template <class T, size_t N>
void putCols(RecordWriter& w, const T& o, const Col<T> (&cols)[N]) {
  for (const auto& c : cols) {
    switch (c.kind) {
      case Kind::Int: w.i(o.*c.i); break;
      case Kind::Float: w.f(o.*c.f); break;
      case Kind::ScreenX: w.x(o.*c.f); break;
    }
  }
}

// Reads the columns from field `first` on; sets them on `o` when given
// (the apply pass), else only checks them.
template <class T, size_t N>
void takeCols(const Fields& r, size_t first, T* o, const Col<T> (&cols)[N]) {
  size_t n = first;
  for (const auto& c : cols) {
    switch (c.kind) {
      case Kind::Int: {
        int v = r.i(n);
        if (o) o->*c.i = v;
        break;
      }
      case Kind::Float: {
        float v = r.fl(n);
        if (o) o->*c.f = v;
        break;
      }
      case Kind::ScreenX: {
        float v = r.x(n);
        if (o) o->*c.f = v;
        break;
      }
    }
    ++n;
  }
}

bool onGrid(int row, int column) { return row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS; }

// A moving object's cell as read: kept on the grid (its frame finds the
// true cell again from its position).
void onField(int& row, int& column) {
  row = std::clamp(row, 0, GRID_ROWS - 1);
  column = std::clamp(column, 0, GRID_COLS - 1);
}

TWorld& W() { return battleWorld; }

// A list section: its count, then one record an object.
template <class T, class Record>
void putList(SectionWriter& out, const TList<T>& list, Record record) {
  out.count(static_cast<size_t>(list.count()));
  for (auto o : list) {
    RecordWriter w;
    record(w, *o);
    out.put(w.text);
  }
}

// --- seed bags ---------------------------------------------------------------------

constexpr Col<TBagPlant> kSeedBagCols[] = {
    I(&TBagPlant::currFrame),      I(&TBagPlant::maxFrame),       I(&TBagPlant::isAvaiable),
    I(&TBagPlant::isDipakai),      F(&TBagPlant::loadingTime),    F(&TBagPlant::loadingCounter),
    F(&TBagPlant::loadingTimeORI), F(&TBagPlant::currWaktuGame),
};
constexpr size_t kSeedBagWidth = 10;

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
  const int n = in.count();
  TWorld& w = W();
  std::vector<std::shared_ptr<TBagPlant>> kept;
  const bool clip = cutScene.isAdaTeaser == 1;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kSeedBagWidth);
    const int tipe = r.i(1), slot = r.i(2);
    const bool known = plantKindOfBag(tipe) != nullptr && slot >= 1 && slot <= 4;
    if (!in.applying || !known) {
      takeCols(r, 3, static_cast<TBagPlant*>(nullptr), kSeedBagCols);
      continue;
    }
    std::shared_ptr<TBagPlant> bag;
    if (!clip)
      for (auto b : w.bagPlant_List)
        if (b->tipe == tipe && b->noUrut == slot && std::find(kept.begin(), kept.end(), b) == kept.end()) bag = b;
    if (!bag) bag = TBagPlant::Generate(tipe, slot, w);
    takeCols(r, 3, bag.get(), kSeedBagCols);
    bag->currFrame = std::clamp(bag->currFrame, 0, 29);
    kept.push_back(bag);
  }
  if (!in.applying || !in.ok()) return;
  for (auto b : w.bagPlant_List) {
    if (std::find(kept.begin(), kept.end(), b) != kept.end()) continue;
    for (auto t : w.targetTanamDone_List)
      if (t->noUrut == b->noUrut) w.targetTanamDone_List.remove(t);
    w.bagPlant_List.remove(b);
  }
}

// --- crops -----------------------------------------------------------------------

constexpr Col<TPlantAnim> kCropCols[] = {
    I(&TPlantAnim::currFrame),        I(&TPlantAnim::maxFrame),       I(&TPlantAnim::currFrameSiapPanen),
    I(&TPlantAnim::currFrameKilau2),  I(&TPlantAnim::state),          I(&TPlantAnim::stateact),
    I(&TPlantAnim::isDraw),           I(&TPlantAnim::tipeTool),       I(&TPlantAnim::hp),
    I(&TPlantAnim::stepTumbuh),       I(&TPlantAnim::toolDibutuhkan), F(&TPlantAnim::delayKenaHit),
    F(&TPlantAnim::growCounter),      F(&TPlantAnim::growTime),       F(&TPlantAnim::waktuLayuCounter),
    F(&TPlantAnim::currWaktuGame),    I(&TPlantAnim::needMoreWater),
};
constexpr size_t kCropWidth = 21;

void saveCrops(SectionWriter& out) {
  putList(out, W().plantAnim_List, [](RecordWriter& w, const auto& p) {
    w.i(p.noBaris).i(p.noKolom).i(p.tipe).i(p.noUrut);
    putCols(w, p, kCropCols);
  });
}

void emptyCrops(TWorld& w) {
  for (auto p : w.plantAnim_List) w.setCell(p->noBaris, p->noKolom, 0);
  w.plantAnim_List.clear();
}

void loadCrops(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  if (in.applying && in.ok()) emptyCrops(w);
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kCropWidth);
    const int row = r.i(1), column = r.i(2), tipe = r.i(3), slot = r.i(4);
    const PlantKindInfo* kind = plantKindOfCrop(tipe);
    if (!in.applying || !kind || !onGrid(row, column)) {
      takeCols(r, 5, static_cast<TPlantAnim*>(nullptr), kCropCols);
      continue;
    }
    auto p = TPlantAnim::Generate(row, column, TPlantAnim::getTipeBag(tipe), slot, w);
    takeCols(r, 5, p.get(), kCropCols);
    p->currFrameSiapPanen = std::clamp(p->currFrameSiapPanen, 0, std::max(0, p->maxFrameSiapPanen - 1));
    p->currFrameKilau2 = std::clamp(p->currFrameKilau2, 0, std::max(0, p->maxFrameKilau2 - 1));
    // A crop growing again after its first harvest shows the re-growth strip.
    if (p->stepTumbuh == 2 && (p->state == 3 || p->state == 4) && p->stateact == 4 && p->imageReHarvest)
      p->image = p->imageReHarvest;
  }
}

// --- crop balloons ---------------------------------------------------------------

constexpr Col<TBallonTextPlant> kBalloonCols[] = {
    X(&TBallonTextPlant::x), F(&TBallonTextPlant::y), I(&TBallonTextPlant::currFrame), I(&TBallonTextPlant::isDraw)};
constexpr size_t kBalloonWidth = 7;

void saveBalloons(SectionWriter& out) {
  putList(out, W().ballonTextPlant_List, [](RecordWriter& w, const auto& b) {
    w.i(b.noBaris).i(b.noKolom).i(b.tipe);
    putCols(w, b, kBalloonCols);
  });
}

void loadBalloons(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  if (in.applying && in.ok()) w.ballonTextPlant_List.clear();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kBalloonWidth);
    const int row = r.i(1), column = r.i(2), tipe = r.i(3);
    if (!in.applying || !onGrid(row, column) || balloonPicture(tipe) == 0) {
      takeCols(r, 4, static_cast<TBallonTextPlant*>(nullptr), kBalloonCols);
      continue;
    }
    auto b = TBallonTextPlant::Generate(row, column, 0, 0, tipe);
    takeCols(r, 4, b.get(), kBalloonCols);
    b->currFrame = std::clamp(b->currFrame, 0, std::max(0, b->maxframe - 1));
    for (auto p : w.plantAnim_List)
      if (p->noBaris == row && p->noKolom == column) b->x = p->x;
  }
}

// --- planting targets ------------------------------------------------------------

void saveTargets(SectionWriter& out) {
  putList(out, W().targetTanamDone_List, [](RecordWriter& w, const auto& t) {
    const int s = std::clamp(t.noUrut, 1, 4) - 1;
    w.i(t.noUrut).i(t.isDraw).i(arrHarvestTarget[s]).i(arrHarvestTargetStart[s]).i(arrHarvestCount[s]);
  });
}

void loadTargets(SectionReader& in) {
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(5);
    const int slot = r.i(1), shown = r.i(2), left = r.i(3), start = r.i(4), count = r.i(5);
    if (!in.applying || slot < 1 || slot > 4) continue;
    for (auto t : W().targetTanamDone_List)
      if (t->noUrut == slot) t->isDraw = shown;
    arrHarvestTarget[slot - 1] = std::max(0, left);
    arrHarvestTargetStart[slot - 1] = std::max(0, start);
    arrHarvestCount[slot - 1] = std::max(0, count);
  }
  if (in.applying && in.ok()) updatePanenCounter();
}

// --- weapon bags -----------------------------------------------------------------

constexpr Col<TBagTrap> kWeaponBagCols[] = {
    F(&TBagTrap::currFrame),      F(&TBagTrap::maxFrame),      I(&TBagTrap::isAvaiable),
    F(&TBagTrap::loadingTime),    F(&TBagTrap::loadingCounter), F(&TBagTrap::loadingTimeORI),
    F(&TBagTrap::currWaktuGame),  I(&TBagTrap::isDraw),        I(&TBagTrap::jmlItem),
};
constexpr Col<TBagTrap> kSlotGameCols[] = {X(&TBagTrap::x), X(&TBagTrap::xTujuan), I(&TBagTrap::delaySlide),
                                           I(&TBagTrap::isAnimSlide)};
constexpr Col<TBagTrap> kHammerGameCols[] = {F(&TBagTrap::slowCurrFrame), I(&TBagTrap::jmlPanen)};

bool playing(int extra) { return currGameMode == MODE_EXTRAGAMES && currModeExtra == extra; }
bool playingSpecial(int special) { return currGameMode == MODE_SPECIALGAMES && currModeSpecial == special; }

void saveWeaponBags(SectionWriter& out) {
  putList(out, W().bagTrap_List, [](RecordWriter& w, const auto& b) {
    w.i(b.tipe).i(b.noUrut);
    putCols(w, b, kWeaponBagCols);
    if (playing(MODE_EXTRA_1)) putCols(w, b, kSlotGameCols);
    if (playing(MODE_EXTRA_3)) putCols(w, b, kHammerGameCols);
  });
}

bool knownWeaponBag(int code) { return code == 500 || trapKindOf(TBagTrap::getTipeTrap(code)) != nullptr; }

void loadWeaponBags(SectionReader& in) {
  const int n = in.count();
  TWorld& w = W();
  const bool slots = playing(MODE_EXTRA_1), hammer = playing(MODE_EXTRA_3);
  const size_t width = 11 + (slots ? 4 : 0) + (hammer ? 2 : 0);
  // Games whose bags come and go during play never keep the set-up's.
  const bool fresh = slots || playing(MODE_EXTRA_10) || playingSpecial(MODE_SPECIAL_1) || playingSpecial(MODE_SPECIAL_8);
  std::vector<std::shared_ptr<TBagTrap>> kept;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(width);
    const int tipe = r.i(1), slot = r.i(2);
    const bool known = knownWeaponBag(tipe) && slot >= 1 && slot <= 9;
    TBagTrap* none = nullptr;
    if (!in.applying || !known) {
      takeCols(r, 3, none, kWeaponBagCols);
      if (slots) takeCols(r, 12, none, kSlotGameCols);
      if (hammer) takeCols(r, 12, none, kHammerGameCols);
      continue;
    }
    ImageKontrolSenjata(TBagTrap::getTipeTrap(tipe), AssetAction::Load);
    std::shared_ptr<TBagTrap> bag;
    if (!fresh)
      for (auto b : w.bagTrap_List)
        if (b->tipe == tipe && b->noUrut == slot && std::find(kept.begin(), kept.end(), b) == kept.end()) bag = b;
    if (!bag) bag = TBagTrap::Generate(tipe, slot, w);
    takeCols(r, 3, bag.get(), kWeaponBagCols);
    if (slots) takeCols(r, 12, bag.get(), kSlotGameCols);
    if (hammer) takeCols(r, 12, bag.get(), kHammerGameCols);
    bag->currFrame = std::clamp(bag->currFrame, 0.0f, 29.0f);
    bag->jmlItem = std::clamp(bag->jmlItem, 0, 99);
    bag->setCounter(bag->jmlItem);
    kept.push_back(bag);
  }
  if (!in.applying || !in.ok()) return;
  for (auto b : w.bagTrap_List)
    if (std::find(kept.begin(), kept.end(), b) == kept.end()) w.bagTrap_List.remove(b);
}

// --- weapons ---------------------------------------------------------------------

constexpr Col<TTrapAnim> kWeaponCols[] = {
    I(&TTrapAnim::id),           I(&TTrapAnim::idPowerUp),       I(&TTrapAnim::state),
    I(&TTrapAnim::stateact),     I(&TTrapAnim::hp),              I(&TTrapAnim::hp_powerup),
    I(&TTrapAnim::currFrame),    I(&TTrapAnim::lastFrame),       I(&TTrapAnim::isReverseAnim),
    I(&TTrapAnim::tipeTool),     I(&TTrapAnim::currFrameShadow), I(&TTrapAnim::currRotation),
    I(&TTrapAnim::isTembakDepan), I(&TTrapAnim::isTembakBelakang), I(&TTrapAnim::isPowerUp),
    F(&TTrapAnim::kecepatanPeluru), I(&TTrapAnim::arahTembak),   F(&TTrapAnim::delayKenaHit),
    F(&TTrapAnim::loadingCounter), F(&TTrapAnim::tembakCounter), F(&TTrapAnim::currWaktuGame),
    I(&TTrapAnim::isFrozenSnow), F(&TTrapAnim::delayFrozenTimeSnow), F(&TTrapAnim::delayFrozenCounterSnow),
    F(&TTrapAnim::transparanLevel), X(&TTrapAnim::xAccMusuh),    F(&TTrapAnim::yAccMusuh),
    I(&TTrapAnim::tipeAccMusuh),
};
constexpr size_t kWeaponWidth = 32;
constexpr int kFrozenWeapon = 294;
constexpr Col<TFrozenMaskedEffect> kOverlayCols[] = {
    I(&TFrozenMaskedEffect::isDraw), F(&TFrozenMaskedEffect::delayHilangCounter),
    F(&TFrozenMaskedEffect::currWaktuGame), F(&TFrozenMaskedEffect::fadePoint)};

void saveWeapons(SectionWriter& out) {
  putList(out, W().trapAnim_List, [](RecordWriter& w, const auto& t) {
    w.i(t.noBaris).i(t.noKolom).i(t.tipe).i(t.noUrut);
    putCols(w, t, kWeaponCols);
    if (t.tipe == kFrozenWeapon) putCols(w, frozenMaskedEffect, kOverlayCols);
  });
}

// The strip of the state the weapon was saved in.
void showStateStrip(TTrapAnim& t) {
  const int frame = t.currFrame, last = t.lastFrame;
  const TrapKind* kind = trapKindOf(t.tipe);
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
      if (kind && kind->toDead) show(t.imageDead, t.maxFrameDead);
      break;
    case 20: show(t.imageIdle2, t.maxFrameIdle2); break;
    case 21: show(t.imageIdle3, t.maxFrameIdle3); break;
    default: break;
  }
  t.currFrame = std::clamp(frame, 0, std::max(0, t.maxFrame));
  t.lastFrame = std::clamp(last, 0, std::max(0, t.maxFrame));
}

// The accessory a Tree Convolution holds: the picture of that boar kind's.
void showHeldAccessory(TTrapAnim& t) {
  t.imageAccMusuh = 0;
  if (t.tipeAccMusuh == 0) return;
  ImageKontrolMusuh(t.tipeAccMusuh, AssetAction::Load);
  for (const auto& e : kEnemyExtras)
    if (e.code == t.tipeAccMusuh && !e.acc.empty()) t.imageAccMusuh = assetSlotValue("animMusuh_" + std::string(e.acc));
}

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
    const int row = r.i(1), column = r.i(2), tipe = r.i(3), slot = r.i(4);
    if (tipe == kFrozenWeapon && r.size() < kWeaponWidth + 4) in.reject();
    const bool known = trapKindOf(tipe) != nullptr && onGrid(row, column);
    if (!in.applying || !known) {
      takeCols(r, 5, static_cast<TTrapAnim*>(nullptr), kWeaponCols);
      if (tipe == kFrozenWeapon) takeCols(r, 33, static_cast<TFrozenMaskedEffect*>(nullptr), kOverlayCols);
      continue;
    }
    ImageKontrolSenjata(tipe, AssetAction::Load);
    auto t = tipe == 290 ? TTrapAnim::GenerateGinseng(row, column, TTrapAnim::getTipeBag(tipe), slot, w)
                         : TTrapAnim::Generate(row, column, TTrapAnim::getTipeBag(tipe), slot, w);
    takeCols(r, 5, t.get(), kWeaponCols);
    showStateStrip(*t);
    // An outline seen through holds no cell.
    if (t->transparanLevel == 0.25f && w.cell(row, column) == tipe) w.setCell(row, column, 0);
    showHeldAccessory(*t);
    if (tipe == kFrozenWeapon) takeCols(r, 33, &frozenMaskedEffect, kOverlayCols);
  }
}

// --- weapon shots ------------------------------------------------------------------

constexpr Col<TNinjaWeapon> kShotCols[] = {
    X(&TNinjaWeapon::x),          F(&TNinjaWeapon::y),           I(&TNinjaWeapon::damage),
    I(&TNinjaWeapon::tipe),       I(&TNinjaWeapon::arahTembak),  I(&TNinjaWeapon::noBarisSenjata),
    I(&TNinjaWeapon::idTrap),     I(&TNinjaWeapon::idTarget),    F(&TNinjaWeapon::yAwal),
    F(&TNinjaWeapon::vx),         F(&TNinjaWeapon::vy),          F(&TNinjaWeapon::vxLast),
    F(&TNinjaWeapon::vyLast),     I(&TNinjaWeapon::currFrame),   I(&TNinjaWeapon::noBaris),
    I(&TNinjaWeapon::noKolom),    I(&TNinjaWeapon::noBarisAwal), I(&TNinjaWeapon::noKolomAwal),
    I(&TNinjaWeapon::currRotation), I(&TNinjaWeapon::noUrutPeluru), I(&TNinjaWeapon::delayNanasUbahLayer),
};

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
    Fields r = in.record(21);
    const float x = r.x(1), y = r.fl(2), vx = r.fl(10), vxLast = r.fl(12), vyLast = r.fl(13);
    const int damage = r.i(3), tipe = r.i(4), direction = r.i(5), row = r.i(6), owner = r.i(7), target = r.i(8);
    const int rotation = r.i(19), number = r.i(20);
    const bool known = trapKindOf(tipe) != nullptr && row >= 0 && row < GRID_ROWS;
    if (!in.applying || !known) {
      takeCols(r, 1, static_cast<TNinjaWeapon*>(nullptr), kShotCols);
      continue;
    }
    auto s = tipe == 281 ? TNinjaWeapon::GeneratePeluruWortel(x, y, damage, tipe, direction, row, vxLast, vyLast,
                                                              rotation, owner, target, number, w)
                         : TNinjaWeapon::GenerateNinjaWeapon(x, y, damage, tipe, direction, row, vx, owner, target, w);
    takeCols(r, 1, s.get(), kShotCols);
    s->currFrame = std::clamp(s->currFrame, 0, std::max(0, s->maxFrame - 1));
    onField(s->noBaris, s->noKolom);
    onField(s->noBarisAwal, s->noKolomAwal);
  }
}

// --- boars -----------------------------------------------------------------------

constexpr Col<TEnemyAnim> kBoarCols[] = {
    I(&TEnemyAnim::id),
    X(&TEnemyAnim::x),
    F(&TEnemyAnim::y),
    X(&TEnemyAnim::xFrozen),
    F(&TEnemyAnim::yFrozen),
    X(&TEnemyAnim::xAwal),
    F(&TEnemyAnim::yAwal),
    F(&TEnemyAnim::vx),
    F(&TEnemyAnim::vx2),
    F(&TEnemyAnim::vy),
    I(&TEnemyAnim::hp),
    I(&TEnemyAnim::state),
    I(&TEnemyAnim::stateact),
    I(&TEnemyAnim::noBaris),
    I(&TEnemyAnim::noKolom),
    I(&TEnemyAnim::noKolomTarget),
    F(&TEnemyAnim::currFrame),
    F(&TEnemyAnim::lastFrame),
    I(&TEnemyAnim::isNabrak),
    F(&TEnemyAnim::kecepatanPeluru),
    F(&TEnemyAnim::currWaktuGame),
    F(&TEnemyAnim::delayKenaHit),
    F(&TEnemyAnim::delayFrozenCounterTomato),
    F(&TEnemyAnim::delaySlowCounterPumkin),
    F(&TEnemyAnim::delaySlowCounterWaterMelon),
    F(&TEnemyAnim::tembakCounter),
    I(&TEnemyAnim::frozenCounterTomato),
    I(&TEnemyAnim::explodeCounter),
    F(&TEnemyAnim::slowCurrFrame),
    I(&TEnemyAnim::isDraw),
    I(&TEnemyAnim::isFrozenTomato),
    I(&TEnemyAnim::isSlowOnion),
    I(&TEnemyAnim::isSlowPumkin),
    I(&TEnemyAnim::isFrozenWaterMelon),
    F(&TEnemyAnim::jarakMusuhTerakhir),
    F(&TEnemyAnim::currRotationGelinding),
    F(&TEnemyAnim::ledakMerahCounter),
    F(&TEnemyAnim::transparanLevel),
    F(&TEnemyAnim::delayTransparanCounter),
    I(&TEnemyAnim::isTargeted),
    F(&TEnemyAnim::delayFrozenTimeTomato),
};
constexpr size_t kBoarWidth = 46;
constexpr int kArrowBoar = 313;
constexpr Col<TEnemyAnim> kArrowBoarCols[] = {F(&TEnemyAnim::timerMaju_counter)};
constexpr Col<TEnemyAnim> kBossCols[] = {I(&TEnemyAnim::Boss_xTujuan), I(&TEnemyAnim::Boss_yTujuan)};
constexpr int kJumper = 383;

size_t boarWidth(int tipe) {
  return kBoarWidth + (tipe == kArrowBoar ? 1 : 0) + (tipe == BOAR_BOSS ? 2 : 0);
}

void saveBoars(SectionWriter& out) {
  putList(out, W().enemyAnim_List, [](RecordWriter& w, const auto& e) {
    w.i(e.noBaris).i(e.tipe).i(e.itemDrop).i(e.noWave).i(e.munculCounter);
    putCols(w, e, kBoarCols);
    if (e.tipe == kArrowBoar) putCols(w, e, kArrowBoarCols);
    if (e.tipe == BOAR_BOSS) putCols(w, e, kBossCols);
  });
}

// The strip of the dying, dead and kind-own states.
void showBoarStateStrip(TEnemyAnim& e) {
  const int s = e.state;
  const bool own = (s == 4 || s == 5) && e.imageBank[s] != 0;
  if (s == 7 || (s == 8 && e.stateact == 8) || own) {
    const float frame = e.currFrame, last = e.lastFrame;
    setEnemyStrip(e, s);
    e.currFrame = std::clamp(frame, 0.0f, std::max(0.0f, e.maxFrame));
    e.lastFrame = std::clamp(last, 0.0f, std::max(0.0f, e.maxFrame));
  }
}

void loadBoars(SectionReader& in) {
  TWorld& w = W();
  // Emptied whatever the count says: the saved boars are all there is.
  if (in.applying && in.ok()) {
    totalEnemyLeft = std::max(0, totalEnemyLeft - w.enemyAnim_List.count());
    w.enemyAnim_List.clear();
    enemyAnimSort_List.clear();
    w.enemyAnimPreview_List.clear();
  }
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(kBoarWidth);
    const int row = r.i(1), tipe = r.i(2), drop = r.i(3), wave = r.i(4), appear = r.i(5);
    if (r.size() < boarWidth(tipe)) in.reject();
    if (tipe == BOAR_BOSS) in.bossListed = 1;
    const bool known = enemyKindOf(tipe) != nullptr && row >= 0 && row < GRID_ROWS;
    TEnemyAnim* none = nullptr;
    if (!in.applying || !known) {
      takeCols(r, 6, none, kBoarCols);
      if (tipe == kArrowBoar) takeCols(r, 47, none, kArrowBoarCols);
      if (tipe == BOAR_BOSS) takeCols(r, 47, none, kBossCols);
      continue;
    }
    auto e = TEnemyAnim::GenerateEnemy(row, tipe, drop, wave, std::max(0, appear), 0, w);
    takeCols(r, 6, e.get(), kBoarCols);
    if (tipe == kArrowBoar) takeCols(r, 47, e.get(), kArrowBoarCols);
    if (tipe == BOAR_BOSS) takeCols(r, 47, e.get(), kBossCols);
    // Field 19 holds the row again; the first one placed the boar.
    e->noBaris = row;
    e->noKolom = std::clamp(e->noKolom, 0, GRID_COLS);
    e->noKolomTarget = std::clamp(e->noKolomTarget, 0, GRID_COLS - 1);
    showBoarStateStrip(*e);
    // Its y carries the jump's lift already.
    if (tipe == kJumper && e->state == 3 && e->stateact == ENEMY_ACT_NORMAL) {
      e->y = e->yAwal - 65.0f;
      e->vy = 0;
    }
  }
}

// --- boar shots --------------------------------------------------------------------

constexpr Col<TEnemyWeapon> kBoarShotCols[] = {
    X(&TEnemyWeapon::x),          F(&TEnemyWeapon::y),           I(&TEnemyWeapon::damage),
    I(&TEnemyWeapon::tipe),       I(&TEnemyWeapon::arahTembak),  I(&TEnemyWeapon::noBarisSenjata),
    I(&TEnemyWeapon::noKolomTarget), F(&TEnemyWeapon::yAwal),    F(&TEnemyWeapon::vx),
    F(&TEnemyWeapon::vy),         I(&TEnemyWeapon::noBaris),     I(&TEnemyWeapon::noKolom),
    I(&TEnemyWeapon::currRotation), F(&TEnemyWeapon::currJarakTarget), F(&TEnemyWeapon::oriJarakTarget),
};
constexpr int kMissileBoar = 327;

void saveBoarShots(SectionWriter& out) {
  putList(out, W().enemyWeapon_List, [](RecordWriter& w, const auto& s) {
    putCols(w, s, kBoarShotCols);
  });
}

bool knownBoarShot(int tipe) { return tipe == 313 || tipe == 394 || tipe == 326 || tipe == kMissileBoar; }

void loadBoarShots(SectionReader& in) {
  TWorld& w = W();
  if (in.applying && in.ok()) w.enemyWeapon_List.clear();
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(15);
    const float x = r.x(1), y = r.fl(2), vx = r.fl(9), vy = r.fl(10);
    const int damage = r.i(3), tipe = r.i(4), direction = r.i(5), row = r.i(6), column = r.i(7);
    const int rotation = r.i(13);
    const bool known = knownBoarShot(tipe) && row >= 0 && row < GRID_ROWS;
    if (!in.applying || !known) {
      takeCols(r, 1, static_cast<TEnemyWeapon*>(nullptr), kBoarShotCols);
      continue;
    }
    // No missile target is saved: a missile flies on by its last step.
    auto s = tipe == kMissileBoar
                 ? TEnemyWeapon::GeneratePeluruWortel(x, y, damage, tipe, direction, row, vx, vy, rotation, 0, 0, 0, w)
                 : TEnemyWeapon::Generate(x, y, damage, tipe, direction, row, 0, column, 0, w);
    takeCols(r, 1, s.get(), kBoarShotCols);
    onField(s->noBaris, s->noKolom);
    s->noKolomTarget = std::clamp(s->noKolomTarget, 0, GRID_COLS - 1);
    if (tipe == kMissileBoar) {
      s->vxLast = vx;
      s->vyLast = vy;
    }
  }
}

// --- falling armour ----------------------------------------------------------------

void saveArmour(SectionWriter& out) {
  putList(out, animAtributEnemy_List,
          [](RecordWriter& w, const auto& a) { w.x(a.x).f(a.y).t(a.tipe).i(a.currFrame); });
}

void loadArmour(SectionReader& in) {
  if (in.applying && in.ok()) animAtributEnemy_List.clear();
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.record(4);
    const float x = r.x(1), y = r.fl(2);
    const std::string tipe = r.t(3);
    const int frame = r.i(4);
    if (!in.applying) continue;
    auto a = TAnimAtributEnemy::Generate(x, y, tipe);
    a->x = x;
    a->y = y;
    a->currFrame = std::clamp(frame, 0, std::max(0, a->maxFrame - 1));
  }
}

// --- harvest flights ---------------------------------------------------------------

constexpr Col<TAnimPanenBuah> kFlightCols[] = {
    X(&TAnimPanenBuah::xBuah),        F(&TAnimPanenBuah::yBuah),        I(&TAnimPanenBuah::isDrawBuah),
    I(&TAnimPanenBuah::noUrut),       I(&TAnimPanenBuah::tipeBag),      I(&TAnimPanenBuah::currFrameBag),
    I(&TAnimPanenBuah::isDrawBag),    F(&TAnimPanenBuah::yNilai),       F(&TAnimPanenBuah::fadeNilai),
    F(&TAnimPanenBuah::currSkalaNilai), I(&TAnimPanenBuah::currFrameNilai), I(&TAnimPanenBuah::isDrawNilai),
    I(&TAnimPanenBuah::speedNilai),   X(&TAnimPanenBuah::xNilai),       F(&TAnimPanenBuah::yNilai),
};

}  // namespace battle_sections

void savePlants(SectionWriter& out, int mode) {
  using namespace battle_sections;
  if (mode == SECTION_LEVEL) saveSeedBags(out);
  saveCrops(out);
  saveBalloons(out);
  if (mode == SECTION_LEVEL) saveTargets(out);
}

void loadPlants(SectionReader& in, int mode) {
  using namespace battle_sections;
  if (mode == SECTION_LEVEL) loadSeedBags(in);
  loadCrops(in);
  loadBalloons(in);
  if (mode == SECTION_LEVEL) loadTargets(in);
}

void saveTraps(SectionWriter& out, int mode) {
  using namespace battle_sections;
  if (mode == SECTION_LEVEL) saveWeaponBags(out);
  saveWeapons(out);
  if (mode == SECTION_LEVEL) saveShots(out);
}

void loadTraps(SectionReader& in, int mode) {
  using namespace battle_sections;
  if (mode == SECTION_LEVEL) loadWeaponBags(in);
  loadWeapons(in);
  if (mode == SECTION_LEVEL) loadShots(in);
  // Special game 3 grows no crops once it has weapons.
  if (in.applying && in.ok() && playingSpecial(MODE_SPECIAL_3) && !W().bagTrap_List.empty()) emptyCrops(W());
}

void saveEnemies(SectionWriter& out) {
  using namespace battle_sections;
  saveBoars(out);
  saveBoarShots(out);
  saveArmour(out);
}

void loadEnemies(SectionReader& in) {
  using namespace battle_sections;
  in.bossListed = 0;
  loadBoars(in);
  loadBoarShots(in);
  loadArmour(in);
}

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
    Fields r = in.record(16);
    const int tipe = r.i(1);
    if (!in.applying) {
      takeCols(r, 2, static_cast<TAnimPanenBuah*>(nullptr), kFlightCols);
      continue;
    }
    auto f = TAnimPanenBuah::Generate(0, 0, tipe, w);
    takeCols(r, 2, f.get(), kFlightCols);
  }
}

void saveBossShip(SectionWriter& out) {
  using namespace battle_sections;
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
  if (TEnemyAnim* boss = bossBoar()) {
    RecordWriter w;
    const int total = std::clamp(boss->Boss_TotalAction, 1, BOSS_ACTIONS);
    for (int k = 0; k < total; ++k) w.i(boss->Boss_CurrNoWaktuAction[k]);
    out.put(w.text);
  }
}

void loadBossShip(SectionReader& in) {
  using namespace battle_sections;
  if (!isFinalBossLevel()) return;
  Fields r = in.record(7);
  const float xTimer = r.x(1), yTimer = r.fl(2), xAwal = r.x(3), yAwal = r.fl(4), skala = r.fl(5);
  const int bar = r.i(6), counter = r.i(7);
  Fields times;
  if (in.bossListed) times = in.numbers(1);
  if (!in.applying || !in.ok()) return;
  TShipEnemyBoss::Generate();
  TShipEnemyBoss& s = shipEnemyBoss;
  s.xTimer = xTimer, s.yTimer = yTimer, s.xTimerAwal = xAwal, s.yTimerAwal = yAwal;
  s.currSkala = std::clamp(skala, 0.0f, 1.0f);
  s.isDrawBarHP = bar;
  s.barHPMunculCounter = counter;
  if (TEnemyAnim* boss = bossBoar(); boss && in.bossListed) {
    const int total = std::clamp(boss->Boss_TotalAction, 1, BOSS_ACTIONS);
    for (int k = 0; k < total && static_cast<size_t>(k) < times.size(); ++k)
      boss->Boss_CurrNoWaktuAction[k] = times.clamp(static_cast<size_t>(k) + 1, 0, BOSS_ACTION_TIMES - 1);
  }
}
