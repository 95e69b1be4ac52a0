// The worst battle frame (every weapon kind over the grid, boars of every
// kind, shots, effects, the HUD) drawn both ways on the SDL backend without
// a display: by SDL's software renderer, a texture per picture, and by our
// own compositor. The two pictures must agree to 3 of 255 in every pixel.
// (A .cc file: it links the SDL backend, not the headless one ff_tests uses.)
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/boars/enemy_kinds.h"
#include "bench_field.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "platform/sdl/sdl_backend.h"
#include "app/main_loop.h"
#include "support/sdl_level.h"

// The game's sleeps (its pacing) pass at once here: this check is about pixels.
extern "C" void SDL_Delay(unsigned int) {}

namespace {

int channelGap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int sh = 0; sh < 24; sh += 8)
    gap = std::max(gap, std::abs(static_cast<int>((a >> sh) & 255) - static_cast<int>((b >> sh) & 255)));
  return gap;
}

TEST(SdlBattleFrame, OurFrameIsTheSoftwareRenderersPicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_TRUE(ff::enterSdlWorkFolder());
  ASSERT_TRUE(ff::toRunningSdlLevel(1, 4)) << "the game did not reach a running level";
  if (!sdlSoftwareRenderer()) GTEST_SKIP() << "not drawing with SDL's software renderer";
  // Every weapon kind, a boar kind in five (loading every picture of all
  // 39 takes long, and the draws of the rest are alike).
  std::vector<int> kinds;
  for (size_t i = 0; i < std::size(kBoarKinds); i += 5) kinds.push_back(kBoarKinds[i].code);
  ff::bench::FullField field;
  field.build(kinds);
  field.checkOrDie("the battle frame check");
  sdlDrawBothWays(true);
  const int w = gfxScreenWidth(), h = gfxScreenHeight();
  std::vector<uint32_t> ours(static_cast<size_t>(w) * h), theirs(ours.size());
  // A few frames in a row: pictures turn, fade and come and go between them.
  for (int frame = 0; frame < 6; ++frame) {
    ASSERT_TRUE(gameLoopPass());
    ASSERT_TRUE(sdlReadOwnPixels(0, 0, w, h, ours.data()));
    ASSERT_TRUE(sdlReadPixels(0, 0, w, h, theirs.data()));
    long differ = 0, lit = 0;
    int worst = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
      const int gap = channelGap(ours[i], theirs[i]);
      worst = std::max(worst, gap);
      differ += gap > 0;
      lit += (theirs[i] & 0xFFFFFFu) != 0;
    }
    EXPECT_GT(lit, static_cast<long>(ours.size()) / 2) << "frame " << frame << " is mostly black";
    EXPECT_LE(worst, 3) << "frame " << frame << ": " << differ << " pixels differ";
    std::printf("frame %d: %ld of %zu pixels differ, by at most %d\n", frame, differ, ours.size(), worst);
    field.topUp();
  }
  sdlDrawBothWays(false);
}

}  // namespace
