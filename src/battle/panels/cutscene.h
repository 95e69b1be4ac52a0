// The start banner: a mode's or game's text card, the welcome sequence of a
// new story (a recorded battle, then the welcome text) or a full-screen
// video; and the player of the cut-scene videos.
#pragma once
#include "shell/asset_action.h"
#include <functional>
#include <string>

struct AssetRow;
struct TMouseTester;

struct TCutScene {
  int isMuncul = 0;             // the banner or video is up
  std::string tipeCutScene;     // "INTRO", "BOSS_COMING", "EXT", "SPC" or "OTHER"
  int isDiklik = 0;
  int skipVideo = 0;
  // The black cover.
  float xBGTeaser = 0, yBGTeaser = 0;
  int imageBGTeaser = 0;
  float fadeBGTeaser = 0;
  int isAdaTeaser = 0;          // a card or the recorded battle is waiting
  int isTeaserPlay = 0;         // ... and playing
  float counterTeaser = 0;      // frames
  // The text card or the four welcome lines.
  float xObj = 0, yObj = 0, xObj2 = 0, yObj2 = 0, xObj3 = 0, yObj3 = 0, xObj4 = 0, yObj4 = 0;
  int imageObj = 0;
  int currFrameObj = 0, currFrameObj2 = 0, currFrameObj3 = 0, currFrameObj4 = 0;
  float fadeObj = 0, fadeObj2 = 0, fadeObj3 = 0, fadeObj4 = 0;
  // "Click to continue" under the welcome text.
  float xBtn = 0, yBtn = 0;
  int imageBtn = 0;
  float fadeBtn = 0;

  // Queues the banner of a kind at the level's entry.
  void Init(const std::string& kind);
  // The banner frame of the other modes: the recorded battle begins.
  void update();
  // Once a frame: the card, or the recorded battle and the welcome text.
  void updateTeaser();
  void drawTeaser();
  // A click on the cover.
  void cekMouseEvent(const TMouseTester& probe);
  // During a video: a click skips it, Escape skips it and ends the game.
  void cekMouseEvent2();
};
extern TCutScene cutScene;

// The battle scene's frame while the banner is up.
void updateCutScene();
// Plays cut-scene video n (1-16) whole, its sound on the music channel,
// then reopens the display; 1 is the opening video after the splash.
void playCutSceneVideo(int which);
// Plays a video scaled into a box at (x, y) (fit 1 keeps the aspect ratio);
// 0 when it cannot be opened.
int playVideoScaled(const std::string& path, float x, float y, float boxWidth, float boxHeight, int fit);
// The file of video n, "" outside 1-16.
std::string cutSceneVideoFile(int which);
// Assets::Unload releases every picture and leaves the banner idle.
void ImageKontrolCutScene(AssetAction mode);
// A mode card held back by the weapon choice starts once it closes.
void startWaitingModeCard();
// Every picture the banner can load.
void forEachCutSceneRow(const std::function<void(const AssetRow&)>& fn);
