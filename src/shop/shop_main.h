// The shop's frame: the tab chooser, the shopkeeper, the close and back
// buttons, the shop's pictures and music, and opening and closing it.
#pragma once
#include <memory>
#include <string_view>

#include "platform/lst.h"
#include "shop/shop_tabs.h"

struct TMouseTester;

// The chooser background and the shop's master flags.
struct TBgPanelMenuShop_Main {
  float x = 0, y = 0;
  int image = 0;
  int imageWSKiri = 0, imageWSKanan = 0;
  int isMuncul = 0;      // the tab chooser shows
  int isShopAktif = 0;   // the shop is open and has the mouse alone
  int tipeBtn = 0;

  void update() { draw(); }
  void draw();
  // "LOAD" fills every empty shop slot (the side pictures only for kind 2,
  // the wide layout) and the shop music; "UNLOAD" empties every shop list,
  // releases every picture and the music. Other commands do nothing.
  static void ImageKontrol(int kind, std::string_view command);
  static void init(float x, float y);
};
extern TBgPanelMenuShop_Main bgPanelMenuShop_Main;

// The shopkeeper, on the chooser and on every tab.
struct TAnimJean {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, maxFrame = 1, state = 0;
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;
  void update() { draw(); }
  void draw();
  static void init();
};
extern TAnimJean animJean;

// A tab button of the chooser with its illustration.
struct TBtnPanelMenuShop_Main {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;   // ShopTab
  int isDiklik = 0;
  float xSubBG = 0, ySubBG = 0;
  int imageSubBG = 0;
  int currFrameSubBG = 0;   // 0 locked look, 1 open look
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;

  void cekMouseEvent(const TMouseTester& probe);
  void update() { draw(); }
  void draw();
  static std::shared_ptr<TBtnPanelMenuShop_Main> Generate(int tipe);
};
extern TList<TBtnPanelMenuShop_Main> btnPanelMenuShop_Main_List;

// Close (1) and back to the chooser (2).
struct TMenuShopMain_BtnNavigasi {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0;
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;

  void cekMouseEvent(const TMouseTester& probe);
  void update() { draw(); }
  void draw();
  static std::shared_ptr<TMenuShopMain_BtnNavigasi> Generate(int tipe);
};
extern TList<TMenuShopMain_BtnNavigasi> menuShopMain_BtnNavigasi_List;

// Builds the whole shop from the current profile.
void generateMenuShop();
// 1 opens the shop, 2 closes it.
void setMenuShopAktif(int mode);
// Every frame of the scenes that hold the shop: draws it while open.
void updateMenuShop();
// The seven money digits move to the shop (2) or back to the farm HUD (1).
void setPosMoneyGame(int mode);
// Empties the chooser's and the navigation lists.
void hapusMenuShopMain();
// The layout the shop loads: 2 wide, 1 narrow.
int shopLayoutKind();
