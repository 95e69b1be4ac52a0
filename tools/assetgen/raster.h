// A small anti-aliased painter for the stand-in pictures: shapes given as
// distance functions, drawn into one cell at a time through a transform.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/assetgen.h"

namespace assetgen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Every colour keeps its channels off zero: masked JPEGs and opaque palette
// PNGs turn pure black transparent.
Rgba rgb(int r, int g, int b, int a = 255);
Rgba hsv(float hueDeg, float s, float v);
Rgba mix(Rgba x, Rgba y, float t);
Rgba lighter(Rgba c, float t);   // toward white
Rgba darker(Rgba c, float t);    // toward the darkest allowed colour
Rgba withAlpha(Rgba c, float a);

constexpr float kPi = 3.14159265f;

struct Pt {
  float x, y;
};

class Canvas {
 public:
  explicit Canvas(Picture& p);

  // Drawing goes into one cell; nothing reaches past its edges. Resets the
  // transform, the fade and the tint.
  void beginCell(int ox, int oy, int w, int h);
  int w() const { return cw_; }
  int h() const { return ch_; }

  // Shapes are cut to this rectangle of the cell (beginCell: the whole cell).
  void setClip(int x0, int y0, int x1, int y1);

  void save();
  void restore();
  void translate(float x, float y);
  void rotate(float radians);
  void scale(float s);
  void mirrorX();   // about local x = 0

  // Applied to every shape drawn after: overall opacity and a colour wash.
  void setFade(float alpha) { fade_ = alpha; }
  void setTint(Rgba c, float amount) { tint_ = c; tintAmount_ = amount; }

  // Shapes in local coordinates. `line` > 0 draws an `ink` border of that
  // width inside the shape's edge.
  void circle(float x, float y, float r, Rgba fill, float line = 0, Rgba ink = {});
  void ellipse(float x, float y, float rx, float ry, float angle, Rgba fill, float line = 0, Rgba ink = {});
  // Centre, half sizes, corner radius, angle.
  void box(float cx, float cy, float hw, float hh, float radius, Rgba fill, float line = 0, Rgba ink = {},
           float angle = 0);
  void capsule(float x0, float y0, float x1, float y1, float r, Rgba fill, float line = 0, Rgba ink = {});
  // Convex, either winding.
  void polygon(const std::vector<Pt>& pts, Rgba fill, float line = 0, Rgba ink = {});
  void ring(float x, float y, float r, float width, Rgba c);
  // Polylines stroked `width` wide as a glyph's mask, untransformed, in cell
  // pixels: a pixel lit where its middle lies on a stroke, the inkText way, with the
  // same one-pixel rim of `ink` (none when it is `fill`); the lit pixels'
  // box is noted as words.
  void inkStrokes(const std::vector<std::vector<Pt>>& paths, float width, Rgba fill, Rgba ink);
  // Part of a ring from angle a0 to a1 (radians, clockwise on screen), round ends.
  void arc(float x, float y, float r, float width, float a0, float a1, Rgba c);
  void star(float x, float y, float rOuter, float rInner, int points, float angle, Rgba fill, float line = 0,
            Rgba ink = {});

  // Untransformed, in cell pixels: plain fills for backgrounds and bars.
  void fillRect(int x, int y, int w, int h, Rgba c);
  void verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
  // Fully transparent again: a window the game shows something through.
  void clearRect(int x, int y, int w, int h);

  // Text in the game's 8x16 font, in cell pixels, with a one-pixel ink
  // border (scaled). Not faded or tinted: a label stays readable.
  static int textWidth(const std::string& s, int scale) { return static_cast<int>(s.size()) * 8 * scale; }
  void text(const std::string& s, int x, int y, int scale, Rgba fill, Rgba ink) { text(s, x, y, scale, fill, ink, 8); }
  // The same at a tighter step: the glyphs' ink is 6 columns of their 8, so
  // a step of 7 keeps a blank column between letters on a small card.
  void text(const std::string& s, int x, int y, int scale, Rgba fill, Rgba ink, int advance);
  // The same glyphs stretched to any size (digits and titles); the border
  // stays one pixel wide.
  void bigText(const std::string& s, float x, float y, float glyphW, float glyphH, Rgba fill, Rgba ink);

  // The same glyphs cut to their ink (no empty rows above and below), so the
  // letters fill glyphW x glyphH; a rim of `ink` unless it is `fill`.
  void inkText(const std::string& s, float x, float y, float glyphW, float glyphH, Rgba fill, Rgba ink);
  // A bitmap of our own ('#' lit) stretched to w x h the way inkText
  // stretches a glyph, with the same rim.
  void inkBitmap(const std::vector<std::string>& rows, float x, float y, float w, float h, Rgba fill, Rgba ink);

  // One cell pixel, untransformed: what is there, and a colour laid over it
  // at a coverage (not faded or tinted: words stay readable).
  Rgba pixel(int x, int y) const;
  void blendPixel(int x, int y, Rgba c, float coverage);
  // A colour a reduced palette must keep exactly (the ink of words).
  void keepExact(Rgba c);
  // The box of letters just written, in cell pixels: the picture lists
  // where its words lie (text() and the glyph painters note their own).
  void noteWords(int x0, int y0, int x1, int y1);

 private:
  struct Xf {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, s = 1;
  };
  template <class Sdf>
  void shape(float x0, float y0, float x1, float y1, const Sdf& sdf, Rgba fill, float line, Rgba ink);
  void blend(uint8_t* px, Rgba c, float cov);
  void paintMask(const std::vector<uint8_t>& on, int x0, int y0, int bw, int bh, Rgba f, Rgba k, bool rim);
  Rgba effective(Rgba c) const;

  Picture& pic_;
  int ox_ = 0, oy_ = 0, cw_ = 0, ch_ = 0;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
  Xf xf_;
  std::vector<Xf> stack_;
  float fade_ = 1;
  Rgba tint_;
  float tintAmount_ = 0;
};

}  // namespace assetgen
