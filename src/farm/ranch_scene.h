// The three ranch pens.
#pragma once
#include "shell/asset_action.h"
#include <string>

void updateRanchScene();
void initRanchScene();
void ImageKontrolRanch(AssetAction mode);
