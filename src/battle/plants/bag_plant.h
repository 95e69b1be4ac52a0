// Seed bags of the battle HUD: a 30-frame cooldown strip per bag, ready
// after a loading time in game seconds, a click puts the seed in the hand.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"

struct TMouseTester;

struct TBagPlant {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;        // centre of the picture
  int image = 0;             // "btnBibit_<n>_Loading", 30 frames
  int currFrame = 0;
  int maxFrame = 0;          // frame bound of the current loading step
  int tipe = 0;              // seed-bag code 411-489
  int noUrut = 0;            // slot 1-4
  int isDiklik = 0;
  int isDraw = 1;
  int isAvaiable = 0;        // 1 = ready to take
  int isDipakai = 1;         // 1 = the slot is in use this level
  float loadingTime = 0;     // seconds per loading step
  float loadingCounter = 0;  // seconds left in the step
  float loadingTimeORI = 0;  // the full loading time from the file
  float currWaktuGame = 0;   // the clock seen last frame

  void hapus();
  // Once a frame from the HUD's top part: loading, then drawing.
  void update();
  void draw();
  // Starts a recharge after a planting from this slot.
  void goLoading();
  // The recharge ends now (a tutorial step holding the clock waits for it).
  void readyNow();
  // Splits the loading time into the strip's steps.
  void calculateLoading();
  // The battle click: a ready bag puts its seed in the farmer's hand.
  void cekMouseEvent(const TMouseTester& probe);

  // Names to seed-bag codes and back; getID2 takes the bracketed form
  // ("[Star Fruit]"). 0 / "" when unknown.
  static int getID(const std::string& name);
  static int getID2(const std::string& name);
  static std::string getName(int code);
  // A bag for seed-bag code `code` in panel slot `slot` (1-4).
  static std::shared_ptr<TBagPlant> Generate(int code, int slot, TWorld& world = battleWorld);
  // The bag's loading time from the kind's statistics file (0 when missing).
  static TBagPlant loadFileSetting(const std::string& name);
};
extern TList<TBagPlant> bagPlant_List;

// Which statistics file a seed bag or a crop reads: "./setting/plant/",
// or the folder of the extra or special game being played; "" where the
// game has none (the values then stay 0).
std::string plantSettingPath(const std::string& name, bool forCrop);
