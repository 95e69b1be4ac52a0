// Crops growing on the battle field: growth in steps, tool needs with their
// balloons, withering, the harvest and the per-kind harvest counters.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/sound_control.h"

struct TPlantAnim : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0;             // its own sound channel
  int id = 0;                    // never repeats within a level
  float x = 0, y = 0;
  int image = 0;                 // the first-growth or the re-growth picture
  int imageReHarvest = 0, imageDead = 0;
  int currFrame = 1, maxFrame = 9;
  int reHarvestFrame = 5, maxFrameReHarvest = 3;
  int imageSiapPanen = 0, imageKilau2 = 0;         // ripe loop, sparkle
  int currFrameSiapPanen = 0, maxFrameSiapPanen = 30;
  int currFrameKilau2 = 0, maxFrameKilau2 = 15;
  int state = 3;                 // 3 growing, 1 waits for a tool, 4 ripe, 6 withered
  int stateact = 0;              // 4 once harvested
  int noBaris = 0, noKolom = 0;
  int isDraw = 1;
  int tipe = 0;                  // crop code 111-189
  int noUrut = 0;                // the seed bag's slot
  int tipeTool = 600;            // a tool set on the crop (600 none)
  int hp = 0, maxhp = 0;
  int stepTumbuh = 1;            // 2 once watered the first time
  int toolDibutuhkan = 671;      // the tool it waits for in state 1
  int hargaJual = 0;
  float delayKenaHit = 0;        // frames of hit flash left
  float growTime = 0;            // seconds per growth step
  float growCounter = 0;
  float reHarvestTime = 0;       // 0: one harvest only
  float growTimeORI = 0;
  float waktuLayuTime = 0;       // 0: never withers
  float waktuLayuCounter = 0;
  float currWaktuGame = 0;
  int needMoreWater = 0;         // 1: a second need comes during re-growth
  int lastFrame = 0, isDiklik = 0;   // demonstration field only

  TPlantAnim();
  ~TPlantAnim() override;
  TPlantAnim(const TPlantAnim&) = delete;
  TPlantAnim& operator=(const TPlantAnim&) = delete;

  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void hapus();
  // The demonstration field's replay, by the scene's reward.
  void reset();
  // Drawn by update too.
  void update();
  void updateLokasi_1_SPC6();
  void updateLokasi_5_10();
  void updateLokasi_5_7();
  void updateLokasi_5_8();
  void updateLokasi_5_9();
  void updateLokasi_5_1();
  void updateLokasi_1();
  void updateLokasi_2();
  void updateLokasi_3();
  void updateLokasi_4();
  void draw();
  // A boar bit it: a short flash.
  void kena();
  // 1 waits for a tool, 3 grows on, 4 harvested, 6 withered.
  void changeState(int s);
  void calculateGrow();
  void tambahBioCounter();
  // Coconut and Banana sparkle on a strip of their own once harvested.
  void takeRegrowthSparkle();

  // Crop codes 111-189 to names and back, to their seed bag and their
  // entry in the harvest counters; 0 / "" for anything else.
  static int getID(const std::string& name);
  static std::string getName(int code);
  static int getTipeBag(int code);
  static int getNoIndex(int code);
  // A crop of seed code `seedCode` on (row, column) from bag slot `slot`.
  static std::shared_ptr<TPlantAnim> Generate(int row, int column, int seedCode, int slot,
                                              TWorld& world = battleWorld);
  // The kind's sale price, growth and re-growth times (0 when missing).
  struct Setting {
    int hargaJual = 0;
    float growTime = 0, reHarvestTime = 0;
  };
  // plainFolder: the story's folder whatever the mode (the demonstration field).
  static Setting loadFileSetting(const std::string& name, bool plainFolder = false);
  // The level's wither time, where the mode and level have one.
  static float loadFileSettingWaktuLayuPlant(const std::string& name = "");

 private:
  // The body every place variant shares; `withers` adds the wither rules.
  void growthStep(int variant);
  void regrowthNeed(int tool, int balloon, bool withers);
  void showBalloon(int flag);
  void harvest();
  void changeDemoState(int s);
  void loadDeadPicture();
};
extern TList<TPlantAnim> plantAnim_List;

// A fresh level: crop ids start again (called with the lists' clearing).
void resetCropIds();

// The level money a harvest brings: it grows, never past 99999.
constexpr int LEVEL_MONEY_CAP = 99999;
void addLevelMoney(int amount);
// Story 1-1's tutorial pays a harvest when its value reaches the money
// counter, not at the harvest.
bool tutorPaysHarvestLater();
