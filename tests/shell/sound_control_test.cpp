// Sound control: volumes, pausing and stopping everything that sounds, and
// the battle music per mode and season.
#include <gtest/gtest.h>

#include <vector>

#include "battle/control/battle_music.h"
#include "platform/fs.h"
#include "platform/headless/headless.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "support/harness.h"

namespace {
// Logs each call as a number, so the log shows both the order of the calls and their arguments. A
// volume update logs id times 10 plus the flag, so title (id 2) with flag 1 logs 21. A stop logs
// minus the id.
struct FakeSounder : SoundingObject {
  std::vector<int>* log;
  int id;
  FakeSounder(std::vector<int>* l, int i) : log(l), id(i) {}
  void updateVolumeSFX(int flag) override { log->push_back(id * 10 + flag); }
  void stopKanalSFX() override { log->push_back(-id); }
};

// The four effect channels; the music channel is deliberately not among them.
std::vector<int> effects() { return {sfxChannelCommon, sfxChannelInfo, sfxChannelTimer, sfxChannelWeather}; }
}  // namespace

// Works on real channels of the headless backend, using one loaded button sound as the tone for
// every play.
TEST(SoundControl, VolumesPauseResumeAndStop) {
  ff::Harness h;
  h.startup();
  int tone = sndLoadSound("./sounds//sfx/common/button1.ogg");
  ASSERT_NE(tone, 0);

  // A last argument of 1 stores both volumes in volumeBGM and volumeSFX as well as setting them on
  // the channels.
  applyVolume(0.5f, 0.3f, 1);
  EXPECT_FLOAT_EQ(volumeBGM, 0.5f);
  EXPECT_FLOAT_EQ(volumeSFX, 0.3f);
  EXPECT_FLOAT_EQ(sndChannelVolume(bgmChannel), 0.5f);
  for (int ch : effects()) {
    EXPECT_FLOAT_EQ(sndChannelVolume(ch), 0.3f);
    EXPECT_TRUE(sndChannelPaused(ch));   // applying volumes pauses the effects
  }
  // An effect played after that still sounds, at the effect volume.
  sndPlaySound(tone, sfxChannelCommon);
  // Playing on a paused effect channel starts it unpaused.
  EXPECT_TRUE(sndChannelPlaying(sfxChannelCommon));
  EXPECT_FALSE(sndChannelPaused(sfxChannelCommon));
  EXPECT_FLOAT_EQ(sndChannelVolume(sfxChannelCommon), 0.3f);

  applyVolume(-1.0f, 0.6f, 1);   // music left alone
  EXPECT_FLOAT_EQ(volumeBGM, 0.5f);
  EXPECT_FLOAT_EQ(sndChannelVolume(bgmChannel), 0.5f);
  EXPECT_FLOAT_EQ(volumeSFX, 0.6f);
  applyVolume(0.2f, -1.0f, 0);   // not stored, but set on the channel
  EXPECT_FLOAT_EQ(volumeBGM, 0.5f);
  EXPECT_FLOAT_EQ(sndChannelVolume(bgmChannel), 0.2f);

  sndPlaySound(tone, sfxChannelInfo);
  sndPlaySound(tone, bgmChannel);
  // With (1,1) the music channel reports paused and the info effect reports not playing. (0,0)
  // brings both back, and (2,2) changes neither.
  pauseAllSound(1, 1);
  EXPECT_TRUE(sndChannelPaused(bgmChannel));
  EXPECT_FALSE(sndChannelPlaying(sfxChannelInfo));
  hl::advance(5000);   // paused time does not count
  pauseAllSound(0, 0);
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));
  EXPECT_TRUE(sndChannelPlaying(sfxChannelInfo));
  pauseAllSound(2, 2);   // neither
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));

  stopAllSFX();
  for (int ch : effects()) EXPECT_FALSE(sndChannelPlaying(ch));
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));   // music is not an effect
}

// Objects are reached in the order of their family constants, not their order of registration:
// title, then boar, then crop. Registering the same object again leaves the count at three. An
// unregistered object is skipped by later calls.
TEST(SoundControl, RegisteredObjectsAreReachedInFamilyOrderAndForgotten) {
  std::vector<int> log;
  {
    FakeSounder crop(&log, 3), boar(&log, 1), title(&log, 2);
    registerSounding(&crop, SOUND_ORDER_CROP);
    registerSounding(&boar, SOUND_ORDER_BOAR);
    registerSounding(&title, SOUND_ORDER_TITLE);
    registerSounding(&boar, SOUND_ORDER_BOAR);   // once only
    EXPECT_EQ(soundingCount(), 3);
    updateVolumeSFXAll(1);
    // 21, 11, 31: title, boar and crop, each with flag 1.
    EXPECT_EQ(log, (std::vector<int>{21, 11, 31}));
    log.clear();
    stopAllSFX();
    // Stopping reaches the objects in the same family order.
    EXPECT_EQ(log, (std::vector<int>{-2, -1, -3}));
    log.clear();
    unregisterSounding(&boar);   // its hapus
    updateVolumeSFXAll(0);
    EXPECT_EQ(log, (std::vector<int>{20, 30}));
  }
  EXPECT_EQ(soundingCount(), 0);   // gone objects forget themselves
}

// Single-track modes put the whole track in the intro slot, with introLoops true and no loop file.
// The story's fifth season switches to boss music at level 10. An extra or special game played
// outside the season shown for it gets no music at all, and MODE_NONE gets none either.
TEST(SoundControl, MusicOfEachModeAndSeason) {
  struct Case {
    int mode, season, level, extra, special;
    const char* intro;
    bool introLoops;
    const char* loop;
  } cases[] = {
      {MODE_BATTLE, 1, 3, 0, 0, "./sounds//bgm/battle/backSound_Level1_intro.ogg", false,
       "./sounds//bgm/battle/backSound_Level1_loop.ogg"},
      {MODE_MORE_BATTLE, 4, 10, 0, 0, "./sounds//bgm/battle/backSound_Level4_intro.ogg", false,
       "./sounds//bgm/battle/backSound_Level4_loop.ogg"},
      {MODE_BATTLE, 5, 10, 0, 0, "./sounds//bgm/battle/backSound_Level5_intro_boss.ogg", false,
       "./sounds//bgm/battle/backSound_Level5_loop_boss.ogg"},
      {MODE_BATTLE, 5, 9, 0, 0, "./sounds//bgm/battle/backSound_Level5_intro_normal.ogg", false,
       "./sounds//bgm/battle/backSound_Level5_loop_normal.ogg"},
      {MODE_NIGHTMARE, 3, 2, 0, 0, "./sounds//bgm/nightmare/backsound_nightmarelevel3(intro).ogg", false,
       "./sounds//bgm/nightmare/backsound_nightmarelevel3(loop).ogg"},
      {MODE_HARVEST, 2, 1, 0, 0, "./sounds//bgm/harvest/backsound_harvestlevel2(intro).ogg", false,
       "./sounds//bgm/harvest/backsound_harvestlevel2(loop).ogg"},
      {MODE_DEFENSE, 5, 1, 0, 0, "./sounds//bgm/defense/backsound_defenselevel5(full).ogg", true, ""},
      {MODE_CATAPULT, 1, 1, 0, 0, "./sounds//bgm/catapult/backsound_catapultdefenselevel1(full).ogg", true, ""},
      {MODE_BOARMANIA, 4, 2, 0, 0, "./sounds//bgm/boarmania/backsound_boarmanialevel4(full).ogg", true, ""},
      {MODE_UNLIMITED, 1, 14, 0, 0, "./sounds//bgm/unlimited/backsoundUnlimited.ogg", true, ""},
      {MODE_EXTRAGAMES, 2, 3, MODE_EXTRA_3, 0, "./sounds//bgm/extra/backsound_extralevel3.ogg", true, ""},
      {MODE_EXTRAGAMES, 1, 3, MODE_EXTRA_3, 0, "", false, ""},   // outside its season: silence
      {MODE_EXTRAGAMES, 5, 4, MODE_EXTRA_10, 0, "./sounds//bgm/extra/backsound_extralevel10.ogg", true, ""},
      {MODE_SPECIALGAMES, 1, 1, 0, MODE_SPECIAL_3, "./sounds//bgm/special/backsound_speciallevel3.ogg", true, ""},
      {MODE_SPECIALGAMES, 2, 1, 0, MODE_SPECIAL_3, "", false, ""},
      {MODE_SPECIALGAMES, 4, 1, 0, MODE_SPECIAL_9, "./sounds//bgm/special/backsound_speciallevel9.ogg", true, ""},
      {MODE_NONE, 1, 1, 0, 0, "", false, ""},
  };
  for (auto& c : cases) {
    currGameMode = c.mode;
    currLevel = c.season;
    currSublevel = c.level;
    currModeExtra = c.extra;
    currModeSpecial = c.special;
    std::string intro, loop;
    bool introLoops = false;
    battleMusicFiles(intro, introLoops, loop);
    EXPECT_EQ(intro, c.intro) << c.mode << " " << c.season << "-" << c.level;
    EXPECT_EQ(introLoops, c.introLoops) << c.intro;
    EXPECT_EQ(loop, c.loop) << c.intro;
    // Each named file must exist in the built game's art. substr(1) drops the leading dot of the
    // ./ path so it joins onto the game directory.
    for (const std::string& f : {intro, loop}) {
      if (f.empty()) continue;
      EXPECT_EQ(fsFileType(ff::gameDir() + f.substr(1)), FS_FILE) << "missing from the art: " << f;
    }
  }
}

// Story battle 2-4 plays its intro first, and updateBGM is called every 55 ms of the clock. The
// loop must take over on the first update at or past the intro's length. With a 3000 ms intro, for
// example, that is the tick at 3025, well under the 3110 limit.
TEST(SoundControl, IntroHandsOverToTheLoopOnTheClock) {
  ff::Harness h;
  h.startup();
  ff::runningBattle(MODE_BATTLE, 2, 4);
  loadBGM(AssetAction::Load);
  ASSERT_NE(bgmIntro[2], 0);
  ASSERT_NE(bgmLoop[2], 0);
  int introLen = sndSoundLengthMs(bgmIntro[2]);
  playBGM(LEV_UTAMA, 1);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmIntro[2]);
  int elapsed = 0;
  // The introLen + 1000 bound ends the wait if the hand-over never comes.
  while (sndChannelSound(bgmChannel) != bgmLoop[2] && elapsed < introLen + 1000) {
    updateBGM();
    hl::advance(55);
    elapsed += 55;
  }
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmLoop[2]);
  EXPECT_GE(elapsed, introLen);
  EXPECT_LT(elapsed, introLen + 2 * 55);
  EXPECT_EQ(bgmIntro[2], 0);   // the intro is gone once the loop runs
  hl::advance(20000);
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));   // the loop repeats by itself
  updateBGM();
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmLoop[2]);

  // Once the intro is gone, unloading releases exactly one sound handle, the loop's.
  int before = rtLiveHandles(RT_SOUND);
  loadBGM(AssetAction::Unload);
  EXPECT_EQ(bgmLoop[2], 0);
  EXPECT_EQ(rtLiveHandles(RT_SOUND), before - 1);
}

// Defence uses one full track, so only the intro slot is loaded, and 200 updates over 11 seconds
// never move the channel off it. A story battle paused during its intro then stays on the paused
// intro through 5.5 seconds of updates.
TEST(SoundControl, SingleTracksAreNeverSwitchedAndPausesHold) {
  ff::Harness h;
  h.startup();
  ff::runningBattle(MODE_DEFENSE, 1, 1);
  loadBGM(AssetAction::Load);
  ASSERT_NE(bgmIntro[1], 0);
  EXPECT_EQ(bgmLoop[1], 0);
  playBGM(LEV_UTAMA, 1);
  for (int i = 0; i < 200; ++i) {
    updateBGM();
    hl::advance(55);
  }
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmIntro[1]);
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));

  // A story battle paused during its intro does not jump to the loop.
  loadBGM(AssetAction::Unload);
  ff::runningBattle(MODE_BATTLE, 1, 2);
  loadBGM(AssetAction::Load);
  playBGM(LEV_UTAMA, 1);
  pauseAllSound(1, 1);
  isPaused = 1;
  for (int i = 0; i < 100; ++i) {
    updateBGM();
    hl::advance(55);
  }
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmIntro[1]);
  EXPECT_TRUE(sndChannelPaused(bgmChannel));
}
