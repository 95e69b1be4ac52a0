// Weapon bags of the battle HUD.
#include "battle/plants/bag_trap.h"

#include <algorithm>
#include <cmath>

#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "battle/plants/weapon_stats.h"
#include "battle/control/hud.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/digits.h"
#include "shell/distance.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"

namespace {
// How much larger a count stepped a font width - 1 apart is drawn.
constexpr float kCountScale = 1.2f;
}  // namespace

// The cover check in hookBagTrapAssets walks this global list, while Generate and hapus use the
// bag's world list.
TList<TBagTrap> bagTrap_List;

namespace {

using gamerules::Bags;
// How the bags of the game being played give their weapons.
Bags bagsNow() { return playingRow().bags; }

// The strip's last frame, which means ready; a ready bag keeps maxFrame one above it.
constexpr float kBagReadyFrame = 29;
// Pixels a sliding bag moves per frame. Within 17 px of its target it snaps there, so it never
// overshoots.
constexpr float kBagSlideStep = 16;

// The picture number of the weapon kind with this bag code; 0 leaves the bag without a picture.
int bagPictureIndex(int code) {
  for (const auto& w : kWeaponKinds)
    if (w.bagCode == code) return w.k;
  return 0;
}

}  // namespace

std::shared_ptr<TBagTrap> bagTrapInSlot(int slot, TWorld& world) {
  for (auto b : world.bagTrap_List)
    if (b->noUrut == slot) return b;
  return nullptr;
}

std::shared_ptr<TBagTrap> bagTrapWithTipe(int code, TWorld& world) {
  for (auto b : world.bagTrap_List)
    if (b->tipe == code) return b;
  return nullptr;
}

int TBagTrap::getID(const std::string& name) {
  const WeaponKindInfo* w = weaponKindOfName(name);
  return w ? w->bagCode : 0;
}

std::string TBagTrap::getName(int code) {
  const WeaponKindInfo* w = weaponKindOfCode(weaponCodeOfBag(code));
  return w ? std::string(w->name) : std::string();
}

int TBagTrap::getTipeTrap(int code) { return weaponCodeOfBag(code); }

int TBagTrap::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

// The extra value is read as a harvest quota only in harvest-charged games, and as a count,
// rounded and held to 0-99, only in counted recharged games.
void TBagTrap::loadFileSetting(const std::string& name) {
  WeaponStats s = readWeaponStats(name);
  hargaBeli = s.hargaBeli;
  loadingTime = s.loadingTime;
  // The file's extra line: a quota of harvests, or the bag's count.
  if (bagsNow() == Bags::HARVESTS) maxPanen = s.extra;
  if (bagsNow() == Bags::COUNTED_RECHARGED) jmlItem = std::clamp(rtFloatToInt(s.extra), 0, 99);
}

// With offset 0 and width 40: slot 1 sits at 473, slot 2 at 515, slot 3 at 473 + 80 + 4.2 = 557.2,
// and slot 4 at 599.3. Slots under 1 share slot 1's place.
float bagTrapSlotX(int slot, float width) {
  const float x1 = static_cast<float>(wideOffsetX()) + 473;
  if (slot <= 1) return x1;
  if (slot == 2) return x1 + width + 2;
  return x1 + static_cast<float>(slot - 1) * width + 2.1f * static_cast<float>(slot - 1);
}

std::shared_ptr<TBagTrap> TBagTrap::Generate(int code, int slot, TWorld& world) {
  auto b = std::make_shared<TBagTrap>();
  b->world = &world;
  b->tipe = code;
  b->noUrut = slot;
  const int k = bagPictureIndex(code);
  // The empty slot loads nothing and keeps image 0, so it has neither picture nor stats.
  if (code != WEAPON_BAG_EMPTY) {
    ImageKontrolSenjata(code, AssetAction::Load);
    // Catapult mode also loads the weapon plant's own pictures.
    if (currGameMode == MODE_CATAPULT) ImageKontrolSenjata(getTipeTrap(code), AssetAction::Load);
    if (k != 0) b->image = itemAssetSlot(code, "btnSenjata_" + std::to_string(k) + "_Loading");
    if (b->image != 0) imgMidHandle(b->image);   // x, y is the bag's centre
  }
  // Each bag owns a channel for its fill sound; hapus stops it.
  b->sfxkanal1 = sndAllocChannel();
  sndSetChannelVolume(b->sfxkanal1, volumeSFX);

  b->x = bagTrapSlotX(slot, static_cast<float>(imgWidth(b->image)));
  b->y = BAG_TRAP_Y;
  b->xTujuan = b->x;
  if (code != WEAPON_BAG_EMPTY) b->loadFileSetting(getName(code));

  // A new bag starts ready on the last frame; calculateLoading below may then start a recharge.
  b->currFrame = kBagReadyFrame;
  b->maxFrame = kBagReadyFrame + 1;
  b->isDiklik = 0;
  b->isDraw = 1;
  b->isAvaiable = 1;
  b->slowCurrFrame = 0;
  b->jmlPanen = 0;
  b->currWaktuGame = world.waktuGame;
  const Bags g = bagsNow();
  if (g != Bags::COUNTED_RECHARGED) b->jmlItem = 0;
  if (gamerules::bagsRecharge(g)) b->calculateLoading();
  // Covers exist only where the bags belong to the game; counters only where those bags are also
  // counted.
  if (gamerules::bagsOfTheGame(g)) {
    ImageKontrolSenjata(WEAPON_COVER_CODE, AssetAction::Load);
    b->imageCover = itemAssetSlot(WEAPON_COVER_CODE, "btnSenjata_Cover");
    b->imageXSign = imageFont1_xSign;
    for (int i = 0; i < 2; ++i) b->imageCounter[i] = imageFont1;
    b->isDrawCover = 1;
    b->isDrawCounter = gamerules::bagsCounted(g) ? 1 : 0;
    b->layoutCover();
  }
  // Registered so the sound control can pause, resume and set the volume of its channel through
  // updateVolumeSFX.
  registerSounding(b.get(), SOUND_ORDER_WEAPON_BAG);
  world.bagTrap_List.addLast(b);
  return b;
}

// x and the picture's top are rounded to whole pixels. The cover stands 1 px right of that point,
// the x sign 10 px left, and the digit places one font width - 1 apart; setCounter then shifts
// them for the current count.
void TBagTrap::layoutCover() {
  const float xc = static_cast<float>(rtFloatToInt(x - 2));
  const float yc = static_cast<float>(rtFloatToInt(y - static_cast<float>(imgHeight(image) / 2) + 11));
  xCover = xc + 1;
  yCover = yc + 2;
  xXSign = xc - 10;
  yXSign = yc + 2;
  const float dw = static_cast<float>(imgWidth(imageFont1) - 1);
  for (int i = 0; i < 2; ++i) {
    xCounterAwal[i] = xc + static_cast<float>(i) * dw;
    xCounter[i] = xCounterAwal[i];
    yCounter[i] = yc;
  }
  setCounter(jmlItem);
}

// With the tens not shown, both places move 7 px left and the x sign stands 10 px left of the
// units. With two digits it stands 10 px left of the tens.
void TBagTrap::setCounter(int n) {
  const TwoDigits d = twoDigits(n);
  const int len = d.shown[0] ? 2 : 1;
  for (int i = 0; i < 2; ++i) {
    isTampilCounter[i] = d.shown[i];
    currFrameCounter[i] = d.digit[i];
  }
  if (len == 1) {
    for (int i = 0; i < 2; ++i) xCounter[i] = xCounterAwal[i] - 7;
    xXSign = xCounter[1] - 10;
  } else {
    for (int i = 0; i < 2; ++i) xCounter[i] = xCounterAwal[i];
    xXSign = xCounter[0] - 10;
  }
}

void TBagTrap::goLoading() {
  currFrame = 0;
  maxFrame = 5;
  loadingCounter = loadingTime;
  isAvaiable = 0;
}

void TBagTrap::readyNow() {
  currFrame = kBagReadyFrame;
  maxFrame = kBagReadyFrame + 1;
  loadingCounter = 0;
  isAvaiable = 1;
}

// Not repeatable: a second call would quarter the time again, so calculateLoading2 derives from
// loadingTimeORI instead. A file value of 20 gives steps of 5.
void TBagTrap::calculateLoading() {
  maxFrame = 5;
  loadingTimeORI = loadingTime;
  loadingTime = loadingTime / 4;
  loadingCounter = loadingTime;
  // In a battle the bag begins empty and recharges; while a level is being restored it stays
  // ready.
  if (isLoadingLevel == 0) goLoading();
}

// Leaves currFrame alone, so a recharge under way goes on with the new step length.
void TBagTrap::calculateLoading2() {
  maxFrame = 5;
  loadingTime = loadingTimeORI / 4;
  loadingCounter = loadingTime;
}

// Flag 1 pauses the channel and any other flag resumes it; the volume is set either way.
void TBagTrap::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else sndResumeChannel(sfxkanal1);
}

void TBagTrap::stopKanalSFX() { sndStopChannel(sfxkanal1); }

void TBagTrap::hapus() {
  stopKanalSFX();
  world->bagTrap_List.remove(this);
}

void TBagTrap::update() {
  // While the weapon-choice panel is up, the battle is stopped or a start text plays, nothing
  // slides or loads, but the bag is still drawn.
  const bool runs = bgPanelPilihSenjata.isMuncul != 1 && isBattleStop != 1 && animTextPlay.isPlaying != 1;
  if (runs) {
    if (isPaused == 0) {
      if (delaySlide > 0) --delaySlide;
      if (isAnimSlide == 1 && delaySlide < 1) {
        const float before = x;
        if (dist(x, y, xTujuan, y) < 17) {
          x = xTujuan;
          isAnimSlide = 0;
        } else {
          // The target is level with the bag, so the angle is 0 or 180 and the step is +16 or -16
          // px.
          const int angle = rtFloatToInt(rtAtan2Deg(0, xTujuan - x));
          x += static_cast<float>(rtFloatToInt(kBagSlideStep * rtCosDeg(static_cast<float>(angle))));
        }
        // Only the cover follows the slide, by the distance moved this frame.
        xCover += x - before;
      }
    }
    // Harvest-charged bags have no timed loading; isiBagTrap fills them.
    if (bagsNow() != Bags::HARVESTS) {
      if (isAvaiable == 0 && isDraw == 1) {
        // This is the seed bags' stepping: one comes off per frame the world's clock changed, and
        // the bound rises by 5 once a step's wait is over.
        if (world->waktuGame != currWaktuGame && loadingCounter > 0) loadingCounter -= 1;
        if (currFrame < maxFrame - 1) currFrame += 1;
        if (currFrame >= maxFrame - 1 && loadingCounter < 1 && maxFrame < 29) {
          currFrame = maxFrame - 1;
          maxFrame = currFrame + 6;
          loadingCounter = loadingTime;
        }
        if (currFrame >= kBagReadyFrame) {
          isAvaiable = 1;
          maxFrame = kBagReadyFrame + 1;
        }
      }
      if (isAvaiable == 1) {
        // A weapon-choice bag is made ready with its step bound still low:
        // ready shows the whole strip.
        currFrame = moneyLevel - hargaBeli < 0 ? 0 : kBagReadyFrame;
        if (gamerules::bagsFree(bagsNow()) || bagsNow() == Bags::COUNTED_RECHARGED) currFrame = kBagReadyFrame;
      }
    }
  }
  // Recorded even while frozen, so frozen time is not counted afterwards.
  currWaktuGame = world->waktuGame;
  draw();
}

void TBagTrap::draw() {
  if (isDraw != 1) return;
  gfxDrawImage(image, x, y, rtFloatToInt(currFrame));
  if (isDrawCover == 1) gfxDrawImage(imageCover, xCover, yCover);
  if (isDrawCounter == 1) {
    // The count's places stand a font width - 1 apart: drawn a fifth
    // larger, its figures fill that step as a word's letters do.
    gfxSetScale(kCountScale, kCountScale);
    gfxDrawImage(imageXSign, xXSign, yXSign);
    for (int i = 0; i < 2; ++i)
      if (isTampilCounter[i] == 1) gfxDrawImage(imageCounter[i], xCounter[i], yCounter[i], currFrameCounter[i]);
    gfxSetScale(1, 1);
  }
}

void TBagTrap::cekMouseEvent(const TMouseTester& probe) {
  if (isBattleStop == 1 || isDraw != 1 || isAnimSlide == 1) return;
  if (!probe.hits(image, x, y, rtFloatToInt(currFrame))) {
    isDiklik = 0;
    return;
  }
  if (tipe != WEAPON_BAG_EMPTY)
    showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), isAvaiable == 1 ? "" : "Loading", tipe);
  bool may;
  const Bags g = bagsNow();
  // Harvest-charged bags are never taken by click. Free bags always can be, counted recharged bags
  // when ready, and all others when the level's money covers hargaBeli.
  if (g == Bags::HARVESTS) may = false;
  else if (gamerules::bagsFree(g)) may = true;
  else if (g == Bags::COUNTED_RECHARGED) may = isAvaiable == 1;
  else may = moneyLevel - hargaBeli >= 0;
  if (tipe == WEAPON_BAG_EMPTY) may = false;
  if (inpMouseDown(MOUSE_LEFT) && may && isAvaiable == 1) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    sndPlaySound(soundTake, sfxChannelCommon);
    if (isTutorActionAllowed(-1, -1, tipe) != 1) return;
    farmerAnim.takeOrPutBack(tipe, noUrut);
  }
}

void TBagTrap::cekMouseEvent2(const TMouseTester& probe) {
  // After a bag moves into this slot, the press that moved it is ignored until the button is
  // released.
  if (waitRelease == 1) {
    if (inpMouseDown(MOUSE_LEFT) || inpMouseHit(MOUSE_LEFT)) return;
    waitRelease = 0;
  }
  if (!probe.hits(image, x, y, rtFloatToInt(currFrame))) {
    isDiklik = 0;
    return;
  }
  if (isAvaiable != 1) return;
  if (tipe != WEAPON_BAG_EMPTY)
    showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", tipe);
  // The last story level needs its Banana Cannon.
  const bool kept = tipe == BAG_BANANA_CANNON && currGameMode == MODE_BATTLE && currLevel == 5 && currSublevel == 10;
  if (inpMouseDown(MOUSE_LEFT) && !kept) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    sndPlaySound(soundTake, sfxChannelCommon);
    // The weapon's tile shows again in the choice panel; then the bag leaves and the later slots
    // close up.
    showWeaponTileAgain(tipe);
    removeAndClose();
  }
}

// Each later bag, in list order, takes the slot number and x last freed. With slots 1-4, removing
// slot 2 gives the slot-3 bag number 2 and slot 2's x, then the slot-4 bag number 3 and the old
// slot-3 x. xTujuan follows, so the bags jump rather than slide.
void TBagTrap::removeAndClose() {
  std::shared_ptr<TBagTrap> keep;   // alive until the slots have moved
  for (auto b : world->bagTrap_List)
    if (b.get() == this) keep = b;
  int slot = noUrut;
  float slotX = x;
  const bool cover = isDrawCover == 1, counters = isDrawCounter == 1;
  hapus();
  for (auto b : world->bagTrap_List) {
    if (b->noUrut <= slot) continue;
    std::swap(slot, b->noUrut);
    std::swap(slotX, b->x);
    b->xTujuan = b->x;
    b->isDiklik = 0;
    b->waitRelease = 1;
    // The moved bags' covers and digits are re-laid from their new x only when the removed bag had
    // a cover or a counter.
    if (cover || counters) b->layoutCover();
  }
}

void TBagTrap::ReOrderPos() { removeAndClose(); }

void takeBagItem(const std::shared_ptr<TBagTrap>& bag) {
  if (!bag) return;
  // A bag holding 3 drops to 2 and stays; one holding 1 drops to 0 and leaves.
  bag->jmlItem -= 1;
  bag->setCounter(bag->jmlItem);
  // Gift bags come with 0 items: a bag goes at 0 or below, or it would
  // hand out weapons for ever.
  if (bag->jmlItem <= 0) bag->ReOrderPos();
}

void shiftCarrotBagLoading(float delta, TWorld& world) {
  // Only loadingTimeORI of bag 581 changes. Adding 10 to 20 gives 30, and calculateLoading2 turns
  // that into steps of 7.5 while a running recharge keeps its frame.
  auto bag = bagTrapWithTipe(581, world);
  if (!bag) return;
  sysDebugPrint("loadingTime1:" + txtFromFloat(bag->loadingTimeORI));
  bag->loadingTimeORI += delta;
  bag->calculateLoading2();
  sysDebugPrint("loadingTime2:" + txtFromFloat(bag->loadingTimeORI));
}

void TBagTrap::isiBagTrap(int cropCode) {
  // Only an unready Tomato bag offered crop 121, or an unready Carrot bag offered crop 161, is
  // charged.
  if (isAvaiable == 1) return;
  if (!((tipe == BAG_TOMATO && cropCode == 121) || (tipe == BAG_CARROT && cropCode == 161))) return;
  auto ready = [this] {
    isAvaiable = 1;
    currFrame = kBagReadyFrame;
    maxFrame = kBagReadyFrame + 1;
  };
  if (maxPanen > 0) {
    // With a quota the strip fills in equal parts. A quota of 3 sums to 10, 20, 30 and shows
    // frames 10, 20, then 29, ready. Frame 28 holds while the sum stays under 30.
    slowCurrFrame += 30 / maxPanen;
    currFrame = std::min(static_cast<float>(rtFloatToInt(slowCurrFrame)), kBagReadyFrame);
    if (currFrame >= kBagReadyFrame && slowCurrFrame < 30) currFrame = kBagReadyFrame - 1;
    if (currFrame >= kBagReadyFrame && slowCurrFrame >= 30) ready();
  }
  jmlPanen += 1;
  // With no quota in the file the first harvest readies the bag.
  if (static_cast<float>(jmlPanen) >= maxPanen) ready();
  // The sound plays on every accepted harvest, including the one that fills the bag.
  sndPlaySound(soundTarget1, sfxkanal1);
}

// Bags are offered in list order. A ready bag of bagCode ends the walk with true, and later bags
// are not offered; without one, every bag is offered and the result is false.
bool offerHarvestToBags(int cropCode, int bagCode, TWorld& world) {
  for (auto b : world.bagTrap_List) {
    if (b->tipe == bagCode && b->isAvaiable == 1) return true;
    b->isiBagTrap(cropCode);
  }
  return false;
}

bool harvestFillsBag(int bagCode, TWorld& world) {
  auto b = bagTrapWithTipe(bagCode, world);
  // A quota of 3 with 2 harvests received gives true; a quota of 0 always gives true.
  return b && b->maxPanen <= static_cast<float>(b->jmlPanen + 1);
}

// --- bags given during a battle ---------------------------------------------------

namespace {

// The crops whose harvest gives a weapon bag, one table per way of giving.
struct CropGift {
  int crop;
  int bag;
};
// Gifts by item: a second gift of the same weapon raises the existing bag's count.
constexpr CropGift kItemGifts[] = {
    {111, BAG_STAR_FRUIT}, {121, BAG_TOMATO}, {131, BAG_GREEN_PEPPER}, {141, BAG_LONG_BEANS},
    {171, BAG_TURNIP}, {181, BAG_DRAGON_FRUIT}, {185, BAG_CORN}, {184, BAG_PAPAYA},
    {188, BAG_COCONUT_BOWLING},
};
// Gifts by slot: each gift adds a new bag while a slot is free.
constexpr CropGift kSlotGifts[] = {
    {111, BAG_STAR_FRUIT}, {121, BAG_TOMATO}, {131, BAG_GREEN_PEPPER}, {141, BAG_LONG_BEANS},
    {161, BAG_CARROT}, {183, BAG_ONION}, {187, BAG_WATERMELON_FROZEN},
};

// The bag a gift code stands for: a listed crop's bag, a panel bag code as
// it is, 0 for anything else (a bag named after an unlisted crop would
// have no picture, no name and no weapon).
template <size_t N>
int giftBag(const CropGift (&table)[N], int code) {
  // The crop table is searched first, so a code listed there never passes through as a bag code.
  for (const auto& g : table)
    if (g.crop == code) return g.bag;
  for (const auto& w : kWeaponKinds)
    if (w.bagCode == code) return code;
  return 0;
}

std::shared_ptr<TBagTrap> newGiftBag(int bag, TWorld& world) {
  // The new bag takes the slot after the current count and also loads its weapon plant's pictures.
  auto b = TBagTrap::Generate(bag, world.bagTrap_List.count() + 1, world);
  ImageKontrolSenjata(TBagTrap::getTipeTrap(bag), AssetAction::Load);
  return b;
}

}  // namespace

void addTrapBagItem(int code, int flag, TWorld& world) {
  const int bag = giftBag(kItemGifts, code);
  if (bag == 0) return;
  // An existing bag gains one item, up to 99, only with flag 1; any other flag leaves it as it is.
  if (auto b = bagTrapWithTipe(bag, world)) {
    if (flag != 1) return;
    b->isDraw = 1;
    b->jmlItem = std::min(b->jmlItem + 1, 99);
    b->setCounter(b->jmlItem);
    return;
  }
  // No slot limit here: a bag past the last slot waits right of it and
  // slides in when a bag before it runs empty.
  auto b = newGiftBag(bag, world);
  // A new bag given with flag 1 shows with one item; otherwise it is hidden and holds 0.
  b->isDraw = flag == 1 ? 1 : 0;
  b->jmlItem = flag == 1 ? 1 : 0;
  b->setCounter(b->jmlItem);
}

void addTrapBagSlot(int code, int slot, int flag, TWorld& world) {
  if (code == 0) return;
  if (flag == 1) {
    if (slot < 1 || slot > totalBagTrapSlot) return;
    // The slot decides, whatever code the caller thought it held.
    if (auto b = bagTrapInSlot(slot, world)) b->isDraw = 1;
    return;
  }
  const int bag = giftBag(kSlotGifts, code);
  // Only flag 0 adds a bag, and only for a known gift while the list holds fewer bags than
  // totalBagTrapSlot.
  if (flag != 0 || bag == 0 || world.bagTrap_List.count() >= totalBagTrapSlot) return;
  auto b = newGiftBag(bag, world);
  // The slot machine's gift shows at once; a harvest's waits for its flight.
  b->isDraw = playingRow().piece == gamerules::Piece::JACKPOT ? 1 : 0;
}

void hookBagTrapAssets() {
  // Both checks default to the battle world; the cover check walks the global list.
  assetUseHooks().weaponBagWithTipe = [](int bagCode) { return bagTrapWithTipe(bagCode) != nullptr; };
  assetUseHooks().weaponBagShowsCover = [] {
    for (auto b : bagTrap_List)
      if (b->isDrawCover == 1) return true;
    return false;
  };
  hookTrapAnimAssets();
}
