// The recorded battle of story level 1-1: played under the welcome cover
// of a new story, it reads back whole with the level-save reader and stands
// on the same cells in either layout.
//
// The clip is recorded by this test from a scripted run of 1-1 on the real
// loop, written by the game's own writer:
//   FF_RECORD_CLIP=1 ctest -R ClipTeaser.Record
// rewrites data/setting/clip_teaser.lev (and the fuzz seed beside the
// level-save fuzzer's corpus).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/level_sections.h"
#include "battle/level_fixture.h"
#include "battle/panels/cutscene.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "persist/level_save.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "support/harness.h"

using ff::Harness;

namespace clip_teaser_test {

void writeLines(const std::string& path, const std::vector<std::string>& lines, const std::string& head = "") {
  std::ofstream out(path, std::ios::binary);
  out << head;
  for (const auto& l : lines) out << l << "\r\n";
}

int cropsIn(int state) {
  int n = 0;
  for (auto p : battleWorld.plantAnim_List) n += p->state == state ? 1 : 0;
  return n;
}

}  // namespace clip_teaser_test

// A scripted 1-1: Star Fruit planted and grown on the real loop, one of
// them watered to ripeness, two Star Fruit weapons, boars walking in.
TEST(ClipTeaser, Record) {
  using namespace clip_teaser_test;
  if (!std::getenv("FF_RECORD_CLIP")) GTEST_SKIP() << "set FF_RECORD_CLIP=1 to record the clip again";
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 1, 1});
  ff::startFight();
  isLoadingLevel = 1;   // placed by the script: no allowance used, nothing charged
  for (int row : {1, 2, 3, 4}) TPlantAnim::Generate(row, 1, 411, 1);
  TPlantAnim::Generate(2, 2, 411, 1);
  TTrapAnim::Generate(2, 4, 511, 1);
  TTrapAnim::Generate(3, 4, 511, 1);
  isLoadingLevel = 0;
  // Grown until they wait for water; two of them watered.
  ASSERT_GE(h.runUntil([] { return cropsIn(1) >= 2; }, 3000), 0);
  int watered = 0;
  for (auto p : battleWorld.plantAnim_List)
    if (p->state == 1 && watered < 2) {
      p->changeState(3);
      ++watered;
    }
  ASSERT_GE(h.runUntil([] { return cropsIn(4) >= 1; }, 3000), 0);
  for (int row : {2, 3, 0}) TEnemyAnim::GenerateEnemy(row, 311, 0, 1, 0, 0);
  ASSERT_TRUE(h.step(60));
  moneygame = 0;
  SectionWriter out;
  writeSections(out, SaveFile::Clip);
  writeLines(std::string(FF_SOURCE_DIR) + "/data/setting/clip_teaser.lev", out.lines);
  // The fuzz seed: a level save of 1-3's layout.
  SectionWriter level;
  writeSections(level, SaveFile::Level);
  writeLines(std::string(FF_SOURCE_DIR) + "/tests/fuzz/corpus/level_save/story", level.lines, std::string(1, '\0'));
}

TEST(ClipTeaser, PlaysOnANewStoryOnTheSameCellsInEitherLayout) {
  using namespace clip_teaser_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  std::vector<std::string> clip = fftest::crlfLines(h.readFile(CLIP_TEASER_PATH));
  ASSERT_FALSE(clip.empty());
  for (int wide : {0, 1}) {
    ff::inChild(wide ? "wide" : "narrow", [&] {
      isWideScreen = wide;
      buildBattleGrid();
      moneygame = 500;
      cutScene.Init("INTRO");
      ff::enterLevel({MODE_BATTLE, 1, 1});
      TWorld& w = battleWorld;
      EXPECT_EQ(moneygame, 0);
      EXPECT_GE(cropsIn(3) + cropsIn(1), 1);   // growing
      EXPECT_GE(cropsIn(4), 1);                // ripe
      int starFruit = 0, walking = 0;
      for (auto t : w.trapAnim_List) starFruit += t->tipe == 211 ? 1 : 0;
      for (auto e : w.enemyAnim_List) walking += e->isDraw == 1 && e->state != 0 ? 1 : 0;
      EXPECT_EQ(starFruit, 2);
      EXPECT_GE(walking, 1);
      // The cells, and the first boar's place: the layouts differ by the offset.
      std::string seen;
      for (int r = 0; r < GRID_ROWS; ++r)
        for (int c = 0; c < GRID_COLS; ++c) seen += std::to_string(w.cell(r, c)) + ",";
      float x = w.enemyAnim_List.empty() ? 0.0f : w.enemyAnim_List.first()->x;
      std::ofstream(h.workDir() + "/cells" + std::to_string(wide)) << seen << "\n" << x << "\n";
    });
  }
  std::ifstream a(h.workDir() + "/cells0"), b(h.workDir() + "/cells1");
  std::string cellsNarrow, cellsWide;
  float xNarrow = 0, xWide = 0;
  a >> cellsNarrow >> xNarrow;
  b >> cellsWide >> xWide;
  EXPECT_FALSE(cellsNarrow.empty());
  EXPECT_EQ(cellsNarrow, cellsWide);
  EXPECT_FLOAT_EQ(xWide - xNarrow, 168.0f);
}

// A damaged clip leaves the set-up field as it was.
TEST(ClipTeaser, DamagedClipLeavesTheSetUpField) {
  using namespace clip_teaser_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  std::vector<std::string> clip = fftest::crlfLines(h.readFile(CLIP_TEASER_PATH));
  ASSERT_GT(clip.size(), 4u);
  clip.resize(clip.size() - 3);
  std::string text;
  for (const auto& l : clip) text += l + "\r\n";
  h.writeFile(CLIP_TEASER_PATH, text);
  moneygame = 500;
  cutScene.Init("INTRO");
  ff::enterLevel({MODE_BATTLE, 1, 1});
  EXPECT_EQ(moneygame, 500);
  EXPECT_TRUE(battleWorld.trapAnim_List.empty());
}
