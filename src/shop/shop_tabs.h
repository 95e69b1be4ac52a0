// The shop's six tabs: their buy buttons, the goods and prices, and each
// tab's build, update and clear.
#pragma once
#include <memory>
#include <string>

#include "kinds/weapons.h"
#include "platform/lst.h"
#include "shop/shop_buy.h"

// The chooser's tab numbers.
enum ShopTab { SHOP_TAB_SLOT = 1, SHOP_TAB_GARDEN, SHOP_TAB_TOOLS, SHOP_TAB_CHICKEN, SHOP_TAB_SHEEP, SHOP_TAB_COW };

// One row of the goods table: where the button and its price label stand
// (offsets from the tab's centre and from the button), its strip and first
// cell (unavailable, then available, then sold or full), and its price.
struct ShopGood {
  int tab, tipe;
  const char* name;   // the tooltip ("" for the slots)
  int price;
  int labelCell;
  float labelDx, labelDy;
  float dx, dy;
  const char* strip;  // file stem of the button strip
  int firstCell;
};
// The goods of the five tabs other than the seeds, in build order per tab.
extern const ShopGood kShopGoods[23];
const ShopGood* shopGood(int tab, int tipe);
// A good's name in the buy dialog is a cell of one strip: the goods' rows in
// their order, then the seeds by `noUrut`.
int shopGoodNameCell(int tab, int tipe);
constexpr int kFirstSeedNameCell = 23;

// The seeds in build order: `noUrut` is the place in arrUnlockPlant and
// arrStockSeed (noUrut - 1).
struct ShopSeed {
  int noUrut, code, price, firstCell;
};
extern const ShopSeed kShopSeeds[18];
// The price label cell of a seed price.
int seedPriceCell(int price);
// Gold-tool labels: name cell and offset, price offset.
struct ShopToolLabel {
  int nameCell;
  float nameDx, nameDy, priceDx, priceDy;
};
extern const ShopToolLabel kShopToolLabels[5];
// The weapon-bag codes whose unlock entry arrUnlockWeapon holds, in its order.
extern const int kWeaponUnlockCodes[kPanelWeapons];
// How many weapons are unlocked (entries that verify against their code).
int unlockedWeaponCount();

// The fields every buy button shares before its own and its dialog's.
struct TShopBuyButton : TShopBuyDialog {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int frame1 = 0, frame2 = 1, frame3 = 2;   // unavailable, available, sold or full
  int tipe = 0, hargaBeli = 0;
  int isDiklik = 0, isHover = 0, isAvailable = 0, soldState = 0;
  float xItemPrice = 0, yItemPrice = 0;
  int imageItemPrice = 0, currFrameItemPrice = 0;
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;

  // Offered, not sold: buyable when the money covers it, else the notice.
  BuyState moneyState() const;
  void drawPrice() const;
  void drawButton() const;

 protected:
  // Takes a goods row: picture, cells, price and label on its tab, and the
  // good's name cell for its dialog.
  void place(const ShopGood& g, TBgPanelMenuShop_Tab& onTab, int nameCell);
};

struct TMenuShopSlot_BtnBuySlot : TShopBuyButton {
  // A click opens nothing until this many weapons are unlocked.
  int weaponsNeeded() const { return tipe + 5; }
  void cekMouseEvent(const TMouseTester& probe);
  void buyItem();
  void update();
  void draw();
  static std::shared_ptr<TMenuShopSlot_BtnBuySlot> Generate(int tipe);
};
struct TMenuShopGarden_BtnBuyAtas : TShopBuyButton {
  void cekMouseEvent(const TMouseTester& probe);
  void buyItem();
  // Available, unaffordable or full from money and stock; `fullAt` is the
  // stock from which the item is full.
  void cekFrame(int fullAt);
  void cekFrame_Buy() { cekFrame(99); }
  void cekFrame_Used() { cekFrame(90); }
  void showToolTip(float mx, float my);
  void update();
  void draw();
  static std::shared_ptr<TMenuShopGarden_BtnBuyAtas> Generate(int tipe);
};
struct TMenuShopGarden_BtnBuySeed : TShopBuyButton {
  int noUrut = 0;          // 1-18
  int unlockedState = 0;   // the seed's unlock entry, read at build
  void cekMouseEvent(const TMouseTester& probe);
  void buyItem();
  void update();
  void draw();
  static std::shared_ptr<TMenuShopGarden_BtnBuySeed> Generate(int seedCode);
};
struct TMenuShopTools_BtnBuyTool : TShopBuyButton {
  float xItemName = 0, yItemName = 0;
  int imageItemName = 0, currFrameItemName = 0;
  void cekMouseEvent(const TMouseTester& probe);
  void buyItem();
  void update();
  void draw();
  void showToolTip(float mx, float my);
  static std::shared_ptr<TMenuShopTools_BtnBuyTool> Generate(int tipe);
};
// The three pens' goods: 1 enlargement, 2 animal, 3 fodder, 4 machine.
struct TMenuShopPen_BtnBuy : TShopBuyButton {
  int penTab = 0;   // SHOP_TAB_CHICKEN, _SHEEP or _COW
  void cekMouseEvent(const TMouseTester& probe);
  void buyItem();
  void update();
  void draw();
  void showToolTip(float mx, float my);
  // Takes the goods row of (tab, tipe) and its state from the profile.
  void build(int tab, int tipe);
};
struct TMenuShopChicken_BtnBuyChicken : TMenuShopPen_BtnBuy {
  static std::shared_ptr<TMenuShopChicken_BtnBuyChicken> Generate(int tipe);
};
struct TMenuShopSheep_BtnBuySheep : TMenuShopPen_BtnBuy {
  static std::shared_ptr<TMenuShopSheep_BtnBuySheep> Generate(int tipe);
};
struct TMenuShopCow_BtnBuyCow : TMenuShopPen_BtnBuy {
  static std::shared_ptr<TMenuShopCow_BtnBuyCow> Generate(int tipe);
};
extern TList<TMenuShopSlot_BtnBuySlot> menuShopSlot_BtnBuySlot_List;
extern TList<TMenuShopGarden_BtnBuyAtas> menuShopGarden_BtnBuyAtas_List;
extern TList<TMenuShopGarden_BtnBuySeed> menuShopGarden_BtnBuySeed_List;
extern TList<TMenuShopTools_BtnBuyTool> menuShopTools_BtnBuyTool_List;
extern TList<TMenuShopChicken_BtnBuyChicken> menuShopChicken_BtnBuyChicken_List;
extern TList<TMenuShopSheep_BtnBuySheep> menuShopSheep_BtnBuySheep_List;
extern TList<TMenuShopCow_BtnBuyCow> menuShopCow_BtnBuyCow_List;

// Per tab: build (clear, the panel's init, the buttons), update (only while
// the tab shows) and clear.
void generateMenuShopSlot();
void generateMenuShopGarden();
void generateMenuShopTools();
void generateMenuShopChicken();
void generateMenuShopSheep();
void generateMenuShopCow();
void updateMenuShopSlot();
void updateMenuShopGarden();
void updateMenuShopTools();
void updateMenuShopChicken();
void updateMenuShopSheep();
void updateMenuShopCow();
void hapusMenuShopSlot();
void hapusMenuShopGarden();
void hapusMenuShopTools();
void hapusMenuShopChicken();
void hapusMenuShopSheep();
void hapusMenuShopCow();

// Every shop button's value, for putting a purchase back.
struct ShopButtonsState;
std::shared_ptr<ShopButtonsState> saveShopButtons();
void restoreShopButtons(const ShopButtonsState& s);
