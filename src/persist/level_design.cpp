// Level-design files: paths, parsers and reading.
#include "persist/level_design.h"

#include <algorithm>
#include <cmath>

#include "persist/builtin_setting.h"
#include "persist/save_file.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/text_helpers.h"

namespace {

const char* kindFolder(LevelFileKind k) {
  switch (k) {
    case LevelFileKind::TargetTanamWaktuGame: return "target_tanam_waktu_game";
    case LevelFileKind::RintanganPerLevel: return "rintangan_per_level";
    case LevelFileKind::MusuhAwal: return "musuh_awal";
    case LevelFileKind::WaveMuncul: return "wave_muncul";
    case LevelFileKind::MusuhWave: return "musuh_wave";
  }
  return "";
}

// Which files of its own a numbered game has: a target file each, the
// obstacle and boar files as its row says.
bool gameHasKind(LevelFileKind k, const gamerules::GameRow& g) {
  if (g.game == 0) return false;
  switch (k) {
    case LevelFileKind::TargetTanamWaktuGame: return true;
    case LevelFileKind::RintanganPerLevel: return g.obstacleFile;
    default: return g.boarFiles;
  }
}

std::string num(int v) { return txtFromInt(v); }
std::string field(const std::string& rec, int n) { return splitField(rec, n, ","); }
bool inRows(int r) { return r >= 1 && r <= GRID_ROWS; }
bool inCols(int c) { return c >= 1 && c <= GRID_COLS; }

const std::string& lineAt(const std::vector<std::string>& lines, size_t i) {
  static const std::string empty;
  return i < lines.size() ? lines[i] : empty;
}

}  // namespace

std::string levelFilePath(LevelFileKind kind, const LevelFileContext& c) {
  const std::string k = kindFolder(kind);
  const std::string sl = num(c.season) + "." + num(c.level);
  const bool wave = kind == LevelFileKind::MusuhWave;
  const std::string ab = c.variant == 2 ? "b" : "a";
  const bool fightKind = kind != LevelFileKind::TargetTanamWaktuGame &&
                         kind != LevelFileKind::RintanganPerLevel;
  switch (c.gameMode) {
    case MODE_BATTLE:
      return "./setting/" + k + "/battle/" + sl + (wave ? ab : "") + ".txt";
    case MODE_MORE_BATTLE: {
      // Both rounds always use the "a" wave files.
      const char* round = c.moreBattle == MODE_MORE_BATTLE_2 ? "/more_battle2/" : "/more_battle1/";
      return "./setting/" + k + round + sl + (wave ? "a" : "") + ".txt";
    }
    case MODE_NIGHTMARE:
      return "./setting/" + k + "/nightmare/" + sl + (wave ? ab : "") + ".txt";
    case MODE_CATAPULT:
      return "./setting/" + k + "/catapult/" + sl + (wave ? ab : "") + ".txt";
    case MODE_HARVEST:
      if (fightKind) return "";
      return "./setting/" + k + "/harvest/" + sl + ".txt";
    case MODE_DEFENSE:
      if (kind == LevelFileKind::RintanganPerLevel) return "";
      return "./setting/" + k + "/defense/" + sl + (wave ? ab : "") + ".txt";
    case MODE_UNLIMITED:
      return "./setting/" + k + "/unlimited/" + num(c.unlimitedSet != 0 ? c.unlimitedSet : c.level) +
             ".txt";
    case MODE_EXTRAGAMES:
    case MODE_SPECIALGAMES: {
      const gamerules::GameRow& g =
          gamerules::rowOfCode(c.gameMode, c.gameMode == MODE_EXTRAGAMES ? c.modeExtra : c.modeSpecial);
      if (!gameHasKind(kind, g)) return "";
      return "./setting/" + std::string(g.settingFolder) + "/" + k + "/" + num(g.game) + ".txt";
    }
    default:
      return "";
  }
}

std::string boarManiaStockPath(int card, int level) {
  return "./setting/musuh_boar_mania/" + num(card) + "." + num(level) + ".txt";
}
std::string boarManiaWeaponPath(int card, int level) {
  return "./setting/senjata_trap_boar_mania/" + num(card) + "." + num(level) + ".txt";
}

bool obstacleDelayRead(const LevelFileContext& c) {
  const int code = c.gameMode == MODE_EXTRAGAMES ? c.modeExtra : c.modeSpecial;
  if (gamerules::rowOfCode(c.gameMode, code).obstaclesGrowBack) return true;
  return c.season == 5 && (c.level == 1 || c.level == 6 || c.level == 9);
}

namespace {
// A number as the file writes one: digits with an optional sign, and for
// seconds a fraction ("nan", "1e999" and junk are none).
bool isNumberText(const std::string& text, bool fraction) {
  const std::string t = txtTrim(text);
  size_t i = t.size() > 0 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') digits = true;
    else if (fraction && t[i] == '.' && !point) point = true;
    else return false;
  }
  return digits;
}

void refuseValue(const std::string& path, int line, const std::string& text) {
  if (!path.empty()) reportFileFault("Refused value => " + path + " line " + num(line) + ": " + text);
}

// The count line of a file of records: no more records than the file holds.
// A count that is no number, below 0 or past the records is named; the
// records the file holds are read then (none for a count below 0).
int recordCount(const std::vector<std::string>& lines, const std::string& path) {
  if (lines.empty()) return 0;
  const int avail = static_cast<int>(lines.size()) - 1;
  const std::string& text = lines[0];
  if (txtTrim(text).empty()) return 0;
  const int n = designInt(text, 0, avail, -1, path, 1);
  if (n >= 0) return n;
  return isNumberText(text, false) && txtToInt(text) > avail ? avail : 0;
}

// A record's row (1-6) and column (1-13) on the field: false, named, for a
// cell off it (the record is left out).
bool onField(const std::string& rec, int line, bool withColumn, int& row, int& column, const std::string& path) {
  const std::string r = field(rec, 1), c = withColumn ? field(rec, 2) : "1";
  row = txtToInt(r);
  column = txtToInt(c);
  if (isNumberText(r, false) && isNumberText(c, false) && inRows(row) && inCols(column)) return true;
  refuseValue(path, line, rec);
  return false;
}
}  // namespace

int designInt(const std::string& text, int lo, int hi, int fallback, const std::string& path, int line) {
  const std::string t = txtTrim(text);
  if (t.empty()) return 0;
  const int v = txtToInt(t);
  if (isNumberText(t, false) && t.size() < 10 && v >= lo && v <= hi) return v;
  refuseValue(path, line, text);
  return fallback;
}

float designFloat(const std::string& text, float lo, float hi, float fallback, const std::string& path, int line) {
  if (txtTrim(text).empty()) return 0.0f;
  const float v = txtToFloat(text);
  if (isNumberText(text, true) && std::isfinite(v) && v >= lo && v <= hi) return v;
  refuseValue(path, line, text);
  return fallback;
}

float designSeconds(const std::string& text, float fallback, const std::string& path, int line) {
  return designFloat(text, 0.0f, static_cast<float>(MOST_LEVEL_SECONDS), fallback, path, line);
}

TargetFile parseTargetFile(const std::vector<std::string>& lines, const std::string& path) {
  static constexpr int kSlotOrder[4] = {1, 3, 2, 4};
  TargetFile t;
  // Seeds, targets, the clock and the silver time: twelve lines at least.
  t.whole = lines.size() >= 12;
  if (!path.empty() && !t.whole) reportFileFault("Damaged level file => " + path);
  for (int i = 0; i < 4; ++i) {
    t.seeds[i].slot = kSlotOrder[i];
    t.seeds[i].name = lineAt(lines, 2 * i);
    t.seeds[i].target = designInt(lineAt(lines, 2 * i + 1), 0, MOST_HARVEST_TARGET, -1, path, 2 * i + 2);
  }
  t.minutes = designInt(lineAt(lines, 9), 0, MOST_LEVEL_MINUTES, 0, path, 10);
  t.silverSeconds = designInt(lineAt(lines, 11), 0, MOST_LEVEL_SECONDS, 0, path, 12);
  t.witherTime = designSeconds(lineAt(lines, 13), 0.0f, path, 14);
  return t;
}

std::vector<ObstacleRecord> parseObstacles(const std::vector<std::string>& lines, bool readDelay,
                                           const std::string& path) {
  std::vector<ObstacleRecord> out;
  int n = recordCount(lines, path);
  for (int i = 1; i <= n; ++i) {
    const std::string& rec = lines[i];
    int row = 0, col = 0;
    if (!onField(rec, i + 1, true, row, col, path)) continue;
    ObstacleRecord o;
    o.row = row - 1;
    o.column = col - 1;
    o.name = field(rec, 3);
    // Stages 0-2 only: a stage below 0 could never be cleared, one above 2
    // has no picture. Another is brought to the nearest.
    const std::string stages = field(rec, 4);
    designInt(stages, 1, 3, 0, path, i + 1);
    o.frames = std::clamp(txtToInt(stages), 1, 3);
    o.delay = readDelay ? designSeconds(field(rec, 5), 0.0f, path, i + 1) : 0.0f;
    out.push_back(o);
  }
  return out;
}

std::vector<LineupRecord> parseLineup(const std::vector<std::string>& lines, const std::string& path) {
  std::vector<LineupRecord> out;
  int n = recordCount(lines, path);
  for (int i = 1; i <= n; ++i) {
    int row = 0, col = 0;
    if (!onField(lines[i], i + 1, false, row, col, path)) continue;
    out.push_back({row - 1, field(lines[i], 2)});
  }
  return out;
}

WaveTiming parseWaveTiming(const std::vector<std::string>& lines, const std::string& path) {
  WaveTiming w;
  if (lines.empty()) return w;
  // More waves than the table holds would overrun it: the first twenty are read.
  const std::string& count = lines[0];
  w.count = designInt(count, 0, MAX_WAVE_COUNT, -1, path, 1);
  if (w.count < 0) w.count = isNumberText(count, false) && txtToInt(count) > MAX_WAVE_COUNT ? MAX_WAVE_COUNT : 0;
  const std::string& rec = lineAt(lines, 1);
  for (int i = 0; i < w.count; ++i) w.times[i] = designInt(field(rec, i + 1), 0, MOST_LEVEL_SECONDS, 0, path, 2);
  return w;
}

std::vector<WaveBoarRecord> parseWaveBoars(const std::vector<std::string>& lines, const std::string& path) {
  std::vector<WaveBoarRecord> out;
  int n = recordCount(lines, path);
  for (int i = 1; i <= n; ++i) {
    const std::string& rec = lines[i];
    int row = 0, col = 0;
    if (!onField(rec, i + 1, false, row, col, path)) continue;
    out.push_back({row - 1, field(rec, 2), field(rec, 3), designInt(field(rec, 4), 0, MOST_LEVEL_SECONDS, 0, path, i + 1)});
  }
  return out;
}

std::vector<BoarStockRecord> parseBoarStock(const std::vector<std::string>& lines, const std::string& path) {
  std::vector<BoarStockRecord> out;
  int n = recordCount(lines, path);
  for (int i = 1; i <= n; ++i)
    out.push_back({i, field(lines[i], 1), designInt(field(lines[i], 2), 0, MOST_BOAR_STOCK, 0, path, i + 1)});
  return out;
}

std::vector<PresetWeaponRecord> parsePresetWeapons(const std::vector<std::string>& lines, const std::string& path) {
  std::vector<PresetWeaponRecord> out;
  int n = recordCount(lines, path);
  for (int i = 1; i <= n; ++i) {
    const std::string& rec = lines[i];
    int row = 0, col = 0;
    if (!onField(rec, i + 1, true, row, col, path)) continue;
    out.push_back({i, row - 1, col - 1, field(rec, 3), designInt(field(rec, 4), 0, 1, 0, path, i + 1)});
  }
  return out;
}

int parseWaveVariant(const std::vector<std::string>& lines, const std::string& path) {
  return lines.empty() ? 0 : designInt(lines[0], 0, 2, 0, path, 1);
}

bool readLevelFile(LevelFileKind kind, const LevelFileContext& c, std::vector<std::string>& lines) {
  std::string path = levelFilePath(kind, c);
  return !path.empty() && readSettingFile(path, lines);
}

namespace {
// "./setting/plant/Star Fruit.txt" -> "plant/Star Fruit.txt"; "" outside the folder.
std::string settingRel(const std::string& path) {
  for (const char* root : {"./setting/", "setting/"}) {
    const std::string r = root;
    if (path.compare(0, r.size(), r) == 0) return path.substr(r.size());
  }
  return "";
}

const std::string_view* builtinOf(const std::string& path) {
  const std::string rel = settingRel(path);
  return rel.empty() ? nullptr : builtinSettingText(rel);
}
}  // namespace

std::vector<std::string> builtinSettingLines(const std::string& path) {
  const std::string_view* own = builtinOf(path);
  return own ? fsSplitLines(std::string(*own)) : std::vector<std::string>{};
}

bool readSettingFile(const std::string& path, std::vector<std::string>& lines) {
  // A folder, a FIFO or a file we may not read where one belongs is named
  // by the reader; a file the design leaves out is no fault.
  std::string data;
  bool tooBig = false;
  if (readTextFile(path, data, tooBig)) {
    lines = fsSplitLines(data);
    return true;
  }
  if (tooBig) reportFileFault("Damaged level file => " + path);
  // A file the design has stands in its own copy: a level never loses its
  // seed bags, its boars or a crop's price to one file.
  const std::string_view* own = builtinOf(path);
  if (!own) return false;
  if (!tooBig && isFileMissing(path)) reportFileFault("Missing level file => " + path);
  lines = fsSplitLines(std::string(*own));
  return true;
}

namespace {
bool numberWithin(const std::string& text, bool fraction, double lo, double hi, double& v) {
  const std::string t = txtTrim(text);
  if (!isNumberText(t, fraction) || t.size() > 16) return false;
  v = fraction ? static_cast<double>(txtToFloat(t)) : static_cast<double>(txtToInt(t));
  // An integer of ten digits or more may have wrapped.
  if (!fraction && t.size() >= 10) return false;
  return std::isfinite(v) && v >= lo && v <= hi;
}
}  // namespace

StatsFile::StatsFile(std::string path) : path_(std::move(path)) {
  found_ = readSettingFile(path_, lines_);
  own_ = builtinSettingLines(path_);
}

const std::string& StatsFile::text(int n) const { return lineAt(lines_, static_cast<size_t>(n - 1)); }

float StatsFile::builtin(int n, float none) const {
  double v = 0;
  const std::string& t = lineAt(own_, static_cast<size_t>(n - 1));
  return numberWithin(t, true, -1e30, 1e30, v) ? static_cast<float>(v) : none;
}

double StatsFile::value(int n, bool fraction, double lo, double hi, double none) const {
  double v = 0;
  if (numberWithin(text(n), fraction, lo, hi, v)) return v;
  const std::string& own = lineAt(own_, static_cast<size_t>(n - 1));
  const bool empty = txtTrim(text(n)).empty();
  if (txtTrim(own).empty()) {
    // The design leaves this value out: only a wrong one is refused.
    if (!empty) refuseValue(path_, n, text(n));
    return none;
  }
  refuseValue(path_, n, empty ? "(empty)" : text(n));
  return numberWithin(own, fraction, lo, hi, v) ? v : none;
}

int StatsFile::integer(int n, int lo, int hi, int none) const {
  return static_cast<int>(value(n, false, lo, hi, none));
}

float StatsFile::number(int n, float lo, float hi, float none) const {
  return static_cast<float>(value(n, true, lo, hi, none));
}
