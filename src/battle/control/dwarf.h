// The helper dwarf.
#pragma once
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

// The dwarf's button in the top panel.
struct TBtnKurcaci {
  int isDraw = 1;
  int currFrame = 29;           // the fill: 29 full, 0 just used
  float loadingCounter = 0;     // cooldown seconds left, 0 ready
  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's bottom bar; it also draws.
  void update();
  // The dwarf is hired: he comes out and the cooldown starts.
  void hitButton();
  // A fresh button (and dwarf) replaces btnKurcaci.
  static void Generate();
};
extern TBtnKurcaci btnKurcaci;
