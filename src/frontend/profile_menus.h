// The profile menus: the change-player button, the profile list, the new
// player's name entry and the delete confirmation.
#pragma once
#include <memory>
#include <string>

#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shell/asset_slots.h"
#include "shell/mouse_tester.h"

// Under the title: opens the profile list; shows the current name.
struct TBtnChangePlayer {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, upFrame = 0, overFrame = 1, downFrame = 0;
  int isDiklik = 0;
  float x_Tujuan = 0;   // the x it slides to

  void update();
  void draw();
  void ImageKontrol(AssetAction command);
  void cekMouseEvent(const TMouseTester& probe);
  static TBtnChangePlayer& Generate(float x, float y);
};
extern TBtnChangePlayer btnChangePlayer;

struct TBgPanelMenuProfile_List {
  float x = 0, y = 0;
  int image = 0;
  int isMuncul = 0;

  void ImageKontrol(AssetAction command);
  static TBgPanelMenuProfile_List& Generate(float x, float y);
};
extern TBgPanelMenuProfile_List bgPanelMenuProfileList;

// What the buttons of the three panels share: a strip with an up and an
// over cell, pressed and clicked as a standard button.
struct TBtnPanelMenuProfile {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0;

  void draw();
};

// tipe 1 new player, 2 delete, 3 select.
struct TBtnPanelMenuProfile_List : TBtnPanelMenuProfile {
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBtnPanelMenuProfile_List> Generate(float x, float y, int tipe);
};
extern TList<TBtnPanelMenuProfile_List> btnPanelMenuProfileList_List;

// One line of the list: a slot's name, highlighted when it is the current one.
struct TMenuProfilSelectionMark {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 1, upFrame = 1, overFrame = 0;
  int isDiklik = 0;
  int noProfile = 0;   // the slot, 0-based
  std::string namaProfil;
  int nilaiProfil = 0;
  int isDrawMark = 0;

  void setNamaDanNilaiProfile(const std::string& name, int value);
  void setProfileMark();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  void ImageKontrol(AssetAction command);
  static std::shared_ptr<TMenuProfilSelectionMark> Generate(float x, float y, int slot);
};
extern TList<TMenuProfilSelectionMark> menuProfilSelectionMark_List;

struct TBgPanelMenuProfile_NewPlayer {
  float x = 0, y = 0;
  int image = 0;
  int isMuncul = 0;
  float xTxtNamaPlayer = 0, yTxtNamaPlayer = 0;
  std::string txtNamaPlayer;   // the typed name
  std::string karakter;        // the letters typed since the last frame

  void ImageKontrol(AssetAction command);
  void draw();
  void cekKeyStroke();
  static TBgPanelMenuProfile_NewPlayer& Generate(float x, float y);
};
extern TBgPanelMenuProfile_NewPlayer bgPanelMenuProfile_NewPlayer;

// tipe 1 create, 2 cancel.
struct TBtnPanelMenuProfile_NewPlayer : TBtnPanelMenuProfile {
  void cekMouseEvent(const TMouseTester& probe);
  static void createNewProfile(const std::string& name);
  static std::shared_ptr<TBtnPanelMenuProfile_NewPlayer> Generate(float x, float y, int tipe);
};
extern TList<TBtnPanelMenuProfile_NewPlayer> btnPanelMenuProfile_NewPlayer_List;

struct TBgPanelMenuProfile_DeleteConfirm {
  float x = 0, y = 0;
  int image = 0;
  int isMuncul = 0;

  void ImageKontrol(AssetAction command);
  void draw();
  static TBgPanelMenuProfile_DeleteConfirm& Generate();
};
extern TBgPanelMenuProfile_DeleteConfirm bgPanelMenuProfile_DeleteConfirm;

// tipe 1 yes, 2 no.
struct TBtnPanelMenuProfile_DeleteConfirm : TBtnPanelMenuProfile {
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBtnPanelMenuProfile_DeleteConfirm> Generate(int tipe);
};
extern TList<TBtnPanelMenuProfile_DeleteConfirm> btnPanelMenuProfile_DeleteConfirm_List;

// First loading screen: builds every object of the profile menus.
void generatePanelMenuProfile();
// First loading screen, after the list is read: the lines take the slots,
// and with no profile the new-player panel opens.
void refreshProfileMarks();
// The title's picture loader: every profile-menu object takes its picture.
void loadPanelMenuProfile();
// The main menu's release: the profile panels' pictures go.
void unloadPanelMenuProfile();
// Every main-menu frame: the change-player button, the name and the shown panels.
void updatePanelMenuProfile();
// Opens the profile of the selected slot (currProfileNo) and writes the list.
void openSelectedProfile();
// A name the new-player panel accepts: letters and digits, not taken, not reserved.
bool isProfileNameValid(const std::string& name);

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuProfilPanel = assetSlot("menuProfilPanel");
inline int& imageMenuProfilSelectionMark = assetSlot("menuProfilSelectionMark");
inline int& imageMenuProfil_Btn = assetSlot("menuProfil_Btn");
inline int& imageMenuProfil_NewPlayer_Panel = assetSlot("menuProfil_NewPlayer_Panel");
inline int& imageMenuProfil_Delete_Panel = assetSlot("menuProfil_Delete_Panel");
