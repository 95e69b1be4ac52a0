// Cut scenes, the demonstration clip and the videos.
#include "battle/panels/cutscene.h"

#include "shell/pending.h"

#include "battle/panels/statistics.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/splash.h"
TCutScene cutScene;
void TCutScene::updateTeaser() { PENDING("demonstration clip"); }
void TCutScene::cekMouseEvent(const TMouseTester&) { PENDING("demonstration clip click"); }
void updateCutScene() {
  PENDING("cut scenes");
  // A final video asked for by the statistics' buttons.
  if (bgStatistik.isMuncul == 1 && bgStatistik.pendingEvent != "NONE") {
    int video = 3;
    if (currGameMode == MODE_EXTRAGAMES) video = currModeExtra == MODE_EXTRA_1 ? 5 : currModeExtra == MODE_EXTRA_3 ? 8 : 12;
    playCutSceneVideo(video);
    return;
  }
  cutScene.isMuncul = 0;
}
void playCutSceneVideo(int which) {
  PENDING("cut-scene video player: the video counts as played");
  if (which == 1) {
    isSplashDone = 0;
    isOpeningVideoDone = 1;
  }
  cutScene.isMuncul = 0;
  // The button that waited for the video finishes its action.
  statistikVideoDone();
}
void TCutScene::Init(const std::string& kind) {
  PENDING("start banners");
  tipeCutScene = kind;
}
void ImageKontrolCutScene(AssetAction) { PENDING("cut-scene pictures"); }
