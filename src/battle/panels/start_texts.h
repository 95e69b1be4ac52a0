// The "Ready" / "Go" text (in the extra games "Extra" / "Games") that ends
// the preparation and starts the fight.
#pragma once
#include "shell/asset_action.h"
#include "shell/asset_slots.h"
#include <functional>
#include <string>

struct AssetRow;

// One of the two words.
struct TAnimTextWord {
  float x = 0, y = 0;
  float xTujuan = 0, yTujuan = 0;   // where it is moving
  float xAsli = 0, yAsli = 0;       // its home
  float speed = 0, speedAsli = 0;   // px a frame
  int image = 0;
  int sound = 0;
  int isDraw = 0;
  float currSkala = 1;
  float currTrans = 0;
};

struct TAnimTextPlay {
  int stepAnim = 1;
  int currDelayAnim = 0;    // the start delay left
  int delayAnim = 30;       // the start delay
  int delayNextAnim = 0;    // a pause between steps
  int isPlaying = 0;
  TAnimTextWord ready;      // the first word
  TAnimTextWord go;         // the second word
  // Once a frame while playing; draws itself.
  void update();
  // A fresh text replaces animTextPlay; its pictures are loaded.
  static void Generate();
};
extern TAnimTextPlay animTextPlay;
// Assets::Load: the mode's pictures and sounds; Unload: released.
void ImageKontrolAnimTextPlay(AssetAction mode);
// Every picture and sound the text can load, both sets.
void forEachStartTextRow(const std::function<void(const AssetRow&)>& fn);

inline int& imageTextReady = assetSlot("TextReady");
inline int& imageTextGo = assetSlot("TextGo");
inline int& imageTextExtra = assetSlot("TextExtra");
inline int& imageTextGames = assetSlot("TextGames");
inline int& soundXtra = assetSlot("xtra");
inline int& soundGames = assetSlot("games");
