// The boars that come in on something: skateboard, spring, parachute, rocket,
// stilts, surfboard. Each rides the common frame until it loses its vehicle
// and goes on as its plain walking form; the Trident Boar, which tunnels
// once under the weapons, lives here too.
#include <algorithm>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"

#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

// Named, and used only inside the functions below: the unity build joins
// this file with others.
namespace riding_boars {

constexpr int kRadishPole = 271, kCactusHolder = 284, kCarrotMissile = 281;

// What a rider looks at before it: its reach to a weapon in the column just
// before its own, and to a catapult.
struct RiderRules {
  float weaponReach;
  float catapultReach;
  bool catapultInOwnColumn;   // a catapult in its own column counts too
  bool passesPricklyGrass, passesCoconut;
};
constexpr RiderRules kSkateBoard{80, 80, false, true, true};
constexpr RiderRules kSkateBoardSpecial7{100, 100, false, true, false};
constexpr RiderRules kSpring{40, 80, true, true, true};
constexpr RiderRules kStilts{40, 40, false, false, true};

bool riderPasses(const TTrapAnim& t, const RiderRules& r) {
  switch (t.tipe) {
    case WEAPON_GREEN_PEPPER: case WEAPON_PAPAYA: case WEAPON_GINSENG: case WEAPON_PAPAYA_BURST:
    case WEAPON_PUMPKIN_BURST: case WEAPON_BANANA_SHELL: case WEAPON_BANANA_FRAGMENTS: return true;
    case WEAPON_COCONUT_BOWLING: return r.passesCoconut;
    case WEAPON_PRICKLY_GRASS: return r.passesPricklyGrass;
    case kRadishPole: return t.stateact >= 2521 && t.stateact <= 2526;
    case kCarrotMissile: return t.state == 5 || t.state == 6;
    default: return false;
  }
}

struct Ahead {
  bool any = false, obstacle = false;
};

// A Radish Pole, a Cactus Holder or a catapult stops the vehicle; anything
// else is jumped or stepped over.
Ahead riderAhead(const TEnemyAnim& e, const RiderRules& r) {
  for (auto t : e.world->trapAnim_List)
    if (t->noBaris == e.noBaris && t->state != 7 && t->noKolom == e.noKolom - 1 && e.x - t->x <= r.weaponReach &&
        !riderPasses(*t, r))
      return {true, t->tipe == kRadishPole || t->tipe == kCactusHolder};
  if (currGameMode == MODE_CATAPULT)
    for (auto c : catapult_List)
      if (c->noBaris == e.noBaris && c->state != 7 &&
          (c->noKolom == e.noKolom - 1 || (r.catapultInOwnColumn && c->noKolom == e.noKolom)) &&
          e.x - c->x <= r.catapultReach)
        return {true, true};
  return {};
}

// Down to its plain form's health, or into the first three columns.
bool losesVehicle(const TEnemyAnim& e) {
  return (e.hp > 0 && e.hp <= e.awalhp) || (e.noKolom >= 0 && e.noKolom <= 2);
}

bool stripEnded(const TEnemyAnim& e) { return e.currFrame >= e.maxFrame - 1 && e.lastFrame >= e.maxFrame; }

// The first update on a frame: neither held by a slow nor by a freeze.
bool freshFrame(const TEnemyAnim& e) { return e.slowCurrFrame == 0 && e.isFrozenWaterMelon == 0; }
bool onFrame(const TEnemyAnim& e, int f) { return static_cast<int>(e.currFrame) == f && freshFrame(e); }
bool onFrames(const TEnemyAnim& e, int from, int to) {
  const int f = static_cast<int>(e.currFrame);
  return f >= from && f <= to && freshFrame(e);
}

void playRiderSound(const TEnemyAnim& e, const char* stem) {
  const int sound = assetSlotValue(stem);
  if (sound && e.sfxkanal1) sndPlaySound(sound, e.sfxkanal1);
}

void enterState(TEnemyAnim& e, int state, int slot) {
  e.state = state;
  setEnemyStrip(e, slot);
  e.currFrame = e.lastFrame = 0;
}

void moveLeft(TEnemyAnim& e, float px) {
  e.x -= px;
  e.updateNomorKolom();
}

// The vehicle is gone: the plain form at its full health, from its first frame.
void dismount(TEnemyAnim& e, int state) {
  const BoarKind* k = boarKindOf(e.tipe);
  e.stateact = ENEMY_ACT_NORMAL;
  e.gantiJenis(k ? k->plainForm : 0, state);
  e.currFrame = e.lastFrame = 0;
}

// The Skate Board Boar: rides, and jumps or crashes on what stands before it.
void skateBoard(TEnemyAnim& e, const RiderRules& r, float jumpStep) {
  switch (e.state) {
    case 10:
      if (stripEnded(e)) {
        e.x -= 30;
        dismount(e, 1);
      } else if (e.stateact == ENEMY_ACT_NORMAL && e.isSlowPumkin == 0 && onFrames(e, 3, 9)) {
        moveLeft(e, jumpStep);
      }
      return;
    case 7:
      if (stripEnded(e)) dismount(e, 1);
      return;
    default: break;
  }
  if (losesVehicle(e)) {
    enterState(e, 7, 7);
    return;
  }
  const Ahead a = riderAhead(e, r);
  if (a.any) {
    enterState(e, 10, 10);
    e.stateact = a.obstacle ? ENEMY_ACT_RESTING : ENEMY_ACT_NORMAL;
    playRiderSound(e, a.obstacle ? "skateboardBeat" : "skateboardJump");
    return;
  }
  if (e.state != 1) enterState(e, 1, 1);
  if (onFrame(e, 1)) playRiderSound(e, "skateboardRun");
  if (freshFrame(e)) moveLeft(e, e.vx);
}

}  // namespace riding_boars

// Each on the walker's frame with its row's values (kinds/boars.h: the
// riders', the Parachute Boar's, the Trident Boar's).
void TEnemyAnim::update_musuh_5() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::skateBoardStep); }
void TEnemyAnim::update_musuh_5_SPC7() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::skateBoardStepSpecial7); }
void TEnemyAnim::update_musuh_8b() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::springStep); }
void TEnemyAnim::update_musuh_9b() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::parachuteStep); }
void TEnemyAnim::update_musuh_10b() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::rocketStep); }
void TEnemyAnim::update_musuh_17b() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::stiltsStep); }
void TEnemyAnim::update_musuh_19b() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::surfboardStep); }
void TEnemyAnim::update_musuh_7a() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::tridentStep); }

void TEnemyAnim::skateBoardStep() { riding_boars::skateBoard(*this, riding_boars::kSkateBoard, 20); }
void TEnemyAnim::skateBoardStepSpecial7() {
  riding_boars::skateBoard(*this, riding_boars::kSkateBoardSpecial7, 8);
}

void TEnemyAnim::springStep() {
  using namespace riding_boars;
  if (state == 2 || state == 7) {
    if (onFrame(*this, 16)) {
      y += 6;   // it lands a little lower
      updateNomorKolom();
    }
    if (state == 2 && onFrame(*this, 5)) playRiderSound(*this, "springJump");
    if (state == 2 && onFrame(*this, 9)) playRiderSound(*this, "springBeat");
    if (stripEnded(*this)) dismount(*this, 1);
    return;
  }
  if (state == 3) {
    const int f = static_cast<int>(currFrame);
    if ((f == 4 || f == 15 || f == 23) && freshFrame(*this)) playRiderSound(*this, "springJump");
    if (onFrames(*this, 24, 31)) moveLeft(*this, 10);
    if (stripEnded(*this)) enterState(*this, 1, 1);
    return;
  }
  if (losesVehicle(*this)) {
    enterState(*this, 7, 10);
    return;
  }
  const Ahead a = riderAhead(*this, kSpring);
  if (a.any) {
    // An obstacle breaks the spring; anything else is jumped high over.
    if (a.obstacle) enterState(*this, 2, 2);
    else enterState(*this, 3, 3);
    return;
  }
  if (state != 1) enterState(*this, 1, 1);
  const int f = static_cast<int>(currFrame);
  if ((f == 4 || f == 15) && freshFrame(*this)) playRiderSound(*this, "springJump");
  if (onFrames(*this, 3, 8) || onFrames(*this, 14, 19)) moveLeft(*this, vx);
}

void TEnemyAnim::parachuteStep() {
  using namespace riding_boars;
  if (state != 1 && state != 10) return;
  if (noBaris < 0 || noBaris >= GRID_ROWS) return;
  // It drifts down its own row only: nothing here reads the row from its height.
  const float rowTop = static_cast<float>(world->arrRowY[noBaris]);
  const bool landed = y >= rowTop + 99;
  if (state == 10 && landed && stripEnded(*this)) {
    dismount(*this, 1);
    x += 10;
    return;
  }
  if (noKolom >= 10 || isFrozenWaterMelon != 0 || isSlowOnion != 0 || isSlowPumkin != 0) return;
  if (landed) {
    y = rowTop - 15 + 118;
    return;
  }
  y += 8;
  if (state == 1 && y > rowTop + 49) {
    enterState(*this, 10, 10);
    playRiderSound(*this, "skydivingDropDown");
  }
}

void TEnemyAnim::rocketStep() {
  using namespace riding_boars;
  // Shot down at its plain form's health or below, 0 and less included: a
  // rocket left hovering with no health would be out of every weapon's aim.
  // A demonstration rocket has no plain-form health: only a blast brings it down.
  if (state != 7 && hp <= awalhp && !(world->isDemo && hp <= 0)) {
    hp = 0;
    stopKanalSFX();
    enterState(*this, 7, 7);
    playRiderSound(*this, "roketDropDown");
    return;
  }
  if (state == 7) {
    if (stripEnded(*this)) {
      // On the demonstration field the fallen rider ends its playing there.
      if (world->scene) {
        if (!world->scene->boarDeathEnded(*this)) hapus();
        else currFrame = std::max(0.0f, maxFrame - 1);
        return;
      }
      dismount(*this, 1);
    }
    return;
  }
  TWorld& w = *world;
  const auto cropHere = [&]() -> std::shared_ptr<TPlantAnim> {
    for (auto p : w.plantAnim_List)
      if (p->noBaris == noBaris && p->noKolom == noKolom && p->state != 5) return p;
    return nullptr;
  };
  if (state == 4) {
    if (onFrame(*this, 10)) playRiderSound(*this, "roketBoom");
    if (onFrame(*this, 15))
      if (auto p = cropHere()) p->hapus();
    if (onFrame(*this, 25) && sfxkanal1) sndStopChannel(sfxkanal1);
    if (stripEnded(*this)) dismount(*this, 4);
    return;
  }
  if (state != 1) enterState(*this, 1, 1);
  if (hp > 0 && sfxkanal1 && !sndChannelPlaying(sfxkanal1)) playRiderSound(*this, "roketFly");
  const bool atLine = noKolom >= 0 && noKolom <= 2 && x - static_cast<float>(w.arrColX[2]) <= 50 &&
                      (noKolom == 2 || cropHere());
  if (atLine) {
    // Half its health or more crashes it; less keeps it hovering there.
    if (hp * 2 >= maxhp) enterState(*this, 4, 4);
    return;
  }
  if (isFrozenWaterMelon == 0) moveLeft(*this, vx);
}

void TEnemyAnim::stiltsStep() {
  using namespace riding_boars;
  if (state == 10) {
    if (stripEnded(*this)) {
      x -= 70;
      dismount(*this, 1);
    } else if (onFrames(*this, 5, 10)) {
      moveLeft(*this, 10);
    }
    return;
  }
  if (state == 7) {
    if (stripEnded(*this)) dismount(*this, 1);
    return;
  }
  if (losesVehicle(*this)) {
    enterState(*this, 7, 7);
    return;
  }
  // Weapons it steps over; it jumps off before an obstacle.
  if (riderAhead(*this, kStilts).obstacle) {
    enterState(*this, 10, 10);
    return;
  }
  if (state != 1) enterState(*this, 1, 1);
  if (onFrames(*this, 15, 21)) moveLeft(*this, vx);
}

void TEnemyAnim::surfboardStep() {
  using namespace riding_boars;
  if (state == 7) {
    if (onFrames(*this, 12, 14)) {
      x += 10;   // the bump throws it back
      updateNomorKolom();
    }
    if (stripEnded(*this)) dismount(*this, 1);
    return;
  }
  if (boarTargetNear(*this, kPlainWalker) || losesVehicle(*this)) {
    enterState(*this, 7, 7);
    playRiderSound(*this, "papanBentur");
    return;
  }
  if (state != 1) enterState(*this, 1, 1);
  if (onFrame(*this, 37)) playRiderSound(*this, "papanMeluncur");
  if (freshFrame(*this) && stateact != ENEMY_ACT_RESTING) moveLeft(*this, vx);
}

namespace riding_boars {

constexpr int kTunnelled = 11;   // stateact once it has come up: it never digs again

bool thrustingRadishBlocks(const TEnemyAnim& e) {
  for (auto t : e.world->trapAnim_List)
    if (t->tipe == kRadishPole && t->noBaris == e.noBaris && t->stateact >= 2524 && t->stateact <= 2526 &&
        (t->noKolom == e.noKolom || t->noKolom == e.noKolom - 1) && e.x - t->x <= 80)
      return true;
  return false;
}

void drillThroughMissiles(const TEnemyAnim& e) {
  for (auto t : e.world->trapAnim_List)
    if (t->tipe == kCarrotMissile && t->state == 6 && t->noBaris == e.noBaris && t->noKolom == e.noKolom &&
        e.x - t->x <= 80)
      t->hapus();
}

// Something of its row it could strike once above ground, before it.
bool targetAhead(const TEnemyAnim& e) {
  TWorld& w = *e.world;
  for (auto t : w.trapAnim_List)
    if (t->noBaris == e.noBaris && t->state != 7 && t->noKolom < e.noKolom && !boarWalksPast(*t)) return true;
  for (auto p : w.plantAnim_List)
    if (p->noBaris == e.noBaris && p->state != 5) return true;
  for (auto d : w.defender_List)
    if (d->noBaris == e.noBaris && d->state != 7) return true;
  return false;
}

}  // namespace riding_boars

void TEnemyAnim::tridentStep() {
  using namespace riding_boars;
  switch (state) {
    case 11:
      if (stripEnded(*this)) {
        enterState(*this, 12, 12);
        noKolom -= 1;
        x -= 100;
      }
      return;
    case 12:
      drillThroughMissiles(*this);
      if (thrustingRadishBlocks(*this)) {
        enterState(*this, 13, 13);
        playRiderSound(*this, "drillBeatRadish");
        return;
      }
      if ((noKolom == 3 && targetAhead(*this)) || noKolom <= 2) {
        enterState(*this, 13, 13);
        return;
      }
      if (isFrozenWaterMelon == 0) moveLeft(*this, vx2);
      return;
    case 13:
      if (onFrame(*this, 2)) playRiderSound(*this, "drillUp");
      if (stripEnded(*this)) {
        enterState(*this, 1, 1);
        stateact = kTunnelled;
        updateNomorKolom();
      }
      return;
    default: break;
  }
  if (state == 1 && noKolom == 12 && stateact != kTunnelled) {
    enterState(*this, 11, 11);
    stateact = kTunnelled;
    playRiderSound(*this, "drillInToGround");
    return;
  }
  const int mark = stateact;
  walkAndStrike(boarWalkerOf(tipe));
  if (mark == kTunnelled && stateact == ENEMY_ACT_NORMAL) stateact = kTunnelled;
}
