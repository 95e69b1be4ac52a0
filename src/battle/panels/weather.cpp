// Snow and rain over the field.
#include "battle/panels/weather.h"

#include "shell/pending.h"

void updateWeather() { PENDING("weather"); }
void ImageKontrolSnow(const std::string&) { PENDING("snow pictures"); }
void ImageKontrolRain(const std::string&) { PENDING("rain pictures"); }
