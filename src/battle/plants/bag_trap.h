// Weapon bags of the battle HUD: the row of up to nine bags a weapon is
// taken from, recharged by time, counted, free or charged by harvests.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/sound_control.h"

struct TMouseTester;

struct TBagTrap : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0;            // its own channel
  float x = 0, y = 0;           // centre
  float xTujuan = 0;            // slide target
  int image = 0;                // the 30-frame loading strip
  float currFrame = 0, maxFrame = 0;
  int tipe = 0;                 // bag code 511-597, 500 the empty slot
  int noUrut = 0;               // slot 1-9
  int isDiklik = 0, isDraw = 1, isAvaiable = 0;
  int hargaBeli = 0;            // price in level money
  float loadingTime = 0, loadingCounter = 0, loadingTimeORI = 0;   // game seconds
  float currWaktuGame = 0;
  int jmlItem = 0;              // items left in the counted games
  float xCover = 0, yCover = 0;
  int imageCover = 0;
  int isDrawCover = 0;
  int digitCounter = 2;
  float xCounter[2] = {0, 0}, yCounter[2] = {0, 0}, xCounterAwal[2] = {0, 0};
  int imageCounter[2] = {0, 0}, currFrameCounter[2] = {0, 0}, isTampilCounter[2] = {0, 0};
  int isDrawCounter = 0;
  float xXSign = 0, yXSign = 0;
  int imageXSign = 0;
  int delaySlide = 0;           // frames before a slide starts
  int isAnimSlide = 0;
  float slowCurrFrame = 0;      // fill level in extra game 3
  int jmlPanen = 0;             // harvests received there
  float maxPanen = 0;           // harvests it needs there
  float xHandle = 0, yHandle = 0;
  // A bag moved into a given-back bag's place ignores the click that moved it.
  int waitRelease = 0;

  ~TBagTrap() override = default;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  // Leaves the panel.
  void hapus();
  // Once a frame from the HUD's top part: slide, loading, then drawing.
  void update();
  void draw();
  // Extra game 3: a harvested crop charges the Tomato or Carrot bag.
  void isiBagTrap(int cropCode);
  static int dist(float x1, float y1, float x2, float y2);
  // Starts the recharge after a planting.
  void goLoading();
  // The recharge ends now (a tutorial step holding the clock waits for it).
  void readyNow();
  // Quarters the file's loading time into the strip's steps (and starts the
  // recharge unless a level is being restored); calculateLoading2 derives
  // the steps again from loadingTimeORI without a recharge.
  void calculateLoading();
  void calculateLoading2();
  // A counted bag that ran empty goes; the later bags move one slot left.
  void ReOrderPos();
  // The battle click, and the weapon-choice panel's (which gives the weapon back).
  void cekMouseEvent(const TMouseTester& probe);
  void cekMouseEvent2(const TMouseTester& probe);
  // Shows n (0-99) as "x" and its digits.
  void setCounter(int n);

  // Names and codes; 0 or "" when unknown.
  static int getID(const std::string& name);
  static std::string getName(int code);
  // The weapon plant a bag code plants (second forms included).
  static int getTipeTrap(int code);
  // A bag for bag code `code` in slot `slot`.
  static std::shared_ptr<TBagTrap> Generate(int code, int slot, TWorld& world = battleWorld);
  void loadFileSetting(const std::string& name);

  // Lays the cover, the "x" sign and the digits out from x.
  void layoutCover();
  // Out of the list, later slots moving left; `counters` re-lays their digits.
  void removeAndClose();
};
extern TList<TBagTrap> bagTrap_List;

// Where a bag of picture width `width` stands in slot `slot` of the panel.
float bagTrapSlotX(int slot, float width);
constexpr float BAG_TRAP_Y = 43;

// The bag standing in a slot of a world's panel, null when none.
std::shared_ptr<TBagTrap> bagTrapInSlot(int slot, TWorld& world = battleWorld);
std::shared_ptr<TBagTrap> bagTrapWithTipe(int code, TWorld& world = battleWorld);

// A counted bag gives one item: it shows the count and goes once none is
// left (a gift bag holds 0 and goes after one). Nothing without a bag.
void takeBagItem(const std::shared_ptr<TBagTrap>& bag);

// The Carrot bag's loading grows by 10 game seconds for every Carrot on
// the field (delta +10 or -10); nothing without a Carrot bag.
void shiftCarrotBagLoading(float delta, TWorld& world = battleWorld);

// Extra game 3's harvest arriving at the weapon bags: each bag in turn is
// offered the crop until the bag of `bagCode` is met already full. True
// when that ended the bag's glow at once.
bool offerHarvestToBags(int cropCode, int bagCode, TWorld& world = battleWorld);
// Extra game 3: does the next harvest fill the bag of `bagCode`? (The
// flight then shows the bigger glow.)
bool harvestFillsBag(int bagCode, TWorld& world = battleWorld);

// Weapon bags given during a battle (harvests, drops, mini-games): one more
// item in the bag of `code`, or a new bag in a free slot; flag 1 shows it.
// Crop codes give their weapon's bag; any other code but a bag code adds
// nothing. addTrapBagSlot with flag 0 adds a hidden bag while a slot is
// free, with flag 1 shows the bag of `slot`.
void addTrapBagItem(int code, int flag, TWorld& world = battleWorld);
void addTrapBagSlot(int code, int slot, int flag, TWorld& world = battleWorld);

// Tells the asset release checks which weapons the bags still need.
void hookBagTrapAssets();
