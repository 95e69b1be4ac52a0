// What every shop tab shares: the tab backgrounds, the buy dialog, and the
// purchase kept only once the profile is written.
#include "shop/shop_buy.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "farm/ranch_scene.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/sys.h"
#include "shell/asset_slots.h"
#include "shell/screen_mode.h"
#include "shop/shop_tabs.h"

TBgPanelMenuShop_Slot bgPanelMenuShop_Slot;
TBgPanelMenuShop_Garden bgPanelMenuShop_Garden;
TBgPanelMenuShop_Tools bgPanelMenuShop_Tools;
TBgPanelMenuShop_Chicken bgPanelMenuShop_Chicken;
TBgPanelMenuShop_Sheep bgPanelMenuShop_Sheep;
TBgPanelMenuShop_Cow bgPanelMenuShop_Cow;

// The stem is copied into a std::string for the asset slot lookup.
int shopPicture(std::string_view stem) { return assetSlotValue(std::string(stem)); }

// --- tab backgrounds ------------------------------------------------------------------

float TBgPanelMenuShop_Tab::cx() const { return x + static_cast<float>(imgWidth(image) / 2); }
// Like cx, this halves the picture's size as an integer before converting, so an odd size loses
// half a pixel: a background 801 wide at x = 10 gives a centre of 410, not 410.5.
float TBgPanelMenuShop_Tab::cy() const { return y + static_cast<float>(imgHeight(image) / 2); }

// Shared by all six tab init methods, which differ only in the background stem. It also closes any
// dialog and clears isMuncul, so re-initialising a tab leaves it hidden and unblocked.
void TBgPanelMenuShop_Tab::initWith(float px, float py, std::string_view background) {
  x = px;
  y = py;
  image = shopPicture(background);
  imagePnlBawah = shopPicture("shopgarden_panelMoney");
  // The money panel sits 151 pixels right of the background's centre.
  xPnlBawah = x + static_cast<float>(imgWidth(image) / 2 + 151);
  // The money panel's y ignores py: it depends only on the two picture heights. For example, a
  // 768-high background and a 60-high panel give 768 - 30 - 12 = 726.
  yPnlBawah = static_cast<float>(imgHeight(image) - imgHeight(imagePnlBawah) / 2 - 12);
  isMuncul = 0;
  isDrawDialogPanel = 0;
}

void TBgPanelMenuShop_Slot::init(float px, float py) { initWith(px, py, "shopslot_bg_tengah1"); }
void TBgPanelMenuShop_Garden::init(float px, float py) { initWith(px, py, "shopgarden_bg_tengah1"); }
void TBgPanelMenuShop_Tools::init(float px, float py) { initWith(px, py, "shoptools_bg_tengah1"); }
void TBgPanelMenuShop_Chicken::init(float px, float py) { initWith(px, py, "shopchicken_bg_tengah1"); }
void TBgPanelMenuShop_Sheep::init(float px, float py) { initWith(px, py, "shopsheep_bg_tengah1"); }
void TBgPanelMenuShop_Cow::init(float px, float py) { initWith(px, py, "shopcow_bg_tengah1"); }

// The wide-screen side pictures are drawn after the background and before the money panel, so the
// panel lies on top of everything else the tab draws.
void TBgPanelMenuShop_Tab::draw() {
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(shopPicture("shopmain_bg_kiri1"), 0, 0, 0);
    gfxDrawImage(shopPicture("shopmain_bg_kanan1"), static_cast<float>(wideRightX()), 0, 0);
  }
  gfxDrawImage(imagePnlBawah, xPnlBawah, yPnlBawah, 0);
}

// This reads only the tabs' flags, which setTipeDialog keeps in step with each dialog's own flag.
bool anyShopDialogOpen() {
  const TBgPanelMenuShop_Tab* tabs[] = {&bgPanelMenuShop_Slot,    &bgPanelMenuShop_Garden, &bgPanelMenuShop_Tools,
                                        &bgPanelMenuShop_Chicken, &bgPanelMenuShop_Sheep,  &bgPanelMenuShop_Cow};
  for (const auto* t : tabs)
    if (t->isDrawDialogPanel == 1) return true;
  return false;
}

// --- the dialog -------------------------------------------------------------------------

// The good's name and price within the dialog, from its middle: the name
// along the board's top, over the middle of the screen; the price under the
// coin left of the question.
constexpr float kItemDx = -41.0f, kItemDy = -81.0f;
constexpr float kPriceDx = -196.0f, kPriceDy = 36.0f;
constexpr float kDialogPriceScale = 1.5f;
// The dialog is modal: the tab behind it is dimmed by this much.
constexpr float kDialogDim = 0.5f;

// The dialog is placed at a fixed offset from its tab. With the tab at (0, 0), the panel is at
// (553, 369), Yes at (507, 404), No at (704, 404), the name at (512, 288) and the price at (357,
// 405). The button initialisers set x, y, image, currFrame, upFrame, overFrame and isDiklik in
// field order, so Yes uses frames 0/1 and No uses frames 2/3.
void TShopBuyDialog::initDialog(TBgPanelMenuShop_Tab& onTab, int itemCell, int priceCell) {
  tab = &onTab;
  xDialogPanel = onTab.x + 553.0f;
  yDialogPanel = onTab.y + 369.0f;
  imageDialogPanel = shopPicture("shopmain_dialogBG");
  const int btn = shopPicture("shopmain_dialogBtn");
  yes = {xDialogPanel - 46.0f, yDialogPanel + 35.0f, btn, 0, 0, 1, 0};
  no = {xDialogPanel + 151.0f, yDialogPanel + 35.0f, btn, 2, 2, 3, 0};
  xDialogText = xDialogPanel + 53.0f;
  yDialogText = yDialogPanel - 35.0f;
  imageDialogText = shopPicture("shopmain_dialogText");
  currFrameDialogText = 0;
  imageDialogItem = shopPicture("shopmain_dialogItemName");
  currFrameDialogItem = itemCell;
  xDialogItem = xDialogPanel + kItemDx;
  yDialogItem = yDialogPanel + kItemDy;
  imageDialogPrice = shopPicture("shopmain_itemPrice");
  currFrameDialogPrice = priceCell;
  xDialogPrice = xDialogPanel + kPriceDx;
  yDialogPrice = yDialogPanel + kPriceDy;
  tipeDialogText = "BUY_CONFIRM";
  isDrawDialogPanel = 0;
}

// This writes the open state both to the dialog and to its tab; drawDialogPanel needs both to be
// 1. The notice moves Yes from -46 to +52, about midway between the two confirmation places, and
// swaps it to frames 4/5. Both buttons are returned to their up frame and unpressed, so a press
// from before does not carry over into the new state.
void TShopBuyDialog::setTipeDialog(const std::string& text, int open) {
  if (tab) tab->isDrawDialogPanel = open;
  isDrawDialogPanel = open;
  tipeDialogText = text;
  if (text == "NOT_ENOUGH_MONEY") {
    currFrameDialogText = 1;
    yes.upFrame = 4;
    yes.overFrame = 5;
    yes.x = xDialogPanel + 52.0f;
  } else {
    currFrameDialogText = 0;
    yes.upFrame = 0;
    yes.overFrame = 1;
    yes.x = xDialogPanel - 46.0f;
  }
  yes.currFrame = yes.upFrame;
  yes.isDiklik = no.isDiklik = 0;
  no.currFrame = no.upFrame;
}

void TShopBuyDialog::drawDialogPanel() {
  // A dialog whose tab was never set through initDialog draws nothing.
  if (!tab || tab->isDrawDialogPanel != 1 || isDrawDialogPanel != 1) return;
  // The whole screen dims behind it, the wide layout's sides as well.
  gfxSetColor(0, 0, 0);
  gfxSetAlpha(kDialogDim);
  gfxDrawRect(0, 0, static_cast<float>(gfxScreenWidth()), static_cast<float>(gfxScreenHeight()));
  // Alpha and colour are restored before the panel is drawn; otherwise the panel and everything
  // after it would be dimmed black.
  gfxSetAlpha(1);
  gfxSetColor(255, 255, 255);
  gfxDrawImage(imageDialogPanel, xDialogPanel, yDialogPanel, 0);
  // A negative cell leaves out the name or price.
  if (currFrameDialogItem >= 0) gfxDrawImage(imageDialogItem, xDialogItem, yDialogItem, currFrameDialogItem);
  if (currFrameDialogPrice >= 0) {
    // The price the question asks about, larger than the tags on the tab.
    gfxSetScale(kDialogPriceScale, kDialogPriceScale);
    gfxDrawImage(imageDialogPrice, xDialogPrice, yDialogPrice, currFrameDialogPrice);
    gfxSetScale(1, 1);
  }
  gfxDrawImage(imageDialogText, xDialogText, yDialogText, currFrameDialogText);
  gfxDrawImage(yes.image, yes.x, yes.y, yes.currFrame);
  // Any text other than "BUY_CONFIRM" shows Yes alone.
  if (tipeDialogText == "BUY_CONFIRM") gfxDrawImage(no.image, no.x, no.y, no.currFrame);
}

bool shopDialogButton(TShopDialogBtn& btn, const TMouseTester& probe) {
  // The hit test uses the button's current position, so the moved Yes of the notice is tested
  // where it is drawn.
  return buttonClicked(btn, probe, btn.x, btn.y);
}

// --- the purchase -----------------------------------------------------------------------

namespace {

// Every profile value a purchase may change, copied whole.
struct ProfileShopValues {
  int money;
  int unlockSlot[4], goldTool[5], gardenUnlock[2], garden2;
  int stockGardenTool[2][2], stockSeed[18][2];
  int henhouse[2], sheepfold[3], cowhouse[3];
  int henShop[2], sheepShop[2], cowShop[2];
  int chicken[2][2], sheep[2][2], cow[2][2];
  int capChicken, capSheep, capCow;
};

// Both parameters share one deduced T, so copying between arrays of different shapes fails to
// compile instead of copying the wrong number of bytes.
template <class T>
void copyArray(T& to, const T& from) {
  std::memcpy(&to, &from, sizeof(T));
}

// `v{}` zero-fills the snapshot before every field is overwritten from the globals.
ProfileShopValues takeProfileValues() {
  ProfileShopValues v{};
  v.money = moneygame;
  copyArray(v.unlockSlot, arrUnlockSlot);
  copyArray(v.goldTool, arrGoldTool);
  copyArray(v.gardenUnlock, arrGardenUnlock);
  v.garden2 = garden2Unlock;
  copyArray(v.stockGardenTool, arrStockGardenTool);
  copyArray(v.stockSeed, arrStockSeed);
  copyArray(v.henhouse, arrHenhouseUnlock);
  copyArray(v.sheepfold, arrSheepfoldUnlock);
  copyArray(v.cowhouse, arrCowhouseUnlock);
  copyArray(v.henShop, arrHenhouseShopUnlock);
  copyArray(v.sheepShop, arrSheepfoldShopUnlock);
  copyArray(v.cowShop, arrCowhouseShopUnlock);
  copyArray(v.chicken, arrStockChicken);
  copyArray(v.sheep, arrStockSheep);
  copyArray(v.cow, arrStockCow);
  v.capChicken = maxChicken;
  v.capSheep = maxSheep;
  v.capCow = maxCow;
  return v;
}

// The exact inverse of takeProfileValues, field for field. Any global added to the snapshot must
// be added to both.
void putProfileValues(const ProfileShopValues& v) {
  moneygame = v.money;
  copyArray(arrUnlockSlot, v.unlockSlot);
  copyArray(arrGoldTool, v.goldTool);
  copyArray(arrGardenUnlock, v.gardenUnlock);
  garden2Unlock = v.garden2;
  copyArray(arrStockGardenTool, v.stockGardenTool);
  copyArray(arrStockSeed, v.stockSeed);
  copyArray(arrHenhouseUnlock, v.henhouse);
  copyArray(arrSheepfoldUnlock, v.sheepfold);
  copyArray(arrCowhouseUnlock, v.cowhouse);
  copyArray(arrHenhouseShopUnlock, v.henShop);
  copyArray(arrSheepfoldShopUnlock, v.sheepShop);
  copyArray(arrCowhouseShopUnlock, v.cowShop);
  copyArray(arrStockChicken, v.chicken);
  copyArray(arrStockSheep, v.sheep);
  copyArray(arrStockCow, v.cow);
  maxChicken = v.capChicken;
  maxSheep = v.capSheep;
  maxCow = v.capCow;
}

// Output held back while a purchase's change runs, kept in the order it was queued.
struct PendingPurchase {
  std::vector<std::string> notices;
  std::vector<std::function<void()>> steps;
};
// Points at shopPurchase's local record only while `change` runs; it is null at all other times.
PendingPurchase* openPurchase = nullptr;

}  // namespace

// Outside a purchase, the line is printed at once.
void purchaseNotice(const std::string& line) {
  if (openPurchase) openPurchase->notices.push_back(line);
  else sysDebugPrint(line);
}

// Outside a purchase, the step runs at once.
void purchaseSceneStep(std::function<void()> step) {
  if (openPurchase) openPurchase->steps.push_back(std::move(step));
  else step();
}

bool shopPurchase(const std::function<void()>& change) {
  // A purchase started from inside another's change is refused, and its change never runs.
  if (openPurchase) return false;   // never nested
  const ProfileShopValues before = takeProfileValues();
  // The shop buttons' state is taken here too, because `change` may alter the buttons as well as
  // the profile.
  const auto buttons = saveShopButtons();
  PendingPurchase p;
  openPurchase = &p;
  change();
  // This is cleared before the save and before the queued steps run. A notice or step issued by a
  // queued step therefore acts at once, and a queued step may start a purchase of its own.
  openPurchase = nullptr;
  // One save covers the whole change.
  if (!saveDataPlayer()) {
    // The file still holds the old profile: so does the game.
    putProfileValues(before);
    restoreShopButtons(*buttons);
    return false;
  }
  // Every notice is printed before any scene step runs.
  for (const auto& line : p.notices) sysDebugPrint(line);
  for (const auto& step : p.steps) step();
  return true;
}
