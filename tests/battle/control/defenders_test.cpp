// The row defenders on the real loop: what they strike, how long they
// reload and what the boars' blows do to them.
#include <gtest/gtest.h>

#include <memory>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/defenders.h"
#include "battle/control/level_timer.h"
#include "battle/control/quiet_fight.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "support/harness.h"

using ff::Harness;

namespace defenders_test {

const ff::LevelAt kStory{MODE_BATTLE, 2, 4};
constexpr int kRow = 2;

// A boar standing `dx` right of the defender: it does not walk, and its
// blows do nothing unless the case says so.
std::shared_ptr<TEnemyAnim> boarAt(const TDefender& d, float dx, int att = 0) {
  auto e = ff::walker(kRow, 311, d.x + dx);
  e->att = att;
  e->hp = 100000;
  return e;
}

TEST(Defenders, OneStandsInEveryOpenRowOfAFreshLevel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel(kStory);
  ASSERT_EQ(defender_List.count(), GRID_ROWS);
  int row = 0;
  for (auto d : defender_List) {
    EXPECT_EQ(d->id, row + 1);
    EXPECT_EQ(d->noBaris, row);
    EXPECT_EQ(d->noKolom, 0);
    EXPECT_FLOAT_EQ(d->x, static_cast<float>(arrColX[1] - 70));
    EXPECT_FLOAT_EQ(d->y, static_cast<float>(arrRowY[row + 1] + 4));
    EXPECT_EQ(d->hp, 5);
    EXPECT_FLOAT_EQ(d->loadingCounter, 0);
    ++row;
  }
  // The harvest mode and boar mania have none; a restored level brings its own.
  for (const ff::LevelAt at : {ff::LevelAt{MODE_HARVEST, 1, 1}, ff::LevelAt{MODE_BOARMANIA, 1, 1}}) {
    ff::enterLevel(at);
    EXPECT_TRUE(defender_List.empty()) << ff::describe(at);
  }
  defender_List.clear();
  isLoadingLevel = 1;
  generateDefenders();
  isLoadingLevel = 0;
  EXPECT_TRUE(defender_List.empty());
  battleWorld.setCell(3, 0, -25);
  generateDefenders();
  EXPECT_EQ(defender_List.count(), GRID_ROWS - 1) << "a closed first cell has none";
}

TEST(Defenders, StrikesABoarInReachAndItFallsOnFrameNine) {
  Harness h;
  ff::quietFight(h);
  struct Case {
    float dx;
    bool strikes;
  };
  for (const Case c : {Case{50, true}, Case{60, true}, Case{61, false}, Case{0, true}}) {
    SCOPED_TRACE(c.dx);
    enemyAnim_List.clear();
    defender_List.clear();
    auto d = TDefender::Generate(kRow, 0, 0);
    auto e = boarAt(*d, c.dx);
    ASSERT_EQ(e->noKolom, 0);
    h.step();
    EXPECT_EQ(d->state, c.strikes ? 4 : 0);
    if (!c.strikes) continue;
    int frames = 0;
    while (e->hp > 0 && frames < 30) {
      h.step();
      ++frames;
    }
    EXPECT_EQ(frames, DEFENDER_STRIKE_FRAME) << "the boar's hp goes whatever it was";
    EXPECT_EQ(d->currFrame, DEFENDER_STRIKE_FRAME);
    EXPECT_TRUE(e->state == 7 || e->state == 8) << "it dies";
  }
  // A boar of another row, or one not come in yet, is left alone.
  enemyAnim_List.clear();
  defender_List.clear();
  auto d = TDefender::Generate(kRow, 0, 0);
  auto other = ff::walker(kRow + 1, 311, d->x + 20);
  auto waiting = boarAt(*d, 20);
  waiting->state = 0;
  h.step();
  EXPECT_EQ(d->state, 0);
}

TEST(Defenders, ReloadsForOneHundredEightyGameSeconds) {
  Harness h;
  ff::quietFight(h);
  auto d = TDefender::Generate(kRow, 0, 0);
  auto first = boarAt(*d, 40);
  ASSERT_GT(h.runUntil([&] { return d->state == 4; }, 5), -1);
  ASSERT_GT(h.runUntil([&] { return d->state == 0; }, 40), -1);
  EXPECT_FLOAT_EQ(d->loadingCounter, 180);
  EXPECT_FLOAT_EQ(d->currSkala, 0);
  enemyAnim_List.clear();
  // A second boar waits in reach all along.
  auto second = boarAt(*d, 40);
  // 180 game seconds are 3420 running frames; the first may come on any
  // of the next 19.
  int frames = 0, seconds = 0;
  float seen = waktuGame;
  while (d->state == 0 && frames < 4000) {
    h.step();
    ++frames;
    if (waktuGame != seen) ++seconds, seen = waktuGame;
    if (d->loadingCounter == 90) {
      EXPECT_NEAR(d->currSkala, 0.5f, 1e-4f) << "1/180 a game second";
    }
  }
  EXPECT_EQ(seconds, 180);
  EXPECT_GE(frames, 3420 - 18);
  EXPECT_LE(frames, 3420 + 1);
  EXPECT_NEAR(d->currSkala, 1.0f, 1e-3f);
}

TEST(Defenders, BoarBlowsTakeTheirHealthAndFlashThem) {
  Harness h;
  ff::quietFight(h);
  auto d = TDefender::Generate(kRow, 0, 0);
  d->loadingCounter = 180;   // reloading: it cannot answer
  d->state = 0;
  auto e = boarAt(*d, 30, 5);
  bool flashed = false;
  const int frames = h.runUntil([&] {
    flashed = flashed || d->delayKenaHit > 0;
    return !defender_List.contains(d.get());
  }, 200);
  ASSERT_GT(frames, -1) << "five hp, one blow of 5";
  EXPECT_LE(d->hp, 0);
  EXPECT_TRUE(flashed);
  // The flash alone: a blow that leaves hp is taken by the boar, not kena.
  auto again = TDefender::Generate(kRow, 0, 0);
  again->kena();
  EXPECT_FLOAT_EQ(again->delayKenaHit, 4);
  EXPECT_EQ(again->hp, 5);
}

}  // namespace defenders_test
