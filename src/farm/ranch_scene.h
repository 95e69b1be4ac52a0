// The three ranch pens: the sheepfold, the cowhouse and the henhouse.
#pragma once
#include "shell/asset_action.h"
#include <memory>
#include <string>

#include "platform/lst.h"
#include "shell/sound_control.h"

struct TMouseTester;

void updateRanchScene();
void initRanchScene();
void ImageKontrolRanch(AssetAction mode);
// Saves the pen being shown (flag 1: left by quitting).
void saveRanch(int flag);

// Stored in an animal's jmlMakan while its product waits; above every meal count.
constexpr int markerSheepReady = 21;
constexpr int markerCowReady = 22;
constexpr int markerChickenReady = 23;

// A trough: filled while its animal eats.
struct TRanch_Fodder {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int tipe = 0;      // 2522 grass, 2511 paddy
  int noUrut = 0;    // slot
  int isDiklik = 0;
  int isDraw = 0;    // 1 filled
  int isEmpty = 1;   // 1 takes fodder
  int isHover = 0;

  void hapus();
  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  void setPosFodder(int slot);
  static std::shared_ptr<TRanch_Fodder> Generate(int kind, int slot);
};
extern TList<TRanch_Fodder> ranch_Fodder_List;

// An animal in its slot, with its sale dialog.
struct TRanch_TernakAnim : SoundingObject {
  int sfxkanal1 = 0;
  float x = 0, y = 0;
  int image = 0, imageIdle = 0, imageEat = 0, imageChew = 0, imageSpc = 0;
  int currFrame = 0, maxFrame = 1;
  int maxFrameIdle = 1, maxFrameEat = 1, maxFrameChew = 1, maxFrameSpc = 1;
  int tipe = 0;
  int noUrut = 0;       // slot
  int isDiklik = 0, isHover = 0, isDraw = 1;
  int state = 1;        // 1 hungry, 3 eating, 4 product being collected
  int stateact = 1;     // 1 idle, 3 eating, 4 after collection, 7 chewing, 8 shearing or milking
  int stepTumbuh = 1;   // 3 adult
  int jmlMakan = 0;     // meals 0-5, or a ready marker
  int jmlWol = 0;       // products since the last gold one
  int hargaJual = 0, hargaJualWol = 0, hargaJualWolEmas = 0;
  float hungerTime = 10800, hungerCounter = 10800, hungerTimeORI = 10800, currWaktuGame = 0;
  int dayCounter = 0, dayTime = 10800, selisih = 0;
  std::string tahunAwal, tahunBaru;
  float xDialogPanel = 0, yDialogPanel = 0;
  int imageDialogPanel = 0, isDrawDialogPanel = 0;
  float xDialogHarga = 0, yDialogHarga = 0;
  int imageDialogHarga = 0, currFrameDialogHarga = 0;
  float xDialogBtn_Yes = 0, yDialogBtn_Yes = 0;
  int imageDialogBtn_Yes = 0, currFrameDialogBtn_Yes = 0, upFrameDialogBtn_Yes = 0, overFrameDialogBtn_Yes = 1,
      isDiklikDialogBtn_Yes = 0;
  float xDialogBtn_No = 0, yDialogBtn_No = 0;
  int imageDialogBtn_No = 0, currFrameDialogBtn_No = 2, upFrameDialogBtn_No = 2, overFrameDialogBtn_No = 3,
      isDiklikDialogBtn_No = 0;
  float xHandle = 0, yHandle = 0;
  int picSet = 0;       // which picture set of its kind it shows (adult sheep: wool, grown back, shorn)

  TRanch_TernakAnim();
  ~TRanch_TernakAnim() override;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  // Sold: leaves the pen and the owned count.
  void hapus();
  // Leaves the pen only (the scene is emptied; the animal is still owned).
  void removeFromPen();
  void update();
  void draw();
  void drawDialogPanel();
  void cekMouseEvent(const TMouseTester& probe);
  void sellTernak();
  void changeImage(int n);
  void changeState(int n);
  void updateProduk();
  void tambahBioCounter(int kind);
  void setPosition(float px, float py);
  void setPosTernak(int slot);
  bool isAdult() const { return stepTumbuh >= 3; }
  static std::shared_ptr<TRanch_TernakAnim> Generate(int kind, int slot);
};
extern TList<TRanch_TernakAnim> ranch_TernakAnim_List;

// A product lying beside its animal: frame 0 normal, 1 gold.
struct TRanch_Product {
  float x = 0, y = 0;
  int image = 0, imageNormal = 0, imageGold = 0;
  int currFrame = 0;
  int tipe = 0;     // 3511 wool, 3522 milk, 3533 egg
  int noUrut = 0;   // slot
  int isDiklik = 0, isDraw = 0, isHover = 0;
  float xHandle = 0, yHandle = 0;

  void hapus();
  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  void setPosition(float px, float py);
  void setPosProduct(int slot, float ax, float ay);
  static std::shared_ptr<TRanch_Product> Generate(int kind, int slot, float ax, float ay);
};
extern TList<TRanch_Product> ranch_Product_List;

// The pen's backdrop, panels, task button and list, and ambient sound.
struct TRanch_LevUtama : SoundingObject {
  int sfxkanal1 = 0;
  float xBG = 0, yBG = 0;
  int imageBG = 0, imageWSKiri = 0, imageWSKanan = 0;
  float xPnlAtas = 0, yPnlAtas = 0;
  int imagePnlAtas = 0;
  float xPnlBawah = 0, yPnlBawah = 0;
  int imagePnlBawah = 0;
  float xBtnTask = 0, yBtnTask = 0;
  int imageBtnTask = 0;
  float xGlowTask = 0, yGlowTask = 0;
  int imageGlowTask = 0, currFrameGlowTask = 0, maxFrameGlowTask = 30, delayGlowTask = 0;
  float xListTask = 0, yListTask = 0;
  int imageListTask = 0, isDrawList = 0;
  int isDrawDialogPanel = 0;   // 1 while any sale dialog is open
  float xHandle = 0, yHandle = 0;
  int tipeBtnBawah = 0, isDraw = 1;
  int imageAmbient = 0;

  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void update();
  void draw();
  void drawList();
  void cekMouseEvent(const TMouseTester& probe);
  // variant 1-4 (narrow, narrow enlarged, wide, wide enlarged); scene 41-43;
  // command "LOAD", "LOAD_BTN_UMUM" or "UNLOAD".
  void ImageKontrol(int variant, int scene, const std::string& command);
  void setPosition(float px, float py);
  void init(float px, float py);
};
extern TRanch_LevUtama ranch_LevUtama;

// A tool button: the pen's fodder (counted), a machine or the sell tool.
struct TRanch_FarmTool {
  float x = 0, y = 0;
  int image = 0, currFrame = 0;
  int tipe = 0;       // 682 paddy, 683 grass, 684 shearing machine, 685 sell, 686 milking machine
  int noUrut = 0;     // slot
  int jmlItem = 0, maxItem = 0;   // maxItem 0: uncounted
  int isDiklik = 0, isDraw = 1;
  int soldState = 0;  // the machine's marker once bought
  int digitCounter = 2;
  float xCounter[2] = {}, yCounter[2] = {};
  int imageCounter[2] = {}, currFrameCounter[2] = {}, isTampilCounter[2] = {};
  float xHandle = 0, yHandle = 0;

  void hapus();
  void update();
  void itemDipakai();
  void updateJmlItem();
  void draw();
  void setCounter(int n);
  void cekMouseEvent(const TMouseTester& probe);
  void setPosition(float px, float py);
  static std::shared_ptr<TRanch_FarmTool> Generate(int code, int slot);
};
extern TList<TRanch_FarmTool> ranch_FarmTool_List;

// Bottom-panel buttons: 1 menu, 2 shop, 3 the next place.
struct TRanch_BtnPanelBawah {
  int x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0, isDraw = 1;
  float xHandle = 0, yHandle = 0;

  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TRanch_BtnPanelBawah> Generate(int tipe);
};
extern TList<TRanch_BtnPanelBawah> ranch_BtnPanelBawah_List;

// Slot flags: 1 while the slot holds an animal (the cowhouse's slots 1, 2,
// 4, 5 at indexes 0-3).
extern int arrSlotSheep[6], arrSlotCow[4], arrSlotChicken[8];

// Pen capacities, from the owned enlargements.
extern int maxChicken, maxSheep, maxCow;
void setRanchCapacity();
// The shown pen grows (mode 2: bought in the shop while in that pen).
void enlargeRanch(int mode);
// The shown pen's animals stand in their slots.
void spawnRanchAnimals();
void refreshRanchFarmTool();
// Empties the pen's lists: its animals stay owned.
void clearRanchLists();
// The pens' music on the music channel.
void playRanchMusic();
