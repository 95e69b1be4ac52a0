// Harvested fruit flying to its bag, and the hits shown on boars.
#pragma once
#include "platform/lst.h"

struct TAnimPanenBuah {
  void update();
  void draw();
};
extern TList<TAnimPanenBuah> animPanenBuah_List;

struct TEffEnemy {
  void update();
  void draw();
};
extern TList<TEffEnemy> effEnemy_List;
