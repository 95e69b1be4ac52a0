// The extra mini-games: jackpot, hammer and treasure chests.
#pragma once
#include "platform/lst.h"
#include <string>

void ImageKontrolJackpot(const std::string& mode);
void ImageKontrolHammer(const std::string& mode);
void ImageKontrolTreasureChest(const std::string& mode);

struct TAnimHammerExtra {
  int noBaris = 0;
  void update();
};
extern TList<TAnimHammerExtra> animHammerExtra_List;
