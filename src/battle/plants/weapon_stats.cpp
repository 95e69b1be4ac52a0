// The weapon statistics file, shared by the weapon bags and plants.
#include "battle/plants/weapon_stats.h"

#include <string>
#include <vector>

#include "persist/level_design.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"

namespace {
// Seconds, prices and hit points beyond these are no level's.
constexpr float kMostWeaponFigure = 9999;
constexpr int kMostWeaponCount = 99999;
}  // namespace

std::string weaponStatsPath(const std::string& name, bool plainFolder) {
  if (plainFolder) return "./setting/senjata_trap/" + name + ".txt";
  // Each extra and special game reads its own folder (a code that names no
  // game, the folder numbered 0, which holds nothing).
  const gamerules::GameRow& game = playingRow();
  if (*game.settingFolder)
    return std::string("./setting/") + game.settingFolder + "/senjata_trap/" + std::to_string(game.game) + "/" +
           name + ".txt";
  return "./setting/senjata_trap/" + name + ".txt";
}

WeaponStats readWeaponStats(const std::string& name, bool plainFolder) {
  WeaponStats s;
  std::vector<std::string> lines;
  const std::string path = name.empty() ? std::string() : weaponStatsPath(name, plainFolder);
  if (path.empty() || !readSettingFile(path, lines)) return s;
  auto value = [&](int line) { return line <= static_cast<int>(lines.size()) ? lines[line - 1] : std::string(); };
  // A value the file cannot be trusted with is named and reads as a missing
  // line does: 0.
  auto figure = [&](int line) { return designFloat(value(line), 0.0f, kMostWeaponFigure, 0.0f, path, line); };
  auto count = [&](int line) { return designInt(value(line), 0, kMostWeaponCount, 0, path, line); };
  s.loadingTime = figure(2);
  s.hargaBeli = count(4);
  s.maxhp = count(6);
  s.att = count(8);
  s.tembakSeconds = figure(10);
  s.kecepatanPeluru = figure(12);
  s.extra = figure(14);
  return s;
}
