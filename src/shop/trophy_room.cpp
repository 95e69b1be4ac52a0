// The trophy room.
#include "shop/trophy_room.h"

TBgTrophyRoom bgTrophyRoom;

#include "shell/pending.h"

void cekTrophyUnlocked(int) { PENDING("trophies"); }

TList<TBtnTrophyRoom> btnTrophyRoom_List;
TList<TTrophyRoom_BtnNavigasi> trophyRoom_BtnNavigasi_List;
void TBtnTrophyRoom::cekMouseEvent(const TMouseTester&) { PENDING("trophy shelf"); }
void TTrophyRoom_BtnNavigasi::cekMouseEvent(const TMouseTester&) { PENDING("trophy room close button"); }
int isNewTrophy() { return 0; }
// Nothing is built and nothing opens, so no invisible room takes the mouse.
void generateTrophyRoom() { PENDING("trophy room"); }
void setTrophyRoomAktif(int) { PENDING("trophy room"); }
void updateTrophyRoom() { PENDING("trophy room"); }
