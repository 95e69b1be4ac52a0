// The weapon kinds: picture index, name (file and display), weapon and bag codes.
#pragma once
#include <string_view>

struct WeaponKindInfo {
  int k;                   // picture index 1-24
  std::string_view name;   // "./setting/senjata_trap/" + name + ".txt"
  int weaponCode;
  int bagCode;             // weapon code + 300
};

inline constexpr WeaponKindInfo kWeaponKinds[] = {
    {1, "Star Fruit", 211, 511},        {2, "Tomato", 221, 521},
    {3, "Green Pepper", 231, 531},      {4, "Long Beans", 241, 541},
    {5, "Hawthorn", 251, 551},          {6, "Rattan Trap", 261, 561},
    {7, "Radish", 271, 571},            {8, "Carrot", 281, 581},
    {9, "Bunga Pemangsa", 282, 582},    {10, "Turnip", 283, 583},
    {11, "Cactus", 284, 584},           {12, "Dragon Fruit", 285, 585},
    {13, "Pineapple", 286, 586},        {14, "Onion", 287, 587},
    {15, "Prickly Grass", 288, 588},    {16, "Papaya", 289, 589},
    {17, "Ginseng", 290, 590},          {18, "Corn", 291, 591},
    {19, "Snow Pumpkin", 292, 592},     {20, "Tree Convolution", 293, 593},
    {21, "Watermelon Frozen", 294, 594}, {22, "Coconut Bowling", 295, 595},
    {23, "Tree Fan", 296, 596},         {24, "Banana Cannon", 297, 597},
};

constexpr const WeaponKindInfo* weaponKindOfName(std::string_view name) {
  for (const auto& w : kWeaponKinds)
    if (w.name == name) return &w;
  return nullptr;
}
