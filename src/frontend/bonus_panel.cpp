// The bonus wallpapers panel and the credits panel of the main menu.
#include "frontend/bonus_panel.h"

#include "shell/pending.h"

// Nothing is built and nothing shows, so no invisible panel takes the mouse.
void generateBonusPanel() { PENDING("bonus panel"); }
void tampilBonusPanel(int) { PENDING("bonus panel"); }
void updateBonusPanel() { PENDING("bonus panel"); }
void updatePanelCredit() { PENDING("credits panel"); }
// No flag is set: a credits panel with nothing built must not take the
// options panel's mouse.
void generatePanelCredit() { PENDING("credits panel"); }
void setPanelCreditAktif(int) { PENDING("credits panel"); }
