// Level-design files: path rules per mode, the line parsers' bounds on
// what a file gives and the naming of what they refuse, and the design's
// own copy read in place of a file or a value refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "persist/level_design.h"
#include "platform/fs.h"
#include "platform/headless/headless.h"
#include "support/harness.h"
#include "support/temp_dir.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"

namespace {

using K = LevelFileKind;

// Builds a context for one mode, season and level, with the more-battle round set to its first and
// no extra or special game. Cases change single fields on the returned copy, so every field they
// leave alone keeps these values.
LevelFileContext ctx(int mode, int s, int l) {
  LevelFileContext c;
  c.gameMode = mode;
  c.moreBattle = MODE_MORE_BATTLE_1;
  c.modeExtra = 0;   // no extra or special game chosen
  c.modeSpecial = 0;
  c.season = s;
  c.level = l;
  return c;
}

// Each row pairs a file kind and a context with the path that levelFilePath must give. An empty
// path means the mode keeps no file of that kind, for example harvest's line-up, timing and waves.
// Variant 1 adds "a" and variant 2 adds "b": battle 3-10 gives "3.10a" and "3.10b".
TEST(LevelDesignPath, EveryModeKindAndVariant) {
  struct Case {
    K kind;
    LevelFileContext c;
    const char* path;
  };
  // ctx always sets round 1, so the more-battle cases set the round and the variant here
  // themselves.
  auto mb = [](int round, int s, int l, int variant) {
    LevelFileContext c = ctx(MODE_MORE_BATTLE, s, l);
    c.moreBattle = round;
    c.variant = variant;
    return c;
  };
  auto v = [](LevelFileContext c, int variant) { c.variant = variant; return c; };
  // Unlimited is always season 1, and its files drop the season. unl(3, 0) names "3.txt" after its
  // level, while unl(12, 7) names "7.txt" after its set.
  auto unl = [](int l, int set) { LevelFileContext c = ctx(MODE_UNLIMITED, 1, l); c.unlimitedSet = set; return c; };
  // The extra game sits at season 2 level 3 on purpose. Its paths carry only the game number, so
  // ext(10) gives ".../10.txt" with no "2.3".
  auto ext = [](int g) {
    LevelFileContext c = ctx(MODE_EXTRAGAMES, 2, 3);
    c.modeExtra = gamerules::gameCode(MODE_EXTRAGAMES, g);
    return c;
  };
  auto spc = [](int g) {
    LevelFileContext c = ctx(MODE_SPECIALGAMES, 1, 1);
    c.modeSpecial = gamerules::gameCode(MODE_SPECIALGAMES, g);
    return c;
  };
  // Extra and special games differ game by game: extra 10 reads only a target file, extra 3 has no
  // obstacles while extra 6 has them, and special 3 has obstacles while special 4 has none.
  const Case cases[] = {
      {K::TargetTanamWaktuGame, ctx(MODE_BATTLE, 1, 1), "./setting/target_tanam_waktu_game/battle/1.1.txt"},
      {K::MusuhWave, v(ctx(MODE_BATTLE, 3, 10), 1), "./setting/musuh_wave/battle/3.10a.txt"},
      {K::MusuhWave, v(ctx(MODE_BATTLE, 3, 10), 2), "./setting/musuh_wave/battle/3.10b.txt"},
      {K::RintanganPerLevel, mb(MODE_MORE_BATTLE_1, 2, 3, 2), "./setting/rintangan_per_level/more_battle1/2.3.txt"},
      // Both more-battle rounds read the "a" waves whatever the variant.
      {K::MusuhWave, mb(MODE_MORE_BATTLE_2, 4, 7, 2), "./setting/musuh_wave/more_battle2/4.7a.txt"},
      {K::MusuhWave, mb(MODE_MORE_BATTLE_1, 4, 7, 2), "./setting/musuh_wave/more_battle1/4.7a.txt"},
      {K::MusuhAwal, ctx(MODE_NIGHTMARE, 3, 2), "./setting/musuh_awal/nightmare/3.2.txt"},
      {K::MusuhWave, v(ctx(MODE_NIGHTMARE, 5, 5), 2), "./setting/musuh_wave/nightmare/5.5b.txt"},
      {K::TargetTanamWaktuGame, ctx(MODE_HARVEST, 2, 4), "./setting/target_tanam_waktu_game/harvest/2.4.txt"},
      {K::RintanganPerLevel, ctx(MODE_HARVEST, 2, 4), "./setting/rintangan_per_level/harvest/2.4.txt"},
      {K::MusuhAwal, ctx(MODE_HARVEST, 2, 4), ""},
      {K::WaveMuncul, ctx(MODE_HARVEST, 2, 4), ""},
      {K::MusuhWave, ctx(MODE_HARVEST, 2, 4), ""},
      // Defense: no obstacles, but line-up, timing and waves.
      {K::RintanganPerLevel, ctx(MODE_DEFENSE, 1, 1), ""},
      {K::MusuhAwal, ctx(MODE_DEFENSE, 1, 1), "./setting/musuh_awal/defense/1.1.txt"},
      {K::WaveMuncul, ctx(MODE_DEFENSE, 1, 1), "./setting/wave_muncul/defense/1.1.txt"},
      {K::MusuhWave, v(ctx(MODE_DEFENSE, 1, 1), 1), "./setting/musuh_wave/defense/1.1a.txt"},
      {K::MusuhWave, v(ctx(MODE_CATAPULT, 4, 1), 2), "./setting/musuh_wave/catapult/4.1b.txt"},
      // Unlimited past level 10 is named after the wave set.
      {K::MusuhAwal, unl(12, 7), "./setting/musuh_awal/unlimited/7.txt"},
      {K::RintanganPerLevel, unl(3, 0), "./setting/rintangan_per_level/unlimited/3.txt"},
      {K::MusuhWave, unl(11, 4), "./setting/musuh_wave/unlimited/4.txt"},
      {K::TargetTanamWaktuGame, ext(10), "./setting/EXTRAGAMES/target_tanam_waktu_game/10.txt"},
      {K::RintanganPerLevel, ext(10), ""},
      {K::MusuhAwal, ext(10), ""},
      {K::WaveMuncul, ext(10), ""},
      {K::MusuhWave, ext(10), ""},
      {K::MusuhWave, ext(9), "./setting/EXTRAGAMES/musuh_wave/9.txt"},
      {K::RintanganPerLevel, ext(3), ""},
      {K::RintanganPerLevel, ext(6), "./setting/EXTRAGAMES/rintangan_per_level/6.txt"},
      {K::RintanganPerLevel, spc(3), "./setting/SPECIALGAMES/rintangan_per_level/3.txt"},
      {K::RintanganPerLevel, spc(4), ""},
      {K::MusuhWave, spc(10), "./setting/SPECIALGAMES/musuh_wave/10.txt"},
      // Not an extra game yet, boar mania, no mode: no file.
      {K::TargetTanamWaktuGame, ctx(MODE_EXTRAGAMES, 1, 1), ""},
      {K::TargetTanamWaktuGame, ctx(MODE_SPECIALGAMES, 1, 1), ""},
      {K::TargetTanamWaktuGame, ctx(MODE_BOARMANIA, 1, 1), ""},
      {K::MusuhWave, ctx(MODE_NONE, 1, 1), ""},
  };
  // The message names the mode, the kind's number and season.level, so a failing row can be found
  // in the table.
  for (const Case& c : cases)
    EXPECT_EQ(levelFilePath(c.kind, c.c), c.path)
        << "mode " << c.c.gameMode << " kind " << static_cast<int>(c.kind) << " " << c.c.season << "."
        << c.c.level;
  // Boar mania's stock and weapon files are named by their own functions, from two numbers: (2, 3)
  // gives "2.3.txt".
  EXPECT_EQ(boarManiaStockPath(2, 3), "./setting/musuh_boar_mania/2.3.txt");
  EXPECT_EQ(boarManiaWeaponPath(5, 1), "./setting/senjata_trap_boar_mania/5.1.txt");
}

// obstacleDelayRead says whether an obstacle record's fifth field, its delay, is read. Battle
// season 5 reads it at levels 1 and 6 but not at level 2, and season 3 level 1 does not read it.
// Nightmare 5-1, catapult 2-1 and special game 3 read it; special game 4 does not.
TEST(LevelDesignPath, ObstacleDelayOnlyWhereItCounts) {
  LevelFileContext s3 = ctx(MODE_SPECIALGAMES, 1, 1);
  s3.modeSpecial = MODE_SPECIAL_3;
  LevelFileContext s4 = s3;
  s4.modeSpecial = MODE_SPECIAL_4;
  struct Case {
    LevelFileContext c;
    bool read;
  } cases[] = {
      {ctx(MODE_BATTLE, 5, 1), true},     {ctx(MODE_BATTLE, 5, 6), true},   {ctx(MODE_MORE_BATTLE, 5, 9), true},
      {ctx(MODE_BATTLE, 5, 2), false},    {ctx(MODE_BATTLE, 3, 1), false},  {ctx(MODE_NIGHTMARE, 5, 1), true},
      {ctx(MODE_CATAPULT, 2, 1), true},   {s3, true},                       {s4, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(obstacleDelayRead(c.c), c.read) << c.c.gameMode << " " << c.c.season << "." << c.c.level;
}

// The file gives four name/target pairs, then three label/value pairs for the minutes, the silver
// seconds and the wither time. Slots follow the parser's own order: the second record lands in
// slot 3 and the third in slot 2.
TEST(LevelDesignParse, TargetFileSlotsAndShortFile) {
  TargetFile t = parseTargetFile({"[Star Fruit]", "3", "[Tomato]", "4", "None", "0", "[Corn]", "x", "label",
                                  "5", "label", "120", "label", "40"});
  EXPECT_EQ(t.seeds[0].slot, 1);
  EXPECT_EQ(t.seeds[1].slot, 3);
  EXPECT_EQ(t.seeds[1].name, "[Tomato]");
  EXPECT_EQ(t.seeds[2].slot, 2);
  EXPECT_EQ(t.seeds[3].slot, 4);
  EXPECT_EQ(t.seeds[3].target, -1);   // junk is refused: the set-up's target stands
  EXPECT_TRUE(t.whole);
  EXPECT_EQ(t.minutes, 5);
  EXPECT_EQ(t.silverSeconds, 120);
  EXPECT_FLOAT_EQ(t.witherTime, 40.0f);

  // A file holding one pair is parsed without failing. Only `whole` marks it, and every field it
  // lacks reads empty or 0.
  TargetFile s = parseTargetFile({"[Star Fruit]", "2"});
  EXPECT_FALSE(s.whole) << "short of its time lines";
  EXPECT_EQ(s.seeds[0].target, 2);
  EXPECT_EQ(s.seeds[1].name, "");
  EXPECT_EQ(s.minutes, 0);
}

// Rows and columns are 1-based in the file. Row 0, row 7 and column 14 are refused. "6,13" is kept
// as row 5, column 12. The records "3" and "junk" are dropped, so the count of 7 yields two
// obstacles.
TEST(LevelDesignParse, ObstaclesSkipCellsOffTheField) {
  std::vector<std::string> f = {"7",          "1,1,Rumput,2,12.5", "0,3,Batu,1", "7,3,Batu,1",
                                "2,14,Kayu,1", "3",                "junk",       "6,13,Salju,3,8"};
  // true asks for the delay field, so the first record keeps its 12.5.
  auto with = parseObstacles(f, true);
  ASSERT_EQ(with.size(), 2u);
  EXPECT_EQ(with[0].row, 0);
  EXPECT_EQ(with[0].column, 0);
  EXPECT_EQ(with[0].name, "Rumput");
  EXPECT_EQ(with[0].frames, 2);
  EXPECT_FLOAT_EQ(with[0].delay, 12.5f);
  EXPECT_EQ(with[1].row, 5);
  EXPECT_EQ(with[1].column, 12);
  EXPECT_EQ(with[1].frames, 3);
  // Stages outside 1-3 would leave an obstacle that no hit clears.
  auto stages = parseObstacles({"3", "1,2,Batu,0", "1,3,Batu,-7", "1,4,Batu,40"}, false);
  // Out-of-range stages are clamped, not dropped: 0 and -7 read as 1, and 40 reads as 3.
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0].frames, 1);
  EXPECT_EQ(stages[1].frames, 1);
  EXPECT_EQ(stages[2].frames, 3);
  // Without the delay, the same records are kept and each delay stays 0.
  auto without = parseObstacles(f, false);
  ASSERT_EQ(without.size(), 2u);
  EXPECT_FLOAT_EQ(without[0].delay, 0.0f);   // a fifth field is ignored
}

// Two records follow the count. A count above that is cut to 2, even 2147483647 or the overflowing
// 99999999999, while a negative count or one that is no number reads as 0.
TEST(LevelDesignParse, CountsNeverReadPastTheFile) {
  const std::vector<std::string> two = {"", "1,Musuh 1", "2,Musuh 2"};
  struct Case {
    const char* count;
    size_t records;
  } cases[] = {{"2", 2}, {"1", 1}, {"0", 0}, {"-5", 0}, {"2147483647", 2}, {"99999999999", 2}, {"abc", 0}};
  for (const auto& c : cases) {
    // Each case copies the two records fresh, so only the count line differs between runs.
    auto f = two;
    f[0] = c.count;
    EXPECT_EQ(parseLineup(f).size(), c.records) << c.count;
    EXPECT_EQ(parseBoarStock(f).size(), c.records) << c.count;
  }
  // An empty file gives no boars, and a count of 3 with no records after it gives no weapons.
  EXPECT_TRUE(parseWaveBoars({}).empty());
  EXPECT_TRUE(parsePresetWeapons({"3"}).empty());
}

// The count is capped at 20 even with 22 times on the line, and times[19] holds the twentieth
// field.
TEST(LevelDesignParse, WaveTimingBoundedToTwenty) {
  WaveTiming w = parseWaveTiming({"25", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22"});
  EXPECT_EQ(w.count, 20);
  EXPECT_EQ(w.times[19], 20);
  // The count is not cut to the fields present: 3 stands with only two times given.
  WaveTiming shortLine = parseWaveTiming({"3", "40,90"});
  EXPECT_EQ(shortLine.count, 3);
  EXPECT_EQ(shortLine.times[1], 90);
  EXPECT_EQ(shortLine.times[2], 0);   // a missing field reads 0
  EXPECT_EQ(parseWaveTiming({"-4", "1,2"}).count, 0);
  EXPECT_EQ(parseWaveTiming({}).count, 0);
}

// Records are row, drop, boar and time. File row 2 becomes row 1. Row 9 is off the field and
// skipped. The third record lacks its time and reads 0.
TEST(LevelDesignParse, WaveBoarsStockAndPresetWeapons) {
  auto boars = parseWaveBoars({"3", "2,Jaring,Musuh 4,35", "9,None,Musuh 1,1", "6,None,Musuh 22"});
  ASSERT_EQ(boars.size(), 2u);
  EXPECT_EQ(boars[0].row, 1);
  EXPECT_EQ(boars[0].dropName, "Jaring");
  EXPECT_EQ(boars[0].boarName, "Musuh 4");
  EXPECT_EQ(boars[0].appearTime, 35);
  EXPECT_EQ(boars[1].appearTime, 0);

  // A stock record's place is its record number, here 2. A missing count reads 0 and does not drop
  // the record.
  auto stock = parseBoarStock({"2", "Musuh 1,5", "Musuh 14"});
  ASSERT_EQ(stock.size(), 2u);
  EXPECT_EQ(stock[1].place, 2);
  EXPECT_EQ(stock[1].count, 0);

  // A record off the field is skipped; the others keep their record number.
  auto traps = parsePresetWeapons({"3", "1,14,Corn,0", "2,5,Banana Cannon,1", "6,4,Corn"});
  // Column 14 is off the field, so the first record goes. The slot still counts from the record's
  // place, so the survivors are slots 2 and 3, and "2,5" becomes row 1, column 4.
  ASSERT_EQ(traps.size(), 2u);
  EXPECT_EQ(traps[0].slot, 2);
  EXPECT_EQ(traps[0].row, 1);
  EXPECT_EQ(traps[0].column, 4);
  EXPECT_EQ(traps[0].poweredUp, 1);
  EXPECT_EQ(traps[1].slot, 3);
  EXPECT_EQ(traps[1].poweredUp, 0);

  // 2 is taken as a variant; 7 and a file with no line both read 0.
  EXPECT_EQ(parseWaveVariant({"2"}), 2);
  EXPECT_EQ(parseWaveVariant({"7"}), 0);
  EXPECT_EQ(parseWaveVariant({}), 0);
}

}  // namespace

namespace {

// Each case gives the lines to a parser through readsAsDefault. That call passes the path and is
// true when the refused field reads its default. `said` is the expected message tail.
struct RefusalCase {
  const char* what;
  std::vector<std::string> lines;
  std::function<bool(const std::vector<std::string>&, const std::string&)> readsAsDefault;
  const char* said;   // the refusal, after "Refused value => <path> "
};

}  // namespace

// With its path, a parser names each value it cannot take once, with its
// line, and reads the level's default for it.
TEST(LevelDesignParse, EveryRefusedValueIsNamedOnceWithItsLineAndReadsTheDefault) {
  // A whole target file whose own values pass. The cases below change one 1-based line of it at a
  // time.
  const std::vector<std::string> target = {"[Star Fruit]", "3", "None", "0", "None", "0", "None", "0",
                                           "label",        "3", "label", "80", "label", "0"};
  auto targetWith = [&](size_t line, const std::string& text) {
    auto t = target;
    t[line - 1] = text;
    return t;
  };
  const RefusalCase cases[] = {
      {"a target past any level's", targetWith(2, "10000"),
       [](auto& l, auto& p) { return parseTargetFile(l, p).seeds[0].target == -1; }, "line 2: 10000"},
      {"a negative target", targetWith(4, "-3"),
       [](auto& l, auto& p) { return parseTargetFile(l, p).seeds[1].target == -1; }, "line 4: -3"},
      {"minutes that are no number", targetWith(10, "nan"),
       [](auto& l, auto& p) { return parseTargetFile(l, p).minutes == 0; }, "line 10: nan"},
      {"a silver time past the longest level", targetWith(12, "6000"),
       [](auto& l, auto& p) { return parseTargetFile(l, p).silverSeconds == 0; }, "line 12: 6000"},
      {"a wither time of junk", targetWith(14, "soon"),
       [](auto& l, auto& p) { return parseTargetFile(l, p).witherTime == 0.0f; }, "line 14: soon"},
      {"an obstacle count past its records", {"3", "1,1,Rumput,1,0"},
       [](auto& l, auto& p) { return parseObstacles(l, true, p).size() == 1; }, "line 1: 3"},
      {"an obstacle off the field", {"2", "7,1,Rumput,1,0", "1,2,Rumput,1,0"},
       [](auto& l, auto& p) { return parseObstacles(l, true, p).size() == 1; }, "line 2: 7,1,Rumput,1,0"},
      {"an obstacle of no stage", {"1", "1,1,Batu,0,0"},
       [](auto& l, auto& p) { return parseObstacles(l, true, p).at(0).frames == 1; }, "line 2: 0"},
      {"an obstacle's delay of infinity", {"1", "1,1,Batu,1,1e999"},
       [](auto& l, auto& p) { return parseObstacles(l, true, p).at(0).delay == 0.0f; }, "line 2: 1e999"},
      {"a line-up boar in no row", {"1", "0,Musuh 1"},
       [](auto& l, auto& p) { return parseLineup(l, p).empty(); }, "line 2: 0,Musuh 1"},
      {"more waves than a level holds", {"21", "1,2,3"},
       [](auto& l, auto& p) { return parseWaveTiming(l, p).count == MAX_WAVE_COUNT; }, "line 1: 21"},
      {"a wave time below 0", {"2", "40,-90"},
       [](auto& l, auto& p) { return parseWaveTiming(l, p).times[1] == 0; }, "line 2: -90"},
      {"a wave boar's time of junk", {"1", "2,None,Musuh 1,x"},
       [](auto& l, auto& p) { return parseWaveBoars(l, p).at(0).appearTime == 0; }, "line 2: x"},
      {"a stock past a button's", {"1", "Musuh 1,100"},
       [](auto& l, auto& p) { return parseBoarStock(l, p).at(0).count == 0; }, "line 2: 100"},
      {"a preset weapon's power-up flag of 2", {"1", "2,5,Corn,2"},
       [](auto& l, auto& p) { return parsePresetWeapons(l, p).at(0).poweredUp == 0; }, "line 2: 2"},
      {"a wave variant of 3", {"3"}, [](auto& l, auto& p) { return parseWaveVariant(l, p) == 0; }, "line 1: 3"},
  };
  // Each case gets its own numbered path, and hl::reset clears earlier messages. The parser runs
  // twice on the same path, and only one message may result, so a value already named on a path is
  // not named again.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hl::reset();
    const std::string path = "./setting/case" + std::to_string(++n) + ".txt";
    EXPECT_TRUE(c.readsAsDefault(c.lines, path));
    EXPECT_TRUE(c.readsAsDefault(c.lines, path));
    EXPECT_EQ(hl::errors(), std::vector<std::string>{"Refused value => " + path + " " + c.said});
  }
  // The design's own values pass unnamed; a missing line or field reads 0.
  hl::reset();
  // After a reset, values within bounds and short lines must leave no message.
  EXPECT_EQ(parseTargetFile(target, "./setting/whole.txt").seeds[0].target, 3);
  EXPECT_EQ(parseWaveTiming({"2", "40"}, "./setting/short.txt").times[1], 0);
  // A missing stage field reads as 1 stage, not 0, and is not named.
  EXPECT_EQ(parseObstacles({"1", "1,1,Rumput"}, true, "./setting/short.txt").at(0).frames, 1);
  EXPECT_TRUE(hl::errors().empty());
}

// --- the design's own copy -----------------------------------------------------------------

namespace {

// In a working folder of its own, so that "./setting/" is what a case puts there.
class DesignOwnCopy : public ::testing::Test {
 protected:
  // Moves the working folder into the temporary one, so relative "./setting/" paths land there,
  // and creates setting/plant for the cases.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(tmp_.path());
    std::filesystem::create_directories("setting/plant");
  }
  // Runs before the members are destroyed, so the working folder leaves tmp_ before tmp_ goes.
  void TearDown() override { std::filesystem::current_path(old_); }
  ff::TempDir tmp_;
  std::filesystem::path old_;
};

// Whatever stands where a design file belongs, or nothing, the file reads
// as the design's own (the Star Fruit: its bag loads in 5 s, its harvest
// pays 50), named once; a file the design has none of stays missing, unnamed.
TEST_F(DesignOwnCopy, AFileThatCannotBeReadReadsAsTheDesignsOwnNamedOnce) {
  namespace stdfs = std::filesystem;
  // Whatever is put at this path, readSettingFile must still return the design's built-in 8-line
  // copy.
  const std::string file = "./setting/plant/Star Fruit.txt";
  const struct {
    const char* what;
    std::function<void()> put;
    std::string said;
  } cases[] = {
      {"nothing", [] {}, "Missing level file => " + file},
      {"a folder", [&] { stdfs::create_directory(file); }, "Cannot read => " + file},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "Cannot read => " + file},
      {"past any text file", [&] { std::ofstream(file) << std::string(FS_TEXT_FILE_CAP + 1, '5'); },
       "Damaged level file => " + file},
      {"its folder a file", [] {
         // With setting/plant a plain file, the path cannot be opened. No message text is checked;
         // only the one-line count below applies.
         stdfs::remove("setting/plant");
         std::ofstream("setting/plant") << "x";
       }, ""},
  };
  // Each case runs under ff::inChild with its label. Afterwards the folder is rebuilt empty, so
  // the next case starts from nothing.
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      c.put();
      // Reading twice checks that the file is named only on the first failure.
      for (int twice = 0; twice < 2; ++twice) {
        std::vector<std::string> lines;
        ASSERT_TRUE(readSettingFile(file, lines));
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[1], "5");
        EXPECT_EQ(lines[3], "50");
      }
      if (!c.said.empty()) EXPECT_EQ(std::count(hl::errors().begin(), hl::errors().end(), c.said), 1) << c.said;
      // This holds for every case, including the one whose text goes unchecked.
      EXPECT_EQ(hl::errors().size(), 1u) << "one line for the file";
    });
    // Clears whatever the case put there, whether a folder, a FIFO, an oversized file or a file in
    // place of the folder.
    stdfs::remove_all("setting/plant");
    stdfs::create_directories("setting/plant");
  }
  // The design has no copy of this file, so the read fails. A path outside the setting folder
  // fails too. No message may be left here, either by these reads or by the cases.
  std::vector<std::string> lines;
  EXPECT_FALSE(readSettingFile("./setting/plant/Moon Fruit.txt", lines));
  EXPECT_FALSE(readSettingFile("level.txt", lines)) << "outside the setting folder";
  EXPECT_TRUE(hl::errors().empty());
}

// A statistics value: the file's when it is a number within bounds, else
// the design's own, named once with its line (an empty or missing value
// too); a value the design leaves out is no one's and reads `none`.
TEST_F(DesignOwnCopy, AValueRefusedReadsAsTheDesignsOwn) {
  const std::string file = "./setting/plant/Star Fruit.txt";
  // Binary mode writes the text's bytes exactly as given.
  auto put = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
  std::string random;
  // The formula gives the same 300 bytes on every run.
  for (int i = 0; i < 300; ++i) random += static_cast<char>((i * 73 + 41) % 256);
  const struct {
    const char* what;
    std::string text;
    int price;        // line 4, within 0..9999
    float growth;     // line 6
    std::vector<std::string> said;
  } cases[] = {
      {"whole", "L\n8\nL\n75\nL\n20.5\nL\n40\n", 75, 20.5f, {}},
      {"empty", "", 50, 15.0f, {"line 2: (empty)", "line 4: (empty)", "line 6: (empty)", "line 8: (empty)"}},
      {"a price left empty", "L\n5\nL\n\nL\n15\nL\n40\n", 50, 15.0f, {"line 4: (empty)"}},
      {"a price of spaces", "L\n5\nL\n   \nL\n15\nL\n40\n", 50, 15.0f, {"line 4: (empty)"}},
      {"cut short", "L\n5\nL\n60\n", 60, 15.0f, {"line 6: (empty)", "line 8: (empty)"}},
      {"wrong", "L\n5\nL\n-50\nL\nnan\nL\n40\n", 50, 15.0f, {"line 4: -50", "line 6: nan"}},
      {"past its bounds", "L\n5\nL\n2147483647\nL\n1e30\nL\n40\n", 50, 15.0f,
       {"line 4: 2147483647", "line 6: 1e30"}},
      {"random bytes", random, 50, 15.0f, {}},
  };
  for (const auto& c : cases) ff::inChild(c.what, [&] {
    put(c.text);
    for (int twice = 0; twice < 2; ++twice) {
      const StatsFile f(file);
      ASSERT_TRUE(f.found());
      // integer(line, low, high) returns the file's value when it is within bounds, otherwise the
      // design's own.
      EXPECT_EQ(f.integer(4, 0, 9999), c.price);
      EXPECT_FLOAT_EQ(f.number(6, 0.0f, 5940.0f), c.growth);
      f.number(2, 0.0f, 9999.0f);
      f.number(8, 0.0f, 5940.0f);
      EXPECT_FLOAT_EQ(f.builtin(4, -1.0f), 50.0f);
    }
    // Refusals are counted by prefix. Which lines random bytes spoil depends on the bytes, so that
    // case needs only one or more.
    int refused = 0;
    for (const auto& e : hl::errors()) refused += e.rfind("Refused value => " + file + " line ", 0) == 0 ? 1 : 0;
    if (std::string(c.what) == "random bytes") EXPECT_GE(refused, 1);
    else EXPECT_EQ(refused, static_cast<int>(c.said.size())) << "each once";
    for (const auto& line : c.said)
      EXPECT_EQ(std::count(hl::errors().begin(), hl::errors().end(), "Refused value => " + file + " " + line), 1)
          << line;
  });
  // Line 10 is none of the design's: the file's number stands, a wrong one
  // reads `none`, an empty one is nothing to name.
  put("L\n5\nL\n50\nL\n15\nL\n40\nL\n7\n");
  // The fourth argument is the value for a line the design leaves out. 7 is within 0..99 and
  // stands.
  EXPECT_EQ(StatsFile(file).integer(10, 0, 99, -1), 7);
  put("L\n5\nL\n50\nL\n15\nL\n40\nL\nx\n");
  // "x" reads -1 and is the only line that gets named.
  EXPECT_EQ(StatsFile(file).integer(10, 0, 99, -1), -1);
  put("L\n5\nL\n50\nL\n15\nL\n40\n");
  EXPECT_EQ(StatsFile(file).integer(10, 0, 99, -1), -1);
  // Messages add up over the three reads, so a single one proves that the first and third reads
  // named nothing.
  EXPECT_EQ(hl::errors(), std::vector<std::string>{"Refused value => " + file + " line 10: x"});
}

}  // namespace
