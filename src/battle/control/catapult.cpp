// Catapult defence: the catapults, their shots, the barn buttons and the
// debris flights that fill them.
#include "battle/control/catapult.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/level_sections.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/digits.h"
#include "shell/distance.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "battle/control/item_names.h"
#include "shell/lit_again.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"

TList<TBtnLumbung> btnLumbung_List;
// Debris flights; each one removes itself once its barn has gained the item.
TList<TAnimPanenObs> animPanenObs_List;
TList<TCatapult> catapult_List;
TList<TCatapultWeapon> catapultWeapon_List;

namespace {

// 22 cells of 119 by 100 px; Generate uses it for both the idle and the throwing strip.
constexpr AssetRow kCatapultStrip{"./images//agriculture/animCatapult_1.png", "animCatapult_1", 119, 100, 22,
                                  IMG_DEFAULT};
// Four 29-px cells shared by loaded slots, debris flights and shots; an AmmunitionKind's shotFrame
// picks the cell.
constexpr AssetRow kAmmunitionStrip{"./images//agriculture/animCatapult_Peluru_1.png", "animCatapult_Peluru_1", 29,
                                    29, 4, IMG_DEFAULT};
// One whole picture with no cells, drawn without a frame.
constexpr AssetRow kTube{"./images//agriculture/animCatapult_Tube_1.png", "animCatapult_Tube_1", 0, 0, 0,
                         IMG_DEFAULT};
// Eight cells; an AmmunitionKind's barnFrame picks the barn's picture.
constexpr AssetRow kBarnStrip{"./images//agriculture/btnLumbungPeluru.png", "btnLumbungPeluru", 63, 41, 8,
                              IMG_DEFAULT};

// Throw strength by the column distance 1-10 to the boar (plus 1).
constexpr float kThrowStrength[10] = {8, 11, 13, 15, 18, 20, 22, 24, 25, 27};
// The throwing strip's frame on which the shot leaves.
constexpr int kShotFrame = 7;
// Added to a shot's vy every frame, so its path bends down.
constexpr float kGravity = 1.0f;
// A shot is dropped once it falls 50 px below the y it was thrown from.
constexpr float kFallLimit = 50;
constexpr int kFlashFrames = 4;
// Speed handed to homeIn for a debris piece's flight to its barn.
constexpr float kDebrisSpeed = 50;

// Loads the row when its slot is empty and returns the slot number the caller draws with.
int slotOf(const AssetRow& r) { return loadAssetRowIfEmpty(r); }

// A boar the catapult may throw at: come in, alive, in its row, on the
// field right of it, or in its own column.
bool mayThrowAt(const TCatapult& c, const TEnemyAnim& e) {
  // State 0 counts as not yet come in.
  if (e.noBaris != c.noBaris || e.state == 0 || e.hp <= 0) return false;
  // A boar at least 10 px right of the catapult and left of the field's right edge, or one in the
  // catapult's own column whatever its x.
  return (e.x >= c.x + 10 && e.x < battleWorld.rightEdge()) || e.noKolom == c.noKolom;
}

// A boar that may be thrown at, by id, with the throw strength its column distance needs.
struct Candidate {
  int id;
  float strength;
};

// Rebuilt on each call, at the start of a throw and again at the shot frame, so the target is
// chosen among boars still in reach when the shot leaves.
std::vector<Candidate> candidates(const TCatapult& c) {
  std::vector<Candidate> out;
  for (auto e : battleWorld.enemyAnim_List)
    if (mayThrowAt(c, *e)) out.push_back({e->id, catapultThrowStrength(e->noKolom - c.noKolom)});
  return out;
}

}  // namespace

// Linear search of kAmmunition; nullptr means the kind is not ammunition, which callers use to
// skip work or to reject a save record.
const AmmunitionKind* ammunitionOf(int kind) {
  for (const auto& a : kAmmunition)
    if (a.kind == kind) return &a;
  return nullptr;
}

// A boar in or behind the catapult's column gets strength 1; 1 to 10 columns index the table and
// farther ones take its last entry, plus 1: 3 columns give 13 + 1 = 14, 15 columns give 27 + 1 =
// 28.
float catapultThrowStrength(int columns) {
  if (columns <= 0) return 1;
  return kThrowStrength[std::min(columns, 10) - 1] + 1;
}

// --- barn buttons -------------------------------------------------------------------

void TBtnLumbung::ImageKontrol(AssetAction mode) {
  // Loads the barn strip only when its slot is empty and gives it a middle handle, so a barn's x
  // and y are its centre; any other mode releases it.
  if (mode == AssetAction::Load) {
    if (int img = loadAssetRowIfEmpty(kBarnStrip)) imgMidHandle(img);
  } else {
    releaseAssetRow(kBarnStrip);
  }
}
void ImageKontrolBarnButton(AssetAction mode) { TBtnLumbung::ImageKontrol(mode); }

// The first barn of that kind in the world's list, or nullptr when the level has none.
std::shared_ptr<TBtnLumbung> barnOf(int kind, TWorld& world) {
  for (auto b : world.btnLumbung_List)
    if (b->tipe == kind) return b;
  return nullptr;
}

// Places 1 and 3 stand 109 px and places 2 and 4 173 px right of the bag panel, places 1 and 2 2
// px and places 3 and 4 45 px below it, each plus half the picture since it is middle-handled:
// place 4 sits at xPanelBag + w/2 + 173, yPanelBag + h/2 + 45.
std::shared_ptr<TBtnLumbung> TBtnLumbung::Generate(int kind, int place, TWorld& world) {
  auto b = std::make_shared<TBtnLumbung>();
  b->world = &world;
  b->tipe = kind;
  b->noUrut = place;
  ImageKontrol(AssetAction::Load);
  b->image = slotOf(kBarnStrip);
  b->maxFrame = kBarnStrip.cells;
  if (const AmmunitionKind* a = ammunitionOf(kind)) b->currFrame = a->barnFrame;
  const int w = imgWidth(b->image), h = imgHeight(b->image);
  b->x = xPanelBag + static_cast<float>(w / 2 + (place == 2 || place == 4 ? 173 : 109));
  b->y = yPanelBag + static_cast<float>(h / 2 + (place >= 3 ? 45 : 2));
  b->isDiklik = 0;
  b->isDraw = 1;
  b->isDipakai = 1;
  // Digits stand one font width less 4 apart, starting 12 px right of and 10 px below the centre.
  const float step = static_cast<float>(imgWidth(imageFont1) - 4);
  for (int i = 0; i < 2; ++i) {
    b->imageCounter[i] = imageFont1;
    b->xCounterAwal[i] = b->x + 12 + static_cast<float>(i) * step;
    b->xCounter[i] = b->xCounterAwal[i];
    b->yCounter[i] = b->y + 10;
  }
  b->jmlItem = 0;
  b->setCounter(0);
  world.btnLumbung_List.addLast(b);
  return b;
}

void TBtnLumbung::hapus() { world->btnLumbung_List.remove(this); }

// Also records the shown digit count in digitCounter; a single digit moves 6 px left of its
// two-digit place, measured from xCounterAwal so repeated calls do not drift.
void TBtnLumbung::setCounter(int n) {
  static_assert(BARN_MOST_ITEMS <= 99, "the barn counter has two digits");
  const TwoDigits d = twoDigits(n);
  const int len = d.shown[0] ? 2 : 1;
  digitCounter = len;
  for (int i = 0; i < 2; ++i) {
    isTampilCounter[i] = d.shown[i];
    currFrameCounter[i] = d.digit[i];
    xCounter[i] = xCounterAwal[i] - (len == 1 ? 6.0f : 0.0f);
  }
}

// Barns only draw each frame; their counts change through isiPeluru and the debris flights.
void TBtnLumbung::update() { draw(); }

void TBtnLumbung::draw() {
  if (isDraw != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  for (int i = 0; i < 2; ++i)
    if (isTampilCounter[i] == 1) gfxDrawImage(imageCounter[i], xCounter[i], yCounter[i], currFrameCounter[i]);
}

// Like the boar button's handler, but a barn also needs isDipakai and has no price check; a click
// hands its ammunition kind and place to the farmer.
void TBtnLumbung::cekMouseEvent(const TMouseTester& probe) {
  if (isBattleStop == 1 || jmlItem < 1 || isDraw != 1 || isDipakai != 1) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", tipe);
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    sndPlaySound(soundTake, sfxChannelCommon);
    farmerAnim.takeOrPutBack(tipe, noUrut);
  }
}

// --- debris flights -----------------------------------------------------------------

int TAnimPanenObs::dist(float x1, float y1, float x2, float y2) { return wholeDistance(x1, y1, x2, y2); }

// Starts 10 px right of and 50 px above the given point and homes in on the barn of its kind,
// taking that barn's place; it loads the catapult pictures since the ammunition strip is among
// them. The bag stays hidden until the flight ends.
std::shared_ptr<TAnimPanenObs> TAnimPanenObs::Generate(float x, float y, int kind) {
  auto d = std::make_shared<TAnimPanenObs>();
  TCatapult::ImageKontrol(AssetAction::Load);
  d->xBuah = x + 10;
  d->yBuah = y - 50;
  d->tipeBuah = kind;
  d->imageBuah = slotOf(kAmmunitionStrip);
  if (const AmmunitionKind* a = ammunitionOf(kind)) d->currFrameBuah = a->shotFrame;
  if (auto barn = barnOf(kind)) {
    d->xBuahTujuan = d->xBag = barn->x;
    d->yBuahTujuan = d->yBag = barn->y;
    d->noUrut = barn->noUrut;
  }
  d->tipeBag = kind;
  d->imageBag = imageEffGetFruit;
  if (d->imageBag) imgMidHandle(d->imageBag);
  d->speedBuah = kDebrisSpeed;
  d->isDrawBuah = 1;
  d->isDrawBag = 0;
  animPanenObs_List.addLast(d);
  return d;
}

void TAnimPanenObs::hapus() { animPanenObs_List.remove(this); }

// Two phases: the flying piece homes in each frame until homeIn reports arrival, then the bag
// plays from frame 0; on frame maxFrameBag - 1 the barn gains one item, capped at BARN_MOST_ITEMS,
// and its digits refresh. Only the flying piece is drawn here; drawBag draws the bag.
void TAnimPanenObs::update() {
  if (isDrawBuah == 1) {
    if (homeIn(xBuah, yBuah, xBuahTujuan, yBuahTujuan, speedBuah, angleBuah, vxBuah, vyBuah, jarakBuah)) {
      isDrawBuah = 0;
      isDrawBag = 1;
      currFrameBag = 0;
    }
    drawBuah();
  } else if (isDrawBag == 1) {
    currFrameBag += 1;
    if (currFrameBag >= maxFrameBag - 1) {
      isDrawBag = 0;
      if (auto barn = barnOf(tipeBuah)) {
        barn->jmlItem = std::min(barn->jmlItem + 1, BARN_MOST_ITEMS);
        barn->setCounter(barn->jmlItem);
      }
    }
  }
  // With both phases over the flight removes itself.
  if (isDrawBuah == 0 && isDrawBag == 0) hapus();
}

void TAnimPanenObs::drawBuah() {
  if (isDrawBuah == 1) gfxDrawImage(imageBuah, xBuah, yBuah, currFrameBuah);
}

void TAnimPanenObs::drawBag() {
  if (isDrawBag == 1) gfxDrawImage(imageBag, xBag, yBag, currFrameBag);
}

// --- catapults ----------------------------------------------------------------------

// A catapult stands at the next column's x + 10 and the next row's y + 5:
// the frame's handle, 22.5 px right of its middle (82 px from its left, as
// far as that x from its own column's left edge) and 29 px below its
// bottom, stands it on its own cell, its bottom on the row's foot, the
// ammunition's stack at its back.
constexpr float kCatapultHandleDx = 22.5f, kCatapultHandleDy = 29;

void TCatapult::ImageKontrol(AssetAction mode) {
  if (mode == AssetAction::Load) {
    if (int img = loadAssetRowIfEmpty(kAmmunitionStrip)) imgMidHandle(img);
    for (const AssetRow* r : {&kCatapultStrip, &kTube})
      if (int img = loadAssetRowIfEmpty(*r))
        imgSetHandle(img, static_cast<float>(imgWidth(img)) / 2 + kCatapultHandleDx,
                     static_cast<float>(imgHeight(img)) + kCatapultHandleDy);
  } else {
    for (const AssetRow* r : {&kCatapultStrip, &kAmmunitionStrip, &kTube}) releaseAssetRow(*r);
  }
}
void ImageKontrolCatapult(AssetAction mode) { TCatapult::ImageKontrol(mode); }

// x and y come from the next column's and next row's edges, the index clamped to the edge tables,
// plus 10 and 5. Idle and throwing share one picture; a tembakCounter of 0 lets the first throw
// come at once. Slot 0 sits 37 px left and 35 px above, each later slot 20 px higher.
std::shared_ptr<TCatapult> TCatapult::Generate(int row, int column) {
  auto c = std::make_shared<TCatapult>();
  ImageKontrol(AssetAction::Load);
  TWorld& w = battleWorld;
  c->noBaris = row;
  c->noKolom = column;
  c->x = static_cast<float>(w.arrColX[std::clamp(column + 1, 0, GRID_COLS)] + 10);
  c->y = static_cast<float>(w.arrRowY[std::clamp(row + 1, 0, GRID_ROWS)] + 5);
  c->imageIdle = c->imageAction = slotOf(kCatapultStrip);
  c->setStrip(0, 0);
  c->hp = c->maxhp = 20;
  c->delayFrozenTimeSnow = 8;
  c->tembakTime = 60;
  c->tembakCounter = 0;
  // Taking the current game time means the first update counts no clock tick.
  c->currWaktuGame = w.waktuGame;
  for (int i = 0; i < CATAPULT_SLOTS; ++i) {
    c->tipePeluru[i] = 0;
    c->xPeluru[i] = c->x - 37;
    c->yPeluru[i] = c->y - 35 - 20.0f * static_cast<float>(i);
  }
  c->setPeluru();
  c->xTube = c->x;
  c->yTube = c->y;
  c->imageTube = slotOf(kTube);
  catapult_List.addLast(c);
  return c;
}

// One catapult in column 3 of each row; skipped while a level loads, since loadCatapults rebuilds
// them from the save.
void generateCatapults() {
  if (isLoadingLevel == 1) return;
  for (int row = 0; row < GRID_ROWS; ++row) TCatapult::Generate(row, 3);
}

// State 4 is the throw and uses the action picture and frame count, any other state the idle ones;
// the frame is clamped into the strip, so with 22 frames a frame of 30 becomes 21.
void TCatapult::setStrip(int newState, int frame) {
  state = newState;
  const bool throwing = newState == 4;
  image = throwing ? imageAction : imageIdle;
  maxFrame = throwing ? maxFrameAction : maxFrameIdle;
  currFrame = std::clamp(frame, 0, maxFrame - 1);
}

void TCatapult::hapus() { catapult_List.remove(this); }

// Refreshes each slot's picture, cell and damage from its kind; a kind that is not ammunition
// becomes empty, with cell 0 and damage 0.
void TCatapult::setPeluru() {
  const int strip = slotOf(kAmmunitionStrip);
  for (int i = 0; i < CATAPULT_SLOTS; ++i) {
    const AmmunitionKind* a = ammunitionOf(tipePeluru[i]);
    if (!a) tipePeluru[i] = 0;
    imagePeluru[i] = strip;
    currFramePeluru[i] = a ? a->shotFrame : 0;
    attPeluru[i] = a ? a->damage : 0;
  }
}

// One pass from the front: an empty slot takes the kind behind it, so a gap closes by one slot a
// call; with four slots, [0, A, B, 0] becomes [A, B, 0, 0] in one call, but [0, 0, A, 0] only [0,
// A, 0, 0].
void TCatapult::swapPeluru() {
  for (int i = 0; i + 1 < CATAPULT_SLOTS; ++i)
    if (tipePeluru[i] == 0 && tipePeluru[i + 1] != 0) {
      tipePeluru[i] = tipePeluru[i + 1];
      tipePeluru[i + 1] = 0;
    }
  setPeluru();
}

// Loads into the last slot only when the barn of that kind exists, the kind is ammunition, the
// barn holds at least one and that slot is empty; the barn gives one, and when it runs empty the
// farmer is reset.
void TCatapult::isiPeluru(int kind) {
  auto barn = barnOf(kind);
  if (!barn || !ammunitionOf(kind) || barn->jmlItem < 1 || tipePeluru[CATAPULT_SLOTS - 1] != 0) return;
  tipePeluru[CATAPULT_SLOTS - 1] = kind;
  setPeluru();
  barn->jmlItem -= 1;
  barn->setCounter(barn->jmlItem);
  if (barn->jmlItem < 1) farmerAnim.reset();
  sndPlaySound(soundPut, sfxChannelCommon);
}

// Starts the 4-frame flash only when none is running, so hits in a row do not stretch it.
void TCatapult::kena() {
  if (delayKenaHit <= 0) delayKenaHit = kFlashFrames;
}

void TCatapult::update() {
  TWorld& w = battleWorld;
  // 1. The clock.
  if (w.waktuGame != currWaktuGame) {
    currWaktuGame = w.waktuGame;
    if (isFrozenSnow == 1) {
      delayFrozenCounterSnow -= 1;
      if (delayFrozenCounterSnow <= 0) {
        delayFrozenCounterSnow = 0;
        isFrozenSnow = 0;
      }
    }
  }
  if (delayKenaHit > 0) delayKenaHit -= 1;
  // The shot cooldown counts frames, but only while idle.
  if (state == 0) tembakCounter -= 1;
  const bool frozen = isFrozenSnow == 1;

  // 2. An idle catapult with a loaded first slot looks for boars.
  if (state == 0 && !frozen && tipePeluru[0] != 0 && tembakCounter <= 0 && !candidates(*this).empty()) {
    setStrip(4, 0);
    isThrowRestored = 0;
    sndPlaySound(soundFlystone, sfxChannelCommon);
  }
  // 3. The shot leaves at the throw's frame, at a boar still there.
  if (state == 4 && currFrame == kShotFrame && tembakCounter <= 0 && tipePeluru[0] != 0 && isThrowRestored == 0) {
    const std::vector<Candidate> found = candidates(*this);
    if (!found.empty()) {
      const Candidate& c = found[static_cast<size_t>(sysRandomInt(0, static_cast<int>(found.size()) - 1))];
      TCatapultWeapon::Generate(xPeluru[0], yPeluru[0], attPeluru[0], tipePeluru[0], 1, noBaris, c.strength, 0, c.id);
      // The emptied slot 0 is refilled by swapPeluru once the catapult is idle again.
      tipePeluru[0] = 0;
      setPeluru();
    }
  }
  // 4. Idle: the ammunition moves up a slot.
  if (state == 0) swapPeluru();

  // 6. Draw; the frames stand still while frozen.
  draw();
  // Frozen: drawn, but the frame does not advance, so a throw halts mid-strip until the freeze
  // ends.
  if (frozen) return;
  if (++currFrame < maxFrame) return;
  // 5. The end of the strip.
  if (state == 4) {
    // After a throw the cooldown restarts at tembakTime, 60 idle updates before the next throw may
    // begin.
    tembakCounter = tembakTime;
    isThrowRestored = 0;
  }
  setStrip(0, 0);
}

// The blue tint covers the body, back slots and tube and is then reset to white; the hit flash is
// skipped in state 8; slot 0 is drawn last, untinted, over the tube.
void TCatapult::draw() {
  const bool tinted = isFrozenSnow == 1;
  if (tinted) gfxSetColor(43, 208, 255);
  gfxDrawImage(image, x, y, currFrame);
  for (int i = 1; i < CATAPULT_SLOTS; ++i)
    if (tipePeluru[i] != 0) gfxDrawImage(imagePeluru[i], xPeluru[i], yPeluru[i], currFramePeluru[i]);
  gfxDrawImage(imageTube, xTube, yTube);
  if (tinted) gfxSetColor(255, 255, 255);
  if (delayKenaHit > 0 && state != 8) drawLitAgain(image, x, y, currFrame);
  if (tipePeluru[0] != 0) gfxDrawImage(imagePeluru[0], xPeluru[0], yPeluru[0], currFramePeluru[0]);
}

// --- catapult shots -----------------------------------------------------------------

int TCatapultWeapon::dist(float x1, float y1, float x2, float y2) { return wholeDistance(x1, y1, x2, y2); }

// Launched up and right at 45 degrees: strength 14 gives vx about 9.9 and vy about -9.9, y growing
// downward as gravity adds to vy. The picture starts 9 px left and 19 px above the given point
// while yAwal keeps the given y for the fall limit. updateKolomBaris may change noBaris, so the
// given row is set again after it.
std::shared_ptr<TCatapultWeapon> TCatapultWeapon::Generate(float x, float y, int damage, int kind, int direction,
                                                           int row, float strength, int trapId, int targetId) {
  auto s = std::make_shared<TCatapultWeapon>();
  s->idTarget = targetId;
  s->x = x - 9;
  s->y = y - 19;
  s->yAwal = y;
  s->vx = strength * rtCosDeg(-45);
  s->vy = strength * rtSinDeg(-45);
  s->vxLast = s->vx;
  s->vyLast = s->vy;
  s->image = slotOf(kAmmunitionStrip);
  s->maxFrame = kAmmunitionStrip.cells;
  if (const AmmunitionKind* a = ammunitionOf(kind)) s->currFrame = a->shotFrame;
  s->noBaris = s->noBarisSenjata = s->noBarisAwal = row;
  s->updateKolomBaris();
  s->noBaris = row;
  s->noKolomAwal = s->noKolom;
  s->damage = damage;
  s->amountRotation = 20;
  s->tipe = kind;
  s->arahTembak = direction;
  s->idTrap = trapId;
  s->noUrutPeluru = 1;
  catapultWeapon_List.addLast(s);
  return s;
}

void TCatapultWeapon::hapus() { catapultWeapon_List.remove(this); }

// Strict comparisons: a shot exactly on a grid line, or outside the grid, keeps its last column or
// row.
void TCatapultWeapon::updateKolomBaris() {
  const TWorld& w = battleWorld;
  for (int c = 0; c < GRID_COLS; ++c)
    if (static_cast<float>(w.arrColX[c]) < x && x < static_cast<float>(w.arrColX[c + 1])) noKolom = c;
  for (int r = 0; r < GRID_ROWS; ++r)
    if (static_cast<float>(w.arrRowY[r]) < y && y < static_cast<float>(w.arrRowY[r + 1])) noBaris = r;
}

// Each frame the shot moves, gains gravity, turns 20 degrees and is drawn before the hit test. It
// strikes only its target id in its launch row, drawn, before column 12, alive, not in state 7 and
// not unseen, once its x reaches the boar's x; a hit deals the damage, flashes the boar, plays the
// sound and removes the shot.
void TCatapultWeapon::update() {
  TWorld& w = battleWorld;
  x += vx;
  y += vy;
  vy += kGravity;
  currRotation = (currRotation + amountRotation) % 360;
  rotation = static_cast<float>(currRotation);
  draw();
  updateKolomBaris();

  for (auto e : w.enemyAnim_List) {
    if (e->id != idTarget || e->noBaris != noBarisSenjata || e->isDraw != 1) continue;
    if (e->noKolom >= 12 || e->hp <= 0 || e->state == 7 || boarHas(e->tipe, BOAR_UNSEEN)) continue;
    if (x < e->x) continue;
    // The Surfboard Boar is missed while the shot is high over it.
    if (e->tipe == BOAR_SURFBOARD && y < e->y - 40) continue;
    // Kind 821 also freezes a boar that is not a Yeti and not already frozen, starting its slow
    // countdown from the full time.
    if (tipe == 821 && e->tipe != BOAR_YETI && e->isFrozenWaterMelon != 1) {
      // Snow freezes as the frozen watermelon does.
      e->isFrozenWaterMelon = 1;
      e->delaySlowCounterWaterMelon = e->delaySlowTimeWaterMelon;
      placeFrozenPicture(*e);
    }
    e->hp -= damage;
    if (e->delayKenaHit <= 0) e->delayKenaHit = kFlashFrames;
    sndPlaySound(soundBeatPig, sfxChannelCommon);
    hapus();
    return;
  }
  // A shot that hits nothing goes once past the right edge or 50 px below its launch y.
  if (x > w.rightEdge() || y > yAwal + kFallLimit) hapus();
}

void TCatapultWeapon::draw() {
  gfxSetRotation(rotation);
  gfxDrawImage(image, x, y, currFrame);
  gfxSetRotation(0);
}

// Barn buttons are not cleared here.
void clearCatapultLists() {
  catapult_List.clear();
  catapultWeapon_List.clear();
  animPanenObs_List.clear();
}

// --- the level save -------------------------------------------------------------------

namespace {

// Numbers per record in each section, matching what saveCatapultState writes: 4 per barn, 7 per
// debris flight, 17 per catapult (13 values, then the slot kinds) and 20 per shot.
constexpr int kBarnFields = 4, kDebrisFields = 7, kCatapultFields = 17, kShotFields = 20;
// Upper bound, and negated the lower one, for timers read from a save.
constexpr float kMostSeconds = 3600;

bool isAmmunitionOrEmpty(int kind) { return kind == 0 || ammunitionOf(kind); }

// Unlike the other sections, barns are not rebuilt: each record, as it is read, updates the
// existing barn of its kind, and a kind with no barn in the level is skipped.
void loadBarns(SectionReader& in) {
  const int n = in.count();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(kBarnFields);
    if (!ammunitionOf(r.i(1))) in.reject();
    if (!in.applying || !in.ok()) continue;
    auto b = barnOf(r.i(1));
    if (!b) continue;
    b->noUrut = r.clamp(2, 1, 4);
    b->jmlItem = r.clamp(3, 0, BARN_MOST_ITEMS);
    b->isDraw = r.clamp(4, 0, 1);
    b->setCounter(b->jmlItem);
  }
}

// Two passes as in the other loaders; Generate aims each flight at the current barn of its kind,
// then the saved position, flags and bag frame replace its start.
void loadDebris(SectionReader& in) {
  const int n = in.count();
  std::vector<Fields> records;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(kDebrisFields);
    r.x(2);
    r.y(3);
    if (!ammunitionOf(r.i(1))) in.reject();
    records.push_back(std::move(r));
  }
  if (!in.applying || !in.ok()) return;
  animPanenObs_List.clear();
  for (const Fields& r : records) {
    auto d = TAnimPanenObs::Generate(0, 0, r.i(1));
    d->xBuah = r.x(2);
    d->yBuah = r.y(3);
    d->isDrawBuah = r.clamp(4, 0, 1);
    d->noUrut = r.clamp(5, 0, 4);
    d->currFrameBag = r.clamp(6, 0, d->maxFrameBag - 1);
    d->isDrawBag = r.clamp(7, 0, 1);
  }
}

// Checks rows, columns, state (0 or 4) and slot kinds for every record before any catapult is
// replaced; the rebuild clamps hp to 1-maxhp, the flash to 0-4, the cooldown to -3600-tembakTime
// and the freeze counter to its time.
void loadCatapults(SectionReader& in) {
  const int n = in.count();
  std::vector<Fields> records;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(kCatapultFields);
    r.within(1, 0, GRID_ROWS - 1);
    r.within(2, 0, GRID_COLS - 1);
    for (size_t f = 7; f <= 10; ++f) r.fl(f);
    r.fl(12);
    r.fl(13);
    // Only the idle and the throwing catapult exist; a slot holds ammunition or nothing.
    if (r.i(5) != 0 && r.i(5) != 4) in.reject();
    for (size_t f = 14; f <= 17; ++f)
      if (!isAmmunitionOrEmpty(r.i(f))) in.reject();
    records.push_back(std::move(r));
  }
  if (!in.applying || !in.ok()) return;
  catapult_List.clear();
  for (const Fields& r : records) {
    auto c = TCatapult::Generate(r.i(1), r.i(2));
    c->setStrip(r.i(5), r.i(3));
    // A catapult saved mid-throw finishes its strip without firing again, since the shot frame
    // checks isThrowRestored.
    c->isThrowRestored = c->state == 4 ? 1 : 0;
    c->hp = r.clamp(6, 1, c->maxhp);
    c->delayKenaHit = std::clamp(r.fl(7), 0.0f, static_cast<float>(kFlashFrames));
    c->loadingCounter = std::clamp(r.fl(8), 0.0f, kMostSeconds);
    c->tembakCounter = std::clamp(r.fl(9), -kMostSeconds, c->tembakTime);
    c->currWaktuGame = r.fl(10);
    c->isFrozenSnow = r.clamp(11, 0, 1);
    c->delayFrozenTimeSnow = std::clamp(r.fl(12), 0.0f, kMostSeconds);
    c->delayFrozenCounterSnow = std::clamp(r.fl(13), 0.0f, c->delayFrozenTimeSnow);
    for (int i = 0; i < CATAPULT_SLOTS; ++i) c->tipePeluru[i] = r.i(14 + static_cast<size_t>(i));
    c->setPeluru();
  }
}

// Generate is called with strength 0 and the saved velocities then replace its zero ones; damage
// is clamped to 0-99 and direction to -1..1.
void loadShots(SectionReader& in) {
  const int n = in.count();
  std::vector<Fields> records;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(kShotFields);
    r.x(1);
    for (size_t f : {2u, 9u}) r.y(f);
    for (size_t f : {10u, 11u, 12u, 13u}) r.withinF(f, -SAVE_MAX_SPEED, SAVE_MAX_SPEED);
    r.within(6, 0, GRID_ROWS - 1);
    r.within(7, 0, GRID_ROWS * GRID_COLS);   // the weapon's id (none: 0)
    r.within(8, 0, SAVE_MAX_ID);             // the boar it is thrown at
    if (!ammunitionOf(r.i(4))) in.reject();
    records.push_back(std::move(r));
  }
  if (!in.applying || !in.ok()) return;
  catapultWeapon_List.clear();
  for (const Fields& r : records) {
    const int row = r.i(6);
    auto s = TCatapultWeapon::Generate(r.x(1), r.y(2), r.clamp(3, 0, 99), r.i(4), r.clamp(5, -1, 1), row, 0,
                                       r.i(7), r.i(8));
    s->x = r.x(1);
    s->y = r.y(2);
    s->yAwal = r.y(9);
    s->vx = r.fl(10);
    s->vy = r.fl(11);
    s->vxLast = r.fl(12);
    s->vyLast = r.fl(13);
    s->currFrame = r.clamp(14, 0, s->maxFrame - 1);
    s->noBaris = r.clamp(15, 0, GRID_ROWS - 1);
    s->noKolom = r.clamp(16, 0, GRID_COLS - 1);
    s->noBarisAwal = r.clamp(17, 0, GRID_ROWS - 1);
    s->noKolomAwal = r.clamp(18, 0, GRID_COLS - 1);
    s->currRotation = r.clamp(19, 0, 359);
    s->rotation = static_cast<float>(s->currRotation);
    s->noUrutPeluru = r.clamp(20, 1, CATAPULT_SLOTS);
  }
}

}  // namespace

// Sections go barns, debris, catapults, shots, each led by its count: the order loadCatapultState
// reads them in.
void saveCatapultState(SectionWriter& out) {
  out.count(static_cast<size_t>(battleWorld.btnLumbung_List.count()));
  for (auto b : battleWorld.btnLumbung_List)
    out.put(RecordWriter().i(b->tipe).i(b->noUrut).i(b->jmlItem).i(b->isDraw).text);
  out.count(static_cast<size_t>(animPanenObs_List.count()));
  for (auto d : animPanenObs_List)
    out.put(RecordWriter()
                .i(d->tipeBuah).x(d->xBuah).f(d->yBuah).i(d->isDrawBuah).i(d->noUrut).i(d->currFrameBag)
                .i(d->isDrawBag)
                .text);
  out.count(static_cast<size_t>(catapult_List.count()));
  for (auto c : catapult_List) {
    RecordWriter r;
    r.i(c->noBaris).i(c->noKolom).i(c->currFrame).i(c->maxFrame).i(c->state).i(c->hp)
        .f(c->delayKenaHit).f(c->loadingCounter).f(c->tembakCounter).f(c->currWaktuGame)
        .i(c->isFrozenSnow).f(c->delayFrozenTimeSnow).f(c->delayFrozenCounterSnow);
    for (int kind : c->tipePeluru) r.i(kind);
    out.put(r.text);
  }
  out.count(static_cast<size_t>(catapultWeapon_List.count()));
  for (auto s : catapultWeapon_List)
    out.put(RecordWriter()
                .x(s->x).f(s->y).i(s->damage).i(s->tipe).i(s->arahTembak).i(s->noBarisSenjata).i(s->idTrap)
                .i(s->idTarget).f(s->yAwal).f(s->vx).f(s->vy).f(s->vxLast).f(s->vyLast).i(s->currFrame)
                .i(s->noBaris).i(s->noKolom).i(s->noBarisAwal).i(s->noKolomAwal).i(s->currRotation)
                .i(s->noUrutPeluru)
                .text);
}

// This order must match the one saveCatapultState writes.
void loadCatapultState(SectionReader& in) {
  loadBarns(in);
  loadDebris(in);
  loadCatapults(in);
  loadShots(in);
}
