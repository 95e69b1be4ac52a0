// The real-time garden scene.
#pragma once
#include "shell/asset_action.h"
#include <memory>
#include <string>

#include "platform/lst.h"

struct TMouseTester;

void updateGardenScene();
void initGardenScene();
void ImageKontrolGarden(AssetAction mode);
// Saves the garden (flag 1: left by quitting).
void saveGarden(int flag);

// A garden crop.
struct TGarden_PlantAnim {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int imageSiapPanen = 0, currFrameSiapPanen = 0;   // the ripe strip
  int currFrameKilau2 = 0, maxFrameKilau2 = 0;      // the sparkle (none for paddy and grass)
  int state = 3;                                    // 1 waits for a tool, 3 growing, 4 ripe
  int noBaris = 0, noKolom = 0;
  int isDraw = 1;
  int tipe = 0;                                     // crop code; 102 paddy, 104 grass
  int noUrut = 0;                                   // the seed bag's page place
  int tipeTool = 600;                               // 631 sickle, 661 shovel, 600 none
  int stepTumbuh = 1;
  int toolDibutuhkan = 671;
  int isDitebang = 0;                               // cut by the sickle

  void changeState(int s);
  void tambahBioCounter();
  // A crop of seed code `seedCode` on (row, column) from the bag at page place `position`.
  static std::shared_ptr<TGarden_PlantAnim> Generate(int row, int column, int seedCode, int position);
};
extern TList<TGarden_PlantAnim> garden_PlantAnim_List;

// The garden's buttons: tools, seed bags, page arrows, bottom panel, dwarf.
struct TGarden_FarmTool {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGarden_FarmTool> garden_FarmTool_List;
struct TGarden_BagPlant {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGarden_BagPlant> garden_BagPlant_List;
struct TGarden_BtnArrowPlant {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGarden_BtnArrowPlant> garden_BtnArrowPlant_List;
struct TGarden_BtnPanelBawah {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGarden_BtnPanelBawah> garden_BtnPanelBawah_List;
struct TGarden_BtnKurcaci {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TGarden_BtnKurcaci garden_BtnKurcaci;

// Opens garden columns 7-9 (mode 2: bought in the shop while in the garden).
void enlargeGarden(int mode);
// The garden's tool buttons and seed bags read their stock again.
void refreshGardenFarmTool();
void refreshGardenBagPlant();
// The garden panel gives the grass tool its gold cursor once bought.
void refreshGardenPanelPictures();
// Fodder of kind 102 (chicken) or 104 (sheep and cow, one grass supply kept
// twice) grows by `amount`, each stock at most 99; in a farm scene its tool
// buttons then read the stock again.
void addFodderStock(int kind, int amount);
// The stock step alone, for callers that run the scene steps themselves.
void addFodderStockValue(int kind, int amount);
// The garden's or the pens' music again, on the music channel.
void playFarmSceneMusic();
