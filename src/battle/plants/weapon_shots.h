// The weapon plants' projectiles.
#pragma once
#include "platform/lst.h"

struct TNinjaWeapon {
  void draw();
};
extern TList<TNinjaWeapon> ninjaWeapon_List;
