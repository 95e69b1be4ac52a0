// Field disturbers: the storm clouds and other hazards that come over the field.
#pragma once
#include <vector>

#include "shell/asset_action.h"

struct TDisturber {
  // Raises a disturber of `kind` over the field; 0 until the hazards exist.
  static TDisturber* Generate(float x, float y, int kind, int variant, int count);
};

// What was asked of Generate while the hazards themselves do not exist yet.
struct DisturberRequest {
  float x, y;
  int kind, variant, count;
};
extern std::vector<DisturberRequest> disturberRequests;

void ImageKontrolDisturber(AssetAction mode);
// The season-5 disturbers of the level.
void generateDisturbers();
