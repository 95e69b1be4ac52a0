// The guide book of the story battles.
#pragma once
#include <string>

void updateGuideBook();
void ImageKontrolGuideBook(const std::string& mode);
