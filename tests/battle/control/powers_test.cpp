// Powers on the real loop: the buttons and their count, the net, the bombs
// and the rolling fire bomb, and the cash-in at the end of a level.
#include <gtest/gtest.h>

#include <memory>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/item_drops.h"
#include "battle/control/powers.h"
#include "battle/control/quiet_fight.h"
#include "battle/panels/statistics.h"
#include "frontend/menu_fixture.h"
#include "platform/img.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/place_marker.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace powers_test {

// Story level 2-4, the one quietFight enters; emptyFight and the statistics test reuse it.
const ff::LevelAt kStory{MODE_BATTLE, 2, 4};

// Gives the X of a column's middle, halfway between its left edge and the next column's, so
// arrColX[column + 1] must exist.
float cellX(int column) { return (arrColX[column] + arrColX[column + 1]) / 2.0f; }

// Returns the first power button whose tipe matches, or nullptr when none does.
std::shared_ptr<TBtnPower> button(int code) {
  for (auto b : btnPower_List)
    if (b->tipe == code) return b;
  return nullptr;
}

// A boar come in and standing still (it cannot walk out of its cell).
std::shared_ptr<TEnemyAnim> standing(int row, int column, int kind = 311) {
  // Placed at the cell's middle with att 0 and hp 1000, so a power that strikes it shows as hp
  // reaching 0.
  auto e = ff::walker(row, kind, cellX(column));
  e->att = 0;
  e->hp = 1000;
  e->delayFrozenCounterTomato = 1000;   // held where it is
  return e;
}

TEST(PowerButtons, PlacesCountsAndTheHeldPower) {
  Harness h;
  ff::quietFight(h);
  auto net = button(711), bomb = button(721), fire = button(731);
  ASSERT_TRUE(net && bomb && fire);
  // Widths come from the fire button's image: fire sits at xPanelBag+200, and bomb and net each
  // sit one width plus 2 further right; all three share the y set by the background's height.
  const float w = static_cast<float>(imgWidth(fire->image));
  EXPECT_FLOAT_EQ(fire->x, xPanelBag + 200);
  EXPECT_FLOAT_EQ(bomb->x, xPanelBag + 200 + w + 2);
  EXPECT_FLOAT_EQ(net->x, xPanelBag + 200 + 2 * w + 4);
  EXPECT_FLOAT_EQ(net->y, static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(net->image) + 17));
  struct Case {
    int items, shown, kept, first, second;
  };
  // With 0 items the button is hidden; 1 item shows count 1; 42 shows digits 4 and 2; 150 is cut
  // to 99 and shows 9 and 9. The second digit is checked only from 10 items up.
  for (const Case c : {Case{0, 0, 0, 0, 0}, Case{1, 1, 1, 1, 1}, Case{42, 1, 42, 4, 2}, Case{150, 1, 99, 9, 9}}) {
    net->jmlItem = c.items;
    h.step();
    EXPECT_EQ(net->isDraw, c.shown) << c.items;
    EXPECT_EQ(net->jmlItem, c.kept) << c.items;
    EXPECT_EQ(net->currFrameItemCount1, c.first) << c.items;
    if (c.items >= 10) {
      EXPECT_EQ(net->currFrameItemCount2, c.second) << c.items;
    }
  }
  // A click gives the power to the farmer; a second click puts it down.
  bomb->jmlItem = 2;
  h.step();
  // With 2 bombs left, the first click gives the farmer tipeBag 721 and noUrutBag 2; the same
  // click again empties the hand.
  ff::clickAt(h, bomb->x, bomb->y);
  EXPECT_EQ(farmerAnim.tipeBag, 721);
  EXPECT_EQ(farmerAnim.noUrutBag, 2);
  ff::clickAt(h, bomb->x, bomb->y);
  EXPECT_EQ(farmerAnim.tipeBag, 0);

  // The marks of the cells the held power strikes.
  placeMarker.noBaris = 2;
  placeMarker.noKolom = 1;
  for (auto b : {net, bomb, fire}) b->updateMark();
  EXPECT_EQ(net->isTampilPowerMark[0], 1);
  EXPECT_FLOAT_EQ(net->xPowerMark[0], static_cast<float>(arrColX[1] + 60));
  EXPECT_FLOAT_EQ(net->yPowerMark[0], static_cast<float>(arrRowY[2] + 62));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bomb->isTampilPowerMark[i], 1) << i;
  EXPECT_EQ(fire->isTampilPowerMark[0], 0) << "the fire rolls right only";
  for (int i = 1; i < 11; ++i) EXPECT_EQ(fire->isTampilPowerMark[i], 1) << i;
  EXPECT_FLOAT_EQ(fire->xPowerMark[10], static_cast<float>(arrColX[10] + 60));
  placeMarker.noKolom = 3;
  bomb->updateMark();
  EXPECT_EQ(bomb->isTampilPowerMark[0], 0) << "only from columns 0-2";
}

TEST(PowerButtons, LeftoversAreCashedInAtTheEndOfALevel) {
  Harness h;
  ff::quietFight(h);
  button(711)->jmlItem = 3;
  button(721)->jmlItem = 2;
  button(731)->jmlItem = 0;
  moneyLevel = 1000;
  int frames = 0;
  while (!btnPower_List.empty() && frames++ < 200) btnPower_List.first()->hitungBtnPoin();
  EXPECT_TRUE(btnPower_List.empty());
  EXPECT_EQ(moneyLevel, 1500);
  // Fresh buttons: 99 nets at 95000 would give 104900, but the money is held at 99999.
  ff::emptyFight(kStory);
  button(711)->jmlItem = 99;
  moneyLevel = 95000;
  frames = 0;
  while (!btnPower_List.empty() && frames++ < 200) btnPower_List.first()->hitungBtnPoin();
  EXPECT_EQ(moneyLevel, 99999);
}

// The statistics take the leftover powers one button a frame before the
// score is read; unlimited keeps them.
TEST(PowerButtons, TheStatisticsCashInLeftoversBeforeTheScore) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (const ff::LevelAt at : {kStory, ff::LevelAt{MODE_UNLIMITED, 1, 1}}) {
    ff::inChild(ff::describe(at), [&] {
      ff::enterLevel(at);
      ff::startFight();
      button(711)->jmlItem = 3;
      button(721)->jmlItem = 2;
      button(731)->jmlItem = 0;
      moneyLevel = 1234;
      // In the story level, 1234 plus 3 nets and 2 bombs at 100 each makes 1734, a score of 173;
      // unlimited keeps its buttons, so the money stays 1234 and the score is 123.
      generateStatistik();
      bgStatistik.kontrolPanel(1);
      const bool unlimited = at.mode == MODE_UNLIMITED;
      ASSERT_GT(h.runUntil([] { return bgStatistik.playAnim == 0; }, 2000), -1);
      EXPECT_EQ(bgStatistik.nilaiScore, (unlimited ? 1234 : 1734) / 10) << "a tenth of the level points";
      EXPECT_EQ(moneyLevel, unlimited ? 1234 : 1734);
      EXPECT_EQ(btnPower_List.empty(), !unlimited);
    });
  }
}

TEST(Powers, TheNetCatchesTheBoarTheDispatcherHeld) {
  Harness h;
  ff::quietFight(h);
  for (int kind : {311, 376}) {
    ff::inChild(std::to_string(kind), [&] {
      auto e = ff::walker(2, kind, cellX(1));
      e->hp = 1000;
      // The frozen fields get known values so the net's overwrite of delayFrozenTimeTomato can be
      // seen.
      e->isFrozenTomato = 0;
      e->delayFrozenTimeTomato = 25.0f;
      e->delayFrozenCounterTomato = 25.0f;
      button(711)->jmlItem = 2;
      // Making the net takes one from its button, 2 to 1, and the net starts at y 0.
      auto net = TPowerAnim::Generate(e->x, e->y, 2, 1, 711, 1, 0);
      EXPECT_EQ(button(711)->jmlItem, 1) << "the net came from its button";
      EXPECT_FLOAT_EQ(net->y, 0);
      const int killed = totalEnemyKilled;
      float y = 0;
      // The net falls 40 a pass while stepAnim is 1 and stops at the boar's y.
      while (net->stepAnim == 1) {
        h.step();
        if (net->stepAnim == 1) {
          EXPECT_FLOAT_EQ(net->y, y += 40);
        }
      }
      EXPECT_FLOAT_EQ(net->y, e->y);
      EXPECT_FLOAT_EQ(e->delayFrozenTimeTomato, ENEMY_BLOWN_AWAY);
      if (kind == 376) {
        EXPECT_EQ(e->tipe, 375) << "the net takes its treasure";
        ASSERT_EQ(itemDrop_List.count(), 1);
        EXPECT_EQ(itemDrop_List.first()->tipe, 781);
      }
      y = net->y;
      // After the catch the net rises 40 a pass; within 40 passes the net and the boar are gone,
      // with one more kill counted.
      h.step();
      EXPECT_FLOAT_EQ(net->y, y - 40);
      ASSERT_GT(h.runUntil([&] { return powerAnim_List.empty() && enemyAnim_List.empty(); }, 40), -1);
      EXPECT_EQ(totalEnemyKilled, killed + 1);
    });
  }
}

TEST(Powers, TheBombAndItsFollowUpsClearColumnsZeroToTwo) {
  Harness h;
  ff::quietFight(h);
  struct Case {
    int column;
    float delayNext, delayFar;
  };
  // The root bomb comes with two follow-ups in row 2 at the other columns of 0-2: delay 23 one
  // column away and 28 two away, so a root in the middle gives 23 and 23.
  for (const Case c : {Case{0, 23, 28}, Case{1, 23, 23}, Case{2, 23, 28}}) {
    ff::inChild("column " + std::to_string(c.column), [&] {
      auto root = TPowerAnim::Generate(static_cast<float>(arrColX[c.column]), static_cast<float>(arrRowY[2]), 2,
                                       c.column, 721, 1, 0);
      ASSERT_EQ(powerAnim_List.count(), 3);
      for (auto p : powerAnim_List) {
        if (p == root) continue;
        EXPECT_EQ(p->isRoot, 0);
        EXPECT_EQ(p->noBaris, 2);
        const int gap = std::abs(p->noKolom - c.column);
        EXPECT_FLOAT_EQ(p->delayLedak, gap == 1 ? c.delayNext : c.delayFar) << p->noKolom;
      }
      EXPECT_FLOAT_EQ(root->x, static_cast<float>(arrColX[c.column]) + 70);
      EXPECT_FLOAT_EQ(root->y, static_cast<float>(arrRowY[2]) + 60);
    });
  }
  // The root's blast on its 21st frame: the row's live boars in columns 0-2.
  auto row0 = standing(2, 0), row2 = standing(2, 2), beyond = standing(2, 3), other = standing(3, 1);
  // Rooted in column 0, the 21st pass brings row 2's boars in columns 0 and 2 to hp 0, while
  // column 3 and row 3 stay alive.
  TPowerAnim::Generate(static_cast<float>(arrColX[0]), static_cast<float>(arrRowY[2]), 2, 0, 721, 1, 0);
  h.step(20);
  EXPECT_GT(row0->hp, 0);
  h.step();
  EXPECT_EQ(row0->hp, 0);
  EXPECT_EQ(row2->hp, 0);
  EXPECT_GT(beyond->hp, 0);
  EXPECT_GT(other->hp, 0);
  // A boar come to column 1 later falls to the follow-up there (23 + 21).
  auto late = standing(2, 1);
  h.step(23 - 1);
  EXPECT_GT(late->hp, 0);
  h.step();
  EXPECT_EQ(late->hp, 0);
}

TEST(Powers, TheFireBombRollsRightAndSparesTheBoss) {
  Harness h;
  ff::quietFight(h);
  auto near = standing(3, 4), boss = standing(3, 6), otherRow = standing(4, 4);
  boss->tipe = 398;
  boss->isDraw = 1;
  auto fire = TPowerAnim::Generate(static_cast<float>(arrColX[0]), static_cast<float>(arrRowY[3]), 3, 0, 731, 1, 0);
  const float x = fire->x;
  // Each update moves the fire 12 to the right and turns it 12: after 5 updates, x+60 and rotation
  // 60.
  for (int n = 1; n <= 5; ++n) {
    fire->update();
    EXPECT_FLOAT_EQ(fire->x, x + 12.0f * n);
    EXPECT_EQ(fire->currRotation, 12 * n);
  }
  while (powerAnim_List.contains(fire.get()) && fire->x < 2000) fire->update();
  EXPECT_FALSE(powerAnim_List.contains(fire.get())) << "gone past the right edge";
  EXPECT_GT(fire->x, battleWorld.rightEdge());
  EXPECT_EQ(near->hp, 0);
  EXPECT_EQ(near->state, 8);
  EXPECT_GT(boss->hp, 0);
  EXPECT_GT(otherRow->hp, 0);
  // On the final level the ship's hull stops it in row 3 beyond column 8.
  currLevel = 5;
  currSublevel = 10;
  auto stopped = TPowerAnim::Generate(static_cast<float>(arrColX[0]), static_cast<float>(arrRowY[3]), 3, 0, 731, 1, 0);
  while (powerAnim_List.contains(stopped.get()) && stopped->x < 2000) stopped->update();
  EXPECT_EQ(stopped->noKolom, 9);
  EXPECT_LT(stopped->x, static_cast<float>(arrColX[10]));
}

}  // namespace powers_test
