// Snow and rain over the field.
#include "battle/panels/weather.h"

#include "shell/pending.h"

void updateWeather() { PENDING("weather"); }
void generateWeather() { PENDING("weather"); }
void ImageKontrolSnow(AssetAction) { PENDING("snow pictures"); }
void ImageKontrolRain(AssetAction) { PENDING("rain pictures"); }
