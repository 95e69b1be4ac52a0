// The weapon statistics file "./setting/senjata_trap/<Name>.txt", read by
// the weapon bags and the weapon plants.
#pragma once
#include <string>

// Label and value lines alternate; each value is bounded as it is read, and
// a missing file or line leaves 0.
struct WeaponStats {
  float loadingTime = 0;      // line 2: the bag's loading, game seconds
  int hargaBeli = 0;          // line 4: price in level money
  int maxhp = 0;              // line 6
  int att = 0;                // line 8
  float tembakSeconds = 0;    // line 10: fire interval, game seconds
  float kecepatanPeluru = 0;  // line 12
  float extra = 0;            // line 14: the cannon shell's delay, extra 3's
                              // harvests per bag, special 5's starting items
};

// The file of a weapon name for the current mode: extra and special games
// read the folder of their game number.
// plainFolder: the story's folder whatever the mode (the demonstration field).
std::string weaponStatsPath(const std::string& name, bool plainFolder = false);
WeaponStats readWeaponStats(const std::string& name, bool plainFolder = false);
