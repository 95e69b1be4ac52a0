// The splash scene: logos fading in and out, then the opening video.
#pragma once

extern int splashPhase;
extern float splashAlpha1;
extern float splashAlpha2;
extern int isSplashDone;
extern int isOpeningVideoDone;
void initSplashScene();
void updateSplash();
