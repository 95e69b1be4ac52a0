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
  int stateact = 0;                                 // 4 once harvested: on the re-harvest strip
  int maxFrame = 9, reHarvestFrame = 5, maxFrameReHarvest = 3;
  int hargaJual = 0;
  float growCounter = 0, reHarvestTime = 0;
  int dayCounter = 0, dayTime = 10800, selisih = 0;  // its wall-clock day
  std::string tahunAwal, tahunBaru;
  int needMoreWater = 0;                            // 1: a new day asks for water first

  void changeState(int s);
  void tambahBioCounter();
  // The day action: a regrowing crop asks for water again.
  void kembaliKeProsesAwal();
  // The wall-clock day rule, run from the crop's update.
  void updateDay();
  static int getTipeBag(int cropCode);   // its seed code, 0 unknown
  static int getNoIndex(int cropCode);   // its order number 1-18, 0 unknown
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
// The garden dwarf: walks to ripe crops and harvests them while hired.
struct TGarden_AnimKurcaci {
  float x = 0, y = 0, xTujuan = 0, yTujuan = 0;
  int image = 0, currFrame = 0, maxFrame = 8;
  int isDraw = 0;
  int state = 0;                                    // 0 idle, 1 walking, 4 harvesting
  float activeTime = 0, activeCounter = 0, currWaktuGame = 0;
  int tipe = 3000;
  float speed = 8;

  // Back to idle at his place, ready to look for ripe crops.
  void kePosAwal();
  static TGarden_AnimKurcaci Generate(float x, float y);
};
extern TGarden_AnimKurcaci garden_AnimKurcaci;

// The dwarf's hire button: 200 coins for half an hour of wall-clock time;
// its frame fills as the hire runs.
struct TGarden_BtnKurcaci {
  float x = 0, y = 0;
  int image = 0, imageCL = 0, imageBW = 0;
  int currFrame = 29, maxFrame = 30;
  int isDiklik = 0, isDraw = 1, isAvaiable = 1;
  float loadingTime = 1800;     // the hire's length in seconds
  float loadingCounter = 0;     // the time of day it was hired; 0 while not hired
  float currWaktuGame = 0;
  int hargaPakai = 200, tipe = 3000;
  int selisih = 0;
  std::string tahunAwal, tahunBaru;
  float xHandle = 0, yHandle = 0;

  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  // Pays and sends the dwarf out; nothing while hired or not affordable.
  void hire();
  void setPosition(float px, float py);
  // The button at (x, y) with the dwarf made at its place.
  static void Generate(float x, float y);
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
