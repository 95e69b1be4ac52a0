// The level-selection panel of the side modes.
#pragma once

#include "platform/lst.h"

struct TMouseTester;

void cekBackToSelectionPanel();

struct TBgSelectionPanel {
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

// 1 opens the panel, 2 closes and unloads it, 3 returns to the main menu.
void setSelectionPanelAktif(int k);
// A request to reopen a selection panel (kind 2-8) after the next main-menu entry.
void setBackToSelectionPanel(int flag, int kind);
extern int isBackToSelectionPanel;
extern int backToSelectionPanelKind;
