// The pens on the headless harness: feeding on the wall clock, growing up,
// products and their gold sixth, machines, selling, capacity and the
// next-place button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "farm/garden_scene.h"
#include "farm/ranch_fixture.h"
#include "farm/ranch_kinds.h"
#include "farm/ranch_scene.h"
#include "frontend/menu_fixture.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/balloons.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/text_helpers.h"

using namespace ranchtest;

namespace {

// Scans ballonTextPlant_List for the first balloon whose noBaris equals the slot. It returns
// nullptr when there is none, so the sell test can assert that a sold animal's balloon is gone.
std::shared_ptr<TBallonTextPlant> balloonIn(int slot) {
  for (auto b : ballonTextPlant_List)
    if (b->noBaris == slot) return b;
  return nullptr;
}

// Rows are counted from 1, so bio(4) reads element 3 through guardedValue. In these tests row 4
// rises with each plain egg, row 7 with a gold egg, row 5 with wool and row 6 with milk.
int bio(int row) { return guardedValue(arrBioCounter_Ranch[row - 1]); }

}  // namespace

// Follows one hen from a chick through ten meals of growth, then collects seven eggs and checks
// that the sixth is the gold one.
TEST(RanchHen, FromChickToEggsAndTheGoldSixth) {
  ff::Harness h;
  menuReady(h);
  ownPens(1);
  // Money starts at zero, so later totals are pure product earnings: 500 per plain egg.
  moneygame = 0;
  enterPen(h, LEV_RANCH_HENHOUSE);
  ASSERT_EQ(ranch_TernakAnim_List.count(), 1);
  auto hen = animalIn(1);
  ASSERT_TRUE(hen);
  EXPECT_EQ(hen->state, 1);
  // ownPens gave 20 of each fodder; tool 682 is the henhouse's fodder button, as the panel test's
  // table also shows.
  ASSERT_EQ(toolOf(682)->jmlItem, 20);
  EXPECT_TRUE(sndChannelPlaying(ranch_LevUtama.sfxkanal1)) << "the hens are heard";

  // One feed costs one unit: the button count and arrStockChicken[1] both go from 20 to 19.
  feed(h, 1);
  EXPECT_EQ(toolOf(682)->jmlItem, 19);
  EXPECT_EQ(guardedValue(arrStockChicken[1]), 19);
  EXPECT_TRUE(hl::printedLine("jmlMakan = 1"));
  // State 3 lasts while the meal runs; state 1 is the hungry state that the later checks return
  // to.
  EXPECT_EQ(hen->state, 3);
  EXPECT_EQ(troughIn(1)->isDraw, 1);
  EXPECT_EQ(farmerAnim.tipeBag, 0);

  // The later steps expect the hen still eating on the 14th, so the clock and meal changes made in
  // this child must not outlive inChild.
  ff::inChild("the meal's time left shows over it", [&] {
    later(h, 100);
    // Half the picture's height above y lands on the body, since a pen's animal stands in the
    // upper part of its frame.
    ff::hoverAt(h, hen->x, hen->y - static_cast<float>(imgHeight(hen->image)) / 2);   // over her body
    // selisih holds the seconds since the meal began; the frame that later() runs may add one
    // more, hence 100 or 101.
    EXPECT_GE(hen->selisih, 100);
    EXPECT_LE(hen->selisih, 101);
    bool shown = false;
    for (const auto& d : hl::lastFlipped())
      shown = shown || (d.kind == hl::Draw::Text && d.text == secondsToTime(10800 - hen->selisih));
    EXPECT_TRUE(shown);
  });
  ff::inChild("a date change ends the meal", [&] {
    // The same hour one calendar day on; one frame is enough for the hen to be hungry again.
    hl::setWallClock(2026, 12, 15, 10, 0, 0);
    h.step();
    EXPECT_EQ(hen->state, 1);
  });

  // 10800 seconds after feeding the meal still runs; the end needs elapsed time strictly above
  // three hours, so it comes one second later.
  later(h, 10800);
  EXPECT_EQ(hen->state, 3) << "three hours are not over yet";
  later(h, 1);
  EXPECT_EQ(hen->state, 1);
  EXPECT_EQ(troughIn(1)->isDraw, 0);
  // The balloon reappears once the meal is over and the trough is hidden.
  EXPECT_EQ(balloonIn(1)->isDraw, 1);

  // Meals 2 to 5 bring growth step 2 after the fifth meal. A count of exactly one printed line
  // means the step change is reported once, not on every frame.
  for (int m = 2; m <= 5; ++m) meal(h, 1);
  EXPECT_EQ(hen->stepTumbuh, 2);
  EXPECT_EQ(printedCount("stepTumbuh = 2"), 1);
  for (int m = 6; m <= 10; ++m) meal(h, 1);
  EXPECT_EQ(hen->stepTumbuh, 3);
  EXPECT_EQ(printedCount("stepTumbuh = 3"), 1);

  // The eleventh meal sets jmlMakan to the ready marker. The egg appears on frame 0 (plain), and
  // the hunger balloon hides.
  meal(h, 1);
  EXPECT_EQ(hen->jmlMakan, markerChickenReady);
  EXPECT_EQ(productIn(1)->isDraw, 1);
  EXPECT_EQ(productIn(1)->currFrame, 0);
  EXPECT_EQ(balloonIn(1)->isDraw, 0);
  // The paddy stock is kept to prove that a refused feed costs nothing.
  const int paddy = guardedValue(arrStockChicken[1]);
  feed(h, 1);
  EXPECT_EQ(hen->state, 1) << "the trough takes nothing while an egg waits";
  EXPECT_EQ(guardedValue(arrStockChicken[1]), paddy);
  // The refused feed left the taken fodder out of the trough, so the farmer is reset before the
  // collect click.
  farmerAnim.reset();

  collect(h, 1);
  // Both counters are printed on collection; these exact lines are what the harness records.
  EXPECT_TRUE(hl::printedLine("jmlWol = 0"));
  EXPECT_TRUE(hl::printedLine("jmlWol2 = 1"));
  // One plain egg pays 500 and counts once in row 4.
  EXPECT_EQ(moneygame, 500);
  EXPECT_EQ(bio(4), 1);
  EXPECT_EQ(productIn(1)->isDraw, 0);
  EXPECT_EQ(balloonIn(1)->isDraw, 1);

  // Eggs 2 to 5 add 4 × 500, so money reaches 2500.
  for (int egg = 2; egg <= 5; ++egg) {
    meal(h, 1);
    collect(h, 1);
  }
  EXPECT_EQ(moneygame, 2500);
  meal(h, 1);
  // The sixth egg is drawn on frame 1. Collecting it pays 1000 (2500 → 3500) and counts in row 7,
  // while row 4 stays at the five plain eggs.
  EXPECT_EQ(productIn(1)->currFrame, 1) << "the sixth egg is gold";
  collect(h, 1);
  EXPECT_EQ(moneygame, 3500);
  EXPECT_EQ(bio(7), 1);
  EXPECT_EQ(bio(4), 5);
  // The seventh egg is plain again (3500 + 500 = 4000), so the gold egg comes around after every
  // five plain ones.
  meal(h, 1);
  EXPECT_EQ(productIn(1)->currFrame, 0);
  collect(h, 1);
  EXPECT_EQ(moneygame, 4000);
}

// A meal started at exactly 00:00:00 must still end after three hours.
TEST(RanchHen, AMealBegunAtMidnightEnds) {
  ff::Harness h;
  menuReady(h);
  ownPens(1);
  enterPen(h, LEV_RANCH_HENHOUSE);
  // Midnight of the day menuReady set; one frame lets the scene read the new clock before the
  // feed.
  hl::setWallClock(2026, 12, 14, 0, 0, 0);
  h.step();
  feed(h, 1);
  auto hen = animalIn(1);
  ASSERT_EQ(hen->state, 3);
  // A meal begun at midnight records day counter 0.
  EXPECT_EQ(hen->dayCounter, 0);
  // 10801 seconds from 00:00:00 is 03:00:01, one second past the meal's length.
  later(h, 10801);
  EXPECT_EQ(hen->state, 1);
}

namespace {

// An adult of the pen's kind in slot 1, hungry.
std::shared_ptr<TRanch_TernakAnim> adultIn(int slot) {
  // Forcing stepTumbuh to 3 makes the animal an adult. changeImage(1) then gives it the picture
  // for that step, so clickAnimal finds it where an adult is drawn.
  auto a = animalIn(slot);
  a->stepTumbuh = 3;
  a->changeImage(1);
  return a;
}

}  // namespace

// Sheep and cows need a machine taken from its button and clicked on a fed adult; the product
// appears only after the machine's animation.
TEST(RanchSheepAndCow, MachinesCollectWoolAndMilk) {
  ff::Harness h;
  menuReady(h);
  ownPens(1);
  // Index 2 of each unlock array marks the machine as bought; the last child clears the
  // sheepfold's to hide its button.
  arrSheepfoldUnlock[2] = arrCowhouseUnlock[2] = MARK_BOUGHT;
  moneygame = 0;
  // A sheep needs two meals before its wool is ready.
  ff::inChild("sheep: two meals, shearing, wool", [&] {
    enterPen(h, LEV_RANCH_SHEEPFOLD);
    auto sheep = adultIn(1);
    ASSERT_TRUE(toolOf(684));
    EXPECT_EQ(toolOf(684)->isDraw, 1);
    meal(h, 1);
    EXPECT_EQ(sheep->jmlMakan, 1);
    EXPECT_EQ(balloonIn(1)->tipe, 941);
    EXPECT_EQ(guardedValue(arrStockSheep[1]), 19);
    // Sheep and cow grass both drop from 20 to 19 after one sheep meal, so the two arrays track a
    // single supply.
    EXPECT_EQ(guardedValue(arrStockCow[1]), 19) << "one grass supply kept twice";
    meal(h, 1);
    EXPECT_EQ(sheep->jmlMakan, markerSheepReady);
    EXPECT_EQ(balloonIn(1)->tipe, 961);
    EXPECT_EQ(balloonIn(1)->isDraw, 1);
    // Grass is refused while the wool waits.
    feed(h, 1);
    EXPECT_EQ(sheep->state, 1);
    farmerAnim.reset();
    // Tool 684 is the sheep machine. Clicking it on a ready sheep starts action 8 in state 4, with
    // a 55-frame animation.
    take(h, 684);
    clickAnimal(h, *sheep);
    EXPECT_EQ(sheep->state, 4);
    EXPECT_EQ(sheep->stateact, 8);
    EXPECT_EQ(sheep->maxFrame, 55);
    EXPECT_EQ(productIn(1)->isDraw, 0);
    // Running all 55 frames finishes the shearing; the wool is drawn only after that, and the
    // action goes back to 4.
    h.step(55);
    EXPECT_EQ(productIn(1)->isDraw, 1) << "the wool lies there once the shearing is done";
    EXPECT_EQ(sheep->stateact, 4);
    collect(h, 1);
    EXPECT_TRUE(hl::printedLine("AMBIL PRODUK"));
    // Wool pays 1500, counts in row 5, and leaves the sheep hungry again.
    EXPECT_EQ(moneygame, 1500);
    EXPECT_EQ(bio(5), 1);
    EXPECT_EQ(sheep->state, 1);
  });
  ff::inChild("cow: one meal, milking, milk", [&] {
    enterPen(h, LEV_RANCH_COWHOUSE);
    auto cow = adultIn(1);
    meal(h, 1);
    // A cow is ready after a single meal, and tool 686 milks it in 57 frames.
    EXPECT_EQ(cow->jmlMakan, markerCowReady);
    EXPECT_EQ(balloonIn(1)->tipe, 972);
    take(h, 686);
    clickAnimal(h, *cow);
    EXPECT_EQ(cow->maxFrame, 57);
    h.step(57);
    EXPECT_EQ(productIn(1)->isDraw, 1);
    collect(h, 1);
    // Milk pays 1000 and counts in row 6.
    EXPECT_EQ(moneygame, 1000);
    EXPECT_EQ(bio(6), 1);
  });
  // Without index 2 bought, the machine button exists but is not drawn.
  ff::inChild("no machine bought: no machine button", [&] {
    arrSheepfoldUnlock[2] = 0;
    enterPen(h, LEV_RANCH_SHEEPFOLD);
    EXPECT_EQ(toolOf(684)->isDraw, 0);
  });
}

// Selling is done with tool 685: a young animal opens no dialog, No changes nothing, and Yes pays,
// frees the slot and removes its balloon.
TEST(RanchSell, AdultsOnlyYesPaysNoKeeps) {
  ff::Harness h;
  menuReady(h);
  // Two of each kind: slot 1 stays young and slot 2 is made an adult.
  ownPens(2);
  moneygame = 0;
  struct Case {
    int scene, kind, price;
    // Each stock row holds two counters. Element 0 is the owned count (2 → 1 after a sale) and
    // element 1 is the fodder, as in the hen test.
    int (*stock)[2];
  };
  // Prices per pen: sheep 15000, cow 20000, hen 10000.
  const Case cases[] = {{LEV_RANCH_SHEEPFOLD, 1511, 15000, arrStockSheep},
                        {LEV_RANCH_COWHOUSE, 1522, 20000, arrStockCow},
                        {LEV_RANCH_HENHOUSE, 1533, 10000, arrStockChicken}};
  for (const Case& c : cases) {
    ff::inChild("pen " + std::to_string(c.scene), [&] {
      enterPen(h, c.scene);
      ASSERT_EQ(ranch_TernakAnim_List.count(), 2);
      auto young = animalIn(1);
      take(h, 685);
      clickAnimal(h, *young);
      EXPECT_EQ(young->isDrawDialogPanel, 0) << "a young animal is not for sale";
      auto adult = adultIn(2);
      clickAnimal(h, *adult);
      ASSERT_EQ(adult->isDrawDialogPanel, 1);
      EXPECT_EQ(ranch_LevUtama.isDrawDialogPanel, 1);
      // No closes the dialog and leaves the animal count and the money untouched.
      ff::clickAt(h, adult->xDialogBtn_No, adult->yDialogBtn_No);
      EXPECT_EQ(adult->isDrawDialogPanel, 0);
      EXPECT_EQ(ranch_TernakAnim_List.count(), 2);
      EXPECT_EQ(moneygame, 0);
      take(h, 685);
      clickAnimal(h, *adult);
      // Yes pays the pen's price, cuts the owned count from 2 to 1 and removes slot 2 with its
      // balloon.
      ff::clickAt(h, adult->xDialogBtn_Yes, adult->yDialogBtn_Yes);
      EXPECT_EQ(moneygame, c.price);
      EXPECT_EQ(guardedValue(c.stock[0]), 1);
      EXPECT_EQ(ranch_TernakAnim_List.count(), 1);
      EXPECT_FALSE(animalIn(2));
      EXPECT_FALSE(balloonIn(2));
      EXPECT_EQ(ranch_LevUtama.isDrawDialogPanel, 0);
      EXPECT_EQ(farmerAnim.tipeBag, 0);
      // One bought again takes the freed slot and its product place.
      setGuarded(c.stock[0], 2);
      spawnRanchAnimals();
      EXPECT_TRUE(animalIn(2));
      EXPECT_EQ(ranch_Product_List.count(), 2);
      EXPECT_EQ(ballonTextPlant_List.count(), 2);
    });
  }
}

// Seven owned animals exceed every pen, so the count shows each pen's slots.
TEST(RanchCapacity, OwnedAnimalsStandInTheSlotsThePenHas) {
  ff::Harness h;
  menuReady(h);
  ownPens(7);
  ff::inChild("unenlarged sheepfold holds three", [&] {
    enterPen(h, LEV_RANCH_SHEEPFOLD);
    // An unenlarged sheepfold has maxSheep 3, and only slots 1 to 3 are filled.
    EXPECT_EQ(maxSheep, 3);
    EXPECT_EQ(ranch_TernakAnim_List.count(), 3);
    for (int s = 1; s <= 3; ++s) EXPECT_TRUE(animalIn(s)) << s;
  });
  ff::inChild("enlarged it holds six", [&] {
    // Index 1 marks the enlargement, which doubles the sheepfold to six.
    arrSheepfoldUnlock[1] = MARK_BOUGHT;
    enterPen(h, LEV_RANCH_SHEEPFOLD);
    EXPECT_EQ(ranch_TernakAnim_List.count(), 6);
  });
  // Even with seven owned, the cowhouse fills only slots 1 and 2.
  ff::inChild("the cowhouse's two slots are 1 and 2", [&] {
    enterPen(h, LEV_RANCH_COWHOUSE);
    EXPECT_EQ(ranch_TernakAnim_List.count(), 2);
    EXPECT_TRUE(animalIn(1));
    EXPECT_TRUE(animalIn(2));
  });
}

// Three round trips must neither drop animals nor change the owned counts.
TEST(RanchVisits, LeavingAndComingBackKeepsEveryAnimal) {
  ff::Harness h;
  menuReady(h);
  ownPens(3);
  enterPen(h, LEV_RANCH_HENHOUSE);
  for (int visit = 0; visit < 3; ++visit) {
    // The next-place button: henhouse, sheepfold, cowhouse, garden's way round.
    for (auto b : ranch_BtnPanelBawah_List)
      if (b->tipe == 3)
          ff::clickAt(h, static_cast<float>(b->x + imgWidth(b->image) / 2), static_cast<float>(b->y + imgHeight(b->image) / 2));
    // Two frames let the scene switch finish before the level is read.
    h.step(2);
    EXPECT_EQ(currLevelName, LEV_RANCH_SHEEPFOLD);
    EXPECT_EQ(ranch_TernakAnim_List.count(), 3);
    enterPen(h, LEV_RANCH_HENHOUSE);
    EXPECT_EQ(ranch_TernakAnim_List.count(), 3);
  }
  // Owned counts stay at the 3 that ownPens gave.
  EXPECT_EQ(guardedValue(arrStockChicken[0]), 3);
  EXPECT_EQ(guardedValue(arrStockSheep[0]), 3);
}

// The next-place button goes along henhouse, sheepfold, cowhouse, garden, skipping places not
// owned. From the cowhouse only the garden counts; with nowhere to go the pen stays.
TEST(RanchNextPlace, ItLeadsOnlyToAPlaceOwned) {
  ff::Harness h;
  menuReady(h);
  struct Case {
    const char* name;
    int from;
    bool sheepfold, cowhouse, garden;
    int to;   // where it leads; the pen itself when nowhere
  };
  const Case cases[] = {
      {"henhouse to the sheepfold", LEV_RANCH_HENHOUSE, true, true, true, LEV_RANCH_SHEEPFOLD},
      {"henhouse to the garden", LEV_RANCH_HENHOUSE, false, true, true, LEV_GARDEN},
      {"henhouse, nowhere", LEV_RANCH_HENHOUSE, false, true, false, LEV_RANCH_HENHOUSE},
      {"sheepfold to the cowhouse", LEV_RANCH_SHEEPFOLD, true, true, false, LEV_RANCH_COWHOUSE},
      {"sheepfold, no garden", LEV_RANCH_SHEEPFOLD, true, false, false, LEV_RANCH_SHEEPFOLD},
      {"cowhouse, no garden", LEV_RANCH_COWHOUSE, true, true, false, LEV_RANCH_COWHOUSE},
  };
  for (const Case& c : cases) {
    ff::inChild(c.name, [&] {
      // Index 0 of each unlock array is ownership; ownPens runs first, and then each case
      // overrides it.
      ownPens(1);
      arrSheepfoldUnlock[0] = c.sheepfold ? MARK_BOUGHT : 0;
      arrCowhouseUnlock[0] = c.cowhouse ? MARK_BOUGHT : 0;
      arrGardenUnlock[0] = c.garden ? MARK_BOUGHT : 0;
      enterPen(h, c.from);
      for (auto b : ranch_BtnPanelBawah_List)
        if (b->tipe == 3)
          ff::clickAt(h, static_cast<float>(b->x + imgWidth(b->image) / 2), static_cast<float>(b->y + imgHeight(b->image) / 2));
      EXPECT_EQ(currLevelName, c.to);
      // In every case, staying ones included, the pen's sound is stopped after the click.
      EXPECT_FALSE(sndChannelPlaying(ranch_LevUtama.sfxkanal1));
    });
  }
}

// Each pen's bottom panel in the wide layout: the fodder button stands whole
// on the screen and clear of the money row (all seven digits) and of every
// bottom button, so neither hides the other.
TEST(RanchPanel, TheFodderButtonStandsClearOfTheMoneyAndTheButtons) {
  // Every placement check below uses the boxes of the last drawn frame.
  ff::Harness h;
  menuReady(h);
  struct Box {
    float left, top, right, bottom;
    std::string what;
  };
  // Subtracts the image handle from the drawn position, e.g. x 300 with handle 50 gives left 250.
  // The box ignores scale.
  auto boxOf = [](const hl::DrawRecord& d) {
    const float l = d.x - imgHandleX(d.image), t = d.y - imgHandleY(d.image);
    return Box{l, t, l + static_cast<float>(imgWidth(d.image)), t + static_cast<float>(imgHeight(d.image)), d.path};
  };
  const struct {
    int scene, fodder;
  } pens[] = {{LEV_RANCH_HENHOUSE, 682}, {LEV_RANCH_SHEEPFOLD, 683}, {LEV_RANCH_COWHOUSE, 683}};
  for (const auto& p : pens) {
    ff::inChild("pen " + std::to_string(p.scene), [&] {
      ownPens(1);
      // 9999999 forces all seven money digits to be drawn.
      moneygame = 9999999;
      enterPen(h, p.scene);
      ASSERT_TRUE(h.step());
      auto tool = toolOf(p.fodder);
      ASSERT_NE(tool, nullptr);
      std::vector<int> buttons;
      for (auto b : ranch_BtnPanelBawah_List) buttons.push_back(b->image);
      const Box* fodder = nullptr;
      std::vector<Box> others;
      Box found{};
      for (const auto& d : hl::lastFlipped()) {
        if (d.kind != hl::Draw::Image) continue;
        const bool money = d.path.find("/interface/fontMoney.png") != std::string::npos;
        const bool button = std::find(buttons.begin(), buttons.end(), d.image) != buttons.end();
        // The box is copied into `found` so that the pointer stays valid after the loop.
        if (d.image == tool->image) {
          found = boxOf(d);
          fodder = &found;
        } else if (money || button) {
          others.push_back(boxOf(d));
        }
      }
      ASSERT_NE(fodder, nullptr) << "the fodder button is drawn";
      // At least 9 other boxes: seven digits plus the menu and shop buttons.
      EXPECT_GE(others.size(), 7u + 2u) << "seven money digits and the menu and shop buttons";
      EXPECT_GE(fodder->left, 0.0f);
      EXPECT_LE(fodder->right, static_cast<float>(gfxScreenWidth()));
      for (const Box& o : others) {
        // Two boxes are apart when one lies fully past the other on either axis; edges that only
        // touch count as apart.
        const bool apart = fodder->right <= o.left || o.right <= fodder->left || fodder->bottom <= o.top ||
                           o.bottom <= fodder->top;
        EXPECT_TRUE(apart) << o.what << " at " << o.left << ".." << o.right << " under the fodder at "
                           << fodder->left << ".." << fodder->right;
      }
    });
  }
}

// The bottom buttons share their pictures with the garden: a pen entered from
// the garden draws them where a pen entered straight from the menu does, and
// every one of them, with the fodder button, stands whole on the screen.
TEST(RanchPanel, BottomButtonsStandAlikeFromTheGardenOrTheMenu) {
  ff::Harness h;
  menuReady(h);
  struct Box {
    float left, top, right, bottom;
  };
  auto drawnBoxes = [] {
    std::vector<int> pics;
    for (auto b : ranch_BtnPanelBawah_List) pics.push_back(b->image);
    // The tool with noUrut 1 is the fodder button, which gives the four pictures counted below.
    for (auto t : ranch_FarmTool_List)
      if (t->noUrut == 1) pics.push_back(t->image);
    std::vector<Box> boxes;
    for (const auto& d : hl::lastFlipped()) {
      if (d.kind != hl::Draw::Image || std::find(pics.begin(), pics.end(), d.image) == pics.end()) continue;
      const float l = d.x - imgHandleX(d.image), t = d.y - imgHandleY(d.image);
      boxes.push_back({l, t, l + static_cast<float>(imgWidth(d.image)), t + static_cast<float>(imgHeight(d.image))});
    }
    return boxes;
  };
  for (int pen : {LEV_RANCH_HENHOUSE, LEV_RANCH_SHEEPFOLD, LEV_RANCH_COWHOUSE}) {
    ff::inChild("pen " + std::to_string(pen), [&] {
      ownPens(1);
      enterPen(h, pen);
      const std::vector<Box> fromMenu = drawnBoxes();
      ASSERT_EQ(fromMenu.size(), 4u) << "menu, shop, next place and fodder";
      for (const Box& b : fromMenu) {
        EXPECT_GE(b.left, 0.0f);
        EXPECT_GE(b.top, 0.0f);
        EXPECT_LE(b.right, static_cast<float>(gfxScreenWidth()));
        EXPECT_LE(b.bottom, static_cast<float>(gfxScreenHeight()));
      }
      // Only the henhouse is also entered from the garden, whose next-place button leads to it.
      if (pen != LEV_RANCH_HENHOUSE) return;
      // The garden loads the shared pictures first; its button leads on.
      enterPen(h, LEV_GARDEN);
      for (auto b : garden_BtnPanelBawah_List)
        if (b->tipe == 3)
          ff::clickAt(h, static_cast<float>(b->x + imgWidth(b->image) / 2), static_cast<float>(b->y + imgHeight(b->image) / 2));
      // Waits up to 600 frames for the level; a negative result means it never came.
      ASSERT_GE(h.runUntil([&] { return currLevelName == pen; }, 600), 0);
      h.step(2);
      const std::vector<Box> fromGarden = drawnBoxes();
      // The boxes are matched by index, so both runs must draw them in the same order.
      ASSERT_EQ(fromGarden.size(), fromMenu.size());
      for (size_t i = 0; i < fromMenu.size(); ++i) {
        EXPECT_EQ(fromGarden[i].left, fromMenu[i].left) << i;
        EXPECT_EQ(fromGarden[i].top, fromMenu[i].top) << i;
      }
    });
  }
}

namespace {

// Points outside the picture read as 0. The alpha is taken from the low byte of imgPixel.
int alphaOf(int image, int frame, int px, int py) {
  if (px < 0 || py < 0 || px >= imgWidth(image) || py >= imgHeight(image)) return 0;
  return static_cast<int>(imgPixel(image, frame, px, py) & 0xff);
}

// The alpha a drawn picture shows at screen point (x, y), 0 off it (its
// handle, and the mirror of a drawing scaled by -1, undone).
int alphaAt(const hl::DrawRecord& d, float x, float y) {
  // Undoes the draw: subtract the position, divide by the scale, add the handle. With x 110, d.x
  // 100 and sx -1 this gives handle − 10, the mirrored column.
  const float px = imgHandleX(d.image) + (x - d.x) / d.sx, py = imgHandleY(d.image) + (y - d.y) / d.sy;
  return alphaOf(d.image, d.frame, static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
}

// The lowest row of a drawn picture that shows (alpha 128 or more), on the
// screen, with the middle of what shows there.
struct Foot {
  float x, y;
  bool found;
};
// Scans rows from the bottom up. The first row with any pixel of alpha 128 or more gives the foot;
// mx is its mean column plus 0.5 (the pixel's centre), mapped back to the screen.
Foot lowestOf(const hl::DrawRecord& d) {
  for (int py = imgHeight(d.image) - 1; py >= 0; --py) {
    int n = 0, sum = 0;
    for (int px = 0; px < imgWidth(d.image); ++px)
      if (alphaOf(d.image, d.frame, px, py) >= 128) ++n, sum += px;
    if (n == 0) continue;
    const float mx = static_cast<float>(sum) / static_cast<float>(n) + 0.5f;
    return {d.x + (mx - imgHandleX(d.image)) * d.sx, d.y + (static_cast<float>(py) + 0.5f - imgHandleY(d.image)) * d.sy,
            true};
  }
  return {0, 0, false};
}

// Matches the image and the exact float position; nullptr when it was not drawn there in the last
// frame.
const hl::DrawRecord* drawnAt(int image, float x, float y) {
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == image && d.x == x && d.y == y) return &d;
  return nullptr;
}

}  // namespace

// What the player sees of a full, enlarged pen at each growth step: every
// animal's hungry balloon has its tail's tip over that animal's own picture
// (left and mirrored slots alike), in the sheepfold clear of the other
// sheep, and every animal's feet stand in the yard, above the bottom bar's
// top edge.
TEST(RanchLook, BalloonsPointAtTheirAnimalsWhoseFeetStayOffTheBar) {
  ff::Harness h;
  menuReady(h);
  const struct {
    const char* name;
    int scene;
  } pens[] = {{"henhouse", LEV_RANCH_HENHOUSE}, {"sheepfold", LEV_RANCH_SHEEPFOLD}, {"cowhouse", LEV_RANCH_COWHOUSE}};
  for (const auto& pen : pens)
    for (int step = 1; step <= 3; ++step)
      ff::inChild(std::string(pen.name) + " step " + std::to_string(step), [&] {
        const RanchPenRow* row = ranchPen(pen.scene);
        ASSERT_NE(row, nullptr);
        // Owning exactly slotCount animals, with index 1 enlarging all three pens, fills every
        // slot.
        ownPens(row->slotCount);
        arrHenhouseUnlock[1] = arrSheepfoldUnlock[1] = arrCowhouseUnlock[1] = MARK_BOUGHT;
        enterPen(h, pen.scene);
        ASSERT_EQ(ranch_TernakAnim_List.count(), row->slotCount);
        // changeImage with the current stateact redraws each animal at the forced growth step.
        for (auto a : ranch_TernakAnim_List) {
          a->stepTumbuh = step;
          a->changeImage(a->stateact);
        }
        ASSERT_TRUE(h.step());

        // The bar's top edge: the first row its picture shows at the screen's middle.
        float barTop = static_cast<float>(gfxScreenHeight());
        for (const auto& d : hl::lastFlipped())
          if (d.kind == hl::Draw::Image && d.image == ranch_LevUtama.imagePnlBawah)
            for (float y = d.y - imgHandleY(d.image); y < barTop; y += 1)
              if (alphaAt(d, static_cast<float>(gfxScreenWidth()) / 2, y + 0.5f) >= 128) barTop = y;
        ASSERT_LT(barTop, static_cast<float>(gfxScreenHeight())) << "the bottom bar is drawn";

        for (auto a : ranch_TernakAnim_List) {
          const std::string slot = "slot " + std::to_string(a->noUrut);
          const hl::DrawRecord* animal = drawnAt(a->image, a->x, a->y);
          ASSERT_NE(animal, nullptr) << slot;
          const Foot feet = lowestOf(*animal);
          ASSERT_TRUE(feet.found) << slot;
          EXPECT_LT(feet.y, barTop) << slot << ": its feet on the bar";

          std::shared_ptr<TBallonTextPlant> b = balloonIn(a->noUrut);
          ASSERT_NE(b, nullptr) << slot;
          ASSERT_EQ(b->isDraw, 1) << slot << ": a hungry animal shows its balloon";
          const hl::DrawRecord* balloon = drawnAt(b->image, b->x, b->y);
          ASSERT_NE(balloon, nullptr) << slot;
          const Foot tip = lowestOf(*balloon);
          ASSERT_TRUE(tip.found) << slot;
          // Just under the tail's tip (a hand's breadth: the tail stops
          // short of the outline) lies the animal itself. A sheep is drawn
          // lower than its balloon, so that the three sheep of a side do not
          // hide one another: its balloon floats over it, and straight
          // under the tip the first sheep met is its own.
          const bool sheep = pen.scene == LEV_RANCH_SHEEPFOLD;
          int own = 0, other = 0;
          // Looks at most 16 px below the tip, at the animal itself, for hens and cows. For sheep
          // it looks up to 100 px and checks every sheep, stopping at the first one met, which
          // must be its own.
          for (float dy = 1; dy <= (sheep ? 100.0f : 16.0f) && own == 0 && (other == 0 || !sheep); dy += 1)
            for (auto o : ranch_TernakAnim_List) {
              if (!sheep && o != a) continue;
              const hl::DrawRecord* od = drawnAt(o->image, o->x, o->y);
              if (od && alphaAt(*od, tip.x, tip.y + dy) >= 128) (o == a ? own : other) = o->noUrut;
            }
          EXPECT_EQ(own, a->noUrut) << slot << ": the balloon's tip at " << tip.x << "," << tip.y
                                    << " points past its animal drawn at " << a->x << "," << a->y
                                    << (other ? " (another animal first: slot " + std::to_string(other) + ")" : "");
          // In the sheepfold no balloon lies on another sheep.
          if (!sheep) continue;
          // Samples the balloon's box every 2 px around b->x, b->y. Each point that is opaque in
          // both the balloon and another sheep counts toward `over`.
          const float bw = static_cast<float>(imgWidth(b->image)), bh = static_cast<float>(imgHeight(b->image));
          int over = 0;
          for (float y = b->y - bh / 2; y < b->y + bh / 2; y += 2)
            for (float x = b->x - bw / 2; x < b->x + bw / 2; x += 2) {
              if (alphaAt(*balloon, x, y) < 128) continue;
              for (auto o : ranch_TernakAnim_List) {
                if (o == a) continue;
                const hl::DrawRecord* od = drawnAt(o->image, o->x, o->y);
                if (od && alphaAt(*od, x, y) >= 128) ++over;
              }
            }
          EXPECT_EQ(over, 0) << slot << ": its balloon lies on another sheep";
        }
      });
}
