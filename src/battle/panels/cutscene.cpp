// The start banner and the cut-scene videos.
#include "battle/panels/cutscene.h"

#include <algorithm>

#include "battle/control/battle_frame.h"
#include "battle/control/world.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/vid.h"
#include "persist/profile.h"
#include "shell/asset_table.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

TCutScene cutScene;

// Named apart: batched builds join this file with others.
namespace banner {
namespace {

// The black cover, used both for the card's dimming and the recorded battle's fade. It is the only
// row that ImageKontrolCutScene(Load) loads; Init loads the text pictures separately through
// loadTextPictures.
constexpr AssetRow kCover{"./images//loading/BlackBG.jpg", "imageBGTeaser", 1024, 768, 1, IMG_FILTERED};
constexpr AssetRow kWelcomeLines{"./images//cutscene/welcomeText.png", "welcomeText", 852, 36, 4, IMG_FILTERED};
constexpr AssetRow kWelcomeContinue{"./images//cutscene/welcomeText_clickcontinue.png",
                                    "welcomeText_clickcontinue", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kCardExtra{"./images//cutscene/tutorText_ext.png", "tutorText_ext", 956, 99, 10, IMG_FILTERED};
constexpr AssetRow kCardSpecial{"./images//cutscene/tutorText_spc.png", "tutorText_spc", 813, 101, 10,
                                IMG_FILTERED};
constexpr AssetRow kCardOther{"./images//cutscene/tutorText_other.png", "tutorText_other", 852, 102, 6,
                              IMG_FILTERED};
// Every row the banner can hold. Unloading releases all of them whichever kind was loaded, and
// forEachCutSceneRow walks them in this order.
constexpr const AssetRow* kRows[] = {&kCover, &kWelcomeLines, &kWelcomeContinue, &kCardExtra, &kCardSpecial,
                                     &kCardOther};

// The sixteen videos, by number (the extra games name theirs in their rows).
struct CutSceneVideo {
  int number;
  const char* file;
};
// Looked up by the number field, not by position, so a number missing from the table yields ""
// rather than a wrong file.
constexpr CutSceneVideo kVideos[] = {
    {1, "cs1_opening.ogv"},         {2, "cs2_boss_opening.ogv"},    {3, "cs3_boss_final.ogv"},
    {4, "cs4_ext1_opening.ogv"},    {5, "cs5_ext1_final.ogv"},      {6, "cs6_ext2_opening.ogv"},
    {7, "cs7_ext3_opening.ogv"},    {8, "cs8_ext3_final.ogv"},      {9, "cs9_ext4_opening.ogv"},
    {10, "cs10_ext5_opening.ogv"},  {11, "cs11_ext6_opening.ogv"},  {12, "cs12_ext6_final.ogv"},
    {13, "cs13_ext7_opening.ogv"},  {14, "cs14_ext8_opening.ogv"},  {15, "cs15_ext9_opening.ogv"},
    {16, "cs16_ext10_opening.ogv"},
};

// How many frames a text card stays up. The recorded battle reuses it as the length of its middle
// phase, so changing it changes both.
constexpr int kCardFrames = 90;
constexpr float kCardCover = 0.5f;
// Above 1 on purpose: drawTeaser clamps alpha to 1, so the first few 0.05 fade steps (1.2, 1.15,
// …) still draw the cover fully opaque.
constexpr float kClipCover = 1.2f;
constexpr float kWelcomeCover = 0.8f;
constexpr float kCoverStep = 0.05f;
constexpr float kLineStep = 0.05f;
// Between decoded frames the player sleeps this long; it never spins.
constexpr int kVideoWaitMs = 5;
// A video that shows no new frame for this long has stopped decoding.
constexpr long long kVideoStallMs = 10000;

bool isGame() { return playingRow().numbered; }
bool isFirstCardLevel() { return playingRow().banner == gamerules::Banner::FIRST_LEVEL && currSublevel == 1; }
// The cell of a game's card on its strip, as many cells as the family has games.
int gameIndex(int number) { return std::clamp(number - 1, 0, gamerules::gameCount(currGameMode) - 1); }

void loadRow(const AssetRow& r, int& handle) {
  // When the load yields 0, the handle is taken from the asset slot named in the row instead, so
  // the caller's field never keeps a stale value.
  handle = loadAssetRowIfEmpty(r);
  if (handle == 0) handle = assetSlotValue(std::string(r.slot));
}

// "LOAD_OBJ": the text pictures of the kind.
void loadTextPictures(TCutScene& c) {
  // Reads tipeCutScene, so Init must assign the kind before calling this. Any kind not matched
  // here, not only "OTHER", gets the mode-card strip.
  if (c.tipeCutScene == "INTRO") {
    loadRow(kWelcomeLines, c.imageObj);
    loadRow(kWelcomeContinue, c.imageBtn);
  } else if (c.tipeCutScene == "EXT") {
    loadRow(kCardExtra, c.imageObj);
  } else if (c.tipeCutScene == "SPC") {
    loadRow(kCardSpecial, c.imageObj);
  } else {
    loadRow(kCardOther, c.imageObj);
  }
  // The pictures are drawn from their middle, so xObj/yObj and xBtn/yBtn are centre points.
  if (c.imageObj) imgMidHandle(c.imageObj);
  if (c.imageBtn) imgMidHandle(c.imageBtn);
}

float screenCentreX() { return static_cast<float>(screenWidth) / 2.0f; }
float screenCentreY() { return static_cast<float>(screenHeight) / 2.0f; }

// i must be 0 to 3. It maps a line number onto the four separate fade fields so loops can treat
// them as an array.
float* welcomeFades(TCutScene& c, int i) {
  float* f[4] = {&c.fadeObj, &c.fadeObj2, &c.fadeObj3, &c.fadeObj4};
  return f[i];
}
bool welcomeShown(TCutScene& c) {
  for (int i = 0; i < 4; ++i)
    if (*welcomeFades(c, i) < 1.0f) return false;
  return true;
}

// Example: 0.97 + 0.05 is capped to 1.0, so a fade never overshoots its top.
float fadeUp(float v, float step, float top) { return std::min(top, v + step); }

void holdGame() {
  isPaused = 1;
  pauseAllSound(1, 1);
}
void releaseGame() {
  isPaused = 0;
  pauseAllSound(0, 0);
}

// Ends a text card. ImageKontrolCutScene(Unload) also clears isMuncul, so the banner is fully idle
// afterwards.
void endCard(TCutScene& c) {
  c.isAdaTeaser = 0;
  c.isTeaserPlay = 0;
  releaseGame();
  if (playingRow().tutorial == gamerules::Tutorial::AT_BANNER_END) {
    // The game starts here, without the ready/go text.
    isBattleStop = 0;
    isBattlePrepare = 0;
    battleWorld.enemyAnimPreview_List.clear();
    startTutor();
    animTextPlay.isPlaying = 0;
  }
  ImageKontrolCutScene(AssetAction::Unload);
}

void endWelcome(TCutScene& c) {
  c.isAdaTeaser = 0;
  c.isTeaserPlay = 0;
  releaseGame();
  ImageKontrolCutScene(AssetAction::Unload);
  // The welcome sequence hands over to the tutorial, so its arrow pictures are loaded here as the
  // banner's own are released.
  tutor_AnimPanah.ImageKontrol(AssetAction::Load);
}

// The recorded battle under the cover: it fades out, the battle runs, it
// fades in again, then the level starts over for real.
void clipStep(TCutScene& c) {
  // Starting from update() (cover 1.2, counter 90), the cover fades out for about 24 frames. The
  // counter then runs from 90 down to 0 while the battle plays. The cover then fades back in for
  // about 24 frames. Only then does the else-branch restart the level and switch to the welcome
  // text.
  if (c.counterTeaser >= kCardFrames && c.fadeBGTeaser > 0) {
    c.fadeBGTeaser -= kCoverStep;
  } else if (c.counterTeaser > 0) {
    c.counterTeaser -= 1;
  } else if (c.fadeBGTeaser < kClipCover) {
    c.fadeBGTeaser += kCoverStep;
  } else {
    isBattleStop = 1;
    isBattlePrepare = 1;
    moneygame = 0;
    moneyLevel = 0;
    resetLevel(currLevel, currSublevel);
    // isBattleStop is now 1, so updateTeaser calls welcomeStep from the next frame on, over a
    // cover at 0.8.
    c.fadeBGTeaser = kWelcomeCover;
    c.counterTeaser = 36;
  }
}

// The welcome lines one after the other, then "click to continue".
void welcomeStep(TCutScene& c) {
  // Pauses only once: the first welcome frame sets isPaused, and later frames skip the call.
  if (isPaused != 1) holdGame();
  for (int i = 0; i < 4; ++i) {
    float* f = welcomeFades(c, i);
    // Only the first unfinished line fades each frame, so the four lines appear one after another.
    // The button starts fading only after all of them reach 1.
    if (*f < 1.0f) {
      *f = fadeUp(*f, kLineStep, 1.0f);
      return;
    }
  }
  c.fadeBtn = fadeUp(c.fadeBtn, kLineStep, 1.0f);
}

void cardStep(TCutScene& c) {
  // Only true on the card's first frame, because the counter starts at kCardFrames and drops every
  // call. With the default of 90, the card ends on the 90th call.
  if (c.counterTeaser >= kCardFrames) holdGame();
  c.drawTeaser();
  c.counterTeaser -= 1;
  if (c.counterTeaser <= 0) endCard(c);
}

// Where the video now playing is drawn, for the click that skips it.
struct VideoBox {
  // All zero when no video plays. Then no point can satisfy mx < x + w, so clicks skip nothing.
  float x = 0, y = 0, w = 0, h = 0;
} playing;

// Loaded on first use by playCutSceneVideo and released at its end, so a non-zero value means a
// video is currently playing.
int videoSound = 0;

}  // namespace
}  // namespace banner

void forEachCutSceneRow(const std::function<void(const AssetRow&)>& fn) {
  for (const AssetRow* r : banner::kRows) fn(*r);
}

// Example: 3 gives "cs3_boss_final.ogv", while 0 or 17 gives "".
std::string cutSceneVideoFile(int which) {
  for (const auto& v : banner::kVideos)
    if (v.number == which) return v.file;
  return "";
}

void ImageKontrolCutScene(AssetAction mode) {
  TCutScene& c = cutScene;
  if (mode == AssetAction::Load) {
    banner::loadRow(banner::kCover, c.imageBGTeaser);
    return;
  }
  for (const AssetRow* r : banner::kRows) releaseAssetRow(*r);
  // Zeroes the handles so later draws and the if-checks skip released pictures.
  c.imageBGTeaser = c.imageObj = c.imageBtn = 0;
  // Every scene exit leaves the banner idle: a card left waiting would hold
  // back the music of later levels.
  c.isMuncul = 0;
  c.isAdaTeaser = 0;
  c.isTeaserPlay = 0;
}

void TCutScene::Init(const std::string& kind) {
  tipeCutScene = kind;
  ImageKontrolCutScene(AssetAction::Load);
  isMuncul = 1;
  isAdaTeaser = 0;
  isTeaserPlay = 0;
  isDiklik = 0;
  skipVideo = 0;
  currFrameObj = 0;
  fadeObj = 1;
  // The cover starts at the wide layout's offset, so it lines up with the middle of the screen in
  // either layout.
  xBGTeaser = static_cast<float>(wideOffsetX());
  yBGTeaser = 0;
  const float cx = banner::screenCentreX(), cy = banner::screenCentreY();
  if (kind == "INTRO") {
    banner::loadTextPictures(*this);
    isAdaTeaser = 1;
    // The four lines are centred horizontally and spaced around the screen's middle. Each line
    // shows frame i of the same strip.
    const float ys[4] = {cy - 85, cy - 30, cy + 30, cy + 85};
    float* xs[4] = {&xObj, &xObj2, &xObj3, &xObj4};
    float* yp[4] = {&yObj, &yObj2, &yObj3, &yObj4};
    int* frames[4] = {&currFrameObj, &currFrameObj2, &currFrameObj3, &currFrameObj4};
    for (int i = 0; i < 4; ++i) {
      *xs[i] = cx;
      *yp[i] = ys[i];
      *frames[i] = i;
      *banner::welcomeFades(*this, i) = 0;
    }
    // Placed relative to the fourth line. For example, if cy is 384, yObj4 is 469 and yBtn is 559.
    xBtn = xObj4 + 350;
    yBtn = yObj4 + 90;
    fadeBtn = 0;
  } else if (kind == "EXT" || kind == "SPC" || kind == "OTHER") {
    banner::loadTextPictures(*this);
    isAdaTeaser = 1;
    isTeaserPlay = 1;
    // A mode's card waits while the weapon choice shows first.
    if (kind == "OTHER") isTeaserPlay = playingRow().choice == gamerules::Choice::NONE ? 1 : 0;
    fadeBGTeaser = banner::kCardCover;
    counterTeaser = banner::kCardFrames;
    xObj = cx;
    yObj = cy;
    if (kind == "EXT" || kind == "SPC") currFrameObj = banner::gameIndex(playingRow().game);
    else currFrameObj = playingRow().bannerCell;
    // SPC and OTHER cards are ready to run at once. An EXT card stays waiting until update()
    // clears isMuncul. Kinds not listed above only get the cover and isMuncul set.
    if (kind != "EXT") isMuncul = 0;
  }
}

void TCutScene::update() {
  isMuncul = 0;
  // Every kind clears isMuncul, but only INTRO outside the first card level starts the recorded
  // battle. Setting isBattleStop to 0 sends updateTeaser to clipStep.
  if (tipeCutScene != "INTRO" || banner::isFirstCardLevel()) return;
  isAdaTeaser = 1;
  isTeaserPlay = 1;
  fadeBGTeaser = banner::kClipCover;
  counterTeaser = banner::kCardFrames;
  isBattleStop = 0;
  isBattlePrepare = 0;
}

void TCutScene::updateTeaser() {
  // Runs only once the banner's entry is cleared and a card or battle is both waiting and playing.
  if (isMuncul != 0 || isAdaTeaser != 1 || isTeaserPlay != 1) return;
  // cardStep draws the card itself, so this path returns before the drawTeaser call below.
  if (tipeCutScene != "INTRO") return banner::cardStep(*this);
  if (isBattleStop == 0) banner::clipStep(*this);
  else banner::welcomeStep(*this);
  drawTeaser();
}

void TCutScene::drawTeaser() {
  if (imageBGTeaser) {
    // Clamped because fadeBGTeaser runs from 1.2 down to below 0 in clipStep.
    gfxSetAlpha(std::clamp(fadeBGTeaser, 0.0f, 1.0f));
    gfxDrawImage(imageBGTeaser, xBGTeaser, yBGTeaser);
    // The cover dims the whole screen: in the wide layout it is laid over
    // the side strips as well (the clicks still go by the middle's cover).
    if (isWideScreen == 1) {
      const float w = static_cast<float>(imgWidth(imageBGTeaser));
      gfxDrawImage(imageBGTeaser, xBGTeaser - w, yBGTeaser);
      gfxDrawImage(imageBGTeaser, xBGTeaser + w, yBGTeaser);
    }
  }
  if (tipeCutScene != "INTRO") {
    gfxSetAlpha(fadeObj);
    if (imageObj) gfxDrawImage(imageObj, xObj, yObj, currFrameObj);
  } else if (isBattleStop == 1) {
    const float xs[4] = {xObj, xObj2, xObj3, xObj4};
    const float ys[4] = {yObj, yObj2, yObj3, yObj4};
    const int frames[4] = {currFrameObj, currFrameObj2, currFrameObj3, currFrameObj4};
    for (int i = 0; i < 4; ++i) {
      gfxSetAlpha(*banner::welcomeFades(*this, i));
      if (imageObj) gfxDrawImage(imageObj, xs[i], ys[i], frames[i]);
    }
    gfxSetAlpha(fadeBtn);
    if (imageBtn) gfxDrawImage(imageBtn, xBtn, yBtn);
  }
  // Restores full alpha so the game's later drawing is not faded.
  gfxSetAlpha(1);
}

void TCutScene::cekMouseEvent(const TMouseTester& probe) {
  if (isAdaTeaser != 1 || isTeaserPlay != 1) return;
  if (!(banner::isGame() || isStory(1, 1) || banner::isFirstCardLevel())) return;
  // Without its picture the cover still covers the screen.
  if (imageBGTeaser != 0 && !probe.hits(imageBGTeaser, xBGTeaser, yBGTeaser, 0)) {
    isDiklik = 0;
    return;
  }
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!inpMouseHit(MOUSE_LEFT) || isDiklik != 1) return;
  isDiklik = 0;
  if (tipeCutScene != "INTRO") return banner::endCard(*this);
  if (isBattleStop != 1) return;   // the recorded battle runs to its end
  // The first click completes every line at once; only a click after all four are shown ends the
  // welcome.
  if (!banner::welcomeShown(*this)) {
    for (int i = 0; i < 4; ++i) *banner::welcomeFades(*this, i) = 1;
    return;
  }
  banner::endWelcome(*this);
}

void TCutScene::cekMouseEvent2() {
  // Escape both skips the video and asks the game to quit.
  if (inpKeyHit(VK_ESCAPE)) {
    skipVideo = 1;
    quitRequested = 1;
  }
  const float mx = static_cast<float>(inpMouseX()), my = static_cast<float>(inpMouseY());
  const banner::VideoBox& v = banner::playing;
  if (inpMouseHit(MOUSE_LEFT) && mx >= v.x && my >= v.y && mx < v.x + v.w && my < v.y + v.h) skipVideo = 1;
}

void startWaitingModeCard() {
  TCutScene& c = cutScene;
  // Starts only a card Init held back: an OTHER card on the first card level, outside level
  // loading, still waiting but not yet playing.
  if (isLoadingLevel == 0 && banner::isFirstCardLevel() && c.isMuncul == 0 && c.isAdaTeaser == 1 &&
      c.tipeCutScene == "OTHER")
    c.isTeaserPlay = 1;
}

void updateCutScene() {
  gfxClearScreen();
  if (isFinalBossLevel()) {
    // On the final boss level, video 3 plays once the statistics panel is up and video 2 plays
    // before it.
    playCutSceneVideo(bgStatistik.isMuncul == 1 ? 3 : 2);
  } else if (currGameMode == MODE_EXTRAGAMES) {
    const gamerules::GameRow& game = playingRow();
    // A game with no final video falls back to its opening video even after the statistics.
    playCutSceneVideo(bgStatistik.isMuncul == 1 && game.finalVideo ? game.finalVideo : game.openingVideo);
  } else {
    cutScene.update();
  }
  gameFlow.mouseInput();
  gameFlow.hotKeys();
  mouseTester.draw();
  // Together with gfxFlip, this paces the banner's frames at a fixed delay of 55 ms each.
  sysDelay(55);
  gfxFlip(1);
}

int playVideoScaled(const std::string& path, float x, float y, float boxWidth, float boxHeight, int fit) {
  const int video = vidOpenVideo(path);
  if (video == 0) return 0;
  const int vw = vidWidth(video), vh = vidHeight(video);
  float sx = boxWidth / static_cast<float>(vw), sy = boxHeight / static_cast<float>(vh);
  // With fit 1, the smaller scale is used for both axes. Example: a 1024x576 video in a 1360x768
  // box gives 1.328 and 1.333, so both become 1.328 and the picture is drawn 1360x765.
  if (fit == 1) sx = sy = std::min(sx, sy);
  const int image = imgCreateImage(vw, vh, 1, IMG_FILTERED);
  // Recorded before the loop so cekMouseEvent2 can test clicks against the drawn area.
  banner::playing = {x, y, static_cast<float>(vw) * sx, static_cast<float>(vh) * sy};
  vidStartVideo(video);
  long long lastFrameMs = sysMillisecs();
  while (!vidEnded(video) && cutScene.skipVideo == 0) {
    mouseTester.x = static_cast<float>(inpMouseX());
    mouseTester.y = static_cast<float>(inpMouseY());
    if (!vidProcessFrame(video)) {
      // Without a new frame, the loop sleeps 5 ms and retries, giving up after 10 s since the last
      // frame shown. A stalled video still returns 1 like one that ended.
      if (sysMillisecs() - lastFrameMs > banner::kVideoStallMs) break;
      sysDelay(banner::kVideoWaitMs);
      continue;
    }
    lastFrameMs = sysMillisecs();
    gfxClearScreen();
    vidCopyFrameToImage(video, image);
    gfxSetScale(sx, sy);
    gfxDrawImage(image, x, y);
    gfxSetScale(1, 1);
    mouseTester.draw();
    cutScene.cekMouseEvent2();
    gfxFlip(1);
  }
  vidCloseVideo(video);
  if (image) rtReleaseHandle(image);
  // Cleared so clicks after the video no longer count as skips.
  banner::playing = {};
  return 1;
}

void playCutSceneVideo(int which) {
  const std::string file = cutSceneVideoFile(which);
  TCutScene& c = cutScene;
  if (!file.empty()) {
    const std::string path = "./cutscene/" + file;
    // The sound shares the video's name with the last four characters replaced. For example,
    // "./cutscene/cs1_opening.ogv" becomes "./cutscene/cs1_opening.ogg".
    if (banner::videoSound == 0) banner::videoSound = sndLoadSound(path.substr(0, path.size() - 4) + ".ogg");
    isOpeningVideoDone = 0;
    c.skipVideo = 0;
    sndPlaySound(banner::videoSound, bgmChannel);
    if (isWideScreen == 1) playVideoScaled(path, 5, 0, 1360, 768, 1);
    else playVideoScaled(path, 0, 94, 1024, 768, 1);
  }
  // These steps run even when the number has no file, so an unknown video still marks the opening
  // as done and closes the banner.
  isSplashDone = 0;
  isOpeningVideoDone = 1;
  c.skipVideo = 0;
  c.isMuncul = 0;
  sndStopChannel(bgmChannel);
  if (banner::videoSound != 0) rtReleaseHandle(banner::videoSound);
  banner::videoSound = 0;
  // The display is reopened at the current screen size after playback, and alpha blending is set
  // again.
  gfxOpenGraphics(screenWidth, screenHeight, screenDepth, 60);
  gfxSetBlend(BLEND_ALPHA);
  // The statistics button that waited for the video finishes its action.
  if (bgStatistik.pendingEvent == "MAIN_MENU" || bgStatistik.pendingEvent == "NEXT") statistikVideoDone();
}
