// Level saves and the checkpoints of the side modes: which file a mode
// keeps, the section stream every family's writer and reader takes, and
// the saves themselves.
#pragma once
#include <string>
#include <vector>

// --- the section stream ---------------------------------------------------
//
// A writer collects the whole file's lines; the file is then replaced at
// once through the one atomic writer, so no old tail survives.
//
// A reader walks the lines twice: first a check pass (`applying` false)
// in which every section only reads and bounds what it would restore,
// then, when nothing failed, the apply pass over the same lines. A reader
// changes objects only while applying, and must take the same lines in
// both passes.

// Saved x positions are wide-layout ones: in the narrow layout the field
// lies this far further left.
constexpr float SAVE_NARROW_SHIFT = 168.0f;
// The most objects a list section may hold.
constexpr int SAVE_MAX_COUNT = 4096;
// The highest serial a save may hold (boars are numbered from 1 within a
// level): far above any level's boars, far below where an int ends.
constexpr int SAVE_MAX_ID = 1 << 20;
// Where a stored position may lie: the wide screen and one screen's size
// around it (boars wait and shots fly on beyond its edges).
constexpr float SAVE_X_LO = -1360.0f, SAVE_X_HI = 2720.0f;
constexpr float SAVE_Y_LO = -768.0f, SAVE_Y_HI = 1536.0f;
// The fastest a stored object may move, in pixels a frame: a screen's
// width is crossed in a fraction of a frame, far from where a float ends.
constexpr float SAVE_MAX_SPEED = 10000.0f;

struct SectionWriter {
  std::vector<std::string> lines;
  void put(const std::string& line) { lines.push_back(line); }
  // A list's count line.
  void count(size_t n);
  // A screen x as stored (the wide layout's).
  static float screenX(float x);
};

// One record being written: fields joined by ",".
struct RecordWriter {
  std::string text;
  RecordWriter& i(long long v);
  RecordWriter& f(float v);
  RecordWriter& t(const std::string& v);
  // A screen x, stored as the wide layout has it.
  RecordWriter& x(float v) { return f(SectionWriter::screenX(v)); }
};

struct SectionReader;

// A record read back: fields numbered from 1 as the section tables give
// them. A field that is missing, does not parse as its kind or lies outside
// what it can be fails the whole read (and reads as 0, or its bound).
struct Fields {
  std::vector<std::string> f;
  SectionReader* in = nullptr;
  bool numbersOnly = false;   // from `numbers`: every field a finite number
  size_t size() const { return f.size(); }
  int i(size_t n) const;
  float fl(size_t n) const;
  // A stored screen x, back in the layout being played; off the screen and
  // its margin it fails.
  float x(size_t n) const;
  // A screen y, held to the same margin.
  float y(size_t n) const;
  std::string t(size_t n) const;
  // An int clamped to [lo, hi]: indexes (frames, slots, counters).
  int clamp(size_t n, int lo, int hi) const;
  // A number that must lie in [lo, hi]: outside, the read fails.
  int within(size_t n, int lo, int hi) const;
  float withinF(size_t n, float lo, float hi) const;
};

struct SectionReader {
  std::vector<std::string> lines;
  size_t pos = 0;
  bool applying = true;   // false in the check pass
  bool failed = false;
  // What one section tells a later one within a pass (both passes alike).
  int bossListed = 0;     // a boss boar was among the boar records

  // The next line; "" (and the read failed) once the file has run out.
  std::string get();
  bool atEnd() const { return pos >= lines.size(); }
  // Marks the whole read as failed: nothing is applied.
  void reject() { failed = true; }
  bool ok() const { return !failed; }
  // A count line: 0..SAVE_MAX_COUNT, else the read fails and it is 0.
  int count();
  // The next line split on ","; fails when it is missing or has fewer than
  // `width` fields.
  Fields record(size_t width);
  // A record of numbers only, at least `width` of them.
  Fields numbers(size_t width);
  // Single-number lines.
  int intLine();
  float floatLine();
  // Skips a list written by a family whose objects are not restored here:
  // its count and its records (numbers only).
  void skipList();
  // A stored screen x, back in the layout being played.
  static float screenX(float stored);
};

// A number as the writers write it (sign, digits, fraction, exponent);
// "" and junk are none.
bool isSaveNumber(const std::string& text);
// Whole-text decimal integer inside int's range.
bool parseSaveInt(const std::string& text, int& out);
// A finite float.
bool parseSaveFloat(const std::string& text, float& out);

// Runs `walk` over the lines as the check pass, then, when nothing failed,
// as the apply pass. True when the lines were applied.
template <class Walk>
bool readSections(const std::vector<std::string>& lines, Walk&& walk) {
  SectionReader check{lines};
  check.applying = false;
  walk(check);
  if (check.failed) return false;
  SectionReader apply{lines};
  walk(apply);
  return !apply.failed;
}

// --- the files --------------------------------------------------------------

// The running mode's level save ("" when the mode or card has none).
std::string levelSavePath();
// The checkpoint of the running card ("" outside nightmare, harvest,
// defense and unlimited).
std::string checkpointPath();
// The recorded battle of story level 1-1, shipped with the level data.
constexpr const char* CLIP_TEASER_PATH = "./setting/clip_teaser.lev";

// Reads a save file's lines through the folder guard; false when it is
// missing, unreadable or too big (the last two reported as "Cannot read => "
// and "Damaged => " with the path, on standard error).
bool readLevelFile(const std::string& path, std::vector<std::string>& lines);
// Replaces a save that is there with the lines through the atomic writer;
// a profile subfolder on the way that is a link or no folder is never
// written through. False when nothing was written.
bool writeLevelFile(const std::string& path, const std::vector<std::string>& lines);

// The save points (saveLevel, writeLevelState, loadLevelState,
// saveContinue, loadContinue, loadClipTeaser) and the score lines belong
// to the battle, which knows what the sections hold:
// battle/control/level_sections.h.
