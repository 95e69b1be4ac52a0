// The splash scene: a white screen, the publisher logo fading in, a
// cross-fade to the maker logo, the maker logo fading out, then the display
// in the player's chosen mode, the opening video and the main menu.
#include "app/splash.h"

#include "app/level_control.h"
#include "battle/panels/cutscene.h"
#include "frontend/loading_screen.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/sys.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

int splashPhase = 1;
float splashAlpha1 = 0.0f;
float splashAlpha2 = 0.0f;

namespace {

constexpr float kFadeStep = 0.1f;
constexpr int kFrameMs = 150;
constexpr int kPauseMs = 1000;

void drawWhiteBackground() {
  float w = static_cast<float>(wideOffsetX());
  gfxDrawImage(imageWhiteBG, w, 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imageWhiteBG, w - static_cast<float>(imgWidth(imageWhiteBG)), 0);
    gfxDrawImage(imageWhiteBG, static_cast<float>(wideRightX()), 0);
  }
}

void drawPublisherLogo(float alpha) {
  gfxSetAlpha(alpha);
  gfxDrawImage(imagePublisherLogo, static_cast<float>(wideOffsetX()), 0);
  if (isWideScreen == 1) {
    gfxDrawImage(imagePublisherLogoLeft, 0, 0);
    gfxDrawImage(imagePublisherLogoRight, static_cast<float>(wideRightX()), 0);
  }
}

// Centred on the middle part only, also in the wide layout.
void drawMakerLogo(float alpha) {
  if (imageMakerLogo) imgMidHandle(imageMakerLogo);
  gfxSetAlpha(alpha);
  gfxDrawImage(imageMakerLogo,
               static_cast<float>(wideOffsetX()) + static_cast<float>(imgWidth(imageWhiteBG)) / 2.0f,
               static_cast<float>(imgHeight(imageWhiteBG)) / 2.0f);
}

void endFrame() {
  gfxSetAlpha(1.0f);
  gfxFlip(1);
  sysDelay(kFrameMs);
}

}  // namespace

void initSplashScene() {
  currLevelName = LEV_SPLASH;
  splashPhase = 1;
  splashAlpha1 = splashAlpha2 = 0.0f;
  isSplashDone = isOpeningVideoDone = 0;
  applyVolume(volumeBGM, volumeSFX, 1);
  gfxClearScreen();
  drawWhiteBackground();
  gfxFlip(1);
  sysDelay(kPauseMs);
}

void updateSplash() {
  gfxClearScreen();
  if (isSplashDone == 1 && isOpeningVideoDone == 0) {
    playCutSceneVideo(1);
    // Shows while the main menu is prepared.
    bgLoadingScreen.draw();
    gfxFlip(1);
    return;
  }
  if (isSplashDone == 0 && isOpeningVideoDone == 1) {
    firstEntryMark = 0;
    continueLevel(CONTINUE_RESUME);
    return;
  }
  drawWhiteBackground();
  switch (splashPhase) {
    case 1:
      if (splashAlpha1 <= 1.0f) splashAlpha1 += kFadeStep;
      drawPublisherLogo(splashAlpha1);
      endFrame();
      if (splashAlpha1 > 1.0f) {
        splashPhase = 2;
        splashAlpha1 = 1.0f;
        sysDelay(kPauseMs);
      }
      break;
    case 2:
      if (splashAlpha1 >= 0.0f) splashAlpha1 -= kFadeStep;
      if (splashAlpha2 <= 1.0f) splashAlpha2 += kFadeStep;
      drawPublisherLogo(splashAlpha1);
      drawMakerLogo(splashAlpha2);
      endFrame();
      if (splashAlpha1 < 0.0f && splashAlpha2 > 1.0f) {
        splashPhase = 3;
        splashAlpha1 = 1.0f;
        splashAlpha2 = 0.0f;
        sysDelay(kPauseMs);
      }
      break;
    case 3:
      if (splashAlpha1 >= 0.0f) splashAlpha1 -= kFadeStep;
      drawMakerLogo(splashAlpha1);
      endFrame();
      if (splashAlpha1 < 0.0f) {
        isSplashDone = 1;
        gfxClearScreen();
        gfxFlip(1);
        // The player's full-screen or window choice takes effect now.
        gfxOpenGraphics(screenWidth, screenHeight, screenDepth, 60);
        gfxSetBlend(BLEND_ALPHA);
      }
      break;
    default: break;
  }
}
