// The level-selection panel of the side modes.
#include "frontend/level_selection.h"

#include "shell/pending.h"

TBgSelectionPanel bgSelectionPanel;
TList<TBtnSelectionPanel> btnSelectionPanel_List;
TList<TSelectionPanel_BtnNavigasi> selectionPanel_BtnNavigasi_List;
void TBtnSelectionPanel::cekMouseEvent(const TMouseTester&) { PENDING("level-selection cards"); }
void TSelectionPanel_BtnNavigasi::cekMouseEvent(const TMouseTester&) { PENDING("level-selection close button"); }

int isBackToSelectionPanel = 0;
int backToSelectionPanelKind = 0;

// Builds nothing yet: the panel keeps no picture, so the menu never opens it.
void generateSelectionPanel(int, int) { PENDING("level-selection panel"); }
void updateSelectionPanel() { PENDING("level-selection panel"); }

void setSelectionPanelAktif(int k) {
  PENDING("level-selection panel");
  if (k == 2) {
    bgSelectionPanel.isMuncul = 0;
    bgSelectionPanel.isSelectionPanelAktif = 0;
  }
}

void setBackToSelectionPanel(int flag, int kind) {
  isBackToSelectionPanel = flag;
  backToSelectionPanelKind = kind;
}
