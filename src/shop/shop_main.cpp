// The shop's frame: the tab chooser, the shopkeeper, the close and back
// buttons, the pictures and music, opening and closing.
#include "shop/shop_main.h"

#include <string>

#include "battle/control/hud.h"
#include "farm/garden_scene.h"
#include "farm/ranch_scene.h"
#include "frontend/main_menu.h"
#include "frontend/panel_widgets.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_table.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/book_common.h"

// Builds, opens, draws and closes the shop's frame. generateMenuShop loads every picture and the
// music through ImageKontrol, places the chooser, shopkeeper, six tab buttons and close and back
// buttons, builds each tab's goods and then marks which tab illustrations look open.
// setMenuShopAktif opens or closes the shop, moving the money digits and switching music, while
// updateMenuShop draws the chooser only while isMuncul is 1 and lets every tab draw itself when
// its own panel shows. A tab click hides every tab, shows the chosen one and hides the chooser;
// back reverses that, and close shuts the shop and, on the main menu, unloads it.
// bgPanelMenuShop_Main holds the two flags all of these read.
TBgPanelMenuShop_Main bgPanelMenuShop_Main;
TAnimJean animJean;
TList<TBtnPanelMenuShop_Main> btnPanelMenuShop_Main_List;
TList<TMenuShopMain_BtnNavigasi> menuShopMain_BtnNavigasi_List;

namespace {

constexpr int kShopFilter = IMG_FILTERED;
// Every shop picture; the sides only in the wide layout.
constexpr AssetRow kShopSides[] = {
    {"./images//shop/main/shopmain_bg_kiri1.jpg", "shopmain_bg_kiri1", 0, 0, 0, kShopFilter},
    {"./images//shop/main/shopmain_bg_kanan1.jpg", "shopmain_bg_kanan1", 0, 0, 0, kShopFilter},
};
// Backgrounds hang from their top left.
constexpr AssetRow kShopBackgrounds[] = {
    {"./images//shop/main/shopmain_bg_tengah1.jpg", "shopmain_bg_tengah1", 0, 0, 0, kShopFilter},
    {"./images//shop/slot/shopslot_bg_tengah1.jpg", "shopslot_bg_tengah1", 0, 0, 0, kShopFilter},
    {"./images//shop/garden/shopgarden_bg_tengah1.jpg", "shopgarden_bg_tengah1", 0, 0, 0, kShopFilter},
    {"./images//shop/tools/shoptools_bg_tengah1.jpg", "shoptools_bg_tengah1", 0, 0, 0, kShopFilter},
    {"./images//shop/chicken/shopchicken_bg_tengah1.jpg", "shopchicken_bg_tengah1", 0, 0, 0, kShopFilter},
    {"./images//shop/sheep/shopsheep_bg_tengah1.jpg", "shopsheep_bg_tengah1", 0, 0, 0, kShopFilter},
    {"./images//shop/cow/shopcow_bg_tengah1.jpg", "shopcow_bg_tengah1", 0, 0, 0, kShopFilter},
};
// The rest hang from their centre (the slot strips are set to their left
// edge by their buttons).
constexpr AssetRow kShopCentred[] = {
    {"./images//shop/main/shopmain_btnUtama.png", "shopmain_btnUtama", 95, 33, 12, kShopFilter},
    {"./images//shop/main/shopmain_slots.png", "shopmain_slots", 0, 0, 0, kShopFilter},
    {"./images//shop/main/shopmain_garden.png", "shopmain_garden", 159, 274, 2, kShopFilter},
    {"./images//shop/main/shopmain_tools.png", "shopmain_tools", 259, 221, 2, kShopFilter},
    {"./images//shop/main/shopmain_chicken.png", "shopmain_chicken", 131, 66, 2, kShopFilter},
    {"./images//shop/main/shopmain_sheep.png", "shopmain_sheep", 151, 74, 2, kShopFilter},
    {"./images//shop/main/shopmain_cow.png", "shopmain_cow", 147, 101, 2, kShopFilter},
    {"./images//shop/main/shopmain_itemPrice.png", "shopmain_itemPrice", 82, 15, 16, kShopFilter},
    {"./images//shop/main/shopmain_jeanAnim.png", "shopmain_jeanAnim", 0, 0, 0, kShopFilter},
    {"./images//shop/main/shopmain_dialogBG.png", "shopmain_dialogBG", 0, 0, 0, kShopFilter},
    {"./images//shop/main/shopmain_dialogBtn.png", "shopmain_dialogBtn", 87, 41, 6, kShopFilter},
    {"./images//shop/main/shopmain_dialogText.png", "shopmain_dialogText", 303, 59, 2, kShopFilter},
    // Ours: the good a dialog asks about, one cell a good.
    {"./images//shop/main/shopmain_dialogItemName.png", "shopmain_dialogItemName", 300, 36, 41, kShopFilter},
    {"./images//shop/slot/shopslot_btnBuy6s.png", "shopslot_btnBuy6s", 496, 129, 3, kShopFilter},
    {"./images//shop/slot/shopslot_btnBuy7s.png", "shopslot_btnBuy7s", 532, 128, 3, kShopFilter},
    {"./images//shop/slot/shopslot_btnBuy8s.png", "shopslot_btnBuy8s", 561, 129, 3, kShopFilter},
    {"./images//shop/slot/shopslot_btnBuy9s.png", "shopslot_btnBuy9s", 594, 128, 3, kShopFilter},
    {"./images//shop/garden/shopgarden_panelMoney.png", "shopgarden_panelMoney", 0, 0, 0, kShopFilter},
    {"./images//shop/garden/shopgarden_btnClose.png", "shopgarden_btnClose", 125, 40, 2, kShopFilter},
    {"./images//shop/garden/shopgarden_btnBack.png", "shopgarden_btnBack", 125, 40, 2, kShopFilter},
    {"./images//shop/garden/shopgarden_btnBuy1.png", "shopgarden_btnBuy1", 209, 157, 3, kShopFilter},
    {"./images//shop/garden/shopgarden_btnBuy2.png", "shopgarden_btnBuy2", 131, 116, 6, kShopFilter},
    {"./images//shop/garden/shopgarden_btnBuy_seed.png", "shopgarden_btnBuy_seed", 67, 77, 54, kShopFilter},
    {"./images//shop/tools/shoptools_btnBuy_tools.png", "shoptools_btnBuy_tools", 250, 264, 10, kShopFilter},
    {"./images//shop/tools/shoptools_itemName.png", "shoptools_itemName", 139, 19, 6, kShopFilter},
    {"./images//shop/chicken/shopchicken_btnBuy1.png", "shopchicken_btnBuy1", 238, 178, 3, kShopFilter},
    {"./images//shop/chicken/shopchicken_btnBuy2.png", "shopchicken_btnBuy2", 109, 107, 6, kShopFilter},
    {"./images//shop/sheep/shopsheep_btnBuy1.png", "shopsheep_btnBuy1", 238, 178, 3, kShopFilter},
    {"./images//shop/sheep/shopsheep_btnBuy2.png", "shopsheep_btnBuy2", 157, 111, 9, kShopFilter},
    {"./images//shop/cow/shopcow_btnBuy1.png", "shopcow_btnBuy1", 238, 178, 3, kShopFilter},
    {"./images//shop/cow/shopcow_btnBuy2.png", "shopcow_btnBuy2", 173, 151, 6, kShopFilter},
};
constexpr const char* kShopMusic = "./sounds//bgm/backsound_shop.ogg";

// The handle of the shop's music while bgmPanel holds it, so that the
// shop gives back only its own.
int shopMusic = 0;

// Reads bgmPanel after loadBookMusic, so the recorded handle is the one in place once the shop's
// music is loaded; releaseShopMusic compares against it.
void loadShopMusic() {
  loadBookMusic(kShopMusic);
  shopMusic = bgmPanel;
}

void releaseShopMusic() {
  // Releases only while bgmPanel is non-zero and still the recorded handle, so music another panel
  // put there meanwhile is left alone; shopMusic is zeroed either way, so a second call matches
  // nothing and does nothing.
  if (bgmPanel != 0 && bgmPanel == shopMusic) releaseBookMusic();
  shopMusic = 0;
}

// The chooser's tabs: button cells, places and illustration, as offsets
// from the chooser's centre.
struct ChooserTab {
  // upFrame and overFrame are cells of the shared shopmain_btnUtama strip, twelve cells and two a
  // tab; dx, dy place the button and idx, idy the illustration.
  int tipe, upFrame, overFrame;
  float dx, dy;
  const char* illustration;
  float idx, idy;
};
// Looked up by tipe in Generate; with a chooser centre of (512, 384), for example, the garden
// button lands at (872, 403) and its illustration at (913, 456).
constexpr ChooserTab kChooserTabs[] = {
    {SHOP_TAB_SLOT, 0, 1, -35, -125, "shopmain_slots", -27, -187},
    {SHOP_TAB_GARDEN, 2, 3, 360, 19, "shopmain_garden", 401, 72},
    // Our choice: the tools picture 43 higher than it was, clear of the
    // garden picture below it.
    {SHOP_TAB_TOOLS, 4, 5, 237, -246, "shopmain_tools", 305, -183},
    {SHOP_TAB_CHICKEN, 6, 7, -88, 84, "shopmain_chicken", -77, 12},
    {SHOP_TAB_SHEEP, 8, 9, 81, 84, "shopmain_sheep", 76, 8},
    {SHOP_TAB_COW, 10, 11, 0, 284, "shopmain_cow", 1, 190},
};

// Decides whether a tab's illustration looks open: garden and tools need their feature mark, each
// pen tab needs the ranch mark and its pen's first unlock entry bought; the slot tab is always
// open and unknown ids never are.
bool tabEnabled(int tipe) {
  const bool ranch = featureRanchUnlocked == MARK_FEATURE_RANCH;
  switch (tipe) {
    case SHOP_TAB_SLOT: return true;
    case SHOP_TAB_GARDEN: return featureGardenUnlocked == MARK_FEATURE_GARDEN;
    case SHOP_TAB_TOOLS: return featureGoldOreUnlocked == MARK_FEATURE_GOLDORE;
    case SHOP_TAB_CHICKEN: return ranch && arrHenhouseUnlock[0] == MARK_BOUGHT;
    case SHOP_TAB_SHEEP: return ranch && arrSheepfoldUnlock[0] == MARK_BOUGHT;
    case SHOP_TAB_COW: return ranch && arrCowhouseUnlock[0] == MARK_BOUGHT;
    default: return false;
  }
}

// Unknown ids give null; hideTabs walks SLOT to COW and dereferences each result unchecked, so
// every id in that range must be one of these six cases.
TBgPanelMenuShop_Tab* tabPanel(int tipe) {
  switch (tipe) {
    case SHOP_TAB_SLOT: return &bgPanelMenuShop_Slot;
    case SHOP_TAB_GARDEN: return &bgPanelMenuShop_Garden;
    case SHOP_TAB_TOOLS: return &bgPanelMenuShop_Tools;
    case SHOP_TAB_CHICKEN: return &bgPanelMenuShop_Chicken;
    case SHOP_TAB_SHEEP: return &bgPanelMenuShop_Sheep;
    case SHOP_TAB_COW: return &bgPanelMenuShop_Cow;
    default: return nullptr;
  }
}

void hideTabs() {
  for (int t = SHOP_TAB_SLOT; t <= SHOP_TAB_COW; ++t) tabPanel(t)->isMuncul = 0;
}

// Halves the width in integers before adding, so an odd width of 1025 gives an offset of 512; the
// shopkeeper and all chooser buttons measure from this centre, so init must have set x and image
// first.
float chooserCx() {
  const auto& m = bgPanelMenuShop_Main;
  return m.x + static_cast<float>(imgWidth(m.image) / 2);
}
float chooserCy() {
  const auto& m = bgPanelMenuShop_Main;
  return m.y + static_cast<float>(imgHeight(m.image) / 2);
}

// Empties the chooser, navigation and every tab list, so no button keeps a handle to the pictures
// UNLOAD releases next.
void clearAllShopLists() {
  hapusMenuShopMain();
  hapusMenuShopSlot();
  hapusMenuShopGarden();
  hapusMenuShopTools();
  hapusMenuShopChicken();
  hapusMenuShopSheep();
  hapusMenuShopCow();
}

}  // namespace

// Only isWideScreen equal to 1 gives the wide kind, the only kind that loads the side pictures.
int shopLayoutKind() { return isWideScreen == 1 ? 2 : 1; }

// --- pictures and music -------------------------------------------------------------------

void TBgPanelMenuShop_Main::ImageKontrol(int kind, std::string_view command) {
  TBgPanelMenuShop_Main& m = bgPanelMenuShop_Main;
  if (command == "LOAD") {
    // Each row loads only into an empty slot, so a second LOAD keeps what is already there.
    for (const auto& r : kShopBackgrounds) loadAssetRowIfEmpty(r);
    if (kind == 2)
      for (const auto& r : kShopSides) loadAssetRowIfEmpty(r);
    for (const auto& r : kShopCentred) {
      // Checked before loading: only a picture this call loaded gets centred, so a handle set
      // later, such as the slot strips' left edge, survives another LOAD.
      const bool fresh = shopPicture(r.slot) == 0;
      if (int h = loadAssetRowIfEmpty(r); h && fresh) imgMidHandle(h);
    }
    loadShopMusic();
  } else if (command == "UNLOAD") {
    // Unloaded, it can neither be shown nor take the mouse.
    m.isMuncul = m.isShopAktif = 0;
    // Tabs are hidden and lists cleared before the pictures go, since the buttons hold their
    // handles.
    hideTabs();
    clearAllShopLists();
    // The menu's own background stands behind the menu again.
    if (currLevelName == LEV_MAINMENU) giveBackBackground(m.image);
    for (const auto& r : kShopBackgrounds) releaseAssetRow(r);
    for (const auto& r : kShopSides) releaseAssetRow(r);
    for (const auto& r : kShopCentred) releaseAssetRow(r);
    // Zeroed so draws after unloading get no released handle; the shopkeeper's strip is among
    // those released.
    m.image = m.imageWSKiri = m.imageWSKanan = 0;
    animJean.image = 0;
    releaseShopMusic();
    rtCollectGarbage();
  }
}

void TBgPanelMenuShop_Main::init(float px, float py) {
  TBgPanelMenuShop_Main& m = bgPanelMenuShop_Main;
  // Pictures load before any handle is read below, since the handles are taken from the loaded
  // slots.
  ImageKontrol(shopLayoutKind(), "LOAD");
  m.x = px;
  m.y = py;
  m.image = shopPicture("shopmain_bg_tengah1");
  // The chooser background becomes imageBGCurrent.
  imageBGCurrent = m.image;
  // The side handles stay 0 in the narrow layout, matching LOAD, which loads the sides only for
  // kind 2.
  m.imageWSKiri = isWideScreen == 1 ? shopPicture("shopmain_bg_kiri1") : 0;
  m.imageWSKanan = isWideScreen == 1 ? shopPicture("shopmain_bg_kanan1") : 0;
  // Built closed: setMenuShopAktif(1) sets both flags.
  m.isMuncul = 0;
  m.isShopAktif = 0;
}

void TBgPanelMenuShop_Main::draw() {
  // The centre picture sits at x, y; in the wide layout the sides cover the left edge from 0 and
  // the right from wideRightX.
  gfxDrawImage(image, x, y, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWSKiri, 0, 0, 0);
    gfxDrawImage(imageWSKanan, static_cast<float>(wideRightX()), 0, 0);
  }
}

// --- the shopkeeper ---------------------------------------------------------------------------

void TAnimJean::init() {
  TAnimJean& j = animJean;
  j.image = shopPicture("shopmain_jeanAnim");
  if (j.image) imgMidHandle(j.image);
  // Placed 278 left of and 85 below the chooser's centre, so TBgPanelMenuShop_Main::init must run
  // first.
  j.x = chooserCx() - 278.0f;
  j.y = chooserCy() + 85.0f;
  j.currFrame = 0;
  j.state = 0;
}

void TAnimJean::draw() { gfxDrawImage(image, x, y, currFrame); }

// --- tab buttons ---------------------------------------------------------------------------------

std::shared_ptr<TBtnPanelMenuShop_Main> TBtnPanelMenuShop_Main::Generate(int t) {
  // Scans every row and keeps the last with this tipe; a tipe with no row returns null and adds
  // nothing to the list.
  const ChooserTab* row = nullptr;
  for (const auto& c : kChooserTabs)
    if (c.tipe == t) row = &c;
  if (!row) return nullptr;
  auto b = std::make_shared<TBtnPanelMenuShop_Main>();
  b->tipe = t;
  b->image = shopPicture("shopmain_btnUtama");
  b->upFrame = row->upFrame;
  b->overFrame = row->overFrame;
  b->currFrame = b->upFrame;
  b->x = chooserCx() + row->dx;
  b->y = chooserCy() + row->dy;
  b->imageSubBG = shopPicture(row->illustration);
  b->xSubBG = chooserCx() + row->idx;
  b->ySubBG = chooserCy() + row->idy;
  btnPanelMenuShop_Main_List.addLast(b);
  return b;
}

void TBtnPanelMenuShop_Main::draw() {
  // The illustration goes first so the button sits over it; currFrameSubBG picks its locked or
  // open look.
  gfxDrawImage(imageSubBG, xSubBG, ySubBG, currFrameSubBG);
  gfxDrawImage(image, x, y, currFrame);
}

void TBtnPanelMenuShop_Main::cekMouseEvent(const TMouseTester& probe) {
  // A locked tab neither lights up nor answers.
  if (tipe != SHOP_TAB_SLOT && currFrameSubBG == 0) {
    currFrame = upFrame;
    isDiklik = 0;
    return;
  }
  if (!clicked(*this, probe)) return;
  // Every tab is hidden before the chosen one shows, so only one tab shows and the chooser goes
  // away.
  if (TBgPanelMenuShop_Tab* p = tabPanel(tipe)) {
    hideTabs();
    p->isMuncul = 1;
    bgPanelMenuShop_Main.isMuncul = 0;
  }
}

// --- close and back ---------------------------------------------------------------------------------

std::shared_ptr<TMenuShopMain_BtnNavigasi> TMenuShopMain_BtnNavigasi::Generate(int t) {
  // Only 1, close, and 2, back, exist; anything else gives null and no button.
  if (t != 1 && t != 2) return nullptr;
  auto b = std::make_shared<TMenuShopMain_BtnNavigasi>();
  b->tipe = t;
  b->image = shopPicture(t == 1 ? "shopgarden_btnClose" : "shopgarden_btnBack");
  // Close sits 70 left of the centre and back 367 right, both 352 below, truncated to int; with a
  // centre of (512, 384) close is at (442, 736) and back at (879, 736).
  b->x = static_cast<int>(chooserCx() + (t == 1 ? -70.0f : 367.0f));
  b->y = static_cast<int>(chooserCy() + 352.0f);
  b->upFrame = 0;
  b->overFrame = 1;
  b->currFrame = 0;
  menuShopMain_BtnNavigasi_List.addLast(b);
  return b;
}

void TMenuShopMain_BtnNavigasi::draw() {
  if (isDraw == 1) gfxDrawImage(image, static_cast<float>(x), static_cast<float>(y), currFrame);
}

void TMenuShopMain_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  // Dead while a buy dialog is open, and back is not on the chooser.
  if (anyShopDialogOpen() || (tipe == 2 && bgPanelMenuShop_Main.isMuncul == 1)) {
    currFrame = upFrame;
    isDiklik = 0;
    return;
  }
  if (!buttonClicked(*this, probe, static_cast<float>(x), static_cast<float>(y))) return;
  if (tipe == 1) {
    // The shop closes and switches music before UNLOAD releases the shop's music; only the main
    // menu unloads, so in farm scenes the pictures stay loaded.
    setMenuShopAktif(2);
    if (currLevelName == LEV_MAINMENU) TBgPanelMenuShop_Main::ImageKontrol(1, "UNLOAD");
  } else {
    // Back shows the chooser again with no tab; the shop stays open.
    hideTabs();
    bgPanelMenuShop_Main.isMuncul = 1;
  }
}

// --- the shop's life -----------------------------------------------------------------------------------

void hapusMenuShopMain() {
  btnPanelMenuShop_Main_List.clear();
  menuShopMain_BtnNavigasi_List.clear();
}

void generateMenuShop() {
  // Ranch capacities are set first, so the pen buttons compare against current values.
  setRanchCapacity();
  // Cleared first so building again adds no second set of chooser and navigation buttons.
  hapusMenuShopMain();
  // The chooser is placed and the pictures loaded before anything that measures from its centre or
  // reads a picture.
  TBgPanelMenuShop_Main::init(static_cast<float>(wideOffsetX()), 0);
  TAnimJean::init();
  for (int t = SHOP_TAB_SLOT; t <= SHOP_TAB_COW; ++t) TBtnPanelMenuShop_Main::Generate(t);
  TMenuShopMain_BtnNavigasi::Generate(1);
  TMenuShopMain_BtnNavigasi::Generate(2);
  // Each tab clears and rebuilds its own list.
  generateMenuShopSlot();
  generateMenuShopGarden();
  generateMenuShopTools();
  generateMenuShopChicken();
  generateMenuShopSheep();
  generateMenuShopCow();
  for (auto b : menuShopGarden_BtnBuyAtas_List) b->cekFrame_Buy();
  // Runs after every tab is built: unlocked non-slot tabs get the open illustration, the rest cell
  // 0. The profile is read only here, so a newly unlocked tab looks open only after the shop is
  // built again.
  for (auto b : btnPanelMenuShop_Main_List)
    b->currFrameSubBG = (b->tipe != SHOP_TAB_SLOT && tabEnabled(b->tipe)) ? 1 : 0;
}

void setMenuShopAktif(int mode) {
  TBgPanelMenuShop_Main& m = bgPanelMenuShop_Main;
  // Mode 1 shows the chooser, marks the shop open, moves the money digits into the shop and plays
  // bgmPanel; mode 2 clears both flags, gives the digits back and plays the menu's or the farm
  // scene's music.
  if (mode == 1) {
    m.isMuncul = m.isShopAktif = 1;
    setPosMoneyGame(2);
    playBookMusic(bgmPanel);
  } else if (mode == 2) {
    m.isMuncul = m.isShopAktif = 0;
    setPosMoneyGame(1);
    if (currLevelName == LEV_MAINMENU) playBookMusic(bgmMain);
    else playFarmSceneMusic();
  } else {
    // Any other mode changes nothing, not even the tabs.
    return;
  }
  // Opening always starts from the chooser, and closing leaves no tab shown.
  hideTabs();
}

void updateMenuShop() {
  TBgPanelMenuShop_Main& m = bgPanelMenuShop_Main;
  // While the shop is closed nothing of it is drawn.
  if (m.isShopAktif != 1) return;
  if (m.isMuncul == 1) {
    m.update();
    animJean.update();
    for (auto b : btnPanelMenuShop_Main_List) b->update();
    // On the chooser only close is drawn; back appears on the tabs through updateTab.
    for (auto n : menuShopMain_BtnNavigasi_List)
      if (n->tipe == 1) n->update();
  }
  // Each tab draws only while its own panel shows, so these all run every open frame.
  updateMenuShopSlot();
  updateMenuShopGarden();
  updateMenuShopTools();
  updateMenuShopChicken();
  updateMenuShopSheep();
  updateMenuShopCow();
}

void setPosMoneyGame(int mode) {
  // The digits step by the cell of what they draw.
  const float w = static_cast<float>(imgWidth(imageFontMoney));
  float x = 0, y = 0;
  if (mode == 1) {
    // The main menu has no money row of its own to give them back to.
    if (currLevelName == LEV_MAINMENU) return;
    // Every scene other than the garden counts as the ranch.
    if (currLevelName == LEV_GARDEN) {
      x = static_cast<float>(static_cast<int>(garden_LevUtama.xPnlBawah - 38.0f));
      y = static_cast<float>(static_cast<int>(garden_LevUtama.yPnlBawah + 10.0f));
    } else {
      x = static_cast<float>(static_cast<int>(ranch_LevUtama.xPnlBawah - 60.0f));
      y = static_cast<float>(static_cast<int>(ranch_LevUtama.yPnlBawah + 10.0f));
    }
  } else if (mode == 2) {
    // In the shop the digits sit 66 left of and 14 above the garden tab's bottom panel, whichever
    // tab shows.
    const TBgPanelMenuShop_Garden& g = bgPanelMenuShop_Garden;
    x = static_cast<float>(static_cast<int>(g.xPnlBawah - 66.0f));
    y = static_cast<float>(static_cast<int>(g.yPnlBawah - 14.0f));
  } else {
    return;
  }
  // Each digit is placed, then x steps by w less 1.9, truncated: with w 20 and x 100 the digits
  // land at 100, 118, 136 and so on.
  for (auto d : moneyGame_List) {
    d->x = x;
    d->y = y;
    x = static_cast<float>(static_cast<int>(x + w - 1.9f));
  }
}
