// Weapon bags given during a battle: one more item in a weapon's bag, a
// hidden bag in a free slot and a slot shown, and the harvests of the
// fruit-to-weapon games that give them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/level_fixture.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_test_files.h"
#include "frontend/menu_fixture.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

// Named, the tests too: the unity build joins the test files.
namespace bag_gifts_test {

// A running game of the given kind with no bag and the weapons' pictures
// released.
void inGame(int mode, int game) {
  ff::inWeaponGame(mode, game);
  // The weapons' pictures are released after the game starts, so a gift that makes a new bag can
  // be seen loading them again.
  UnloadAllSenjata();
}

std::shared_ptr<TBagTrap> bagOf(int code) { return bagTrapWithTipe(code); }


TEST(BagGifts, AnItemGiftFillsItsWeaponsBag) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  struct Case {
    const char* what;
    // before is the bag code already in slot 1 (0 for none). beforeItems and beforeShown set its
    // item count and visibility. code and flag are passed to addTrapBagItem.
    int before, beforeItems, beforeShown;   // a bag already there (0 none)
    int code, flag;
    int bag, shown, items;                  // the bag afterwards (0 none)
  } cases[] = {
      {"a crop, shown", 0, 0, 0, 111, 1, 511, 1, 1},
      {"a crop, hidden until its flight lands", 0, 0, 0, 111, 0, 511, 0, 0},
      {"a listed crop of another weapon", 0, 0, 0, 188, 1, 595, 1, 1},
      {"a bag code stands for itself", 0, 0, 0, 551, 1, 551, 1, 1},
      {"the flight lands on its hidden bag", 511, 0, 0, 511, 1, 511, 1, 1},
      {"one more item", 511, 4, 1, 111, 1, 511, 1, 5},
      {"a full bag stays at 99", 511, 99, 1, 111, 1, 511, 1, 99},
      {"flag 0 on a bag there: nothing", 511, 3, 1, 111, 0, 511, 1, 3},
      {"code 0", 0, 0, 0, 0, 1, 0, 0, 0},
      {"a crop no gift lists", 0, 0, 0, 161, 1, 0, 0, 0},
      {"a second form has no bag", 0, 0, 0, 519, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      inGame(MODE_SPECIALGAMES, 2);
      if (c.before) {
        auto b = TBagTrap::Generate(c.before, 1);
        b->isDraw = c.beforeShown;
        b->jmlItem = c.beforeItems;
        // The counter is set after jmlItem so that the digits match the item count before the
        // gift.
        b->setCounter(b->jmlItem);
      }
      addTrapBagItem(c.code, c.flag);
      // A gift makes or changes at most one bag here. A case with bag 0 expects the list to stay
      // empty.
      EXPECT_EQ(bagTrap_List.count(), c.bag ? 1 : 0);
      if (!c.bag) return;
      auto b = bagOf(c.bag);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->noUrut, 1);
      EXPECT_EQ(b->isDraw, c.shown);
      EXPECT_EQ(b->jmlItem, c.items);
      // The ones digit of the counter follows the items: 5 items shows 5, and 99 shows 9.
      EXPECT_EQ(b->currFrameCounter[1], c.items % 10) << "the counter shows the items";
      ASSERT_TRUE(h.step());
      // The bag's _Loading.png picture is drawn only while the bag is shown.
      EXPECT_EQ(ff::drawsOf("_Loading.png").size(), c.shown ? 1u : 0u);
    });
  }

  ff::inChild("a new bag brings its weapon's pictures", [&] {
    inGame(MODE_SPECIALGAMES, 2);
    // This checks that inGame really released the Star Fruit pictures, so the later non-zero slot
    // comes from the gift.
    ASSERT_EQ(assetSlotValue("animSenjata_1_Idle_1"), 0);
    addTrapBagItem(111, 0);
    EXPECT_NE(assetSlotValue("animSenjata_1_Idle_1"), 0);
    EXPECT_NE(assetSlotValue("btnSenjata_1_Loading"), 0);
  });

  ff::inChild("a bag past the last slot waits right of it", [&] {
    inGame(MODE_SPECIALGAMES, 2);
    // Nine shown bags, each given with flag 1 and so holding one item, fill slots 1 to 9.
    for (int code : {521, 531, 541, 551, 561, 571, 581, 582, 583}) addTrapBagItem(code, 1);
    ASSERT_EQ(bagTrap_List.count(), 9);
    const float ninth = bagTrap_List.last()->x;
    addTrapBagItem(111, 1);
    auto gift = bagOf(511);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->noUrut, 10);
    // The tenth bag gets place 10 and stands right of the ninth bag.
    EXPECT_GT(gift->x, ninth);
    EXPECT_EQ(gift->jmlItem, 1);
    // The first bag's only item is taken, so it leaves. Every later bag moves up one place, and
    // the gift takes over the ninth bag's x.
    takeBagItem(bagTrap_List.first());   // the first bag runs empty
    EXPECT_EQ(gift->noUrut, 9);
    EXPECT_FLOAT_EQ(gift->x, ninth);
  });
}

TEST(BagGifts, ASlotGiftWaitsHiddenUntilItsSlotIsShown) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  ff::inChild("a free slot takes a hidden bag", [&] {
    inGame(MODE_SPECIALGAMES, 1);
    // With three slots and one bag in slot 1, a slot gift lands in the first free slot, slot 2,
    // and stays hidden.
    totalBagTrapSlot = 3;
    TBagTrap::Generate(511, 1);
    addTrapBagSlot(161, 0, 0);
    auto b = bagOf(581);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->noUrut, 2);
    EXPECT_EQ(b->isDraw, 0);
    EXPECT_NE(assetSlotValue("animSenjata_8_Idle_1"), 0) << "the Carrot's pictures";
    addTrapBagSlot(187, 0, 0);
    EXPECT_TRUE(bagOf(594));
    addTrapBagSlot(111, 0, 0);
    // The third gift finds slots 1 to 3 taken and adds no bag.
    EXPECT_EQ(bagTrap_List.count(), 3) << "slots full: nothing more";
  });
  ff::inChild("extra game 1 shows it at once", [&] {
    inGame(MODE_EXTRAGAMES, 1);
    totalBagTrapSlot = 3;
    addTrapBagSlot(161, 0, 0);
    auto b = bagOf(581);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->isDraw, 1);
  });
  ff::inChild("codes that give nothing", [&] {
    inGame(MODE_SPECIALGAMES, 1);
    totalBagTrapSlot = 5;
    // None of these four codes makes a bag, even with five slots free.
    for (int code : {0, 171, 519, 999}) addTrapBagSlot(code, 0, 0);
    EXPECT_EQ(bagTrap_List.count(), 0);
  });

  ff::inChild("the slot decides what is shown", [&] {
    inGame(MODE_SPECIALGAMES, 1);
    totalBagTrapSlot = 3;
    auto first = TBagTrap::Generate(511, 1), second = TBagTrap::Generate(521, 2);
    first->isDraw = second->isDraw = 0;
    // With flag 1, the bag in the given slot is shown whatever code is passed. Slot numbers
    // outside the bags, and code 0, change nothing.
    addTrapBagSlot(161, 2, 1);
    EXPECT_EQ(second->isDraw, 1) << "whatever its code";
    EXPECT_EQ(first->isDraw, 0);
    for (int slot : {0, 4}) addTrapBagSlot(111, slot, 1);
    addTrapBagSlot(0, 1, 1);
    EXPECT_EQ(first->isDraw, 0) << "no such slot, or code 0";
    EXPECT_EQ(bagTrap_List.count(), 2);
  });
}

TEST(BagGifts, HarvestsOfTheFruitGamesGiveBags) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  auto harvest = [&](int seed) {
    ff::startFight();
    // The harvest lambda runs the fight, empties the bags, plants the seed at cell (0, 0), moves
    // the plant on by hand, and returns the newest harvest flight.
    totalEnemyLeft = 1;
    bagTrap_List.clear();
    auto p = TPlantAnim::Generate(0, 0, seed, 1);
    p->stepTumbuh = 2;
    p->changeState(4);
    return animPanenBuah_List.last();
  };
  auto land = [&](const std::shared_ptr<TAnimPanenBuah>& f) {
    ASSERT_TRUE(f);
    // Waits up to 300 frames for the flight to leave its list. Holding f keeps the flight object
    // alive while its pointer is compared.
    ASSERT_GE(h.runUntil([&] { return !animPanenBuah_List.contains(f.get()); }, 300), 0);
  };

  ff::inChild("special game 2: an item", [&] {
    ff::enterLevel({MODE_SPECIALGAMES, 1, 1, 2});
    auto f = harvest(411);
    auto b = bagOf(511);
    ASSERT_TRUE(b) << "made hidden at the harvest";
    EXPECT_EQ(b->isDraw, 0);
    EXPECT_EQ(b->jmlItem, 0);
    land(f);
    // The flight landing both shows the bag and adds its one item.
    EXPECT_EQ(b->isDraw, 1);
    EXPECT_EQ(b->jmlItem, 1);
  });
  ff::inChild("special game 1: a slot", [&] {
    ff::enterLevel({MODE_SPECIALGAMES, 1, 1, 1});
    auto f = harvest(411);
    auto b = bagOf(511);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->isDraw, 0);
    land(f);
    // In special game 1 the landing only shows the bag that the harvest made.
    EXPECT_EQ(b->isDraw, 1);
  });
}

}  // namespace bag_gifts_test
