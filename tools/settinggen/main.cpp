// ff_settinggen <design folder> <output setting folder>: writes every
// level-design and statistics file of the game from design.txt.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/boars/enemy_kinds.h"
#include "battle/control/obstacles.h"
#include "battle/plants/plant_kinds.h"
#include "kinds/weapons.h"
#include "shell/field_rules.h"
#include "shell/game_rules.h"

namespace fs = std::filesystem;

namespace {

int gErrors = 0;
void fail(const std::string& what) {
  std::cerr << "ff_settinggen: " << what << "\n";
  ++gErrors;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) out.push_back(trim(cur));
  if (!s.empty() && s.back() == sep) out.push_back("");
  return out;
}
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}
std::string joinWords(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) s += (s.empty() ? "" : " ") + w[i];
  return s;
}
int toInt(const std::string& s) { return std::atoi(s.c_str()); }
float toFloat(const std::string& s) { return std::strtof(s.c_str(), nullptr); }

// The table: rows of "|" columns per section.
using Rows = std::vector<std::vector<std::string>>;
std::map<std::string, Rows> readDesign(const std::string& path) {
  std::map<std::string, Rows> t;
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  std::string line, section;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    t[section].push_back(split(line, '|'));
  }
  return t;
}

// Files are written once each; folders on the way are made.
std::string gOut;
int gWritten = 0;
// With --table the files are kept here instead, to become the game's own
// copy of its design.
bool gTable = false;
std::map<std::string, std::string> gFiles;
void writeFile(const std::string& rel, const std::vector<std::string>& lines) {
  if (gTable) {
    std::string& text = gFiles[rel];
    for (const auto& l : lines) text += l + "\r\n";
    ++gWritten;
    return;
  }
  fs::path p = fs::path(gOut) / rel;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  for (const auto& l : lines) out << l << "\r\n";
  if (!out) fail("cannot write " + p.string());
  ++gWritten;
}

// Decimal text of a number as the design wrote it ("1.5", "12").
std::string numText(const std::string& s) { return s.empty() || s == "-" ? "0" : s; }

// Deterministic draws, seeded per file so that one edit changes one level.
struct Rng {
  uint64_t s;
  explicit Rng(const std::string& key) : s(1469598103934665603ULL) {
    for (char c : key) s = (s ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    if (s == 0) s = 1;
  }
  int next(int lo, int hi) {   // inclusive
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return lo + static_cast<int>(s % static_cast<uint64_t>(hi - lo + 1));
  }
};

// ---- statistics files ----

// The extra and special games' own folders: "EXTRAGAMES/<kind>/<game>/".
std::string gameFolder(const gamerules::GameRow& g, const std::string& kind) {
  return std::string(g.settingFolder) + "/" + kind + "/" + std::to_string(g.game) + "/";
}
bool isGameRow(const gamerules::GameRow& g) { return g.numbered && g.game != 0; }

void writePlants(const Rows& rows) {
  for (const auto& r : rows) {
    if (r.size() < 5) { fail("plant row too short"); continue; }
    if (!plantBagOfName(r[0])) fail("unknown plant " + r[0]);
    // The game shows a harvest's value as a picture, one per price it knows.
    if (!harvestValueFrame(static_cast<int>(std::strtod(numText(r[2]).c_str(), nullptr))))
      fail("plant " + r[0] + ": sale price " + r[2] + " has no harvest value picture (50, 75, 100 or 200)");
    std::vector<std::string> f = {"Waktu Loading Bibit (detik)", numText(r[1]), "Harga Jual", numText(r[2]),
                                  "Waktu Tumbuh (detik)", numText(r[3]), "Waktu Panen Ulang (detik)",
                                  numText(r[4])};
    writeFile("plant/" + r[0] + ".txt", f);
    for (const gamerules::GameRow& g : gamerules::kGameRows)
      if (isGameRow(g) && g.cropFiles) writeFile(gameFolder(g, "plant") + r[0] + ".txt", f);
  }
}

// The weapons that harm a boar themselves, by a shot, a throw, a blow, a
// bite or a blast; the rest only block, freeze, strip, blow shots away or
// power another weapon up, and may keep an attack of 0.
constexpr std::string_view kStrikingWeapons[] = {
    "Star Fruit", "Tomato", "Green Pepper", "Long Beans",   "Hawthorn",      "Rattan Trap",
    "Carrot",     "Bunga Pemangsa", "Turnip", "Cactus",     "Dragon Fruit",  "Pineapple",
    "Prickly Grass", "Papaya", "Corn",       "Snow Pumpkin", "Coconut Bowling", "Banana Cannon",
};
bool strikes(const std::string& weapon) {
  return std::find(std::begin(kStrikingWeapons), std::end(kStrikingWeapons), weapon) != std::end(kStrikingWeapons);
}

void writeWeapons(const Rows& rows) {
  for (const auto& r : rows) {
    if (r.size() < 10) { fail("weapon row too short"); continue; }
    if (!weaponKindOfName(r[0])) fail("unknown weapon " + r[0]);
    // A striking weapon whose blows take nothing never beats a boar.
    if (strikes(r[0]) && !(toFloat(r[4]) >= 1))
      fail("weapon " + r[0] + ": attack " + r[4] + " harms no boar, and the weapon strikes");
    auto file = [&](const std::string& line14) {
      return std::vector<std::string>{"Waktu Loading (detik)", numText(r[1]), "Harga", numText(r[2]), "HP",
                                      numText(r[3]), "Attack", numText(r[4]), "Waktu Tembak (detik)",
                                      numText(r[5]), "Kecepatan Peluru", numText(r[6]), "Tambahan",
                                      line14};
    };
    writeFile("senjata_trap/" + r[0] + ".txt", file(numText(r[7])));
    // The last line is the weapon's figure for the way its bags come: the
    // harvests' bags and the counted bags that recharge have columns of their own.
    for (const gamerules::GameRow& g : gamerules::kGameRows) {
      if (!isGameRow(g)) continue;
      const int column = g.bags == gamerules::Bags::HARVESTS ? 8 : g.bags == gamerules::Bags::COUNTED_RECHARGED ? 9 : 7;
      writeFile(gameFolder(g, "senjata_trap") + r[0] + ".txt", file(numText(r[column])));
    }
  }
}

// Setting name -> px a walker steps, from the [boar] rows.
std::map<std::string, float> gBoarSpeed;

void writeBoars(const Rows& rows) {
  for (const auto& r : rows) {
    if (r.size() < 6) { fail("boar row too short"); continue; }
    if (!enemyCodeOfName(r[0])) fail("unknown boar " + r[0]);
    std::vector<std::string> f = {"HP", numText(r[1]), "Attack", numText(r[2]), "Kecepatan", numText(r[3]),
                                  "Waktu Serang (detik)", numText(r[4])};
    if (r[0] == "Musuh 7" || r[0] == "Musuh 13") f.insert(f.end(), {"Kecepatan 2", numText(r[5])});
    if (r[0] == "Musuh 15") f.insert(f.end(), {"Waktu Ledak", numText(r[5])});
    writeFile("musuh/" + r[0] + ".txt", f);
    gBoarSpeed[r[0]] = toFloat(r[3]);
    for (const gamerules::GameRow& g : gamerules::kGameRows)
      if (isGameRow(g) && g.ownBoarFolder) writeFile(gameFolder(g, "musuh") + r[0] + ".txt", f);
  }
}

void writeObstacleStats(const Rows& rows) {
  for (const auto& r : rows) {
    if (r.size() < 2) { fail("obstacle row too short"); continue; }
    writeFile("rintangan/" + r[0] + ".txt", {"Poin", numText(r[1])});
  }
}

void writeBoss(const Rows& rows) {
  static const char* kOrder[] = {"DIAM", "ATAS", "TENGAH", "BAWAH", "PERINTAH", "SEMBUNYI"};
  std::vector<std::string> f;
  for (const char* action : kOrder) {
    std::vector<std::string> times;
    for (const auto& r : rows)
      if (r.size() >= 2 && r[0] == action) times = split(r[1], ',');
    if (times.size() > 20) { fail(std::string("boss ") + action + ": more than 20 times"); times.resize(20); }
    std::string line;
    for (const auto& t : times) line += (line.empty() ? "" : ",") + t;
    f.insert(f.end(), {std::string("Waktu ") + action, std::to_string(times.size()), line, ""});
  }
  writeFile("musuh_wave/boss_5.10.txt", f);
}

// ---- level files ----

struct Named {
  std::string name;
  int count;
};
// "Star Fruit 3, Green Pepper 5": the last word of each item is its count.
std::vector<Named> namedCounts(const std::string& s) {
  std::vector<Named> out;
  if (trim(s) == "-" || trim(s).empty()) return out;
  for (const auto& item : split(s, ',')) {
    auto w = words(item);
    if (w.size() < 2) { fail("list item without a count: " + item); continue; }
    out.push_back({joinWords(w, 0, w.size() - 1), toInt(w.back())});
  }
  return out;
}
// m4 -> "Musuh 4", m4a -> "Musuh 4 (Awal)".
std::string boarName(const std::string& token) {
  if (token.size() < 2 || token[0] != 'm') { fail("boar token " + token); return token; }
  bool awal = token.back() == 'a';
  std::string n = token.substr(1, token.size() - 1 - (awal ? 1 : 0));
  std::string name = "Musuh " + n + (awal ? " (Awal)" : "");
  if (!enemyCodeOfName(name)) fail("unknown boar " + token);
  return name;
}

struct Level {
  std::vector<Named> seeds;
  int minutes = 0, silver = 0, wither = 0;
  std::vector<Named> obstacles;
  std::vector<Named> boars;   // setting names
  int waves = 0;
  // Rows (bit r: row r, from 0) the boars of the "a" and "b" waves may take;
  // 0: every row the level's field takes a weapon in.
  unsigned rowsA = 0, rowsB = 0;
};

// "2-3", "0, 2-5" or "a 2-3; b 1-4": the rows a level's boars come in by.
unsigned rowBits(const std::string& s, const std::string& level) {
  unsigned bits = 0;
  for (const auto& part : split(s, ',')) {
    if (part.empty()) continue;
    auto ends = split(part, '-');
    int from = toInt(ends[0]), to = ends.size() > 1 ? toInt(ends[1]) : from;
    if (from < 0 || to > 5 || from > to) {
      fail("level " + level + ": rows " + part + " are not rows 0-5");
      continue;
    }
    for (int r = from; r <= to; ++r) bits |= 1u << r;
  }
  return bits;
}
void readRows(Level& v, const std::string& s, const std::string& level) {
  if (trim(s).empty() || trim(s) == "-") return;
  for (const auto& part : split(s, ';')) {
    auto w = words(part);
    if (!w.empty() && (w[0] == "a" || w[0] == "b")) {
      unsigned bits = rowBits(joinWords(w, 1, w.size()), level);
      (w[0] == "a" ? v.rowsA : v.rowsB) = bits;
    } else {
      v.rowsA = v.rowsB = rowBits(part, level);
    }
  }
}

Level levelOf(const std::vector<std::string>& r) {
  Level v;
  if (r.size() < 8) { fail("level row too short: " + (r.empty() ? "" : r[0])); return v; }
  v.seeds = namedCounts(r[1]);
  v.minutes = toInt(r[2]);
  v.silver = toInt(r[3]);
  v.wither = toInt(r[4]);
  v.obstacles = namedCounts(r[5]);
  for (auto& b : namedCounts(r[6])) v.boars.push_back({boarName(b.name), b.count});
  v.waves = toInt(r[7]);
  if (r.size() > 8) readRows(v, r[8], r[0]);
  if (v.minutes < 1) fail("level " + r[0] + " has no time");
  if (v.silver < 1 || v.silver >= v.minutes * 60) fail("level " + r[0] + ": silver outside the level time");
  return v;
}

std::vector<std::string> targetFile(const Level& v) {
  // File order is slot 1, 3, 2, 4; the design lists slots 1, 2, 3, 4.
  static const int kFileSlot[4] = {0, 2, 1, 3};
  std::vector<std::string> f;
  for (int i = 0; i < 4; ++i) {
    int s = kFileSlot[i];
    if (s < static_cast<int>(v.seeds.size())) {
      if (!plantBagOfName(v.seeds[s].name)) fail("unknown seed " + v.seeds[s].name);
      f.push_back("[" + v.seeds[s].name + "]");
      f.push_back(std::to_string(v.seeds[s].count));
    } else {
      f.push_back("None");
      f.push_back("0");
    }
  }
  f.insert(f.end(), {"Waktu Game (menit)", std::to_string(v.minutes), "Batas Waktu Silver (detik)",
                     std::to_string(v.silver), "Waktu Layu (detik)", std::to_string(v.wither)});
  return f;
}

// Cells the tutorials use stay free of obstacles.
bool tutorialCell(int row, int col) {
  return (row == 0 && col == 0) || (row == 1 && col == 1) || (row == 3 && col == 4) || (row == 2 && col == 3);
}

// freeFrom-freeTo: grid columns (from 0) no obstacle may take; -1 none.
std::vector<std::string> obstacleFile(const Level& v, const std::string& key, int season, float delay,
                                      int freeFrom = -1, int freeTo = -1) {
  Rng rng(key);
  bool taken[6][13] = {};
  std::vector<std::string> recs;
  for (const auto& o : v.obstacles) {
    bool known = false;
    for (const auto& k : kObstacleKinds) known |= k.name == o.name;
    if (!known) fail("unknown obstacle " + o.name);
    for (int i = 0; i < o.count; ++i) {
      int row = 0, col = 0;
      for (int tries = 0; tries < 200; ++tries) {
        row = rng.next(0, 5);
        col = rng.next(0, 10);
        if (!taken[row][col] && !tutorialCell(row, col) && (col < freeFrom || col > freeTo)) break;
      }
      taken[row][col] = true;
      int frames = rng.next(1, season < 3 ? season : 3);
      std::ostringstream d;
      d << delay;
      recs.push_back(std::to_string(row + 1) + "," + std::to_string(col + 1) + "," + o.name + "," +
                     std::to_string(frames) + "," + d.str());
    }
  }
  std::vector<std::string> f = {std::to_string(recs.size())};
  f.insert(f.end(), recs.begin(), recs.end());
  return f;
}

struct WaveBoar {
  int row;
  std::string drop, name;
  int time;
};
struct WavePlan {
  std::vector<int> starts;
  std::vector<WaveBoar> boars;
  bool fits = true;
};

// Two boars of one row: the later one comes in at the field's right edge,
// and their pictures stand clear once the earlier one has walked a body's
// width (the walkers' bodies are at most 133 px wide). A walker steps its
// speed (px) on 18 of the 35 frames of its walk cycle (its first picture
// shows only as the cycle turns), 19 frames a game second: at 0.5, the
// common pace, 4.9 px a second, so 28 s.
constexpr float kBoarBodyWidth = 133.0f;
constexpr float kStepShareOfCycle = 18.0f / 35.0f;
constexpr float kFramesPerGameSecond = 19.0f;
constexpr float kSlowestCountedSpeed = 0.1f;   // a standing boar would keep its row for ever
// Seconds the row of a boar of this kind stays taken.
int rowGapOf(const std::string& name) {
  auto it = gBoarSpeed.find(name);
  float speed = std::max(it == gBoarSpeed.end() ? 0.5f : it->second, kSlowestCountedSpeed);
  return static_cast<int>(std::ceil(kBoarBodyWidth / (speed * kStepShareOfCycle * kFramesPerGameSecond)));
}

// Boars in listed order, spread over the waves (later waves larger), each
// wave's boars a few seconds apart; Yetis never trail the others. A boar
// takes a row whose last boar has walked clear (rowGapOf), and waits for one
// when none has; `fits` is false when one waits past the level's last
// arrival. Unspaced, each boar takes a row at random, as the densest levels
// do: they hold more boars than their rows can space in their time, and
// their fights were tuned on that spread.
int gFirstWave = 40;
WavePlan planWaves(const Level& v, const std::string& key, bool dropsAllowed, unsigned rows, bool spaced) {
  std::vector<int> rowList;
  for (int r = 0; r < 6; ++r)
    if (rows & (1u << r)) rowList.push_back(r + 1);
  if (rowList.empty()) rowList = {1, 2, 3, 4, 5, 6};
  WavePlan p;
  std::vector<std::string> seq;
  for (const auto& b : v.boars)
    for (int i = 0; i < b.count; ++i) seq.push_back(b.name);
  int waves = std::min(std::max(v.waves, seq.empty() ? 0 : 1), 20);
  if (seq.empty() || waves == 0) return p;
  Rng rng(key);
  int total = v.minutes * 60;
  int first = gFirstWave, last = std::max(first, total - 90);
  for (int w = 0; w < waves; ++w) p.starts.push_back(waves == 1 ? first : first + (last - first) * w / (waves - 1));
  // Wave w takes a share proportional to w + 1.
  int weightSum = waves * (waves + 1) / 2;
  size_t idx = 0;
  for (int w = 0; w < waves && idx < seq.size(); ++w) {
    size_t share = w == waves - 1 ? seq.size() - idx
                                  : std::max<size_t>(1, seq.size() * (w + 1) / weightSum);
    int gap = waves > 1 ? std::max(2, ((p.starts[1] - p.starts[0]) - 5) / static_cast<int>(share + 1)) : 6;
    gap = std::min(gap, 8);
    for (size_t j = 0; j < share && idx < seq.size(); ++j, ++idx) {
      std::string drop = "None";
      if (dropsAllowed) {
        int d = rng.next(1, 12);
        drop = d == 1 ? "Jaring" : d == 2 ? "Bom" : d == 3 ? "Api" : "None";
      }
      int t = p.starts[w] + static_cast<int>(j) * gap + rng.next(0, 1);
      const int row = spaced ? 0 : rowList[static_cast<size_t>(rng.next(0, static_cast<int>(rowList.size()) - 1))];
      p.boars.push_back({row, drop, seq[idx], std::min(t, total - 20)});
    }
  }
  // A row defender strikes one boar and reloads for 180 s: with no row
  // taking two boars within that time the defenders alone would hold the
  // level, so a later boar follows an earlier one's row.
  constexpr int kDefenderReload = 180;
  auto isYeti = [](const WaveBoar& b) { return b.name == "Musuh 22"; };
  if (!spaced) {
    bool pressed = false;
    for (size_t i = 0; i < p.boars.size() && !pressed; ++i)
      for (size_t j = i + 1; j < p.boars.size() && !pressed; ++j)
        pressed = p.boars[i].row == p.boars[j].row && std::abs(p.boars[j].time - p.boars[i].time) < kDefenderReload;
    if (!pressed && p.boars.size() >= 2) p.boars[1].row = p.boars[0].row;
  }
  int lastOther = -1;
  for (const auto& b : p.boars)
    if (!isYeti(b)) lastOther = std::max(lastOther, b.time);
  if (lastOther >= 0)
    for (auto& b : p.boars)
      if (isYeti(b) && b.time > lastOther) b.time = lastOther;
  if (!spaced) return p;
  // In time order, a Yeti before the others of its second, so that what
  // waiting for a row adds never puts it behind them.
  std::stable_sort(p.boars.begin(), p.boars.end(), [&](const WaveBoar& a, const WaveBoar& b) {
    return a.time != b.time ? a.time < b.time : isYeti(a) && !isYeti(b);
  });

  // Times in processing order never fall: a boar that waits takes the row
  // that frees first, and the next one finds no row free before that.
  auto gapOf = [&](const WaveBoar& b) { return rowGapOf(b.name); };
  std::vector<int> rowFree(rowList.size(), 0);
  std::vector<size_t> open;
  for (auto& b : p.boars) {
    int at = *std::min_element(rowFree.begin(), rowFree.end());
    b.time = std::max(b.time, at);
    open.clear();
    for (size_t r = 0; r < rowList.size(); ++r)
      if (rowFree[r] <= b.time) open.push_back(r);
    size_t r = open[static_cast<size_t>(rng.next(0, static_cast<int>(open.size()) - 1))];
    b.row = rowList[r];
    rowFree[r] = b.time + gapOf(b);
    p.fits = p.fits && b.time <= total - 20;
  }

  // The defenders' rule again, the later boar far enough behind that the two
  // stand clear.
  auto rowClearFor = [&](size_t moved, int row) {
    const WaveBoar& m = p.boars[moved];
    for (size_t k = 0; k < p.boars.size(); ++k) {
      const WaveBoar& o = p.boars[k];
      if (k == moved || o.row != row) continue;
      if (o.time <= m.time ? m.time - o.time < gapOf(o) : o.time - m.time < gapOf(m)) return false;
    }
    return true;
  };
  bool pressed = false;
  for (size_t i = 0; i < p.boars.size() && !pressed; ++i)
    for (size_t j = i + 1; j < p.boars.size() && !pressed; ++j)
      pressed = p.boars[i].row == p.boars[j].row && std::abs(p.boars[j].time - p.boars[i].time) < kDefenderReload;
  for (size_t i = 0; i < p.boars.size() && !pressed; ++i)
    for (size_t j = i + 1; j < p.boars.size() && !pressed; ++j) {
      int behind = p.boars[j].time - p.boars[i].time;
      if (behind < gapOf(p.boars[i]) || behind >= kDefenderReload || !rowClearFor(j, p.boars[i].row)) continue;
      p.boars[j].row = p.boars[i].row;
      pressed = true;
    }
  // No later boar comes within the reload: the second one comes that much
  // behind the first, in its row.
  if (!pressed && p.boars.size() >= 2 && p.boars[0].time + gapOf(p.boars[0]) <= total - 20) {
    p.boars[1].time = std::max(p.boars[1].time, p.boars[0].time + gapOf(p.boars[0]));
    p.boars[1].row = p.boars[0].row;
  }
  return p;
}

std::vector<std::string> waveFile(const WavePlan& p) {
  std::vector<std::string> f = {std::to_string(p.boars.size())};
  for (const auto& b : p.boars)
    f.push_back(std::to_string(b.row) + "," + b.drop + "," + b.name + "," + std::to_string(b.time));
  return f;
}
std::vector<std::string> waveTimingFile(const WavePlan& p) {
  std::string line;
  for (int t : p.starts) line += (line.empty() ? "" : ",") + std::to_string(t);
  return {std::to_string(p.starts.size()), line};
}
// One boar of each kind, the rows taken in turn.
std::vector<std::string> lineupFile(const Level& v, unsigned rows) {
  std::vector<int> rowList;
  for (int r = 0; r < 6; ++r)
    if (rows & (1u << r)) rowList.push_back(r + 1);
  if (rowList.empty()) rowList = {1, 2, 3, 4, 5, 6};
  std::vector<std::string> recs;
  for (const auto& b : v.boars) {
    if (b.count < 1) continue;
    recs.push_back(std::to_string(rowList[recs.size() % rowList.size()]) + "," + b.name);
  }
  std::vector<std::string> f = {std::to_string(recs.size())};
  f.insert(f.end(), recs.begin(), recs.end());
  return f;
}

// Writes every file of one level. folder: "battle", "nightmare", ...;
// name: "s.l" or "n" (unlimited); extraFolder: "EXTRAGAMES" / "SPECIALGAMES" or "".
struct LevelOut {
  std::string prefix;   // "" or "EXTRAGAMES/"
  std::string folder;   // "/battle/" or "/" for the game folders
  std::string name;
  bool obstacles = true, fight = true, target = true;
  // Won once its boars are beaten (not by targets, chests or a planted field).
  bool wonByBoars = true;
  int variants = 2;     // 2: "a" and "b" wave files, 1: only "a", 0: no suffix
  int season = 1;
  float obstacleDelay = 0.0f;
  bool drops = true;
  int freeFrom = -1, freeTo = -1;   // grid columns kept free of obstacles
  fieldrules::FieldLevel at;        // the level as the field rules name it
  std::string label;                // "story 1-2" in messages
};

std::string rowName(int row) { return "row " + std::to_string(row); }

// The waves of one variant, checked against the field: every boar comes in
// by a row where the level's field takes a weapon.
WavePlan checkedWaves(const Level& v, const LevelOut& o, const std::string& key, const std::string& variant,
                      unsigned designRows) {
  const unsigned field = fieldrules::weaponRows(o.at);
  const std::string where = o.label + (variant.empty() ? "" : ", variant " + variant);
  for (int r = 0; r < 6; ++r)
    if ((designRows & (1u << r)) && !(field & (1u << r)))
      fail(where + ": the design sends boars into " + rowName(r) + " (rows from 0), where the field takes no weapon");
  // A level too dense to space every boar within its time spreads them at
  // random.
  const unsigned rows = designRows ? designRows : field;
  WavePlan p = planWaves(v, key, o.drops, rows, true);
  if (!p.fits) p = planWaves(v, key, o.drops, rows, false);
  // Such a level with no boar is won as it starts, with nothing done.
  if (o.wonByBoars && p.boars.empty())
    fail(where + ": no boar comes, and the level is won by beating its boars");
  for (const auto& b : p.boars)
    if (!(field & (1u << (b.row - 1))))
      fail(where + ": " + b.name + " comes in " + rowName(b.row - 1) + " (rows from 0), where the field takes no weapon");
  return p;
}

void writeLevel(const Level& v, const LevelOut& o) {
  auto path = [&](const char* kind, const std::string& suffix) {
    return o.prefix + kind + o.folder + o.name + suffix + ".txt";
  };
  if (o.target) writeFile(path("target_tanam_waktu_game", ""), targetFile(v));
  if (o.obstacles) writeFile(path("rintangan_per_level", ""), obstacleFile(v, path("r", ""), o.season, o.obstacleDelay, o.freeFrom, o.freeTo));
  if (!o.fight) return;
  const unsigned field = fieldrules::weaponRows(o.at);
  writeFile(path("musuh_awal", ""), lineupFile(v, v.rowsA ? v.rowsA : field));
  WavePlan a = checkedWaves(v, o, path("w", "a"), o.variants == 0 ? "" : "a", v.rowsA);
  writeFile(path("wave_muncul", ""), waveTimingFile(a));
  if (o.variants == 0) {
    writeFile(path("musuh_wave", ""), waveFile(a));
  } else {
    writeFile(path("musuh_wave", "a"), waveFile(a));
    if (o.variants == 2) {
      // The "b" files keep the wave starts and shuffle rows and spacing.
      WavePlan b = checkedWaves(v, o, path("w", "b"), "b", v.rowsB);
      writeFile(path("musuh_wave", "b"), waveFile(b));
    }
  }
}

// The mode of a derived table's folder.
int modeOfFolder(const std::string& folder) {
  if (folder.rfind("more_battle", 0) == 0) return MODE_MORE_BATTLE;
  if (folder == "nightmare") return MODE_NIGHTMARE;
  if (folder == "harvest") return MODE_HARVEST;
  if (folder == "defense") return MODE_DEFENSE;
  fail("unknown derived mode " + folder);
  return MODE_BATTLE;
}

std::string sl(int s, int l) { return std::to_string(s) + "." + std::to_string(l); }

Level scaled(Level v, float boarsX, float targetsX, int minutesPlus, int leastWither) {
  for (auto& b : v.boars) b.count = static_cast<int>(std::lround(b.count * boarsX));
  for (auto& s : v.seeds) s.count = std::max(targetsX > 0 ? 1 : 0, static_cast<int>(std::lround(s.count * targetsX)));
  if (boarsX <= 0) v.boars.clear();
  if (targetsX <= 0) v.seeds.clear();
  if (boarsX >= 1.5f) v.waves = std::min(20, v.waves + 1);
  v.minutes += minutesPlus;
  v.wither = std::max(v.wither, leastWither);
  if (v.wither % 2) ++v.wither;   // the urgent balloon shows at exactly half
  // Rows a story level keeps its boars to follow its own field; a derived
  // level has its mode's field.
  v.rowsA = v.rowsB = 0;
  return v;
}

}  // namespace

// The files as a C++ table of the game: the copy its readers fall back on
// when a file of the setting folder is missing, unreadable or refused.
bool writeTable(const std::string& path) {
  std::ostringstream o;
  o << "// Generated by ff_settinggen --table from data/setting/design.txt: do not edit.\n"
       "#include \"persist/builtin_setting.h\"\n\n"
       "#include <algorithm>\n#include <iterator>\n\n"
       "namespace {\nusing namespace std::string_view_literals;\n"
       "struct Row {\n  std::string_view path, text;\n};\n"
       "constexpr Row kRows[] = {\n";
  for (const auto& [rel, text] : gFiles) {
    o << "    {\"";
    for (char c : rel) o << (c == '"' || c == '\\' ? "\\" : "") << c;
    o << "\"sv, ";
    // Split into short literals: one line of the file each.
    o << "\"";
    for (char c : text) {
      if (c == '\r') o << "\\r";
      else if (c == '\n') o << "\\n\"\n     \"";
      else if (c == '"' || c == '\\') o << '\\' << c;
      else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\%03o", static_cast<unsigned char>(c));
        o << buf;
      } else o << c;
    }
    // The literal's own length: no counting at compile time.
    o << "\"sv},\n";
  }
  o << "};\n}  // namespace\n\n"
       "const std::string_view* builtinSettingText(std::string_view rel) {\n"
       "  auto at = std::lower_bound(std::begin(kRows), std::end(kRows), rel,\n"
       "                             [](const Row& r, std::string_view p) { return r.path < p; });\n"
       "  return at != std::end(kRows) && at->path == rel ? &at->text : nullptr;\n}\n";
  // Written only when it changed: the game is not compiled again for nothing.
  std::ifstream old(path, std::ios::binary);
  std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (before == o.str()) return true;
  std::ofstream out(path, std::ios::binary);
  out << o.str();
  return static_cast<bool>(out);
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--table") {
    gTable = true;
    ++argv;
  } else if (argc != 3) {
    std::cerr << "usage: ff_settinggen <design folder> <setting folder>\n"
                 "       ff_settinggen --table <design folder> <table.cpp>\n";
    return 2;
  }
  gOut = argv[2];
  auto t = readDesign(std::string(argv[1]) + "/design.txt");

  writePlants(t["plant"]);
  writeWeapons(t["weapon"]);
  writeBoars(t["boar"]);
  writeObstacleStats(t["obstacle"]);
  writeBoss(t["boss"]);
  std::string variant = "0";
  for (const auto& r : t["wave"])
    if (r.size() >= 2 && r[0] == "variant") variant = r[1];
  for (const auto& r : t["wave"])
    if (r.size() >= 2 && r[0] == "first wave") gFirstWave = toInt(r[1]);
  writeFile("musuh_wave/pilihan_wave.txt", {variant});

  // Story, and the modes derived from it.
  std::map<std::string, Level> story;
  for (const auto& r : t["story"]) story[r[0]] = levelOf(r);
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      std::string id = std::to_string(s) + "-" + std::to_string(l);
      if (!story.count(id)) { fail("story level " + id + " missing"); continue; }
      LevelOut o;
      o.folder = "/battle/";
      o.name = sl(s, l);
      o.season = s;
      o.obstacleDelay = (s == 5 && (l == 1 || l == 6 || l == 9)) ? 40.0f : 0.0f;
      o.drops = !(s == 1 && l < 3);
      o.at = {MODE_BATTLE, 0, s, l};
      o.label = "story " + id;
      o.wonByBoars = id != "1-1";   // the first level is won by its harvest
      writeLevel(story[id], o);
    }
  for (const auto& r : t["derive"]) {
    if (r.size() < 5) { fail("derive row too short"); continue; }
    const std::string mode = r[0];
    float bx = toFloat(r[1]), tx = toFloat(r[2]);
    int plus = toInt(r[3]), wither = toInt(r[4]);
    bool mb = mode.rfind("more_battle", 0) == 0;
    for (int s = 1; s <= 5; ++s)
      for (int l = 1; l <= (mb ? 10 : 5); ++l) {
        std::string from = std::to_string(s) + "-" + std::to_string(mb ? l : 2 * l);
        if (!story.count(from)) continue;
        LevelOut o;
        o.folder = "/" + mode + "/";
        o.name = sl(s, l);
        o.season = s;
        o.variants = mb ? 1 : 2;
        o.obstacles = mode != "defense";
        o.fight = mode != "harvest";
        o.obstacleDelay = (s == 5 && (l == 1 || l == 6 || l == 9)) ? 40.0f : 0.0f;
        o.at = {modeOfFolder(mode), 0, s, l};
        o.label = mode + " " + std::to_string(s) + "-" + std::to_string(l);
        Level v = scaled(story[from], bx, tx, plus, mode == "nightmare" && s < 5 ? 0 : wither);
        // A story level with no boars to scale (1-1, won by its harvest)
        // gives the derived level the fight the design names for it.
        for (const auto& f : t["derive fight"]) {
          if (f.size() < 4 || f[0] != mode || f[1] != std::to_string(s) + "-" + std::to_string(l)) continue;
          v.boars.clear();
          for (auto& b : namedCounts(f[2])) v.boars.push_back({boarName(b.name), b.count});
          v.waves = toInt(f[3]);
        }
        writeLevel(v, o);
      }
  }
  for (const auto& r : t["catapult"]) {
    Level v = levelOf(r);
    // The barns take the seed bags' place: a seed named here would set a
    // harvest target no one can meet.
    if (!v.seeds.empty()) fail("catapult card " + r[0] + " names seeds");
    LevelOut o;
    o.folder = "/catapult/";
    o.name = sl(toInt(r[0]), 1);
    o.season = 3;
    o.obstacleDelay = 15.0f;   // the ammunition grows back
    // The catapults stand over columns 3 and 4: loading one needs the cell.
    o.freeFrom = 3;
    o.freeTo = 4;
    o.at = {MODE_CATAPULT, 0, toInt(r[0]), 1};
    o.label = "catapult card " + r[0];
    writeLevel(v, o);
  }
  for (const auto& r : t["unlimited"]) {
    LevelOut o;
    o.folder = "/unlimited/";
    o.name = r[0];
    o.variants = 0;
    o.at = {MODE_UNLIMITED, 0, 1, toInt(r[0])};
    o.label = "unlimited set " + r[0];
    writeLevel(levelOf(r), o);
  }
  for (int pass = 0; pass < 2; ++pass) {
    bool extra = pass == 0;
    const int mode = extra ? MODE_EXTRAGAMES : MODE_SPECIALGAMES;
    for (const auto& r : t[extra ? "extra" : "special"]) {
      const gamerules::GameRow& row = gamerules::rowOf(mode, toInt(r[0]));
      if (row.game == 0) { fail(std::string(extra ? "extra" : "special") + " game " + r[0] + " has no row"); continue; }
      LevelOut o;
      o.prefix = extra ? "EXTRAGAMES/" : "SPECIALGAMES/";
      o.folder = "/";
      o.name = r[0];
      o.variants = 0;
      o.season = 2;
      o.obstacles = row.obstacleFile;
      o.obstacleDelay = row.obstaclesGrowBack ? 20.0f : 0.0f;
      o.fight = row.boarFiles;
      o.wonByBoars = row.win != gamerules::Win::OUTLINES_FILLED;   // the grass game is won by its field
      o.at = {mode, row.game, 1, 1};
      o.label = std::string(extra ? "extra game " : "special game ") + r[0];
      writeLevel(levelOf(r), o);
    }
  }
  for (const auto& r : t["boarmania"]) {
    if (r.size() < 3) { fail("boar mania row too short"); continue; }
    auto cl = split(r[0], '-');
    std::string name = cl.size() == 2 ? cl[0] + "." + cl[1] : r[0];
    std::vector<std::string> stock;
    for (auto& b : namedCounts(r[1])) stock.push_back(boarName(b.name) + "," + std::to_string(b.count));
    stock.insert(stock.begin(), std::to_string(stock.size()));
    writeFile("musuh_boar_mania/" + name + ".txt", stock);
    std::vector<std::string> traps;
    for (const auto& item : split(r[2], ';')) {
      auto w = words(item);
      bool up = !w.empty() && w.back() == "+";
      if (up) w.pop_back();
      if (w.size() < 3) { fail("preset weapon " + item); continue; }
      std::string wname = joinWords(w, 0, w.size() - 2);
      if (!weaponKindOfName(wname)) fail("unknown weapon " + wname);
      traps.push_back(w[w.size() - 2] + "," + w[w.size() - 1] + "," + wname + "," + (up ? "1" : "0"));
    }
    traps.insert(traps.begin(), std::to_string(traps.size()));
    writeFile("senjata_trap_boar_mania/" + name + ".txt", traps);
  }

  // The recorded battle of story level 1-1 is data as it stands, not design.
  {
    std::ifstream clip(std::string(argv[1]) + "/clip_teaser.lev", std::ios::binary);
    if (!clip) fail("clip_teaser.lev missing");
    std::vector<std::string> lines;
    for (std::string line; std::getline(clip, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    writeFile("clip_teaser.lev", lines);
  }

  if (gErrors) return 1;
  if (gTable) {
    if (!writeTable(gOut)) {
      std::cerr << "ff_settinggen: cannot write " << gOut << "\n";
      return 1;
    }
    return 0;
  }
  std::cout << "ff_settinggen: " << gWritten << " files in " << gOut << "\n";
  return 0;
}
