// The boar kinds: codes, setting names (statistics file names), display names,
// bio index and paired form; and the item-drop names of the wave files.
#pragma once
#include <string_view>

struct EnemyKindInfo {
  int code;
  std::string_view settingName;   // getName, and "./setting/musuh/" + it + ".txt"
  std::string_view displayName;   // tooltip and bio-book name ("" none)
  int bioIndex;                   // getNoIndex, 0 none
  int pair;                       // getIdPasangan, 0 none
  int plainForm;                  // the kind whose file gives awalhp (armoured kinds), 0 none
};

// Walked in this order: the first kind of a name wins ("Musuh 9" is 362).
inline constexpr EnemyKindInfo kEnemyKinds[] = {
    {311, "Musuh 1", "Sword Boar", 1, 0, 0},
    {321, "Musuh 2", "Scythe Boar", 2, 0, 0},
    {313, "Musuh 3", "Arrow Boar", 3, 0, 0},
    {332, "Musuh 4", "Spear Boar", 4, 331, 331},
    {331, "Musuh 4 (Awal)", "", 4, 332, 0},
    {333, "Musuh 5", "Skate Board Boar", 5, 334, 334},
    {334, "Musuh 5 (Awal)", "", 5, 333, 0},
    {322, "Musuh 6", "Shield Boar", 6, 323, 323},
    {323, "Musuh 6 (Awal)", "", 6, 322, 0},
    {341, "Musuh 7", "Trident Boar", 7, 342, 0},
    {382, "Musuh 8", "Spring Boar", 8, 381, 381},
    {381, "Musuh 8 (Awal)", "", 8, 382, 0},
    {362, "Musuh 9", "Parachute Boar", 9, 361, 361},
    {361, "Musuh 9", "", 9, 362, 0},
    {372, "Musuh 10", "Rocket Boar", 10, 371, 371},
    {371, "Musuh 10 (Awal)", "", 10, 372, 0},
    {376, "Musuh 11", "Treasure Boar", 11, 375, 375},
    {375, "Musuh 11 (Awal)", "", 11, 376, 0},
    {379, "Musuh 12", "Spiked Vest Boar", 12, 378, 378},
    {378, "Musuh 12 (Awal)", "", 12, 379, 0},
    {383, "Musuh 13", "Rolling Boar", 13, 0, 0},
    {384, "Musuh 14", "Commander Boar", 14, 385, 0},
    {385, "Musuh 15", "", 15, 384, 0},
    {387, "Musuh 16", "Boomerang Boar ", 16, 386, 386},
    {386, "Musuh 16 (Awal)", "", 16, 387, 0},
    {352, "Musuh 17", "Stilts  Boar", 17, 351, 351},
    {351, "Musuh 17 (Awal)", "", 17, 352, 0},
    {389, "Musuh 18", "Iron Vest Boar", 18, 388, 388},
    {388, "Musuh 18 (Awal)", "", 18, 389, 0},
    {391, "Musuh 19", "Surfboard Boar", 19, 390, 390},
    {390, "Musuh 19 (Awal)", "", 19, 391, 0},
    {392, "Musuh 20", "Invisible Boar", 20, 0, 0},
    {393, "Musuh 21", "Car Boar", 21, 0, 0},
    {394, "Musuh 22", "Yeti Boar", 22, 0, 0},
    {395, "Musuh 23", "Sledge Hammer Boar", 23, 0, 0},
    {397, "Musuh 24", "Harness Boar", 24, 0, 0},
    {398, "Musuh 25", "", 0, 0, 0},
    {326, "Musuh 26", "", 0, 0, 0},
    {327, "Musuh 27", "", 0, 0, 0},
};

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
  for (const auto& k : kEnemyKinds)
    if (k.settingName == name) return k.code;
  return 0;
}
constexpr const EnemyKindInfo* enemyKindOf(int code) {
  for (const auto& k : kEnemyKinds)
    if (k.code == code) return &k;
  return nullptr;
}
