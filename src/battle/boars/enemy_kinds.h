// The battle's side of the boar kinds: the item-drop names of the wave
// files and how hard the shooting boars throw. The kinds themselves are the
// rows of kinds/boars.h.
#pragma once
#include <string_view>

#include "kinds/boars.h"

// Item drops named in the wave files ("None" is no drop).
struct EnemyDropName {
  int code;
  std::string_view name;
};
inline constexpr EnemyDropName kEnemyDropNames[] = {
    {0, "None"},   {711, "Jaring"}, {721, "Bom"},    {731, "Api"},
    {551, "Trap 3"}, {561, "Trap 6"}, {582, "Trap 9"}, {596, "Trap 23"},
};

// The kind of a setting name or the code of a drop name; 0 when unknown.
constexpr int enemyCodeOfName(std::string_view name) {
  for (const auto& d : kEnemyDropNames)
    if (d.name == name) return d.code;
  return boarCodeOfSettingName(name);
}

// How hard a shooting boar throws, by the column distance to its target
// (boar column minus target column): the shot's speed.
struct BoarShotStrength {
  int distance;
  int arrowYeti;   // the Arrow and Yeti Boars
  int thrower;     // the crop thrower (at distance 0: a crop; a defender takes the value below)
};
inline constexpr BoarShotStrength kBoarShotStrengths[] = {
    {0, 0, 2},    {1, 1, 4},    {2, 6, 8},    {3, 10, 12},  {4, 13, 15},  {5, 16, 16},
    {6, 18, 19},  {7, 20, 22},  {8, 23, 23},  {9, 24, 25},  {10, 26, 26}, {11, 28, 28},
};
constexpr int kThrowerDefenderPointBlank = 4;
// A target behind the boar counts as distance 0; one farther than the table its last row.
constexpr const BoarShotStrength& boarShotStrengthAt(int distance) {
  constexpr int last = static_cast<int>(sizeof(kBoarShotStrengths) / sizeof(kBoarShotStrengths[0])) - 1;
  return kBoarShotStrengths[distance < 0 ? 0 : distance > last ? last : distance];
}
