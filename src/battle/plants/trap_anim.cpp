// Weapon plants standing on the battle field: placement, payment, the
// shared frame, hits, drawing and removal.
#include "battle/plants/trap_anim.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/trap_kinds.h"
#include "kinds/weapons.h"
#include "battle/plants/weapon_stats.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/farmer.h"
#include "battle/plants/frozen_effect.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/lit_again.h"
#include "shell/place_marker.h"
#include "shell/screen_mode.h"

TList<TTrapAnim> trapAnim_List;

namespace {

// The loader code whose set holds a kind's pictures.
int trapPictureSet(int code) {
  // Searches the second-form table. A second form draws from its parent's loader set, so the
  // parent's code is returned; any other code is its own set.
  for (const auto& s : kWeaponSecondForms)
    if (s.weaponCode == code) return s.parentCode;
  return code;
}

int kindPicture(const TrapKind& kind, const TrapPic& p) {
  // A picture slot with no name has no image and gives 0. A name without the "animSenjata_" prefix
  // gets "animSenjata_<k>_" put in front, so a row with k = 3 and the name "a" looks up
  // "animSenjata_3_a" in the kind's picture set.
  if (!p.name) return 0;
  std::string stem = p.name;
  if (stem.rfind("animSenjata_", 0) != 0) stem = "animSenjata_" + std::to_string(kind.k) + "_" + stem;
  return itemAssetSlot(trapPictureSet(kind.code), stem);
}

// A weapon is drawn at its cell's anchor (the next column's x + 6, the next
// row's y - 15) plus its kind's offset: right of its cell and below it. Our
// pictures stand the plant on the middle of their bottom edge, so their
// handle moves by as much, from the anchor to the cell's foot (its middle, 2
// px above its bottom): the plant stands on its own cell. The bursts whose
// offset already centres their big frame on the cell, and the rolling
// coconut (centred on its anchor), keep their handle.
constexpr float kAnchorToFootX = 72 + 6 - 32, kAnchorToFootY = 94 - 15 - 68;
// The anchor-to-foot shift works out to 72 + 6 - 32 = 46 px across and 94 - 15 - 68 = 11 px down.
constexpr int kCentredBursts[] = {289, 229, 294, 295, 298, 299};

struct Shift {
  float x, y;
};
// A listed burst keeps its handle exactly at its picture's bottom middle. Every other kind also
// adds its own idle offset to the handle, the same offX/offY that placeOnAnchor adds to its
// position.
Shift footShift(const TrapKind& kind) {
  for (int code : kCentredBursts)
    if (code == kind.code) return {0, 0};
  return {kAnchorToFootX + kind.offX, kAnchorToFootY + kind.offY};
}

// Every picture's handle at the middle of its bottom edge, but those the
// handle table names, moved to the cell's foot.
void setTrapHandles(int image, const std::string& stem, Shift foot) {
  // Image 0 means the kind has no such picture, so there is no size to read and no handle to set.
  if (image == 0) return;
  const float w = static_cast<float>(imgWidth(image)), h = static_cast<float>(imgHeight(image));
  // The first handle-table entry whose stem matches wins. Its `middle` flag puts the handle at
  // half height instead of the bottom, and dx/dy nudge it. For a 40x60 picture with no entry and a
  // foot shift of (46, 11), the handle lands at (66, 71).
  for (const auto& t : kTrapHandles)
    if (stem == t.stem) {
      imgSetHandle(image, w / 2 + t.dx + foot.x, (t.middle ? h / 2 : h) + t.dy + foot.y);
      return;
    }
  imgSetHandle(image, w / 2 + foot.x, h + foot.y);
}

void takeTrapPictures(TTrapAnim& t, const TrapKind& kind) {
  // These pointer arrays let the loops below fill the numbered fields by index: three idle slots
  // and nine action slots, in the same order as the kind's rows.
  int* idle[3] = {&t.imageIdle, &t.imageIdle2, &t.imageIdle3};
  int* idleN[3] = {&t.maxFrameIdle, &t.maxFrameIdle2, &t.maxFrameIdle3};
  int* act[9] = {&t.imageAction,  &t.imageAction2, &t.imageAction3, &t.imageAction4, &t.imageAction5,
                 &t.imageAction6, &t.imageAction7, &t.imageAction8, &t.imageAction9};
  int* actN[9] = {&t.maxFrameAction,  &t.maxFrameAction2, &t.maxFrameAction3,
                  &t.maxFrameAction4, &t.maxFrameAction5, &t.maxFrameAction6,
                  &t.maxFrameAction7, &t.maxFrameAction8, &t.maxFrameAction9};
  // The stem is rebuilt the same way kindPicture builds it, so the handle-table lookup sees the
  // full asset name. Handles are set only for named pictures.
  auto take = [&](const TrapPic& p, int& image, int& frames) {
    image = kindPicture(kind, p);
    frames = p.frames;
    if (p.name) {
      std::string stem = p.name;
      if (stem.rfind("animSenjata_", 0) != 0) stem = "animSenjata_" + std::to_string(kind.k) + "_" + stem;
      setTrapHandles(image, stem, footShift(kind));
    }
  };
  for (int i = 0; i < 3; ++i) take(kind.idle[i], *idle[i], *idleN[i]);
  for (int i = 0; i < 9; ++i) take(kind.action[i], *act[i], *actN[i]);
  take(kind.dead, t.imageDead, t.maxFrameDead);
  take(kind.shadow, t.imageShadow, t.maxFrameShadow);
}

// Finds the shared pointer in its world's list that owns this object. It returns null for a weapon
// not yet enlisted or already removed.
std::shared_ptr<TTrapAnim> trapSelf(TTrapAnim* t) {
  for (auto p : t->world->trapAnim_List)
    if (p.get() == t) return p;
  return nullptr;
}

std::shared_ptr<TTrapAnim> newTrapAnim(int row, int column, int tipe, TWorld& world) {
  auto t = std::make_shared<TTrapAnim>();
  t->world = &world;
  t->tipe = tipe;
  t->noBaris = row;
  t->noKolom = column;
  // Cells outside the grid leave x and y at 0. The anchor is the next column's x + 6 and the next
  // row's y - 15, so column 2 reads arrColX[3].
  if (row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS) {
    t->x = static_cast<float>(world.arrColX[column + 1] + 6);
    t->y = static_cast<float>(world.arrRowY[row + 1] - 15);
  }
  // Each weapon holds three channels of its own; the destructor releases them.
  for (int* ch : {&t->sfxkanal1, &t->sfxkanal2, &t->sfxkanal3}) *ch = sndAllocChannel();
  return t;
}

// This must run after newTrapAnim has put x, y on the anchor, because the idle and action
// positions are taken relative to it. With no kind, the weapon keeps the anchor and gets no
// pictures.
void placeOnAnchor(TTrapAnim& t, const TrapKind* kind) {
  if (!kind) return;
  takeTrapPictures(t, *kind);
  const float ax = t.x, ay = t.y;
  t.xIdle = ax + kind->offX;
  t.yIdle = ay + kind->offY;
  t.xAction = ax + kind->actX;
  t.yAction = ay + kind->actY;
  t.x = t.xIdle;
  t.y = t.yIdle;
  t.stateact = kind->stateact;
  if (kind->shadow.name) {
    t.xShadow = t.x;
    // The shadow sits half the idle picture's height below the weapon.
    t.yShadow = t.y + static_cast<float>(imgHeight(t.imageIdle) / 2);
  }
  t.showIdle();
}

void setTrapVolume(TTrapAnim& t) {
  for (int ch : {t.sfxkanal1, t.sfxkanal2, t.sfxkanal3}) {
    sndSetChannelVolume(ch, volumeSFX);
    sndResumeChannel(ch);
  }
}

// The weapon is registered for volume changes, with a sort order that differs for the
// demonstration world. Joining its world's list is what makes the update loop run it.
void enlistTrap(const std::shared_ptr<TTrapAnim>& t) {
  setTrapVolume(*t);
  registerSounding(t.get(), t->world == &battleWorld ? SOUND_ORDER_WEAPON : SOUND_ORDER_DEMO_WEAPON);
  t->world->trapAnim_List.addLast(t);
}

}  // namespace

int TTrapAnim::getID(const std::string& name) {
  const WeaponKindInfo* w = weaponKindOfName(name);
  return w ? w->weaponCode : 0;
}

int TTrapAnim::getID2(const std::string& name) {
  const WeaponKindInfo* w = weaponKindOfName(name);
  return w ? w->bagCode : 0;
}

std::string TTrapAnim::getName(int code) {
  const WeaponKindInfo* w = weaponKindOfCode(code);
  return w ? std::string(w->name) : std::string();
}

// A known weapon code c maps to bag code c + 300. Generate reverses this for bags it cannot find
// in the table.
int TTrapAnim::getTipeBag(int code) { return weaponKindOfCode(code) ? code + 300 : 0; }
int TTrapAnim::getTipeTrap(int bagCode) { return weaponCodeOfBag(bagCode); }

void TTrapAnim::loadFileSetting(const std::string& name) {
  WeaponStats s = readWeaponStats(name, world->rules.ownStatistics);
  maxhp = s.maxhp;
  att = s.att;
  // Seconds become frames at 30 per second, so 1.5 s gives a tembakTime of 45.
  tembakTime = s.tembakSeconds * 30.0f;
  kecepatanPeluru = s.kecepatanPeluru;
  // Line 14 of the cannon's file is its shell's delay.
  if (tipe == WEAPON_BANANA_SHELL) loadingTime = s.extra;
}

// Its channels go with it (sounds on them play to their end).
TTrapAnim::~TTrapAnim() {
  for (int ch : {sfxkanal1, sfxkanal2, sfxkanal3}) sndReleaseChannel(ch);
}

std::shared_ptr<TTrapAnim> TTrapAnim::Generate(int row, int column, int bagCode, int slot, TWorld& world) {
  int tipe = weaponCodeOfBag(bagCode);
  // Undoing the +300 keeps a code for an unknown bag. trapKindOf then finds no kind, so no picture
  // is placed.
  if (tipe == 0) tipe = bagCode - 300;   // unknown: drawn with no picture, does nothing
  auto t = newTrapAnim(row, column, tipe, world);
  t->noUrut = slot;
  // Pictures are loaded here only in boar mania or in worlds without bags.
  if (currGameMode == MODE_BOARMANIA || !world.rules.usesBags) ImageKontrolSenjata(trapPictureSet(tipe), AssetAction::Load);
  const TrapKind* kind = trapKindOf(tipe);
  // Cellless kinds get id 0. Worlds that mark no cells use (row+1)*(column+1), so row 1, column 2
  // gives 6. Otherwise the id is row*11 + column + 1, which gives 14 for the same cell.
  t->id = kind && kind->cellless ? 0 : !world.rules.marksCells ? (row + 1) * (column + 1) : row * 11 + column + 1;
  placeOnAnchor(*t, kind);
  // A kind whose pace shifts it (the demonstration's Hawthorn).
  if (kind) {
    // The pace shift goes onto the idle and action positions too, so a later showIdle or
    // showAction on the tomato does not undo it.
    const float dx = (world.rules.demoPace ? kind->demoPace : kind->pace).dx;
    t->x += dx;
    t->xIdle += dx;
    t->xAction += dx;
  }
  if (kind) t->loadingTime = kind->loadingTime;
  // Ginseng reads no stats file and gets a fixed 1000 hp with no attack.
  if (tipe == WEAPON_GINSENG) {
    t->maxhp = 1000;
    t->att = 0;
  } else {
    t->loadFileSetting(getName(tipe));
  }
  t->hp = t->maxhp;
  t->currFrame = t->lastFrame = 0;
  // The banana shell starts hidden and only loads its delay.
  t->isDraw = tipe == WEAPON_BANANA_SHELL ? 0 : 1;
  t->state = 0;
  // loadingCounter falls by one each game second in standardFrame. The turnip starts at 0, ready
  // at once; every other kind waits loadingTime seconds.
  t->loadingCounter = tipe == WEAPON_TURNIP ? 0 : t->loadingTime;
  t->arahTembak = 1;
  t->currRotation = 0;
  t->isFrozenSnow = 0;
  t->delayFrozenTimeSnow = 12;
  t->transparanLevel = 1.0f;
  t->currWaktuGame = world.waktuGame;   // its first frame is no new game second
  // The demonstration returns before the frost overlay, the bag payment and the cell marking, so
  // none of these touch the battle.
  if (world.isDemo) {
    // No price, no bag, no cell, no frost over the screen; a few kinds
    // start as the demonstration shows them.
    t->delayFrozenTimeSnow = 8.0f;
    t->delayAnim = 100;
    if (tipe == WEAPON_RATTAN_TRAP) t->loadingTime = 6.0f;
    else if (tipe == WEAPON_TURNIP) t->loadingTime = 5.0f;
    else if (tipe != WEAPON_BANANA_SHELL) t->loadingTime = 0;
    // This is recomputed because loadingTime may have just been changed for the demonstration.
    t->loadingCounter = tipe == WEAPON_TURNIP ? 0 : t->loadingTime;
    if (tipe == WEAPON_PREDATOR_FLOWER) t->tembakTime = 2.0f * 30.0f;
    // tembakCounter and tembakTime count frames, so 0.5 s is 15 frames before its first shot.
    if (tipe == WEAPON_WATERMELON_FROZEN) t->tembakCounter = t->tembakTime = 0.5f * 30.0f;
    t->xAwal = t->x;
    t->yAwal = t->y;
    t->noKolomAwal = column;
    enlistTrap(t);
    return t;
  }
  // Only the battle's frozen watermelon adds the full-screen frost effect.
  if (tipe == WEAPON_WATERMELON_FROZEN) TFrozenMaskedEffect::Generate(0, 0);

  // Weapons placed while a level loads, and second forms, take nothing from a bag.
  if (isLoadingLevel == 0 && !isWeaponSecondForm(tipe)) {
    auto bag = bagTrapInSlot(slot, world);
    const gamerules::Bags bags = playingRow().bags;
    // Free bags only lose an item. Counted, recharged bags also start recharging. Otherwise the
    // price is charged and kept in hargaBeli, with money floored at 0: 30 money and a price of 50
    // leave 0.
    if (gamerules::bagsFree(bags)) {
      takeBagItem(bag);
    } else if (bags == gamerules::Bags::COUNTED_RECHARGED) {
      if (bag) bag->goLoading();
      takeBagItem(bag);
    } else if (bag) {
      t->hargaBeli = bag->hargaBeli;
      moneyLevel = std::max(0, moneyLevel - bag->hargaBeli);
      bag->goLoading();
    }
    // The carrot shifts its bag's loading by 10; hapus undoes this with -10.
    if (tipe == WEAPON_CARROT) shiftCarrotBagLoading(10, world);
  }
  t->xAwal = t->x;
  t->yAwal = t->y;
  t->noKolomAwal = column;
  enlistTrap(t);
  // A code outside the table (an unknown name in a preset file) stands on no cell.
  if (kind && !kind->cellless) world.setCell(row, column, tipe);
  return t;
}

std::shared_ptr<TTrapAnim> TTrapAnim::GenerateGinseng(int row, int column, int bagCode, int slot, TWorld& world) {
  // The Ginseng always takes its id from the row*11 + column + 1 formula. giveGinseng later sets
  // idPowerUp to link it to the weapon it powers.
  auto t = newTrapAnim(row, column, 290, world);
  t->noUrut = slot;
  t->id = row * 11 + column + 1;
  if (currGameMode == MODE_BOARMANIA) ImageKontrolSenjata(290, AssetAction::Load);
  placeOnAnchor(*t, trapKindOf(290));
  t->maxhp = 1000;
  t->hp = t->maxhp;
  t->att = 0;
  t->isPowerUp = 1;
  t->state = 4;
  t->hp_powerup = 0;
  t->idPowerUp = 0;
  t->currWaktuGame = world.waktuGame;
  // The demonstration's gift is free and leaves the battle's bags alone.
  if (isLoadingLevel == 0 && world.rules.usesBags) {
    auto bag = bagTrapInSlot(slot, world);
    const gamerules::GameRow& game = playingRow();
    if (game.bags == gamerules::Bags::COUNTED_RECHARGED) {
      if (bag) bag->goLoading();
      takeBagItem(bag);
    } else if (game.piece == gamerules::Piece::CHESTS) {
      // The chests give the Ginseng's bag for nothing as well.
      takeBagItem(bag);
    } else if (bag && bag->tipe == bagCode) {
      t->hargaBeli = bag->hargaBeli;
      bag->goLoading();
      moneyLevel = std::max(0, moneyLevel - bag->hargaBeli);
    }
  }
  enlistTrap(t);
  return t;
}

// Flag 1 pauses all three channels and any other flag resumes them. The volume is refreshed either
// way.
void TTrapAnim::updateVolumeSFX(int flag) {
  for (int ch : {sfxkanal1, sfxkanal2, sfxkanal3}) {
    sndSetChannelVolume(ch, volumeSFX);
    if (flag == 1) sndPauseChannel(ch);
    else sndResumeChannel(ch);
  }
}

void TTrapAnim::stopKanalSFX() {
  for (int ch : {sfxkanal1, sfxkanal2, sfxkanal3}) sndStopChannel(ch);
}

void TTrapAnim::showIdle() {
  image = imageIdle;
  maxFrame = maxFrameIdle;
  // Only the tomato moves between its idle and action positions; other kinds keep x and y.
  if (tipe == WEAPON_TOMATO) x = xIdle, y = yIdle;
}

void TTrapAnim::showAction() {
  // A kind without an attack picture keeps its idle one.
  image = imageAction ? imageAction : imageIdle;
  // maxFrame follows the same choice so the frame count always matches the picture shown.
  maxFrame = imageAction ? maxFrameAction : maxFrameIdle;
  if (tipe == WEAPON_TOMATO) x = xAction, y = yAction;
}

void TTrapAnim::kena() {
  // A flash already running is not restarted. Its 4 frames count down in standardFrame.
  if (delayKenaHit <= 0) delayKenaHit = 4;
}

// Returns the first boar in list order that is alive, drawn, left of column 12 and in this row. It
// must also be at least 10 px right of the weapon and before the right edge, or share the weapon's
// column. Boars that pass over shots, the boss and a burrowed Trident Boar are skipped.
std::shared_ptr<TEnemyAnim> TTrapAnim::standardTarget() const {
  const float edge = world->rightEdge();
  for (auto b : world->enemyAnim_List) {
    if (b->hp <= 0 || b->isDraw != 1 || b->noKolom >= 12 || b->noBaris != noBaris) continue;
    if (!((b->x >= x + 10 && b->x < edge) || b->noKolom == noKolom)) continue;
    if (boarHas(b->tipe, BOAR_OVER_SHOTS) || b->tipe == BOAR_BOSS) continue;
    // The Trident Boar under the ground.
    if (b->tipe == BOAR_TRIDENT && b->state >= 11 && b->state <= 13 && b->stateact == 11) continue;
    return b;
  }
  return nullptr;
}

void TTrapAnim::standardFrame() {
  const TrapKind* kind = trapKindOf(tipe);
  // 1. The game clock.
  if (world->waktuGame != currWaktuGame) {
    if (loadingCounter > 0) loadingCounter -= 1;
    if (isFrozenSnow == 1) {
      delayFrozenCounterSnow -= 1;
      if (delayFrozenCounterSnow <= 0) isFrozenSnow = 0;
    }
  }
  // 2. Hit flash.
  if (delayKenaHit > 0) delayKenaHit -= 1;
  // 3. Death.
  if (hp < 1 && state != 7) {
    state = 7;
    currFrame = lastFrame = 0;
    if (kind && kind->toDead) {
      image = imageDead;
      maxFrame = maxFrameDead;
    }
    if (kind && kind->stopsOnDeath) stopKanalSFX();
  }
  // A frozen weapon keeps being drawn, but its fire counter, its search and its frame advance all
  // stop.
  const bool frozen = isFrozenSnow == 1 && state != 7;
  // 4. Fire counter.
  if (!frozen && state == 0 && tembakCounter > 0) tembakCounter -= 1;
  // 5-6. The standard search; the shot is the kind's own.
  if (state != 7 && !frozen && tembakCounter <= 0) {
    // An attack already under way is not restarted when the target stays. Losing the target drops
    // the weapon back to idle from either state.
    if (standardTarget()) {
      if (state != 4) {
        state = 4;
        showAction();
        currFrame = lastFrame = 0;
      }
    } else if (state != 0) {
      state = 0;
      showIdle();
      currFrame = lastFrame = 0;
    }
  }
  // 7. The end of an animation; a behaviour saw frame maxFrame once.
  if (currFrame >= maxFrame - 1) {
    // currFrame is pinned on the last frame while lastFrame counts on, so that frame shows once
    // before the animation ends. With maxFrame 9, frame 8 is drawn with lastFrame 8, and on the
    // next call lastFrame 9 ends it.
    currFrame = std::max(0, maxFrame - 1);
    if (state == 0) {
      if (lastFrame >= maxFrame) currFrame = 0;
    } else if (state == 4) {
      if (lastFrame >= maxFrame) {
        currFrame = 0;
        if (tembakCounter <= 0) {
          // The attack returns to idle and reloads only once the fire counter is spent; otherwise
          // the attack animation loops.
          tembakCounter = tembakTime;
          state = 0;
          showIdle();
        }
      }
    } else if (state == 7) {
      if (lastFrame >= maxFrame) {
        // When the death animation ends the weapon is removed, and the return skips drawing an
        // object already out of its list.
        hapus();
        return;
      }
    } else {
      currFrame = 0;
    }
  }
  // lastFrame is reset whenever the frame wraps, so the two counters stay in step.
  if (currFrame == 0) lastFrame = 0;
  // 8. Drawing.
  draw();
  if (!frozen) {
    ++currFrame;
    ++lastFrame;
  }
  // The game second is stored so the next frame can tell whether a new second has begun.
  currWaktuGame = world->waktuGame;
}

namespace {
using TrapBehaviour = void (TTrapAnim::*)();
// Holds one behaviour's member functions. A null mode variant falls back to `usual`.
struct TrapDispatch {
  WeaponAct act;
  TrapBehaviour usual;
  TrapBehaviour boarMania;   // null: the usual one
  TrapBehaviour special7;
  TrapBehaviour catapult;
};
// In the order of WeaponAct: a kind's row names its behaviour.
constexpr TrapDispatch kTrapDispatch[] = {
    {WeaponAct::Shooter, &TTrapAnim::update_trap_1, nullptr, nullptr, nullptr},
    {WeaponAct::Lobber, &TTrapAnim::update_trap_2, nullptr, nullptr, nullptr},
    {WeaponAct::Bomb, &TTrapAnim::update_trap_3, &TTrapAnim::update_trap_3_BM, nullptr, nullptr},
    {WeaponAct::TwinShooter, &TTrapAnim::update_trap_4, nullptr, nullptr, nullptr},
    {WeaponAct::Shield, &TTrapAnim::update_trap_5, nullptr, nullptr, nullptr},
    {WeaponAct::Clamp, &TTrapAnim::update_trap_6, nullptr, nullptr, nullptr},
    {WeaponAct::Pole, &TTrapAnim::update_trap_7, nullptr, nullptr, nullptr},
    {WeaponAct::Missile, &TTrapAnim::update_trap_8, nullptr, nullptr, nullptr},
    {WeaponAct::Eater, &TTrapAnim::update_trap_9, nullptr, nullptr, nullptr},
    {WeaponAct::Mine, &TTrapAnim::update_trap_10, nullptr, nullptr, nullptr},
    {WeaponAct::Thorns, &TTrapAnim::update_trap_11, nullptr, nullptr, nullptr},
    {WeaponAct::Firearm, &TTrapAnim::update_trap_12, nullptr, nullptr, nullptr},
    {WeaponAct::Blindly, &TTrapAnim::update_trap_13, nullptr, nullptr, nullptr},
    {WeaponAct::Slower, &TTrapAnim::update_trap_14, nullptr, nullptr, nullptr},
    {WeaponAct::Spikes, &TTrapAnim::update_trap_15, nullptr, nullptr, nullptr},
    {WeaponAct::Explosive, &TTrapAnim::update_trap_16, &TTrapAnim::update_trap_16_BM, nullptr, nullptr},
    {WeaponAct::ExplosiveBurst, &TTrapAnim::update_trap_16b, nullptr, nullptr, nullptr},
    {WeaponAct::Booster, &TTrapAnim::update_trap_17, nullptr, nullptr, nullptr},
    {WeaponAct::MachineGun, &TTrapAnim::update_trap_18, nullptr, nullptr, nullptr},
    {WeaponAct::SnowLobber, &TTrapAnim::update_trap_19, nullptr, nullptr, nullptr},
    {WeaponAct::SnowBurst, &TTrapAnim::update_trap_19b, nullptr, nullptr, nullptr},
    {WeaponAct::Convolution, &TTrapAnim::update_trap_20, nullptr, nullptr, nullptr},
    {WeaponAct::Freezer, &TTrapAnim::update_trap_21, &TTrapAnim::update_trap_21_BM, nullptr, nullptr},
    {WeaponAct::Bowler, &TTrapAnim::update_trap_22, &TTrapAnim::update_trap_22_BM, &TTrapAnim::update_trap_22_SPC7,
     nullptr},
    {WeaponAct::Fan, &TTrapAnim::update_trap_23, nullptr, nullptr, &TTrapAnim::update_trap_23_AG},
    {WeaponAct::Cannon, &TTrapAnim::update_trap_24, &TTrapAnim::update_trap_24_BM, nullptr, nullptr},
    {WeaponAct::CannonShell, &TTrapAnim::update_trap_24b, nullptr, nullptr, nullptr},
    {WeaponAct::CannonFragments, &TTrapAnim::update_trap_24c, nullptr, nullptr, nullptr},
};
// Together these two asserts guarantee one row per WeaponAct and row i holding act i, which lets
// dispatchOf index the table by act.
static_assert(std::size(kTrapDispatch) == kWeaponActs, "a behaviour without its functions");
constexpr bool dispatchInOrder() {
  for (std::size_t i = 0; i < std::size(kTrapDispatch); ++i)
    if (static_cast<std::size_t>(kTrapDispatch[i].act) != i) return false;
  return true;
}
static_assert(dispatchInOrder(), "kTrapDispatch is indexed by WeaponAct");

// The functions of a kind; null for a code no weapon has.
const TrapDispatch* dispatchOf(int tipe) {
  // Returns null for a code with no weapon row; update then only draws it.
  const WeaponKind* w = weaponRowOf(tipe);
  return w ? &kTrapDispatch[static_cast<std::size_t>(w->act)] : nullptr;
}
}  // namespace

void TTrapAnim::update() {
  if (world->isDemo) {
    // The demonstration runs behind the reward's panel in its kinds' usual
    // ways; a hidden weapon waits for the replay (the hidden shell is set off).
    if (isDraw == 0 && tipe != WEAPON_BANANA_SHELL) return;
    // The demonstration always runs the usual behaviour, whatever the mode.
    if (const TrapDispatch* d = dispatchOf(tipe)) {
      (this->*d->usual)();
      return;
    }
    draw();
    return;
  }
  // Behind the reward and the statistics the field stands still; so does a
  // faded prickly-grass ghost of special game 4.
  const bool ghost = tipe == WEAPON_PRICKLY_GRASS && playingRow().piece == gamerules::Piece::OUTLINES &&
                     transparanLevel < 1.0f;
  // A faded prickly-grass ghost only reaches this point because hapus turned it into one instead
  // of removing it.
  if (newItem.isDraw == 1 || bgStatistik.isMuncul == 1 || ghost) {
    draw();
    return;
  }
  // Later checks override earlier ones: catapult mode beats rolled coconuts, which beats boar
  // mania.
  if (const TrapDispatch* d = dispatchOf(tipe)) {
    TrapBehaviour b = d->usual;
    if (currGameMode == MODE_BOARMANIA && d->boarMania) b = d->boarMania;
    if (playingRow().rollsCoconuts && d->special7) b = d->special7;
    if (currGameMode == MODE_CATAPULT && d->catapult) b = d->catapult;
    (this->*b)();
    return;
  }
  draw();
}

void TTrapAnim::draw() {
  if (isDraw != 1) return;
  // The coconut's shadow is drawn before the rotation is set, so only the coconut itself turns.
  if (tipe == WEAPON_COCONUT_BOWLING) {
    gfxDrawImage(imageShadow, xShadow, yShadow, currFrameShadow);
    gfxSetRotation(static_cast<float>(currRotation));
  }
  // The Ginseng turns yellow while the weapon it powers, found by idPowerUp, has 10 or fewer
  // power-up points left.
  if (tipe == WEAPON_GINSENG) {
    for (auto t : world->trapAnim_List)
      if (t->tipe != WEAPON_GINSENG && t->id == idPowerUp && t->hp_powerup <= 10) {
        gfxSetColor(254, 248, 92);
        break;
      }
  }
  // The frost tint is set after the Ginseng's and replaces it.
  if (isFrozenSnow == 1 && delayFrozenCounterSnow > 0) gfxSetColor(43, 208, 255);
  // The frame is clamped into range, so a counter one past the end draws the last frame.
  const int frame = std::clamp(currFrame, 0, std::max(0, maxFrame - 1));
  gfxSetAlpha(transparanLevel);
  gfxDrawImage(image, x, y, frame);
  // Alpha, rotation, scale and colour are reset so the next drawing starts from plain settings.
  gfxSetAlpha(1);
  gfxSetRotation(0);
  gfxSetScale(1, 1);
  gfxSetColor(255, 255, 255);
  // The lit overlay shows the hit flash, except while the weapon is dying.
  if (delayKenaHit > 0 && state != 7) drawLitAgain(image, x, y, frame);
  if (tipe == WEAPON_TREE_CONVOLUTION && tembakCounter > 0 && imageAccMusuh != 0 &&
      (state == 0 || (state >= 4 && state <= 6 && currFrame > 12)))
    gfxDrawImage(imageAccMusuh, xAccMusuh, yAccMusuh);
}

void TTrapAnim::hapus() {
  TWorld& w = *world;
  auto keep = trapSelf(this);   // alive to the end of its removal
  // Only these kinds stop their sounds here; others let them play out.
  if (tipe == WEAPON_PREDATOR_FLOWER || (tipe == WEAPON_TURNIP && state == 0) || tipe == WEAPON_COCONUT_BOWLING) stopKanalSFX();
  const bool own = tipe != WEAPON_GINSENG && !isWeaponSecondForm(tipe);
  // Boar mania counts the weapons the boars destroy, not shells or bursts.
  if (currGameMode == MODE_BOARMANIA && own && &w == &battleWorld) totalEnemyKilled += 1;
  if (own) {
    // The cell is cleared only if it still holds this kind.
    if (w.cell(noBaris, noKolom) == tipe) w.setCell(noBaris, noKolom, 0);
    // A powered-up weapon takes its Ginseng away with it.
    if (isPowerUp == 1)
      for (auto g : w.trapAnim_List)
        if (g->tipe == WEAPON_GINSENG && g->noBaris == noBaris && g->noKolom == noKolom) g->hapus();
  }
  if (tipe == WEAPON_CARROT) shiftCarrotBagLoading(-10, w);
  // If the farmer is still choosing a target for this cannon, the choice is cancelled.
  if (tipe == WEAPON_BANANA_CANNON && &w == &battleWorld && farmerAnim.idObjDiKlik == id && placeMarker.isDraw == 1 && farmerAnim.tipeBag == WEAPON_BANANA_CANNON &&
      farmerAnim.isAllowTargetBanana == 1 && farmerAnim.isTargetSelected == 0 && state == 0 &&
      tembakCounter <= 0)
    farmerAnim.reset();
  // In the outlines game the prickly grass stays, faded to a quarter at full hp; update only draws
  // it after this.
  if (tipe == WEAPON_PRICKLY_GRASS && playingRow().piece == gamerules::Piece::OUTLINES) {
    transparanLevel = 0.25f;
    currFrame = lastFrame = 0;
    state = 0;
    showIdle();
    hp = maxhp;
    return;
  }
  // `keep` holds the object alive until this function returns.
  w.trapAnim_List.remove(this);
}

void TTrapAnim::updateNomorKolom() {
  const auto& cols = world->arrColX;
  for (int c = 0; c < GRID_COLS; ++c)
    if (static_cast<float>(cols[c]) < x && x < static_cast<float>(cols[c + 1])) noKolom = c;
  // Past the right edge, plus the wide offset and the picture's width, hp drops to 0, and
  // standardFrame starts the death on its next frame.
  if (x > world->rightEdge() + static_cast<float>(wideOffsetX() + imgWidth(image))) hp = 0;
}

int TTrapAnim::CekAdaMusuh_Gelinding(const TEnemyAnim&) const { return 0; }

// Returns 1 for a boar in the 3x3 block around the weapon that is on the grid's rows, left of
// column 12 and has isSlowPumkin at 0. The left column does not count for a boar at column 0 or
// less. For a weapon at (2,3), a boar at (1,4) gives 1 and one at (2,5) gives 0.
int TTrapAnim::CekAdaMusuh_Biasa(const TEnemyAnim& boar) const {
  if (boar.isSlowPumkin != 0) return 0;
  const int dr = boar.noBaris - noBaris, dc = boar.noKolom - noKolom;
  if (dr < -1 || dr > 1 || dc < -1 || dc > 1) return 0;
  if (boar.noBaris < 0 || boar.noBaris >= GRID_ROWS || boar.noKolom >= 12) return 0;
  if (dc == -1 && boar.noKolom <= 0) return 0;
  return 1;
}

void meleeDamage(const TTrapAnim& weapon, TEnemyAnim& boar) {
  // With att 20, def 5 and hp 10, the boar is left at -5 and state 8.
  boar.hp -= weapon.att - boar.def;
  boar.kena(0);
  if (boar.hp <= 0) boar.state = 8;
}

void hookTrapAnimAssets() {
  // The asset system asks whether a placed weapon still uses a set. A second form counts for its
  // parent's set, so that set stays loaded.
  assetUseHooks().placedWeaponWithTipe = [](int plantCode) {
    for (auto t : trapAnim_List)
      if (t->tipe == plantCode || trapPictureSet(t->tipe) == plantCode) return true;   // a burst draws from its parent's set
    return false;
  };
}

// Returns maxhp minus (maxhp/3 + 6), but never below 1: 300 gives 194, and 6 gives 1.
int woundedHp(int maxhp) { return std::max(1, maxhp - (maxhp / 3 + 6)); }

bool takesGinseng(const TTrapAnim& t) {
  for (int k : {219, 229, 231, 261, 288, 289, 294, 295, 298, 299})
    if (t.tipe == k) return false;
  // Besides the listed codes, a Ginseng, a destroyed weapon and one already powered up take no
  // Ginseng.
  return t.tipe != WEAPON_GINSENG && t.hp > 0 && t.hp_powerup < 1;
}

std::shared_ptr<TTrapAnim> giveGinseng(TTrapAnim& t, int slot) {
  if (!takesGinseng(t)) return nullptr;
  t.hp = t.maxhp;
  t.hp_powerup = 30;
  t.isPowerUp = 1;
  // The linked Ginseng tints itself through idPowerUp = t.id, and the sound plays on the Ginseng's
  // channel.
  auto g = TTrapAnim::GenerateGinseng(t.noBaris, t.noKolom, 590, slot, *t.world);
  if (g) {
    g->idPowerUp = t.id;
    sndPlaySound(soundGinsengPower, g->sfxkanal1);
  }
  return g;
}

// --- the demonstration field's replay ---------------------------------------------------

void TTrapAnim::reset() {
  // The replay puts each demonstration weapon back at its start position, idle, visible and at
  // full hp.
  TWorld& w = *world;
  state = 0;
  showIdle();
  hp = maxhp;
  isDraw = 1;
  currFrame = 0;
  delayKenaHit = 0;
  tembakCounter = 0;
  x = xAwal;
  y = yAwal;
  if (isPowerUp == 1) {
    // Its Ginseng goes and the wound comes back, for the gift to heal again.
    for (auto g : w.trapAnim_List)
      if (g->tipe == WEAPON_GINSENG && g->noBaris == noBaris && g->noKolom == noKolom) {
        g->hapus();
        break;
      }
    isPowerUp = 0;
    hp_powerup = 0;
    // The weapon comes back wounded so the gift can heal it again.
    hp = woundedHp(maxhp);
  }
  // The long beans in row 2 wait 45 frames, 1.5 s, before firing.
  if (tipe == WEAPON_LONG_BEANS && noBaris == 2) tembakCounter = 45.0f;
  if (tipe == WEAPON_RATTAN_TRAP) loadingCounter = loadingTime;
  if (tipe == WEAPON_WATERMELON_FROZEN) tembakCounter = tembakTime;
  // The banana cannon clears any target choice left from the last run.
  if (tipe == WEAPON_BANANA_CANNON) farmerAnim.reset();
}
