// The weapon-choice panel on the real loop: which tiles open where, the
// bag slots, handing a bag back, the start, the final level's Banana
// Cannon, and looking at the field and coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/control/world.h"
#include "battle/level_fixture.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/weapon_choice.h"
#include "battle/panels/weapon_choice_fixture.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/trap_kinds.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/img.h"
#include "shell/asset_loaders.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

constexpr int kChoiceStory = MODE_BATTLE, kChoiceMoreBattle = MODE_MORE_BATTLE, kChoiceNightmare = MODE_NIGHTMARE;

std::vector<int> firstBags(int n) {
  std::vector<int> bags;
  for (const auto& t : kWeaponTiles)
    if (static_cast<int>(bags.size()) < n) bags.push_back(t.bag);
  return bags;
}

std::vector<std::pair<int, int>> bagsInSlots() {
  std::vector<std::pair<int, int>> bags;
  for (auto b : bagTrap_List) bags.push_back({b->tipe, b->noUrut});
  return bags;
}

// Is the weapon's idle picture loaded?
bool weaponLoaded(int bag) {
  const TrapKind* k = trapKindOf(bag - 300);
  std::string stem = k->idle[0].name;
  if (stem.rfind("animSenjata_", 0) != 0) stem = "animSenjata_" + std::to_string(k->k) + "_" + stem;
  return assetSlotValue(stem) != 0;
}

// Frames of the last presented picture that draw `image` with light blending.
bool drawnLit(int image) {
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == image && d.blend == BLEND_LIGHT) return true;
  return false;
}

}  // namespace

TEST(WeaponChoice, TilesOpenByStoryPositionAndOnlyInTheChoiceModes) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  const struct {
    LevelAt at;
    std::vector<int> bags;
  } open[] = {
      {{kChoiceStory, 2, 1}, firstBags(6)},
      {{kChoiceStory, 2, 2}, firstBags(7)},
      {{kChoiceStory, 3, 4}, firstBags(14)},
      {{kChoiceMoreBattle, 2, 1}, firstBags(24)},
      {{kChoiceNightmare, 1, 1}, firstBags(24)},
  };
  for (const auto& c : open)
    ff::inChild(ff::describe(c.at), [&] {
      ff::enterLevel(c.at);
      EXPECT_EQ(ff::choiceTileBags(), c.bags);
      ASSERT_TRUE(ff::untilChoiceShows(h));
      EXPECT_EQ(isPaused, 1);
      // Empty tiles show their place's frame; some places stay blank.
      for (int place = static_cast<int>(c.bags.size()) + 1; place <= 24; ++place) {
        auto t = ff::choiceTile(place);
        EXPECT_EQ(t->tipe, 500);
        EXPECT_EQ(t->currFrame, place - 1);
        const bool blank = place == 6 || place == 9 || place == 11 || place == 14 || place == 17 ||
                           place == 21 || place == 23;
        EXPECT_EQ(t->isShown(), !blank) << "place " << place;
      }
    });

  const LevelAt closed[] = {{kChoiceStory, 1, 5},           {MODE_CATAPULT, 1, 1},       {MODE_BOARMANIA, 1, 1},
                            {MODE_HARVEST, 1, 2}, {MODE_EXTRAGAMES, 1, 1, 1}, {MODE_SPECIALGAMES, 1, 1, 1}};
  for (const auto& at : closed)
    ff::inChild(ff::describe(at), [&] {
      ff::enterLevel(at);
      h.runUntil([] { return bgPanelPilihSenjata.isMuncul == 1 || isBattleStop == 0; }, 400);
      EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 0);
    });
}

TEST(WeaponChoice, SlotsBoundTheChoiceAndAGivenBackBagShowsItsTileAgain) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  arrUnlockSlot[0] = MARK_BOUGHT;   // six slots
  ff::enterLevel({kChoiceStory, 3, 4});
  ASSERT_TRUE(ff::untilChoiceShows(h));
  ASSERT_EQ(totalBagTrapSlot, 6);
  auto start = ff::choiceButton(BTN_PILIH_START);

  // Start is off while a slot is free; a click on it does nothing.
  ff::clickChoice(h, *start);
  EXPECT_EQ(start->currFrame, 0);
  EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 1);
  // Closing is refused while a slot is free.
  bgPanelPilihSenjata.kontrolPanel(0);
  EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 1);
  EXPECT_EQ(isPaused, 1);

  for (int place = 1; place <= 6; ++place) ff::clickChoice(h, *ff::choiceTile(place));
  EXPECT_EQ(bagsInSlots(), (std::vector<std::pair<int, int>>{
                               {511, 1}, {531, 2}, {551, 3}, {521, 4}, {541, 5}, {561, 6}}));
  for (auto b : bagTrap_List) {
    EXPECT_EQ(b->isAvaiable, 1);
    EXPECT_FLOAT_EQ(b->currFrame, 29);
  }
  for (int place = 1; place <= 6; ++place) EXPECT_FALSE(ff::choiceTile(place)->isShown());
  // A seventh weapon finds no slot.
  ff::clickChoice(h, *ff::choiceTile(7));
  EXPECT_EQ(bagTrap_List.count(), 6);
  EXPECT_TRUE(ff::choiceTile(7)->isShown());
  ASSERT_TRUE(h.step());
  EXPECT_EQ(start->currFrame, 1);

  // The Green Pepper bag handed back: its tile shows, the later bags move up.
  auto pepper = bagTrapWithTipe(531);
  hl::clickAt(hl::frame() + 1, static_cast<int>(pepper->x), static_cast<int>(pepper->y));
  ASSERT_TRUE(h.step(2));
  EXPECT_EQ(bagsInSlots(),
            (std::vector<std::pair<int, int>>{{511, 1}, {551, 2}, {521, 3}, {541, 4}, {561, 5}}));
  EXPECT_TRUE(ff::choiceTile(2)->isShown());
  ASSERT_TRUE(h.step());
  EXPECT_EQ(start->currFrame, 0);

  // The Radish fills the slot; start closes the panel and sets every bag loading.
  ff::clickChoice(h, *ff::choiceTile(7));
  ASSERT_TRUE(h.step());
  ff::clickChoice(h, *start);
  EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
  for (auto b : bagTrap_List) {
    EXPECT_EQ(b->isAvaiable, 0) << b->tipe;
    EXPECT_FLOAT_EQ(b->currFrame, 0) << b->tipe;
  }
  // Only the chosen weapons keep their pictures.
  const std::vector<int> chosen = {511, 551, 521, 541, 561, 571};
  for (int bag : firstBags(14))
    EXPECT_EQ(weaponLoaded(bag), std::find(chosen.begin(), chosen.end(), bag) != chosen.end()) << bag;
}

TEST(WeaponChoice, StartRenewsTheStoryRewardAndStartsAWaitingModeCard) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const struct {
    LevelAt at;
    int teaserAfter;   // isTeaserPlay after the start
    int rewardAfter;   // isAdaNewItem after the start
  } cases[] = {
      {{kChoiceNightmare, 1, 1}, 1, 0},   // a card's first level: its waiting card starts
      {{kChoiceNightmare, 1, 2}, 0, 0},
      {{kChoiceStory, 2, 1}, 0, 1},    // the story keeps its reward
  };
  for (const auto& c : cases)
    ff::inChild(ff::describe(c.at), [&] {
      ff::enterLevel(c.at);
      cutScene.isMuncul = 0;
      cutScene.isAdaTeaser = 1;   // a mode card waits
      cutScene.isTeaserPlay = 0;
      ASSERT_TRUE(ff::untilChoiceShows(h));
      newItem.isAdaNewItem = 1;
      ff::chooseAndStart(h);
      EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 0);
      EXPECT_EQ(cutScene.isTeaserPlay, c.teaserAfter);
      EXPECT_EQ(newItem.isAdaNewItem, c.rewardAfter);
    });
}

TEST(WeaponChoice, TheFinalLevelOpensWithItsBananaCannonKept) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({kChoiceStory, 5, 10});
  ASSERT_TRUE(ff::untilChoiceShows(h));
  ASSERT_EQ(bagsInSlots(), (std::vector<std::pair<int, int>>{{597, 1}}));
  auto banana = bagTrapWithTipe(597);
  EXPECT_EQ(banana->isAvaiable, 1);
  EXPECT_FLOAT_EQ(banana->currFrame, 29);
  EXPECT_FALSE(ff::choiceTile(24)->isShown());
  hl::clickAt(hl::frame() + 1, static_cast<int>(banana->x), static_cast<int>(banana->y));
  ASSERT_TRUE(h.step(2));
  EXPECT_EQ(bagTrap_List.count(), 1);
  EXPECT_FALSE(ff::choiceTile(24)->isShown());
}

TEST(WeaponChoice, LookingAtTheFieldAndComingBack) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  ff::inChild("the first level of a card has no look button", [&] {
    ff::enterLevel({kChoiceNightmare, 1, 1});
    ASSERT_TRUE(ff::untilChoiceShows(h));
    EXPECT_FALSE(ff::choiceButton(BTN_PILIH_SEE_FARM)->isShown());
  });

  ff::inChild("nightmare level 2", [&] {
    ff::enterLevel({kChoiceNightmare, 1, 2});
    ASSERT_TRUE(ff::untilChoiceShows(h));
    const float farLimit = xBGBattle;
    auto look = ff::choiceButton(BTN_PILIH_SEE_FARM), back = ff::choiceButton(BTN_PILIH_COME_BACK);
    ASSERT_TRUE(look->isShown());
    EXPECT_FALSE(back->isShown());
    ff::clickChoice(h, *look);
    EXPECT_EQ(bgPanelPilihSenjata.isSeeFarm, 1);
    EXPECT_EQ(bgPanelPilihSenjata.isAllowClick, 0);

    // The camera goes home; the tiles take no click meanwhile.
    ASSERT_GE(h.runUntil([&] { return back->isShown(); }, 200), 0);
    EXPECT_FLOAT_EQ(xBGBattle, static_cast<float>(wideOffsetX()));
    ff::clickChoice(h, *ff::choiceTile(1));
    EXPECT_TRUE(bagTrap_List.empty());
    EXPECT_EQ(isBattleStop, 1) << "seeing the field starts nothing";

    // The come-back button blinks every 10 frames while not hovered.
    hl::mouseMoveAt(hl::frame() + 1, 0, 0);
    std::vector<bool> lit;
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(h.step());
      lit.push_back(drawnLit(back->image));
    }
    int changes = 0;
    for (size_t i = 1; i < lit.size(); ++i) changes += lit[i] != lit[i - 1];
    EXPECT_EQ(changes, 4);
    for (size_t i = 1; i + 1 < lit.size(); ++i)
      if (lit[i] != lit[i - 1]) {
        for (size_t j = i; j < std::min(lit.size(), i + 10); ++j) EXPECT_EQ(lit[j], lit[i]) << j;
        break;
      }

    // Back to the boars: the pan, then a 30-frame hold, then the tiles click again.
    ff::clickChoice(h, *back);
    EXPECT_EQ(bgPanelPilihSenjata.isSeeFarm, 0);
    ASSERT_GE(h.runUntil([&] { return xBGBattle <= farLimit; }, 200), 0);
    int held = h.runUntil([] { return bgPanelPilihSenjata.isAllowClick == 1; }, 100);
    EXPECT_GE(held, 29);
    EXPECT_LE(held, 31);
    EXPECT_FALSE(back->isShown());
    ff::clickChoice(h, *ff::choiceTile(1));
    EXPECT_EQ(bagTrap_List.count(), 1);
  });
}

// The panel's close button leaves the level for the main menu.
TEST(WeaponChoice, TheCloseButtonGoesToTheMainMenu) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({kChoiceStory, 2, 3});
  ASSERT_TRUE(ff::untilChoiceShows(h));
  ff::clickChoice(h, *ff::choiceButton(BTN_PILIH_MAINMENU));
  EXPECT_EQ(currLevelName, LEV_LOADING);
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_MAINMENU; }, 200), 0);
  EXPECT_EQ(bgPanelPilihSenjata.isMuncul, 0);
}

// A set-up that released the weapons nothing uses (a level without preview
// boars does) leaves the tiles their pictures: the panel loads them again.
TEST(WeaponChoice, TilesLoadTheirPicturesAgainWhenTheSetUpReleasedThem) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({kChoiceStory, 2, 2});
  ReleaseAssetUnUsedTrap();
  for (int bag : firstBags(7)) ASSERT_FALSE(weaponLoaded(bag)) << bag;
  ASSERT_TRUE(ff::untilChoiceShows(h));
  for (int place = 1; place <= 7; ++place) {
    auto t = ff::choiceTile(place);
    EXPECT_TRUE(weaponLoaded(t->tipe)) << t->tipe;
    EXPECT_TRUE(imgValid(t->image)) << t->tipe;
  }
  ff::chooseAndStart(h);
  EXPECT_EQ(bagTrap_List.count(), totalBagTrapSlot);
}
