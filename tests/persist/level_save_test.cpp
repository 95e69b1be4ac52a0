// The level-save container: the section stream's bounded reading, the
// section table, which file each mode keeps, when a save is written and
// flagged, and that a damaged file restores nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/extra_games.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/pause_panel.h"
#include "battle/plants/plant_anim.h"
#include "persist/check_value.h"
#include "persist/level_save.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/fs.h"
#include "platform/headless/headless.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace level_save_test {

std::vector<std::string> fileLines(const Harness& h, const std::string& path) {
  return fftest::crlfLines(h.readFile(path));
}

bool checks(const std::vector<std::string>& lines, SaveFile file = SaveFile::Level) {
  SectionReader in{lines};
  in.applying = false;
  readSectionsOf(in, file);
  return in.ok() && in.pos == lines.size();
}

}  // namespace level_save_test

TEST(SectionStream, BoundedGettersRejectWhatTheyCannotTrust) {
  using namespace level_save_test;
  struct Count {
    const char* line;
    bool ok;
    int value;
  } counts[] = {{"0", true, 0},     {"4096", true, 4096}, {"17", true, 17}, {"4097", false, 0},
                {"-1", false, 0},   {"", false, 0},       {"3x", false, 0}, {"1.5", false, 0},
                {"99999999999", false, 0}};
  for (const auto& c : counts) {
    SectionReader in{{c.line}};
    EXPECT_EQ(in.count(), c.value) << c.line;
    EXPECT_EQ(in.ok(), c.ok) << c.line;
  }

  // Record widths, and each field by its kind.
  SectionReader in{{"1,2.5,abc,-7", "1,2"}};
  Fields r = in.record(4);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(r.i(1), 1);
  EXPECT_FLOAT_EQ(r.fl(2), 2.5f);
  EXPECT_EQ(r.t(3), "abc");
  EXPECT_EQ(r.clamp(4, 0, 29), 0);
  EXPECT_TRUE(in.ok());
  in.record(3);
  EXPECT_FALSE(in.ok());   // shorter than its kind's width

  struct Field {
    const char* text;
    bool isInt, isFloat;
  } fields[] = {{"12", true, true},      {"-3", true, true},     {"2.5", false, true}, {"1e3", false, true},
                {"nan", false, false},   {"inf", false, false},  {"1e999", false, false},
                {"", false, false},      {"7 ", true, true},     {"0x10", false, false},
                {"2147483648", false, true}};
  for (const auto& f : fields) {
    SectionReader a{{f.text}}, b{{f.text}};
    a.record(1).i(1);
    b.record(1).fl(1);
    EXPECT_EQ(a.ok(), f.isInt) << f.text;
    EXPECT_EQ(b.ok(), f.isFloat) << f.text;
  }

  // A number record takes only finite numbers, and its int fields read
  // any of them as their whole part: the check pass, which does not look
  // at the fields, and the apply pass, which does, always agree.
  struct Number {
    const char* text;
    bool ok;
    int value;
  } numbers[] = {{"12", true, 12},   {"2.5", true, 2},       {"-2.5", true, -2},
                 {"1e3", true, 1000}, {"0.00000000", true, 0}, {"1e999", false, 0},
                 {"nan", false, 0},  {"abc", false, 0}};
  for (const auto& n : numbers) {
    SectionReader check{{n.text}}, apply{{n.text}};
    check.numbers(1);
    const int value = apply.numbers(1).i(1);
    EXPECT_EQ(check.ok(), n.ok) << n.text;
    EXPECT_EQ(apply.ok(), n.ok) << n.text;
    if (n.ok) {
      EXPECT_EQ(value, n.value) << n.text;
    }
  }

  // A file that ends inside its sections.
  SectionReader end{{"2", "a"}};
  end.skipList();
  EXPECT_FALSE(end.ok());

  // Screen x: stored as the wide layout has it.
  for (int wide : {0, 1}) {
    isWideScreen = wide;
    RecordWriter w;
    w.x(100.0f);
    EXPECT_EQ(w.text, txtFromFloat(wide ? 100.0f : 268.0f));
    SectionReader back{{w.text}};
    EXPECT_FLOAT_EQ(back.record(1).x(1), 100.0f);
  }
  isWideScreen = 0;
}

TEST(SectionStream, CheckPassComesFirstAndApplyRunsOnlyOnAWholeFile) {
  using namespace level_save_test;
  int applied = 0;
  auto walk = [&](SectionReader& in) {
    Fields r = in.record(2);
    int v = r.i(2);
    if (in.applying && in.ok()) applied = v;
  };
  EXPECT_TRUE(readSections({"1,5"}, walk));
  EXPECT_EQ(applied, 5);
  applied = 0;
  EXPECT_FALSE(readSections({"1,x"}, walk));
  EXPECT_FALSE(readSections({}, walk));
  EXPECT_EQ(applied, 0);
}

TEST(SectionTable, SeventeenRowsInTheFilesOrder) {
  using namespace level_save_test;
  int n = 0;
  for (const auto& row : kLevelSections) {
    EXPECT_EQ(row.number, ++n);
    EXPECT_TRUE(row.write && row.read && row.present) << row.name;
  }
  EXPECT_EQ(n, 17);
}

// Each mode's file: written from the field as the set-up left it, it
// reads back whole, line for line; the mode-only sections stand between
// the disturbers and the boss ship.
TEST(LevelSave, EveryModesFileReadsBackWhole) {
  using namespace level_save_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    LevelAt at;
    // Lines of sections 14-16, the chests aside (catapult 1-1: four counts, four
    // barns and six catapults; boar mania 1-1: four stock buttons).
    size_t extra;
  } cases[] = {
      {{MODE_BATTLE, 1, 3}, 0},        {{MODE_NIGHTMARE, 2, 2}, 0},   {{MODE_CATAPULT, 1, 1}, 14},
      {{MODE_BOARMANIA, 1, 1}, 5},     {{MODE_EXTRAGAMES, 1, 1, 1}, 1}, {{MODE_EXTRAGAMES, 1, 1, 10}, 2},
      {{MODE_HARVEST, 1, 1}, 0},       {{MODE_UNLIMITED, 1, 1}, 0},   {{MODE_DEFENSE, 3, 1}, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      isLevelBySelectionMenu = c.at.mode == MODE_EXTRAGAMES ? 1 : 0;
      ff::enterLevel(c.at);
      ff::startFight();
      SectionWriter out;
      writeSections(out, SaveFile::Level);
      EXPECT_TRUE(checks(out.lines));
      SectionWriter story;
      currGameMode = MODE_BATTLE;
      writeSections(story, SaveFile::Level);
      // Extra game 10 adds a line a chest.
      const size_t chests = c.at.game == 10 ? static_cast<size_t>(treasureChest_List.count()) : 0;
      EXPECT_EQ(out.lines.size(), story.lines.size() + c.extra + chests);
    });
  }
}

TEST(LevelSave, EachModeAndCardKeepsItsOwnFile) {
  using namespace level_save_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  const std::string p = h.savePath() + "Tester/";
  struct Case {
    int mode, card, game, bySelection;
    std::string path;
  } cases[] = {
      {MODE_BATTLE, 0, 0, 0, p + "Tester_battle.lev"},
      {MODE_MORE_BATTLE, 0, 0, 0, p + "Tester_battle.lev"},
      {MODE_EXTRAGAMES, 0, 4, 0, p + "Tester_battle.lev"},
      {MODE_EXTRAGAMES, 0, 4, 1, p + "ext/Tester_ext4.lev"},
      {MODE_EXTRAGAMES, 0, 10, 1, p + "ext/Tester_ext10.lev"},
      {MODE_SPECIALGAMES, 0, 3, 0, p + "spc/Tester_spc3.lev"},
      {MODE_CATAPULT, 4, 0, 0, p + "cata/Tester_catadef5.lev"},
      {MODE_BOARMANIA, 0, 0, 0, p + "boar/Tester_boarman1.lev"},
      {MODE_UNLIMITED, 0, 0, 0, p + "unlimited/Tester_unlimited.lev"},
      {MODE_NIGHTMARE, 1, 0, 0, p + "night/Tester_nightmare2.lev"},
      {MODE_HARVEST, 2, 0, 0, p + "harvest/Tester_harvest3.lev"},
      {MODE_DEFENSE, 3, 0, 0, p + "defense/Tester_defense4.lev"},
      {MODE_NIGHTMARE, 5, 0, 0, ""},
      {MODE_NIGHTMARE, -1, 0, 0, ""},
      {MODE_NONE, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    currGameMode = c.mode;
    isLevelBySelectionMenu = c.bySelection;
    currModeExtra = c.mode == MODE_EXTRAGAMES ? gamerules::gameCode(MODE_EXTRAGAMES, c.game) : 0;
    currCard = c.card;
    if (c.mode == MODE_SPECIALGAMES) currModeSpecial = gamerules::gameCode(MODE_SPECIALGAMES, c.game);
    EXPECT_EQ(levelSavePath(), c.path) << c.mode << " " << c.card << " " << c.game;
  }
  struct Cont {
    int mode, card;
    std::string path;
  } conts[] = {
      {MODE_NIGHTMARE, 1, p + "night/Tester_cont_nightmare2.lev"},
      {MODE_HARVEST, 0, p + "harvest/Tester_cont_harvest1.lev"},
      {MODE_DEFENSE, 4, p + "defense/Tester_cont_defense5.lev"},
      {MODE_UNLIMITED, 0, p + "unlimited/Tester_cont_unlimited.lev"},
      {MODE_BATTLE, 0, ""},
      {MODE_CATAPULT, 0, ""},
  };
  for (const auto& c : conts) {
    currGameMode = c.mode;
    currCard = c.card;
    EXPECT_EQ(checkpointPath(), c.path) << c.mode;
  }
}

// Quitting a level from the pause panel: the story's first two levels are
// never saved; later ones are, and the profile flags the save.
TEST(LevelSave, QuitSavesAndFlagsOnlyWhereASaveIsKept) {
  using namespace level_save_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  const std::string battle = h.savePath() + "Tester/Tester_battle.lev";
  for (int level : {2, 3}) {
    ff::inChild("1-" + std::to_string(level), [&] {
      ff::enterLevel({MODE_BATTLE, 1, level});
      ff::startFight();
      const std::string flag = ff::testerProfileField(h, 12, 1);
      saveOnQuit();
      if (level == 2) {
        EXPECT_EQ(h.readFile(battle).size(), 0u);
        EXPECT_EQ(ff::testerProfileField(h, 12, 1), flag);
      } else {
        EXPECT_TRUE(checks(fileLines(h, battle)));
        EXPECT_EQ(ff::testerProfileField(h, 12, 1), "1");
      }
    });
  }

  // No file: nothing is made, the flag goes and the profile is still written.
  ff::inChild("no file", [&] {
    ff::enterLevel({MODE_BATTLE, 1, 3});
    ff::startFight();
    ASSERT_EQ(::remove(battle.c_str()), 0);
    isLoadLevel = 1;
    moneygame = 4321;
    saveLevel(1);
    EXPECT_FALSE(h.exists(battle));
    EXPECT_EQ(isLoadLevel, 0);
    EXPECT_EQ(ff::testerProfileField(h, 12, 1), "0");
    EXPECT_EQ(ff::testerProfileField(h, 61, 1), "4321");
  });

  // A save that cannot be written is no save: no flag on stale content.
  ff::inChild("write fails", [&] {
    ff::enterLevel({MODE_BATTLE, 1, 3});
    ff::startFight();
    h.writeFile(battle, "stale\r\n");
    isLoadLevel = 1;
    fsInjectWriteFailures(1);
    saveLevel(1);
    EXPECT_EQ(isLoadLevel, 0);
    EXPECT_EQ(ff::testerProfileField(h, 12, 1), "0");
    EXPECT_EQ(h.readFile(battle), "stale\r\n");
  });
  if (geteuid() != 0) {
    ff::inChild("read-only", [&] {
      ff::enterLevel({MODE_BATTLE, 1, 3});
      ff::startFight();
      h.writeFile(battle, "");
      ASSERT_EQ(::chmod(battle.c_str(), 0444), 0);
      saveLevel(1);
      EXPECT_EQ(isLoadLevel, 0);
      EXPECT_EQ(ff::testerProfileField(h, 12, 1), "0");
      ::chmod(battle.c_str(), 0644);
    });
  }

  // A profile subfolder that is a link is never written through.
  ff::inChild("linked folder", [&] {
    const std::string night = h.savePath() + "Tester/night";
    const std::string away = h.workDir() + "/away";
    ASSERT_EQ(::rename(night.c_str(), away.c_str()), 0);
    ASSERT_EQ(::symlink(away.c_str(), night.c_str()), 0);
    ff::enterLevel({MODE_NIGHTMARE, 1, 2});
    ff::startFight();
    saveLevel(1);
    EXPECT_EQ(isLoadLevel, 0);
    EXPECT_EQ(h.readFile(away + "/Tester_nightmare1.lev").size(), 0u);
  });
}

// The score line: an edited one loads as no money; the money shows at once.
TEST(LevelSave, ScoreLineVerifiesOrLoadsAsNoMoney) {
  using namespace level_save_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  moneyLevel = 375;
  SectionWriter out;
  saveScore(out);
  ASSERT_EQ(out.lines.size(), 1u);
  EXPECT_EQ(out.lines[0], "375," + std::to_string(makeCheckValue(375)));
  moneyLevel = 0;
  SectionReader in{out.lines};
  loadScore(in);
  EXPECT_EQ(moneyLevel, 375);
  const std::string edited = "9000," + std::to_string(makeCheckValue(375));
  SectionReader bad{{edited}};
  loadScore(bad);
  EXPECT_TRUE(bad.ok());
  EXPECT_EQ(moneyLevel, 0);
}

// A save cut short at any line, or with a byte changed into junk, is
// taken whole or not at all: the level then starts fresh, with the line.
TEST(LevelSave, DamagedSaveRestoresNothingAndTheLevelStartsFresh) {
  using namespace level_save_test;
  Harness h;
  ff::toMainMenuWithProfile(h);
  const std::string battle = h.savePath() + "Tester/Tester_battle.lev";
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  moneyLevel = 250;
  saveLevel(1);
  const std::vector<std::string> good = fileLines(h, battle);
  ASSERT_TRUE(checks(good));
  for (size_t k = 0; k < good.size(); ++k) {
    std::vector<std::string> cut(good.begin(), good.begin() + static_cast<long>(k));
    EXPECT_FALSE(checks(cut)) << "cut at " << k;
    std::vector<std::string> junk = good;
    junk[k] = "#" + junk[k];
    EXPECT_FALSE(checks(junk)) << "junk at " << k;
  }

  // Entering with a cut file: fresh, and said so.
  std::string text;
  for (size_t k = 0; k + 2 < good.size(); ++k) text += good[k] + "\r\n";
  h.writeFile(battle, text);
  arrIsLoadLevel_Mode[0] = 1;
  ff::enterLevel({MODE_BATTLE, 1, 3});
  EXPECT_TRUE(hl::errorLine("Level save rejected => " + battle));
  EXPECT_EQ(isLoadLevel, 0);
  EXPECT_EQ(moneyLevel, 0);
  EXPECT_EQ(isBattlePrepare, 1);   // a fresh level prepares its fight

  // The whole file restores the money.
  h.writeFile(battle, [&] {
    std::string t;
    for (const auto& l : good) t += l + "\r\n";
    return t;
  }());
  arrIsLoadLevel_Mode[0] = 1;
  ff::enterLevel({MODE_BATTLE, 1, 3});
  EXPECT_EQ(isLoadLevel, 1);
  EXPECT_EQ(moneyLevel, 250);
  EXPECT_EQ(isBattlePrepare, 0);
}
