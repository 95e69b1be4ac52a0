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
void TFarmTool::cekMouseEvent(const TMouseTester&) { PENDING("tool button click"); }
void TBtnWaterCan::cekMouseEvent(const TMouseTester&) { PENDING("watering-can button click"); }

std::shared_ptr<TAnimFarmTool> TAnimFarmTool::Generate(int row, int column, int code, TWorld& world) {
  PENDING("tool at work: pictures, sound and its effect");
  auto t = std::make_shared<TAnimFarmTool>();
  t->world = &world;
  t->noBaris = row;
  t->noKolom = column;
  t->tipe = code;
  world.animFarmTool_List.addLast(t);
  return t;
}
void TFarmTool::update() { PENDING("tool buttons"); }
void TBtnWaterCan::draw() { PENDING("watering-can button"); }
void TAnimFarmTool::update() { PENDING("farm tools"); }
void TAnimFarmTool::draw() { PENDING("farm tools"); }
