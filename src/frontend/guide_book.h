// The guide book of the story battles.
#pragma once
#include "shell/asset_action.h"
#include <string>

void updateGuideBook();
void ImageKontrolGuideBook(AssetAction mode);
