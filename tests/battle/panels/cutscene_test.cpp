// The start banner and the videos on the headless harness: the banner per
// level, the mode cards, the new story's recorded battle and welcome text,
// and the videos on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/world.h"
#include "battle/level_fixture.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/weapon_choice_fixture.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/vid.h"
#include "shell/sound_control.h"
#include "shell/btn_menu.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "support/harness.h"
#include "assetgen/video.h"

namespace fs = std::filesystem;
using ff::Harness;
using ff::LevelAt;

namespace {

bool bannerFightRuns() { return isBattleStop == 0 && isBattlePrepare == 0; }

// A short video of the scenes' size: half a second at 10 frames a second
// (the built scenes last 8 to 24 s). Its first picture, blocks of many
// colours, makes most of the file; the later ones move only a small square.
void writeShortVideo(const fs::path& file) {
  constexpr int kW = 1360, kH = 768;
  assetgen::TheoraWriter out;
  std::string err;
  ASSERT_TRUE(out.open(file, kW, kH, 10, 5, err)) << err;
  std::vector<uint8_t> px(static_cast<size_t>(kW) * kH * 4, 255), blocks;
  uint32_t seed = 12345;
  for (int by = 0; by < kH; by += 16)
    for (int bx = 0; bx < kW; bx += 16) {
      uint8_t c[3];
      for (auto& v : c) v = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
      for (int y = by; y < by + 16; ++y)
        for (int x = bx; x < bx + 16; ++x)
          for (int k = 0; k < 3; ++k) px[(static_cast<size_t>(y) * kW + x) * 4 + k] = c[k];
    }
  blocks = px;
  for (int n = 0; n < 5; ++n) {
    px = blocks;
    for (int y = 300; y < 332; ++y)
      for (int x = 100 + 40 * n; x < 132 + 40 * n; ++x)
        for (int k = 0; k < 3; ++k) px[(static_cast<size_t>(y) * kW + x) * 4 + k] = 250;
    ASSERT_TRUE(out.frame(px.data(), kW * 4));
  }
  ASSERT_TRUE(out.finish(err)) << err;
}

// The working folder's videos: only video n (0: none), a short one, so the
// time a step takes tells whether n was the one played.
void onlyVideoFile(Harness& h, int n) {
  const fs::path dir = fs::path(h.workDir()) / "cutscene";
  fs::remove_all(dir);
  fs::create_directory(dir);
  if (n == 0) return;
  const std::string file = cutSceneVideoFile(n);
  const std::string sound = file.substr(0, file.size() - 4) + ".ogg";
  // Made once a test, beside the working folder, for all its cases.
  const fs::path made = fs::path(h.workDir()).parent_path() / "short.ogv";
  if (!fs::exists(made)) writeShortVideo(made);
  fs::copy_file(made, dir / file);
  fs::copy_file(fs::path(ff::gameDir()) / "cutscene" / sound, dir / sound);
}

// Virtual milliseconds one pass of the loop takes.
long long timedBannerStep(Harness& h) {
  const long long t0 = hl::now();
  EXPECT_TRUE(h.step());
  return hl::now() - t0;
}

constexpr long long kBannerVideoMs = 500;   // the short videos above
constexpr long long kBannerFrameMs = 55;    // a banner frame's own sleep

// A bannerClick seen by the dispatcher in the coming passes.
void bannerClick(Harness& h, int x, int y) {
  hl::pressAt(hl::frame() + 1, x, y);
  ASSERT_TRUE(h.step());
  hl::releaseAt(hl::frame() + 1);
}

// Every file under the save folder with its contents.
std::map<std::string, std::string> bannerSaveFiles(const Harness& h) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(h.savePath()))
    if (e.is_regular_file()) files[e.path().string()] = h.readFile(e.path().string());
  return files;
}

void enterNewStory() {
  currGameMode = MODE_BATTLE;
  advanceLevel(1, 1, LEV_UTAMA, 1);
  ff::enterLevel({MODE_BATTLE, 1, 1});
}

}  // namespace

TEST(CutScene, TheBannerOfEachLevel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    const char* what;
    LevelAt at;
    const char* kind;
    int shows, teaser, playing, frame;
  } cases[] = {
      {"story 5-10", {MODE_BATTLE, 5, 10}, "BOSS_COMING", 1, 0, 0, 0},
      {"extra 5", {MODE_EXTRAGAMES, 1, 1, 5}, "EXT", 1, 1, 1, 4},
      {"special 2", {MODE_SPECIALGAMES, 1, 1, 2}, "SPC", 0, 1, 1, 1},
      {"nightmare 1", {MODE_NIGHTMARE, 1, 1}, "OTHER", 0, 1, 0, 0},
      {"harvest 1", {MODE_HARVEST, 1, 1}, "OTHER", 0, 1, 1, 1},
      {"defense 1", {MODE_DEFENSE, 1, 1}, "OTHER", 0, 1, 0, 2},
      {"boar mania 1", {MODE_BOARMANIA, 1, 1}, "OTHER", 0, 1, 1, 4},
      {"nightmare 2", {MODE_NIGHTMARE, 1, 2}, "", 0, 0, 0, 0},
      {"new story 1-1", {MODE_BATTLE, 1, 1}, "INTRO", 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      if (std::string(c.kind) == "INTRO") enterNewStory();
      else ff::enterLevel(c.at);
      const TCutScene& s = cutScene;
      EXPECT_EQ(s.tipeCutScene, c.kind);
      EXPECT_EQ(s.isMuncul, c.shows);
      EXPECT_EQ(s.isAdaTeaser, c.teaser);
      EXPECT_EQ(s.isTeaserPlay, c.playing);
      EXPECT_EQ(s.currFrameObj, c.frame);
      if (c.teaser == 1) {
        EXPECT_NE(s.imageObj, 0) << "the text pictures";
      }
    });
  }
}

// A card holds the game for 90 frames, or until a bannerClick on it; in the
// hammer game it starts the fight itself, without the ready/go text.
TEST(CutScene, ModeCardsEndAfterNinetyFramesOrAClick) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  auto toCard = [&](const LevelAt& at) {
    ff::enterLevel(at);
    totalEnemyLeft = 0;   // no camera pan
    ASSERT_GE(h.runUntil([] { return cutScene.isMuncul == 0 && isPaused == 1; }, 40), 0);
  };
  ff::inChild("harvest 1 runs out", [&] {
    toCard({MODE_HARVEST, 1, 1});
    int frames = 1;
    while (cutScene.isAdaTeaser == 1 && frames < 200) {
      EXPECT_EQ(isPaused, 1);
      ASSERT_TRUE(h.step());
      ++frames;
    }
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(isPaused, 0);
    EXPECT_EQ(cutScene.isTeaserPlay, 0);
    EXPECT_EQ(cutScene.imageObj, 0);
    // Then the ready/go text.
    ASSERT_TRUE(h.step());
    EXPECT_EQ(animTextPlay.isPlaying, 1);
    EXPECT_EQ(isBattlePrepare, 1);
  });
  ff::inChild("special 2 clicked", [&] {
    toCard({MODE_SPECIALGAMES, 1, 1, 2});
    ASSERT_TRUE(h.step(3));
    bannerClick(h, 512, 384);
    ASSERT_TRUE(h.step());
    EXPECT_EQ(cutScene.isAdaTeaser, 0);
    EXPECT_EQ(isPaused, 0);
    EXPECT_GT(cutScene.counterTeaser, 80);
  });
  ff::inChild("extra 3", [&] {
    onlyVideoFile(h, 0);
    hl::keepFrames(true);
    toCard({MODE_EXTRAGAMES, 1, 1, 3});
    ASSERT_GE(h.runUntil(bannerFightRuns, 200), 80);
    EXPECT_EQ(cutScene.isAdaTeaser, 0);
    EXPECT_EQ(isPaused, 0);
    EXPECT_EQ(animTextPlay.isPlaying, 0);
    ASSERT_TRUE(h.step(5));
    EXPECT_EQ(animTextPlay.isPlaying, 0);
    for (const auto& f : hl::keptFrames())
      for (const auto& d : f) EXPECT_EQ(d.path.find("TextExtra"), std::string::npos) << "the start texts ran";
  });
}

// Nightmare 1's card waits for the weapon choice; left there, the banner is
// idle again after the scene exit, so later levels get their music.
TEST(CutScene, AWaitingCardStartsAfterTheWeaponChoiceAndGoesWithTheScene) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::inChild("starts", [&] {
    ff::enterLevel({MODE_NIGHTMARE, 1, 1});
    ASSERT_EQ(cutScene.isTeaserPlay, 0);
    ASSERT_TRUE(ff::passWeaponChoice(h));
    ASSERT_GE(h.runUntil([] { return cutScene.isTeaserPlay == 1; }, 200), 0);
    ASSERT_GE(h.runUntil([] { return isPaused == 1; }, 200), 0) << "the card shows";
  });
  ff::inChild("no line-up", [&] {
    ff::enterLevel({MODE_DEFENSE, 1, 1});
    totalEnemyLeft = 0;
    ASSERT_TRUE(ff::passWeaponChoice(h));
    ASSERT_EQ(cutScene.isTeaserPlay, 1);
    ASSERT_GE(h.runUntil([] { return cutScene.isAdaTeaser == 0; }, 200), 85) << "the card shows first";
    EXPECT_EQ(animTextPlay.currDelayAnim, animTextPlay.delayAnim) << "the start texts waited";
    ASSERT_GE(h.runUntil(bannerFightRuns, 200), 30);
  });
  ff::inChild("scene exit", [&] {
    ff::enterLevel({MODE_NIGHTMARE, 1, 1});
    unloadAllAssets();
    EXPECT_EQ(cutScene.isAdaTeaser, 0);
    EXPECT_EQ(cutScene.isTeaserPlay, 0);
    EXPECT_EQ(cutScene.isMuncul, 0);
    EXPECT_EQ(cutScene.imageBGTeaser, 0);
  });
}

// A new story: the recorded battle under the fading cover, the level set up
// anew, then the welcome text line by line.
TEST(CutScene, NewStoryRecordedBattleThenWelcome) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  enterNewStory();
  moneygame = 50;
  moneyLevel = 30;
  ASSERT_TRUE(h.step());   // the banner frame starts the recorded battle
  const TCutScene& s = cutScene;
  ASSERT_EQ(s.isMuncul, 0);
  ASSERT_TRUE(bannerFightRuns());
  EXPECT_EQ(s.isTeaserPlay, 1);
  EXPECT_FLOAT_EQ(s.fadeBGTeaser, 1.2f);

  ff::inChild("field clicks", [&] {
    // The menu button opens the pause panel in a fight, not here.
    ASSERT_TRUE(h.step());
    bannerClick(h, static_cast<int>(btnMenu.x), static_cast<int>(btnMenu.y));
    ASSERT_TRUE(h.step(2));
    EXPECT_EQ(bgPanelInGame.isMuncul, 0);
    ImageKontrolCutScene(AssetAction::Unload);
    bannerClick(h, static_cast<int>(btnMenu.x), static_cast<int>(btnMenu.y));
    ASSERT_TRUE(h.step(2));
    EXPECT_EQ(bgPanelInGame.isMuncul, 1) << "the control: a fight takes the bannerClick";
  });

  ASSERT_TRUE(h.step(24));
  EXPECT_GT(s.fadeBGTeaser, 0.0f);
  ASSERT_TRUE(h.step());
  EXPECT_LE(s.fadeBGTeaser, 0.0f);
  ASSERT_TRUE(h.step(90 + 24));
  EXPECT_LT(s.fadeBGTeaser, 1.2f);
  ASSERT_TRUE(h.step());
  EXPECT_FLOAT_EQ(s.fadeBGTeaser, 1.2f);
  EXPECT_TRUE(bannerFightRuns());
  ASSERT_TRUE(h.step());
  EXPECT_EQ(isBattleStop, 1);
  EXPECT_EQ(isBattlePrepare, 1);
  EXPECT_EQ(moneygame, 0);
  EXPECT_EQ(moneyLevel, 0);
  EXPECT_FLOAT_EQ(s.fadeBGTeaser, 0.8f);
  EXPECT_EQ(s.isAdaTeaser, 1);

  // The welcome text: a line every 20 frames, then "bannerClick to continue".
  const float* lines[] = {&s.fadeObj, &s.fadeObj2, &s.fadeObj3, &s.fadeObj4};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(h.step(19));
    EXPECT_LT(*lines[i], 1.0f) << i;
    ASSERT_TRUE(h.step());
    EXPECT_EQ(*lines[i], 1.0f) << i;
    EXPECT_EQ(isPaused, 1);
  }
  ASSERT_TRUE(h.step(19));
  EXPECT_LT(s.fadeBtn, 1.0f);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(s.fadeBtn, 1.0f);

  ff::inChild("an early bannerClick shows every line", [&] {
    cutScene.fadeObj3 = cutScene.fadeObj4 = 0;
    bannerClick(h, 512, 384);
    ASSERT_TRUE(h.step());
    EXPECT_EQ(cutScene.fadeObj4, 1.0f);
    EXPECT_EQ(cutScene.isAdaTeaser, 1);
  });
  bannerClick(h, 512, 384);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(s.isAdaTeaser, 0);
  EXPECT_EQ(isPaused, 0);
  EXPECT_EQ(s.imageObj, 0);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(animTextPlay.isPlaying, 1) << "the ready/go text follows";
  ASSERT_GE(h.runUntil(bannerFightRuns, 300), 80);
}

// Without the cover's picture the whole screen takes the welcome's click.
TEST(CutScene, WelcomeEndsWithoutItsPictures) {
  Harness h;
  h.withoutArt();
  ff::toMainMenuWithProfile(h);
  enterNewStory();
  ASSERT_GE(h.runUntil([] { return isBattleStop == 1 && cutScene.fadeBtn >= 1.0f; }, 400), 0);
  bannerClick(h, 700, 300);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(cutScene.isAdaTeaser, 0);
  EXPECT_EQ(isPaused, 0);
}

TEST(CutScene, EachLevelPlaysItsVideo) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    const char* what;
    LevelAt at;
    bool afterTheLevel;
    int video;
  } cases[] = {
      {"story 5-10 start", {MODE_BATTLE, 5, 10}, false, 2},
      {"more battle 5-10 start", {MODE_MORE_BATTLE, 5, 10}, false, 2},
      {"story 5-10 after", {MODE_BATTLE, 5, 10}, true, 3},
      {"extra 1 start", {MODE_EXTRAGAMES, 1, 1, 1}, false, 4},
      {"extra 1 after", {MODE_EXTRAGAMES, 1, 1, 1}, true, 5},
      {"extra 2 start", {MODE_EXTRAGAMES, 1, 1, 2}, false, 6},
      {"extra 6 after", {MODE_EXTRAGAMES, 1, 1, 6}, true, 12},
      {"extra 10 start", {MODE_EXTRAGAMES, 1, 1, 10}, false, 16},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      onlyVideoFile(h, c.video);
      ff::enterLevel(c.at);
      if (c.afterTheLevel) {
        bgStatistik.isMuncul = 1;
        cutScene.isMuncul = 1;
      }
      const long long ms = timedBannerStep(h);
      EXPECT_GE(ms, kBannerVideoMs + kBannerFrameMs);
      EXPECT_LT(ms, kBannerVideoMs + kBannerFrameMs + 20);
      EXPECT_EQ(cutScene.isMuncul, 0);
      EXPECT_EQ(cutScene.skipVideo, 0);
      EXPECT_EQ(sndChannelPlaying(bgmChannel), false);
    });
  }
  // A missing video plays nothing; the level goes on.
  ff::inChild("missing", [&] {
    onlyVideoFile(h, 0);
    ff::enterLevel({MODE_BATTLE, 5, 10});
    EXPECT_EQ(timedBannerStep(h), kBannerFrameMs);
    EXPECT_EQ(cutScene.isMuncul, 0);
    ASSERT_TRUE(h.step());
    EXPECT_EQ(isBattlePrepare, 1);
    EXPECT_EQ(currLevelName, LEV_UTAMA);
  });
  // A damaged video, cut off inside its pictures, opens but ends at once;
  // the level goes on.
  ff::inChild("cut off", [&] {
    onlyVideoFile(h, 2);
    const fs::path file = fs::path(h.workDir()) / "cutscene" / cutSceneVideoFile(2);
    fs::resize_file(file, fs::file_size(file) * 4 / 5);
    const int opened = vidOpenVideo(file.string());
    ASSERT_NE(opened, 0) << "its headers are whole";
    vidCloseVideo(opened);
    ff::enterLevel({MODE_BATTLE, 5, 10});
    EXPECT_EQ(timedBannerStep(h), kBannerFrameMs);
    EXPECT_EQ(cutScene.isMuncul, 0);
    ASSERT_TRUE(h.step());
    EXPECT_EQ(isBattlePrepare, 1);
  });
  // Extra 2 has no final video: its statistics never raise the banner.
  ff::inChild("extra 2 after", [&] {
    ff::enterLevel({MODE_EXTRAGAMES, 1, 1, 2});
    ASSERT_TRUE(h.step());
    ff::startFight();
    bgStatistik.kontrolPanel(1);
    bgStatistik.playAnim = 0;
    btnGoToMainMenu_Clicked();
    EXPECT_EQ(cutScene.isMuncul, 0);
    EXPECT_EQ(bgStatistik.pendingEvent, "NONE");
  });
}

// The final video of 5-10 plays after the statistics' main-menu button;
// the button's action completes after it.
TEST(CutScene, TheFinalVideoComesBeforeTheButtonsAction) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  onlyVideoFile(h, 3);
  ff::enterLevel({MODE_BATTLE, 5, 10});
  cutScene.isMuncul = 0;
  ff::startFight();
  bgStatistik.kontrolPanel(1);
  bgStatistik.playAnim = 0;
  btnGoToMainMenu_Clicked();
  ASSERT_EQ(cutScene.isMuncul, 1);
  ASSERT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_GE(timedBannerStep(h), kBannerVideoMs);
  EXPECT_EQ(bgStatistik.pendingEvent, "NONE");
  EXPECT_EQ(currLevelName, LEV_LOADING);
  EXPECT_EQ(currGameMode, MODE_MORE_BATTLE);
}

// A bannerClick skips a video; Escape skips it and ends the game unsaved.
TEST(CutScene, ClickSkipsEscapeQuits) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  onlyVideoFile(h, 2);
  ff::inChild("bannerClick", [&] {
    ff::enterLevel({MODE_BATTLE, 5, 10});
    hl::clickAt(hl::frame() + 2, 600, 400);
    EXPECT_LT(timedBannerStep(h), kBannerVideoMs);
    EXPECT_EQ(quitRequested, 0);
    EXPECT_EQ(cutScene.isMuncul, 0);
    EXPECT_TRUE(h.step());
  });
  ff::inChild("bannerClick beside the picture", [&] {
    ff::enterLevel({MODE_BATTLE, 5, 10});
    hl::clickAt(hl::frame() + 2, 600, 20);   // above the narrow picture
    EXPECT_GE(timedBannerStep(h), kBannerVideoMs);
  });
  ff::inChild("escape", [&] {
    ff::enterLevel({MODE_BATTLE, 5, 10});
    const auto before = bannerSaveFiles(h);
    hl::keyAt(hl::frame() + 2, VK_ESCAPE);
    EXPECT_LT(timedBannerStep(h), kBannerVideoMs);
    EXPECT_EQ(quitRequested, 1);
    EXPECT_FALSE(h.step());
    h.shutdown();
    EXPECT_TRUE(hl::printedLine("NOT KILLED"));
    EXPECT_FALSE(hl::printedLine("Save LEV_UTAMA"));
    EXPECT_EQ(bannerSaveFiles(h), before) << "the profile's files changed";
  });
}

namespace {

struct VideoLayoutCase {
  bool wide;
  const char* options;   // "" = defaults (full screen)
  float x, y, scale;
  int depth;
};

void checkVideoLayout(const VideoLayoutCase& c) {
  Harness h;
  if (c.wide) {
    hl::setDesktop(1920, 1080);
    hl::setModes({{1360, 768}});
  }
  if (*c.options) h.writeFile("option.inf", c.options);
  ff::toMainMenuWithProfile(h);
  ASSERT_EQ(isWideScreen, c.wide ? 1 : 0);
  onlyVideoFile(h, 2);
  ff::enterLevel({MODE_BATTLE, 5, 10});
  hl::keepFrames(true);
  const size_t opens = hl::displayOpens().size();
  const int before = hl::frame();
  EXPECT_GE(timedBannerStep(h), kBannerVideoMs);
  // Five frames of the 10 fps picture, then the banner frame's own flip.
  ASSERT_EQ(hl::frame() - before, 6);
  const auto& frames = hl::keptFrames();
  for (size_t i = frames.size() - 6; i + 1 < frames.size(); ++i) {
    const hl::DrawRecord* picture = nullptr;
    for (const auto& d : frames[i])
      if (d.kind == hl::Draw::Image) picture = &d;
    ASSERT_NE(picture, nullptr) << i;
    EXPECT_FLOAT_EQ(picture->x, c.x);
    EXPECT_FLOAT_EQ(picture->y, c.y);
    EXPECT_FLOAT_EQ(picture->sx, c.scale);
    EXPECT_FLOAT_EQ(picture->sy, c.scale);
  }
  ASSERT_EQ(hl::displayOpens().size(), opens + 1);
  const auto& reopened = hl::displayOpens().back();
  EXPECT_EQ(reopened.width, c.wide ? 1360 : 1024);
  EXPECT_EQ(reopened.height, 768);
  EXPECT_EQ(reopened.depth, c.depth);
  EXPECT_EQ(reopened.hz, 60);
}

}  // namespace

TEST(CutScene, VideosFitTheLayoutAndTheDisplayReopens) {
  const VideoLayoutCase cases[] = {
      {false, "", 0, 94, 1024.0f / 1360.0f, 32},
      {true, "0\r\n0.8\r\n1.0\r\n0\r\n7\r\n9\r\n", 5, 0, 1, 0},
  };
  for (const auto& c : cases) ff::inChild(c.wide ? "wide" : "narrow", [&] { checkVideoLayout(c); });
}
