// The new-item reward panel.
#pragma once
#include "shell/asset_action.h"
#include <string>

struct TNewItem {
  int isDraw = 0;
  int tipe = 0;   // the pending new item's code, 0 none
  void update();
};
extern TNewItem newItem;
void ImageKontrolNewItem(AssetAction mode);
