// Cut scenes, the demonstration clip and the videos.
#pragma once
#include "shell/asset_action.h"
#include <string>

struct TMouseTester;

struct TCutScene {
  int isMuncul = 0;
  int currFrameObj = 0;
  int isTeaserPlay = 0;
  int isAdaTeaser = 0;
  std::string tipeCutScene;   // "INTRO", "BOSS_COMING", "EXT", "SPC" or "OTHER"
  void updateTeaser();
  // Skipping the demonstration clip.
  void cekMouseEvent(const TMouseTester& probe);
  // Queues the start banner of a kind.
  void Init(const std::string& kind);
};
extern TCutScene cutScene;
void updateCutScene();
// Plays a cut-scene video whole (1 = the opening video).
void playCutSceneVideo(int which);
void ImageKontrolCutScene(AssetAction mode);
