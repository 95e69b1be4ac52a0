// Snow and rain over the field.
#pragma once
#include <string>

void updateWeather();
void ImageKontrolSnow(const std::string& mode);
void ImageKontrolRain(const std::string& mode);
