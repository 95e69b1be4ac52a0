// The tour's layout check: what a careful eye faults on a screen, found in
// what the game drew (its draw records, its hit tests against the pointer
// probe, the pictures' opaque pixels and the words' boxes of the text
// table). Plain data in, findings out, so a small fixture can plant each
// fault and see it found.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/common/image.h"
#include "platform/sdl/sdl_drive.h"

namespace tour::layout {

// A box on the screen or in a picture's cell; x1, y1 one past.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// What the check reads of a picture: its cell, handle, file and which
// pixels are opaque (alpha 128 and up, as a hit test counts them).
class Pictures {
 public:
  virtual ~Pictures() = default;
  struct Info {
    int w = 0, h = 0;
    float hx = 0, hy = 0;
    std::string path;   // relative to the game folder
  };
  virtual bool info(int image, Info& out) const = 0;
  // The box of the frame's opaque pixels in cell pixels (empty: none).
  virtual Box solidBox(int image, int frame) const = 0;
  virtual bool solid(int image, int frame, int x, int y) const = 0;
  // A cell pixel as 0xRRGGBBAA (0 outside the cell).
  virtual uint32_t pixel(int image, int frame, int x, int y) const = 0;
};

// Where the words lie in a picture's cells: "<picture> <first> <last> x y w h"
// lines, as the art generator writes them beside the art (its text rows and
// the words its painters write themselves: a bag's name, a font's digits).
struct WordBox {
  int first = 0, last = 0;
  Box box;
};
using WordBoxes = std::map<std::string, std::vector<WordBox>>;
WordBoxes parseWordBoxes(const std::string& text);

// A thing standing on a field cell, as the game holds it.
struct FieldObject {
  const char* what = "";
  int image = 0;
  float x = 0, y = 0;   // where the game puts it (the draw nearest to it is its own)
  int col = 0, row = 0;
  bool square = false;  // the hover square: all of it on the cell's tile, not only its foot
};
// The battle grid as the design lays it out: columns from `left` stepping
// by the marker's width + 8, rows from `top` stepping by its height + 24;
// a cell's tile is the marker's size at its top left.
struct Grid {
  float left = 0, top = 0, markerW = 0, markerH = 0;
  int cols = 0, rows = 0;
  float colStep() const { return markerW + 8; }
  float rowStep() const { return markerH + 24; }
};

// The note the game makes of a hint's picture (gfxNote): the point of the
// thing the hint names, a picture drawn there or a field cell's corner.
constexpr const char* kHintNote = "hint names";

struct Screen {
  std::string name;   // route/shot
  int w = 0, h = 0;
  const SdlFrameRecord* frame = nullptr;        // the frame shown (with the game's notes)
  std::vector<const SdlFrameRecord*> before;    // the frames shown before it, latest first
  int probe = 0;                                // the pointer probe's picture
  std::vector<FieldObject> objects;
  Grid grid;                                    // cols 0: no field on this screen
};

struct Finding {
  // edge, clicks, words, cell; clash (words over words), spill (words past
  // their band or card), aim (a hint's tip off what it names), bubble (a
  // hint's balloon over a widget), select (a list's selection bar off its row),
  // spaced (the figures of one number further apart than half their height)
  std::string kind;
  std::string key;    // what it is about, without figures: stable from run to run
  std::string detail;
};
std::vector<Finding> checkScreen(const Screen& s, const Pictures& pics, const WordBoxes& words);

// The accepted and the pending findings: "<layout> <screen> <kind> <key>"
// lines (fnmatch patterns); an accepted line is followed, after " | ", by
// its reason.
struct Tolerated {
  struct Entry {
    std::string pattern, reason;
    int used = 0;
  };
  std::vector<Entry> entries;
  bool exact = false;   // lines as they are, not patterns (the pending list)
  // The entry a finding matches, or null.
  Entry* match(const std::string& line);
};
Tolerated parseTolerated(const std::string& text, bool needReasons, std::vector<std::string>& errors);
std::string findingLine(const std::string& layout, const std::string& screen, const Finding& f);

}  // namespace tour::layout
