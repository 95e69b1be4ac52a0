// Snow and rain on the real loop: which levels have them and how many
// particles each burst makes, the pause, the drops' slant, the flakes'
// sway, particles leaving the screen, and a restart.
#include "battle/panels/weather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/level_fixture.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

// Particles made in the frame just run: made at the top edge and moved once.
template <class P>
int madeThisFrame(const TList<P>& list) {
  int n = 0;
  // A particle made at y 0 has y equal to its vertical step ys after one move. The exact float
  // equality therefore picks out only the particles made in the frame just run.
  for (auto p : list) n += p->y == p->ys;
  return n;
}

int weatherDraws(int image, const std::vector<hl::DrawRecord>& frame) {
  int n = 0;
  // Only image draws of the given picture are counted; text and other draw kinds are ignored.
  for (const auto& d : frame) n += d.kind == hl::Draw::Image && d.image == image;
  return n;
}

void weatherLevel(const LevelAt& at) {
  // A fixed seed makes the random particle placement repeat from run to run, which keeps the
  // per-burst counts stable.
  sysSeedRandom(34);
  ff::enterLevel(at);
  ff::startFight();
}

}  // namespace

TEST(Weather, EachLevelBurstsOnItsOwnBeat) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  const struct {
    LevelAt at;
    bool snow;
    // interval is the number of frames between bursts, and perBurst is the number of particles one
    // burst makes. A case with perBurst 0 expects no weather at all.
    int interval, perBurst;   // perBurst 0: no weather
  } cases[] = {
      {{MODE_BATTLE, 5, 6}, false, 1, 17},
      {{MODE_BATTLE, 5, 1}, false, 10, 17},
      {{MODE_MORE_BATTLE, 5, 1}, false, 10, 17},
      {{MODE_BATTLE, 5, 9}, true, 30, 21},
      {{MODE_NIGHTMARE, 5, 3}, true, 30, 9},
      {{MODE_HARVEST, 5, 1}, true, 30, 9},
      {{MODE_DEFENSE, 5, 2}, true, 30, 9},
      {{MODE_SPECIALGAMES, 1, 1, 3}, false, 10, 17},
      {{MODE_BATTLE, 5, 2}, false, 0, 0},
      {{MODE_NIGHTMARE, 4, 1}, false, 0, 0},
      {{MODE_SPECIALGAMES, 1, 1, 1}, false, 0, 0},
  };
  for (const auto& c : cases)
    ff::inChild(ff::describe(c.at), [&] {
      weatherLevel(c.at);
      std::vector<int> bursts;   // frames (from 1) that made particles
      // Running 61 frames gives interval 30 two bursts (frames 30 and 60), interval 10 six bursts,
      // and interval 1 a burst on each of the 61 frames.
      for (int f = 1; f <= 61; ++f) {
        ASSERT_TRUE(h.step());
        const int made = c.snow ? madeThisFrame(snowParticle_List) : madeThisFrame(rainParticle_List);
        if (made == 0) continue;
        bursts.push_back(f);
        // A drop made at the left edge may leave in its first step.
        EXPECT_LE(made, c.perBurst) << "frame " << f;
        // Up to three particles of a burst may already be gone by the time it is counted, so the
        // lower bound is perBurst minus 3.
        EXPECT_GE(made, c.perBurst - 3) << "frame " << f;
      }
      if (c.perBurst == 0) {
        EXPECT_TRUE(bursts.empty());
        EXPECT_TRUE(snowParticle_List.empty() && rainParticle_List.empty());
        // A level without weather must not even load the snow or rain picture.
        EXPECT_EQ(imageSnow, 0);
        EXPECT_EQ(imageRain, 0);
        return;
      }
      ASSERT_FALSE(bursts.empty());
      // The first burst falls on the frame numbered by the interval itself, and every later gap
      // equals it. For example, interval 10 gives 10, 20, 30, 40, 50, 60.
      EXPECT_EQ(bursts.front(), c.interval);
      for (size_t i = 1; i < bursts.size(); ++i) EXPECT_EQ(bursts[i] - bursts[i - 1], c.interval);
      EXPECT_TRUE(sndChannelPlaying(sfxChannelWeather));
      EXPECT_TRUE(c.snow ? rainParticle_List.empty() : snowParticle_List.empty());
      // A burst of the level's own size, counted before any step.
      const int burst = levelWeather().burst;
      const int had = c.snow ? snowParticle_List.count() : rainParticle_List.count();
      // Called directly, with no step afterwards, so no particle can leave before the count. The
      // list must grow by exactly perBurst.
      if (c.snow) TSnowParticle::CreateSnowEffect(burst);
      else TRainParticle::CreateRainEffect(burst);
      EXPECT_EQ((c.snow ? snowParticle_List.count() : rainParticle_List.count()) - had, c.perBurst);
    });
}

TEST(Weather, PausedTheParticlesStandAndShowWithoutABurstOrTheSound) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  weatherLevel({MODE_BATTLE, 5, 6});
  ASSERT_TRUE(h.step(5));
  // The pause is set and the sound stopped by hand. The next five frames must leave every rain
  // position unchanged and keep the channel silent, while the drops are still drawn.
  isPaused = 1;
  sndStopChannel(sfxChannelWeather);
  std::vector<std::pair<float, float>> before;
  for (auto p : rainParticle_List) before.push_back({p->x, p->y});
  ASSERT_TRUE(h.step(5));
  std::vector<std::pair<float, float>> after;
  for (auto p : rainParticle_List) after.push_back({p->x, p->y});
  EXPECT_EQ(after, before);
  EXPECT_GT(weatherDraws(imageRain, hl::lastFlipped()), 0);
  EXPECT_FALSE(sndChannelPlaying(sfxChannelWeather));

  isPaused = 0;
  ASSERT_TRUE(h.step());
  // This level bursts every frame, so the first unpaused frame already makes particles and starts
  // the weather sound again.
  EXPECT_GT(madeThisFrame(rainParticle_List), 0);
  EXPECT_TRUE(sndChannelPlaying(sfxChannelWeather));
}

TEST(Weather, DropsSlantAndOnlyThoseOnTheScreenAreDrawn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  weatherLevel({MODE_BATTLE, 5, 6});
  ASSERT_TRUE(h.step(60));
  int right = 0, onScreen = 0;
  for (auto p : rainParticle_List) {
    // Each drop's horizontal step is minus half its vertical one. For example, ys 8 gives xs -4,
    // at a fixed angle of 25.
    EXPECT_FLOAT_EQ(p->xs, -p->ys / 2);
    EXPECT_FLOAT_EQ(p->ang, 25);
    EXPECT_GE(p->scale, 0.3f);
    EXPECT_LE(p->scale, 0.7f);
    // Drops more than 100 px past the right edge are counted as right. Those between the edge and
    // edge+100 fall into neither tally, so the drawn count is bounded by onScreen below and by the
    // total minus right above.
    if (p->x > static_cast<float>(screenWidth) + 100) ++right;
    else if (p->x <= static_cast<float>(screenWidth)) ++onScreen;
  }
  EXPECT_GT(right, 100);
  const int drawn = weatherDraws(imageRain, hl::lastFlipped());
  EXPECT_GE(drawn, onScreen);
  EXPECT_LE(drawn, static_cast<int>(rainParticle_List.count()) - right);
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == imageRain) {
      EXPECT_FLOAT_EQ(d.rotation, 25);
      EXPECT_EQ(d.blend, BLEND_ALPHA);
    }
  // The drawing state is given back.
  float sx, sy;
  // Drawing the rain rotates each drop, so the scale and rotation must be set back to 1 and 0 for
  // later draws.
  gfxGetScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_FLOAT_EQ(gfxGetRotation(), 0);
}

TEST(Weather, FlakesSwayAndParticlesLeavingAreNeitherMovedNorDrawn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  weatherLevel({MODE_BATTLE, 5, 9});
  ASSERT_TRUE(h.step());
  // Both lists are emptied so that only the particles made by hand below are counted.
  snowParticle_List.clear();
  rainParticle_List.clear();

  // A flake turns once it is more than 5 px from where it began.
  auto flake = TSnowParticle::CreateSnow(imageSnow, 500, 0, 0.2f, 0, 0, 0.5f, 600);
  bool turnedLeft = false, turnedRight = false;
  for (int i = 0; i < 60; ++i) {
    flake->update();
    // The flake may stray no more than 5 px from its start xAwal, plus one step of its speed xsORI
    // taken before it turns, plus a small float margin.
    EXPECT_LE(std::fabs(flake->x - flake->xAwal), 5 + std::fabs(flake->xsORI) + 0.001f);
    turnedLeft = turnedLeft || flake->xs < 0;
    // A right turn is recorded only after a left one, so both flags together need the sign of xs
    // to go negative and then positive again.
    turnedRight = turnedRight || (turnedLeft && flake->xs > 0);
  }
  EXPECT_TRUE(turnedLeft && turnedRight);

  // Leaving by a side or the bottom: gone in that step, not moved on, not drawn.
  const int drawsBefore = weatherDraws(imageSnow, hl::current()) + weatherDraws(imageRain, hl::current());
  // The three particles start exactly on the right edge, on the bottom edge, and one pixel from
  // the left edge.
  auto side = TSnowParticle::CreateSnow(imageSnow, static_cast<float>(screenWidth), 100, 0.2f, 0, 0, 0.5f, 600);
  auto bottom = TSnowParticle::CreateSnow(imageSnow, 300, static_cast<float>(screenHeight), 0.2f, 0, 0, 0.5f, 600);
  auto drop = TRainParticle::CreateRain(imageRain, 1, 100, 0.5f, 0, 0, 1.0f, 600);
  const float sideY = side->y;
  side->update();
  bottom->update();
  drop->Update();
  EXPECT_FLOAT_EQ(side->y, sideY);
  EXPECT_FLOAT_EQ(drop->y, 100);
  // Only the swaying flake is left: the side and bottom flakes and the drop were each removed in
  // their first update.
  EXPECT_EQ(snowParticle_List.count(), 1);   // the swaying flake
  EXPECT_TRUE(rainParticle_List.empty());
  EXPECT_EQ(weatherDraws(imageSnow, hl::current()) + weatherDraws(imageRain, hl::current()), drawsBefore);
}

TEST(Weather, ARestartEmptiesBothListsAndReleasesBothPictures) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  weatherLevel({MODE_BATTLE, 5, 6});
  ASSERT_TRUE(h.step(3));
  // The snow picture and flakes are added by hand on a rain level, so the clear below has to empty
  // and release both kinds.
  TSnowParticle::ImageKontrol(AssetAction::Load);
  TSnowParticle::CreateSnowEffect(4);
  ASSERT_FALSE(rainParticle_List.empty());
  ASSERT_NE(imageSnow, 0);
  ASSERT_NE(imageRain, 0);

  clearBattleLists();
  EXPECT_TRUE(snowParticle_List.empty());
  EXPECT_TRUE(rainParticle_List.empty());
  EXPECT_EQ(imageSnow, 0);
  EXPECT_EQ(imageRain, 0);

  // The level restarted brings its rain back, from nothing.
  resetLevel(5, 6);
  EXPECT_TRUE(rainParticle_List.empty());
  EXPECT_NE(imageRain, 0);
  EXPECT_EQ(imageSnow, 0);
  EXPECT_EQ(counterRain, 1);
}
