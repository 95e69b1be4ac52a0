// Garden crops: their table, growth, tools, harvest and their wall-clock day.
#include "farm/garden_crops.h"

#include <algorithm>
#include <vector>

#include "battle/control/farm_tools.h"
#include "battle/control/garden_side.h"
#include "battle/control/level_timer.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_kinds.h"
#include "farm/garden_day.h"
#include "farm/garden_scene.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "shell/common_sounds.h"
#include "shell/crop_growth.h"
#include "shell/farmer.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "battle/control/item_names.h"
#include "shell/sound_control.h"
#include "shop/trophy_room.h"

// Every live garden crop. Generate appends each new crop and hapus takes it out, which is why
// update checks membership before counting the day.
TList<TGarden_PlantAnim> garden_PlantAnim_List;

namespace garden_crops {
// Upper bound for the harvest counters raised in tambahBioCounter, so repeated harvests stop at
// 9999999 instead of growing further.
constexpr int kCounterCap = 9999999;
constexpr int kWaterBalloon = 911, kFertilizerBalloon = 921, kBugSprayBalloon = 931;
constexpr int kWaterCan = 671, kFertilizer = 611, kBugSpray = 681;
// kGrowTime is the start value of growTime, counted in changes of waktuGame rather than frames.
// kDayTime is the dayRuleOver limit in seconds of the time of day: 10800 s is three hours.
constexpr int kGrowTime = 120, kMaxHp = 8, kDayTime = 10800;
constexpr int kHarvestTrophy = 7;
constexpr int kPumpkin = 186;

// These two codes take the fodder strips, the fodder foot shift and updatePlant2 instead of the
// plant-kind strips.
bool isFodderCrop(int tipe) { return tipe == 102 || tipe == 104; }

// The garden's own strips of paddy (102) and grass (104).
struct FodderStrips {
  int crop;
  const char* growth;
  const char* regrowth;
  const char* ripe;
};
// Read by Generate only when the crop has no plant kind. Fodder has no sparkle strip, so its
// maxFrameKilau2 is 0 and draw goes straight from growth to the ripe strip.
constexpr FodderStrips kFodderStrips[] = {
    {102, "animPlant_25", "animPlant_25b", "animPlant_25d"},
    {104, "animPlant_26", "animPlant_26b", "animPlant_26d"},
};

// A garden crop is drawn at the next column's x - 20 and the next row's y
// - 20 (paddy and grass at x - 24, y - 8): right of its cell's middle and
// below it. Our pictures stand the crop on the middle of their bottom edge,
// so the handle lies that much further right and down, and the crop stands
// in its own plot's soil (its middle, 10 px above its bottom: clear of the
// plot's rim).
struct FootShift {
  float x, y;
};
constexpr float kCropFootY = 70 - 10;
// Worked out with kCropFootY = 60: kCropFoot is (72-20-32, 94-20-60) = (20, 14) and kFodderFoot is
// (72-24-32, 94-8-60) = (16, 26).
constexpr FootShift kCropFoot{72 - 20 - 32, 94 - 20 - kCropFootY}, kFodderFoot{72 - 24 - 32, 94 - 8 - kCropFootY};
// Puts the handle at half the width plus foot.x and the full height plus foot.y, so a 64x80
// picture with kCropFoot gets (52, 94). A slot value of 0 is left alone.
void baseHandle(int image, const FootShift& foot) {
  if (image)
    imgSetHandle(image, static_cast<float>(imgWidth(image) / 2) + foot.x, static_cast<float>(imgHeight(image)) + foot.y);
}
// Looks up "animPlant_" + the kind's n + suffix under the kind's bag code, so n 25 with "b" asks
// for "animPlant_25b".
int cropStrip(const PlantKindInfo& k, const char* suffix) {
  return itemAssetSlot(k.bagCode, "animPlant_" + std::to_string(k.n) + suffix);
}

// First balloon on the cell, or null; the two helpers below then do nothing for a cell without a
// balloon.
std::shared_ptr<TBallonTextPlant> balloonOf(int row, int column) {
  for (auto b : ballonTextPlant_List)
    if (b->noBaris == row && b->noKolom == column) return b;
  return nullptr;
}
void setBalloonKind(int row, int column, int kind) {
  if (auto b = balloonOf(row, column)) b->resetTipe(kind);
}
void showBalloon(int row, int column, int flag) {
  if (auto b = balloonOf(row, column)) b->isDraw = flag;
}
}  // namespace garden_crops

using namespace garden_crops;

TGarden_PlantAnim::TGarden_PlantAnim() { sfxkanal1 = sndAllocChannel(); }
TGarden_PlantAnim::~TGarden_PlantAnim() { sndReleaseChannel(sfxkanal1); }

// A flag of 1 pauses the channel and any other value resumes it; the volume is refreshed either
// way.
void TGarden_PlantAnim::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else sndResumeChannel(sfxkanal1);
}
void TGarden_PlantAnim::stopKanalSFX() { sndStopChannel(sfxkanal1); }

// Reverse lookup by display name over the garden table; the first row whose name matches wins and
// an unknown name gives 0.
int TGarden_PlantAnim::getID(const std::string& name) {
  for (const auto& r : kGardenCrops)
    if (itemDisplayName(r.crop) == name) return r.crop;
  return 0;
}
std::string TGarden_PlantAnim::getName(int cropCode) {
  return gardenCropRow(cropCode) ? itemDisplayName(cropCode) : std::string();
}

int TGarden_PlantAnim::getTipeBag(int cropCode) {
  const GardenCropRow* r = gardenCropRow(cropCode);
  return r ? r->seed : 0;
}

// The row's order, or 0 for a code outside the table; tambahBioCounter maps orders 1 to 18 onto
// its counters.
int TGarden_PlantAnim::getNoIndex(int cropCode) {
  const GardenCropRow* r = gardenCropRow(cropCode);
  return r ? r->order : 0;
}

// --- planting ------------------------------------------------------------------------------

std::shared_ptr<TGarden_PlantAnim> TGarden_PlantAnim::Generate(int row, int column, int seedCode, int position) {
  auto p = std::make_shared<TGarden_PlantAnim>();
  // Crop codes sit 300 below their seed codes, so seed 486 plants crop 186.
  p->tipe = seedCode - 300;
  p->noBaris = row;
  p->noKolom = column;
  // The clamped cell only places the picture; the grid write further down uses the raw cell and
  // skips it when out of range.
  const int r = std::clamp(row, 0, GRID_ROWS - 1), c = std::clamp(column, 0, GRID_COLS - 1);
  const bool fodder = isFodderCrop(p->tipe);
  p->x = static_cast<float>(arrColX[c + 1] - (fodder ? 24 : 20));
  p->y = static_cast<float>(arrRowY[r + 1] - (fodder ? 8 : 20));
  if (p->tipe == kPumpkin) p->y += 10.0f;

  // A crop with a plant kind loads its kind's assets, then takes four strips: growth, regrowth,
  // sparkle ("c", 15 frames) and ripe.
  if (const PlantKindInfo* k = plantKindOfCrop(p->tipe)) {
    ImageKontrolTanaman(k->bagCode, AssetAction::Load);
    p->imageTumbuh = cropStrip(*k, "");
    p->imageReHarvest = cropStrip(*k, "b");
    p->imageKilau2 = cropStrip(*k, "c");
    p->imageSiapPanen = cropStrip(*k, "d");
    p->maxFrameKilau2 = 15;
  } else {
    for (const auto& f : kFodderStrips)
      if (f.crop == p->tipe) {
        p->imageTumbuh = assetSlotValue(f.growth);
        p->imageReHarvest = assetSlotValue(f.regrowth);
        p->imageSiapPanen = assetSlotValue(f.ripe);
      }
    p->maxFrameKilau2 = 0;
  }
  const FootShift& foot = plantKindOfCrop(p->tipe) ? kCropFoot : kFodderFoot;
  for (int img : {p->imageTumbuh, p->imageReHarvest, p->imageKilau2, p->imageSiapPanen}) baseHandle(img, foot);
  p->image = p->imageTumbuh;
  p->maxFrameSiapPanen = 30;
  // Regrowth time and sale price come from the garden table; a code outside it keeps the fields'
  // prior values.
  if (const GardenCropRow* row_ = gardenCropRow(p->tipe)) {
    p->reHarvestTime = static_cast<float>(row_->reHarvestTime);
    p->hargaJual = row_->hargaJual;
  }
  p->growTime = kGrowTime;
  p->maxhp = kMaxHp;
  p->reHarvestFrame = 5;
  p->maxFrameReHarvest = 3;
  // The day starts at planting: dayCounter is now and both dates are today, so only a later date
  // change or the time limit ends it.
  p->dayCounter = daySecondsNow();
  p->dayTime = kDayTime;
  p->tahunAwal = p->tahunBaru = sysCurrentDate();
  p->noUrut = position;
  p->hp = p->maxhp;
  p->currFrame = 1;
  p->lastFrame = 0;
  p->isDiklik = 0;
  p->isDraw = 1;
  // State 3 grows, state 1 waits for a tool with its balloon shown, and state 4 is fully grown.
  p->state = 3;
  p->stepTumbuh = 1;
  p->calculateGrow();
  p->currFrameKilau2 = 0;
  p->currFrameSiapPanen = 0;
  p->tipeTool = 600;
  p->needMoreWater = 0;
  p->updateVolumeSFX(0);
  registerSounding(p.get(), SOUND_ORDER_GARDEN_CROP);
  garden_PlantAnim_List.addLast(p);
  if (row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS) arrGrid[row][column] = p->tipe;

  // While a level is loading, no seed is used up and no water balloon is made.
  if (isLoadingLevel != 1) {
    for (auto b : garden_BagPlant_List)
      if (b->tipe == seedCode) b->itemDipakai();
    TBallonTextPlant::Generate(row, column, p->x, p->y, kWaterBalloon);
  }
  return p;
}

void TGarden_PlantAnim::calculateGrow() { startCropGrowth(*this); }

// --- the frame -----------------------------------------------------------------------------

void TGarden_PlantAnim::update() {
  // Paused crops are only drawn: growth, sparkle and the day all wait.
  if (isPaused == 1) {
    draw();
    return;
  }
  if (isFodderCrop(tipe)) updatePlant2();
  else updatePlant();
  // A crop harvested away this frame has no day left to count.
  if (garden_PlantAnim_List.contains(this)) updateDay();
}

void TGarden_PlantAnim::updatePlant2() { updatePlant(); }

void TGarden_PlantAnim::updatePlant() {
  if (delayKenaHit > 0) delayKenaHit -= 1.0f;
  // Set once the crop has been harvested, by changeState(4) and kembaliKeProsesAwal; it lowers the
  // frame limits used below.
  const bool reGrowth = stateact == 4;
  if (isDraw == 1 && state != 0) {
    // The countdown moves once per change of waktuGame, not per frame, and never while a tool is
    // awaited.
    if (waktuGame != currWaktuGame && state != 1 && growCounter > 0) growCounter -= 1.0f;
    if (state == 3 && growCounter < 1 && currFrame < maxFrame - 1) {
      currFrame += 1;
    } else if (state == 1) {
      showBalloon(noBaris, noKolom, 1);
    } else if (state == 3 && growCounter < 1 && currFrame >= maxFrame - 1) {
      if (stepTumbuh >= 1 && stepTumbuh <= 3) {
        changeState(1);
      } else if (maxFrame < (reGrowth ? 20 : 30)) {
        currFrame = maxFrame - 1;
        maxFrame = currFrame + 8;
        growCounter = growTime;
      } else {
        state = 4;
      }
    }
    // A regrowing crop that still needs water stops once past frame 4. needMoreWater is cleared so
    // this happens once, and at step 4 a coin flip picks fertilizer or bug spray with its balloon.
    if (reGrowth && currFrame > 4 && growCounter <= 0 && needMoreWater == 1) {
      state = 1;
      needMoreWater = 0;
      if (stepTumbuh == 4) {
        const bool fertilizer = sysRandomInt(1, 2) == 1;
        toolDibutuhkan = fertilizer ? kFertilizer : kBugSpray;
        setBalloonKind(noBaris, noKolom, fertilizer ? kFertilizerBalloon : kBugSprayBalloon);
      }
    }
    // Ripening starts past frame 21, or past frame 11 when regrowing with no tool pending.
    const bool ripening = reGrowth ? currFrame > 11 && growCounter <= 0 && needMoreWater == 0 && state != 1
                                   : currFrame > 21 && growCounter <= 0;
    if (ripening) {
      // The sparkle plays once through, then the ripe strip loops over frames 0 to 29; with no
      // sparkle strip the ripe loop starts at once.
      if (currFrameKilau2 < maxFrameKilau2 - 1) {
        currFrameKilau2 += 1;
      } else {
        currFrameSiapPanen += 1;
        if (currFrameSiapPanen > maxFrameSiapPanen - 1) currFrameSiapPanen = 0;
      }
    }
  }
  // Kept after the step so the next frame counts down only if waktuGame has changed.
  currWaktuGame = waktuGame;
  draw();
}

void TGarden_PlantAnim::draw() {
  if (isDraw != 1) return;
  int pic = image, frame = currFrame;
  // The picture switches at frame 23 (13 when regrowing). It shows the sparkle strip until its
  // last frame, then the ripe strip, which is also used when there is no sparkle picture.
  if (currFrame >= (stateact == 4 ? 13 : 23)) {
    if (currFrameKilau2 < maxFrameKilau2 - 1 && imageKilau2 != 0) {
      pic = imageKilau2;
      frame = currFrameKilau2;
    } else {
      pic = imageSiapPanen;
      frame = currFrameSiapPanen;
    }
  }
  gfxDrawImage(pic, x, y, frame);
}

// --- states --------------------------------------------------------------------------------

void TGarden_PlantAnim::takeRegrowthSparkle() {
  // Only kinds flagged secondSparkle swap in the "c_2" sparkle for regrowth; fodder and other
  // kinds keep theirs.
  const PlantKindInfo* k = plantKindOfCrop(tipe);
  if (!k || !k->secondSparkle) return;
  imageKilau2 = cropStrip(*k, "c_2");
  baseHandle(imageKilau2, kCropFoot);
}

void TGarden_PlantAnim::changeState(int s) {
  switch (s) {
    // Waiting for a tool: the next stage is 8 frames long, with each step a third of growTimeORI.
    // The water can is asked for, or fertilizer at step 4.
    case 1:
      state = 1;
      stepTumbuh += 1;
      growTime = growTimeORI / 3.0f;
      growCounter = growTime;
      maxFrame = currFrame + 8;
      toolDibutuhkan = kWaterCan;
      if (stepTumbuh == 4) {
        toolDibutuhkan = kFertilizer;
        setBalloonKind(noBaris, noKolom, kFertilizerBalloon);
      }
      break;
    // A tool was applied, so the balloon hides. A crop regrowing after water restarts at
    // reHarvestFrame with reHarvestTime spread over maxFrameReHarvest - 1 frames; for example, 60
    // over 2 gives 30 per step.
    case 3: {
      state = 3;
      showBalloon(noBaris, noKolom, 0);
      if (needMoreWater == 1) {
        currFrame = reHarvestFrame;
        growTime = reHarvestTime / static_cast<float>(maxFrameReHarvest - 1);
        growCounter = growTime;
        maxFrame = currFrame + 8;
      }
      // The held tool's animation plays here, except for the gold water can's.
      const int held = farmerAnim.tipeBag;
      const bool tool = held == kWaterCan || held == kFertilizer || held == kBugSpray;
      // The gold can's own action was started by the click.
      if (tool && !(held == kWaterCan && isGoldTool(0))) TAnimFarmTool::Generate(noBaris, noKolom, held);
      break;
    }
    // Harvest: the regrowth strip restarts at frame 5 and runs to 13, each step taking
    // reHarvestTime / 2 with the set-up values. The fruit flight and sound start before a crop
    // with no regrowth time is removed.
    case 4: {
      state = 3;
      stateact = 4;
      image = imageReHarvest;
      currFrame = reHarvestFrame;
      maxFrame = maxFrameReHarvest;
      growTime = reHarvestTime / static_cast<float>(maxFrame - 1);
      growCounter = growTime;
      maxFrame = currFrame + 8;
      takeRegrowthSparkle();
      TAnimPanenBuah::Generate(x, y, tipe);
      currFrameKilau2 = 0;
      currFrameSiapPanen = 0;
      sndPlaySound(soundTakeFruit, sfxChannelCommon);
      if (reHarvestTime <= 0) hapus();
      break;
    }
    default: break;
  }
}

// All balloons on the cell go, not just the first. The grid cell is cleared only when in range,
// and leaving the list is what stops update from counting the day.
void TGarden_PlantAnim::hapus() {
  std::vector<std::shared_ptr<TBallonTextPlant>> mine;
  for (auto b : ballonTextPlant_List)
    if (b->noBaris == noBaris && b->noKolom == noKolom) mine.push_back(b);
  for (auto& b : mine) b->hapus();
  stopKanalSFX();
  if (noBaris >= 0 && noBaris < GRID_ROWS && noKolom >= 0 && noKolom < GRID_COLS) arrGrid[noBaris][noKolom] = 0;
  garden_PlantAnim_List.remove(this);
}

// Orders 1 to 18 raise their own guarded counter; every harvest raises the total and checks the
// harvest trophy.
void TGarden_PlantAnim::tambahBioCounter() {
  const int order = getNoIndex(tipe);
  if (order >= 1 && order <= 18) {
    int(&pair)[2] = arrBioCounter_Garden[order - 1];
    setGuarded(pair, std::min(guardedValue(pair) + 1, kCounterCap));
  }
  if (totalFruitHarvested < kCounterCap) totalFruitHarvested += 1;
  cekTrophyUnlocked(kHarvestTrophy);
}

void TGarden_PlantAnim::kembaliKeProsesAwal() {
  // A one-harvest crop only starts its next day: it has nothing to regrow.
  dayCounter = daySecondsNow();
  if (reHarvestTime <= 0 || stateact != 4) return;
  // Only a harvested crop with regrowth time comes back: frame 0 of an 8-frame stage, a zero
  // countdown and a water balloon.
  needMoreWater = 1;
  state = 1;
  stateact = 4;
  maxFrame = maxFrameReHarvest;
  takeRegrowthSparkle();
  growCounter = 0;
  currFrame = 0;
  maxFrame = 8;
  currFrameKilau2 = 0;
  currFrameSiapPanen = 0;
  toolDibutuhkan = kWaterCan;
  setBalloonKind(noBaris, noKolom, kWaterBalloon);
}

// dayRuleOver refreshes selisih and tahunBaru each frame; when the day ends it also moves
// tahunAwal forward.
void TGarden_PlantAnim::updateDay() {
  if (dayRuleOver(dayCounter, dayTime, selisih, tahunAwal, tahunBaru)) kembaliKeProsesAwal();
}

// --- the garden as the field's tools and flights reach it ---------------------------------

namespace garden_crops {
std::shared_ptr<TGarden_PlantAnim> gardenCropOn(int row, int column) {
  for (auto p : garden_PlantAnim_List)
    if (p->noBaris == row && p->noKolom == column) return p;
  return nullptr;
}
// kNoTool is the tipeTool a new crop starts with.
constexpr int kSickle = 631, kShovel = 661, kNoTool = 600;
}  // namespace garden_crops

// Installs the garden's handlers on gardenSide. Each finds the crop by cell, and a cell with no
// crop does nothing (digUp returns false).
void installGardenSide() {
  gardenSide.useToolButton = [](int code) {
    for (auto b : garden_FarmTool_List)
      if (b->tipe == code) b->itemDipakai();
  };
  gardenSide.cropBeingCut = [](int row, int column) {
    if (auto p = gardenCropOn(row, column)) p->isDitebang = 1;
  };
  gardenSide.cropToolDone = [](int row, int column) {
    if (auto p = gardenCropOn(row, column)) {
      p->tipeTool = kNoTool;
      p->isDitebang = 0;
    }
  };
  gardenSide.sickleCuts = [](int row, int column) {
    // p keeps the crop alive through these lines even when changeState(4) removes a one-harvest
    // crop from the list.
    if (auto p = gardenCropOn(row, column); p && p->tipeTool == kSickle) {
      p->changeState(4);
      p->tambahBioCounter();
      p->tipeTool = kNoTool;
      p->isDitebang = 0;
    }
  };
  gardenSide.digUp = [](int row, int column) {
    auto p = gardenCropOn(row, column);
    // True only when a shovel was assigned to the crop and it has been removed.
    if (!p || p->tipeTool != kShovel) return false;
    p->hapus();
    return true;
  };
  // Every crop on the cell waiting for the water can is watered; crops waiting for fertilizer or
  // spray are left alone.
  gardenSide.water = [](int row, int column) {
    for (auto p : garden_PlantAnim_List)
      if (p->noBaris == row && p->noKolom == column && p->state == 1 && p->toolDibutuhkan == kWaterCan)
        p->changeState(3);
  };
  // Paddy and grass fly to their fodder button (the glow plays there); the
  // rest to the money glow's point, the glow at their seed bag.
  gardenSide.flightPoints = [](TAnimPanenBuah& f, float& tx, float& ty, float& gx, float& gy) {
    // Paddy's bag code is 682 and grass's is 683. The flight ends at the last matching fodder
    // button, or at (0, 0) if none is shown.
    if (f.tipeBuah == 102 || f.tipeBuah == 104) {
      f.tipeBag = f.tipeBuah == 102 ? 682 : 683;
      f.imageBuah = assetSlotValue(f.tipeBuah == 102 ? "garden_curBarn_25" : "garden_curBarn_26");
      if (f.imageBuah) imgMidHandle(f.imageBuah);
      tx = ty = 0;
      for (auto t : garden_FarmTool_List)
        if (t->tipe == f.tipeBag) tx = t->x, ty = t->y;
      gx = tx;
      gy = ty;
      return;
    }
    // gx and gy stay at (0, 0) when no seed bag matches.
    tx = garden_LevUtama.xDollarSignGlow;
    ty = garden_LevUtama.yDollarSignGlow;
    gx = gy = 0;
    for (auto b : garden_BagPlant_List)
      if (b->tipe == f.tipeBag) gx = b->x, gy = b->y;
  };
  // A crop that pays nothing is fodder; a sale shows as the glow at the garden's money.
  gardenSide.harvestLands = [](int crop, int price) {
    // A price under 1 adds one to the fodder stock and skips the glow; a sale restarts the glow
    // from frame 0.
    if (price < 1) {
      addFodderStock(crop, 1);
      return;
    }
    garden_LevUtama.isDrawDollarSignGlow = 1;
    garden_LevUtama.currFrameDollarSignGlow = 0;
  };
}
