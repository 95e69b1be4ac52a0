// The demonstration field's Snow Pumpkin burst, the Tree Convolution's scene
// and the growth of the demonstration crops, on the real driver: the scene
// built for the reward, its panel shown, updateNewItemDemo each frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/new_item.h"
#include "battle/plants/falling_armour.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "demo/demo_boars.h"
#include "demo/demo_fixture.h"
#include "demo/new_item_demo.h"
#include "platform/headless/headless.h"
#include "platform/snd.h"
#include "shell/balloons.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace demo_pumpkin_tree_crops_test {

// Walks the demonstration's boar list and returns the first boar whose id matches, or null when
// none does; callers that go on to dereference it rely on the scene having built that id.
std::shared_ptr<TEnemyAnim> demoBoarWithId(int id) {
  for (auto e : nitm_EnemyAnim_List)
    if (e->id == id) return e;
  return nullptr;
}

// A boar put on a cell of the demonstration field, its clock seen.
void standOn(TEnemyAnim& e, int row, int column) {
  e.noBaris = row;
  e.noKolom = column;
  // The boar's x is put 60 px right of its column's line in arrColXNitm, the demonstration grid's
  // own column lines, so that x agrees with the column just written.
  e.x = arrColXNitm[column] + 60.0f;
  // The boar's clock is set to the demonstration world's current seconds, so its own timing starts
  // from the scene's time and not from whatever value it held before.
  e.currWaktuGame = demoWorld.waktuGame;
}

// Each case runs in a child of its own with a freshly opened scene; a struck boar loses half the
// burst's attack and takes the pumpkin's slow, and every other boar keeps both its hp and its slow
// state.
TEST(DemoSnowPumpkinBurst, SlowsItsBlockAtHalfItsAttack) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The scene's nine Sword Boars stand on rows 0-2, columns 2-4; ids 1-9
  // row by row. The burst lands on the centre boar's cell (1, 3).
  struct Case {
    const char* what;
    int id, row, column;
    int slowed, frozen;   // before the burst
    // Whether this single burst should take 4 hp from the boar and start its slow.
    bool struck;
  } cases[] = {
      {"its own cell", 5, 1, 3, 0, 0, true},
      {"a corner of its block", 1, 0, 2, 0, 0, true},
      {"the next column", 6, 1, 4, 0, 0, true},
      {"already slowed", 4, 1, 2, 1, 0, false},
      {"frozen by a tomato", 8, 2, 3, 0, 1, false},
      {"two columns off", 3, 0, 1, 0, 0, false},
  };
  for (const Case& c : cases)
    ff::inChild(c.what, [&] {
      ff::runningBattle(MODE_BATTLE, 4, 1);
      // The scene is opened and then updated once, so its nine boars and its weapons are already
      // in the demonstration lists before the case moves any of them.
      ff::openDemoScene(592);
      updateNewItemDemo();
      auto boar = demoBoarWithId(c.id);
      ASSERT_TRUE(boar);
      // The pumpkin's own throws are out of this: only the burst strikes.
      for (auto t : nitm_TrapAnim_List) t->tembakCounter = 1000;
      // Boar 3 is set on (1, 1), in the burst's row and two columns to its left, rather than on
      // the table's (0, 1); the table's row and column are used only for the other cases.
      if (c.id == 3) {
        standOn(*boar, 1, 1);
      } else {
        standOn(*boar, c.row, c.column);
      }
      boar->isSlowPumkin = c.slowed;
      // An already-slowed boar is given a slow counter of 1.0 that is still running; every other
      // boar is given 0.
      boar->delaySlowCounterPumkin = c.slowed ? 1.0f : 0.0f;
      // A tomato freeze is expressed as 5.0 seconds left on the tomato's frozen counter.
      boar->delayFrozenCounterTomato = c.frozen ? 5.0f : 0.0f;
      // The burst is made directly on the centre cell (1, 3), and the weapon it creates must carry
      // tipe 229.
      auto burst = generateDemoTrap(1, 3, 529, 1);
      ASSERT_EQ(burst->tipe, 229);
      burst->att = 9;   // halved to 4
      const int hp = boar->hp;
      updateNewItemDemo();
      // This single update applies the burst: a struck boar drops from hp to hp - 4, since the
      // burst's attack of 9 is halved to 4, and every other boar keeps exactly the hp it had.
      EXPECT_EQ(boar->hp, c.struck ? hp - 4 : hp);
      if (c.struck) {
        EXPECT_EQ(boar->isSlowPumkin, 1);
        // A struck boar's slow counter restarts at that boar's full slow time.
        EXPECT_FLOAT_EQ(boar->delaySlowCounterPumkin, boar->delaySlowTimePumkin);
      } else {
        // A boar that is not struck keeps the slow flag it had: 1 for the boar that was already
        // slowed, 0 for the rest.
        EXPECT_EQ(boar->isSlowPumkin, c.slowed);
      }
    });
  // Here the burst lands in column 1 and the boar stands one column to its left in column 0, yet
  // it still loses 4 hp; the burst must then leave the list once it has played.
  ff::inChild("a boar at column 0 left of a burst in column 1, and the burst goes", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 1);
    ff::openDemoScene(592);
    updateNewItemDemo();
    for (auto t : nitm_TrapAnim_List) t->tembakCounter = 1000;
    auto boar = demoBoarWithId(4);
    standOn(*boar, 1, 0);
    auto burst = generateDemoTrap(1, 1, 529, 1);
    burst->att = 9;
    const int hp = boar->hp;
    updateNewItemDemo();
    EXPECT_EQ(boar->hp, hp - 4) << "the battle's burst leaves column 0 out";
    // The loop runs until the burst is no longer listed, and stops after 60 frames, so a burst
    // that never ends makes the check below fail instead of hanging the test.
    for (int f = 0; f < 60 && nitm_TrapAnim_List.contains(burst.get()); ++f) updateNewItemDemo();
    EXPECT_FALSE(nitm_TrapAnim_List.contains(burst.get())) << "played once and gone";
  });
  // No weapon is forced in this case: the scene runs on its own for up to 400 frames until the
  // pumpkin's throw produces a burst of tipe 229.
  ff::inChild("the pumpkin's own throw bursts on boar 5", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 1);
    ff::openDemoScene(592);
    std::vector<int> hpBefore;
    for (auto e : nitm_EnemyAnim_List) hpBefore.push_back(e->maxhp);
    bool burst = false;
    for (int f = 0; f < 400 && !burst; ++f) {
      updateNewItemDemo();
      // The flag is kept once it is set, so the loop stops at the end of the first frame in which
      // any weapon of tipe 229 is listed.
      for (auto t : nitm_TrapAnim_List) burst = burst || t->tipe == 229;
    }
    ASSERT_TRUE(burst);
    // One more frame is run so that the burst just found has struck before the slow flags are
    // counted.
    updateNewItemDemo();
    // The centre boar was slowed by the throw itself; its neighbours by the burst.
    EXPECT_EQ(demoBoarWithId(5)->isSlowPumkin, 1);
    int slowed = 0;
    for (auto e : nitm_EnemyAnim_List) slowed += e->isSlowPumkin;
    // A count above 1 means that at least one boar other than boar 5 was slowed.
    EXPECT_GT(slowed, 1);
  });
}

// The vine catches a Trident that is underground (state 12) in column 1 or 2 and brings it up to
// the surface; a Trident in column 6, or one still digging in (state 11), is left in its state.
TEST(DemoTreeConvolution, BringsUpATunnellingTridentInItsReach) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  struct Case {
    const char* what;
    int column, state, stateact;
    bool caught;
  } cases[] = {
      {"underground two columns ahead", 2, 12, 11, true},
      {"underground next to it", 1, 12, 11, true},
      {"underground out of its reach", 6, 12, 11, false},
      {"still digging in", 2, 11, 11, false},
  };
  for (const Case& c : cases)
    ff::inChild(c.what, [&] {
      ff::runningBattle(MODE_BATTLE, 4, 4);
      ff::openDemoScene(593);
      updateNewItemDemo();
      // The scene's first weapon must have tipe 293; the test uses it as the vine.
      auto vine = nitm_TrapAnim_List.first();
      ASSERT_EQ(vine->tipe, 293);
      auto trident = generateDemoBoar(1, c.column, 341, 0, 0, 0, 0, demoWorld);
      trident->state = c.state;
      trident->stateact = c.stateact;
      // The animation strip is set to match the forced state, so the Trident's frame 3 belongs to
      // the state the vine reads.
      setEnemyStrip(*trident, c.state);
      // The frame is set to 3, not 0, so that a catch, which restarts the frame at 0, can be seen.
      trident->currFrame = 3;
      standOn(*trident, 1, c.column);
      // In column 1 the Trident is moved to 40 px right of the vine, replacing the x that standOn
      // gave it.
      if (c.column == 1) trident->x = vine->x + 40.0f;
      vine->tembakCounter = 0;
      // With the firing counter at 0 and the vine in state 0, this one direct update of the vine
      // is enough for it to act.
      vine->state = 0;
      vine->update();
      if (!c.caught) {
        EXPECT_EQ(trident->state, c.state);
        return;
      }
      // A caught Trident comes out in state 13 with stateact 2511, and its frame restarts at 0.
      EXPECT_EQ(trident->state, 13);
      EXPECT_EQ(trident->stateact, 2511);
      EXPECT_EQ(trident->currFrame, 0);
      // It comes up there and walks on, never to tunnel again.
      for (int f = 0; f < 200 && trident->state == 13; ++f) updateNewItemDemo();
      // Once it has surfaced, the Trident walks again in state 1 with stateact 11.
      EXPECT_EQ(trident->state, 1);
      EXPECT_EQ(trident->stateact, 11);
      // Its column is at most the column it was caught in, so it has not moved right of where it
      // was caught.
      EXPECT_LE(trident->noKolom, c.column);
    });
}

TEST(DemoTreeConvolution, TheScenePlaysItsBoarsInTurn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 4, 4);
  ff::openDemoScene(593);
  // The list starts with the scene's opening step; each later entry is added only when the step
  // changes.
  std::vector<int> steps{bgPanelNewItem.urutanTampil};
  std::vector<int> shown;
  // The loop stops once 8 steps have been recorded, or after 30000 frames if the scene stalls.
  for (int f = 0; f < 30000 && steps.size() < 8; ++f) {
    updateNewItemDemo();
    // At each change of step, every boar that is drawn and not in state 0 is recorded, so the
    // shown list pairs each change with the boars on the field at that moment.
    if (bgPanelNewItem.urutanTampil != steps.back()) {
      steps.push_back(bgPanelNewItem.urutanTampil);
      for (auto e : nitm_EnemyAnim_List)
        if (e->isDraw == 1 && e->state != 0) shown.push_back(e->tipe);
    }
  }
  // The first boar's entry takes the scene from its opening step 3 to 1.
  EXPECT_EQ(steps, (std::vector<int>{3, 1, 2, 4, 5, 6, 3, 1}));
  // There are seven tipes for seven changes, so exactly one boar is drawn and active at each
  // change; the cycle ends on 332, the boar it began with.
  EXPECT_EQ(shown, (std::vector<int>{332, 322, 376, 379, 389, 393, 332}));
}

// --- the demonstration crops ------------------------------------------------------------

// The fertilizer scene's first crop, with the hint balloons the panel gives
// the demonstration crops when it opens.
std::shared_ptr<TPlantAnim> sceneCrop(int season, int level) {
  ff::runningBattle(MODE_BATTLE, season, level);
  ff::openDemoScene(611);
  newItem.panelTampil();
  bgPanelNewItem.isMuncul = 1;
  // The function returns the first crop in the demonstration list, or null if the scene has made
  // none.
  return nitm_PlantAnim_List.first();
}

// The lookup matches a balloon to a crop by row and column only, and returns the first balloon on
// that cell or null.
std::shared_ptr<TBallonTextPlant> balloonOf(const TPlantAnim& p) {
  for (auto b : nitm_BallonTextPlant_List)
    if (b->noBaris == p.noBaris && b->noKolom == p.noKolom) return b;
  return nullptr;
}

// Each case is a season and level of the battle; the level's rule decides whether the regrowing
// crop grows on or stops and asks for a tool.
TEST(DemoCrops, GrowByTheLevelJustWon) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // A regrowing crop that needs more: the rule of the level names the tool.
  struct Case {
    int season, level, tool;   // 0: none, it grows on
  } cases[] = {
      {1, 5, 0}, {2, 3, 671}, {2, 10, 611}, {3, 4, 611}, {3, 10, 681}, {4, 2, 681}, {5, 4, 0},
  };
  for (const Case& c : cases)
    ff::inChild(std::to_string(c.season) + "-" + std::to_string(c.level), [&] {
      auto crop = sceneCrop(c.season, c.level);
      ASSERT_TRUE(crop);
      // The crop is forced to the middle of its growth, at frame 6 of 14 with no growth counted
      // yet and needMoreWater set to 1, so that a single update decides between the two outcomes.
      crop->state = 3;
      crop->stateact = 4;
      crop->currFrame = 6;
      crop->maxFrame = 14;
      crop->growCounter = 0;
      crop->needMoreWater = 1;
      updateNewItemDemo();
      if (c.tool == 0) {
        // With no tool named, the crop stays in state 3 and moves one frame forward, from 6 to 7.
        EXPECT_EQ(crop->state, 3);
        EXPECT_EQ(crop->currFrame, 7);
      } else {
        // With a tool named, the crop drops to state 1 and records the level's tool code in
        // toolDibutuhkan.
        EXPECT_EQ(crop->state, 1);
        EXPECT_EQ(crop->toolDibutuhkan, c.tool);
      }
    });
}

TEST(DemoCrops, ACropWithoutRegrowthLeavesAfterItsHarvestWithItsSoundAndBalloon) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  auto crop = sceneCrop(1, 5);
  ASSERT_TRUE(crop);
  ASSERT_TRUE(balloonOf(*crop));
  // The battle's crop count is saved so the test can show that removing the demonstration crop
  // leaves the battle's list alone.
  const int battleCrops = plantAnim_List.count();
  crop->hp = crop->maxhp;
  // With reHarvestTime at 0 the crop has no regrowth, so a harvest removes it.
  crop->reHarvestTime = 0;
  // The channel is stopped first, so the playing check below can only be satisfied by a sound
  // started by the leaving.
  sndStopChannel(crop->sfxkanal1);
  // Calling changeState(4) directly harvests the crop, which removes it from the demonstration
  // list together with its balloon.
  crop->changeState(4);
  EXPECT_FALSE(nitm_PlantAnim_List.contains(crop.get()));
  EXPECT_FALSE(balloonOf(*crop)) << "its balloon goes with it";
  EXPECT_TRUE(sndChannelPlaying(crop->sfxkanal1));
  EXPECT_EQ(sndChannelSound(crop->sfxkanal1), soundPlantDie) << "unhurt, it still sounds its leaving";
  // The battle's own crop list keeps the same count it had before the harvest.
  EXPECT_EQ(plantAnim_List.count(), battleCrops);
}

// The balloon shows for each case except step 2 of level 2-10 and step 2 of level 4-2.
TEST(DemoCrops, TheFirstWaterHintOfTheFertilizerAndBugSprayRules) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  struct Case {
    int season, level, stepTumbuh;
    int shown;
  } cases[] = {
      {2, 10, 2, 0}, {2, 10, 1, 1}, {4, 2, 2, 0}, {3, 4, 1, 1}, {2, 3, 2, 1}, {1, 5, 2, 1},
  };
  for (const Case& c : cases)
    ff::inChild(std::to_string(c.season) + "-" + std::to_string(c.level) + " step " + std::to_string(c.stepTumbuh),
                [&] {
                  auto crop = sceneCrop(c.season, c.level);
                  ASSERT_TRUE(crop);
                  auto balloon = balloonOf(*crop);
                  ASSERT_TRUE(balloon);
                  // The balloon is hidden before the update, so its isDraw afterwards comes from
                  // this single update alone.
                  balloon->isDraw = 0;
                  crop->state = 1;
                  crop->stepTumbuh = c.stepTumbuh;
                  updateNewItemDemo();
                  EXPECT_EQ(balloon->isDraw, c.shown);
                });
}

TEST(DemoCrops, CountTheDemonstrationClockWhileThePanelIsOpen) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  auto crop = sceneCrop(1, 5);
  // The panel must be drawn; the message names it as the panel that stops the battle's crops.
  ASSERT_EQ(newItem.isDraw, 1) << "the panel that stops the battle's crops";
  auto hidden = nitm_PlantAnim_List.last();
  // The last crop is hidden so the test can compare a hidden crop with a shown one under the same
  // clock.
  hidden->isDraw = 0;
  for (auto p : {crop, hidden}) {
    p->state = 3;
    p->stateact = 0;
    p->stepTumbuh = 2;
    p->currFrame = 5;
    p->maxFrame = 13;
    // Both crops start at frame 5 of 13 with growCounter at 1.5.
    p->growCounter = 1.5f;
  }
  const float battleSeconds = timerGame.waktuGame, second = demoWorld.waktuGame;
  int frames = 0;
  // Frames are counted until the demonstration clock changes, with a cap of 40; the shown crop
  // must hold frame 5 on every one of those frames.
  for (; frames < 40 && demoWorld.waktuGame == second; ++frames) {
    updateNewItemDemo();
    ASSERT_EQ(crop->currFrame, 5) << "no demonstration second yet";
  }
  // The demonstration second falls on the 19th update, and the crop is still at frame 5 during
  // that update.
  EXPECT_EQ(frames, 19);
  updateNewItemDemo();
  EXPECT_EQ(crop->currFrame, 6);
  // On the next update the shown crop sees that second: 1.5 - 1 leaves 0.5 on its counter, and it
  // grows one frame, from 5 to 6.
  EXPECT_FLOAT_EQ(crop->growCounter, 0.5f);
  EXPECT_EQ(hidden->currFrame, 5) << "a hidden crop waits";
  // The battle's own clock has not moved at all while the panel played.
  EXPECT_FLOAT_EQ(timerGame.waktuGame, battleSeconds);
}

// --- the drawing order of the scenes ----------------------------------------------------

// The demonstration boar drawn by a record of this frame, else null.
std::shared_ptr<TEnemyAnim> boarDrawnBy(const hl::DrawRecord& r) {
  // A record matches a boar only when it is an image record carrying the boar's picture and the
  // boar's exact x and y; everything else yields null.
  for (auto e : nitm_EnemyAnim_List)
    if (r.kind == hl::Draw::Image && r.image == e->image && r.x == e->x && r.y == e->y) return e;
  return nullptr;
}

// One frame of the scene; the records it drew.
std::vector<hl::DrawRecord> demoFrame() {
  // The count of records before the update marks where this frame's records begin; the records
  // from that index to the end are the ones this frame drew.
  const size_t before = hl::current().size();
  updateNewItemDemo();
  return {hl::current().begin() + static_cast<long>(before), hl::current().end()};
}

TEST(DemoDrawing, TheSnowPumpkinsBoarsRowByRow) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 4, 1);
  ff::openDemoScene(592);
  // Five frames are run so the scene's boars are drawn before their order in the list is changed.
  for (int f = 0; f < 5; ++f) updateNewItemDemo();
  // Built row by row in list order; put last in the list, a row-0 boar is
  // still drawn before those of rows 1 and 2.
  auto first = nitm_EnemyAnim_List.first();
  // The first boar, which is on row 0, is moved to the end of the list.
  nitm_EnemyAnim_List.remove(first.get());
  nitm_EnemyAnim_List.addLast(first);
  std::vector<int> rows;
  for (const auto& r : demoFrame())
    if (auto e = boarDrawnBy(r)) rows.push_back(e->noBaris);
  // The nine boars are drawn three to a row, in row order, even though the list no longer holds
  // them in that order.
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
}

TEST(DemoDrawing, TheTurnipUnderItsBoarsUntilItGoesOff) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 2, 6);
  ff::openDemoScene(583);
  auto turnip = nitm_TrapAnim_List.first();
  // The scene's first weapon must have tipe 283; the test uses it as the turnip.
  ASSERT_EQ(turnip->tipe, 283);
  // Where its picture stands in a frame's records against the boars', and
  // how often it is drawn.
  struct Seen {
    int turnipDraws = 0;
    bool beforeBoars = false, afterBoars = false;
  };
  // The lambda counts how many times the turnip's picture, matched by image and x, appears among
  // the records, and whether each appearance comes before the first boar record or after one.
  auto look = [&](const std::vector<hl::DrawRecord>& records) {
    Seen s;
    int boarsSeen = 0;
    for (const auto& r : records) {
      if (boarDrawnBy(r)) ++boarsSeen;
      if (r.kind == hl::Draw::Image && r.image == turnip->image && r.x == turnip->x) {
        ++s.turnipDraws;
        if (boarsSeen == 0) s.beforeBoars = true;
        else s.afterBoars = true;
      }
    }
    return s;
  };
  int buried = 0, goneOff = 0;
  // The loop stops after three frames in which the turnip has gone off, or after 2000 frames.
  for (int f = 0; f < 2000 && goneOff < 3; ++f) {
    const int stateBefore = turnip->state;
    const auto records = demoFrame();
    // Frames in which the turnip is hidden, or in which no boars are left, are skipped and not
    // judged.
    if (turnip->isDraw != 1 || nitm_EnemyAnim_List.empty()) continue;
    const Seen s = look(records);
    SCOPED_TRACE(f);
    EXPECT_LE(s.turnipDraws, 1) << "one update a frame";
    // While the turnip is buried, in state 0 both before and after the frame, it must be drawn
    // before every boar.
    if (stateBefore == 0 && turnip->state == 0 && s.turnipDraws == 1) {
      EXPECT_TRUE(s.beforeBoars);
      ++buried;
    } else if (stateBefore != 0 && s.turnipDraws == 1) {
      EXPECT_TRUE(s.afterBoars);
      ++goneOff;
    }
  }
  EXPECT_GT(buried, 0);
  EXPECT_EQ(goneOff, 3) << "it goes off when a boar comes";
}

// --- armour and riders in their scenes ----------------------------------------------

TEST(DemoArmour, TheTreeConvolutionScenesSpearBoar) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // At 1 hp the spear boar keeps tipe 332 until the vine strips it to 331; the strip happens in
  // column 3 and adds one piece to the battle's list.
  ff::inChild("at 1 hp it keeps its armour until the vine strips it", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 4);
    ff::openDemoScene(593);
    updateNewItemDemo();
    auto spear = nitm_EnemyAnim_List.first();
    ASSERT_EQ(spear->tipe, 332);
    // With hp at 1 the boar stays alive, so only the vine can change its tipe.
    spear->hp = 1;
    const int pieces = animAtributEnemy_List.count();
    int frames = 0;
    // The loop ends on the frame in which the tipe changes; up to that frame, every armoured frame
    // must find the boar in column 2 or beyond.
    for (; frames < 2000 && spear->tipe == 332; ++frames) {
      updateNewItemDemo();
      if (spear->tipe == 332) {
        ASSERT_GE(spear->noKolom, 2) << "armoured all the way to the vine's reach";
      }
    }
    EXPECT_EQ(spear->tipe, 331);
    EXPECT_EQ(spear->noKolom, 3) << "taken three columns ahead of the vine";
    EXPECT_EQ(animAtributEnemy_List.count(), pieces + 1) << "its hat falls in the battle's list";
    // The vine records the stripped boar's former tipe, 332, in tipeAccMusuh.
    EXPECT_EQ(nitm_TrapAnim_List.first()->tipeAccMusuh, 332);
  });
  ff::inChild("killed, it dies as its plain form and leaves the list", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 4);
    ff::openDemoScene(593);
    updateNewItemDemo();
    auto spear = nitm_EnemyAnim_List.first();
    // A single update at 0 hp turns the boar into tipe 331 and puts it in state 7.
    spear->hp = 0;
    updateNewItemDemo();
    EXPECT_EQ(spear->tipe, 331);
    EXPECT_EQ(spear->state, 7);
    // The scene is run for up to 300 frames until the dying boar is no longer listed.
    for (int f = 0; f < 300 && nitm_EnemyAnim_List.contains(spear.get()); ++f) updateNewItemDemo();
    EXPECT_FALSE(nitm_EnemyAnim_List.contains(spear.get()));
    // The boar's death leaves isBattleStop at 0.
    EXPECT_EQ(isBattleStop, 0);
  });
}

TEST(DemoArmour, TheCactusScenesSkateBoardBoarRidesOnWithNoHealth) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 2, 8);
  ff::openDemoScene(584);
  updateNewItemDemo();
  auto skater = nitm_EnemyAnim_List.first();
  ASSERT_EQ(skater->tipe, 333);
  // The skater's hp is set below zero, and over the next 40 frames it keeps tipe 333, stays out of
  // state 7, moves left and stays listed.
  skater->hp = -5;
  const float x0 = skater->x;
  for (int f = 0; f < 40; ++f) updateNewItemDemo();
  EXPECT_EQ(skater->tipe, 333) << "still on its board";
  EXPECT_NE(skater->state, 7);
  EXPECT_LT(skater->x, x0) << "it walks on";
  EXPECT_TRUE(nitm_EnemyAnim_List.contains(skater.get()));
}

// Each case's tool code is also the scene code that is opened, and the case lists the cells in the
// order the tool must tend them.
TEST(DemoCrops, TheFertilizerAndBugSprayScenesTendEachCropInTurnAndReplay) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  using Cell = std::pair<int, int>;
  struct Case {
    int season, level, tool;
    std::vector<Cell> cells;
  } cases[] = {
      {2, 10, 611, {{0, 2}, {1, 1}, {2, 1}}},
      {3, 10, 681, {{0, 2}, {1, 2}, {2, 1}}},
  };
  for (const Case& c : cases)
    ff::inChild(std::to_string(c.tool), [&] {
      ff::runningBattle(MODE_BATTLE, c.season, c.level);
      ff::openDemoScene(c.tool);
      newItem.panelTampil();
      bgPanelNewItem.isMuncul = 1;
      std::vector<Cell> tended;
      bool replayed = false;
      for (int f = 0; f < 1500 && !replayed; ++f) {
        // The step is read before the update, so a replay shows up as a step above 1 that becomes
        // 1 after it.
        const int step = bgPanelNewItem.noAdegan;
        updateNewItemDemo();
        for (auto a : nitm_AnimFarmTool_List)
          if (a->tipe == c.tool && a->currFrame == 1) {
            tended.push_back({a->noBaris, a->noKolom});
            // Its crop grows on; its hint goes as the tool works.
            for (auto p : nitm_PlantAnim_List)
              if (p->noBaris == a->noBaris && p->noKolom == a->noKolom) {
                EXPECT_EQ(p->state, 3);
              }
          }
        for (auto a : nitm_AnimFarmTool_List)
          if (a->currFrame == 12) {
            for (auto p : nitm_PlantAnim_List)
              if (p->noBaris == a->noBaris && p->noKolom == a->noKolom) {
                EXPECT_EQ(balloonOf(*p)->isDraw, 0);
              }
          }
        replayed = step > 1 && bgPanelNewItem.noAdegan == 1;
      }
      EXPECT_EQ(tended, c.cells);
      EXPECT_TRUE(replayed);
      // The replay leaves every crop harvested and waiting for the tool again.
      for (int f = 0; f < 3; ++f) updateNewItemDemo();
      for (auto p : nitm_PlantAnim_List) {
        EXPECT_EQ(p->state, 1);
        EXPECT_EQ(p->toolDibutuhkan, c.tool);
      }
    });
}

TEST(DemoCrops, ThePotScenesCropsGrowAndAskForWater) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The pot scene is opened through its own fixture and then treated the same way sceneCrop treats
  // the fertilizer scene.
  ff::openPotScene();
  newItem.panelTampil();
  bgPanelNewItem.isMuncul = 1;
  auto crop = nitm_PlantAnim_List.first();
  auto balloon = balloonOf(*crop);
  ASSERT_TRUE(balloon);
  bool hintDrawn = false;
  // Frames are searched, up to 400, for a record of balloonPicture(911) drawn at the balloon's
  // exact x and y.
  for (int f = 0; f < 400 && !hintDrawn; ++f)
    for (const auto& r : demoFrame())
      hintDrawn = hintDrawn || (r.kind == hl::Draw::Image && r.image == balloonPicture(911) && r.x == balloon->x &&
                                r.y == balloon->y);
  ASSERT_TRUE(hintDrawn) << "the water hint over the grown seedling";
  EXPECT_EQ(crop->isDraw, 1);
  EXPECT_EQ(crop->state, 1);
  EXPECT_EQ(crop->currFrame, 8) << "its first growth done";
  // The scene is run until its step returns to 1, with a cap of 400 frames; after the replay the
  // crop and its balloon are both hidden.
  for (int f = 0; f < 400 && bgPanelNewItem.noAdegan != 1; ++f) updateNewItemDemo();
  EXPECT_EQ(bgPanelNewItem.noAdegan, 1) << "replayed";
  EXPECT_EQ(balloon->isDraw, 0);
  EXPECT_EQ(crop->isDraw, 0);
}

}  // namespace demo_pumpkin_tree_crops_test
