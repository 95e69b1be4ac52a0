// Harvested fruit flying to its bag, and the hits shown on boars.
#pragma once
#include "platform/lst.h"

struct TAnimPanenBuah {
  void update();
};
extern TList<TAnimPanenBuah> animPanenBuah_List;

struct TEffEnemy {
  void draw();
};
extern TList<TEffEnemy> effEnemy_List;
