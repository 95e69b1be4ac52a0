// The tour's layout check (see layout.h).
#include "layout.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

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
  Box box;
  std::string what;
};

std::vector<Words> wordsOf(const Screen& s, const std::vector<Shown>& shown, const WordBoxes& words) {
  std::vector<Words> out;
  for (const Shown& p : shown) {
    auto it = words.find(p.info.path);
    if (it == words.end()) continue;
    for (const WordBox& w : it->second)
      if (p.d->frame >= w.first && p.d->frame <= w.last)
        out.push_back({p.index, p.at.around(w.box),
                       "words of " + p.info.path + (w.first == w.last && w.last > 0 ? fmt(":%.0f", w.first) : "")});
  }
  for (size_t i = 0; i < s.frame->draws.size(); ++i) {
    const SdlDrawRecord& d = s.frame->draws[i];
    if (d.kind != Kind::Text || !visible(d) || d.text.empty()) continue;
    out.push_back({i, {d.x, d.y, d.x + 8.0f * static_cast<float>(d.text.size()) * std::fabs(d.sx), d.y + 16.0f * std::fabs(d.sy)},
                   "text \"" + d.text + "\""});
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

void checkWords(const Screen& s, const Pictures& pics, const std::vector<Shown>& shown, const WordBoxes& words,
                std::vector<Finding>& out) {
  const std::vector<Words> ws = wordsOf(s, shown, words);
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
  for (const Words& w : ws) {
    const float area = (w.box.x1 - w.box.x0) * (w.box.y1 - w.box.y0);
    if (area <= 0) continue;
    // A few pixels are a picture's rim brushing the letters' box; a tenth
    // of a small box hides a letter.
    const int enough = std::max(8, std::min(40, static_cast<int>(area * 0.03f)));
    // What takes clicks beneath the panel but above the words is the
    // panel's own (a page scrolled in its window, drawn under its frame):
    // the screen the words are on still waits.
    auto isModal = [&](const Shown& p) {
      const float panelArea = (p.solid.x1 - p.solid.x0) * (p.solid.y1 - p.solid.y0);
      return panelArea >= kPanelArea && (lowestClickable >= p.index || lowestClickable > w.index);
    };
    // Words under a modal panel wait with the screen they are on: what else
    // lies over them there is no fault the player sees now.
    bool waiting = false;
    for (const Shown& p : shown)
      if (p.index > w.index && isModal(p) && solidIn(p, w.box, pics, enough) >= enough) waiting = true;
    if (waiting) continue;
    for (const Shown& p : shown) {
      if (p.index <= w.index) continue;
      const SdlDrawRecord& under = s.frame->draws[w.index];
      // The same picture again at the same place (a lit or pressed state) is the words' own.
      if (under.kind == Kind::Image && p.d->image == under.image && std::fabs(p.d->x - under.x) < 0.5f &&
          std::fabs(p.d->y - under.y) < 0.5f)
        continue;
      if (meet(w.box, p.solid).empty()) continue;
      const int n = solidIn(p, w.box, pics, enough);
      if (n < enough) continue;
      out.push_back({"words", w.what + " under " + p.info.path,
                     fmt("letters' box %.0f,%.0f %.0fx%.0f", w.box.x0, w.box.y0, w.box.x1 - w.box.x0, w.box.y1 - w.box.y0) +
                         fmt(", covered from %.0f,%.0f", p.solid.x0, p.solid.y0)});
    }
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
  checkWords(s, pics, shown, words, raw);
  checkCells(s, pics, shown, raw);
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
