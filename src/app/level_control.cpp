// Scene switching: validating a request, entering a scene with its assets,
// releasing everything when a scene is left, the field backgrounds of the
// season, the restart and the return to the main menu.
#include "app/level_control.h"

#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/obstacles.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/panels/weather.h"
#include "battle/plants/frozen_effect.h"
#include "farm/garden_scene.h"
#include "farm/ranch_scene.h"
#include "frontend/guide_book.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel_frame.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/shop_main.h"

int firstEntryMark = -25;

namespace {

void release(int& handle) {
  if (handle != 0) rtReleaseHandle(handle);
  handle = 0;
}

// The field's pictures of a background set; '@' in a path stands for the
// set's name ("1" to "4", "5_1", ...).
constexpr AssetRow kFieldSet[] = {
    {"./images//utama/bg_tengah@.jpg", "imageBGDefault", 0, 0, 0, IMG_FILTERED},
    {"./images//utama/bg_kanan@.jpg", "imageBGRight", 0, 0, 0, IMG_FILTERED},
    {"./images//utama/bg_kiri@.jpg", "imageBGLeft", 0, 0, 0, IMG_FILTERED},
    {"./images//utama/bg_kiri_layerAtas@.png", "imageBGLayerTop", 0, 0, 0, IMG_FILTERED},
    {"./images//interface/panelBawah@.png", "imagePanelBottom", 0, 0, 0, IMG_FILTERED},
};
constexpr AssetRow kBoarStartMark{"./images//utama/bg_boar_startmark.png", "imageBoarStartMark", 0, 0, 0,
                                  IMG_FILTERED};

std::string withSet(std::string_view path, const std::string& set) {
  std::string p(path);
  size_t at = p.find('@');
  return at == std::string::npos ? p : p.replace(at, 1, set);
}

// The banner a fresh start (or a restart) of the level shows.
void startBanner() {
  using gamerules::Banner;
  const gamerules::GameRow& row = playingRow();
  if (row.story && currLevel == 5 && currSublevel == 10) cutScene.Init("BOSS_COMING");
  else if (row.banner == Banner::EXTRA_GAME) cutScene.Init("EXT");
  else if (row.banner == Banner::SPECIAL_GAME) cutScene.Init("SPC");
  else if (row.banner == Banner::FIRST_LEVEL && currSublevel == 1) cutScene.Init("OTHER");
}

// Nothing of the battle stays open over the next field.
void closeBattlePanels() {
  bgPanelInGame.close();
  bgPanelMenuOption.isMuncul = 0;
  bgStatistik.isMuncul = 0;
  newItem.isDraw = 0;
  closePanelPilihSenjata();
}

// The season-5 sets by level (levels 1-10) in the story and the extra and
// special games.
constexpr const char* kSeason5Sets[10] = {"5_1", "2", "3", "4", "5_5", "5_6", "5_7", "5_8", "4", "4"};

}  // namespace

int validateScene(int request) {
  switch (request) {
    case LEV_SPLASH:
    case LEV_MAINMENU: return LEV_MAINMENU;
    case LEV_UTAMA:
    case LEV_GARDEN:
    case LEV_RANCH_SHEEPFOLD:
    case LEV_RANCH_COWHOUSE:
    case LEV_RANCH_HENHOUSE: return request;
    default: return SCENE_NONE;
  }
}

void enterScene(int scene) {
  currLevelName = scene;
  if (scene == LEV_MAINMENU) {
    if (firstEntryMark == 0) {
      if (bgmMain == 0) bgmMain = sndLoadSound("./sounds//bgm/backsound_main.ogg", SND_LOOP);
      ImageKontrolBgUtama(AssetAction::Load);
      // The splash is over for good: its pictures go (the publisher logo's
      // side parts too, nothing shows them again).
      release(imageWhiteBG);
      release(imageMakerLogo);
      release(imagePublisherLogo);
      release(imagePublisherLogoLeft);
      release(imagePublisherLogoRight);
      rtCollectGarbage();
      bgLoadingScreen.isLoadingAssetFirstRT = 1;
    }
    ImageKontrolMainMenu(AssetAction::Load);
    sndPlaySound(bgmMain, bgmChannel);
  } else if (scene == LEV_UTAMA) {
    boundLevelPosition();
    resumeState = 2;
    ImageKontrolBgUtama(AssetAction::Load);
    getIsLoadLevelFlag();
    getLevelStars();
    if (isLoadLevel == 1) {
      isLoadingLevel = 1;
      resetLevel(currLevel, currSublevel);
      // A save that could not be restored left a fresh level behind.
      if (isLoadLevel == 1) {
        startTutor();
        isPaused = 0;
      } else {
        startBanner();
      }
      isLoadingLevel = 0;
    } else {
      isLoadingLevel = 0;
      resetLevel(currLevel, currSublevel);
      startBanner();
    }
  } else if (scene == LEV_GARDEN) {
    resumeState = 2;
    isLoadingLevel = isLoadLevel == 1 ? 1 : 0;
    initGardenScene();
  } else if (scene == LEV_RANCH_SHEEPFOLD || scene == LEV_RANCH_COWHOUSE || scene == LEV_RANCH_HENHOUSE) {
    resumeState = 2;
    isLoadingLevel = isLoadLevel == 1 ? 1 : 0;
    initRanchScene();
  }
  if (scene != LEV_MAINMENU) ImageKontrolMainMenu(AssetAction::Unload);
  if (firstEntryMark == 0) {
    firstEntryMark = -25;
  } else if (bgLoadingScreen.counterLoading < 100) {
    pendingLevelName = scene;
    currLevelName = LEV_LOADING;
  }
}

void gotoScene(int scene) {
  int v = validateScene(scene);
  if (v != SCENE_NONE) enterScene(v);
}

void continueLevel(int kind) {
  int v = SCENE_NONE;
  if (kind == CONTINUE_NEXT) {
    boundLevelPosition();
    v = validateScene(advanceLevel(currLevel, currSublevel, resumeLevelName, resumeState));
  } else if (kind == CONTINUE_RESUME) {
    if (currLevelName == LEV_MAINMENU) {
      loadBGM(AssetAction::Unload);
      v = validateScene(resumeLevelName);
    } else {
      v = validateScene(currLevelName);
    }
  }
  if (v != SCENE_NONE) enterScene(v);
}

void unloadAllAssets() {
  UnloadAllMusuh();
  UnloadAllTanaman();
  UnloadAllSenjata();
  UnloadBallonText();
  unloadTutorAssets();
  ImageKontrolAnimTextPlay(AssetAction::Unload);
  ImageKontrolGarden(AssetAction::Unload);
  ImageKontrolRanch(AssetAction::Unload);
  TBgPanelMenuShop_Main::ImageKontrol(shopLayoutKind(), "UNLOAD");
  ImageKontrolCutScene(AssetAction::Unload);
  ImageKontrolPanelGameOver(AssetAction::Unload);
  ImageKontrolGuideBook(AssetAction::Unload);
  setSelectionPanelAktif(2);
  ImageKontrolNewItem(AssetAction::Unload);
  ImageKontrolWaterCan(AssetAction::Unload);
  ImageKontrolFarmTools(AssetAction::Unload);
  ImageKontrolObstacles(AssetAction::Unload);
  ImageKontrolSnow(AssetAction::Unload);
  ImageKontrolRain(AssetAction::Unload);
  ImageKontrolDisturber(AssetAction::Unload);
  ImageKontrolCatapult(AssetAction::Unload);
  ImageKontrolBarnButton(AssetAction::Unload);
  ImageKontrolBtnBoar(AssetAction::Unload);
  ImageKontrolJackpot(AssetAction::Unload);
  ImageKontrolHammer(AssetAction::Unload);
  ImageKontrolTreasureChest(AssetAction::Unload);
  if (currLevelName == LEV_UTAMA) {
    ImageKontrolBgUtama(AssetAction::Unload);
    ImageKontrolMainMenu(AssetAction::Unload);
  }
}

void forEachFieldSetRow(const std::function<void(const AssetRow&)>& fn) {
  std::vector<std::string> sets = {"1", "2", "3", "4", "5_8"};
  sets.insert(sets.end(), std::begin(kSeason5Sets), std::end(kSeason5Sets));
  for (const auto& set : sets)
    for (const auto& r : kFieldSet) {
      for (const char* harvest : {"", "_6x6"}) {
        if (*harvest && (set.size() != 1 || r.slot != "imageBGDefault")) continue;
        AssetRow row = r;
        const std::string path = withSet(r.path, set + harvest);
        row.path = path;
        fn(row);
      }
    }
  fn(kBoarStartMark);
}

std::string backgroundSetName() {
  if (currLevel >= 1 && currLevel <= 4) return std::to_string(currLevel);
  if (currLevel != 5) return "";
  const gamerules::GameRow& row = playingRow();
  if (!row.season5ByLevel) return "4";
  if (*row.background && currSublevel == row.level) return row.background;
  if (currSublevel < 1 || currSublevel > 10) return "4";
  return kSeason5Sets[currSublevel - 1];
}

void ImageKontrolBgUtama(AssetAction mode) {
  // Unload first: a slot start-up or an earlier season filled is emptied
  // before it is filled again.
  bool current = imageBGCurrent == imageBGDefault;
  for (const auto& r : kFieldSet) releaseAssetRow(r);
  if (current) imageBGCurrent = 0;
  releaseAssetRow(kBoarStartMark);
  // The frozen overlay's picture has one owner, the weapon loader (its
  // Watermelon Frozen set); releasing it here too would leave that set
  // marked loaded with its picture gone.
  loadBGM(AssetAction::Unload);
  rtCollectGarbage();
  if (mode == AssetAction::Unload) return;

  std::string set = backgroundSetName();
  if (set.empty()) return;
  // The harvest mode's field has a middle of its own (6 x 6).
  bool harvestMiddle = playingRow().middle6x6 && set.size() == 1;
  for (const auto& r : kFieldSet) {
    AssetRow row = r;
    const std::string path = withSet(r.path, set + (harvestMiddle && r.slot == "imageBGDefault" ? "_6x6" : ""));
    row.path = path;
    loadAssetRow(row);
  }
  imageBGCurrent = imageBGDefault;
  if (imageBGLayerTop) imgSetHandle(imageBGLayerTop, 0.0f, static_cast<float>(imgHeight(imageBGLayerTop)));
  generateTutorAddOn();
  if (playingRow().piece == gamerules::Piece::BOAR_BUTTONS) {
    loadAssetRow(kBoarStartMark);
    if (imageBoarStartMark) imgMidHandle(imageBoarStartMark);
  }
}

void returnToMainMenu() {
  int left = loadingFromScene;
  currLevelName = LEV_MAINMENU;
  closeBattlePanels();
  ImageKontrolMainMenu(AssetAction::Load);
  if (isBackToSelectionPanel == 0) sndPlaySound(bgmMain, bgmChannel);
  resetLevel(currLevel, currSublevel);
  startTutor();
  buildBattleGrid();
  unloadAllAssets();
  // Coming from a battle by a path that kept its backgrounds (the
  // statistics' main-menu button): the menu does not draw them.
  if (left == LEV_UTAMA) ImageKontrolBgUtama(AssetAction::Unload);
  isGuideEnabled = isGuideEnabledDefault;
  gameTitle.levelSelected = 0;
  gameTitle.counterLoad = 0;
  changeStateAllMainMenuEnt(0);
  isLevelBySelectionMenu = 0;
  currGameMode = MODE_NONE;
  if (bgLoadingScreen.counterLoading < 100) {
    pendingLevelName = LEV_MAINMENU;
    currLevelName = LEV_LOADING;
  }
}

void restartLevel() {
  if (currLevelName != LEV_UTAMA) return;
  sndStopChannel(bgmChannel);
  stopAllSFX();
  updateLoadingScreen();
  isRestartLevel = 0;
  isLoadLevel = 0;
  SetIsLoadLevel();
  isLoadingLevel = 0;
  resetLevel(currLevel, currSublevel);
  closeBattlePanels();
  generateTutorAddOn();
  startBanner();
  saveDataPlayer();
}
