// The level-save sections of the obstacles, the tool actions and the
// disturbers: what is saved comes back and saves the same lines again, a
// hidden obstacle leaves its cell free, saved x positions follow the
// layout, and a damaged section restores nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/disturbers.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_sections.h"
#include "battle/control/obstacles.h"
#include "battle/plants/trap_anim.h"
#include "persist/level_save.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Writes the three sections in a fixed order; restoreFieldSections reads them back in that same
// order.
std::vector<std::string> fieldSectionLines() {
  SectionWriter out;
  saveObstacles(out);
  saveAnimFarmTools(out);
  saveDisturbers(out);
  return out.lines;
}

// Returns readSections' result. The damaged-section test expects false, with the lists and the
// grid left untouched, when any record fails.
bool restoreFieldSections(const std::vector<std::string>& lines) {
  return readSections(lines, [](SectionReader& in) {
    loadObstacles(in);
    loadAnimFarmTools(in);
    loadDisturbers(in);
  });
}

// A field with something of each: a shown, a hidden and a scoring
// obstacle, a sickle at work and a pot, a storm cloud on its way.
void buildField() {
  // A fractional delay checks that float fields survive the text round trip.
  auto grass = TObstacleTanam::Generate(1, 1, 811, 3, 10);
  grass->delayTumbuhCounter = 123.5f;
  // The hidden obstacle's cell is cleared by hand. The restore must leave it free again without
  // this step.
  auto hidden = TObstacleTanam::Generate(2, 2, 821, 1, 4);
  hidden->isDraw = 0;
  arrGrid[2][2] = 0;
  // Moving the score display off its defaults makes those fields show up in the saved line.
  auto scoring = TObstacleTanam::Generate(4, 8, 831, 1, 0);
  scoring->isDrawNilai = 1;
  scoring->yNilai -= 7.0f;
  scoring->fadeNilai = 0.3f;
  scoring->currSkalaNilai = 1.7f;
  auto sickle = TAnimFarmTool::Generate(1, 1, 631);
  // Five updates leave the sickle mid-action, so the save holds a running action on the grass
  // cell.
  for (int f = 0; f < 5; ++f) sickle->update();
  TAnimFarmTool::Generate(3, 0, 687);
  TTrapAnim::Generate(3, 6, 511, 1);
  auto cloud = TDisturber::Generate(0, 0, DISTURBER_CLOUD, 0, 4);
  // Twenty updates bring the cloud to stepAnim 2, which is checked below.
  for (int f = 0; f < 20; ++f) cloud->update();
}

}  // namespace

TEST(FieldSections, WhatIsSavedComesBackAsItWas) {
  Harness h;
  h.startup();
  ff::runningBattle(MODE_BATTLE, 5, 6);
  buildField();
  const auto lines = fieldSectionLines();
  // The first line is the obstacle count.
  ASSERT_EQ(lines[0], "3");
  ASSERT_EQ(disturber_List.first()->stepAnim, 2) << "the cloud is on its way";

  ff::inChild("round trip", [&] {
    // What the set-up made is replaced.
    TObstacleTanam::Generate(5, 5, 841, 2, 0);
    TDisturber::Generate(0, 0, DISTURBER_WIND, 60, 2);
    ASSERT_TRUE(restoreFieldSections(lines));
    // Saving again gives identical lines, which checks every saved field at once.
    EXPECT_EQ(fieldSectionLines(), lines);
    EXPECT_EQ(obstacleTanam_List.count(), 3);
    EXPECT_EQ(arrGrid[5][5], 0) << "the set-up's obstacle went with its cell";
    EXPECT_EQ(arrGrid[1][1], 811);
    EXPECT_EQ(arrGrid[2][2], 0) << "a hidden obstacle leaves its cell free";
    EXPECT_EQ(arrGrid[4][8], 831);
    for (auto o : obstacleTanam_List)
      if (o->noBaris == 1) {
        EXPECT_EQ(o->isDitebang, 1) << "the sickle at work marks it again";
      }
    EXPECT_EQ(animFarmTool_List.count(), 2);
    EXPECT_EQ(disturber_List.count(), 1);
    EXPECT_EQ(disturber_List.first()->tipe, DISTURBER_CLOUD);
  });

  ff::inChild("an empty tool section keeps the actions", [&] {
    // out.count(0) writes a tool section with no records. After this restore the two actions built
    // by buildField are still there.
    SectionWriter out;
    saveObstacles(out);
    out.count(0);
    saveDisturbers(out);
    ASSERT_TRUE(restoreFieldSections(out.lines));
    EXPECT_EQ(animFarmTool_List.count(), 2);
  });

  ff::inChild("x positions follow the layout", [&] {
    auto cloud = disturber_List.first();
    const float x = cloud->x, target = cloud->xAwanTujuan;
    const int wide = isWideScreen;
    // Flipping the layout makes the restore shift every saved x by SAVE_NARROW_SHIFT. The shift is
    // negative when the save was made wide and positive when it was made narrow.
    isWideScreen = wide == 1 ? 0 : 1;
    ASSERT_TRUE(restoreFieldSections(lines));
    const float shift = wide == 1 ? -SAVE_NARROW_SHIFT : SAVE_NARROW_SHIFT;
    EXPECT_FLOAT_EQ(disturber_List.first()->x, x + shift);
    EXPECT_FLOAT_EQ(disturber_List.first()->xAwanTujuan, target + shift);
  });
}

TEST(FieldSections, ADamagedSectionRestoresNothing) {
  Harness h;
  h.startup();
  ff::runningBattle(MODE_BATTLE, 5, 6);
  buildField();
  const auto good = fieldSectionLines();
  // The obstacle lines follow the count "3", then "2" tools, then "1" disturber.
  const size_t obstacle = 1, tool = 5, disturber = 8;
  ASSERT_EQ(good[4], "2");
  ASSERT_EQ(good[7], "1");
  // Splits a line on commas, replaces the 1-based field n and joins it again. For example,
  // fieldOf("1,1,811", 3, "999") gives "1,1,999". n must not exceed the number of fields.
  auto fieldOf = [](std::string line, int n, const std::string& value) {
    std::vector<std::string> f;
    size_t from = 0;
    while (true) {
      size_t c = line.find(',', from);
      f.push_back(line.substr(from, c == std::string::npos ? c : c - from));
      if (c == std::string::npos) break;
      from = c + 1;
    }
    f[n - 1] = value;
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
  };
  struct Case {
    const char* what;
    size_t line;
    int field;   // 0: the whole line
    const char* value;
  } cases[] = {
      {"an unknown obstacle", obstacle, 3, "999"},
      {"junk in an obstacle", obstacle, 8, "abc"},
      {"an endless obstacle delay", obstacle, 7, "inf"},
      {"a short obstacle record", obstacle, 0, "1,1,811"},
      {"a count past the file", 0, 0, "9"},
      {"an unknown tool", tool, 3, "123"},
      {"an unknown disturber", disturber, 3, "5009"},
      {"a short disturber record", disturber, 0, "0,0,5002,4"},
      {"a negative count", 7, 0, "-1"},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      auto lines = good;
      // Field 0 replaces the whole line instead of one field.
      lines[c.line] = c.field ? fieldOf(lines[c.line], c.field, c.value) : c.value;
      // Each case starts from one known obstacle at (5,5). A failed restore must leave it, its
      // grid cell, and the two tools and the cloud as they were.
      obstacleTanam_List.clear();
      TObstacleTanam::Generate(5, 5, 841, 2, 0);
      EXPECT_FALSE(restoreFieldSections(lines));
      EXPECT_EQ(obstacleTanam_List.count(), 1) << "nothing applied";
      EXPECT_EQ(arrGrid[5][5], 841);
      EXPECT_EQ(animFarmTool_List.count(), 2);
      EXPECT_EQ(disturber_List.count(), 1);
    });
  }
  ff::inChild("stages and frames out of range are bounded", [&] {
    auto lines = good;
    // The test expects an obstacle stage of 77 to come back as frame 2 and a score frame of -5 as
    // 0. A tool frame of 900 and the cloud's 4000 and 9 must land inside their ranges.
    lines[obstacle] = fieldOf(fieldOf(lines[obstacle], 4, "77"), 12, "-5");
    lines[tool] = fieldOf(lines[tool], 4, "900");
    lines[disturber] = fieldOf(fieldOf(lines[disturber], 25, "4000"), 14, "9");
    ASSERT_TRUE(restoreFieldSections(lines));
    for (auto o : obstacleTanam_List)
      if (o->noBaris == 1) {
        EXPECT_EQ(o->currFrame, 2);
        EXPECT_EQ(o->currFrameNilai, 0);
      }
    for (auto t : animFarmTool_List) EXPECT_LT(t->currFrame, t->maxFrame);
    auto d = disturber_List.first();
    EXPECT_LT(d->currFrameAwan, d->maxFrameAwan);
    EXPECT_LE(d->stepAnim, 4);
  });
}
