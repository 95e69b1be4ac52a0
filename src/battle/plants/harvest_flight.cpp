// Harvested fruit flying to where the harvest goes, and the hits shown on boars.
#include "battle/plants/harvest_flight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/plant_kinds.h"
#include "kinds/weapons.h"
#include "battle/control/garden_side.h"
#include "kinds/garden_crops.h"
#include "shell/flow.h"
#include "persist/profile.h"
#include "shell/distance.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/txt.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/planting_tick.h"
#include "shell/sound_control.h"

TList<TAnimPanenBuah> animPanenBuah_List;
TList<TEffEnemy> effEnemy_List;

namespace {

// Fruit flights and the tutorial's value flight both move this many pixels a frame. The fruit
// arrives once it is within one step of its target.
constexpr float HARVEST_FLIGHT_SPEED = 50.0f;
// Glow strips are advanced until currFrameBag reaches maxFrameBag - 1. A 14-frame glow therefore
// ends after 13 updates.
constexpr int HARVEST_GLOW_FRAMES = 14;
constexpr int EXTRA3_GLOW_FRAMES = 13, EXTRA3_FILL_GLOW_FRAMES = 6;

// Fruit that turns into a weapon bag in some games; `pictureIn` are the
// games that show the weapon instead of the fruit.
struct Game {
  // A game is a mode plus its number in that mode. Unused {0, 0} entries in a row never match,
  // because playingAmong returns early when the game number is 0.
  int mode = 0, number = 0;
};
constexpr Game ex(int n) { return {MODE_EXTRAGAMES, n}; }
constexpr Game sp(int n) { return {MODE_SPECIALGAMES, n}; }
struct GiftRow {
  int crop;
  int bag;
  Game games[3];
  const char* picture;
  Game pictureIn[2];
};
// Each crop code appears in one row only. A row's picture is null when the fruit keeps its own
// picture even in a gift game.
constexpr GiftRow kHarvestGifts[] = {
    {111, 511, {sp(1), sp(2)}, "animSenjata_1_Idle_1", {sp(1)}},
    {121, 521, {ex(3), sp(2)}, nullptr, {}},
    {131, 531, {sp(1), sp(2), sp(10)}, "animSenjata_3_Idle_1", {sp(1)}},
    {141, 541, {sp(3)}, "animSenjata_4_Idle_1", {sp(3)}},
    {161, 581, {ex(3), ex(10), sp(8)}, "animSenjata_8_Idle_1", {ex(10), sp(8)}},
    {171, 583, {ex(10), sp(10)}, "animSenjata_10_Attack_1", {ex(10)}},
    {183, 587, {ex(10), sp(8)}, "animSenjata_14_Idle_1", {ex(10), sp(8)}},
    {184, 589, {sp(10)}, nullptr, {}},
    {185, 591, {ex(10)}, "animSenjata_18_Idle_1", {ex(10)}},
    {187, 594, {sp(8)}, "animSenjata_21_Attack_1", {sp(8)}},
    {188, 595, {ex(10), sp(7), sp(10)}, "animSenjata_22_Idle_1", {ex(10)}},
    {125, 584, {ex(10)}, "animSenjata_11_Idle_1", {ex(10)}},
    {126, 590, {ex(10)}, "animSenjata_17_Idle_1", {ex(10)}},
};

// Is the game being played among `games`? None of them in the other modes.
template <size_t N>
bool playingAmong(const Game (&games)[N]) {
  // Outside the extra and special games the row's game is 0, so every crop flies as plain fruit.
  const gamerules::GameRow& now = playingRow();
  if (now.game == 0) return false;
  for (const Game& g : games)
    if (g.mode == now.mode && g.number == now.game) return true;
  return false;
}
// Returns null when the crop has no row or the game being played is not among the row's games.
const GiftRow* giftRow(int crop) {
  for (const auto& g : kHarvestGifts)
    if (g.crop == crop && playingAmong(g.games)) return &g;
  return nullptr;
}

using gamerules::HarvestTo;
HarvestTo harvestGoes() { return playingRow().harvestTo; }

struct FlightPoint {
  float x = 0, y = 0;
};

// The level-money counter: its first digit, 10 px higher; (0, 0) without the HUD.
FlightPoint levelMoneyPoint(const TWorld& w) {
  // Only the digit with index 0 is used.
  for (auto d : w.nilaiLevel_List)
    if (d->index == 0) return {d->x, d->y - 10.0f};
  return {};
}

// The first seed bag with that code wins. Without one the fruit flies to (0, 0).
FlightPoint seedBagPoint(const TWorld& w, int bagCode) {
  for (auto b : w.bagPlant_List)
    if (b->tipe == bagCode) return {b->x, b->y};
  return {};
}


// The weapon bags of the fruit-to-weapon games: the one of a slot (slot
// above 0), the last of the list (slot -1), else the one of a code.
FlightPoint weaponBagPoint(TWorld& world, int bagCode, int slot) {
  // With slot 0 and bag code 0 the lookup is by code 0.
  std::shared_ptr<TBagTrap> bag;
  if (slot > 0) bag = bagTrapInSlot(slot, world);
  else if (slot < 0) bag = world.bagTrap_List.last();
  else bag = bagTrapWithTipe(bagCode, world);
  if (!bag) return {};
  return {bag->x, bag->y};
}

// The slot a gifted bag takes: the next one, or the last when every slot is taken.
int giftSlot(const TWorld& w) {
  // Example with totalBagTrapSlot 4: two bags give 2, and six bags give 4.
  int bags = w.bagTrap_List.count();
  return bags > totalBagTrapSlot ? totalBagTrapSlot : bags;
}

}  // namespace

int harvestGiftBag(int cropCode) {
  const GiftRow* g = giftRow(cropCode);
  return g ? g->bag : 0;
}

// --- the harvest flight ----------------------------------------------------------------

int TAnimPanenBuah::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

std::shared_ptr<TAnimPanenBuah> TAnimPanenBuah::Generate(float x, float y, int code, TWorld& world) {
  auto f = std::make_shared<TAnimPanenBuah>();
  f->world = &world;
  // The fruit starts 10 px right of and 50 px above the crop.
  f->xBuah = x + 10.0f;
  f->yBuah = y - 50.0f;
  f->tipeBuah = code;

  const PlantKindInfo* kind = plantKindOfCrop(code);
  if (kind) {
    f->imageBuah = itemAssetSlot(kind->bagCode, "curBibit_" + std::to_string(kind->n));
    f->tipeBag = kind->bagCode;
  }
  // Looked up even in the garden, but only the non-garden branches below use it.
  const int gift = harvestGiftBag(code);
  // The garden has no gift games, whatever mode the last battle left set.
  const GiftRow* g = currLevelName == LEV_GARDEN ? nullptr : giftRow(code);
  // pictureIn lists only games also in games. A gift in any other game still flies as the fruit.
  if (g && g->picture && playingAmong(g->pictureIn))
    f->imageBuah = itemAssetSlot(g->bag, g->picture);
  if (f->imageBuah) imgMidHandle(f->imageBuah);

  if (currLevelName == LEV_GARDEN) {
    // By the crop table: a one-harvest crop is gone before its flight lands.
    if (const GardenCropRow* r = gardenCropRow(code)) {
      f->hargaJual = r->hargaJual;
      f->noUrut = r->order;
    }
  } else {
    // No break: the last crop of that code in the list sets the price and slot.
    for (auto p : world.plantAnim_List)
      if (p->tipe == code) {
        f->hargaJual = p->hargaJual;
        f->noUrut = p->noUrut;
      }
  }

  // By default both the fruit and its glow go to the crop's seed bag.
  FlightPoint target = seedBagPoint(world, f->tipeBag), glow = target;
  const bool garden = currLevelName == LEV_GARDEN;
  if (garden) {
    gardenSide.flightPoints(*f, target.x, target.y, glow.x, glow.y);
  } else {
    switch (harvestGoes()) {
      case HarvestTo::SEED_BAG: break;
      // The glow point stays at the seed bag, but arrive() turns the glow off for this case.
      case HarvestTo::MONEY: target = levelMoneyPoint(world); break;
      case HarvestTo::NEW_BAG:
      case HarvestTo::NEW_BAG_OF_KIND:
      case HarvestTo::BAG_ITEM:
        f->tipeBag = gift;
        f->noUrutTrap = giftSlot(world);
        // NEW_BAG aims at the list's last bag, which harvest() has just added. The other two look
        // the bag up by its code.
        target = weaponBagPoint(world, f->tipeBag, harvestGoes() == HarvestTo::NEW_BAG ? -1 : 0);
        break;
      case HarvestTo::BAG_QUOTA:
        f->tipeBag = gift;
        // Here the glow plays at the weapon bag instead of the seed bag.
        target = glow = weaponBagPoint(world, f->tipeBag, 0);
        break;
      case HarvestTo::HIDDEN_BAG:
        f->tipeBag = gift;
        f->noUrutTrap = giftSlot(world);
        target = weaponBagPoint(world, 0, f->noUrutTrap);
        break;
    }
  }
  f->xBuahTujuan = target.x;
  f->yBuahTujuan = target.y;
  f->xBag = glow.x;
  f->yBag = glow.y;
  f->imageBag = imageEffGetFruit;
  f->maxFrameBag = HARVEST_GLOW_FRAMES;
  // harvestFillsBag is asked at launch. The choice of glow is fixed before the fruit lands.
  if (!garden && harvestGoes() == HarvestTo::BAG_QUOTA) {
    // The bigger glow for the harvest that fills the bag.
    const bool fills = harvestFillsBag(f->tipeBag, world);
    f->imageBag = assetSlotValue(fills ? "ext3_sinarTrap2" : "ext3_sinarTrap1");
    f->maxFrameBag = fills ? EXTRA3_FILL_GLOW_FRAMES : EXTRA3_GLOW_FRAMES;
  }
  if (f->imageBag) imgMidHandle(f->imageBag);

  f->speedBuah = HARVEST_FLIGHT_SPEED;
  f->isDrawBuah = 1;
  f->isDrawBag = 0;
  f->isDrawNilai = 1;
  f->xNilai = x;
  // The value appears 70 px above the crop and rises 20 px, which updateNilai turns into 20
  // frames.
  f->yNilai = y - 70.0f;
  f->xNilaiTujuan = f->xNilai;
  f->yNilaiTujuan = f->yNilai - 20.0f;
  f->fadeNilai = 1.0f;
  f->currSkalaNilai = 1.0f;
  f->speedNilai = 0;
  f->imageNilai = imageAnimPanenBuah_Nilai;
  if (f->imageNilai) imgMidHandle(f->imageNilai);
  f->currFrameNilai = harvestValueFrame(f->hargaJual);
  world.animPanenBuah_List.addLast(f);
  return f;
}

void TAnimPanenBuah::hapus() { world->animPanenBuah_List.remove(this); }

void TAnimPanenBuah::update() {
  if (isDrawBuah == 1) {
    // The fruit is still drawn on the frame it arrives, at its last position.
    if (homeIn(xBuah, yBuah, xBuahTujuan, yBuahTujuan, speedBuah, angleBuah, vxBuah, vyBuah, jarakBuah)) arrive();
    drawBuah();
  } else if (isDrawBag == 1) {
    currFrameBag += 1;
    if (currFrameBag >= maxFrameBag - 1) endGlow();
  }
  updateNilai();
  drawNilai();
  // The fruit, the glow and the value end independently. The flight is removed only after all
  // three are done.
  if (isDrawBuah == 0 && isDrawBag == 0 && isDrawNilai == 0) hapus();
}

void TAnimPanenBuah::arrive() {
  isDrawBuah = 0;
  isDrawBag = 1;
  // In the garden the glow keeps playing, and endGlow returns early since this is not LEV_UTAMA.
  // Money is capped at MONEY_LIMIT.
  if (currLevelName == LEV_GARDEN) {
    gardenSide.harvestLands(tipeBuah, hargaJual);
    if (hargaJual >= 1) {
      moneygame = std::min(moneygame + hargaJual, MONEY_LIMIT);
      gameFlow.checkTrophy(8);
    }
    return;
  }
  switch (harvestGoes()) {
    case HarvestTo::SEED_BAG: break;
    // The money itself is added by the crop's harvest, not by the flight.
    case HarvestTo::MONEY: isDrawBag = 0; break;
    case HarvestTo::NEW_BAG:
    case HarvestTo::NEW_BAG_OF_KIND:
    case HarvestTo::HIDDEN_BAG:
      isDrawBag = 0;
      // The final 1 completes the bag that harvest() created with 0.
      addTrapBagSlot(tipeBag, noUrutTrap, 1);
      break;
    case HarvestTo::BAG_ITEM:
      isDrawBag = 0;
      addTrapBagItem(tipeBag, 1);
      break;
    case HarvestTo::BAG_QUOTA:
      // A bag met already full ends the glow at once.
      if (offerHarvestToBags(tipeBuah, tipeBag, *world)) isDrawBag = 0;
      break;
  }
}

void TAnimPanenBuah::endGlow() {
  isDrawBag = 0;
  // Only the main level's four seed-bag slots keep harvest targets.
  if (currLevelName != LEV_UTAMA || noUrut < 1 || noUrut > 4) return;
  int& left = arrHarvestTarget[noUrut - 1];
  if (left > 0) left -= 1;
  // Each glow that ends with this count at 0 shows the slot's done marks and plays the sound
  // again.
  if (left < 1) {
    for (auto t : world->targetTanamDone_List)
      if (t->noUrut == noUrut) t->isDraw = 1;
    sndPlaySound(soundTarget1, sfxChannelTimer);
    TTimerGame& timer = world->timerGame;
    bool allMet = std::all_of(std::begin(arrHarvestTarget), std::end(arrHarvestTarget), [](int t) { return t < 1; });
    // The star of the last target is earned once a level.
    if (timer.tipeStar == "NONE" && bgStatistik.totalTimeTarget == 0 && timer.isRunOut == 0 && allMet) {
      timer.setPosTimerStar();
      if (timer.tipeStar == "GOLD")
        bgStatistik.totalTimeTarget = static_cast<int>(world->waktuGame - world->batasWaktuSilver);
      timer.setSmallStarSpinAnim();
      sndPlaySound(soundTargetComplete, sfxChannelTimer);
    }
  }
  // Harvests are counted past the target too.
  arrHarvestCount[noUrut - 1] += 1;
}

void TAnimPanenBuah::updateNilai() {
  if (isDrawNilai != 1) return;
  if (tutorPaysHarvestLater()) {
    // The tutorial pays the harvest when its value reaches the money counter.
    if (speedNilai == 0) {
      speedNilai = static_cast<int>(HARVEST_FLIGHT_SPEED);
      currSkalaNilai += 0.8f;
      FlightPoint p = levelMoneyPoint(*world);
      xNilaiTujuan = p.x;
      yNilaiTujuan = p.y;
    }
    // The angle points from the target to the value, so subtracting its components moves toward
    // the target.
    float angle = rtAtan2Deg(yNilai - yNilaiTujuan, xNilai - xNilaiTujuan);
    // Pays once within one 50 px step, without snapping to the counter.
    if (dist(xNilai, yNilai, xNilaiTujuan, yNilaiTujuan) <= speedNilai) {
      isDrawNilai = 0;
      addLevelMoney(hargaJual);
      nextTutorStep();
    } else {
      xNilai -= std::trunc(static_cast<float>(speedNilai) * rtCosDeg(angle));
      yNilai -= std::trunc(static_cast<float>(speedNilai) * rtSinDeg(angle));
    }
    return;
  }
  // Example: y 100 and target 80 take 20 frames. Fade drops 0.1 and scale grows 0.1 over the first
  // ten frames, so the value is invisible, at scale 2.0, for the last ten.
  if (yNilai > yNilaiTujuan) {
    yNilai -= 1.0f;
    if (fadeNilai > 0) {
      fadeNilai = std::max(0.0f, fadeNilai - 0.1f);
      currSkalaNilai += 0.1f;
    }
  }
  if (yNilai <= yNilaiTujuan) isDrawNilai = 0;
}

void TAnimPanenBuah::resumeNilai() {
  xNilaiTujuan = xNilai;
  if (speedNilai != 0) {
    // On its way to the money counter.
    FlightPoint p = levelMoneyPoint(*world);
    xNilaiTujuan = p.x;
    yNilaiTujuan = p.y;
    return;
  }
  // The rise is 20 pixels, one a frame; each of its first ten frames takes
  // a tenth of the fade, so the fade left tells how far it has come.
  const int risen = std::clamp(static_cast<int>(std::lround((1.0f - fadeNilai) * 10.0f)), 0, 10);
  yNilaiTujuan = yNilai - static_cast<float>(20 - risen);
}

void TAnimPanenBuah::draw() {
  if (isDrawBuah == 1) drawBuah();
  drawNilai();
}

void TAnimPanenBuah::drawBuah() { gfxDrawImage(imageBuah, xBuah, yBuah, 0); }

void TAnimPanenBuah::drawBag() {
  if (isDrawBag == 1) gfxDrawImage(imageBag, xBag, yBag, currFrameBag);
}

void TAnimPanenBuah::drawNilai() {
  // A zero-price value still rises and ends, but is never drawn.
  if (isDrawNilai != 1 || hargaJual <= 0) return;
  gfxSetAlpha(fadeNilai);
  gfxSetScale(currSkalaNilai, currSkalaNilai);
  gfxDrawImage(imageNilai, xNilai, yNilai, currFrameNilai);
  // Scale and alpha are reset so later drawing is unaffected.
  gfxSetScale(1.0f, 1.0f);
  gfxSetAlpha(1.0f);
}

// --- hit effects -----------------------------------------------------------------------

std::shared_ptr<TEffEnemy> TEffEnemy::GenerateEnemyEffect(int x, int y, int weaponCode, TWorld& world) {
  auto e = std::make_shared<TEffEnemy>();
  e->world = &world;
  e->tipeSenjata = weaponCode;
  if (const WeaponKind* w = weaponRowOf(weaponCode); w && w->hit.picture) {
    e->image = itemAssetSlot(weaponCode, w->hit.picture);
    e->maxFrame = w->hit.frames;
  }
  // Applied after the weapon row, so a matching entry overrides it; the last match wins.
  for (const auto& k : kBoarHitEffects)
    if (k.weaponCode == weaponCode) {
      e->image = itemAssetSlot(weaponCode, k.picture);
      e->maxFrame = k.frames;
    }
  if (e->image) imgMidHandle(e->image);
  e->x = x;
  e->y = y;
  e->currFrame = 0;
  e->lastFrame = 0;
  world.effEnemy_List.addLast(e);
  return e;
}

void TEffEnemy::hapus() { world->effEnemy_List.remove(this); }

void TEffEnemy::update() {
  draw();
  // Example with maxFrame 3: frames 0, 1 and 2 are drawn over three updates, and the third removes
  // the effect. With maxFrame 0 it is removed on its first update.
  if (currFrame >= maxFrame - 1) {
    isStop = 1;
    hapus();
    return;
  }
  currFrame += 1;
}

void TEffEnemy::draw() {
  // A missing picture or an out-of-range frame draws nothing.
  if (image && currFrame < maxFrame) gfxDrawImage(image, static_cast<float>(x), static_cast<float>(y), currFrame);
}
