// The profile menus: list, new player and delete confirmation.
#pragma once
#include <string>

#include "platform/lst.h"

struct TMouseTester;

void generatePanelMenuProfile();
// The panels take the profile list.
void loadPanelMenuProfile();

// The button under the title with the current profile's name.
struct TBtnChangePlayer {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TBtnChangePlayer btnChangePlayer;

// The profile list with its buttons and one selection mark per slot.
struct TBgPanelMenuProfile_List {
  int isMuncul = 0;
};
extern TBgPanelMenuProfile_List bgPanelMenuProfileList;
struct TBtnPanelMenuProfile_List {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelMenuProfile_List> btnPanelMenuProfileList_List;
struct TMenuProfilSelectionMark {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TMenuProfilSelectionMark> menuProfilSelectionMark_List;

// The new-player panel and the delete confirmation, each with its two buttons.
struct TBgPanelMenuProfile_NewPlayer {
  int isMuncul = 0;
};
extern TBgPanelMenuProfile_NewPlayer bgPanelMenuProfile_NewPlayer;
struct TBtnPanelMenuProfile_NewPlayer {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelMenuProfile_NewPlayer> btnPanelMenuProfile_NewPlayer_List;
struct TBgPanelMenuProfile_DeleteConfirm {
  int isMuncul = 0;
};
extern TBgPanelMenuProfile_DeleteConfirm bgPanelMenuProfile_DeleteConfirm;
struct TBtnPanelMenuProfile_DeleteConfirm {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelMenuProfile_DeleteConfirm> btnPanelMenuProfile_DeleteConfirm_List;

#include "shell/asset_slots.h"

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuProfilPanel = assetSlot("menuProfilPanel");
inline int& imageMenuProfilSelectionMark = assetSlot("menuProfilSelectionMark");
inline int& imageMenuProfil_Btn = assetSlot("menuProfil_Btn");
inline int& imageMenuProfil_NewPlayer_Panel = assetSlot("menuProfil_NewPlayer_Panel");
