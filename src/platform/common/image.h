// Inside the platform layer: the decoded picture behind an image handle.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PlatformImage {
  int width = 0;     // cell size
  int height = 0;
  int frames = 0;
  int flags = 0;
  float handleX = 0, handleY = 0;
  uint32_t version = 0;                       // bumped when pixels change
  std::string path;

  // All frames share one RGBA sheet: the whole file as decoded, or for a
  // made picture its frames one under the other. Frame f is the cell
  // firstCell + f, counted left to right and top to bottom in cells of
  // width x height; what of a cell lies outside the sheet is clear.
  int sheetW = 0, sheetH = 0;
  int firstCell = 0;
  std::vector<uint8_t> sheet;
  // A loaded picture's decoded file instead of `sheet`, shared with the
  // pictures kept decoded (img.h); copied into `sheet` before a write.
  std::shared_ptr<const std::vector<uint8_t>> decoded;

  // Until its pixels are first needed, a picture loaded for the headless
  // backend keeps only the file it was read from (checked whole at load),
  // shared with every other holder of the same bytes.
  std::shared_ptr<const std::string> encoded;
  bool maskBlack = false;   // make pure black clear once decoded
  // A stand-in for a picture that could not be loaded (imgCreateStandIn):
  // no pixels, and every pixel of a cell counts in a hit test.
  bool standIn = false;
  // The words a stand-in shows in its box, per frame ("" none; lines split
  // at '\n').
  std::vector<std::string> standInWords;

  struct Cell {
    const uint8_t* px = nullptr;   // the cell's top-left pixel (null: all clear)
    size_t stride = 0;             // bytes from one row to the next
    int w = 0, h = 0;              // the part of the cell inside the sheet
  };
  // Where frame f lies (decoding the file first when it waits).
  Cell cell(int frame);
  // The frame's pixels as one width x height block, for a picture whose
  // frames lie one under the other (made pictures); null otherwise.
  uint8_t* framePixels(int frame);
  // Decodes the kept file into the sheet, once.
  void decode();
  // The pixels of the sheet, wherever they are held.
  const std::vector<uint8_t>& pixels() const { return decoded ? *decoded : sheet; }

  // The box, in the cell, of the pixels a collision counts (alpha 128 and
  // up), x0 >= x1 when the frame has none; and per row of the cell the
  // span of them (x0 >= x1: none). Found once per frame, found anew after a
  // write (framePixels) or when the pixels are held elsewhere. A loaded
  // file's pixels, shared by every load of it, share what was found in them.
  struct Solid {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // x1, y1 one past
  };
  struct Span {
    int x0 = 0, x1 = 0;
  };
  const Solid& solidBox(int frame);
  // The spans of the frame's rows (as many as its cell has inside the sheet).
  const std::vector<Span>& solidRows(int frame);
  // The same pixels a bit each: bit x % 64 of words[y * perRow + x / 64],
  // over the w x h part of the cell inside the sheet (none: w = h = 0).
  // A picture still waiting for its pixels has them found from its file
  // without keeping the pixels: a hit test decodes nothing for good.
  struct SolidBits {
    const uint64_t* words = nullptr;
    size_t perRow = 0;
    int w = 0, h = 0;
  };
  SolidBits solidBits(int frame);

  // What a draw of the frame touches: per row of the cell inside the sheet,
  // the runs of pixels that are not fully clear, long stretches of fully
  // opaque ones apart (they are copied rather than blended). Short clear
  // gaps and short opaque stretches stay inside a blended run, which leaves
  // them as they are. Found once per frame and shared like the spans above.
  struct DrawRun {
    uint16_t x0 = 0, x1 = 0;   // x1 one past
    bool opaque = false;
  };
  struct DrawRuns {
    std::vector<uint32_t> rowStart;   // runs of row y: [rowStart[y], rowStart[y + 1])
    std::vector<DrawRun> runs;
  };
  const DrawRuns& drawRuns(int frame);

 private:
  struct FrameSolid {
    bool found = false;
    Solid box;
    std::vector<Span> rows;
    std::vector<uint64_t> bits;   // as SolidBits
    size_t perRow = 0;
    int w = 0, h = 0;
    bool runsFound = false;
    DrawRuns runs;
  };
  // This frame's entry, valid for the pixels held now; `solidOnly` (for the
  // hit test): a picture still waiting for its pixels takes the entry found
  // in its file and stays waiting.
  FrameSolid& frameCache(int frame, bool solidOnly);
  FrameSolid& solidOf(int frame);
  void solidFromFile();   // every frame's entry of a waiting picture, from one decoding not kept
  std::vector<FrameSolid> solid_;           // of this picture's own sheet
  const uint8_t* solidPixels_ = nullptr;   // the pixels they were found in
  uint32_t solidVersion_ = 0;
  std::vector<FrameSolid>* sharedSolid_ = nullptr;   // those of `decoded`
  const void* sharedFor_ = nullptr;
  std::vector<FrameSolid>* fileSolid_ = nullptr;     // those found in `encoded`
};

std::shared_ptr<PlatformImage> platformImage(int handle);

// One pixel-exact hit test as the game asked it (imgImagesCollide2's
// arguments), for a program that checks which widgets take clicks.
struct ImgHitRecord {
  int image1 = 0, frame1 = 0;
  float x1 = 0, y1 = 0, rot1 = 0, sx1 = 1, sy1 = 1;
  int image2 = 0, frame2 = 0;
  float x2 = 0, y2 = 0, rot2 = 0, sx2 = 1, sy2 = 1;
};
// Every hit test from now on is appended to `log`; null (the default) stops.
void imgLogHits(std::vector<ImgHitRecord>* log);
// A blank picture of `frames` cells of width x height, its frames one under
// the other, clear; null when the size is out of bounds.
std::shared_ptr<PlatformImage> makePlatformImage(int width, int height, int frames, int flags);

// Decodes a whole picture file to RGBA (PNG, JPEG, BMP, TGA). `hasAlpha`
// tells whether the file carried an alpha channel. False when it cannot.
bool decodePictureFile(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba,
                       bool& hasAlpha);
// The same for bytes in memory; `path` names the file (TGA has no
// signature). With a null `rgba` the file is read and checked exactly as
// for decoding, but no pixels are kept.
bool decodePictureData(const std::string& data, const std::string& path, int& w, int& h,
                       std::vector<uint8_t>* rgba, bool& hasAlpha);

// What a backend draws for a stand-in where the picture would have been:
// the outline of its cell's box (the scale of the drawing state applied,
// no turn) and its words in the middle, in the state's colour and alpha.
void drawStandInBox(const PlatformImage& img, int frame, float x, float y);
