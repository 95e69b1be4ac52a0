// The splash scene: logos fading in and out, then the opening video.
#pragma once
#include "shell/game_state.h"   // isSplashDone, isOpeningVideoDone

extern int splashPhase;
extern float splashAlpha1;
extern float splashAlpha2;
void initSplashScene();
void updateSplash();
