// Weapon bags on the real loop: where they stand, what they cost and how
// they recharge, the counted and free games, clicks, slots closing up and
// extra game 3's harvest charging. Statistics come from fixture files in a
// private setting/ copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/panels/weapon_choice.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_stats.h"
#include "platform/headless/headless.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/asset_loaders.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/input_dispatch.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "support/harness.h"
#include "battle/plants/weapon_test_files.h"

using ff::Harness;

namespace {

void clickBag(Harness& h, float x, float y) {
  // The click is queued for the next frame, and two frames are run so the dispatcher reads it and
  // acts on it.
  hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y), MOUSE_LEFT);
  h.step(2);
}

// A running story level with no bag and an empty field.
void storyFieldNoBags() {
  ff::runningBattle(MODE_BATTLE, 1, 4);
  // Bags, placed weapons, grid cells and the farmer's held bag are all cleared, so each child
  // starts from an empty field.
  bagTrap_List.clear();
  trapAnim_List.clear();
  battleWorld.clearGrid();
  farmerAnim.reset();
}

}  // namespace

TEST(WeaponBag, SlotsStandInARowAndShowTheirCount) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  ff::inChild("slot places, narrow and wide", [&] {
    struct Slot {
      int slot;
      float x;
    } slots[] = {{1, 473}, {2, 536}, {3, 599.2f}, {9, 977.8f}};
    for (int wide : {0, 1}) {
      isWideScreen = wide;
      storyFieldNoBags();
      for (const auto& s : slots) {
        auto b = TBagTrap::Generate(511, s.slot);
        // The expected positions hold for a bag picture 61 px wide, so the width is asserted
        // first.
        ASSERT_EQ(imgWidth(b->image), 61);
        EXPECT_NEAR(b->x, s.x + (wide ? 168 : 0), 0.01) << "slot " << s.slot << " wide " << wide;
        EXPECT_FLOAT_EQ(b->y, 43);
      }
    }
  });

  ff::inChild("the counter: two digits, one digit, none", [&] {
    ff::inWeaponGame(MODE_SPECIALGAMES, 2);
    auto b = TBagTrap::Generate(511, 1);
    ASSERT_EQ(b->isDrawCounter, 1);
    ASSERT_EQ(b->isDrawCover, 1);
    // With 99 both digits show, the tens stays at its start, and the sign stands 10 px left of the
    // tens.
    b->setCounter(99);
    EXPECT_EQ(b->isTampilCounter[0], 1);
    EXPECT_EQ(b->isTampilCounter[1], 1);
    EXPECT_EQ(b->currFrameCounter[0], 9);
    EXPECT_EQ(b->currFrameCounter[1], 9);
    EXPECT_FLOAT_EQ(b->xCounter[0], b->xCounterAwal[0]);
    EXPECT_FLOAT_EQ(b->xXSign, b->xCounter[0] - 10) << "x99: the sign before the tens";
    // With 5 the tens digit hides, the ones digit moves 7 px left of its start, and the sign
    // follows 10 px before it.
    b->setCounter(5);
    EXPECT_EQ(b->isTampilCounter[0], 0);
    EXPECT_EQ(b->currFrameCounter[1], 5);
    EXPECT_FLOAT_EQ(b->xCounter[1], b->xCounterAwal[1] - 7);
    EXPECT_FLOAT_EQ(b->xXSign, b->xCounter[1] - 10) << "x5: the sign just before the digit";
    // The sign and the digits are drawn where they stand.
    b->update();
    int digits = 0, signs = 0;
    for (const auto& d : hl::current()) {
      // Draws are matched on exact x values, so the sign and the digit must be drawn at the very
      // positions stored in the bag.
      if (d.image == b->imageXSign && d.x == b->xXSign) ++signs;
      if (d.image == b->imageCounter[1] && d.frame == 5 && d.x == b->xCounter[1]) ++digits;
    }
    EXPECT_EQ(signs, 1);
    EXPECT_EQ(digits, 1);
  });

  ff::inChild("a slide: its delay, 16 px a frame, then the target", [&] {
    ff::inWeaponGame(MODE_EXTRAGAMES, 1);
    auto b = TBagTrap::Generate(511, 2);
    const float x0 = b->x, cover0 = b->xCover;
    b->xTujuan = x0 - 100;
    b->isAnimSlide = 1;
    // With a delay of 2 the first update does not move the bag. Each later update moves it 16 px,
    // and the last step stops at the 100 px target instead of going on to 112. isAnimSlide is then
    // cleared.
    b->delaySlide = 2;
    std::vector<float> xs;
    for (int i = 0; i < 9; ++i) {
      b->update();
      xs.push_back(x0 - b->x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 16, 32, 48, 64, 80, 96, 100, 100}));
    EXPECT_EQ(b->isAnimSlide, 0);
    EXPECT_FLOAT_EQ(cover0 - b->xCover, 100) << "the cover follows";
  });

  ff::inChild("names and codes", [&] {
    EXPECT_EQ(TBagTrap::getID("Banana Cannon"), 597);
    EXPECT_EQ(TBagTrap::getName(597), "Banana Cannon");
    EXPECT_EQ(TBagTrap::getName(598), "Banana Cannon") << "the shell reads the cannon's file";
    EXPECT_EQ(TBagTrap::getName(529), "Snow Pumpkin");
    EXPECT_EQ(TBagTrap::getName(500), "");
    // Bag and weapon codes differ by 300: 519 gives 219 and 599 gives 299. Code 600 gives 0.
    EXPECT_EQ(TBagTrap::getTipeTrap(519), 219);
    EXPECT_EQ(TBagTrap::getTipeTrap(599), 299);
    EXPECT_EQ(TBagTrap::getTipeTrap(600), 0);
    EXPECT_EQ(TTrapAnim::getTipeBag(229), 529);
    EXPECT_EQ(TTrapAnim::getName(219), "Papaya");
  });
}

TEST(WeaponBag, PriceLoadingAndPlacement) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  h.privateSetting();
  // The fixture files set each weapon's statistics. Here the first field becomes loadingTimeORI
  // and the second the price, as the checks below read them.
  ff::writeWeaponStats(h, "senjata_trap", "Star Fruit", {8, 50, 6, 1, 1.5f, 8, 0});
  ff::writeWeaponStats(h, "senjata_trap", "Carrot", {8, 150, 6, 3, 2, 12, 0});

  ff::inChild("a ready, affordable bag is taken and its weapon placed and paid", [&] {
    storyFieldNoBags();
    moneyLevel = 120;
    auto b = TBagTrap::Generate(511, 1);
    EXPECT_EQ(b->hargaBeli, 50);
    EXPECT_FLOAT_EQ(b->loadingTimeORI, 8);
    // The running loading time is a quarter of the file's value: 8 gives 2, and for the Carrot
    // further down, 18 gives 4.5.
    EXPECT_FLOAT_EQ(b->loadingTime, 2);
    EXPECT_EQ(b->isAvaiable, 0) << "a new bag starts empty";
    // The bag is made ready by hand, with the strip on its last frame.
    b->isAvaiable = 1;
    b->currFrame = 29;
    clickBag(h, b->x, b->y);
    EXPECT_EQ(farmerAnim.tipeBag, 511);
    EXPECT_EQ(farmerAnim.noUrutBag, 1);
    // The middle of cell (2, 5) as the dispatcher reads the pointer.
    clickBag(h, static_cast<float>((arrColX[5] + arrColX[6]) / 2 + 20),
             static_cast<float>((arrRowY[2] + arrRowY[3]) / 2 + 4));
    ASSERT_EQ(trapAnim_List.count(), 1);
    auto t = trapAnim_List.first();
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    EXPECT_EQ(t->tipe, 211);
    EXPECT_EQ(t->noUrut, 1);
    EXPECT_EQ(t->id, 28);
    EXPECT_EQ(arrGrid[2][5], 211);
    // Placing the weapon pays its price: 120 - 50 = 70. The bag then starts loading again from
    // frame 0.
    EXPECT_EQ(moneyLevel, 70);
    EXPECT_EQ(t->hargaBeli, 50);
    EXPECT_EQ(b->isAvaiable, 0);
    EXPECT_FLOAT_EQ(b->currFrame, 0);
  });

  ff::inChild("too little money: the strip is empty and the bag is not taken", [&] {
    storyFieldNoBags();
    moneyLevel = 40;
    auto b = TBagTrap::Generate(511, 1);
    b->isAvaiable = 1;
    b->currFrame = 29;
    h.step();
    // With 40 against a price of 50, the ready bag's strip is drawn at frame 0 and a click on the
    // bag picks nothing.
    EXPECT_FLOAT_EQ(b->currFrame, 0);
    clickBag(h, b->x, b->y);
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    moneyLevel = 50;
    h.step();
    EXPECT_FLOAT_EQ(b->currFrame, 29) << "full again once the money suffices";
  });

  ff::inChild("a recharge takes the file's loading time in game seconds", [&] {
    storyFieldNoBags();
    auto b = TBagTrap::Generate(511, 1);
    int seconds = 0;
    for (int frame = 0; frame < 19 * 20 && b->isAvaiable == 0; ++frame) {
      // Every 19th frame, waktuGame drops by one, counted as one game second, for at most 20
      // seconds. A loading time of 8 must finish within 8 to 11 of them.
      if (frame % 19 == 18) {
        waktuGame -= 1;
        ++seconds;
      }
      b->update();
    }
    EXPECT_EQ(b->isAvaiable, 1);
    EXPECT_GE(seconds, 8);
    EXPECT_LE(seconds, 11);
  });

  ff::inChild("the tooltip says when a bag is still loading", [&] {
    storyFieldNoBags();
    auto b = TBagTrap::Generate(511, 1);
    auto tooltip = [&] {
      hl::mouseMoveAt(hl::frame() + 1, static_cast<int>(b->x), static_cast<int>(b->y));
      h.step(2);
      for (const auto& d : hl::lastFlipped())
        if (d.kind == hl::Draw::Text && d.text.rfind("Star Fruit", 0) == 0) return d.text;
      return std::string();
    };
    EXPECT_EQ(tooltip(), "Star Fruit Weapon Loading");
    b->isAvaiable = 1;
    // Once the bag is ready, the tooltip keeps the trailing space where "Loading" stood.
    EXPECT_EQ(tooltip(), "Star Fruit Weapon ");
  });

  ff::inChild("a restored level neither pays nor empties its bags", [&] {
    storyFieldNoBags();
    moneyLevel = 120;
    // While a level is being restored, a new bag is ready at once, and placing a weapon costs
    // nothing and leaves the bag ready. The flag is cleared at the end so later children are
    // unaffected.
    isLoadingLevel = 1;
    auto b = TBagTrap::Generate(511, 1);
    EXPECT_EQ(b->isAvaiable, 1);
    EXPECT_FLOAT_EQ(b->loadingTime, 2);
    TTrapAnim::Generate(2, 5, 511, 1);
    EXPECT_EQ(moneyLevel, 120);
    EXPECT_EQ(b->isAvaiable, 1);
    EXPECT_EQ(arrGrid[2][5], 211);
    isLoadingLevel = 0;
  });

  ff::inChild("every Carrot on the field adds 10 s to the Carrot bag", [&] {
    storyFieldNoBags();
    moneyLevel = 1000;
    auto bag = TBagTrap::Generate(581, 1);
    auto carrot = TTrapAnim::Generate(1, 4, 581, 1);
    // One Carrot on the field adds 10 to the file's 8, giving 18, so the running time becomes 4.5.
    // The printed lines show the time before and after the change. Removing the Carrot brings back
    // 8 and 2 and frees its cell.
    EXPECT_FLOAT_EQ(bag->loadingTimeORI, 18);
    EXPECT_FLOAT_EQ(bag->loadingTime, 4.5f);
    EXPECT_TRUE(hl::printedLine("loadingTime1:8.00000000"));
    EXPECT_TRUE(hl::printedLine("loadingTime2:18.0000000"));
    carrot->hapus();
    EXPECT_FLOAT_EQ(bag->loadingTimeORI, 8);
    EXPECT_FLOAT_EQ(bag->loadingTime, 2);
    EXPECT_EQ(arrGrid[1][4], 0);
  });

  ff::inChild("no bag in the slot: nothing paid; no Carrot bag: no change", [&] {
    storyFieldNoBags();
    moneyLevel = 300;
    auto star = TBagTrap::Generate(511, 1);
    star->isAvaiable = 1;
    // Neither placement names a slot that holds a bag (slot 0, and slot 4), so no money is taken
    // and the Star Fruit bag stays ready.
    TTrapAnim::Generate(0, 7, 588, 0);   // special 4's outlines use slot 0
    TTrapAnim::Generate(1, 7, 581, 4);
    EXPECT_EQ(moneyLevel, 300);
    EXPECT_EQ(star->isAvaiable, 1);
  });

  ff::inChild("a burst pays nothing and takes no cell", [&] {
    storyFieldNoBags();
    moneyLevel = 300;
    auto bag = TBagTrap::Generate(511, 1);
    bag->isAvaiable = 1;
    // Bag 529 makes weapon 229 with id 0. It takes no grid cell, costs nothing, and leaves the
    // slot 1 bag ready.
    auto burst = TTrapAnim::Generate(3, 6, 529, 1);
    EXPECT_EQ(burst->tipe, 229);
    EXPECT_EQ(burst->id, 0);
    EXPECT_EQ(arrGrid[3][6], 0);
    EXPECT_EQ(moneyLevel, 300);
    EXPECT_EQ(bag->isAvaiable, 1);
  });
}

TEST(WeaponBag, CountedAndFreeGames) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  h.privateSetting();
  // The last field sets a bag's starting count: 12 for special game 5 and 0 for special game 2.
  ff::writeWeaponStats(h, "SPECIALGAMES/senjata_trap/5", "Star Fruit", {6, 50, 6, 1, 1, 8, 12});
  ff::writeWeaponStats(h, "SPECIALGAMES/senjata_trap/2", "Star Fruit", {6, 50, 6, 1, 1, 8, 0});

  ff::inChild("special 2: a count of 3 falls to 2; the last goes and the others close up", [&] {
    ff::inWeaponGame(MODE_SPECIALGAMES, 2);
    moneyLevel = 500;
    std::vector<std::shared_ptr<TBagTrap>> bags;
    for (int slot = 1; slot <= 5; ++slot) bags.push_back(TBagTrap::Generate(511, slot));
    for (auto& b : bags) EXPECT_EQ(b->isAvaiable, 1) << "free games' bags are ready at once";
    const float x2 = bags[1]->x, x3 = bags[2]->x, x4 = bags[3]->x;
    bags[0]->jmlItem = 3;
    bags[0]->setCounter(3);
    // Placing from slot 1 takes one item from 3, leaving 2. The counter becomes one digit and
    // moves 7 px left.
    TTrapAnim::Generate(0, 4, 511, 1);
    EXPECT_EQ(bags[0]->jmlItem, 2);
    EXPECT_FLOAT_EQ(bags[0]->xCounter[1], bags[0]->xCounterAwal[1] - 7);
    EXPECT_EQ(moneyLevel, 500) << "counted games pay nothing";
    bags[1]->jmlItem = 1;
    // Slot 2 held one item, so this placement empties it. The bag is removed, the later bags
    // renumber to 2, 3 and 4, and each takes its predecessor's x.
    TTrapAnim::Generate(1, 4, 511, 2);
    EXPECT_EQ(bagTrap_List.count(), 4);
    EXPECT_EQ(bags[2]->noUrut, 2);
    EXPECT_EQ(bags[3]->noUrut, 3);
    EXPECT_EQ(bags[4]->noUrut, 4);
    EXPECT_FLOAT_EQ(bags[2]->x, x2);
    EXPECT_FLOAT_EQ(bags[3]->x, x3);
    EXPECT_FLOAT_EQ(bags[4]->x, x4);
    // The cover's x is the bag's x minus 2, truncated, plus 1. For example, a bag at 536 gives a
    // cover at 535.
    EXPECT_FLOAT_EQ(bags[2]->xCover, static_cast<float>(static_cast<int>(x2 - 2)) + 1) << "the cover follows";
    EXPECT_EQ(bags[0]->noUrut, 1);
  });

  ff::inChild("a gift bag with no count gives one weapon and goes", [&] {
    // In special games 1 and 8, a bag with no count is removed after a single placement.
    for (int game : {1, 8}) {
      ff::inWeaponGame(MODE_SPECIALGAMES, game);
      auto gift = TBagTrap::Generate(511, 1);
      EXPECT_EQ(gift->jmlItem, 0);
      TTrapAnim::Generate(2, 4, 511, 1);
      EXPECT_TRUE(bagTrap_List.empty()) << "special " << game;
    }
  });

  ff::inChild("special 5: the file's count, shown at once, and a recharge", [&] {
    ff::inWeaponGame(MODE_SPECIALGAMES, 5);
    moneyLevel = 10;
    auto b = TBagTrap::Generate(511, 1);
    EXPECT_EQ(b->jmlItem, 12);
    // The file's 12 shows as the digits 1 and 2 right away.
    EXPECT_EQ(b->currFrameCounter[0], 1);
    EXPECT_EQ(b->currFrameCounter[1], 2);
    EXPECT_EQ(b->isAvaiable, 0) << "it recharges by time";
    b->isAvaiable = 1;
    TTrapAnim::Generate(2, 4, 511, 1);
    EXPECT_EQ(b->jmlItem, 11);
    EXPECT_EQ(b->isAvaiable, 0);
    // Placing takes one item (12 to 11) and empties the bag for a timed recharge, with no money
    // paid.
    EXPECT_EQ(moneyLevel, 10);
  });

  ff::inChild("extra 3 bags are never taken by a click", [&] {
    ff::inWeaponGame(MODE_EXTRAGAMES, 3);
    auto b = TBagTrap::Generate(521, 1);
    b->isAvaiable = 1;
    b->currFrame = 29;
    clickBag(h, b->x, b->y);
    // A ready, full Extra game 3 bag still gives the farmer nothing to hold when clicked.
    EXPECT_EQ(farmerAnim.tipeBag, 0);
  });
}

TEST(WeaponBag, ExtraGameThreeChargesByHarvest) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  h.privateSetting();
  ff::writeWeaponStats(h, "EXTRAGAMES/senjata_trap/3", "Tomato", {8, 75, 6, 0, 3, 8, 3});
  ff::writeWeaponStats(h, "EXTRAGAMES/senjata_trap/3", "Carrot", {8, 150, 6, 3, 2, 12, 0});

  ff::inChild("the Tomato bag fills with three Tomatoes, never with Carrots", [&] {
    ff::inWeaponGame(MODE_EXTRAGAMES, 3);
    auto tomato = TBagTrap::Generate(521, 1);
    // The Tomato file's last field, 3, becomes the bag's harvest quota maxPanen.
    EXPECT_FLOAT_EQ(tomato->maxPanen, 3);
    EXPECT_EQ(tomato->isAvaiable, 0);
    EXPECT_FALSE(harvestFillsBag(521));
    // A Carrot harvest finds no Carrot bag, so it returns false and leaves the Tomato bag's
    // harvests and strip untouched.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(offerHarvestToBags(161, 581));
    EXPECT_EQ(tomato->jmlPanen, 0);
    EXPECT_FLOAT_EQ(tomato->currFrame, 0);
    std::vector<float> frames;
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(offerHarvestToBags(121, 521));
      frames.push_back(tomato->currFrame);
    }
    // Each Tomato harvest adds a third of the strip. The third harvest lands on 29, the full
    // frame, and makes the bag ready.
    EXPECT_EQ(frames, (std::vector<float>{10, 20, 29}));
    EXPECT_EQ(tomato->isAvaiable, 1);
    // A further harvest offered to the already full bag returns true.
    EXPECT_TRUE(offerHarvestToBags(121, 521)) << "a full bag ends the glow";
    // Time does not charge it.
    tomato->goLoading();
    for (int i = 0; i < 60; ++i) {
      waktuGame -= 1;
      tomato->update();
    }
    EXPECT_EQ(tomato->isAvaiable, 0);
  });

  ff::inChild("no quota in the file: the first harvest fills the bag", [&] {
    ff::inWeaponGame(MODE_EXTRAGAMES, 3);
    auto carrot = TBagTrap::Generate(581, 1);
    EXPECT_FLOAT_EQ(carrot->maxPanen, 0);
    // With a quota of 0, a single harvest is enough: isiBagTrap makes the bag ready and moves its
    // strip to 29 at once.
    EXPECT_TRUE(harvestFillsBag(581));
    carrot->isiBagTrap(161);
    EXPECT_EQ(carrot->isAvaiable, 1);
    EXPECT_FLOAT_EQ(carrot->currFrame, 29);
  });
}

TEST(WeaponBag, GivenBackInTheWeaponChoice) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  auto giveBack = [&](int level, int code) {
    storyFieldNoBags();
    currLevel = 5;
    currSublevel = level;
    auto first = TBagTrap::Generate(code, 1);
    auto second = TBagTrap::Generate(511, 2);
    for (auto b : bagTrap_List) b->isAvaiable = 1, b->currFrame = 29;
    const float x1 = first->x;
    totalBagTrapSlot = 2;
    // The panel is open, the battle is stopped and in preparation, and both bags are ready. A
    // click on a bag now hands it back instead of picking it.
    bgPanelPilihSenjata.isMuncul = 1;
    isBattleStop = 1;
    isBattlePrepare = 1;
    // The preparation frame reads no mouse of its own yet: the dispatcher
    // is asked as the panel's frame will ask it.
    hl::clickAt(hl::frame() + 1, static_cast<int>(first->x), static_cast<int>(first->y), MOUSE_LEFT);
    gfxFlip(1);
    // gfxFlip ends the frame so the queued click is delivered, and cekMouseAll then runs the
    // dispatcher once, as the panel's frame would.
    cekMouseAll();
    return std::make_pair(second, x1);
  };
  ff::inChild("a bag given back leaves its slot to the next", [&] {
    auto [second, x1] = giveBack(9, 597);
    EXPECT_EQ(bagTrap_List.count(), 1);
    EXPECT_EQ(second->noUrut, 1);
    // At story 5 level 9 the Banana Cannon is given back, and the Star Fruit bag takes slot 1 and
    // the first bag's x.
    EXPECT_FLOAT_EQ(second->x, x1);
  });
  ff::inChild("the last story level keeps its Banana Cannon", [&] {
    giveBack(10, 597);
    // At story 5 level 10 the same click is refused and both bags stay.
    EXPECT_EQ(bagTrap_List.count(), 2);
  });
}
