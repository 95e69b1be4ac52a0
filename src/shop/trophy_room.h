// The trophy room.
#pragma once

#include "platform/lst.h"

struct TMouseTester;

struct TBgTrophyRoom {
  int isMuncul = 0;
  int isTrophyRoomAktif = 0;
};
extern TBgTrophyRoom bgTrophyRoom;
// The shelf's trophies and the close button.
struct TBtnTrophyRoom {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnTrophyRoom> btnTrophyRoom_List;
struct TTrophyRoom_BtnNavigasi {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TTrophyRoom_BtnNavigasi> trophyRoom_BtnNavigasi_List;
// Grants trophy n (1-16) when its condition holds.
void cekTrophyUnlocked(int n);
// 1 when a trophy was won since the room was last opened.
int isNewTrophy();
void generateTrophyRoom();
// 1 opens the room, 2 closes it.
void setTrophyRoomAktif(int mode);
// Every main-menu frame: draws and runs the room while it is open.
void updateTrophyRoom();
