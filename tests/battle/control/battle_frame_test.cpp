// The battle's level life cycle on the real loop: when each mode's level is
// won, the reset, the camera pan before the fight and a pause asked for
// while the level was loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "battle/control/level_sections.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

bool fighting() { return currLevelName == LEV_UTAMA && isBattleStop == 0 && isBattlePrepare == 0; }

void addBoar(int row) { TEnemyAnim::GenerateEnemy(row, 311, 0, 0, 0, 0); }

std::shared_ptr<TBagTrap> bagOf(int code) {
  for (auto b : bagTrap_List)
    if (b->tipe == code) return b;
  return nullptr;
}

}  // namespace

TEST(LevelWin, EachModeWinsByItsOwnRuleAfterTheWait) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Files that ask for no wave and no boar (a missing one reads as the design's own).
  for (const char* f : {"wave_muncul/battle/1.4.txt", "musuh_wave/battle/1.4a.txt", "musuh_wave/battle/1.4b.txt",
                        "musuh_awal/battle/1.4.txt"})
    h.writeFile(std::string("setting/") + f, "0\r\n");

  struct Case {
    LevelAt at;
    std::function<void()> holdBack;   // the level stands unwon with this (none: won at once)
    std::function<void()> win;
  } cases[] = {
      // No waves: won as soon as the fight runs.
      {{MODE_BATTLE, 1, 4}, nullptr, [] {}},
      // Won by the harvest targets alone, boars or not.
      {{MODE_BATTLE, 1, 1}, [] { addBoar(2); },
       [] {
         for (int& t : arrHarvestTarget) t = 0;
       }},
      // Won when the last crop goes, while boars still walk.
      {{MODE_BOARMANIA, 1, 1},
       [] {
         addBoar(1);
         totalEnemyLeft = 4;
       },
       [] { plantAnim_List.clear(); }},
      // Won once prickly grass stands on all 18 cells, whatever boars remain.
      {{MODE_SPECIALGAMES, 4, 4, 4}, [] { addBoar(0); },
       [] {
         for (int row = 0; row < GRID_ROWS; ++row)
           for (int column = 7; column <= 9; ++column) arrGrid[row][column] = 288;
       }},
      // Both harvest quotas met: the boars leave the field.
      {{MODE_EXTRAGAMES, 2, 3, 3},
       [] {
         addBoar(4);
         totalEnemyLeft = 6;
         bagOf(521)->maxPanen = bagOf(581)->maxPanen = 3;
         bagOf(521)->jmlPanen = 3;
       },
       [] { bagOf(581)->jmlPanen = 3; }},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      ff::enterLevel(c.at);
      ASSERT_GE(h.runUntil(fighting, 400), 0);   // a line-up pans first
      if (c.holdBack) {
        c.holdBack();
        ASSERT_TRUE(h.step(30));
        EXPECT_EQ(bgStatistik.isMuncul, 0);
      }
      // The reward's own way before the statistics is the reward's to test.
      newItem.isAdaNewItem = 0;
      c.win();
      ASSERT_TRUE(h.step(5));
      if (c.at.mode == MODE_BOARMANIA) TPlantAnim::Generate(0, 0, 411, 1);   // a win holds once found
      ASSERT_TRUE(h.step(15));
      EXPECT_EQ(bgStatistik.isMuncul, 0) << "before the 20-frame wait";
      ASSERT_TRUE(h.step());
      EXPECT_EQ(bgStatistik.isMuncul, 1);
      EXPECT_EQ(isPaused, 1);
      if (c.at.mode == MODE_EXTRAGAMES) {
        EXPECT_TRUE(enemyAnim_List.empty());
        EXPECT_EQ(totalEnemyLeft, 0);
      }
      if (c.at.mode == MODE_SPECIALGAMES) {
        EXPECT_FALSE(enemyAnim_List.empty()) << "won with the boars still there";
        EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 1);
      }
    });
  }
}

// More battle plays the story's levels again as fights, its first too
// (story 1-1 itself is won by its harvest): in either round the level's
// waves hold boars, it is not won while nothing is done, and they come.
TEST(LevelWin, MoreBattlesFirstLevelIsAFightInBothRounds) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (int round : {MODE_MORE_BATTLE_1, MODE_MORE_BATTLE_2}) {
    ff::inChild(round == MODE_MORE_BATTLE_1 ? "round 1" : "round 2", [&] {
      currMoreBattle = round;
      ff::enterLevel({MODE_MORE_BATTLE, 1, 1});
      ff::startFight();   // past the weapon choice
      EXPECT_GT(totalEnemyLeft, 0);
      ASSERT_GE(h.runUntil([] { return !enemyAnim_List.empty(); }, 3000), 0) << "no boar comes";
      EXPECT_EQ(bgStatistik.isMuncul, 0) << "won with nothing done";
    });
  }
}

TEST(LevelPreparation, CameraPansToTheWaitingBoarsAndBack) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_EQ(wideOffsetX(), 0);
  ff::enterLevel({MODE_BATTLE, 1, 5});
  // Stand-in line-up: one boar in row 2, one in row 3.
  totalEnemyLeft = 5;
  for (int row : {2, 3}) {
    auto e = TEnemyAnim::GenerateEnemy(row, 311, 0, 0, 0, ENEMY_LIST_PREVIEW);
    e->image = imageGridMarker;
    e->xAwal = 900.0f + 50.0f * static_cast<float>(row);
    e->y = 300.0f + 20.0f * static_cast<float>(row);
  }
  // The pan runs as far as the right part of the field is wide.
  const float farLimit = -static_cast<float>(imgWidth(imageBGRight));
  ASSERT_EQ(farLimit, -560.0f);

  std::vector<float> want;
  for (float x = -20; x > farLimit; x -= 20) want.push_back(x);
  for (int i = 0; i <= 30; ++i) want.push_back(farLimit);   // reached, then held 30 frames
  for (float x = farLimit + 20; x < 0; x += 20) want.push_back(x);
  want.push_back(0);

  std::vector<float> seen;
  std::vector<float> boarXs;
  const float clock = waktuGame;
  int t0 = hl::now();
  int passes = 0;
  while (!fighting() && passes < 200) {
    float before = xBGBattle;
    ASSERT_TRUE(h.step());
    ++passes;
    if (!fighting()) seen.push_back(xBGBattle);
    for (const auto& d : hl::lastFlipped())
      if (d.image == imageGridMarker && d.y >= 300) boarXs.push_back(d.x - before);
  }
  // Back home the start texts run until the fight begins.
  ASSERT_GE(seen.size(), want.size());
  for (size_t i = want.size(); i < seen.size(); ++i) EXPECT_EQ(seen[i], 0.0f) << i;
  const size_t textFrames = seen.size() - want.size();
  seen.resize(want.size());
  EXPECT_EQ(seen, want);
  EXPECT_TRUE(fighting());
  // Every pass sleeps 55 ms; the very first also waits a second.
  EXPECT_EQ(hl::now() - t0, passes * 55 + 1000);
  // Both boars are drawn over the moving field on every pan pass but the last.
  ASSERT_EQ(boarXs.size(), 2 * (static_cast<size_t>(passes) - textFrames - 1));
  for (size_t i = 0; i < boarXs.size(); ++i) EXPECT_FLOAT_EQ(boarXs[i], i % 2 == 0 ? 1000.0f : 1050.0f) << i;
  EXPECT_TRUE(enemyAnimPreview_List.empty());
  EXPECT_FLOAT_EQ(waktuGame, clock);   // the clock stands through the preparation
}

// Where the pan stops, the level's waiting line-up is on the screen, in
// both layouts: the pan is there to show them.
TEST(LevelPreparation, ThePansFarEndShowsTheWholeLineUp) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  const struct {
    const char* name;
    LevelAt at;
  } levels[] = {
      {"story", {MODE_BATTLE, 1, 2}},
      {"catapult", {MODE_CATAPULT, 1, 1}},
      {"defense", {MODE_DEFENSE, 1, 1}},
  };
  for (int wide : {0, 1})
    for (const auto& l : levels) {
      ff::inChild(std::string(l.name) + (wide ? " wide" : " narrow"), [&] {
        isWideScreen = wide;
        ff::enterLevel(l.at);
        ASSERT_FALSE(enemyAnimPreview_List.empty()) << "the level has a line-up";
        const float farLimit = 2.0f * static_cast<float>(wideOffsetX()) - static_cast<float>(imgWidth(imageBGRight));
        ASSERT_GE(h.runUntil([&] { return xBGBattle <= farLimit; }, 200), 0);
        ASSERT_TRUE(h.step());
        std::vector<int> boarImages;
        for (auto e : enemyAnimPreview_List) boarImages.push_back(e->image);
        const float screenRight = 1024.0f + 2.0f * static_cast<float>(wideOffsetX());
        size_t drawn = 0;
        for (const auto& d : hl::lastFlipped()) {
          if (d.kind != hl::Draw::Image || std::find(boarImages.begin(), boarImages.end(), d.image) == boarImages.end())
            continue;
          ++drawn;
          const float left = d.x - imgHandleX(d.image), right = left + static_cast<float>(imgWidth(d.image));
          EXPECT_GE(left, 0.0f) << d.path;
          EXPECT_LE(right, screenRight) << d.path << " at x " << left;
        }
        EXPECT_GE(drawn, boarImages.size());
      });
    }
}

TEST(LevelEntry, LoadingPauseRestoredMusicAndPositionsBelowOne) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  currGameMode = MODE_BATTLE;
  currLevel = 1;
  currSublevel = 5;
  resumeLevelName = LEV_UTAMA;
  resumeState = 2;
  gameTitle.levelSelected = 0;
  goToLoadingScreen(1, currLevelName);
  hl::keyAt(hl::frame() + 1, VK_TAB);
  ASSERT_TRUE(h.step(3));
  ASSERT_EQ(currLevelName, LEV_LOADING);
  ASSERT_EQ(isPaused, 1);
  ASSERT_GE(h.runUntil([] { return currLevelName != LEV_LOADING; }, 150), 0);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(isPaused, 0);
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
  ASSERT_GE(h.runUntil(fighting, 400), 0);   // a line-up pans first

  // A restored level resumes at once with its music's loop part; a mode
  // with a single track keeps playing that track.
  struct Restored {
    LevelAt at;
    int* isLoad;
    bool singleTrack;
  } restored[] = {
      {{MODE_BATTLE, 2, 1}, &arrIsLoadLevel_Mode[0], false},
      {{MODE_DEFENSE, 1, 1}, &arrIsLoadLevel_Defense[0], true},
  };
  for (const auto& r : restored) {
    ff::inChild(ff::describe(r.at), [&] {
      ff::enterLevel(r.at);
      ff::startFight();
      ASSERT_TRUE(writeLevelState());
      *r.isLoad = 1;
      ff::enterLevel(r.at);
      EXPECT_TRUE(fighting());
      const int s = r.at.season;
      ASSERT_NE(r.singleTrack ? bgmIntro[s] : bgmLoop[s], 0);
      EXPECT_EQ(sndChannelSound(bgmChannel), r.singleTrack ? bgmIntro[s] : bgmLoop[s]);
      EXPECT_TRUE(sndChannelPlaying(bgmChannel));
      for (auto b : bagPlant_List) EXPECT_EQ(b->isDraw, 1);
    });
  }

  // A position below 1 is taken as 1: the level played is 1-1.
  currGameMode = MODE_BATTLE;
  resetLevel(0, 0);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(currSublevel, 1);
  EXPECT_EQ(arrHarvestTarget[0], 3);   // 1-1's own target file
  EXPECT_EQ(isGuideEnabled, 0);
  EXPECT_EQ(bgStatistik.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
}
