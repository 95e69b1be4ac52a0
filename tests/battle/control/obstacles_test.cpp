// Obstacles on the battle field: clearing by tool strikes on the real loop
// and the points they pay, the gold tools, catapult debris, the harvest
// mode, regrowth in season 5 and the hidden obstacles a level starts with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/control/battle_frame.h"
#include "battle/control/catapult.h"
#include "battle/control/farm_tools.h"
#include "battle/control/obstacles.h"
#include "battle/level_fixture.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/save_file.h"
#include "platform/headless/headless.h"
#include "platform/sys.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

// An obstacle alone on its cell, whatever the level put there.
std::shared_ptr<TObstacleTanam> obstacleAloneOn(int row, int column, int code, int frames, float delay) {
  // Removes every obstacle the level already placed on the cell and resets its grid value, so the
  // one made next is the cell's only obstacle.
  for (auto o : obstacleTanam_List)
    if (o->noBaris == row && o->noKolom == column) obstacleTanam_List.remove(o);
  arrGrid[row][column] = 0;
  return TObstacleTanam::Generate(row, column, code, frames, delay);
}

// Returns the first listed obstacle on the cell, or nullptr; hidden obstacles stay listed, so this
// finds them too.
std::shared_ptr<TObstacleTanam> obstacleTestOn(int row, int column) {
  for (auto o : obstacleTanam_List)
    if (o->noBaris == row && o->noKolom == column) return o;
  return nullptr;
}

}  // namespace

// A plain sickle strikes on its 9th frame and ends on its 17th; the grass is
// worked on in between. Three strikes clear stage 2, pay the kind's points
// and raise the score picture 20 pixels before the grass goes.
TEST(ObstacleClearing, ToolStrikesOnTheRealLoopAndWhatTheyPay) {
  Harness h;
  ff::toMainMenuWithProfile(h);

  ff::inChild("plain sickle on stage-2 grass, story 1-3", [&] {
    ff::enterLevel({MODE_BATTLE, 1, 3});
    ff::startFight();
    // Code 811 with 3 frames is grass at stage 2, so it has stages 2, 1 and 0 to go through before
    // it clears.
    auto grass = obstacleAloneOn(2, 5, 811, 3, 0);
    ASSERT_EQ(grass->poin, 25);
    ASSERT_EQ(arrGrid[2][5], 811);
    const int money = moneyLevel;
    for (int action = 1; action <= 3; ++action) {
      auto tool = TAnimFarmTool::Generate(2, 5, 631);
      EXPECT_EQ(tool->maxFrame, 17);
      EXPECT_EQ(grass->isDitebang, 1);
      const int before = grass->currFrame;
      // Each action takes 17 passes: the stage holds until pass 9 lowers it by one, and isDitebang
      // stays 1 until the tool leaves on pass 17.
      for (int pass = 1; pass <= 17; ++pass) {
        ASSERT_TRUE(h.step());
        if (pass < 9) {
          ASSERT_EQ(grass->currFrame, before) << "action " << action << " pass " << pass;
        }
        // On the third action the stage is already 0, so pass 9 clears the grass instead of
        // lowering it, and this check is skipped.
        if (pass == 9 && before > 0) {
          EXPECT_EQ(grass->currFrame, before - 1) << "action " << action;
        }
        if (pass < 17) {
          ASSERT_EQ(grass->isDitebang, 1) << "action " << action << " pass " << pass;
        }
      }
      EXPECT_TRUE(animFarmTool_List.empty()) << "action " << action << " ended on its 17th frame";
      EXPECT_EQ(grass->isDitebang, 0);
      EXPECT_EQ(grass->tipeTool, 600);
      if (action < 3) {
        EXPECT_EQ(moneyLevel, money) << "not cleared yet";
      }
    }
    EXPECT_EQ(moneyLevel, money + 25);
    EXPECT_EQ(grass->isDrawNilai, 1);
    EXPECT_EQ(grass->currFrameNilai, 0);
    // The third strike was at pass 9: eight passes of rising since.
    EXPECT_FLOAT_EQ(grass->yNilai, grass->y - 78.0f);
    // The picture rises a pixel a pass from y-70: eight passes gave y-78, and eleven more give
    // y-89, one short of the 20-pixel rise.
    ASSERT_TRUE(h.step(11));
    EXPECT_FLOAT_EQ(grass->yNilai, grass->y - 89.0f);
    EXPECT_TRUE(obstacleTestOn(2, 5)) << "still rising";
    EXPECT_EQ(arrGrid[2][5], 811);
    // A second clearing call on the grass while it rises must not pay again.
    grass->setFrame(1);
    EXPECT_EQ(moneyLevel, money + 25) << "a cleared obstacle pays once";
    // The 20th pass since the strike ends the rise at y-90; only then do the list entry and the
    // grid value go.
    ASSERT_TRUE(h.step());
    EXPECT_FALSE(obstacleTestOn(2, 5)) << "gone once the picture has risen";
    EXPECT_EQ(arrGrid[2][5], 0);
  });

  ff::inChild("gold sickle: one action of 19 frames", [&] {
    // Marked bought before the level is entered, so tool 631 comes out as the gold sickle.
    arrGoldTool[1] = MARK_BOUGHT;
    ff::enterLevel({MODE_BATTLE, 1, 3});
    ff::startFight();
    auto grass = obstacleAloneOn(2, 5, 811, 3, 0);
    const int money = moneyLevel;
    auto tool = TAnimFarmTool::Generate(2, 5, 631);
    EXPECT_EQ(tool->maxFrame, 19);
    EXPECT_EQ(tool->power, 3);
    // Power 3 clears stage 2 with the one strike on pass 9; the tool still lasts through passes 10
    // to 18 and leaves on the 19th.
    ASSERT_TRUE(h.step(9));
    EXPECT_EQ(moneyLevel, money + 25) << "cleared by the one strike";
    ASSERT_TRUE(h.step(9));
    EXPECT_FALSE(animFarmTool_List.empty());
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(animFarmTool_List.empty());
  });

  ff::inChild("stone in 2-1 pays 75", [&] {
    ff::enterLevel({MODE_BATTLE, 2, 1});
    ff::startFight();
    // A one-frame stone, code 831, is cleared by a single strike of tool 641.
    auto stone = obstacleAloneOn(4, 7, 831, 1, 0);
    const int money = moneyLevel;
    TAnimFarmTool::Generate(4, 7, 641);
    ASSERT_TRUE(h.step(9));
    EXPECT_EQ(moneyLevel, money + 75);
    EXPECT_EQ(stone->currFrameNilai, 2);
  });
}

// A gold strike clears any stage; in catapult defence each nested strike
// sends its debris. The harvest mode takes an obstacle away without pay.
TEST(ObstacleClearing, StrengthThreeCatapultDebrisAndTheHarvestMode) {
  Harness h;
  h.startup();
  // Stages 2, 1 and 0 each take one setFrame(3). The flights equal the frame count, one piece of
  // debris of code 841 per stage struck through, and the money ends at 100 in every case.
  for (int frames : {3, 2, 1}) {
    ff::inChild("catapult, stage " + std::to_string(frames - 1), [&] {
      ff::runningBattle(MODE_CATAPULT, 1, 1);
      auto o = obstacleAloneOn(1, 1, 841, frames, 10);
      o->setFrame(3);
      EXPECT_EQ(animPanenObs_List.count(), frames) << "one flight per strike";
      for (auto d : animPanenObs_List) EXPECT_EQ(d->tipeBuah, 841);
      EXPECT_EQ(o->isDraw, 0) << "hidden, to grow back";
      EXPECT_EQ(arrGrid[1][1], 0);
      EXPECT_EQ(o->isDrawNilai, 1);
      EXPECT_EQ(moneyLevel, 100);
    });
  }
  ff::inChild("harvest mode", [&] {
    ff::runningBattle(MODE_HARVEST, 2, 1);
    // Zeroed after the start so any pay would show; clearing here removes the grass outright and
    // pays nothing.
    moneyLevel = 0;
    TObstacleTanam::Generate(1, 1, 811, 1, 0)->setFrame(1);
    EXPECT_FALSE(obstacleTestOn(1, 1));
    EXPECT_EQ(arrGrid[1][1], 0);
    EXPECT_EQ(moneyLevel, 0);
  });
  ff::inChild("a missing setting file reads as the design's own", [&] {
    // With the wood's setting file gone, Generate still gives 841 its 100 points and the missing
    // path is logged.
    std::filesystem::remove(h.privateSetting() + "/rintangan/Kayu.txt");
    ff::runningBattle(MODE_BATTLE, 3, 1);
    EXPECT_EQ(TObstacleTanam::Generate(0, 4, 841, 1, 0)->poin, 100) << "the wood's 100 points";
    EXPECT_TRUE(hl::errorLine("Missing level file => ./setting/rintangan/Kayu.txt"));
  });
}

// In season 5 a cleared obstacle hides and pays nothing; it comes back on
// an even draw once its delay has run, then grows a stage a delay, never
// past stage 2 and never onto a cell something else took.
TEST(ObstacleRegrowth, Season5HidesThenGrowsBack) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Written before the level is entered, so entering reads it; afterwards an obstacle stands at
  // (0,0) with a regrowth delay of 300.
  h.writeFile("setting/rintangan_per_level/battle/5.1.txt", "1\n1,1,Rumput,1,10\n");
  ff::enterLevel({MODE_BATTLE, 5, 1});
  ff::startFight();
  auto first = obstacleTestOn(0, 0);
  ASSERT_TRUE(first);
  ASSERT_FLOAT_EQ(first->delayTumbuhTime, 300.0f);

  // The level's hidden grass: every other free cell of columns 0-2, with the first one's delay.
  int hidden = 0;
  // Every cell of columns 0-2 either holds hidden stage-0 grass with the same delay and a free
  // grid value, or has no obstacle and a taken grid value.
  for (int row = 0; row < GRID_ROWS; ++row)
    for (int column = 0; column <= 2; ++column) {
      auto o = obstacleTestOn(row, column);
      if (o == first) continue;
      if (!o) {
        EXPECT_NE(arrGrid[row][column], 0) << "a free cell was left out: " << row << "," << column;
        continue;
      }
      ++hidden;
      EXPECT_EQ(o->tipe, 811);
      EXPECT_EQ(o->isDraw, 0);
      EXPECT_EQ(o->currFrame, 0);
      EXPECT_FLOAT_EQ(o->delayTumbuhTime, 300.0f);
      EXPECT_EQ(arrGrid[row][column], 0) << "a hidden obstacle leaves its cell free";
    }
  EXPECT_GT(hidden, 0);

  ff::inChild("cleared, then back and growing", [&] {
    const int money = moneyLevel;
    // Clearing in season 5 keeps the obstacle listed but hidden, frees the cell and pays nothing.
    first->setFrame(1);
    EXPECT_EQ(first->isDraw, 0);
    EXPECT_EQ(arrGrid[0][0], 0);
    EXPECT_EQ(moneyLevel, money);
    EXPECT_EQ(first->isDrawNilai, 0) << "no score picture";
    // A fixed seed makes the draws repeatable; 30000 updates bound the wait in case the grass
    // never returns.
    sysSeedRandom(7);
    int frames = 0;
    while (first->isDraw == 0 && frames < 30000) {
      first->update();
      ++frames;
    }
    ASSERT_EQ(first->isDraw, 1);
    EXPECT_EQ(frames % 300, 0) << "back only when a delay has run: " << frames;
    EXPECT_EQ(first->currFrame, 0);
    EXPECT_EQ(arrGrid[0][0], 811);
    // Each stage takes one delay: stage 1 comes on the 300th update after the return and stage 2
    // on the 600th, and 900 more updates leave it at 2.
    for (int stage = 1; stage <= 2; ++stage) {
      for (int f = 0; f < 299; ++f) first->update();
      EXPECT_EQ(first->currFrame, stage - 1);
      first->update();
      EXPECT_EQ(first->currFrame, stage);
    }
    for (int f = 0; f < 900; ++f) first->update();
    EXPECT_EQ(first->currFrame, 2) << "never past stage 2";
  });

  ff::inChild("a crop on the cell holds it back", [&] {
    first->setFrame(1);
    TPlantAnim::Generate(0, 0, 411, 1);
    ASSERT_NE(arrGrid[0][0], 0);
    // With crop 411 on the cell, the counter stays at its full 300 over 6000 updates, and even 40
    // forced draws leave the grass hidden.
    for (int f = 0; f < 6000; ++f) first->update();
    EXPECT_EQ(first->isDraw, 0);
    EXPECT_FLOAT_EQ(first->delayTumbuhCounter, 300.0f) << "the wait does not run under a crop";
    for (int draw = 0; draw < 40; ++draw) first->tumbuh();
    EXPECT_EQ(first->isDraw, 0) << "never up over the crop, whatever the draw";
    EXPECT_NE(arrGrid[0][0], 811);
  });
}

// The hidden obstacles of the cards and special game 3.
TEST(ObstacleRegrowth, HiddenObstaclesOfCardsAndSpecialThree) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (int mode : {MODE_NIGHTMARE, MODE_HARVEST}) {
    ff::inChild(mode == MODE_NIGHTMARE ? "nightmare card 5" : "harvest card 5", [&] {
      ff::enterLevel({mode, 5, 1});
      ff::startFight();
      // Each list name must start some printed line, and the bag plant line must carry the list's
      // current count.
      for (const char* list : {"bagPlant_List:", "plantAnim_List:", "bagTrap_List:", "trapAnim_List:"}) {
        bool seen = false;
        for (const auto& line : hl::printed())
          if (line.rfind(list, 0) == 0) seen = true;
        EXPECT_TRUE(seen) << list;
      }
      EXPECT_TRUE(hl::printedLine("bagPlant_List:" + std::to_string(bagPlant_List.count())));
      // Hidden snow, code 821, may lie up to column 5 on the harvest card and up to column 2 on
      // the nightmare card, each with a delay of 0.
      const int last = mode == MODE_HARVEST ? 5 : 2;
      int snow = 0;
      for (auto o : obstacleTanam_List) {
        if (o->isDraw != 0) continue;
        ++snow;
        EXPECT_EQ(o->tipe, 821);
        EXPECT_LE(o->noKolom, last);
        EXPECT_FLOAT_EQ(o->delayTumbuhTime, 0.0f);
      }
      EXPECT_GT(snow, 0);
      // After 3000 updates of every obstacle, the same number stays hidden.
      for (int f = 0; f < 3000; ++f)
        for (auto o : obstacleTanam_List) o->update();
      int stillHidden = 0;
      for (auto o : obstacleTanam_List) stillHidden += o->isDraw == 0 ? 1 : 0;
      EXPECT_EQ(stillHidden, snow) << "a delay of 0 never brings one back";
    });
  }
  ff::inChild("special game 3: grass where a crop went, once a cell", [&] {
    ff::runningBattle(MODE_SPECIALGAMES, 1, 1);
    currModeSpecial = MODE_SPECIAL_3;
    // Another obstacle is made first, at (5,8) with delay 4; two calls at (3,1) must still leave
    // just one hidden grass there, with delay 120 and the cell free.
    TObstacleTanam::Generate(5, 8, 811, 2, 4);
    regrowGrassObstacle(3, 1);
    regrowGrassObstacle(3, 1);
    int there = 0;
    for (auto o : obstacleTanam_List)
      if (o->noBaris == 3 && o->noKolom == 1) {
        ++there;
        EXPECT_EQ(o->isDraw, 0);
        EXPECT_FLOAT_EQ(o->delayTumbuhTime, 120.0f);
      }
    EXPECT_EQ(there, 1);
    EXPECT_EQ(arrGrid[3][1], 0);
    currModeSpecial = MODE_SPECIAL_1;
    // Outside special game 3, the same call places nothing.
    regrowGrassObstacle(4, 1);
    EXPECT_FALSE(obstacleTestOn(4, 1)) << "only in special game 3";
  });
}
