// The real-time garden scene.
#include "farm/garden_scene.h"

#include "shell/pending.h"

#include "persist/save_file.h"

#include <algorithm>

#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"

TList<TGarden_PlantAnim> garden_PlantAnim_List;
TList<TGarden_FarmTool> garden_FarmTool_List;
TList<TGarden_BagPlant> garden_BagPlant_List;
TList<TGarden_BtnArrowPlant> garden_BtnArrowPlant_List;
TList<TGarden_BtnPanelBawah> garden_BtnPanelBawah_List;

std::shared_ptr<TGarden_PlantAnim> TGarden_PlantAnim::Generate(int row, int column, int seedCode, int position) {
  PENDING("garden crop construction: pictures, values and growth");
  auto p = std::make_shared<TGarden_PlantAnim>();
  p->tipe = seedCode - 300;
  p->noBaris = row;
  p->noKolom = column;
  p->noUrut = position;
  garden_PlantAnim_List.addLast(p);
  if (row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS) arrGrid[row][column] = p->tipe;
  return p;
}
void TGarden_PlantAnim::changeState(int) { PENDING("garden crop states"); }
void TGarden_FarmTool::cekMouseEvent(const TMouseTester&) { PENDING("garden tool buttons"); }
void TGarden_BagPlant::cekMouseEvent(const TMouseTester&) { PENDING("garden seed bags"); }
void TGarden_BtnArrowPlant::cekMouseEvent(const TMouseTester&) { PENDING("garden seed page arrows"); }
void TGarden_BtnPanelBawah::cekMouseEvent(const TMouseTester&) { PENDING("garden bottom buttons"); }
void updateGardenScene() {
  PENDING("garden scene");
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}
void initGardenScene() { PENDING("garden scene"); }
void ImageKontrolGarden(AssetAction) { PENDING("garden pictures"); }

void enlargeGarden(int) { PENDING("garden enlargement"); }
void refreshGardenFarmTool() { PENDING("garden tool stock"); }
void refreshGardenBagPlant() { PENDING("garden seed bags"); }
void refreshGardenPanelPictures() { PENDING("garden panel gold pictures"); }
void playFarmSceneMusic() { PENDING("garden and pen music"); }

namespace {
void addCapped(int (&pair)[2], int amount) { setGuarded(pair, std::clamp(guardedValue(pair) + amount, 0, 99)); }
}  // namespace

void addFodderStockValue(int kind, int amount) {
  if (kind == 102) {
    addCapped(arrStockChicken[1], amount);
  } else if (kind == 104) {
    addCapped(arrStockSheep[1], amount);
    addCapped(arrStockCow[1], amount);
  }
}

void addFodderStock(int kind, int amount) {
  addFodderStockValue(kind, amount);
  const bool pen = currLevelName == LEV_RANCH_SHEEPFOLD || currLevelName == LEV_RANCH_COWHOUSE ||
                   currLevelName == LEV_RANCH_HENHOUSE;
  if (currLevelName == LEV_GARDEN || pen) refreshGardenFarmTool();
  if (currLevelName == LEV_GARDEN && amount > 1) saveGarden(2);
}
