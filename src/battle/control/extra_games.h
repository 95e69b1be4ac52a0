// The extra mini-games: jackpot, hammer and treasure chests.
#pragma once
#include "shell/asset_action.h"
#include "platform/lst.h"
#include <string>

void ImageKontrolJackpot(AssetAction mode);
void ImageKontrolHammer(AssetAction mode);
void ImageKontrolTreasureChest(AssetAction mode);

struct TAnimHammerExtra {
  int noBaris = 0;
  void update();
};
extern TList<TAnimHammerExtra> animHammerExtra_List;
