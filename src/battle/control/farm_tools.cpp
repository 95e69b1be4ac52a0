// Farm tools and the water-can button of the battle.
#include "battle/control/farm_tools.h"

#include "shell/pending.h"

void ImageKontrolWaterCan(AssetAction) { PENDING("water-can pictures"); }
void ImageKontrolFarmTools(AssetAction) { PENDING("farm-tool pictures"); }

TList<TAnimFarmTool> animFarmTool_List;
TList<TFarmTool> farmTool_List;
TBtnWaterCan btnWaterCan;

std::shared_ptr<TFarmTool> TFarmTool::Generate(int) {
  PENDING("tool buttons");
  return nullptr;
}
void TBtnWaterCan::Generate() {
  PENDING("watering-can button");
  btnWaterCan = TBtnWaterCan{};
}
void TAnimFarmTool::update() { PENDING("farm tools"); }
void TAnimFarmTool::draw() { PENDING("farm tools"); }
