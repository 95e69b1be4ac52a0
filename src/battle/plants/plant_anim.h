// Crops growing on the battle field.
#pragma once
#include "platform/lst.h"

struct TPlantAnim {
  void update();
};
extern TList<TPlantAnim> plantAnim_List;
