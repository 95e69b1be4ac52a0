// Start-up, the main loop with its scene dispatch and the battle frame, and
// what happens when the player leaves.
#include "app/main_loop.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "app/input_dispatch.h"
#include "app/level_control.h"
#include "app/save_notice.h"
#include "app/splash.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/battle_music.h"
#include "battle/control/boar_mania.h"
#include "battle/control/defenders.h"
#include "battle/control/disturbers.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_timer.h"
#include "battle/control/powers.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/panels/weather.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/frozen_effect.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "demo/new_item_demo.h"
#include "farm/garden_crops.h"
#include "farm/garden_scene.h"
#include "farm/ranch_scene.h"
#include "frontend/guide_book.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel_frame.h"
#include "shop/bio_book.h"
#include "shop/shop_main.h"
#include "shop/trophy_room.h"
#include "persist/options.h"
#include "persist/profile.h"
#include "persist/save_folder.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/sys.h"
#include "shell/asset_loaders.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/sprites.h"
#include "shell/startup_assets.h"

namespace {

void plainFrame() {
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}

// Tutorial steps keep parts of the field alive while the rest stands still.
void tutorialStepObjects() {
  if (isTutorActive != 1) return;
  if (currGameMode == MODE_BATTLE && currLevel == 1) {
    if (currSublevel == 1 || currSublevel == 2) {
      placeMarker.draw();
      for (auto d : defender_List) d->update();
      for (auto p : plantAnim_List) p->update();
      for (auto b : ballonTextPlant_List) b->update();
      for (auto f : animPanenBuah_List) f->update();
    }
    if (currSublevel == 2 || currSublevel == 7) {
      for (auto e : enemyAnim_List) e->draw();
      for (auto t : trapAnim_List) t->draw();
      for (auto fx : effEnemy_List) fx->draw();
      for (auto w : ninjaWeapon_List) w->draw();
    }
    if (currSublevel == 3) {
      for (auto e : enemyAnim_List) e->update();
      for (auto p : powerAnim_List) p->update();
      for (auto d : itemDrop_List) d->update();
    }
    if (currSublevel == 7)
      for (auto t : animFarmTool_List) t->update();
  } else if (playingRow().piece == gamerules::Piece::HAMMER) {
    for (auto e : enemyAnim_List) e->update();
    for (auto hm : animHammerExtra_List)
      if (hm->noBaris == 0) hm->update();
  }
}

bool tutorArrowLevel() {
  if (currGameMode == MODE_BATTLE) {
    static const int kLevels[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 7}, {2, 1},
                                     {5, 5}, {3, 1}, {4, 1}, {5, 1}};
    for (auto& l : kLevels)
      if (currLevel == l[0] && currSublevel == l[1]) return true;
    return false;
  }
  return playingRow().tutorial != gamerules::Tutorial::NONE;
}

void playFrame() {
  if (bgPanelInGame.counterPause > 0) {
    gfxClearScreen();
    gfxDrawImage(imageBGCurrent, xBGBattle, 0);
    if (isWideScreen == 1) {
      gfxDrawImage(imageBGRight, xBGBattleRight, 0);
      gfxDrawImage(imageBGLeft, xBGBattleLeft, 0);
    }
    if (playingRow().piece == gamerules::Piece::BOAR_BUTTONS)
      gfxDrawImage(imageBoarStartMark, xBGBattle + static_cast<float>(imgWidth(imageBGCurrent)) - 110.0f,
                   static_cast<float>(imgHeight(imageBGCurrent)) / 2.0f + 48.5f);
    if (levelHasTutorAddOn()) tutor_AddOn.update();
    drawPanelUtama("ATAS");
    tutorialStepObjects();

    bool stepActive = isTutorActive == 1;
    if (isPaused == 1 || isBattleStop == 1 || stepActive) {
      if (!(stepActive && currLevel == 1 && (currSublevel == 1 || currSublevel == 2))) {
        if (isFinalBossLevel()) drawBattleObjects_5_10();
        else drawBattleObjects();
      }
    } else {
      updateEnemySpawn();
      if (isFinalBossLevel()) updateBattleObjects_5_10();
      else updateBattleObjects();
    }
    updateWeather();
    drawPanelUtama("BAWAH");
    frozenMaskedEffect.update();
    if (tutorArrowLevel()) {
      if (isTutorActive == 1) {
        if (isBattleStop == 1 || isPaused == 1) tutor_AnimPanah.draw();
        else tutor_AnimPanah.update();
      }
      if (currGameMode == MODE_BATTLE && currLevel == 1 &&
          (currSublevel == 1 || currSublevel == 2 || currSublevel == 3 || currSublevel == 7))
        tutor_AnimPanah.update2();
    }
    newItem.update();
  }
  drawPanelInGame();
  updatePanelMenuOption();
  updatePanelPilihSenjata();
  updateStatistik();
  animTextPlay.update();
  // The weapon-choice panel runs the book itself while it shows.
  if (isGuideEnabled == 1 && bgPanelPilihSenjata.isMuncul != 1) updateGuideBook();
  if (isBattleStop == 0) {
    cekMouseAll();
    cekHotKey();
    if (isPaused == 0) {
      if (isFinalBossLevel()) checkLevelWon_5_10();
      else checkLevelWon();
      updateBGM();
    }
  }
  cutScene.updateTeaser();
  ReleaseAssetUnUsedMusuh();
  mouseTester.draw();
  if (isBattleStop == 1) bgPanelGameOver.updateBGHitam();
  if (GetActiveWindow() == 0) bgPanelInGame.counterPause = bgPanelInGame.counterPauseTime;
  sysDelay(55);
  gfxFlip(1);
}

void gameOverFrame() {
  switch (gameOverFrameKind()) {
    case GameOverFrame::Pan: updateGameOverPan(); break;
    case GameOverFrame::NoPan: updateGameOverNoPan(); break;
    case GameOverFrame::Boss: updateGameOverBoss(); break;
  }
}

void battleFrame() {
  if (cutScene.isMuncul == 1) {
    updateCutScene();
  } else if (isBattleStop == 1 && isBattlePrepare == 1) {
    if (totalEnemyLeft < 1 || enemyAnimPreview_List.empty()) updateBattlePreparation();
    else updateBattlePreparationPan();
  } else if (isBattleStop == 0 && isBattlePrepare == 0) {
    playFrame();
  } else if (isBattleStop == 1 && isBattlePrepare == 0) {
    gameOverFrame();
  } else {
    plainFrame();   // (0, 1) never occurs; keep the pace if it does
  }
  if (isRestartLevel == 1) restartLevel();
}

bool g_started = false;
bool g_refused = false;

bool g_platformUp = false;

constexpr const char* kAlreadyRunning = "Farrowfield is already running with this save folder";

bool g_shutdownBegun = false;

// A fault nothing below caught (out of memory, a thread the system would
// not make, anything thrown): said on standard error, by a line that needs
// no memory of its own when even that fails, then the exit save where the
// game's state can still make it. The exit status.
int endOnFault(const char* what) {
  constexpr int kFaultStatus = 3;
  constexpr const char* kEnds = "; the game ends, saving what it can.";
  try {
    sysErrorPrint(std::string("Farrowfield: ") + what + kEnds);
  } catch (...) {
    std::fprintf(stderr, "Farrowfield: %s%s\n", what, kEnds);
  }
  // A fault in the end itself is not run into twice.
  if (g_shutdownBegun) {
    std::fputs("Farrowfield: the exit save could not be made.\n", stderr);
    return kFaultStatus;
  }
  try {
    gameShutdown();
  } catch (...) {
    std::fputs("Farrowfield: the exit save could not be made.\n", stderr);
  }
  return kFaultStatus;
}

// Runs `part` (the start-up, the loop): whatever it throws ends the game
// through endOnFault, never as an uncaught failure.
template <typename Part>
int guarded(Part part) {
  try {
    return part();
  } catch (const std::bad_alloc&) {
    return endOnFault("out of memory");
  } catch (const std::exception& e) {
    char what[256];
    std::snprintf(what, sizeof what, "unexpected fault (%s)", e.what());
    return endOnFault(what);
  } catch (...) {
    return endOnFault("unexpected fault");
  }
}

// The calls the scenes below make up into the app.
void installGameFlow() {
  gameFlow = GameFlow{
      .gotoScene = gotoScene,
      .continueLevel = continueLevel,
      .returnToMainMenu = returnToMainMenu,
      .unloadAllAssets = unloadAllAssets,
      .advanceLevel = advanceLevel,
      .checkModeCompleted = checkModeCompleted,
      .setLevelWon = setLevelWon,
      .finishMode = finishMode,
      .goToNextLevel = goToNextLevel,
      .mouseInput = cekMouseAll,
      .hotKeys = cekHotKey,
      .leaveToMainMenu =
          [] {
            gameTitle.levelSelected = LEV_MAINMENU;
            goToLoadingScreen(3, currLevelName);
          },
      .showOptions = showPanelMenuOption,
      .savePlace =
          [] {
            if (currLevelName == LEV_GARDEN) saveGarden(1);
            else saveRanch(1);
          },
      .openBioBookOnBoar = openBioBookOnBoar,
      .openBioBookOnWeapons =
          [] {
            generateBioBook();
            setBioBookAktif(1);
            showBioBookPage(BIO_PAGE_WEAPON);
          },
      .bioBookShows = [] { return bgBioBook_Plant.isBioBookAktif == 1; },
      .bioBookFrame = updateBioBook,
      .openGuideBook =
          [] {
            generateGuideBook();
            tampilGuideBook(1);
          },
      .guideBookFrame = updateGuideBook,
      .checkTrophy = cekTrophyUnlocked,
      .refreshMainMenu = [] { ImageKontrolMainMenu(AssetAction::Load); },
      .menuPanelShows =
          [] {
            return bgSelectionPanel.isMuncul == 1 || bgSelectionPanel.isSelectionPanelAktif == 1 ||
                   bgPanelMenuShop_Main.isShopAktif == 1 || bgTrophyRoom.isTrophyRoomAktif == 1;
          },
  };
  installGardenSide();
}

}  // namespace

GameOverFrame gameOverFrameKind() {
  switch (playingRow().gameOverPan) {
    case gamerules::GameOverPan::ALWAYS: return GameOverFrame::Pan;
    case gamerules::GameOverPan::NEVER: return GameOverFrame::NoPan;
    case gamerules::GameOverPan::UNLESS_RUN_OUT:
      return timerGame.isRunOut != 1 ? GameOverFrame::Pan : GameOverFrame::NoPan;
    case gamerules::GameOverPan::BY_CLOCK_AND_BOSS: break;
  }
  if (shipEnemyBoss.isPlayAnimGameOver == 0 && timerGame.timerPPU_counter != 0) return GameOverFrame::Pan;
  if (timerGame.isTimerPPU_On == 1 && timerGame.timerPPU_counter == 0) return GameOverFrame::NoPan;
  return GameOverFrame::Boss;
}

void gameStartup() {
  g_shutdownBegun = false;
  installGameFlow();
  if (sysUserDataFolder().empty()) {
    // Without a home for the saves we would write to the file-system root.
    sysErrorPrint("Farrowfield: neither XDG_DATA_HOME nor HOME is set to a folder other than "
                  "the file-system root; there is no place for the save files, so the game will "
                  "not start.");
    g_refused = true;
    return;
  }
  if (!fsDirExists("./images")) {
    // Started from another folder: a black window, and the option file and
    // "./setting/" would be made where they do not belong.
    sysErrorPrint("images/ not found: start the game from its folder, or use ./run.sh");
    g_refused = true;
    return;
  }
  // One copy at a time on a save folder: two would each write whole files
  // from what they hold, and undo each other's progress. Taken before any
  // save is read; a copy that finds it taken ends having written nothing.
  switch (holdSaveFolder()) {
    case SaveFolderHold::Taken: break;
    case SaveFolderHold::Held:
      sysErrorPrint(std::string(kAlreadyRunning) + " (" + SAVEPATH + "): this copy ends and writes nothing.");
      sysAlert("Farrowfield", kAlreadyRunning);
      g_refused = true;
      return;
    case SaveFolderHold::Unlocked:
      // Told on screen as well, for as long as it stands (save_notice).
      sysErrorPrint("Cannot hold the save folder's lock => " + SAVEPATH +
                    " (a second copy of the game would not be stopped)");
      break;
  }
  // A mistyped loader table would load single pictures in place of strips.
  if (auto faults = loaderTableFaults(); !faults.empty()) {
    for (const auto& f : faults) std::fprintf(stderr, "Farrowfield: asset table: %s\n", f.c_str());
    g_refused = true;
    return;
  }
  platformInit();
  g_platformUp = true;
  sysAppTitle("Farrowfield");
  isGuideEnabledDefault = isGuideEnabled;
  loadOptionBasic();
  setScreenMode();
  gfxOpenGraphics(screenWidth, screenHeight, 32, 60);
  gfxSetBlend(BLEND_ALPHA);
  gfxSetFrameOverlay(drawSaveFailureNotice);
  sysSeedRandom(static_cast<int>(sysMillisecs()));

  createSharedSprites();
  frozenMaskedEffect = TFrozenMaskedEffect{};
  hookBagTrapAssets();
  hookBoarButtonAssets();
  hookTreasureChestAssets();
  createJackpotMachine();
  hookEnemyAssets();
  hookEnemyWeaponAssets();
  hookDisturberAssets();
  loadStartupPictures();
  buildBattleGrid();
  initSavePath();
  setStartProfileValues();   // the profile's arrays as the game starts them
  buildDemoGrid();
  hookNewItemDemoAssets();
  allocSharedChannels();
  setupSaveFolder();

  TMouseTester::init();
  initSplashScene();
  generateLoadingScreen();
}

bool gameLoopPass() {
  if (g_refused) return false;
  if (quitRequested == 1) return false;
  if (sysEndRequested()) return false;   // a terminate signal: as a confirmed close, no box
  if (sysAppTerminate() && sysConfirm("Exit Game?")) return false;
  switch (currLevelName) {
    case LEV_SPLASH: updateSplash(); break;
    case LEV_MAINMENU:
      cekBackToSelectionPanel();
      updateMainMenuScene();
      break;
    case LEV_LOADING: updateLoadingScreen(); break;
    case LEV_GARDEN: updateGardenScene(); break;
    case LEV_RANCH_SHEEPFOLD:
    case LEV_RANCH_COWHOUSE:
    case LEV_RANCH_HENHOUSE: updateRanchScene(); break;
    case LEV_UTAMA: battleFrame(); break;
    default: plainFrame(); break;
  }
  return true;
}

int gameShutdown() {
  if (g_refused) return 1;
  g_shutdownBegun = true;
  if (currLevelName == LEV_UTAMA && isBattleStop == 0 && isBattlePrepare == 0 && newItem.isDraw != 1 &&
      bgStatistik.isMuncul != 1 && quitRequested == 0) {
    saveOnQuit();
    sysDebugPrint("Save LEV_UTAMA");
  } else if ((currLevelName == LEV_GARDEN || currLevelName == LEV_RANCH_SHEEPFOLD ||
              currLevelName == LEV_RANCH_COWHOUSE || currLevelName == LEV_RANCH_HENHOUSE) &&
             quitRequested == 0) {
    saveOnQuit();
    sysDebugPrint("Save LEV_GARDEN / LEV_RANCH_SHEEPFOLD / LEV_RANCH_COWHOUSE / LEV_RANCH_HENHOUSE");
  } else {
    sysDebugPrint("NOT KILLED");
  }
  if (g_platformUp) platformShutdown();
  return 0;
}

int gameRun() {
  return guarded([] {
    while (gameLoopPass()) {
    }
    return gameShutdown();
  });
}

int gameMain() {
  if (g_started) return 0;
  g_started = true;
  // A lost display ends the game as a terminate signal does, save and all;
  // a fault in that end is caught there too (it runs inside the display's
  // library, which no exception may cross).
  sysOnDisplayLost([] { return guarded(gameShutdown); });
  const int started = guarded([] {
    gameStartup();
    return 0;
  });
  if (started != 0) return started;
  return gameRun();
}
