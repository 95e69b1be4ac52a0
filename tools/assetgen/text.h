// The words on the pictures: the text table beside the manifest, the level
// data the guide pages are written from, and how a text is fitted into its
// box and drawn there readable.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assetgen/assetgen.h"
#include "assetgen/names.h"
#include "assetgen/raster.h"
#include "assetgen/subject.h"

namespace assetgen {

// The smallest letters a text may take: digits 12 pixels high (the font's
// digits are 10 rows of its 16).
constexpr float kMinTextScale = 1.2f;
// Readable against what is behind it, every lit pixel of every letter.
constexpr float kMinContrast = 4.5f;

struct TextTable {
  std::vector<TextRow> rows;
  std::vector<std::string> errors;   // "text:12: ..."
};

// Format, one row a line:
//   <picture>[:<cell>[-<cell>]] <box> [options] | <words>
// <box> is "x,y,w,h" in cell pixels, or "*" for the painter's own text area.
// Options: left, top, plate, plate=RRGGBB, outline, ink=RRGGBB, size=<n>
// (largest letters, in font sizes), point=up|down|left|right (hint balloons).
// A line starting with "|" goes on with the row above on a new line; a lone
// "|" leaves a blank line. "#" starts a comment line.
TextTable parseTextTable(const std::string& text, const std::string& name = "text");

// What one story level holds, for its guide page.
struct LevelFacts {
  int season = 0, level = 0, minutes = 0;
  std::vector<std::pair<std::string, int>> seeds;         // seed name, planting target
  std::vector<std::pair<int, int>> boars;                 // boar code, how many
  std::vector<std::pair<std::string, int>> obstacles;     // obstacle name, how many
  std::vector<int> newBoars;                              // kinds met here for the first time
};
using LevelData = std::map<std::pair<int, int>, LevelFacts>;
// The story levels' files under "<folder>" (the game folder's "setting/").
LevelData readStoryLevels(const std::filesystem::path& folder);

// Icons a line of a list may carry.
constexpr int kIconBoar = 1;   // icon: the boar's code
constexpr int kIconSeed = 2;   // icon: the seed's place in the seed table, 1-16

// Fills in each picture's rows (placeholders replaced); what matches no
// picture or cannot be filled in goes to `errors`.
void attachTexts(std::vector<Asset>& assets, const TextTable& table, const ItemNames& names, const LevelData& levels,
                 std::vector<std::string>& errors);

// Lines laid out at one size.
struct TextLayout {
  float scale = 0;
  std::vector<TextPara> lines;
  int width = 0, height = 0;   // of the letters' ink
};
// The largest size, from the row's down to kMinTextScale, at which the text
// fits the box whole-word wrapped; false (with the reason) when none does.
bool layoutText(const std::vector<TextPara>& paras, int boxW, int boxH, float maxScale, TextLayout& out,
                std::string& why);

// The box a row's words go in within a cell of `a` (the painter's own area
// for "*", the row's box narrowed by the plate's margin).
TextBox rowBox(const TextRow& r, const Asset& a);

// Checks that every row of every picture fits its box at a readable size
// (and lies within its cell); one message per fault.
std::vector<std::string> checkTextFits(const std::vector<Asset>& assets);

// Where the words of every picture stand (its rows' and its painter's own),
// for checks of the screens the game draws with them: one line a run of
// cells, "<picture> <first cell> <last cell> x y w h" with the box of the
// letters' ink in cell pixels.
constexpr const char* kTextBoxesName = ".text-boxes";

// Draws a row's words into the current cell; faults (a word over a see-through
// part, too little contrast) go to `problems`.
void drawTextRow(Canvas& cv, const Asset& a, const TextRow& r, std::vector<std::string>& problems);

// WCAG contrast of two opaque colours, 1 to 21.
float contrastRatio(Rgba x, Rgba y);

}  // namespace assetgen
