// The title and the main menu scene.
#include "frontend/main_menu.h"

#include "frontend/loading_screen.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/game_state.h"
#include "shell/level_control.h"
#include "shell/pending.h"
#include "shell/sound_control.h"

TGameTitle gameTitle;
TList<TBtnMenuUtama> btnMenuUtama_List;
void TBtnMenuUtama::cekMouseEvent(const TMouseTester&) { PENDING("main-menu buttons"); }

void updateMainMenuScene() {
  // The first entry runs the start-up loading inside this scene.
  if (bgLoadingScreen.counterLoading < 101 && bgLoadingScreen.isLoadingAssetFirstRT == 1) {
    updateLoadingScreen();
    return;
  }
  PENDING("title and main menu");
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}

void ImageKontrolMainMenu(AssetAction command) {
  PENDING("main-menu pictures: buttons, badges and boxes refreshed");
  if (command == AssetAction::Load) {
    loadLoadingList('A');
    if (bgmMain == 0) bgmMain = sndLoadSound("./sounds//bgm/backsound_main.ogg", SND_LOOP);
  } else if (command == AssetAction::Unload) {
    releaseLoadingList('A');
    for (int* h : {&bgmMain, &soundTitle_farrowfield, &soundCollector_movement}) {
      if (*h != 0) rtReleaseHandle(*h);
      *h = 0;
    }
    rtCollectGarbage();
  }
}

void TGameTitle::Init() {
  PENDING("title");
  stepAnim = 1;
  counterLoad = 0;
  levelSelected = 0;
}

void startLevelFromMenu() {
  GetIsLoadLevel();
  if (resumeState == 3 || (resumeState == 1 && currLevel == 1 && resumeLevelName == 2))
    continueLevel(CONTINUE_NEXT);
  else if (resumeState == 2)
    continueLevel(CONTINUE_RESUME);
}

void generateMainMenuEnt() { PENDING("main-menu scenery"); }
void generateToolTipsBtnMenuUtama() { PENDING("main-menu tooltip"); }
void generateBtnMenuUtama() { PENDING("main-menu buttons"); }
void changeStateAllMainMenuEnt(int) { PENDING("main-menu scenery"); }
