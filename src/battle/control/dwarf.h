// The helper dwarf: hired from the bottom bar for level money, he harvests
// ripe crops on his own for three minutes of real time.
#pragma once
#include <string>

#include "battle/control/world.h"
#include "shell/asset_slots.h"

struct TMouseTester;

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageBtnKurcaci = assetSlot("btnKurcaci");
inline int& imageAnimKurcaci_Idle_1 = assetSlot("animKurcaci_Idle_1");
inline int& imageAnimKurcaci_Harvest_1 = assetSlot("animKurcaci_Harvest_1");
inline int& imageAnimKurcaci_Walk_Up = assetSlot("animKurcaci_Walk_Up");
inline int& imageAnimKurcaci_Walk_Down = assetSlot("animKurcaci_Walk_Down");
inline int& imageAnimKurcaci_Walk_Side = assetSlot("animKurcaci_Walk_Side");
inline int& imageAnimKurcaci_Walk_Side_Up = assetSlot("animKurcaci_Walk_Side_Up");
inline int& imageAnimKurcaci_Walk_Side_Down = assetSlot("animKurcaci_Walk_Side_Down");

constexpr int DWARF_CODE = 3000;
constexpr int DWARF_PRICE = 200;

// The dwarf's button in the bottom bar.
struct TBtnKurcaci {
  float x = 0, y = 0;
  int image = 0, imageCL = 0, imageBW = 0;
  int currFrame = 29;           // the fill: 29 full, 0 just used
  int maxFrame = 30;
  int isDiklik = 0;
  int isDraw = 1;
  int isAvaiable = 1;           // the level money covers the price
  float loadingTime = 180;      // the cooldown, real seconds
  float loadingCounter = 0;     // seconds left, 0 ready
  int hargaPakai = DWARF_PRICE;
  int tipe = DWARF_CODE;
  std::string waktuBaru, waktuLama;   // the wall-clock text now and as last seen
  int sawPause = 0;             // the last update ran under the pause panel

  void hapus() {}
  // Once a frame from the HUD's bottom bar; it also draws.
  void update();
  void draw();
  // The dwarf is hired: he comes out and the cooldown starts.
  void hitButton();
  void cekMouseEvent(const TMouseTester& probe);
  // A fresh button (and dwarf) replaces btnKurcaci.
  static void Generate();
};
extern TBtnKurcaci btnKurcaci;

// The dwarf himself, drawn last in the battle frame.
struct TAnimKurcaci {
  TWorld* world = &battleWorld;
  float x = 0, y = 0, xTujuan = 0, yTujuan = 0;
  int noBaris = 0, noKolom = 0;
  int image = 0, imageIdle = 0, imageAction = 0;
  int imageWalkUp = 0, imageWalkDown = 0, imageWalkSide = 0, imageWalkSideUp = 0, imageWalkSideDown = 0;
  int currFrame = 0, maxFrame = 8;
  int maxFrameIdle = 8, maxFrameAction = 11;
  int maxFrameWalkUp = 8, maxFrameWalkDown = 8, maxFrameWalkSide = 8, maxFrameWalkSideUp = 8, maxFrameWalkSideDown = 8;
  int isDraw = 0;               // the dwarf is out
  int state = 0;                // 0 idle, 1 walking, 4 harvesting
  int arahJalan = 0;            // 1 up, 2 down, 3 right, 4 left, 5 up-left, 6 up-right, 7 down-left, 8 down-right
  int tipe = DWARF_CODE;
  float angle = 0, vx = 0, vy = 0, speed = 0, jarak = 0;
  // The demonstration dwarf's active time, counted on the battle clock.
  float activeTime = 120, activeCounter = 0, currWaktuGame = 0;

  void hapus() {}
  // Once a battle frame while he is out; it draws too.
  void update();
  void draw();
  // With nothing ripe he walks to his place below the last row.
  void kePosAwal();
  // The first ripe crop becomes his target; none: he idles.
  void cariPanen();
  void changeState(int s);
  // The picture and frame count of his state and direction.
  void pickPicture();
  static int dist(float x1, float y1, float x2, float y2);
  static TAnimKurcaci Generate(float x, float y, TWorld& world = battleWorld);
};
extern TAnimKurcaci animKurcaci;

constexpr float DWARF_SPEED = 16.0f;
