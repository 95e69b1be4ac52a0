// Cut scenes, the demonstration clip and the videos.
#include "battle/panels/cutscene.h"

#include "shell/pending.h"

#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/splash.h"
TCutScene cutScene;
void TCutScene::updateTeaser() { PENDING("demonstration clip"); }
void TCutScene::cekMouseEvent(const TMouseTester&) { PENDING("demonstration clip click"); }
void updateCutScene() {
  PENDING("cut scenes");
  cutScene.isMuncul = 0;
}
void playCutSceneVideo(int which) {
  PENDING("cut-scene video player: the video counts as played");
  if (which == 1) {
    isSplashDone = 0;
    isOpeningVideoDone = 1;
  }
}
void TCutScene::Init(const std::string& kind) {
  PENDING("start banners");
  tipeCutScene = kind;
}
void ImageKontrolCutScene(AssetAction) { PENDING("cut-scene pictures"); }
