// Garden crops: their table, the day action and the harvest counters.
#include "farm/garden_crops.h"

#include <algorithm>

#include "farm/garden_day.h"
#include "farm/garden_scene.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/sys.h"
#include "shell/balloons.h"
#include "shop/trophy_room.h"

namespace garden_crops {
constexpr int kCounterCap = 9999999;
constexpr int kWaterBalloon = 911;
constexpr int kWaterCan = 671;
}  // namespace garden_crops

const GardenCropRow* gardenCropRow(int cropCode) {
  for (const auto& r : kGardenCrops)
    if (r.crop == cropCode) return &r;
  return nullptr;
}

int TGarden_PlantAnim::getTipeBag(int cropCode) {
  const GardenCropRow* r = gardenCropRow(cropCode);
  return r ? r->seed : 0;
}

int TGarden_PlantAnim::getNoIndex(int cropCode) {
  const GardenCropRow* r = gardenCropRow(cropCode);
  return r ? r->order : 0;
}

void TGarden_PlantAnim::tambahBioCounter() {
  const int order = getNoIndex(tipe);
  if (order >= 1 && order <= 18) {
    int(&pair)[2] = arrBioCounter_Garden[order - 1];
    setGuarded(pair, std::min(guardedValue(pair) + 1, garden_crops::kCounterCap));
  }
  if (totalFruitHarvested < garden_crops::kCounterCap) totalFruitHarvested += 1;
  cekTrophyUnlocked(7);
}

void TGarden_PlantAnim::kembaliKeProsesAwal() {
  // A one-harvest crop only starts its next day: it has nothing to regrow.
  dayCounter = daySecondsNow();
  if (reHarvestTime <= 0 || stateact != 4) return;
  needMoreWater = 1;
  state = 1;
  maxFrame = maxFrameReHarvest;
  growCounter = 0;
  currFrame = 0;
  maxFrame = 8;
  currFrameKilau2 = 0;
  currFrameSiapPanen = 0;
  toolDibutuhkan = garden_crops::kWaterCan;
  for (auto b : ballonTextPlant_List)
    if (b->noBaris == noBaris && b->noKolom == noKolom) b->resetTipe(garden_crops::kWaterBalloon);
}

void TGarden_PlantAnim::updateDay() {
  if (dayRuleOver(dayCounter, dayTime, selisih, tahunAwal, tahunBaru)) kembaliKeProsesAwal();
}
