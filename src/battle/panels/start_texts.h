// The ready/go text and banners.
#pragma once
#include "shell/asset_action.h"
#include <string>

struct TAnimTextPlay {
  int isPlaying = 0;
  void update();
  // A fresh text replaces animTextPlay.
  static void Generate();
};
extern TAnimTextPlay animTextPlay;
void ImageKontrolAnimTextPlay(AssetAction mode);
