// The level-selection panel of the side modes.
#pragma once

#include "platform/lst.h"

struct TMouseTester;

void cekBackToSelectionPanel();

struct TBgSelectionPanel {
  int image = 0;   // the panel's picture, 0 while it is not built
  int isMuncul = 0;
  int isSelectionPanelAktif = 0;
};
extern TBgSelectionPanel bgSelectionPanel;
// The cards and the close button.
struct TBtnSelectionPanel {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnSelectionPanel> btnSelectionPanel_List;
struct TSelectionPanel_BtnNavigasi {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TSelectionPanel_BtnNavigasi> selectionPanel_BtnNavigasi_List;

// Builds the panel of a mode (its first extra or special game for those two).
void generateSelectionPanel(int mode, int modeSpecial);
// Every main-menu frame: draws and runs the panel while it shows.
void updateSelectionPanel();
// 1 opens the panel, 2 closes and unloads it, 3 returns to the main menu.
void setSelectionPanelAktif(int k);
// A request to reopen a selection panel (kind 2-8) after the next main-menu entry.
void setBackToSelectionPanel(int flag, int kind);
extern int isBackToSelectionPanel;
extern int backToSelectionPanelKind;
