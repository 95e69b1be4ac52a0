// The crop kinds as the battle reads them (the rows of kinds/crops.h), and
// the harvest value pop-up's pictures.
#pragma once
#include <iterator>
#include <string_view>

#include "kinds/crops.h"

// A crop's facts are its row (kinds/crops.h).
using PlantKindInfo = CropKind;
inline constexpr const auto& kPlantKinds = kCropKinds;

// The sale prices the harvest value pop-up has a picture for: frame
// index + 1; any other price would show the blank frame 0.
inline constexpr int kHarvestValueFrames[] = {50, 75, 100, 200};
constexpr int harvestValueFrame(int price) {
  for (int i = 0; i < static_cast<int>(std::size(kHarvestValueFrames)); ++i)
    if (kHarvestValueFrames[i] == price) return i + 1;
  return 0;
}

// The kind of a crop code or of a seed-bag code; null when unknown.
constexpr const PlantKindInfo* plantKindOfCrop(int cropCode) { return cropKindOf(cropCode); }
constexpr const PlantKindInfo* plantKindOfBag(int bagCode) { return cropKindOfSeed(bagCode); }

// Seed-bag code of a plain name ("Star Fruit") or of its bracketed form
// ("[Star Fruit]"); 0 when unknown.
constexpr int plantBagOfName(std::string_view name) {
  for (const auto& k : kPlantKinds)
    if (k.name == name) return k.bagCode;
  return 0;
}
constexpr int plantBagOfBracketedName(std::string_view name) {
  if (name.size() < 3 || name.front() != '[' || name.back() != ']') return 0;
  return plantBagOfName(name.substr(1, name.size() - 2));
}
