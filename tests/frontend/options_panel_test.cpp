// The options panel on the headless harness: its layout after the real
// first-run loading, the volume sliders (heard at once, stored by apply),
// the full-screen box and hot key, and the layout over a paused battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/pause_panel.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "frontend/options_panel.h"
#include "frontend/options_panel_frame.h"
#include "persist/options.h"
#include "persist/save_file.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

std::shared_ptr<TSliderMoverMenuOption> sliderOf(int tipe) {
  for (auto s : sliderMoverMenuOption_List)
    if (s->tipe == tipe) return s;
  return nullptr;
}

std::shared_ptr<TBtnPanelMenuOption> optionButton(int tipe) {
  for (auto b : btnPanelMenuOption_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

std::vector<std::string> optionLines(const Harness& h) {
  std::vector<std::string> out;
  const std::string text = h.readFile(OPTION_FILE);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// Press on (fromX, y), move to toX while held, release the frame after.
void drag(Harness& h, float fromX, float y, float toX) {
  const int f = hl::frame() + 1;
  hl::pressAt(f, static_cast<int>(fromX), static_cast<int>(y));
  hl::mouseMoveAt(f + 1, static_cast<int>(toX), static_cast<int>(y));
  hl::releaseAt(f + 2);
  h.step(3);
}

void clickButton(Harness& h, int tipe) {
  auto b = optionButton(tipe);
  ASSERT_TRUE(b);
  ff::clickAt(h, b->x, b->y);
}

// The wide layout's main menu, ready for the mouse, with the panel open
// through the menu's options button.
void toOptionsInWideMenu(Harness& h) {
  ff::toWideMenuReady(h);
  if (testing::Test::HasFatalFailure()) return;
  auto options = ff::menuButton(9);
  ASSERT_TRUE(options);
  ff::clickAt(h, options->x, options->y);
  ASSERT_EQ(bgPanelMenuOption.isMuncul, 1);
  h.step();   // the frame that draws it
}

}  // namespace

TEST(OptionsPanel, WideLayoutAndAFreshFilesKnobs) {
  Harness h;
  toOptionsInWideMenu(h);
  EXPECT_EQ(arrSliderPosX[0], 560);
  for (int i = 1; i < SLIDER_STOPS; ++i) EXPECT_EQ(arrSliderPosX[i] - arrSliderPosX[i - 1], 25) << i;
  // The buttons and the box hang from the panel's foot (a 450-px panel
  // round the screen's middle: its foot at 609).
  const struct {
    int tipe, upFrame;
    float x, y;
  } buttons[] = {{1, 10, 596, 559}, {2, 12, 760, 559}, {3, 38, 680, 509}};
  for (const auto& c : buttons) {
    bool drawn = false;
    for (const auto& d : ff::drawsOf("ButtonSet1.png"))
      if (d.frame == c.upFrame && d.x == c.x && d.y == c.y) drawn = true;
    EXPECT_TRUE(drawn) << "button " << c.tipe;
  }
  EXPECT_EQ(cbFullScreenMenuOption.x, 563);
  EXPECT_EQ(cbFullScreenMenuOption.y, 447);
  EXPECT_EQ(cbFullScreenMenuOption.currFrame, 1);   // full screen by default
  auto music = sliderOf(0), effects = sliderOf(1);
  ASSERT_TRUE(music && effects);
  EXPECT_EQ(sliderMoverMenuOption_List.count(), 2);
  EXPECT_EQ(music->y, 314);
  EXPECT_EQ(effects->y, 398);
  EXPECT_EQ(music->noPos, 7);
  EXPECT_EQ(effects->noPos, 9);
  EXPECT_EQ(music->x, arrSliderPosX[7]);
  EXPECT_EQ(effects->x, arrSliderPosX[9]);
  auto knobs = ff::drawsOf("menuOptionSliderMover.png");
  ASSERT_EQ(knobs.size(), 2u);
  // The panel holds the mouse: the menu's own buttons behind it take nothing.
  auto exitBtn = ff::menuButton(10);
  ff::clickAt(h, exitBtn->x, exitBtn->y);
  EXPECT_EQ(quitRequested, 0);
}

TEST(OptionsPanel, TheMusicKnobIsHeardAtOnceAndStoredByApply) {
  Harness h;
  toOptionsInWideMenu(h);
  auto music = sliderOf(0);
  ASSERT_TRUE(music);
  const float y = static_cast<float>(music->y);
  ff::inChild("one stop right of the first, then apply", [&] {
    drag(h, static_cast<float>(music->x), y, static_cast<float>(arrSliderPosX[1] + 3));
    EXPECT_EQ(music->noPos, 1);
    EXPECT_EQ(music->x, arrSliderPosX[1]);
    EXPECT_FLOAT_EQ(sndChannelVolume(bgmChannel), 0.2f);
    EXPECT_FLOAT_EQ(volumeBGM, 0.8f);
    EXPECT_EQ(optionLines(h)[1], "0.800000012");   // nothing written yet
    clickButton(h, 1);
    EXPECT_EQ(bgPanelMenuOption.isMuncul, 0);
    EXPECT_FLOAT_EQ(volumeBGM, 0.2f);
    const auto lines = optionLines(h);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "0.200000003");
    EXPECT_EQ(lines[4], "1");
    EXPECT_EQ(lines[5], "9");
  });
  ff::inChild("far left", [&] {
    drag(h, static_cast<float>(music->x), y, 20);
    EXPECT_EQ(music->noPos, 0);
    EXPECT_FLOAT_EQ(sndChannelVolume(bgmChannel), 0.0f);
  });
  ff::inChild("within and beyond the last stop's reach", [&] {
    const float last = static_cast<float>(arrSliderPosX[9]);
    drag(h, static_cast<float>(music->x), y, last + 19);
    EXPECT_EQ(music->noPos, 9);
    drag(h, static_cast<float>(music->x), y, static_cast<float>(arrSliderPosX[4]));
    ASSERT_EQ(music->noPos, 4);
    drag(h, static_cast<float>(music->x), y, last + 21);
    EXPECT_EQ(music->noPos, 4);
    EXPECT_EQ(music->x, arrSliderPosX[4]);
    EXPECT_FLOAT_EQ(sndChannelVolume(bgmChannel), 0.5f);
  });
}

TEST(OptionsPanel, TheEffectsKnobIsHeardByEveryEffectAndCancelRestoresTheStoredVolume) {
  Harness h;
  toOptionsInWideMenu(h);
  auto effects = sliderOf(1);
  ASSERT_TRUE(effects);
  drag(h, static_cast<float>(effects->x), static_cast<float>(effects->y), static_cast<float>(arrSliderPosX[0]));
  ASSERT_EQ(effects->noPos, 0);
  EXPECT_FLOAT_EQ(volumeSFX, 1.0f);
  // A fresh effect on a shared channel, and a sounding object's channel.
  sndPlaySound(soundButton1, sfxChannelCommon);
  EXPECT_FLOAT_EQ(sndChannelVolume(sfxChannelCommon), 0.0f);
  EXPECT_FLOAT_EQ(sndChannelVolume(sfxChannelWeather), 0.0f);
  EXPECT_FLOAT_EQ(sndChannelVolume(gameTitle.sfxkanal1), 0.0f);

  clickButton(h, 2);
  EXPECT_EQ(bgPanelMenuOption.isMuncul, 0);
  EXPECT_FLOAT_EQ(sndChannelVolume(sfxChannelCommon), 1.0f);
  EXPECT_FLOAT_EQ(sndChannelVolume(gameTitle.sfxkanal1), 1.0f);
  EXPECT_EQ(effects->noPos, 0);   // the knob stays where it was dragged
  EXPECT_EQ(effects->x, arrSliderPosX[0]);

  // Opened again and applied without a touch: the dragged stops are stored.
  ff::clickAt(h, ff::menuButton(9)->x, ff::menuButton(9)->y);
  ASSERT_EQ(bgPanelMenuOption.isMuncul, 1);
  clickButton(h, 1);
  EXPECT_FLOAT_EQ(volumeSFX, 0.0f);
  const auto lines = optionLines(h);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_FLOAT_EQ(std::stof(lines[2]), 0.0f);
  EXPECT_EQ(lines[4], "7");
  EXPECT_EQ(lines[5], "0");
}

TEST(OptionsPanel, TheFullScreenBoxSwitchesOnlyOnApply) {
  Harness h;
  toOptionsInWideMenu(h);
  const size_t opens = hl::displayOpens().size();
  ff::clickAt(h, static_cast<float>(cbFullScreenMenuOption.x), static_cast<float>(cbFullScreenMenuOption.y));
  ASSERT_EQ(cbFullScreenMenuOption.currFrame, 0);
  ff::inChild("cancel", [&] {
    clickButton(h, 2);
    EXPECT_EQ(hl::displayOpens().size(), opens);
    EXPECT_EQ(cbFullScreenMenuOption.currFrame, 1);
    EXPECT_EQ(isFullScreen, 1);
  });
  ff::inChild("apply", [&] {
    clickButton(h, 1);
    ASSERT_EQ(hl::displayOpens().size(), opens + 1);
    EXPECT_EQ(hl::displayOpens().back().depth, 0);
    EXPECT_EQ(hl::displayOpens().back().width, 1360);
    EXPECT_EQ(isFullScreen, 0);
    EXPECT_EQ(screenDepth, 0);
    EXPECT_EQ(optionLines(h)[3], "0");
  });
  ff::inChild("the box answers half again beyond its picture", [&] {
    // 31 px wide: 20 px right of its centre is outside it, inside 1.5 times it.
    ff::clickAt(h, static_cast<float>(cbFullScreenMenuOption.x + 20), static_cast<float>(cbFullScreenMenuOption.y));
    EXPECT_EQ(cbFullScreenMenuOption.currFrame, 1);
  });
}

// Over a paused battle: apply and cancel 20 px higher, no credits, and the
// panel served before the pause panel under it.
TEST(OptionsPanel, OverThePausedBattle) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toLevel(MODE_BATTLE, 2, 4);
  bgPanelInGame.kontrolPanel(1);
  ASSERT_TRUE(h.step());
  std::shared_ptr<TBtnPanelInGame> options;
  for (auto b : btnPanelInGame_List)
    if (b->tipe == 2) options = b;
  ASSERT_TRUE(options);
  ff::clickAt(h, options->x, options->y);   // the pause panel's options button
  ASSERT_EQ(bgPanelMenuOption.isMuncul, 1);
  ASSERT_TRUE(h.step());
  const auto drawn = ff::drawsOf("ButtonSet1.png");
  bool apply = false, cancel = false, credits = false;
  for (const auto& d : drawn) {
    if (d.frame == 10 && d.x == 428 && d.y == 539) apply = true;
    if (d.frame == 12 && d.x == 592 && d.y == 539) cancel = true;
    if (d.frame == 38 || d.frame == 39) credits = true;
  }
  EXPECT_TRUE(apply);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(credits);
  ff::clickAt(h, 680 - 168, 509);   // where credits would be in the menu
  EXPECT_EQ(bgPanelMenuOption.isMuncul, 1);
  ff::clickAt(h, 592, 539);
  EXPECT_EQ(bgPanelMenuOption.isMuncul, 0);
  EXPECT_EQ(bgPanelInGame.isMuncul, 1);
  EXPECT_EQ(isPaused, 1);
}

// The hot key reopens the display at once and writes the file; a pause
// panel whose field had gone still gets it drawn again.
TEST(OptionsPanel, TheHotKeyRedrawsThePausedField) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toLevel(MODE_BATTLE, 2, 4);
  bgPanelInGame.kontrolPanel(1);
  bgPanelInGame.counterPause = 0;   // open past its countdown
  ASSERT_TRUE(h.step());
  const size_t opens = hl::displayOpens().size();
  const int f = hl::frame() + 1;
  hl::keyDownAt(f, VK_RMENU);
  hl::keyAt(f, VK_RETURN);
  hl::keyUpAt(f + 1, VK_RMENU);
  h.step(2);   // the frame that reads it
  ASSERT_EQ(hl::displayOpens().size(), opens + 1);
  EXPECT_EQ(hl::displayOpens().back().depth, 0);
  EXPECT_EQ(cbFullScreenMenuOption.currFrame, 0);
  EXPECT_EQ(optionLines(h)[3], "0");
  EXPECT_EQ(bgPanelInGame.counterPause, bgPanelInGame.counterPauseTime);
  h.step(1);
  bool field = false;
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == imageBGCurrent && imageBGCurrent != 0) field = true;
  EXPECT_TRUE(field);
}
