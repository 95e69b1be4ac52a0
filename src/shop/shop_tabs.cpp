// The shop's six tabs: goods, prices, what a purchase changes and how each
// tab is built and drawn.
#include "shop/shop_tabs.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/obstacles.h"
#include "farm/garden_scene.h"
#include "farm/ranch_scene.h"
#include "frontend/panel_widgets.h"
#include "kinds/weapons.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/lit_again.h"
#include "shell/screen_mode.h"
#include "shop/book_common.h"
#include "shop/shop_main.h"

// Builds, draws and sells the goods of the shop's six tabs. Goods live in kShopGoods, the garden's
// seeds in kShopSeeds; each Generate finds its row, places a button on its tab through place,
// reads profile marks for its look and availability, and appends it to the tab's list. Every
// button's cekMouseEvent hands shopBuyMouse a money state and a call of shopPurchase running
// buyItem, which takes the price, writes marks or guarded stocks, offers buttons the purchase
// unlocks and, in the right scene, queues refreshes through purchaseSceneStep. updateTab draws a
// shown tab in a fixed order, and saveShopButtons with restoreShopButtons copy every button and
// write it back.
TList<TMenuShopSlot_BtnBuySlot> menuShopSlot_BtnBuySlot_List;
TList<TMenuShopGarden_BtnBuyAtas> menuShopGarden_BtnBuyAtas_List;
TList<TMenuShopGarden_BtnBuySeed> menuShopGarden_BtnBuySeed_List;
TList<TMenuShopTools_BtnBuyTool> menuShopTools_BtnBuyTool_List;
TList<TMenuShopChicken_BtnBuyChicken> menuShopChicken_BtnBuyChicken_List;
TList<TMenuShopSheep_BtnBuySheep> menuShopSheep_BtnBuySheep_List;
TList<TMenuShopCow_BtnBuyCow> menuShopCow_BtnBuyCow_List;

// --- the tables -------------------------------------------------------------------------

const ShopGood kShopGoods[23] = {
    {SHOP_TAB_SLOT, 1, "", 2500, 11, -52, 23, -10, -207, "shopslot_btnBuy6s", 0},
    {SHOP_TAB_SLOT, 2, "", 5000, 12, -16, 23, -46, -67, "shopslot_btnBuy7s", 0},
    {SHOP_TAB_SLOT, 3, "", 7500, 13, 14, 22, -75, 71, "shopslot_btnBuy8s", 0},
    {SHOP_TAB_SLOT, 4, "", 10000, 14, 46, 24, -108, 212, "shopslot_btnBuy9s", 0},
    {SHOP_TAB_GARDEN, 1, "Bug Spray", 500, 8, 19, 68, 72, -157, "shopgarden_btnBuy2", 3},
    {SHOP_TAB_GARDEN, 2, "Fertilizer", 500, 8, 17, 55, -22, -144, "shopgarden_btnBuy2", 0},
    {SHOP_TAB_GARDEN, 3, "Enlarge Garden", 25000, 3, 1, 97, 276, -186, "shopgarden_btnBuy1", 0},
    {SHOP_TAB_TOOLS, 1, "Watering 3 areas at a time", 5000, 5, -21, -91, 31, -60, "shoptools_btnBuy_tools", 0},
    {SHOP_TAB_TOOLS, 2, "Cutting any kind of grass in one cut", 5000, 5, -4, -97, 240, -114, "shoptools_btnBuy_tools",
     2},
    {SHOP_TAB_TOOLS, 3, "Cutting any kind of wood in one cut", 5000, 5, -8, -103, 116, 129, "shoptools_btnBuy_tools", 6},
    {SHOP_TAB_TOOLS, 4, "Breaking any kind of stone in one hit", 5000, 5, -3, -138, 399, -72, "shoptools_btnBuy_tools",
     4},
    {SHOP_TAB_TOOLS, 5, "Hoeing any kind of snow in one hit", 5000, 5, -2, -146, 280, 170, "shoptools_btnBuy_tools", 8},
    {SHOP_TAB_CHICKEN, 1, "Enlarge Henhouse", 50000, 2, 0, 118, 161, -128, "shopchicken_btnBuy1", 0},
    {SHOP_TAB_CHICKEN, 2, "Chick", 2500, 6, -5, 80, 103, 136, "shopchicken_btnBuy2", 0},
    {SHOP_TAB_CHICKEN, 3, "Paddy", 500, 8, -21, 79, 268, 137, "shopchicken_btnBuy2", 3},
    {SHOP_TAB_SHEEP, 1, "Enlarge Sheepfold", 100000, 1, 1, 118, 161, -128, "shopsheep_btnBuy1", 0},
    {SHOP_TAB_SHEEP, 2, "Lamb", 5000, 5, -12, 83, 33, 133, "shopsheep_btnBuy2", 0},
    {SHOP_TAB_SHEEP, 3, "Grass", 500, 8, 3, 67, 166, 149, "shopsheep_btnBuy2", 3},
    {SHOP_TAB_SHEEP, 4, "Shearing Machine", 5000, 5, 2, 71, 296, 145, "shopsheep_btnBuy2", 6},
    {SHOP_TAB_COW, 1, "Enlarge Cowhouse", 200000, 0, 0, 118, 161, -128, "shopcow_btnBuy1", 0},
    {SHOP_TAB_COW, 2, "Calf", 10000, 4, -21, 102, 40, 114, "shopcow_btnBuy2", 0},
    {SHOP_TAB_COW, 3, "Grass", 500, 8, -2, 67, 168, 149, "shopsheep_btnBuy2", 3},
    {SHOP_TAB_COW, 4, "Milking Machine", 20000, 15, 34, 95, 262, 121, "shopcow_btnBuy2", 3},
};

// Returns the first row matching both tab and tipe, or null; every Generate checks it, so a tipe
// without a row builds nothing.
const ShopGood* shopGood(int tab, int tipe) {
  for (const auto& g : kShopGoods)
    if (g.tab == tab && g.tipe == tipe) return &g;
  return nullptr;
}

// The dialog's name strip has 41 cells: the 23 goods take cells 0 to 22 by row index, and the seed
// at position 1 takes cell 23.
static_assert(std::size(kShopGoods) == kFirstSeedNameCell, "the seeds' names follow the goods'");

// The row index is the good's name cell: garden tipe 2, Fertilizer, is row 5; no match gives -1.
int shopGoodNameCell(int tab, int tipe) {
  for (std::size_t i = 0; i < std::size(kShopGoods); ++i)
    if (kShopGoods[i].tab == tab && kShopGoods[i].tipe == tipe) return static_cast<int>(i);
  return -1;
}

// A seed's position 1 to 18 picks its place on the garden tab and its name cell, its price picks
// the label cell, and its three cells start at firstCell, which steps by 3 through the 54-cell
// seed strip.
const ShopSeed kShopSeeds[18] = {
    {1, 411, 250, 0},   {2, 431, 250, 6},   {3, 421, 250, 3},   {4, 441, 500, 9},   {5, 451, 250, 12},
    {6, 461, 100, 15},  {7, 471, 250, 18},  {8, 481, 500, 21},  {9, 482, 250, 24},  {10, 483, 100, 27},
    {11, 484, 250, 30}, {12, 485, 500, 33}, {13, 486, 250, 36}, {14, 487, 100, 39}, {15, 488, 250, 42},
    {16, 489, 500, 45}, {17, 402, 1000, 48}, {18, 404, 1000, 51},
};

// Cells of shopmain_itemPrice by price; 100, the only other seed price, falls to 10.
int seedPriceCell(int price) {
  switch (price) {
    case 1000: return 7;
    case 500: return 8;
    case 250: return 9;
    default: return 10;
  }
}

// Indexed by tool tipe less 1; each row gives the tool's name cell in shoptools_itemName and its
// offset from the button.
const ShopToolLabel kShopToolLabels[5] = {
    {0, -13, -113, -21, -91}, {1, -1, -115, -4, -97}, {3, -4, -124, -8, -103},
    {2, 2, -158, -3, -138},   {4, 1, -167, -2, -146},
};

// In the order of the profile's weapon marks.
const int kWeaponUnlockCodes[kPanelWeapons] = {
    BAG_STAR_FRUIT, BAG_GREEN_PEPPER,  BAG_HAWTHORN,      BAG_TOMATO,          BAG_LONG_BEANS,
    BAG_RATTAN_TRAP, BAG_RADISH,       BAG_CARROT,        BAG_PREDATOR_FLOWER, BAG_TURNIP,
    BAG_CACTUS,     BAG_DRAGON_FRUIT,  BAG_PINEAPPLE,     BAG_PRICKLY_GRASS,   BAG_ONION,
    BAG_PAPAYA,     BAG_GINSENG,       BAG_CORN,          BAG_SNOW_PUMPKIN,    BAG_WATERMELON_FROZEN,
    BAG_TREE_CONVOLUTION, BAG_COCONUT_BOWLING, BAG_TREE_FAN, BAG_BANANA_CANNON};

// Each profile mark is checked against the code at the same index, so the codes' order must match
// the marks'.
int unlockedWeaponCount() {
  int n = 0;
  for (std::size_t i = 0; i < std::size(kWeaponUnlockCodes); ++i)
    if (isCheckValueValid(kWeaponUnlockCodes[i], arrUnlockWeapon[i])) ++n;
  return n;
}

namespace {

bool marked(int v) { return v == MARK_BOUGHT; }
// Truncates toward zero: 275.8 gives 275 and -3.7 gives -3.
int shopTrunc(float v) { return static_cast<int>(v); }
float mouseXf() { return static_cast<float>(inpMouseX()); }
float mouseYf() { return static_cast<float>(inpMouseY()); }

// The stock a garden top button sells: 1 bug spray, 2 fertilizer.
int (&gardenStock(int tipe))[2] { return arrStockGardenTool[tipe == 1 ? 1 : 0]; }

// A pen tab's stores.
struct PenStores {
  int* owned;          // [0] owned, [1] enlarged, [2] machine (sheep, cow)
  int* offers;         // [0] fodder and machine offered, [1] enlargement offered
  int (*stock)[2];     // [0] animals, [1] fodder
  // The animal count at which update shows the animals full.
  int* capacity;
  int scene;           // the pen's own scene
  // Handed to addFodderStockValue; sheep and cow both use 104.
  int fodderKind;
  TBgPanelMenuShop_Tab* panel;
};
// Any tab but chicken or sheep gets the cow's stores.
PenStores penStores(int tab) {
  switch (tab) {
    case SHOP_TAB_CHICKEN:
      return {arrHenhouseUnlock, arrHenhouseShopUnlock, arrStockChicken, &maxChicken, LEV_RANCH_HENHOUSE, 102,
              &bgPanelMenuShop_Chicken};
    case SHOP_TAB_SHEEP:
      return {arrSheepfoldUnlock, arrSheepfoldShopUnlock, arrStockSheep, &maxSheep, LEV_RANCH_SHEEPFOLD, 104,
              &bgPanelMenuShop_Sheep};
    default:
      return {arrCowhouseUnlock, arrCowhouseShopUnlock, arrStockCow, &maxCow, LEV_RANCH_COWHOUSE, 104,
              &bgPanelMenuShop_Cow};
  }
}

bool inPenScene() {
  return currLevelName == LEV_RANCH_HENHOUSE || currLevelName == LEV_RANCH_SHEEPFOLD ||
         currLevelName == LEV_RANCH_COWHOUSE;
}

// Sets a button's cell to one of its triple with its availability.
void showAs(TShopBuyButton& b, int frame, int available) {
  // Cell and availability change together, so the look and the clickability agree.
  b.currFrame = frame;
  b.isAvailable = available;
}

}  // namespace

// --- what every buy button shares -------------------------------------------------------------

BuyState TShopBuyButton::moneyState() const {
  // Unavailable or sold gives Inert; otherwise money equal to the price already buys, so 500
  // against a price of 500 is Buyable and 499 is ShortOfMoney.
  if (isAvailable != 1 || soldState != 0) return BuyState::Inert;
  return moneygame >= hargaBeli ? BuyState::Buyable : BuyState::ShortOfMoney;
}

void TShopBuyButton::place(const ShopGood& g, TBgPanelMenuShop_Tab& onTab, int nameCell) {
  tipe = g.tipe;
  hargaBeli = g.price;
  image = shopPicture(g.strip);
  // Three consecutive cells from the row's first: garden, seed and pen buttons use frame1 for
  // locked or short of money, frame2 for offered and frame3 for full or sold.
  frame1 = g.firstCell;
  frame2 = frame1 + 1;
  frame3 = frame2 + 1;
  currFrame = frame1;
  // Positions are truncated: a tab centre x of 512 plus 72 gives 584.
  x = static_cast<float>(shopTrunc(onTab.cx() + g.dx));
  y = static_cast<float>(shopTrunc(onTab.cy() + g.dy));
  imageItemPrice = shopPicture("shopmain_itemPrice");
  currFrameItemPrice = g.labelCell;
  // The price label hangs from the button's truncated position.
  xItemPrice = x + g.labelDx;
  yItemPrice = y + g.labelDy;
  // The dialog gets the tab, the good's name cell and its price cell.
  initDialog(onTab, nameCell, g.labelCell);
}

void TShopBuyButton::drawPrice() const { gfxDrawImage(imageItemPrice, xItemPrice, yItemPrice, currFrameItemPrice); }

void TShopBuyButton::drawButton() const {
  gfxDrawImage(image, x, y, currFrame);
  // Hover draws a lit copy over the same cell.
  if (isHover == 1) drawLitAgain(image, x, y, currFrame);
}

// --- slots --------------------------------------------------------------------------------------

std::shared_ptr<TMenuShopSlot_BtnBuySlot> TMenuShopSlot_BtnBuySlot::Generate(int t) {
  const ShopGood* g = shopGood(SHOP_TAB_SLOT, t);
  if (!g) return nullptr;
  auto b = std::make_shared<TMenuShopSlot_BtnBuySlot>();
  b->place(*g, bgPanelMenuShop_Slot, shopGoodNameCell(SHOP_TAB_SLOT, t));
  // The slot strips hang from their left edge.
  if (b->image) imgSetHandle(b->image, 0, static_cast<float>(imgHeight(b->image) / 2));
  // The slot strips use cells 0 to 2, whatever place set.
  b->frame1 = 0;
  b->frame2 = 1;
  b->frame3 = 2;
  // Slot 1 is always offered, any other once the slot before is bought, for t 2 arrUnlockSlot[0];
  // the t == 1 test comes first, so index -1 is never read.
  b->isAvailable = (t == 1 || marked(arrUnlockSlot[t - 2])) ? 1 : 0;
  // Slot t's own mark is arrUnlockSlot[t - 1]: bought shows cell 2, else cell 1 offered or 0
  // locked.
  if (marked(arrUnlockSlot[t - 1])) {
    b->soldState = MARK_BOUGHT;
    b->currFrame = 2;
  } else {
    b->currFrame = b->isAvailable;
  }
  menuShopSlot_BtnBuySlot_List.addLast(b);
  return b;
}

void TMenuShopSlot_BtnBuySlot::cekMouseEvent(const TMouseTester& probe) {
  BuyState s = moneyState();
  // Affordable but short of weapons: the button looks offered and stays still.
  if (s == BuyState::Buyable && unlockedWeaponCount() < weaponsNeeded()) s = BuyState::Inert;
  shopBuyMouse(*this, probe, s, [this] { shopPurchase([this] { buyItem(); }); });
}

void TMenuShopSlot_BtnBuySlot::buyItem() {
  moneygame -= hargaBeli;
  soldState = MARK_BOUGHT;
  currFrame = 2;
  arrUnlockSlot[tipe - 1] = MARK_BOUGHT;
  // Buying slots 1 to 3 offers the next slot at once; slot 4 has no next.
  if (tipe < 4)
    for (auto b : menuShopSlot_BtnBuySlot_List)
      if (b->tipe == tipe + 1) b->isAvailable = 1;
}

void TMenuShopSlot_BtnBuySlot::update() {
  // A bought slot keeps cell 2; the others follow isAvailable every frame.
  if (currFrame < 2) currFrame = isAvailable == 1 ? 1 : 0;
  draw();
}

void TMenuShopSlot_BtnBuySlot::draw() {
  drawPrice();
  drawButton();
}

// --- garden top: bug spray, fertilizer, enlarge garden ------------------------------------------------

std::shared_ptr<TMenuShopGarden_BtnBuyAtas> TMenuShopGarden_BtnBuyAtas::Generate(int t) {
  const ShopGood* g = shopGood(SHOP_TAB_GARDEN, t);
  if (!g) return nullptr;
  auto b = std::make_shared<TMenuShopGarden_BtnBuyAtas>();
  b->place(*g, bgPanelMenuShop_Garden, shopGoodNameCell(SHOP_TAB_GARDEN, t));
  // Only the enlargement reads the profile here: bought shows sold, an unlocked second garden
  // offers it, otherwise it is locked; the other two take their cells from cekFrame.
  if (t == 3) {
    if (marked(arrGardenUnlock[1])) {
      b->soldState = MARK_BOUGHT;
      showAs(*b, b->frame3, 0);
    } else if (marked(garden2Unlock)) {
      showAs(*b, b->frame2, 1);
    } else {
      showAs(*b, b->frame1, 0);
    }
  }
  menuShopGarden_BtnBuyAtas_List.addLast(b);
  return b;
}

void TMenuShopGarden_BtnBuyAtas::cekFrame(int fullAt) {
  if (tipe == 3) return;   // the enlargement follows its own offer
  // Money is tested first, so a full stock with too little money still shows frame1; full means
  // the stock reaches fullAt.
  if (moneygame < hargaBeli) showAs(*this, frame1, 0);
  else if (guardedValue(gardenStock(tipe)) >= fullAt) showAs(*this, frame3, 0);
  else showAs(*this, frame2, 1);
}

void TMenuShopGarden_BtnBuyAtas::cekMouseEvent(const TMouseTester& probe) {
  shopBuyMouse(*this, probe, moneyState(), [this] { shopPurchase([this] { buyItem(); }); });
}

void TMenuShopGarden_BtnBuyAtas::buyItem() {
  // The enlargement marks the second garden bought and enlarges it only while the garden scene is
  // current.
  if (tipe == 3) {
    soldState = MARK_BOUGHT;
    arrGardenUnlock[1] = MARK_BOUGHT;
    showAs(*this, frame3, 0);
    if (currLevelName == LEV_GARDEN) purchaseSceneStep([] { enlargeGarden(2); });
  } else {
    int(&stock)[2] = gardenStock(tipe);
    // Ten are added and the stock capped at 99: 85 becomes 95 and 95 becomes 99.
    const int v = guardedValue(stock) + 10;
    setGuarded(stock, v < 100 ? v : 99);
  }
  // The price is taken after the stores change, then the cells are redone.
  moneygame -= hargaBeli;
  cekFrame_Buy();
  // In the garden scene the tools are refreshed and the garden saved; the enlargement has its own
  // step above.
  if (currLevelName == LEV_GARDEN && tipe != 3)
    purchaseSceneStep([] {
      refreshGardenFarmTool();
      saveGarden(2);
    });
}

void TMenuShopGarden_BtnBuyAtas::showToolTip(float mx, float my) {
  if (const ShopGood* g = shopGood(SHOP_TAB_GARDEN, tipe)) drawToolTipBox(g->name, mx, my);
}

void TMenuShopGarden_BtnBuyAtas::update() {
  cekFrame_Used();
  draw();
}

void TMenuShopGarden_BtnBuyAtas::draw() {
  // The price hides while the button shows its full or sold cell.
  if (currFrame != frame3) drawPrice();
  drawButton();
}

// --- seeds -------------------------------------------------------------------------------------

std::shared_ptr<TMenuShopGarden_BtnBuySeed> TMenuShopGarden_BtnBuySeed::Generate(int seedCode) {
  const ShopSeed* s = nullptr;
  for (const auto& r : kShopSeeds)
    if (r.code == seedCode) s = &r;
  if (!s) return nullptr;
  // Positions 1 to 8 fill the row at -15 and 9 to 16 the row at 100 on the same columns; 17 and 18
  // sit at 118 and 198 on a row at 211. Position 10 is index 9, column 1, so (-44, 100).
  constexpr float kColumns[8] = {-115, -44, 27, 97, 208, 279, 350, 420};
  const int i = s->noUrut - 1;
  float dx, dy;
  if (i < 16) {
    dx = kColumns[i % 8];
    dy = i < 8 ? -15.0f : 100.0f;
  } else {
    dx = i == 16 ? 118.0f : 198.0f;
    dy = 211.0f;
  }
  // The seed's row is made here: tipe is the seed code, the label cell follows the price and sits
  // 45 below the button.
  const ShopGood g{SHOP_TAB_GARDEN, seedCode, "", s->price, seedPriceCell(s->price), 0, 45, dx, dy,
                   "shopgarden_btnBuy_seed", s->firstCell};
  auto b = std::make_shared<TMenuShopGarden_BtnBuySeed>();
  // Position 1 takes name cell 23, right after the goods.
  b->place(g, bgPanelMenuShop_Garden, kFirstSeedNameCell + s->noUrut - 1);
  b->noUrut = s->noUrut;
  b->unlockedState = arrUnlockPlant[i];
  // Offered only when the plant's unlock mark checks out against the seed code.
  b->isAvailable = isCheckValueValid(seedCode, b->unlockedState);
  menuShopGarden_BtnBuySeed_List.addLast(b);
  return b;
}

void TMenuShopGarden_BtnBuySeed::cekMouseEvent(const TMouseTester& probe) {
  shopBuyMouse(*this, probe, moneyState(), [this] { shopPurchase([this] { buyItem(); }); });
}

void TMenuShopGarden_BtnBuySeed::buyItem() {
  // noUrut counts from 1: the seed's own stock is one place lower.
  int(&stock)[2] = arrStockSeed[noUrut - 1];
  const int v = guardedValue(stock) + 1;
  setGuarded(stock, v < 100 ? v : 99);
  // The first seed bought unlocks the second garden once, with a notice, and offers the
  // enlargement button if it is unsold.
  if (!marked(garden2Unlock)) {
    garden2Unlock = MARK_BOUGHT;
    purchaseNotice("GARDEN2_UNLOCKED");
    for (auto b : menuShopGarden_BtnBuyAtas_List)
      if (b->tipe == 3 && b->soldState == 0) showAs(*b, b->frame2, 1);
  }
  moneygame -= hargaBeli;
  if (currLevelName == LEV_GARDEN)
    purchaseSceneStep([] {
      refreshGardenBagPlant();
      saveGarden(2);
    });
}

void TMenuShopGarden_BtnBuySeed::update() {
  // Recomputed every frame: short of money locks, otherwise the unlock mark decides.
  if (moneygame < hargaBeli) {
    showAs(*this, frame1, 0);
  } else {
    const int ok = isCheckValueValid(tipe, unlockedState);
    showAs(*this, ok ? frame2 : frame1, ok);
  }
  // At the cap of 99 the full cell overrides both.
  if (guardedValue(arrStockSeed[noUrut - 1]) > 98) showAs(*this, frame3, 0);
  draw();
}

void TMenuShopGarden_BtnBuySeed::draw() {
  if (isAvailable == 1) drawPrice();
  drawButton();
}

// --- gold tools ----------------------------------------------------------------------------------

std::shared_ptr<TMenuShopTools_BtnBuyTool> TMenuShopTools_BtnBuyTool::Generate(int t) {
  const ShopGood* g = shopGood(SHOP_TAB_TOOLS, t);
  if (!g) return nullptr;
  auto b = std::make_shared<TMenuShopTools_BtnBuyTool>();
  b->place(*g, bgPanelMenuShop_Tools, shopGoodNameCell(SHOP_TAB_TOOLS, t));
  // Only tool rows 1 to 5 exist, so t is 1 to 5 here and the label index stays in range.
  const ShopToolLabel& l = kShopToolLabels[t - 1];
  b->imageItemName = shopPicture("shoptools_itemName");
  b->currFrameItemName = l.nameCell;
  b->xItemName = b->x + l.nameDx;
  b->yItemName = b->y + l.nameDy;
  // A bought gold tool starts sold and unavailable.
  if (marked(arrGoldTool[t - 1])) {
    b->isAvailable = 0;
    b->soldState = MARK_BOUGHT;
  } else {
    b->isAvailable = 1;
    b->soldState = 0;
  }
  menuShopTools_BtnBuyTool_List.addLast(b);
  return b;
}

void TMenuShopTools_BtnBuyTool::cekMouseEvent(const TMouseTester& probe) {
  shopBuyMouse(*this, probe, moneyState(), [this] { shopPurchase([this] { buyItem(); }); });
}

void TMenuShopTools_BtnBuyTool::buyItem() {
  moneygame -= hargaBeli;
  soldState = MARK_BOUGHT;
  isAvailable = 0;
  arrGoldTool[tipe - 1] = MARK_BOUGHT;
  // The gold tool's pictures take the place of the plain ones at once: the
  // watering can's, those of the obstacles the tool clears, and the garden's.
  const int element = tipe - 1;
  // Only the first tool refreshes the watering can; each tool refreshes its own obstacles, and the
  // garden panel only in the garden scene.
  purchaseSceneStep([element] {
    if (element == 0) TBtnWaterCan::ImageKontrol("UPDATE");
    refreshObstacleTools(element);
    if (currLevelName == LEV_GARDEN) refreshGardenPanelPictures();
  });
}

void TMenuShopTools_BtnBuyTool::showToolTip(float mx, float my) {
  const ShopGood* g = shopGood(SHOP_TAB_TOOLS, tipe);
  if (!g) return;
  // The tools on the right keep their box on the screen.
  if (tipe == 2 || tipe == 4 || tipe == 5) drawToolTipBox(g->name, mx - 300.0f, my + 10.0f);
  else drawToolTipBox(g->name, mx, my);
}

void TMenuShopTools_BtnBuyTool::update() {
  // Tools have two looks: frame1 while for sale, frame2 once bought.
  currFrame = isAvailable == 1 ? frame1 : frame2;
  draw();
}

void TMenuShopTools_BtnBuyTool::draw() {
  // The price hides once bought; the name label always draws.
  if (currFrame != frame2) drawPrice();
  gfxDrawImage(imageItemName, xItemName, yItemName, currFrameItemName);
  drawButton();
}

// --- the pens ---------------------------------------------------------------------------------------

void TMenuShopPen_BtnBuy::build(int tab, int t) {
  const ShopGood* g = shopGood(tab, t);
  if (!g) return;
  penTab = tab;
  const PenStores p = penStores(tab);
  place(*g, *p.panel, shopGoodNameCell(tab, t));
  // Enlargement, 1, and machine, 4, read their sold and offer marks; animals, 2, are always
  // available; fodder, 3, once offered. Cells of 2 and 3 come from update.
  switch (t) {
    case 1:
      if (marked(p.owned[1])) {
        soldState = MARK_BOUGHT;
        showAs(*this, frame3, 0);
      } else {
        showAs(*this, marked(p.offers[1]) ? frame2 : frame1, marked(p.offers[1]) ? 1 : 0);
      }
      break;
    case 2: isAvailable = 1; break;
    case 3: isAvailable = marked(p.offers[0]) ? 1 : 0; break;
    case 4:
      if (marked(p.owned[2])) {
        soldState = MARK_BOUGHT;
        showAs(*this, frame3, 0);
      } else {
        showAs(*this, marked(p.offers[0]) ? frame2 : frame1, marked(p.offers[0]) ? 1 : 0);
      }
      break;
  }
}

namespace {
template <class T>
std::shared_ptr<T> generatePenButton(TList<T>& list, int tab, int t) {
  // Checked before allocating, so a tipe without a row adds nothing; the chicken tab builds only 1
  // to 3.
  if (!shopGood(tab, t)) return nullptr;
  auto b = std::make_shared<T>();
  b->build(tab, t);
  list.addLast(b);
  return b;
}
}  // namespace

std::shared_ptr<TMenuShopChicken_BtnBuyChicken> TMenuShopChicken_BtnBuyChicken::Generate(int t) {
  return generatePenButton(menuShopChicken_BtnBuyChicken_List, SHOP_TAB_CHICKEN, t);
}
std::shared_ptr<TMenuShopSheep_BtnBuySheep> TMenuShopSheep_BtnBuySheep::Generate(int t) {
  return generatePenButton(menuShopSheep_BtnBuySheep_List, SHOP_TAB_SHEEP, t);
}
std::shared_ptr<TMenuShopCow_BtnBuyCow> TMenuShopCow_BtnBuyCow::Generate(int t) {
  return generatePenButton(menuShopCow_BtnBuyCow_List, SHOP_TAB_COW, t);
}

namespace {
// The buttons of one pen tab, as the shared pen type.
std::vector<TMenuShopPen_BtnBuy*> penButtons(int tab) {
  // Raw pointers to the list's buttons, valid while the list holds them; any tab but chicken and
  // sheep reads the cow list.
  std::vector<TMenuShopPen_BtnBuy*> out;
  auto take = [&out](auto& list) {
    for (auto b : list) out.push_back(b.get());
  };
  if (tab == SHOP_TAB_CHICKEN) take(menuShopChicken_BtnBuyChicken_List);
  else if (tab == SHOP_TAB_SHEEP) take(menuShopSheep_BtnBuySheep_List);
  else take(menuShopCow_BtnBuyCow_List);
  return out;
}
// Offers only unsold buttons of that tipe, so sold ones keep frame3.
void offerPenButton(int tab, int tipe) {
  for (auto* b : penButtons(tab))
    if (b->tipe == tipe && b->soldState == 0) showAs(*b, b->frame2, 1);
}
}  // namespace

void TMenuShopPen_BtnBuy::cekMouseEvent(const TMouseTester& probe) {
  shopBuyMouse(*this, probe, moneyState(), [this] { shopPurchase([this] { buyItem(); }); });
}

void TMenuShopPen_BtnBuy::buyItem() {
  const PenStores p = penStores(penTab);
  switch (tipe) {
    case 1:
      soldState = MARK_BOUGHT;
      p.owned[1] = MARK_BOUGHT;
      showAs(*this, frame3, 0);
      // In the pen's own scene the pen is enlarged by a queued step; elsewhere capacities are
      // recomputed at once.
      if (currLevelName == p.scene) purchaseSceneStep([] { enlargeRanch(2); });
      else setRanchCapacity();
      break;
    case 2:
      // One animal is added with no cap here; update shows full once the stock reaches capacity.
      setGuarded(p.stock[0], guardedValue(p.stock[0]) + 1);
      // Once animals are owned, fodder and, outside the henhouse, the machine are offered once
      // with a notice; the enlargement offer follows the same way.
      if (guardedValue(p.stock[0]) > 0 && !marked(p.offers[0])) {
        p.offers[0] = MARK_BOUGHT;
        purchaseNotice("FOOD_TOOL_UNLOCKED");
        offerPenButton(penTab, 3);
        if (penTab != SHOP_TAB_CHICKEN) offerPenButton(penTab, 4);
      }
      if (!marked(p.offers[1])) {
        p.offers[1] = MARK_BOUGHT;
        purchaseNotice("RANCH2_UNLOCKED");
        offerPenButton(penTab, 1);
      }
      break;
    // Ten fodder of the pen's kind.
    case 3: addFodderStockValue(p.fodderKind, 10); break;
    case 4:
      soldState = MARK_BOUGHT;
      p.owned[2] = MARK_BOUGHT;
      showAs(*this, frame3, 0);
      break;
  }
  // The price is taken after the stores change, whichever good.
  moneygame -= hargaBeli;
  // Outside the three pen scenes nothing is refreshed or saved here.
  if (!inPenScene()) return;
  // In a pen scene the pen shown takes what concerns it, then is saved.
  const int t = tipe;
  const bool ownScene = currLevelName == p.scene;
  if (penTab == SHOP_TAB_CHICKEN) {
    // Chicken goods act only in the henhouse scene.
    if (!ownScene) return;
    purchaseSceneStep([t] {
      if (t == 2) spawnRanchAnimals();
      if (t == 3) refreshRanchFarmTool();
      saveRanch(2);
    });
    return;
  }
  const bool grassPen = currLevelName == LEV_RANCH_SHEEPFOLD || currLevelName == LEV_RANCH_COWHOUSE;
  // Sheep and cow goods act in either grass pen; the enlargement is left to its step above.
  // Animals spawn and the machine refreshes only in the pen's own scene, fodder in either, both
  // using kind 104.
  if (!grassPen || t < 2) return;
  purchaseSceneStep([t, ownScene] {
    if (t == 2 && ownScene) spawnRanchAnimals();
    if (t == 3 || (t == 4 && ownScene)) refreshRanchFarmTool();
    saveRanch(2);
  });
}

void TMenuShopPen_BtnBuy::update() {
  const PenStores p = penStores(penTab);
  // Only animals, and fodder once offered, change cells here; enlargement and machine keep the
  // cells build and buyItem set.
  const bool tracked = tipe == 2 || (tipe == 3 && marked(p.offers[0]));
  if (tracked) {
    if (moneygame < hargaBeli) showAs(*this, frame1, 0);
    else showAs(*this, frame2, 1);
    // These full checks follow the money check and override it: with capacity 6, six animals show
    // frame3; fodder shows full from 90.
    if (tipe == 2 && guardedValue(p.stock[0]) >= *p.capacity) showAs(*this, frame3, 0);
    if (tipe == 3 && guardedValue(p.stock[1]) > 89) showAs(*this, frame3, 0);
  }
  draw();
}

void TMenuShopPen_BtnBuy::showToolTip(float mx, float my) {
  if (const ShopGood* g = shopGood(penTab, tipe)) drawToolTipBox(g->name, mx, my);
}

void TMenuShopPen_BtnBuy::draw() {
  if (currFrame != frame3) drawPrice();
  drawButton();
}

// --- the tabs' lives ---------------------------------------------------------------------------------

namespace {

template <class T>
void updateTabButtons(const TList<T>& list) {
  for (auto b : list) b->update();
}
template <class T>
void drawTabDialogs(const TList<T>& list) {
  for (auto b : list) b->drawDialogPanel();
}

// A hovered good's name at the pointer, drawn over every button of the tab
// (a later button would hide it): the garden's top goods and the pens'
// while no dialog is open, the tools while not yet gold.
void toolTipOf(TMenuShopSlot_BtnBuySlot&) {}
void toolTipOf(TMenuShopGarden_BtnBuySeed&) {}
void toolTipOf(TMenuShopGarden_BtnBuyAtas& b) {
  // No tooltip while the tab's dialog shows, once sold, or for a button without a tab.
  if (b.isHover == 1 && b.tab && b.tab->isDrawDialogPanel == 0 && b.soldState == 0) b.showToolTip(mouseXf(), mouseYf());
}
void toolTipOf(TMenuShopPen_BtnBuy& b) {
  if (b.isHover == 1 && b.tab && b.tab->isDrawDialogPanel == 0 && b.soldState == 0) b.showToolTip(mouseXf(), mouseYf());
}
void toolTipOf(TMenuShopTools_BtnBuyTool& b) {
  if (b.isHover == 1 && b.soldState == 0) b.showToolTip(mouseXf(), mouseYf());
}
template <class T>
void drawTabToolTips(const TList<T>& list) {
  for (auto b : list) toolTipOf(*b);
}

// The tab's background, the shopkeeper, the money, then its buttons and the
// close and back buttons; each dialog last.
template <class... L>
void updateTab(TBgPanelMenuShop_Tab& panel, const L&... lists) {
  // A hidden tab draws nothing.
  if (panel.isMuncul != 1) return;
  panel.update();
  animJean.update();
  updateMoneyGame();
  (updateTabButtons(lists), ...);
  (drawTabToolTips(lists), ...);
  // On a tab both close and back are drawn.
  for (auto n : menuShopMain_BtnNavigasi_List) n->update();
  (drawTabDialogs(lists), ...);
}

// Tabs share the chooser's left edge.
float shopLeft() { return static_cast<float>(wideOffsetX()); }

}  // namespace

void hapusMenuShopSlot() { menuShopSlot_BtnBuySlot_List.clear(); }
void hapusMenuShopGarden() {
  menuShopGarden_BtnBuyAtas_List.clear();
  menuShopGarden_BtnBuySeed_List.clear();
}
void hapusMenuShopTools() { menuShopTools_BtnBuyTool_List.clear(); }
void hapusMenuShopChicken() { menuShopChicken_BtnBuyChicken_List.clear(); }
void hapusMenuShopSheep() { menuShopSheep_BtnBuySheep_List.clear(); }
void hapusMenuShopCow() { menuShopCow_BtnBuyCow_List.clear(); }

void generateMenuShopSlot() {
  // Each generator clears its list first, so building again adds no duplicates.
  hapusMenuShopSlot();
  bgPanelMenuShop_Slot.init(shopLeft(), 0);
  for (int t = 1; t <= 4; ++t) TMenuShopSlot_BtnBuySlot::Generate(t);
}
void generateMenuShopGarden() {
  hapusMenuShopGarden();
  bgPanelMenuShop_Garden.init(shopLeft(), 0);
  for (int t = 1; t <= 3; ++t) TMenuShopGarden_BtnBuyAtas::Generate(t);
  // Seeds are built in table order.
  for (const auto& s : kShopSeeds) TMenuShopGarden_BtnBuySeed::Generate(s.code);
}
void generateMenuShopTools() {
  hapusMenuShopTools();
  bgPanelMenuShop_Tools.init(shopLeft(), 0);
  for (int t = 1; t <= 5; ++t) TMenuShopTools_BtnBuyTool::Generate(t);
}
void generateMenuShopChicken() {
  hapusMenuShopChicken();
  bgPanelMenuShop_Chicken.init(shopLeft(), 0);
  for (int t = 1; t <= 3; ++t) TMenuShopChicken_BtnBuyChicken::Generate(t);
}
void generateMenuShopSheep() {
  hapusMenuShopSheep();
  bgPanelMenuShop_Sheep.init(shopLeft(), 0);
  for (int t = 1; t <= 4; ++t) TMenuShopSheep_BtnBuySheep::Generate(t);
}
void generateMenuShopCow() {
  hapusMenuShopCow();
  bgPanelMenuShop_Cow.init(shopLeft(), 0);
  for (int t = 1; t <= 4; ++t) TMenuShopCow_BtnBuyCow::Generate(t);
}

void updateMenuShopSlot() { updateTab(bgPanelMenuShop_Slot, menuShopSlot_BtnBuySlot_List); }
void updateMenuShopGarden() {
  updateTab(bgPanelMenuShop_Garden, menuShopGarden_BtnBuyAtas_List, menuShopGarden_BtnBuySeed_List);
}
void updateMenuShopTools() { updateTab(bgPanelMenuShop_Tools, menuShopTools_BtnBuyTool_List); }
void updateMenuShopChicken() { updateTab(bgPanelMenuShop_Chicken, menuShopChicken_BtnBuyChicken_List); }
void updateMenuShopSheep() { updateTab(bgPanelMenuShop_Sheep, menuShopSheep_BtnBuySheep_List); }
void updateMenuShopCow() { updateTab(bgPanelMenuShop_Cow, menuShopCow_BtnBuyCow_List); }

// --- putting a purchase back --------------------------------------------------------------------------

struct ShopButtonsState {
  // Each entry pairs a button with a full copy of its value.
  template <class T>
  using Copies = std::vector<std::pair<std::shared_ptr<T>, T>>;
  Copies<TMenuShopSlot_BtnBuySlot> slots;
  Copies<TMenuShopGarden_BtnBuyAtas> top;
  Copies<TMenuShopGarden_BtnBuySeed> seeds;
  Copies<TMenuShopTools_BtnBuyTool> tools;
  Copies<TMenuShopChicken_BtnBuyChicken> chicken;
  Copies<TMenuShopSheep_BtnBuySheep> sheep;
  Copies<TMenuShopCow_BtnBuyCow> cow;
};

namespace {
template <class T>
void copyList(const TList<T>& list, ShopButtonsState::Copies<T>& out) {
  for (auto b : list) out.emplace_back(b, *b);
}
template <class T>
void putBack(const ShopButtonsState::Copies<T>& copies) {
  // The copy is assigned into the same object, so the lists keep the same buttons; buttons added
  // after saving are untouched.
  for (const auto& [b, v] : copies) *b = v;
}
}  // namespace

// Copies every tab's buttons; money and profile marks are not part of this state.
std::shared_ptr<ShopButtonsState> saveShopButtons() {
  auto s = std::make_shared<ShopButtonsState>();
  copyList(menuShopSlot_BtnBuySlot_List, s->slots);
  copyList(menuShopGarden_BtnBuyAtas_List, s->top);
  copyList(menuShopGarden_BtnBuySeed_List, s->seeds);
  copyList(menuShopTools_BtnBuyTool_List, s->tools);
  copyList(menuShopChicken_BtnBuyChicken_List, s->chicken);
  copyList(menuShopSheep_BtnBuySheep_List, s->sheep);
  copyList(menuShopCow_BtnBuyCow_List, s->cow);
  return s;
}

void restoreShopButtons(const ShopButtonsState& s) {
  putBack(s.slots);
  putBack(s.top);
  putBack(s.seeds);
  putBack(s.tools);
  putBack(s.chicken);
  putBack(s.sheep);
  putBack(s.cow);
}
