// Start-up and the main loop on the headless backend.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/panels/pause_panel.h"
#include "battle/plants/trap_anim.h"
#include "farm/garden_scene.h"
#include "farm/ranch_fixture.h"
#include "persist/check_value.h"
#include "persist/persist_fixture.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "persist/profile.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/balloons.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "app/main_loop.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"
#include "support/temp_dir.h"

using ff::Harness;
using ff::runningBattle;

namespace {
// Did the frame last presented clear the screen and draw the field background?
bool fieldDrawn() {
  bool cleared = false, field = false;
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind == hl::Draw::Clear) cleared = true;
    if (d.kind == hl::Draw::Image && d.image == imageBGCurrent && d.x == xBGBattle && d.y == 0) field = true;
  }
  return cleared && field;
}

}  // namespace

using ff::filesUnder;

TEST(StartUp, SetsTitleOpensFullScreenAndPrintsTheSaveFolder) {
  Harness h;
  // The profile's start values are a step of the start-up, not of loading the program.
  EXPECT_EQ(arrLevel_Mode[0], 0);
  h.startup();
  EXPECT_EQ(arrLevel_Mode[0], 1);
  EXPECT_EQ(arrResumeLevelName_Mode[0], 2);
  EXPECT_EQ(arrResumeState_Mode[0], 1);
  EXPECT_EQ(hl::title(), "Farrowfield");
  ASSERT_FALSE(hl::displayOpens().empty());
  EXPECT_EQ(hl::displayOpens()[0].depth, 32);   // always full screen at first
  EXPECT_EQ(hl::displayOpens()[0].width, 1024);
  EXPECT_TRUE(hl::printedLine("SAVEPATH:" + h.savePath())) << h.savePath();
  EXPECT_EQ(currLevelName, LEV_SPLASH);
  EXPECT_EQ(currGameMode, MODE_BATTLE);
  EXPECT_FLOAT_EQ(waktuGame, 300.0f);
  EXPECT_FLOAT_EQ(lamaGame, 300.0f);
  EXPECT_NE(bgmChannel, 0);
  EXPECT_FLOAT_EQ(sndChannelVolume(bgmChannel), volumeBGM);   // the splash applied the option
}

TEST(StartUp, GridFollowsTheMarkerPicture) {
  Harness h;
  h.startup();
  int w = imgWidth(imageGridMarker), hgt = imgHeight(imageGridMarker);
  ASSERT_GT(w, 0) << "marker picture missing from the generated art";
  EXPECT_EQ(arrRowY[0], 120);
  EXPECT_EQ(arrColX[0], 34 + wideOffsetX());
  for (int i = 1; i < 7; ++i) EXPECT_EQ(arrRowY[i] - arrRowY[i - 1], hgt + 24);
  for (int i = 1; i < 14; ++i) EXPECT_EQ(arrColX[i] - arrColX[i - 1], w + 8);
  // Laid out from the field background (the loading screen has since taken
  // over imageBGCurrent).
  ASSERT_GT(imgWidth(imageBGDefault), 0);
  EXPECT_EQ(arrRowYNitm[0], imgHeight(imageBGDefault) / 2 - 180);
  EXPECT_EQ(arrColXNitm[0], wideOffsetX() + imgWidth(imageBGDefault) / 2 - 220);
  EXPECT_FLOAT_EQ(xBGBattleRight, static_cast<float>(imgWidth(imageBGDefault)));
  EXPECT_FLOAT_EQ(xBGBattleLeft, -static_cast<float>(imgWidth(imageBGLeft)));
}

TEST(StartUp, WideLayoutShiftsTheField) {
  Harness h;
  hl::setDesktop(1920, 1080);
  hl::setModes({{1024, 768}, {1360, 768}});
  h.startup();
  EXPECT_EQ(isWideScreen, 1);
  EXPECT_TRUE(hl::printedLine("support 1360x768 res"));
  EXPECT_EQ(hl::displayOpens()[0].width, 1360);
  EXPECT_EQ(arrColX[0], 34 + 168);
}

TEST(ScreenMode, LayoutChoice) {
  struct Case {
    int w, h;
    bool offers1360;
    int wide;
  } cases[] = {
      {1024, 768, true, 0},    // 4:3
      {1280, 1024, true, 0},   // 5:4
      {1920, 1080, true, 1},   // 16:9 with the mode
      {1920, 1080, false, 0},  // 16:9 without it
      {1366, 768, true, 1},
      {1340, 1000, true, 0},   // exactly 1.34 is not wide
  };
  for (auto& c : cases) {
    hl::reset();
    hl::setDesktop(c.w, c.h);
    if (c.offers1360) hl::setModes({{1360, 768}});
    else hl::setModes({{1024, 768}});
    isFullScreen = 0;
    setScreenMode();
    EXPECT_EQ(isWideScreen, c.wide) << c.w << "x" << c.h;
    EXPECT_EQ(screenWidth, c.wide ? 1360 : 1024);
    EXPECT_EQ(screenHeight, 768);
    EXPECT_EQ(screenDepth, 0);
  }
}

TEST(MainLoop, CloseAnsweredCancelGoesOnAndOkLeaves) {
  Harness h;
  h.startup();
  currLevelName = 77;   // a scene without its own frame: nothing else runs
  int f = hl::frame();
  hl::closeRequestAt(f + 1);
  hl::pushConfirm(false);
  ASSERT_TRUE(h.step(2));
  EXPECT_EQ(hl::confirmPrompts().size(), 1u);
  EXPECT_EQ(hl::confirmPrompts()[0], "Exit Game?");
  hl::closeRequestAt(hl::frame() + 1);
  hl::pushConfirm(true);
  EXPECT_FALSE(h.step(3));
  EXPECT_EQ(hl::confirmPrompts().size(), 2u);
}

// A terminate signal leaves as a confirmed close does: at the next pass,
// with the exit save of a running fight, and without asking.
TEST(MainLoop, TerminateSignalLeavesAtTheNextPassWithoutABox) {
  Harness h;
  h.toLevel(MODE_BATTLE, 2, 4);
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    ff::inChild(strsignal(sig), [&] {
      ASSERT_TRUE(h.step());
      std::raise(sig);
      EXPECT_FALSE(h.step());
      EXPECT_TRUE(hl::confirmPrompts().empty());
      EXPECT_EQ(h.shutdown(), 0);
      EXPECT_EQ(hl::printed().back(), "Save LEV_UTAMA");
    });
  }
}

TEST(MainLoop, LeavingFromTheMainMenuSavesNothing) {
  Harness h;
  h.startup();
  currLevelName = LEV_MAINMENU;
  quitRequested = 1;
  EXPECT_FALSE(h.step());
  EXPECT_EQ(h.shutdown(), 0);
  EXPECT_TRUE(hl::printedLine("NOT KILLED"));
  EXPECT_FALSE(hl::printedLine("Save LEV_UTAMA"));
}

TEST(MainLoop, LeavingABattleOrTheGarden) {
  struct Case {
    int scene, stop, prepare, quit;
    const char* line;
  } cases[] = {
      {LEV_UTAMA, 0, 0, 0, "Save LEV_UTAMA"},
      {LEV_UTAMA, 1, 1, 0, "NOT KILLED"},   // in preparation
      {LEV_UTAMA, 1, 0, 0, "NOT KILLED"},   // the level has ended
      {LEV_UTAMA, 0, 0, 1, "NOT KILLED"},   // the exit button
      {LEV_GARDEN, 1, 1, 0, "Save LEV_GARDEN / LEV_RANCH_SHEEPFOLD / LEV_RANCH_COWHOUSE / LEV_RANCH_HENHOUSE"},
      {LEV_RANCH_COWHOUSE, 1, 1, 0,
       "Save LEV_GARDEN / LEV_RANCH_SHEEPFOLD / LEV_RANCH_COWHOUSE / LEV_RANCH_HENHOUSE"},
      {LEV_GARDEN, 1, 1, 1, "NOT KILLED"},
  };
  Harness h;
  h.startup();
  for (auto& c : cases) {
    ff::inChild(std::to_string(c.scene) + " " + std::to_string(c.stop) + std::to_string(c.prepare) +
                    std::to_string(c.quit),
                [&] {
                  currLevelName = c.scene;
                  isBattleStop = c.stop;
                  isBattlePrepare = c.prepare;
                  quitRequested = c.quit;
                  h.shutdown();
                  EXPECT_EQ(hl::printed().back(), c.line);
                });
  }
}

// Out of memory in the middle of a frame: a line on standard error, then
// the exit save where the scene has one (the garden, with its crop and the
// player's money), and the game ends with status 3 rather than die of the
// failure; at the first frame there is no scene to save.
TEST(MainLoop, OutOfMemoryEndsWithALineAndTheExitSave) {
  const std::string said = "Farrowfield: out of memory; the game ends, saving what it can.";
  ff::inChild("in the garden", [&] {
    Harness h;
    ranchtest::menuReady(h);
    ranchtest::ownPens(0);
    setGuarded(arrStockSeed[0], 3);
    ranchtest::enterPen(h, LEV_GARDEN);
    ASSERT_EQ(currLevelName, LEV_GARDEN);
    TGarden_PlantAnim::Generate(2, 3, 411, 1);
    moneygame = 4321;
    hl::outOfMemoryAtFlip(hl::frame() + 3);
    EXPECT_EQ(gameRun(), 3);
    EXPECT_TRUE(hl::errorLine(said));
    EXPECT_EQ(hl::printed().back(), "Save LEV_GARDEN / LEV_RANCH_SHEEPFOLD / LEV_RANCH_COWHOUSE / LEV_RANCH_HENHOUSE");
    const auto garden = ranchtest::placeLines(h, "_garden.lev");
    ASSERT_FALSE(garden.empty());
    EXPECT_EQ(garden[0], "1") << "the crop";
    EXPECT_EQ(fftest::crlfLines(h.readFile(profileFilePath("Bob")))[60], "4321");
  });
  ff::inChild("at the first frame", [&] {
    Harness h;
    h.withoutArt();
    hl::outOfMemoryAtFlip(1);
    EXPECT_EQ(gameMain(), 3);
    EXPECT_TRUE(hl::errorLine(said));
    EXPECT_EQ(hl::printed().back(), "NOT KILLED");
  });
}

TEST(MainLoop, UnknownSceneOnlyClearsSleepsAndFlips) {
  Harness h;
  h.startup();
  currLevelName = 99;
  int t0 = hl::now(), f0 = hl::frame();
  ASSERT_TRUE(h.step(10));
  EXPECT_EQ(hl::now() - t0, 550);
  EXPECT_EQ(hl::frame() - f0, 10);
  ASSERT_EQ(hl::lastFlipped().size(), 1u);
  EXPECT_EQ(hl::lastFlipped()[0].kind, hl::Draw::Clear);
}

TEST(MainLoop, HundredHeadlessFrames) {
  Harness h;
  h.startup();
  ASSERT_TRUE(h.step(100));
  EXPECT_GE(hl::frame(), 100);
}

TEST(StartUp, RefusesToRunWithoutAHomeForTheSaves) {
  Harness h;
  unsetenv("XDG_DATA_HOME");
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  unsetenv("HOME");
  EXPECT_EQ(gameMain(), 1);
  EXPECT_TRUE(hl::displayOpens().empty());
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
}

TEST(MainLoop, CloseInTheMainMenuCancelRunsTheFrameOkLeavesUnsaved) {
  Harness h;
  h.startup();
  currLevelName = LEV_MAINMENU;
  ASSERT_TRUE(h.step());
  int f = hl::frame();
  hl::closeRequestAt(f + 1);
  hl::pushConfirm(false);
  ASSERT_TRUE(h.step());      // reaches frame f + 1, where the request is seen
  ASSERT_TRUE(h.step());      // Cancel: this pass still runs its frame
  EXPECT_EQ(hl::confirmPrompts().size(), 1u);
  EXPECT_EQ(hl::frame(), f + 2);
  hl::closeRequestAt(hl::frame() + 1);
  hl::pushConfirm(true);
  ASSERT_TRUE(h.step());
  EXPECT_FALSE(h.step());     // OK ends the loop before any frame
  EXPECT_EQ(hl::frame(), f + 3);
  const auto saves = filesUnder(h.savePath());
  EXPECT_EQ(h.shutdown(), 0);
  EXPECT_EQ(hl::printed().back(), "NOT KILLED");
  EXPECT_EQ(filesUnder(h.savePath()), saves) << "leaving the menu wrote a save";
}

TEST(MainLoop, CloseCancelledInABattleSavesNothingAndTheFightGoesOn) {
  Harness h;
  h.toLevel(MODE_BATTLE, 2, 4);
  const auto saves = filesUnder(h.savePath());
  hl::closeRequestAt(hl::frame() + 1);
  hl::pushConfirm(false);
  const int f = hl::frame();
  ASSERT_TRUE(h.step(3));
  EXPECT_EQ(hl::confirmPrompts().size(), 1u);
  EXPECT_EQ(hl::frame(), f + 3);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_TRUE(fieldDrawn());
  EXPECT_FALSE(hl::printedLine("Save LEV_UTAMA"));
  EXPECT_EQ(filesUnder(h.savePath()), saves) << "a cancelled close wrote a save";
}

TEST(BattleFrame, OpenPausePanelFreezesTheFieldUnlessTheWindowIsInactive) {
  Harness h;
  h.startup();
  ASSERT_NE(imageBGCurrent, 0);
  runningBattle(MODE_BATTLE, 2, 4);
  ASSERT_TRUE(h.step());
  EXPECT_TRUE(fieldDrawn());   // the panel is closed: the countdown stays full

  // The panel has been open for its 90 frames: the field stays as it was.
  isPaused = 1;
  bgPanelInGame.counterPause = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(h.step());
    EXPECT_FALSE(fieldDrawn()) << i;
    EXPECT_EQ(bgPanelInGame.counterPause, 0);
  }

  // In the background the countdown is refilled every frame, so the field
  // is redrawn every frame after the first.
  hl::setWindowActive(false);
  ASSERT_TRUE(h.step());
  EXPECT_FALSE(fieldDrawn());
  EXPECT_EQ(bgPanelInGame.counterPause, bgPanelInGame.counterPauseTime);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(fieldDrawn()) << i;
    EXPECT_EQ(bgPanelInGame.counterPause, bgPanelInGame.counterPauseTime);
  }

  // Active again: the next exhausted countdown freezes the field again.
  hl::setWindowActive(true);
  ASSERT_TRUE(h.step());
  bgPanelInGame.counterPause = 0;
  ASSERT_TRUE(h.step());
  EXPECT_FALSE(fieldDrawn());
}

TEST(BattleFrame, FinalBossLevelRunsTheBossVariants) {
  // Row 2: a boar; row 3: a weapon, a balloon, a boar and a late weapon
  // (229); row 5: a balloon and a boar. Each is told apart by its x. On the
  // final level rows 0-2 stand behind the boss ship, rows 3-5 before it.
  auto field = [] {
    obstacleTanam_List.clear();   // the level's own would be drawn among them
    auto w = TTrapAnim::Generate(3, 4, 511, 1);
    w->image = imageGridMarker, w->x = 300, w->y = 400;
    // It sees the boar beside it and strikes it: keep its picture and its life.
    w->imageIdle = w->imageAction = imageGridMarker;
    w->hp = w->maxhp = 1000;
    auto late = TTrapAnim::Generate(3, 5, 529, 1);
    late->image = imageGridMarker, late->x = 360, late->y = 400;
    late->hp = late->maxhp = 1000;
    auto b3 = TEnemyAnim::GenerateEnemy(3, 311, 0, 0, 0, 0);
    b3->image = imageGridMarker, b3->x = 320, b3->y = 400;
    auto b2 = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
    b2->image = imageGridMarker, b2->x = 330, b2->y = 400;
    auto b5 = TEnemyAnim::GenerateEnemy(5, 311, 0, 0, 0, 0);
    b5->image = imageGridMarker, b5->x = 380, b5->y = 400;
    // Come in and standing still: drawn where they are put.
    for (const auto& b : {b2, b3, b5}) {
      b->isDraw = 1;
      b->currWaktuGame = waktuGame;
    }
    TBallonTextPlant::Generate(3, 4, 310, 400, 911)->isDraw = 1;
    TBallonTextPlant::Generate(5, 4, 370, 400, 911)->isDraw = 1;
  };
  auto order = [] {
    std::vector<int> xs;
    for (const auto& d : hl::lastFlipped())
      if (d.kind == hl::Draw::Image && d.y >= 300 && d.x >= 300 && d.x <= 380)
        xs.push_back(static_cast<int>(d.x));
    return xs;
  };
  const std::vector<int> plain = {330, 300, 310, 320, 360, 370, 380};
  const std::vector<int> bossRun = {330, 310, 370, 300, 320, 380, 360};    // 229 after the last row
  const std::vector<int> bossDrawn = {330, 310, 370, 300, 320, 360, 380};  // 229 with its row
  struct Case {
    int mode, season, level;
    bool boss;
  } cases[] = {
      {MODE_BATTLE, 5, 10, true},
      {MODE_MORE_BATTLE, 5, 10, true},
      {MODE_BATTLE, 5, 9, false},
      {MODE_BATTLE, 4, 10, false},
      {MODE_NIGHTMARE, 5, 10, false},
  };
  Harness h;
  h.toMainMenu();
  for (auto& c : cases) {
    ff::inChild(std::to_string(c.mode) + " " + std::to_string(c.season) + "-" + std::to_string(c.level), [&] {
      currGameMode = c.mode;
      currLevel = c.season;
      currSublevel = c.level;
      enterScene(LEV_UTAMA);
      runningBattle(c.mode, c.season, c.level);
      EXPECT_EQ(isFinalBossLevel(), c.boss);
      field();
      totalEnemyLeft = 1;
      ASSERT_TRUE(h.step());
      EXPECT_TRUE(fieldDrawn());
      EXPECT_EQ(order(), c.boss ? bossRun : plain);
      isPaused = 1;   // paused: the objects are only drawn
      ASSERT_TRUE(h.step());
      EXPECT_EQ(currLevelName, LEV_UTAMA);
      EXPECT_EQ(order(), c.boss ? bossDrawn : plain);

      // Won with nothing left: only the final level's check gives the gold star.
      isPaused = 0;
      totalEnemyLeft = 0;
      enemyAnim_List.clear();
      ASSERT_TRUE(h.step());
      EXPECT_EQ(timerGame.tipeStar, c.boss ? "GOLD" : "NONE");
    });
  }
}

TEST(BattleFrame, GameOverFrameChoice) {
  enum { PAN, NOPAN, BOSS };
  struct Case {
    int mode, extra, runOut, shipAnim, ppuOn, ppuCounter, want;
  } cases[] = {
      {MODE_BOARMANIA, 0, 0, 0, 0, 1, NOPAN},
      {MODE_BOARMANIA, 0, 1, 0, 0, 1, NOPAN},
      {MODE_HARVEST, 0, 0, 0, 0, 1, PAN},
      {MODE_HARVEST, 0, 1, 0, 0, 1, NOPAN},
      {MODE_EXTRAGAMES, MODE_EXTRA_3, 0, 0, 0, 1, PAN},
      {MODE_EXTRAGAMES, MODE_EXTRA_3, 1, 0, 0, 1, NOPAN},
      {MODE_EXTRAGAMES, MODE_EXTRA_10, 1, 0, 0, 1, PAN},
      {MODE_EXTRAGAMES, MODE_EXTRA_10, 0, 0, 0, 1, PAN},
      {MODE_SPECIALGAMES, 0, 0, 0, 0, 1, PAN},
      {MODE_SPECIALGAMES, 0, 1, 1, 1, 0, NOPAN},
      {MODE_BATTLE, 0, 0, 0, 0, 5, PAN},
      {MODE_BATTLE, 0, 1, 0, 0, 5, PAN},      // the clock does not decide here
      {MODE_DEFENSE, 0, 0, 0, 1, 0, NOPAN},   // the lone boar's limit expired
      {MODE_BATTLE, 0, 0, 1, 1, 0, NOPAN},
      {MODE_BATTLE, 0, 0, 1, 0, 5, BOSS},     // the boss ship's own ending
      {MODE_BATTLE, 0, 0, 0, 0, 0, BOSS},     // a counter at 0 that never ran
  };
  Harness h;
  h.startup();
  int n = 0;
  for (auto& c : cases) {
    ff::inChild("case " + std::to_string(n++), [&] {
      currLevelName = LEV_UTAMA;
      currGameMode = c.mode;
      currModeExtra = c.extra;
      isBattleStop = 1;
      isBattlePrepare = 0;
      timerGame.isRunOut = c.runOut;
      shipEnemyBoss.isPlayAnimGameOver = c.shipAnim;
      timerGame.isTimerPPU_On = c.ppuOn;
      timerGame.timerPPU_counter = c.ppuCounter;
      const GameOverFrame kinds[] = {GameOverFrame::Pan, GameOverFrame::NoPan, GameOverFrame::Boss};
      EXPECT_EQ(gameOverFrameKind(), kinds[c.want]);
      // The ended level's frame keeps the pace and the scene.
      const int f = hl::frame();
      ASSERT_TRUE(h.step());
      EXPECT_EQ(hl::frame(), f + 1);
      EXPECT_EQ(currLevelName, LEV_UTAMA);
    });
  }
}
