// Catapult defence: the catapults of column 3, their shots, the barn
// buttons that hold the ammunition and the debris flying to them.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_action.h"

struct TMouseTester;

void ImageKontrolCatapult(AssetAction mode);
void ImageKontrolBarnButton(AssetAction mode);

// One ammunition kind: an obstacle code and what it looks like and does.
struct AmmunitionKind {
  int kind;          // 811 grass, 821 snow, 831 stone, 841 wood
  int shotFrame;     // cell of the ammunition strip
  int damage;
  int barnFrame;     // the barn button's usable cell; the next one is its greyed one
};
inline constexpr std::array<AmmunitionKind, 4> kAmmunition{{
    {811, 0, 2, 0},
    {821, 3, 2, 6},
    {831, 1, 3, 2},
    {841, 2, 3, 4},
}};
// The row of a kind; null for anything that is no ammunition.
const AmmunitionKind* ammunitionOf(int kind);

constexpr int BARN_MOST_ITEMS = 99;
constexpr int CATAPULT_SLOTS = 4;

// One barn button of the top panel: the ammunition of one obstacle kind.
struct TBtnLumbung {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, maxFrame = 0;
  int tipe = 0;       // obstacle kind 811-841
  int noUrut = 0;     // place 1-4
  int jmlItem = 0;    // count, at most BARN_MOST_ITEMS
  int maxItem = BARN_MOST_ITEMS;
  int isDiklik = 0;
  int isDraw = 1;
  int isDipakai = 1;  // usable on this card
  int digitCounter = 2;
  float xCounter[2] = {0, 0}, yCounter[2] = {0, 0}, xCounterAwal[2] = {0, 0};
  int imageCounter[2] = {0, 0}, currFrameCounter[2] = {0, 0}, isTampilCounter[2] = {0, 0};

  void hapus();
  // Once a frame from the HUD's top part; it also draws.
  void update();
  void draw();
  // Shows the count.
  void setCounter(int n);
  void cekMouseEvent(const TMouseTester& probe);
  static void ImageKontrol(AssetAction mode);
  static std::shared_ptr<TBtnLumbung> Generate(int kind, int place, TWorld& world = battleWorld);
};
extern TList<TBtnLumbung> btnLumbung_List;
// The barn button of a kind, null when there is none.
std::shared_ptr<TBtnLumbung> barnOf(int kind, TWorld& world = battleWorld);

// A catapult of column 3.
struct TCatapult {
  float x = 0, y = 0;
  int noBaris = 0, noKolom = 3;
  int image = 0, imageIdle = 0, imageAction = 0;
  int currFrame = 0, maxFrame = 1, maxFrameIdle = 1, maxFrameAction = 22;
  int state = 0;      // 0 idle, 4 throwing; 7 once broken
  int hp = 20, maxhp = 20;
  float delayKenaHit = 0;
  float loadingTime = 0, loadingCounter = 0;
  float tembakTime = 60, tembakCounter = 0;   // frames between throws
  float currWaktuGame = 0;
  int isFrozenSnow = 0;    // a snowball froze it
  float delayFrozenTimeSnow = 8, delayFrozenCounterSnow = 0;   // game seconds
  int slotPeluru = CATAPULT_SLOTS;
  float xPeluru[CATAPULT_SLOTS] = {}, yPeluru[CATAPULT_SLOTS] = {};
  int imagePeluru[CATAPULT_SLOTS] = {}, currFramePeluru[CATAPULT_SLOTS] = {};
  int tipePeluru[CATAPULT_SLOTS] = {};   // ammunition kind, 0 empty; slot 0 fires next
  int attPeluru[CATAPULT_SLOTS] = {};
  float xTube = 0, yTube = 0;
  int imageTube = 0;
  // A throw read back from a save: its boars were not saved, so it throws nothing.
  int isThrowRestored = 0;

  void hapus();
  // One frame: the clock, the search, the throw, the ammunition moving up; draws.
  void update();
  // Each empty slot takes what the next one holds.
  void swapPeluru();
  // Loads ammunition of an obstacle kind into the last slot.
  void isiPeluru(int kind);
  // The slots' pictures and damages from their kinds.
  void setPeluru();
  // A boar's blow or shot hit it.
  void kena();
  void draw();
  // Throw picture (state 4) or the idle one, the frame kept within the strip.
  void setStrip(int newState, int frame);
  static void ImageKontrol(AssetAction mode);
  static std::shared_ptr<TCatapult> Generate(int row, int column);
};
extern TList<TCatapult> catapult_List;

// A lobbed catapult shot.
struct TCatapultWeapon {
  int idTarget = 0;
  float x = 0, y = 0, yAwal = 0, vx = 0, vy = 0, vxLast = 0, vyLast = 0;
  int image = 0, currFrame = 0, maxFrame = 1;
  int noBaris = 0, noKolom = 0;   // the cell it flies over: layering only
  int noBarisSenjata = 0;         // the row it was thrown at
  int noBarisAwal = 0, noKolomAwal = 0;
  int damage = 0;
  int currRotation = 0, amountRotation = 20;
  int tipe = 0;                   // ammunition kind
  int arahTembak = 1;
  float rotation = 0;
  int idTrap = 0, noUrutPeluru = 1;

  void hapus();
  void update();
  void updateKolomBaris();
  void draw();
  static int dist(float x1, float y1, float x2, float y2);
  static std::shared_ptr<TCatapultWeapon> Generate(float x, float y, int damage, int kind, int direction, int row,
                                                   float strength, int trapId, int targetId);
};
extern TList<TCatapultWeapon> catapultWeapon_List;

// Debris flying from a cleared obstacle to its barn button.
struct TAnimPanenObs {
  float xBuah = 0, yBuah = 0, xBuahTujuan = 0, yBuahTujuan = 0;
  int imageBuah = 0, currFrameBuah = 0;
  int tipeBuah = 0;   // the obstacle kind
  int isDrawBuah = 0, hargaJual = 0;
  int noUrut = 0;     // the barn's place
  float angleBuah = 0, vxBuah = 0, vyBuah = 0, speedBuah = 50, jarakBuah = 0;
  float xBag = 0, yBag = 0;
  int imageBag = 0, tipeBag = 0, currFrameBag = 0, maxFrameBag = 14;
  float currSkalaBag = 1, tickSkalaSkrangBag = 0, tickSkalaAwalBag = 0;
  int isDrawBag = 0, isGrowingBag = 0;

  void hapus();
  // Flies, plays the glow at the barn and counts the debris in; draws.
  void update();
  void drawBuah();
  // The glow at the barn button, drawn by the HUD over the top panel.
  void drawBag();
  static int dist(float x1, float y1, float x2, float y2);
  // A flight from the obstacle at (x, y) to the barn of the kind.
  static std::shared_ptr<TAnimPanenObs> Generate(float x, float y, int kind);
};
extern TList<TAnimPanenObs> animPanenObs_List;

// The six catapults of column 3 (none when a level is being restored).
void generateCatapults();
// The throw strength at a boar `columns` right of the catapult (0: its own column).
float catapultThrowStrength(int columns);
// Empties the catapults, their shots and the debris flights.
void clearCatapultLists();
