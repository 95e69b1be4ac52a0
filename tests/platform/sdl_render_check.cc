// The SDL backend drawing into a software renderer without a display: where
// pictures land under handle, scale, mirror and rotation; colour, alpha and
// blending; text; and pictures surviving a reopened display.
// (A .cc file: it links the SDL backend, not the headless one ff_tests uses.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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
