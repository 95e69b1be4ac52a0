// The stand-in art generator: manifest lines in, pictures, sounds and videos out.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

enum class Kind { Png, Jpeg, Bmp, Ogg, Wav, Ogv };

// The way a hint balloon points at what it explains.
// Cell: a balloon beside the cell it points at, below and right of its
// handle (the middle of the picture's left edge). Above: as Down, its arrow
// ending short of the handle (over a button the game points at from inside).
// Corner: the balloon up and left of its handle (the bottom middle), its
// arrow running down and then right, round what stands above the point.
// Below: as Up, its arrow ending short of the handle (under a counter the
// game points at from inside). Tail: the balloon where the row's `balloon`
// box puts it, an arrow from it to the row's `tip` (through `via` when the
// row bends it round something): the handle the game gives stays where it
// is, the balloon and the tip go where nothing they cover is in the way.
enum class Pointer { None, Up, Down, Left, Right, Cell, Above, Corner, Below, Tail };

// Where a Tail balloon and its arrow lie in the picture (pixels).
struct HintTail {
  float x = 0, y = 0, w = 0, h = 0;   // the balloon
  float tipX = -1, tipY = -1;         // the arrow's point
  float fromX = -1, fromY = -1;       // where the arrow leaves the balloon's inside; -1: its middle
  float viaX = -1, viaY = -1;         // a bend on the way; -1: none
};

// A line of one of the pictures' words from the text table, laid out by its
// picture's painter or by the text engine (text.h).
struct TextPara {
  std::string text;
  int iconKind = 0;   // 0 none, else an icon before the line (text.h)
  int icon = 0;
};

// One row of the text table (assets/text): words and the box of a picture,
// or of some cells of a strip, they go in. Filled in for one picture: the
// words with their placeholders replaced.
struct TextRow {
  std::string picture;              // a manifest path; '*' matches any run of characters but '/'
  int cellFrom = 0, cellTo = -1;    // the cells it is written on; cellTo -1: up to the last
  bool ownBox = true;               // "*": the painter's own text area
  int x = 0, y = 0, w = 0, h = 0;   // else the box, in cell pixels
  float maxScale = 2;               // largest letters, in font sizes (1: 16-pixel lines)
  bool left = false, top = false;   // aligned left, or from the box's top
  bool right = false;               // aligned right (a column of numbers' heading)
  bool plate = false, outline = false;
  uint32_t ink = 0, plateColour = 0;   // 0xRRGGBB; 0 chooses one
  Pointer point = Pointer::None;
  HintTail tail;                    // point=tail: the balloon and its arrow
  std::string words;                // as written, "\n" between lines
  std::vector<TextPara> paras;      // for one picture and cell: placeholders filled in
  int line = 0;                     // the table's line, for messages
  bool appliesTo(int cell, int cells) const {
    const int last = cellTo < 0 ? cells - 1 : cellTo;
    return cell >= cellFrom && cell <= last;
  }
};

// One manifest line, checked and with its defaults filled in.
struct Asset {
  std::string path;     // relative to the game folder, normalised ("a/b.png")
  Kind kind = Kind::Png;
  int width = 0;        // cell size for pictures, frame size for videos
  int height = 0;
  int cells = 1;        // pictures
  int ms = 400;         // sounds; videos: length in milliseconds
  int line = 0;         // manifest line number, for messages
  // What else the picture depends on, filled in by the run.
  std::string displayName;        // the game's name for the item, when it has one
  int markerW = 0, markerH = 0;   // field middles: the grid marker's size
  std::vector<TextRow> texts;     // its words, placeholders filled in, per cell range
  // The canonical form of the line; a file is rewritten only when this changes.
  std::string key() const;
  bool isPicture() const { return kind == Kind::Png || kind == Kind::Jpeg || kind == Kind::Bmp; }
};

// Largest picture width; wider strips wrap onto further rows.
constexpr int kMaxPictureWidth = 4096;
// Pictures this wide or wider are full-screen backgrounds (opaque gradients).
constexpr int kBackgroundWidth = 1000;
constexpr int kSoundRate = 22050;

struct ParseResult {
  std::vector<Asset> assets;            // in manifest order, duplicates merged
  std::vector<std::string> errors;      // "manifest:12: ..."
  std::vector<std::string> warnings;
};

// `name` prefixes the messages (usually the manifest's file name).
ParseResult parseManifest(const std::string& text, const std::string& name = "manifest");

// Normalises a manifest path ("./a//b.png" -> "a/b.png"). False, with the
// reason, when the path could reach outside the game folder or is unusable.
bool normalisePath(const std::string& raw, std::string& out, std::string& why);

// --- rendering (pure: no files) --------------------------------------------
// Words a picture carries (a text row's, or ones its painter wrote itself: a
// bag's name, a font's digit): cells first to last, the box of their
// letters' ink in cell pixels.
struct PictureWords {
  int first = 0, last = 0;
  int x = 0, y = 0, w = 0, h = 0;
};
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;      // width * height * 4
  std::vector<uint32_t> exact;    // RGBA words a reduced palette must keep (label text)
  std::vector<std::string> problems;   // words that did not fit or cannot be read
  std::vector<PictureWords> words;     // where its words stand, cell by cell
};
// The same picture as palette indices.
struct Indexed {
  int width = 0, height = 0;
  std::vector<std::array<uint8_t, 4>> palette;   // at most 256, translucent entries first
  std::vector<uint8_t> index;                    // width * height
};
// Exact when the picture has at most 256 colours, else a median cut.
void palettise(const Picture& p, Indexed& out);
// Columns of cells in a strip: left to right, rows no wider than kMaxPictureWidth.
int stripColumns(int cellW, int cells);
Picture renderPicture(const Asset& a);
// Mono 16-bit samples at kSoundRate.
std::vector<int16_t> renderTone(const Asset& a);

// --- encoders: each writes the file at `file`; false with `err` on failure --
bool writePng(const std::filesystem::path& file, const Picture& p, std::string& err);
bool writeJpeg(const std::filesystem::path& file, const Picture& p, std::string& err);
bool writeBmp(const std::filesystem::path& file, const Picture& p, std::string& err);
bool writeWav(const std::filesystem::path& file, const std::vector<int16_t>& s, std::string& err);
bool writeOgg(const std::filesystem::path& file, const std::vector<int16_t>& s, uint32_t serial,
              std::string& err);

// Renders and encodes one asset into `file` (not necessarily its final name);
// where its words stand goes to `words` when given.
bool generateAsset(const Asset& a, const std::filesystem::path& file, std::string& err,
                   std::vector<PictureWords>* words = nullptr);

uint32_t pathHash(const std::string& path);

// --- the whole run -----------------------------------------------------------
// Kept in the game folder: the canonical line of every file this tool wrote.
constexpr const char* kIndexName = ".assetgen.index";

struct RunResult {
  bool ok = false;
  int written = 0;
  int kept = 0;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// Generates every asset of the manifest that is missing in `gameDir` or whose
// line changed since the last run. Removes nothing. `threads` 0: one per core.
// `itemNames`: the game's item-name source, for the names pictures carry.
// `texts`: the text table beside the manifest (none: pictures carry no words);
// the guide pages' level data is read from the game folder's "setting/".
RunResult run(const std::filesystem::path& manifest, const std::filesystem::path& gameDir,
              unsigned threads = 0, const std::filesystem::path& itemNames = {},
              const std::filesystem::path& texts = {});

// A contact sheet of every picture under `folder`: each strip's cells in a
// row under its file name. False with `err` when nothing could be read.
bool writeContactSheet(const std::filesystem::path& folder, const std::filesystem::path& out, std::string& err);

}  // namespace assetgen
