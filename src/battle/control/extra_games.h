// The extra mini-games: jackpot, hammer and treasure chests.
#pragma once
#include <string>

void ImageKontrolJackpot(const std::string& mode);
void ImageKontrolHammer(const std::string& mode);
void ImageKontrolTreasureChest(const std::string& mode);
