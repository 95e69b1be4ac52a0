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
  void draw();
};

// The jackpot machine of extra game 1.
struct TBgPanelJackpot {
  void init(float x, float y);
};
extern TBgPanelJackpot bgPanelJackpot;
// The treasure chests of extra game 10.
void generateTreasureChests();
extern TList<TAnimHammerExtra> animHammerExtra_List;
