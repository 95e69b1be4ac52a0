// The three ranch pens.
#pragma once
#include <string>

void updateRanchScene();
void initRanchScene();
void ImageKontrolRanch(const std::string& mode);
