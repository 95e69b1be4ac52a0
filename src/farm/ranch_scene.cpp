// The three ranch pens: set-up, frame, panel, tool and bottom buttons.
#include "farm/ranch_scene.h"

#include <algorithm>
#include <string>

#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/level_timer.h"
#include "battle/panels/pause_panel.h"
#include "farm/farm_saves.h"
#include "farm/garden_scene.h"
#include "farm/ranch_kinds.h"
#include "farm/ranch_pictures.h"
#include "frontend/options_panel_frame.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/balloons.h"
#include "shell/button_click.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/digits.h"
#include "shell/farmer.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"
#include "shop/shop_main.h"

// The pen's panel and backdrop. Its background handle and positions feed ranchSlotX and ranchSlotY
// and the tool and bottom-button Generate calls, so init must place it before those buttons are
// made.
TRanch_LevUtama ranch_LevUtama;
TList<TRanch_FarmTool> ranch_FarmTool_List;
TList<TRanch_BtnPanelBawah> ranch_BtnPanelBawah_List;
// Slot flags of each pen, indexed as ranchSlotIndex gives; spawnRanchAnimals takes 0 as a free
// slot. initRanchScene zeroes all three before a pen is set up.
int arrSlotSheep[6], arrSlotCow[4], arrSlotChicken[8];
// Capacities: initRanchScene resets them to each pen's full slot count, and setRanchCapacity
// lowers a pen's to its openSlots until both of its unlocks are bought, e.g. sheep 3 before
// enlarging and 6 after.
int maxChicken = 8, maxSheep = 6, maxCow = 4;

namespace ranch_scene {

constexpr const char* kMusicPath = "./sounds//bgm/backsound_hen-sheep-cow.ogg";
constexpr const char* kMusicSlot = "backsound_hen-sheep-cow";
constexpr int kFilter = IMG_FILTERED;

// Every stem the pens loaded, for the release.
std::vector<std::string>& loadedStems() {
  // Lives until the program ends; ranchPicture and ranchSound add a stem only when they load it
  // fresh, so each stem appears once until releaseRanchAssets empties the list.
  static std::vector<std::string> stems;
  return stems;
}

bool penOwned(int scene) {
  switch (scene) {
    case LEV_RANCH_SHEEPFOLD: return isBought(arrSheepfoldUnlock[0]);
    case LEV_RANCH_COWHOUSE: return isBought(arrCowhouseUnlock[0]);
    case LEV_RANCH_HENHOUSE: return isBought(arrHenhouseUnlock[0]);
    default: return false;
  }
}
bool penEnlarged(int scene) {
  switch (scene) {
    // Enlarged needs both the pen's first unlock (owning it) and its second.
    case LEV_RANCH_SHEEPFOLD: return isBought(arrSheepfoldUnlock[0]) && isBought(arrSheepfoldUnlock[1]);
    case LEV_RANCH_COWHOUSE: return isBought(arrCowhouseUnlock[0]) && isBought(arrCowhouseUnlock[1]);
    case LEV_RANCH_HENHOUSE: return isBought(arrHenhouseUnlock[0]) && isBought(arrHenhouseUnlock[1]);
    default: return false;
  }
}

std::string penFile(const RanchPenRow& pen, const char* suffix) {
  // Pictures named after the pen's folder, e.g. "sheepfold" with "_bg_tengah1.jpg" gives
  // "sheepfold/sheepfold_bg_tengah1.jpg", which ranchPicture puts under the ranch images.
  return std::string(pen.folder) + "/" + pen.folder + suffix;
}

// Where button 3 goes from a pen, 0 nowhere.
int nextPlace(int scene) {
  // The chain runs henhouse, sheepfold, cowhouse, garden, but it skips only to the garden: from
  // the henhouse with no sheepfold it goes to the garden even when the cowhouse is bought. With no
  // garden the answer is 0.
  const bool garden = isBought(arrGardenUnlock[0]);
  switch (scene) {
    case LEV_RANCH_HENHOUSE:
      if (isBought(arrSheepfoldUnlock[0])) return LEV_RANCH_SHEEPFOLD;
      return garden ? LEV_GARDEN : 0;
    case LEV_RANCH_SHEEPFOLD:
      if (isBought(arrCowhouseUnlock[0])) return LEV_RANCH_COWHOUSE;
      return garden ? LEV_GARDEN : 0;
    case LEV_RANCH_COWHOUSE: return garden ? LEV_GARDEN : 0;
    default: return 0;
  }
}

// The picture of button 3: where it leads.
int nextPlacePicture(int scene) {
  // The default case serves both the garden and nowhere, so a pen with no next place still shows
  // the garden button.
  switch (nextPlace(scene)) {
    case LEV_RANCH_SHEEPFOLD: return ranchPicture("./images//garden/garden_btnGoSheepfold.png", 139, 44, 2);
    case LEV_RANCH_COWHOUSE: return ranchPicture("sheepfold/sheepfold_btnGoCowhouse.png", 139, 44, 2);
    default: return ranchPicture("henhouse/henhouse_btnGoGarden.png", 139, 44, 2);
  }
}

}  // namespace ranch_scene

using namespace ranch_scene;

// --- tables -------------------------------------------------------------------------------

const RanchPenRow* ranchPen(int scene) {
  for (const auto& p : kRanchPens)
    if (p.scene == scene) return &p;
  return nullptr;
}
const RanchKindRow* ranchKind(int kind) {
  for (const auto& k : kRanchKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}
const RanchSlotRow* ranchSlot(const RanchPenRow& pen, int slot) {
  const int i = ranchSlotIndex(pen, slot);
  // An index of -1 (no such slot number) becomes nullptr; otherwise the row is the one at that
  // index in the pen's table.
  return i < 0 ? nullptr : &pen.slots[i];
}
int ranchSlotIndex(const RanchPenRow& pen, int slot) {
  for (int i = 0; i < pen.slotCount; ++i)
    if (pen.slots[i].slot == slot) return i;
  return -1;
}

// --- pictures and sounds ------------------------------------------------------------------

int ranchPicture(const char* file, int cellW, int cellH, int cells) {
  // A leading '.' marks a full path; otherwise the ranch folder is put in front, e.g.
  // "ranch_dialogBG.png" becomes "./images//ranch/ranch_dialogBG.png".
  const std::string path = file[0] == '.' ? std::string(file) : std::string("./images//ranch/") + file;
  const std::string stem = assetStem(path);
  // A picture already in its slot comes back as is: it is neither loaded again nor centred again,
  // so it keeps whatever handle was last set on it.
  if (int held = assetSlotValue(stem)) return held;
  const AssetRow row{path, stem, cellW, cellH, cells, kFilter};
  const int h = loadAssetRow(row);
  // A failed load returns 0 without being recorded, so the next call tries again; only a fresh
  // load is centred and queued for release.
  if (h) {
    imgMidHandle(h);
    loadedStems().push_back(stem);
  }
  return h;
}
// An empty strip (cells 0, such as a young animal's machine strips) gives handle 0 and loads
// nothing.
int ranchPicture(const RanchStrip& s) { return s.cells > 0 ? ranchPicture(s.file, s.cellW, s.cellH, s.cells) : 0; }
int ranchAnimalPicture(const RanchPictureSet& set, const RanchStrip& strip) {
  const int h = ranchPicture(strip);
  // The handle is footX in and cellH - 2 + 10 down, e.g. an adult sheep (footX 130, cellH 232)
  // hangs at (130, 240), so its feet, 2 px above the cell's bottom, stand 10 px above the point it
  // is drawn at.
  if (h) imgSetHandle(h, static_cast<float>(set.footX), static_cast<float>(strip.cellH - kRanchFootAboveBottom + kRanchFeetOverPlace));
  return h;
}

int ranchDialogButtons() {
  // The shop's own row: whoever loads it first, it is one handle.
  constexpr AssetRow kRow{"./images//shop/main/shopmain_dialogBtn.png", "shopmain_dialogBtn", 87, 41, 6, kFilter};
  // Checked before loading: the picture is centred only when this call loaded it, and a handle set
  // by the scene that loaded it first is left alone.
  const bool fresh = assetSlotValue(std::string(kRow.slot)) == 0;
  const int h = loadAssetRowIfEmpty(kRow);
  if (h && fresh) imgMidHandle(h);
  return h;
}

int ranchSound(const char* file) {
  const std::string path = std::string("./sounds//sfx/ranch/") + file;
  const std::string stem = assetStem(path);
  if (int held = assetSlotValue(stem)) return held;
  // Sounds carry no cell sizes and no flags, unlike the looping music row.
  const int h = loadAssetRow(AssetRow{path, stem, 0, 0, 0, 0});
  if (h) loadedStems().push_back(stem);
  return h;
}

void releaseRanchAssets() {
  for (const auto& stem : loadedStems()) releaseAssetSlot(stem);
  loadedStems().clear();
  // The dialog buttons and the music are never added to the stem list, so they are released by
  // their slot names.
  releaseAssetSlot("shopmain_dialogBtn");
  releaseAssetSlot(kMusicSlot);
}

float ranchSlotX(const RanchSlotRow& s) {
  const TRanch_LevUtama& u = ranch_LevUtama;
  // X adds the backdrop's left edge and half its width, so with xBG 0 and a 1000 px background,
  // sheep slot 1 (dx -161) stands at 339; Y leaves out yBG.
  return u.xBG + static_cast<float>(imgWidth(u.imageBG)) / 2.0f + static_cast<float>(s.dx);
}
float ranchSlotY(const RanchSlotRow& s) {
  return static_cast<float>(imgHeight(ranch_LevUtama.imageBG)) / 2.0f + static_cast<float>(s.dy);
}

void ImageKontrolRanch(AssetAction mode) {
  // Only unloading goes through here; loading happens in TRanch_LevUtama::init.
  if (mode == AssetAction::Unload) ranch_LevUtama.ImageKontrol(1, currLevelName, "UNLOAD");
}

// --- the panel ------------------------------------------------------------------------------

void TRanch_LevUtama::updateVolumeSFX(int flag) {
  // The volume is always set again; flag 1 pauses the channel, 0 resumes it, and any other value
  // changes only the volume.
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else if (flag == 0) sndResumeChannel(sfxkanal1);
}
void TRanch_LevUtama::stopKanalSFX() { sndStopChannel(sfxkanal1); }

void TRanch_LevUtama::ImageKontrol(int variant, int scene, const std::string& command) {
  const RanchPenRow* pen = ranchPen(scene);
  if (command == "LOAD" && pen) {
    // Variants: 1 plain, 2 enlarged, 3 wide, 4 wide and enlarged.
    const bool wide = variant == 3 || variant == 4;
    const bool enlarged = variant == 2 || variant == 4;
    imageBG = ranchPicture(penFile(*pen, enlarged ? "_bg_tengah2.jpg" : "_bg_tengah1.jpg").c_str());
    // The backdrop hangs from its corner, unlike the centred default, so xBG is its left edge.
    imgSetHandle(imageBG, 0, 0);
    // Zeroed first so that a narrow layout keeps no side pictures from an earlier wide load.
    imageWSKiri = imageWSKanan = 0;
    if (wide) {
      imageWSKiri = ranchPicture(penFile(*pen, "_bg_kiri1.jpg").c_str());
      imageWSKanan = ranchPicture(penFile(*pen, enlarged ? "_bg_kanan2.jpg" : "_bg_kanan1.jpg").c_str());
      imgSetHandle(imageWSKiri, 0, 0);
      imgSetHandle(imageWSKanan, 0, 0);
    }
    imagePnlAtas = ranchPicture(penFile(*pen, "_panelAtas.png").c_str());
    imagePnlBawah = ranchPicture(penFile(*pen, "_panelBawah.png").c_str());
    // Preloads the top tools' pictures; 683 and 682 (fodder) have no case here and are loaded as
    // the fodder buttons under LOAD_BTN_UMUM.
    for (int t : pen->tools) {
      switch (t) {
        case 684: ranchPicture("sheepfold/sheepfold_btnTool_11.png", 64, 64, 2); break;
        case 685: ranchPicture("sheepfold/sheepfold_btnTool_12.png", 64, 64, 2); break;
        case 686: ranchPicture("cowhouse/cowhouse_btnTool_13.png", 64, 64, 2); break;
        default: break;
      }
    }
    // Return values dropped: these calls only preload, and Generate fetches the same handles
    // later.
    nextPlacePicture(scene);
    ranchPicture(pen->troughPicture);
    ranchPicture(pen->productPicture, pen->productW, pen->productH, 2);
    imageBtnTask = ranchPicture("ranchTask_Btn.png");
    imageGlowTask = ranchPicture("ranchTask_Glow.png", 70, 70, 30);
    imageListTask = ranchPicture(pen->taskList);
    ranchPicture("ranch_dialogBG.png");
    ranchPicture("ranch_dialogHarga.png", 200, 40, 3);
    ranchDialogButtons();
    imageAmbient = ranchSound(pen->ambient);
    // An empty machineSound (the henhouse) loads no sound.
    if (pen->machineSound[0]) ranchSound(pen->machineSound);
    // The cursors of what the pen's buttons give.
    const char* cursors[][2] = {{"./images//garden/garden_curBarn_25.png", "garden_curBarn_25"},
                                {"./images//garden/garden_curBarn_26.png", "garden_curBarn_26"},
                                {"sheepfold/sheepfold_curTool_11.png", "sheepfold_curTool_11"},
                                {"sheepfold/sheepfold_curTool_12.png", "sheepfold_curTool_12"},
                                {"cowhouse/cowhouse_curTool_13.png", "cowhouse_curTool_13"}};
    // A cursor already held, e.g. loaded by the garden, is neither reloaded nor added to the pen's
    // release list.
    for (const auto& c : cursors)
      if (assetSlotValue(c[1]) == 0) ranchPicture(c[0]);
    // The music is loaded as a looping row outside ranchPicture, so releaseRanchAssets frees it by
    // its slot name.
    if (assetSlotValue(kMusicSlot) == 0) loadAssetRow(AssetRow{kMusicPath, kMusicSlot, 0, 0, 0, SND_LOOP});
    ImageKontrol(variant, scene, "LOAD_BTN_UMUM");
  } else if (command == "LOAD_BTN_UMUM") {
    ranchPicture("./images//garden/garden_btnMenu.png", 139, 44, 2);
    ranchPicture("./images//garden/garden_btnShop.png", 139, 44, 2);
    ranchPicture("ranch_btnFodder_25.png", 64, 64, 2);
    ranchPicture("ranch_btnFodder_26.png", 64, 64, 2);
  } else if (command == "UNLOAD") {
    // Order matters: the channel stops before its sound is released, and the lists holding handles
    // are cleared before the assets go; the handles are then zeroed.
    stopKanalSFX();
    clearRanchLists();
    releaseRanchAssets();
    imageBG = imageWSKiri = imageWSKanan = imagePnlAtas = imagePnlBawah = 0;
    imageBtnTask = imageGlowTask = imageListTask = imageAmbient = 0;
  }
}

void TRanch_LevUtama::setPosition(float px, float py) {
  xBG = px;
  yBG = py;
}

void TRanch_LevUtama::init(float px, float py) {
  const int scene = currLevelName;
  // Wide screens start at variant 3; an owned and enlarged pen adds 1 and recomputes capacities.
  int variant = isWideScreen == 1 ? 3 : 1;
  if (penOwned(scene) && penEnlarged(scene)) {
    variant += 1;
    enlargeRanch(1);
  }
  ImageKontrol(variant, scene, "LOAD");
  setPosition(px, py);
  imageBGCurrent = imageBG;
  // The top panel is centred on the backdrop 50 px down; the bottom panel's centre is set so that
  // its bottom lies 1 px above the backdrop's bottom.
  const float bgW = static_cast<float>(imgWidth(imageBG)), bgH = static_cast<float>(imgHeight(imageBG));
  xPnlAtas = xBG + bgW / 2.0f;
  yPnlAtas = 50;
  xPnlBawah = xPnlAtas - 6;
  yPnlBawah = bgH - static_cast<float>(imgHeight(imagePnlBawah)) / 2.0f - 1;
  xBtnTask = xBG + 827;
  yBtnTask = yBG + 178;
  xGlowTask = xBtnTask;
  yGlowTask = yBtnTask - 4;
  currFrameGlowTask = 0;
  // The glow waits a random 100 to 1000 frames before it plays.
  delayGlowTask = sysRandomInt(100, 1000);
  xListTask = xGlowTask + 18;
  yListTask = yGlowTask + 26;
  isDrawList = 0;
  isDrawDialogPanel = 0;
  isDraw = 1;
  // The channel is allocated once and kept across later inits.
  if (sfxkanal1 == 0) sfxkanal1 = sndAllocChannel();
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  const RanchPenRow* pen = ranchPen(scene);
  if (!pen) return;
  // Tool slots 1 to 3 come from the pen's table; a code of 0 (the henhouse's third) makes no
  // button.
  for (int slot = 1; slot <= 3; ++slot)
    if (pen->tools[slot - 1]) TRanch_FarmTool::Generate(pen->tools[slot - 1], slot);
  // Made after the panels are placed, since Generate reads their positions.
  for (int t = 1; t <= 3; ++t) TRanch_BtnPanelBawah::Generate(t);
}

void TRanch_LevUtama::update() {
  // While the delay counts down nothing is drawn; at 0 the glow steps one frame per update, and
  // after its last frame a new random delay starts.
  if (--delayGlowTask <= 0) {
    delayGlowTask = 0;
    if (++currFrameGlowTask >= maxFrameGlowTask) {
      currFrameGlowTask = 0;
      delayGlowTask = sysRandomInt(100, 1000);
    }
  }
  if (!ranch_TernakAnim_List.empty()) {
    // The ambient sound restarts only when the pen has animals, the game is not paused and the
    // channel is neither playing nor paused, so a pause from updateVolumeSFX(1) is not overridden.
    if (imageAmbient && isPaused == 0 && !sndChannelPlaying(sfxkanal1) && !sndChannelPaused(sfxkanal1))
      sndPlaySound(imageAmbient, sfxkanal1);
  } else {
    sndStopChannel(sfxkanal1);
  }
  draw();
}

void TRanch_LevUtama::draw() {
  drawFarmBackdrop(*this);
  gfxDrawImage(imageBtnTask, xBtnTask, yBtnTask);
  if (delayGlowTask == 0) gfxDrawImage(imageGlowTask, xGlowTask, yGlowTask, currFrameGlowTask);
}

void TRanch_LevUtama::drawList() {
  if (isDrawList == 1) gfxDrawImage(imageListTask, xListTask, yListTask);
}

void TRanch_LevUtama::cekMouseEvent(const TMouseTester& probe) {
  // The task list shows only while the pointer is over the task button.
  isDrawList = probe.hits(imageBtnTask, xBtnTask, yBtnTask, 0) ? 1 : 0;
}

// --- tool buttons ---------------------------------------------------------------------------

namespace ranch_scene {
int fodderCount(int code) {
  // Paddy (682) counts the hen stock; grass counts the cowhouse's copy in the cowhouse and the
  // sheep copy anywhere else.
  if (code == 682) return guardedValue(arrStockChicken[1]);
  return guardedValue(currLevelName == LEV_RANCH_COWHOUSE ? arrStockCow[1] : arrStockSheep[1]);
}
}  // namespace ranch_scene

std::shared_ptr<TRanch_FarmTool> TRanch_FarmTool::Generate(int code, int slot) {
  const RanchPenRow* pen = ranchPen(currLevelName);
  if (!pen) return nullptr;
  auto t = std::make_shared<TRanch_FarmTool>();
  t->tipe = code;
  t->noUrut = slot;
  switch (code) {
    case 682: t->image = ranchPicture("ranch_btnFodder_25.png", 64, 64, 2); break;
    case 683: t->image = ranchPicture("ranch_btnFodder_26.png", 64, 64, 2); break;
    case 684: t->image = ranchPicture("sheepfold/sheepfold_btnTool_11.png", 64, 64, 2); break;
    case 685: t->image = ranchPicture("sheepfold/sheepfold_btnTool_12.png", 64, 64, 2); break;
    case 686: t->image = ranchPicture("cowhouse/cowhouse_btnTool_13.png", 64, 64, 2); break;
    default: break;
  }
  const TRanch_LevUtama& u = ranch_LevUtama;
  const float w = static_cast<float>(imgWidth(t->image));
  if (slot == 1) {
    // Slot 1 is the fodder button, fodderFromRight in from the bottom panel's right edge; its y is
    // fodderDy below the panel's middle, raised when needed, e.g. with a 100 px panel and a 64 px
    // button, to at most (100 - 64) / 2 - 2 = 16 below, keeping it 2 px above the panel's bottom.
    t->setPosition(u.xPnlBawah + static_cast<float>(imgWidth(u.imagePnlBawah)) / 2.0f - static_cast<float>(pen->fodderFromRight),
                   std::min(u.yPnlBawah + static_cast<float>(pen->fodderDy),
                            u.yPnlBawah + static_cast<float>(imgHeight(u.imagePnlBawah) - imgHeight(t->image)) / 2.0f - 2));
  } else {
    const float x0 = u.xPnlAtas - static_cast<float>(imgWidth(u.imagePnlAtas)) / 2.0f + static_cast<float>(pen->toolsDx);
    // Slot 2 stands at x0 and slot 3 one button width minus 6 further right, so the two overlap by
    // 6 px.
    t->setPosition(x0 + static_cast<float>(slot - 2) * (w - 6), u.yPnlAtas + static_cast<float>(pen->toolsDy));
  }
  // Only the fodder buttons count items, capped at 99 to fit the two digits.
  t->maxItem = code == 682 || code == 683 ? 99 : 0;
  // The shearing and milking tools start hidden; refreshRanchFarmTool shows them once the pen's
  // third unlock is bought.
  t->isDraw = code == 684 || code == 686 ? 0 : 1;
  // The count stands on the button's window, 12 px in and 10 px down from
  // its corner (the button hangs from its middle), as on the garden's.
  for (int i = 0; i < 2; ++i) {
    t->imageCounter[i] = imageFont1;
    // The second digit stands one font cell less 5 px to the right of the first.
    t->xCounter[i] = t->x - w / 2.0f + 12 + static_cast<float>(i) * static_cast<float>(imgWidth(imageFont1) - 5);
    t->yCounter[i] = t->y - static_cast<float>(imgHeight(t->image)) / 2.0f + 10;
  }
  t->updateJmlItem();
  ranch_FarmTool_List.addLast(t);
  return t;
}

void TRanch_FarmTool::setPosition(float px, float py) {
  x = px;
  y = py;
}

void TRanch_FarmTool::hapus() { ranch_FarmTool_List.remove(this); }

void TRanch_FarmTool::setCounter(int n) {
  const TwoDigits d = twoDigits(n);
  for (int i = 0; i < 2; ++i) {
    isTampilCounter[i] = d.shown[i];
    currFrameCounter[i] = d.digit[i];
  }
}

void TRanch_FarmTool::updateJmlItem() {
  if (maxItem == 0) {
    jmlItem = 0;
    return;
  }
  // Stock is clamped to 0..99, so a negative stock shows 0 and a stock of 150 shows 99.
  jmlItem = std::clamp(fodderCount(tipe), 0, maxItem);
  setCounter(jmlItem);
}

void TRanch_FarmTool::itemDipakai() {
  if (maxItem == 0) return;
  if (tipe == 682) {
    // Stock never goes below 0; a use at 0 stays at 0.
    setGuarded(arrStockChicken[1], std::max(0, guardedValue(arrStockChicken[1]) - 1));
  } else {
    // One grass supply kept twice.
    setGuarded(arrStockSheep[1], std::max(0, guardedValue(arrStockSheep[1]) - 1));
    // Both grass copies drop by one, whichever pen used it, so the sheepfold and cowhouse stay
    // equal.
    setGuarded(arrStockCow[1], std::max(0, guardedValue(arrStockCow[1]) - 1));
  }
  updateJmlItem();
}

void TRanch_FarmTool::update() { draw(); }

void TRanch_FarmTool::draw() {
  if (isDraw != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  if (maxItem > 0)
    for (int i = 0; i < 2; ++i)
      if (isTampilCounter[i] == 1) gfxDrawImage(imageCounter[i], xCounter[i], yCounter[i], currFrameCounter[i]);
}

void TRanch_FarmTool::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1 || ranch_LevUtama.isDrawDialogPanel == 1) return;
  // An empty fodder button ignores the mouse entirely, as do all buttons while a sale dialog is
  // open.
  if (maxItem > 0 && jmlItem <= 0) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", tipe);
  // The click fires only when the left button's hit comes while isDiklik is set by the button
  // being held over it; leaving the button clears it.
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!(inpMouseHit(MOUSE_LEFT) && isDiklik == 1)) return;
  isDiklik = 0;
  sndPlaySound(soundTake, sfxChannelCommon);
  // The tool's code and slot go to the farmer, who takes or puts back what the button gives.
  farmerAnim.takeOrPutBack(tipe, noUrut);
}

void refreshRanchFarmTool() {
  for (auto t : ranch_FarmTool_List) {
    // The shearing (684) and milking (686) tools are shown and marked sold only once their pen's
    // third unlock is bought; every other tool only recounts its stock.
    if (t->tipe == 684) {
      t->soldState = isBought(arrSheepfoldUnlock[2]) ? MARK_BOUGHT : 0;
      t->isDraw = t->soldState == MARK_BOUGHT ? 1 : 0;
    } else if (t->tipe == 686) {
      t->soldState = isBought(arrCowhouseUnlock[2]) ? MARK_BOUGHT : 0;
      t->isDraw = t->soldState == MARK_BOUGHT ? 1 : 0;
    } else {
      t->updateJmlItem();
    }
  }
}

// --- bottom buttons ---------------------------------------------------------------------------

std::shared_ptr<TRanch_BtnPanelBawah> TRanch_BtnPanelBawah::Generate(int tipe) {
  auto b = std::make_shared<TRanch_BtnPanelBawah>();
  b->tipe = tipe;
  const TRanch_LevUtama& u = ranch_LevUtama;
  const float pw = static_cast<float>(imgWidth(u.imagePnlBawah));
  switch (tipe) {
    case 1:
      b->image = ranchPicture("./images//garden/garden_btnMenu.png", 139, 44, 2);
      // Menu stands 41 px in from the bottom panel's left edge, the shop 198 px further right, and
      // the next-place button 178 px in from the right edge.
      b->x = static_cast<int>(u.xPnlBawah - pw / 2.0f + 41);
      b->y = static_cast<int>(u.yPnlBawah + 2);
      break;
    case 2:
      b->image = ranchPicture("./images//garden/garden_btnShop.png", 139, 44, 2);
      b->x = static_cast<int>(u.xPnlBawah - pw / 2.0f + 41 + 198);
      b->y = static_cast<int>(u.yPnlBawah + 2);
      break;
    default:
      b->image = nextPlacePicture(currLevelName);
      b->x = static_cast<int>(u.xPnlBawah + pw / 2.0f - 178);
      b->y = static_cast<int>(u.yPnlBawah + 3);
      break;
  }
  // The garden shares these pictures and hangs them from the corner too;
  // set it here so the scene that loaded them first does not decide.
  if (b->image) imgSetHandle(b->image, 0, 0);
  // The pen's panel is lower than the garden's: keep the button on it.
  const float panelBottom = u.yPnlBawah + static_cast<float>(imgHeight(u.imagePnlBawah)) / 2.0f;
  // The handle is the corner, so y is the top: it is lowered no further than keeps the button's
  // bottom 2 px above the panel's bottom.
  b->y = std::min(b->y, static_cast<int>(panelBottom) - imgHeight(b->image) - 2);
  ranch_BtnPanelBawah_List.addLast(b);
  return b;
}

void TRanch_BtnPanelBawah::update() { draw(); }

void TRanch_BtnPanelBawah::draw() {
  if (isDraw == 1) gfxDrawImage(image, static_cast<float>(x), static_cast<float>(y), currFrame);
}

void TRanch_BtnPanelBawah::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1 || ranch_LevUtama.isDrawDialogPanel == 1) return;
  if (!buttonClicked(*this, probe, static_cast<float>(x), static_cast<float>(y))) return;
  switch (tipe) {
    // 1 opens the pause panel, 2 the shop, and any other type goes to the next place.
    case 1: bgPanelInGame.kontrolPanel(1); break;
    case 2: setMenuShopAktif(1); break;
    default: {
      const int scene = currLevelName;
      const int place = nextPlace(scene);
      if (place != 0) {
        // Saving and the scene change happen only when there is a next place; the sounds are
        // stopped either way, and TRanch_LevUtama::update restarts the ambient one later.
        saveRanch(2);
        GetIsLoadGarden(place);
      }
      ranch_LevUtama.stopKanalSFX();
      for (auto a : ranch_TernakAnim_List) a->stopKanalSFX();
      if (place != 0) gameFlow.gotoScene(place);
      break;
    }
  }
}

// --- capacity, animals, lists -------------------------------------------------------------------

void setRanchCapacity() {
  // An unknown scene has capacity 0; a pen not enlarged (owned or not) gets its openSlots, e.g.
  // the henhouse 4, then its full 8.
  auto capacity = [](int scene) {
    const RanchPenRow* pen = ranchPen(scene);
    return pen ? (penEnlarged(scene) ? pen->slotCount : pen->openSlots) : 0;
  };
  maxSheep = capacity(LEV_RANCH_SHEEPFOLD);
  maxCow = capacity(LEV_RANCH_COWHOUSE);
  maxChicken = capacity(LEV_RANCH_HENHOUSE);
}

void enlargeRanch(int mode) {
  setRanchCapacity();
  // Mode 2 also reloads the enlarged pictures; any other mode only recomputes capacities.
  if (mode != 2) return;
  const int scene = currLevelName;
  TRanch_LevUtama& u = ranch_LevUtama;
  u.ImageKontrol(isWideScreen == 1 ? 4 : 2, scene, "LOAD");
  imageBGCurrent = u.imageBG;
  for (auto b : ranch_BtnPanelBawah_List)
    if (b->tipe == 3) {
      // The next-place picture is hung from its corner again, since a freshly loaded picture comes
      // back centred.
      b->image = nextPlacePicture(scene);
      imgSetHandle(b->image, 0, 0);
    }
}

void spawnRanchAnimals() {
  const RanchPenRow* pen = ranchPen(currLevelName);
  if (!pen) return;
  // Owned counts come from stock index 0 of the pen's kind; the henhouse is taken as the default
  // kind.
  const int owned = pen->animal == 1511   ? guardedValue(arrStockSheep[0])
                    : pen->animal == 1522 ? guardedValue(arrStockCow[0])
                                          : guardedValue(arrStockChicken[0]);
  const int capacity = pen->animal == 1511 ? maxSheep : pen->animal == 1522 ? maxCow : maxChicken;
  const int* flags = pen->animal == 1511 ? arrSlotSheep : pen->animal == 1522 ? arrSlotCow : arrSlotChicken;
  // Only the first min(capacity, slotCount) slots are offered, scanned in table order for the
  // first free flag.
  const int slots = std::min(capacity, pen->slotCount);
  // Ends when the list reaches the owned count, when no slot is free, or when Generate fails; the
  // two breaks keep a full pen from looping forever.
  while (ranch_TernakAnim_List.count() < owned) {
    int free = -1;
    for (int i = 0; i < slots && free < 0; ++i)
      if (flags[i] == 0) free = i;
    if (free < 0) break;
    if (!TRanch_TernakAnim::Generate(pen->animal, pen->slots[free].slot)) break;
  }
}

void clearRanchLists() {
  ranch_LevUtama.stopKanalSFX();
  ranch_BtnPanelBawah_List.clear();
  ranch_FarmTool_List.clear();
  // Emptying the scene is no sale: the animals stay owned.
  for (auto a : ranch_TernakAnim_List) a->removeFromPen();
  ranch_TernakAnim_List.clear();
  ranch_Fodder_List.clear();
  ranch_Product_List.clear();
}

// --- set-up and frame ---------------------------------------------------------------------------

void initRanchScene() {
  const int scene = currLevelName;
  // Capacities and slot flags go back to full and free, and every scene's lists are emptied before
  // the pen is built.
  isBattleStop = 1;
  isTutorActive = 0;
  maxSheep = 6;
  maxCow = 4;
  maxChicken = 8;
  std::fill(std::begin(arrSlotSheep), std::end(arrSlotSheep), 0);
  std::fill(std::begin(arrSlotCow), std::end(arrSlotCow), 0);
  std::fill(std::begin(arrSlotChicken), std::end(arrSlotChicken), 0);
  clearBattleLists();
  clearGardenLists();
  clearRanchLists();
  ballonTextPlant_List.clear();
  generateMenuShop();
  mouseTester.x = mouseTester.y = 0;
  // The panel starts at the wide-screen offset, so every slot X shifts with it.
  ranch_LevUtama.init(static_cast<float>(wideOffsetX()), 0);
  registerSounding(&ranch_LevUtama, SOUND_ORDER_RANCH_PANEL);
  generateMoneyGame();
  setPosMoneyGame(1);
  farmerAnim.reset();
  TCursorObjek::Generate(0, 0);
  // Game time starts at 6000 and the garden timer is reset.
  waktuGame = lamaGame = 6000;
  garden_TimerGame = TGarden_TimerGame{};
  if (const RanchPenRow* pen = ranchPen(scene))
    for (int i = 0; i < pen->slotCount; ++i) TRanch_Fodder::Generate(pen->trough, pen->slots[i].slot);
  // Saved state loads before the tools recount and the animals spawn, so both see the saved stock
  // and slot flags.
  if (isLoadLevel == 1) loadRanchState();
  refreshRanchFarmTool();
  spawnRanchAnimals();
  isLoadLevel = 0;
  isPaused = 0;
  isLoadingLevel = 0;
  // Saved again once set up, then the pen's music starts.
  saveRanch(2);
  playRanchMusic();
}

void playRanchMusic() {
  int music = assetSlotValue(kMusicSlot);
  // The music is loaded here if UNLOAD or another scene has freed it.
  if (!music) music = loadAssetRow(AssetRow{kMusicPath, kMusicSlot, 0, 0, 0, SND_LOOP});
  // The channel stops before the volume and the new sound, so music from the scene before does not
  // continue.
  sndStopChannel(bgmChannel);
  sndSetChannelVolume(bgmChannel, volumeBGM);
  if (music) sndPlaySound(music, bgmChannel);
}

namespace ranch_scene {
// Rows of the pen as drawn, back to front.
constexpr int kSheepOrder[] = {1, 4, 2, 5, 3, 6};
constexpr int kCowOrder[] = {1, 4, 2, 5};
constexpr int kHenOrder[] = {1, 5, 7, 3, 2, 6, 8, 4};
// Each slot in turn scans the whole list, so animals are drawn row by row from the back and the
// front rows cover those behind; an animal whose noUrut is not in the order is never drawn.
template <size_t N>
void animalsInOrder(const int (&order)[N]) {
  for (int slot : order)
    for (auto a : ranch_TernakAnim_List)
      if (a->noUrut == slot) {
        // While paused animals are only drawn, so their state stands still.
        if (isPaused == 1) a->draw();
        else a->update();
      }
}
}  // namespace ranch_scene

// Drawing order sets the layers: backdrop, tools, bottom buttons, money, troughs, animals,
// balloons, task list, then each animal's sale dialog over everything.
void updateRanchScene() {
  gfxClearScreen();
  garden_TimerGame.update();
  ranch_LevUtama.update();
  for (auto t : ranch_FarmTool_List) t->update();
  for (auto b : ranch_BtnPanelBawah_List) b->update();
  updateMoneyGame();
  for (auto f : ranch_Fodder_List) f->update();
  switch (currLevelName) {
    case LEV_RANCH_SHEEPFOLD: animalsInOrder(kSheepOrder); break;
    case LEV_RANCH_COWHOUSE: animalsInOrder(kCowOrder); break;
    default: animalsInOrder(kHenOrder); break;
  }
  for (auto b : ballonTextPlant_List) b->update();
  ranch_LevUtama.drawList();
  // Dialogs are drawn after the task list so that an open dialog lies on top.
  for (auto a : ranch_TernakAnim_List) a->drawDialogPanel();
  endFarmSceneFrame();
}
