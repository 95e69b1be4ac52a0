// The guide book of the story battles.
#pragma once
#include "shell/asset_action.h"
#include <string>

void updateGuideBook();

// The guide button on the battle field.
struct TBtnGuide {
  static void Init();
};
void ImageKontrolGuideBook(AssetAction mode);
