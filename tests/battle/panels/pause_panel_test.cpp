// The pause panel on the real loop: Tab opens and closes it, the clock and
// the field stand while it shows, its buttons in the battle and the garden,
// and which scene the save on quitting writes.
#include <gtest/gtest.h>

#include <string>

#include "battle/control/level_timer.h"
#include "battle/control/world.h"
#include "battle/level_fixture.h"
#include "battle/panels/game_over.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/statistics.h"
#include "persist/progress_slots.h"
#include "persist/save_file.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/input_dispatch.h"
#include "shell/startup_assets.h"
#include "support/harness.h"
#include "support/temp_dir.h"

using ff::Harness;

namespace {

bool pauseFieldDrawn() {
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == imageBGCurrent) return true;
  return false;
}

// The button of a kind, or null.
std::shared_ptr<TBtnPanelInGame> pauseButton(int tipe) {
  for (auto b : btnPanelInGame_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

// A press and click at (x, y). The garden and pen frames do not read the
// mouse yet: there the dispatcher is run by hand in the frame of the press.
void pauseClick(Harness& h, float x, float y) {
  hl::pressAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y));
  ASSERT_TRUE(h.step());   // the press is seen from here on
  if (currLevelName != LEV_UTAMA) cekMouseAll();
  else ASSERT_TRUE(h.step());
  hl::releaseAt(hl::frame() + 1);
  ASSERT_TRUE(h.step());
}

// Tab, read by the frame after the one that presents it.
void pauseTab(Harness& h) {
  hl::keyAt(hl::frame() + 1, VK_TAB);
  ASSERT_TRUE(h.step(2));
}

}  // namespace

TEST(PausePanel, TabPausesTheClockAndRedrawsTheField90Frames) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 2, 4});
  ff::startFight();
  ASSERT_TRUE(h.step(3));
  ASSERT_TRUE(pauseFieldDrawn());

  pauseTab(h);
  EXPECT_EQ(bgPanelInGame.isMuncul, 1);
  EXPECT_EQ(isPaused, 1);
  const float clock = waktuGame;
  int redrawn = 0;
  for (int i = 0; i < 150; ++i) {
    ASSERT_TRUE(h.step());
    if (pauseFieldDrawn()) ++redrawn;
  }
  EXPECT_EQ(redrawn, 90);
  EXPECT_EQ(bgPanelInGame.counterPause, 0);
  EXPECT_FLOAT_EQ(waktuGame, clock);

  pauseTab(h);
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
  EXPECT_EQ(bgPanelInGame.counterPause, 90);
  ASSERT_TRUE(h.step());
  EXPECT_TRUE(pauseFieldDrawn());

  // Opened again, the countdown starts from the top.
  pauseTab(h);
  ASSERT_TRUE(h.step(10));
  EXPECT_EQ(bgPanelInGame.counterPause, 80);
}

// The paused field steps back behind the panel under one shade a frame, and
// only in the frames that draw the field anew: over the picture the screen
// keeps after them, a shade each frame would darken it to black.
TEST(PausePanel, TheRedrawnFieldIsShadedBehindThePanel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 2, 4});
  ff::startFight();
  ASSERT_TRUE(h.step(3));
  auto shades = [] {
    int n = 0;
    for (const auto& d : hl::lastFlipped())
      n += d.kind == hl::Draw::Rect && d.r + d.g + d.b == 0 && d.alpha > 0.2f && d.alpha < 0.8f && d.x <= 0 &&
           d.y <= 0 && d.w >= 1024 && d.h >= 768;
    return n;
  };
  EXPECT_EQ(shades(), 0) << "the fight runs unshaded";
  pauseTab(h);
  int shaded = 0, redrawn = 0;
  for (int i = 0; i < 120; ++i) {
    ASSERT_TRUE(h.step());
    const bool field = pauseFieldDrawn();
    redrawn += field;
    EXPECT_EQ(shades(), field ? 1 : 0) << "frame " << i;
    if (!field || shades() == 0) continue;
    ++shaded;
    // Over the field, under the panel.
    int fieldAt = -1, shadeAt = -1, panelAt = -1;
    const auto& f = hl::lastFlipped();
    for (size_t k = 0; k < f.size(); ++k) {
      if (f[k].kind == hl::Draw::Image && f[k].image == imageBGCurrent && fieldAt < 0) fieldAt = static_cast<int>(k);
      if (f[k].kind == hl::Draw::Rect && f[k].r + f[k].g + f[k].b == 0 && f[k].w >= 1024) shadeAt = static_cast<int>(k);
      if (f[k].kind == hl::Draw::Image && f[k].image == bgPanelInGame.image) panelAt = static_cast<int>(k);
    }
    EXPECT_LT(fieldAt, shadeAt) << "frame " << i;
    EXPECT_LT(shadeAt, panelAt) << "frame " << i;
  }
  EXPECT_EQ(shaded, redrawn);
  EXPECT_GT(redrawn, 0);
}

// Statistics or game over under the pause panel: closing the pause panel
// keeps the battle paused, so Tab twice cannot run the clock under them.
TEST(PausePanel, ClosingOverAnEndPanelKeepsTheBattlePaused) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_HARVEST, 1, 1});
  ff::startFight();
  for (int which : {0, 1}) {
    ff::inChild(which == 0 ? "statistics" : "game over", [&] {
      if (which == 0) bgStatistik.isMuncul = 1;
      else bgPanelGameOver.isMuncul = 1;
      isPaused = 1;
      bgPanelInGame.kontrolPanel(1);
      bgPanelInGame.kontrolPanel(0);
      EXPECT_EQ(isPaused, 1);
    });
  }
}

TEST(PausePanel, ButtonsInTheBattleAndTheGarden) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_EQ(btnPanelInGame_List.count(), 4);
  const float cx = bgPanelInGame.x, cy = bgPanelInGame.y;
  struct Case {
    int scene;
    bool restartDrawn;
    float optionsY, quitY;
    int shownAfter;   // the panel after a click on the restart button's place
  } cases[] = {
      {LEV_UTAMA, true, cy + 10, cy + 150, 0},   // restarted: the panel goes
      {LEV_GARDEN, false, cy + 30, cy + 135, 1},
      {LEV_RANCH_HENHOUSE, false, cy + 30, cy + 135, 1},
  };
  for (const auto& c : cases) {
    ff::inChild(std::to_string(c.scene), [&] {
      if (c.scene == LEV_UTAMA) {
        ff::enterLevel({MODE_BATTLE, 2, 4});
        ff::startFight();
      }
      currLevelName = c.scene;
      bgPanelInGame.kontrolPanel(1);
      drawPanelInGame();
      bool restartDrawn = false;
      float optionsY = -1, quitY = -1;
      for (const auto& d : hl::current()) {
        if (d.kind != hl::Draw::Image || d.image != pauseButton(3)->image) continue;
        if (d.frame == 26) restartDrawn = true;
        if (d.frame == 2) optionsY = d.y;
        if (d.frame == 30) quitY = d.y;
      }
      EXPECT_EQ(restartDrawn, c.restartDrawn);
      EXPECT_FLOAT_EQ(optionsY, c.optionsY);
      EXPECT_FLOAT_EQ(quitY, c.quitY);
      pauseClick(h, cx, cy + 80);
      EXPECT_EQ(isRestartLevel, 0);
      EXPECT_EQ(bgPanelInGame.isMuncul, c.shownAfter);
    });
  }
  // Resume closes the panel.
  currLevelName = LEV_GARDEN;
  bgPanelInGame.kontrolPanel(1);
  pauseClick(h, cx, cy - 70);
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
}

TEST(PausePanel, SaveOnQuitWritesTheScenesOwnSave) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    int scene, mode, season, level, tutor;
    const char* status;   // the writer that ran; "" none
    const char* file;     // the level save written, under the profile; "" none
  } cases[] = {
      {LEV_UTAMA, MODE_BATTLE, 1, 1, 0, "", ""},
      {LEV_UTAMA, MODE_BATTLE, 1, 2, 0, "", ""},
      {LEV_UTAMA, MODE_BATTLE, 1, 3, 1, "", ""},   // a tutorial step
      {LEV_UTAMA, MODE_BATTLE, 1, 3, 0, "File Profile List, berhasil disimpan", "Tester_battle.lev"},
      {LEV_UTAMA, MODE_MORE_BATTLE, 1, 1, 0, "File Profile List, berhasil disimpan", "Tester_battle.lev"},
      {LEV_GARDEN, MODE_NONE, 1, 1, 0, "File Profile List, berhasil disimpan", "Tester_garden.lev"},
      {LEV_RANCH_COWHOUSE, MODE_NONE, 1, 1, 0, "File Profile List, berhasil disimpan", "Tester_cowhouse.lev"},
      {LEV_MAINMENU, MODE_NONE, 1, 1, 0, "", ""},
  };
  for (const auto& c : cases) {
    ff::inChild(std::to_string(c.scene) + " " + std::to_string(c.mode) + " " + std::to_string(c.season) + "-" +
                    std::to_string(c.level) + (c.tutor ? " tutorial" : ""),
                [&] {
                  ff::runningBattle(c.mode, c.season, c.level);
                  currLevelName = c.scene;
                  isTutorActive = c.tutor;
                  fileStatusText.clear();
                  auto before = ff::filesUnder(h.savePath());
                  saveOnQuit();
                  EXPECT_EQ(fileStatusText, c.status);
                  auto after = ff::filesUnder(h.savePath());
                  if (c.file[0] != '\0') {
                    // The level save and the profile that flags it: nothing else.
                    const std::string save = h.savePath() + "Tester/" + c.file;
                    const std::string profile = h.savePath() + "Tester/Tester.player";
                    EXPECT_FALSE(after[save].empty());
                    EXPECT_EQ(isLoadLevel, 1);
                    before.erase(save), after.erase(save), before.erase(profile), after.erase(profile);
                  }
                  EXPECT_EQ(after, before);
                });
  }
}

// Save and quit leaves for the main menu through the loading screen.
TEST(PausePanel, SaveAndQuitGoesToTheMainMenu) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ff::startFight();
  bgPanelInGame.kontrolPanel(1);
  fileStatusText.clear();
  pauseClick(h, bgPanelInGame.x, bgPanelInGame.y + 150);
  EXPECT_EQ(fileStatusText, "File Profile List, berhasil disimpan");
  EXPECT_EQ(currLevelName, LEV_LOADING);
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_MAINMENU; }, 200), 0);
}
