// Level-design files under "./setting/": which file a mode, season or card and
// level opens, what its lines hold (pure parsers), and reading them. What the
// records become on the field is the battle's (battle/control/level_files.h).
#pragma once
#include <string>
#include <vector>

// The per-level file families, each in its own folder under "./setting/".
enum class LevelFileKind { TargetTanamWaktuGame, RintanganPerLevel, MusuhAwal, WaveMuncul, MusuhWave };

// Everything a level file's path depends on.
struct LevelFileContext {
  int gameMode = 0;
  int moreBattle = 0;    // currMoreBattle (2521 / 2522)
  int modeExtra = 0;     // currModeExtra (one of kModeExtra)
  int modeSpecial = 0;   // currModeSpecial (one of kModeSpecial)
  int season = 0;        // season, or card of a five-card mode
  int level = 0;
  int unlimitedSet = 0;  // unlimitedRandomSet
  int variant = 1;       // wave files: 1 the "a" files, 2 the "b" files
};

// "./setting/..." path of the file, or "" when the combination has none.
std::string levelFilePath(LevelFileKind kind, const LevelFileContext& c);
std::string boarManiaStockPath(int card, int level);
std::string boarManiaWeaponPath(int card, int level);
inline const char* const WAVE_VARIANT_PATH = "./setting/musuh_wave/pilihan_wave.txt";
// Whether an obstacle record's fifth field (its regrow delay) counts.
bool obstacleDelayRead(const LevelFileContext& c);

// Records. Rows and columns are 0-based grid cells; records whose row is not
// 1-6 (or column not 1-13) in the file are dropped by the parsers. Numbers
// are held to what they can be: times to 0..MOST_LEVEL_SECONDS (minutes to
// 0..MOST_LEVEL_MINUTES), targets to 0..MOST_HARVEST_TARGET, stock counts
// to 0..MOST_BOAR_STOCK.
struct TargetSeed {
  int slot = 0;          // seed-bag slot 1-4
  std::string name;      // bracketed seed name, "[Star Fruit]"
  int target = 0;        // -1: refused, the set-up's target stands
};
struct TargetFile {
  bool whole = false;    // the file holds its twelve lines; else nothing of it counts
  TargetSeed seeds[4];   // in file order: slots 1, 3, 2, 4
  int minutes = 0;
  int silverSeconds = 0;
  float witherTime = 0.0f;
};
struct ObstacleRecord {
  int row = 0, column = 0;
  std::string name;
  int frames = 0;         // stages, 1-3 (out-of-range values are brought inside)
  float delay = 0.0f;
};
struct LineupRecord {
  int row = 0;
  std::string name;
};
constexpr int MAX_WAVE_COUNT = 20;
// The longest a level may last, and so every time a level file gives (its
// clock, silver and wither times, wave and appear times, regrow delays).
constexpr int MOST_LEVEL_MINUTES = 99;
constexpr int MOST_LEVEL_SECONDS = MOST_LEVEL_MINUTES * 60;
// The most harvests a planting target may ask for.
constexpr int MOST_HARVEST_TARGET = 9999;
// The most boars of a kind a boar-mania button may hold.
constexpr int MOST_BOAR_STOCK = 99;
struct WaveTiming {
  int count = 0;         // 0-20
  int times[MAX_WAVE_COUNT] = {};
};
struct WaveBoarRecord {
  int row = 0;
  std::string dropName;
  std::string boarName;
  int appearTime = 0;
};
struct BoarStockRecord {
  int place = 0;         // 1-based record number
  std::string name;
  int count = 0;
};
struct PresetWeaponRecord {
  int slot = 0;          // 1-based record number
  int row = 0, column = 0;
  std::string name;
  int poweredUp = 0;
};

// With the file's path, what a file cannot be trusted with is named once on
// standard error: a target file shorter than its time lines ("Damaged level
// file => "), and a value that is no number or lies outside its bounds
// ("Refused value => " path, line and text), a record off the field among
// them. A refused value reads as the level's default: a target -1 (the
// set-up's stands), a count the records the file holds, 0 for the rest (no
// silver or wither time, the set-up's clock, a stage brought to the nearest
// of 1-3); a record off the field is left out. A missing or empty line or
// field reads 0 unnamed, as the design's files leave some out.
TargetFile parseTargetFile(const std::vector<std::string>& lines, const std::string& path = "");
std::vector<ObstacleRecord> parseObstacles(const std::vector<std::string>& lines, bool readDelay,
                                           const std::string& path = "");
std::vector<LineupRecord> parseLineup(const std::vector<std::string>& lines, const std::string& path = "");
WaveTiming parseWaveTiming(const std::vector<std::string>& lines, const std::string& path = "");
std::vector<WaveBoarRecord> parseWaveBoars(const std::vector<std::string>& lines, const std::string& path = "");
std::vector<BoarStockRecord> parseBoarStock(const std::vector<std::string>& lines, const std::string& path = "");
std::vector<PresetWeaponRecord> parsePresetWeapons(const std::vector<std::string>& lines,
                                                   const std::string& path = "");
// Line 1 of "pilihan_wave.txt": 1 or 2, anything else 0 (choose at random).
int parseWaveVariant(const std::vector<std::string>& lines, const std::string& path = "");

// One value of a design file (line `line`, 1-based): the number when it is
// one within lo..hi, else `fallback` with the refusal named as above. A
// missing or empty line reads 0, as every missing line does.
int designInt(const std::string& text, int lo, int hi, int fallback, const std::string& path, int line);
float designFloat(const std::string& text, float lo, float hi, float fallback, const std::string& path, int line);
// A time in seconds: designFloat within 0..MOST_LEVEL_SECONDS.
float designSeconds(const std::string& text, float fallback, const std::string& path, int line);

// Reads the level file of the kind for the context; false when the
// combination has no file or it cannot be read.
bool readLevelFile(LevelFileKind kind, const LevelFileContext& c, std::vector<std::string>& lines);
// Reads any file under "./setting/"; false when it is no readable file and
// the design has none of its own there. Something there that cannot be
// read (a folder, a FIFO, no permission, a folder on its way that is
// none) is named once ("Cannot read => " + path), a file past the size of
// any text file the game reads as "Damaged level file => " + path, a file
// the design has that is not there as "Missing level file => " + path;
// each then reads as the design's own copy (persist/builtin_setting.h).
bool readSettingFile(const std::string& path, std::vector<std::string>& lines);
// The design's own copy of a file under "./setting/" as lines; none for a
// file the design has not (or a path outside the setting folder).
std::vector<std::string> builtinSettingLines(const std::string& path);

// A statistics file under "./setting/" ("label", value, "label", value...)
// beside the design's own copy of it: a value the file cannot be trusted
// with reads as the design's own.
class StatsFile {
 public:
  explicit StatsFile(std::string path);
  // The file, or the design's copy in its place, was read.
  bool found() const { return found_; }
  // Line n (1-based) of the file, "" past its end.
  const std::string& text(int n) const;
  // The value of line n: the file's number when it is one within lo..hi;
  // else the design's own, the refusal named once ("Refused value => "
  // path, line and text, an empty or missing value as well as a wrong
  // one); `none` when the design has no such value either (unnamed).
  int integer(int n, int lo, int hi, int none = 0) const;
  float number(int n, float lo, float hi, float none = 0.0f) const;
  // The design's own number at line n; `none` when it has none.
  float builtin(int n, float none) const;

 private:
  double value(int n, bool fraction, double lo, double hi, double none) const;
  std::string path_;
  std::vector<std::string> lines_, own_;
  bool found_ = false;
};
