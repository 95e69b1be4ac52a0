// The riders on the real loop: what each vehicle does before what stands in
// its row, how it is lost and the plain form that walks on; the Trident Boar
// under the weapons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/catapult.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "frontend/menu_fixture.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace riding_boars_test {

const ff::LevelAt kStory{MODE_BATTLE, 2, 4};
constexpr int kRow = 2;
// Riders get 60 health and plain forms 20, so hp alone tells which form a boar is in.
constexpr int kRiderHp = 60, kPlainHp = 20;

// Horizontal middle of a column from arrColX's edges.
float cellX(int column) { return (arrColX[column] + arrColX[column + 1]) / 2.0f; }
// The y a boar stands at on a row's ground line is the row's top plus 103 (118 - 15). Landed and
// dismounted boars are compared against it.
float rowLine(int row) { return arrRowY[row] - 15.0f + 118.0f; }

// Riders of 60 over plain forms of 20, then an empty fight that is not won
// while the test runs.
void ridersFight(Harness& h) {
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Each setting file is made of labels and values on alternating lines. Riders and plain forms
  // differ only in HP and the value after Kecepatan.
  const std::string rider = "HP\n" + std::to_string(kRiderHp) + "\nAttack\n3\nKecepatan\n2\nWaktu Serang\n0.5\n";
  const std::string plain = "HP\n" + std::to_string(kPlainHp) + "\nAttack\n3\nKecepatan\n1\nWaktu Serang\n0.5\n";
  // These rider kinds share the rider text, and their "(Awal)" files below share the plain one.
  for (const char* name : {"Musuh 5", "Musuh 8", "Musuh 10", "Musuh 17", "Musuh 19", "Musuh 9"})
    h.writeFile(std::string("setting/musuh/") + name + ".txt", rider);
  for (const char* name : {"Musuh 5 (Awal)", "Musuh 8 (Awal)", "Musuh 10 (Awal)", "Musuh 17 (Awal)", "Musuh 19 (Awal)"})
    h.writeFile(std::string("setting/musuh/") + name + ".txt", plain);
  // These two kinds get 60 health plus one more labelled value each.
  h.writeFile("setting/musuh/Musuh 7.txt", "HP\n60\nAttack\n3\nKecepatan\n1\nWaktu Serang\n0.5\nBawah\n5\n");
  h.writeFile("setting/musuh/Musuh 13.txt", "HP\n60\nAttack\n3\nKecepatan\n2\nWaktu Serang\n0.5\nGuling\n4\n");
  // The setting files are written before ff::emptyFight, so the fight is built after they exist.
  ff::emptyFight(kStory);
  // One enemy left keeps the empty fight from being won.
  totalEnemyLeft = 1;
}

// A weapon of the boar's row that outlasts the test.
std::shared_ptr<TTrapAnim> weapon(int column, int bag) {
  auto t = TTrapAnim::Generate(kRow, column, bag, 1);
  // Health of 100000 keeps the weapon standing through any number of bites or strikes in a test.
  t->hp = 100000;
  return t;
}

// A rider `dx` pixels behind a weapon, in the column after it; shots at it
// never bring it to its plain form's health.
std::shared_ptr<TEnemyAnim> riderBehind(int kind, const TTrapAnim& t, float dx) {
  auto e = ff::walker(kRow, kind, t.x + dx);
  // Both hp and maxhp are raised, so no damage brings the rider down to kPlainHp, which would make
  // it dismount before it meets the weapon.
  e->hp = e->maxhp = 100000;
  return e;
}

// A record of one step: the state and frame before it, how far the boar moved left, and whether
// its kind changed during it.
struct Move {
  int state, frame;
  float dx;        // pixels moved left in the step
  bool dismounted; // the step that made it its plain form
};
// Steps until `done`; each step's state and frame before it, and the move.
std::vector<Move> watch(const std::function<bool()>& step, TEnemyAnim& e, const std::function<bool()>& done,
                        int max) {
  std::vector<Move> out;
  for (int n = 0; n < max && !done(); ++n) {
    // dx holds the x before the step and becomes the distance afterwards. For example, 500 before
    // and 480 after gives 20.
    const Move m{e.state, static_cast<int>(e.currFrame), e.x, false};
    const int kind = e.tipe;
    // A step that reports failure ends the record early.
    if (!step()) break;
    // A change of tipe marks the dismount step, so movingFrames can skip the shift that comes with
    // the change of form.
    out.push_back({m.state, m.frame, m.dx - e.x, e.tipe != kind});
  }
  return out;
}

// The frames of `state` on which it moved, and by how much each time.
std::vector<int> movingFrames(const std::vector<Move>& moves, int state, float step) {
  std::vector<int> frames;
  for (const Move& m : moves)
    if (m.state == state && m.dx != 0 && !m.dismounted) {
      frames.push_back(m.frame);
      EXPECT_FLOAT_EQ(m.dx, step) << "frame " << m.frame;
    }
  return frames;
}
// Whole numbers from `from` to `to`, both included, so span(3, 9) has seven entries.
std::vector<int> span(int from, int to) {
  std::vector<int> v;
  for (int f = from; f <= to; ++f) v.push_back(f);
  return v;
}

TEST(SkateBoardBoar, CrashesOnAnObstacleAndJumpsAnythingElse) {
  Harness h;
  ridersFight(h);
  // Each case puts a weapon of the given bag in column 5 and the Skate Board Boar dx px behind it.
  // At 80 px the weapon is still in reach, but at 81 px the boar rides on.
  struct Case {
    const char* what;
    int bag;
    float dx;
    int state;   // after its first update: 10 crash or jump, 1 rides on
    bool crash;
  } kCases[] = {
      {"a Cactus Holder", 584, 60, 10, true},
      {"a Radish Pole at rest", 571, 60, 10, true},
      {"a Star Fruit", 511, 60, 10, false},
      {"a Star Fruit 80 px ahead", 511, 80, 10, false},
      {"a Star Fruit 81 px ahead", 511, 81, 1, false},
      {"Prickly Grass", 588, 60, 1, false},
      {"Coconut Bowling", 595, 60, 1, false},
  };
  for (const Case& c : kCases) {
    ff::inChild(c.what, [&] {
      auto t = weapon(5, c.bag);
      auto e = riderBehind(333, *t, c.dx);
      // The rider must stand in column 6, just after the weapon.
      ASSERT_EQ(e->noKolom, 6);
      const float x0 = e->x;
      e->update();   // before the weapon's own frame changes it
      ASSERT_EQ(e->state, c.state);
      if (c.state == 1) {
        // Riding on, one update moves it left by exactly vx.
        EXPECT_FLOAT_EQ(x0 - e->x, e->vx) << "rides on";
        return;
      }
      // A crash leaves it resting and plays the beat sound. A jump keeps it acting normally and
      // plays the jump sound.
      EXPECT_EQ(e->stateact, c.crash ? ENEMY_ACT_RESTING : ENEMY_ACT_NORMAL);
      EXPECT_EQ(sndChannelSound(e->sfxkanal1), assetSlotValue(c.crash ? "skateboardBeat" : "skateboardJump"));
      // Stepping continues until it becomes the plain kind 334.
      auto moves = watch([&] { return h.step(); }, *e, [&] { return e->tipe == 334; }, 60);
      ASSERT_EQ(e->tipe, 334);
      // A jump moves 20 px on frames 3 to 9 (7 × 20 = 140) plus the 30 a crash also moves, 170 in
      // all. A crash has no moving frames in state 10.
      EXPECT_EQ(movingFrames(moves, 10, 20), c.crash ? std::vector<int>{} : span(3, 9));
      EXPECT_FLOAT_EQ(x0 - e->x, c.crash ? 30 : 170);
      EXPECT_EQ(e->state, 1);
      EXPECT_EQ(e->hp, kPlainHp) << "the plain form at its full health";
      EXPECT_EQ(e->stateact, ENEMY_ACT_NORMAL);
    });
  }
}

TEST(SkateBoardBoar, SpecialGameSevenReachesFartherAndJumpsShorter) {
  Harness h;
  ridersFight(h);
  struct Case {
    const char* what;
    bool special7;
    int bag;
    float dx;
    bool jumps;
    float landing;   // pixels left of where it started, as 334
  } kCases[] = {
      // A weapon stands on its column's right edge: the column after it
      // ends a few pixels past the usual reach.
      {"81 px ahead, usual reach", false, 511, 81, false, 0},
      {"81 px ahead, special game 7", true, 511, 81, true, 7 * 8 + 30},
      {"Coconut Bowling, special game 7", true, 595, 60, true, 7 * 8 + 30},
  };
  for (const Case& c : kCases) {
    ff::inChild(c.what, [&] {
      if (c.special7) {
        // Special game 7 is chosen through the global mode before the weapon and the rider are
        // made.
        currGameMode = MODE_SPECIALGAMES;
        currModeSpecial = MODE_SPECIAL_7;
      }
      auto t = weapon(5, c.bag);
      auto e = riderBehind(333, *t, c.dx);
      ASSERT_EQ(e->noKolom, 6);
      const float x0 = e->x;
      e->update();
      // At 81 px the usual reach misses but special game 7 reaches. Coconut Bowling, ridden past
      // in the usual game, is jumped here.
      ASSERT_EQ(e->state, c.jumps ? 10 : 1);
      if (!c.jumps) return;
      // The boar's own frame only: the special game's field runs its own ways.
      auto moves = watch([&] { return e->update(), true; }, *e, [&] { return e->tipe == 334; }, 60);
      ASSERT_EQ(e->tipe, 334);
      // Here the jump moves 8 px on frames 3 to 9: 7 × 8 = 56, plus 30, lands it 86 px to the
      // left.
      EXPECT_EQ(movingFrames(moves, 10, 8), span(3, 9));
      EXPECT_FLOAT_EQ(x0 - e->x, c.landing);
    });
  }
}

// The riders that lose their vehicle at their plain form's health or in the
// first three columns, and ride on at no health.
TEST(Riders, FallAtThePlainFormsHealthOrInTheFirstColumns) {
  Harness h;
  ridersFight(h);
  // Each rider kind with its plain kind and the imageBank slot it shows while it falls.
  struct Kind {
    int code, plain, fallSlot;
  } kKinds[] = {{333, 334, 7}, {382, 381, 10}, {352, 351, 7}, {391, 390, 7}};
  struct Case {
    const char* what;
    int hp, column;
    bool falls;
  } kCases[] = {
      {"at its plain form's health", kPlainHp, 8, true},
      {"one above it", kPlainHp + 1, 8, false},
      {"in column 2", kRiderHp, 2, true},
      {"in column 3", kRiderHp, 3, false},
      {"hit to -10", -10, 8, false},
  };
  // Every kind runs every case, each in its own child.
  for (const Kind& k : kKinds)
    for (const Case& c : kCases) {
      ff::inChild(std::to_string(k.code) + " " + c.what, [&] {
        // The boar stands 20 px right of the column's centre, still inside the column.
        auto e = ff::walker(kRow, k.code, cellX(c.column) + 20);
        ASSERT_EQ(e->noKolom, c.column);
        e->hp = c.hp;
        ASSERT_TRUE(h.step());
        ASSERT_TRUE(enemyAnim_List.contains(e.get())) << "no ordinary death on the vehicle";
        EXPECT_EQ(e->tipe, k.code);
        // A fall shows as state 7 after one step. Otherwise the boar keeps riding in state 1, even
        // at -10 health.
        EXPECT_EQ(e->state, c.falls ? 7 : 1);
        if (!c.falls) return;
        EXPECT_EQ(e->image, e->imageBank[k.fallSlot]);
        // The plain form comes up at full health, walking, on the row's ground line.
        ASSERT_GE(h.runUntil([&] { return e->tipe == k.plain; }, 80), 0);
        EXPECT_EQ(e->state, 1);
        EXPECT_EQ(e->hp, kPlainHp);
        EXPECT_FLOAT_EQ(e->y, rowLine(kRow));
      });
    }

  // Ridden on at no health, the vehicle is lost in column 2 and the plain
  // form starts whole.
  ff::inChild("a Spring Boar hit to -10", [&] {
    // Starting in column 3 at -10 health, it rides on until it reaches column 2 and falls there.
    auto e = ff::walker(kRow, 382, cellX(3) + 30);
    e->hp = -10;
    ASSERT_GE(h.runUntil([&] { return e->state != 1; }, 400), 0);
    EXPECT_EQ(e->noKolom, 2);
    EXPECT_EQ(e->state, 7);
    ASSERT_GE(h.runUntil([&] { return e->tipe == 381; }, 80), 0);
    EXPECT_EQ(e->hp, kPlainHp);
    EXPECT_EQ(e->state, 1);
  });

  // The explosion's burnt skull ends a rider.
  ff::inChild("burnt on its skateboard", [&] {
    auto e = ff::walker(kRow, 333, cellX(8));
    e->hp = -5;
    // With state 8 and negative health, the rider leaves the list within 80 steps instead of
    // turning into its plain form.
    e->state = 8;
    ASSERT_GE(h.runUntil([&] { return !enemyAnim_List.contains(e.get()); }, 80), 0);
  });
}

TEST(SpringBoar, BreaksOnAnObstacleAndBigJumpsTheRest) {
  Harness h;
  ridersFight(h);
  struct Case {
    const char* what;
    int bag;
    bool catapult;
    bool breaks;
  } kCases[] = {
      {"a Radish Pole", 571, false, true},  {"a Cactus Holder", 584, false, true},
      {"a catapult", 0, true, true},        {"a Star Fruit", 511, false, false},
      {"a Rattan Clamp", 561, false, false},
  };
  for (const Case& c : kCases) {
    ff::inChild(c.what, [&] {
      float tx = 0;
      // In catapult mode a TCatapult built by hand in column 5, with x 6 px past arrColX[6], is
      // the obstacle, and its x is used like a weapon's.
      if (c.catapult) {
        currGameMode = MODE_CATAPULT;
        auto cat = std::make_shared<TCatapult>();
        cat->noBaris = kRow;
        cat->noKolom = 5;
        cat->x = static_cast<float>(arrColX[6] + 6);
        catapult_List.addLast(cat);
        tx = cat->x;
      } else {
        tx = weapon(5, c.bag)->x;
      }
      // The Spring Boar stands 30 px behind the obstacle, with health too high to dismount.
      auto e = ff::walker(kRow, 382, tx + 30);
      e->hp = e->maxhp = 100000;
      ASSERT_EQ(e->noKolom, 6);
      const float x0 = e->x, y0 = e->y;
      e->update();
      // One update decides the outcome: state 2 breaks the spring, and state 3 is the big jump.
      ASSERT_EQ(e->state, c.breaks ? 2 : 3);
      // The catapult case runs only the boar's update and does not step the whole frame.
      auto stepper = [&] { return c.catapult ? (e->update(), true) : h.step(); };
      if (c.breaks) {
        // It lands a little lower on frame 16, then walks on from the row.
        std::vector<Move> moves = watch(stepper, *e, [&] { return e->y != y0; }, 40);
        ASSERT_FALSE(moves.empty());
        // The last step before y changes started on frame 16, and the drop is 6 px.
        EXPECT_EQ(moves.back().frame, 16);
        EXPECT_FLOAT_EQ(e->y, y0 + 6);
        ASSERT_GE(h.runUntil([&] { return e->tipe == 381; }, 60), 0);
        // The plain form appears where the rider stood, with no move left.
        EXPECT_FLOAT_EQ(e->x, x0);
        EXPECT_EQ(e->hp, kPlainHp);
        EXPECT_FLOAT_EQ(e->y, rowLine(kRow));
        return;
      }
      auto moves = watch(stepper, *e, [&] { return e->state != 3; }, 60);
      // The big jump moves 10 px on frames 24 to 31, so 8 × 10 = 80 px, and the boar stays kind
      // 382.
      EXPECT_EQ(movingFrames(moves, 3, 10), span(24, 31));
      EXPECT_EQ(e->state, 1);
      EXPECT_EQ(e->tipe, 382) << "bounces on";
      EXPECT_FLOAT_EQ(x0 - e->x, 80);
    });
  }
}

TEST(SpringBoar, BouncesOnItsStepFrames) {
  Harness h;
  ridersFight(h);
  auto e = ff::walker(kRow, 382, cellX(9));
  // Watched for 36 steps with a done condition that never holds.
  auto moves = watch([&] { return h.step(); }, *e, [] { return false; }, 36);
  std::vector<int> frames;
  for (const Move& m : moves)
    if (m.dx != 0) frames.push_back(m.frame);
  // Its bounce strip is 12 frames: it steps on 3-8 of each.
  std::vector<int> expected;
  // Three laps of the 12-frame strip give 6 moving frames each, 18 in all.
  for (int lap = 0; lap < 3; ++lap)
    for (int f = 3; f <= 8; ++f) expected.push_back(f);
  EXPECT_EQ(frames, expected);
}

TEST(ParachuteBoar, LandsInItsOwnRowThoughFrozenInTheAir) {
  Harness h;
  ridersFight(h);
  auto e = ff::walker(kRow, 362, cellX(8));
  e->y = -200;
  const float x0 = e->x;
  ASSERT_TRUE(h.step(5));
  // Starting 200 px above the top, it drops 8 px a step, so five steps give -200 + 40 = -160.
  EXPECT_FLOAT_EQ(e->y, -200 + 5 * 8);
  // A freeze high over another row holds it there.
  e->isFrozenWaterMelon = 1;
  // The large counter keeps the freeze from running out during the ten steps.
  e->delaySlowCounterWaterMelon = 1000;
  ASSERT_TRUE(h.step(10));
  EXPECT_FLOAT_EQ(e->y, -200 + 5 * 8);
  e->isFrozenWaterMelon = 0;
  // Both are cleared so it falls again.
  e->delaySlowCounterWaterMelon = 0;
  bool dropSound = false;
  ASSERT_GE(h.runUntil(
                [&] {
                  // The sound is checked on every step, because the test only needs it to have
                  // played at some step in state 10.
                  dropSound = dropSound || (e->state == 10 && sndChannelSound(e->sfxkanal1) ==
                                                                  assetSlotValue("skydivingDropDown"));
                  return e->tipe == 361;
                },
                200),
            0);
  EXPECT_TRUE(dropSound);
  // It lands in kRow on the ground line, 10 px right of where it started.
  EXPECT_EQ(e->noBaris, kRow);
  EXPECT_FLOAT_EQ(e->y, rowLine(kRow));
  EXPECT_FLOAT_EQ(e->x, x0 + 10);
  EXPECT_EQ(e->state, 1);
}

TEST(ParachuteBoar, DiesInTheAirAndIsNotSlowed) {
  Harness h;
  ridersFight(h);
  ff::inChild("slowed, its strip still moves a frame an update", [&] {
    auto e = ff::walker(kRow, 362, cellX(8));
    e->y = -200;
    // Even with the slow flag and a long counter set, four steps still move the strip to frame 4.
    e->isSlowPumkin = 1;
    e->delaySlowCounterPumkin = 1000;
    ASSERT_TRUE(h.step(4));
    EXPECT_EQ(e->currFrame, 4);
    EXPECT_FLOAT_EQ(e->y, -200) << "but it does not drift down";
  });
  ff::inChild("killed", [&] {
    auto e = ff::walker(kRow, 362, cellX(8));
    e->y = -100;
    // Killed in mid-air with an item drop set, it is removed within five more steps, plays the die
    // sound and clears itemDrop.
    e->itemDrop = 711;
    e->hp = 0;
    ASSERT_TRUE(h.step());
    ASSERT_GE(h.runUntil([&] { return !enemyAnim_List.contains(e.get()); }, 5), 0);
    EXPECT_EQ(sndChannelSound(e->sfxkanal1), assetSlotValue("pigDie"));
    EXPECT_EQ(e->itemDrop, 0) << "its drop fell";
  });
}

TEST(RocketBoar, CrashesOnTheCropHoversWoundedAndIsShotDown) {
  Harness h;
  ridersFight(h);
  ff::inChild("a crop in column 2 is destroyed outright", [&] {
    auto p = TPlantAnim::Generate(kRow, 2, 411, 1);
    // The crop is too strong to be bitten down, so only the crash can remove it.
    p->hp = 100000;
    auto e = ff::walker(kRow, 372, cellX(4));
    // The rocket attacks in state 4 in column 2, within 50 px of that column's left edge.
    ASSERT_GE(h.runUntil([&] { return e->state == 4; }, 200), 0);
    EXPECT_EQ(e->noKolom, 2);
    EXPECT_LE(e->x - arrColX[2], 50);
    int goneAt = -1;
    // The loop runs until the boar turns into kind 371, recording the frame the crop vanished on.
    for (int n = 0; n < 40 && e->tipe == 372; ++n) {
      const int f = static_cast<int>(e->currFrame);
      ASSERT_TRUE(h.step());
      if (goneAt < 0 && !plantAnim_List.contains(p.get())) goneAt = f;
      // No damage lands before frame 15, and the crop is gone whole on frame 15.
      if (f < 15) {
        EXPECT_EQ(p->hp, 100000) << "no bite";
      }
    }
    EXPECT_EQ(goneAt, 15);
    ASSERT_EQ(e->tipe, 371);
    EXPECT_EQ(e->state, 4) << "attacks on";
  });
  ff::inChild("below half it hovers at the line", [&] {
    auto e = ff::walker(kRow, 372, cellX(4));
    // Just under half the rider health: 29.
    e->hp = kRiderHp / 2 - 1;
    ASSERT_GE(h.runUntil([&] { return e->noKolom == 2 && e->x - arrColX[2] <= 50; }, 200), 0);
    const float x = e->x;
    // Once at the line, thirty steps leave x unchanged, as it hovers in state 1 as kind 372.
    ASSERT_TRUE(h.step(30));
    EXPECT_FLOAT_EQ(e->x, x);
    EXPECT_EQ(e->state, 1);
    EXPECT_EQ(e->tipe, 372);
  });
  struct Shot {
    const char* what;
    int hp;
  } kShots[] = {{"at its plain form's health", kPlainHp}, {"from full to -5 in one blow", -5}};
  for (const Shot& s : kShots) {
    ff::inChild(std::string("shot down ") + s.what, [&] {
      auto e = ff::walker(kRow, 372, cellX(8));
      // Whether at exactly the plain form's 20 or below zero in one blow, it falls in state 7 with
      // hp set to 0.
      e->hp = s.hp;
      ASSERT_TRUE(h.step());
      EXPECT_EQ(e->state, 7);
      EXPECT_EQ(e->hp, 0);
      EXPECT_EQ(sndChannelSound(e->sfxkanal1), assetSlotValue("roketDropDown"));
      ASSERT_GE(h.runUntil([&] { return e->tipe == 371; }, 40), 0);
      EXPECT_EQ(e->state, 1);
      EXPECT_EQ(e->hp, kPlainHp) << "the plain form at its full health";
    });
  }
}

TEST(StiltsBoar, StepsOverWeaponsAndJumpsOffBeforeAnObstacle) {
  Harness h;
  ridersFight(h);
  ff::inChild("a Star Fruit stepped over", [&] {
    auto t = weapon(5, 511);
    // 30 px behind a Star Fruit, it walks until it is 20 px past the weapon, still riding.
    auto e = riderBehind(352, *t, 30);
    ASSERT_GE(h.runUntil([&] { return e->x < t->x - 20; }, 400), 0);
    EXPECT_EQ(e->state, 1);
    EXPECT_EQ(e->tipe, 352);
  });
  ff::inChild("a Radish Pole", [&] {
    auto t = weapon(5, 571);
    auto e = riderBehind(352, *t, 30);
    const float x0 = e->x;
    // Before a Radish Pole, one update starts state 10, the jump off.
    e->update();
    ASSERT_EQ(e->state, 10);
    auto moves = watch([&] { return h.step(); }, *e, [&] { return e->tipe == 351; }, 60);
    // It moves 10 px on frames 5 to 10 (6 × 10 = 60), plus 70 more before it is plain kind 351,
    // 130 in all.
    EXPECT_EQ(movingFrames(moves, 10, 10), span(5, 10));
    EXPECT_FLOAT_EQ(x0 - e->x, 60 + 70);
    EXPECT_EQ(e->hp, kPlainHp);
  });
}

TEST(SurfboardBoar, BumpsOnATargetAndIsThrownBack) {
  Harness h;
  ridersFight(h);
  auto t = weapon(5, 511);
  auto e = riderBehind(391, *t, 70);
  const float x0 = e->x;
  // At 70 px behind the weapon, one update makes it bump: state 7 with the bump sound.
  e->update();
  ASSERT_EQ(e->state, 7);
  EXPECT_EQ(sndChannelSound(e->sfxkanal1), assetSlotValue("papanBentur"));
  std::vector<int> back;
  auto moves = watch([&] { return h.step(); }, *e, [&] { return e->tipe == 390; }, 60);
  // Thrown back, it moves 10 px right on each of frames 12 to 14 and ends 30 px right of its
  // start.
  for (const Move& m : moves)
    if (m.state == 7 && m.dx != 0) {
      back.push_back(m.frame);
      EXPECT_FLOAT_EQ(m.dx, -10);
    }
  EXPECT_EQ(back, span(12, 14));
  EXPECT_FLOAT_EQ(e->x, x0 + 30);
  EXPECT_EQ(e->hp, kPlainHp);
}

TEST(TridentBoar, TunnelsOnceUnderTheWeapons) {
  Harness h;
  ridersFight(h);
  auto digIn = [&](TEnemyAnim& e) {
    // Shared dig-in: one update starts state 11 with stateact 11 and the drill sound. By state 12
    // it has moved 100 px left and counts as column 11.
    e.update();
    ASSERT_EQ(e.state, 11);
    EXPECT_EQ(e.stateact, 11);
    EXPECT_EQ(sndChannelSound(e.sfxkanal1), assetSlotValue("drillInToGround"));
    const float x = e.x;
    ASSERT_GE(h.runUntil([&] { return e.state == 12; }, 40), 0);
    EXPECT_FLOAT_EQ(e.x, x - 100);
    EXPECT_EQ(e.noKolom, 11);
  };
  ff::inChild("under every weapon, up at column 3 before a crop", [&] {
    // A weapon stands in column 8 and a crop in column 1, and the boar starts in column 12.
    auto t = weapon(8, 511);
    auto p = TPlantAnim::Generate(kRow, 1, 411, 1);
    p->hp = 100000;
    auto e = ff::walker(kRow, 341, cellX(12));
    e->hp = e->maxhp = 100000;
    digIn(*e);
    const float x = e->x;
    ASSERT_TRUE(h.step());
    EXPECT_FLOAT_EQ(x - e->x, 5) << "vx2 an update";
    // It comes up in state 13 in column 3, two columns before the crop, and the weapon it passed
    // under is unharmed.
    ASSERT_GE(h.runUntil([&] { return e->state != 12; }, 400), 0);
    EXPECT_EQ(e->state, 13);
    EXPECT_EQ(e->noKolom, 3);
    EXPECT_EQ(t->hp, 100000);
    ASSERT_GE(h.runUntil([&] { return e->state == 1; }, 40), 0);
    // stateact is still 11 after coming up. Moved back to column 12 below, the boar stays in state
    // 1.
    EXPECT_EQ(e->stateact, 11);
    // Back in column 12 it never digs again.
    e->x = cellX(12);
    // The column is recomputed by hand after x is moved.
    e->updateNomorKolom();
    ASSERT_TRUE(h.step());
    EXPECT_EQ(e->state, 1);
  });
  ff::inChild("up at column 2 with nothing before it", [&] {
    auto e = ff::walker(kRow, 341, cellX(12));
    digIn(*e);
    ASSERT_GE(h.runUntil([&] { return e->state != 12; }, 400), 0);
    EXPECT_EQ(e->state, 13);
    // With nothing ahead it comes up one column further on, in column 2.
    EXPECT_EQ(e->noKolom, 2);
  });
  // Underground, only two weapons matter; each held in its state, as the
  // boar's own frames run.
  struct Meeting {
    const char* what;
    int bag;
    // hold forces the weapon's state on every update. Only the boar's update runs, so nothing else
    // changes that state.
    std::function<void(TTrapAnim&)> hold;
    bool comesUp;
  } kMeetings[] = {
      {"a thrusting Radish Pole blocks it", 571, [](TTrapAnim& t) { t.stateact = 2524; }, true},
      {"a Carrot Missile in flight is drilled through", 581, [](TTrapAnim& t) { t.state = 6; }, false},
  };
  for (const Meeting& m : kMeetings) {
    ff::inChild(m.what, [&] {
      auto t = weapon(8, m.bag);
      auto e = ff::walker(kRow, 341, cellX(12));
      e->hp = e->maxhp = 100000;
      digIn(*e);
      // The loop stops when the boar leaves state 12, when the weapon leaves the list, or after
      // 200 updates.
      for (int n = 0; n < 200 && e->state == 12 && trapAnim_List.contains(t.get()); ++n) {
        m.hold(*t);
        e->update();
      }
      // A thrusting Radish Pole brings the boar up within 80 px of it with the radish beat sound.
      // A Carrot Missile in flight is removed, and the boar stays underground in its column.
      EXPECT_EQ(e->state, m.comesUp ? 13 : 12);
      EXPECT_EQ(trapAnim_List.contains(t.get()), m.comesUp);
      if (m.comesUp) {
        EXPECT_EQ(sndChannelSound(e->sfxkanal1), assetSlotValue("drillBeatRadish"));
        EXPECT_LE(e->x - t->x, 80);
        EXPECT_GE(e->noKolom, 8);
      } else {
        EXPECT_EQ(e->noKolom, 8) << "in the missile's column";
      }
    });
  }
}

// A Rolling Boar come in as the waves bring it: rolling, lifted off its
// ground line.
std::shared_ptr<TEnemyAnim> roller(float x) {
  auto e = ff::walker(kRow, 383, x);
  // Kind 383 is put into state 3 with its strip, and its ground line is saved in yAwal before it
  // is lifted 65 px above it.
  e->state = 3;
  setEnemyStrip(*e, 3);
  e->yAwal = e->y;
  e->y -= 65;
  return e;
}

TEST(RollingBoar, RollsAtItsSecondSpeedWithNothingInRange) {
  Harness h;
  ridersFight(h);
  auto e = roller(cellX(11));
  const float y = e->y;
  // On each of 20 steps it moves 4 px left and its roll angle drops 4 degrees.
  for (int n = 1; n <= 20; ++n) {
    const float x = e->x, turn = e->currRotationGelinding;
    ASSERT_TRUE(h.step());
    ASSERT_EQ(e->state, 3);
    EXPECT_FLOAT_EQ(x - e->x, 4) << "vx2 an update";
    EXPECT_FLOAT_EQ(turn - e->currRotationGelinding, 4) << "and as many degrees";
  }
  // It stays at the lifted height throughout.
  EXPECT_FLOAT_EQ(e->y, y);
  EXPECT_EQ(sndChannelSound(e->sfxkanal1), assetSlotValue("rollingDown"));
  // Killed rolling, it dies on its ground line.
  e->hp = 0;
  ASSERT_TRUE(h.step());
  EXPECT_EQ(e->state, 7);
  EXPECT_FLOAT_EQ(e->y, e->yAwal);
  EXPECT_FLOAT_EQ(e->currRotationGelinding, 0);
}

TEST(RollingBoar, StrikesFromThreeColumnsThenTwoThenCloseAndRests) {
  Harness h;
  ridersFight(h);
  auto t = weapon(5, 511);
  auto e = roller(cellX(11));
  e->hp = e->maxhp = 100000;
  // Rolling stops for state 4 in column 8, three columns before the weapon in column 5.
  ASSERT_GE(h.runUntil([&] { return e->state != 3; }, 200), 0);
  EXPECT_EQ(e->state, 4);
  EXPECT_EQ(e->noKolom, 8) << "exactly three columns before the weapon";
  EXPECT_FLOAT_EQ(e->y, e->yAwal) << "on its ground line";
  EXPECT_FLOAT_EQ(e->currRotationGelinding, 0);
  // Each blow: the strike state and frame it came on, and the distance.
  struct Blow {
    int state, frame, columns;
    // The defaulted == compares state, frame and columns member by member.
    bool operator==(const Blow&) const = default;
  };
  std::vector<Blow> blows;
  int restSteps = 0;
  bool walked = false;
  // The loop runs until four blows or 600 steps. Each drop in the weapon's hp is one blow of
  // exactly e->att.
  for (int n = 0; n < 600 && blows.size() < 4; ++n) {
    const int state = e->state, frame = static_cast<int>(e->currFrame), hp = t->hp;
    ASSERT_TRUE(h.step());
    if (t->hp != hp) {
      EXPECT_EQ(hp - t->hp, e->att);
      blows.push_back({state, frame, e->noKolom - t->noKolom});
    }
    walked = walked || e->state == 1;
    // Steps spent resting in state 0 after the third blow are counted.
    if (blows.size() == 3 && e->state == 0) {
      ++restSteps;
      EXPECT_EQ(e->stateact, ENEMY_ACT_RESTING);
    }
  }
  ASSERT_EQ(blows.size(), 4u);
  // The first blow comes from 3 columns in state 4 on frame 21, and the second from 2 columns in
  // state 5 on frame 18. After that come close blows in state 6 on frame 18.
  EXPECT_EQ(blows[0], (Blow{4, 21, 3}));
  EXPECT_EQ(blows[1], (Blow{5, 18, 2}));
  EXPECT_EQ(blows[2].state, 6);
  EXPECT_EQ(blows[2].frame, 18);
  EXPECT_LE(blows[2].columns, 1);
  EXPECT_EQ(blows[3].state, 6) << "close again after its rest";
  EXPECT_TRUE(walked) << "nearer on foot between strikes";
  // The rest lasts tembakTime steps, give or take one.
  EXPECT_GE(restSteps, static_cast<int>(e->tembakTime));
  EXPECT_LE(restSteps, static_cast<int>(e->tembakTime) + 1);
}

}  // namespace riding_boars_test
