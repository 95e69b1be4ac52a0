// Harvest flights in real battle frames (where the fruit goes by mode, the
// glow, the booking, the last target's star, the tutorial's money) and the
// hit effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/weapon_test_files.h"
#include "frontend/menu_fixture.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/planting_tick.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace harvest_flight_test {

// Short names for the modes, so the case tables below read as levels.
constexpr int B = MODE_BATTLE, NM = MODE_NIGHTMARE, DF = MODE_DEFENSE, UL = MODE_UNLIMITED, EX = MODE_EXTRAGAMES,
              SP = MODE_SPECIALGAMES;

// Enters and starts the level, turns seed-bag drawing on and sets totalEnemyLeft to 1 before the
// test steps any frame.
void fight(const LevelAt& at) {
  ff::enterLevel(at);
  ff::startFight();
  setIsDrawBagPlant(1);
  totalEnemyLeft = 1;
}

// A ripe crop of the level's first seed bag, harvested now.
std::shared_ptr<TAnimPanenBuah> harvestFirstBag(int row = 0, int column = 0) {
  auto bag = bagPlant_List.first();
  // With no seed bag in the level the crop falls back to seed 411 in slot 1.
  int seed = bag ? bag->tipe : 411, slot = bag ? bag->noUrut : 1;
  auto p = TPlantAnim::Generate(row, column, seed, slot);
  // Grown to step 2 and then put in state 4, the crop is harvested at once; that pushes its flight
  // to the end of animPanenBuah_List, so the last element is this flight.
  p->stepTumbuh = 2;
  p->changeState(4);
  return animPanenBuah_List.last();
}

// Runs until the flight has removed itself; the glow frames drawn on the way.
std::vector<int> runFlight(Harness& h, const std::shared_ptr<TAnimPanenBuah>& f) {
  std::vector<int> glow;
  // 200 steps at most, so a flight that never removes itself fails the check below instead of
  // hanging.
  for (int i = 0; i < 200 && animPanenBuah_List.contains(f.get()); ++i) {
    EXPECT_TRUE(h.step());
    // Every glow draw of the step is kept in order, so the result is the full frame sequence of
    // the flight.
    for (const auto& d : ff::drawsOf("effGetFruit.png")) glow.push_back(d.frame);
  }
  EXPECT_FALSE(animPanenBuah_List.contains(f.get()));
  return glow;
}

// Each test gets its own harness and starts from the main menu with a profile loaded.
class Flights : public ::testing::Test {
 protected:
  void SetUp() override { ff::toMainMenuWithProfile(h); }
  Harness h;
};

TEST_F(Flights, StoryHarvestFliesToItsBagGlowsAndBooksTheTarget) {
  fight({B, 1, 5});
  auto bag = bagPlant_List.first();
  ASSERT_TRUE(bag);
  const int slot = bag->noUrut;
  for (int& t : arrHarvestTarget) t = 0;
  // Slots count from 1 and the arrays from 0; a target of 2 means this first harvest lowers it to
  // 1 without meeting it.
  arrHarvestTarget[slot - 1] = 2;
  const int count = arrHarvestCount[slot - 1];

  auto f = harvestFirstBag();
  ASSERT_TRUE(f);
  EXPECT_FLOAT_EQ(f->xBuahTujuan, bag->x);
  EXPECT_FLOAT_EQ(f->yBuahTujuan, bag->y);
  EXPECT_EQ(f->maxFrameBag, 14);
  EXPECT_EQ(f->tipeBag, bag->tipe);
  // The glow plays its frames up to the last but one, then the target drops.
  std::vector<int> want;
  // With maxFrameBag at 14 the expected glow is frames 0 to 12, thirteen entries.
  for (int i = 0; i < 13; ++i) want.push_back(i);
  EXPECT_EQ(runFlight(h, f), want);
  EXPECT_EQ(arrHarvestTarget[slot - 1], 1);
  EXPECT_EQ(arrHarvestCount[slot - 1], count + 1);
  // The target still stands at 1, so no star has been chosen yet.
  EXPECT_EQ(timerGame.tipeStar, "NONE");

  // The last target: its tick shows, the gold star and the level's gold time.
  bgStatistik.totalTimeTarget = 0;
  auto last = harvestFirstBag(1, 0);
  float clockAtBooking = -1;   // the clock runs after the field in a frame
  // Stops at the step where the target reaches 0, keeping the clock as it stood before that step.
  while (animPanenBuah_List.contains(last.get()) && clockAtBooking < 0) {
    const float before = waktuGame;
    ASSERT_TRUE(h.step());
    if (arrHarvestTarget[slot - 1] == 0) clockAtBooking = before;
  }
  EXPECT_EQ(arrHarvestTarget[slot - 1], 0);
  EXPECT_EQ(arrHarvestCount[slot - 1], count + 2);
  EXPECT_EQ(timerGame.tipeStar, "GOLD");
  EXPECT_EQ(timerGame.isDrawSmallStarSpinAnim, 1);
  EXPECT_EQ(sndChannelSound(sfxChannelTimer), soundTargetComplete);
  EXPECT_GT(bgStatistik.totalTimeTarget, 0);
  // The gold time is the clock at booking minus batasWaktuSilver, truncated to int.
  EXPECT_EQ(bgStatistik.totalTimeTarget, static_cast<int>(clockAtBooking - batasWaktuSilver));
  bool tick = false;
  // Looks for a done tick of this slot that is being drawn.
  for (auto t : targetTanamDone_List) tick = tick || (t->noUrut == slot && t->isDraw == 1);
  EXPECT_TRUE(tick);
}

TEST_F(Flights, TheLastTargetsStarComesOnceALevel) {
  fight({B, 1, 5});
  auto bag = bagPlant_List.first();
  const int slot = bag->noUrut;
  // With every target already at 0 the booking leaves it at 0 and counts as meeting the last
  // target, so the star comes on the first flight.
  for (int& t : arrHarvestTarget) t = 0;
  // The silver fill has moved: the star is silver, and the gold time stays 0.
  timerGame.xFillSilver = timerGame.xFillSilverAwal + 10.0f;
  runFlight(h, harvestFirstBag());
  EXPECT_EQ(timerGame.tipeStar, "SILVER");
  EXPECT_EQ(bgStatistik.totalTimeTarget, 0);
  EXPECT_EQ(timerGame.isDrawSmallStarSpinAnim, 1);

  // Later harvests of a met target count, and place no star again.
  timerGame.isDrawSmallStarSpinAnim = 0;
  // The starting fill gave gold in the story test; tipeStar staying SILVER here shows no new star
  // was chosen.
  timerGame.xFillSilver = timerGame.xFillSilverAwal;
  const int count = arrHarvestCount[slot - 1];
  runFlight(h, harvestFirstBag(1, 0));
  EXPECT_EQ(arrHarvestCount[slot - 1], count + 1);
  EXPECT_EQ(timerGame.tipeStar, "SILVER");
  EXPECT_EQ(timerGame.isDrawSmallStarSpinAnim, 0);
  EXPECT_EQ(bgStatistik.totalTimeTarget, 0);
}

TEST_F(Flights, WhereNoGlowPlaysTheTargetsStand) {
  struct Case {
    LevelAt at;
    bool toMoney;   // flies to the level-money counter
  } cases[] = {
      {{NM, 1, 1}, true}, {{UL, 1, 1}, true}, {{SP, 5, 1, 5}, true}, {{SP, 1, 1, 2}, false},
      {{EX, 1, 1, 2}, true}, {{EX, 1, 1, 10}, false},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      fight(c.at);
      ASSERT_TRUE(h.step());
      // Targets and counts of the four slots are taken after all targets are set to 3; none may
      // change in these modes.
      int targets[4], counts[4];
      for (int& t : arrHarvestTarget) t = 3;
      for (int i = 0; i < 4; ++i) targets[i] = arrHarvestTarget[i], counts[i] = arrHarvestCount[i];
      auto f = harvestFirstBag();
      ASSERT_TRUE(f);
      if (c.toMoney) {
        // The fruit aims 10 above the first digit of the level-money counter.
        auto digit = nilaiLevel_List.first();
        ASSERT_TRUE(digit);
        EXPECT_FLOAT_EQ(f->xBuahTujuan, digit->x);
        EXPECT_FLOAT_EQ(f->yBuahTujuan, digit->y - 10.0f);
      }
      // No glow is drawn on the way in any of these modes.
      EXPECT_TRUE(runFlight(h, f).empty());
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(arrHarvestTarget[i], targets[i]) << i;
        EXPECT_EQ(arrHarvestCount[i], counts[i]) << i;
      }
    });
  }
  // In defense mode the harvest adds no flight and pays the crop's price into moneyLevel at once.
  ff::inChild("defense: no flight", [&] {
    fight({DF, 1, 1});
    const int flights = animPanenBuah_List.count();
    auto p = TPlantAnim::Generate(0, 4, 411, 1);
    p->stepTumbuh = 2;
    const int money = moneyLevel;
    p->changeState(4);
    EXPECT_EQ(animPanenBuah_List.count(), flights);
    EXPECT_EQ(moneyLevel, money + p->hargaJual);
  });
}

TEST_F(Flights, AFlightWhoseBagIsGoneEndsInTheCorner) {
  fight({B, 1, 5});
  auto bag = bagPlant_List.first();
  const int slot = bag->noUrut;
  const int target = arrHarvestTarget[slot - 1];
  auto p = TPlantAnim::Generate(0, 0, bag->tipe, slot);
  p->stepTumbuh = 2;
  // The bag is removed before the harvest, so the flight has no bag to aim at and its target is
  // (0, 0).
  bag->hapus();
  p->changeState(4);
  auto f = animPanenBuah_List.last();
  ASSERT_TRUE(f);
  EXPECT_FLOAT_EQ(f->xBuahTujuan, 0.0f);
  EXPECT_FLOAT_EQ(f->yBuahTujuan, 0.0f);
  float lastX = -1, lastY = -1;
  // Follows the fruit picture until isDrawBuah drops, keeping its last drawn spot, which must lie
  // within 100 of the corner.
  for (int i = 0; i < 100 && f->isDrawBuah == 1; ++i) {
    ASSERT_TRUE(h.step());
    for (const auto& d : ff::drawsOf("curBibit_1.png")) lastX = d.x, lastY = d.y;
  }
  EXPECT_EQ(f->isDrawBuah, 0);
  EXPECT_LE(TAnimPanenBuah::dist(lastX, lastY, 0, 0), 100);
  // The rest of the flight, its glow, then runs to its end.
  runFlight(h, f);
  // The glow still books the slot's harvest.
  EXPECT_EQ(arrHarvestTarget[slot - 1], target > 0 ? target - 1 : 0);
}

TEST_F(Flights, FruitToWeaponGamesFlyToTheirWeaponBag) {
  struct Case {
    const char* what;
    LevelAt at;
    std::vector<int> bags;   // slots 1, 2, ...
    int slots;               // the level's weapon-bag slots
    int crop;
    int toSlot;              // the bag flown to, 0 none: the corner
  } cases[] = {
      {"special 2: the gift's own bag", {SP, 1, 1, 2}, {511, 531, 541}, 9, 131, 2},
      {"special 10: the gift's own bag", {SP, 1, 1, 10}, {531, 589, 595}, 9, 184, 2},
      {"special 1: the last bag", {SP, 1, 1, 1}, {531, 511}, 9, 131, 2},
      {"special 8: the last bag", {SP, 1, 1, 8}, {581, 587, 594}, 9, 161, 3},
      {"extra 3: the gift's own bag", {EX, 1, 1, 3}, {581, 521}, 9, 161, 1},
      {"extra 3: no bag of the gift", {EX, 1, 1, 3}, {521}, 9, 161, 0},
      {"extra 10: the slot of the next bag", {EX, 1, 1, 10}, {511, 531, 541}, 9, 161, 3},
      {"extra 10: every slot taken, the last slot", {EX, 1, 1, 10}, {511, 531, 541}, 2, 161, 2},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      fight(c.at);
      // The level's weapon bags are replaced by the case's, in slots 1, 2, ..., and
      // totalBagTrapSlot then sets how many slots the level has.
      bagTrap_List.clear();
      for (size_t i = 0; i < c.bags.size(); ++i) TBagTrap::Generate(c.bags[i], static_cast<int>(i) + 1);
      totalBagTrapSlot = c.slots;
      auto f = TAnimPanenBuah::Generate(300, 300, c.crop);
      // A toSlot of 0 expects the target (0, 0).
      auto to = c.toSlot ? bagTrapInSlot(c.toSlot) : nullptr;
      ASSERT_TRUE(c.toSlot == 0 || to);
      EXPECT_FLOAT_EQ(f->xBuahTujuan, to ? to->x : 0.0f);
      EXPECT_FLOAT_EQ(f->yBuahTujuan, to ? to->y : 0.0f);
      // Whatever bag is flown to, tipeBag is harvestGiftBag of the crop.
      EXPECT_EQ(f->tipeBag, harvestGiftBag(c.crop));
      // Only extra game 3 is checked for the glow's spot, which must equal the bag flown to.
      if (c.at.mode == EX && c.at.game == 3) {
        EXPECT_FLOAT_EQ(f->xBag, f->xBuahTujuan) << "the glow plays at the weapon bag";
        EXPECT_FLOAT_EQ(f->yBag, f->yBuahTujuan);
      }
    });
  }
}

TEST_F(Flights, ExtraGameThreeHarvestsChargeTheirWeaponBag) {
  h.privateSetting();
  // Private stats files for the hammer game's Tomato and Carrot bags; the Tomato's give the
  // maxPanen of 3 asserted below.
  ff::writeWeaponStats(h, "EXTRAGAMES/senjata_trap/3", "Tomato", {8, 75, 6, 0, 3, 8, 3});
  ff::writeWeaponStats(h, "EXTRAGAMES/senjata_trap/3", "Carrot", {8, 150, 6, 3, 2, 12, 5});
  // The hammer game loads the two glows; stand-ins of their size here.
  const int glow = assetSlot("ext3_sinarTrap1") = imgCreateImage(135, 153, 13);
  const int fillGlow = assetSlot("ext3_sinarTrap2") = imgCreateImage(135, 153, 6);
  fight({EX, 1, 1, 3});
  // The Tomato bag is type 521, the Carrot bag 581.
  auto tomato = bagTrapWithTipe(521), carrot = bagTrapWithTipe(581);
  ASSERT_TRUE(tomato && carrot);
  ASSERT_FLOAT_EQ(tomato->maxPanen, 3);
  // The Tomato bag starts empty and not available.
  ASSERT_EQ(tomato->isAvaiable, 0);

  struct Glow {
    int image = 0;
    std::vector<int> frames;
  };
  // One crop of `seed` harvested; its flight run to its end.
  auto harvest = [&](int seed) {
    auto p = TPlantAnim::Generate(1, 2, seed, 1);
    p->stepTumbuh = 2;
    p->changeState(4);
    auto f = animPanenBuah_List.last();
    Glow g;
    for (int i = 0; i < 200 && animPanenBuah_List.contains(f.get()); ++i) {
      EXPECT_TRUE(h.step());
      // Every draw of the flipped frame is scanned for either glow image, recording which one
      // played and where.
      for (const auto& d : hl::lastFlipped())
        if (d.kind == hl::Draw::Image && (d.image == glow || d.image == fillGlow)) {
          g.image = d.image;
          g.frames.push_back(d.frame);
          auto bag = bagTrapWithTipe(f->tipeBag);
          EXPECT_TRUE(bag && d.x == bag->x && d.y == bag->y) << "the glow plays on its weapon bag";
        }
    }
    EXPECT_FALSE(animPanenBuah_List.contains(f.get()));
    return g;
  };
  auto upTo = [](int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
  };

  // Carrots charge the Carrot bag, never the Tomato bag.
  for (int i = 0; i < 4; ++i) {
    // Seed 461 is a carrot; each of its glows must be the small one.
    Glow g = harvest(461);
    EXPECT_EQ(g.image, glow) << "carrot " << i;
  }
  // Four carrots still leave the Carrot bag unavailable, and the Tomato bag is left untouched at
  // frame 0.
  EXPECT_EQ(carrot->jmlPanen, 4);
  EXPECT_EQ(carrot->isAvaiable, 0);
  EXPECT_EQ(tomato->jmlPanen, 0);
  EXPECT_FLOAT_EQ(tomato->currFrame, 0);
  EXPECT_EQ(tomato->isAvaiable, 0);

  // Three Tomatoes: the small glow twice, then the bigger one as the bag fills.
  Glow first = harvest(421);
  EXPECT_EQ(first.image, glow);
  EXPECT_EQ(first.frames, upTo(12));
  // One Tomato of three moves the bag's picture to frame 10; the third brings it to 29.
  EXPECT_FLOAT_EQ(tomato->currFrame, 10);
  EXPECT_EQ(harvest(421).image, glow);
  EXPECT_EQ(tomato->isAvaiable, 0);
  Glow filling = harvest(421);
  EXPECT_EQ(filling.image, fillGlow);
  EXPECT_EQ(filling.frames, upTo(5));
  EXPECT_EQ(tomato->jmlPanen, 3);
  EXPECT_EQ(tomato->isAvaiable, 1);
  EXPECT_FLOAT_EQ(tomato->currFrame, 29);
  // A full bag takes no more and shows no glow.
  EXPECT_TRUE(harvest(421).frames.empty());
  EXPECT_EQ(tomato->jmlPanen, 3);
}

TEST_F(Flights, TheTutorialHarvestPaysWhenItsValueReachesTheMoney) {
  fight({B, 1, 1});
  // With the tutorial active at step 8, the price is paid when the floating value reaches the
  // money, not at the harvest.
  isTutorActive = 1;
  tutorStep = 8;
  const int money = moneyLevel;
  auto f = harvestFirstBag();
  ASSERT_TRUE(f);
  const int price = f->hargaJual;
  ASSERT_GT(price, 0);
  EXPECT_EQ(moneyLevel, money);   // not at the harvest
  int frames = 0;
  // Runs until the floating value stops drawing, at most 100 steps.
  while (f->isDrawNilai == 1 && frames < 100) {
    ASSERT_TRUE(h.step());
    ++frames;
  }
  EXPECT_EQ(f->isDrawNilai, 0);
  EXPECT_EQ(moneyLevel, money + price);
  auto digit = nilaiLevel_List.first();
  ASSERT_TRUE(digit);
  // The value ends within 50 of the spot the money flights aim at, 10 above the first digit.
  EXPECT_LE(TAnimPanenBuah::dist(f->xNilai, f->yNilai, digit->x, digit->y - 10.0f), 50);
}

TEST_F(Flights, HitEffectsPlayTheirFramesOnceThenGo) {
  fight({B, 1, 5});
  // Only weapon 211's and enemy 394's images are loaded, so 285's effect draws nothing while still
  // lasting 4 updates.
  ImageKontrolSenjata(211, AssetAction::Load);
  ImageKontrolMusuh(394, AssetAction::Load);
  struct Case {
    int weapon;
    int updates;      // the one after which it is gone
    bool drawn;
  } cases[] = {{211, 8, true}, {285, 4, false}, {394, 3, true}, {999, 1, false}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon));
    auto e = TEffEnemy::GenerateEnemyEffect(300, 200, c.weapon);
    if (c.drawn) {
      EXPECT_NE(e->image, 0);
    }
    std::vector<int> frames;
    int updates = 0;
    while (effEnemy_List.contains(e.get()) && updates < 20) {
      // The draws of this update are those appended past the earlier size of hl::current().
      const size_t before = hl::current().size();
      e->update();
      ++updates;
      for (size_t i = before; i < hl::current().size(); ++i)
        if (hl::current()[i].kind == hl::Draw::Image) frames.push_back(hl::current()[i].frame);
    }
    EXPECT_EQ(updates, c.updates);
    if (c.drawn) {
      std::vector<int> want;
      // A drawn effect shows one frame per update starting at 0: weapon 211 shows frames 0 to 7.
      for (int i = 0; i < c.updates; ++i) want.push_back(i);
      EXPECT_EQ(frames, want);
    } else if (c.updates == 1) {
      EXPECT_TRUE(frames.empty());
    }
  }
}

}  // namespace harvest_flight_test
