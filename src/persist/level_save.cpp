// Level saves and the checkpoints of the side modes.
#include "persist/level_save.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/save_file.h"
#include "platform/fs.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"

// --- the stream -------------------------------------------------------------

bool isSaveNumber(const std::string& text) {
  // Accepts an optional sign, digits with an optional fraction ("5.", ".5"; a lone "." fails) and
  // an optional exponent that must carry digits ("1e" fails); the whole trimmed text must be
  // consumed, so "nan", "inf" and trailing junk are refused.
  const std::string s = txtTrim(text);
  size_t i = 0;
  auto digits = [&] {
    size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > from;
  };
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  bool any = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    any = digits() || any;
  }
  if (!any) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (!digits()) return false;
  }
  return i == s.size();
}

bool parseSaveInt(const std::string& text, int& out) {
  const std::string s = txtTrim(text);
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  // A lone sign is refused, and twelve characters at most keep strtoll within long long, so the
  // int range check below is exact: "2147483648" fails, "-2147483648" passes.
  if (i >= s.size() || s.size() > 12) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool parseSaveFloat(const std::string& text, float& out) {
  if (!isSaveNumber(text)) return false;
  float v = txtToFloat(text);
  // The shape check passes "1e999", which only fails here because it reads as infinite.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// Positions are stored in wide-screen form: on a narrow screen the writer adds SAVE_NARROW_SHIFT
// and the reader takes it off again, so a save round-trips across screen modes.
float SectionWriter::screenX(float x) { return isWideScreen == 1 ? x : x + SAVE_NARROW_SHIFT; }
float SectionReader::screenX(float stored) { return isWideScreen == 1 ? stored : stored - SAVE_NARROW_SHIFT; }

void SectionWriter::count(size_t n) { put(txtFromInt(static_cast<long long>(n))); }

namespace level_save_files {
// Fields are comma-joined, with no comma before the first.
void addField(std::string& text, const std::string& field) {
  if (!text.empty()) text += ",";
  text += field;
}
}  // namespace level_save_files

// Each adder returns the writer so that fields chain into one record.
RecordWriter& RecordWriter::i(long long v) {
  using namespace level_save_files;
  addField(text, txtFromInt(v));
  return *this;
}
RecordWriter& RecordWriter::f(float v) {
  using namespace level_save_files;
  addField(text, txtFromFloat(v));
  return *this;
}
RecordWriter& RecordWriter::t(const std::string& v) {
  using namespace level_save_files;
  addField(text, v);
  return *this;
}

// n is 1-based; a field that is missing or no integer rejects the reader, when one is attached,
// and reads 0.
int Fields::i(size_t n) const {
  int v = 0;
  if (n >= 1 && n <= f.size() && parseSaveInt(f[n - 1], v)) return v;
  // A number record's int field may hold any finite number (the check pass
  // took it as one): its whole part, held to int's range, so the apply pass
  // never fails where the check pass did not.
  float g = 0.0f;
  if (numbersOnly && n >= 1 && n <= f.size() && parseSaveFloat(f[n - 1], g)) {
    // Casting an out-of-range float to int is undefined, so anything from the largest float below
    // 2^31 upward saturates; in between, the cast truncates toward zero (3.9 gives 3, -3.9 gives
    // -3).
    if (g >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (g <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(g);
  }
  if (in) in->reject();
  return 0;
}
float Fields::fl(size_t n) const {
  float v = 0.0f;
  if (n < 1 || n > f.size() || !parseSaveFloat(f[n - 1], v)) {
    if (in) in->reject();
    return 0.0f;
  }
  return v;
}
// The bounds apply to the stored value, before the narrow-screen shift is taken off.
float Fields::x(size_t n) const { return SectionReader::screenX(withinF(n, SAVE_X_LO, SAVE_X_HI)); }
float Fields::y(size_t n) const { return withinF(n, SAVE_Y_LO, SAVE_Y_HI); }
std::string Fields::t(size_t n) const {
  if (n < 1 || n > f.size()) {
    if (in) in->reject();
    return std::string();
  }
  return f[n - 1];
}
// Unlike within, an out-of-range value is brought to the nearer bound without rejecting.
int Fields::clamp(size_t n, int lo, int hi) const {
  int v = i(n);
  return v < lo ? lo : (v > hi ? hi : v);
}
// An out-of-range value rejects the reader and reads as lo.
int Fields::within(size_t n, int lo, int hi) const {
  const int v = i(n);
  if (v >= lo && v <= hi) return v;
  if (in) in->reject();
  return lo;
}
float Fields::withinF(size_t n, float lo, float hi) const {
  const float v = fl(n);
  if (v >= lo && v <= hi) return v;
  if (in) in->reject();
  return lo;
}

// Reading past the end rejects and yields "" without moving pos, so every later read fails the
// same way.
std::string SectionReader::get() {
  if (pos >= lines.size()) {
    reject();
    return std::string();
  }
  return lines[pos++];
}

// A count must be an integer in 0..SAVE_MAX_COUNT; anything else rejects and reads 0, so loops
// over it run no times.
int SectionReader::count() {
  int n = 0;
  if (!parseSaveInt(get(), n) || n < 0 || n > SAVE_MAX_COUNT) {
    reject();
    return 0;
  }
  return n;
}

// Splitting keeps empty fields: "a,,b" gives three, "" gives one empty field. width is a minimum,
// so extra fields pass. On a reader that has already failed, the record is empty.
Fields SectionReader::record(size_t width) {
  Fields out;
  out.in = this;
  const std::string line = get();
  if (failed) return out;
  size_t from = 0;
  while (true) {
    size_t comma = line.find(',', from);
    out.f.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (out.f.size() < width) reject();
  return out;
}

int SectionReader::intLine() {
  int v = 0;
  // On refusal the value stays 0, since parseSaveInt leaves it unset.
  if (!parseSaveInt(get(), v)) reject();
  return v;
}

float SectionReader::floatLine() {
  float v = 0.0f;
  if (!parseSaveFloat(get(), v)) reject();
  return v;
}

// Every field must be a finite number; numbersOnly then lets Fields::i take a fraction such as
// "2.5" as 2 instead of rejecting it.
Fields SectionReader::numbers(size_t width) {
  Fields r = record(width);
  float v = 0.0f;
  for (const auto& f : r.f)
    if (!isSaveNumber(f) || !parseSaveFloat(f, v)) reject();
  r.numbersOnly = true;
  return r;
}

void SectionReader::skipList() {
  const int n = count();
  // Reads a count and then that many numeric records of at least one field each, stopping as soon
  // as the reader has failed.
  for (int k = 0; k < n && ok(); ++k) numbers(1);
}

// --- the files --------------------------------------------------------------

namespace level_save_files {

// Where a mode keeps its level save: folder, name suffix, and whether the
// file is numbered by card (0-4) or game (one a row of the game rules).
enum class Numbered { No, Card, Game };
struct ModeFile {
  int mode;
  const char* folder;
  const char* suffix;
  Numbered numbered;
  // Battle and more-battle share the unnumbered "_battle" file.
  int count;   // of the cards; the games count their rows
};
constexpr ModeFile kModeFiles[] = {
    {MODE_BATTLE, "", "_battle", Numbered::No, 0},
    {MODE_MORE_BATTLE, "", "_battle", Numbered::No, 0},
    {MODE_CATAPULT, "cata/", "_catadef", Numbered::Card, 5},
    {MODE_BOARMANIA, "boar/", "_boarman", Numbered::Card, 5},
    {MODE_UNLIMITED, "unlimited/", "_unlimited", Numbered::No, 0},
    {MODE_NIGHTMARE, "night/", "_nightmare", Numbered::Card, 5},
    {MODE_HARVEST, "harvest/", "_harvest", Numbered::Card, 5},
    {MODE_DEFENSE, "defense/", "_defense", Numbered::Card, 5},
    {MODE_EXTRAGAMES, "ext/", "_ext", Numbered::Game, 0},
    {MODE_SPECIALGAMES, "spc/", "_spc", Numbered::Game, 0},
};
constexpr ModeFile kCheckpointFiles[] = {
    {MODE_NIGHTMARE, "night/", "_cont_nightmare", Numbered::Card, 5},
    {MODE_HARVEST, "harvest/", "_cont_harvest", Numbered::Card, 5},
    {MODE_DEFENSE, "defense/", "_cont_defense", Numbered::Card, 5},
    {MODE_UNLIMITED, "unlimited/", "_cont_unlimited", Numbered::No, 0},
};

// The number a file of the running mode takes (1-based), 0 when none.
int fileNumber(const ModeFile& m) {
  switch (m.numbered) {
    case Numbered::No: return 1;
    // Card files are numbered 1..count from currCard 0..count-1; a card outside that has no file.
    case Numbered::Card: return currCard >= 0 && currCard < m.count ? currCard + 1 : 0;
    case Numbered::Game: {
      const int n = playingRow().game;
      return n >= 1 && n <= gamerules::gameCount(m.mode) ? n : 0;
    }
  }
  return 0;
}

template <size_t N>
std::string pathIn(const ModeFile (&table)[N], int mode) {
  // The first row of the mode decides; a mode missing from the table, or an unusable profile
  // folder, gives "". With profile "P1" on nightmare card 2 this builds the profile folder plus
  // "night/P1_nightmare3.lev".
  if (!isProfileFolderUsable(currProfileName)) return std::string();
  for (const auto& m : table) {
    if (m.mode != mode) continue;
    int n = fileNumber(m);
    if (n == 0) return std::string();
    const std::string name = currProfileName + m.suffix + (m.numbered == Numbered::No ? "" : txtFromInt(n)) + ".lev";
    return profileFolderPath(currProfileName) + m.folder + name;
  }
  return std::string();
}

// A subfolder of the profile on the way to a save that is a link or no
// folder is never followed, as the profile tree never builds into one; a
// missing one is made again by the save.
bool folderSafe(const std::string& path) {
  const std::string root = profileFolderPath(currProfileName);
  // The profile root ends in '/', as the folders appended to it in pathIn show, so the loop checks
  // each subfolder prefix (root + "night") and never the root itself or the file.
  if (path.compare(0, root.size(), root) != 0) return true;   // the game folder's own files
  size_t slash = path.find('/', root.size());
  while (slash != std::string::npos) {
    const std::string folder = path.substr(0, slash);
    // A folder that does not exist yet passes, as the save makes it.
    if (fsIsSymlink(folder) || (fsExists(folder) && fsFileType(folder) != FS_DIR)) return false;
    slash = path.find('/', slash + 1);
  }
  return true;
}

// An extra game reached through the story rather than the selection menu keeps its save in the
// battle file.
bool storyExtraGame() { return currGameMode == MODE_EXTRAGAMES && isLevelBySelectionMenu == 0; }

}  // namespace level_save_files

std::string levelSavePath() {
  using namespace level_save_files;
  int mode = storyExtraGame() ? MODE_BATTLE : currGameMode;
  return pathIn(kModeFiles, mode);
}

std::string checkpointPath() { return level_save_files::pathIn(level_save_files::kCheckpointFiles, currGameMode); }

bool readLevelFile(const std::string& path, std::vector<std::string>& lines) {
  using namespace level_save_files;
  // An empty path or an unsafe folder on the way reads as no file, without a report.
  if (path.empty() || !folderSafe(path)) return false;
  std::string data;
  bool tooBig = false;
  if (!readTextFile(path, data, tooBig)) {
    if (tooBig) reportDamaged(path);
    return false;
  }
  lines.clear();
  size_t from = 0;
  // A final newline adds no empty line, while "a\n\nb" yields "a", "", "b"; an empty file reads as
  // success with no lines.
  while (from < data.size()) {
    size_t end = data.find('\n', from);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(from, end - from);
    // Lines written with CRLF lose their '\r'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return true;
}

bool writeLevelFile(const std::string& path, const std::vector<std::string>& lines) {
  using namespace level_save_files;
  // An empty path (no usable profile or file number) fails without a report.
  if (path.empty()) return false;
  if (!folderSafe(path)) {
    noteSaveLost(path);   // the battle is not kept: said and shown
    return false;
  }
  return writeSaveLines(path, lines, SaveMode::Existing) == WriteStatus::Saved;
}
