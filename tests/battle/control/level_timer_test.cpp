// The level timer on the real loop: game seconds, running out per mode, the
// lone-boar limit, wave sirens, the clock bar and its star, and the timer's
// save section in both layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/game_over.h"
#include "battle/panels/statistics.h"
#include "battle/plants/bag_trap.h"
#include "persist/level_save.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

constexpr int SECOND = 19;   // battle frames per game second

// Into a running fight of the level with a boar still to come, so nothing
// is won meanwhile.
void fightIn(const LevelAt& at) {
  ff::enterLevel(at);
  ff::startFight();
  totalEnemyLeft = 1;
}

bool goldFillDrawn() {
  for (const auto& d : hl::lastFlipped())
    if (d.image == imageTimerFill && d.frame == 1) return true;
  return false;
}

}  // namespace

TEST(LevelTimer, GameSecondsHaltsWavesAndTheLoneBoar) {
  Harness h;
  ff::toMainMenuWithProfile(h);

  // A fight whose timer was never generated still counts game seconds.
  ff::runningBattle(MODE_BATTLE, 2, 4);
  totalEnemyLeft = 1;
  waktuGame = lamaGame = 300.0f;
  ASSERT_TRUE(h.step(SECOND - 1));
  EXPECT_FLOAT_EQ(waktuGame, 300.0f);
  ASSERT_TRUE(h.step());
  EXPECT_FLOAT_EQ(waktuGame, 299.0f);
  for (int* halt : {&isPaused, &isTutorActive}) {
    *halt = 1;
    ASSERT_TRUE(h.step(3 * SECOND));
    EXPECT_FLOAT_EQ(waktuGame, 299.0f);
    *halt = 0;
  }
  ASSERT_TRUE(h.step(SECOND));
  EXPECT_FLOAT_EQ(waktuGame, 298.0f);

  // Two waves due at second 3: the first siren on the 4th second, the
  // wave siren on the 5th (the counter holds the second a wave starts).
  fightIn({MODE_BATTLE, 1, 5});
  totWave = 2;
  arrWaveTime[0] = arrWaveTime[1] = 3;
  currWave = 0;
  waveTimeCounter = 0;
  sndStopChannel(sfxChannelTimer);
  ASSERT_TRUE(h.step(3 * SECOND));
  EXPECT_EQ(currWave, 0);
  EXPECT_FALSE(sndChannelPlaying(sfxChannelTimer));
  ASSERT_TRUE(h.step(SECOND));
  EXPECT_EQ(currWave, 1);
  ASSERT_NE(soundSirene1, 0);
  EXPECT_EQ(sndChannelSound(sfxChannelTimer), soundSirene1);
  ASSERT_TRUE(h.step(SECOND));
  EXPECT_EQ(currWave, 2);
  EXPECT_EQ(sndChannelSound(sfxChannelTimer), soundSireneWave);
  EXPECT_EQ(waveTimeCounter, 3);

  // The lone boar's 120 seconds: lost on the 121st.
  timerGame.isTimerPPU_On = 1;
  timerGame.timerPPU_counter = timerGame.timerPPU_time;
  ASSERT_TRUE(h.step(120 * SECOND));
  EXPECT_EQ(timerGame.timerPPU_counter, 0);
  EXPECT_EQ(isBattleStop, 0);
  EXPECT_TRUE(hl::printedLine("timerPPU: 0"));
  ASSERT_TRUE(h.step(SECOND));
  EXPECT_EQ(isBattleStop, 1);
  EXPECT_EQ(bgPanelGameOver.isMuncul, 1);
}

TEST(LevelTimer, RunningOutRefillsOrLoses) {
  Harness h;
  ff::toMainMenuWithProfile(h);

  // Nightmare: the clock starts over, the bars stop, the fight goes on.
  fightIn({MODE_NIGHTMARE, 1, 1});
  waktuGame = 1.0f;
  ASSERT_TRUE(h.step(SECOND));
  EXPECT_FLOAT_EQ(waktuGame, 0.0f);
  const float gold = timerGame.xFill, silver = timerGame.xFillSilver;
  ASSERT_TRUE(h.step(SECOND));
  EXPECT_EQ(timerGame.isRunOut, 1);
  EXPECT_FLOAT_EQ(waktuGame, lamaGame);
  ASSERT_TRUE(h.step(3 * SECOND));
  EXPECT_FLOAT_EQ(waktuGame, lamaGame - 3.0f);
  EXPECT_FLOAT_EQ(timerGame.xFill, gold);
  EXPECT_FLOAT_EQ(timerGame.xFillSilver, silver);
  EXPECT_EQ(isBattleStop, 0);
  EXPECT_EQ(timerGame.tipeStar, "NONE");

  // Where the clock is the level, running out loses it.
  const LevelAt losers[] = {{MODE_HARVEST, 1, 1}, {MODE_EXTRAGAMES, 2, 3, 3}, {MODE_SPECIALGAMES, 4, 4, 4}};
  for (const LevelAt& at : losers) {
    ff::inChild(ff::describe(at), [&] {
      fightIn(at);
      for (auto b : bagTrap_List) b->maxPanen = 3;   // extra game 3's quotas stay unmet
      TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
      waktuGame = 0.0f;
      ASSERT_TRUE(h.step(SECOND - 1));
      EXPECT_EQ(isBattleStop, 0);
      ASSERT_TRUE(h.step());
      EXPECT_EQ(isBattleStop, 1);
      EXPECT_EQ(timerGame.isRunOut, 1);
      EXPECT_EQ(bgPanelGameOver.isMuncul, 1);
    });
  }
}

TEST(LevelTimer, BarsStarsAndTheSavedRecord) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  const float w = static_cast<float>(imgWidth(imageTimerFill));
  ASSERT_GT(w, 0.0f);

  // Story 1-5: 4 minutes, silver from 100 seconds on.
  fightIn({MODE_BATTLE, 1, 5});
  ASSERT_FLOAT_EQ(batasWaktuSilver, 100.0f);
  EXPECT_FLOAT_EQ(timerGame.xFillTick, 0.8f * w / 140.0f);
  EXPECT_FLOAT_EQ(timerGame.xFillSilverTick, 0.2f * w / 100.0f);
  waktuGame = 102.0f;
  ASSERT_TRUE(h.step(SECOND));   // 101
  EXPECT_FLOAT_EQ(timerGame.xFill, timerGame.xFillAwal - timerGame.xFillTick);
  EXPECT_TRUE(goldFillDrawn());
  timerGame.setPosTimerStar();
  EXPECT_EQ(timerGame.tipeStar, "GOLD");
  EXPECT_FLOAT_EQ(timerGame.xStar, timerGame.xFill + w - 4.0f);
  ASSERT_TRUE(h.step(2 * SECOND));   // 99: the silver fill has moved
  EXPECT_FLOAT_EQ(timerGame.xFillSilver, timerGame.xFillSilverAwal - timerGame.xFillSilverTick);
  EXPECT_FALSE(goldFillDrawn());
  timerGame.setPosTimerStar();
  EXPECT_EQ(timerGame.tipeStar, "SILVER");
  EXPECT_EQ(timerGame.imageStar, timerGame.imageSilverStar);

  // The small star spins, flies onto the bar and lands with a sound.
  sndStopChannel(sfxChannelTimer);
  timerGame.setSmallStarSpinAnim();
  EXPECT_EQ(timerGame.imageSmallStarSpinAnim, imageStatistik_SmallStarSpin_Silver);
  ASSERT_GE(h.runUntil([] { return timerGame.isDrawStar == 1; }, 100), 28);
  EXPECT_FLOAT_EQ(timerGame.xSmallStarSpinAnim, timerGame.xStar);
  EXPECT_FLOAT_EQ(timerGame.ySmallStarSpinAnim, timerGame.yStar);
  EXPECT_EQ(sndChannelSound(sfxChannelTimer), soundTargetComplete);
  ASSERT_GE(h.runUntil([] { return timerGame.isDrawSmallStarSpinAnim == 0; }, 40), 28);
  EXPECT_EQ(timerGame.stepAnimSmallStarSpinAnim, 4);

  // A level no longer than its silver threshold: the gold fill stands still.
  waktuGame = lamaGame = batasWaktuSilver = 60.0f;
  TTimerGame even = TTimerGame::Generate();
  EXPECT_FLOAT_EQ(even.xFillTick, 0.0f);

  // The record: x positions in wide-layout coordinates.
  waktuGame = lamaGame = 240.0f;
  batasWaktuSilver = 100.0f;
  for (int wide : {0, 1}) {
    isWideScreen = wide;
    const float shift = wide ? 0.0f : 168.0f;
    timerGame = TTimerGame::Generate();
    TTimerGame& t = timerGame;
    t.xFill = 500.5f, t.yFill = 700.0f, t.isRunOut = 1, t.delayTimer = 450.0f;
    t.xFillSilver = 480.0f, t.yFillSilver = 701.0f, t.xStar = 610.0f, t.yStar = 690.0f, t.isDrawStar = 1;
    t.tipeStar = "SILVER", t.xSmallStarSpinAnim = 300.0f, t.ySmallStarSpinAnim = 200.0f;
    t.currFrameSmallStarSpinAnim = 12, t.isDrawSmallStarSpinAnim = 1, t.stepAnimSmallStarSpinAnim = 1;
    t.timerPPU_counter = 77, t.isTimerPPU_On = 1;
    waktuGame = 123.0f;
    bgStatistik.totalTimeTarget = 41;
    SectionWriter out;
    saveTimerGame(out);
    ASSERT_EQ(out.lines.size(), 3u);
    TimerRecord r;
    ASSERT_TRUE(parseTimerRecord(out.lines[1], r)) << out.lines[1];
    EXPECT_FLOAT_EQ(r.xFill, 500.5f + shift);
    EXPECT_FLOAT_EQ(r.xFillSilver, 480.0f + shift);
    EXPECT_FLOAT_EQ(r.xStar, 610.0f + shift);
    EXPECT_FLOAT_EQ(r.xSmallStarSpinAnim, 300.0f + shift);
    EXPECT_FLOAT_EQ(r.yFill, 700.0f);

    timerGame = TTimerGame::Generate();
    waktuGame = 240.0f;
    bgStatistik.totalTimeTarget = 0;
    SectionReader in{out.lines};
    ASSERT_TRUE(loadTimerGame(in));
    EXPECT_FLOAT_EQ(waktuGame, 123.0f);
    EXPECT_FLOAT_EQ(t.xFill, 500.5f);
    EXPECT_FLOAT_EQ(t.yFill, 700.0f);
    EXPECT_EQ(t.isRunOut, 1);
    EXPECT_FLOAT_EQ(t.delayTimer, 450.0f);
    EXPECT_FLOAT_EQ(t.xFillSilver, 480.0f);
    EXPECT_FLOAT_EQ(t.yFillSilver, 701.0f);
    EXPECT_FLOAT_EQ(t.xStar, 610.0f);
    EXPECT_FLOAT_EQ(t.yStar, 690.0f);
    EXPECT_EQ(t.isDrawStar, 1);
    EXPECT_EQ(t.tipeStar, "SILVER");
    EXPECT_FLOAT_EQ(t.xSmallStarSpinAnim, 300.0f);
    EXPECT_FLOAT_EQ(t.ySmallStarSpinAnim, 200.0f);
    EXPECT_EQ(t.currFrameSmallStarSpinAnim, 12);
    EXPECT_EQ(t.isDrawSmallStarSpinAnim, 1);
    EXPECT_EQ(t.stepAnimSmallStarSpinAnim, 1);
    EXPECT_EQ(t.imageSmallStarSpinAnim, imageStatistik_SmallStarSpin_Silver);   // picked again
    EXPECT_EQ(t.timerPPU_counter, 77);
    EXPECT_EQ(t.isTimerPPU_On, 1);
    EXPECT_EQ(bgStatistik.totalTimeTarget, 41);
  }
  isWideScreen = 0;

  // A damaged section restores nothing.
  SectionWriter good;
  saveTimerGame(good);
  struct Bad {
    int line;
    std::string text;
  } bad[] = {
      {0, "nan"}, {0, "99999"}, {1, "1,2,3"}, {1, good.lines[1] + ",9"}, {1, "x" + good.lines[1]}, {2, ""},
  };
  for (const auto& b : bad) {
    std::vector<std::string> lines = good.lines;
    lines[b.line] = b.text;
    TTimerGame before = timerGame;
    float clock = waktuGame;
    SectionReader in{lines};
    EXPECT_FALSE(loadTimerGame(in)) << b.text;
    EXPECT_FLOAT_EQ(waktuGame, clock);
    EXPECT_EQ(timerGame.tipeStar, before.tipeStar);
    EXPECT_FLOAT_EQ(timerGame.xFill, before.xFill);
  }
  TimerRecord r;
  for (const char* field : {"MAYBE", "0"}) {
    std::string line = good.lines[1];
    size_t a = line.find("NONE") != std::string::npos ? line.find("NONE") : line.find("GOLD");
    if (a == std::string::npos) a = line.find("SILVER");
    ASSERT_NE(a, std::string::npos);
    size_t e = line.find(',', a);
    line.replace(a, e - a, field);
    EXPECT_FALSE(parseTimerRecord(line, r)) << line;
  }
}
