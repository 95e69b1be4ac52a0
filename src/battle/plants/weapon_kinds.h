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

// Second forms: they stand only on the field, have no bag in the panel and
// read their parent's statistics file.
struct WeaponSecondForm {
  int weaponCode;
  int bagCode;
  int parentCode;
};
inline constexpr WeaponSecondForm kWeaponSecondForms[] = {
    {219, 519, 289},   // Papaya's burst
    {229, 529, 292},   // Snow Pumpkin's burst
    {298, 598, 297},   // Banana Cannon's shell
    {299, 599, 297},   // and its fragments
};
// The empty bag slot: no picture, no price, no tooltip.
inline constexpr int WEAPON_BAG_EMPTY = 500;

constexpr const WeaponKindInfo* weaponKindOfCode(int weaponCode) {
  for (const auto& s : kWeaponSecondForms)
    if (s.weaponCode == weaponCode) weaponCode = s.parentCode;
  for (const auto& w : kWeaponKinds)
    if (w.weaponCode == weaponCode) return &w;
  return nullptr;
}
constexpr bool isWeaponSecondForm(int weaponCode) {
  for (const auto& s : kWeaponSecondForms)
    if (s.weaponCode == weaponCode) return true;
  return false;
}
// Bag code to weapon code, second forms included; 0 when unknown.
constexpr int weaponCodeOfBag(int bagCode) {
  for (const auto& w : kWeaponKinds)
    if (w.bagCode == bagCode) return w.weaponCode;
  for (const auto& s : kWeaponSecondForms)
    if (s.bagCode == bagCode) return s.weaponCode;
  return 0;
}
