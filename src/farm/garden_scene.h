// The real-time garden scene.
#pragma once
#include <string>

void updateGardenScene();
void initGardenScene();
void ImageKontrolGarden(const std::string& mode);
