// The options panel's frame in the battle and the menu.
#pragma once
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

void updatePanelMenuOption();

struct TBgPanelMenuOption {
  int isMuncul = 0;
};
extern TBgPanelMenuOption bgPanelMenuOption;

struct TCBFullScreenMenuOption {
  int currFrame = 1;   // 1 ticked
  // Right Alt with Enter: full screen or window, saved at once.
  void SetFullscreen_HotKey();
  void cekMouseEvent(const TMouseTester& probe);
};
extern TCBFullScreenMenuOption cbFullScreenMenuOption;

// Apply, cancel and credits.
struct TBtnPanelMenuOption {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelMenuOption> btnPanelMenuOption_List;

void generatePanelMenuOption();
// The main menu's options button: shows the panel.
void showPanelMenuOption();
// The panel takes the values read from the option file.
void loadPanelMenuOption();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuOptionPanel = assetSlot("menuOptionPanel");
inline int& imageMenuOptionCheckBox = assetSlot("menuOptionCheckBox");
inline int& imageMenuOptionSliderMover = assetSlot("menuOptionSliderMover");
