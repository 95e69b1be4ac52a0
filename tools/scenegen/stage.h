// What a cut scene is painted with: the game's own pictures, drawn once by
// the art generator's painters from their manifest rows, and laid over a
// frame as sprites (any cell of a strip, scaled, turned, mirrored, faded).
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "assetgen/assetgen.h"
#include "assetgen/raster.h"

namespace scenegen {

using assetgen::Picture;
using assetgen::Rgba;

// One picture of the manifest as the game gets it, cell by cell.
struct Sprite {
  int cellW = 0, cellH = 0, cells = 0, cols = 1;
  Picture pic;
  bool empty() const { return cells == 0; }
  const uint8_t* at(int cell, int x, int y) const {
    const int c = ((cell % cells) + cells) % cells;
    return pic.rgba.data() + (static_cast<size_t>((c / cols) * cellH + y) * pic.width + (c % cols) * cellW + x) * 4;
  }
};

// The pictures by their manifest paths; each drawn the first time it is
// asked for, whatever thread asks.
class Library {
 public:
  explicit Library(const std::vector<assetgen::Asset>& assets);
  // The picture's row, null when the manifest has none.
  const assetgen::Asset* row(const std::string& path) const;
  // An empty sprite (and a note in missing()) when the manifest has no row.
  const Sprite& get(const std::string& path);
  std::vector<std::string> missing() const;

 private:
  struct Entry {
    std::once_flag once;
    Sprite sprite;
  };
  std::map<std::string, assetgen::Asset> rows_;
  mutable std::mutex mu_;
  std::map<std::string, std::unique_ptr<Entry>> made_;
  std::vector<std::string> missing_;
};

// How a sprite is laid down: its cell's anchor (0..1 of the cell, the
// bottom middle by default) goes to the point given.
struct Place {
  float scale = 1, alpha = 1, angle = 0;   // angle in radians, about the anchor
  bool mirror = false;                     // faces the other way
  float ax = 0.5f, ay = 1.0f;
  Rgba tint{0, 0, 0, 0};                   // a colour wash (its alpha the amount)
  bool keep = true;                        // its scaled cell kept for the next frames
};

// The scaled cells kept by this thread let go (between videos).
void forgetScaled();

void put(Picture& dst, const Sprite& s, int cell, float x, float y, const Place& p = {});
// A window of a wider picture (a panorama) copied whole into the frame,
// from its column `left`.
void copyWindow(Picture& dst, const Picture& src, int left, int top = 0);
// Every pixel moved toward `c` by `amount` (0..1).
void wash(Picture& dst, Rgba c, float amount);
// Every pixel scaled by the factors (light and dark), each 0..2.
void light(Picture& dst, float r, float g, float b);
// One picture beside the other, as the battle lays out its field's parts.
Picture besides(const std::vector<const Picture*>& parts);

}  // namespace scenegen
