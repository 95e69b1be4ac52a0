// The tick on a seed-bag slot whose planting target is met.
#pragma once
#include <memory>

#include "platform/lst.h"

struct TTargetTanamDone {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int isDraw = 0;
  int noUrut = 0;   // the seed-bag slot

  // A hidden tick at (x + 16, y + 14), appended to targetTanamDone_List.
  static std::shared_ptr<TTargetTanamDone> Generate(float x, float y, int slot);
  void update();
  void draw();
  void hapus();
};

extern TList<TTargetTanamDone> targetTanamDone_List;
