// The profile menus: list, new player and delete confirmation.
#include "frontend/profile_menus.h"

#include "shell/pending.h"

TBtnChangePlayer btnChangePlayer;
TBgPanelMenuProfile_List bgPanelMenuProfileList;
TList<TBtnPanelMenuProfile_List> btnPanelMenuProfileList_List;
TList<TMenuProfilSelectionMark> menuProfilSelectionMark_List;
TBgPanelMenuProfile_NewPlayer bgPanelMenuProfile_NewPlayer;
TList<TBtnPanelMenuProfile_NewPlayer> btnPanelMenuProfile_NewPlayer_List;
TBgPanelMenuProfile_DeleteConfirm bgPanelMenuProfile_DeleteConfirm;
TList<TBtnPanelMenuProfile_DeleteConfirm> btnPanelMenuProfile_DeleteConfirm_List;

void TBtnChangePlayer::cekMouseEvent(const TMouseTester&) { PENDING("change-player button"); }
void TBtnPanelMenuProfile_List::cekMouseEvent(const TMouseTester&) { PENDING("profile list buttons"); }
void TMenuProfilSelectionMark::cekMouseEvent(const TMouseTester&) { PENDING("profile selection marks"); }
void TBtnPanelMenuProfile_NewPlayer::cekMouseEvent(const TMouseTester&) { PENDING("new-player buttons"); }
void TBtnPanelMenuProfile_DeleteConfirm::cekMouseEvent(const TMouseTester&) { PENDING("delete confirmation buttons"); }

void generatePanelMenuProfile() { PENDING("profile menus"); }
void loadPanelMenuProfile() { PENDING("profile menus"); }
