// Snow and rain over the field.
#pragma once
#include "shell/asset_action.h"
#include <string>

void updateWeather();
void generateWeather();
void ImageKontrolSnow(AssetAction mode);
void ImageKontrolRain(AssetAction mode);
