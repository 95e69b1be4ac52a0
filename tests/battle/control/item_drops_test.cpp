// Item drops on the real loop: how long each kind lies, what a click
// collects and where it is delivered.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/boars/boar_fixture.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/item_drops.h"
#include "battle/control/level_setup.h"
#include "battle/control/quiet_fight.h"
#include "battle/control/powers.h"
#include "battle/plants/bag_trap.h"
#include "frontend/menu_fixture.h"
#include "persist/profile.h"
#include "platform/img.h"
#include "platform/headless/headless.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

namespace item_drops_test {

// Steps until the drop has gone; the game seconds the test saw pass.
int secondsLying(Harness& h, const TItemDrop& d, int maxSeconds) {
  // Each change of waktuGame counts as one second, whatever the frames per second. The loop stops
  // once the drop has left itemDrop_List or the count passes maxSeconds, so a drop that never goes
  // returns maxSeconds + 1, which is 31 for a cap of 30.
  int seconds = 0;
  float seen = waktuGame;
  while (itemDrop_List.contains(&d) && seconds <= maxSeconds) {
    h.step();
    if (waktuGame != seen) ++seconds, seen = waktuGame;
  }
  return seconds;
}

// A point of the drop's picture that every frame covers (the stand-in art
// may leave its middle open), as the screen shows it.
void clickDrop(Harness& h, const TItemDrop& d) {
  // The frame count is held to at least 1, so the all-frames check below still tests frame 0 when
  // imgFrames reports none.
  const int image = d.image, frames = std::max(1, imgFrames(image));
  // If no pixel is opaque in every frame, the click falls back to the drop's own place, its handle
  // point.
  float px = d.x, py = d.y;
  for (int y = 0, found = 0; y < imgHeight(image) && !found; ++y)
    for (int x = 0; x < imgWidth(image) && !found; ++x) {
      bool all = true;
      // A pixel counts when its low byte is 128 or more in each frame, the same opacity test the
      // HUD checks use.
      for (int f = 0; f < frames && all; ++f) all = (imgPixel(image, f, x, y) & 0xff) >= 128;
      if (!all) continue;
      found = 1;
      // The screen point is the draw place minus the picture's handle plus the pixel's offset, as
      // inkOf places a picture.
      px = d.x - imgHandleX(image) + static_cast<float>(x);
      py = d.y - imgHandleY(image) + static_cast<float>(y);
    }
  ff::clickAt(h, px, py);
}

// Clicks a lying drop and runs until it has been delivered.
void collect(Harness& h, const std::shared_ptr<TItemDrop>& d) {
  clickDrop(h, *d);
  // The click alone sets playAnim, before any step runs.
  ASSERT_EQ(d->playAnim, 1) << "the click collects it";
  // A result above -1 means the drop left the list within 100 steps, that is, it was delivered.
  ASSERT_GT(h.runUntil([&] { return !itemDrop_List.contains(d.get()); }, 100), -1);
}

TEST(ItemDrops, EachKindLiesAsLongAsTheTableSays) {
  Harness h;
  ff::quietFight(h);
  // Each kind lies at its cell's column and row plus the kind's dx and dy, and is worth its
  // amount. A negative lifetime means the drop never expires, so secondsLying runs past its cap
  // and returns 31.
  for (const ItemDropKind& k : kItemDropKinds) {
    ff::inChild(std::to_string(k.code), [&] {
      auto d = TItemDrop::Generate(3, 2, k.code);
      ASSERT_TRUE(d);
      EXPECT_FLOAT_EQ(d->x, static_cast<float>(arrColX[3]) + k.dx);
      EXPECT_FLOAT_EQ(d->y, static_cast<float>(arrRowY[2]) + k.dy);
      EXPECT_EQ(d->poin, k.amount);
      if (k.lifetime < 0) {
        EXPECT_EQ(secondsLying(h, *d, 30), 31) << "a bag in its sack never goes";
        EXPECT_FLOAT_EQ(d->delayHilang, -1);
      } else {
        EXPECT_EQ(secondsLying(h, *d, 30), static_cast<int>(k.lifetime));
      }
    });
  }
  // What no drop can show or deliver is not made.
  for (int code : {0, 121, 182, 511, 741, 3000}) {
    EXPECT_EQ(TItemDrop::Generate(3, 2, code), nullptr) << code;
  }
  EXPECT_TRUE(itemDrop_List.empty());
}

TEST(ItemDrops, GoldGoesToTheProfileMoneyOrInBoarManiaToTheLevel) {
  Harness h;
  ff::quietFight(h);
  ff::inChild("a story level", [&] {
    moneygame = 500;
    // Gold flies to the first money digit and adds 100, so 500 becomes 600.
    auto d = TItemDrop::Generate(4, 1, 781);
    auto digit = moneyGame_List.first();
    ASSERT_TRUE(digit);
    clickDrop(h, *d);
    EXPECT_FLOAT_EQ(d->xTujuan, digit->x);
    EXPECT_FLOAT_EQ(d->yTujuan, digit->y);
    EXPECT_EQ(d->isDrawNilai, 1) << "the amount shows";
    ASSERT_GT(h.runUntil([&] { return !itemDrop_List.contains(d.get()); }, 100), -1);
    EXPECT_EQ(moneygame, 600);
    // The purse is capped: MONEY_LIMIT - 30 plus 100 ends at exactly MONEY_LIMIT.
    moneygame = MONEY_LIMIT - 30;
    collect(h, TItemDrop::Generate(4, 1, 781));
    EXPECT_EQ(moneygame, MONEY_LIMIT);
  });
  ff::inChild("boar mania", [&] {
    ff::emptyFight({MODE_BOARMANIA, 1, 1});
    itemDrop_List.clear();
    TPlantAnim::Generate(5, 8, 411, 1);   // a crop left: the level goes on
    moneygame = 500;
    moneyLevel = 40;
    auto d = TItemDrop::Generate(4, 1, 781);
    // In boar mania gold lies at column + 60 and row + 76, and its 100 goes to the level points
    // instead: 40 becomes 140 while moneygame stays 500.
    EXPECT_FLOAT_EQ(d->x, static_cast<float>(arrColX[4]) + 80 - 20);
    EXPECT_FLOAT_EQ(d->y, static_cast<float>(arrRowY[1]) + 90 - 14);
    auto first = nilaiLevel_List.first();
    clickDrop(h, *d);
    EXPECT_FLOAT_EQ(d->xTujuan, first->x) << "the leftmost level-point digit";
    ASSERT_GT(h.runUntil([&] { return !itemDrop_List.contains(d.get()); }, 100), -1);
    EXPECT_EQ(moneyLevel, 140);
    EXPECT_EQ(moneygame, 500);
  });
}

TEST(ItemDrops, GoldOutlivesTheTreasureBoarsPictures) {
  Harness h;
  ff::quietFight(h);
  // Loading enemy 376's pictures gives the gold strip its slot. The drop must keep a usable image
  // after that set is unloaded, and it is still worth 100.
  ImageKontrolMusuh(376, AssetAction::Load);
  auto d = TItemDrop::Generate(4, 1, 781);
  ASSERT_NE(assetSlotValue("itemDropGold_1"), 0);
  // The last Treasure Boar has left: its set, the gold strip with it, goes.
  ImageKontrolMusuh(376, AssetAction::Unload);
  h.step();
  EXPECT_NE(d->image, 0) << "still drawn";
  moneygame = 0;
  collect(h, d);
  EXPECT_EQ(moneygame, 100);
}

TEST(ItemDrops, PowersCropsAndBagsReachTheirButtons) {
  Harness h;
  ff::quietFight(h);
  ff::inChild("a power item", [&] {
    // Each power code is matched to the button whose tipe equals it. One drop takes 98 to 99, and
    // a second drop leaves it at 99.
    for (int code : {711, 721, 731}) {
      std::shared_ptr<TBtnPower> button;
      for (auto b : btnPower_List)
        if (b->tipe == code) button = b;
      ASSERT_TRUE(button);
      button->jmlItem = 98;
      collect(h, TItemDrop::Generate(2, 3, code));
      EXPECT_EQ(button->jmlItem, 99) << code;
      collect(h, TItemDrop::Generate(2, 3, code));
      EXPECT_EQ(button->jmlItem, 99) << "never more than 99";
    }
  });
  ff::inChild("a fruit before and after its bag exists", [&] {
    // Fruit drops only in the harvest special game, which loads its pictures.
    ff::emptyFight({MODE_SPECIALGAMES, 1, 1, 6});
    totalEnemyLeft = 1;
    itemDrop_List.clear();
    bagTrap_List.clear();
    ImageKontrolTanaman(411, AssetAction::Load);
    // Slot 1 holds bag 551, so fruit 111's bag takes slot 2. The target is reckoned before that
    // bag exists, from the first bag's width, and the new bag of tipe 511 lands exactly there. A
    // second fruit adds to the same bag instead of making another.
    totalBagTrapSlot = 6;
    TBagTrap::Generate(551, 1);
    auto d = TItemDrop::Generate(2, 3, 111);
    clickDrop(h, *d);
    auto first = bagTrap_List.first();
    EXPECT_FLOAT_EQ(d->xTujuan, bagTrapSlotX(2, static_cast<float>(imgWidth(first->image))))
        << "where the new bag will stand";
    EXPECT_FLOAT_EQ(d->yTujuan, BAG_TRAP_Y);
    ASSERT_GT(h.runUntil([&] { return !itemDrop_List.contains(d.get()); }, 100), -1);
    auto bag = bagTrapWithTipe(511);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->noUrut, 2);
    EXPECT_EQ(bag->jmlItem, 1);
    EXPECT_FLOAT_EQ(bag->x, d->xTujuan);
    collect(h, TItemDrop::Generate(2, 3, 111));
    EXPECT_EQ(bag->jmlItem, 2);
  });
  ff::inChild("a sack", [&] {
    // All four slots hold bags, so hovering the sack's glow leaves it waiting. Freeing slot 4 lets
    // the next hover collect it, and its 561 bag is made in slot 4 at once but stays hidden until
    // the sack arrives.
    totalBagTrapSlot = 4;
    for (int slot = 1; slot <= 4; ++slot) TBagTrap::Generate(511, slot);
    auto d = TItemDrop::Generate(2, 3, 561);
    ASSERT_NE(d->imageCahaya, 0) << "it lies in the new-item glow";
    ff::hoverAt(h, d->xCahaya, d->yCahaya);
    EXPECT_EQ(d->playAnim, 0) << "every slot is taken: the sack waits";
    EXPECT_EQ(bagTrap_List.count(), 4);
    bagTrap_List.last()->hapus();
    ff::hoverAt(h, d->xCahaya, d->yCahaya);
    ASSERT_EQ(d->playAnim, 1) << "a touch of the glow collects it";
    EXPECT_EQ(d->noUrutTrap, 4);
    auto bag = bagTrapInSlot(4);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->tipe, 561);
    EXPECT_EQ(bag->isDraw, 0) << "hidden until the sack arrives";
    ASSERT_GT(h.runUntil([&] { return !itemDrop_List.contains(d.get()); }, 100), -1);
    EXPECT_EQ(bag->isDraw, 1);
  });
}

}  // namespace item_drops_test
