// The ready/go text on the headless harness: its delay and music by level,
// its words by mode, the hidden seed bags and the hand-over to the fight.
#include <gtest/gtest.h>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/dwarf.h"
#include "battle/control/world.h"
#include "battle/level_fixture.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/weapon_choice_fixture.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

bool textsFightRuns() { return isBattleStop == 0 && isBattlePrepare == 0; }

bool seedBagsHidden() {
  for (auto b : battleWorld.bagPlant_List)
    if (b->isDraw == 1) return false;
  return true;
}

}  // namespace

TEST(StartTexts, DelayMusicWordsAndTheHandOverByLevel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    LevelAt at;
    int delay;
    bool endingMusic, extraWords, bagsHide, tutor, dwarf;
  } cases[] = {
      {{MODE_BATTLE, 1, 1}, 80, true, false, true, true, false},
      {{MODE_BATTLE, 1, 7}, 80, true, false, true, false, false},
      {{MODE_HARVEST, 1, 1}, 80, true, false, false, false, false},
      {{MODE_BATTLE, 2, 1}, 30, false, false, true, true, false},
      {{MODE_EXTRAGAMES, 1, 1, 2}, 30, false, true, true, false, true},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      ff::enterLevel(c.at);
      // Only the start texts stand between the set-up and the fight: no
      // banner, no camera pan; the line-up waits to be removed.
      ImageKontrolCutScene(AssetAction::Unload);
      totalEnemyLeft = 0;
      TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, ENEMY_LIST_PREVIEW);
      tutorStep = 0;
      ASSERT_FALSE(battleWorld.bagPlant_List.empty());
      // From season 2 the weapon choice comes first; the texts follow it.
      if (c.at.mode == MODE_BATTLE && c.at.season >= 2) {
        ASSERT_TRUE(ff::passWeaponChoice(h));
      }

      const TAnimTextPlay& t = animTextPlay;
      EXPECT_EQ(t.delayAnim, c.delay);
      EXPECT_EQ(t.ready.image, c.extraWords ? imageTextExtra : imageTextReady);
      EXPECT_EQ(t.go.image, c.extraWords ? imageTextGames : imageTextGo);
      EXPECT_EQ(t.ready.sound, c.extraWords ? soundXtra : soundDotReady);
      EXPECT_EQ(t.go.sound, c.extraWords ? soundGames : soundGo);
      EXPECT_NE(t.ready.image, 0);
      EXPECT_NE(t.ready.sound, 0);

      ASSERT_TRUE(h.step());
      EXPECT_EQ(t.isPlaying, 1);
      EXPECT_EQ(sndChannelSound(bgmChannel) == bgmEnding, c.endingMusic);
      EXPECT_EQ(seedBagsHidden(), c.bagsHide);
      int frames = 1;
      while (!textsFightRuns() && frames < 300) {
        EXPECT_EQ(isBattlePrepare, 1);
        ASSERT_TRUE(h.step());
        ++frames;
      }
      ASSERT_TRUE(textsFightRuns());
      // The delay, then the words (the two pauses among them).
      EXPECT_GT(frames, c.delay + 20 + 30);
      EXPECT_EQ(t.isPlaying, 0);
      EXPECT_TRUE(battleWorld.enemyAnimPreview_List.empty());
      EXPECT_FALSE(seedBagsHidden());
      EXPECT_EQ(imageTextReady, 0);
      EXPECT_EQ(imageTextExtra, 0);
      EXPECT_EQ(tutorStep, c.tutor ? 1 : 0);
      EXPECT_EQ(btnKurcaci.loadingCounter, c.dwarf ? 180.0f : 0.0f);
      EXPECT_NE(sndChannelSound(bgmChannel), bgmEnding);
    });
  }
}

// The first word drops in from half its height above home to a third
// below in whole steps of 18 px, snaps on, comes back home; each word's
// sound plays once.
TEST(StartTexts, WordsMoveInWholePixelStepsAndSoundOnce) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 2, 2});
  totalEnemyLeft = 0;
  ASSERT_TRUE(ff::passWeaponChoice(h));
  const float home = animTextPlay.ready.yAsli;
  ASSERT_EQ(imgHeight(animTextPlay.ready.image), 300 / 3);
  std::vector<float> ys;
  std::vector<int> sounds;
  for (int i = 0; i < 300 && !textsFightRuns(); ++i) {
    ASSERT_TRUE(h.step());
    const TAnimTextPlay& t = animTextPlay;
    if (t.currDelayAnim == 0 && (t.stepAnim <= 2 || (t.stepAnim == 9 && !ys.empty() && ys.back() != 0)))
      ys.push_back(t.ready.y - home);
    const int s = sndChannelSound(sfxChannelCommon);
    if (s == soundButton1) continue;   // the weapon choice's start click, still sounding
    if (s != 0 && (sounds.empty() || sounds.back() != s)) sounds.push_back(s);
  }
  ASSERT_TRUE(textsFightRuns());
  const float third = 100.0f / 3.0f;
  const std::vector<float> want = {-50, -32, -14, 4, 22, third, third - 18, 0};
  ASSERT_EQ(ys.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(ys[i], want[i], 1e-3f) << i;
  EXPECT_EQ(sounds, (std::vector<int>{soundDotReady, soundGo}));
}
