// The game's own compositor on its own: where pictures land (every edge,
// mirrors, quarter turns, scales, fractional positions), its blends worked
// out by hand, the runs it skips clear pixels by, its vector rows against
// its plain ones bit for bit, two bands against one, and the headless
// backend's pixels. (Its picture against SDL's software renderer is checked
// by sdl_render and sdl_battle_frame, which link SDL.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/common/compositor.h"
#include "platform/common/compositor_rows.h"
#include "platform/common/image.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "support/harness.h"

namespace {

constexpr int kW = 64, kH = 48;
constexpr uint32_t kBack = 0xFF102030;   // the frame before each draw

// A w x h picture whose every pixel is its own opaque colour.
std::shared_ptr<PlatformImage> numbered(int w, int h, int flags = 0) {
  auto img = makePlatformImage(w, h, 1, flags);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img->framePixels(0) + (y * w + x) * 4;
      p[0] = static_cast<uint8_t>(10 + x * 7);
      p[1] = static_cast<uint8_t>(20 + y * 11);
      p[2] = 99;
      p[3] = 255;
    }
  img->version = 1;
  return img;
}

uint32_t argbOf(const PlatformImage& img, int x, int y) {
  const uint8_t* p = img.sheet.data() + (y * img.width + x) * 4;
  return 0xFF000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
}

GfxState plain() { return GfxState{}; }

struct Frame {
  Compositor c;
  Frame() {
    c.resize(kW, kH);
    GfxState s = plain();
    s.r = 0x10, s.g = 0x20, s.b = 0x30;
    c.drawRect(0, 0, kW, kH, s);
  }
  uint32_t at(int x, int y) {
    c.finish();
    return c.argb(x, y);
  }
};

// --- where pictures land ---------------------------------------------------------
struct Landing {
  const char* what;
  float x, y, hx, hy, sx, sy, rot;
  // Screen pixel of source pixel (u, v), for a picture of w x h.
  int (*dx)(int u, int v, int w, int h, float x, float hx);
  int (*dy)(int u, int v, int w, int h, float y, float hy);
};

int straightX(int u, int, int, int, float x, float hx) { return static_cast<int>(x - hx) + u; }
int straightY(int, int v, int, int, float y, float hy) { return static_cast<int>(y - hy) + v; }
int mirrorX(int u, int, int w, int, float x, float hx) { return static_cast<int>(x + hx - static_cast<float>(w)) + (w - 1 - u); }
int mirrorY(int, int v, int, int h, float y, float hy) { return static_cast<int>(y + hy - static_cast<float>(h)) + (h - 1 - v); }

// Truncation toward zero, as SDL's software renderer places a copy: a
// picture at -0.75 starts in column 0, one at -1.25 in column -1.
constexpr Landing kLandings[] = {
    {"inside", 20, 15, 0, 0, 1, 1, 0, straightX, straightY},
    {"handle point", 20, 15, 3.5f, 2, 1, 1, 0, straightX, straightY},
    {"fraction just under zero", -0.75f, -0.5f, 0, 0, 1, 1, 0, straightX, straightY},
    {"fraction past minus one", -1.25f, 3.75f, 0, 0, 1, 1, 0, straightX, straightY},
    {"off the left edge", -5, 20, 0, 0, 1, 1, 0, straightX, straightY},
    {"off the top edge", 30, -4, 0, 0, 1, 1, 0, straightX, straightY},
    {"off the right edge", 60, 20, 0, 0, 1, 1, 0, straightX, straightY},
    {"off the bottom edge", 30, 44, 0, 0, 1, 1, 0, straightX, straightY},
    {"off two edges at once", 59.5f, -3.25f, 0, 0, 1, 1, 0, straightX, straightY},
    {"mirrored", 20, 15, 3, 2, -1, 1, 0, mirrorX, straightY},
    {"mirrored off the left edge", 2, 20, 3, 2, -1, 1, 0, mirrorX, straightY},
    {"mirrored off the right edge", 62, 20, 3, 2, -1, 1, 0, mirrorX, straightY},
    {"upside down off the top", 30, 2, 3, 2, 1, -1, 0, straightX, mirrorY},
    {"both ways off the bottom", 30, 47, 3, 2, -1, -1, 0, mirrorX, mirrorY},
    {"a whole turn is none", 20, 15, 3, 2, 1, 1, 360, straightX, straightY},
};

TEST(Compositor, PicturesLandWhereTheyAreDrawnAndClipAtEveryEdge) {
  auto img = numbered(10, 6);
  for (const auto& l : kLandings) {
    Frame f;
    img->handleX = l.hx;
    img->handleY = l.hy;
    GfxState s = plain();
    s.sx = l.sx, s.sy = l.sy, s.rotation = l.rot;
    f.c.drawImage(img, 0, l.x, l.y, s);
    std::vector<uint32_t> want(kW * kH, kBack);
    for (int v = 0; v < 6; ++v)
      for (int u = 0; u < 10; ++u) {
        const int x = l.dx(u, v, 10, 6, l.x, l.hx), y = l.dy(u, v, 10, 6, l.y, l.hy);
        if (x >= 0 && y >= 0 && x < kW && y < kH) want[y * kW + x] = argbOf(*img, u, v);
      }
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (f.at(x, y) != want[y * kW + x] && wrong++ == 0)
          ADD_FAILURE() << l.what << ": first wrong pixel " << x << "," << y << std::hex << " " << f.at(x, y)
                        << " for " << want[y * kW + x];
  }
}

TEST(Compositor, QuarterTurnsAndMirrorsMoveEachPixelAboutTheHandle) {
  // Pixel centres turned clockwise (y down) about the handle: source pixel
  // (u, v) lands on the screen pixel holding (x, y) + R * S * (centre - handle).
  auto img = numbered(7, 4);
  img->handleX = 3;
  img->handleY = 2;
  const struct {
    float rot, sx, sy;
  } cases[] = {{90, 1, 1}, {180, 1, 1}, {270, 1, 1}, {90, -1, 1}, {270, 1, -1}, {-90, -1, -1}};
  for (const auto& c : cases) {
    Frame f;
    GfxState s = plain();
    s.rotation = c.rot, s.sx = c.sx, s.sy = c.sy;
    f.c.drawImage(img, 0, 30, 20, s);
    const double rad = c.rot * 3.14159265358979 / 180.0;
    const double cs = std::round(std::cos(rad)), sn = std::round(std::sin(rad));
    for (int v = 0; v < 4; ++v)
      for (int u = 0; u < 7; ++u) {
        const double lx = (u + 0.5 - 3) * c.sx, ly = (v + 0.5 - 2) * c.sy;
        const int x = static_cast<int>(std::floor(30 + lx * cs - ly * sn));
        const int y = static_cast<int>(std::floor(20 + lx * sn + ly * cs));
        EXPECT_EQ(f.at(x, y), argbOf(*img, u, v))
            << "turn " << c.rot << " scale " << c.sx << "," << c.sy << " source " << u << "," << v;
      }
  }
}

TEST(Compositor, ScaledPicturesStretchBySdlsSamplers) {
  // Unfiltered: nearest neighbour, each source pixel a 2 x 3 block.
  auto img = numbered(5, 4, 0);
  Frame f;
  GfxState s = plain();
  s.sx = 2, s.sy = 3;
  f.c.drawImage(img, 0, 10, 5, s);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(f.at(10 + x, 5 + y), argbOf(*img, x / 2, y / 3)) << x << "," << y;
  EXPECT_EQ(f.at(9, 5), kBack);
  EXPECT_EQ(f.at(20, 5), kBack);
  EXPECT_EQ(f.at(10, 17), kBack);

  // Filtered: a uniform picture stays uniform and covers the scaled box
  // (2.5 x 5 = 12.5, cut to 12), mirrored or not.
  auto flat = makePlatformImage(5, 4, 1, IMG_FILTERED);
  for (int i = 0; i < 20; ++i) std::memcpy(flat->framePixels(0) + i * 4, "\x80\x40\xC0\xFF", 4);
  for (float sx : {2.5f, -2.5f}) {
    Frame g;
    s.sx = sx, s.sy = 1.5f;
    g.c.drawImage(flat, 0, 30, 10, s);
    const int left = sx > 0 ? 30 : 17;   // 30 - 12.5, cut toward zero
    for (int y = 10; y < 16; ++y)
      for (int x = left; x < left + 12; ++x) EXPECT_EQ(g.at(x, y), 0xFF8040C0u) << sx << ": " << x << "," << y;
    EXPECT_EQ(g.at(left - 1, 12), kBack);
    EXPECT_EQ(g.at(left + 12, 12), kBack);
  }
}

// --- blends ------------------------------------------------------------------------
// A one-pixel picture of colour (r, g, b, a) drawn over a pixel of (br, bg, bb).
uint32_t drawnOver(uint32_t back, uint8_t r, uint8_t g, uint8_t b, uint8_t a, const GfxState& s) {
  Compositor c;
  c.resize(4, 4);
  GfxState fill = plain();
  fill.r = static_cast<int>(back >> 16 & 255), fill.g = static_cast<int>(back >> 8 & 255),
  fill.b = static_cast<int>(back & 255);
  c.drawRect(0, 0, 4, 4, fill);
  auto img = makePlatformImage(1, 1, 1, -1);
  const uint8_t px[4] = {r, g, b, a};
  std::memcpy(img->framePixels(0), px, 4);
  c.drawImage(img, 0, 1, 1, s);
  c.finish();
  return c.argb(1, 1);
}

TEST(Compositor, BlendsAreSdlsArithmeticWorkedByHand) {
  GfxState s = plain();
  // Alpha blend, no modulation: (s * a >> 8) + (d * (255 - a) >> 8).
  EXPECT_EQ(drawnOver(0xFF0A141E, 200, 100, 50, 128, s), 0xFF683B27u);   // 100+4, 50+9, 25+14
  EXPECT_EQ(drawnOver(0xFF0A141E, 200, 100, 50, 255, s), 0xFFC86432u);   // opaque: copied
  EXPECT_EQ(drawnOver(0xFF0A141E, 200, 100, 50, 0, s), 0xFF0A141Eu);     // clear: left alone
  // Modulated: each step divided by 255 (colour, then alpha, then the rest).
  s.r = 128, s.g = 255, s.b = 0, s.alpha = 0.5f;   // alpha 128
  EXPECT_EQ(drawnOver(0xFF000000, 255, 255, 255, 255, s), 0xFF408000u);  // 128*128/255=64, 255*128/255=128
  EXPECT_EQ(drawnOver(0xFFFFFFFF, 255, 255, 255, 255, s), 0xFFBFFF7Fu);  // 64+127, 128+127, 0+127
  // Light: the source times its alpha added, stopped at 255.
  s = plain();
  s.blend = BLEND_LIGHT;
  EXPECT_EQ(drawnOver(0xFFC86400, 100, 100, 100, 255, s), 0xFFFFC864u);
  EXPECT_EQ(drawnOver(0xFF000000, 200, 100, 50, 128, s), 0xFF643219u);   // 200*128/255=100, 50, 25
  s.alpha = 0.0f;
  EXPECT_EQ(drawnOver(0xFF123456, 255, 255, 255, 255, s), 0xFF123456u);
}

TEST(Compositor, RectanglesAndLinesAsSdlFillsAndDrawsThem) {
  Compositor c;
  c.resize(kW, kH);
  GfxState s = plain();
  s.r = 0, s.g = 0, s.b = 0;
  c.drawRect(-10, -10, 100, 100, s);   // clipped to the frame
  s.r = 255, s.g = 128, s.b = 0, s.alpha = 0.5f;
  c.drawRect(10.9f, 5.2f, 0.5f, 3.9f, s);   // at least a pixel wide: column 10, rows 5-7
  c.finish();
  EXPECT_EQ(c.argb(10, 5), 0xFF804000u);   // 255*128/255 + 0, 128*128/255 = 64
  EXPECT_EQ(c.argb(10, 7), 0xFF804000u);
  EXPECT_EQ(c.argb(10, 8), 0xFF000000u);
  EXPECT_EQ(c.argb(11, 5), 0xFF000000u);
  // A line leaves out neither end; a diagonal one goes pixel by pixel.
  s = plain();
  c.drawLine(2, 20, 6, 20, s);
  c.drawLine(2, 30, 6, 34, s);
  c.finish();
  for (int x = 2; x <= 6; ++x) EXPECT_EQ(c.argb(x, 20), 0xFFFFFFFFu) << x;
  EXPECT_EQ(c.argb(1, 20), 0xFF000000u);
  EXPECT_EQ(c.argb(7, 20), 0xFF000000u);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(c.argb(2 + i, 30 + i), 0xFFFFFFFFu) << i;
  // Text: the font's cell and nothing past it.
  c.drawText("H", 40, 10, s);
  c.finish();
  int lit = 0;
  for (int y = 10; y < 26; ++y)
    for (int x = 40; x < 48; ++x) lit += c.argb(x, y) == 0xFFFFFFFFu;
  EXPECT_GT(lit, 10);
  for (int y = 10; y < 26; ++y) EXPECT_EQ(c.argb(48, y), 0xFF000000u);
}

// --- runs ---------------------------------------------------------------------------
// A picture of clear gaps, opaque stretches and fading edges of many lengths.
std::shared_ptr<PlatformImage> patchy(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  auto img = makePlatformImage(w, h, 2, -1);
  for (int f = 0; f < 2; ++f)
    for (int y = 0; y < h; ++y) {
      int x = 0;
      while (x < w) {
        const int len = 1 + static_cast<int>(rng() % 40), kind = static_cast<int>(rng() % 3);
        for (int i = 0; i < len && x < w; ++i, ++x) {
          uint8_t* p = img->framePixels(f) + (y * w + x) * 4;
          p[0] = static_cast<uint8_t>(rng()), p[1] = static_cast<uint8_t>(rng()), p[2] = static_cast<uint8_t>(rng());
          p[3] = kind == 0 ? 0 : kind == 2 ? 255 : static_cast<uint8_t>(1 + rng() % 254);
        }
      }
    }
  img->version = 1;
  return img;
}

// Read without framePixels, which is for writing (and forgets the runs).
int alphaAt(const PlatformImage& img, int frame, int x, int y) {
  return img.sheet[((frame * img.height + y) * img.width + x) * 4 + 3];
}

// Every pixel not clear in exactly one run; a run starts and ends on such a
// pixel (short clear gaps inside blended runs leave the frame as it is);
// opaque runs hold nothing but opaque pixels.
TEST(Compositor, DrawRunsCoverEveryPixelNotClearOnce) {
  auto img = patchy(300, 40, 7);
  for (int f = 0; f < 2; ++f) {
    const PlatformImage::DrawRuns& runs = img->drawRuns(f);
    ASSERT_EQ(runs.rowStart.size(), 41u);
    for (int y = 0; y < 40; ++y) {
      std::vector<int> covered(300, 0);
      int lastEnd = -1;
      for (uint32_t j = runs.rowStart[y]; j < runs.rowStart[y + 1]; ++j) {
        const auto& r = runs.runs[j];
        ASSERT_LT(r.x0, r.x1);
        EXPECT_NE(alphaAt(*img, f, r.x0, y), 0) << "a run starts on a clear pixel";
        EXPECT_NE(alphaAt(*img, f, r.x1 - 1, y), 0) << "a run ends on a clear pixel";
        ASSERT_GT(static_cast<int>(r.x0), lastEnd - 1) << "runs overlap or go backwards";
        lastEnd = r.x1;
        for (int x = r.x0; x < r.x1; ++x) {
          ++covered[x];
          if (r.opaque) {
            EXPECT_EQ(alphaAt(*img, f, x, y), 255) << x << "," << y;
          }
        }
      }
      for (int x = 0; x < 300; ++x)
        if (alphaAt(*img, f, x, y) != 0) EXPECT_EQ(covered[x], 1) << f << ": " << x << "," << y;
        else EXPECT_LE(covered[x], 1) << f << ": " << x << "," << y;
    }
  }
}

TEST(Compositor, RunsFollowRewrittenPixels) {
  auto img = makePlatformImage(40, 2, 1, -1);
  int handle = rtObjectToHandle(img, RT_IMAGE);
  std::vector<uint8_t> px(40 * 2 * 4, 0);
  imgWritePixels(handle, 0, px.data());
  EXPECT_EQ(img->drawRuns(0).runs.size(), 0u);
  for (int x = 0; x < 40; ++x) px[x * 4 + 3] = 255;
  imgWritePixels(handle, 0, px.data());
  ASSERT_EQ(img->drawRuns(0).runs.size(), 1u);
  EXPECT_TRUE(img->drawRuns(0).runs[0].opaque);
  rtReleaseHandle(handle);
}

// Pictures drawn through their runs against the same pictures blended pixel
// by pixel, unmirrored and mirrored, across the frame's edges.
TEST(Compositor, RunsLeaveThePictureAsBlendingEveryPixel) {
  auto img = patchy(90, 30, 11);
  const RowKernels& k = rowKernels(FrameLayout::Xrgb, ComposeSimd::Plain);
  for (int mirror = 0; mirror < 3; ++mirror) {
    Frame f;
    std::vector<uint32_t> want(kW * kH, kBack);
    GfxState s = plain();
    s.sx = mirror == 1 ? -1.0f : 1.0f;
    s.sy = mirror == 2 ? -1.0f : 1.0f;
    for (int i = 0; i < 6; ++i) {
      const float x = -40.0f + 23.0f * static_cast<float>(i), y = -10.0f + 9.0f * static_cast<float>(i);
      f.c.drawImage(img, i % 2, x, y, s);
      const int left = static_cast<int>(x + (s.sx < 0 ? -90.0f : 0.0f)), top = static_cast<int>(y + (s.sy < 0 ? -30.0f : 0.0f));
      for (int v = 0; v < 30; ++v)
        for (int u = 0; u < 90; ++u) {
          const int dx = left + (s.sx < 0 ? 89 - u : u), dy = top + (s.sy < 0 ? 29 - v : v);
          if (dx >= 0 && dy >= 0 && dx < kW && dy < kH)
            k.blend(&want[dy * kW + dx], img->sheet.data() + (((i % 2) * 30 + v) * 90 + u) * 4, 1, false);
        }
    }
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) ASSERT_EQ(f.at(x, y), want[y * kW + x]) << "mirror " << mirror << " at " << x << "," << y;
  }
}

// --- vector rows, bands ------------------------------------------------------------
TEST(Compositor, VectorRowsGiveThePlainRowsBitForBit) {
  if (!rowKernelsVectorised()) GTEST_SKIP() << "no vector unit here: the plain rows alone run";
  std::mt19937 rng(3);
  for (FrameLayout layout : {FrameLayout::Xrgb, FrameLayout::Xbgr}) {
    const RowKernels& fast = rowKernels(layout, ComposeSimd::Best);
    const RowKernels& slow = rowKernels(layout, ComposeSimd::Plain);
    ASSERT_NE(&fast, &slow);
    for (int trial = 0; trial < 400; ++trial) {
      const int n = 1 + trial % 40;
      // Sources with every alpha class, clear and opaque ones often.
      std::vector<uint8_t> src(static_cast<size_t>(n + 8) * 4);
      for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(rng());
      for (size_t i = 3; i < src.size(); i += 4) src[i] = (rng() % 3 == 0) ? 0 : (rng() % 2) ? 255 : src[i];
      std::vector<uint32_t> base(n);
      for (auto& v : base) v = static_cast<uint32_t>(rng()) | 0xFF000000u;
      const RowMods m{static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                      static_cast<uint8_t>(rng())};
      // A fill's colour comes already times its alpha; copies are of opaque pixels.
      const uint8_t alpha = static_cast<uint8_t>(rng());
      uint32_t colour = 0xFF000000u;
      for (int c = 0; c < 3; ++c) colour |= (rng() % 256 * alpha / 255) << (8 * c);
      std::vector<uint8_t> opaque = src;
      for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
      for (bool reverse : {false, true}) {
        const size_t at = reverse ? static_cast<size_t>(n - 1 + 4) * 4 : 16;
        const uint8_t* from = src.data() + at;
        auto both = [&](const char* what, auto&& run) {
          std::vector<uint32_t> a = base, b = base;
          run(fast, a.data());
          run(slow, b.data());
          ASSERT_EQ(a, b) << what << " n " << n << " reverse " << reverse;
        };
        both("copy", [&](const RowKernels& k, uint32_t* d) { k.copy(d, opaque.data() + at, n, reverse); });
        both("blend", [&](const RowKernels& k, uint32_t* d) { k.blend(d, from, n, reverse); });
        both("blendMod", [&](const RowKernels& k, uint32_t* d) { k.blendMod(d, from, n, reverse, m); });
        both("add", [&](const RowKernels& k, uint32_t* d) { k.add(d, from, n, reverse, m); });
        both("fillBlend", [&](const RowKernels& k, uint32_t* d) { k.fillBlend(d, n, colour, alpha); });
        both("fillAdd", [&](const RowKernels& k, uint32_t* d) { k.fillAdd(d, n, colour); });
      }
    }
  }
}

// A scene of everything: turned, scaled, mirrored, modulated, added,
// rectangles, lines and text, across every edge.
void busyScene(Compositor& c) {
  auto a = patchy(70, 50, 5);
  auto b = numbered(33, 21, IMG_FILTERED);
  a->handleX = 35, a->handleY = 25;
  GfxState s = plain();
  s.r = 40, s.g = 90, s.b = 160;
  c.drawRect(0, 0, 400, 300, s);
  for (int i = 0; i < 60; ++i) {
    GfxState t = plain();
    t.rotation = static_cast<float>((i * 37) % 360) * (i % 4 == 0 ? 0.0f : 1.0f);
    t.sx = (i % 5 == 0 ? -1.0f : 1.0f) * (i % 3 == 0 ? 1.7f : 1.0f);
    t.sy = i % 7 == 0 ? -0.6f : 1.0f;
    t.alpha = i % 6 == 0 ? 0.4f : 1.0f;
    t.blend = i % 9 == 0 ? BLEND_LIGHT : BLEND_ALPHA;
    if (i % 8 == 0) t.r = 200, t.g = 120, t.b = 60;
    const float x = static_cast<float>((i * 53) % 440) - 20.5f, y = static_cast<float>((i * 29) % 340) - 20.25f;
    c.drawImage(i % 2 ? a : b, i % 2 ? i % 4 / 2 : 0, x, y, t);
    if (i % 10 == 0) c.drawRect(x, y, 30, 12, t);
    if (i % 11 == 0) c.drawLine(x, y, x + 80, y + 35, t);
    if (i % 12 == 0) c.drawText("Boar 12", x, y, t);
  }
}

TEST(Compositor, TwoBandsAndThePlainRowsMakeTheSameFrame) {
  Compositor one, two, plainRows;
  for (Compositor* c : {&one, &two, &plainRows}) c->resize(400, 300);
  two.setBands(2);
  plainRows.setSimd(ComposeSimd::Plain);
  for (int frame = 0; frame < 3; ++frame) {
    for (Compositor* c : {&one, &two, &plainRows}) {
      busyScene(*c);
      c->finish();
    }
    ASSERT_EQ(std::memcmp(one.pixels(), two.pixels(), 400 * 300 * 4), 0) << "two bands, frame " << frame;
    ASSERT_EQ(std::memcmp(one.pixels(), plainRows.pixels(), 400 * 300 * 4), 0) << "plain rows, frame " << frame;
  }
}

// Composed ahead on the worker thread while the game sleeps, with draws
// recorded meanwhile (as a frame drawn after its sleep would), and ahead
// again and again: the same frame as composed at once. The rest of each
// frame on one band or two, so the worker goes from whole frames to strips.
TEST(Compositor, ComposedAheadTheFrameIsTheSame) {
  for (int bands : {1, 2}) {
    SCOPED_TRACE(bands);
    Compositor once, ahead;
    for (Compositor* c : {&once, &ahead}) c->resize(400, 300);
    ahead.setBands(bands);
    for (int frame = 0; frame < 6; ++frame) {
      busyScene(once);
      once.finish();
      busyScene(ahead);
      ahead.composeAhead();
      GfxState s = plain();
      s.r = 250, s.alpha = 0.5f;
      for (Compositor* c : {&once, &ahead}) c->drawRect(frame * 40.0f, 10, 90, 200, s);
      ahead.composeAhead();
      ahead.composeAhead();   // nothing new: nothing to do
      for (Compositor* c : {&once, &ahead}) c->drawText("after the sleep", 5, 280, s);
      once.finish();
      ahead.finish();
      ASSERT_EQ(std::memcmp(once.pixels(), ahead.pixels(), 400 * 300 * 4), 0) << "frame " << frame;
    }
  }
}

// No thread to be had: two bands asked for and frames composed ahead are
// drawn on the calling thread, the same frame as one band's, and the
// compositor keeps to one band after (said once).
TEST(Compositor, WithoutAThreadTwoBandsAndAheadComposeOnTheCallingThread) {
  composeThreadsFail(true);
  Compositor once, refused;
  for (Compositor* c : {&once, &refused}) c->resize(400, 300);
  refused.setBands(2);
  for (int frame = 0; frame < 4; ++frame) {
    busyScene(once);
    once.finish();
    busyScene(refused);
    if (frame % 2) refused.composeAhead();
    refused.finish();
    ASSERT_EQ(std::memcmp(once.pixels(), refused.pixels(), 400 * 300 * 4), 0) << "frame " << frame;
    EXPECT_EQ(refused.pending(), 0u);
  }
  EXPECT_EQ(refused.bands(), 1);
  refused.setBands(2);
  EXPECT_EQ(refused.bands(), 1) << "a refused thread is not asked for every frame";
  int said = 0;
  for (const auto& e : hl::errors()) said += e.rfind("Farrowfield: no drawing thread (", 0) == 0;
  EXPECT_EQ(said, 1);
  composeThreadsFail(false);
}

TEST(Compositor, DrawsBeforeAPictureIsRewrittenShowItsOldPixels) {
  auto img = makePlatformImage(2, 2, 1, -1);
  const int handle = rtObjectToHandle(img, RT_IMAGE);
  const std::vector<uint8_t> red(16, 0), green(16, 0);
  auto fill = [&](uint8_t r, uint8_t g) {
    std::vector<uint8_t> px(16);
    for (int i = 0; i < 4; ++i) px[i * 4] = r, px[i * 4 + 1] = g, px[i * 4 + 2] = 0, px[i * 4 + 3] = 255;
    imgWritePixels(handle, 0, px.data());
  };
  fill(255, 0);
  Frame f;
  f.c.drawImage(img, 0, 5, 5, plain());
  fill(0, 255);   // a video's next frame, say
  f.c.drawImage(img, 0, 9, 5, plain());
  EXPECT_EQ(f.at(5, 5), 0xFFFF0000u);
  EXPECT_EQ(f.at(9, 5), 0xFF00FF00u);
  // The same while the first draw is being composed ahead.
  fill(255, 0);
  f.c.drawImage(img, 0, 5, 5, plain());
  f.c.composeAhead();
  fill(0, 255);
  f.c.drawImage(img, 0, 9, 5, plain());
  EXPECT_EQ(f.at(5, 5), 0xFFFF0000u);
  EXPECT_EQ(f.at(9, 5), 0xFF00FF00u);
  rtReleaseHandle(handle);
}

// --- the headless backend's pixels ---------------------------------------------------
TEST(HeadlessPixels, OffUnlessAskedThenTheFrameEachFlipShows) {
  ff::Harness h;
  h.toMainMenu();
  h.step();
  EXPECT_TRUE(hl::shownFrame().empty()) << "no pixels unless asked for";
  hl::composePixels(true);
  h.step();
  h.step();
  ASSERT_EQ(hl::shownWidth(), gfxScreenWidth());
  ASSERT_EQ(hl::shownHeight(), gfxScreenHeight());
  ASSERT_EQ(hl::shownFrame().size(), static_cast<size_t>(hl::shownWidth()) * hl::shownHeight());
  // The menu's background covers the screen: hardly a pixel is black.
  long black = 0;
  for (uint32_t v : hl::shownFrame()) black += (v & 0xFFFFFFu) == 0;
  EXPECT_LT(black, static_cast<long>(hl::shownFrame().size()) / 10);
  // A picture drawn now shows at the next flip, not before.
  const uint32_t before = hl::shownPixel(0, 0);
  gfxSetColor(255, 0, 255);
  gfxDrawRect(0, 0, 1, 1);
  EXPECT_EQ(hl::shownPixel(0, 0), before);
  gfxFlip(0);
  EXPECT_EQ(hl::shownPixel(0, 0), 0xFFFF00FFu);
  hl::composePixels(false);
}

}  // namespace
