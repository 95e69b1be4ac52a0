// Farm tools and the water-can button of the battle.
#include "battle/control/farm_tools.h"

#include "shell/pending.h"

void ImageKontrolWaterCan(AssetAction) { PENDING("water-can pictures"); }
void ImageKontrolFarmTools(AssetAction) { PENDING("farm-tool pictures"); }

TList<TAnimFarmTool> animFarmTool_List;
void TAnimFarmTool::update() { PENDING("farm tools"); }
