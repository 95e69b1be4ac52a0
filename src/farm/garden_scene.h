// The real-time garden scene.
#pragma once
#include "shell/asset_action.h"
#include "shell/asset_table.h"
#include <functional>
#include <memory>
#include <string>

#include "platform/gfx.h"
#include "platform/lst.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

struct TMouseTester;

void updateGardenScene();
void initGardenScene();
void ImageKontrolGarden(AssetAction mode);
// Every picture and sound the garden's own loader can ask for.
void forEachGardenRow(const std::function<void(const AssetRow&)>& fn);
// Saves the garden (flag 1: left by quitting).
void saveGarden(int flag);
// Puts the garden back as its save left it.
void loadGardenState();

// A garden crop: grows in game seconds through four steps, asks for a tool
// between them, regrows after a harvest and asks again once a wall-clock day
// has passed.
struct TGarden_PlantAnim : SoundingObject {
  int sfxkanal1 = 0;
  float x = 0, y = 0;
  int image = 0;                                    // the strip in use
  int imageReHarvest = 0, imageTumbuh = 0;          // re-growth and first-growth strips
  int currFrame = 1, lastFrame = 0, maxFrame = 9;
  int reHarvestFrame = 5, maxFrameReHarvest = 3;
  int imageSiapPanen = 0, imageKilau2 = 0;          // the ripe loop, the sparkle
  int currFrameSiapPanen = 0, maxFrameSiapPanen = 30;
  int currFrameKilau2 = 0, maxFrameKilau2 = 15;     // no sparkle (0) for paddy and grass
  int state = 3;                                    // 0 inactive, 1 waits for a tool, 3 growing, 4 ripe
  int stateact = 0;                                 // 4 once harvested: on the re-harvest strip
  int noBaris = 0, noKolom = 0;
  int isDiklik = 0, isDraw = 1;
  int tipe = 0;                                     // crop code; 102 paddy, 104 grass
  int noUrut = 0;                                   // the seed bag's page place
  int tipeTool = 600;                               // 631 sickle, 661 shovel, 600 none
  int hp = 8, maxhp = 8;
  int stepTumbuh = 1;                               // growth step 1-4
  int toolDibutuhkan = 671;                         // 671 water, 611 fertilizer, 681 bug spray
  int hargaJual = 0;
  float delayKenaHit = 0;
  float growTime = 120, growCounter = 0, reHarvestTime = 0, growTimeORI = 0;
  float currWaktuGame = 0;
  int dayCounter = 0, dayTime = 10800, selisih = 0;  // its wall-clock day
  std::string tahunAwal, tahunBaru;
  int needMoreWater = 0;                            // 1: a new day asks for water first
  int isDitebang = 0;                               // cut by the sickle

  TGarden_PlantAnim();
  ~TGarden_PlantAnim() override;
  TGarden_PlantAnim(const TGarden_PlantAnim&) = delete;
  TGarden_PlantAnim& operator=(const TGarden_PlantAnim&) = delete;

  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  // Off the field: its balloons go and its cell is free again.
  void hapus();
  // One frame: growth (not while paused), drawing, then the day rule.
  void update();
  void updatePlant2();   // paddy and grass
  void updatePlant();    // the fruit and vegetables
  // The day action: a regrowing crop asks for water again.
  void kembaliKeProsesAwal();
  void draw();
  // 1 asks for the next tool, 3 a tool was applied, 4 harvested.
  void changeState(int s);
  void calculateGrow();
  void tambahBioCounter();
  // Coconut and Banana sparkle on a strip of their own once harvested.
  void takeRegrowthSparkle();
  // The wall-clock day rule, run from the crop's update.
  void updateDay();
  static int getID(const std::string& name);
  static std::string getName(int cropCode);
  static int getTipeBag(int cropCode);   // its seed code, 0 unknown
  static int getNoIndex(int cropCode);   // its order number 1-18, 0 unknown
  // A crop of seed code `seedCode` on (row, column) from the bag at page place `position`.
  static std::shared_ptr<TGarden_PlantAnim> Generate(int row, int column, int seedCode, int position);
};
extern TList<TGarden_PlantAnim> garden_PlantAnim_List;

// The game-second clock of the garden: 19 frames a second, back to the
// full time at 0.
struct TGarden_TimerGame {
  int frameRate = 55;
  int delayTimer = 1000;
  void update();
};
extern TGarden_TimerGame garden_TimerGame;

// The scene panel: background (by layout and enlargement), the top and
// bottom panels and the money glow of a sale.
struct TGarden_LevUtama {
  float xBG = 0, yBG = 0;
  int imageBG = 0, imageWSKiri = 0, imageWSKanan = 0;
  float xPnlAtas = 0, yPnlAtas = 0;
  int imagePnlAtas = 0;
  float xPnlBawah = 0, yPnlBawah = 0;
  int imagePnlBawah = 0;
  float xDollarSignGlow = 0, yDollarSignGlow = 0;
  int imageDollarSignGlow = 0, currFrameDollarSignGlow = 0, maxFrameDollarSignGlow = 11;
  int isDrawDollarSignGlow = 0;
  float xHandle = 0, yHandle = 0;
  int tipeBtnBawah = 0;

  void update();
  void draw();
  void setPosition(float px, float py);
  // command "LOAD", "UPDATE", "LOAD_BTN_UMUM" or "UNLOAD"; variant 1-4
  // (narrow, narrow enlarged, wide, wide enlarged).
  void ImageKontrol(int variant, const std::string& command);
  void init(float px, float py);
};
extern TGarden_LevUtama garden_LevUtama;

// A seed bag of the paged seed panel.
struct TGarden_BagPlant {
  float x = 0, y = 0;
  int image = 0, currFrame = 29, maxFrame = 30;
  int tipe = 0;          // seed code
  int noUrut = 0;        // page place 1-4
  int noUrutORI = 0;     // order number 1-18
  int jmlItem = 0, maxItem = 99;
  int isDiklik = 0, isDraw = 0, isAvaiable = 1;
  float loadingTime = 0, loadingCounter = 0, loadingTimeORI = 0, currWaktuGame = 0;
  int digitCounter = 2;
  float xCounter[2] = {0, 0}, yCounter[2] = {0, 0};
  int imageCounter[2] = {0, 0}, currFrameCounter[2] = {0, 0}, isTampilCounter[2] = {0, 0};
  float xHandle = 0, yHandle = 0;

  void hapus();
  void update();
  // One seed planted: the stock falls by one.
  void itemDipakai();
  void updateJmlItem();
  void draw();
  void setCounter(int n);
  void resetCounter(int hidden);
  void cekMouseEvent(const TMouseTester& probe);
  void setPosition(float px, float py);
  static std::shared_ptr<TGarden_BagPlant> Generate(int seedCode, int order);
};
extern TList<TGarden_BagPlant> garden_BagPlant_List;

// The seed panel's page arrows (1 left, 2 right).
struct TGarden_BtnArrowPlant {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 1;
  int isDiklik = 0, isHover = 0, isActive = 0;
  int noUrutBagKiri = 1, noUrutBagKanan = 4;   // first and last place shown, 1-based
  int arrTipeBag[18] = {};                     // the unlocked seed codes in order, page by page
  int totalBag = 0;                            // unlocked bags
  int arrPosX[4] = {};                         // x of the four page places
  float xHandle = 0, yHandle = 0;

  void cekMouseEvent(const TMouseTester& probe);
  void panahKiri();
  void panahKanan();
  void update();
  void draw();
  void setPosition(float px, float py);
  static std::shared_ptr<TGarden_BtnArrowPlant> Generate(int tipe);
};
extern TList<TGarden_BtnArrowPlant> garden_BtnArrowPlant_List;

// A tool or fodder button: 611 fertilizer, 681 bug spray, 661 shovel,
// 671 watering can, 682 paddy, 683 grass.
struct TGarden_FarmTool {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int tipe = 0;
  int noUrut = 0;        // slot 1-3, 7-9
  int jmlItem = 0;
  int maxItem = 0;       // 0: uncounted
  int isDiklik = 0, isDraw = 1;
  int digitCounter = 2;
  float xCounter[2] = {0, 0}, yCounter[2] = {0, 0};
  int imageCounter[2] = {0, 0}, currFrameCounter[2] = {0, 0}, isTampilCounter[2] = {0, 0};

  void hapus();
  void update();
  // One fertilizer or bug spray used.
  void itemDipakai();
  void updateJmlItem();
  void draw();
  void setCounter(int n);
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TGarden_FarmTool> Generate(int code, int slot);
};
extern TList<TGarden_FarmTool> garden_FarmTool_List;

// A bottom-panel button: 1 pause menu, 2 shop, 3 to the henhouse.
struct TGarden_BtnPanelBawah {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 1;
  int isDiklik = 0, isDraw = 1;
  float xHandle = 0, yHandle = 0;

  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TGarden_BtnPanelBawah> Generate(int tipe);
};
extern TList<TGarden_BtnPanelBawah> garden_BtnPanelBawah_List;

// Empties the bag, crop, tool, bottom-button and arrow lists.
void clearGardenLists();

// The garden dwarf: walks to ripe crops and harvests them while hired.
struct TGarden_AnimKurcaci {
  float x = 0, y = 0, xTujuan = 0, yTujuan = 0;
  int noBaris = 0, noKolom = 0;
  int image = 0, imageIdle = 0, imageAction = 0;
  int imageWalkUp = 0, imageWalkDown = 0, imageWalkSide = 0, imageWalkSideUp = 0, imageWalkSideDown = 0;
  int currFrame = 0, maxFrame = 8;
  int maxFrameIdle = 8, maxFrameAction = 11;
  int maxFrameWalkUp = 8, maxFrameWalkDown = 8, maxFrameWalkSide = 8, maxFrameWalkSideUp = 8,
      maxFrameWalkSideDown = 8;
  int isDraw = 0;
  int state = 0;                                    // 0 idle, 1 walking, 4 harvesting
  float activeTime = 0, activeCounter = 0, currWaktuGame = 0;
  int arahJalan = 2;                                // 1 up, 2 down, 3 right, 4 left, 5-8 the diagonals
  int tipe = 3000;
  float angle = 0, vx = 0, vy = 0, speed = 8, jarak = 0;

  // One frame while not paused (drawn too).
  void update();
  void draw();
  // Walks back to his place when nothing is ripe.
  void kePosAwal();
  // Picks the first ripe crop as his target, or idles.
  void cariPanen();
  void changeState(int s);
  static int dist(float x1, float y1, float x2, float y2);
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
// The panels, shop, pointer and pacing that end a garden or pen frame.
void endFarmSceneFrame();
// A garden or pen's backdrop: its background, the wide screen's side strips
// and its two panels.
template <class Scene>
void drawFarmBackdrop(const Scene& u) {
  gfxDrawImage(u.imageBG, u.xBG, u.yBG);
  if (isWideScreen == 1) {
    gfxDrawImage(u.imageWSKiri, 0, 0);
    gfxDrawImage(u.imageWSKanan, static_cast<float>(wideRightX()), 0);
  }
  gfxDrawImage(u.imagePnlAtas, u.xPnlAtas, u.yPnlAtas);
  gfxDrawImage(u.imagePnlBawah, u.xPnlBawah, u.yPnlBawah);
}
