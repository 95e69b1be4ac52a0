// Seed bags and crops in real battle frames: the bag's recharge and click,
// growth, tool needs, harvest, re-growth, withering and the place variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/boars/waves.h"
#include "battle/level_fixture.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/plant_kinds.h"
#include "frontend/menu_fixture.h"
#include "persist/check_value.h"
#include "persist/level_design.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/snd.h"
#include "shell/balloons.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/asset_slots.h"
#include "shell/grid.h"
#include "shell/planting_tick.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace crops_test {

constexpr int B = MODE_BATTLE, MB = MODE_MORE_BATTLE, NM = MODE_NIGHTMARE, HV = MODE_HARVEST,
              DF = MODE_DEFENSE, EX = MODE_EXTRAGAMES, SP = MODE_SPECIALGAMES;

// --- level data ----------------------------------------------------------------------

struct Stats {
  float loading = 8;
  int price = 50;
  float growth = 9, regrowth = 0;
};
// The statistics file of a kind in the private setting copy.
void writeStats(Harness& h, const std::string& name, const Stats& s) {
  h.writeFile("setting/plant/" + name + ".txt",
              "Waktu Loading Bibit (detik)\n" + std::to_string(s.loading) + "\nHarga Jual\n" + std::to_string(s.price) +
                  "\nWaktu Tumbuh (detik)\n" + std::to_string(s.growth) + "\nWaktu Panen Ulang (detik)\n" +
                  std::to_string(s.regrowth) + "\n");
}

// The same in the folder of the extra or special game being played.
void writeStatsFor(Harness& h, const LevelAt& at, const std::string& name, const Stats& s) {
  writeStats(h, name, s);
  std::string folder = at.mode == MODE_EXTRAGAMES ? "EXTRAGAMES" : at.mode == MODE_SPECIALGAMES ? "SPECIALGAMES" : "";
  if (folder.empty()) return;
  std::string text = h.readFile("setting/plant/" + name + ".txt");
  h.writeFile("setting/" + folder + "/plant/" + std::to_string(at.game) + "/" + name + ".txt", text);
}

// The lines of a file of the setting folder, as the game reads them.
std::vector<std::string> linesOf(const std::string& file) {
  std::vector<std::string> lines;
  EXPECT_TRUE(readSettingFile("./setting/" + file, lines)) << file;
  return lines;
}
// Replaces line `index` (0-based) of a file of the private setting copy.
void setLine(Harness& h, const std::string& file, size_t index, const std::string& value) {
  auto lines = linesOf(file);
  ASSERT_GT(lines.size(), index) << file;
  lines[index] = value;
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  h.writeFile("setting/" + file, out);
}

// The kind names of a level's planting-target file, slot 1 first.
std::string firstSeedOf(const std::string& file) {
  auto lines = linesOf(file);
  if (lines.empty() || lines[0].size() < 3) return "";
  return lines[0].substr(1, lines[0].size() - 2);
}

// --- the fight -----------------------------------------------------------------------

// A running fight of the level that never ends by itself.
void fight(const LevelAt& at) {
  ff::enterLevel(at);
  ff::startFight();
  setIsDrawBagPlant(1);   // as the start text leaves them
  totalEnemyLeft = 1;
}

// One frame; true when the level clock moved in it. Objects see a moved
// clock in the frame after (the clock runs in the bottom bar).
bool frame(Harness& h) {
  const float before = waktuGame;
  EXPECT_TRUE(h.step());
  return waktuGame != before;
}

// Runs until the clock has just moved and the objects have seen it: what
// starts now counts whole seconds from here.
void sync(Harness& h) {
  for (int i = 0; i < 40 && !frame(h); ++i) {
  }
  frame(h);
}

std::shared_ptr<TBagPlant> firstBag() { return bagPlant_List.first(); }

std::shared_ptr<TBallonTextPlant> balloonOf(const TPlantAnim& p) {
  for (auto b : ballonTextPlant_List)
    if (b->noBaris == p.noBaris && b->noKolom == p.noKolom) return b;
  return nullptr;
}

// Runs frames until cond() holds; the clock moves seen before the frame in
// which it came true (-1 when it did not within `frames`).
int secondsUntil(Harness& h, const std::function<bool()>& cond, int frames = 19 * 40) {
  int moves = 0;
  for (int i = 0; i < frames; ++i) {
    const int before = moves;
    if (frame(h)) ++moves;
    if (cond()) return before;
  }
  return -1;
}

// A crop that has had its first watering, harvested now.
void harvestNow(TPlantAnim& p) {
  p.stepTumbuh = 2;
  p.changeState(4);
}

float cellCentreX(int column) { return (arrColX[column] + arrColX[column + 1]) / 2.0f; }
float cellCentreY(int row) { return (arrRowY[row] + arrRowY[row + 1]) / 2.0f; }

// A prepared start with the profile open and a private copy of the level data.
class Crops : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {}
  void SetUp() override {
    ff::toMainMenuWithProfile(h);
    h.privateSetting();
  }
  Harness h;
};

// --- seed bags -------------------------------------------------------------------------

TEST_F(Crops, SeedBagRechargesInFiveWaitsOfAQuarterOfItsLoadingTime) {
  const std::string kind = firstSeedOf("target_tanam_waktu_game/battle/1.5.txt");
  ASSERT_EQ(kind, "Star Fruit");
  struct Case {
    float loading;
    float step;
    int seconds;   // seen before the bag's last run of frames
  } cases[] = {{8, 2, 10}, {12, 3, 15}, {10, 2.5f, 10}};   // a part second is not waited for
  for (const auto& c : cases) {
    ff::inChild("loading " + std::to_string(c.loading), [&] {
      writeStats(h, kind, {c.loading, 50, 9, 0});
      fight({B, 1, 5});
      auto bag = firstBag();
      ASSERT_TRUE(bag);
      EXPECT_EQ(bag->currFrame, 29);
      EXPECT_EQ(bag->isAvaiable, 1);
      EXPECT_FLOAT_EQ(bag->loadingTimeORI, c.loading);
      EXPECT_FLOAT_EQ(bag->loadingTime, c.step);
      sync(h);
      TPlantAnim::Generate(0, 0, bag->tipe, bag->noUrut);
      EXPECT_EQ(bag->isAvaiable, 0);
      EXPECT_EQ(bag->currFrame, 0);

      std::vector<int> shown;
      int moves = 0, lastMove = -1, ready = -1;
      for (int i = 0; i < 19 * 20; ++i) {
        if (frame(h)) ++moves, lastMove = i;
        if (shown.empty() || shown.back() != bag->currFrame) shown.push_back(bag->currFrame);
        if (bag->isAvaiable == 1) {
          ready = i;
          break;
        }
      }
      ASSERT_GE(ready, 0);
      EXPECT_EQ(moves, c.seconds);
      // Seen a frame after the clock moved, then frames 25-29.
      EXPECT_EQ(ready - lastMove, 6);
      std::vector<int> all;
      for (int f = 1; f <= 29; ++f) all.push_back(f);
      EXPECT_EQ(shown, all);
    });
  }
  // No loading time: one frame a step, ready on the 29th frame.
  ff::inChild("loading 0", [&] {
    writeStats(h, kind, {0, 50, 9, 0});
    fight({B, 1, 5});
    auto bag = firstBag();
    TPlantAnim::Generate(0, 0, bag->tipe, bag->noUrut);
    int frames = 0;
    while (bag->isAvaiable == 0 && frames < 100) {
      frame(h);
      ++frames;
    }
    EXPECT_EQ(frames, 29);
  });
}

TEST_F(Crops, HarvestSlotWithoutTargetNeverRechargesNorTakesClicks) {
  // Harvest 1-1 has Star Fruit in slot 1 only (file order: slots 1, 3, 2, 4).
  const std::string file = "target_tanam_waktu_game/harvest/1.1.txt";
  ff::inChild("target 9: in use", [&] {
    fight({HV, 1, 1});
    auto bag = firstBag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(arrHarvestTarget[0], 9);
    EXPECT_EQ(bag->isDipakai, 1);
  });
  ff::inChild("target 0", [&] {
    setLine(h, file, 1, "0");
    setLine(h, file, 3, "5");   // slot 2 keeps a target, or the level is won at once
    fight({HV, 1, 1});
    auto bag = firstBag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->isDipakai, 0);
    TPlantAnim::Generate(0, 0, bag->tipe, bag->noUrut);
    for (int i = 0; i < 19 * 12; ++i) frame(h);
    EXPECT_EQ(bag->isAvaiable, 0);
    EXPECT_EQ(bag->currFrame, 0);
    bag->isAvaiable = 1;   // even ready, it takes no click
    ff::clickAt(h, bag->x, bag->y);
    h.step(2);
    EXPECT_EQ(farmerAnim.tipeBag, 0);
  });
  ff::inChild("tutorial step", [&] {
    fight({B, 1, 5});
    auto bag = firstBag();
    isTutorActive = 1;
    TPlantAnim::Generate(0, 0, bag->tipe, bag->noUrut);
    EXPECT_EQ(bag->isAvaiable, 1);
    EXPECT_EQ(bag->currFrame, 29);
  });
}

TEST_F(Crops, ReadyBagPutsItsSeedInHandAndASecondClickPutsItBack) {
  fight({B, 1, 5});
  auto bag = firstBag();
  ASSERT_TRUE(bag);
  ff::clickAt(h, bag->x, bag->y);
  h.step();
  EXPECT_EQ(farmerAnim.tipeBag, bag->tipe);
  EXPECT_EQ(farmerAnim.noUrutBag, bag->noUrut);
  EXPECT_EQ(cursorObjek.tipe, bag->tipe);
  EXPECT_EQ(sndChannelSound(sfxChannelCommon), soundTake);
  ff::clickAt(h, bag->x, bag->y);
  h.step();
  EXPECT_EQ(farmerAnim.tipeBag, 0);

  // A recharging bag shows "Loading" in its tooltip and gives nothing.
  ff::hoverAt(h, 1, 1);
  bag->goLoading();
  ff::clickAt(h, bag->x, bag->y);
  h.step();
  EXPECT_EQ(farmerAnim.tipeBag, 0);
  hl::mouseMoveAt(hl::frame() + 1, static_cast<int>(bag->x), static_cast<int>(bag->y));
  h.step(2);
  auto texts = ff::textsDrawn();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("Loading") != std::string::npos; }));
}

// --- growth and harvest ----------------------------------------------------------------

TEST_F(Crops, SeasonOneCropGrowsIsWateredAndHarvested) {
  writeStats(h, "Star Fruit", {8, 50, 9, 0});
  fight({B, 1, 5});
  auto bag = firstBag();
  ASSERT_EQ(bag->tipe, 411);
  const int registered = soundingCount();
  sync(h);
  auto p = TPlantAnim::Generate(1, 1, 411, bag->noUrut);
  EXPECT_EQ(soundingCount(), registered + 1);
  EXPECT_EQ(arrGrid[1][1], 111);
  EXPECT_EQ(p->hargaJual, 50);
  EXPECT_FLOAT_EQ(p->growTime, 3.0f);
  auto balloon = balloonOf(*p);
  ASSERT_TRUE(balloon);
  EXPECT_EQ(balloon->tipe, 911);
  EXPECT_EQ(balloon->isDraw, 0);

  // Frames 1-8 once three seconds are over, then it asks for water.
  std::vector<int> shown{p->currFrame};
  int started = -1, moves = 0;
  for (int i = 0; i < 19 * 6 && p->state != 1; ++i) {
    const int before = moves;
    if (frame(h)) ++moves;
    if (p->currFrame != shown.back()) shown.push_back(p->currFrame);
    if (started < 0 && p->currFrame == 2) started = before;
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(started, 3);
  ASSERT_EQ(p->state, 1);
  frame(h);
  EXPECT_EQ(balloon->isDraw, 1);

  // The watering can on the cell: three waits of three seconds to ripe.
  sync(h);
  farmerAnim.tipeBag = 671;
  ff::clickAt(h, cellCentreX(1), cellCentreY(1));
  ff::hoverAt(h, 1, 1);   // off the field, or ripe it would be harvested at once
  EXPECT_EQ(p->state, 3);
  EXPECT_FALSE(ballonTextPlant_List.contains(balloon.get()));
  EXPECT_EQ(secondsUntil(h, [&] { return p->state == 4; }), 9);
  EXPECT_EQ(p->currFrame, 29);

  // Ripe once the sparkle is over; the pointer on it harvests it.
  for (int i = 0; i < 20; ++i) frame(h);
  const int money = moneyLevel, fruits = totalFruitHarvested;
  const int bio = guardedValue(arrBioCounter_Plant[0]);
  ff::hoverAt(h, cellCentreX(1), cellCentreY(1));
  EXPECT_FALSE(plantAnim_List.contains(p.get()));   // no re-growth: gone
  EXPECT_EQ(arrGrid[1][1], 0);
  EXPECT_EQ(moneyLevel, money + 50);
  EXPECT_EQ(totalFruitHarvested, fruits + 1);
  EXPECT_EQ(arrBioCounter_Plant[0][GUARD_VALUE], bio + 1);
  EXPECT_EQ(isCheckValueValid(arrBioCounter_Plant[0][0], arrBioCounter_Plant[0][1]), 1);
  EXPECT_EQ(sndChannelSound(p->sfxkanal1), soundTakeFruit);
  auto flight = animPanenBuah_List.first();
  ASSERT_TRUE(flight);
  EXPECT_EQ(flight->currFrameNilai, 1);

  // The level money stops at 99999.
  moneyLevel = 99980;
  auto q = TPlantAnim::Generate(2, 0, 411, bag->noUrut);
  harvestNow(*q);
  EXPECT_EQ(moneyLevel, 99999);
}

TEST_F(Crops, ValueFramesAndCountersFollowThePrice) {
  fight({B, 1, 5});
  struct Case {
    int price, frame;
  } cases[] = {{50, 1}, {75, 2}, {100, 3}, {200, 4}, {0, 0}, {60, 0}};
  for (const auto& c : cases) {
    ff::inChild("price " + std::to_string(c.price), [&] {
      writeStats(h, "Star Fruit", {8, c.price, 9, 0});
      auto p = TPlantAnim::Generate(0, 0, 411, 1);
      harvestNow(*p);
      auto f = animPanenBuah_List.last();
      ASSERT_TRUE(f);
      EXPECT_EQ(f->currFrameNilai, c.frame);
    });
  }
  // A damaged counter reads 0 and is guarded again; the cap holds.
  auto p = TPlantAnim::Generate(0, 0, 411, 1);
  arrBioCounter_Plant[0][GUARD_VALUE] = 500;
  arrBioCounter_Plant[0][GUARD_CHECK] = 1;
  p->tambahBioCounter();
  EXPECT_EQ(arrBioCounter_Plant[0][GUARD_VALUE], 1);
  EXPECT_EQ(isCheckValueValid(arrBioCounter_Plant[0][0], arrBioCounter_Plant[0][1]), 1);
  setGuarded(arrBioCounter_Plant[0], 9999999);
  p->tambahBioCounter();
  EXPECT_EQ(guardedValue(arrBioCounter_Plant[0]), 9999999);
  // Green Pepper counts in entry 2 (its bio index).
  auto g = TPlantAnim::Generate(0, 1, 431, 1);
  const int before = guardedValue(arrBioCounter_Plant[1]);
  g->tambahBioCounter();
  EXPECT_EQ(guardedValue(arrBioCounter_Plant[1]), before + 1);
}

TEST_F(Crops, RegrowthRunsTwoStepsAndAsksForTheSeasonsTool) {
  ff::inChild("season 1", [&] {
    writeStats(h, "Star Fruit", {8, 50, 9, 6});
    fight({B, 1, 5});
    auto p = TPlantAnim::Generate(0, 0, 411, 1);
    p->needMoreWater = 1;   // season 1 never asks again
    sync(h);
    harvestNow(*p);
    EXPECT_EQ(p->stateact, 4);
    EXPECT_EQ(p->currFrame, 5);
    EXPECT_FLOAT_EQ(p->growTime, 3.0f);
    std::vector<int> shown{p->currFrame};
    int moves = 0, left5 = -1, left12 = -1;
    for (int i = 0; i < 19 * 10 && p->state != 4; ++i) {
      const int before = moves;
      if (frame(h)) ++moves;
      if (p->currFrame != shown.back()) shown.push_back(p->currFrame);
      if (left5 < 0 && p->currFrame == 6) left5 = before;
      if (left12 < 0 && p->currFrame == 13) left12 = before;
      EXPECT_NE(p->state, 1);
    }
    std::vector<int> all;
    for (int f = 5; f <= 19; ++f) all.push_back(f);
    EXPECT_EQ(shown, all);
    EXPECT_EQ(left5, 3);
    EXPECT_EQ(left12, 6);
    EXPECT_EQ(p->state, 4);
  });

  struct Case {
    LevelAt at;
    int tool, balloon;
  } cases[] = {{{B, 2, 1}, 671, 912}, {{B, 3, 1}, 611, 921}, {{B, 4, 1}, 681, 931}};
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      fight(c.at);
      auto bag = firstBag();
      ASSERT_TRUE(bag);
      const PlantKindInfo* k = plantKindOfBag(bag->tipe);
      writeStats(h, std::string(k->name), {8, 50, 9, 6});
      auto p = TPlantAnim::Generate(0, 0, bag->tipe, bag->noUrut);
      p->needMoreWater = 1;
      sync(h);
      harvestNow(*p);
      EXPECT_EQ(secondsUntil(h, [&] { return p->state == 1; }), 3);
      EXPECT_EQ(p->toolDibutuhkan, c.tool);
      auto b = balloonOf(*p);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->tipe, c.balloon);
      frame(h);
      EXPECT_EQ(b->isDraw, 1);
    });
  }
}

TEST_F(Crops, SeasonOneWateringRestartsTheWaitLaterSeasonsKeepIt) {
  struct Case {
    LevelAt at;
    bool restarts;
  } cases[] = {{{B, 1, 5}, true}, {{B, 2, 1}, false}, {{B, 4, 1}, false}};
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      fight(c.at);
      auto bag = firstBag();
      const PlantKindInfo* k = plantKindOfBag(bag->tipe);
      writeStats(h, std::string(k->name), {8, 50, 9, 6});
      auto p = TPlantAnim::Generate(0, 0, bag->tipe, bag->noUrut);
      p->needMoreWater = 0;
      ASSERT_GE(secondsUntil(h, [&] { return p->state == 1; }), 0);
      // Long enough in need for the step's wait to be spent.
      secondsUntil(h, [&] { return p->growCounter <= 0; });
      sync(h);
      p->changeState(3);
      frame(h);
      if (c.restarts) {
        EXPECT_EQ(p->currFrame, 8);
        EXPECT_EQ(secondsUntil(h, [&] { return p->currFrame == 9; }), 3);
      } else {
        EXPECT_EQ(p->currFrame, 9);
      }
    });
  }
}

// --- damaged design files ----------------------------------------------------------------

TEST_F(Crops, DesignValuesNoCropCanHaveAreRefusedNamedAndTheCropStillGrows) {
  const std::string file = "./setting/plant/Star Fruit.txt";
  for (const char* bad : {"nan", "-5", "1e30", "99999999", "ten"}) {
    ff::inChild(bad, [&] {
      h.writeFile(file, std::string("Waktu Loading Bibit (detik)\n8\nHarga Jual\n50\nWaktu Tumbuh (detik)\n") + bad +
                            "\nWaktu Panen Ulang (detik)\n" + bad + "\n");
      fight({B, 1, 5});
      auto p = TPlantAnim::Generate(0, 0, 411, 1);
      ASSERT_TRUE(p);
      EXPECT_TRUE(hl::errorLine("Refused value => " + file + " line 6: " + bad));
      EXPECT_TRUE(hl::errorLine("Refused value => " + file + " line 8: " + bad));
      EXPECT_FLOAT_EQ(p->growTimeORI, 15.0f) << "the design's own first growth";
      EXPECT_FLOAT_EQ(p->reHarvestTime, 40.0f) << "the design's own re-growth";
      // Watered at once, it ripens within its growth.
      EXPECT_GE(secondsUntil(h, [&] { return p->state == 1 || p->state == 3 || p->state == 4; }, 19 * 30), 0);
    });
  }
}

// 1-2 with a Star Fruit file whose every value is one no crop can have:
// each is named, the bag is ready, the crop ripens and its harvest pays
// the smallest figure a harvest shows.
TEST_F(Crops, ACropFileOfValuesNoCropCanHaveStillGrowsAndItsHarvestPays) {
  const std::string file = "./setting/plant/Star Fruit.txt";
  for (const char* bad : {"2147483647", "nan"}) {
    ff::inChild(bad, [&] {
      std::string text;
      for (const char* label : {"Waktu Loading Bibit (detik)", "Harga Jual", "Waktu Tumbuh (detik)",
                                "Waktu Panen Ulang (detik)"})
        text += std::string(label) + "\r\n" + bad + "\r\n";
      h.writeFile(file, text);
      fight({B, 1, 2});
      auto p = TPlantAnim::Generate(0, 0, 411, 1);
      ASSERT_TRUE(p);
      for (int line : {2, 4, 6, 8})
        EXPECT_TRUE(hl::errorLine("Refused value => " + file + " line " + std::to_string(line) + ": " + bad)) << line;
      p->needMoreWater = 0;
      EXPECT_FLOAT_EQ(p->growTimeORI, 15.0f);
      const int money = moneyLevel;
      p->stepTumbuh = 2;
      p->changeState(4);
      EXPECT_EQ(moneyLevel, money + 50) << "the harvest pays";
    });
  }
}

TEST_F(Crops, AnEmptyPlantingTargetFileIsNamedAndItsSeedsUnknownToo) {
  const std::string file = "./setting/target_tanam_waktu_game/battle/1.5.txt";
  ff::inChild("empty", [&] {
    h.writeFile(file, "");
    fight({B, 1, 5});
    EXPECT_TRUE(hl::errorLine("Damaged level file => " + file));
  });
  ff::inChild("junk", [&] {
    h.writeFile(file, "[Moon Fruit]\n3\nNone\n0\nNone\n0\nNone\n0\nlabel\nnan\nlabel\n-7\nlabel\n0\n");
    fight({B, 1, 5});
    EXPECT_TRUE(hl::errorLine("Unknown seed => [Moon Fruit] in " + file));
    EXPECT_TRUE(hl::errorLine("Refused value => " + file + " line 10: nan"));
    EXPECT_TRUE(hl::errorLine("Refused value => " + file + " line 12: -7"));
    EXPECT_FLOAT_EQ(batasWaktuSilver, 0.0f);
  });
}

// --- withering ---------------------------------------------------------------------------

TEST_F(Crops, LateSeasonFiveCropsWitherWhenTheirNeedIsNotMet) {
  const std::string file = "target_tanam_waktu_game/battle/5.7.txt";
  const std::string kind = firstSeedOf(file);
  const PlantKindInfo* k = nullptr;
  for (const auto& r : kPlantKinds)
    if (r.name == kind) k = &r;
  ASSERT_NE(k, nullptr) << kind;
  writeStats(h, kind, {8, 50, 9, 6});
  struct Case {
    int witherTime;
    int urgentAt;   // seconds into the need, -1 never
    int deadAt;
  } cases[] = {{10, 5, 10}, {7, -1, 7}, {0, -1, -1}};
  for (const auto& c : cases) {
    ff::inChild("wither " + std::to_string(c.witherTime), [&] {
      setLine(h, file, 13, std::to_string(c.witherTime));
      fight({B, 5, 7});
      auto p = TPlantAnim::Generate(0, 0, k->bagCode, 1);
      EXPECT_FLOAT_EQ(p->waktuLayuTime, static_cast<float>(c.witherTime));
      p->needMoreWater = 1;
      harvestNow(*p);
      ASSERT_GE(secondsUntil(h, [&] { return p->state == 1; }), 0);
      auto b = balloonOf(*p);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->tipe, 912);
      int moves = 0, urgent = -1, dead = -1;
      for (int i = 0; i < 19 * 14 && dead < 0; ++i) {
        const int before = moves;
        if (frame(h)) ++moves;
        if (urgent < 0 && b->tipe == 913) urgent = before;
        if (p->state == 6) dead = before;
      }
      EXPECT_EQ(urgent, c.urgentAt);
      EXPECT_EQ(dead, c.deadAt);
      if (c.deadAt < 0) {
        EXPECT_EQ(p->state, 1);
        return;
      }
      EXPECT_EQ(p->waktuLayuCounter, 0.0f);
      EXPECT_FALSE(ballonTextPlant_List.contains(b.get()));
      // Withered: drawn with its own picture, never harvested.
      for (int i = 0; i < 40; ++i) frame(h);
      const std::string pic = "animPlant_" + std::to_string(k->n) + "_Dead.png";
      auto draws = ff::drawsOf(pic);
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_FLOAT_EQ(draws[0].x, p->x);
      const int money = moneyLevel;
      ff::hoverAt(h, cellCentreX(0), cellCentreY(0));
      EXPECT_EQ(p->state, 6);
      EXPECT_EQ(moneyLevel, money);
      EXPECT_TRUE(plantAnim_List.contains(p.get()));
    });
  }
}

// A crop whose planting drew the later need, played by hand on a level that
// draws it: its first growth sparkles and is harvested like any other, and
// the need and the withering come in its re-growth.
TEST_F(Crops, ACropThatDrewTheLaterNeedIsHarvestedThenAsksAgainAndWithers) {
  const std::string file = "target_tanam_waktu_game/battle/5.7.txt";
  setLine(h, file, 13, "10");
  fight({B, 5, 7});
  auto bag = firstBag();
  ASSERT_TRUE(bag);
  const PlantKindInfo* k = plantKindOfBag(bag->tipe);
  ASSERT_TRUE(k && k->secondNeed);
  writeStats(h, std::string(k->name), {8, 50, 9, 6});

  // The seed from its bag onto a cell.
  ff::clickAt(h, bag->x, bag->y);
  ASSERT_EQ(farmerAnim.tipeBag, bag->tipe);
  ff::clickAt(h, cellCentreX(1), cellCentreY(1));
  ff::hoverAt(h, 1, 1);
  ASSERT_EQ(plantAnim_List.count(), 1);
  auto p = plantAnim_List.first();
  EXPECT_EQ(p->noBaris, 1);
  EXPECT_EQ(p->noKolom, 1);
  // Three plantings in ten draw it here; this one is made to.
  p->needMoreWater = 1;

  // Water from the can's button when it asks.
  ASSERT_GE(secondsUntil(h, [&] { return p->state == 1; }), 0);
  ff::clickAt(h, btnWaterCan.x, btnWaterCan.y);
  ASSERT_EQ(farmerAnim.tipeBag, 671);
  ff::clickAt(h, cellCentreX(1), cellCentreY(1));
  ff::hoverAt(h, 1, 1);
  ASSERT_EQ(p->state, 3);
  EXPECT_EQ(p->needMoreWater, 1);

  // Ripe, it sparkles to its end and the pointer harvests it.
  ASSERT_GE(secondsUntil(h, [&] { return p->state == 4; }), 0);
  EXPECT_GE(secondsUntil(h, [&] { return p->currFrameKilau2 == p->maxFrameKilau2 - 1; }, 40), 0);
  const int money = moneyLevel;
  ff::hoverAt(h, cellCentreX(1), cellCentreY(1));
  ff::hoverAt(h, 1, 1);
  EXPECT_EQ(p->stateact, 4) << "harvested";
  EXPECT_EQ(moneyLevel, money + 50);

  // The re-growth asks for water once, and unwatered the crop withers.
  EXPECT_EQ(secondsUntil(h, [&] { return p->state == 1; }), 3);
  EXPECT_EQ(p->needMoreWater, 0);
  auto b = balloonOf(*p);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->tipe, 912);
  EXPECT_EQ(secondsUntil(h, [&] { return p->state == 6; }), 10);
}

// --- place variants ------------------------------------------------------------------------

// What a crop that will ask again shows on each kind of place.
enum class Shows { NO_NEED, NEED, ANY_NEED, RAIN, HARVESTS_ITSELF };

TEST_F(Crops, PlaceDecidesTheSecondNeedRainAndSelfHarvest) {
  struct Case {
    LevelAt at;
    Shows shows;
    int tool = 0;
  } cases[] = {
      {{B, 1, 5}, Shows::NO_NEED},
      {{B, 2, 3}, Shows::NEED, 671},
      {{MB, 3, 2}, Shows::NEED, 611},
      {{DF, 4, 1}, Shows::NEED, 681},
      {{B, 5, 1}, Shows::RAIN},
      {{MB, 5, 6}, Shows::RAIN},
      {{DF, 5, 6}, Shows::RAIN},
      {{DF, 5, 1}, Shows::NO_NEED},
      {{B, 5, 5}, Shows::NO_NEED},
      {{B, 5, 2}, Shows::NEED, 671},
      {{B, 5, 3}, Shows::NEED, 611},
      {{B, 5, 4}, Shows::NEED, 681},
      {{B, 5, 7}, Shows::NEED, 671},
      {{MB, 5, 8}, Shows::NEED, 611},
      {{DF, 5, 9}, Shows::NEED, 681},
      {{B, 5, 10}, Shows::ANY_NEED},
      {{NM, 5, 1}, Shows::ANY_NEED},
      {{EX, 5, 1, 5}, Shows::NO_NEED},
      {{EX, 2, 1, 9}, Shows::NO_NEED},
      {{SP, 5, 1, 9}, Shows::NO_NEED},
      {{SP, 5, 1, 10}, Shows::NO_NEED},
      {{SP, 3, 1, 6}, Shows::HARVESTS_ITSELF},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      fight(c.at);
      // Defense has no season-5 level past the first: the place is what counts.
      ff::runningBattle(c.at.mode, c.at.season, c.at.level);
      int seed = 0, slot = 1;
      if (auto bag = firstBag()) seed = bag->tipe, slot = bag->noUrut;
      if (seed == 0 || !plantKindOfBag(seed)->secondNeed) seed = 411;
      writeStatsFor(h, c.at, TBagPlant::getName(seed), {8, 50, 9, 6});
      // Past the columns where some modes start with ripe crops.
      auto p = TPlantAnim::Generate(0, 4, seed, slot);
      switch (c.shows) {
        case Shows::RAIN: {
          // The first need is met at once.
          int s = secondsUntil(h, [&] { return p->currFrame == 9; }, 19 * 10);
          EXPECT_GE(s, 0);
          EXPECT_EQ(p->stepTumbuh, 2);
          break;
        }
        case Shows::HARVESTS_ITSELF: {
          p->state = 4;
          p->currFrame = 29;
          p->stepTumbuh = 2;
          p->growCounter = 0;
          const int fruits = totalFruitHarvested;
          secondsUntil(h, [&] { return p->stateact == 4; }, 40);
          EXPECT_EQ(p->stateact, 4);
          EXPECT_EQ(totalFruitHarvested, fruits + 1);
          break;
        }
        default: {
          p->needMoreWater = 1;
          harvestNow(*p);
          secondsUntil(h, [&] { return p->state == 1 || p->currFrame > 12; }, 19 * 10);
          if (c.shows == Shows::NO_NEED) {
            EXPECT_NE(p->state, 1);
            EXPECT_GT(p->currFrame, 12);
          } else {
            ASSERT_EQ(p->state, 1);
            if (c.shows == Shows::NEED) EXPECT_EQ(p->toolDibutuhkan, c.tool);
            else EXPECT_TRUE(p->toolDibutuhkan == 671 || p->toolDibutuhkan == 611 || p->toolDibutuhkan == 681);
          }
        }
      }
    });
  }
}

TEST_F(Crops, PlantingAllowanceOfSpecialGameOneRemovesTheBagWhenUsedUp) {
  setLine(h, "SPECIALGAMES/target_tanam_waktu_game/1.txt", 1, "2");
  fight({SP, 1, 1, 1});
  auto bag = firstBag();
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->noUrut, 1);
  EXPECT_EQ(arrHarvestTarget[0], 2);
  auto marks = [] {
    int n = 0;
    for (auto t : targetTanamDone_List) n += t->noUrut == 1 ? 1 : 0;
    return n;
  };
  ASSERT_EQ(marks(), 1);
  TPlantAnim::Generate(0, 0, bag->tipe, 1);
  EXPECT_EQ(arrHarvestTarget[0], 1);
  EXPECT_TRUE(bagPlant_List.contains(bag.get()));
  TPlantAnim::Generate(1, 0, bag->tipe, 1);
  EXPECT_EQ(arrHarvestTarget[0], 0);
  EXPECT_FALSE(bagPlant_List.contains(bag.get()));
  EXPECT_EQ(marks(), 0);
  for (auto c : panenCounter_List) EXPECT_NE(c->noUrutPanel, 1);
}

TEST_F(Crops, CropIdsNeverRepeatWithinALevel) {
  fight({B, 1, 5});
  auto a = TPlantAnim::Generate(0, 0, 411, 1);
  auto b = TPlantAnim::Generate(1, 0, 411, 1);
  auto c = TPlantAnim::Generate(2, 0, 411, 1);
  b->hapus();
  auto d = TPlantAnim::Generate(1, 0, 411, 1);
  std::vector<int> ids{a->id, b->id, c->id, d->id};
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  // A new level starts them again.
  fight({B, 1, 5});
  EXPECT_EQ(TPlantAnim::Generate(0, 0, 411, 1)->id, 1);
}

}  // namespace crops_test

namespace crops_test {

TEST_F(Crops, CropsStandOnTheirCellFlashWhenBittenAndFollowThePause) {
  struct Case {
    LevelAt at;
    int seed;
    float dy;   // from the bottom line of the row
  } cases[] = {{{B, 1, 5}, 411, 0}, {{B, 1, 5}, 486, 10}, {{B, 5, 5}, 411, -20}, {{B, 5, 5}, 486, -10}};
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at) + " seed " + std::to_string(c.seed), [&] {
      fight(c.at);
      auto p = TPlantAnim::Generate(2, 1, c.seed, 1);
      EXPECT_FLOAT_EQ(p->x, static_cast<float>(arrColX[2] - 20));
      EXPECT_FLOAT_EQ(p->y, static_cast<float>(arrRowY[3]) + c.dy);
    });
  }

  fight({B, 1, 5});
  auto p = TPlantAnim::Generate(0, 0, 411, 1);
  ASSERT_TRUE(h.step());
  // A bite: the picture a second time, half seen and light, for four frames.
  p->kena();
  int flashes = 0;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(h.step());
    auto draws = ff::drawsOf("animPlant_1.png");
    if (draws.size() == 2) {
      ++flashes;
      EXPECT_FLOAT_EQ(draws[1].alpha, 0.5f);
      EXPECT_EQ(draws[1].blend, 4);
    } else {
      EXPECT_EQ(draws.size(), 1u);
    }
  }
  EXPECT_EQ(flashes, 3);   // counted down before each draw: the last of four shows none

  // The pause reaches the crop's own channel.
  sndPlaySound(soundTakeFruit, p->sfxkanal1);
  updateVolumeSFXAll(1);
  EXPECT_TRUE(sndChannelPaused(p->sfxkanal1));
  updateVolumeSFXAll(0);
  EXPECT_FALSE(sndChannelPaused(p->sfxkanal1));

  // Coconut and Banana sparkle differently once harvested.
  for (int seed : {488, 489}) {
    const PlantKindInfo* k = plantKindOfBag(seed);
    auto q = TPlantAnim::Generate(3, 0, seed, 1);
    EXPECT_EQ(q->imageKilau2, assetSlotValue("animPlant_" + std::to_string(k->n) + "c"));
    harvestNow(*q);
    EXPECT_EQ(q->imageKilau2, assetSlotValue("animPlant_" + std::to_string(k->n) + "c_2"));
    EXPECT_NE(q->imageKilau2, 0);
  }
}

TEST_F(Crops, BoarManiaCropsOnlyDraw) {
  fight({MODE_BOARMANIA, 1, 1});
  auto p = TPlantAnim::Generate(0, 4, 411, 1);
  p->growCounter = 0;
  p->kena();
  for (int i = 0; i < 19 * 3; ++i) ASSERT_TRUE(h.step());
  EXPECT_EQ(p->currFrame, 1);
  EXPECT_EQ(p->state, 3);
  EXPECT_LE(p->delayKenaHit, 0.0f);
}

}  // namespace crops_test
