// The trophy room.
#include "shop/trophy_room.h"

TBgTrophyRoom bgTrophyRoom;

#include "shell/pending.h"

void cekTrophyUnlocked(int) { PENDING("trophies"); }
