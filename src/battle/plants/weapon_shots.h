// The weapon plants' projectiles.
#pragma once
#include "platform/lst.h"

struct TNinjaWeapon {
  int noBaris = 0;
  int tipe = 0;                  // weapon code of the firing weapon
  int delayNanasUbahLayer = 0;   // pineapple spikes: frames still under the crops
  void update();
  void draw();
};
extern TList<TNinjaWeapon> ninjaWeapon_List;
