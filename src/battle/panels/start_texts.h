// The ready/go text and banners.
#pragma once
#include <string>

struct TAnimTextPlay {
  int isPlaying = 0;
  void update();
};
extern TAnimTextPlay animTextPlay;
void ImageKontrolAnimTextPlay(const std::string& mode);
