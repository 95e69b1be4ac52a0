// The weapon statistics file, shared by the weapon bags and plants.
#include "battle/plants/weapon_stats.h"

#include <string>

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
  const std::string path = name.empty() ? std::string() : weaponStatsPath(name, plainFolder);
  if (path.empty()) return s;
  const StatsFile f(path);
  if (!f.found()) return s;
  // A value the file cannot be trusted with is named and reads as the
  // design's own (0 for one the design leaves out).
  auto figure = [&](int line) { return f.number(line, 0.0f, kMostWeaponFigure); };
  auto count = [&](int line) { return f.integer(line, 0, kMostWeaponCount); };
  s.loadingTime = figure(2);
  s.hargaBeli = count(4);
  s.maxhp = count(6);
  s.att = count(8);
  s.tembakSeconds = figure(10);
  s.kecepatanPeluru = figure(12);
  s.extra = figure(14);
  return s;
}
