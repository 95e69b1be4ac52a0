// The trophies: what wins each, that none is won twice, the garden's
// planting marks, and the story's last level granting the fifth season's
// trophy before it starts the story over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "shop/book_tables.h"
#include "shop/trophy_room.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Counts trophies 1 to TROPHY_COUNT whose slot n-1 holds trophyMarker(n); a slot holding any other
// value, 0 or 1 included, counts as not won.
int wonTrophies() {
  int won = 0;
  for (int n = 1; n <= TROPHY_COUNT; ++n)
    if (arrUnlockTrophy[n - 1] == trophyMarker(n)) ++won;
  return won;
}

// Counts printed lines that begin with "TROPHY_" (rfind at 0 tests only the prefix), so each win
// is expected to print exactly one such line.
int printedTrophyLines() {
  int k = 0;
  for (const auto& l : hl::printed())
    if (l.rfind("TROPHY_", 0) == 0) ++k;
  return k;
}

// Fills all ten star entries of one season with 2, which these cases treat as gold; 1 is silver.
void allGoldRow(int (&row)[10]) {
  for (int& s : row) s = 2;
}

}  // namespace

// Each case: the state, the trophy asked for, and what it wins (0 none).
TEST(Trophies, EachConditionWinsItsTrophyOnlyWhenItHolds) {
  // name labels a child's failures, state sets the globals, n is the trophy asked about, won is
  // the trophy expected (0 for none) and line is the text it must print.
  const struct {
    const char* name;
    std::function<void()> state;
    int n;
    int won;
    const char* line;
  } cases[] = {
      {"season 3 all gold", [] { allGoldRow(arrIsGetStar_Battle[2]); }, 3, 3, "TROPHY_FALL_UNLOCKED"},
      {"season 3 with one silver",
       [] {
         allGoldRow(arrIsGetStar_Battle[2]);
         // A single silver on the season's tenth level keeps trophy 3 from being won.
         arrIsGetStar_Battle[2][9] = 1;
       },
       3, 0, nullptr},
      {"another season's gold", [] { allGoldRow(arrIsGetStar_Battle[1]); }, 3, 0, nullptr},
      {"money 999999", [] { moneygame = 999999; }, 8, 0, nullptr},
      {"money 1000000", [] { moneygame = 1000000; }, 8, 8, "TROPHY_1MILLION_UNLOCKED"},
      {"fruits 99999", [] { totalFruitHarvested = 99999; }, 7, 0, nullptr},
      {"fruits 100000", [] { totalFruitHarvested = 100000; }, 7, 7, "TROPHY_FRUITS_UNLOCKED"},
      {"unlimited 1-30",
       [] {
         currLevel = 1;
         currSublevel = 30;
       },
       16, 16, "TROPHY_UNLIMITED_UNLOCKED"},
      {"unlimited 1-29",
       [] {
         currLevel = 1;
         currSublevel = 29;
       },
       16, 0, nullptr},
      {"every extra game gold",
       [] {
         // Only the first star entry of every extra game is set to gold.
         for (auto& g : arrIsGetStar_Ext) g[0] = 2;
       },
       9, 9, "TROPHY_EXTRA_UNLOCKED"},
      {"the last boar-mania level silver",
       [] {
         for (auto& c : arrIsGetStar_Boarman)
           for (int& s : c) s = 2;
         // Every boar-mania level is gold except [4][2], which is silver, so trophy 15 is not won.
         arrIsGetStar_Boarman[4][2] = 1;
       },
       15, 0, nullptr},
      {"n 0 with everything won",
       [] {
         // n outside 1..16 wins nothing, even with the money and season conditions met.
         moneygame = 1000000;
         allGoldRow(arrIsGetStar_Battle[0]);
       },
       0, 0, nullptr},
      {"n 17 with everything won", [] { moneygame = 1000000; }, 17, 0, nullptr},
  };
  // One start-up serves every case: each case runs in a forked child, so its globals die with it,
  // and a second start-up in one process aborts.
  Harness h;
  h.withoutArt();
  h.startup();
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      c.state();
      // Cleared so that a value left from start-up cannot pass the check on newestTrophy.
      newestTrophy = 0;
      cekTrophyUnlocked(c.n);
      // A case that wins nothing must leave no slot set, no newest trophy, no printed line and no
      // new-trophy flag.
      if (c.won == 0) {
        EXPECT_EQ(wonTrophies(), 0);
        EXPECT_EQ(newestTrophy, 0);
        EXPECT_EQ(printedTrophyLines(), 0);
        EXPECT_EQ(isNewTrophy(), 0);
        return;
      }
      // A win fills only slot won-1, becomes the newest trophy and prints its line once.
      EXPECT_EQ(arrUnlockTrophy[c.won - 1], trophyMarker(c.won));
      EXPECT_EQ(wonTrophies(), 1);
      EXPECT_EQ(newestTrophy, trophyMarker(c.won));
      EXPECT_EQ(isNewTrophy(), 1);
      EXPECT_TRUE(hl::printedLine(c.line));
      EXPECT_EQ(printedTrophyLines(), 1);
    });
  }
}

TEST(Trophies, AWonTrophyIsNeverRecordedAgain) {
  Harness h;
  h.withoutArt();
  h.startup();
  allGoldRow(arrIsGetStar_Battle[2]);
  moneygame = 1000000;
  cekTrophyUnlocked(3);
  cekTrophyUnlocked(8);
  ASSERT_EQ(newestTrophy, trophyMarker(8));
  // Trophy 3 is already won, so asking again neither moves newestTrophy back from 8 nor prints a
  // third line.
  cekTrophyUnlocked(3);
  EXPECT_EQ(newestTrophy, trophyMarker(8));
  EXPECT_EQ(printedTrophyLines(), 2);
  // Anything but the marker counts as not won.
  arrUnlockTrophy[2] = 1;
  // The slot holds 1 rather than the marker, so trophy 3 is recorded again and becomes the newest.
  cekTrophyUnlocked(3);
  EXPECT_EQ(arrUnlockTrophy[2], trophyMarker(3));
  EXPECT_EQ(newestTrophy, trophyMarker(3));
}

// Codes outside the seed list mark nothing; seventeen kinds leave the trophy unwon; the eighteenth
// wins it, and after that marking stops.
TEST(Trophies, TheGardenTrophyWantsEveryOneOfTheEighteenSeeds) {
  Harness h;
  h.withoutArt();
  h.startup();
  // A crop code, a weapon bag and nothing are no garden seeds.
  for (int code : {111, 511, 0, 499}) markGardenPlanted(code);
  for (int v : arrGardenPlanted) EXPECT_EQ(v, 0);
  // Seventeen kinds, one of them twice.
  for (int i = 0; i < 17; ++i) markGardenPlanted(GARDEN_SEED_ORDER[i]);
  // Planting a kind twice leaves its slot holding the check value of its code, not a count.
  markGardenPlanted(GARDEN_SEED_ORDER[3]);
  EXPECT_EQ(arrUnlockTrophy[5], 0);
  EXPECT_EQ(arrGardenPlanted[17], 0);
  EXPECT_EQ(arrGardenPlanted[3], makeCheckValue(GARDEN_SEED_ORDER[3]));
  EXPECT_FALSE(hl::printedLine("TROPHY_GARDEN_UNLOCKED"));
  // 404 completes the set: trophy 6 (slot 5) is won and printed.
  markGardenPlanted(404);
  EXPECT_EQ(arrUnlockTrophy[5], trophyMarker(6));
  EXPECT_EQ(newestTrophy, trophyMarker(6));
  EXPECT_TRUE(hl::printedLine("TROPHY_GARDEN_UNLOCKED"));
  // Won: nothing is marked any more.
  arrGardenPlanted[0] = 0;
  // With the trophy won, planting 411 no longer writes slot 0.
  markGardenPlanted(411);
  EXPECT_EQ(arrGardenPlanted[0], 0);
}

// The story's last level clears the story grids when it is won; the fifth
// season's stars are looked at first, and cleared all the same.
TEST(Trophies, WinningTheLastStoryLevelAllGoldGivesTheFifthSeason) {
  Harness h;
  h.withoutArt();
  // Profile list written with CRLF line ends, naming Bob as the profile to load.
  h.writeFile(h.savePath() + "profileList.data",
              "5\r\n1\r\n1\r\nBob\r\nBob\r\n0\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\n"
              "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\n");
  h.toMainMenu();
  currGameMode = MODE_BATTLE;
  currLevel = 5;
  currSublevel = 10;
  // Every story row is cleared first, so only row 4 (season 5) can make the trophy hold.
  for (auto& row : arrIsGetStar)
    for (int& s : row) s = 0;
  for (int& s : arrIsGetStar[4]) s = 2;
  // Season 5, level 10 finished all gold wins trophy 5 (slot 4); both grids for that season are
  // then found cleared.
  EXPECT_EQ(checkModeCompleted(), 1);
  EXPECT_TRUE(hl::printedLine("TROPHY_UNPREDICT_UNLOCKED"));
  EXPECT_EQ(arrUnlockTrophy[4], trophyMarker(5));
  EXPECT_EQ(newestTrophy, trophyMarker(5));
  for (int s : arrIsGetStar_Battle[4]) EXPECT_EQ(s, 0);
  for (int s : arrIsGetStar[4]) EXPECT_EQ(s, 0);
}
