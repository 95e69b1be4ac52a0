// The level clock and the level timer object.
#pragma once
#include "shell/asset_slots.h"

extern float waktuGame;          // remaining game seconds
extern float lamaGame;           // the level's full time
extern float batasWaktuSilver;   // the silver threshold

struct TTimerGame {
  int isRunOut = 0;           // the level clock has run out
  int isTimerPPU_On = 0;      // the lone-boar time limit is running
  int timerPPU_counter = 1;   // what is left of that limit (0 = expired)
};
extern TTimerGame timerGame;

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageTimerFill = assetSlot("timerFill");
inline int& imageTimerStar = assetSlot("timerStar");
inline int& imageTimerFrame = assetSlot("timerFrame");
