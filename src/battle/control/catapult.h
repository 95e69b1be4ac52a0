// Catapult defence: the catapults and the barn button.
#pragma once
#include <string>

void ImageKontrolCatapult(const std::string& mode);
void ImageKontrolBarnButton(const std::string& mode);
