// The SDL backend drawing into a software renderer without a display: where
// pictures land under handle, scale, mirror and rotation; colour, alpha and
// blending; text; and pictures surviving a reopened display.
// (A .cc file: it links the SDL backend, not the headless one ff_tests uses.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/image.h"
#include "platform/gfx.h"
#include "platform/rt.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sys.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                   kBlack = 0xFF000000, kMagenta = 0xFFFF00FF;

// A 4 x 2 picture: left half red, right half green; frame 1 adds blue.
std::shared_ptr<PlatformImage> twoTone() {
  auto img = makePlatformImage(4, 2, 2, -1);
  for (int f = 0; f < 2; ++f) {
    for (int i = 0; i < 8; ++i) {
      uint8_t* p = img->framePixels(f) + static_cast<size_t>(i) * 4;
      bool left = i % 4 < 2;
      p[0] = left ? 255 : 0;
      p[1] = left ? 0 : 255;
      p[2] = f ? 255 : 0;
      p[3] = 255;
    }
  }
  img->version = 1;
  return img;
}

int red(uint32_t argb) { return static_cast<int>((argb >> 16) & 255); }

class SdlRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platformInit();
    ASSERT_TRUE(gfxOpenGraphics(1024, 768, 0, 60));
  }
  static void TearDownTestSuite() { platformShutdown(); }
  void SetUp() override {
    gfxSetColor(255, 255, 255);
    gfxSetAlpha(1.0f);
    gfxSetBlend(BLEND_ALPHA);
    gfxSetRotation(0);
    gfxSetScale(1, 1);
    gfxClearScreen();
    img = twoTone();
    handle = rtObjectToHandle(img, RT_IMAGE);
  }
  void TearDown() override { rtReleaseHandle(handle); }
  std::shared_ptr<PlatformImage> img;
  int handle = 0;
};

struct Placement {
  const char* what;
  float hx, hy, rot, sx, sy;
  struct Probe { int x, y; uint32_t argb; } probes[4];
};
// Every picture is drawn at (100, 100); probes are window pixels.
constexpr Placement kPlacements[] = {
    {"top-left handle", 0, 0, 0, 1, 1, {{100, 100, kRed}, {103, 101, kGreen}, {104, 100, kBlack}, {99, 100, kBlack}}},
    {"handle point on the position", 2, 1, 0, 1, 1, {{98, 99, kRed}, {101, 100, kGreen}, {102, 100, kBlack}, {97, 99, kBlack}}},
    {"mirrored through the handle", 2, 1, 0, -1, 1, {{101, 99, kRed}, {98, 99, kGreen}, {102, 99, kBlack}, {97, 99, kBlack}}},
    {"mirrored upside down", 0, 0, 0, 1, -1, {{100, 98, kRed}, {103, 99, kGreen}, {100, 100, kBlack}, {100, 97, kBlack}}},
    {"doubled about the handle", 2, 1, 0, 2, 2, {{96, 98, kRed}, {103, 101, kGreen}, {104, 100, kBlack}, {95, 100, kBlack}}},
    {"half turn about the handle", 2, 1, 180, 1, 1, {{101, 100, kRed}, {98, 100, kGreen}, {102, 100, kBlack}, {97, 100, kBlack}}},
    {"quarter turn clockwise", 2, 1, 90, 1, 1, {{100, 98, kRed}, {100, 101, kGreen}, {100, 102, kBlack}, {100, 97, kBlack}}},
};

TEST_F(SdlRender, PicturesLandWhereHandleScaleAndRotationPutThem) {
  for (const auto& p : kPlacements) {
    gfxClearScreen();
    img->handleX = p.hx;
    img->handleY = p.hy;
    gfxSetRotation(p.rot);
    gfxSetScale(p.sx, p.sy);
    gfxDrawImage(handle, 100, 100);
    for (const auto& pr : p.probes)
      EXPECT_EQ(sdlReadPixel(pr.x, pr.y), pr.argb) << p.what << " at " << pr.x << "," << pr.y;
  }
}

TEST_F(SdlRender, FramesColourAlphaAndBlending) {
  gfxDrawImage(handle, 10, 10, 1);
  EXPECT_EQ(sdlReadPixel(10, 10), kMagenta);
  gfxDrawImage(handle, 10, 20, 2);   // no such frame: nothing drawn
  EXPECT_EQ(sdlReadPixel(10, 20), kBlack);

  gfxSetColor(128, 255, 255);
  gfxDrawImage(handle, 20, 10);
  EXPECT_NEAR(red(sdlReadPixel(20, 10)), 128, 1);
  gfxSetColor(255, 255, 255);
  gfxSetAlpha(0.5f);
  gfxDrawImage(handle, 30, 10);
  EXPECT_NEAR(red(sdlReadPixel(30, 10)), 128, 2);
  gfxSetAlpha(1.0f);

  // Light blending adds; alpha blending covers.
  gfxSetColor(0, 0, 255);
  gfxDrawRect(50, 50, 10, 10);
  gfxSetBlend(BLEND_LIGHT);
  gfxSetColor(255, 0, 0);
  gfxDrawRect(50, 50, 5, 5);
  gfxSetBlend(BLEND_ALPHA);
  gfxDrawRect(55, 50, 5, 5);
  EXPECT_EQ(sdlReadPixel(51, 51), kMagenta);
  EXPECT_EQ(sdlReadPixel(56, 51), kRed);
  EXPECT_EQ(sdlReadPixel(51, 56), kBlue);
  EXPECT_EQ(sdlReadPixel(61, 51), kBlack);

  gfxSetColor(0, 255, 0);
  gfxDrawLine(70, 80, 90, 80);
  EXPECT_EQ(sdlReadPixel(80, 80), kGreen);
}

TEST_F(SdlRender, TextDrawsTheBitmapFontInTheCurrentColour) {
  gfxSetColor(255, 0, 0);
  gfxDrawText("H", 200, 200);
  int lit = 0, other = 0;
  for (int y = 200; y < 216; ++y)
    for (int x = 200; x < 208; ++x) {
      uint32_t v = sdlReadPixel(x, y);
      lit += v == kRed;
      other += v != kRed && v != kBlack;
    }
  EXPECT_GT(lit, 10);
  EXPECT_EQ(other, 0);
  // Nothing beyond the one 8 x 16 cell.
  for (int y = 200; y < 216; ++y) EXPECT_EQ(sdlReadPixel(208, y), kBlack);
}

TEST_F(SdlRender, PicturesSurviveAReopenedDisplayAndFollowNewPixels) {
  gfxDrawImage(handle, 10, 10);
  ASSERT_EQ(sdlReadPixel(10, 10), kRed);
  ASSERT_TRUE(gfxOpenGraphics(1024, 768, 32, 60));
  EXPECT_EQ(gfxScreenDepth(), 32);
  gfxClearScreen();
  gfxDrawImage(handle, 10, 10);
  EXPECT_EQ(sdlReadPixel(10, 10), kRed);

  // New pixels (a video frame) replace the old texture.
  img->framePixels(0)[0] = 0;
  img->framePixels(0)[2] = 255;
  ++img->version;
  gfxDrawImage(handle, 10, 10);
  EXPECT_EQ(sdlReadPixel(10, 10), kBlue);

  // Lost textures are rebuilt from the pixels.
  sdlDropTextures();
  gfxClearScreen();
  gfxDrawImage(handle, 10, 10);
  EXPECT_EQ(sdlReadPixel(10, 10), kBlue);
  ASSERT_TRUE(gfxOpenGraphics(1024, 768, 0, 60));
}

TEST_F(SdlRender, AReleasedHandleGivenToAnotherPictureShowsTheNewOne) {
  gfxDrawImage(handle, 10, 10);
  ASSERT_EQ(sdlReadPixel(10, 10), kRed);
  rtReleaseHandle(handle);   // drops its textures
  rtCollectGarbage();
  img = twoTone();
  img->framePixels(0)[0] = 0;   // first pixel blue now
  img->framePixels(0)[2] = 255;
  handle = rtObjectToHandle(img, RT_IMAGE);
  gfxDrawImage(handle, 10, 10);
  EXPECT_EQ(sdlReadPixel(10, 10), kBlue);
}

// Pictures for comparing the software renderer's short cuts with the plain
// draws: a strip whose cells have clear margins of different sizes around
// opaque and translucent pixels (one cell all clear, one with no margin),
// an opaque picture, and a cell reaching past its sheet's edge.
struct Scene {
  std::vector<std::shared_ptr<PlatformImage>> pictures;
  std::vector<int> handles;
  ~Scene() {
    for (int h : handles) rtReleaseHandle(h);
  }
  int add(std::shared_ptr<PlatformImage> img, float hx, float hy) {
    img->handleX = hx;
    img->handleY = hy;
    img->version = 1;
    pictures.push_back(img);
    handles.push_back(rtObjectToHandle(img, RT_IMAGE));
    return handles.back();
  }
};

void put(uint8_t* p, int r, int g, int b, int a) {
  p[0] = static_cast<uint8_t>(r);
  p[1] = static_cast<uint8_t>(g);
  p[2] = static_cast<uint8_t>(b);
  p[3] = static_cast<uint8_t>(a);
}

std::shared_ptr<PlatformImage> strip(int flags) {
  constexpr int W = 30, H = 24;
  auto img = makePlatformImage(W, H, 4, flags);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Cell 0: a disc, opaque inside, fading at its rim, clear around.
      int dx = x - 12, dy = y - 13, d2 = dx * dx + dy * dy;
      int a = d2 < 25 ? 255 : d2 < 64 ? 255 - (d2 - 25) * 6 : 0;
      put(img->framePixels(0) + (y * W + x) * 4, 40 + x * 7, 200 - y * 5, 90, a);
      // Cell 1: opaque to every edge.
      put(img->framePixels(1) + (y * W + x) * 4, x * 8, y * 10, 255 - x * 3, 255);
      // Cell 2 stays all clear. Cell 3: two pixels far apart, one translucent.
    }
  put(img->framePixels(3) + (2 * W + 27) * 4, 250, 30, 30, 120);
  put(img->framePixels(3) + (21 * W + 1) * 4, 30, 250, 30, 255);
  return img;
}

std::shared_ptr<PlatformImage> opaquePicture() {
  auto img = makePlatformImage(41, 27, 1, -1);
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 41; ++x) put(img->framePixels(0) + (y * 41 + x) * 4, x * 6, 255 - y * 9, (x * y) % 256, 255);
  return img;
}

// Three 16 x 16 cells one under the other on a sheet cut at 40 rows: the
// last cell has only 8 rows, its lowest ones on the sheet's edge.
std::shared_ptr<PlatformImage> cutSheet() {
  auto img = makePlatformImage(16, 16, 3, -1);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 16; ++x)
      put(img->sheet.data() + (y * 16 + x) * 4, 255, y * 6, x * 16, (x + y) % 3 ? 255 : 90);
  img->sheetH = 40;
  img->sheet.resize(16 * 40 * 4);
  return img;
}

struct DrawState {
  int r, g, b;
  float alpha;
  int blend;
  float rot, sx, sy;
};
constexpr DrawState kStates[] = {
    {255, 255, 255, 1.0f, BLEND_ALPHA, 0, 1, 1},     {255, 255, 255, 1.0f, BLEND_SOLID, 0, -1, 1},
    {255, 255, 255, 1.0f, BLEND_ALPHA, 0, 1, -1},    {255, 255, 255, 1.0f, BLEND_ALPHA, 0, -1, -1},
    {200, 120, 50, 1.0f, BLEND_ALPHA, 0, 1, 1},      {255, 255, 255, 0.6f, BLEND_ALPHA, 0, 1, 1},
    {180, 255, 90, 0.45f, BLEND_ALPHA, 0, -1, 1},    {255, 255, 255, 1.0f, BLEND_LIGHT, 0, 1, 1},
    {90, 160, 255, 0.7f, BLEND_LIGHT, 0, 1, -1},     {255, 255, 255, 1.0f, BLEND_ALPHA, 30, 1, 1},
    {255, 255, 255, 1.0f, BLEND_ALPHA, 90, -1, 1},   {255, 255, 255, 0.8f, BLEND_LIGHT, 200, 1, 1},
    {255, 255, 255, 1.0f, BLEND_ALPHA, 0, 2, 2},     {220, 220, 255, 1.0f, BLEND_ALPHA, 0, -0.5f, 1.5f},
};
// Offsets inside a grid cell, whole and fractional.
constexpr float kOffsets[][2] = {{0, 0}, {0.5f, 0.25f}, {0.75f, 0.999f}};
// Positions across the screen's edges, partly and wholly off; each state
// draws its own row of them along the edge (x, y and the step).
constexpr float kEdges[][4] = {{-7.5f, 40, 0, 52},      {-0.25f, -0.75f, 70, 0}, {1013.4f, 30.6f, 0, 53},
                               {50.2f, 759.5f, 71, 0},   {-13.1f, 20.3f, 0, 51},  {1020, 764.9f, -72, 0},
                               {-11.6f, -9.2f, 69, 0},   {-40, 60, 0, 50}};

// The whole screen after drawing the scene with the given paths.
std::vector<uint32_t> drawScene(const Scene& sc, const SdlDrawPaths& paths) {
  sdlSetDrawPaths(paths);
  gfxSetRotation(0);
  gfxSetScale(1, 1);
  gfxSetAlpha(1);
  gfxSetBlend(BLEND_ALPHA);
  gfxClearScreen();
  // A backdrop of several colours, for the blends to mix with.
  for (int i = 0; i < 12; ++i) {
    gfxSetColor((i * 70) % 256, (i * 40 + 60) % 256, (i * 110 + 30) % 256);
    gfxDrawRect(static_cast<float>(i * 85), 0, 85, 768);
  }
  gfxSetColor(255, 255, 255);
  struct Item { int handle, frame; };
  std::vector<Item> items;
  for (size_t p = 0; p < sc.handles.size(); ++p)
    for (int f = 0; f < sc.pictures[p]->frames; ++f) items.push_back({sc.handles[p], f});
  int slot = 0;
  for (const auto& st : kStates)
    for (const auto& it : items)
      for (const auto& off : kOffsets) {
        gfxSetColor(st.r, st.g, st.b);
        gfxSetAlpha(st.alpha);
        gfxSetBlend(st.blend);
        gfxSetRotation(st.rot);
        gfxSetScale(st.sx, st.sy);
        const int cell = slot++ % (16 * 12);
        gfxDrawImage(it.handle, static_cast<float>(cell % 16) * 64 + 20 + off[0],
                     static_cast<float>(cell / 16) * 64 + 20 + off[1], it.frame);
      }
  for (const auto& e : kEdges) {
    float step = 0;
    for (const auto& st : kStates) {
      gfxSetColor(st.r, st.g, st.b);
      gfxSetAlpha(st.alpha);
      gfxSetBlend(st.blend);
      gfxSetRotation(st.rot);
      gfxSetScale(st.sx, st.sy);
      for (const auto& it : items) gfxDrawImage(it.handle, e[0] + step * e[2], e[1] + step * e[3], it.frame);
      ++step;
    }
  }
  std::vector<uint32_t> px(1024 * 768);
  EXPECT_TRUE(sdlReadPixels(0, 0, 1024, 768, px.data()));
  return px;
}

int channelGap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int sh = 0; sh < 32; sh += 8)
    gap = std::max(gap, std::abs(static_cast<int>((a >> sh) & 255) - static_cast<int>((b >> sh) & 255)));
  return gap;
}

TEST_F(SdlRender, TheSoftwareRenderersShortCutsLeaveTheScreenAsThePlainDraws) {
  if (!sdlSoftwareRenderer()) GTEST_SKIP() << "not drawing with SDL's software renderer";
  sdlSetFramePath(SdlFramePath::Sdl);
  Scene sc;
  sc.add(strip(-1), 12.5f, 13);
  sc.add(strip(0), 0, 0);
  sc.add(opaquePicture(), 20, 3.5f);
  sc.add(cutSheet(), 8, 8);

  SdlDrawPaths plain;
  plain.trimmed = plain.unblendedOpaque = false;
  for (bool windowFormat : {true, false}) {
    SdlDrawPaths fast, slow = plain;
    fast.windowFormat = slow.windowFormat = windowFormat;
    const auto a = drawScene(sc, fast), b = drawScene(sc, slow);
    long differ = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i] && differ++ == 0)
        ADD_FAILURE() << "first difference at " << i % 1024 << "," << i / 1024 << std::hex << ": " << a[i]
                      << " against " << b[i];
    }
    EXPECT_EQ(differ, 0) << "window format " << windowFormat;
  }

  // The texture layout alone: SDL's blitters for the two round a blend
  // differently (shifts for a division), by up to 3 of 255 a blend, a
  // little more where blends overlap.
  SdlDrawPaths oldFormat = plain;
  oldFormat.windowFormat = false;
  const auto a = drawScene(sc, plain), b = drawScene(sc, oldFormat);
  int worst = 0;
  long differ = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    worst = std::max(worst, channelGap(a[i], b[i]));
    differ += a[i] != b[i];
  }
  EXPECT_LE(worst, 4);
  std::printf("window format against RGBA textures: %ld pixels differ, by at most %d\n", differ, worst);
  sdlSetDrawPaths(SdlDrawPaths{});
  sdlSetFramePath(SdlFramePath::Auto);
}

TEST_F(SdlRender, OurFrameIsTheSoftwareRenderersPicture) {
  if (!sdlSoftwareRenderer()) GTEST_SKIP() << "not drawing with SDL's software renderer";
  Scene sc;
  sc.add(strip(-1), 12.5f, 13);
  sc.add(strip(0), 0, 0);
  sc.add(opaquePicture(), 20, 3.5f);
  sc.add(cutSheet(), 8, 8);
  sdlDrawBothWays(true);
  const auto theirs = drawScene(sc, SdlDrawPaths{});
  std::vector<uint32_t> ours(1024 * 768);
  ASSERT_TRUE(sdlReadOwnPixels(0, 0, 1024, 768, ours.data()));
  sdlDrawBothWays(false);
  sdlSetFramePath(SdlFramePath::Auto);
  int worst = 0;
  long differ = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    const int gap = channelGap(ours[i], theirs[i]);
    if (gap > 0 && differ++ < 10)
      std::printf("differ at %zu,%zu: %08x against %08x\n", i % 1024, i / 1024, ours[i], theirs[i]);
    worst = std::max(worst, gap);
  }
  std::printf("our frame against SDL's software renderer: %ld pixels differ, by at most %d\n", differ, worst);
  EXPECT_LE(worst, 3);
}

TEST(SdlSystem, ClockDateAndDesktop) {
  int t0 = sysMillisecs();
  sysDelay(20);
  EXPECT_GE(sysMillisecs() - t0, 20);
  std::string date = sysCurrentDate(), time = sysCurrentTime();
  EXPECT_EQ(date.size(), 11u) << date;
  EXPECT_EQ(time.size(), 8u) << time;
  EXPECT_GT(sysDesktopWidth(), 0);
  EXPECT_GT(sysDesktopHeight(), 0);
}

}  // namespace
