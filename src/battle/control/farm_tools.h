// Farm tools and the water-can button of the battle.
#pragma once
#include "shell/asset_action.h"
#include "platform/lst.h"
#include <string>

void ImageKontrolWaterCan(AssetAction mode);
void ImageKontrolFarmTools(AssetAction mode);

struct TAnimFarmTool {
  void update();
};
extern TList<TAnimFarmTool> animFarmTool_List;
