// Farm tools and the water-can button of the battle.
#pragma once
#include <memory>
#include <string>

#include "platform/lst.h"
#include "shell/asset_action.h"

void ImageKontrolWaterCan(AssetAction mode);
void ImageKontrolFarmTools(AssetAction mode);

// A tool button of the top panel.
struct TFarmTool {
  int tipe = 0;   // tool code 611-687
  int isDraw = 1;
  static std::shared_ptr<TFarmTool> Generate(int code);
};
extern TList<TFarmTool> farmTool_List;

// The watering-can button.
struct TBtnWaterCan {
  int isDraw = 1;
  // A fresh button replaces btnWaterCan.
  static void Generate();
};
extern TBtnWaterCan btnWaterCan;

struct TAnimFarmTool {
  int noBaris = 0;
  int tipe = 0;   // tool code; 687 the planting pot
  void update();
  void draw();
};
extern TList<TAnimFarmTool> animFarmTool_List;
