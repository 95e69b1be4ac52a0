// Level set-up from the level-design files: the loaders follow the running
// mode, bound what they read, and the names the files use resolve.
#include "battle/control/level_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/plants/bag_plant.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/trap_anim.h"
#include "persist/progress_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "battle/level_fixture.h"
#include "platform/headless/headless.h"
#include "app/level_control.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace {

// Loaders read from the working folder: each test gets a fresh one.
class LevelDesignLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(tmp_.path());
    currGameMode = MODE_BATTLE;
    currLevel = 2;
    currSublevel = 4;
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
  }
  void put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
  }
  ff::TempDir tmp_;
  std::filesystem::path old_;
};

TEST_F(LevelDesignLoad, WaveCountAboveTwentyReadsTwenty) {
  std::string times;
  for (int i = 1; i <= 30; ++i) times += std::to_string(i * 10) + ",";
  put("setting/wave_muncul/battle/2.4.txt", "30\r\n" + times + "\r\n");
  totWave = 3;
  loadWaveMuncul(2, 4);
  EXPECT_EQ(totWave, 20);
  EXPECT_EQ(arrWaveTime[19], 200);

  // A missing file reads as the design's own: 2-5's five waves.
  loadWaveMuncul(2, 5);
  EXPECT_EQ(totWave, 5);
  EXPECT_EQ(arrWaveTime[4], 270);
}

// The loaders take mode, round, game and wave set from the running game.
TEST_F(LevelDesignLoad, LoadersFollowTheRunningMode) {
  put("setting/wave_muncul/unlimited/7.txt", "2\r\n40,90\r\n");
  put("setting/wave_muncul/unlimited/12.txt", "5\r\n1,2,3,4,5\r\n");
  currGameMode = MODE_UNLIMITED;
  unlimitedRandomSet = 7;
  totWave = 0;
  loadWaveMuncul(1, 12);   // past level 10 the wave set names the file
  EXPECT_EQ(totWave, 2);
  EXPECT_EQ(arrWaveTime[1], 90);
  unlimitedRandomSet = 0;

  // Extra game 10 has no wave timing even when such a file lies there.
  put("setting/EXTRAGAMES/wave_muncul/10.txt", "4\r\n1,2,3,4\r\n");
  put("setting/EXTRAGAMES/wave_muncul/9.txt", "3\r\n10,20,30\r\n");
  currGameMode = MODE_EXTRAGAMES;
  currModeExtra = MODE_EXTRA_10;
  loadWaveMuncul(5, 4);
  EXPECT_EQ(totWave, 2);
  currModeExtra = MODE_EXTRA_9;
  loadWaveMuncul(4, 10);
  EXPECT_EQ(totWave, 3);

  put("setting/target_tanam_waktu_game/more_battle2/3.2.txt",
      "None\n0\nNone\n0\nNone\n0\nNone\n0\nW\n7\nS\n90\n");
  currGameMode = MODE_MORE_BATTLE;
  currMoreBattle = MODE_MORE_BATTLE_2;
  waktuGame = lamaGame = 600.0f;
  loadTargetTanamWaktuGame(3, 2, "TIME");
  EXPECT_FLOAT_EQ(lamaGame, 420.0f);
  currMoreBattle = MODE_MORE_BATTLE_1;
  lamaGame = 600.0f;
  loadTargetTanamWaktuGame(3, 2, "TIME");   // round 1's is the design's own: 7 minutes too
  EXPECT_FLOAT_EQ(lamaGame, 420.0f);
  currGameMode = MODE_BATTLE;
  currModeExtra = 0;
}

TEST_F(LevelDesignLoad, TimeOnlyLeavesTargetsAndAMissingFileReadsTheDesignsOwn) {
  waktuGame = lamaGame = 600.0f;
  loadTargetTanamWaktuGame(2, 5, "ALL");
  EXPECT_FLOAT_EQ(waktuGame, 360.0f) << "2-5's six minutes";

  put("setting/target_tanam_waktu_game/battle/2.4.txt",
      "[Star Fruit]\n5\n[Tomato]\n3\n[Radish]\n2\nNone\n0\nWaktu\n4\nSilver\n100\nLayu\n0\n");
  for (int& t : arrHarvestTarget) t = 9;
  loadTargetTanamWaktuGame(2, 4, "TIME");
  EXPECT_FLOAT_EQ(waktuGame, 240.0f);
  EXPECT_FLOAT_EQ(lamaGame, 240.0f);
  EXPECT_FLOAT_EQ(batasWaktuSilver, 100.0f);
  EXPECT_EQ(arrHarvestTarget[0], 9);

  loadTargetTanamWaktuGame(2, 4, "ALL");
  EXPECT_EQ(arrHarvestTarget[0], 5);
  EXPECT_EQ(arrHarvestTarget[2], 3);   // the second seed is slot 3
  EXPECT_EQ(arrHarvestTarget[1], 2);
  EXPECT_EQ(arrHarvestTarget[3], 0);
}

TEST_F(LevelDesignLoad, ZeroMinutesKeepTheSetUpClock) {
  put("setting/target_tanam_waktu_game/battle/2.4.txt", "None\n0\nNone\n0\nNone\n0\nNone\n0\nW\n0\nS\n0\n");
  waktuGame = lamaGame = 600.0f;
  loadTargetTanamWaktuGame(2, 4, "ALL");
  EXPECT_FLOAT_EQ(waktuGame, 600.0f);
  EXPECT_FLOAT_EQ(lamaGame, 600.0f);
}

TEST_F(LevelDesignLoad, WaveVariantFileIsRead) {
  put("setting/musuh_wave/pilihan_wave.txt", "2\n");
  loadMusuhWave(2, 4);
  EXPECT_EQ(waveVariant, 2);
  std::filesystem::remove("setting/musuh_wave/pilihan_wave.txt");
  loadMusuhWave(2, 4);
  EXPECT_EQ(waveVariant, 0);   // missing: chosen at random
}

// The names the level files use resolve as the kinds' tables give them; the
// boar-mania stock takes the boar setting names, "(Awal)" forms included.
TEST(LevelDesignNames, LookupsResolveTheFileNames) {
  struct Case {
    const char* name;
    int boar;      // TEnemyAnim::getID
    int button;    // TBtnBoar::getID
  } boars[] = {
      {"Musuh 1", 311, 311},        {"Musuh 4", 332, 332},   {"Musuh 4 (Awal)", 331, 331},
      {"Musuh 5", 333, 333},        {"Musuh 5 (Awal)", 334, 334}, {"Musuh 9", 362, 362},
      {"Musuh 25", 398, 398},       {"None", 0, 0},          {"Jaring", 711, 711},
      {"Api", 731, 731},            {"Trap 23", 596, 0},     {"Musuh 99", 0, 0},   // no boar has it
      {"musuh 1", 0, 0},            {"", 0, 0},
  };
  for (const auto& c : boars) {
    EXPECT_EQ(TEnemyAnim::getID(c.name), c.boar) << c.name;
    EXPECT_EQ(TBtnBoar::getID(c.name), c.button) << c.name;
  }
  EXPECT_EQ(TEnemyAnim::getName(361), "Musuh 9");   // both parachute forms
  EXPECT_EQ(TEnemyAnim::getName(331), "Musuh 4 (Awal)");
  EXPECT_EQ(TEnemyAnim::getName(334), "Musuh 5 (Awal)");
  EXPECT_EQ(TEnemyAnim::getName(0), "None");
  EXPECT_EQ(TEnemyAnim::getName(582), "Trap 9");
  EXPECT_EQ(TEnemyAnim::getName(999), "");

  EXPECT_EQ(TBagPlant::getID2("[Star Fruit]"), 411);
  EXPECT_EQ(TBagPlant::getID2("[Pineapple]"), 482);
  EXPECT_EQ(TBagPlant::getID2("Star Fruit"), 0);   // the target files bracket the name
  EXPECT_EQ(TBagPlant::getID2("None"), 0);
  EXPECT_EQ(TBagPlant::getID2("[]"), 0);
  EXPECT_EQ(TTrapAnim::getID2("Banana Cannon"), 597);
  EXPECT_EQ(TTrapAnim::getID("Banana Cannon"), 297);
  EXPECT_EQ(TTrapAnim::getID2("[Corn]"), 0);
  EXPECT_EQ(TObstacleTanam::getID("Salju"), 821);
  EXPECT_EQ(TObstacleTanam::getID("salju"), 0);
}

// A name that is no kind, in a wave, line-up, stock or obstacle file, is
// named once on standard error and left out; the rest of the file stands.
TEST(LevelDesignNames, AnUnknownBoarOrObstacleIsNamedOnceAndLeftOut) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  h.writeFile("setting/musuh_wave/pilihan_wave.txt", "1\r\n");
  h.writeFile("setting/musuh_wave/battle/1.3a.txt", "3\r\n2,None,Musuh 1,41\r\n3,None,Musuh 99,45\r\n4,Jaring,Jaring,50\r\n");
  h.writeFile("setting/musuh_awal/battle/1.3.txt", "2\r\n1,Musuh 1\r\n2,Sapi\r\n");
  h.writeFile("setting/rintangan_per_level/battle/1.3.txt", "2\r\n6,10,Rumput,1,0\r\n4,8,Lumpur,1,0\r\n");
  h.writeFile("setting/musuh_boar_mania/1.1.txt", "3\r\nMusuh 1,5\r\nMusuh 0,4\r\nMusuh 2,3\r\n");
  auto times = [](const std::string& line) {
    return static_cast<int>(std::count(hl::errors().begin(), hl::errors().end(), line));
  };
  ff::inChild("story 1-3", [&] {
    ff::enterLevel({MODE_BATTLE, 1, 3});
    ff::enterLevel({MODE_BATTLE, 1, 3});   // read twice, named once
    const std::string wave = "./setting/musuh_wave/battle/1.3a.txt";
    EXPECT_EQ(times("Unknown boar => Musuh 99 in " + wave), 1);
    EXPECT_EQ(times("Unknown boar => Jaring in " + wave), 1) << "a drop's name is no boar";
    EXPECT_EQ(times("Unknown boar => Sapi in ./setting/musuh_awal/battle/1.3.txt"), 1);
    EXPECT_EQ(times("Unknown obstacle => Lumpur in ./setting/rintangan_per_level/battle/1.3.txt"), 1);
    int waiting = 0;
    for (auto e : battleWorld.enemyAnim_List) {
      EXPECT_EQ(e->tipe, 311);
      waiting += e->isDraw == 0 ? 1 : 0;
    }
    EXPECT_EQ(waiting, 1) << "the one known wave boar";
    for (auto e : battleWorld.enemyAnimPreview_List) EXPECT_EQ(e->tipe, 311);
    ASSERT_EQ(battleWorld.obstacleTanam_List.count(), 1);
    EXPECT_EQ(battleWorld.obstacleTanam_List.first()->tipe, 811);
  });
  ff::inChild("boar mania 1-1", [&] {
    ff::enterLevel({MODE_BOARMANIA, 1, 1});
    EXPECT_EQ(times("Unknown boar => Musuh 0 in ./setting/musuh_boar_mania/1.1.txt"), 1);
    ASSERT_EQ(btnBoar_List.count(), 2);
    EXPECT_EQ(btnBoar_List.first()->tipe, 311);
    EXPECT_EQ(btnBoar_List.last()->tipe, 321);
    EXPECT_EQ(btnBoar_List.last()->noUrut, 2) << "the buttons close up";
  });
}

// A line-up or wave file left with no boar (each name unknown, each row
// off the field, a folder or a FIFO in its place) reads as the design's
// own, named: 1-2 keeps its lesson's Sword Boar in row 3 and its four wave
// boars, so it is never won before a boar came.
TEST(LevelDesignNames, ALineUpOrWaveLeftWithNoBoarReadsTheDesignsOwn) {
  namespace stdfs = std::filesystem;
  const std::string lineup = "setting/musuh_awal/battle/1.2.txt", wave = "setting/musuh_wave/battle/1.2a.txt";
  enum class Put { Text, Folder, Fifo };
  const std::string kOwn = ": the design's own boars come";
  const struct {
    const char* what;
    std::string file;
    Put put;
    std::string text;
    std::string said;
  } cases[] = {
      {"a line-up of an unknown boar", lineup, Put::Text, "1\r\n3,Musuh 99\r\n", "No boar read => ./" + lineup + kOwn},
      {"a line-up off the field", lineup, Put::Text, "1\r\n9,Musuh 1\r\n", "No boar read => ./" + lineup + kOwn},
      {"a folder for the line-up", lineup, Put::Folder, "", "Cannot read => ./" + lineup},
      {"a FIFO for the line-up", lineup, Put::Fifo, "", "Cannot read => ./" + lineup},
      {"waves of unknown boars", wave, Put::Text, "2\r\n3,None,Musuh 99,41\r\n4,None,Sapi,46\r\n",
       "No boar read => ./" + wave + kOwn},
      {"waves in row 9", wave, Put::Text, "2\r\n9,None,Musuh 1,41\r\n9,None,Musuh 1,46\r\n",
       "No boar read => ./" + wave + kOwn},
      {"a folder for the waves", wave, Put::Folder, "", "Cannot read => ./" + wave},
  };
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  const stdfs::path setting = h.privateSetting();
  h.writeFile("setting/musuh_wave/pilihan_wave.txt", "1\r\n");
  const std::string builtLineup = h.readFile(lineup), builtWave = h.readFile(wave);
  for (const auto& c : cases) {
    const stdfs::path at = setting / c.file.substr(std::string("setting/").size());
    ff::inChild(c.what, [&] {
      stdfs::remove(at);
      if (c.put == Put::Text) h.writeFile(c.file, c.text);
      if (c.put == Put::Folder) stdfs::create_directory(at);
      if (c.put == Put::Fifo) ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
      ff::enterLevel({MODE_BATTLE, 1, 2});
      std::vector<int> waiting, shown;
      for (auto e : battleWorld.enemyAnim_List)
        if (e->isDraw == 0 && e->tipe == 311) waiting.push_back(e->noBaris);
      std::sort(waiting.begin(), waiting.end());
      EXPECT_EQ(waiting, (std::vector<int>{2, 2, 3, 3})) << "1-2's wave: rows 3 and 4, twice";
      for (auto e : battleWorld.enemyAnimPreview_List) shown.push_back(e->tipe * 10 + e->noBaris);
      EXPECT_EQ(shown, std::vector<int>{3112}) << "the lesson's boar in row 3";
      EXPECT_EQ(std::count(hl::errors().begin(), hl::errors().end(), c.said), 1) << c.said;
    });
    // The built files again for the next case.
    stdfs::remove_all(at);
    h.writeFile(lineup, builtLineup);
    h.writeFile(wave, builtWave);
  }
}

// 1-1's lesson has the player take the Star Fruit's bag: a target file that
// gives another real seed in its place is refused there, named, and the
// lesson's seed stands in slot 1 with the file's target; the first step
// points at it and passes when it is taken.
TEST(LevelDesignNames, OneOnesLessonKeepsItsSeedBag) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  const std::string file = "./setting/target_tanam_waktu_game/battle/1.1.txt";
  h.writeFile(file, "[Tomato]\r\n4\r\nNone\r\n0\r\nNone\r\n0\r\nNone\r\n0\r\nW\r\n3\r\nS\r\n80\r\nL\r\n0\r\n");
  ff::enterLevel({MODE_BATTLE, 1, 1});
  ff::startFight();
  isLoadLevel = 0;
  startTutor();
  std::vector<std::pair<int, int>> bags;
  for (auto b : battleWorld.bagPlant_List) bags.push_back({b->tipe, b->noUrut});
  EXPECT_EQ(bags, (std::vector<std::pair<int, int>>{{411, 1}}));
  EXPECT_EQ(arrHarvestTarget[0], 4) << "the file's target stands";
  EXPECT_EQ(std::count(hl::errors().begin(), hl::errors().end(),
                       "Refused value => " + file + " line 1: [Tomato] (the lesson plants [Star Fruit])"),
            1);
  ASSERT_EQ(tutorStep, 1);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 1);
  EXPECT_EQ(tutorStep, 2) << "the lesson goes on";
}

// A boar's health and pace are held to what its kind's design figure
// allows (Musuh 1: 10 hp, 1 a blow, 0.5 px a frame, a blow a second): up to
// a hundred times the health, from a tenth of the pace up to 20 px a frame.
// A value outside, no number or empty is named once and reads as the
// design's own; one inside stands. A boar so read walks to the farm.
TEST(BoarStatistics, AHealthOrPaceTheKindCannotHaveReadsTheDesignsOwn) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  const std::string file = "./setting/musuh/Musuh 1.txt";
  const struct {
    const char* hp;
    const char* speed;
    const char* interval;
    int wantHp;
    float wantSpeed, wantInterval;   // interval in frames
    std::vector<std::string> said;   // "line n: text" refused
  } cases[] = {
      {"10", "0", "1", 10, 0.5f, 30, {"line 6: 0"}},
      {"10", "-5", "-3", 10, 0.5f, 30, {"line 6: -5", "line 8: -3"}},
      {"10", "nan", "nan", 10, 0.5f, 30, {"line 6: nan", "line 8: nan"}},
      {"10", "0.04", "1", 10, 0.5f, 30, {"line 6: 0.04"}},
      {"10", "1e30", "1", 10, 0.5f, 30, {"line 6: 1e30"}},
      {"2147483647", "0.5", "1", 10, 0.5f, 30, {"line 2: 2147483647"}},
      {"1001", "0.5", "1", 10, 0.5f, 30, {"line 2: 1001"}},
      {"0", "0.5", "1", 10, 0.5f, 30, {"line 2: 0"}},
      {"-40", "0.5", "1", 10, 0.5f, 30, {"line 2: -40"}},
      {"", "", "1", 10, 0.5f, 30, {"line 2: (empty)", "line 6: (empty)"}},
      // Inside the kind's bounds: the file's own figures.
      {"1000", "20", "2", 1000, 20.0f, 60, {}},
      {"1", "0.06", "0", 1, 0.06f, 0, {}},
  };
  for (const auto& c : cases) {
    ff::inChild(std::string(c.hp) + "/" + c.speed + "/" + c.interval, [&] {
      h.writeFile(file, std::string("HP\n") + c.hp + "\nAttack\n1\nKecepatan\n" + c.speed + "\nWaktu Serang\n" +
                            c.interval + "\n");
      ff::enterLevel({MODE_BATTLE, 1, 3});
      ff::startFight();
      auto boar = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
      auto again = TEnemyAnim::GenerateEnemy(3, 311, 0, 0, 0, 0);
      EXPECT_EQ(boar->maxhp, c.wantHp);
      EXPECT_FLOAT_EQ(boar->vx, c.wantSpeed);
      EXPECT_FLOAT_EQ(boar->tembakTime, c.wantInterval);
      int refused = 0;
      for (const auto& e : hl::errors()) refused += e.rfind("Refused value => " + file, 0) == 0 ? 1 : 0;
      EXPECT_EQ(refused, static_cast<int>(c.said.size())) << "each refusal once, though read twice";
      for (const auto& line : c.said)
        EXPECT_EQ(std::count(hl::errors().begin(), hl::errors().end(), "Refused value => " + file + " " + line), 1)
            << line;
      boar->isDraw = 1;
      boar->state = 1;
      const float x = boar->x;
      for (int f = 0; f < 60; ++f) ASSERT_TRUE(h.step());
      EXPECT_LT(boar->x, x) << "it walks to the farm";
    });
  }
  // Another kind reads its own figures (Musuh 2: 14 hp, 2 a blow).
  ff::inChild("Musuh 2", [&] {
    h.writeFile("setting/musuh/Musuh 2.txt", "HP\n-40\nAttack\n99999999\nKecepatan\n0\nWaktu Serang\nnan\n");
    ff::enterLevel({MODE_BATTLE, 1, 3});
    ff::startFight();
    auto boar = TEnemyAnim::GenerateEnemy(3, 321, 0, 0, 0, 0);
    EXPECT_EQ(boar->maxhp, 14);
    EXPECT_EQ(boar->att, 2);
    EXPECT_FLOAT_EQ(boar->vx, 0.5f);
    EXPECT_FLOAT_EQ(boar->tembakTime, 30);
  });
}

}  // namespace
