// The trophy room.
#pragma once

struct TBgTrophyRoom {
  int isMuncul = 0;
  int isTrophyRoomAktif = 0;
};
extern TBgTrophyRoom bgTrophyRoom;
// Grants trophy n (1-16) when its condition holds.
void cekTrophyUnlocked(int n);
