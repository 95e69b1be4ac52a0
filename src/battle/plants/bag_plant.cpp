// Seed bags of the battle HUD.
#include "battle/plants/bag_plant.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/plant_kinds.h"
#include "persist/level_design.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/planting_tick.h"
#include "shell/sound_control.h"

// Generate and hapus use the list of the bag's own world, not this one.
TList<TBagPlant> bagPlant_List;

namespace {
// Frames in the loading strip; the last, 29, shows the bag ready.
constexpr int BAG_STRIP_FRAMES = 30;
// The first step's frame bound. Each finished step adds 5, so the bound runs 5, 10, 15, 20, 25,
// 30, and a recharge holds five waits of loadingTime.
constexpr int BAG_STEP_FRAMES = 5;
}  // namespace

// With a settingFolder the path is ./setting/<folder>/plant/<game>/<name>.txt. Game 0, or a row
// without files of the asked kind, gives "", which is read as no file.
std::string plantSettingPath(const std::string& name, bool forCrop) {
  // The games with statistics folders of their own; some have the crops'
  // and not the seed bags'.
  const gamerules::GameRow& game = playingRow();
  if (*game.settingFolder) {
    if (game.game == 0 || !(forCrop ? game.cropFiles : game.seedFiles)) return "";
    return std::string("./setting/") + game.settingFolder + "/plant/" + std::to_string(game.game) + "/" + name +
           ".txt";
  }
  return "./setting/plant/" + name + ".txt";
}

TBagPlant TBagPlant::loadFileSetting(const std::string& name) {
  TBagPlant b;
  std::string path = plantSettingPath(name, false);
  if (path.empty()) return b;
  // Game seconds, as the weapon bags' are bounded; a value refused is
  // named and reads as the design's own (ready at once without one).
  const StatsFile f(path);
  if (f.found()) b.loadingTime = f.number(2, 0.0f, 9999.0f, 0.0f);
  return b;
}

std::shared_ptr<TBagPlant> TBagPlant::Generate(int code, int slot, TWorld& world) {
  auto b = std::make_shared<TBagPlant>();
  b->world = &world;
  b->tipe = code;
  b->noUrut = slot;
  ImageKontrolTanaman(code, AssetAction::Load);
  if (const PlantKindInfo* k = plantKindOfBag(code)) {
    b->image = itemAssetSlot(code, "btnBibit_" + std::to_string(k->n) + "_Loading");
    if (b->image) imgMidHandle(b->image);
  }
  // The slots form a 2x2 grid: slots 2 and 4 stand 64 px right of 1 and 3, and slots 3 and 4 stand
  // 43 px below 1 and 2.
  const int w = imgWidth(b->image), h = imgHeight(b->image);
  const float x0 = xPanelBag + static_cast<float>(w / 2 + 109), x1 = xPanelBag + static_cast<float>(w / 2 + 173);
  const float y0 = yPanelBag + static_cast<float>(h / 2 + 2), y1 = yPanelBag + static_cast<float>(h / 2 + 45);
  b->x = slot == 2 || slot == 4 ? x1 : x0;
  b->y = slot >= 3 ? y1 : y0;
  b->loadingTime = loadFileSetting(getName(code)).loadingTime;
  // The bag starts ready. calculateLoading only prepares the steps, so nothing recharges before
  // goLoading.
  b->currFrame = BAG_STRIP_FRAMES - 1;
  b->isDiklik = 0;
  b->isDraw = 1;
  b->isAvaiable = 1;
  b->isDipakai = 1;
  // In harvest mode a slot whose target is 0 is unused: update skips its loading and clicks are
  // ignored, though the bag is still drawn.
  if (currGameMode == MODE_HARVEST && slot >= 1 && slot <= 4 && arrHarvestTarget[slot - 1] == 0) b->isDipakai = 0;
  b->calculateLoading();
  b->currWaktuGame = world.waktuGame;
  world.bagPlant_List.addLast(b);
  TTargetTanamDone::Generate(b->x, b->y, slot);
  return b;
}

void TBagPlant::hapus() { world->bagPlant_List.remove(this); }

void TBagPlant::goLoading() {
  currFrame = 0;
  maxFrame = BAG_STEP_FRAMES;
  loadingCounter = loadingTime;
  isAvaiable = 0;
}

void TBagPlant::readyNow() {
  currFrame = BAG_STRIP_FRAMES - 1;
  loadingCounter = 0;
  isAvaiable = 1;
}

// Not repeatable, because each call quarters loadingTime again. A file value of 20 gives steps of
// 5, with loadingTimeORI keeping 20.
void TBagPlant::calculateLoading() {
  loadingTimeORI = loadingTime;
  loadingTime = loadingTime / 4.0f;
  loadingCounter = loadingTime;
  maxFrame = BAG_STEP_FRAMES;
}

void TBagPlant::update() {
  // Only an unready bag in a used slot loads, and a hidden bag (isDraw 0) holds its frame.
  if (isAvaiable != 1 && isDipakai != 0) {
    if (isDraw == 1) {
      // One comes off per frame in which the world's clock changed, so a held clock holds the
      // recharge.
      if (world->waktuGame != currWaktuGame && loadingCounter > 0) loadingCounter -= 1.0f;
      if (currFrame < maxFrame - 1) currFrame += 1;
      if (currFrame >= maxFrame - 1 && loadingCounter < 1 && maxFrame < BAG_STRIP_FRAMES - 1) {
        currFrame = maxFrame - 1;
        maxFrame = currFrame + 6;
        loadingCounter = loadingTime;
      }
    }
    if (currFrame > BAG_STRIP_FRAMES - 2) {
      isAvaiable = 1;
      triggerTutorStep(-1, -1, tipe);
      // The first two lessons remind the player of a bag ready again.
      if (world == &battleWorld && currGameMode == MODE_BATTLE && currLevel == 1 && currSublevel <= 2)
        counterTampilTutor2 = 100;
    }
  }
  // Taken every frame, loading or not, so a recharge started later compares with the last frame's
  // clock.
  currWaktuGame = world->waktuGame;
  draw();
}

void TBagPlant::draw() {
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}

void TBagPlant::cekMouseEvent(const TMouseTester& probe) {
  if (isBattleStop == 1 || isDraw != 1 || isDipakai != 1) return;
  // Leaving the bag drops a press begun on it.
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), isAvaiable == 1 ? "" : "Loading", tipe);
  // A press over a ready bag arms it. The next hit takes the seed, or calls farmerAnim.reset()
  // when this seed is already held; each happens only if the tutorial allows it.
  if (inpMouseDown(MOUSE_LEFT) && isAvaiable == 1) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    sndPlaySound(soundTake, sfxChannelCommon);
    if (farmerAnim.tipeBag == tipe) {
      if (isTutorActionAllowed(-1, -1, tipe) == 1) farmerAnim.reset();
    } else if (isTutorActionAllowed(-1, -1, tipe) == 1) {
      farmerAnim.tipeBag = tipe;
      farmerAnim.noUrutBag = noUrut;
      cursorObjek.setCursor(tipe);
    }
  }
}

int TBagPlant::getID(const std::string& name) { return plantBagOfName(name); }
int TBagPlant::getID2(const std::string& name) { return plantBagOfBracketedName(name); }

std::string TBagPlant::getName(int code) {
  const PlantKindInfo* k = plantKindOfBag(code);
  return k ? std::string(k->name) : "";
}
