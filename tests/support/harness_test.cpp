// The harness itself: one start-up a process, cases in child processes,
// the scenes it reaches and the private copy of the level data.
#include "support/harness.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <csignal>
#include <filesystem>

#include "shell/game_ids.h"
#include "shell/game_state.h"

namespace stdfs = std::filesystem;

// A child must see the parent's value, and its own change must not come back. Each kind of failure
// (a failed check, a fatal assertion, a signal) must reach the parent as a non-fatal failure that
// carries the case's name or message.
TEST(Harness, ChildCasesStartFromTheParentsStateAndReportTheirFailures) {
  currLevel = 3;
  ff::inChild("changes", [] {
    EXPECT_EQ(currLevel, 3);
    currLevel = 4;
  });
  EXPECT_EQ(currLevel, 3) << "a child's globals leaked into the parent";
  EXPECT_NONFATAL_FAILURE(ff::inChild("sums", [] { EXPECT_EQ(1 + 1, 3); }), "[sums]");
  EXPECT_NONFATAL_FAILURE(ff::inChild("stops", [] { ASSERT_TRUE(false) << "told"; }), "told");
  EXPECT_NONFATAL_FAILURE(ff::inChild("dies", [] { std::abort(); }), "[dies] the case died of signal");
}

TEST(HarnessDeathTest, RefusesASecondStartUpInOneProcess) {
  // In the threadsafe style the death statement runs in a process of its own, so the doomed
  // start-ups never touch this process's globals.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        ff::Harness h;
        h.startup();
        h.startup();
      },
      "already started in this process");
}

TEST(Harness, ReachesARunningLevelThroughTheLevelControl) {
  ff::Harness h;
  // Season 2 becomes currLevel and level 4 becomes currSublevel, as the checks below expect.
  h.toLevel(MODE_BATTLE, 2, 4);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(currLevel, 2);
  EXPECT_EQ(currSublevel, 4);
  EXPECT_EQ(isBattleStop, 0);
  EXPECT_EQ(isBattlePrepare, 0);
  // Three passes of the loop must leave the fight running in the same scene.
  EXPECT_TRUE(h.step(3));
  EXPECT_EQ(currLevelName, LEV_UTAMA);
}

TEST(Harness, PrivateSettingIsACopyTheTestMayWrite) {
  ff::Harness h;
  const std::string file = "musuh_wave/pilihan_wave.txt";
  const std::string built = ff::gameDir() + "/setting/" + file;
  // The built file is read by its absolute path, since once privateSetting() runs, the relative
  // path reaches only the copy.
  ASSERT_TRUE(stdfs::exists(built));
  const std::string before = h.readFile(built);
  std::string dir = h.privateSetting();
  EXPECT_FALSE(stdfs::is_symlink(dir));
  EXPECT_EQ(h.readFile("setting/" + file), before);
  h.writeFile("setting/" + file, "2\r\n");
  // A write through the private copy must leave the built level data as it was.
  EXPECT_EQ(h.readFile(built), before) << "the built level data was written through";
}
