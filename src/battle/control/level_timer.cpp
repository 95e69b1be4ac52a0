// The level timer: game seconds, running out, waves, the lone-boar limit,
// the clock bar with its star, and its save section.
#include "battle/control/level_timer.h"

#include <algorithm>
#include <cmath>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/plant_anim.h"
#include "kinds/boars.h"
#include "persist/level_save.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/common_sounds.h"
#include "shell/distance.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shell/text_helpers.h"

float waktuGame = 300.0f;
float lamaGame = 300.0f;
float batasWaktuSilver = 0.0f;
TTimerGame timerGame;

namespace {

constexpr int kStarTutorEvent = 2000;
// Saving adds this shift to each x position and loading subtracts it, so a save made on a narrow
// screen reads the same on a wide one.
constexpr float kNarrowShift = SAVE_NARROW_SHIFT;   // saved x positions are wide-layout ones
// This is the number of comma-separated fields in one timer record; it must match the length of
// kStored, and parseTimerRecord rejects any line with a different count.
constexpr int kRecordFields = 17;

// The star kind is one of the texts "NONE", "SILVER" or "GOLD"; anything but "GOLD" draws frame 1
// of the star image.
bool isStarGold(const std::string& t) { return t == "GOLD"; }

// A number as the writer writes it: anything else would read as 0 and
// pass for a value.
bool isNumberText(const std::string& text) { return isSaveNumber(text); }

// The fill image's width sets both how far the fill bars travel and where the star sits.
int barWidth() { return imgWidth(imageTimerFill); }

// While any of these flags is 1 the countdown stops, but update still animates the small star and
// draws the bar.
bool clockHalted() {
  return isBattleStop == 1 || isPaused == 1 || isTutorActive == 1 || animTextPlay.isPlaying == 1 ||
         newItem.isDraw == 1;
}

// The game-over panel opens only if it is not already shown, so a second call in a later second
// does not open it again.
void loseLevel() {
  isBattleStop = 1;
  if (bgPanelGameOver.isMuncul == 0) bgPanelGameOver.kontrolPanel(1);
}


}  // namespace

bool clockBarHidden() { return playingRow().timerBarHidden; }

// The bar gives 0.8 of its width to the gold part and 0.2 to the silver part. Each drains one tick
// per game second.
TTimerGame TTimerGame::Generate(TWorld& world) {
  TTimerGame t;
  t.world = &world;
  t.imageBG = t.imageFill = imageTimerFill;
  // With the handle at the left middle, each fill's x is its left edge, so subtracting a tick
  // slides the bar left.
  if (imageTimerFill) imgSetHandle(imageTimerFill, 0.0f, static_cast<float>(imgHeight(imageTimerFill) / 2));
  t.xBG = xBGBattleCenter + 309.0f;
  t.yBG = static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(imagePanelBottom) + 15);
  t.xBGAwal = t.xBG;
  t.yBGAwal = t.yBG;
  t.xFill = t.xFillAwal = t.xBG;
  t.yFill = t.yFillAwal = t.yBG;

  t.imageFrame = imageTimerFrame;
  if (imageTimerFrame) imgMidHandle(imageTimerFrame);
  t.xFrame = t.xBG + 78.0f;
  t.yFrame = t.yBG;

  const float w = static_cast<float>(barWidth());
  const float silver = world.batasWaktuSilver;
  t.xFillAkhir = t.xFillAwal - 0.8f * w;
  // A level no longer than its silver threshold has no gold part to run.
  float goldSeconds = world.waktuGame - silver;
  // For example, with width 100, 600 seconds and silver 120, the gold part has 480 seconds and
  // moves 80/480 ≈ 0.167 per second. With no silver threshold the whole width spreads over all 600
  // seconds.
  t.xFillTick = goldSeconds > 0.0f ? (silver <= 0.0f ? w : 0.8f * w) / goldSeconds : 0.0f;

  t.isDrawFillSilver = silver > 0.0f ? 1 : 0;
  if (t.isDrawFillSilver == 1) {
    t.imageFillSilver = imageTimerFill;
    t.xFillSilver = t.xFillSilverAwal = t.xFillAkhir;
    t.yFillSilver = t.yFillSilverAwal = t.yFill;
    t.xFillSilverAkhir = t.xFillSilverAwal - 0.2f * w;
    // The silver part spends its 0.2 width over the silver seconds; with 120 that is 20/120 ≈
    // 0.167 per second.
    t.xFillSilverTick = 0.2f * w / silver;
  }

  t.imageGoldStar = t.imageSilverStar = t.imageStar = imageTimerStar;
  if (imageTimerStar) imgMidHandle(imageTimerStar);
  // The star sits 4 pixels in from the fill's right end; setPosTimerStar moves it to follow the
  // fill.
  t.xStar = t.xFill + w - 4.0f;
  t.yStar = t.yFill - static_cast<float>(imgHeight(imageTimerStar)) + 4.0f;

  t.xSmallStarSpinAnim = static_cast<float>(wideOffsetX() + 172);
  t.ySmallStarSpinAnim = 39.0f;
  t.imageSmallStarSpinAnim = imageStatistik_SmallStarSpin;
  if (imageStatistik_SmallStarSpin) imgMidHandle(imageStatistik_SmallStarSpin);
  return t;
}

namespace {
// The demonstration clock runs while the reward's panel shows and starts
// again when it runs out: no lose or win, no waves, nothing drawn.
void demoClockStep(TTimerGame& t) {
  TWorld& w = *t.world;
  // delayTimer counts down from 1000 by frameRate, and each time it runs out, one game second
  // passes.
  t.delayTimer -= t.frameRate;
  if (t.delayTimer > 0.0f) return;
  t.delayTimer = 1000.0f;
  // Running out restarts the clock at its full length. From then on isRunOut keeps the bar still.
  if (w.waktuGame <= 0.0f) {
    t.isRunOut = 1;
    w.waktuGame = w.lamaGame;
    return;
  }
  w.waktuGame -= 1.0f;
  if (t.isRunOut != 0) return;
  if (w.waktuGame >= w.batasWaktuSilver) t.xFill -= t.xFillTick;
  else t.xFillSilver -= t.xFillSilverTick;
}
}  // namespace

void TTimerGame::update() {
  // A world whose rules do not move the clock takes the demonstration step instead, with no waves,
  // no losing and no drawing.
  if (!world->rules.movesClock) {
    demoClockStep(*this);
    return;
  }
  if (!clockHalted()) {
    delayTimer -= frameRate;
    if (delayTimer <= 0.0f) {
      delayTimer = 1000.0f;
      TWorld& w = *world;
      // At zero the clock refills to lamaGame and isRunOut is set. A mode that loses on time-out
      // loses. On the final boss level, the first living boss starts the boss's game-over
      // sequence. In any other mode the level just goes on with a frozen bar.
      if (w.waktuGame <= 0.0f) {
        isRunOut = 1;
        w.waktuGame = w.lamaGame;
        if (playingRow().losesOnTimeOut) {
          loseLevel();
        } else if (isFinalBossLevel()) {
          for (auto e : w.enemyAnim_List) {
            if (e->tipe != BOAR_BOSS || e->hp < 1) continue;
            shipEnemyBoss.isPlayAnimGameOver = 1;
            shipEnemyBoss.stepAnimGameOver = 1;
            e->delayFrozenTimeTomato = 250684.0f;
            startLoseSequence();
            sndStopChannel(bgmChannel);
            sndPlaySound(soundBossGameover, bgmChannel);
            break;
          }
        }
      } else {
        w.waktuGame -= 1.0f;
        // The lone-boar counter counts down only outside cutscenes and teasers. At 0 the level is
        // lost. A negative counter does nothing.
        if (cutScene.isMuncul == 0 && cutScene.isTeaserPlay == 0) {
          if (timerPPU_counter >= 1) {
            timerPPU_counter -= 1;
            sysDebugPrint("timerPPU: " + txtFromInt(timerPPU_counter));
          } else if (timerPPU_counter == 0) {
            loseLevel();
          }
        }
        if (isRunOut == 0) {
          // The silver fill drains only once the clock is below the silver threshold and a silver
          // part exists; before that, the gold fill drains.
          if (w.waktuGame < w.batasWaktuSilver && isDrawFillSilver == 1) xFillSilver -= xFillSilverTick;
          else xFill -= xFillTick;
        }
        // waveTimeCounter is never reset, so each arrWaveTime entry is a second on one running
        // count. On the second it matches, the wave advances, and the first wave plays its own
        // siren. The totWave and MAX_WAVES bounds keep the index inside arrWaveTime.
        if (totalEnemyLeft > 0 && currWave >= 0 && currWave < totWave && currWave < MAX_WAVES) {
          if (waveTimeCounter == arrWaveTime[currWave]) {
            currWave += 1;
            sndPlaySound(currWave == 1 ? soundSirene1 : soundSireneWave, sfxChannelTimer);
          } else {
            waveTimeCounter += 1;
          }
        }
      }
    }
  }
  // These run even while the clock is halted, so the star keeps flying during pauses.
  updateSmallStarSpinAnim();
  draw();
}

void TTimerGame::draw() {
  if (clockBarHidden()) return;
  gfxDrawImage(imageBG, xBG, yBG, 0);
  // The gold fill is drawn only until the silver fill first moves; after that only the silver fill
  // shows, at frame 2.
  if (xFillSilver == xFillSilverAwal) gfxDrawImage(imageFill, xFill, yFill, 1);
  if (isDrawFillSilver == 1) gfxDrawImage(imageFillSilver, xFillSilver, yFillSilver, 2);
}

void TTimerGame::drawFrame() {
  if (clockBarHidden()) return;
  gfxDrawImage(imageFrame, xFrame, yFrame);
}

void TTimerGame::drawStar() {
  if (isDrawStar == 1) gfxDrawImage(imageStar, xStar, yStar, isStarGold(tipeStar) ? 0 : 1);
}

void TTimerGame::drawSmallStarSpinAnim() {
  if (isDrawSmallStarSpinAnim == 1)
    gfxDrawImage(imageSmallStarSpinAnim, xSmallStarSpinAnim, ySmallStarSpinAnim, currFrameSmallStarSpinAnim);
}

int TTimerGame::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

// Step 1 plays the spin strip, then turns into the bar's star image. Step 2 flies the star 60
// pixels per update toward the bar's star, and on arrival it shows the star, plays a sound and
// fires the tutorial event. Step 3 spins once more, and step 4 hides it.
void TTimerGame::updateSmallStarSpinAnim() {
  if (isDrawSmallStarSpinAnim != 1) return;
  int& frame = currFrameSmallStarSpinAnim;
  switch (stepAnimSmallStarSpinAnim) {
    case 1:
      if (++frame > maxFrameSmallStarSpinAnim - 1) {
        stepAnimSmallStarSpinAnim = 2;
        imageSmallStarSpinAnim = imageStar;
        frame = isStarGold(tipeStar) ? 0 : 1;
      }
      break;
    case 2: {
      float dx = xSmallStarSpinAnim - xStar, dy = ySmallStarSpinAnim - yStar;
      // The angle is rounded to whole degrees before the move.
      float angle = static_cast<float>(rtFloatToInt(rtAtan2Deg(dy, dx)));
      xSmallStarSpinAnim -= 60.0f * rtCosDeg(angle);
      ySmallStarSpinAnim -= 60.0f * rtSinDeg(angle);
      // The snap distance of 61 is just over the 60-pixel step, so the last step lands exactly on
      // the star instead of circling past it.
      if (dist(xSmallStarSpinAnim, ySmallStarSpinAnim, xStar, yStar) < 61) {
        xSmallStarSpinAnim = xStar;
        ySmallStarSpinAnim = yStar;
        isDrawStar = 1;
        stepAnimSmallStarSpinAnim = 3;
        frame = 0;
        setSmallStarSpinAnim();
        sndPlaySound(soundTargetComplete, sfxChannelTimer);
        triggerTutorStep(-1, -1, kStarTutorEvent);
      }
      break;
    }
    case 3:
      if (++frame > maxFrameSmallStarSpinAnim - 1) {
        frame = 0;
        stepAnimSmallStarSpinAnim = 4;
        isDrawSmallStarSpinAnim = 0;
      }
      break;
    default: break;
  }
}

void TTimerGame::setSmallStarSpinAnim() {
  isDrawSmallStarSpinAnim = 1;
  imageSmallStarSpinAnim = isStarGold(tipeStar) ? imageStatistik_SmallStarSpin : imageStatistik_SmallStarSpin_Silver;
  if (imageSmallStarSpinAnim) imgMidHandle(imageSmallStarSpinAnim);
}

// The star takes the fill's current right end. It is gold only if the silver fill never moved;
// otherwise it switches to the silver image.
void TTimerGame::setPosTimerStar() {
  xStar = xFill + static_cast<float>(barWidth()) - 4.0f;
  if (xFillSilver == xFillSilverAwal) {
    tipeStar = "GOLD";
  } else {
    imageStar = imageSilverStar;
    tipeStar = "SILVER";
  }
}

void TTimerGame::setPosTimerStar_BM() {
  // In boar mania the star is gold only when no plant is left on the field; otherwise tipeStar is
  // left as it was.
  if (world->plantAnim_List.empty()) tipeStar = "GOLD";
}

void TTimerGame::setPosTimerStar_510() {
  // The star is granted only once, from "NONE", so a later call neither downgrades it nor restarts
  // the spin.
  if (tipeStar != "NONE") return;
  tipeStar = "GOLD";
  setSmallStarSpinAnim();
}

void TTimerGame::setPosition() {
  // Each arrow-key hit nudges the handle and the frame by one pixel, and the new handle is
  // printed.
  float dx = static_cast<float>(inpKeyHit(VK_RIGHT) - inpKeyHit(VK_LEFT));
  float dy = static_cast<float>(inpKeyHit(VK_DOWN) - inpKeyHit(VK_UP));
  if (dx == 0.0f && dy == 0.0f) return;
  xHandle += dx;
  yHandle += dy;
  xFrame += dx;
  yFrame += dy;
  sysDebugPrint("xHandle=" + txtFromFloat(xHandle));
  sysDebugPrint("yHandle=" + txtFromFloat(yHandle));
}

// --- the save section -------------------------------------------------------

namespace {

// The record's fields in stored order: a float, an int, or (neither) the
// star kind.
using R = TimerRecord;
// A number field sets exactly one of the two member pointers. The entry with neither, the tenth
// one, is the star kind's text.
struct StoredField {
  float R::*f = nullptr;
  int R::*i = nullptr;
};
constexpr StoredField kStored[kRecordFields] = {
    {&R::xFill},        {&R::yFill},       {nullptr, &R::isRunOut}, {&R::delayTimer},
    {&R::xFillSilver},  {&R::yFillSilver}, {&R::xStar},             {&R::yStar},
    {nullptr, &R::isDrawStar},             {},                      {&R::xSmallStarSpinAnim},
    {&R::ySmallStarSpinAnim},              {nullptr, &R::currFrameSmallStarSpinAnim},
    {nullptr, &R::isDrawSmallStarSpinAnim}, {nullptr, &R::stepAnimSmallStarSpinAnim},
    {nullptr, &R::timerPPU_counter},       {nullptr, &R::isTimerPPU_On},
};

}  // namespace

// Counting commas first rejects a line with missing or extra fields before any field is read. The
// record is built in a temporary, so r is written only when every field passes.
bool parseTimerRecord(const std::string& line, TimerRecord& r) {
  int fields = 1;
  for (char c : line)
    if (c == ',') ++fields;
  if (fields != kRecordFields) return false;
  TimerRecord t;
  for (int n = 0; n < kRecordFields; ++n) {
    const std::string text = splitField(line, n + 1, ",");
    const StoredField& s = kStored[n];
    if (!s.f && !s.i) {
      t.tipeStar = text;
      continue;
    }
    if (!isNumberText(text)) return false;
    if (s.f) {
      t.*s.f = txtToFloat(text);
      if (!std::isfinite(t.*s.f)) return false;
    } else {
      t.*s.i = txtToInt(text);
    }
  }
  // Each flag must be 0 or 1, and the star kind must be one of its three texts. The spin step must
  // be 1-4, and delayTimer can be no more than its 1000 reset value.
  auto flag = [](int v) { return v == 0 || v == 1; };
  // The spin frame indexes a 28-cell strip; the lone-boar counter never
  // holds more than its 120 seconds.
  if (!flag(t.isRunOut) || !flag(t.isDrawStar) || !flag(t.isDrawSmallStarSpinAnim) || !flag(t.isTimerPPU_On) ||
      (t.tipeStar != "NONE" && t.tipeStar != "SILVER" && t.tipeStar != "GOLD") ||
      t.currFrameSmallStarSpinAnim < 0 || t.currFrameSmallStarSpinAnim > 27 ||
      t.stepAnimSmallStarSpinAnim < 1 || t.stepAnimSmallStarSpinAnim > 4 || t.timerPPU_counter > 120 ||
      t.delayTimer > 1000.0f)
    return false;
  r = t;
  return true;
}

// This is the inverse of parseTimerRecord: the fields are joined in kStored order, and the star
// kind is written as its plain text.
std::string timerRecordLine(const TimerRecord& r) {
  std::string line;
  for (int n = 0; n < kRecordFields; ++n) {
    const StoredField& s = kStored[n];
    if (n) line += ",";
    line += s.f ? txtFromFloat(r.*s.f) : s.i ? txtFromInt(r.*s.i) : r.tipeStar;
  }
  return line;
}

namespace {

// The record's fields and the timer's; `shifted` ones are x positions kept
// in wide-layout coordinates.
struct FloatField {
  float TimerRecord::*record;
  float TTimerGame::*timer;
  bool shifted;
};
// A field marked as shifted is an x position. On a narrow screen, layoutShift is added to it when
// saving and taken off when loading.
constexpr FloatField kFloatFields[] = {
    {&TimerRecord::xFill, &TTimerGame::xFill, true},
    {&TimerRecord::yFill, &TTimerGame::yFill, false},
    {&TimerRecord::delayTimer, &TTimerGame::delayTimer, false},
    {&TimerRecord::xFillSilver, &TTimerGame::xFillSilver, true},
    {&TimerRecord::yFillSilver, &TTimerGame::yFillSilver, false},
    {&TimerRecord::xStar, &TTimerGame::xStar, true},
    {&TimerRecord::yStar, &TTimerGame::yStar, false},
    {&TimerRecord::xSmallStarSpinAnim, &TTimerGame::xSmallStarSpinAnim, true},
    {&TimerRecord::ySmallStarSpinAnim, &TTimerGame::ySmallStarSpinAnim, false},
};
struct IntField {
  int TimerRecord::*record;
  int TTimerGame::*timer;
};
constexpr IntField kIntFields[] = {
    {&TimerRecord::isRunOut, &TTimerGame::isRunOut},
    {&TimerRecord::isDrawStar, &TTimerGame::isDrawStar},
    {&TimerRecord::currFrameSmallStarSpinAnim, &TTimerGame::currFrameSmallStarSpinAnim},
    {&TimerRecord::isDrawSmallStarSpinAnim, &TTimerGame::isDrawSmallStarSpinAnim},
    {&TimerRecord::stepAnimSmallStarSpinAnim, &TTimerGame::stepAnimSmallStarSpinAnim},
    {&TimerRecord::timerPPU_counter, &TTimerGame::timerPPU_counter},
    {&TimerRecord::isTimerPPU_On, &TTimerGame::isTimerPPU_On},
};

float layoutShift() { return isWideScreen == 1 ? 0.0f : kNarrowShift; }

}  // namespace

// The section has three lines in this order: seconds left, the timer record, and the gold time
// target. loadTimerGame reads them in the same order.
void saveTimerGame(SectionWriter& out) {
  const TTimerGame& t = timerGame;
  const float shift = layoutShift();
  TimerRecord r;
  for (const auto& f : kFloatFields) r.*f.record = t.*f.timer + (f.shifted ? shift : 0.0f);
  for (const auto& f : kIntFields) r.*f.record = t.*f.timer;
  r.tipeStar = t.tipeStar;
  out.put(txtFromFloat(t.world->waktuGame));
  out.put(timerRecordLine(r));
  out.put(txtFromInt(bgStatistik.totalTimeTarget));
}

// All three lines are read before any check, so a rejected section still leaves the reader past
// it. The seconds left must lie between 0 and the level's full length.
bool loadTimerGame(SectionReader& in) {
  const std::string clock = in.get();
  const std::string fields = in.get();
  const std::string gold = in.get();
  TimerRecord r;
  float left = txtToFloat(clock);
  TTimerGame& t = timerGame;
  if (!isNumberText(clock) || !isNumberText(gold) || !std::isfinite(left) || left < 0.0f ||
      left > t.world->lamaGame || !parseTimerRecord(fields, r)) {
    in.reject();
    return false;
  }
  // A reader that is not applying only validates, and the timer stays untouched.
  if (!in.applying) return true;
  const float shift = layoutShift();
  t.world->waktuGame = left;
  for (const auto& f : kFloatFields) t.*f.timer = r.*f.record - (f.shifted ? shift : 0.0f);
  for (const auto& f : kIntFields) t.*f.timer = r.*f.record;
  t.tipeStar = r.tipeStar;
  // The spin image is not saved, so it is picked again from the restored star kind.
  if (t.isDrawSmallStarSpinAnim == 1) t.setSmallStarSpinAnim();
  // A negative gold target is stored as 0.
  bgStatistik.totalTimeTarget = std::max(0, txtToInt(gold));
  return true;
}
