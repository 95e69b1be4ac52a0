// Level set-up from the level-design files: the records persistence reads
// become seed bags, obstacles, boars, power-ups and the level's times.
#include "battle/control/level_files.h"

#include <utility>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "persist/level_design.h"
#include "persist/save_file.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/game_state.h"
#include "shell/grid.h"

int waveVariant = 0;

namespace level_files {

// A name in a level file that is no kind: said once, and the record left out.
bool known(int code, const char* what, const std::string& name, const std::string& path) {
  if (code != 0) return true;
  reportFileFault(std::string("Unknown ") + what + " => " + name + " in " + path);
  return false;
}

int boarCode(const std::string& name, const std::string& path) {
  const int code = TEnemyAnim::getID(name);
  return known(boarKindOf(code) ? code : 0, "boar", name, path) ? code : 0;
}

// The boars of a line-up or wave file with the kind of each. A record that
// names no boar or lies off the field is left out; a file left so with
// none (or empty, or with no count) reads as the design's own, as a
// missing one does: a level is never won before a boar came, nor its
// lesson's boar missing. A count of 0 is taken at its word.
template <class Record, class Parse>
std::vector<std::pair<Record, int>> boarsOf(const std::vector<std::string>& lines, const std::string& path,
                                            std::string Record::*name, Parse parse) {
  std::vector<std::pair<Record, int>> out;
  for (const Record& r : parse(lines, path))
    if (const int code = boarCode(r.*name, path)) out.push_back({r, code});
  const bool noneAsked = !lines.empty() && txtTrim(lines[0]) == "0";
  if (!out.empty() || noneAsked) return out;
  const std::vector<std::string> own = builtinSettingLines(path);
  for (const Record& r : parse(own, std::string())) {
    const int code = TEnemyAnim::getID(r.*name);
    if (boarKindOf(code)) out.push_back({r, code});
  }
  if (!out.empty()) reportFileFault("No boar read => " + path + ": the design's own boars come");
  return out;
}

// Each seed bag the level's tutorial has the player take is in the file's
// bags: a file that gives another seed in its place gives the design's own
// there (named), or the lesson could never take its first step.
void keepTutorSeeds(TargetFile& t, const std::string& path) {
  const std::vector<int> wanted = tutorSeedBags();
  if (wanted.empty()) return;
  const TargetFile own = parseTargetFile(builtinSettingLines(path));
  for (int code : wanted) {
    bool given = false;
    for (const TargetSeed& s : t.seeds) given = given || TBagPlant::getID2(s.name) == code;
    if (given) continue;
    for (int i = 0; i < 4; ++i) {
      if (TBagPlant::getID2(own.seeds[i].name) != code) continue;
      reportFileFault("Refused value => " + path + " line " + std::to_string(2 * i + 1) + ": " + t.seeds[i].name +
                      " (the lesson plants " + own.seeds[i].name + ")");
      t.seeds[i].name = own.seeds[i].name;
      if (t.seeds[i].target < 1) t.seeds[i].target = own.seeds[i].target;
    }
  }
}

}  // namespace level_files

LevelFileContext currentLevelFileContext(int season, int level) {
  LevelFileContext c;
  c.gameMode = currGameMode;
  c.moreBattle = currMoreBattle;
  c.modeExtra = currModeExtra;
  c.modeSpecial = currModeSpecial;
  c.season = season;
  c.level = level;
  c.unlimitedSet = unlimitedRandomSet;
  return c;
}

bool loadTargetTanamWaktuGame(int season, int level, const std::string& what) {
  std::vector<std::string> lines;
  const LevelFileContext c = currentLevelFileContext(season, level);
  if (!readLevelFile(LevelFileKind::TargetTanamWaktuGame, c, lines)) return false;
  const std::string path = levelFilePath(LevelFileKind::TargetTanamWaktuGame, c);
  TargetFile t = parseTargetFile(lines, what == "ALL" ? path : std::string());
  // A file short of its lines is not the level's: nothing of it is used,
  // the design's own stands in its place (the set-up's without one).
  if (!t.whole) t = parseTargetFile(builtinSettingLines(path));
  if (!t.whole) return false;
  if (what == "ALL") {
    level_files::keepTutorSeeds(t, path);
    for (const TargetSeed& s : t.seeds) {
      // The target first: a bag of the harvest mode reads it to know its slot is in use.
      if (s.target >= 0) arrHarvestTarget[s.slot - 1] = s.target;
      int code = TBagPlant::getID2(s.name);
      // An empty slot is "None" or nothing; any other name must be a seed,
      // and one that is none gives the slot's own seed where the level
      // asks harvests of it: a damaged name never leaves a target unmet.
      if (code <= 0 && !s.name.empty() && s.name != "None") {
        level_files::known(0, "seed", s.name, path);
        giveFallbackSeedBag(s.slot);
      }
      if (code > 0) TBagPlant::Generate(code, s.slot);
    }
  }
  // A clock of no minutes would end the level at once and leave the timer
  // bar nothing to divide by: the set-up's clock stands then.
  if (t.minutes > 0) {
    waktuGame = lamaGame = static_cast<float>(t.minutes) * 60.0f;
  }
  batasWaktuSilver = static_cast<float>(t.silverSeconds);
  return true;
}

void loadRintanganPerLevel(int season, int level) {
  LevelFileContext c = currentLevelFileContext(season, level);
  std::vector<std::string> lines;
  if (!readLevelFile(LevelFileKind::RintanganPerLevel, c, lines)) return;
  const std::string path = levelFilePath(LevelFileKind::RintanganPerLevel, c);
  for (const ObstacleRecord& o : parseObstacles(lines, obstacleDelayRead(c), path)) {
    const int code = TObstacleTanam::getID(o.name);
    if (!level_files::known(code, "obstacle", o.name, path)) continue;
    if (arrGrid[o.row][o.column] != 0) continue;   // never over what stands there
    TObstacleTanam::Generate(o.row, o.column, code, o.frames, o.delay);
  }
}

void loadMusuhAwal(int season, int level) {
  const LevelFileContext c = currentLevelFileContext(season, level);
  std::vector<std::string> lines;
  if (!readLevelFile(LevelFileKind::MusuhAwal, c, lines)) return;
  const std::string path = levelFilePath(LevelFileKind::MusuhAwal, c);
  for (const auto& [r, code] : level_files::boarsOf(lines, path, &LineupRecord::name, parseLineup))
    TEnemyAnim::GenerateEnemy(r.row, code, TEnemyAnim::getID("None"), 0, 0, 2525);
}

void loadMusuhWave(int season, int level) {
  std::vector<std::string> variant;
  readSettingFile(WAVE_VARIANT_PATH, variant);
  waveVariant = parseWaveVariant(variant, WAVE_VARIANT_PATH);
  LevelFileContext c = currentLevelFileContext(season, level);
  c.variant = waveVariant != 0 ? waveVariant : sysRandomInt(1, 2);
  std::vector<std::string> lines;
  if (!readLevelFile(LevelFileKind::MusuhWave, c, lines)) return;
  const std::string path = levelFilePath(LevelFileKind::MusuhWave, c);
  for (const auto& [r, code] : level_files::boarsOf(lines, path, &WaveBoarRecord::boarName, parseWaveBoars)) {
    auto boar = TEnemyAnim::GenerateEnemy(r.row, code, TEnemyAnim::getID(r.dropName), 0, r.appearTime, 0);
    if (boar) boar->isDraw = 0;
  }
}

void loadWaveMuncul(int season, int level) {
  std::vector<std::string> lines;
  const LevelFileContext c = currentLevelFileContext(season, level);
  if (!readLevelFile(LevelFileKind::WaveMuncul, c, lines)) return;
  WaveTiming w = parseWaveTiming(lines, levelFilePath(LevelFileKind::WaveMuncul, c));
  totWave = w.count;
  for (int i = 0; i < w.count; ++i) arrWaveTime[i] = w.times[i];
}

void loadMusuhBoarMania(int card, int level) {
  std::vector<std::string> lines;
  const std::string path = boarManiaStockPath(card, level);
  if (!readSettingFile(path, lines)) return;
  // The buttons close up over a name left out.
  int place = 0;
  for (const BoarStockRecord& r : parseBoarStock(lines, path))
    if (const int code = level_files::boarCode(r.name, path)) TBtnBoar::Generate(code, ++place, r.count);
}

void loadSenjataTrapBoarMania(int card, int level) {
  std::vector<std::string> lines;
  const std::string path = boarManiaWeaponPath(card, level);
  if (!readSettingFile(path, lines)) return;
  for (const PresetWeaponRecord& r : parsePresetWeapons(lines, path)) {
    auto trap = TTrapAnim::Generate(r.row, r.column, TTrapAnim::getID2(r.name), r.slot);
    if (!trap || r.poweredUp != 1) continue;
    trap->hp = trap->maxhp;
    trap->hp_powerup = 50;
    trap->isPowerUp = 1;
    auto ginseng = TTrapAnim::GenerateGinseng(trap->noBaris, trap->noKolom, 590, trap->noUrut);
    if (ginseng) ginseng->idPowerUp = trap->id;
  }
}
