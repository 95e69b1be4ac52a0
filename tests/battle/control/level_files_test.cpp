// Level set-up from the level-design files: the loaders follow the running
// mode, bound what they read, and the names the files use resolve.
#include "battle/control/level_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/trap_anim.h"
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

  // A missing file leaves the wave count as it was.
  loadWaveMuncul(2, 5);
  EXPECT_EQ(totWave, 20);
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
  loadTargetTanamWaktuGame(3, 2, "TIME");   // round 1 has no such file
  EXPECT_FLOAT_EQ(lamaGame, 420.0f);
  currGameMode = MODE_BATTLE;
  currModeExtra = 0;
}

TEST_F(LevelDesignLoad, TimeOnlyLeavesTargetsAndMissingFileLeavesClock) {
  waktuGame = lamaGame = 600.0f;
  loadTargetTanamWaktuGame(2, 5, "ALL");
  EXPECT_FLOAT_EQ(waktuGame, 600.0f);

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

// A statistics file's speed and interval are held to what they can be: a
// negative speed walks no boar away from the farm.
TEST(BoarStatistics, SpeedsAndIntervalsAreBounded) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  h.writeFile("setting/musuh/Musuh 1.txt", "HP\n10\nAttack\n1\nKecepatan\n-5\nWaktu Serang\n-3\n");
  h.writeFile("setting/musuh/Musuh 2.txt", "HP\n-40\nAttack\n99999999\nKecepatan\n1e30\nWaktu Serang\nnan\n");
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  auto slow = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
  auto fast = TEnemyAnim::GenerateEnemy(3, 321, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(slow->vx, 0);
  EXPECT_FLOAT_EQ(slow->tembakTime, 0);
  EXPECT_EQ(fast->maxhp, 0);
  EXPECT_EQ(fast->att, 99999);
  EXPECT_FLOAT_EQ(fast->vx, 20) << "pixels a frame";
  EXPECT_FLOAT_EQ(fast->tembakTime, 0);
  slow->isDraw = 1;
  slow->state = 1;
  const float x = slow->x;
  for (int f = 0; f < 200; ++f) {
    ASSERT_TRUE(h.step());
    ASSERT_LE(slow->x, x) << "frame " << f;
  }
}

}  // namespace
