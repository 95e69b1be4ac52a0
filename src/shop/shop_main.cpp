// The shop's frame and its tab chooser.
#include "shop/shop_main.h"

TBgPanelMenuShop_Main bgPanelMenuShop_Main;

#include "shell/pending.h"

void ImageKontrolMenuShop(AssetAction) { PENDING("shop pictures"); }

TBgPanelMenuShop_Slot bgPanelMenuShop_Slot;
TBgPanelMenuShop_Garden bgPanelMenuShop_Garden;
TBgPanelMenuShop_Tools bgPanelMenuShop_Tools;
TBgPanelMenuShop_Chicken bgPanelMenuShop_Chicken;
TBgPanelMenuShop_Sheep bgPanelMenuShop_Sheep;
TBgPanelMenuShop_Cow bgPanelMenuShop_Cow;
TList<TBtnPanelMenuShop_Main> btnPanelMenuShop_Main_List;
TList<TMenuShopMain_BtnNavigasi> menuShopMain_BtnNavigasi_List;
TList<TMenuShopSlot_BtnBuySlot> menuShopSlot_BtnBuySlot_List;
TList<TMenuShopGarden_BtnBuyAtas> menuShopGarden_BtnBuyAtas_List;
TList<TMenuShopGarden_BtnBuySeed> menuShopGarden_BtnBuySeed_List;
TList<TMenuShopTools_BtnBuyTool> menuShopTools_BtnBuyTool_List;
TList<TMenuShopChicken_BtnBuyChicken> menuShopChicken_BtnBuyChicken_List;
TList<TMenuShopSheep_BtnBuySheep> menuShopSheep_BtnBuySheep_List;
TList<TMenuShopCow_BtnBuyCow> menuShopCow_BtnBuyCow_List;

void TBtnPanelMenuShop_Main::cekMouseEvent(const TMouseTester&) { PENDING("shop tab buttons"); }
void TMenuShopMain_BtnNavigasi::cekMouseEvent(const TMouseTester&) { PENDING("shop close and back buttons"); }
void TMenuShopSlot_BtnBuySlot::cekMouseEvent(const TMouseTester&) { PENDING("shop: weapon-bag slots"); }
void TMenuShopGarden_BtnBuyAtas::cekMouseEvent(const TMouseTester&) { PENDING("shop: garden goods"); }
void TMenuShopGarden_BtnBuySeed::cekMouseEvent(const TMouseTester&) { PENDING("shop: garden seeds"); }
void TMenuShopTools_BtnBuyTool::cekMouseEvent(const TMouseTester&) { PENDING("shop: gold tools"); }
void TMenuShopChicken_BtnBuyChicken::cekMouseEvent(const TMouseTester&) { PENDING("shop: henhouse goods"); }
void TMenuShopSheep_BtnBuySheep::cekMouseEvent(const TMouseTester&) { PENDING("shop: sheepfold goods"); }
void TMenuShopCow_BtnBuyCow::cekMouseEvent(const TMouseTester&) { PENDING("shop: cowhouse goods"); }
// Nothing is built and nothing opens, so no invisible shop takes the mouse.
void generateMenuShop() { PENDING("shop"); }
void setMenuShopAktif(int) { PENDING("shop"); }
void updateMenuShop() { PENDING("shop"); }
