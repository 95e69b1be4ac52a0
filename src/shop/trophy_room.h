// The trophies and the trophy room.
#pragma once
#include <memory>

#include "platform/lst.h"
#include "shell/asset_action.h"

struct TMouseTester;

constexpr int TROPHY_COUNT = 16;

struct TBgTrophyRoom {
  float x = 0, y = 0;
  int image = 0, imageWSKiri = 0, imageWSKanan = 0;
  int isMuncul = 0;
  int isTrophyRoomAktif = 0;    // the room has the mouse alone
  int lastTrophySelected = 0;   // tipe of the selected won trophy, 0 none
  float xBigTrophy = 0, yBigTrophy = 0;
  int currFrameBigTrophy = 0;   // trophy index 0-15
  int imageBigTrophy = 0, imageBigTrophy2 = 0;   // won pictures, silhouettes
  int isDrawBigTrophy = 0;
  int isUnlockTrophy = 0;       // the trophy shown is won
  float xDescTrophy = 0, yDescTrophy = 0;
  int imageDescTrophy = 0;
  int tipeBtn = 0;
  float xHandle = 0, yHandle = 0;

  void update();
  void draw();
  // Trophy `tipe` becomes the selected, highlighted one.
  void setBtnTrophy(int tipe);
  // The selected trophy shown again after a preview (nothing when none).
  void loadLastContent();
  // kind 2 wide, 1 narrow.
  static void ImageKontrol(int kind, AssetAction command);
  static void init(float x, float y);
};
extern TBgTrophyRoom bgTrophyRoom;

// A shelf place; drawn only once its trophy is won.
struct TBtnTrophyRoom {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0;
  int tipe = 0;       // trophy 1-16
  int isDiklik = 0;   // the selected trophy
  int isHover = 0, isUnlocked = 0;
  int xHandle = 0, yHandle = 0;

  void cekMouseEvent(const TMouseTester& probe);
  void loadContent();
  void update();
  void draw();
  static std::shared_ptr<TBtnTrophyRoom> Generate(int tipe);
};
extern TList<TBtnTrophyRoom> btnTrophyRoom_List;

// The close button (the only kind).
struct TTrophyRoom_BtnNavigasi {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0, isDraw = 1;
  int xHandle = 0, yHandle = 0;

  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
  static std::shared_ptr<TTrophyRoom_BtnNavigasi> Generate(int tipe);
};
extern TList<TTrophyRoom_BtnNavigasi> trophyRoom_BtnNavigasi_List;

// Grants trophy n (1-16) when its condition holds; never twice, never
// saves (the callers do).
void cekTrophyUnlocked(int n);
// 1 when a trophy was won since the room was last opened.
int isNewTrophy();
// A garden planting of `seedCode`: marks its kind planted while trophy 6
// is not won, then tests trophy 6. A code of no garden seed marks nothing.
void markGardenPlanted(int seedCode);

void generateTrophyRoom();
void hapusTrophyRoom();
// 1 opens the room, 2 closes it.
void setTrophyRoomAktif(int mode);
// Every main-menu frame: draws the room while it shows.
void updateTrophyRoom();
