// The weapon-choice panel before the fight.
#pragma once
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

struct TBgPanelPilihSenjata {
  int isMuncul = 0;       // shown
  int isAllowClick = 0;   // the tiles react
  int isSeeFarm = 0;      // the player is looking at the field
  // Hidden and not clickable; the tiles reassigned for the level.
  void reInit();
  // 1 opens; 0 closes, refused while fewer bags than slots stand.
  void kontrolPanel(int show);
};
extern TBgPanelPilihSenjata bgPanelPilihSenjata;
// The panel's weapon tiles and buttons.
struct TBtnPanelPilihSenjata {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelPilihSenjata> btnPanelPilihSenjata_List;

void updatePanelPilihSenjata();
void generatePanelPilihSenjata();
// A bag given back from the panel shows its weapon's tile again.
void showWeaponTileAgain(int bagCode);
// Closes the panel when it shows.
void closePanelPilihSenjata();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imagePanelPilihSenjata_BG = assetSlot("panelPilihSenjata_BG");
inline int& imageBtnUnlockedWeapon = assetSlot("btnUnlockedWeapon");
inline int& imageWeaponSelect_btnClose = assetSlot("weaponSelect_btnClose");
inline int& imageWeaponSelect_btnBio = assetSlot("weaponSelect_btnBio");
inline int& imageBtnPanelPilihSenjata = assetSlot("btnPanelPilihSenjata");
inline int& imageWeaponSelect_btnArrow = assetSlot("weaponSelect_btnArrow");
