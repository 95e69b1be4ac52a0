// The bonus wallpapers panel and the credits panel of the main menu.
#pragma once

// Builds the bonus panel (wallpaper thumbnails and its buttons).
void generateBonusPanel();
// 1 shows the bonus panel, 2 hides it.
void tampilBonusPanel(int mode);
// Every main-menu frame: draws and runs the bonus panel while it shows.
void updateBonusPanel();
// Every main-menu frame: draws the credits while they show.
void updatePanelCredit();
// Builds the credits panel (opened from the options in the main menu).
void generatePanelCredit();
// 1 shows the credits panel and gives it the mouse, 0 hides it.
void setPanelCreditAktif(int k);
