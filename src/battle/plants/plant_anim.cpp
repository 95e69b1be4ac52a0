// Crops growing on the battle field.
#include "battle/plants/plant_anim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/defenders.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_files.h"
#include "battle/control/level_setup.h"
#include "battle/control/obstacles.h"
#include "battle/control/dwarf.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_kinds.h"
#include "persist/check_value.h"
#include "persist/level_design.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/flow.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "shell/common_sounds.h"
#include "shell/crop_growth.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "battle/control/item_names.h"
#include "shell/lit_again.h"
#include "shell/planting_tick.h"

TList<TPlantAnim> plantAnim_List;

namespace {

constexpr int CROP_WATER_CAN = 671, CROP_FERTILIZER = 611, CROP_BUG_SPRAY = 681;
constexpr int CROP_BIO_COUNTER_CAP = 9999999;
constexpr int CROP_HARVEST_TROPHY = 7;
constexpr int CROP_FLASH_FRAMES = 4;

// Ids handed out this level; a reset level starts again.
int cropSerial = 0;

const gamerules::GameRow& cropGame() { return playingRow(); }
bool cropStoryOrMore() { return cropGame().story; }
bool cropStoryAt(int season, int level) { return isStory(season, level); }
bool season5LevelIn(std::initializer_list<int> levels) {
  if (currLevel != 5) return false;
  return std::find(levels.begin(), levels.end(), currSublevel) != levels.end();
}

// The place variants.
enum class Lokasi { L1, L2, L3, L4, L5_1, L5_7, L5_8, L5_9, L5_10, L1_SPC6 };

// Which modes a row of the variant table takes: the games whose crops
// follow the first season's rules (their row's cropNeeds), the story, the
// story and defense, defense, any.
enum class LokasiModes { ANY, STORY, STORY_DEFENSE, DEFENSE, FIRST_SEASON, SELF_HARVEST };

struct LokasiRow {
  LokasiModes modes;
  int season;   // 0 any
  int level;    // 0 any
  Lokasi lokasi;
};

// The first row that matches wins.
constexpr LokasiRow kLokasi[] = {
    {LokasiModes::SELF_HARVEST, 0, 0, Lokasi::L1_SPC6},
    {LokasiModes::FIRST_SEASON, 0, 0, Lokasi::L1},
    // Rain waters the crops on 5-1 and 5-6.
    {LokasiModes::STORY, 5, 1, Lokasi::L5_1},
    {LokasiModes::DEFENSE, 5, 1, Lokasi::L1},
    {LokasiModes::STORY_DEFENSE, 5, 6, Lokasi::L5_1},
    {LokasiModes::STORY_DEFENSE, 5, 5, Lokasi::L1},
    {LokasiModes::STORY_DEFENSE, 5, 2, Lokasi::L2},
    {LokasiModes::STORY_DEFENSE, 5, 3, Lokasi::L3},
    {LokasiModes::STORY_DEFENSE, 5, 4, Lokasi::L4},
    {LokasiModes::STORY_DEFENSE, 5, 7, Lokasi::L5_7},
    {LokasiModes::STORY_DEFENSE, 5, 8, Lokasi::L5_8},
    {LokasiModes::STORY_DEFENSE, 5, 9, Lokasi::L5_9},
    {LokasiModes::STORY_DEFENSE, 5, 10, Lokasi::L5_10},
    {LokasiModes::ANY, 5, 0, Lokasi::L5_10},
    {LokasiModes::ANY, 1, 0, Lokasi::L1},
    {LokasiModes::ANY, 2, 0, Lokasi::L2},
    {LokasiModes::ANY, 3, 0, Lokasi::L3},
    {LokasiModes::ANY, 4, 0, Lokasi::L4},
};

bool modesMatch(const LokasiRow& r) {
  switch (r.modes) {
    case LokasiModes::ANY: return true;
    case LokasiModes::STORY: return cropStoryOrMore();
    case LokasiModes::STORY_DEFENSE: return cropStoryOrMore() || currGameMode == MODE_DEFENSE;
    case LokasiModes::DEFENSE: return currGameMode == MODE_DEFENSE;
    case LokasiModes::FIRST_SEASON: return cropGame().cropNeeds == gamerules::CropNeeds::FIRST_SEASON;
    case LokasiModes::SELF_HARVEST: return cropGame().cropNeeds == gamerules::CropNeeds::SELF_HARVEST;
  }
  return false;
}

Lokasi currentLokasi() {
  for (const auto& r : kLokasi)
    if (modesMatch(r) && (r.season == 0 || r.season == currLevel) && (r.level == 0 || r.level == currSublevel))
      return r.lokasi;
  return Lokasi::L1;
}

// The demonstration's crops grow by the season of the level just won, in any
// mode; the tenth levels of seasons 2 and 3 show the next season's need.
struct DemoLokasiRow {
  int season, level;   // level 0 any
  Lokasi lokasi;
};
constexpr DemoLokasiRow kDemoLokasi[] = {
    {2, 10, Lokasi::L3}, {3, 10, Lokasi::L4}, {1, 0, Lokasi::L1}, {2, 0, Lokasi::L2},
    {3, 0, Lokasi::L3},  {4, 0, Lokasi::L4},  {5, 0, Lokasi::L1},
};

Lokasi demoLokasi() {
  for (const auto& r : kDemoLokasi)
    if (r.season == currLevel && (r.level == 0 || r.level == currSublevel)) return r.lokasi;
  return Lokasi::L1;
}

// A tool need and its balloons: the first one, and the urgent one.
struct CropNeed {
  int tool, balloon, urgent;
};
constexpr CropNeed kCropNeeds[] = {
    {CROP_WATER_CAN, 912, 913},
    {CROP_FERTILIZER, 921, 922},
    {CROP_BUG_SPRAY, 931, 932},
};
const CropNeed& needOfTool(int tool) {
  for (const auto& n : kCropNeeds)
    if (n.tool == tool) return n;
  return kCropNeeds[0];
}

// A crop's hint balloon lives in its crop's world.
std::shared_ptr<TBallonTextPlant> cropBalloonOf(const TWorld& w, int row, int column) {
  for (auto b : w.ballonTextPlant_List)
    if (b->noBaris == row && b->noKolom == column) return b;
  return nullptr;
}
void removeCropBalloon(const TWorld& w, int row, int column) {
  if (auto b = cropBalloonOf(w, row, column)) w.ballonTextPlant_List.remove(b.get());
}

// The picture of a kind's strip by suffix ("", "b", "c", "c_2", "d").
int cropStrip(int seedCode, int n, const std::string& suffix) {
  return itemAssetSlot(seedCode, "animPlant_" + std::to_string(n) + suffix);
}
// A crop is drawn at the next column's x - 20 and the next row's y: right of
// its cell's middle and below the cell. Our pictures stand the crop on the
// middle of their bottom edge, so the handle lies that much further right
// and down, and the crop stands on its own cell's foot (its middle, 2 px
// above its bottom).
constexpr float kCropAnchorToFootX = 72 - 20 - 32, kCropAnchorToFootY = 94 - 68;
void cropBaseHandle(int image) {
  if (image)
    imgSetHandle(image, static_cast<float>(imgWidth(image) / 2) + kCropAnchorToFootX,
                 static_cast<float>(imgHeight(image)) + kCropAnchorToFootY);
}

// The planting-target file of the level, where the mode's crops wither.
bool levelWithers() {
  if (cropStoryOrMore()) return season5LevelIn({7, 8, 9, 10});
  if (currGameMode == MODE_NIGHTMARE) return currLevel == 5;
  return currGameMode == MODE_HARVEST;
}

std::shared_ptr<TBagPlant> seedBagOfSlot(TWorld& w, int slot) {
  for (auto b : w.bagPlant_List)
    if (b->noUrut == slot) return b;
  return nullptr;
}

// The games where a slot's target is how often it may be planted.
void usePlantingAllowance(TWorld& w, int slot) {
  if (!cropGame().plantingAllowance) return;
  if (slot < 1 || slot > 4) return;
  int& left = arrHarvestTarget[slot - 1];
  if (left > 0) left -= 1;
  if (left >= 1) return;
  if (auto b = seedBagOfSlot(w, slot)) b->hapus();
  std::vector<std::shared_ptr<TPanenCounter>> counters;
  for (auto c : w.panenCounter_List)
    if (c->noUrutPanel == slot) counters.push_back(c);
  for (auto& c : counters) c->hapus();
  for (auto t : w.targetTanamDone_List)
    if (t->noUrut == slot && t->isDraw == 0) {
      t->hapus();
      break;
    }
}

}  // namespace

void resetCropIds() { cropSerial = 0; }

void addLevelMoney(int amount) {
  moneyLevel = moneyLevel + amount < LEVEL_MONEY_CAP ? moneyLevel + amount : LEVEL_MONEY_CAP;
}

bool tutorPaysHarvestLater() {
  // The two steps that wait for the harvest money.
  return cropStoryAt(1, 1) && (tutorStep == 8 || tutorStep == 12) && isTutorActive == 1;
}


TPlantAnim::TPlantAnim() { sfxkanal1 = sndAllocChannel(); }
TPlantAnim::~TPlantAnim() { sndReleaseChannel(sfxkanal1); }

void TPlantAnim::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else sndResumeChannel(sfxkanal1);
}

void TPlantAnim::stopKanalSFX() { sndStopChannel(sfxkanal1); }

// --- statistics ------------------------------------------------------------------------

TPlantAnim::Setting TPlantAnim::loadFileSetting(const std::string& name, bool plainFolder) {
  Setting s;
  std::string path = plainFolder ? "./setting/plant/" + name + ".txt" : plantSettingPath(name, true);
  if (path.empty()) return s;
  const StatsFile f(path);
  if (!f.found()) return s;
  // A value refused reads as the design's own; for a file the design has
  // none of, a price the harvest's smallest figure (a harvest still pays),
  // a growth the shortest first growth of the design, and one harvest.
  constexpr int kFallbackSalePrice = 50;
  constexpr float kFallbackGrowSeconds = 15.0f;
  const float most = static_cast<float>(MOST_LEVEL_SECONDS);
  s.hargaJual = f.integer(4, 0, LEVEL_MONEY_CAP, kFallbackSalePrice);
  s.growTime = f.number(6, 0.0f, most, kFallbackGrowSeconds);
  s.reHarvestTime = f.number(8, 0.0f, most, 0.0f);
  return s;
}

float TPlantAnim::loadFileSettingWaktuLayuPlant(const std::string&) {
  std::vector<std::string> lines;
  if (!readLevelFile(LevelFileKind::TargetTanamWaktuGame, currentLevelFileContext(currLevel, currSublevel), lines))
    return 0.0f;
  return std::max(0.0f, parseTargetFile(lines).witherTime);
}

// --- names -----------------------------------------------------------------------------

int TPlantAnim::getID(const std::string& name) {
  for (const auto& k : kPlantKinds)
    if (k.name == name) return k.cropCode;
  return 0;
}
std::string TPlantAnim::getName(int code) {
  const PlantKindInfo* k = plantKindOfCrop(code);
  return k ? std::string(k->name) : "";
}
int TPlantAnim::getTipeBag(int code) {
  const PlantKindInfo* k = plantKindOfCrop(code);
  return k ? k->bagCode : 0;
}
int TPlantAnim::getNoIndex(int code) {
  const PlantKindInfo* k = plantKindOfCrop(code);
  return k ? k->bioIndex : 0;
}

// --- planting --------------------------------------------------------------------------

std::shared_ptr<TPlantAnim> TPlantAnim::Generate(int row, int column, int seedCode, int slot, TWorld& world) {
  auto p = std::make_shared<TPlantAnim>();
  p->world = &world;
  if (world.rules.marksCells) {
    // Demonstration crops have no id: the battle's serial is not theirs.
    int top = cropSerial;
    for (auto other : world.plantAnim_List) top = std::max(top, other->id);
    p->id = cropSerial = top + 1;
  }
  p->noBaris = row;
  p->noKolom = column;
  const PlantKindInfo* kind = plantKindOfBag(seedCode);
  p->tipe = kind ? kind->cropCode : seedCode - 300;

  if (row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS) {
    p->x = static_cast<float>(world.arrColX[column + 1] - 20);
    p->y = static_cast<float>(world.arrRowY[row + 1]);
    if (world.isDemo) {
      // The chest game's reward at its place, the pot, is shown planted in pots.
      const gamerules::GameRow& g = cropGame();
      if (g.piece == gamerules::Piece::CHESTS && currLevel == g.season && currSublevel == g.level) p->y -= 20.0f;
    } else if (cropStoryOrMore() && currLevel == 5 && currSublevel == 5) {
      p->y -= 20.0f;
    }
  }
  if (kind) p->y += static_cast<float>(kind->yOffset);

  p->needMoreWater = 0;
  if (kind && kind->secondNeed && cropGame().harvests) {
    if (currLevel >= 2 && currLevel <= 4) {
      int r = sysRandomInt(1, 10);
      p->needMoreWater = r == 3 || r == 8 ? 1 : 0;
    } else if (season5LevelIn({2, 3, 4, 7, 8, 9, 10})) {
      int r = sysRandomInt(1, 10);
      p->needMoreWater = r == 4 || r == 6 || r == 10 ? 1 : 0;
    }
  }
  if (world.isDemo) {
    // Every seed but two needs water again after the first season.
    p->needMoreWater = currLevel >= 2 && currLevel <= 5 && seedCode != 461 && seedCode != 483 ? 1 : 0;
  }
  // Demonstration crops never wither.
  p->waktuLayuTime = world.rules.withers && levelWithers() ? loadFileSettingWaktuLayuPlant() : 0.0f;
  p->waktuLayuCounter = p->waktuLayuTime;

  ImageKontrolTanaman(seedCode, AssetAction::Load);
  if (kind) {
    p->image = cropStrip(seedCode, kind->n, "");
    p->imageReHarvest = cropStrip(seedCode, kind->n, "b");
    p->imageKilau2 = cropStrip(seedCode, kind->n, "c");
    p->imageSiapPanen = cropStrip(seedCode, kind->n, "d");
    for (int img : {p->image, p->imageReHarvest, p->imageKilau2, p->imageSiapPanen}) cropBaseHandle(img);
    p->maxhp = cropGame().piece == gamerules::Piece::HAMMER ? kind->maxhpExtra3 : kind->maxhp;
    Setting s = loadFileSetting(std::string(kind->name), world.rules.ownStatistics);
    p->hargaJual = s.hargaJual;
    p->growTime = s.growTime;
    p->reHarvestTime = s.reHarvestTime;
  }
  p->maxFrameKilau2 = 15;
  p->maxFrameSiapPanen = 30;

  p->noUrut = slot;
  p->hp = p->maxhp;
  p->currFrame = 1;
  p->isDraw = 1;
  p->state = 3;
  p->stateact = 0;
  p->stepTumbuh = 1;
  p->toolDibutuhkan = CROP_WATER_CAN;
  p->calculateGrow();
  p->currFrameKilau2 = 0;
  p->currFrameSiapPanen = 0;
  p->currWaktuGame = world.waktuGame;
  p->updateVolumeSFX(0);
  registerSounding(p.get(), &world == &battleWorld ? SOUND_ORDER_CROP : SOUND_ORDER_DEMO_CROP);

  world.plantAnim_List.addLast(p);
  world.setCell(row, column, p->tipe);
  if (!world.rules.usesBags) return p;   // no bag, balloon or allowance of the battle

  if (isLoadingLevel != 1) {
    // A planting ends the tutorial's reminder.
    if (&world == &battleWorld) tutor_AnimPanah.resetTutor2();
    if (isTutorActive != 1)
      if (auto bag = seedBagOfSlot(world, slot)) bag->goLoading();
    TBallonTextPlant::Generate(row, column, p->x, p->y, 911);
  }
  // A restored level brings its allowances back with its targets.
  if (isLoadingLevel != 1) usePlantingAllowance(world, slot);
  return p;
}

void TPlantAnim::calculateGrow() { startCropGrowth(*this); }

// --- the frame -------------------------------------------------------------------------

void TPlantAnim::update() {
  if (world->isDemo) {
    // Shown only while the reward's panel is, so no panel stops it.
    if (isDraw != 1) return;
    growthStep(static_cast<int>(demoLokasi()));
    return;
  }
  if (currGameMode == MODE_BOARMANIA) {
    if (delayKenaHit > 0) delayKenaHit -= 1.0f;
    draw();
    return;
  }
  if (newItem.isDraw == 1 || bgStatistik.isMuncul == 1) {
    draw();
    return;
  }
  switch (currentLokasi()) {
    case Lokasi::L1: return updateLokasi_1();
    case Lokasi::L2: return updateLokasi_2();
    case Lokasi::L3: return updateLokasi_3();
    case Lokasi::L4: return updateLokasi_4();
    case Lokasi::L5_1: return updateLokasi_5_1();
    case Lokasi::L5_7: return updateLokasi_5_7();
    case Lokasi::L5_8: return updateLokasi_5_8();
    case Lokasi::L5_9: return updateLokasi_5_9();
    case Lokasi::L5_10: return updateLokasi_5_10();
    case Lokasi::L1_SPC6: return updateLokasi_1_SPC6();
  }
}

namespace {
// What a variant adds to the shared growth step.
struct LokasiRules {
  int needTool;     // 0: no second need; -1: drawn at random when it comes
  bool withers;
  bool rain;        // a need is met at once
  bool harvestsItself;
};
LokasiRules lokasiRules(int variant) {
  switch (static_cast<Lokasi>(variant)) {
    case Lokasi::L2: return {CROP_WATER_CAN, false, false, false};
    case Lokasi::L3: return {CROP_FERTILIZER, false, false, false};
    case Lokasi::L4: return {CROP_BUG_SPRAY, false, false, false};
    case Lokasi::L5_1: return {0, false, true, false};
    case Lokasi::L5_7: return {CROP_WATER_CAN, true, false, false};
    case Lokasi::L5_8: return {CROP_FERTILIZER, true, false, false};
    case Lokasi::L5_9: return {CROP_BUG_SPRAY, true, false, false};
    case Lokasi::L5_10: return {-1, true, false, false};
    case Lokasi::L1_SPC6: return {0, false, false, true};
    default: return {0, false, false, false};
  }
}
}  // namespace

void TPlantAnim::updateLokasi_1() { growthStep(static_cast<int>(Lokasi::L1)); }
void TPlantAnim::updateLokasi_2() { growthStep(static_cast<int>(Lokasi::L2)); }
void TPlantAnim::updateLokasi_3() { growthStep(static_cast<int>(Lokasi::L3)); }
void TPlantAnim::updateLokasi_4() { growthStep(static_cast<int>(Lokasi::L4)); }
void TPlantAnim::updateLokasi_5_1() { growthStep(static_cast<int>(Lokasi::L5_1)); }
void TPlantAnim::updateLokasi_5_7() { growthStep(static_cast<int>(Lokasi::L5_7)); }
void TPlantAnim::updateLokasi_5_8() { growthStep(static_cast<int>(Lokasi::L5_8)); }
void TPlantAnim::updateLokasi_5_9() { growthStep(static_cast<int>(Lokasi::L5_9)); }
void TPlantAnim::updateLokasi_5_10() { growthStep(static_cast<int>(Lokasi::L5_10)); }
void TPlantAnim::updateLokasi_1_SPC6() { growthStep(static_cast<int>(Lokasi::L1_SPC6)); }

void TPlantAnim::showBalloon(int flag) {
  if (auto b = cropBalloonOf(*world, noBaris, noKolom)) b->isDraw = flag;
}

void TPlantAnim::regrowthNeed(int tool, int balloonKind, bool withers) {
  state = 1;
  needMoreWater = 0;
  toolDibutuhkan = tool;
  if (auto b = cropBalloonOf(*world, noBaris, noKolom)) b->resetTipe(balloonKind);
  if (withers) {
    waktuLayuCounter = waktuLayuTime;
    loadDeadPicture();
  }
}

// The withered picture comes with the first need of a crop that can wither.
void TPlantAnim::loadDeadPicture() {
  if (waktuLayuTime <= 0 || imageDead) return;
  imageDead = loadWitheredPlantPicture(getTipeBag(tipe));
  cropBaseHandle(imageDead);
}

void TPlantAnim::growthStep(int variant) {
  const LokasiRules rules = lokasiRules(variant);
  if (delayKenaHit > 0) delayKenaHit -= 1.0f;
  const bool reGrowth = stateact == 4;
  if (isDraw == 1 && state != 0 && !(rules.withers && state == 6)) {
    const bool clockMoved = world->waktuGame != currWaktuGame;
    if (clockMoved && growCounter > 0) growCounter -= 1.0f;
    if (currFrame < maxFrame - 1 && state == 3 && growCounter < 1) {
      currFrame += 1;
    } else if (state == 1) {
      // The demonstration's fertilizer and bug-spray crops show no hint for
      // the water of their first growth.
      const bool hintHeld = world->isDemo && stepTumbuh != 1 &&
                            (variant == static_cast<int>(Lokasi::L3) || variant == static_cast<int>(Lokasi::L4));
      if (rules.rain) changeState(3);
      else if (!hintHeld) showBalloon(1);
    } else if (state == 3 && growCounter < 1 && currFrame >= maxFrame - 1) {
      if (stepTumbuh == 1) {
        changeState(1);
      } else if (stepTumbuh == 2) {
        if (maxFrame < (reGrowth ? 20 : 30)) {
          currFrame = maxFrame - 1;
          maxFrame = currFrame + 8;
          growCounter = growTime;
        } else {
          state = 4;
        }
      }
    }

    // The wither count starts with the second after the need came. A
    // wither time of 0 never withers.
    const bool window = reGrowth && currFrame > 4;
    if (rules.withers && window && state == 1 && waktuLayuTime > 0) {
      if (clockMoved && waktuLayuCounter > 0) {
        waktuLayuCounter -= 1.0f;
        if (waktuLayuCounter <= 0) changeState(6);
      }
      if (state == 1 && waktuLayuCounter == waktuLayuTime / 2.0f)
        if (auto b = cropBalloonOf(*world, noBaris, noKolom)) b->resetTipe(needOfTool(toolDibutuhkan).urgent);
    }
    if (rules.needTool != 0 && window && state == 3 && growCounter <= 0 && needMoreWater == 1) {
      int tool = rules.needTool;
      if (tool < 0) tool = kCropNeeds[std::clamp(sysRandomInt(1, 3), 1, 3) - 1].tool;
      regrowthNeed(tool, needOfTool(tool).balloon, rules.withers);
    }

    // The rule of the later need holds in the re-growth only: a first growth
    // sparkles whatever its planting drew, or it would never be harvested.
    const bool sparkleMay = rules.needTool == 0 || !reGrowth || (needMoreWater == 0 && state != 1);
    if (sparkleMay && state != 6 && currFrame > (reGrowth ? 11 : 21) && growCounter <= 0) {
      if (currFrameKilau2 < maxFrameKilau2 - 1) {
        currFrameKilau2 += 1;
      } else {
        currFrameSiapPanen += 1;
        if (currFrameSiapPanen > maxFrameSiapPanen - 1) currFrameSiapPanen = 0;
      }
    }
    if (rules.harvestsItself && state == 4 && currFrameKilau2 >= maxFrameKilau2 - 1) {
      currWaktuGame = world->waktuGame;
      changeState(4);
      tambahBioCounter();
      if (world->plantAnim_List.contains(this)) draw();
      return;
    }
  }
  currWaktuGame = world->waktuGame;
  draw();
}

void TPlantAnim::draw() {
  if (isDraw != 1) return;
  int pic = image, frame = currFrame;
  if (state == 6) {
    pic = imageDead;
    frame = 0;
  } else {
    const int bound = stateact == 4 ? 13 : 23;
    if (currFrame < bound) {
      pic = image;
    } else if (currFrameKilau2 < maxFrameKilau2 - 1) {
      pic = imageKilau2;
      frame = currFrameKilau2;
    } else {
      pic = imageSiapPanen;
      frame = currFrameSiapPanen;
      if (stateact != 4 && !cropStoryAt(1, 2) && world->rules.counts) triggerTutorStep(noKolom, noBaris, tipe);
    }
  }
  gfxDrawImage(pic, x, y, frame);
  if (delayKenaHit > 0) drawLitAgain(pic, x, y, frame);
}

void TPlantAnim::kena() {
  if (delayKenaHit <= 0) delayKenaHit = CROP_FLASH_FRAMES;
}

// --- states ----------------------------------------------------------------------------

void TPlantAnim::changeState(int s) {
  if (world->isDemo && (s == 1 || s == 3)) {
    changeDemoState(s);
    return;
  }
  switch (s) {
    case 1: {
      state = 1;
      stepTumbuh = 2;
      growTime = growTimeORI / 3.0f;
      growCounter = growTime;
      maxFrame = currFrame + 8;
      loadDeadPicture();
      triggerTutorStep(noKolom, noBaris, tipe);
      break;
    }
    case 3: {
      state = 3;
      if (currLevel == 1) {
        growCounter = growTime;
        removeCropBalloon(*world, noBaris, noKolom);
        currFrame = 8;
        maxFrame = 16;
      } else if (needMoreWater == 1) {
        growCounter = growTime;
        showBalloon(0);
        currFrame = 8;
        maxFrame = 16;
      } else {
        removeCropBalloon(*world, noBaris, noKolom);
      }
      const bool rain = cropStoryOrMore() && season5LevelIn({1, 6});
      const int held = farmerAnim.tipeBag;
      if (!rain && (held == CROP_FERTILIZER || held == CROP_WATER_CAN || held == CROP_BUG_SPRAY) &&
          !(held == CROP_WATER_CAN && isGoldTool(0)))
        TAnimFarmTool::Generate(noBaris, noKolom, held, *world);
      break;
    }
    case 4: harvest(); break;
    case 6: {
      state = 6;
      removeCropBalloon(*world, noBaris, noKolom);
      break;
    }
    default: break;
  }
}

// The demonstration's crops: no tutorial, balloons or farmer's tool; the
// fertilizer and bug-spray scenes start their tool on the crop's cell.
void TPlantAnim::changeDemoState(int s) {
  if (s == 1) {
    state = 1;
    stepTumbuh = 2;
    growTime = growTimeORI / 3.0f;
    growCounter = growTime;
    maxFrame = currFrame + 8;
    return;
  }
  state = 3;
  if (currLevel == 1 || needMoreWater == 1) {
    growCounter = growTime;
    currFrame = 8;
    maxFrame = 16;
  }
  if (isStory(2, 10)) TAnimFarmTool::Generate(noBaris, noKolom, 611, *world);
  else if (isStory(3, 10)) TAnimFarmTool::Generate(noBaris, noKolom, 681, *world);
}

void TPlantAnim::harvest() {
  if (world == &battleWorld) tutor_AnimPanah.resetTutor2();
  state = 3;
  stateact = 4;
  image = imageReHarvest;
  currFrame = reHarvestFrame;
  maxFrame = maxFrameReHarvest;
  growTime = reHarvestTime / static_cast<float>(maxFrame - 1);
  growCounter = growTime;
  maxFrame = currFrame + 8;
  takeRegrowthSparkle();

  if (!world->rules.pays) {
    // The demonstration's harvest brings nothing: no money, flight, gift or counter.
    currFrameKilau2 = 0;
    currFrameSiapPanen = 0;
    if (bgPanelNewItem.isMuncul == 1) sndPlaySound(soundTakeFruit, sfxkanal1);
    if (reHarvestTime <= 0) hapus();
    return;
  }
  const gamerules::GameRow& game = cropGame();
  using gamerules::HarvestTo;
  // The harvest's bag is made now; its flight fills it.
  if (game.harvestTo == HarvestTo::NEW_BAG || game.harvestTo == HarvestTo::NEW_BAG_OF_KIND) addTrapBagSlot(tipe, 0, 0);
  if (game.harvestTo == HarvestTo::BAG_ITEM) addTrapBagItem(tipe, 0);
  const bool drops = game.harvestDrops;
  if (drops) TItemDrop::Generate(noKolom, noBaris, tipe);
  else if (game.harvests) TAnimPanenBuah::Generate(x, y, tipe, *world);
  sndPlaySound(soundTakeFruit, sfxkanal1);
  currFrameKilau2 = 0;
  currFrameSiapPanen = 0;

  if (!tutorPaysHarvestLater() && !drops) {
    addLevelMoney(hargaJual);
    if (cropStoryAt(1, 2) && tutorStep == 2) triggerTutorStep(-1, -1, 111);
  }

  if (game.grassAfterHarvest) {
    regrowGrassObstacle(noBaris, noKolom);
    hapus();
  } else if (reHarvestTime <= 0 || game.cropGoesOnHarvest) {
    hapus();
  }
}

void TPlantAnim::takeRegrowthSparkle() {
  const PlantKindInfo* kind = plantKindOfCrop(tipe);
  if (!kind || !kind->secondSparkle) return;
  imageKilau2 = cropStrip(kind->bagCode, kind->n, "c_2");
  cropBaseHandle(imageKilau2);
}

void TPlantAnim::tambahBioCounter() {
  int index = getNoIndex(tipe) - 1;
  if (index >= 0 && index < 16) {
    int (&pair)[2] = arrBioCounter_Plant[index];
    setGuarded(pair, std::min(guardedValue(pair) + 1, CROP_BIO_COUNTER_CAP));
  }
  if (totalFruitHarvested < CROP_BIO_COUNTER_CAP) totalFruitHarvested += 1;
  gameFlow.checkTrophy(CROP_HARVEST_TROPHY);
}

void TPlantAnim::hapus() {
  // A battle crop sounds its death only when eaten; a demonstration crop
  // leaving after its one harvest always does.
  if (hp < 0 || world->isDemo) sndPlaySound(soundPlantDie, sfxkanal1);
  removeCropBalloon(*world, noBaris, noKolom);
  if (currGameMode == MODE_BOARMANIA && world->rules.drops) TItemDrop::Generate(noKolom, noBaris, 781);
  world->setCell(noBaris, noKolom, 0);
  world->plantAnim_List.remove(this);
}

// --- the demonstration field's replay ---------------------------------------------------

void TPlantAnim::reset() {
  switch (newItem.tipe) {
    case DWARF_CODE:   // ripe again for the dwarf
      state = 4;
      growCounter = 0;
      currFrame = 29;
      currFrameKilau2 = maxFrameKilau2 - 1;
      stepTumbuh = 2;
      isDraw = 1;
      break;
    case 661:   // growing, for the shovel
      state = 3;
      currFrame = 22;
      maxFrame = 30;
      stepTumbuh = 2;
      growCounter = 50.0f;
      isDraw = 1;
      break;
    case 611:
    case 681:   // harvested, waiting for the fertilizer or the bug spray
      state = 3;
      growCounter = 0;
      currFrame = 29;
      currFrameKilau2 = maxFrameKilau2 - 1;
      needMoreWater = 1;
      stepTumbuh = 1;
      changeState(4);
      growCounter = 0;
      break;
    case 687:   // hidden under its pot, a fresh seedling
      isDraw = 0;
      currFrame = 1;
      lastFrame = 0;
      isDiklik = 0;
      state = 3;
      stepTumbuh = 1;
      growTime = loadFileSetting(getName(tipe)).growTime;
      calculateGrow();
      currFrameSiapPanen = 0;
      currFrameKilau2 = 0;
      break;
    default: break;
  }
}
