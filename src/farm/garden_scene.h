// The real-time garden scene.
#pragma once
#include "shell/asset_action.h"
#include <string>

void updateGardenScene();
void initGardenScene();
void ImageKontrolGarden(AssetAction mode);
