// The helper dwarf.
#include "battle/control/dwarf.h"

#include <algorithm>
#include <cmath>

#include "battle/control/battle_frame.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_timer.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/plant_anim.h"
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
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shell/text_helpers.h"

// The one button and the one dwarf of the battle; TBtnKurcaci::Generate replaces both, and the
// save and load below read and write these two objects.
TBtnKurcaci btnKurcaci;
TAnimKurcaci animKurcaci;

namespace {

// While the new-item panel or the statistics panel shows, both the button and the dwarf freeze and
// are not drawn.
bool dwarfHalted() { return newItem.isDraw == 1 || bgStatistik.isMuncul == 1; }

// Ripe: grown and its sparkle played out, as the hover harvest takes it.
bool ripe(const TPlantAnim& p) { return p.state == 4 && p.currFrameKilau2 >= p.maxFrameKilau2 - 1; }

}  // namespace

// Screen y grows downward, so a smaller target y means up. For example, from (100,100) to (60,40)
// gives 5, up-left. On the same row the result is 4 for left and otherwise 3, so a target equal to
// the start also gives 3.
int dwarfDirectionTo(float x, float y, float tx, float ty) {
  if (ty < y) return tx < x ? 5 : tx > x ? 6 : 1;
  if (ty > y) return tx < x ? 7 : tx > x ? 8 : 2;
  return tx < x ? 4 : 3;
}

// The left-facing codes (4, 5 and 7) reuse the right-facing pictures and are flipped in draw.
bool dwarfMirrored(int direction) { return direction == 4 || direction == 5 || direction == 7; }

// --- the button -------------------------------------------------------------------------

void TBtnKurcaci::Generate() {
  // The assignment resets every field to its default before the values for this level are set.
  btnKurcaci = TBtnKurcaci{};
  TBtnKurcaci& b = btnKurcaci;
  b.image = b.imageCL = b.imageBW = imageBtnKurcaci;
  if (b.image) imgMidHandle(b.image);
  b.x = xPanelBag + 140;
  b.y = static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(b.image) + 17);
  b.maxFrame = 30;
  // Frame 29 shows a full button, so a fresh button starts ready.
  b.currFrame = 29;
  b.isDraw = 1;
  b.isAvaiable = 1;
  b.hargaPakai = DWARF_PRICE;
  b.tipe = DWARF_CODE;
  b.loadingTime = static_cast<float>(timeToSeconds("0:3:0"));
  b.loadingCounter = 0;
  // Both clock texts start equal, so the first update does not count a second.
  b.waktuBaru = b.waktuLama = sysCurrentTime();
  animKurcaci = TAnimKurcaci::Generate(b.x, b.y);
}

void TBtnKurcaci::update() {
  if (dwarfHalted() || isDraw != 1) return;
  waktuBaru = sysCurrentTime();
  if (loadingCounter <= 0) {
    if (moneyLevel - hargaPakai < 0) {
      isAvaiable = 0;
      image = imageBW;
      currFrame = 0;
    } else {
      isAvaiable = 1;
      image = imageCL;
      currFrame = maxFrame - 1;
    }
  } else if (isPaused == 1) {
    // While paused, the countdown only notes that it saw the pause.
    sawPause = 1;
  } else {
    // The first frame after the pause panel only takes the time again:
    // the seconds it stood open are not the dwarf's.
    if (waktuBaru != waktuLama && sawPause == 0) {
      // One second is taken each time the wall-clock text changes. For example, with loadingTime
      // 180 and the counter at 90, elapsed is 90 and 90 / 6 gives 15, so the frame is 14.
      loadingCounter -= 1;
      const float elapsed = std::trunc(loadingTime - loadingCounter);
      currFrame = std::max(0, rtFloatToInt(elapsed / (loadingTime / 30.0f)) - 1);
      if (loadingCounter <= 0) {
        currFrame = maxFrame - 1;
        // When the cooldown runs out, the dwarf leaves the field.
        animKurcaci.isDraw = 0;
        sysDebugPrint("dwarf goes home");
      }
    }
    sawPause = 0;
  }
  waktuLama = waktuBaru;
  draw();
}

void TBtnKurcaci::draw() { gfxDrawImage(image, x, y, currFrame); }

// The dwarf appears just above the button. cariPanen picks the first ripe crop; kePosAwal then
// sends him home only if nothing is ripe.
void TBtnKurcaci::hitButton() {
  animKurcaci.x = x;
  animKurcaci.y = y - 20;
  animKurcaci.isDraw = 1;
  animKurcaci.cariPanen();
  currFrame = 0;
  loadingCounter = loadingTime;
  waktuBaru = waktuLama = sysCurrentTime();
  sawPause = 0;
  animKurcaci.kePosAwal();
  // In defense mode the button hides after one hire, so its update and clicks stop.
  if (currGameMode == MODE_DEFENSE) isDraw = 0;
}

void TBtnKurcaci::cekMouseEvent(const TMouseTester& probe) {
  if (isBattleStop == 1 || isDraw != 1) return;
  // Moving off the button drops a press that started on it.
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", tipe);
  // The tooltip shows on any hover, but a hire needs a full cooldown and enough money.
  if (loadingCounter != 0 || isAvaiable != 1) return;
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!inpMouseHit(MOUSE_LEFT) || isDiklik != 1) return;
  if (isTutorActionAllowed(-1, -1, tipe) != 1) return;
  isDiklik = 0;
  sndPlaySound(soundButton1, sfxChannelCommon);
  hitButton();
  // The money is taken only after the tutorial allowed the hire.
  moneyLevel -= hargaPakai;
}

// --- the dwarf ----------------------------------------------------------------------------

TAnimKurcaci TAnimKurcaci::Generate(float x, float y, TWorld& world) {
  TAnimKurcaci d;
  d.world = &world;
  d.x = x;
  d.y = y;
  d.imageIdle = imageAnimKurcaci_Idle_1;
  d.imageAction = imageAnimKurcaci_Harvest_1;
  d.imageWalkUp = imageAnimKurcaci_Walk_Up;
  d.imageWalkDown = imageAnimKurcaci_Walk_Down;
  d.imageWalkSide = imageAnimKurcaci_Walk_Side;
  d.imageWalkSideUp = imageAnimKurcaci_Walk_Side_Up;
  d.imageWalkSideDown = imageAnimKurcaci_Walk_Side_Down;
  for (int image : {d.imageIdle, d.imageAction, d.imageWalkUp, d.imageWalkDown, d.imageWalkSide, d.imageWalkSideUp,
                    d.imageWalkSideDown})
    if (image) imgMidHandle(image);
  // The idle state sets the idle picture and its frame count. The dwarf stays hidden until he is
  // hired.
  d.changeState(0);
  d.isDraw = 0;
  // The demonstration dwarf counts his active time on the battle clock,
  // which stands still while the reward's panel shows.
  d.activeTime = 120.0f;
  d.activeCounter = 0;
  d.currWaktuGame = waktuGame;
  return d;
}

int TAnimKurcaci::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

void TAnimKurcaci::cariPanen() {
  // Speed starts at zero so that an idle dwarf does not drift.
  speed = 0;
  for (auto p : world->plantAnim_List)
    if (ripe(*p)) {
      speed = DWARF_SPEED;
      xTujuan = p->x;
      // The target stands 24 below the crop. The harvest in step matches the crop by this same
      // offset, so the two must change together.
      yTujuan = p->y + 24;
      changeState(1);
      return;
    }
  changeState(0);
}

void TAnimKurcaci::kePosAwal() {
  for (auto p : world->plantAnim_List)
    if (ripe(*p)) return;
  speed = DWARF_SPEED;
  // Home is 40 left of column 1 and 10 below row 6.
  xTujuan = static_cast<float>(world->arrColX[1] - 40);
  yTujuan = static_cast<float>(world->arrRowY[6] + 10);
  changeState(1);
}

void TAnimKurcaci::pickPicture() { dwarfPickPicture(*this); }

void TAnimKurcaci::changeState(int s) {
  state = s;
  currFrame = 0;
  // The direction is worked out only when he starts walking; the other states keep the last one.
  if (s == 1) arahJalan = dwarfDirectionTo(x, y, xTujuan, yTujuan);
  pickPicture();
}

void TAnimKurcaci::update() {
  if (world->isDemo) {
    // The demonstration dwarf ignores the halting panels. It counts activeCounter down once per
    // change of the battle clock.
    if (waktuGame != currWaktuGame && activeCounter > 0) activeCounter -= 1;
    if (isDraw == 1) step();
    currWaktuGame = waktuGame;
    draw();
    return;
  }
  if (dwarfHalted() || isDraw != 1) return;
  step();
  draw();
}

void TAnimKurcaci::step() {
  // lastFrame is taken before the state acts, because cariPanen and changeState reset currFrame.
  const bool lastFrame = currFrame >= maxFrame - 1;
  const int frameBefore = currFrame;
  switch (state) {
    case 0:
      if (lastFrame) {
        cariPanen();
        // The demonstration replays once he has nothing left to harvest.
        if (world->scene) world->scene->restart();
        else triggerTutorStep(-1, -1, DWARF_CODE);
      }
      break;
    case 1:
      if (dwarfWalkStep(*this)) changeState(4);
      break;
    case 4:
      if (lastFrame) {
        for (auto p : world->plantAnim_List)
          if (ripe(*p) && p->x == x && p->y + 24 == y) {
            // Only the first ripe crop on his exact spot is harvested; the bio counter counts it
            // only under counting rules.
            p->changeState(4);
            if (world->rules.counts) p->tambahBioCounter();
            break;
          }
        cariPanen();
      }
      break;
    default: break;
  }
  // A state just taken starts on its first frame.
  if (!(currFrame == 0 && frameBefore != 0) && ++currFrame >= maxFrame) currFrame = 0;
}

void TAnimKurcaci::draw() {
  if (isDraw != 1) return;
  if (dwarfMirrored(arahJalan)) gfxSetScale(-1, 1);
  // His place is where he stands: at home, below the last row at the left,
  // his feet keep above the bottom bar's buttons, and at a crop he stands
  // on its cell. The pictures stay middle-handled (the reward's flight
  // draws the same one round its place).
  gfxDrawImage(image, x, y - static_cast<float>(imgHeight(image)) / 2.0f, currFrame);
  // The scale is reset so that later drawing is not mirrored.
  gfxSetScale(1, 1);
}

// --- the level save ----------------------------------------------------------------

void saveDwarf(SectionWriter& out) {
  const TBtnKurcaci& b = btnKurcaci;
  // The field order here must match the 1-based indices in loadDwarf: five button fields, then
  // twelve dwarf fields.
  out.put(RecordWriter().i(b.currFrame).i(b.isDiklik).i(b.isDraw).i(b.isAvaiable).f(b.loadingCounter).text);
  const TAnimKurcaci& d = animKurcaci;
  out.put(RecordWriter()
              .x(d.x).f(d.y).x(d.xTujuan).f(d.yTujuan)
              .i(d.noBaris).i(d.noKolom).i(d.currFrame).i(d.maxFrame).i(d.isDraw).i(d.state).i(d.arahJalan)
              .f(d.speed)
              .text);
}

void loadDwarf(SectionReader& in) {
  Fields b = in.numbers(5);
  Fields d = in.numbers(12);
  const float x = d.x(1), y = d.y(2), xTo = d.x(3), yTo = d.y(4);
  const int row = d.within(5, 0, GRID_ROWS - 1), column = d.within(6, 0, GRID_COLS - 1);
  const int state = d.i(10);
  // Any state other than 0, 1 or 4 rejects the whole section.
  if (state != 0 && state != 1 && state != 4) in.reject();
  // Both records are read and checked before anything changes, so a checking pass or a rejected
  // save leaves the game as it was.
  if (!in.applying || !in.ok()) return;
  TBtnKurcaci& btn = btnKurcaci;
  btn.currFrame = b.clamp(1, 0, btn.maxFrame - 1);
  btn.isDiklik = b.clamp(2, 0, 1);
  btn.isDraw = b.clamp(3, 0, 1);
  btn.isAvaiable = b.clamp(4, 0, 1);
  btn.loadingCounter = std::clamp(b.fl(5), 0.0f, btn.loadingTime);
  // The seconds before the restore are not his.
  btn.waktuBaru = btn.waktuLama = sysCurrentTime();
  btn.sawPause = 0;
  TAnimKurcaci& a = animKurcaci;
  a.x = x;
  a.y = y;
  a.xTujuan = xTo;
  a.yTujuan = yTo;
  a.noBaris = row;
  a.noKolom = column;
  a.isDraw = d.clamp(9, 0, 1);
  a.state = state;
  a.arahJalan = d.clamp(11, 0, 8);
  a.speed = std::clamp(d.fl(12), 0.0f, DWARF_SPEED);
  // pickPicture sets maxFrame from the state and direction, which is why the saved maxFrame is not
  // read back and the frame is clamped only afterwards.
  a.pickPicture();
  a.currFrame = d.clamp(7, 0, a.maxFrame - 1);
}
