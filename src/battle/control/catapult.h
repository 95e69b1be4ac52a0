// Catapult defence: the catapults and the barn buttons.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_action.h"

void ImageKontrolCatapult(AssetAction mode);
void ImageKontrolBarnButton(AssetAction mode);

// One barn button of the top panel: the ammunition of one obstacle kind.
struct TBtnLumbung {
  TWorld* world = &battleWorld;
  int tipe = 0;       // obstacle kind 811-841
  int noUrut = 0;     // place 1-4
  int currFrame = 0;
  int jmlItem = 0;
  int isDraw = 1;
  int isDipakai = 1;  // usable on this card

  static std::shared_ptr<TBtnLumbung> Generate(int kind, int place, TWorld& world = battleWorld);
};
extern TList<TBtnLumbung> btnLumbung_List;

// The six catapults of column 3.
void generateCatapults();
