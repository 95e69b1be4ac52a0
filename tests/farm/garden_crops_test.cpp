// Garden crops: the day action, the harvest counters and what a harvest
// flight books in the garden.
#include <gtest/gtest.h>

#include <string>

#include "battle/plants/harvest_flight.h"
#include "farm/garden_crops.h"
#include "farm/garden_day.h"
#include "farm/garden_scene.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/sys.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

namespace garden_crops_test {

// Counts exact matches among the printed lines, so a line printed twice counts 2.
int printedCount(const std::string& line) {
  int n = 0;
  for (const auto& l : hl::printed()) n += l == line ? 1 : 0;
  return n;
}

class GardenCrops : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::reset();
    // What start-up does: the field's flights reach the garden through it.
    installGardenSide();
    hl::setWallClock(2026, 12, 14, 10, 0, 0);
    garden_PlantAnim_List.clear();
    ballonTextPlant_List.clear();
    animPanenBuah_List.clear();
  }
  void TearDown() override {
    garden_PlantAnim_List.clear();
    ballonTextPlant_List.clear();
    animPanenBuah_List.clear();
    // Reset so a level set by one test does not carry over into the next.
    currLevelName = LEV_MAINMENU;
  }
  // A crop of `crop` as planted at 10:00:00, harvested once when `harvested`.
  std::shared_ptr<TGarden_PlantAnim> crop(int cropCode, bool harvested) {
    auto p = std::make_shared<TGarden_PlantAnim>();
    // Copies the re-harvest time and price from the crop's table row. It places the crop ripe at
    // state 4, frame 12, on row 2, column 3, stamps its day with the current time, and adds a
    // balloon of tipe 921 on that cell.
    const GardenCropRow* r = gardenCropRow(cropCode);
    p->tipe = cropCode;
    p->reHarvestTime = r->reHarvestTime;
    p->hargaJual = r->hargaJual;
    p->noBaris = 2;
    p->noKolom = 3;
    p->dayCounter = daySecondsNow();
    p->tahunAwal = p->tahunBaru = sysCurrentDate();
    p->state = 4;
    p->currFrame = 12;
    if (harvested) p->stateact = 4;
    garden_PlantAnim_List.addLast(p);
    TBallonTextPlant::Generate(2, 3, 0, 0, 921);
    return p;
  }
};

TEST_F(GardenCrops, TheTableAnswersBothWays) {
  for (const auto& r : kGardenCrops) {
    SCOPED_TRACE(r.crop);
    // For example, crop 111 pairs with seed 411.
    EXPECT_EQ(r.crop, r.seed - 300);
    EXPECT_EQ(TGarden_PlantAnim::getTipeBag(r.crop), r.seed);
    EXPECT_EQ(TGarden_PlantAnim::getNoIndex(r.crop), r.order);
  }
  // An unknown code, here 999, answers 0 both ways.
  EXPECT_EQ(TGarden_PlantAnim::getNoIndex(999), 0);
  EXPECT_EQ(TGarden_PlantAnim::getTipeBag(999), 0);
}

TEST_F(GardenCrops, ANewDayAsksARegrowingCropForWaterAgain) {
  auto p = crop(111, true);
  // 13:00:00 is exactly 10800 s after planting, so the day is not over; one second later it is.
  // The harvested crop then asks for water again from frame 0 of 8, and its balloon becomes tipe
  // 911.
  hl::setWallClock(2026, 12, 14, 13, 0, 0);
  p->updateDay();
  EXPECT_EQ(p->state, 4);
  EXPECT_EQ(p->needMoreWater, 0);
  hl::setWallClock(2026, 12, 14, 13, 0, 1);
  p->updateDay();
  EXPECT_TRUE(hl::printedLine("sudah 1 hari (3 jam)"));
  EXPECT_EQ(p->state, 1);
  EXPECT_EQ(p->needMoreWater, 1);
  EXPECT_EQ(p->currFrame, 0);
  EXPECT_EQ(p->maxFrame, 8);
  EXPECT_EQ(p->toolDibutuhkan, 671);
  EXPECT_EQ(ballonTextPlant_List.first()->tipe, 911);
  // The day starts again from now.
  EXPECT_EQ(p->dayCounter, daySecondsNow());
}

TEST_F(GardenCrops, AOneHarvestCropStartsItsNextDayOnce) {
  auto p = crop(161, false);
  hl::setWallClock(2026, 12, 14, 13, 0, 1);
  // Twenty updates 50 ms apart, all past the three hours. The day line is printed only once, and
  // the unharvested crop stays ripe.
  for (int frame = 0; frame < 20; ++frame) {
    p->updateDay();
    hl::advance(50);
  }
  EXPECT_EQ(printedCount("sudah 1 hari (3 jam)"), 1);
  EXPECT_EQ(p->state, 4);
  EXPECT_EQ(p->needMoreWater, 0);
}

TEST_F(GardenCrops, AHarvestCountsForTheCropAndTheFruitTotal) {
  auto p = crop(131, true);
  // The counter for crop 131 is already at 9999999 and does not rise, while the fruit total still
  // goes from 10 to 11. Crop 111 counts at index 0, from 4 to 5.
  setGuarded(arrBioCounter_Garden[1], 9999999);
  totalFruitHarvested = 10;
  p->tambahBioCounter();
  EXPECT_EQ(guardedValue(arrBioCounter_Garden[1]), 9999999);
  EXPECT_EQ(totalFruitHarvested, 11);
  setGuarded(arrBioCounter_Garden[0], 4);
  p->tipe = 111;
  p->tambahBioCounter();
  EXPECT_EQ(guardedValue(arrBioCounter_Garden[0]), 5);
}

// Flies a garden harvest of `cropCode` until it has landed.
void flyHarvest(int cropCode) {
  TAnimPanenBuah::Generate(400, 300, cropCode);
  // Updates the first flight until the list empties, for at most 200 frames.
  for (int frame = 0; frame < 200 && animPanenBuah_List.count() > 0; ++frame) animPanenBuah_List.first()->update();
}

TEST_F(GardenCrops, AGardenHarvestPaysOrFillsTheFodderStock) {
  currLevelName = LEV_GARDEN;
  moneygame = 0;
  flyHarvest(111);
  // Crop 111 pays 25 and crop 161 pays 200 (25 + 200 = 225). From 9999990, crop 141 stops at
  // 9999999.
  EXPECT_EQ(moneygame, 25);
  // A Carrot removed at its harvest still pays its price.
  flyHarvest(161);
  EXPECT_EQ(moneygame, 225);
  moneygame = 9999990;
  flyHarvest(141);
  EXPECT_EQ(moneygame, 9999999);

  setGuarded(arrStockChicken[1], 3);
  setGuarded(arrStockSheep[1], 5);
  setGuarded(arrStockCow[1], 99);
  // Crop 102 adds one to the chicken fodder (3 to 4). Crop 104 adds one to the sheep fodder (5 to
  // 6) while the cow fodder stays at 99. Neither pays money.
  flyHarvest(102);
  EXPECT_EQ(guardedValue(arrStockChicken[1]), 4);
  flyHarvest(104);
  EXPECT_EQ(guardedValue(arrStockSheep[1]), 6);
  EXPECT_EQ(guardedValue(arrStockCow[1]), 99);
  EXPECT_EQ(moneygame, 9999999);
}

}  // namespace garden_crops_test
