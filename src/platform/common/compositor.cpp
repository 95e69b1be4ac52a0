// The game's own frame: draws recorded as operations on rows, composed on
// one or two bands. Where a draw lands and how a scaled or turned picture
// is sampled follow SDL's software renderer step by step (its truncations,
// its stretchers and its rotozoomer), so the two make the same picture.
#include "platform/common/compositor.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/common/compositor_rows.h"
#include "platform/common/font.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/sys.h"

struct Compositor::Op {
  enum Kind : uint8_t { Clear, Blit, Fill, Points };
  // Which of SDL's blends: its alpha blitter (no modulation), its generic
  // one (modulation, or a nearest-neighbour stretch), or its addition.
  enum Blend : uint8_t { Alpha, Modulated, Added };
  Kind kind = Clear;
  Blend blend = Alpha;
  bool reverse = false;    // each source row read right to left (mirrored)
  bool flipRows = false;   // the source rows bottom to top
  RowMods mods;
  uint32_t colour = 0;     // Fill, Points: a frame word, already times its alpha
  uint8_t alpha = 255;
  int x = 0, y = 0, w = 0, h = 0;   // on the frame, not clipped (Fill: clipped)
  const uint8_t* px = nullptr;      // Blit: source row 0, RGBA
  ptrdiff_t stride = 0;
  const PlatformImage::DrawRuns* runs = nullptr;   // null: each row one run over w
  const int32_t* points = nullptr;                 // Points: x, y pairs
  int count = 0;
};

// Named rather than anonymous: the sources compile in batches.
namespace composing {

// Never destroyed: pictures may change during static destruction.
std::vector<Compositor*>& liveCompositors() {
  static auto* v = new std::vector<Compositor*>;
  return *v;
}

uint8_t clampByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
uint8_t alphaByte(float a) { return static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)); }
unsigned drawMul(unsigned a, unsigned b) { return a * b / 255; }   // SDL's DRAW_MUL

// Coordinates SDL would turn into pixels: finite and far inside int.
bool usable(float v) { return std::isfinite(v) && std::fabs(v) < 1e8f; }

struct FRect {
  float x, y, w, h;
};
struct IRect {
  int x, y, w, h;
};
IRect truncated(const FRect& r) {
  return IRect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// SDL_HasIntersectionF against the frame.
bool meetsFrame(const FRect& a, int w, int h) {
  if (a.w <= 0 || a.h <= 0 || w <= 0 || h <= 0) return false;
  float lo = std::max(a.x, 0.0f), hi = std::min(a.x + a.w, static_cast<float>(w));
  if (hi <= lo) return false;
  lo = std::max(a.y, 0.0f), hi = std::min(a.y + a.h, static_cast<float>(h));
  return hi > lo;
}

// An RGBA picture in memory.
struct Pic {
  const uint8_t* px = nullptr;
  ptrdiff_t stride = 0;
  int w = 0, h = 0;
  const uint8_t* at(int x, int y) const { return px + y * stride + static_cast<ptrdiff_t>(x) * 4; }
};

// --- SDL's stretchers --------------------------------------------------------
// Nearest neighbour (SDL_SoftStretch and the blitters' scaling): the centre
// of each target pixel in 16.16 steps from half a step.
void stretchNearest(const Pic& src, uint8_t* out, int dw, int dh) {
  const uint32_t incy = (static_cast<uint32_t>(src.h) << 16) / static_cast<uint32_t>(dh);
  const uint32_t incx = (static_cast<uint32_t>(src.w) << 16) / static_cast<uint32_t>(dw);
  uint32_t posy = incy / 2;
  for (int i = 0; i < dh; ++i, posy += incy) {
    const uint8_t* row = src.at(0, static_cast<int>(posy >> 16));
    uint8_t* o = out + static_cast<size_t>(i) * dw * 4;
    uint32_t posx = incx / 2;
    for (int x = 0; x < dw; ++x, posx += incx) std::memcpy(o + x * 4, row + (posx >> 16) * 4, 4);
  }
}

// SDL_SoftStretchLinear as its SSE2 path computes it (the one x86 takes):
// 7-bit weights, the vertical pass kept whole into the horizontal one.
constexpr int kPrecision = 7;
constexpr int kFracOne = 1 << kPrecision;

void scalerData(int srcN, int dstN, int& start, int& step, int& leftPad, int& rightPad) {
  step = static_cast<int>((static_cast<uint32_t>(srcN) << 16) / static_cast<uint32_t>(dstN));
  const int64_t half = static_cast<int64_t>(step) * 0x8000;
  int x0 = static_cast<int>((half + 0x8000) >> 16);
  x0 -= 0x8000;
  start = x0;
  leftPad = rightPad = 0;
  int sum = x0;
  for (int i = 0; i < dstN; ++i, sum += step) {
    if (sum < 0) ++leftPad;
    else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > srcN - 2) ++rightPad;
  }
}

inline int fracOf(int fp) { return static_cast<int>(static_cast<uint32_t>(fp >> (16 - kPrecision)) & (kFracOne - 1)); }

// One target pixel from the two source pixels at s0 (row h0) and s1 (row h1)
// and their right neighbours.
inline void bilinearPixel(const uint8_t* s0, const uint8_t* s1, const uint8_t* s0r, const uint8_t* s1r, int fw,
                          int fh0, int fh1, uint8_t* out) {
  const int f2 = kFracOne - fw;
  for (int c = 0; c < 4; ++c) {
    const int j0 = s0[c] * fh1 + s1[c] * fh0, j1 = s0r[c] * fh1 + s1r[c] * fh0;
    const int v = (j0 * f2 + j1 * fw) >> (2 * kPrecision);
    out[c] = static_cast<uint8_t>(std::clamp(v, 0, 255));
  }
}

void stretchLinear(const Pic& src, uint8_t* out, int dw, int dh) {
  int hStart, hStep, hLeft, hRight, wStart, wStep, wLeft, wRight;
  scalerData(src.h, dh, hStart, hStep, hLeft, hRight);
  scalerData(src.w, dw, wStart, wStep, wLeft, wRight);
  const int wInit = wStart + wLeft * wStep, middle = dw - wLeft - wRight;
  // A picture one pixel wide has no right neighbour: SDL reads past it with
  // a weight of 0, here it reads the pixel itself.
  const int right = src.w > 1 ? 1 : 0;
  int hSum = hStart;
  for (int i = 0; i < dh; ++i) {
    const bool inside = !(i < hLeft || i > dh - 1 - hRight);
    int index = static_cast<int>(static_cast<uint32_t>(hSum) >> 16);
    int fh0 = fracOf(hSum);
    if (!inside) {
      index = i < hLeft ? 0 : src.h - 1;
      fh0 = 0;
    }
    const uint8_t* r0 = src.at(0, index);
    const uint8_t* r1 = inside ? r0 + src.stride : r0;
    hSum += hStep;
    const int fh1 = kFracOne - fh0;
    uint8_t* o = out + static_cast<size_t>(i) * dw * 4;
    for (int x = 0; x < wLeft; ++x, o += 4) bilinearPixel(r0, r1, r0 + right * 4, r1 + right * 4, 0, fh0, fh1, o);
    int wSum = wInit;
    for (int x = 0; x < middle; ++x, o += 4, wSum += wStep) {
      const int at = static_cast<int>(static_cast<uint32_t>(wSum) >> 16) * 4;
      bilinearPixel(r0 + at, r1 + at, r0 + at + 4, r1 + at + 4, fracOf(wSum), fh0, fh1, o);
    }
    const int last = std::max(src.w - 2, 0) * 4;
    for (int x = 0; x < wRight; ++x, o += 4)
      bilinearPixel(r0 + last, r1 + last, r0 + last + right * 4, r1 + last + right * 4, kFracOne, fh0, fh1, o);
  }
}

// --- SDL's rotozoomer ----------------------------------------------------------
struct Turn {
  IRect dest;   // the turned picture's box, relative to the draw's rectangle
  double cosA, sinA;
};

void turnPoint(double sx, double sy, double s, double c, float cx, float cy, double& dx, double& dy) {
  sx -= cx;
  sy -= cy;
  dx = c * sx - s * sy + cx;
  dy = s * sx + c * sy + cy;
}

// SDLgfx_rotozoomSurfaceSizeTrig.
Turn turnSize(int w, int h, double angle, float cx, float cy) {
  const double rad = angle * (3.14159265358979323846 / 180.0);
  const double s = std::sin(rad), c = std::cos(rad);
  double x[4], y[4];
  turnPoint(0.5, 0.5, s, c, cx, cy, x[0], y[0]);
  turnPoint(w - 0.5, 0.5, s, c, cx, cy, x[1], y[1]);
  turnPoint(0.5, h - 0.5, s, c, cx, cy, x[2], y[2]);
  turnPoint(w - 0.5, h - 0.5, s, c, cx, cy, x[3], y[3]);
  const int minx = static_cast<int>(std::floor(std::min(std::min(x[0], x[1]), std::min(x[2], x[3]))));
  const int maxx = static_cast<int>(std::ceil(std::max(std::max(x[0], x[1]), std::max(x[2], x[3]))));
  const int miny = static_cast<int>(std::floor(std::min(std::min(y[0], y[1]), std::min(y[2], y[3]))));
  const int maxy = static_cast<int>(std::ceil(std::max(std::max(y[0], y[1]), std::max(y[2], y[3]))));
  Turn t{{minx, miny, maxx - minx, maxy - miny}, c, -s};   // its turns run clockwise
  const int quarter = static_cast<int>(angle / 90);
  if (quarter == angle / 90) {   // the trigonometry misjudges the size there
    const int q = ((quarter % 4) + 4) % 4;
    if (q & 1) {
      t.dest.w = h;
      t.dest.h = w;
      t.cosA = 0;
      t.sinA = q == 1 ? -1 : 1;
    } else {
      t.dest.w = w;
      t.dest.h = h;
      t.cosA = q == 0 ? 1 : -1;
      t.sinA = 0;
    }
  }
  return t;
}

// transformSurfaceRGBA90: a quarter turn (or none) with mirrors, pixel for pixel.
void turnQuarters(const Pic& src, int quarter, bool flipX, bool flipY, uint8_t* out, int dw, int dh) {
  ptrdiff_t bpp = flipX ? -4 : 4;
  const ptrdiff_t pitch = flipY ? -src.stride : src.stride;
  ptrdiff_t incX = 0, incY = 0;
  int signX = 1, signY = 1;
  switch (quarter) {
    case 0: incX = bpp; incY = pitch - src.w * incX; break;
    case 1: incX = -pitch; incY = bpp - incX * src.h; signY = -1; break;
    case 2: incX = -bpp; incY = -src.w * incX - pitch; signX = signY = -1; break;
    default: incX = pitch; incY = -incX * src.h - bpp; signX = -1; break;
  }
  if (flipX) signX = -signX;
  if (flipY) signY = -signY;
  const uint8_t* sp = src.px;
  if (signX < 0) sp += static_cast<ptrdiff_t>(src.w - 1) * 4;
  if (signY < 0) sp += static_cast<ptrdiff_t>(src.h - 1) * src.stride;
  for (int y = 0; y < dh; ++y, sp += incY)
    for (int x = 0; x < dw; ++x, sp += incX) std::memcpy(out + (static_cast<size_t>(y) * dw + x) * 4, sp, 4);
}

// transformSurfaceRGBA: any other angle, each target pixel centre mapped back
// in 16.16 steps; smooth takes the four neighbours (and leaves out the last
// row and column of the picture, as SDL does).
void turnFree(const Pic& src, int isin, int icos, bool flipX, bool flipY, bool smooth, const IRect& dest, float cx,
              float cy, uint8_t* out) {
  const int sw = src.w - 1, sh = src.h - 1;
  const int fcx = static_cast<int>(cx * 65536.0), fcy = static_cast<int>(cy * 65536.0);
  constexpr int half = 1 << 15;
  for (int y = 0; y < dest.h; ++y) {
    const double sx = dest.x + 0 + 0.5 - cx, sy = dest.y + y + 0.5 - cy;
    int sdx = static_cast<int>((icos * sx - isin * sy) + fcx - half);
    int sdy = static_cast<int>((isin * sx + icos * sy) + fcy - half);
    uint8_t* pc = out + static_cast<size_t>(y) * dest.w * 4;
    for (int x = 0; x < dest.w; ++x, sdx += icos, sdy += isin, pc += 4) {
      int dx = sdx >> 16, dy = sdy >> 16;
      if (smooth) {
        if (flipX) dx = sw - dx;
        if (flipY) dy = sh - dy;
        if (dx > -1 && dy > -1 && dx < src.w - 1 && dy < src.h - 1) {
          const uint8_t *c00 = src.at(dx, dy), *c01 = c00 + 4, *c10 = c00 + src.stride, *c11 = c10 + 4;
          if (flipX) std::swap(c00, c01), std::swap(c10, c11);
          if (flipY) std::swap(c00, c10), std::swap(c01, c11);
          const int ex = sdx & 0xffff, ey = sdy & 0xffff;
          for (int c = 0; c < 4; ++c) {
            const int t1 = ((((c01[c] - c00[c]) * ex) >> 16) + c00[c]) & 0xff;
            const int t2 = ((((c11[c] - c10[c]) * ex) >> 16) + c10[c]) & 0xff;
            pc[c] = static_cast<uint8_t>((((t2 - t1) * ey) >> 16) + t1);
          }
        }
      } else if (static_cast<unsigned>(dx) < static_cast<unsigned>(src.w) &&
                 static_cast<unsigned>(dy) < static_cast<unsigned>(src.h)) {
        if (flipX) dx = sw - dx;
        if (flipY) dy = sh - dy;
        std::memcpy(pc, src.at(dx, dy), 4);
      }
    }
  }
}

// --- SDL's line and triangle drawing ------------------------------------------
enum { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };
int outCode(int w, int h, int x, int y) {
  int code = 0;
  if (y < 0) code |= kTop;
  else if (y >= h) code |= kBottom;
  if (x < 0) code |= kLeft;
  else if (x >= w) code |= kRight;
  return code;
}

// SDL_IntersectRectAndLine against the frame.
bool clipLine(int w, int h, int& x1, int& y1, int& x2, int& y2) {
  const int rx1 = 0, ry1 = 0, rx2 = w - 1, ry2 = h - 1;
  if (w <= 0 || h <= 0) return false;
  if (x1 >= rx1 && x1 <= rx2 && x2 >= rx1 && x2 <= rx2 && y1 >= ry1 && y1 <= ry2 && y2 >= ry1 && y2 <= ry2)
    return true;
  if ((x1 < rx1 && x2 < rx1) || (x1 > rx2 && x2 > rx2) || (y1 < ry1 && y2 < ry1) || (y1 > ry2 && y2 > ry2))
    return false;
  if (y1 == y2) {
    x1 = std::clamp(x1, rx1, rx2);
    x2 = std::clamp(x2, rx1, rx2);
    return true;
  }
  if (x1 == x2) {
    y1 = std::clamp(y1, ry1, ry2);
    y2 = std::clamp(y2, ry1, ry2);
    return true;
  }
  int c1 = outCode(w, h, x1, y1), c2 = outCode(w, h, x2, y2);
  while (c1 || c2) {
    if (c1 & c2) return false;
    const int code = c1 ? c1 : c2;
    int x = 0, y = 0;
    if (code & kTop) y = ry1, x = x1 + ((x2 - x1) * (y - y1)) / (y2 - y1);
    else if (code & kBottom) y = ry2, x = x1 + ((x2 - x1) * (y - y1)) / (y2 - y1);
    else if (code & kLeft) x = rx1, y = y1 + ((y2 - y1) * (x - x1)) / (x2 - x1);
    else x = rx2, y = y1 + ((y2 - y1) * (x - x1)) / (x2 - x1);
    if (c1) x1 = x, y1 = y, c1 = outCode(w, h, x, y);
    else x2 = x, y2 = y, c2 = outCode(w, h, x, y);
  }
  return true;
}

// The pixels of SDL_BlendLine's horizontal, vertical, diagonal and
// Bresenham lines, the end left out unless asked for.
void linePixels(int x1, int y1, int x2, int y2, bool drawEnd, std::vector<int32_t>& out) {
  auto put = [&](int x, int y) {
    out.push_back(x);
    out.push_back(y);
  };
  if (y1 == y2) {
    int from = std::min(x1, x2), n = std::abs(x1 - x2) + (drawEnd ? 1 : 0);
    if (x1 > x2 && !drawEnd) ++from;
    for (int i = 0; i < n; ++i) put(from + i, y1);
  } else if (x1 == x2) {
    int from = std::min(y1, y2), n = std::abs(y1 - y2) + (drawEnd ? 1 : 0);
    if (y1 > y2 && !drawEnd) ++from;
    for (int i = 0; i < n; ++i) put(x1, from + i);
  } else if (std::abs(x1 - x2) == std::abs(y1 - y2)) {
    int x, y, step, n;
    if (y1 <= y2) {
      x = x1, y = y1, step = x1 <= x2 ? 1 : -1, n = y2 - y1;
    } else {
      x = x2, y = y2, step = x2 <= x1 ? 1 : -1, n = y1 - y2;
      if (!drawEnd) x += step, ++y;
    }
    if (drawEnd) ++n;
    for (int i = 0; i < n; ++i) put(x + i * step, y + i);
  } else {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int n, d, inc1, inc2, xi1, xi2, yi1, yi2;
    if (dx >= dy) {
      n = dx + 1, d = 2 * dy - dx, inc1 = dy * 2, inc2 = (dy - dx) * 2, xi1 = 1, xi2 = 1, yi1 = 0, yi2 = 1;
    } else {
      n = dy + 1, d = 2 * dx - dy, inc1 = dx * 2, inc2 = (dx - dy) * 2, xi1 = 0, xi2 = 1, yi1 = 1, yi2 = 1;
    }
    if (x1 > x2) xi1 = -xi1, xi2 = -xi2;
    if (y1 > y2) yi1 = -yi1, yi2 = -yi2;
    int x = x1, y = y1;
    if (!drawEnd) --n;
    for (int i = 0; i < n; ++i) {
      put(x, y);
      if (d < 0) d += inc1, x += xi1, y += yi1;
      else d += inc2, x += xi2, y += yi2;
    }
  }
}

struct IPoint {
  int x, y;
};
int cross(const IPoint& a, const IPoint& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }
bool topLeft(const IPoint& a, const IPoint& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// SDL_SW_FillTriangle of one colour into an RGBA picture of its box (clear
// outside the triangle), points in half pixels; false when nothing is filled.
bool fillTriangle(IPoint d0, IPoint d1, IPoint d2, int frameW, int frameH, const uint8_t rgba[4],
                  std::vector<uint8_t>& pic, IRect& box) {
  int area = cross(d0, d1, d2.x, d2.y);
  if (area == 0) return false;
  const int minx = std::min({d0.x, d1.x, d2.x}), maxx = std::max({d0.x, d1.x, d2.x});
  const int miny = std::min({d0.y, d1.y, d2.y}), maxy = std::max({d0.y, d1.y, d2.y});
  IRect r{minx >> 1, miny >> 1, (maxx - minx) >> 1, (maxy - miny) >> 1};
  // Clipped to the frame.
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.w, frameW), y1 = std::min(r.y + r.h, frameH);
  if (x1 <= x0 || y1 <= y0) return false;
  box = IRect{x0, y0, x1 - x0, y1 - y0};
  const bool clockwise = area > 0;
  int e21y = (d1.y - d2.y) << 1, e02y = (d2.y - d0.y) << 1, e10y = (d0.y - d1.y) << 1;
  int e12x = (d2.x - d1.x) << 1, e20x = (d0.x - d2.x) << 1, e01x = (d1.x - d0.x) << 1;
  const int px = (box.x << 1) + 1, py = (box.y << 1) + 1;
  int w0row = cross(d1, d2, px, py), w1row = cross(d2, d0, px, py), w2row = cross(d0, d1, px, py);
  if (!clockwise) {
    e21y = -e21y, e02y = -e02y, e10y = -e10y, e12x = -e12x, e20x = -e20x, e01x = -e01x;
    w0row = -w0row, w1row = -w1row, w2row = -w2row;
  }
  const int b0 = topLeft(d1, d2, clockwise) ? 0 : -1, b1 = topLeft(d2, d0, clockwise) ? 0 : -1,
            b2 = topLeft(d0, d1, clockwise) ? 0 : -1;
  pic.assign(static_cast<size_t>(box.w) * box.h * 4, 0);
  bool any = false;
  for (int y = 0; y < box.h; ++y, w0row += e12x, w1row += e20x, w2row += e01x) {
    int w0 = w0row, w1 = w1row, w2 = w2row;
    for (int x = 0; x < box.w; ++x, w0 += e21y, w1 += e02y, w2 += e10y)
      if (w0 + b0 >= 0 && w1 + b1 >= 0 && w2 + b2 >= 0) {
        std::memcpy(&pic[(static_cast<size_t>(y) * box.w + x) * 4], rgba, 4);
        any = true;
      }
  }
  return any;
}

// The glyphs of the built-in font as 8 x 16 RGBA pictures, white where set.
const uint8_t* glyph(int ch) {
  static const std::vector<uint8_t> atlas = [] {
    std::vector<uint8_t> px(256 * 16 * 8 * 4, 0);
    for (int c = 0; c < 256; ++c)
      for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 8; ++col)
          if (kFont8x16[c][row] & (0x80 >> col)) std::memset(&px[((c * 16 + row) * 8 + col) * 4], 255, 4);
    return px;
  }();
  return atlas.data() + static_cast<size_t>(ch) * 16 * 8 * 4;
}

Compositor::Op::Blend blendFor(const RowMods& m, bool add) {
  if (add) return Compositor::Op::Added;
  return (m.r & m.g & m.b) != 255 || m.a != 255 ? Compositor::Op::Modulated : Compositor::Op::Alpha;
}

}  // namespace composing

using namespace composing;

// --- recording -------------------------------------------------------------------

Compositor::Compositor() { liveCompositors().push_back(this); }

Compositor::~Compositor() {
  waitAhead();
  auto& live = liveCompositors();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (worker_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    // A forked child has the thread object but not the thread.
    if (workerPid_ == getpid()) worker_.join();
    else worker_.detach();
  }
}

void Compositor::resize(int width, int height, FrameLayout layout) {
  dropPending();
  w_ = std::max(width, 0);
  h_ = std::max(height, 0);
  layout_ = layout;
  frame_.assign(static_cast<size_t>(w_) * h_, 0xFF000000u);
}

void Compositor::dropPending() {
  waitAhead();   // its ops read the same scratch memory
  ops_.clear();
  held_.clear();
  blockNext_ = 0;
  blockUsed_ = 0;
}

uint8_t* Compositor::scratch(size_t bytes) {
  bytes = (bytes + 63) & ~size_t{63};
  while (blockNext_ < blocks_.size()) {
    if (blockUsed_ + bytes <= blockSizes_[blockNext_]) {
      uint8_t* p = blocks_[blockNext_].get() + blockUsed_;
      blockUsed_ += bytes;
      return p;
    }
    ++blockNext_;
    blockUsed_ = 0;
  }
  const size_t size = std::max(bytes, size_t{1} << 20);
  blocks_.emplace_back(new uint8_t[size]);
  blockSizes_.push_back(size);
  blockNext_ = blocks_.size() - 1;
  blockUsed_ = bytes;
  return blocks_.back().get();
}

void Compositor::add(Op op) {
  ops_.push_back(op);
  // A loop that never shows its frame must not grow without end.
  if (ops_.size() >= 65536) finish();
}

void Compositor::clear() {
  dropPending();   // everything before is covered
  Op op;
  op.kind = Op::Clear;
  op.y = 0;
  op.h = h_;
  add(op);
}

// How a recorded picture is read: its pixels and, when it is a frame of a
// picture as decoded, that frame's runs.
struct Compositor::Texture {
  Pic pic;   // the whole texture (w x h); pixels past the sheet are clear
  int validW = 0, validH = 0;
  const PlatformImage::DrawRuns* runs = nullptr;
};

// Blits a picture at (x, y), mirrored as asked.
void Compositor::blit(const uint8_t* px, ptrdiff_t stride, int x, int y, int w, int h, const RowMods& mods,
                      bool added, bool generic, bool reverse, bool flipRows, const PlatformImage::DrawRuns* runs) {
  if (w <= 0 || h <= 0 || x >= w_ || y >= h_ || x + w <= 0 || y + h <= 0) return;
  Op op;
  op.kind = Op::Blit;
  op.blend = blendFor(mods, added);
  if (generic && op.blend == Op::Alpha) op.blend = Op::Modulated;
  op.mods = mods;
  op.reverse = reverse;
  op.flipRows = flipRows;
  op.x = x, op.y = y, op.w = w, op.h = h;
  op.px = px;
  op.stride = stride;
  op.runs = runs;
  add(op);
}

// SDL_RenderCopyExF of a whole texture on the software renderer, whose
// draw target is this frame: dst in frame pixels, the turn about `centre`
// (relative to dst), mirrors by the flags.
void Compositor::copyEx(const Texture& tex, float dx, float dy, float dw, float dh, double angle, float cx,
                        float cy, bool flipX, bool flipY, bool linear, const RowMods& mods, bool added) {
  const FRect dst{dx, dy, dw, dh};
  if (!usable(dx) || !usable(dy) || !usable(dw) || !usable(dh) || !std::isfinite(angle) || !usable(cx) ||
      !usable(cy))
    return;
  const int tw = tex.pic.w, th = tex.pic.h;
  const bool unturned = !flipX && !flipY && static_cast<int>(angle / 360) == angle / 360;
  // Scaled or turned pictures are worked on whole, clear margins included.
  auto whole = [&]() -> Pic {
    if (tex.validW == tw && tex.validH == th) return tex.pic;
    uint8_t* buf = scratch(static_cast<size_t>(tw) * th * 4);
    std::memset(buf, 0, static_cast<size_t>(tw) * th * 4);
    for (int y = 0; y < tex.validH; ++y)
      std::memcpy(buf + static_cast<size_t>(y) * tw * 4, tex.pic.at(0, y), static_cast<size_t>(tex.validW) * 4);
    return Pic{buf, static_cast<ptrdiff_t>(tw) * 4, tw, th};
  };
  auto stretched = [&](int w, int h) -> Pic {
    const Pic src = whole();
    uint8_t* buf = scratch(static_cast<size_t>(w) * h * 4);
    if (linear) stretchLinear(src, buf, w, h);
    else stretchNearest(src, buf, w, h);
    return Pic{buf, static_cast<ptrdiff_t>(w) * 4, w, h};
  };
  if (unturned) {
    // SDL_RenderCopyF: nothing when the rectangle misses the frame.
    if (!meetsFrame(dst, w_, h_)) return;
    const IRect r = truncated(dst);
    if (r.w == tw && r.h == th) {
      blit(tex.pic.px, tex.pic.stride, r.x, r.y, tw, th, mods, added, false, false, false, tex.runs);
      return;
    }
    if (r.w <= 0 || r.h <= 0) return;
    const Pic s = stretched(r.w, r.h);
    // Stretched straight onto the frame, SDL's nearest stretch blends in its
    // generic blitter; otherwise the stretched copy is blitted as any picture.
    const bool inside = r.x >= 0 && r.y >= 0 && r.x + r.w <= w_ && r.y + r.h <= h_;
    blit(s.px, s.stride, r.x, r.y, r.w, r.h, mods, added, !linear && inside, false, false, nullptr);
    return;
  }
  const IRect f = truncated(dst);
  if (f.w <= 0 || f.h <= 0) return;
  const Turn turn = turnSize(f.w, f.h, angle, cx, cy);
  if (turn.dest.w <= 0 || turn.dest.h <= 0) return;
  const int quarter = static_cast<int>(angle / 90);
  const bool quarters = quarter == angle / 90;
  if (quarters && ((quarter % 4) + 4) % 4 == 0 && f.w == tw && f.h == th) {
    // A mirror alone: the picture read backwards, its runs kept.
    blit(tex.pic.px, tex.pic.stride, f.x + turn.dest.x, f.y + turn.dest.y, tw, th, mods, added, false, flipX, flipY,
         tex.runs);
    return;
  }
  const Pic src = f.w == tw && f.h == th ? whole() : stretched(f.w, f.h);
  const size_t bytes = static_cast<size_t>(turn.dest.w) * turn.dest.h * 4;
  uint8_t* out = scratch(bytes);
  std::memset(out, 0, bytes);
  if (quarters) {
    turnQuarters(src, ((quarter % 4) + 4) % 4, flipX, flipY, out, turn.dest.w, turn.dest.h);
  } else {
    const int isin = static_cast<int>(turn.sinA * 65536.0), icos = static_cast<int>(turn.cosA * 65536.0);
    turnFree(src, isin, icos, flipX, flipY, linear, turn.dest, cx, cy, out);
  }
  blit(out, static_cast<ptrdiff_t>(turn.dest.w) * 4, f.x + turn.dest.x, f.y + turn.dest.y, turn.dest.w, turn.dest.h,
       mods, added, false, false, false, nullptr);
}

void Compositor::drawImage(const std::shared_ptr<PlatformImage>& img, int frame, float x, float y,
                           const GfxState& s) {
  if (!img || img->width <= 0 || img->height <= 0 || frame < 0 || frame >= img->frames || w_ <= 0 || h_ <= 0)
    return;
  const RowMods mods{clampByte(s.r), clampByte(s.g), clampByte(s.b), alphaByte(s.alpha)};
  const bool added = s.blend == BLEND_LIGHT;
  if (mods.a == 0 || (added && (mods.r | mods.g | mods.b) == 0)) return;   // changes no pixel
  const PlatformImage::Cell cell = img->cell(frame);
  if (!cell.px) return;   // all clear
  Texture tex;
  tex.pic = Pic{cell.px, static_cast<ptrdiff_t>(cell.stride), img->width, img->height};
  tex.validW = cell.w;
  tex.validH = cell.h;
  tex.runs = &img->drawRuns(frame);
  held_.push_back(img);
  // As the SDL backend hands the whole cell to SDL_RenderCopyExF: its box
  // about the handle, scaled (a negative scale mirrors through the
  // handle), turned about the handle.
  const float lx = -img->handleX, ly = -img->handleY;
  const float w = static_cast<float>(img->width), h = static_cast<float>(img->height);
  const float x0 = s.sx * lx, x1 = s.sx * (lx + w), y0 = s.sy * ly, y1 = s.sy * (ly + h);
  const float dx = x + std::min(x0, x1), dy = y + std::min(y0, y1);
  const bool linear = img->flags < 0 || (img->flags & IMG_FILTERED);
  copyEx(tex, dx, dy, std::fabs(s.sx) * w, std::fabs(s.sy) * h, static_cast<double>(s.rotation), x - dx,
         y - dy, s.sx < 0, s.sy < 0, linear, mods, added);
}

void Compositor::drawText(const std::string& text, float x, float y, const GfxState& s) {
  if (text.empty() || w_ <= 0 || h_ <= 0) return;
  const RowMods mods{clampByte(s.r), clampByte(s.g), clampByte(s.b), alphaByte(s.alpha)};
  const bool added = s.blend == BLEND_LIGHT;
  if (mods.a == 0 || (added && (mods.r | mods.g | mods.b) == 0)) return;
  for (size_t i = 0; i < text.size(); ++i) {
    const int ch = static_cast<unsigned char>(text[i]);
    if (ch == ' ') continue;
    Texture tex;
    tex.pic = Pic{glyph(ch), 8 * 4, 8, 16};
    tex.validW = 8;
    tex.validH = 16;
    const float lx = static_cast<float>(8 * i), w = 8.0f, h = 16.0f;
    const float x0 = s.sx * lx, x1 = s.sx * (lx + w), y0 = s.sy * 0.0f, y1 = s.sy * h;
    const float dx = x + std::min(x0, x1), dy = y + std::min(y0, y1);
    copyEx(tex, dx, dy, std::fabs(s.sx) * w, std::fabs(s.sy) * h, static_cast<double>(s.rotation), x - dx,
           y - dy, s.sx < 0, s.sy < 0, false, mods, added);
  }
}

void Compositor::fillRect(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool added) {
  // SDL_BlendFillRects: clipped, the colour times its alpha.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + w, w_));
  const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + h, h_));
  if (x1 <= x0 || y1 <= y0) return;
  Op op;
  op.kind = Op::Fill;
  op.blend = added ? Op::Added : Op::Alpha;
  op.colour = frameWord(layout_, static_cast<int>(drawMul(r, a)), static_cast<int>(drawMul(g, a)),
                        static_cast<int>(drawMul(b, a)));
  op.alpha = a;
  if (!added && a == 0) return;
  if (added && (op.colour & 0xFFFFFFu) == 0) return;
  op.x = x0, op.y = y0, op.w = x1 - x0, op.h = y1 - y0;
  add(op);
}

void Compositor::drawRect(float x, float y, float w, float h, const GfxState& s) {
  if (w_ <= 0 || h_ <= 0) return;
  const uint8_t r = clampByte(s.r), g = clampByte(s.g), b = clampByte(s.b), a = alphaByte(s.alpha);
  const bool added = s.blend == BLEND_LIGHT;
  if (s.rotation == 0.0f && s.sx == 1.0f && s.sy == 1.0f) {
    const float rx = std::min(x, x + w), ry = std::min(y, y + h), rw = std::fabs(w), rh = std::fabs(h);
    if (!usable(rx) || !usable(ry) || !usable(rw) || !usable(rh)) return;
    fillRect(static_cast<int>(rx), static_cast<int>(ry), std::max(static_cast<int>(rw), 1),
             std::max(static_cast<int>(rh), 1), r, g, b, a, added);
    return;
  }
  // Turned or scaled: SDL_RenderGeometry of the four corners, which the
  // software renderer draws as a filled rectangle when they still make an
  // upright one (always blended then), else as two triangles.
  const float rad = s.rotation * 0.017453292f;
  const float c = std::cos(rad), sn = std::sin(rad);
  const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  float px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    const float lx = corners[i][0] * s.sx, ly = corners[i][1] * s.sy;
    px[i] = x + lx * c - ly * sn;
    py[i] = y + lx * sn + ly * c;
    if (!usable(px[i]) || !usable(py[i])) return;
  }
  // The second triangle (0, 2, 3) shares two corners with the first (0, 1, 2).
  const int k[3] = {0, 2, 3}, prev[3] = {0, 1, 2};
  int A, B, C, C2;
  {
    const float x0 = px[k[0]], x1 = px[k[1]], x2 = px[k[2]], y0 = py[k[0]], y1 = py[k[1]], y2 = py[k[2]];
    if (x0 <= x1 && y0 <= y1) A = (x0 <= x2 && y0 <= y2) ? k[0] : k[2];
    else A = (x1 <= x2 && y1 <= y2) ? k[1] : k[2];
    if (x0 >= x1 && y0 >= y1) B = (x0 >= x2 && y0 >= y2) ? k[0] : k[2];
    else B = (x1 >= x2 && y1 >= y2) ? k[1] : k[2];
    C = k[0] != A && k[0] != B ? k[0] : k[1] != A && k[1] != B ? k[1] : k[2];
    C2 = prev[0] != A && prev[0] != B ? prev[0] : prev[1] != A && prev[1] != B ? prev[1] : prev[2];
  }
  auto rectangle = [&](int third) {
    return (px[A] == px[third] && py[B] == py[third]) || (py[A] == py[third] && px[B] == px[third]);
  };
  if (rectangle(C) && rectangle(C2)) {
    const float dw = px[B] - px[A], dh = py[B] - py[A];
    if (dw != 0.0f && dh != 0.0f)
      fillRect(static_cast<int>(px[A]), static_cast<int>(py[A]), std::max(static_cast<int>(dw), 1),
               std::max(static_cast<int>(dh), 1), r, g, b, a, false);
    return;
  }
  const uint8_t rgba[4] = {r, g, b, a};
  for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
    IPoint p[3];
    for (int i = 0; i < 3; ++i)
      p[i] = IPoint{static_cast<int>(px[tri[static_cast<size_t>(i)]]) << 1,
                    static_cast<int>(py[tri[static_cast<size_t>(i)]]) << 1};
    IRect box;
    if (!fillTriangle(p[0], p[1], p[2], w_, h_, rgba, triangle_, box)) continue;
    uint8_t* buf = scratch(triangle_.size());
    std::memcpy(buf, triangle_.data(), triangle_.size());
    // The triangle's picture is blitted without modulation.
    blit(buf, static_cast<ptrdiff_t>(box.w) * 4, box.x, box.y, box.w, box.h, RowMods{}, added, false, false, false,
         nullptr);
  }
}

void Compositor::drawLine(float x1, float y1, float x2, float y2, const GfxState& s) {
  if (w_ <= 0 || h_ <= 0) return;
  float ex = x2, ey = y2;
  if (!(s.rotation == 0.0f && s.sx == 1.0f && s.sy == 1.0f)) {
    const float rad = s.rotation * 0.017453292f;
    const float c = std::cos(rad), sn = std::sin(rad);
    const float lx = (x2 - x1) * s.sx, ly = (y2 - y1) * s.sy;
    ex = x1 + lx * c - ly * sn;
    ey = y1 + lx * sn + ly * c;
  }
  if (!usable(x1) || !usable(y1) || !usable(ex) || !usable(ey)) return;
  const uint8_t r = clampByte(s.r), g = clampByte(s.g), b = clampByte(s.b), a = alphaByte(s.alpha);
  const bool added = s.blend == BLEND_LIGHT;
  // SDL_BlendLines of two points: the segment clipped, its end drawn as a
  // point of its own.
  const int p0x = static_cast<int>(x1), p0y = static_cast<int>(y1), p1x = static_cast<int>(ex),
            p1y = static_cast<int>(ey);
  line_.clear();
  int ax = p0x, ay = p0y, bx = p1x, by = p1y;
  if (clipLine(w_, h_, ax, ay, bx, by)) linePixels(ax, ay, bx, by, bx != p1x || by != p1y, line_);
  if ((p0x != p1x || p0y != p1y) && p1x >= 0 && p1y >= 0 && p1x < w_ && p1y < h_) {
    line_.push_back(p1x);
    line_.push_back(p1y);
  }
  if (line_.empty()) return;
  Op op;
  op.kind = Op::Points;
  op.blend = added ? Op::Added : Op::Alpha;
  op.colour = frameWord(layout_, static_cast<int>(drawMul(r, a)), static_cast<int>(drawMul(g, a)),
                        static_cast<int>(drawMul(b, a)));
  op.alpha = a;
  auto* pts = reinterpret_cast<int32_t*>(scratch(line_.size() * sizeof(int32_t)));
  std::memcpy(pts, line_.data(), line_.size() * sizeof(int32_t));
  op.points = pts;
  op.count = static_cast<int>(line_.size() / 2);
  op.y = 0;
  op.h = h_;
  add(op);
}

// --- composing ----------------------------------------------------------------------

void Compositor::composeRows(const std::vector<Op>& ops, int y0, int y1) {
  const RowKernels& k = rowKernels(layout_, simd_);
  for (const Op& op : ops) {
    const int from = std::max(y0, op.y), to = std::min(y1, op.y + op.h);
    if (from >= to) continue;
    switch (op.kind) {
      case Op::Clear:
        std::fill(frame_.begin() + static_cast<ptrdiff_t>(from) * w_, frame_.begin() + static_cast<ptrdiff_t>(to) * w_,
                  0xFF000000u);
        break;
      case Op::Fill:
        for (int y = from; y < to; ++y) {
          uint32_t* row = frame_.data() + static_cast<size_t>(y) * w_ + op.x;
          if (op.blend == Op::Added) k.fillAdd(row, op.w, op.colour);
          else k.fillBlend(row, op.w, op.colour, op.alpha);
        }
        break;
      case Op::Points:
        for (int i = 0; i < op.count; ++i) {
          const int x = op.points[2 * i], y = op.points[2 * i + 1];
          if (y < from || y >= to) continue;
          uint32_t* p = frame_.data() + static_cast<size_t>(y) * w_ + x;
          if (op.blend == Op::Added) k.fillAdd(p, 1, op.colour);
          else k.fillBlend(p, 1, op.colour, op.alpha);
        }
        break;
      case Op::Blit: {
        const uint32_t runRows = op.runs ? static_cast<uint32_t>(op.runs->rowStart.size()) - 1 : 0;
        for (int y = from; y < to; ++y) {
          const int i = y - op.y;
          const int srow = op.flipRows ? op.h - 1 - i : i;
          const uint8_t* src = op.px + srow * op.stride;
          uint32_t* row = frame_.data() + static_cast<size_t>(y) * w_;
          auto run = [&](int a, int b, bool opaque) {
            // Source columns [a, b) onto the frame, mirrored or not.
            int d0 = op.reverse ? op.x + op.w - b : op.x + a;
            const int d1 = std::min(d0 + (b - a), w_);
            const int skip = d0 < 0 ? -d0 : 0;
            d0 += skip;
            if (d1 <= d0) return;
            const int col = op.reverse ? b - 1 - skip : a + skip;
            const uint8_t* s = src + static_cast<ptrdiff_t>(col) * 4;
            const int n = d1 - d0;
            switch (op.blend) {
              case Op::Alpha:
                if (opaque) k.copy(row + d0, s, n, op.reverse);
                else k.blend(row + d0, s, n, op.reverse);
                break;
              case Op::Modulated: k.blendMod(row + d0, s, n, op.reverse, op.mods); break;
              case Op::Added: k.add(row + d0, s, n, op.reverse, op.mods); break;
            }
          };
          if (!op.runs) {
            run(0, op.w, false);
            continue;
          }
          if (static_cast<uint32_t>(srow) >= runRows) continue;   // past the sheet: clear
          const auto* r = op.runs->runs.data();
          const uint32_t first = op.runs->rowStart[static_cast<size_t>(srow)],
                         last = op.runs->rowStart[static_cast<size_t>(srow) + 1];
          // Pictures are read from all over memory: ask for the next row
          // while this one is drawn.
          if (first < last && y + 1 < to) {
            const int next = op.flipRows ? srow - 1 : srow + 1;
            const uint8_t* ahead = op.px + next * op.stride;
            for (int x = r[first].x0 * 4; x < r[last - 1].x1 * 4; x += 64) __builtin_prefetch(ahead + x);
          }
          for (uint32_t j = first; j < last; ++j) run(r[j].x0, r[j].x1, r[j].opaque);
        }
        break;
      }
    }
  }
}

void Compositor::finish() {
  if (ops_.empty() && !aheadBusy_) return;
  waitAhead();
  if (!ops_.empty()) {
    const auto t0 = std::chrono::steady_clock::now();
    if (bands_ > 1 && h_ >= 64) runBands();
    else composeRows(ops_, 0, h_);
    composedMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  dropPending();
}

namespace {
bool g_threadsFail = false;
}

void composeThreadsFail(bool on) { g_threadsFail = on; }

bool Compositor::startWorker() {
  if (worker_.joinable()) return true;
  if (noWorker_) return false;
  try {
    // A thread may be refused (the user's process limit, a small address
    // space): the frame is then drawn on this thread alone, as on one core.
    if (g_threadsFail) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    workerPid_ = getpid();
    worker_ = std::thread([this] { workerLoop(); });
    return true;
  } catch (const std::exception& e) {
    noWorker_ = true;
    bands_ = 1;
    sysErrorPrint(std::string("Farrowfield: no drawing thread (") + e.what() + "); the frame is drawn on one band.");
    return false;
  }
}

void Compositor::composeAhead() {
  if (ops_.empty() || aheadBusy_ || w_ <= 0 || h_ <= 0) return;
  if (!startWorker()) return;   // finish composes them
  ahead_.swap(ops_);
  ops_.clear();
  aheadHeld_.swap(held_);
  held_.clear();
  aheadBusy_ = true;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    aheadDone_ = false;
    job_ = Job::Ahead;
    ++generation_;
  }
  wake_.notify_one();
}

void Compositor::waitAhead() {
  if (!aheadBusy_) return;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return aheadDone_; });
  }
  composedMs_ += aheadMs_;
  ahead_.clear();
  aheadHeld_.clear();   // the pictures go here, on the game's thread
  aheadBusy_ = false;
}

void Compositor::runBands() {
  // Strips of about equal work: each op weighs its width on the rows it covers.
  std::vector<long long>& cost = rowCost_;
  cost.assign(static_cast<size_t>(h_) + 1, 0);
  for (const Op& op : ops_) {
    const int a = std::max(op.y, 0), b = std::min(op.y + op.h, h_);
    if (a >= b) continue;
    const long long weight = op.kind == Op::Points ? 1 : std::min(op.w, w_);
    cost[static_cast<size_t>(a)] += weight;
    cost[static_cast<size_t>(b)] -= weight;
  }
  long long total = 0, run = 0;
  for (int y = 0; y < h_; ++y) {
    run += cost[static_cast<size_t>(y)];
    cost[static_cast<size_t>(y)] = run + w_ / 16 + 1;   // every row costs a little
    total += cost[static_cast<size_t>(y)];
  }
  constexpr int kStrips = 8;
  strips_.assign(1, 0);
  long long acc = 0;
  for (int y = 0; y < h_; ++y) {
    acc += cost[static_cast<size_t>(y)];
    if (static_cast<int>(strips_.size()) < kStrips && acc * kStrips >= total * static_cast<long long>(strips_.size()) &&
        y + 1 > strips_.back())
      strips_.push_back(y + 1);
  }
  if (strips_.back() != h_) strips_.push_back(h_);
  const int n = static_cast<int>(strips_.size()) - 1;
  stripsLeft_.store(n, std::memory_order_relaxed);
  nextStrip_.store(0, std::memory_order_release);
  if (!startWorker()) {
    composeRows(ops_, 0, h_);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = Job::Strips;
    ++generation_;
  }
  wake_.notify_one();
  takeStrips();
  std::unique_lock<std::mutex> lock(mutex_);
  // The worker may be late: it must not walk the strips once the next
  // frame's are being laid out, so it is either out of them or finds none.
  done_.wait(lock, [this] { return stripsLeft_.load(std::memory_order_acquire) == 0 && !workerBusy_; });
  job_ = Job::None;
}

void Compositor::takeStrips() {
  const int n = static_cast<int>(strips_.size()) - 1;
  for (;;) {
    const int s = nextStrip_.fetch_add(1, std::memory_order_acq_rel);
    if (s >= n) return;
    composeRows(ops_, strips_[static_cast<size_t>(s)], strips_[static_cast<size_t>(s) + 1]);
    if (stripsLeft_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      std::lock_guard<std::mutex> lock(mutex_);
      done_.notify_all();
    }
  }
}

void Compositor::workerLoop() {
  unsigned seen = 0;
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
      if (quit_) return;
      seen = generation_;
      job = job_;
      if (job == Job::None) continue;
      workerBusy_ = true;
    }
    double ms = 0;
    if (job == Job::Strips) {
      takeStrips();
    } else {
      // The whole frame, while the game sleeps.
      const auto t0 = std::chrono::steady_clock::now();
      composeRows(ahead_, 0, h_);
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      workerBusy_ = false;
      if (job == Job::Ahead) {
        aheadMs_ = ms;
        aheadDone_ = true;
        job_ = Job::None;
      }
    }
    done_.notify_all();
  }
}

uint32_t Compositor::argb(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  const uint32_t v = frame_[static_cast<size_t>(y) * w_ + x];
  if (layout_ == FrameLayout::Xrgb) return v | 0xFF000000u;
  return 0xFF000000u | (v & 0xFF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
}

size_t Compositor::pending() const { return ops_.size(); }
void Compositor::setBands(int bands) { bands_ = noWorker_ ? 1 : std::clamp(bands, 1, 2); }
void Compositor::setSimd(ComposeSimd simd) {
  waitAhead();   // the worker reads it
  simd_ = simd;
}

void composeBeforePixelsChange() {
  for (Compositor* c : liveCompositors()) c->finish();
}

int composeCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}
