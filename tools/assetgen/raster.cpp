// The painter: signed distances give each edge one pixel of anti-aliasing,
// coverage is kept to sixteen steps so a picture stays within a palette.
#include "assetgen/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/common/font.h"

namespace assetgen {
namespace {

// rgb() floors each colour channel at this value, and darker() mixes toward it rather than toward
// zero. Alpha is not floored.
constexpr int kMinChannel = 12;

uint8_t clampChannel(float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

float len(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects p onto the segment and clamps t to [0,1], so past either end the distance is to the
// nearer endpoint. For a=(0,0), b=(4,0), p=(6,3): t = 24/16 = 1.5, clamped to 1, distance len(2,3)
// ≈ 3.61. A zero-length segment gives the distance to a.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
  float l2 = vx * vx + vy * vy;
  float t = l2 > 0 ? std::clamp((wx * vx + wy * vy) / l2, 0.0f, 1.0f) : 0;
  return len(wx - vx * t, wy - vy * t);
}

}  // namespace

// Colour channels clamp to [kMinChannel, 255] and alpha to [0, 255]. So rgb(0, 0, 0, 255) yields
// (12, 12, 12, 255), and rgb(300, 5, 5, −1) yields (255, 12, 12, 0).
Rgba rgb(int r, int g, int b, int a) {
  auto ch = [](int v) { return static_cast<uint8_t>(std::clamp(v, kMinChannel, 255)); };
  return {ch(r), ch(g), ch(b), static_cast<uint8_t>(std::clamp(a, 0, 255))};
}

// h is in degrees and is wrapped into [0, 360), so h = −30 becomes 330, sector 5, which takes the
// default case. s and v are fractions 0–1. The result passes through rgb(), so the channel floor
// applies here too.
Rgba hsv(float h, float s, float v) {
  h = std::fmod(h, 360.0f);
  if (h < 0) h += 360.0f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h / 60.0f)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return rgb(clampChannel((r + m) * 255), clampChannel((g + m) * 255), clampChannel((b + m) * 255));
}

// Mixes linearly per channel, alpha included. The uint8 values promote to int, so (q − p) may be
// negative. t = 0 gives x and t = 1 gives y. A t outside that range extrapolates, but clampChannel
// saturates the result.
Rgba mix(Rgba x, Rgba y, float t) {
  auto m = [t](uint8_t p, uint8_t q) { return clampChannel(p + (q - p) * t); };
  return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
}

// lighter and darker mix toward white or toward the floored grey built with c's own alpha, so
// alpha stays unchanged.
Rgba lighter(Rgba c, float t) { return mix(c, rgb(255, 255, 255, c.a), t); }
Rgba darker(Rgba c, float t) { return mix(c, rgb(kMinChannel, kMinChannel, kMinChannel, c.a), t); }
// a is a fraction 0–1. For example, 0.5 gives 128.
Rgba withAlpha(Rgba c, float a) {
  c.a = clampChannel(a * 255);
  return c;
}

Canvas::Canvas(Picture& p) : pic_(p) {}

// Fixes where this cell sits in the picture; every later coordinate is cell-local. It resets the
// clip to the whole cell, the transform, the save stack, the fade and the tint, so no state
// carries from one cell to the next. Call it before any drawing into a cell, because the clip
// bounds come from cw_ and ch_.
void Canvas::beginCell(int ox, int oy, int w, int h) {
  ox_ = ox;
  oy_ = oy;
  cw_ = w;
  ch_ = h;
  setClip(0, 0, w, h);
  xf_ = Xf{};
  stack_.clear();
  fade_ = 1;
  tintAmount_ = 0;
}

// The clip is clamped to the cell, and x1/y1 are clamped to at least x0/y0, so an inverted
// rectangle becomes empty rather than negative. With cw_ = 64, setClip(−5, 10, 80, 4) gives x
// 0..64 and y 10..10, which is empty.
void Canvas::setClip(int x0, int y0, int x1, int y1) {
  clipX0_ = std::clamp(x0, 0, cw_);
  clipY0_ = std::clamp(y0, 0, ch_);
  clipX1_ = std::clamp(x1, clipX0_, cw_);
  clipY1_ = std::clamp(y1, clipY0_, ch_);
}

// The stack holds only transforms. Clip, fade and tint are not saved, and restore() on an empty
// stack does nothing.
void Canvas::save() { stack_.push_back(xf_); }
void Canvas::restore() {
  if (stack_.empty()) return;
  xf_ = stack_.back();
  stack_.pop_back();
}
// The offset goes through the current linear part, so it is in local units: after scale(2),
// translate(3, 0) moves 6 pixels.
void Canvas::translate(float x, float y) {
  xf_.tx += xf_.a * x + xf_.b * y;
  xf_.ty += xf_.c * x + xf_.d * y;
}
// Composes the rotation on the local side; r is in radians. From identity with r = π/2: a = 0, b =
// −1, c = 1, d = 0, so local (1, 0) lands at (0, 1), which is clockwise on a y-down picture.
void Canvas::rotate(float r) {
  float cs = std::cos(r), sn = std::sin(r);
  Xf n = xf_;
  n.a = xf_.a * cs + xf_.b * sn;
  n.b = -xf_.a * sn + xf_.b * cs;
  n.c = xf_.c * cs + xf_.d * sn;
  n.d = -xf_.c * sn + xf_.d * cs;
  xf_ = n;
}
// Only uniform scaling exists. s accumulates the factor so shape() can turn local distances into
// pixels.
void Canvas::scale(float s) {
  xf_.a *= s; xf_.b *= s; xf_.c *= s; xf_.d *= s;
  xf_.s *= s;
}
// Negates the local x axis. The determinant changes sign, but shape() inverts the matrix in full,
// and s is untouched because lengths are unchanged.
void Canvas::mirrorX() {
  xf_.a = -xf_.a;
  xf_.c = -xf_.c;
}

// The tint shifts RGB toward tint_ by tintAmount_ while keeping the original alpha. Then fade_
// scales alpha: a = 200 with fade 0.5 gives 100.
Rgba Canvas::effective(Rgba c) const {
  if (tintAmount_ > 0) {
    uint8_t a = c.a;
    c = mix(c, tint_, tintAmount_);
    c.a = a;
  }
  c.a = clampChannel(c.a * fade_);
  return c;
}

// Straight-alpha "over".
void Canvas::blend(uint8_t* px, Rgba c, float cov) {
  // sa is the source alpha times coverage, and k is the share of the destination colour that
  // survives. Dividing by oa un-premultiplies. Over a fully transparent pixel k = 0, so the colour
  // is c exactly with alpha sa, and no dark fringe appears. Over an opaque pixel oa is 1.
  float sa = c.a / 255.0f * cov;
  if (sa <= 0) return;
  float da = px[3] / 255.0f;
  float oa = sa + da * (1 - sa);
  float k = da * (1 - sa);
  px[0] = clampChannel((c.r * sa + px[0] * k) / oa);
  px[1] = clampChannel((c.g * sa + px[1] * k) / oa);
  px[2] = clampChannel((c.b * sa + px[2] * k) / oa);
  px[3] = clampChannel(oa * 255);
}

// Steps: map the local box corners to find the pixel bounds, then clip. Invert the affine so each
// pixel centre maps back to local space. The SDF result times s is then a pixel distance.
template <class Sdf>
void Canvas::shape(float x0, float y0, float x1, float y1, const Sdf& sdf, Rgba fill, float line, Rgba ink) {
  // The local box's corners on the cell, one pixel wider for the soft edge.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto [lx, ly] : {Pt{x0, y0}, Pt{x1, y0}, Pt{x0, y1}, Pt{x1, y1}}) {
    float px = xf_.a * lx + xf_.b * ly + xf_.tx, py = xf_.c * lx + xf_.d * ly + xf_.ty;
    minX = std::min(minX, px); maxX = std::max(maxX, px);
    minY = std::min(minY, py); maxY = std::max(maxY, py);
  }
  // Bounds are clamped to −1 and 1e6 before the int cast, so an extreme transform cannot overflow
  // the conversion.
  int ix0 = std::max(clipX0_, static_cast<int>(std::floor(std::max(minX, -1.0f))) - 1);
  int iy0 = std::max(clipY0_, static_cast<int>(std::floor(std::max(minY, -1.0f))) - 1);
  int ix1 = std::min(clipX1_, static_cast<int>(std::ceil(std::min(maxX, 1e6f))) + 1);
  int iy1 = std::min(clipY1_, static_cast<int>(std::ceil(std::min(maxY, 1e6f))) + 1);
  if (ix0 >= ix1 || iy0 >= iy1) return;
  float det = xf_.a * xf_.d - xf_.b * xf_.c;
  // A singular transform, as after scale(0), cannot be inverted, and nothing is drawn.
  if (det == 0) return;
  float ia = xf_.d / det, ib = -xf_.b / det, ic = -xf_.c / det, id = xf_.a / det;
  const Rgba f = effective(fill), k = effective(ink);
  const float s = xf_.s;   // distances come back in local units
  const size_t stride = static_cast<size_t>(pic_.width) * 4;
  for (int y = iy0; y < iy1; ++y) {
    uint8_t* row = pic_.rgba.data() + static_cast<size_t>(oy_ + y) * stride + static_cast<size_t>(ox_) * 4;
    float py = y + 0.5f - xf_.ty;
    for (int x = ix0; x < ix1; ++x) {
      float px = x + 0.5f - xf_.tx;
      float lx = ia * px + ib * py, ly = ic * px + id * py;
      // Example: with s = 2, a local distance of −0.1 becomes −0.2 px. Coverage is then 0.7, which
      // quantises to round(11.2)/16 = 11/16.
      float d = sdf(lx, ly) * s;
      // Pixels at least half a pixel outside are skipped. At d ≤ −0.5 coverage reaches 1.
      if (d >= 0.5f) continue;
      float cov = std::min(1.0f, 0.5f - d);
      cov = std::round(cov * 16) / 16;
      Rgba c = f;
      if (line > 0) {
        // The ink band is line × s pixels wide inside the edge, blended into fill in eighths. With
        // line = 2 and s = 1: d = −1 gives inner 0, pure ink; d = −2 gives 0.5, half ink and half
        // fill; d = −3 gives 1, pure fill.
        float inner = std::clamp(0.5f - (d + line * s), 0.0f, 1.0f);
        c = mix(k, f, std::round(inner * 8) / 8);
      }
      blend(row + x * 4, c, cov);
    }
  }
}

void Canvas::circle(float x, float y, float r, Rgba fill, float line, Rgba ink) {
  shape(x - r, y - r, x + r, y + r, [=](float px, float py) { return len(px - x, py - y) - r; }, fill, line, ink);
}

// The radii are floored at 0.01 to avoid dividing by zero. The SDF is the k0(k0−1)/k1 estimate:
// negative inside, zero on the boundary. At the exact centre k1 is 0, so it returns minus the
// smaller radius. The square bound uses the larger radius, so any rotation fits.
void Canvas::ellipse(float x, float y, float rx, float ry, float angle, Rgba fill, float line, Rgba ink) {
  rx = std::max(rx, 0.01f);
  ry = std::max(ry, 0.01f);
  float cs = std::cos(angle), sn = std::sin(angle), m = std::max(rx, ry);
  shape(x - m, y - m, x + m, y + m,
        [=](float px, float py) {
          float dx = px - x, dy = py - y;
          float u = dx * cs + dy * sn, v = -dx * sn + dy * cs;
          float k0 = len(u / rx, v / ry), k1 = len(u / (rx * rx), v / (ry * ry));
          if (k1 == 0) return -std::min(rx, ry);
          return k0 * (k0 - 1) / k1;
        },
        fill, line, ink);
}

// A rounded rectangle rotated by angle. The radius is clamped to [0, min(hw, hh)], so the inner
// straight part never goes negative: hw = 10, hh = 4, radius 6 becomes 4. The bound is a square of
// the half-diagonal, which covers any angle.
void Canvas::box(float cx, float cy, float hw, float hh, float radius, Rgba fill, float line, Rgba ink,
                 float angle) {
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  float cs = std::cos(angle), sn = std::sin(angle), m = len(hw, hh);
  shape(cx - m, cy - m, cx + m, cy + m,
        [=](float px, float py) {
          float dx = px - cx, dy = py - cy;
          float u = std::fabs(dx * cs + dy * sn) - (hw - radius), v = std::fabs(-dx * sn + dy * cs) - (hh - radius);
          return len(std::max(u, 0.0f), std::max(v, 0.0f)) + std::min(std::max(u, v), 0.0f) - radius;
        },
        fill, line, ink);
}

// A segment thickened by r. Equal endpoints give a circle.
void Canvas::capsule(float x0, float y0, float x1, float y1, float r, Rgba fill, float line, Rgba ink) {
  shape(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
        [=](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - r; }, fill, line, ink);
}

// Works in cell pixels, not through the transform, and lights a mask pixel when its centre lies
// within width/2 of any path. A one-point path is a dot. There is no anti-aliasing. The −2/+3
// padding leaves room for the one-pixel rim that paintMask draws. The cost is every mask pixel
// times every segment. Empty paths return early.
void Canvas::inkStrokes(const std::vector<std::vector<Pt>>& paths, float width, Rgba fill, Rgba ink) {
  float fx0 = 1e9f, fy0 = 1e9f, fx1 = -1e9f, fy1 = -1e9f;
  for (const auto& path : paths)
    for (const Pt& p : path) {
      fx0 = std::min(fx0, p.x); fx1 = std::max(fx1, p.x);
      fy0 = std::min(fy0, p.y); fy1 = std::max(fy1, p.y);
    }
  if (fx0 > fx1) return;
  const float r = width / 2;
  const int x0 = static_cast<int>(std::floor(fx0 - r)) - 2, y0 = static_cast<int>(std::floor(fy0 - r)) - 2;
  const int bw = static_cast<int>(std::ceil(fx1 + r)) + 3 - x0, bh = static_cast<int>(std::ceil(fy1 + r)) + 3 - y0;
  std::vector<uint8_t> on(static_cast<size_t>(bw) * bh, 0);
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) {
      const float px = static_cast<float>(x0 + i) + 0.5f, py = static_cast<float>(y0 + j) + 0.5f;
      float d = 1e9f;
      for (const auto& path : paths) {
        if (path.size() == 1) d = std::min(d, len(px - path[0].x, py - path[0].y));
        for (size_t k = 1; k < path.size(); ++k)
          d = std::min(d, segmentDistance(px, py, path[k - 1].x, path[k - 1].y, path[k].x, path[k].y));
      }
      on[static_cast<size_t>(j) * bw + i] = d <= r;
    }
  // The comparison is byte-wise over the whole Rgba. A rim in the fill colour would only thicken
  // the strokes, so it is drawn only when ink differs.
  const bool rim = std::memcmp(&fill, &ink, sizeof fill) != 0;
  paintMask(on, x0, y0, bw, bh, effective(fill), effective(ink), rim);
}

// The shoelace sum's sign gives the winding, so sign × cross product is the outward distance for
// either orientation. The SDF is the largest distance to any edge line, so it is negative only
// where the point is inside every edge's half-plane. Fewer than three points draws nothing, and
// zero-length edges are skipped. pts is captured by reference, which holds because shape() runs
// before returning.
void Canvas::polygon(const std::vector<Pt>& pts, Rgba fill, float line, Rgba ink) {
  if (pts.size() < 3) return;
  float area = 0, x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Pt& p = pts[i];
    const Pt& q = pts[(i + 1) % pts.size()];
    area += p.x * q.y - q.x * p.y;
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  const float sign = area > 0 ? 1.0f : -1.0f;
  shape(x0, y0, x1, y1,
        [&pts, sign](float px, float py) {
          float d = -1e9f;
          for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& p = pts[i];
            const Pt& q = pts[(i + 1) % pts.size()];
            float ex = q.x - p.x, ey = q.y - p.y, l = len(ex, ey);
            if (l == 0) continue;
            // Outward normal for either winding.
            d = std::max(d, sign * ((px - p.x) * ey - (py - p.y) * ex) / l);
          }
          return d;
        },
        fill, line, ink);
}

// A band width wide centred on radius r, in one colour with no outline.
void Canvas::ring(float x, float y, float r, float width, Rgba c) {
  float o = r + width / 2;
  shape(x - o, y - o, x + o, y + o, [=](float px, float py) { return std::fabs(len(px - x, py - y) - r) - width / 2; },
        c, 0, {});
}

// Angles are in radians and are swapped when reversed. atan2 gives (−π, π], and the angle is
// raised by 2π until it is at least a0. Within the span the band distance applies; outside it the
// distance is to the nearer end, which rounds the caps. Example: a0 = 0, a1 = π/2, and a point at
// −π/2 becomes 3π/2, so the caps apply.
void Canvas::arc(float x, float y, float r, float width, float a0, float a1, Rgba c) {
  if (a1 < a0) std::swap(a0, a1);
  float o = r + width / 2;
  float e0x = x + r * std::cos(a0), e0y = y + r * std::sin(a0), e1x = x + r * std::cos(a1), e1y = y + r * std::sin(a1);
  shape(x - o, y - o, x + o, y + o,
        [=](float px, float py) {
          float a = std::atan2(py - y, px - x);
          while (a < a0) a += 2 * kPi;
          if (a <= a1) return std::fabs(len(px - x, py - y) - r) - width / 2;
          return std::min(len(px - e0x, py - e0y), len(px - e1x, py - e1y)) - width / 2;
        },
        c, 0, {});
}

void Canvas::star(float x, float y, float ro, float ri, int points, float angle, Rgba fill, float line, Rgba ink) {
  // A star is the union of thin triangles; drawn as its distance to the outline.
  std::vector<Pt> outline;
  // This makes 2 × points vertices alternating ro and ri, π/points apart. The first sits at angle
  // − π/2, straight up on a y-down picture when angle is 0. Five points gives ten vertices 36°
  // apart.
  for (int i = 0; i < points * 2; ++i) {
    float a = angle + kPi * i / points - kPi / 2;
    float r = i % 2 ? ri : ro;
    outline.push_back({x + r * std::cos(a), y + r * std::sin(a)});
  }
  shape(x - ro, y - ro, x + ro, y + ro,
        [&outline](float px, float py) {
          float best = 1e9f;
          bool inside = false;
          // j trails i, so every edge, including the closing one, is visited once. The crossing
          // test counts edges that cross a rightward ray from the point. Even-odd parity decides
          // the sign. The division is reached only when p.y and q.y differ.
          for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Pt& p = outline[i];
            const Pt& q = outline[j];
            best = std::min(best, segmentDistance(px, py, p.x, p.y, q.x, q.y));
            if ((p.y > py) != (q.y > py) && px < (q.x - p.x) * (py - p.y) / (q.y - p.y) + p.x) inside = !inside;
          }
          return inside ? -best : best;
        },
        fill, line, ink);
}

// Uses integer cell coordinates, ignores the transform and honours the clip. w ≤ 0 draws nothing.
// An opaque result after fade and tint is stored directly; anything else is blended at full
// coverage.
void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
  int x0 = std::max(clipX0_, x), y0 = std::max(clipY0_, y), x1 = std::min(clipX1_, x + w), y1 = std::min(clipY1_, y + h);
  c = effective(c);
  for (int j = y0; j < y1; ++j) {
    uint8_t* row = pic_.rgba.data() + (static_cast<size_t>(oy_ + j) * pic_.width + ox_) * 4;
    for (int i = x0; i < x1; ++i) {
      if (c.a == 255) {
        row[i * 4] = c.r; row[i * 4 + 1] = c.g; row[i * 4 + 2] = c.b; row[i * 4 + 3] = 255;
      } else {
        blend(row + i * 4, c, 1);
      }
    }
  }
}

// Writes transparent zero regardless of fade or tint. max(0, …) keeps the length non-negative when
// the clipped width is empty.
void Canvas::clearRect(int x, int y, int w, int h) {
  int x0 = std::max(clipX0_, x), y0 = std::max(clipY0_, y), x1 = std::min(clipX1_, x + w), y1 = std::min(clipY1_, y + h);
  for (int j = y0; j < y1; ++j)
    std::memset(pic_.rgba.data() + (static_cast<size_t>(oy_ + j) * pic_.width + ox_ + x0) * 4, 0,
                static_cast<size_t>(std::max(0, x1 - x0)) * 4);
}

// One fillRect per row, with t running 0..1 so the first row is exactly top and the last exactly
// bottom. h = 5 gives t = 0, 0.25, 0.5, 0.75, 1. h = 1 uses top alone.
void Canvas::verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int j = 0; j < h; ++j) fillRect(x, y + j, w, 1, mix(top, bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0));
}

// Records the lettered area with first and last at 0; renderPicture sets them to the cell index
// afterwards. An empty rectangle is not recorded.
void Canvas::noteWords(int x0, int y0, int x1, int y1) {
  if (x1 > x0 && y1 > y0) pic_.words.push_back({0, 0, x0, y0, x1 - x0, y1 - y0});
}

// A glyph mask laid on the picture: its lit pixels in `f`, with a rim, the
// unlit pixels next to a lit one, in `k`.
void Canvas::paintMask(const std::vector<uint8_t>& on, int x0, int y0, int bw, int bh, Rgba f, Rgba k, bool rim) {
  // Bounds start inverted so they stay empty when nothing lit falls inside the clip, and noteWords
  // then drops them.
  int ix0 = clipX1_, iy0 = clipY1_, ix1 = clipX0_, iy1 = clipY0_;
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) {
      int px = x0 + i, py = y0 + j;
      if (px < clipX0_ || py < clipY0_ || px >= clipX1_ || py >= clipY1_) continue;
      bool lit = on[static_cast<size_t>(j) * bw + i];
      if (lit) {
        ix0 = std::min(ix0, px);
        iy0 = std::min(iy0, py);
        ix1 = std::max(ix1, px + 1);
        iy1 = std::max(iy1, py + 1);
      }
      bool edge = false;
      // The neighbour search runs only for unlit pixels, and only when a rim is wanted. Any lit
      // 8-neighbour inside the mask makes the pixel an edge.
      for (int dy = -1; dy <= 1 && rim && !lit && !edge; ++dy)
        for (int dx = -1; dx <= 1 && !edge; ++dx) {
          int a = i + dx, b = j + dy;
          edge = a >= 0 && b >= 0 && a < bw && b < bh && on[static_cast<size_t>(b) * bw + a];
        }
      if (lit || edge) blend(pic_.rgba.data() + (static_cast<size_t>(oy_ + py) * pic_.width + ox_ + px) * 4, lit ? f : k, 1);
    }
  noteWords(ix0, iy0, ix1, iy1);
}

// Stretches each 8×16 glyph to gw × gh by nearest sampling, in cell pixels without the transform,
// and always draws a rim. u's integer part picks the character and its fraction the column. With
// gw = 16, each font column covers two pixels.
void Canvas::bigText(const std::string& s, float x, float y, float gw, float gh, Rgba fill, Rgba ink) {
  if (s.empty() || gw <= 0 || gh <= 0) return;
  const int x0 = static_cast<int>(std::floor(x)) - 1, y0 = static_cast<int>(std::floor(y)) - 1;
  const int bw = static_cast<int>(std::ceil(gw * s.size())) + 3, bh = static_cast<int>(std::ceil(gh)) + 3;
  std::vector<uint8_t> on(static_cast<size_t>(bw) * bh, 0);
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) {
      float u = (x0 + i + 0.5f - x) / gw, v = (y0 + j + 0.5f - y) / gh;
      if (u < 0 || v < 0 || v >= 1 || u >= static_cast<float>(s.size())) continue;
      size_t ci = static_cast<size_t>(u);
      int col = static_cast<int>((u - ci) * 8), row = static_cast<int>(v * 16);
      on[static_cast<size_t>(j) * bw + i] = (kFont8x16[static_cast<unsigned char>(s[ci])][row] & (0x80 >> col)) != 0;
    }
  paintMask(on, x0, y0, bw, bh, effective(fill), effective(ink), true);
}

void Canvas::inkText(const std::string& s, float x, float y, float gw, float gh, Rgba fill, Rgba ink) {
  if (s.empty() || gw <= 0 || gh <= 0) return;
  // Finds the lit rows and columns over the whole string. Each glyph then stretches that shared
  // crop rather than the font's padded box, so the letters fill gw × gh and share one baseline. A
  // string with no lit pixels, such as spaces, draws nothing.
  int r0 = 16, r1 = -1, c0 = 8, c1 = -1;
  for (unsigned char ch : s)
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 8; ++c)
        if (kFont8x16[ch][r] & (0x80 >> c)) {
          r0 = std::min(r0, r); r1 = std::max(r1, r);
          c0 = std::min(c0, c); c1 = std::max(c1, c);
        }
  if (r1 < 0) return;
  const bool rim = std::memcmp(&fill, &ink, sizeof fill) != 0;
  const int x0 = static_cast<int>(std::floor(x)) - 1, y0 = static_cast<int>(std::floor(y)) - 1;
  const int bw = static_cast<int>(std::ceil(gw * s.size())) + 3, bh = static_cast<int>(std::ceil(gh)) + 3;
  std::vector<uint8_t> on(static_cast<size_t>(bw) * bh, 0);
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) {
      float u = (x0 + i + 0.5f - x) / gw, v = (y0 + j + 0.5f - y) / gh;
      if (u < 0 || v < 0 || v >= 1 || u >= static_cast<float>(s.size())) continue;
      size_t ci = static_cast<size_t>(u);
      int col = c0 + static_cast<int>((u - ci) * (c1 - c0 + 1)), row = r0 + static_cast<int>(v * (r1 - r0 + 1));
      on[static_cast<size_t>(j) * bw + i] = (kFont8x16[static_cast<unsigned char>(s[ci])][row] & (0x80 >> col)) != 0;
    }
  paintMask(on, x0, y0, bw, bh, effective(fill), effective(ink), rim);
}

// '#' marks a lit cell. The whole bitmap stretches to w × h. The column count comes from the first
// row, and a shorter row reads as unlit past its end.
void Canvas::inkBitmap(const std::vector<std::string>& rows, float x, float y, float w, float h, Rgba fill, Rgba ink) {
  if (rows.empty() || rows[0].empty() || w <= 0 || h <= 0) return;
  const size_t cols = rows[0].size();
  const bool rim = std::memcmp(&fill, &ink, sizeof fill) != 0;
  const int x0 = static_cast<int>(std::floor(x)) - 1, y0 = static_cast<int>(std::floor(y)) - 1;
  const int bw = static_cast<int>(std::ceil(w)) + 3, bh = static_cast<int>(std::ceil(h)) + 3;
  std::vector<uint8_t> on(static_cast<size_t>(bw) * bh, 0);
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) {
      const float u = (x0 + i + 0.5f - x) / w, v = (y0 + j + 0.5f - y) / h;
      if (u < 0 || v < 0 || u >= 1 || v >= 1) continue;
      const std::string& r = rows[static_cast<size_t>(v * static_cast<float>(rows.size()))];
      const size_t c = static_cast<size_t>(u * static_cast<float>(cols));
      on[static_cast<size_t>(j) * bw + i] = c < r.size() && r[c] == '#';
    }
  paintMask(on, x0, y0, bw, bh, effective(fill), effective(ink), rim);
}

// Reads cell-local pixels without regard to the clip. Outside the cell it returns transparent
// black.
Rgba Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= cw_ || y >= ch_) return {0, 0, 0, 0};
  const uint8_t* p = pic_.rgba.data() + (static_cast<size_t>(oy_ + y) * pic_.width + ox_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Honours the clip and caps coverage at 1, but c is used as given, without fade or tint.
void Canvas::blendPixel(int x, int y, Rgba c, float coverage) {
  if (x < clipX0_ || y < clipY0_ || x >= clipX1_ || y >= clipY1_) return;
  blend(pic_.rgba.data() + (static_cast<size_t>(oy_ + y) * pic_.width + ox_ + x) * 4, c, std::min(1.0f, coverage));
}

// Packs r into the low byte and a into the top byte, and adds the word once to the list
// palettise() checks. With too many colours, palettise() gives up to 64 listed colours their own
// palette entries.
void Canvas::keepExact(Rgba c) {
  uint32_t v = static_cast<uint32_t>(c.r) | (static_cast<uint32_t>(c.g) << 8) | (static_cast<uint32_t>(c.b) << 16) |
               (static_cast<uint32_t>(c.a) << 24);
  if (std::find(pic_.exact.begin(), pic_.exact.end(), v) == pic_.exact.end()) pic_.exact.push_back(v);
}

// Draws crisp text at an integer scale sc. It overwrites pixels rather than blending, ignores the
// clip, fade and tint, and drops only what falls outside the cell. advance is the step in font
// columns: with sc = 2 and advance 8, character i starts at x + 16i, and each font pixel becomes a
// 2×2 block.
void Canvas::text(const std::string& s, int x, int y, int sc, Rgba fill, Rgba ink, int advance) {
  auto put = [&](int px, int py, Rgba c) {
    if (px < 0 || py < 0 || px >= cw_ || py >= ch_) return;
    uint8_t* p = pic_.rgba.data() + (static_cast<size_t>(oy_ + py) * pic_.width + ox_ + px) * 4;
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
  };
  auto glyphOn = [&](unsigned char ch, int col, int row) {
    return col >= 0 && col < 8 && row >= 0 && row < 16 && (kFont8x16[ch][row] & (0x80 >> col));
  };
  int ix0 = cw_, iy0 = ch_, ix1 = 0, iy1 = 0;
  // Pass 0 draws the ink rim and pass 1 draws the fill, so one glyph's rim never covers a
  // neighbour's lit pixels.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < s.size(); ++i) {
      auto ch = static_cast<unsigned char>(s[i]);
      int gx = x + static_cast<int>(i) * advance * sc;
      // Rows −1..16 and columns −1..8 reach one font pixel beyond the glyph, where the rim lies.
      for (int row = -1; row <= 16; ++row)
        for (int col = -1; col <= 8; ++col) {
          bool on = glyphOn(ch, col, row);
          bool near = false;
          for (int dy = -1; dy <= 1 && !near; ++dy)
            for (int dx = -1; dx <= 1 && !near; ++dx) near = glyphOn(ch, col + dx, row + dy);
          if (pass == 0 ? (!on && near) : on)
            for (int k = 0; k < sc * sc; ++k) put(gx + col * sc + k % sc, y + row * sc + k / sc, pass ? fill : ink);
          // The words rectangle grows only from fill pixels, clamped to the cell.
          if (pass == 1 && on) {
            ix0 = std::min(ix0, std::max(0, gx + col * sc));
            iy0 = std::min(iy0, std::max(0, y + row * sc));
            ix1 = std::max(ix1, std::min(cw_, gx + (col + 1) * sc));
            iy1 = std::max(iy1, std::min(ch_, y + (row + 1) * sc));
          }
        }
    }
  }
  noteWords(ix0, iy0, ix1, iy1);
  // Both colours go on the exact list so palette reduction keeps the text unblurred.
  for (Rgba c : {fill, ink}) {
    uint32_t v = static_cast<uint32_t>(c.r) | (static_cast<uint32_t>(c.g) << 8) | (static_cast<uint32_t>(c.b) << 16) |
                 (static_cast<uint32_t>(c.a) << 24);
    if (std::find(pic_.exact.begin(), pic_.exact.end(), v) == pic_.exact.end()) pic_.exact.push_back(v);
  }
}

}  // namespace assetgen
