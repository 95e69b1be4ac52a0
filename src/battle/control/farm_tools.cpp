// Farm tools and the water-can button of the battle.
#include "battle/control/farm_tools.h"

#include "shell/pending.h"

void ImageKontrolWaterCan(const std::string&) { PENDING("water-can pictures"); }
void ImageKontrolFarmTools(const std::string&) { PENDING("farm-tool pictures"); }

TList<TAnimFarmTool> animFarmTool_List;
void TAnimFarmTool::update() { PENDING("farm tools"); }
