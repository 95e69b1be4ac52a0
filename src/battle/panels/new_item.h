// The new-item reward panel.
#pragma once
#include "shell/asset_action.h"
#include <string>

#include "shell/asset_slots.h"

struct TMouseTester;

struct TNewItem {
  int isDraw = 0;
  int tipe = 0;          // the pending new item's code, 0 none
  int isAdaNewItem = 0;  // 1 when the level gives a reward
  void update();
  void cekMouseEvent(const TMouseTester& probe);
  // Opens the reward's panel.
  void panelTampil();
  static void ImageKontrol(int column, int row, const std::string& mode);
  // A fresh reward object for the level replaces newItem.
  static void Generate();
};
extern TNewItem newItem;
// The glow (60 frames) the reward rests in, loaded by ImageKontrol's
// "LOAD_CAHAYA".
inline int& imageNewItem_Cahaya = assetSlot("newItem_Cahaya");
void ImageKontrolNewItem(AssetAction mode);
