// The generated game data: every file a loader of any mode, card and level
// opens exists, every name in it resolves, and the values keep the rules the
// battle relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/control/boar_mania.h"
#include "battle/control/obstacles.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/plant_kinds.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "kinds/boars.h"
#include "persist/level_design.h"
#include "platform/headless/headless.h"
#include "platform/fs.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/text_helpers.h"

namespace {

using K = LevelFileKind;

// Only the first character is dropped, so the path must begin with the dot; everything after it,
// leading slash included, is appended to the built game folder.
std::string onDisk(const std::string& gamePath) {   // "./setting/x" -> built folder
  return std::string(FF_GAME_DIR) + gamePath.substr(1);
}
std::vector<std::string> settingLines(const std::string& gamePath) { return fsReadLines(onDisk(gamePath)); }

// Pairs a readable label with the context that levelFilePath turns into file paths.
struct Reached {
  std::string what;    // for messages: "story 2-3"
  LevelFileContext c;
};

// Every (mode, card or season, level) a player can start.
std::vector<Reached> reachableLevels() {
  // Gathers one entry per start the loops below describe: 46 per season over five seasons, then 10
  // unlimited levels, 7 unlimited sets, 10 extra and 10 special games, 267 in all.
  std::vector<Reached> out;
  // Every context starts with moreBattle set to MODE_MORE_BATTLE_1 before the tweak runs, so only
  // the "more battle 2" entries carry the other value. The label gets season and level appended:
  // "story" with s=2, l=3 becomes "story 2-3".
  auto add = [&](std::string what, int mode, int s, int l, auto&& tweak) {
    LevelFileContext c;
    c.gameMode = mode;
    c.season = s;
    c.level = l;
    c.moreBattle = MODE_MORE_BATTLE_1;
    tweak(c);
    out.push_back({what + " " + std::to_string(s) + "-" + std::to_string(l), c});
  };
  auto none = [](LevelFileContext&) {};
  for (int s = 1; s <= 5; ++s) {
    for (int l = 1; l <= 10; ++l) {
      add("story", MODE_BATTLE, s, l, none);
      add("more battle 1", MODE_MORE_BATTLE, s, l, none);
      add("more battle 2", MODE_MORE_BATTLE, s, l, [](LevelFileContext& c) { c.moreBattle = MODE_MORE_BATTLE_2; });
    }
    for (int l = 1; l <= 5; ++l) {
      add("nightmare", MODE_NIGHTMARE, s, l, none);
      add("harvest", MODE_HARVEST, s, l, none);
      add("defense", MODE_DEFENSE, s, l, none);
    }
    // The catapult mode has one level per season, so only level 1 is added.
    add("catapult", MODE_CATAPULT, s, 1, none);
  }
  for (int l = 1; l <= 10; ++l) add("unlimited", MODE_UNLIMITED, 1, l, none);
  // Each unlimited set is reached as level 11 + set: set 4 is level 15 and set 10 is level 21,
  // with unlimitedSet recording the set too.
  for (int set = 4; set <= 10; ++set)
    add("unlimited set " + std::to_string(set), MODE_UNLIMITED, 1, 11 + set, [set](LevelFileContext& c) { c.unlimitedSet = set; });
  // Extra games are keyed to season 2 level 3 and special games to season 1 level 1; the game code
  // from gamerules::gameCode is what tells their files apart.
  for (int g = 1; g <= 10; ++g) {
    add("extra " + std::to_string(g), MODE_EXTRAGAMES, 2, 3,
        [g](LevelFileContext& c) { c.modeExtra = gamerules::gameCode(MODE_EXTRAGAMES, g); });
    add("special " + std::to_string(g), MODE_SPECIALGAMES, 1, 1,
        [g](LevelFileContext& c) { c.modeSpecial = gamerules::gameCode(MODE_SPECIALGAMES, g); });
  }
  return out;
}

// Only a regular file counts; a missing path or a folder of that name gives false.
bool fileThere(const std::string& gamePath) { return fsFileType(onDisk(gamePath)) == FS_FILE; }

// For every reachable start, each of the five file kinds and both variants, the file must exist
// and parse, and each name it holds must map to a positive id.
TEST(LevelDesignData, EveryLevelFileExistsAndEveryNameResolves) {
  const K kinds[] = {K::TargetTanamWaktuGame, K::RintanganPerLevel, K::MusuhAwal, K::WaveMuncul, K::MusuhWave};
  int opened = 0;
  for (const Reached& r : reachableLevels()) {
    for (K kind : kinds) {
      for (int variant = 1; variant <= 2; ++variant) {
        LevelFileContext c = r.c;
        c.variant = variant;
        std::string path = levelFilePath(kind, c);
        // An empty path means this kind and variant have no file for the context, so it is neither
        // counted nor checked.
        if (path.empty()) continue;
        ++opened;
        // A missing file is recorded and skipped rather than asserted, so one run lists every
        // missing file.
        if (!fileThere(path)) {
          ADD_FAILURE() << r.what << ": missing " << path;
          continue;
        }
        auto f = settingLines(path);
        switch (kind) {
          case K::TargetTanamWaktuGame: {
            TargetFile t = parseTargetFile(f, path);
            for (const auto& s : t.seeds)
              if (s.name != "None") { EXPECT_GT(TBagPlant::getID2(s.name), 0) << path << ": seed " << s.name; }
            EXPECT_GT(t.minutes, 0) << path;
            // The silver time must sit strictly inside the level clock: with 3 minutes,
            // silverSeconds must be below 180, leaving a positive gap.
            EXPECT_GT(t.minutes * 60, t.silverSeconds) << path << ": the timer bar divides by the gap";
            EXPECT_GE(t.silverSeconds, 0) << path;
            break;
          }
          case K::RintanganPerLevel:
            for (const auto& o : parseObstacles(f, true, path)) {
              EXPECT_GT(TObstacleTanam::getID(o.name), 0) << path << ": obstacle " << o.name;
              EXPECT_TRUE(o.frames >= 1 && o.frames <= 3) << path;
            }
            // The parse without a path must yield as many obstacles as the count on the file's
            // first line; f.at throws if the file is empty.
            EXPECT_EQ(parseObstacles(f, true).size(), static_cast<size_t>(txtToInt(f.at(0)))) << path;
            break;
          case K::MusuhAwal:
            for (const auto& b : parseLineup(f, path)) { EXPECT_GT(TEnemyAnim::getID(b.name), 0) << path << ": boar " << b.name; }
            break;
          case K::WaveMuncul: {
            WaveTiming w = parseWaveTiming(f, path);
            EXPECT_EQ(w.count, txtToInt(f.at(0))) << path;
            // Wave start times must rise strictly; equal times fail as well as earlier ones.
            for (int i = 1; i < w.count; ++i) { EXPECT_GT(w.times[i], w.times[i - 1]) << path; }
            break;
          }
          case K::MusuhWave:
            for (const auto& b : parseWaveBoars(f, path)) {
              EXPECT_GT(TEnemyAnim::getID(b.boarName), 0) << path << ": boar " << b.boarName;
              // A drop may be "None"; any other drop name must resolve like a boar name.
              EXPECT_TRUE(b.dropName == "None" || TEnemyAnim::getID(b.dropName) > 0) << path << ": drop " << b.dropName;
              EXPECT_NE(TEnemyAnim::getID(b.boarName), 398) << path << ": the boss comes by itself";
            }
            break;
        }
      }
    }
  }
  // Guards against levelFilePath returning empty paths for nearly everything, which would let the
  // loop pass while checking almost nothing; 267 starts times 5 kinds times 2 variants allow up to
  // 2670.
  EXPECT_GT(opened, 500);
  ASSERT_TRUE(fileThere(WAVE_VARIANT_PATH)) << WAVE_VARIANT_PATH;
  // Called only for the errors the parser reports, which the loop over hl::errors at the end of
  // the test turns into failures.
  parseWaveVariant(settingLines(WAVE_VARIANT_PATH), WAVE_VARIANT_PATH);
  for (int card = 1; card <= 5; ++card)
    for (int l = 1; l <= 3; ++l) {
      std::string stock = boarManiaStockPath(card, l), traps = boarManiaWeaponPath(card, l);
      // An assertion here ends the whole test, since the parses below need both files.
      ASSERT_TRUE(fileThere(stock)) << "missing " << stock;
      ASSERT_TRUE(fileThere(traps)) << "missing " << traps;
      auto buttons = parseBoarStock(settingLines(stock), stock);
      // A card level's stock must offer between 4 and 8 boar buttons, bounds included.
      EXPECT_TRUE(buttons.size() >= 4 && buttons.size() <= 8) << stock;
      // Only these kinds have a picture on the boar-mania button strip.
      static const std::set<int> withButton = {311, 321, 313, 322, 332, 333, 341, 382, 372, 376, 362, 383,
                                               384, 387, 352, 379, 389, 391, 392, 393, 394, 395, 397};
      for (const auto& b : buttons) {
        EXPECT_TRUE(withButton.count(TBtnBoar::getID(b.name))) << stock << ": no button for " << b.name;
        EXPECT_GT(b.count, 0) << stock;
      }
      for (const auto& w : parsePresetWeapons(settingLines(traps), traps))
        EXPECT_GT(TTrapAnim::getID2(w.name), 0) << traps << ": weapon " << w.name;
    }
  // Read as the game reads them, no value of the built data is refused.
  for (const auto& e : hl::errors()) ADD_FAILURE() << e;
}

// "./setting/<folder>/<name>.txt" statistics, read as the kinds read them.
struct Stats {
  // Files are read as 1-based lines: at(4) reads f[3], and a line past the end is passed to
  // txtToFloat as an empty string.
  std::string path;
  std::vector<std::string> f;
  float at(int line) const { return txtToFloat(line <= static_cast<int>(f.size()) ? f[line - 1] : ""); }
};
// A missing file is recorded as a failure but still added, with whatever fsReadLines returned, so
// the other folders are still checked.
std::vector<Stats> statsIn(const std::vector<std::string>& folders, const std::string& name) {
  std::vector<Stats> out;
  for (const auto& folder : folders) {
    std::string p = "./setting/" + folder + name + ".txt";
    EXPECT_TRUE(fileThere(p)) << "missing " << p;
    out.push_back({p, settingLines(p)});
  }
  return out;
}
// gameFolders("plant", {1}, {2}) gives {"plant/", "EXTRAGAMES/plant/1/", "SPECIALGAMES/plant/2/"}.
std::vector<std::string> gameFolders(const std::string& kind, const std::vector<int>& extra,
                                     const std::vector<int>& special) {
  std::vector<std::string> out = {kind + "/"};
  for (int g : extra) out.push_back("EXTRAGAMES/" + kind + "/" + std::to_string(g) + "/");
  for (int g : special) out.push_back("SPECIALGAMES/" + kind + "/" + std::to_string(g) + "/");
  return out;
}
// Checks that a time in seconds is a whole number of 30-per-second frames: 0.5 is 15 frames and
// passes, 0.05 is 1.5 frames and fails.
bool wholeFrames(float seconds) {
  float frames = seconds * 30.0f;
  return frames == std::floor(frames);
}

TEST(LevelDesignData, StatisticsOfEveryKind) {
  // The special plant folders skip 5, unlike the weapon folders below, which cover 1 to 10 in both
  // modes.
  auto plantFolders = gameFolders("plant", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 6, 7, 8, 9, 10});
  const std::set<int> oneHarvest = {161, 183, 187};   // no re-growth picture
  for (const auto& k : kPlantKinds)
    for (const Stats& s : statsIn(plantFolders, std::string(k.name))) {
      int price = static_cast<int>(s.at(4));
      EXPECT_TRUE(price == 50 || price == 75 || price == 100 || price == 200) << s.path << ": price " << price;
      if (oneHarvest.count(k.cropCode)) { EXPECT_EQ(s.at(8), 0.0f) << s.path; }
      EXPECT_GT(s.at(6), 0.0f) << s.path;
    }
  auto weaponFolders = gameFolders("senjata_trap", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (const auto& w : kWeaponKinds)
    for (const Stats& s : statsIn(weaponFolders, std::string(w.name))) {
      EXPECT_LT(s.at(4), 1000.0f) << s.path;
      EXPECT_GT(s.at(4), 0.0f) << s.path;
      EXPECT_TRUE(wholeFrames(s.at(10))) << s.path << ": interval " << s.at(10);
      EXPECT_GT(s.at(10), 0.0f) << s.path;
      if (s.path.find("EXTRAGAMES/senjata_trap/3/") != std::string::npos) {
        EXPECT_GT(s.at(14), 0.0f) << s.path << ": harvests a bag needs";
      }
      if (s.path.find("SPECIALGAMES/senjata_trap/5/") != std::string::npos) { EXPECT_GT(s.at(14), 0.0f) << s.path; }
      if (w.weaponCode == 297) { EXPECT_GT(s.at(14), 0.0f) << s.path << ": cannon reload"; }
    }
  // Several kinds may share one setting name; the set makes each name's files checked once.
  std::set<std::string> boarNames;
  for (const auto& k : kBoarKinds) boarNames.insert(std::string(k.settingName));
  for (const auto& name : boarNames)
    for (const Stats& s : statsIn({"musuh/", "EXTRAGAMES/musuh/3/"}, name)) {
      EXPECT_GT(s.at(2), 0.0f) << s.path << ": hp";
      EXPECT_GT(s.at(6), 0.0f) << s.path << ": speed";
      EXPECT_TRUE(wholeFrames(s.at(8))) << s.path;
      if (name == "Musuh 7" || name == "Musuh 13" || name == "Musuh 15") { EXPECT_GT(s.at(10), 0.0f) << s.path; }
    }
  for (const auto& o : kObstacleKinds)
    for (const Stats& s : statsIn({"rintangan/"}, std::string(o.name))) { EXPECT_GT(s.at(2), 0.0f) << s.path; }
}

// The story road: each story level, with the extra games played after some.
struct RoadStop {
  std::string what;
  LevelFileContext c;
};
// Builds the story in play order: 50 story levels, each followed by its extra game where the map
// names one, so "1-4" is followed by "extra 1", for 60 stops in all.
std::vector<RoadStop> storyRoad() {
  const std::map<std::pair<int, int>, int> extraAfter = {{{1, 4}, 1},  {{1, 10}, 2}, {{2, 3}, 3}, {{2, 6}, 4},
                                                         {{2, 10}, 5}, {{3, 5}, 6},  {{3, 10}, 7}, {{4, 3}, 8},
                                                         {{4, 10}, 9}, {{5, 4}, 10}};
  std::vector<RoadStop> road;
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      LevelFileContext c;
      c.gameMode = MODE_BATTLE;
      c.season = s;
      c.level = l;
      road.push_back({std::to_string(s) + "-" + std::to_string(l), c});
      auto e = extraAfter.find({s, l});
      // The extra stop reuses the level's context, keeping its season and level and changing only
      // the mode and game code.
      if (e != extraAfter.end()) {
        c.gameMode = MODE_EXTRAGAMES;
        c.modeExtra = gamerules::gameCode(MODE_EXTRAGAMES, e->second);
        road.push_back({"extra " + std::to_string(e->second), c});
      }
    }
  return road;
}
// Collects boar kind ids from both variants of a line-up or wave file; c is a copy, so setting its
// variant leaves the caller's context unchanged.
std::set<int> kindsOf(K kind, LevelFileContext c) {
  std::set<int> out;
  for (int v = 1; v <= 2; ++v) {
    c.variant = v;
    std::string p = levelFilePath(kind, c);
    // A variant with no file adds nothing, so the result can be empty.
    if (p.empty()) continue;
    if (kind == K::MusuhAwal)
      for (const auto& b : parseLineup(settingLines(p))) out.insert(TEnemyAnim::getID(b.name));
    else
      for (const auto& b : parseWaveBoars(settingLines(p))) out.insert(TEnemyAnim::getID(b.boarName));
  }
  return out;
}

// The catapults stand over columns 3 and 4, and loading one is a click on
// a free cell there; the barns take the seed bags' place, so a card sets no
// harvest target.
TEST(LevelDesignData, CatapultCardsKeepTheCatapultColumnsFreeAndNameNoSeeds) {
  for (int card = 1; card <= 5; ++card) {
    SCOPED_TRACE(card);
    LevelFileContext c;
    c.gameMode = MODE_CATAPULT;
    c.season = card;
    c.level = 1;
    // Each card is addressed as its season at level 1.
    const auto obstacles = parseObstacles(settingLines(levelFilePath(K::RintanganPerLevel, c)), true);
    // Without this, an empty obstacle list would pass the column check below with nothing checked.
    EXPECT_FALSE(obstacles.empty());
    // Rows and columns are printed on failure; columns 3 and 4 must hold no obstacle.
    for (const auto& o : obstacles) EXPECT_TRUE(o.column < 3 || o.column > 4) << o.row << "," << o.column;
    const TargetFile t = parseTargetFile(settingLines(levelFilePath(K::TargetTanamWaktuGame, c)));
    for (const auto& seed : t.seeds) {
      EXPECT_EQ(seed.name, "None");
      EXPECT_EQ(seed.target, 0);
    }
  }
}

TEST(LevelDesignData, StoryKeepsWhatTutorialsAndFirstEncountersNeed) {
  auto target = [](int s, int l) {
    LevelFileContext c;
    c.gameMode = MODE_BATTLE;
    c.season = s;
    c.level = l;
    return parseTargetFile(settingLines(levelFilePath(K::TargetTanamWaktuGame, c)));
  };
  // Returns the highest target among seeds whose bag id equals bag, or 0 when no seed uses that
  // bag.
  auto seedTarget = [](const TargetFile& t, int bag) {
    int best = 0;
    for (const auto& s : t.seeds)
      if (TBagPlant::getID2(s.name) == bag) best = std::max(best, s.target);
    return best;
  };
  EXPECT_GE(seedTarget(target(1, 1), 411), 1);
  EXPECT_GE(seedTarget(target(1, 2), 411), 1);
  EXPECT_GE(seedTarget(target(5, 5), 482), 1);
  // Every story level needs at least one seed that resolves to a bag and has a target of 1 or
  // more.
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      int best = 0;
      for (const auto& seed : target(s, l).seeds)
        if (TBagPlant::getID2(seed.name) > 0) best = std::max(best, seed.target);
      EXPECT_GE(best, 1) << "story " << s << "-" << l << " has no harvest target";
    }
  for (auto [s, l] : {std::pair{1, 2}, std::pair{1, 7}}) {
    LevelFileContext c;
    c.gameMode = MODE_BATTLE;
    c.season = s;
    c.level = l;
    EXPECT_FALSE(kindsOf(K::MusuhAwal, c).empty()) << "story " << s << "-" << l << " needs preview boars";
  }

  // Where each kind is first met; its line-up there records it.
  const std::map<int, std::vector<std::string>> firstMet = {
      {311, {"1-2"}}, {321, {"1-3"}}, {313, {"1-4"}}, {332, {"1-6"}}, {333, {"1-8"}},
      {322, {"1-10"}}, {341, {"2-1"}}, {382, {"2-3"}}, {362, {"2-5"}}, {372, {"2-6", "extra 4"}},
      {376, {"2-8"}}, {379, {"2-10"}}, {383, {"3-1"}}, {384, {"3-3"}}, {387, {"3-5"}}, {352, {"3-7"}},
      {389, {"3-9"}}, {391, {"4-1"}}, {392, {"4-3", "extra 8"}}, {393, {"4-5"}}, {394, {"4-6"}},
      {395, {"4-8"}}, {397, {"4-10"}}};
  // Grows as the road is walked in order. The check on kinds used below fails when a listed kind
  // shows up in a line-up or wave before the stop where it is first met. Kind 372 is listed at
  // "2-6" and "extra 4", and extra 4 comes after 2-6.
  std::set<int> met;
  for (const RoadStop& stop : storyRoad()) {
    std::set<int> lineup = kindsOf(K::MusuhAwal, stop.c);
    for (const auto& [kind, where] : firstMet)
      for (const auto& w : where)
        if (w == stop.what) {
          EXPECT_TRUE(lineup.count(kind)) << stop.what << ": line-up lacks kind " << kind << " met here";
          met.insert(kind);
        }
    // Kinds from both the wave files and the line-up must already have been met.
    std::set<int> all = kindsOf(K::MusuhWave, stop.c);
    all.insert(lineup.begin(), lineup.end());
    for (int kind : all)
      if (firstMet.count(kind)) {
        EXPECT_TRUE(met.count(kind)) << stop.what << ": kind " << kind << " before it is first met";
      }
  }
}

TEST(LevelDesignData, YetiAndBossFitTheLevelClock) {
  for (const Reached& r : reachableLevels())
    for (int v = 1; v <= 2; ++v) {
      LevelFileContext c = r.c;
      c.variant = v;
      std::string wave = levelFilePath(K::MusuhWave, c), target = levelFilePath(K::TargetTanamWaktuGame, c);
      // Starts without a wave file are skipped here; missing files are reported by the first test.
      if (wave.empty() || !fileThere(wave)) continue;
      // -1 stands for "none seen yet", since appear times start at 0.
      int lastOther = -1, lastYeti = -1;
      for (const auto& b : parseWaveBoars(settingLines(wave))) {
        // Kind 394 is tracked apart from all other kinds; the latest time of each group is kept.
        if (TEnemyAnim::getID(b.boarName) == 394) lastYeti = std::max(lastYeti, b.appearTime);
        else lastOther = std::max(lastOther, b.appearTime);
        // Every appearance, of any kind, must come before the level clock runs out at minutes
        // times 60.
        if (!target.empty()) { EXPECT_LT(b.appearTime, parseTargetFile(settingLines(target)).minutes * 60) << wave; }
      }
      if (lastYeti >= 0) {
        ASSERT_GE(lastOther, 0) << wave << ": Yetis alone";
        // With the last other boar at 300 seconds, a kind-394 boar may appear up to 420; at 421
        // the check fails.
        EXPECT_LE(lastYeti, lastOther + 120) << wave << ": a Yeti held back past the lone-boar limit";
      }
    }
  auto boss = settingLines("./setting/musuh_wave/boss_5.10.txt");
  // Six actions of four lines each need at least 24 lines.
  ASSERT_GE(boss.size(), 24u);
  for (int mode : {MODE_BATTLE, MODE_MORE_BATTLE}) {
    LevelFileContext c;
    c.gameMode = mode;
    c.moreBattle = MODE_MORE_BATTLE_1;
    c.season = 5;
    c.level = 10;
    int seconds = parseTargetFile(settingLines(levelFilePath(K::TargetTanamWaktuGame, c))).minutes * 60;
    for (int a = 0; a < 6; ++a) {
      // Action a keeps its count at index 4a+1 and its comma-separated times at 4a+2: action 2
      // uses indices 9 and 10.
      int n = txtToInt(boss[4 * a + 1]);
      EXPECT_TRUE(n >= 1 && n <= 20) << "boss action " << a;
      // A time below its predecessor would block the rest of the action's list.
      int before = 0;
      for (int i = 1; i <= n; ++i) {
        // splitField is given a 1-based field number, running from 1 to the action's count.
        int t = txtToInt(splitField(boss[4 * a + 2], i, ","));
        EXPECT_LT(t, seconds) << "boss action " << a;
        EXPECT_GT(t, before) << "boss action " << a << " time " << i;
        before = t;
      }
    }
  }
}

// The story grows harder season by season: more boars, and more health to
// beat, in each season's wave files than in the season before.
TEST(LevelDesignData, StoryRisesSeasonBySeason) {
  std::map<std::string, float> hp;
  for (const auto& k : kBoarKinds) {
    std::string name(k.settingName);
    // A kind's health is the second line of its file in the musuh folder; at(1) throws if the file
    // has fewer than two lines.
    hp[name] = txtToFloat(settingLines("./setting/musuh/" + name + ".txt").at(1));
  }
  for (int variant = 1; variant <= 2; ++variant) {
    // Starting from zero, season 1 only needs one boar and some health; each later season must
    // strictly beat the previous one in both counts.
    int lastCount = 0;
    float lastHp = 0.0f;
    for (int s = 1; s <= 5; ++s) {
      int count = 0;
      float total = 0.0f;
      for (int l = 1; l <= 10; ++l) {
        LevelFileContext c;
        c.gameMode = MODE_BATTLE;
        c.season = s;
        c.level = l;
        c.variant = variant;
        // All ten levels of the season are summed into one count and one health total for this
        // variant.
        for (const auto& b : parseWaveBoars(settingLines(levelFilePath(K::MusuhWave, c)))) {
          ++count;
          total += hp[b.boarName];
        }
      }
      EXPECT_GT(count, lastCount) << "season " << s << " variant " << variant;
      EXPECT_GT(total, lastHp) << "season " << s << " variant " << variant;
      lastCount = count;
      lastHp = total;
    }
  }
}

}  // namespace
