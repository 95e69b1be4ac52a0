// The three ranch pens.
#include "farm/ranch_scene.h"

#include "shell/pending.h"

#include "persist/save_file.h"

#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/sys.h"

TList<TRanch_Fodder> ranch_Fodder_List;
TList<TRanch_TernakAnim> ranch_TernakAnim_List;
TList<TRanch_Product> ranch_Product_List;
TRanch_LevUtama ranch_LevUtama;
TList<TRanch_FarmTool> ranch_FarmTool_List;
TList<TRanch_BtnPanelBawah> ranch_BtnPanelBawah_List;
void TRanch_Fodder::cekMouseEvent(const TMouseTester&) { PENDING("pen troughs"); }
void TRanch_TernakAnim::cekMouseEvent(const TMouseTester&) { PENDING("pen animals"); }
void TRanch_Product::cekMouseEvent(const TMouseTester&) { PENDING("pen products"); }
void TRanch_LevUtama::cekMouseEvent(const TMouseTester&) { PENDING("pen task button"); }
void TRanch_FarmTool::cekMouseEvent(const TMouseTester&) { PENDING("pen tools"); }
void TRanch_BtnPanelBawah::cekMouseEvent(const TMouseTester&) { PENDING("pen bottom buttons"); }
void updateRanchScene() {
  PENDING("ranch pens");
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}
void initRanchScene() { PENDING("ranch pens"); }
void ImageKontrolRanch(AssetAction) { PENDING("ranch pictures"); }

void saveRanch(int) {
  PENDING("pen save");
  noteWrite("File Ranch", WriteStatus::Missing);
}

int maxChicken = 8, maxSheep = 6, maxCow = 4;

void setRanchCapacity() {
  auto enlarged = [](const int* pen) { return pen[0] == MARK_BOUGHT && pen[1] == MARK_BOUGHT; };
  maxSheep = enlarged(arrSheepfoldUnlock) ? 6 : 3;
  maxCow = enlarged(arrCowhouseUnlock) ? 4 : 2;
  maxChicken = enlarged(arrHenhouseUnlock) ? 8 : 4;
}
void enlargeRanch(int) {
  PENDING("pen enlargement pictures");
  setRanchCapacity();
}
void spawnRanchAnimals() { PENDING("pen animals"); }
void refreshRanchFarmTool() { PENDING("pen tool stock"); }
void clearRanchLists() { PENDING("the pens' lists"); }
