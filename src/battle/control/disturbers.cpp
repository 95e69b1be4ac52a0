#include "battle/control/disturbers.h"

#include "shell/pending.h"

std::vector<DisturberRequest> disturberRequests;

TDisturber* TDisturber::Generate(float x, float y, int kind, int variant, int count) {
  PENDING("disturbers: storm clouds and hazards");
  disturberRequests.push_back({x, y, kind, variant, count});
  return nullptr;
}
void ImageKontrolDisturber(AssetAction) { PENDING("disturber pictures"); }
void generateDisturbers() { PENDING("disturbers"); }
