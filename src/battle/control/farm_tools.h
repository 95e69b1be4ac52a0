// Farm tools and the water-can button of the battle.
#pragma once
#include "platform/lst.h"
#include <string>

void ImageKontrolWaterCan(const std::string& mode);
void ImageKontrolFarmTools(const std::string& mode);

struct TAnimFarmTool {
  void update();
};
extern TList<TAnimFarmTool> animFarmTool_List;
