// The weapon statistics file, shared by the weapon bags and plants.
#include "battle/plants/weapon_stats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "persist/level_design.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

namespace {
// Seconds, prices and hit points beyond these are no level's; NaN reads 0.
float bounded(float v, float hi) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, 0.0f, hi);
}
}  // namespace

std::string weaponStatsPath(const std::string& name, bool plainFolder) {
  if (plainFolder) return "./setting/senjata_trap/" + name + ".txt";
  if (currGameMode == MODE_EXTRAGAMES)
    return "./setting/EXTRAGAMES/senjata_trap/" + std::to_string(extraGameNumber(currModeExtra)) + "/" + name +
           ".txt";
  if (currGameMode == MODE_SPECIALGAMES)
    return "./setting/SPECIALGAMES/senjata_trap/" + std::to_string(specialGameNumber(currModeSpecial)) + "/" +
           name + ".txt";
  return "./setting/senjata_trap/" + name + ".txt";
}

WeaponStats readWeaponStats(const std::string& name, bool plainFolder) {
  WeaponStats s;
  std::vector<std::string> lines;
  if (name.empty() || !readSettingFile(weaponStatsPath(name, plainFolder), lines)) return s;
  auto value = [&](int line) { return line <= static_cast<int>(lines.size()) ? lines[line - 1] : std::string(); };
  s.loadingTime = bounded(txtToFloat(value(2)), 9999);
  s.hargaBeli = std::clamp(txtToInt(value(4)), 0, 99999);
  s.maxhp = std::clamp(txtToInt(value(6)), 0, 99999);
  s.att = std::clamp(txtToInt(value(8)), 0, 99999);
  s.tembakSeconds = bounded(txtToFloat(value(10)), 9999);
  s.kecepatanPeluru = bounded(txtToFloat(value(12)), 9999);
  s.extra = bounded(txtToFloat(value(14)), 9999);
  return s;
}
