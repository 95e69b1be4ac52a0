// The crop kinds: picture index, name (file and display), crop and seed-bag
// codes, and what each kind does differently on the field.
#pragma once
#include <iterator>
#include <string_view>

struct PlantKindInfo {
  int n;                   // picture index 1-16
  std::string_view name;   // "./setting/plant/" + name + ".txt"
  int cropCode;
  int bagCode;             // crop code + 300
  int bioIndex;            // entry in the harvest counters, 1-based
  int maxhp;
  int maxhpExtra3;         // in the hammer game
  bool secondNeed;         // may ask for a second tool while it regrows
  bool secondSparkle;      // a sparkle of its own after the first harvest
  int yOffset;             // drawn lower than the others
};

inline constexpr PlantKindInfo kPlantKinds[] = {
    {1, "Star Fruit", 111, 411, 1, 8, 8, true, false, 0},
    {2, "Tomato", 121, 421, 3, 8, 12, true, false, 0},
    {3, "Green Pepper", 131, 431, 2, 8, 8, true, false, 0},
    {4, "Long Beans", 141, 441, 4, 8, 8, true, false, 0},
    {5, "Radish", 151, 451, 5, 8, 8, true, false, 0},
    {6, "Carrot", 161, 461, 6, 8, 12, false, false, 0},
    {7, "Turnip", 171, 471, 7, 8, 8, true, false, 0},
    {8, "Dragon Fruit", 181, 481, 8, 8, 8, true, false, 0},
    {9, "Pineapple", 182, 482, 9, 8, 8, true, false, 0},
    {10, "Onion", 183, 483, 10, 8, 8, false, false, 0},
    {11, "Papaya", 184, 484, 11, 8, 8, true, false, 0},
    {12, "Corn", 185, 485, 12, 8, 8, true, false, 0},
    {13, "Pumpkin", 186, 486, 13, 8, 8, true, false, 10},
    {14, "Water Melon", 187, 487, 14, 8, 8, false, false, 0},
    {15, "Coconut", 188, 488, 15, 8, 8, true, true, 0},
    {16, "Banana", 189, 489, 16, 8, 8, true, true, 0},
};

// The sale prices the harvest value pop-up has a picture for: frame
// index + 1; any other price would show the blank frame 0.
inline constexpr int kHarvestValueFrames[] = {50, 75, 100, 200};
constexpr int harvestValueFrame(int price) {
  for (int i = 0; i < static_cast<int>(std::size(kHarvestValueFrames)); ++i)
    if (kHarvestValueFrames[i] == price) return i + 1;
  return 0;
}

// The kind of a crop code or of a seed-bag code; null when unknown.
constexpr const PlantKindInfo* plantKindOfCrop(int cropCode) {
  for (const auto& k : kPlantKinds)
    if (k.cropCode == cropCode) return &k;
  return nullptr;
}
constexpr const PlantKindInfo* plantKindOfBag(int bagCode) {
  for (const auto& k : kPlantKinds)
    if (k.bagCode == bagCode) return &k;
  return nullptr;
}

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
