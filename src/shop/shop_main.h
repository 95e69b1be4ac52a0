// The shop's frame and its tab chooser.
#pragma once
#include "shell/asset_action.h"
#include <string>

#include "platform/lst.h"

struct TMouseTester;

struct TBgPanelMenuShop_Main {
  int isMuncul = 0;      // the tab chooser shows
  int isShopAktif = 0;   // the shop is open and has the mouse alone
};
extern TBgPanelMenuShop_Main bgPanelMenuShop_Main;

// The tab backgrounds; isDrawDialogPanel while one of the tab's buy dialogs is open.
struct TBgPanelMenuShop_Slot {
  int isMuncul = 0, isDrawDialogPanel = 0;
};
struct TBgPanelMenuShop_Garden {
  int isMuncul = 0, isDrawDialogPanel = 0;
};
struct TBgPanelMenuShop_Tools {
  int isMuncul = 0, isDrawDialogPanel = 0;
};
struct TBgPanelMenuShop_Chicken {
  int isMuncul = 0, isDrawDialogPanel = 0;
};
struct TBgPanelMenuShop_Sheep {
  int isMuncul = 0, isDrawDialogPanel = 0;
};
struct TBgPanelMenuShop_Cow {
  int isMuncul = 0, isDrawDialogPanel = 0;
};
extern TBgPanelMenuShop_Slot bgPanelMenuShop_Slot;
extern TBgPanelMenuShop_Garden bgPanelMenuShop_Garden;
extern TBgPanelMenuShop_Tools bgPanelMenuShop_Tools;
extern TBgPanelMenuShop_Chicken bgPanelMenuShop_Chicken;
extern TBgPanelMenuShop_Sheep bgPanelMenuShop_Sheep;
extern TBgPanelMenuShop_Cow bgPanelMenuShop_Cow;

// The chooser's tab buttons and the close and back buttons.
struct TBtnPanelMenuShop_Main {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelMenuShop_Main> btnPanelMenuShop_Main_List;
struct TMenuShopMain_BtnNavigasi {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TMenuShopMain_BtnNavigasi> menuShopMain_BtnNavigasi_List;

// The tabs' buy buttons; each runs its own buy dialog.
struct TMenuShopSlot_BtnBuySlot {
  void cekMouseEvent(const TMouseTester& probe);
};
struct TMenuShopGarden_BtnBuyAtas {
  void cekMouseEvent(const TMouseTester& probe);
};
struct TMenuShopGarden_BtnBuySeed {
  void cekMouseEvent(const TMouseTester& probe);
};
struct TMenuShopTools_BtnBuyTool {
  void cekMouseEvent(const TMouseTester& probe);
};
struct TMenuShopChicken_BtnBuyChicken {
  void cekMouseEvent(const TMouseTester& probe);
};
struct TMenuShopSheep_BtnBuySheep {
  void cekMouseEvent(const TMouseTester& probe);
};
struct TMenuShopCow_BtnBuyCow {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TMenuShopSlot_BtnBuySlot> menuShopSlot_BtnBuySlot_List;
extern TList<TMenuShopGarden_BtnBuyAtas> menuShopGarden_BtnBuyAtas_List;
extern TList<TMenuShopGarden_BtnBuySeed> menuShopGarden_BtnBuySeed_List;
extern TList<TMenuShopTools_BtnBuyTool> menuShopTools_BtnBuyTool_List;
extern TList<TMenuShopChicken_BtnBuyChicken> menuShopChicken_BtnBuyChicken_List;
extern TList<TMenuShopSheep_BtnBuySheep> menuShopSheep_BtnBuySheep_List;
extern TList<TMenuShopCow_BtnBuyCow> menuShopCow_BtnBuyCow_List;
void ImageKontrolMenuShop(AssetAction mode);
// Builds the whole shop.
void generateMenuShop();
// 1 opens the shop, 2 closes it.
void setMenuShopAktif(int mode);
// Every frame of the scenes that hold the shop: draws and runs it while open.
void updateMenuShop();
