// The real-time garden scene: set-up, the frame, the panels, the seed panel
// with its pages, the tool and fodder buttons and the bottom-panel buttons.
#include "farm/garden_scene.h"

#include <algorithm>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/panels/pause_panel.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_kinds.h"
#include "farm/garden_crops.h"
#include "farm/ranch_scene.h"
#include "frontend/options_panel_frame.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "persist/save_file.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/balloons.h"
#include "shell/button_click.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/digits.h"
#include "shell/farmer.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "battle/control/item_names.h"
#include "shell/lit_again.h"
#include "shell/mouse_tester.h"
#include "shell/place_marker.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/book_common.h"
#include "shop/shop_main.h"
#include "shop/shop_tabs.h"

// The scene's object lists. clearGardenLists empties them and the Generate functions append to
// them.
TList<TGarden_FarmTool> garden_FarmTool_List;
TList<TGarden_BagPlant> garden_BagPlant_List;
TList<TGarden_BtnArrowPlant> garden_BtnArrowPlant_List;
TList<TGarden_BtnPanelBawah> garden_BtnPanelBawah_List;
TGarden_TimerGame garden_TimerGame;
TGarden_LevUtama garden_LevUtama;

namespace garden_scene {

// The flag every picture row here is loaded with; the music row uses SND_LOOP instead.
constexpr int F = IMG_FILTERED;
// Starting value of the scene clock. TGarden_TimerGame takes one off it every 1000 ms and refills
// it when it reaches zero.
constexpr float kGameTime = 6000;
// Our choice: the room between two widgets of the bottom panel.
constexpr int kBottomGap = 8;

// --- pictures and music -------------------------------------------------------------------
constexpr AssetRow kBg1{"./images//garden/garden_bg_tengah1.jpg", "garden_bg_tengah1", 0, 0, 0, F};
// kBg2 is the enlarged garden's backdrop and kBg1 the plain one. The side pieces are loaded only
// for the wide-screen variants.
constexpr AssetRow kBg2{"./images//garden/garden_bg_tengah2.jpg", "garden_bg_tengah2", 0, 0, 0, F};
constexpr AssetRow kBgLeft{"./images//garden/garden_bg_kiri1.jpg", "garden_bg_kiri1", 0, 0, 0, F};
constexpr AssetRow kBgRight{"./images//garden/garden_bg_kanan1.jpg", "garden_bg_kanan1", 0, 0, 0, F};
constexpr AssetRow kGrassCursor{"./images//garden/garden_curTool_3.png", "garden_curTool_3", 0, 0, 0, F};
constexpr AssetRow kGrassCursorGold{"./images//garden/garden_curTool_3_Gold.png", "garden_curTool_3_Gold", 0, 0, 0, F};
constexpr AssetRow kHenhouseButton{"./images//ranch/cowhouse/cowhouse_btnGoHenhouse.png", "cowhouse_btnGoHenhouse",
                                   139, 44, 2, F};
constexpr AssetRow kMusic{"./sounds//bgm/backsound_garden.ogg", "backsound_garden", 0, 0, 0, SND_LOOP};

// Loaded once each, on entry.
constexpr AssetRow kScenePictures[] = {
    {"./images//garden/garden_panelAtas.png", "garden_panelAtas", 0, 0, 0, F},
    {"./images//garden/garden_panelBawah.png", "garden_panelBawah", 0, 0, 0, F},
    {"./images//garden/garden_seedArrowLeft.png", "garden_seedArrowLeft", 30, 56, 2, F},
    {"./images//garden/garden_seedArrowRight.png", "garden_seedArrowRight", 30, 56, 2, F},
    {"./images//garden/garden_btnTool_1.png", "garden_btnTool_1", 64, 64, 2, F},
    {"./images//garden/garden_btnTool_6.png", "garden_btnTool_6", 64, 64, 2, F},
    {"./images//garden/garden_btnTool_8.png", "garden_btnTool_8", 64, 64, 2, F},
    {"./images//garden/garden_btnBibit_25_Loading.png", "garden_btnBibit_25_Loading", 64, 42, 30, F},
    {"./images//garden/garden_btnBibit_26_Loading.png", "garden_btnBibit_26_Loading", 64, 42, 30, F},
    {"./images//garden/garden_curTool_1.png", "garden_curTool_1", 0, 0, 0, F},
    {"./images//garden/garden_curTool_6.png", "garden_curTool_6", 0, 0, 0, F},
    {"./images//garden/garden_curTool_8.png", "garden_curTool_8", 0, 0, 0, F},
    {"./images//garden/garden_curBibit_25.png", "garden_curBibit_25", 0, 0, 0, F},
    {"./images//garden/garden_curBibit_26.png", "garden_curBibit_26", 0, 0, 0, F},
    {"./images//garden/animPlant_25.png", "animPlant_25", 94, 113, 30, F},
    {"./images//garden/animPlant_25b.png", "animPlant_25b", 94, 113, 25, F},
    {"./images//garden/animPlant_25d.png", "animPlant_25d", 94, 113, 30, F},
    {"./images//garden/animPlant_26.png", "animPlant_26", 99, 120, 30, F},
    {"./images//garden/animPlant_26b.png", "animPlant_26b", 99, 120, 25, F},
    {"./images//garden/animPlant_26d.png", "animPlant_26d", 99, 120, 30, F},
    {"./images//garden/dollarsign_glow.png", "dollarsign_glow", 78, 78, 11, F},
    {"./images//garden/Font1_Stock.png", "Font1_Stock", 15, 17, 10, F},
};
// A seed bag's stock: its digits are placed 12 px in and 10 px down from
// the bag's corner, and this font hangs them from there onto the bag's
// lower right corner, where the bags keep room for a count under their name.
constexpr float kStockHandleX = 12 - 39, kStockHandleY = 10 - 23;
// The pictures the garden shares with the pens.
constexpr AssetRow kCommonButtons[] = {
    {"./images//garden/garden_Barn_25.png", "garden_Barn_25", 64, 64, 2, F},
    {"./images//garden/garden_Barn_26.png", "garden_Barn_26", 64, 64, 2, F},
    {"./images//garden/garden_curBarn_25.png", "garden_curBarn_25", 0, 0, 0, F},
    {"./images//garden/garden_curBarn_26.png", "garden_curBarn_26", 0, 0, 0, F},
    {"./images//garden/garden_btnMenu.png", "garden_btnMenu", 139, 44, 2, F},
    {"./images//garden/garden_btnShop.png", "garden_btnShop", 139, 44, 2, F},
};
// The tools whose button, cursor, action and sound the battle's loaders bring.
constexpr int kLoadedTools[] = {611, 661, 681};

// Looks up a loaded picture or sound by its slot name. Callers here treat 0 as no picture.
int pic(std::string_view slot) { return assetSlotValue(std::string(slot)); }
bool gardenOwned() { return isBought(arrGardenUnlock[0]); }
// Enlargement counts only when the garden itself is also bought.
bool gardenEnlarged() { return gardenOwned() && isBought(arrGardenUnlock[1]); }
bool henhouseOwned() { return isBought(arrHenhouseUnlock[0]); }
// Orders outside 1..18 are never unlocked; inside that range the order picks the unlock entry.
bool seedUnlocked(int seed, int order) {
  return order >= 1 && order <= 18 && isCheckValueValid(seed, arrUnlockPlant[order - 1]) == 1;
}
// A missing picture gives width 0, so layouts built on it collapse instead of calling imgWidth on
// 0.
int cellW(int image) { return image ? imgWidth(image) : 0; }

// The stock pair a bag or counted tool reads.
int (*toolStock(int code))[2] {
  // Maps a bag or counted tool to its guarded stock pair. Codes 661 and 671 have no stock and get
  // nullptr, which leaves those buttons with maxItem 0.
  switch (code) {
    case 611: return &arrStockGardenTool[0];
    case 681: return &arrStockGardenTool[1];
    case 682: return &arrStockChicken[1];
    case 683: return &arrStockSheep[1];
    default: return nullptr;
  }
}

// Two stock digits, the leading one hidden below 10.
template <class B>
void layDigits(B& b, int n) {
  // twoDigits supplies each digit's frame and whether it shows, so a count below 10 hides its
  // leading digit.
  const TwoDigits d = twoDigits(n);
  for (int i = 0; i < 2; ++i) {
    b.currFrameCounter[i] = d.digit[i];
    b.isTampilCounter[i] = d.shown[i];
  }
}
template <class B>
void placeDigits(B& b, float x0, float y0, int font = imageFont1) {
  for (int i = 0; i < 2; ++i) {
    b.imageCounter[i] = font;
    // Each digit sits the font's width minus 5 px after the first, so the two digits overlap: a 15
    // px wide font puts them at x0 and x0 + 10.
    b.xCounter[i] = x0 + static_cast<float>(i * (cellW(font) - 5));
    b.yCounter[i] = y0;
  }
}
template <class B>
void drawDigits(const B& b) {
  for (int i = 0; i < 2; ++i)
    if (b.isTampilCounter[i] == 1) gfxDrawImage(b.imageCounter[i], b.xCounter[i], b.yCounter[i], b.currFrameCounter[i]);
}

// A seed bag's or tool button's click: its name on hover; a press, then
// the click, hands its item to the farmer (the same one again puts it back).
template <class B>
void takeOnClick(B& b, const TMouseTester& probe, bool takes) {
  // Leaving the button clears the pressed flag, so a press has to begin over the button for the
  // later hit to count.
  if (!probe.hits(b.image, b.x, b.y, b.currFrame)) {
    b.isDiklik = 0;
    return;
  }
  // Hovering shows the tooltip even when takes is false, so fodder buttons still show their name.
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", b.tipe);
  if (!takes) return;
  if (inpMouseDown(MOUSE_LEFT)) b.isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && b.isDiklik == 1) {
    b.isDiklik = 0;
    sndPlaySound(soundTake, sfxChannelCommon);
    // Hands the item over by its code and place number; per the comment above, taking the same
    // item again puts it back.
    farmerAnim.takeOrPutBack(b.tipe, b.noUrut);
  }
}

// Returns the first bag with that seed code, or nullptr when there is none.
std::shared_ptr<TGarden_BagPlant> bagOfSeed(int seed) {
  for (auto b : garden_BagPlant_List)
    if (b->tipe == seed) return b;
  return nullptr;
}

// The seed panel's pages hold the unlocked bags only, in order, four a page:
// a locked bag before it must not push an owned one onto a page the arrows
// never reach. The arrows' list and count follow; the current page shows.
void layOutSeedPages() {
  // The bags are rebuilt from scratch on each call. From is read from the first arrow and reset to
  // 1 when it falls outside 1..max(1, total). With 4 unlocked bags and from at 5 (say after a bag
  // was locked), from drops back to 1. The cap of 18 keeps the index inside arrTipeBag.
  if (garden_BtnArrowPlant_List.empty()) return;
  std::vector<std::shared_ptr<TGarden_BagPlant>> unlocked;
  for (auto b : garden_BagPlant_List)
    if (b->isAvaiable == 1 && unlocked.size() < 18) unlocked.push_back(b);
  const int total = static_cast<int>(unlocked.size());
  auto first = *garden_BtnArrowPlant_List.begin();
  int from = first->noUrutBagKiri;
  if (from < 1 || from > std::max(1, total)) from = 1;
  for (auto a : garden_BtnArrowPlant_List) {
    // Every arrow's bag list is zeroed before being refilled, so codes left over from a longer
    // list do not survive.
    for (int& code : a->arrTipeBag) code = 0;
    for (int i = 0; i < total; ++i) a->arrTipeBag[i] = unlocked[static_cast<size_t>(i)]->tipe;
    a->totalBag = total;
    a->noUrutBagKiri = from;
    a->noUrutBagKanan = from + 3;
  }
  // Every bag is hidden with its digits first, so locked bags and bags off the page stay hidden
  // after the loop below.
  for (auto b : garden_BagPlant_List) {
    b->isDraw = 0;
    b->resetCounter(1);
  }
  for (int pos = 1; pos <= total; ++pos) {
    auto bag = unlocked[static_cast<size_t>(pos - 1)];
    // Every unlocked bag gets its place (1..4) on its own page, even when it is off screen:
    // position 6 becomes place 2.
    bag->noUrut = (pos - 1) % 4 + 1;
    if (pos < from || pos > from + 3) continue;
    bag->isDraw = 1;
    // Only x changes, taken from the four x places recorded at creation. setPosition moves the
    // digits along with the bag.
    bag->setPosition(static_cast<float>(first->arrPosX[pos - from]), bag->y);
    bag->resetCounter(0);
  }
}

// The page of the seed panel moves by four places.
void turnPage(int step) {
  // From moves by whole pages, so with turnPage as its only mover it stays at 1, 5, 9 and so on.
  // layOutSeedPages clamps it if it overshoots.
  if (garden_BtnArrowPlant_List.empty()) return;
  for (auto a : garden_BtnArrowPlant_List) a->noUrutBagKiri += step;
  layOutSeedPages();
}

}  // namespace garden_scene

using namespace garden_scene;

// --- clock ---------------------------------------------------------------------------------

void TGarden_TimerGame::update() {
  // A paused clock is frozen. delayTimer drains by frameRate each frame, and each time it runs out
  // waktuGame loses one. At zero the clock refills from lamaGame rather than ending.
  if (isPaused == 1) return;
  delayTimer -= frameRate;
  if (delayTimer > 0) return;
  delayTimer = 1000;
  if (waktuGame <= 0) waktuGame = lamaGame;
  else waktuGame -= 1;
}

// --- the scene panel -----------------------------------------------------------------------

void TGarden_LevUtama::ImageKontrol(int variant, const std::string& command) {
  // Variants 2 and 4 are the enlarged garden and swap kBg1 for kBg2. Variants 3 and 4 are wide
  // screen and add the side pieces. The shared pictures are loaded for every variant.
  if (command == "LOAD") {
    if (variant == 2 || variant == 4) {
      releaseAssetRow(kBg1);
      loadAssetRowIfEmpty(kBg2);
      imageBG = pic(kBg2.slot);
    } else {
      loadAssetRowIfEmpty(kBg1);
      imageBG = pic(kBg1.slot);
    }
    if (variant == 3 || variant == 4) {
      loadAssetRowIfEmpty(kBgLeft);
      loadAssetRowIfEmpty(kBgRight);
      imageWSKiri = pic(kBgLeft.slot);
      imageWSKanan = pic(kBgRight.slot);
    }
    for (const auto& r : kScenePictures) loadAssetRowIfEmpty(r);
    // Only the grass cursor matching the gold tool state is loaded here; UPDATE swaps it later.
    loadAssetRowIfEmpty(isGoldTool(1) ? kGrassCursorGold : kGrassCursor);
    releaseAssetRow(kHenhouseButton);   // always fresh
    loadAssetRow(kHenhouseButton);
    loadAssetRowIfEmpty(kMusic);
    // Recurses with the LOAD_BTN_UMUM command to load the buttons shared with the pens.
    ImageKontrol(1, "LOAD_BTN_UMUM");
    TObstacleTanam::ImageKontrol(811, "LOAD");
    for (int code : kLoadedTools) TFarmTool::ImageKontrol(code, "LOAD");
    TBtnWaterCan::ImageKontrol("LOAD");
    imagePnlAtas = pic("garden_panelAtas");
    imagePnlBawah = pic("garden_panelBawah");
    imageDollarSignGlow = pic("dollarsign_glow");
    // Gives the stock font its offset handle: digits placed at a bag's corner + (12, 10) are drawn
    // with the picture's corner at + (39, 23).
    if (const int stock = pic("Font1_Stock")) imgSetHandle(stock, kStockHandleX, kStockHandleY);
    for (int img : {imagePnlAtas, imagePnlBawah, imageDollarSignGlow})
      if (img) imgMidHandle(img);
  } else if (command == "UPDATE") {
    // Both cursors are released before one is reloaded, so a cursor that is already loaded is
    // replaced after the gold tool is bought.
    releaseAssetRow(kGrassCursor);
    releaseAssetRow(kGrassCursorGold);
    loadAssetRowIfEmpty(isGoldTool(1) ? kGrassCursorGold : kGrassCursor);
    // The watering can's button follows its pictures, gold once bought; the
    // battle's button hangs the shared picture from its centre, this one
    // from its corner.
    for (auto t : garden_FarmTool_List) {
      // 671 is the watering can, the only button whose picture depends on a purchase.
      if (t->tipe != 671) continue;
      t->image = pic(isGoldTool(0) ? "btnWaterCan_Gold" : "btnWaterCan");
      if (t->image) imgSetHandle(t->image, 0, 0);
    }
  } else if (command == "LOAD_BTN_UMUM") {
    for (const auto& r : kCommonButtons) loadAssetRowIfEmpty(r);
  } else if (command == "UNLOAD") {
    // The lists are emptied before their pictures are released, then every stored handle is zeroed
    // so that nothing draws a released picture.
    clearGardenLists();
    for (const AssetRow* r : {&kBg1, &kBg2, &kBgLeft, &kBgRight, &kGrassCursor, &kGrassCursorGold, &kHenhouseButton,
                              &kMusic})
      releaseAssetRow(*r);
    for (const auto& r : kScenePictures) releaseAssetRow(r);
    for (const auto& r : kCommonButtons) releaseAssetRow(r);
    imageBG = imageWSKiri = imageWSKanan = imagePnlAtas = imagePnlBawah = imageDollarSignGlow = 0;
    rtCollectGarbage();
  }
}

void TGarden_LevUtama::setPosition(float px, float py) {
  xBG = px;
  yBG = py;
}

void TGarden_LevUtama::init(float px, float py) {
  // Variant 1 is the plain garden; wide screen adds 2 and enlargement adds 1, so a wide, enlarged
  // garden is variant 4.
  const int variant = (isWideScreen == 1 ? 3 : 1) + (gardenEnlarged() ? 1 : 0);
  // Mode 1 only opens the extra grid columns; the enlarged backdrop comes from LOAD below.
  if (variant == 2 || variant == 4) enlargeGarden(1);
  ImageKontrol(variant, "LOAD");
  setPosition(px, py);
  imageBGCurrent = imageBG;
  // The top panel is centred on the backdrop at y 50. The bottom panel's centre sits half its
  // height above the backdrop's bottom, less 1: a 600 px backdrop with a 100 px panel gives 549.
  xPnlAtas = xBG + static_cast<float>(imgWidth(imageBG) / 2);
  yPnlAtas = 50;
  xPnlBawah = xPnlAtas - 6;
  yPnlBawah = static_cast<float>(imgHeight(imageBG) - imgHeight(imagePnlBawah) / 2 - 1);
  xDollarSignGlow = xPnlBawah - 56;
  yDollarSignGlow = yPnlBawah + 23;
  currFrameDollarSignGlow = 0;
  maxFrameDollarSignGlow = 11;
  isDrawDollarSignGlow = 0;
  // Slots 1..3 are the top panel's tools, slot 7 the watering can and slots 8..9 the fodder
  // buttons.
  TGarden_FarmTool::Generate(611, 1);
  TGarden_FarmTool::Generate(681, 2);
  TGarden_FarmTool::Generate(661, 3);
  TGarden_FarmTool::Generate(671, 7);
  TGarden_FarmTool::Generate(682, 8);
  TGarden_FarmTool::Generate(683, 9);
  // The arrows must exist before the bags, because each bag's Generate writes its code and x place
  // into every arrow already in the list.
  TGarden_BtnArrowPlant::Generate(1);
  TGarden_BtnArrowPlant::Generate(2);
  for (const auto& r : kGardenCrops) TGarden_BagPlant::Generate(r.seed, r.order);
  for (int t : {1, 2, 3}) TGarden_BtnPanelBawah::Generate(t);
}

void TGarden_LevUtama::update() {
  // The glow plays once and hides itself before its last frame, at frame 10 of 11.
  if (isDrawDollarSignGlow == 1) {
    currFrameDollarSignGlow += 1;
    if (currFrameDollarSignGlow >= maxFrameDollarSignGlow - 1) {
      currFrameDollarSignGlow = 0;
      isDrawDollarSignGlow = 0;
    }
  }
  draw();
}

// Ends the frame: the in-game panel, options and shop are drawn over the scene, then input and
// hotkeys run, then the cursor. The fixed 55 ms delay paces the frame before the flip.
void endFarmSceneFrame() {
  drawPanelInGame();
  updatePanelMenuOption();
  updateMenuShop();
  gameFlow.mouseInput();
  gameFlow.hotKeys();
  mouseTester.draw();
  sysDelay(55);
  gfxFlip(1);
}

void TGarden_LevUtama::draw() {
  drawFarmBackdrop(*this);
  if (isDrawDollarSignGlow == 1) gfxDrawImage(imageDollarSignGlow, xDollarSignGlow, yDollarSignGlow, currFrameDollarSignGlow);
}

// --- seed bags -----------------------------------------------------------------------------

std::shared_ptr<TGarden_BagPlant> TGarden_BagPlant::Generate(int seedCode, int order) {
  // Seeds with a plant kind load that kind's pictures and use its loading button. Other seeds fall
  // back to button 25 for 402 and button 26 for the rest. currFrame 29 is the last of the 30
  // frames.
  auto b = std::make_shared<TGarden_BagPlant>();
  b->tipe = seedCode;
  b->noUrutORI = order;
  b->maxItem = 99;
  if (const PlantKindInfo* k = plantKindOfBag(seedCode)) {
    ImageKontrolTanaman(seedCode, AssetAction::Load);
    b->image = itemAssetSlot(seedCode, "btnBibit_" + std::to_string(k->n) + "_Loading");
  } else {
    b->image = pic(seedCode == 402 ? "garden_btnBibit_25_Loading" : "garden_btnBibit_26_Loading");
  }
  b->maxFrame = 30;
  b->currFrame = 29;
  b->noUrut = (order - 1) % 4 + 1;
  const TGarden_LevUtama& u = garden_LevUtama;
  // The bag's x follows its place on the page: the panel centre + 98, then one button width per
  // place.
  b->x = u.xPnlAtas + 98 + static_cast<float>((b->noUrut - 1) * cellW(b->image));
  b->y = u.yPnlAtas + 4;
  placeDigits(*b, b->x + 12, b->y + 10, pic("Font1_Stock"));
  b->jmlItem = 0;
  b->setCounter(0);
  b->isDiklik = 0;
  // Only first-page bags that are unlocked show at first. refreshGardenBagPlant recomputes
  // isAvaiable and the pages afterwards.
  b->isDraw = order <= 4 && seedUnlocked(seedCode, order) ? 1 : 0;
  b->resetCounter(b->isDraw == 1 ? 0 : 1);
  b->isAvaiable = 1;
  garden_BagPlant_List.addLast(b);
  // totalBag counts every bag made, locked or not, until layOutSeedPages overwrites it with the
  // unlocked count. The first four orders record the four x places.
  for (auto a : garden_BtnArrowPlant_List) {
    if (order >= 1 && order <= 18) a->arrTipeBag[order - 1] = seedCode;
    a->totalBag += 1;
    if (order >= 1 && order <= 4) a->arrPosX[order - 1] = static_cast<int>(b->x);
  }
  return b;
}

void TGarden_BagPlant::setPosition(float px, float py) {
  // The digits move by the same offset as the bag, so they keep their place on it.
  const float dx = px - x, dy = py - y;
  x = px;
  y = py;
  for (int i = 0; i < 2; ++i) {
    xCounter[i] += dx;
    yCounter[i] += dy;
  }
}

void TGarden_BagPlant::setCounter(int n) { layDigits(*this, n); }

// hidden == 1 hides both digits; any other value shows jmlItem again, with the leading digit
// hidden below 10.
void TGarden_BagPlant::resetCounter(int hidden) {
  if (hidden == 1) {
    isTampilCounter[0] = isTampilCounter[1] = 0;
  } else {
    layDigits(*this, jmlItem);
  }
}

void TGarden_BagPlant::updateJmlItem() {
  // The stock is read from the order's guarded pair and clamped to 0..99. Digits are refreshed
  // only for a visible bag.
  if (noUrutORI < 1 || noUrutORI > 18) return;
  jmlItem = std::clamp(guardedValue(arrStockSeed[noUrutORI - 1]), 0, maxItem);
  if (isDraw == 1) layDigits(*this, jmlItem);
}

// Takes one seed from stock, never going below 0, then rereads the count.
void TGarden_BagPlant::itemDipakai() {
  if (noUrutORI < 1 || noUrutORI > 18) return;
  int(&pair)[2] = arrStockSeed[noUrutORI - 1];
  setGuarded(pair, std::max(0, guardedValue(pair) - 1));
  updateJmlItem();
}

void TGarden_BagPlant::hapus() { garden_BagPlant_List.remove(this); }

void TGarden_BagPlant::update() { draw(); }

void TGarden_BagPlant::draw() {
  if (isDraw != 1 || isAvaiable != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  drawDigits(*this);
}

void TGarden_BagPlant::cekMouseEvent(const TMouseTester& probe) {
  // Bags that are hidden, empty or locked ignore the mouse entirely, tooltip included.
  if (isDraw != 1 || jmlItem <= 0 || isAvaiable != 1) return;
  takeOnClick(*this, probe, true);
}

// Stocks and lock states must be current before the pages are laid out, because the layout keeps
// only unlocked bags.
void refreshGardenBagPlant() {
  for (auto b : garden_BagPlant_List) {
    b->updateJmlItem();
    b->isAvaiable = seedUnlocked(b->tipe, b->noUrutORI) ? 1 : 0;
  }
  layOutSeedPages();
}

// --- page arrows ---------------------------------------------------------------------------

std::shared_ptr<TGarden_BtnArrowPlant> TGarden_BtnArrowPlant::Generate(int t) {
  // The left arrow sits 43 px right of the panel centre, and the right arrow 300 px further.
  auto a = std::make_shared<TGarden_BtnArrowPlant>();
  a->tipe = t;
  a->image = pic(t == 1 ? "garden_seedArrowLeft" : "garden_seedArrowRight");
  const TGarden_LevUtama& u = garden_LevUtama;
  a->setPosition(u.xPnlAtas + 43 + (t == 2 ? 300.0f : 0.0f), u.yPnlAtas + 3);
  a->noUrutBagKiri = 1;
  a->noUrutBagKanan = 4;
  garden_BtnArrowPlant_List.addLast(a);
  return a;
}

void TGarden_BtnArrowPlant::setPosition(float px, float py) {
  x = px;
  y = py;
}

void TGarden_BtnArrowPlant::update() {
  // The left arrow is live past the first page. The right arrow is live while the page's last
  // place is below the total: with 6 bags, from 1 gives 4 < 6 (live) and from 5 gives 8 (not
  // live).
  isActive = tipe == 1 ? (noUrutBagKiri >= 2 ? 1 : 0) : (noUrutBagKanan < totalBag ? 1 : 0);
  draw();
}

void TGarden_BtnArrowPlant::draw() {
  if (isActive != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  if (isHover == 1) drawLitAgain(image, x, y, currFrame);
}

void TGarden_BtnArrowPlant::panahKiri() { turnPage(-4); }
void TGarden_BtnArrowPlant::panahKanan() { turnPage(4); }

void TGarden_BtnArrowPlant::cekMouseEvent(const TMouseTester& probe) {
  // Recomputed here because the mouse may be checked before update has run this frame.
  isActive = tipe == 1 ? (noUrutBagKiri >= 2 ? 1 : 0) : (noUrutBagKanan < totalBag ? 1 : 0);
  if (isActive != 1) {
    isHover = 0;
    isDiklik = 0;
    return;
  }
  bool over = false;
  const bool clicked = buttonClicked(*this, probe, x, y, &over);
  isHover = over ? 1 : 0;
  if (!clicked) return;
  if (tipe == 1) panahKiri();
  else panahKanan();
}

// --- tool and fodder buttons ---------------------------------------------------------------

std::shared_ptr<TGarden_FarmTool> TGarden_FarmTool::Generate(int code, int slot) {
  // Only tools with a stock pair count up to 99. The others keep maxItem 0 and show no digits.
  auto t = std::make_shared<TGarden_FarmTool>();
  t->tipe = code;
  t->noUrut = slot;
  t->maxItem = toolStock(code) ? 99 : 0;
  switch (code) {
    case 611: t->image = pic("garden_btnTool_1"); break;
    case 661: t->image = pic("garden_btnTool_6"); break;
    case 681: t->image = pic("garden_btnTool_8"); break;
    case 671: t->image = pic(isGoldTool(0) ? "btnWaterCan_Gold" : "btnWaterCan"); break;
    case 682: t->image = pic("garden_Barn_25"); break;
    case 683: t->image = pic("garden_Barn_26"); break;
    default: break;
  }
  const TGarden_LevUtama& u = garden_LevUtama;
  const float topLeft = u.xPnlAtas - static_cast<float>(imgWidth(u.imagePnlAtas) / 2);
  const float w = static_cast<float>(cellW(t->image) + 8);
  if (slot >= 1 && slot <= 3) {
    // The tools line up from 175 px into the top panel, one width + 8 apart: 64 px buttons sit at
    // 175, 247 and 319.
    t->x = topLeft + 175 + static_cast<float>(slot - 1) * w;
    t->y = u.yPnlAtas - 7;
  } else if (slot == 7) {
    t->x = topLeft + 65;
    t->y = u.yPnlAtas - 9;
  } else {
    // Our choice: the fodder buttons stand on the bottom panel's raised
    // right end, right of the dwarf and of the enlarged garden's last column
    // (the panel must not cover the sixth row's cells), clear above the
    // henhouse button and inside the screen.
    t->x = arrColX[10] + 4 + static_cast<float>(slot - 7) * w;
    // The bottom of a fodder button stays kBottomGap above the bottom panel's centre + 3. Slot 8
    // sits one button step right of arrColX[10] + 4 and slot 9 two steps.
    t->y = u.yPnlBawah + 3 - static_cast<float>(kBottomGap + imgHeight(t->image));
  }
  placeDigits(*t, t->x + 12, t->y + 10);
  t->isDraw = 1;
  // Besides the count, this decides whether a fodder button shows at all.
  t->updateJmlItem();
  garden_FarmTool_List.addLast(t);
  return t;
}

void TGarden_FarmTool::setCounter(int n) { layDigits(*this, n); }

// Tools without stock always read 0, which is the only count cekMouseEvent lets them be used at.
void TGarden_FarmTool::updateJmlItem() {
  if (auto stock = toolStock(tipe)) {
    jmlItem = std::clamp(guardedValue(*stock), 0, maxItem);
    setCounter(jmlItem);
  } else {
    jmlItem = 0;
  }
  // Each fodder button shows only once the matching crop (order 17 or 18) is unlocked.
  if (tipe == 682) isDraw = seedUnlocked(402, 17) ? 1 : 0;
  if (tipe == 683) isDraw = seedUnlocked(404, 18) ? 1 : 0;
}

void TGarden_FarmTool::itemDipakai() {
  // Only 611 and 681 are used up here. Afterwards the shop's top buy buttons recheck their frames
  // against the new stock.
  if (tipe != 611 && tipe != 681) return;
  int(&pair)[2] = *toolStock(tipe);
  setGuarded(pair, std::max(0, guardedValue(pair) - 1));
  updateJmlItem();
  for (auto b : menuShopGarden_BtnBuyAtas_List) b->cekFrame_Buy();
}

void TGarden_FarmTool::hapus() { garden_FarmTool_List.remove(this); }

void TGarden_FarmTool::update() { draw(); }

void TGarden_FarmTool::draw() {
  if (isDraw != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  if (maxItem > 0) drawDigits(*this);
}

void TGarden_FarmTool::cekMouseEvent(const TMouseTester& probe) {
  // Tools without stock are usable at count 0; counted tools need at least one.
  const bool usable = maxItem == 0 ? jmlItem == 0 : jmlItem > 0;
  if (isDraw != 1 || !usable) return;
  // Fodder only shows its stock here.
  takeOnClick(*this, probe, tipe != 682 && tipe != 683);
}

void refreshGardenFarmTool() {
  for (auto t : garden_FarmTool_List) t->updateJmlItem();
}

// --- bottom-panel buttons ------------------------------------------------------------------

std::shared_ptr<TGarden_BtnPanelBawah> TGarden_BtnPanelBawah::Generate(int t) {
  // Type 1 is the menu button, type 2 the shop button 198 px to its right, and type 3 the henhouse
  // button near the bottom panel's right end.
  auto b = std::make_shared<TGarden_BtnPanelBawah>();
  b->tipe = t;
  const TGarden_LevUtama& u = garden_LevUtama;
  const float half = static_cast<float>(imgWidth(u.imagePnlBawah) / 2);
  if (t == 1 || t == 2) {
    b->image = pic(t == 1 ? "garden_btnMenu" : "garden_btnShop");
    b->x = static_cast<int>(u.xPnlBawah - half + 41) + (t == 2 ? 198 : 0);
    b->y = static_cast<int>(u.yPnlBawah + 2);
  } else {
    b->image = pic(kHenhouseButton.slot);
    b->x = static_cast<int>(u.xPnlBawah + half - 178);
    b->y = static_cast<int>(u.yPnlBawah + 3);
  }
  b->isDraw = t == 3 ? (henhouseOwned() ? 1 : 0) : 1;
  // Shared with the pens: the corner is this scene's own handle.
  if (b->image) imgSetHandle(b->image, 0, 0);
  garden_BtnPanelBawah_List.addLast(b);
  return b;
}

void TGarden_BtnPanelBawah::update() {
  // Rechecked each frame, so the henhouse button appears as soon as the henhouse is bought.
  if (tipe == 3) isDraw = henhouseOwned() ? 1 : 0;
  draw();
}

void TGarden_BtnPanelBawah::draw() {
  if (isDraw == 1) gfxDrawImage(image, static_cast<float>(x), static_cast<float>(y), currFrame);
}

void TGarden_BtnPanelBawah::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1) return;
  if (tipe == 3 && !henhouseOwned()) return;
  if (!buttonClicked(*this, probe, static_cast<float>(x), static_cast<float>(y))) return;
  switch (tipe) {
    case 1: bgPanelInGame.kontrolPanel(1); break;
    case 2: setMenuShopAktif(1); break;
    case 3:
      // The garden is saved before the scene switches, so nothing planted is lost on the way to
      // the henhouse.
      saveGarden(2);
      GetIsLoadGarden(LEV_RANCH_HENHOUSE);
      gameFlow.gotoScene(LEV_RANCH_HENHOUSE);
      break;
    default: break;
  }
}

// --- set-up and frame ----------------------------------------------------------------------

void clearGardenLists() {
  garden_BagPlant_List.clear();
  garden_PlantAnim_List.clear();
  garden_FarmTool_List.clear();
  garden_BtnPanelBawah_List.clear();
  garden_BtnArrowPlant_List.clear();
}

void initGardenScene() {
  // Stops the battle and empties the battle, garden and ranch lists before anything is generated,
  // so no object from another scene survives.
  isBattleStop = 1;
  isTutorActive = 0;
  clearBattleLists();
  clearGardenLists();
  clearRanchLists();

  // Rows start at y 120 and step by the marker's height + 24; columns step by its width + 8. A 60
  // px marker gives rows at 120, 204 and 288.
  const int w = imgWidth(imageGridMarker), h = imgHeight(imageGridMarker);
  arrRowY[0] = 120;
  for (int i = 1; i < 7; ++i) arrRowY[i] = arrRowY[i - 1] + h + 24;
  // The garden's first column starts further in than the battle's.
  arrColX[0] = wideOffsetX() + 55;
  for (int i = 1; i < 14; ++i) arrColX[i] = arrColX[i - 1] + w + 8;

  generateMenuShop();
  // Only columns 1..6 take crops (0); every other cell gets -25. enlargeGarden later opens columns
  // 7..9.
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 0; c < GRID_COLS; ++c) arrGrid[r][c] = c >= 1 && c <= 6 ? 0 : -25;

  TMouseTester::init();
  // The scene panel must come first: the bags, tools and buttons take their places from its panel
  // coordinates.
  garden_LevUtama.init(static_cast<float>(wideOffsetX()), 0);
  generateMoneyGame();
  setPosMoneyGame(1);

  TPlaceMarker::init();
  farmerAnim = TFarmerAnim{};
  // Our choice: the dwarf's button stands whole on the bottom panel's
  // raised right end, before the fodder buttons, right of the enlarged
  // garden's last column and clear above the henhouse button.
  const int dwarf = assetSlotValue("btnKurcaci");
  // Placed with the same rule as the fodder buttons, at step 0.
  TGarden_BtnKurcaci::Generate(arrColX[10] + 4,
                               garden_LevUtama.yPnlBawah + 3 - static_cast<float>(kBottomGap + imgHeight(dwarf)));
  TCursorObjek::Generate(0, 0);
  waktuGame = lamaGame = kGameTime;
  garden_TimerGame = TGarden_TimerGame{};

  // A saved state is loaded before the counts and pages are rebuilt from it, and the result is
  // saved at once.
  if (isLoadLevel == 1) loadGardenState();
  refreshGardenFarmTool();
  refreshGardenBagPlant();
  isLoadLevel = 0;
  isPaused = 0;
  isLoadingLevel = 0;
  saveGarden(2);
  playFarmSceneMusic();
}

// Visits each of the scene's fixed rows, the same set that UNLOAD releases.
void forEachGardenRow(const std::function<void(const AssetRow&)>& fn) {
  for (const AssetRow* r : {&kBg1, &kBg2, &kBgLeft, &kBgRight, &kGrassCursor, &kGrassCursorGold, &kHenhouseButton,
                            &kMusic})
    fn(*r);
  for (const auto& r : kScenePictures) fn(r);
  for (const auto& r : kCommonButtons) fn(r);
}

// Any mode other than Unload runs the full panel init, which loads pictures and generates the
// buttons again.
void ImageKontrolGarden(AssetAction mode) {
  if (mode == AssetAction::Unload) garden_LevUtama.ImageKontrol(1, "UNLOAD");
  else garden_LevUtama.init(static_cast<float>(wideOffsetX()), 0);
}

// Draw order follows call order: backdrop, buttons, money, plants, then flying harvests, with the
// dwarf last and the overlays from endFarmSceneFrame on top. While paused, the dwarf's button, the
// flights and the dwarf are drawn but not updated.
void updateGardenScene() {
  gfxClearScreen();
  garden_TimerGame.update();
  garden_LevUtama.update();
  placeMarker.draw();
  for (auto t : garden_FarmTool_List) t->update();
  for (auto b : garden_BagPlant_List) b->update();
  for (auto a : garden_BtnArrowPlant_List) a->update();
  for (auto b : garden_BtnPanelBawah_List) b->update();
  if (isPaused == 1) garden_BtnKurcaci.draw();
  else garden_BtnKurcaci.update();
  updateMoneyGame();
  for (auto o : obstacleTanam_List) o->update();
  for (auto p : garden_PlantAnim_List) p->update();
  for (auto b : ballonTextPlant_List) b->update();
  for (auto t : animFarmTool_List) t->update();
  for (auto f : animPanenBuah_List) {
    if (isPaused == 1) f->draw();
    else f->update();
    f->drawBag();   // the glow at the seed bag or fodder button
  }
  if (isPaused == 1) garden_AnimKurcaci.draw();
  else garden_AnimKurcaci.update();
  endFarmSceneFrame();
}

void enlargeGarden(int mode) {
  // Opens columns 7..9 on every row and blocks 10..12. Only mode 2 also reloads the enlarged
  // backdrop and refreshes the henhouse button's picture.
  if (!gardenEnlarged()) return;
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 7; c <= 12; ++c) arrGrid[r][c] = c <= 9 ? 0 : -25;
  if (mode != 2) return;
  TGarden_LevUtama& u = garden_LevUtama;
  u.ImageKontrol(isWideScreen == 1 ? 4 : 2, "LOAD");
  imageBGCurrent = u.imageBG;
  for (auto b : garden_BtnPanelBawah_List)
    if (b->tipe == 3) b->image = pic(kHenhouseButton.slot);
}

void refreshGardenPanelPictures() { garden_LevUtama.ImageKontrol(1, "UPDATE"); }

void playFarmSceneMusic() {
  // The music channel is stopped first, so the garden and ranch tracks never overlap.
  sndStopChannel(bgmChannel);
  if (currLevelName == LEV_GARDEN) {
    sndPlaySound(pic(kMusic.slot), bgmChannel);
    return;
  }
  playRanchMusic();
}

namespace {
// Keeps the guarded stock within 0..99.
void addCapped(int (&pair)[2], int amount) { setGuarded(pair, std::clamp(guardedValue(pair) + amount, 0, 99)); }
}  // namespace

void addFodderStockValue(int kind, int amount) {
  // Kind 102 feeds the chicken stock; kind 104 adds to both the sheep and the cow stock. Other
  // kinds change nothing.
  if (kind == 102) {
    addCapped(arrStockChicken[1], amount);
  } else if (kind == 104) {
    addCapped(arrStockSheep[1], amount);
    addCapped(arrStockCow[1], amount);
  }
}

void addFodderStock(int kind, int amount) {
  addFodderStockValue(kind, amount);
  const bool pen = currLevelName == LEV_RANCH_SHEEPFOLD || currLevelName == LEV_RANCH_COWHOUSE ||
                   currLevelName == LEV_RANCH_HENHOUSE;
  // The fodder buttons are refreshed in the garden and in the pens. The garden is saved only in
  // the garden, and only for amounts above 1.
  if (currLevelName == LEV_GARDEN || pen) refreshGardenFarmTool();
  if (currLevelName == LEV_GARDEN && amount > 1) saveGarden(2);
}
