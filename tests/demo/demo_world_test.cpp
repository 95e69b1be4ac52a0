// The demonstration field as the reward's panel plays it: the battle's own
// objects made in the demonstration world, its clock, its tools and its
// dwarf, frame by frame on the real driver.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/boars/waves.h"
#include "battle/control/level_timer.h"
#include "battle/panels/new_item.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/plant_kinds.h"
#include "battle/plants/trap_kinds.h"
#include "demo/demo_fixture.h"
#include "demo/new_item_demo.h"
#include "battle/level_fixture.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

namespace demo_world_test {

using Cell = std::pair<int, int>;

TEST(DemoWorld, ObjectsStandOnTheDemonstrationGridAndNotInTheBattle) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 1, 1);
  // The battle's counts, its money and a copy of its grid are taken before any demonstration runs,
  // to be compared afterwards.
  const int battleWeapons = trapAnim_List.count(), battleCrops = plantAnim_List.count();
  const int battleBalloons = ballonTextPlant_List.count(), money = moneyLevel;
  int grid[GRID_ROWS][GRID_COLS];
  std::copy(&arrGrid[0][0], &arrGrid[0][0] + GRID_ROWS * GRID_COLS, &grid[0][0]);

  ff::inChild("weapons: the anchor, the kind's offset, ids by (row + 1) x (column + 1)", [&] {
    // The demonstration lists are cleared first, so the weapon count below covers only these three
    // weapons.
    hapusNewItemDemo();
    auto a = generateDemoTrap(0, 1, 511, 1);
    auto b = generateDemoTrap(1, 0, 511, 1);
    auto hawthorn = generateDemoTrap(2, 2, 551, 1);
    EXPECT_EQ(a->id, 2);
    // Ids come from (row + 1) × (column + 1): (0, 1) gives 1 × 2 = 2 and (1, 0) gives 2 × 1 = 2.
    EXPECT_EQ(b->id, 2) << "two cells share an id";
    const TrapKind* star = trapKindOf(211);
    // A weapon at column c and row r is placed from column line c + 1 plus 6 px plus its kind's
    // offX, and from row line r + 1 minus 15 px plus its kind's offY.
    EXPECT_FLOAT_EQ(a->x, arrColXNitm[2] + 6 + star->offX);
    EXPECT_FLOAT_EQ(a->y, arrRowYNitm[1] - 15 + star->offY);
    EXPECT_FLOAT_EQ(hawthorn->x, arrColXNitm[3] + 6 - 30.0f) << "30 px left, the battle's 20";
    EXPECT_FLOAT_EQ(a->xAwal, a->x);
    EXPECT_EQ(nitm_TrapAnim_List.count(), 3);
    EXPECT_EQ(a->world, &demoWorld);
  });
  ff::inChild("the grass of the sickle scene, the crops of the dwarf's", [&] {
    ff::openDemoScene(631);
    auto grass = nitm_ObstacleTanam_List.first();
    ASSERT_EQ(grass->noKolom, 1);
    EXPECT_FLOAT_EQ(grass->x, arrColXNitm[2] - 24);
    EXPECT_FLOAT_EQ(grass->y, arrRowYNitm[1] + 4);
    ff::openDemoScene(3000);
    auto crop = nitm_PlantAnim_List.first();
    EXPECT_FLOAT_EQ(crop->x, arrColXNitm[1] - 20);
    EXPECT_FLOAT_EQ(crop->y, arrRowYNitm[1] + plantKindOfBag(411)->yOffset);
    // The crop's waktuLayuTime is 0.
    EXPECT_EQ(crop->waktuLayuTime, 0) << "demonstration crops never wither";
  });
  ff::inChild("a demonstration crop's balloon is its own world's", [&] {
    hapusNewItemDemo();
    // One balloon is put in the battle's list at (0, 0) and one in the demonstration's list;
    // removing the demonstration crop must empty the demonstration list and leave the battle's
    // balloon where it is.
    auto battleHint = std::make_shared<TBallonTextPlant>();
    battleHint->noBaris = 0;
    battleHint->noKolom = 0;
    ballonTextPlant_List.addLast(battleHint);
    auto demoHint = std::make_shared<TBallonTextPlant>();
    nitm_BallonTextPlant_List.addLast(demoHint);
    auto crop = generateDemoPlant(0, 0, 411, 1);
    crop->hapus();
    EXPECT_TRUE(nitm_PlantAnim_List.empty());
    EXPECT_TRUE(nitm_BallonTextPlant_List.empty()) << "its own hint goes with it";
    EXPECT_EQ(ballonTextPlant_List.last(), battleHint) << "the battle's stays";
  });
  ff::inChild("nothing of it reaches the battle", [&] {
    // Each of these scene codes is opened in turn and played for 40 frames.
    for (int code : {511, 551, 597, 631, 661, 687, 3000}) {
      ff::openDemoScene(code);
      for (int i = 0; i < 40; ++i) updateNewItemDemo();
    }
    EXPECT_EQ(trapAnim_List.count(), battleWeapons);
    EXPECT_EQ(plantAnim_List.count(), battleCrops);
    EXPECT_EQ(ballonTextPlant_List.count(), battleBalloons);
    EXPECT_EQ(moneyLevel, money) << "no price, no harvest pay";
    // The grid is compared cell by cell with the copy taken before the scenes ran.
    EXPECT_TRUE(std::equal(&grid[0][0], &grid[0][0] + GRID_ROWS * GRID_COLS, &arrGrid[0][0])) << "no cell marked";
  });
}

TEST(DemoWorld, TheClockCountsItsOwnSecondsAndStartsAgain) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 1, 2);
  // A level won by its harvest with waves still to come.
  waktuGame = 120;
  totalEnemyLeft = 1;
  currWave = 0;
  totWave = 3;
  waveTimeCounter = arrWaveTime[0];
  ff::openDemoScene(631);
  // Eighteen updates leave the demonstration clock at 300, and the 19th takes it to 299.
  for (int i = 0; i < 18; ++i) updateNewItemDemo();
  EXPECT_FLOAT_EQ(nitm_TimerGame.waktuGame, 300);
  updateNewItemDemo();
  EXPECT_FLOAT_EQ(nitm_TimerGame.waktuGame, 299) << "a second each 19th frame";
  EXPECT_EQ(nitm_TimerGame.isRunOut, 0);
  // With the demonstration clock forced to 0, it is refilled to 300 within 19 updates and isRunOut
  // becomes 1, while the battle's clock and waves are untouched.
  nitm_TimerGame.waktuGame = 0;
  for (int i = 0; i < 19; ++i) updateNewItemDemo();
  EXPECT_FLOAT_EQ(nitm_TimerGame.waktuGame, 300) << "refilled";
  EXPECT_EQ(nitm_TimerGame.isRunOut, 1);
  EXPECT_EQ(isBattleStop, 0) << "no lose";
  EXPECT_FLOAT_EQ(waktuGame, 120);
  EXPECT_EQ(currWave, 0) << "no battle wave";
  EXPECT_EQ(waveTimeCounter, arrWaveTime[0]);
}

// Which of the scene's objects the tools hid, frame by frame, in order.
template <class T>
void noteHidden(const TList<T>& list, std::vector<Cell>& hidden, std::vector<int>* shown) {
  int i = 0;
  for (auto o : list) {
    // An object's cell is recorded when it was drawn at the previous call and is hidden now; the
    // current isDraw is then stored for the next call.
    if (shown && (*shown)[i] == 1 && o->isDraw == 0) hidden.push_back({o->noBaris, o->noKolom});
    if (shown) (*shown)[i] = o->isDraw;
    ++i;
  }
}

TEST(DemoTools, EachToolSceneWorksItsCellsInTurnAndReplays) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::inChild("the sickle: each grass once, at tool frame 9, then all again", [&] {
    ff::runningBattle(MODE_BATTLE, 1, 2);
    ff::openDemoScene(631);
    std::vector<Cell> hidden;
    // shown starts with every grass drawn, and popUps counts, for each grass, the frames in which
    // it was hidden.
    std::vector<int> shown(3, 1), popUps(3, 0);
    bool replayed = false;
    for (int f = 0; f < 400 && !replayed; ++f) {
      updateNewItemDemo();
      int i = 0;
      for (auto o : nitm_ObstacleTanam_List) {
        if (shown[i] == 1 && o->isDraw == 0) {
          hidden.push_back({o->noBaris, o->noKolom});
          // At the moment a grass is hidden, its value is shown, its tipeTool is 600 and the tool
          // is at frame 9.
          EXPECT_EQ(o->isDrawNilai, 1) << "its value rises";
          EXPECT_EQ(o->tipeTool, 600) << "no second blow";
          ASSERT_FALSE(nitm_AnimFarmTool_List.empty());
          EXPECT_EQ(nitm_AnimFarmTool_List.first()->currFrame, 9);
          ++popUps[i];
        }
        shown[i] = o->isDraw;
        ++i;
      }
      // The scene counts as replayed once all three grasses have been hidden and every one is
      // drawn again.
      replayed = hidden.size() == 3 && shown == std::vector<int>(3, 1);
    }
    EXPECT_EQ(hidden, (std::vector<Cell>{{0, 1}, {1, 0}, {2, 2}}));
    EXPECT_EQ(popUps, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(replayed) << "the replay shows every grass again";
    EXPECT_EQ(bgPanelNewItem.noAdegan, 1);
  });
  ff::inChild("the shovel: two crops, then the weapon at (1,4)", [&] {
    ff::runningBattle(MODE_BATTLE, 1, 6);
    ff::openDemoScene(661);
    std::vector<Cell> hidden;
    std::vector<int> crops(2, 1), weapons(1, 1);
    // The two crops and the weapon are watched until three cells have been hidden, or for at most
    // 300 frames.
    for (int f = 0; f < 300 && hidden.size() < 3; ++f) {
      updateNewItemDemo();
      noteHidden(nitm_PlantAnim_List, hidden, &crops);
      noteHidden(nitm_TrapAnim_List, hidden, &weapons);
    }
    EXPECT_EQ(hidden, (std::vector<Cell>{{0, 1}, {2, 2}, {1, 4}}));
    // The scene is run for up to 30 frames until the weapon is drawn again.
    for (int f = 0; f < 30 && nitm_TrapAnim_List.first()->isDraw == 0; ++f) updateNewItemDemo();
    EXPECT_EQ(nitm_TrapAnim_List.first()->isDraw, 1) << "the replay brings the weapon back";
    for (auto c : nitm_PlantAnim_List) EXPECT_EQ(c->isDraw, 1);
  });
  ff::inChild("the pot: each pot lands, then its crop shows, one by one", [&] {
    ff::openPotScene();
    std::vector<Cell> shownOrder;
    std::vector<int> seen(3, 0);
    for (int f = 0; f < 300 && shownOrder.size() < 3; ++f) {
      updateNewItemDemo();
      int i = 0;
      for (auto c : nitm_PlantAnim_List) {
        // When a crop first shows, the pot on its cell must already be drawn and standing at
        // xTujuan.
        if (seen[i] == 0 && c->isDraw == 1) {
          shownOrder.push_back({c->noBaris, c->noKolom});
          for (auto pot : nitm_AnimFarmTool_List)
            if (pot->noBaris == c->noBaris && pot->noKolom == c->noKolom) {
              EXPECT_FLOAT_EQ(pot->x, pot->xTujuan) << "its pot has landed";
              EXPECT_EQ(pot->isDraw, 1);
            }
        }
        seen[i] = c->isDraw;
        ++i;
      }
    }
    EXPECT_EQ(shownOrder, (std::vector<Cell>{{0, 2}, {1, 0}, {2, 1}}));
    // The scene is run until the first crop is hidden again, for at most 200 frames.
    for (int f = 0; f < 200 && nitm_PlantAnim_List.first()->isDraw == 1; ++f) updateNewItemDemo();
    EXPECT_EQ(nitm_PlantAnim_List.first()->isDraw, 0) << "the countdown replays";
    for (auto pot : nitm_AnimFarmTool_List) {
      EXPECT_EQ(pot->isDraw, 0);
      // After the replay every pot is hidden and stands 200 px left of its xTujuan.
      EXPECT_FLOAT_EQ(pot->x, pot->xTujuan - 200);
    }
  });
}

TEST(DemoDwarf, HarvestsEachRipeCropIdlesAndReplays) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 1, 7);
  const float battleSeconds = waktuGame;
  ff::openDemoScene(3000);
  std::vector<Cell> harvested;
  // Every crop is taken to start ripe, in state 4; a crop counts as harvested on the frame its
  // state first leaves 4.
  std::vector<int> states(3, 4);
  int f = 0;
  // The condition lets frame 0 run before the dwarf's isDraw is checked, and the loop then stops
  // at the first frame in which he is hidden.
  for (; f < 600 && (nitm_AnimKurcaci.isDraw == 1 || f == 0); ++f) {
    updateNewItemDemo();
    int i = 0;
    for (auto c : nitm_PlantAnim_List) {
      if (states[i] == 4 && c->state != 4) harvested.push_back({c->noBaris, c->noKolom});
      states[i] = c->state;
      ++i;
    }
  }
  EXPECT_EQ(harvested, (std::vector<Cell>{{0, 0}, {2, 1}, {1, 2}}));
  EXPECT_EQ(nitm_AnimKurcaci.isDraw, 0) << "the replay hides him";
  for (auto c : nitm_PlantAnim_List) EXPECT_EQ(c->state, 4) << "and ripens the crops";
  // activeCounter must still be above 0 when the replay hides him.
  EXPECT_GT(nitm_AnimKurcaci.activeCounter, 0) << "the still battle clock never runs his time out";
  int wait = 0;
  // The frames are counted while he stays hidden, with a cap of 100, and the battle clock must not
  // move meanwhile.
  while (nitm_AnimKurcaci.isDraw == 0 && wait < 100) {
    updateNewItemDemo();
    ++wait;
  }
  EXPECT_EQ(wait, 30) << "out again 30 frames later";
  EXPECT_FLOAT_EQ(waktuGame, battleSeconds);
}

}  // namespace demo_world_test
