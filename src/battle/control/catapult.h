// Catapult defence: the catapults and the barn button.
#pragma once
#include "shell/asset_action.h"
#include <string>

void ImageKontrolCatapult(AssetAction mode);
void ImageKontrolBarnButton(AssetAction mode);
