// What every shop tab shares: the tab backgrounds, the buy dialog of each
// buy button, its click rules, and the purchase that is kept only once the
// profile is written.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/inp.h"
#include "shell/button_click.h"
#include "shell/mouse_tester.h"

// A shop picture by its file stem (0 while the shop is not loaded).
int shopPicture(std::string_view stem);

// One tab's background: picture, money panel and whether a buy dialog is
// open on it.
struct TBgPanelMenuShop_Tab {
  float x = 0, y = 0;
  int image = 0;
  int isMuncul = 0;
  float xPnlBawah = 0, yPnlBawah = 0;
  int imagePnlBawah = 0;
  int isDrawDialogPanel = 0;
  int tipeBtn = 0;
  // A dialog's button took this frame's click: the buy button under it
  // must not take the same click and open a dialog of its own.
  int isDialogAnswered = 0;

  void update() {
    isDialogAnswered = 0;
    draw();
  }
  void draw();
  // The centre of the background.
  float cx() const;
  float cy() const;

 protected:
  void initWith(float px, float py, std::string_view background);
};
struct TBgPanelMenuShop_Slot : TBgPanelMenuShop_Tab {
  void init(float px, float py);
};
struct TBgPanelMenuShop_Garden : TBgPanelMenuShop_Tab {
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;
  void init(float px, float py);
};
struct TBgPanelMenuShop_Tools : TBgPanelMenuShop_Tab {
  void init(float px, float py);
};
struct TBgPanelMenuShop_Chicken : TBgPanelMenuShop_Tab {
  void init(float px, float py);
};
struct TBgPanelMenuShop_Sheep : TBgPanelMenuShop_Tab {
  void init(float px, float py);
};
struct TBgPanelMenuShop_Cow : TBgPanelMenuShop_Tab {
  void init(float px, float py);
};
extern TBgPanelMenuShop_Slot bgPanelMenuShop_Slot;
extern TBgPanelMenuShop_Garden bgPanelMenuShop_Garden;
extern TBgPanelMenuShop_Tools bgPanelMenuShop_Tools;
extern TBgPanelMenuShop_Chicken bgPanelMenuShop_Chicken;
extern TBgPanelMenuShop_Sheep bgPanelMenuShop_Sheep;
extern TBgPanelMenuShop_Cow bgPanelMenuShop_Cow;
// True while any tab shows a dialog (the close and back buttons stand still).
bool anyShopDialogOpen();

// A dialog's small standard button (Yes, No; Yes shows as OK in a notice).
struct TShopDialogBtn {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1, isDiklik = 0;
};

// The buy dialog every buy button carries: a confirmation (Yes, No) or the
// not-enough-money notice (OK alone).
struct TShopBuyDialog {
  float xDialogPanel = 0, yDialogPanel = 0;
  int imageDialogPanel = 0;
  int isDrawDialogPanel = 0;
  TShopDialogBtn yes, no;
  float xDialogText = 0, yDialogText = 0;
  int imageDialogText = 0, currFrameDialogText = 0;
  std::string tipeDialogText = "BUY_CONFIRM";
  TBgPanelMenuShop_Tab* tab = nullptr;   // the tab the button stands on
  // What the question is about: the good's name over it and its price tag
  // under the coin beside it (the button itself may stand under the dialog).
  float xDialogItem = 0, yDialogItem = 0;
  int imageDialogItem = 0, currFrameDialogItem = 0;
  float xDialogPrice = 0, yDialogPrice = 0;
  int imageDialogPrice = 0, currFrameDialogPrice = 0;

  // Places the dialog on its tab, closed, as a confirmation, naming the
  // good by its cell of the names strip and its price by its price label.
  void initDialog(TBgPanelMenuShop_Tab& onTab, int itemCell, int priceCell);
  void setTipeDialog(const std::string& text, int open);
  void drawDialogPanel();
};

// What a buy button is this frame, for the click rules.
enum class BuyState {
  Buyable,       // Yes buys
  ShortOfMoney,  // offered but too dear: the notice
  Inert,         // neither: hover only, no click
};

// The click rules shared by every buy button: hover and click open the
// confirmation or the notice; with its dialog open only Yes, No or OK
// answer. Yes buys through `buy` only while the button is buyable this very
// frame; a dialog left open on a button no longer buyable just closes.
template <class B>
void shopBuyMouse(B& b, const TMouseTester& probe, BuyState state, const std::function<void()>& buy);

// One purchase as one transaction: `change` makes the profile changes (and
// the button's), queueing its notices and scene steps; then the profile is
// saved once. Saved: the notices are printed and the scene steps run.
// Not saved: every shop value and button is put back as it was, nothing is
// printed and no scene step runs. True when the purchase stands.
bool shopPurchase(const std::function<void()>& change);
// From inside a purchase: a developer line printed once the save is written.
void purchaseNotice(const std::string& line);
// From inside a purchase: a scene step run once the save is written.
void purchaseSceneStep(std::function<void()> step);

// --- the click rules -----------------------------------------------------------------

bool shopDialogButton(TShopDialogBtn& btn, const TMouseTester& probe);

template <class B>
void shopBuyMouse(B& b, const TMouseTester& probe, BuyState state, const std::function<void()>& buy) {
  if (b.isDrawDialogPanel == 1) {
    b.isHover = 0;
    const bool notice = b.tipeDialogText == "NOT_ENOUGH_MONEY";
    if (shopDialogButton(b.yes, probe)) {
      if (!notice && state == BuyState::Buyable) buy();
      b.setTipeDialog(b.tipeDialogText, 0);
      if (b.tab) b.tab->isDialogAnswered = 1;
      return;
    }
    if (!notice && shopDialogButton(b.no, probe)) {
      b.setTipeDialog("BUY_CONFIRM", 0);
      if (b.tab) b.tab->isDialogAnswered = 1;
    }
    return;
  }
  if ((b.tab && (b.tab->isDrawDialogPanel == 1 || b.tab->isDialogAnswered == 1)) ||
      !probe.hits(b.image, static_cast<float>(b.x), static_cast<float>(b.y), b.currFrame)) {
    b.isHover = 0;
    b.isDiklik = 0;
    return;
  }
  // Hovered whatever the state (the tooltip names what is not for sale).
  b.isHover = 1;
  if (state == BuyState::Inert) {
    b.isDiklik = 0;
    return;
  }
  if (inpMouseDown(MOUSE_LEFT)) {
    b.isHover = 0;
    b.isDiklik = 1;
  }
  if (inpMouseHit(MOUSE_LEFT) && b.isDiklik == 1) {
    b.isDiklik = 0;
    b.isHover = 0;
    sndPlaySound(soundButton1, sfxChannelCommon);
    b.setTipeDialog(state == BuyState::Buyable ? "BUY_CONFIRM" : "NOT_ENOUGH_MONEY", 1);
  }
}
