// The extra mini-games: jackpot, hammer and treasure chests.
#include "battle/control/extra_games.h"

#include <cmath>

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_setup.h"
#include "battle/panels/new_item.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/harvest_flight.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/cursor.h"
#include "shell/distance.h"
#include "shell/farmer.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/startup_assets.h"

namespace {

// Load loads a row only while its slot is still empty, so a repeated call adds nothing; every
// other mode releases the row.
void loadRows(std::initializer_list<const AssetRow*> rows, AssetAction mode) {
  for (const AssetRow* r : rows) {
    if (mode == AssetAction::Load) loadAssetRowIfEmpty(*r);
    else releaseAssetRow(*r);
  }
}

// --- the jackpot machine -------------------------------------------------------

constexpr AssetRow kJackpotMachine{"./images//extra/extra1/ext1_bgJackpot.png", "ext1_bgJackpot", 0, 0, 0,
                                   IMG_DEFAULT};
// The lever strip's two cells are the up and down frames that cekMouseEvent shows
// (upFrameBtnJackpot 0, downFrameBtnJackpot 1).
constexpr AssetRow kJackpotLever{"./images//extra/extra1/ext1_btnJackpotPush.png", "ext1_btnJackpotPush", 51, 49,
                                 2, IMG_DEFAULT};
// There is one 60 px wide cell per reel symbol, so a reel's frame number is also its index into
// kReelSymbols. init spaces the reels cellW + 1 = 61 px apart.
constexpr AssetRow kJackpotSymbols{"./images//extra/extra1/ext1_btnJackpotWeapon.png", "ext1_btnJackpotWeapon", 60,
                                   81, 3, IMG_DEFAULT};
constexpr AssetRow kJackpotLeverSound{"./sounds//sfx/ext/jackpot_button.ogg", "jackpot_button", 0, 0, 0, 0};
// This looped sound plays on sfxkanal2 from the pull until update settles the spin and stops that
// channel.
constexpr AssetRow kJackpotSpinSound{"./sounds//sfx/ext/jackpot_slot.ogg", "jackpot_slot", 0, 0, 0, SND_LOOP};

// The reel symbols and the bags they give; a symbol is refused while the
// player holds `refusedAt` or more of its bag.
struct ReelSymbol {
  int bag;
  int refusedAt;
};
// A player holding one 531 bag can no longer win symbol 1. Symbols 0 and 2 still stand until a
// second 511 or 551 bag is held.
constexpr ReelSymbol kReelSymbols[] = {{511, 2}, {531, 1}, {551, 2}};
constexpr int kSymbols = static_cast<int>(std::size(kReelSymbols));
// The number of shuffling frames a pull starts with. update takes one off per unpaused frame.
constexpr int kSpinFrames = 4;
// The value given to the won bag's delaySlide before it slides from the first reel into its slot.
constexpr int kSlideDelay = 10;

// Counts the bags in the battle world's bag list whose tipe equals code; the result is 0 when none
// match.
int bagsHeld(int code) {
  int n = 0;
  for (auto b : battleWorld.bagTrap_List)
    if (b->tipe == code) ++n;
  return n;
}
// The symbol index is not range-checked, so callers pass only 0..2.
bool symbolRefused(int symbol) { return bagsHeld(kReelSymbols[symbol].bag) >= kReelSymbols[symbol].refusedAt; }

// --- the hammer -----------------------------------------------------------------

constexpr AssetRow kHammerCursor{"./images//extra/extra3/ext3_hammerCursor.png", "ext3_hammerCursor", 0, 0, 0,
                                 IMG_DEFAULT};
// Generate puts this strip's handle at its lower right corner, and its three cells set the blow's
// maxFrame.
constexpr AssetRow kHammerAnim{"./images//extra/extra3/ext3_hammerAnim.png", "ext3_hammerAnim", 362, 253, 3,
                               IMG_DEFAULT};
// The weapon-bag glows of extra game 3's harvest flights.
constexpr AssetRow kBagGlowSmall{"./images//effect/ext3_sinarTrap1.png", "ext3_sinarTrap1", 135, 153, 13,
                                 IMG_DEFAULT};
constexpr AssetRow kBagGlowBig{"./images//effect/ext3_sinarTrap2.png", "ext3_sinarTrap2", 135, 153, 6, IMG_DEFAULT};
constexpr AssetRow kHammerSound{"./sounds//sfx/ext/hammerHit.ogg", "hammerHit", 0, 0, 0, 0};
// The blow hurts its boar when the animation reaches this frame, which is the last cell of the
// three-cell strip.
constexpr int kHammerStrikeFrame = 2;
// The HP that one blow takes from its target.
constexpr int kHammerDamage = 10;

// --- the treasure chests ----------------------------------------------------------

constexpr AssetRow kChestPicture{"./images//extra/extra10/ext10_treasureChest.png", "ext10_treasureChest", 0, 0, 0,
                                 IMG_DEFAULT};
// This has the same path and slot as the pot tool's cursor row in the farm tools, so
// loadAssetRowIfEmpty loads the picture only once.
constexpr AssetRow kPotPicture{"./images//interface/curTool_14.png", "curTool_14", 0, 0, 0, IMG_DEFAULT};
// TNewItem::ImageKontrol with "LOAD_CAHAYA" fills this slot in generateTreasureChests. Generate
// reads it without a loader of its own.
constexpr const char* kGlowSlot = "newItem_Cahaya";

// The block's contents in placing order: the pot first, then the bags,
// then the boars; 36 in all, one for every cell of the block.
constexpr ChestContent kChestContents[] = {
    {POT_ITEM, 1},
    {581, 4}, {591, 6}, {583, 2}, {584, 2}, {587, 3}, {590, 2}, {595, 2},
    {BOAR_SWORD, 6},  {BOAR_SCYTHE, 2},    {BOAR_SHIELD, 1},    {BOAR_SPRING, 1},
    {BOAR_ROCKET, 1}, {BOAR_SURFBOARD, 1}, {BOAR_INVISIBLE, 1}, {BOAR_SLEDGE_HAMMER, 1},
};
// The bounds are inclusive: rows 0..5 and columns 5..10 give 6 × 6 = 36 cells, one for each
// content, so a fresh game fills the whole block.
constexpr int kChestRows[2] = {0, 5};
constexpr int kChestColumns[2] = {5, 10};

// The crop each bag's harvest flight shows.
struct BagCrop {
  int bag, crop;
};
// The table getTipePlant reads from. A bag missing here flies crop 0.
constexpr BagCrop kBagCrops[] = {
    {BAG_STAR_FRUIT, 111}, {BAG_TOMATO, 121}, {BAG_GREEN_PEPPER, 131}, {BAG_LONG_BEANS, 141},
    {BAG_RADISH, 151}, {BAG_CARROT, 161}, {BAG_TURNIP, 171}, {BAG_CACTUS, 125},
    {BAG_DRAGON_FRUIT, 181}, {BAG_PINEAPPLE, 182}, {BAG_ONION, 183}, {BAG_PAPAYA, 184},
    {BAG_GINSENG, 126}, {BAG_CORN, 185}, {BAG_SNOW_PUMPKIN, 186}, {BAG_WATERMELON_FROZEN, 187},
    {BAG_COCONUT_BOWLING, 188}, {BAG_BANANA_CANNON, 189},
};

// Bag contents are told apart by the weapon-bag test, and cekIsi checks this before the boar and
// pot cases.
bool isBagContent(int code) { return isWeaponBag(code); }
// A chest never holds the boss.
bool isBoarContent(int code) { return boarKindOf(code) != nullptr && code != BOAR_BOSS; }

// Returns the first farm tool button whose tipe is the pot, or null when there is none. cekIsi and
// update test the result before using it.
std::shared_ptr<TFarmTool> potButton() {
  for (auto t : battleWorld.farmTool_List)
    if (t->tipe == POT_ITEM) return t;
  return nullptr;
}

}  // namespace

// Each entry point takes the shared AssetAction and forwards it to its class's static
// ImageKontrol.
void ImageKontrolJackpot(AssetAction mode) { TBgPanelJackpot::ImageKontrol(mode); }
void ImageKontrolHammer(AssetAction mode) { TAnimHammerExtra::ImageKontrol(mode); }
void ImageKontrolTreasureChest(AssetAction mode) { TTreasureChest::ImageKontrol(mode); }

// --- the jackpot machine -------------------------------------------------------------

TBgPanelJackpot bgPanelJackpot;

// Any index outside 0..2 yields 0 instead of reading past the table.
int jackpotBagOfSymbol(int symbol) { return symbol >= 0 && symbol < kSymbols ? kReelSymbols[symbol].bag : 0; }

// A channel is allocated only while it is still 0, so a repeated call keeps the existing ones. The
// machine is then registered with the sound control under its order.
void createJackpotMachine() {
  for (int* ch : {&bgPanelJackpot.sfxkanal1, &bgPanelJackpot.sfxkanal2})
    if (*ch == 0) *ch = sndAllocChannel();
  registerSounding(&bgPanelJackpot, SOUND_ORDER_JACKPOT);
}

void TBgPanelJackpot::ImageKontrol(AssetAction mode) {
  loadRows({&kJackpotMachine, &kJackpotLever, &kJackpotSymbols, &kJackpotLeverSound, &kJackpotSpinSound}, mode);
}

// The volume is set on both channels. Flag 1 pauses them and any other flag resumes them; init
// passes 0.
void TBgPanelJackpot::updateVolumeSFX(int flag) {
  for (int ch : {sfxkanal1, sfxkanal2}) {
    sndSetChannelVolume(ch, volumeSFX);
    if (flag == 1) sndPauseChannel(ch);
    else sndResumeChannel(ch);
  }
}

void TBgPanelJackpot::stopKanalSFX() {
  sndStopChannel(sfxkanal1);
  sndStopChannel(sfxkanal2);
}

// The machine limits the bag slots to 5, the count that cekMouseEvent and update compare against.
// It is placed 310 px beyond the top panel's width from px.
void TBgPanelJackpot::init(float px, float py) {
  setTotalBagTrapSlot(5);
  ImageKontrol(AssetAction::Load);
  x = px + static_cast<float>(imgWidth(topPanelImage)) + 310.0f;
  y = py;
  image = assetSlotValue(std::string(kJackpotMachine.slot));
  isMuncul = 1;
  const int symbols = assetSlotValue(std::string(kJackpotSymbols.slot));
  if (symbols) imgMidHandle(symbols);
  float reelX = static_cast<float>(rtFloatToInt(x) + 41);
  const float reelY = static_cast<float>(rtFloatToInt(y) + 41);
  // Each reel starts on its own index, so before any pull the machine shows symbols 0, 1 and 2.
  // The reels' x values are x + 41, x + 102 and x + 163.
  for (int i = 0; i < digitSenjataJackpot; ++i) {
    xSenjataJackpot[i] = reelX;
    ySenjataJackpot[i] = reelY;
    imageSenjataJackpot[i] = symbols;
    currFrameSenjataJackpot[i] = i;
    reelX += static_cast<float>(kJackpotSymbols.cellW + 1);
  }
  // The lever sits 63 px right of the last reel and 3 px above it.
  xBtnJackpot = xSenjataJackpot[kReels - 1] + 63.0f;
  yBtnJackpot = ySenjataJackpot[kReels - 1] - 3.0f;
  imageBtnJackpot = assetSlotValue(std::string(kJackpotLever.slot));
  if (imageBtnJackpot) imgMidHandle(imageBtnJackpot);
  currFrameBtnJackpot = upFrameBtnJackpot;
  isDiklikBtnJackpot = 0;
  // The machine starts idle, so the first pull needs a click.
  counterRandom = -1;
  updateVolumeSFX(0);
}

// The lever frame goes back to up on every call. A pull is possible only while the machine is
// idle, a bag slot is free and at least JACKPOT_PRICE money is held; leaving the lever clears the
// press. After a press, the click must also pass tutorial action 2506. It then plays the lever
// sound, starts a spin of kSpinFrames, takes the price and starts the loop.
void TBgPanelJackpot::cekMouseEvent(const TMouseTester& probe) {
  currFrameBtnJackpot = upFrameBtnJackpot;
  const bool works = counterRandom == -1 && battleWorld.bagTrap_List.count() < totalBagTrapSlot &&
                     moneyLevel >= JACKPOT_PRICE;
  if (!works) return;
  if (!probe.hits(imageBtnJackpot, xBtnJackpot, yBtnJackpot, currFrameBtnJackpot)) {
    isDiklikBtnJackpot = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", JACKPOT_LEVER_TOOLTIP);
  if (inpMouseDown(MOUSE_LEFT)) {
    currFrameBtnJackpot = downFrameBtnJackpot;
    isDiklikBtnJackpot = 1;
  }
  if (inpMouseHit(MOUSE_LEFT) && isDiklikBtnJackpot == 1 && isTutorActionAllowed(-1, -1, 2506) == 1) {
    sndPlaySound(assetSlotValue(std::string(kJackpotLeverSound.slot)), sfxkanal1);
    counterRandom = kSpinFrames;
    moneyLevel -= JACKPOT_PRICE;
    sndPlaySound(assetSlotValue(std::string(kJackpotSpinSound.slot)), sfxkanal2);
  }
}

void TBgPanelJackpot::update() {
  if (isMuncul == 0) return;
  // While paused or idle the reels keep their frames and only draw runs.
  if (isPaused == 0 && counterRandom >= 0) {
    // A spin brought back by a level save comes without its sound.
    if (!sndChannelPlaying(sfxkanal2) && !sndChannelPaused(sfxkanal2))
      sndPlaySound(assetSlotValue(std::string(kJackpotSpinSound.slot)), sfxkanal2);
    // All three reels shuffle on every frame the counter is above 0. On the frame it reaches 0,
    // the result is judged at once.
    if (counterRandom > 0) {
      --counterRandom;
      for (int i = 0; i < digitSenjataJackpot; ++i) currFrameSenjataJackpot[i] = sysRandomInt(0, kSymbols - 1);
    }
    if (counterRandom == 0) {
      const int* s = currFrameSenjataJackpot;
      const int first = s[0] >= 0 && s[0] < kSymbols ? s[0] : 0;
      // With three symbols, any equal pair means the reels do not show each symbol once. One more
      // shuffle frame follows (counterRandom 1) until they are all distinct, so only the first
      // reel's symbol decides the prize.
      if (s[0] == s[1] || s[0] == s[2] || s[1] == s[2]) {
        counterRandom = 1;
      } else if (symbolRefused(0) && symbolRefused(1) && symbolRefused(2)) {
        // Bags came in during the spin and no symbol may stand: the pull
        // ends empty, as one with the slots full does.
        counterRandom = -1;
        sndStopChannel(sfxkanal2);
      } else if (symbolRefused(first)) {
        counterRandom = 1;
      } else {
        // n is the bag count before the prize, capped at the slot limit. With two bags held, the
        // bag is added at 2 and read back from slot 3. It then starts at the first reel's x and
        // slides to its own x.
        int n = battleWorld.bagTrap_List.count();
        if (n > totalBagTrapSlot) n = totalBagTrapSlot;
        addTrapBagSlot(kReelSymbols[first].bag, n, 0);
        counterRandom = -1;
        if (auto b = bagTrapInSlot(n + 1)) {
          b->xTujuan = b->x;
          b->x = b->xCover = xSenjataJackpot[0];
          b->isAnimSlide = 1;
          b->delaySlide = kSlideDelay;
        }
        sndStopChannel(sfxkanal2);
      }
    }
  }
  // The machine draws every frame, spinning or not, as long as it is shown.
  draw();
}

void TBgPanelJackpot::draw() {
  if (isMuncul != 1) return;
  gfxDrawImage(image, x, y, 0);
  for (int i = 0; i < digitSenjataJackpot; ++i)
    gfxDrawImage(imageSenjataJackpot[i], xSenjataJackpot[i], ySenjataJackpot[i], currFrameSenjataJackpot[i]);
  gfxDrawImage(imageBtnJackpot, xBtnJackpot, yBtnJackpot, currFrameBtnJackpot);
}

// --- the hammer -------------------------------------------------------------------------

TList<TAnimHammerExtra> animHammerExtra_List;

void TAnimHammerExtra::ImageKontrol(AssetAction mode) {
  loadRows({&kHammerCursor, &kHammerAnim, &kBagGlowSmall, &kBagGlowBig, &kHammerSound}, mode);
}

void TAnimHammerExtra::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else sndResumeChannel(sfxkanal1);
}

void TAnimHammerExtra::stopKanalSFX() { sndStopChannel(sfxkanal1); }

// The blow's sound may still ring when it goes: the channel is left alone.
void TAnimHammerExtra::hapus() { world->animHammerExtra_List.remove(this); }

std::shared_ptr<TAnimHammerExtra> TAnimHammerExtra::Generate(int row, int column, int x, int y, int kind,
                                                             int targetId, TWorld& world) {
  auto h = std::make_shared<TAnimHammerExtra>();
  h->world = &world;
  h->noBaris = row;
  h->noKolom = column;
  h->tipe = kind;
  h->idTarget = targetId;
  h->x = static_cast<float>(x + 62);
  h->y = static_cast<float>(y - 7);
  ImageKontrol(AssetAction::Load);
  h->image = assetSlotValue(std::string(kHammerAnim.slot));
  // With the handle at the lower right corner, x and y locate that corner: 62 px right of and 7 px
  // above the point Generate receives.
  if (h->image) imgSetHandle(h->image, static_cast<float>(imgWidth(h->image)), static_cast<float>(imgHeight(h->image)));
  h->maxFrame = kHammerAnim.cells;
  h->currFrame = 0;
  // The last frame stays on screen for this many extra updates before hapus.
  h->delayHapus = 1;
  // Each blow gets its own channel, set to the current SFX volume.
  h->sfxkanal1 = sndAllocChannel();
  sndSetChannelVolume(h->sfxkanal1, volumeSFX);
  registerSounding(h.get(), SOUND_ORDER_HAMMER);
  world.animHammerExtra_List.addLast(h);
  return h;
}

// With three cells, the updates run frame 1, frame 2 with the strike, one frame of delay on the
// last frame, then removal.
void TAnimHammerExtra::update() {
  if (currFrame < maxFrame - 1) {
    ++currFrame;
    if (currFrame == kHammerStrikeFrame) {
      // Only the first boar whose id is idTarget is hit. If none is found, no one is hurt but the
      // sound still plays.
      for (auto e : world->enemyAnim_List) {
        if (e->id != idTarget) continue;
        e->hp -= kHammerDamage;
        // kena plays only while the boar keeps HP above 0.
        if (e->hp > 0) e->kena(2);
        break;
      }
      sndPlaySound(assetSlotValue(std::string(kHammerSound.slot)), sfxkanal1);
    }
  } else if (delayHapus > 0) {
    --delayHapus;
  } else {
    hapus();
    return;
  }
  draw();
}

void TAnimHammerExtra::draw() { gfxDrawImage(image, x, y, currFrame); }

// --- the treasure chests ------------------------------------------------------------------

TList<TTreasureChest> treasureChest_List;

// The contents are visited in placing order: the pot, the bags, then the boars.
void forEachChestContent(const std::function<void(const ChestContent&)>& fn) {
  for (const ChestContent& c : kChestContents) fn(c);
}

void hookTreasureChestAssets() {
  // The hook reports true as soon as one chest's isiPeti equals bagCode, and false when no chest
  // matches or the list is empty.
  assetUseHooks().chestHoldingWeapon = [](int bagCode) {
    for (auto c : treasureChest_List)
      if (c->isiPeti == bagCode) return true;
    return false;
  };
}

// Only the chest picture itself is handled here. Unload releases it.
void TTreasureChest::ImageKontrol(AssetAction mode) {
  if (mode == AssetAction::Load) {
    // The chest tool works with the wood tool's strip, cursor and sound,
    // which the obstacles' loader brings with wood (841).
    loadAssetRowIfEmpty(kChestPicture);
    return;
  }
  releaseAssetRow(kChestPicture);
}

int TTreasureChest::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

// A linear scan of kBagCrops that gives 0 for a bag not listed.
int TTreasureChest::getTipePlant(int bagCode) {
  for (const BagCrop& b : kBagCrops)
    if (b.bag == bagCode) return b.crop;
  return 0;
}

std::shared_ptr<TTreasureChest> TTreasureChest::Generate(int row, int column, int content) {
  auto c = std::make_shared<TTreasureChest>();
  c->noBaris = row;
  c->noKolom = column;
  c->isiPeti = content;
  // arrColX and arrRowY are read at index + 1, as in the farm tools. The chest stands 23 px left
  // of its column's x.
  c->x = static_cast<float>(arrColX[column + 1] - 23);
  c->y = static_cast<float>(arrRowY[row + 1]);
  c->image = assetSlotValue(std::string(kChestPicture.slot));
  // The handle sits at the bottom centre, so x and y are the chest's foot point.
  if (c->image) imgSetHandle(c->image, static_cast<float>(imgWidth(c->image) / 2), static_cast<float>(imgHeight(c->image)));
  c->currFrame = 0;
  c->maxFrame = 1;
  c->isDraw = 1;
  c->isDiklik = 0;
  c->imagePot = assetSlotValue(std::string(kPotPicture.slot));
  if (c->imagePot) imgMidHandle(c->imagePot);
  // The pot flies 50 px per frame toward its button.
  c->speedPot = 50.0f;
  c->imageCahaya = assetSlotValue(kGlowSlot);
  if (c->imageCahaya) imgMidHandle(c->imageCahaya);
  c->currFrameCahaya = 0;
  // The glow runs through 60 frames, 0..59, while the pot waits.
  c->maxFrameCahaya = 60;
  treasureChest_List.addLast(c);
  // The cell holds the content code, so the placing loop never puts two chests on one cell; hapus
  // writes 0 back.
  battleWorld.setCell(row, column, content);
  return c;
}

// Assets are loaded for every content even while a level is being restored, so the chests the save
// brings back find their weapons and boars. The pot button is made but hidden until a pot lands.
void generateTreasureChests() {
  forEachChestContent([](const ChestContent& c) {
    if (isBagContent(c.code)) {
      ImageKontrolSenjata(c.code, AssetAction::Load);
      ImageKontrolSenjata(TBagTrap::getTipeTrap(c.code), AssetAction::Load);
    } else if (isBoarContent(c.code)) {
      ImageKontrolMusuh(c.code, AssetAction::Load);
    }
  });
  loadAssetRowIfEmpty(kPotPicture);
  TNewItem::ImageKontrol(0, 0, "LOAD_CAHAYA");
  TTreasureChest::ImageKontrol(AssetAction::Load);
  if (auto pot = TFarmTool::Generate(POT_ITEM)) pot->isDraw = 0;
  if (isLoadingLevel == 1) return;

  // Random cells until a free one comes up; a block with no free cell left
  // takes no more chests.
  auto freeCells = [] {
    int n = 0;
    for (int r = kChestRows[0]; r <= kChestRows[1]; ++r)
      for (int col = kChestColumns[0]; col <= kChestColumns[1]; ++col)
        if (battleWorld.cell(r, col) == 0) ++n;
    return n;
  };
  forEachChestContent([&](const ChestContent& c) {
    for (int i = 0; i < c.count; ++i) {
      // freeCells is recounted before each chest. On a full block the random search below would
      // never end, so that content stops there.
      if (freeCells() == 0) return;
      int row, column;
      do {
        row = sysRandomInt(kChestRows[0], kChestRows[1]);
        column = sysRandomInt(kChestColumns[0], kChestColumns[1]);
      } while (battleWorld.cell(row, column) != 0);
      TTreasureChest::Generate(row, column, c.code);
    }
  });
}

void TTreasureChest::hapus() {
  // The cell is cleared before removal so the block counts it as free again.
  battleWorld.setCell(noBaris, noKolom, 0);
  treasureChest_List.remove(this);
}

void TTreasureChest::cekMouseEvent(const TMouseTester& probe) {
  // The pot's glow takes the click only while the pot waits, not during its flight. Hovering
  // resets the farmer, and a press followed by a click starts the flight.
  if (isiPeti == POT_ITEM && isDrawPot == 1 && isPlayAnimPot == 0) {
    if (probe.hits(imageCahaya, xCahaya, yCahaya, currFrameCahaya)) {
      farmerAnim.reset();
      if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
      if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) isPlayAnimPot = 1;
    } else {
      isDiklik = 0;
    }
  }
  // Only a closed chest offers the chest tool.
  if (tipeTool == 0 && isDraw == 1) {
    // Hovering a closed chest with no tool sent hands the farmer the chest tool and its cursor.
    // isDiklik is shared with the pot glow above.
    if (probe.hits(image, x, y, currFrame)) {
      farmerAnim.tipeBag = CHEST_TOOL_ITEM;
      cursorObjek.setCursor(CHEST_TOOL_ITEM);
      isDiklik = 1;
    } else {
      isDiklik = 0;
    }
  }
}

void TTreasureChest::cekIsi(int row, int column) {
  // A chest already opened (its pot out) opens no more.
  if (row != noBaris || column != noKolom || isDraw != 1) return;
  if (isBagContent(isiPeti)) {
    // The bag joins the first slot, its crop flies from the chest's rounded position, and the
    // chest goes away.
    addTrapBagSlot(isiPeti, 0, 0);
    TAnimPanenBuah::Generate(static_cast<float>(rtFloatToInt(x)), static_cast<float>(rtFloatToInt(y)),
                             getTipePlant(isiPeti));
    hapus();
  } else if (isBoarContent(isiPeti)) {
    // The boar starts on the chest's row and is moved to 20 px left of the column's x.
    // updateNomorKolom then sets its column from that x.
    auto e = TEnemyAnim::GenerateEnemy(row, isiPeti, 0, 0, 0, 0);
    if (e) {
      e->isDraw = 1;
      e->state = 1;
      e->x = static_cast<float>(arrColX[column + 1] - 20);
      e->updateNomorKolom();
      // An invisible boar comes out half seen.
      if (boarHas(isiPeti, BOAR_UNSEEN)) {
        e->transparanLevel = 0.5f;
        e->delayTransparanCounter = e->delayTransparanTime;
      }
    }
    hapus();
  } else if (isiPeti == POT_ITEM) {
    // The chest hides but stays in the list and on its cell until its pot has flown home in
    // update. The pot and its glow start at the chest's foot point, and the target is the pot
    // button's position when that button exists.
    isDraw = 0;
    isDrawPot = 1;
    xPot = x;
    yPot = y;
    if (auto pot = potButton()) {
      xPotTujuan = pot->x;
      yPotTujuan = pot->y;
    }
    xCahaya = xPot;
    yCahaya = yPot;
  }
}

void TTreasureChest::update() {
  if (isPlayAnimPot == 1) {
    // The angle points from the target to the pot, so update subtracts the velocity to move toward
    // the target.
    anglePot = rtAtan2Deg(yPot - yPotTujuan, xPot - xPotTujuan);
    vxPot = speedPot * rtCosDeg(anglePot);
    vyPot = speedPot * rtSinDeg(anglePot);
    jarakPot = static_cast<float>(dist(xPot, yPot, xPotTujuan, yPotTujuan));
    // Arrival is any distance within one step. For example, from 120 px the pot moves to 70, then
    // to 20, and on the third frame it ends: the pot hides, the button shows and the chest is
    // removed.
    if (jarakPot <= speedPot) {
      isDrawPot = 0;
      if (auto pot = potButton()) pot->isDraw = 1;
      hapus();
      return;
    }
    xPot -= vxPot;
    yPot -= vyPot;
  }
  // The glow cycles through 0..59 only while the pot is shown.
  if (isDrawPot == 1 && ++currFrameCahaya > maxFrameCahaya - 1) currFrameCahaya = 0;
  draw();
}

void TTreasureChest::draw() {
  // The pot and its glow are left out here; drawPot draws them in its own pass.
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}

void TTreasureChest::drawPot() {
  if (isDrawPot != 1) return;
  // The glow is hidden during the flight, when the pot no longer takes clicks.
  if (isPlayAnimPot == 0) gfxDrawImage(imageCahaya, xCahaya, yCahaya, currFrameCahaya);
  gfxDrawImage(imagePot, xPot, yPot, 0);
}
