// The season-5 disturbers: which level raises which, the wave's three
// appearances and what each takes, the whirlwind's strike on frame 43, the
// storm cloud's lightning, and the battle frame that runs them.
#include <gtest/gtest.h>

#include <string>

#include "battle/control/disturbers.h"
#include "battle/level_fixture.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "platform/sys.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

namespace {

void plantTestCrops(int n) {
  for (int i = 0; i < n; ++i) TPlantAnim::Generate(i, i % 3, 411, 1);
}
void placeTestWeapons(int n) {
  for (int i = 0; i < n; ++i) TTrapAnim::Generate(i, 4 + i, 511, 1);
}

// Updates until cond holds; the updates taken, -1 past the limit.
template <class Cond>
int disturberUpdatesUntil(TDisturber& d, Cond cond, int limit = 20000) {
  for (int n = 0; n < limit; ++n) {
    if (cond()) return n;
    d.update();
  }
  return -1;
}

}  // namespace

TEST(Disturbers, WhichLevelRaisesWhich) {
  Harness h;
  h.startup();
  struct Case {
    int mode, season, level;
    int kind;          // 0: none
    float waitFrames;  // the delay's seconds × 18
    int appearances;
  } cases[] = {
      {MODE_BATTLE, 5, 5, DISTURBER_WAVE, 4320, 3},      {MODE_MORE_BATTLE, 5, 6, DISTURBER_CLOUD, 2160, 4},
      {MODE_BATTLE, 5, 9, DISTURBER_WIND, 4320, 4},      {MODE_NIGHTMARE, 5, 1, DISTURBER_WIND, 3240, 4},
      {MODE_HARVEST, 5, 2, DISTURBER_WIND, 2160, 2},     {MODE_DEFENSE, 5, 4, DISTURBER_WIND, 1080, 2},
      {MODE_BATTLE, 5, 7, 0, 0, 0},                      {MODE_BATTLE, 4, 5, 0, 0, 0},
      {MODE_CATAPULT, 5, 1, 0, 0, 0},                    {MODE_NIGHTMARE, 4, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(std::to_string(c.mode) + " " + std::to_string(c.season) + "-" + std::to_string(c.level), [&] {
      ff::runningBattle(c.mode, c.season, c.level);
      disturber_List.clear();
      generateDisturbers();
      if (c.kind == 0) {
        EXPECT_TRUE(disturber_List.empty());
        return;
      }
      ASSERT_EQ(disturber_List.count(), 1);
      auto d = disturber_List.first();
      EXPECT_EQ(d->tipe, c.kind);
      EXPECT_FLOAT_EQ(d->delaySerangCounter, c.waitFrames);
      EXPECT_EQ(d->maxMuncul, c.appearances);
      EXPECT_EQ(d->isDraw, 0);
    });
  }
}

// The battle frame runs them: the wait drops one a frame of the fight.
TEST(Disturbers, TheBattleFrameRunsThem) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 5, 5});
  ff::startFight();
  ASSERT_EQ(disturber_List.count(), 1);
  ASSERT_TRUE(h.step(10));
  EXPECT_FLOAT_EQ(disturber_List.first()->delaySerangCounter, 4320.0f - 10.0f);
}

// The wave on 5-5: in after its wait, 1 weapon and 2 crops, then 2 and 1,
// then 1 and 2 of what is left; back 2160 frames after it hid; gone after
// the third.
TEST(Disturbers, TheWaveOfFiveFive) {
  Harness h;
  h.startup();
  ff::runningBattle(MODE_BATTLE, 5, 5);
  sysSeedRandom(55);
  placeTestWeapons(3);
  plantTestCrops(4);
  generateDisturbers();
  auto wave = disturber_List.first();
  ASSERT_TRUE(wave);
  EXPECT_EQ(disturberUpdatesUntil(*wave, [&] { return wave->isDraw == 1; }), 4320);
  EXPECT_GT(wave->x, wave->xTujuan) << "it comes in from the right";

  struct Left {
    int weapons, crops;
  } after[] = {{2, 2}, {0, 1}, {0, 0}};
  for (int appearance = 1; appearance <= 3; ++appearance) {
    ASSERT_GE(disturberUpdatesUntil(*wave, [&] { return wave->isDraw == 0; }), 0);
    EXPECT_EQ(wave->jmlMuncul, appearance);
    EXPECT_EQ(trapAnim_List.count(), after[appearance - 1].weapons) << "appearance " << appearance;
    EXPECT_EQ(plantAnim_List.count(), after[appearance - 1].crops) << "appearance " << appearance;
    if (appearance == 3) break;
    EXPECT_FLOAT_EQ(wave->x, wave->xAwal) << "back where it came from";
    EXPECT_EQ(disturberUpdatesUntil(*wave, [&] { return wave->isDraw == 1; }), 2160);
  }
  EXPECT_TRUE(disturber_List.empty()) << "gone after the third";
}

// The whirlwind on 5-9: a crop on odd appearances, a weapon on even ones,
// taken on frame 43; harvest card 5 takes crops only; with nothing to take
// it only waits again.
TEST(Disturbers, TheWhirlwind) {
  Harness h;
  h.startup();
  ff::inChild("5-9: strikes on frame 43", [&] {
    ff::runningBattle(MODE_BATTLE, 5, 9);
    TPlantAnim::Generate(2, 1, 411, 1);
    TTrapAnim::Generate(4, 6, 511, 1);
    generateDisturbers();
    auto wind = disturber_List.first();
    wind->delaySerangCounter = 0;
    ASSERT_GE(disturberUpdatesUntil(*wind, [&] { return wind->stepAnim == 3; }), 0);
    EXPECT_EQ(wind->noBaris, 2);
    EXPECT_EQ(wind->noKolom, 1);
    EXPECT_EQ(wind->currFrame, 29) << "arrived";
    ASSERT_GE(disturberUpdatesUntil(*wind, [&] { return wind->currFrame == 42; }), 0);
    EXPECT_EQ(plantAnim_List.count(), 1);
    wind->update();
    EXPECT_EQ(wind->currFrame, 43);
    EXPECT_TRUE(plantAnim_List.empty());
    EXPECT_EQ(arrGrid[2][1], 0);
    ASSERT_GE(disturberUpdatesUntil(*wind, [&] { return wind->isDraw == 0; }), 0);
    EXPECT_FLOAT_EQ(wind->delaySerangCounter, 2160.0f);
    wind->delaySerangCounter = 0;
    ASSERT_GE(disturberUpdatesUntil(*wind, [&] { return wind->jmlMuncul == 2 && wind->isDraw == 0; }), 0);
    EXPECT_TRUE(trapAnim_List.empty()) << "the second takes a weapon";
  });
  ff::inChild("harvest card 5: crops only", [&] {
    ff::runningBattle(MODE_HARVEST, 5, 1);
    plantTestCrops(4);
    placeTestWeapons(2);
    generateDisturbers();
    auto wind = disturber_List.first();
    ASSERT_GE(disturberUpdatesUntil(*wind, [] { return disturber_List.empty(); }, 40000), 0);
    EXPECT_EQ(plantAnim_List.count(), 0);
    EXPECT_EQ(trapAnim_List.count(), 2);
  });
  ff::inChild("nothing to take", [&] {
    ff::runningBattle(MODE_BATTLE, 5, 9);
    generateDisturbers();
    auto wind = disturber_List.first();
    wind->delaySerangCounter = 0;
    wind->update();
    EXPECT_EQ(wind->jmlMuncul, 1);
    EXPECT_EQ(wind->isDraw, 0);
    EXPECT_FLOAT_EQ(wind->delaySerangCounter, 2160.0f);
  });
}

// The cloud of 5-6 takes a weapon first: its lightning strikes the victim's
// cell on its 3rd frame and leaves the burnt remains. A cloud restored from
// a save knows only the cell: it strikes what stands there, nothing when
// nothing does.
TEST(Disturbers, TheStormCloud) {
  Harness h;
  h.startup();
  ff::inChild("5-6", [&] {
    ff::runningBattle(MODE_BATTLE, 5, 6);
    TPlantAnim::Generate(1, 1, 411, 1);
    TTrapAnim::Generate(3, 7, 511, 1);
    generateDisturbers();
    auto cloud = disturber_List.first();
    cloud->delaySerangCounter = 0;
    cloud->update();
    EXPECT_EQ(cloud->isDraw, 1);
    EXPECT_EQ(cloud->noBaris, 3);
    EXPECT_EQ(cloud->noKolom, 7);
    ASSERT_GE(disturberUpdatesUntil(*cloud, [&] { return cloud->stepAnim == 3; }), 0);
    EXPECT_FLOAT_EQ(cloud->x, cloud->xAwanTujuan) << "over the victim when the lightning comes";
    EXPECT_FLOAT_EQ(cloud->currSkala, 1.0f);
    cloud->update();
    cloud->update();
    EXPECT_EQ(trapAnim_List.count(), 1);
    cloud->update();
    EXPECT_EQ(cloud->currFramePetir, 3);
    EXPECT_TRUE(trapAnim_List.empty());
    EXPECT_EQ(cloud->isDrawHangus, 1);
    EXPECT_EQ(plantAnim_List.count(), 1);
    ASSERT_GE(disturberUpdatesUntil(*cloud, [&] { return cloud->isDraw == 0; }), 0);
    cloud->delaySerangCounter = 0;
    ASSERT_GE(disturberUpdatesUntil(*cloud, [&] { return cloud->jmlMuncul == 2 && cloud->isDraw == 0; }), 0);
    EXPECT_TRUE(plantAnim_List.empty()) << "the second takes a crop";
  });
  ff::inChild("a restored cloud strikes its cell", [&] {
    ff::runningBattle(MODE_BATTLE, 5, 6);
    TTrapAnim::Generate(2, 5, 511, 1);
    auto cloud = TDisturber::Generate(0, 0, DISTURBER_CLOUD, 0, 4);
    cloud->isDraw = 1;
    cloud->stepAnim = 3;
    cloud->noBaris = 2;
    cloud->noKolom = 5;
    cloud->jmlTrapHarusHilang = 1;
    for (int f = 0; f < 3; ++f) cloud->update();
    EXPECT_TRUE(trapAnim_List.empty());
    cloud->stepAnim = 3;
    cloud->currFramePetir = 0;
    for (int f = 0; f < 3; ++f) cloud->update();
    EXPECT_TRUE(trapAnim_List.empty()) << "nothing there: nothing happens";
  });
}
