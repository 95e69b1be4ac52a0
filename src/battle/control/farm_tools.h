// Farm tools and the water-can button of the battle.
#pragma once
#include <string>

void ImageKontrolWaterCan(const std::string& mode);
void ImageKontrolFarmTools(const std::string& mode);
