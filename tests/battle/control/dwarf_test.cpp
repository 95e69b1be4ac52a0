// The helper dwarf on the real loop: the price, the trip to a ripe crop and
// home, and the cooldown on the wall clock that the pause panel holds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/boars/boar_fixture.h"
#include "battle/control/quiet_fight.h"
#include "battle/control/battle_frame.h"
#include "battle/control/dwarf.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/weapon_choice_fixture.h"
#include "battle/plants/plant_anim.h"
#include "frontend/menu_fixture.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

namespace dwarf_test {

// Forces a freshly generated crop into state 4, the state the dwarf walks to and that the harvest
// test below watches him end, with its Kilau2 strip parked on its last frame.
std::shared_ptr<TPlantAnim> ripeCrop(int row, int column) {
  auto p = TPlantAnim::Generate(row, column, 411, 1);
  p->state = 4;
  p->currFrameKilau2 = p->maxFrameKilau2 - 1;
  p->hp = 100000;
  return p;
}

// Hires him with a click on the button.
void hire(Harness& h) {
  // The frame before the click refreshes the button from moneyLevel: in the first test, money
  // raised to 200 shows as isAvaiable only after a step.
  h.step();
  ff::clickAt(h, btnKurcaci.x, btnKurcaci.y);
}

// 199 is one short, so the grey button (frame 0) swallows the click and no money moves. At 200 the
// ready frame is 29, and hiring takes all 200, shows the dwarf and starts a count of 180, the
// seconds the wall-clock test measures.
TEST(Dwarf, TheButtonCostsTwoHundredLevelMoney) {
  Harness h;
  ff::quietFight(h);
  ASSERT_EQ(btnKurcaci.isDraw, 1);
  moneyLevel = 199;
  hire(h);
  EXPECT_EQ(btnKurcaci.isAvaiable, 0);
  EXPECT_EQ(btnKurcaci.currFrame, 0) << "grey";
  EXPECT_EQ(animKurcaci.isDraw, 0) << "the click is ignored";
  EXPECT_EQ(moneyLevel, 199);
  moneyLevel = 200;
  h.step();
  EXPECT_EQ(btnKurcaci.isAvaiable, 1);
  EXPECT_EQ(btnKurcaci.currFrame, 29);
  hire(h);
  EXPECT_EQ(moneyLevel, 0);
  EXPECT_EQ(animKurcaci.isDraw, 1);
  EXPECT_FLOAT_EQ(btnKurcaci.loadingCounter, 180);
  EXPECT_EQ(btnKurcaci.currFrame, 0);
}

TEST(Dwarf, WalksToARipeCropHarvestsItAndGoesHomeWhenNoneIsLeft) {
  Harness h;
  ff::quietFight(h);
  auto crop = ripeCrop(3, 4);
  // hitButton is called directly, without the click. He starts 20 px above the button and aims 24
  // px below the crop's y.
  btnKurcaci.hitButton();
  EXPECT_FLOAT_EQ(animKurcaci.x, btnKurcaci.x);
  EXPECT_FLOAT_EQ(animKurcaci.y, btnKurcaci.y - 20);
  EXPECT_EQ(animKurcaci.state, 1);
  EXPECT_FLOAT_EQ(animKurcaci.xTujuan, crop->x);
  EXPECT_FLOAT_EQ(animKurcaci.yTujuan, crop->y + 24);
  EXPECT_EQ(animKurcaci.arahJalan, 6) << "up from the bottom bar, and right";
  float x = animKurcaci.x, y = animKurcaci.y;
  h.step();
  EXPECT_NEAR(std::hypot(animKurcaci.x - x, animKurcaci.y - y), 16.0f, 1e-3f) << "16 px a frame";
  ASSERT_GT(h.runUntil([&] { return animKurcaci.state == 4; }, 200), -1);
  EXPECT_FLOAT_EQ(animKurcaci.x, crop->x);
  EXPECT_FLOAT_EQ(animKurcaci.y, crop->y + 24);
  // The crop is picked on the harvest strip's last frame.
  int frames = 0;
  // The 30-frame cap ends the loop if the crop never leaves state 4. f is the frame shown before
  // the step that picks the crop, so it must be the strip's last.
  while (crop->state == 4 && frames < 30) {
    const int f = animKurcaci.currFrame;
    h.step();
    ++frames;
    if (crop->state != 4) {
      EXPECT_EQ(f, animKurcaci.maxFrameAction - 1);
    }
  }
  EXPECT_EQ(frames, animKurcaci.maxFrameAction) << "the strip played once";
  EXPECT_NE(crop->state, 4) << "harvested";
  // Nothing ripe: he idles, and hired again he walks home.
  EXPECT_EQ(animKurcaci.state, 0);
  // With no ripe crop left, a second hit sends him home, 40 px left of column 1 and 10 px below
  // row 6's y, where state 0 means he stands again.
  btnKurcaci.hitButton();
  EXPECT_EQ(animKurcaci.state, 1);
  EXPECT_FLOAT_EQ(animKurcaci.xTujuan, static_cast<float>(arrColX[1] - 40));
  EXPECT_FLOAT_EQ(animKurcaci.yTujuan, static_cast<float>(arrRowY[6] + 10));
  ASSERT_GT(h.runUntil([&] { return animKurcaci.state == 0; }, 300), -1);
  EXPECT_FLOAT_EQ(animKurcaci.x, static_cast<float>(arrColX[1] - 40));
}

// He stands where his place is: his picture's foot there. At home (below
// the last row at the left) he keeps above the Menu button under him.
TEST(Dwarf, AtHomeHeStandsAboveTheMenuButton) {
  Harness h;
  ff::quietFight(h);
  moneyLevel = 200;
  hire(h);
  ASSERT_GT(h.runUntil([&] { return animKurcaci.state == 0; }, 300), -1);
  ASSERT_FLOAT_EQ(animKurcaci.y, static_cast<float>(arrRowY[6] + 10));
  h.step();
  const hl::DrawRecord *dwarf = nullptr, *menu = nullptr;
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind != hl::Draw::Image) continue;
    if (d.path.find("/kurcaci/animKurcaci_") != std::string::npos) dwarf = &d;
    if (d.path.find("/interface/btnMenu.png") != std::string::npos) menu = &d;
  }
  ASSERT_NE(dwarf, nullptr);
  ASSERT_NE(menu, nullptr);
  // The picture's foot is its top (draw y less the handle) plus its height. It must land on his y
  // and sit no lower than the Menu button's top, while his left edge lies left of the button's
  // right edge.
  const float foot = dwarf->y - imgHandleY(dwarf->image) + static_cast<float>(imgHeight(dwarf->image));
  EXPECT_FLOAT_EQ(foot, animKurcaci.y);
  const float menuTop = menu->y - imgHandleY(menu->image);
  const float dwarfLeft = dwarf->x - imgHandleX(dwarf->image), menuLeft = menu->x - imgHandleX(menu->image);
  ASSERT_LT(dwarfLeft, menuLeft + static_cast<float>(imgWidth(menu->image))) << "he stands over the button's column";
  EXPECT_LE(foot, menuTop);
}

TEST(Dwarf, StaysOutOneHundredEightyWallClockSecondsAndThePauseHoldsThem) {
  Harness h;
  ff::quietFight(h);
  struct Case {
    const char* name;
    int pauseSeconds;
  };
  // One harness serves both cases, each hiring anew with 500 money. The second pauses for 60
  // wall-clock seconds, yet the count must still end 180 seconds of play after the hire, give or
  // take 1.5.
  for (const Case c : {Case{"no pause", 0}, Case{"a minute's pause", 60}}) {
    ff::inChild(c.name, [&] {
      moneyLevel = 500;
      hire(h);
      ASSERT_EQ(animKurcaci.isDraw, 1);
      const long long start = hl::now();
      if (c.pauseSeconds > 0) {
        // 100 frames in, the cooldown is already running when the pause starts. Each TAB is queued
        // for the next frame, and two steps let it act.
        h.step(100);
        hl::keyAt(hl::frame() + 1, VK_TAB);
        h.step(2);
        ASSERT_EQ(isPaused, 1);
        const long long until = hl::now() + c.pauseSeconds * 1000LL;
        while (hl::now() < until) h.step();
        hl::keyAt(hl::frame() + 1, VK_TAB);
        h.step(2);
        ASSERT_EQ(isPaused, 0);
      }
      ASSERT_GT(h.runUntil([&] { return btnKurcaci.loadingCounter <= 0; }, 8000), -1);
      // The clock difference is divided by 1000 into seconds, so the plain run should read about
      // 180 and the paused one about 240.
      const double seconds = static_cast<double>(hl::now() - start) / 1000.0;
      EXPECT_NEAR(seconds, 180.0 + c.pauseSeconds, 1.5);
      EXPECT_EQ(animKurcaci.isDraw, 0) << "gone home";
      EXPECT_EQ(btnKurcaci.currFrame, 29);
    });
  }
}

// In defense mode the hire comes with the fight's start. Money is zeroed beforehand to show it
// costs nothing, the button is hidden, and with a boar still due (totalEnemyLeft 1) the 180 stays
// untouched over 300 frames.
TEST(Dwarf, DefenseHiresHimFreeAtTheStartForTheWholeLevel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_DEFENSE, 1, 1});
  // Only the weapon choice and the start texts stand before the fight.
  ImageKontrolCutScene(AssetAction::Unload);
  // The preview list is cleared and given a single generated enemy before the weapon choice is
  // passed.
  enemyAnimPreview_List.clear();
  totalEnemyLeft = 0;
  TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, ENEMY_LIST_PREVIEW);
  ASSERT_TRUE(ff::passWeaponChoice(h));
  moneyLevel = 0;
  ASSERT_GT(h.runUntil([&] { return isBattleStop == 0 && isBattlePrepare == 0; }, 400), -1);
  EXPECT_EQ(animKurcaci.isDraw, 1);
  EXPECT_EQ(btnKurcaci.isDraw, 0) << "the button hides";
  EXPECT_EQ(moneyLevel, 0) << "free";
  const float left = btnKurcaci.loadingCounter;
  EXPECT_FLOAT_EQ(left, 180);
  totalEnemyLeft = 1;
  h.step(300);
  EXPECT_FLOAT_EQ(btnKurcaci.loadingCounter, left) << "no cooldown runs";
  EXPECT_EQ(animKurcaci.isDraw, 1);
}

}  // namespace dwarf_test
