// Powers: the buttons, the net, the bombs and the fire bomb.
#include "battle/control/powers.h"

#include <algorithm>
#include <cstdlib>

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/item_drops.h"
#include "battle/control/level_sections.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/plant_anim.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/button_click.h"
#include "shell/common_sounds.h"
#include "shell/digits.h"
#include "shell/distance.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "battle/control/item_names.h"
#include "shell/level_played.h"
#include "shell/mouse_tester.h"
#include "shell/place_marker.h"
#include "shell/startup_assets.h"

// The battle's live power animations; battleWorld is bound to this list, and each power reaches it
// through its world pointer.
TList<TPowerAnim> powerAnim_List;
TList<TBtnPower> btnPower_List;

namespace {

// Ties a power code to its name and to the asset slot of its button picture; the slot is held by
// reference, so its handle is read when a button is generated.
struct PowerKind {
  int code;
  const char* name;
  int& button;
};
const PowerKind kPowerKinds[] = {
    {POWER_NET, "Trap Nets", imageCurPower_1},
    {POWER_BOMB, "Bomb 1", imageCurPower_2},
    {POWER_FIRE, "Bomb 2", imageCurPower_3},
};
// Linear search over the three kinds; any other code gives nullptr, which getName turns into an
// empty string, TBtnPower::Generate into image 0 and loadPowers into a rejected record.
const PowerKind* powerKindOf(int code) {
  for (const auto& k : kPowerKinds)
    if (k.code == code) return &k;
  return nullptr;
}

// Pixels per frame: the net falls and rises 40, the fire rolls 12. kFireReach is how far ahead of
// the fire, in x, a boar still burns. kButtonSpeed is the end-of-level flight step.
constexpr float kNetSpeed = 40, kFireSpeed = 12, kFireReach = 40, kButtonSpeed = 40;
// Degrees the rock turns each frame, so a full turn takes 30 frames.
constexpr int kFireTurn = 12;
// The bomb frame that kills; the explosion sound plays one frame earlier for the root bomb (20)
// and on this frame (21) for follow-ups.
constexpr int kBlastFrame = 21;
// Follow-up bombs: the neighbouring cell after 23 frames, the far one after 28.
constexpr float kNearDelay = 23, kFarDelay = 28;

// Only boars with a non-zero state and health left are hit, so a boar already killed (hp 0) is
// skipped by later powers.
bool liveBoar(const TEnemyAnim& e) { return e.state != 0 && e.hp > 0; }

// The blast's or the fire's kill: whatever its health.
void killBoar(TEnemyAnim& e) {
  e.hp = 0;
  e.kena(0);
  e.state = 8;
}

// In the final level the boss ship's hull stops the fire in rows 3 and 4.
bool fireStopsHere(const TPowerAnim& p) {
  // Outside the final boss level the fire runs to the right edge. There it stops from column 9 in
  // row 3 and from column 10 in row 4.
  if (!isFinalBossLevel()) return false;
  return (p.noBaris == 3 && p.noKolom > 8) || (p.noBaris == 4 && p.noKolom > 9);
}

}  // namespace

// --- power animations -----------------------------------------------------------------

TPowerAnim::TPowerAnim() { sfxkanal1 = sndAllocChannel(); }

// The volume is reapplied on every call, so a changed SFX setting reaches a running sound; flag 1
// pauses the channel, any other value resumes it.
void TPowerAnim::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else sndResumeChannel(sfxkanal1);
}
void TPowerAnim::stopKanalSFX() { sndStopChannel(sfxkanal1); }

// The reverse of getName; an unknown name gives 0.
int TPowerAnim::getID(const std::string& name) {
  for (const auto& k : kPowerKinds)
    if (name == k.name) return k.code;
  return 0;
}
std::string TPowerAnim::getName(int code) {
  const PowerKind* k = powerKindOf(code);
  return k ? k->name : "";
}

std::shared_ptr<TPowerAnim> TPowerAnim::Generate(float x, float y, int row, int column, int kind, int root,
                                                 float delay, TWorld& world) {
  auto p = std::make_shared<TPowerAnim>();
  p->world = &world;
  p->noBaris = row;
  p->noKolom = column;
  p->tipe = kind;
  p->isRoot = root;
  p->delayLedak = delay;
  p->currWaktuGame = world.waktuGame;
  p->isDraw = 1;
  p->stepAnim = 1;
  sndSetChannelVolume(p->sfxkanal1, volumeSFX);
  switch (kind) {
    // The net starts at the top of the screen (y 0) over the target x and falls to the cell's y in
    // update.
    case POWER_NET:
      p->image = imageAnimPower_1;
      p->maxFrame = 1;
      p->x = x;
      p->y = 0;
      p->xTarget = x;
      p->yTarget = y;
      sndPlaySound(soundPowerTrapPig, p->sfxkanal1);
      break;
    // The bomb picture sits 70 right of and 60 below the given point.
    case POWER_BOMB:
      p->image = imageAnimPower_2;
      p->maxFrame = 24;
      p->x = x + 70;
      p->y = y + 60;
      break;
    // The rock, its shadow and its flames start together, the flames 20 up and left of the rock;
    // update moves all three by kFireSpeed.
    case POWER_FIRE:
      p->image = imageAnimPower_3_Rock;
      p->maxFrame = 1;
      p->x = x;
      p->y = y + 65;
      p->imageShadow = imageAnimPower_3_Shadow;
      p->xShadow = p->x;
      p->yShadow = p->y;
      p->imageFire = imageAnimPower_3_Fire;
      p->xFire = p->x - 20;
      p->yFire = p->y - 20;
      sndPlaySound(soundFireball_drop, p->sfxkanal1);
      break;
    default: break;
  }
  // Only the pictures this kind sets are centred; a bomb's 0 shadow and flame handles are skipped.
  for (int image : {p->image, p->imageShadow, p->imageFire})
    if (image) imgMidHandle(image);
  registerSounding(p.get(), SOUND_ORDER_POWER);
  world.powerAnim_List.addLast(p);

  // Only the player's own use spends an item, and only one: the first button of this kind with
  // items left loses it.
  if (root == 1) {
    for (auto b : world.btnPower_List)
      if (b->tipe == kind && b->jmlItem > 0) {
        b->jmlItem -= 1;
        break;
      }
    // A root bomb on columns 0-2 drops bombs on the other two with root 0, so they spawn no more.
    // Column 0 gives column 1 a 23-frame wait and column 2 a 28-frame wait; column 1 gives both
    // neighbours 23.
    if (kind == POWER_BOMB && column >= 0 && column <= 2)
      for (int other = 0; other <= 2; ++other) {
        if (other == column) continue;
        const float wait = column == 1 || std::abs(other - column) == 1 ? kNearDelay : kFarDelay;
        // Each follow-up takes its column's left line as x and keeps the root's y and row.
        Generate(static_cast<float>(world.arrColX[other]), y, row, other, POWER_BOMB, 0, wait, world);
      }
  }
  return p;
}

// The channel is stopped before the power leaves its list, so its sound ends with it.
void TPowerAnim::hapus() {
  stopKanalSFX();
  world->powerAnim_List.remove(this);
}

// Scans the column lines left to right. An x exactly on a line or outside the grid leaves noKolom
// unchanged. For example, arrColX[4] 400 and arrColX[5] 480 give x 450 column 4.
void TPowerAnim::updateNomorKolom() {
  for (int c = 0; c < GRID_COLS; ++c)
    if (world->arrColX[c] < x && x < world->arrColX[c + 1]) {
      noKolom = c;
      return;
    }
}

void TPowerAnim::update() {
  TWorld& w = *world;
  // While the delay runs the power only counts down, one per frame; it neither moves nor draws. A
  // follow-up bomb stays unseen for its 23 or 28 frames.
  if (delayLedak > 0) {
    delayLedak -= 1;
    return;
  }
  switch (tipe) {
    case POWER_NET:
      if (stepAnim == 1) {
        y += kNetSpeed;
        if (y >= yTarget) {
          y = yTarget;
          stepAnim = 2;
          // On landing, the first living boar of this cell whose delayFrozenTimeTomato is exactly
          // 25 is blown away; the break limits a net to one boar. A treasure boar turns plain and
          // drops item 781. Any other drops its carried item, which is then cleared so it drops
          // only once.
          for (auto e : w.enemyAnim_List) {
            if (e->noBaris != noBaris || e->noKolom != noKolom || !liveBoar(*e)) continue;
            if (e->delayFrozenTimeTomato != 25.0f) continue;
            e->delayFrozenTimeTomato = ENEMY_BLOWN_AWAY;
            if (e->tipe == BOAR_TREASURE) {
              e->gantiJenis(BOAR_TREASURE_PLAIN, e->state);
              TItemDrop::Generate(e->noKolom, e->noBaris, 781, w);
            } else if (e->itemDrop > 0) {
              TItemDrop::Generate(e->noKolom, e->noBaris, e->itemDrop, w);
              e->itemDrop = 0;
            }
            break;
          }
        }
      } else {
        // Rising back, the net is removed at y 0 and reports 631 to the tutorial.
        y -= kNetSpeed;
        if (y <= 0) {
          hapus();
          triggerTutorStep(-1, -1, 631);
          return;
        }
      }
      break;
    case POWER_BOMB:
      // One frame per update; with maxFrame 24 the bomb is removed at frame 23, two frames after
      // the blast.
      currFrame += 1;
      if (currFrame == (isRoot == 1 ? 20 : 21)) sndPlaySound(soundBomb_explode, sfxkanal1);
      if (currFrame == kBlastFrame)
        for (auto e : w.enemyAnim_List)
          if (e->noBaris == noBaris && e->noKolom >= 0 && e->noKolom <= 2 && liveBoar(*e)) killBoar(*e);
      if (currFrame >= maxFrame - 1) {
        hapus();
        return;
      }
      break;
    case POWER_FIRE:
      // The rolling sound restarts whenever it ends, so it loops for as long as the fire moves.
      if (!sndChannelPlaying(sfxkanal1)) sndPlaySound(soundFireball_rolling, sfxkanal1);
      x += kFireSpeed;
      xShadow += kFireSpeed;
      xFire += kFireSpeed;
      // The rock turns 12 degrees a frame; shadow and flames cycle through their 60 frames.
      currRotation = (currRotation + kFireTurn) % 360;
      currFrameShadow = (currFrameShadow + 1) % maxFrameShadow;
      currFrameFire = (currFrameFire + 1) % maxFrameFire;
      updateNomorKolom();
      // A boar burns when it is in the fire's row and in its column or the next, shown, alive and
      // not the boss, and its x is at most 40 past the fire. Boars behind the fire qualify too,
      // since their gap is negative.
      for (auto e : w.enemyAnim_List) {
        if (e->noBaris != noBaris || e->tipe == BOAR_BOSS || e->isDraw != 1 || !liveBoar(*e)) continue;
        if (e->noKolom != noKolom && e->noKolom != noKolom + 1) continue;
        if (e->x - x <= kFireReach) killBoar(*e);
      }
      // hapus comes before the return, so a removed power is never drawn.
      if (x > w.rightEdge() || fireStopsHere(*this)) {
        hapus();
        return;
      }
      break;
    default: break;
  }
  draw();
}

void TPowerAnim::draw() {
  // Nothing shows while the delay runs.
  if (isDraw != 1 || delayLedak > 0) return;
  // The shadow is drawn first, then the rotated rock, then the flames on top. Rotation is set back
  // to 0 so later draws are upright.
  if (tipe == POWER_FIRE) {
    gfxDrawImage(imageShadow, xShadow, yShadow, currFrameShadow);
    gfxSetRotation(static_cast<float>(currRotation));
    gfxDrawImage(image, x, y, 0);
    gfxSetRotation(0);
    gfxDrawImage(imageFire, xFire, yFire, currFrameFire);
    return;
  }
  gfxDrawImage(image, x, y, currFrame);
}

// --- power buttons ----------------------------------------------------------------------

std::shared_ptr<TBtnPower> TBtnPower::Generate(int kind, int place, TWorld& world) {
  auto b = std::make_shared<TBtnPower>();
  b->world = &world;
  b->tipe = kind;
  b->noUrut = place;
  const PowerKind* k = powerKindOf(kind);
  b->image = k ? k->button : 0;
  if (b->image) imgMidHandle(b->image);
  const float w = static_cast<float>(imgWidth(b->image));
  // The y is the background height minus the button height, plus 17. Place 1 sits 200 right of the
  // bag panel, and places 2 and 3 shift by one and two widths plus 2 px per gap. With width 60,
  // place 3 sits at +124.
  b->y = static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(b->image) + 17);
  b->x = xPanelBag + 200;
  if (place == 2) b->x += w + 2;
  else if (place == 3) b->x += 2 * w + 4;
  b->imageItemCount = imageFontLevel0_9;
  b->x1ItemCount = b->x + 2;
  b->y1ItemCount = b->y2ItemCount = b->y + 5;
  b->x2ItemCount = b->x1ItemCount + static_cast<float>(imgWidth(imageFont1)) - 4;
  b->isAvaible = 1;
  // The button stays hidden until update sees at least one item.
  b->isDraw = 0;
  if (::imagePowerMark) imgMidHandle(::imagePowerMark);
  for (int& m : b->imagePowerMark) m = ::imagePowerMark;
  b->updateMark();
  world.btnPower_List.addLast(b);
  return b;
}

void TBtnPower::hapus() { world->btnPower_List.remove(this); }

int TBtnPower::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

void TBtnPower::update() {
  if (isAvaible == 1) {
    // The count is clamped to 0-99 every frame, so counts added elsewhere always fit the two
    // digits.
    jmlItem = std::clamp(jmlItem, 0, POWER_ITEMS_MAX);
    isDraw = jmlItem >= 1 ? 1 : 0;
    // Below 10 the units stand alone in the first cell.
    const TwoDigits d = twoDigits(jmlItem);
    currFrameItemCount1 = d.shown[0] ? d.digit[0] : d.digit[1];
    currFrameItemCount2 = d.digit[1];
    // Marks are recomputed only for the power the farmer holds, the only one that draws them.
    if (farmerAnim.tipeBag == tipe) updateMark();
  }
  draw();
}

void TBtnPower::draw() {
  if (isDraw != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  // Only the count digits are drawn at 0.8 scale; the scale is reset before the marks.
  gfxSetScale(0.8f, 0.8f);
  gfxDrawImage(imageItemCount, x1ItemCount, y1ItemCount, currFrameItemCount1);
  if (jmlItem >= 10) gfxDrawImage(imageItemCount, x2ItemCount, y2ItemCount, currFrameItemCount2);
  gfxSetScale(1, 1);
  if (farmerAnim.tipeBag != tipe) return;
  for (int i = 0; i < digitPowerMark; ++i)
    if (isTampilPowerMark[i] == 1) gfxDrawImage(imagePowerMark[i], xPowerMark[i], yPowerMark[i]);
}

// A press over the button arms isDiklik, and moving off it disarms it. The action fires only on a
// click of an armed button that the tutorial allows; the farmer then takes or puts back this
// power.
void TBtnPower::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1 || isAvaible != 1) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", tipe);
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!inpMouseHit(MOUSE_LEFT) || isDiklik != 1) return;
  if (isTutorActionAllowed(-1, -1, tipe) != 1) return;
  sndPlaySound(soundButton1, sfxChannelCommon);
  farmerAnim.takeOrPutBack(tipe, noUrut);
}

// Marks are cleared first, then shown only when the marker is in a grid row and in columns 0-2.
// The net marks the marker's column and the bomb columns 0-2. The fire lays 11 marks over columns
// 0-10 and hides those left of the marker, so from column 2 it shows 2-10.
void TBtnPower::updateMark() {
  for (int& shown : isTampilPowerMark) shown = 0;
  const int row = placeMarker.noBaris, column = placeMarker.noKolom;
  if (row < 0 || row >= GRID_ROWS || column < 0 || column > 2) return;
  const int n = powerMarkCount(tipe);
  for (int i = 0; i < n; ++i) {
    const int c = tipe == POWER_NET ? column : i;
    xPowerMark[i] = static_cast<float>(world->arrColX[c] + 60);
    yPowerMark[i] = static_cast<float>(world->arrRowY[row] + 62);
    isTampilPowerMark[i] = tipe == POWER_FIRE && i < column ? 0 : 1;
  }
}

void TBtnPower::hitungBtnPoin() {
  if (jmlItem <= 0) {
    hapus();
    return;
  }
  float dx = 0, dy = 0;
  // While stepToLevelPoints gives a step, the button and both count digits move by it. When it
  // returns false the button has arrived, pays 100 per item and goes.
  if (!stepToLevelPoints(*world, x, y, kButtonSpeed, dx, dy)) {
    sndPlaySound(soundCountButton, sfxChannelCommon);
    addLevelMoney(jmlItem * 100);
    hapus();
    return;
  }
  x += dx;
  y += dy;
  x1ItemCount += dx;
  x2ItemCount += dx;
  y1ItemCount += dy;
  y2ItemCount += dy;
}

void TBtnPower::cashInNow() {
  if (jmlItem > 0) addLevelMoney(jmlItem * 100);
  hapus();
}

// --- the level save ----------------------------------------------------------------

void savePowers(SectionWriter& out, int mode) {
  // Buttons are written in every mode and animations only in SECTION_LEVEL. Each object is one
  // record whose fields loadPowers reads back by the same positions, counted from 1.
  out.count(static_cast<size_t>(btnPower_List.count()));
  for (auto b : btnPower_List)
    out.put(RecordWriter()
                .i(b->tipe).i(b->noUrut).i(b->currFrame).i(b->isDiklik).i(b->isDraw).i(b->isAvaible).i(b->jmlItem)
                .x(b->x1ItemCount).x(b->x2ItemCount).i(b->currFrameItemCount1).i(b->currFrameItemCount2)
                .text);
  if (mode != SECTION_LEVEL) return;
  out.count(static_cast<size_t>(powerAnim_List.count()));
  for (auto p : powerAnim_List)
    out.put(RecordWriter()
                .x(p->x).f(p->y).i(p->noBaris).i(p->noKolom).i(p->tipe).i(p->isRoot).f(p->delayLedak)
                .i(p->currFrame).i(p->maxFrame).i(p->isDraw).f(p->currWaktuGame)
                .x(p->xShadow).f(p->yShadow).i(p->currFrameShadow).i(p->currRotation)
                .x(p->xFire).f(p->yFire).i(p->currFrameFire).x(p->xTarget).f(p->yTarget).i(p->stepAnim)
                .text);
}

void loadPowers(SectionReader& in, int mode) {
  const int buttons = in.count();
  // Every record is read and its kind checked. Objects change only while the reader is applying
  // and still ok.
  for (int k = 0; k < buttons && in.ok(); ++k) {
    Fields r = in.numbers(11);
    const int kind = r.i(1);
    const float x1 = r.x(8), x2 = r.x(9);
    if (!powerKindOf(kind)) in.reject();
    if (!in.applying || !in.ok()) continue;
    // The set-up made the buttons; one it did not make is made here, so
    // its items are not lost.
    std::shared_ptr<TBtnPower> b;
    // The last existing button of the kind is reused; a missing one is generated at the saved
    // place, clamped to 1-3.
    for (auto o : btnPower_List)
      if (o->tipe == kind) b = o;
    if (!b) b = TBtnPower::Generate(kind, r.clamp(2, 1, 3));
    b->noUrut = r.clamp(2, 1, 3);
    b->currFrame = r.clamp(3, 0, 0);
    b->isDiklik = r.clamp(4, 0, 1);
    b->isDraw = r.clamp(5, 0, 1);
    b->isAvaible = r.clamp(6, 0, 1);
    b->jmlItem = r.clamp(7, 0, POWER_ITEMS_MAX);
    b->x1ItemCount = x1;
    b->x2ItemCount = x2;
    b->currFrameItemCount1 = r.clamp(10, 0, 9);
    b->currFrameItemCount2 = r.clamp(11, 0, 9);
  }
  if (mode != SECTION_LEVEL) return;
  const int anims = in.count();
  // Live animations are cleared only when the section is applied, just before the restored ones
  // are added.
  if (in.applying && in.ok()) powerAnim_List.clear();
  for (int k = 0; k < anims && in.ok(); ++k) {
    Fields r = in.numbers(21);
    const int kind = r.i(5);
    const float x = r.x(1), y = r.y(2);
    const int row = r.within(3, 0, GRID_ROWS - 1), column = r.within(4, 0, GRID_COLS - 1);
    for (size_t f : {12u, 16u, 19u}) r.x(f);
    for (size_t f : {13u, 17u, 20u}) r.y(f);
    if (!powerKindOf(kind)) in.reject();
    if (!in.applying || !in.ok()) continue;
    // Restored, it takes no item and drops no follow-up bombs.
    auto p = TPowerAnim::Generate(x, y, row, column, kind, 0, std::max(0.0f, r.fl(7)));
    // The saved position replaces the start position Generate derived for the kind, so a bomb's
    // +70/+60 offset is not applied twice.
    p->x = x;
    p->y = y;
    p->isRoot = r.clamp(6, 0, 1);
    // maxFrame is not read from the save; it keeps the kind's value from Generate, at least 1, so
    // the currFrame range stays valid.
    p->maxFrame = std::max(1, p->maxFrame);
    p->currFrame = r.clamp(8, 0, p->maxFrame - 1);
    p->isDraw = r.clamp(10, 0, 1);
    p->currWaktuGame = r.fl(11);
    p->xShadow = r.x(12);
    p->yShadow = r.y(13);
    p->currFrameShadow = r.clamp(14, 0, p->maxFrameShadow - 1);
    p->currRotation = r.clamp(15, 0, 359);
    p->xFire = r.x(16);
    p->yFire = r.y(17);
    p->currFrameFire = r.clamp(18, 0, p->maxFrameFire - 1);
    p->xTarget = r.x(19);
    p->yTarget = r.y(20);
    p->stepAnim = r.clamp(21, 1, 2);
  }
}
