// The tour's layout check (see layout.h).
#include "layout.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/common/font.h"

namespace tour::layout {
namespace {

using Kind = SdlDrawRecord::Kind;

constexpr float kPi = 3.14159265358979f;

// A draw's placement: screen = at + R(rotation) * S(scale) * (cell - handle).
struct Placed {
  float x = 0, y = 0, hx = 0, hy = 0, sx = 1, sy = 1, c = 1, s = 0;
  void toScreen(float px, float py, float& qx, float& qy) const {
    const float ax = (px - hx) * sx, ay = (py - hy) * sy;
    qx = x + ax * c - ay * s;
    qy = y + ax * s + ay * c;
  }
  // The cell pixel under the screen point, false where the scale is 0.
  bool toCell(float qx, float qy, float& px, float& py) const {
    if (sx == 0 || sy == 0) return false;
    const float dx = qx - x, dy = qy - y;
    const float ax = dx * c + dy * s, ay = -dx * s + dy * c;
    px = hx + ax / sx;
    py = hy + ay / sy;
    return true;
  }
  // The screen box round a box of the cell.
  Box around(const Box& b) const {
    Box out{1e9f, 1e9f, -1e9f, -1e9f};
    const float xs[2] = {b.x0, b.x1}, ys[2] = {b.y0, b.y1};
    for (float px : xs)
      for (float py : ys) {
        float qx, qy;
        toScreen(px, py, qx, qy);
        out.x0 = std::min(out.x0, qx);
        out.y0 = std::min(out.y0, qy);
        out.x1 = std::max(out.x1, qx);
        out.y1 = std::max(out.y1, qy);
      }
    return out;
  }
};

Placed placeOf(const Pictures::Info& in, float x, float y, float rot, float sx, float sy) {
  Placed p;
  p.x = x;
  p.y = y;
  p.hx = in.hx;
  p.hy = in.hy;
  p.sx = sx;
  p.sy = sy;
  p.c = std::cos(rot * kPi / 180.0f);
  p.s = std::sin(rot * kPi / 180.0f);
  return p;
}

Box meet(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

std::string fmt(const char* f, double a, double b = 0, double c = 0, double d = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b, c, d);
  return buf;
}

std::string lettersBox(const Box& b) {
  return fmt("letters' box %.0f,%.0f %.0fx%.0f", b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

// A picture draw the check can read: shown (not faded out, not a light
// added over the screen) and with opaque pixels.
struct Shown {
  size_t index = 0;   // in the frame's draws
  const SdlDrawRecord* d = nullptr;   // null for a widget's hit test
  int image = 0, frame = 0;
  Pictures::Info info;
  Placed at;
  Box solid;   // on the screen
};

bool visible(const SdlDrawRecord& d) { return d.alpha >= 0.5f && d.blend != 4; }

std::vector<Shown> shownPictures(const SdlFrameRecord& f, const Pictures& pics) {
  std::vector<Shown> out;
  for (size_t i = 0; i < f.draws.size(); ++i) {
    const SdlDrawRecord& d = f.draws[i];
    if (d.kind != Kind::Image || !visible(d)) continue;
    Shown s;
    s.index = i;
    s.d = &d;
    s.image = d.image;
    s.frame = d.frame;
    if (!pics.info(d.image, s.info)) continue;
    const Box b = pics.solidBox(d.image, d.frame);
    if (b.empty()) continue;
    s.at = placeOf(s.info, d.x, d.y, d.rotation, d.sx, d.sy);
    s.solid = s.at.around(b);
    out.push_back(s);
  }
  return out;
}

// The pixels of `area` (screen) where the draw is opaque, counted up to `enough`.
int solidIn(const Shown& s, const Box& area, const Pictures& pics, int enough) {
  const Box m = meet(area, s.solid);
  if (m.empty()) return 0;
  int n = 0;
  for (int y = static_cast<int>(std::floor(m.y0)); y < static_cast<int>(std::ceil(m.y1)); ++y)
    for (int x = static_cast<int>(std::floor(m.x0)); x < static_cast<int>(std::ceil(m.x1)); ++x) {
      float px, py;
      if (!s.at.toCell(x + 0.5f, y + 0.5f, px, py)) continue;
      if (px < 0 || py < 0) continue;
      if (pics.solid(s.image, s.frame, static_cast<int>(px), static_cast<int>(py)) && ++n >= enough) return n;
    }
  return n;
}

// --- (a) past the screen's edges ---------------------------------------------------

// Moving: the same picture was drawn in a frame just before, but nowhere
// where it is now (a pan, a slide, a walk), or it is fading.
bool moving(const SdlDrawRecord& d, const std::vector<const SdlFrameRecord*>& before) {
  for (const SdlFrameRecord* f : before) {
    bool drawn = false, here = false;
    for (const SdlDrawRecord& o : f->draws) {
      if (o.kind != d.kind || o.image != d.image || (d.kind == Kind::Text && o.text != d.text)) continue;
      drawn = true;
      if (std::fabs(o.x - d.x) < 0.5f && std::fabs(o.y - d.y) < 0.5f && std::fabs(o.alpha - d.alpha) < 0.01f &&
          std::fabs(o.rotation - d.rotation) < 0.01f && std::fabs(o.sx - d.sx) < 0.001f &&
          std::fabs(o.sy - d.sy) < 0.001f)
        here = true;
    }
    if (drawn && !here) return true;
  }
  return false;
}

// The edges it passes ("right", "left bottom"), and by how much. A
// pixel's worth of rounding is no fault.
std::string pastEdges(const Box& b, int w, int h, std::string* sides = nullptr) {
  std::string out;
  auto add = [&](const char* side, float by) {
    if (by < 1.0f) return;
    if (!out.empty()) out += ", ";
    out += std::string("past the ") + side + fmt(" edge by %.0f px", by);
    if (sides) *sides += std::string(sides->empty() ? "" : " ") + side;
  };
  add("left", -b.x0);
  add("top", -b.y0);
  add("right", b.x1 - w);
  add("bottom", b.y1 - h);
  return out;
}

// Wholly off the screen: nothing of it shows, so nothing is cut.
bool offScreen(const Box& b, int w, int h) { return b.x1 <= 0 || b.y1 <= 0 || b.x0 >= w || b.y0 >= h; }

// Hidden whole under one picture drawn later (a screen-sized panel over a
// scene): what of it is cut shows no more than the rest. Looked at every
// 4th pixel of its part on the screen.
bool hiddenLater(const Shown& p, const std::vector<Shown>& shown, const Pictures& pics, int w, int h) {
  const Box on = meet(p.solid, {0, 0, static_cast<float>(w), static_cast<float>(h)});
  for (const Shown& q : shown) {
    if (q.index <= p.index || q.solid.x0 > on.x0 || q.solid.y0 > on.y0 || q.solid.x1 < on.x1 || q.solid.y1 < on.y1)
      continue;
    bool all = true;
    for (int y = static_cast<int>(on.y0); y < static_cast<int>(std::ceil(on.y1)) && all; y += 4)
      for (int x = static_cast<int>(on.x0); x < static_cast<int>(std::ceil(on.x1)) && all; x += 4) {
        float px, py, qx, qy;
        if (!p.at.toCell(x + 0.5f, y + 0.5f, px, py) || px < 0 || py < 0 ||
            !pics.solid(p.image, p.frame, static_cast<int>(px), static_cast<int>(py)))
          continue;
        all = q.at.toCell(x + 0.5f, y + 0.5f, qx, qy) && qx >= 0 && qy >= 0 &&
              pics.solid(q.image, q.frame, static_cast<int>(qx), static_cast<int>(qy));
      }
    if (all) return true;
  }
  return false;
}

// Scenery: a picture standing the screen's whole height from its top to its
// bottom, cut only at the left or right edge (a field scrolled by the
// camera, a side part of the wide layout, a cover over it). A scene goes on
// past the view; no object of it is cut where the screen ends.
bool scenery(const Box& b, const std::string& sides, int h) {
  return b.y0 <= 0.5f && b.y1 >= static_cast<float>(h) - 0.5f && sides.find("top") == std::string::npos &&
         sides.find("bottom") == std::string::npos;
}

bool solidAt(const Shown& p, const Pictures& pics, int x, int y) {
  float px, py;
  return p.at.toCell(x + 0.5f, y + 0.5f, px, py) && px >= 0 && py >= 0 &&
         pics.solid(p.image, p.frame, static_cast<int>(px), static_cast<int>(py));
}

// The cut shows: along some edge it passes, a pixel of it on the screen's
// last row or column is not hidden by a picture drawn later (a page
// scrolled in a book's window passes the edge under the book's frame).
// Looked at every 2nd pixel of the edge.
bool cutShows(const Shown& p, const std::string& sides, const std::vector<Shown>& shown, const Pictures& pics, int w,
              int h) {
  auto open = [&](int x, int y) {
    if (!solidAt(p, pics, x, y)) return false;
    for (const Shown& q : shown)
      if (q.index > p.index && solidAt(q, pics, x, y)) return false;
    return true;
  };
  const int x0 = std::max(0, static_cast<int>(p.solid.x0)), x1 = std::min(w, static_cast<int>(std::ceil(p.solid.x1)));
  const int y0 = std::max(0, static_cast<int>(p.solid.y0)), y1 = std::min(h, static_cast<int>(std::ceil(p.solid.y1)));
  auto row = [&](int y) {
    for (int x = x0; x < x1; x += 2)
      if (open(x, y)) return true;
    return false;
  };
  auto column = [&](int x) {
    for (int y = y0; y < y1; y += 2)
      if (open(x, y)) return true;
    return false;
  };
  return (sides.find("left") != std::string::npos && column(0)) ||
         (sides.find("right") != std::string::npos && column(w - 1)) ||
         (sides.find("top") != std::string::npos && row(0)) || (sides.find("bottom") != std::string::npos && row(h - 1));
}

void checkEdges(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown, std::vector<Finding>& out) {
  for (const Shown& p : shown) {
    if (offScreen(p.solid, s.w, s.h)) continue;
    std::string sides;
    const std::string past = pastEdges(p.solid, s.w, s.h, &sides);
    if (past.empty() || scenery(p.solid, sides, s.h) || moving(*p.d, s.before) || hiddenLater(p, shown, pics, s.w, s.h) ||
        !cutShows(p, sides, shown, pics, s.w, s.h))
      continue;
    out.push_back({"edge", p.info.path + " " + sides, past + fmt(" (drawn at %.0f,%.0f)", p.d->x, p.d->y)});
  }
  for (const SdlDrawRecord& d : s.frame->draws) {
    if (d.kind != Kind::Text || !visible(d) || d.text.empty()) continue;
    const Box b{d.x, d.y, d.x + 8.0f * static_cast<float>(d.text.size()) * std::fabs(d.sx), d.y + 16.0f * std::fabs(d.sy)};
    std::string sides;
    const std::string past = pastEdges(b, s.w, s.h, &sides);
    if (past.empty() || moving(d, s.before)) continue;
    out.push_back({"edge", "text \"" + d.text + "\" " + sides, past});
  }
}

// --- (b) widgets that take clicks at once -----------------------------------------

struct Widget {
  int image = 0, frame = 0;
  float x = 0, y = 0, rot = 0, sx = 1, sy = 1;
};

void checkClicks(const Screen& s, const Pictures& pics, std::vector<Finding>& out) {
  std::vector<Widget> ws;
  for (const ImgHitRecord& h : s.frame->hits) {
    Widget w;
    if (h.image1 == s.probe && h.image2 != s.probe) w = {h.image2, h.frame2, h.x2, h.y2, h.rot2, h.sx2, h.sy2};
    else if (h.image2 == s.probe && h.image1 != s.probe) w = {h.image1, h.frame1, h.x1, h.y1, h.rot1, h.sx1, h.sy1};
    else continue;
    // The same widget tested twice (in another frame of its strip) is one.
    bool seen = false;
    for (const Widget& o : ws)
      if (o.image == w.image && std::fabs(o.x - w.x) < 0.5f && std::fabs(o.y - w.y) < 0.5f) seen = true;
    if (!seen) ws.push_back(w);
  }
  std::vector<Shown> placed;
  for (const Widget& w : ws) {
    Shown p;
    p.image = w.image;
    p.frame = w.frame;
    if (!pics.info(w.image, p.info)) continue;
    const Box b = pics.solidBox(w.image, w.frame);
    if (b.empty()) continue;
    p.at = placeOf(p.info, w.x, w.y, w.rot, w.sx, w.sy);
    p.solid = p.at.around(b);
    placed.push_back(p);
  }
  // Overlaps of a few pixels are rounding at touching edges.
  constexpr int kEnough = 4;
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Box m = meet(placed[i].solid, placed[j].solid);
      if (m.empty()) continue;
      int n = 0;
      for (int y = static_cast<int>(std::floor(m.y0)); y < static_cast<int>(std::ceil(m.y1)) && n < kEnough; ++y)
        for (int x = static_cast<int>(std::floor(m.x0)); x < static_cast<int>(std::ceil(m.x1)) && n < kEnough; ++x) {
          float ax, ay, bx, by;
          if (!placed[i].at.toCell(x + 0.5f, y + 0.5f, ax, ay) || !placed[j].at.toCell(x + 0.5f, y + 0.5f, bx, by))
            continue;
          if (ax < 0 || ay < 0 || bx < 0 || by < 0) continue;
          if (pics.solid(placed[i].image, placed[i].frame, static_cast<int>(ax), static_cast<int>(ay)) &&
              pics.solid(placed[j].image, placed[j].frame, static_cast<int>(bx), static_cast<int>(by)))
            ++n;
        }
      if (n < kEnough) continue;
      std::string a = placed[i].info.path, b = placed[j].info.path;
      const Box ma = placed[i].solid, mb = placed[j].solid;
      if (b < a) std::swap(a, b);
      out.push_back({"clicks", a + " and " + b,
                     fmt("both take clicks and meet over %.0fx%.0f px", m.x1 - m.x0, m.y1 - m.y0) +
                         fmt(" (%.0f,%.0f", ma.x0, ma.y0) + fmt(" / %.0f,%.0f)", mb.x0, mb.y0)});
    }
}

// --- (c) words under another picture ----------------------------------------------

struct Words {
  size_t index = 0;   // the draw that puts them there
  Box box;            // their letters' box on the screen
  std::string what;
  const Shown* pic = nullptr;   // the picture they are words of; null: the built-in font's
};

// The lit pixels of the built-in font's glyphs, in the text's own pixels.
Box glyphInk(const std::string& text) {
  int r0 = 16, r1 = -1, c0 = 1 << 20, c1 = -1;
  for (size_t i = 0; i < text.size(); ++i)
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 8; ++c)
        if (kFont8x16[static_cast<unsigned char>(text[i])][r] & (0x80 >> c)) {
          r0 = std::min(r0, r);
          r1 = std::max(r1, r);
          c0 = std::min(c0, static_cast<int>(i) * 8 + c);
          c1 = std::max(c1, static_cast<int>(i) * 8 + c);
        }
  if (r1 < 0) return {};
  return {static_cast<float>(c0), static_cast<float>(r0), static_cast<float>(c1 + 1), static_cast<float>(r1 + 1)};
}

// Where a built-in font text's letters stand on the screen (their ink, not
// the 8x16 cells round them).
Box textBox(const SdlDrawRecord& d) {
  const Box g = glyphInk(d.text);
  if (g.empty()) return {};
  const float sx = std::fabs(d.sx), sy = std::fabs(d.sy);
  return {d.x + g.x0 * sx, d.y + g.y0 * sy, d.x + g.x1 * sx, d.y + g.y1 * sy};
}

std::vector<Words> wordsOf(const Screen& s, const std::vector<Shown>& shown, const WordBoxes& words) {
  std::vector<Words> out;
  for (const Shown& p : shown) {
    auto it = words.find(p.info.path);
    if (it == words.end()) continue;
    for (const WordBox& w : it->second)
      if (p.d->frame >= w.first && p.d->frame <= w.last)
        out.push_back({p.index, p.at.around(w.box),
                       "words of " + p.info.path + (w.first == w.last && w.last > 0 ? fmt(":%.0f", w.first) : ""), &p});
  }
  for (size_t i = 0; i < s.frame->draws.size(); ++i) {
    const SdlDrawRecord& d = s.frame->draws[i];
    if (d.kind != Kind::Text || !visible(d) || d.text.empty()) continue;
    const Box b = textBox(d);
    if (b.empty()) continue;
    out.push_back({i, b, "text \"" + d.text + "\"", nullptr});
  }
  return out;
}

// The hit tests' widgets by the draws they are: a hit test of a picture at
// the place it was drawn.
std::vector<bool> clickableDraws(const Screen& s, const std::vector<Shown>& shown) {
  std::vector<bool> out(s.frame->draws.size(), false);
  for (const ImgHitRecord& h : s.frame->hits) {
    const bool firstIsProbe = h.image1 == s.probe;
    if (!firstIsProbe && h.image2 != s.probe) continue;
    const int img = firstIsProbe ? h.image2 : h.image1;
    const float x = firstIsProbe ? h.x2 : h.x1, y = firstIsProbe ? h.y2 : h.y1;
    for (const Shown& p : shown)
      if (p.d->image == img && std::fabs(p.d->x - x) < 0.5f && std::fabs(p.d->y - y) < 0.5f) out[p.index] = true;
  }
  return out;
}

// A modal panel or dialog: a large picture over a screen that takes no
// clicks beneath it (what is under it waits for it to go); the panel
// itself may take them (a click anywhere closes some).
constexpr float kPanelArea = 40000.0f;

// How many pixels of letters' box hide or crowd a letter: a few are a
// picture's rim brushing the box; a tenth of a small box hides a letter.
int enoughOf(const Box& b) {
  const float area = (b.x1 - b.x0) * (b.y1 - b.y0);
  return std::max(8, std::min(40, static_cast<int>(area * 0.03f)));
}

// The words under a modal panel: they wait with the screen they are on, and
// what else lies over them there is no fault the player sees now.
std::vector<bool> waitingWords(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown,
                               const std::vector<Words>& ws) {
  const std::vector<bool> clickable = clickableDraws(s, shown);
  // The lowest widget that takes clicks: a panel above it leaves the screen
  // under it live. A picture as large as a panel that takes clicks (one a
  // click anywhere on closes, or the screen's backdrop) is no such widget.
  size_t lowestClickable = s.frame->draws.size();
  for (const Shown& p : shown)
    if (clickable[p.index] && (p.solid.x1 - p.solid.x0) * (p.solid.y1 - p.solid.y0) < kPanelArea) {
      lowestClickable = p.index;
      break;
    }
  std::vector<bool> out(ws.size(), false);
  for (size_t k = 0; k < ws.size(); ++k) {
    const Words& w = ws[k];
    const int enough = enoughOf(w.box);
    // What takes clicks beneath the panel but above the words is the
    // panel's own (a page scrolled in its window, drawn under its frame):
    // the screen the words are on still waits.
    auto isModal = [&](const Shown& p) {
      const float panelArea = (p.solid.x1 - p.solid.x0) * (p.solid.y1 - p.solid.y0);
      return panelArea >= kPanelArea && (lowestClickable >= p.index || lowestClickable > w.index);
    };
    for (const Shown& p : shown)
      if (p.index > w.index && isModal(p) && solidIn(p, w.box, pics, enough) >= enough) out[k] = true;
  }
  return out;
}

// The same picture again at the same place (a lit or pressed state), or the
// same text a few pixels aside (the dark copies that rim it): the words' own.
constexpr float kRimReach = 4.5f;
bool ownRedraw(const SdlDrawRecord& a, const SdlDrawRecord& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == Kind::Image) return a.image == b.image && std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f;
  return a.kind == Kind::Text && a.text == b.text && std::fabs(a.x - b.x) <= kRimReach &&
         std::fabs(a.y - b.y) <= kRimReach;
}

// Later words over earlier ones: their letters' boxes meet over enough pixels
// of the later words' own ink (a picture's opaque pixels there, or the built-in
// font's lit glyph box).
int wordsMeet(const Words& under, const Words& over, const Pictures& pics, int enough) {
  const Box m = meet(under.box, over.box);
  if (m.empty()) return 0;
  if (over.pic) return solidIn(*over.pic, m, pics, enough);
  return static_cast<int>((m.x1 - m.x0) * (m.y1 - m.y0));
}

void checkWords(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown, const std::vector<Words>& ws,
                const std::vector<bool>& waiting, std::vector<Finding>& out) {
  for (size_t k = 0; k < ws.size(); ++k) {
    const Words& w = ws[k];
    if (waiting[k] || w.box.empty()) continue;
    const int enough = enoughOf(w.box);
    for (const Shown& p : shown) {
      if (p.index <= w.index) continue;
      if (ownRedraw(s.frame->draws[w.index], *p.d)) continue;
      if (meet(w.box, p.solid).empty()) continue;
      // A picture whose own words lie over these is words over words (a clash).
      bool clash = false;
      for (const Words& o : ws)
        if (o.index == p.index && wordsMeet(w, o, pics, enough) >= enough) clash = true;
      if (clash) continue;
      const int n = solidIn(p, w.box, pics, enough);
      if (n < enough) continue;
      out.push_back({"words", w.what + " under " + p.info.path,
                     lettersBox(w.box) + fmt(", covered from %.0f,%.0f", p.solid.x0, p.solid.y0)});
    }
  }
}

// --- (e) words over words ------------------------------------------------------------

// A count over a name, a tooltip over a button's label, a badge over a label:
// letters drawn where other letters already stand.
void checkClash(const Screen& s, const Pictures& pics, const std::vector<Words>& ws, const std::vector<bool>& waiting,
                std::vector<Finding>& out) {
  for (size_t a = 0; a < ws.size(); ++a) {
    if (waiting[a]) continue;
    const Words& under = ws[a];
    const int enough = enoughOf(under.box);
    for (const Words& over : ws) {
      if (over.index <= under.index || ownRedraw(s.frame->draws[under.index], s.frame->draws[over.index])) continue;
      if (wordsMeet(under, over, pics, enough) < enough) continue;
      const Box m = meet(under.box, over.box);
      out.push_back({"clash", over.what + " over " + under.what,
                     lettersBox(under.box) +
                         fmt(", written over at %.0f,%.0f %.0fx%.0f", m.x0, m.y0, m.x1 - m.x0, m.y1 - m.y0)});
    }
  }
}

// --- (e2) the figures of one number spaced apart -----------------------------------------

// A number a font picture writes a figure a cell (a count, the money): the
// figures the game steps along one line from one picture. Letters stand
// about a stroke apart; figures further apart than half their height read
// as separate numbers ("x1 7" for 17).
constexpr float kSpacedGap = 0.5f;
bool figurePicture(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
  for (char& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return base.find("font") != std::string::npos;
}

void checkSpaced(const std::vector<Words>& ws, std::vector<Finding>& out) {
  for (size_t a = 0; a < ws.size(); ++a) {
    const Words& left = ws[a];
    if (!left.pic || !figurePicture(left.pic->info.path) || left.box.empty()) continue;
    // Its right-hand neighbour in the number: the nearest figure of the
    // same picture on its line, less than two cells on.
    const Words* next = nullptr;
    const float cell = static_cast<float>(left.pic->info.w) * std::fabs(left.pic->at.sx);
    for (const Words& w : ws) {
      if (&w == &left || !w.pic || w.pic->info.path != left.pic->info.path || w.box.empty()) continue;
      const float step = w.pic->d->x - left.pic->d->x;
      if (step <= 0.5f || step >= 2 * cell || std::fabs(w.pic->d->y - left.pic->d->y) > 1) continue;
      if (!next || w.pic->d->x < next->pic->d->x) next = &w;
    }
    if (!next) continue;
    const float hl = left.box.y1 - left.box.y0, hn = next->box.y1 - next->box.y0, height = std::min(hl, hn);
    const float gap = next->box.x0 - left.box.x1;
    // A smaller sign after the figures (the seconds' "s") is a unit, a space on.
    if (height < 8 || std::max(hl, hn) > 1.25f * height || gap <= kSpacedGap * height) continue;
    out.push_back({"spaced", left.what, lettersBox(left.box) + fmt(": the next figure %.0f px on, letters %.0f px high", gap, height)});
  }
}

// --- (f) words past their band or card ------------------------------------------------

// Letters keep this far inside what they are written on: their rim, then a
// pixel of their band. The ring at this distance round their box must lie
// on the band.
constexpr int kBandRing = 2;
// Two colours of one band: a gradient or the shading of a plank, not its edge.
constexpr int kBandTolerance = 40;

bool sameColour(uint32_t a, uint32_t b) {
  for (int shift = 8; shift <= 24; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > kBandTolerance)
      return false;
  return true;
}

// The ring round a box, side by side, as points of whatever it is looked up in.
struct Ring {
  std::vector<std::pair<int, int>> side[4];   // top, bottom, left, right
};
Ring ringAround(const Box& b, int d) {
  Ring r;
  const int x0 = static_cast<int>(std::floor(b.x0)), y0 = static_cast<int>(std::floor(b.y0));
  const int x1 = static_cast<int>(std::ceil(b.x1)), y1 = static_cast<int>(std::ceil(b.y1));
  for (int x = x0; x < x1; ++x) {
    r.side[0].push_back({x, y0 - d});
    r.side[1].push_back({x, y1 - 1 + d});
  }
  for (int y = y0; y < y1; ++y) {
    r.side[2].push_back({x0 - d, y});
    r.side[3].push_back({x1 - 1 + d, y});
  }
  return r;
}

// What stands on the screen just below a draw: the pictures drawn whole
// (not faded, not a see-through highlight) and the filled boxes, in the
// order drawn; a clear screen is black.
struct Layer {
  size_t index = 0;
  const Shown* pic = nullptr;   // else a box of one colour
  Box box;
  uint32_t colour = 0;          // a box's, 0xRRGGBBAA
};
std::vector<Layer> layersOf(const Screen& s, const std::vector<Shown>& shown) {
  std::vector<Layer> out;
  size_t next = 0;
  for (size_t i = 0; i < s.frame->draws.size(); ++i) {
    const SdlDrawRecord& d = s.frame->draws[i];
    while (next < shown.size() && shown[next].index < i) ++next;
    if (d.alpha < 0.99f || d.blend == 4) continue;
    if (d.kind == Kind::Image && next < shown.size() && shown[next].index == i) {
      out.push_back({i, &shown[next], shown[next].solid, 0});
    } else if (d.kind == Kind::Rect && d.rotation == 0 && d.w != 0 && d.h != 0) {
      const float x0 = d.x, x1 = d.x + d.w * d.sx, y0 = d.y, y1 = d.y + d.h * d.sy;
      out.push_back({i, nullptr, {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)},
                     static_cast<uint32_t>(d.r & 0xFF) << 24 | static_cast<uint32_t>(d.g & 0xFF) << 16 |
                         static_cast<uint32_t>(d.b & 0xFF) << 8 | 0xFFu});
    } else if (d.kind == Kind::Clear) {
      out.push_back({i, nullptr, {0, 0, static_cast<float>(s.w), static_cast<float>(s.h)}, 0x000000FFu});
    }
  }
  return out;
}

// The colour at a screen pixel just before draw `upto`, and the layer that
// shows it (null: nothing, clear); `layers` in the order drawn.
const Layer* beneath(const std::vector<const Layer*>& layers, const Pictures& pics, size_t upto, int x, int y,
                     uint32_t& c) {
  const float px = x + 0.5f, py = y + 0.5f;
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    const Layer& l = **it;
    if (l.index >= upto || px < l.box.x0 || px >= l.box.x1 || py < l.box.y0 || py >= l.box.y1) continue;
    if (!l.pic) {
      c = l.colour;
      return &l;
    }
    float cx, cy;
    if (!l.pic->at.toCell(px, py, cx, cy) || cx < 0 || cy < 0 || cx >= l.pic->info.w || cy >= l.pic->info.h) continue;
    const uint32_t v = pics.pixel(l.pic->image, l.pic->frame, static_cast<int>(cx), static_cast<int>(cy));
    if ((v & 0xFF) < 128) continue;
    c = v;
    return &l;
  }
  c = 0;
  return nullptr;
}

// A band or card is small beside the screen: words standing free over a
// scene (a field, a backdrop) have none, whatever runs past them.
constexpr float kMostBandShare = 0.25f;

// Whether a layer shows anything at a screen pixel.
bool layerAt(const Layer& l, const Pictures& pics, int x, int y) {
  const float px = x + 0.5f, py = y + 0.5f;
  if (px < l.box.x0 || px >= l.box.x1 || py < l.box.y0 || py >= l.box.y1) return false;
  return !l.pic || solidAt(*l.pic, pics, x, y);
}

// The band words are written on shows in this share of the ring round them
// at least (a side or more of it), and behind them.
constexpr float kBandInRing = 0.15f, kBandBehind = 0.25f;
// The share of a side off the band where it ends: along the letters (top,
// bottom), beside them (left, right).
constexpr float kEdgeAlong = 0.5f, kEdgeBeside = 0.3f;

// The ring round the words, looked at on the screen as it stands when they
// are drawn (their own picture, and what lies beneath it): their band is the
// colour that stands most behind their letters and also round them. A side
// of the ring off that colour, or clear, is where the letters run past
// their band. A picture laid on the band beside them (a coin by a count) is
// no edge of it; nor is a scene (a band or card is small beside the screen).
void checkSpill(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown, const std::vector<Words>& ws,
                std::vector<Finding>& out) {
  static const char* const kSides[4] = {"top", "bottom", "left", "right"};
  const std::vector<Layer> layers = layersOf(s, shown);
  const float screenArea = static_cast<float>(s.w) * static_cast<float>(s.h);
  struct Look {
    uint32_t c = 0;
    const Layer* from = nullptr;   // null with own false: nothing there
    bool own = false;
    bool words = false;            // other words stand there
    int x = 0, y = 0;
  };
  for (const Words& w : ws) {
    if (w.box.empty()) continue;
    // The layers round the words, below them.
    std::vector<const Layer*> near;
    const Box around{w.box.x0 - 8, w.box.y0 - 8, w.box.x1 + 8, w.box.y1 + 8};
    for (const Layer& l : layers)
      if (l.index < w.index && !meet(l.box, around).empty()) near.push_back(&l);
    // Other words of the same picture (a second line, another row).
    std::vector<const Box*> beside;
    for (const Words& o : ws)
      if (&o != &w && o.index == w.index) beside.push_back(&o.box);
    // A screen pixel as the words find it.
    auto look = [&](int x, int y) {
      Look l;
      l.x = x;
      l.y = y;
      for (const Box* o : beside)
        if (x >= o->x0 - 1 && x < o->x1 + 1 && y >= o->y0 - 1 && y < o->y1 + 1) l.words = true;
      float cx = 0, cy = 0;
      if (w.pic && w.pic->at.toCell(x + 0.5f, y + 0.5f, cx, cy) && cx >= 0 && cy >= 0 && cx < w.pic->info.w &&
          cy < w.pic->info.h) {
        l.c = pics.pixel(w.pic->image, w.pic->frame, static_cast<int>(cx), static_cast<int>(cy));
        if ((l.c & 0xFF) >= 128) {
          l.own = true;
          return l;
        }
      }
      l.from = beneath(near, pics, w.index, x, y, l.c);
      return l;
    };
    // The ring, on the screen: a picture drawn smaller keeps a margin as
    // much smaller.
    const int d = w.pic ? std::max(1, static_cast<int>(std::lround(
                              kBandRing * std::min(std::fabs(w.pic->d->sx), std::fabs(w.pic->d->sy)))))
                        : kBandRing;
    const Ring ring = ringAround(w.box, d);
    std::vector<Look> side[4];
    std::vector<uint32_t> round;
    for (int k = 0; k < 4; ++k)
      for (auto [x, y] : ring.side[k]) {
        const Look l = look(x, y);
        if (l.words) continue;
        side[k].push_back(l);
        round.push_back(l.c);
      }
    // Behind the letters, every other pixel.
    std::vector<uint32_t> behind;
    for (int y = static_cast<int>(w.box.y0); y < static_cast<int>(std::ceil(w.box.y1)); y += 2)
      for (int x = static_cast<int>(w.box.x0); x < static_cast<int>(std::ceil(w.box.x1)); x += 2)
        behind.push_back(look(x, y).c);
    if (round.empty() || behind.empty()) continue;
    // The band: of the colours round them, the one most behind them.
    std::map<uint32_t, int> bins;   // 16 levels a channel
    for (uint32_t c : round)
      if ((c & 0xFF) >= 128) ++bins[(c & 0xF0F0F000u) | 0x08080800u];
    uint32_t band = 0;
    int most = 0;
    for (const auto& [bin, n] : bins) {
      int inRing = 0, inBehind = 0;
      for (uint32_t c : round) inRing += (c & 0xFF) >= 128 && sameColour(c, bin);
      if (inRing < kBandInRing * static_cast<float>(round.size())) continue;
      for (uint32_t c : behind) inBehind += (c & 0xFF) >= 128 && sameColour(c, bin);
      if (inBehind > most) {
        most = inBehind;
        band = bin;
      }
    }
    if (most < kBandBehind * static_cast<float>(behind.size())) continue;   // no band: a scene round them
    // Who shows it: their own picture, or a band or card beneath them.
    int ownBand = 0;
    std::map<const Layer*, int> from;
    for (const auto& sd : side)
      for (const Look& l : sd)
        if ((l.c & 0xFF) >= 128 && sameColour(l.c, band)) {
          if (l.own) ++ownBand;
          else ++from[l.from];
        }
    const Layer* supplier = nullptr;
    int byLayer = 0;
    for (auto [l, n] : from)
      if (n > byLayer) {
        byLayer = n;
        supplier = l;
      }
    if (ownBand < byLayer || ownBand == 0) {
      if (!supplier ||
          (supplier->box.x1 - supplier->box.x0) * (supplier->box.y1 - supplier->box.y0) > kMostBandShare * screenArea)
        continue;
    } else {
      supplier = nullptr;
    }
    std::string sides;
    for (int k = 0; k < 4; ++k) {
      int off = 0;
      for (const Look& l : side[k]) {
        if ((l.c & 0xFF) >= 128 && sameColour(l.c, band)) continue;
        // Something laid on the band beside them, the band going on under it.
        if (!l.own && l.from && supplier && l.from != supplier && l.from->index > supplier->index &&
            layerAt(*supplier, pics, l.x, l.y))
          continue;
        ++off;
      }
      // A band's edge runs along a side; a picture beside the words (an icon
      // over a name) takes a part of it. A corner's rounding takes a pixel or
      // two of a short side.
      const float share = k < 2 ? kEdgeAlong : kEdgeBeside;
      if (off >= 3 && static_cast<float>(off) >= share * static_cast<float>(side[k].size()))
        sides += std::string(sides.empty() ? "" : " ") + kSides[k];
    }
    if (sides.empty()) continue;
    const std::string on = !supplier ? "" : supplier->pic ? " on " + supplier->pic->info.path : " on a box";
    out.push_back({"spill", w.what + on + " " + sides,
                   lettersBox(w.box) + " run past their band at the " + sides});
  }
}

// --- (g) a list's selection bar ------------------------------------------------------

// A row of a list: the built-in font's words, with the dark copies that rim
// them (the same text a pixel or two aside) as one.
struct Row {
  std::string what;
  size_t first = 0;   // its first draw
  Box box;
};

// A list: three or more rows standing one under another from the same left
// edge. Its selection bar: a wide low picture drawn under one row before its
// words (a lit or a half-seen one too). The bar holds its row's letters top
// to bottom and stays off the rows beside it.
void checkSelection(const Screen& s, const Pictures& pics, const std::vector<Words>& ws, std::vector<Finding>& out) {
  std::vector<Row> rows;
  for (const Words& w : ws) {
    if (w.pic) continue;
    auto same = [&](const Row& r) {
      const SdlDrawRecord& a = s.frame->draws[r.first];
      const SdlDrawRecord& b = s.frame->draws[w.index];
      return a.text == b.text && std::fabs(a.x - b.x) <= kRimReach && std::fabs(a.y - b.y) <= kRimReach;
    };
    auto it = std::find_if(rows.begin(), rows.end(), same);
    if (it == rows.end()) {
      rows.push_back({w.what, w.index, w.box});
    } else {
      it->box = {std::min(it->box.x0, w.box.x0), std::min(it->box.y0, w.box.y0), std::max(it->box.x1, w.box.x1),
                 std::max(it->box.y1, w.box.y1)};
    }
  }
  std::vector<const Row*> list;
  for (const Row& r : rows) {
    int column = 0;
    for (const Row& o : rows)
      if (&o != &r && std::fabs(o.box.x0 - r.box.x0) <= kRimReach && std::fabs(o.box.y0 - r.box.y0) > 2 * kRimReach &&
          std::fabs((o.box.y1 - o.box.y0) - (r.box.y1 - r.box.y0)) < 6.0f)
        ++column;
    if (column >= 2) list.push_back(&r);
  }
  if (list.empty()) return;
  constexpr float kSlack = 1.5f;
  for (size_t i = 0; i < s.frame->draws.size(); ++i) {
    const SdlDrawRecord& d = s.frame->draws[i];
    if (d.kind != Kind::Image || d.alpha < 0.2f || d.blend == 4) continue;
    Pictures::Info in;
    if (!pics.info(d.image, in)) continue;
    const Box cellSolid = pics.solidBox(d.image, d.frame);
    if (cellSolid.empty()) continue;
    const Box bar = placeOf(in, d.x, d.y, d.rotation, d.sx, d.sy).around(cellSolid);
    const float bw = bar.x1 - bar.x0, bh = bar.y1 - bar.y0;
    if (bw < 3 * bh) continue;
    // Its row: the one drawn after it that it lies under most.
    const Row* row = nullptr;
    float best = 0;
    for (const Row* r : list) {
      if (r->first <= i) continue;
      const Box m = meet(bar, r->box);
      if (m.empty() || m.x1 - m.x0 < 0.5f * (r->box.x1 - r->box.x0)) continue;
      const float area = (m.x1 - m.x0) * (m.y1 - m.y0);
      if (area > best) {
        best = area;
        row = r;
      }
    }
    if (!row || bh > 2.5f * (row->box.y1 - row->box.y0)) continue;
    std::string wrong;
    if (row->box.y0 < bar.y0 - kSlack) wrong = fmt("its letters stand %.0f px above it", bar.y0 - row->box.y0);
    if (row->box.y1 > bar.y1 + kSlack)
      wrong += (wrong.empty() ? "" : ", ") + fmt("its letters hang %.0f px below it", row->box.y1 - bar.y1);
    for (const Row* r : list)
      if (r != row && r->first > i) {
        const Box m = meet(bar, r->box);
        if (!m.empty() && m.y1 - m.y0 >= 2 && m.x1 - m.x0 >= 2)
          wrong += (wrong.empty() ? "" : ", ") + std::string("it reaches into ") + r->what;
      }
    if (wrong.empty()) continue;
    out.push_back({"select", in.path + " under " + row->what,
                   fmt("bar %.0f,%.0f-%.0f,%.0f", bar.x0, bar.y0, bar.x1, bar.y1) +
                       fmt(", row %.0f,%.0f-%.0f,%.0f: ", row->box.x0, row->box.y0, row->box.x1, row->box.y1) + wrong});
  }
}

// --- (h) a hint and what it names ------------------------------------------------------

// The tip of a hint's arrow: its sharpest point, the opaque pixel with the
// fewest opaque pixels round it (a balloon's corners are round, an arrow's
// point is not); none when nothing is that sharp.
constexpr int kTipRadius = 7;
constexpr float kSharpest = 0.3f;

struct Tip {
  bool found = false;
  int x = 0, y = 0;
};
Tip tipOf(const Pictures& pics, int image, int frame, const Pictures::Info& in) {
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < in.w && y < in.h && pics.solid(image, frame, x, y); };
  Tip tip;
  float sharpest = kSharpest;
  const Box b = pics.solidBox(image, frame);
  for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
    for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x) {
      if (!at(x, y) || (at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1))) continue;
      int n = 0, all = 0;
      for (int dy = -kTipRadius; dy <= kTipRadius; ++dy)
        for (int dx = -kTipRadius; dx <= kTipRadius; ++dx) {
          if (dx * dx + dy * dy > kTipRadius * kTipRadius) continue;
          ++all;
          n += at(x + dx, y + dy);
        }
      const float share = static_cast<float>(n) / static_cast<float>(all);
      if (share < sharpest) {
        sharpest = share;
        tip = {true, x, y};
      }
    }
  return tip;
}

// A hint's balloon: the opaque rectangle round its words, grown side by side
// while each new edge is opaque whole (short of the rounded corners and of
// the arrow, which is narrower than it).
Box balloonOf(const Pictures& pics, const Shown& hint, const WordBoxes& words) {
  auto it = words.find(hint.info.path);
  if (it == words.end()) return {};
  Box b{};
  for (const WordBox& w : it->second)
    if (hint.frame >= w.first && hint.frame <= w.last) b = w.box;
  if (b.empty()) return {};
  int x0 = static_cast<int>(b.x0), y0 = static_cast<int>(b.y0);
  int x1 = static_cast<int>(b.x1), y1 = static_cast<int>(b.y1);
  auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < hint.info.w && y < hint.info.h && pics.solid(hint.image, hint.frame, x, y);
  };
  auto opaqueRow = [&](int y, int from, int to) {
    for (int x = from; x < to; ++x)
      if (!opaque(x, y)) return false;
    return true;
  };
  auto opaqueColumn = [&](int x, int from, int to) {
    for (int y = from; y < to; ++y)
      if (!opaque(x, y)) return false;
    return true;
  };
  for (bool grew = true; grew;) {
    grew = false;
    if (opaqueRow(y0 - 1, x0, x1)) --y0, grew = true;
    if (opaqueRow(y1, x0, x1)) ++y1, grew = true;
    if (opaqueColumn(x0 - 1, y0, y1)) --x0, grew = true;
    if (opaqueColumn(x1, y0, y1)) ++x1, grew = true;
  }
  auto f = [](int v) { return static_cast<float>(v); };
  return hint.at.around({f(x0), f(y0), f(x1), f(y1)});
}

// What a hint names: a field cell when its point is a cell's corner, else the
// picture drawn last at the point (not the hint), else the one drawn last
// whose opaque part holds it.
struct Named {
  const Shown* pic = nullptr;
  bool cell = false;
  Box tile;
  int col = 0, row = 0;
  std::string what;
};
Named namedBy(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown, const SdlNote& n) {
  Named out;
  if (s.grid.cols > 0)
    for (int c = 0; c < s.grid.cols; ++c)
      for (int r = 0; r < s.grid.rows; ++r) {
        const float left = s.grid.left + c * s.grid.colStep(), top = s.grid.top + r * s.grid.rowStep();
        if (std::fabs(n.x - left) < 0.5f && std::fabs(n.y - top) < 0.5f) {
          out.cell = true;
          out.tile = {left, top, left + s.grid.markerW, top + s.grid.markerH};
          out.col = c;
          out.row = r;
          out.what = "cell " + std::to_string(c) + "," + std::to_string(r);
          return out;
        }
      }
  for (const Shown& p : shown)
    if (p.image != n.image && std::fabs(p.d->x - n.x) < 0.5f && std::fabs(p.d->y - n.y) < 0.5f) out.pic = &p;
  if (!out.pic)
    for (const Shown& p : shown)
      if (p.image != n.image && solidAt(p, pics, static_cast<int>(n.x), static_cast<int>(n.y))) out.pic = &p;
  if (out.pic) out.what = out.pic->info.path;
  return out;
}

// Opaque pixels of a named thing in a screen box, up to `enough`.
int namedIn(const Named& t, const Box& area, const Pictures& pics, int enough) {
  if (t.cell) {
    const Box m = meet(t.tile, area);
    return m.empty() ? 0 : static_cast<int>((m.x1 - m.x0) * (m.y1 - m.y0));
  }
  return t.pic ? solidIn(*t.pic, area, pics, enough) : 0;
}

// How far a point is from a box (0 inside), and from a picture's opaque
// pixels (looked for no further than `reach`; reach + 1 beyond).
float awayFromBox(const Box& b, float x, float y) {
  const float dx = std::max({b.x0 - x, 0.0f, x - b.x1}), dy = std::max({b.y0 - y, 0.0f, y - b.y1});
  return std::max(dx, dy);
}
float awayFromPicture(const Shown& p, const Pictures& pics, float x, float y, int reach) {
  if (awayFromBox(p.solid, x, y) > static_cast<float>(reach)) return static_cast<float>(reach + 1);
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  for (int r = 0; r <= reach; ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if ((std::abs(dx) == r || std::abs(dy) == r) && solidAt(p, pics, cx + dx, cy + dy))
          return static_cast<float>(r);
  return static_cast<float>(reach + 1);
}

// An arrow may stop a little short of what it names (a hint pointing from
// above or below keeps off it), but no nearer anything else that takes
// clicks, or another field cell.
constexpr int kTipReach = 8;

// A balloon hides a thing when it covers this share of it.
constexpr float kHidden = 0.05f;
constexpr int kHiddenPixels = 12;
// It hides a field cell when it covers this share of its tile.
constexpr float kHiddenTile = 0.25f;

void checkHints(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown, const WordBoxes& words,
                std::vector<Finding>& out) {
  const std::vector<bool> clickable = clickableDraws(s, shown);
  for (const SdlNote& n : s.frame->notes) {
    if (n.name != kHintNote) continue;
    const Shown* hint = nullptr;
    for (const Shown& p : shown)
      if (p.image == n.image) hint = &p;
    if (!hint || moving(*hint->d, s.before)) continue;
    const Named t = namedBy(s, pics, shown, n);
    if (t.what.empty()) continue;
    const std::string subject = "hint " + hint->info.path + " names " + t.what;
    const Box named = t.cell ? t.tile : t.pic->solid;
    auto tileOf = [&](int c, int r) {
      const float left = s.grid.left + c * s.grid.colStep(), top = s.grid.top + r * s.grid.rowStep();
      return Box{left, top, left + s.grid.markerW, top + s.grid.markerH};
    };
    // (3) its arrow's tip on the thing, or near it and nearer nothing else.
    const Tip tip = tipOf(pics, hint->image, hint->frame, hint->info);
    if (tip.found) {
      float tx, ty;
      hint->at.toScreen(tip.x + 0.5f, tip.y + 0.5f, tx, ty);
      const float toNamed = t.cell ? awayFromBox(t.tile, tx, ty) : awayFromPicture(*t.pic, pics, tx, ty, kTipReach);
      float toOther = kTipReach + 1;
      std::string other;
      for (const Shown& p : shown) {
        if (!clickable[p.index] || &p == hint || &p == t.pic) continue;
        if ((p.solid.x1 - p.solid.x0) * (p.solid.y1 - p.solid.y0) >= kPanelArea) continue;
        const float d = awayFromPicture(p, pics, tx, ty, kTipReach);
        if (d < toOther) {
          toOther = d;
          other = p.info.path;
        }
      }
      for (int c = 0; c < s.grid.cols; ++c)
        for (int r = 0; r < s.grid.rows; ++r) {
          if (t.cell && c == t.col && r == t.row) continue;
          const float d = awayFromBox(tileOf(c, r), tx, ty);
          if (d < toOther) {
            toOther = d;
            other = "cell " + std::to_string(c) + "," + std::to_string(r);
          }
        }
      if (toNamed > kTipReach || toOther < toNamed)
        out.push_back({"aim", subject,
                       fmt("the arrow's tip at %.0f,%.0f", tx, ty) +
                           fmt(", what it names over %.0f,%.0f-%.0f,%.0f", named.x0, named.y0, named.x1, named.y1) +
                           (toNamed > kTipReach ? fmt(" (more than %.0f px away)", kTipReach)
                                                : fmt(" (%.0f px away)", toNamed)) +
                           (other.empty() || toOther >= toNamed ? "" : fmt(", %.0f px from ", toOther) + other)});
    }
    // (4) its balloon over the thing, a widget that takes clicks, or the
    // field's cells.
    const Box balloon = balloonOf(pics, *hint, words);
    if (balloon.empty()) continue;
    {
      const float area = (named.x1 - named.x0) * (named.y1 - named.y0);
      const int enough = std::max(kHiddenPixels, static_cast<int>(kHidden * area));
      if (namedIn(t, balloon, pics, enough) >= enough) {
        const Box m = meet(balloon, named);
        out.push_back({"bubble", subject,
                       fmt("the balloon %.0f,%.0f-%.0f,%.0f", balloon.x0, balloon.y0, balloon.x1, balloon.y1) +
                           fmt(" covers it over %.0fx%.0f px", m.x1 - m.x0, m.y1 - m.y0)});
      }
    }
    for (const Shown& p : shown) {
      if (!clickable[p.index] || &p == hint || &p == t.pic || p.index > hint->index) continue;
      const float area = (p.solid.x1 - p.solid.x0) * (p.solid.y1 - p.solid.y0);
      if (area >= kPanelArea) continue;
      const int enough = std::max(kHiddenPixels, static_cast<int>(kHidden * area));
      if (solidIn(p, balloon, pics, enough) < enough) continue;
      const Box m = meet(balloon, p.solid);
      out.push_back({"bubble", "hint " + hint->info.path + " over " + p.info.path,
                     fmt("the balloon %.0f,%.0f-%.0f,%.0f", balloon.x0, balloon.y0, balloon.x1, balloon.y1) +
                         fmt(" covers a widget that takes clicks over %.0fx%.0f px", m.x1 - m.x0, m.y1 - m.y0)});
    }
    std::string cells;
    for (int r = 0; r < s.grid.rows; ++r)
      for (int c = 0; c < s.grid.cols; ++c) {
        if (t.cell && c == t.col && r == t.row) continue;
        const Box tile = tileOf(c, r), m = meet(tile, balloon);
        if (!m.empty() && (m.x1 - m.x0) * (m.y1 - m.y0) >= kHiddenTile * s.grid.markerW * s.grid.markerH)
          cells += fmt(cells.empty() ? "%.0f,%.0f" : " %.0f,%.0f", c, r);
      }
    if (!cells.empty())
      out.push_back({"bubble", "hint " + hint->info.path + " over the field's cells",
                     fmt("the balloon %.0f,%.0f-%.0f,%.0f", balloon.x0, balloon.y0, balloon.x1, balloon.y1) +
                         " covers cells " + cells});
  }
}

// --- (d) field objects on their cells ---------------------------------------------

void checkCells(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown, std::vector<Finding>& out) {
  if (s.grid.cols == 0) return;
  for (const FieldObject& o : s.objects) {
    if (o.col < 0 || o.row < 0 || o.col >= s.grid.cols || o.row >= s.grid.rows) continue;
    // Its draw: the one of its picture nearest where the game holds it.
    const Shown* best = nullptr;
    float bestD = 60.0f;
    for (const Shown& p : shown) {
      if (p.d->image != o.image) continue;
      const float dd = std::hypot(p.d->x - o.x, p.d->y - o.y);
      if (dd < bestD) {
        bestD = dd;
        best = &p;
      }
    }
    if (!best || moving(*best->d, s.before)) continue;
    // The foot: the middle of its lowest opaque row.
    const Box cellBox = pics.solidBox(o.image, best->d->frame);
    int footY = static_cast<int>(cellBox.y1) - 1, x0 = -1, x1 = -1;
    for (int x = static_cast<int>(cellBox.x0); x < static_cast<int>(cellBox.x1); ++x)
      if (pics.solid(o.image, best->d->frame, x, footY)) {
        if (x0 < 0) x0 = x;
        x1 = x + 1;
      }
    if (x0 < 0) continue;
    float fx, fy;
    best->at.toScreen((x0 + x1) / 2.0f, footY + 1.0f, fx, fy);
    const float left = s.grid.left + o.col * s.grid.colStep(), top = s.grid.top + o.row * s.grid.rowStep();
    const float right = left + s.grid.markerW, bottom = top + s.grid.markerH;
    // A foot stands on its tile: a few pixels below its edge are a shadow
    // or a root, no more. The hover square lies on the tile whole.
    constexpr float kFootSlack = 8, kSquareSlack = 2;
    const Box& b = best->solid;
    const bool onTile = o.square ? b.x0 >= left - kSquareSlack && b.x1 <= right + kSquareSlack &&
                                       b.y0 >= top - kSquareSlack && b.y1 <= bottom + kSquareSlack
                                 : fx >= left && fx <= right && fy >= top && fy <= bottom + kFootSlack;
    if (onTile) continue;
    out.push_back({"cell", std::string(o.what) + " " + best->info.path,
                   (o.square ? fmt("drawn over %.0f,%.0f-%.0f,%.0f", b.x0, b.y0, b.x1, b.y1)
                             : fmt("foot at %.0f,%.0f", fx, fy)) +
                       fmt(", its tile %.0f,%.0f %.0fx%.0f", left, top, s.grid.markerW, s.grid.markerH) +
                       fmt(" (column %.0f, row %.0f)", o.col, o.row)});
  }
}

}  // namespace

WordBoxes parseWordBoxes(const std::string& text) {
  WordBoxes out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string path;
    WordBox w;
    int x = 0, y = 0, bw = 0, bh = 0;
    if (!(ls >> path >> w.first >> w.last >> x >> y >> bw >> bh) || bw < 1 || bh < 1 || w.first < 0 ||
        w.last < w.first || bw > 4096 || bh > 4096)
      continue;
    w.box = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + bw), static_cast<float>(y + bh)};
    out[path].push_back(w);
  }
  return out;
}

std::vector<Finding> checkScreen(const Screen& s, const Pictures& pics, const WordBoxes& words) {
  std::vector<Finding> raw;
  if (!s.frame) return raw;
  const std::vector<Shown> shown = shownPictures(*s.frame, pics);
  checkEdges(s, pics, shown, raw);
  checkClicks(s, pics, raw);
  const std::vector<Words> ws = wordsOf(s, shown, words);
  const std::vector<bool> waiting = waitingWords(s, pics, shown, ws);
  checkWords(s, pics, shown, ws, waiting, raw);
  checkCells(s, pics, shown, raw);
  checkClash(s, pics, ws, waiting, raw);
  checkSpaced(ws, raw);
  checkSpill(s, pics, shown, ws, raw);
  checkSelection(s, pics, ws, raw);
  checkHints(s, pics, shown, words, raw);
  // One finding a kind and subject: the first one's figures, with how many.
  std::vector<Finding> out;
  std::vector<int> count;
  for (const Finding& f : raw) {
    auto it = std::find_if(out.begin(), out.end(), [&](const Finding& o) { return o.kind == f.kind && o.key == f.key; });
    if (it == out.end()) {
      out.push_back(f);
      count.push_back(1);
    } else {
      ++count[static_cast<size_t>(it - out.begin())];
    }
  }
  for (size_t i = 0; i < out.size(); ++i)
    if (count[i] > 1) out[i].detail += " (and " + std::to_string(count[i] - 1) + " more)";
  return out;
}

std::string findingLine(const std::string& layout, const std::string& screen, const Finding& f) {
  return layout + " " + screen + " " + f.kind + " " + f.key;
}

Tolerated::Entry* Tolerated::match(const std::string& line) {
  for (Entry& e : entries)
    if (exact ? e.pattern == line : fnmatch(e.pattern.c_str(), line.c_str(), 0) == 0) {
      ++e.used;
      return &e;
    }
  return nullptr;
}

Tolerated parseTolerated(const std::string& text, bool needReasons, std::vector<std::string>& errors) {
  Tolerated t;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    Tolerated::Entry e;
    const size_t bar = line.find(" | ");
    e.pattern = line.substr(0, bar);
    while (!e.pattern.empty() && e.pattern.back() == ' ') e.pattern.pop_back();
    if (bar != std::string::npos) e.reason = line.substr(bar + 3);
    if (needReasons && e.reason.empty()) {
      errors.push_back("line " + std::to_string(n) + ": no reason after \" | \"");
      continue;
    }
    t.entries.push_back(e);
  }
  return t;
}

}  // namespace tour::layout
