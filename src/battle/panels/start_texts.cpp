// The ready/go text: a start delay, the first word drops in and bounces,
// the second word zooms in, holds and zooms out; then the fight begins.
#include "battle/panels/start_texts.h"

#include "battle/control/battle_frame.h"
#include "battle/control/dwarf.h"
#include "battle/control/world.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/txt.h"
#include "platform/snd.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// Plays the start text that ends a level's preparation. Generate loads the mode's two words into a
// fresh animTextPlay. update then does nothing until isPlaying is 1 and waits out the start delay.
// After that, each frame either counts down a hold or lets stepWords advance stepAnim by one step,
// and both words are drawn either way. stepWords moves the words with moveWord toward targets set
// by aimAt, and steps their fades and scales with up and down. On the last step handOver unloads
// the pictures and starts the fight.
TAnimTextPlay animTextPlay;

// Named apart: batched builds join this file with others.
namespace readygo {
namespace {

constexpr AssetRow kReadyGoRows[] = {
    {"./images/TextReady.png", "TextReady", 0, 0, 0, IMG_FILTERED},
    {"./images/TextGo.png", "TextGo", 0, 0, 0, IMG_FILTERED},
};
// The first loading screen has these already; they stay for every level.
constexpr AssetRow kReadyGoSounds[] = {
    {"./sounds//sfx/main/dotReady.ogg", "dotReady", 0, 0, 0, 0},
    {"./sounds//sfx/main/go.ogg", "go", 0, 0, 0, 0},
};
constexpr AssetRow kExtraRows[] = {
    {"./images/TextExtra.png", "TextExtra", 0, 0, 0, IMG_FILTERED},
    {"./images/TextGames.png", "TextGames", 0, 0, 0, IMG_FILTERED},
    {"./sounds//sfx/main/xtra.ogg", "xtra", 0, 0, 0, 0},
    {"./sounds//sfx/main/games.ogg", "games", 0, 0, 0, 0},
};

// Fades move 0.2 a frame, so a word goes from transparent to opaque, or back, in five frames.
constexpr float kFadeStep = 0.2f;
constexpr float kScaleStep = 0.2f;
constexpr float kSmallScale = 0.6f;
// The second word moves between these scales: from 2.0 down to 0.6 takes seven steps of 0.2, and
// back up takes seven more.
constexpr float kBigScale = 2.0f;
constexpr int kBounceHold = 20;
constexpr int kGoHold = 30;

// stepAnim holds these values, and stepWords tests stepAnim >= SWAP, so their order matters.
enum Step { DROP_IN = 1, BACK_HOME = 2, RISE = 9, SWAP = 10, GO_GROW = 11, GO_HOLD = 12, GO_OUT = 13, DONE = 14 };

// The levels whose start texts wait longer, under the ending music.
bool slowStart() { return isStory(1, 1) || isStory(1, 7) || currGameMode == MODE_HARVEST; }

float up(float v, float step, float top) { return v + step >= top ? top : v + step; }
float down(float v, float step, float bottom) { return v - step <= bottom ? bottom : v - step; }

// Whole-pixel steps toward the target; within one step it snaps on.
// True once there.
bool moveWord(TAnimTextWord& w) {
  const float dx = w.xTujuan - w.x, dy = w.yTujuan - w.y;
  // A target within one step's reach is taken exactly, so the word ends on its target rather than
  // beside it.
  if (rtSqrt(dx * dx + dy * dy) <= w.speed) {
    w.x = w.xTujuan;
    w.y = w.yTujuan;
    return true;
  }
  const float angle = rtAtan2Deg(dy, dx);
  // Each axis is made whole on its own, so a diagonal step can differ from speed by up to about a
  // pixel on each axis.
  w.x += static_cast<float>(rtFloatToInt(w.speed * rtCosDeg(angle)));
  w.y += static_cast<float>(rtFloatToInt(w.speed * rtSinDeg(angle)));
  return false;
}

void aimAt(TAnimTextWord& w, float yOffset) {
  w.xTujuan = w.xAsli;
  w.yTujuan = w.yAsli + yOffset;
}

void drawWord(const TAnimTextWord& w) {
  // A hidden word, or one whose picture is unloaded, draws nothing; alpha and scale are put back
  // so that later drawing is unaffected.
  if (w.isDraw != 1 || w.image == 0) return;
  gfxSetAlpha(w.currTrans);
  gfxSetScale(w.currSkala, w.currSkala);
  gfxDrawImage(w.image, w.x, w.y);
  gfxSetScale(1, 1);
  gfxSetAlpha(1);
}

float third(const TAnimTextWord& w) { return static_cast<float>(imgHeight(w.image)) / 3.0f; }

// The fight begins.
void handOver(TAnimTextPlay& t) {
  t.isPlaying = 0;
  // Clearing these two flags is what lets the battle run.
  isBattleStop = 0;
  isBattlePrepare = 0;
  battleWorld.enemyAnimPreview_List.clear();
  // Only the pictures and the extra games' rows are released here.
  ImageKontrolAnimTextPlay(AssetAction::Unload);
  // The story's tutorials but 1-3's and 1-7's (they start at once) begin
  // with the fight, as do the games' whose row says so.
  bool tutorLevel = (currGameMode == MODE_BATTLE && !isStory(1, 3) && !isStory(1, 7)) ||
                    playingRow().tutorial == gamerules::Tutorial::AT_FIGHT;
  if (tutorLevel) startTutor();
  if (currLevelName == LEV_UTAMA) {
    playBGM(LEV_UTAMA, 1);
    if (playingRow().dwarfStarts) btnKurcaci.hitButton();
  }
  setIsDrawBagPlant(1);
}

void stepWords(TAnimTextPlay& t) {
  TAnimTextWord& r = t.ready;
  TAnimTextWord& g = t.go;
  switch (t.stepAnim) {
    case DROP_IN:
      // Only on the first frame, while the word is still invisible: whatever plays on the music
      // channel, the slow start's ending tune included, stops as the word appears.
      if (r.currTrans == 0) sndStopChannel(bgmChannel);
      r.isDraw = 1;
      r.currTrans = up(r.currTrans, kFadeStep, 1);
      if (moveWord(r)) {
        // The first target lay a third of the word's height below home; now the word springs back
        // up to home.
        t.stepAnim = BACK_HOME;
        aimAt(r, 0);
      }
      break;
    case BACK_HOME:
      r.currTrans = up(r.currTrans, kFadeStep, 1);
      if (moveWord(r)) {
        sndPlaySound(r.sound, sfxChannelCommon);
        // The word holds at home for 20 frames before rising; the hold pauses only stepping, and
        // drawing goes on.
        t.delayNextAnim = kBounceHold;
        t.stepAnim = RISE;
        r.speed = 15;
        aimAt(r, -third(r));
      }
      break;
    case RISE:
      if (moveWord(r)) {
        t.stepAnim = SWAP;
        // The word now falls toward 300 px below home while it fades out.
        aimAt(r, 300);
      }
      break;
    case SWAP:
      moveWord(r);
      r.currTrans = down(r.currTrans, kFadeStep, 0);
      g.isDraw = 1;
      g.currTrans = up(g.currTrans, kFadeStep, 1);
      g.currSkala = down(g.currSkala, kScaleStep, kSmallScale);
      // Both must finish: the fade takes five frames and the shrink about seven, so this step
      // lasts about seven frames.
      if (g.currTrans >= 1 && g.currSkala <= kSmallScale) t.stepAnim = GO_GROW;
      break;
    case GO_GROW:
      moveWord(r);
      r.currTrans = down(r.currTrans, kFadeStep, 0);
      // The scale was clamped to exactly kSmallScale when this step began, so one step passes the
      // test: the word pops to 0.8 on the first frame, the second sound plays, and a 30-frame hold
      // follows.
      g.currSkala += kScaleStep;
      if (g.currSkala >= kSmallScale) {
        t.stepAnim = GO_HOLD;
        t.delayNextAnim = kGoHold;
        sndPlaySound(g.sound, sfxChannelCommon);
      }
      break;
    case GO_HOLD:
      // After the hold the pop ends, back at 0.6.
      g.currSkala = down(g.currSkala, kScaleStep, kSmallScale);
      if (g.currSkala <= kSmallScale) t.stepAnim = GO_OUT;
      break;
    case GO_OUT:
      g.currTrans = down(g.currTrans, kFadeStep, 0);
      // The word fades out in five frames while it grows back to 2.0 in about seven.
      g.currSkala = up(g.currSkala, kScaleStep, kBigScale);
      if (g.currTrans <= 0 && g.currSkala >= kBigScale) t.stepAnim = DONE;
      break;
    default:
      break;
  }
  // The first word may still be fading during the second word's steps; it stops drawing only once
  // it is fully transparent.
  if (r.currTrans <= 0 && t.stepAnim >= SWAP) r.isDraw = 0;
}

}  // namespace
}  // namespace readygo

void forEachStartTextRow(const std::function<void(const AssetRow&)>& fn) {
  for (const auto& r : readygo::kReadyGoRows) fn(r);
  for (const auto& r : readygo::kReadyGoSounds) fn(r);
  for (const auto& r : readygo::kExtraRows) fn(r);
}

void ImageKontrolAnimTextPlay(AssetAction mode) {
  if (mode == AssetAction::Unload) {
    for (const auto& r : readygo::kReadyGoRows) releaseAssetRow(r);
    for (const auto& r : readygo::kExtraRows) releaseAssetRow(r);
    // The handles are cleared so that drawWord skips the words once their pictures are gone.
    animTextPlay.ready.image = animTextPlay.go.image = 0;
    return;
  }
  // Only the mode's own set is loaded: the extra games' words and sounds, or the ready/go pictures
  // and sounds.
  if (currGameMode == MODE_EXTRAGAMES) {
    for (const auto& r : readygo::kExtraRows) loadAssetRowIfEmpty(r);
  } else {
    for (const auto& r : readygo::kReadyGoRows) loadAssetRowIfEmpty(r);
    for (const auto& r : readygo::kReadyGoSounds) loadAssetRowIfEmpty(r);
  }
}

void TAnimTextPlay::Generate() {
  ImageKontrolAnimTextPlay(AssetAction::Load);
  // Built apart and copied over animTextPlay whole, so no field of an earlier text carries over,
  // isPlaying included.
  TAnimTextPlay t;
  const bool extra = currGameMode == MODE_EXTRAGAMES;
  t.ready.image = extra ? imageTextExtra : imageTextReady;
  t.go.image = extra ? imageTextGames : imageTextGo;
  t.ready.sound = extra ? soundXtra : soundDotReady;
  t.go.sound = extra ? soundGames : soundGo;
  for (int image : {t.ready.image, t.go.image})
    if (image) imgMidHandle(image);
  t.isPlaying = 0;
  t.stepAnim = readygo::DROP_IN;
  t.delayAnim = readygo::slowStart() ? 80 : 30;
  t.currDelayAnim = t.delayAnim;

  const float homeX = static_cast<float>(wideOffsetX()) + static_cast<float>(imgWidth(imageBGCurrent)) / 2.0f + 10.0f;
  const float homeY = static_cast<float>(imgHeight(imageBGCurrent)) / 2.0f;
  TAnimTextWord& r = t.ready;
  r.xAsli = r.x = homeX;
  r.yAsli = homeY;
  // Example: a 90 px tall word starts 45 px above home, first aims 30 px below it, bounces back to
  // home, rises 30 px, then falls away.
  r.y = homeY - static_cast<float>(imgHeight(r.image)) / 2.0f;
  readygo::aimAt(r, readygo::third(r));
  r.speed = r.speedAsli = 18;
  r.currTrans = 0;
  r.currSkala = 1;
  TAnimTextWord& g = t.go;
  // The second word's target is its own place, 60 px below home, so it never moves; it only fades
  // and scales.
  g.xAsli = g.x = g.xTujuan = homeX;
  g.yAsli = g.y = g.yTujuan = homeY + 60.0f;
  g.speed = g.speedAsli = 15;
  g.currSkala = readygo::kBigScale;
  g.currTrans = 0;
  animTextPlay = t;
}

void TAnimTextPlay::update() {
  if (isPlaying != 1) return;
  if (currDelayAnim > 0) {
    if (currDelayAnim == delayAnim && readygo::slowStart()) sndPlaySound(bgmEnding, bgmChannel);
    // The seed-bag bar is hidden for the wait, except in harvest; handOver shows it again.
    if (currGameMode != MODE_HARVEST) setIsDrawBagPlant(0);
    --currDelayAnim;
    return;
  }
  if (delayNextAnim > 0) {
    --delayNextAnim;
  } else {
    // Steps wait while a hold counts down, but both words are still drawn each frame.
    readygo::stepWords(*this);
  }
  readygo::drawWord(ready);
  readygo::drawWord(go);
  // Checked after drawing, so the last step's frame is drawn before the hand-over.
  if (stepAnim == readygo::DONE) readygo::handOver(*this);
}
