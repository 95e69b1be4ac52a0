// The crop kinds: picture index, name (file and display), crop and seed-bag codes.
#pragma once
#include <string_view>

struct PlantKindInfo {
  int n;                   // picture index 1-16
  std::string_view name;   // "./setting/plant/" + name + ".txt"
  int cropCode;
  int bagCode;             // crop code + 300
  int bioIndex;
};

inline constexpr PlantKindInfo kPlantKinds[] = {
    {1, "Star Fruit", 111, 411, 1},     {2, "Tomato", 121, 421, 3},
    {3, "Green Pepper", 131, 431, 2},   {4, "Long Beans", 141, 441, 4},
    {5, "Radish", 151, 451, 5},         {6, "Carrot", 161, 461, 6},
    {7, "Turnip", 171, 471, 7},         {8, "Dragon Fruit", 181, 481, 8},
    {9, "Pineapple", 182, 482, 9},      {10, "Onion", 183, 483, 10},
    {11, "Papaya", 184, 484, 11},       {12, "Corn", 185, 485, 12},
    {13, "Pumpkin", 186, 486, 13},      {14, "Water Melon", 187, 487, 14},
    {15, "Coconut", 188, 488, 15},      {16, "Banana", 189, 489, 16},
};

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
