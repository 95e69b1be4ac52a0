// The three ranch pens.
#pragma once
#include "shell/asset_action.h"
#include <string>

#include "platform/lst.h"

struct TMouseTester;

void updateRanchScene();
void initRanchScene();
void ImageKontrolRanch(AssetAction mode);
// Saves the pen being shown (flag 1: left by quitting).
void saveRanch(int flag);

// A pen's troughs, animals, products, panel, tools and bottom buttons.
struct TRanch_Fodder {
  int isHover = 0;
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TRanch_Fodder> ranch_Fodder_List;
struct TRanch_TernakAnim {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TRanch_TernakAnim> ranch_TernakAnim_List;
struct TRanch_Product {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TRanch_Product> ranch_Product_List;
struct TRanch_LevUtama {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TRanch_LevUtama ranch_LevUtama;
struct TRanch_FarmTool {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TRanch_FarmTool> ranch_FarmTool_List;
struct TRanch_BtnPanelBawah {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TRanch_BtnPanelBawah> ranch_BtnPanelBawah_List;

// Pen capacities, from the owned enlargements.
extern int maxChicken, maxSheep, maxCow;
void setRanchCapacity();
// The shown pen grows (mode 2: bought in the shop while in that pen).
void enlargeRanch(int mode);
// The shown pen's animals stand in their slots.
void spawnRanchAnimals();
void refreshRanchFarmTool();
// Empties the pens' lists (the garden's set-up runs it too).
void clearRanchLists();
