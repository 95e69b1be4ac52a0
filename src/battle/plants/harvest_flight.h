// Harvested fruit flying to its bag, and the hits shown on boars.
#pragma once
#include "platform/lst.h"

struct TAnimPanenBuah {
  void update();
  void draw();
  // The glow at the bag, drawn by the HUD over the top panel.
  void drawBag();
};
extern TList<TAnimPanenBuah> animPanenBuah_List;

struct TEffEnemy {
  void update();
  void draw();
};
extern TList<TEffEnemy> effEnemy_List;
