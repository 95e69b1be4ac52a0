// Farm tools and the water-can button of the battle.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_action.h"

struct TMouseTester;

void ImageKontrolWaterCan(AssetAction mode);
void ImageKontrolFarmTools(AssetAction mode);

// A tool button of the top panel.
struct TFarmTool {
  float x = 0, y = 0;   // centre
  int tipe = 0;   // tool code 611-687
  int isDraw = 1;
  void cekMouseEvent(const TMouseTester& probe);
  // Draws the button while shown.
  void update();
  static std::shared_ptr<TFarmTool> Generate(int code);
};
extern TList<TFarmTool> farmTool_List;

// The watering-can button.
struct TBtnWaterCan {
  int isDraw = 1;
  void cekMouseEvent(const TMouseTester& probe);
  void draw();
  // A fresh button replaces btnWaterCan.
  static void Generate();
};
extern TBtnWaterCan btnWaterCan;

struct TAnimFarmTool {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int noBaris = 0, noKolom = 0;
  int tipe = 0;   // tool code; 687 the planting pot
  void update();
  void draw();
  // A tool at work on (row, column).
  static std::shared_ptr<TAnimFarmTool> Generate(int row, int column, int code, TWorld& world = battleWorld);
};
extern TList<TAnimFarmTool> animFarmTool_List;
