// The weapon plants' projectiles.
#include "battle/plants/weapon_shots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/distance.h"
#include "shell/grid.h"
#include "shell/startup_assets.h"

// Projectiles of the weapon plants, kept in each world's shot list. GenerateNinjaWeapon and
// GeneratePeluruWortel build a shot from the kind's shot row or from the carrot missile's fixed
// settings. enlistShot then computes its cell, records its starting row and column, and adds it to
// its world. Each frame, update moves the shot: a carrot missile first plays a launch sequence,
// then homes in findHit. update then recomputes the cell, draws the shot, and looks for a boar
// through findHit or findStruck. applyHit deals the damage, and the shot leaves the list when a
// hit consumes it or outOfRange ends its flight. Every shot holds its own sound channel from
// construction to destruction.
TList<TNinjaWeapon> ninjaWeapon_List;

namespace {

// Multiplying degrees by this gives radians, so dividing an atan2 result by it turns radians back
// into degrees.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The shot a kind makes is its row's; null for a kind without one.
const WeaponShot* shotKindOf(int tipe) {
  const WeaponKind* w = weaponRowOf(tipe);
  // A row whose shot has no picture counts as having no shot, so callers fall back to the carrot
  // or plain case.
  return w && w->shot.picture ? &w->shot : nullptr;
}
constexpr const char* kCarrotHitSound = "carrotBeat";

// A spike's pattern: start offset from the weapon, angle, frames under the crops.
struct SpikePattern {
  float dx, dy;
  int rotation;
  int underCrops;
};
// setPeluru indexes this by noUrutPeluru - 1. Spikes 2 and 3 point at -90 and 90 degrees to match
// update's straight moves up and down, and 4 and 5 point at -45 and 45 for its two diagonals.
constexpr SpikePattern kSpikePatterns[] = {
    {30, -58, 0, 1}, {0, -58, -90, 3}, {0, -58, 90, 3}, {0, -42, -45, 3}, {0, -32, 45, 3},
};

bool isThrow(int tipe) { return weaponFlightOf(tipe) == WeaponFlight::Thrown; }
bool isStraight(int tipe) { return weaponFlightOf(tipe) == WeaponFlight::Straight; }

// A boar can be struck only with positive hp, while drawn, outside state 7, and in a column below
// 12, which is inside the grid.
bool isLive(const TEnemyAnim& b) { return b.hp > 0 && b.isDraw == 1 && b.state != 7 && b.noKolom < 12; }

float bgHeight() { return static_cast<float>(imgHeight(imageBGCurrent)); }

void centreHandle(int image) {
  if (image) imgSetHandle(image, imgWidth(image) / 2.0f, imgHeight(image) / 2.0f);
}

// The defaults give one frame, the forward shot (number 1), and a dragon fruit that has not hit
// yet. The caller sets the picture and the position.
std::shared_ptr<TNinjaWeapon> newShot(int kind, int direction, int row, int ownerId, int targetId, TWorld& world) {
  auto s = std::make_shared<TNinjaWeapon>();
  s->world = &world;
  s->tipe = kind;
  s->arahTembak = direction;
  s->noBarisSenjata = row;
  s->idTrap = ownerId;
  s->idTarget = targetId;
  s->maxFrame = 1;
  s->noUrutPeluru = 1;
  s->noHit = 1;
  return s;
}

// Run this after the position is final: outOfRange measures from the start column saved here, and
// from the weapon's row rather than the row the shot is in.
void enlistShot(const std::shared_ptr<TNinjaWeapon>& s, int damage) {
  s->currFrame = 0;
  s->updateKolomBaris();
  s->noBarisAwal = s->noBarisSenjata;
  s->noKolomAwal = s->noKolom;
  s->damage = damage;
  s->updateVolumeSFX(0);
  registerSounding(s.get(), s->world == &battleWorld ? SOUND_ORDER_WEAPON_SHOT : SOUND_ORDER_DEMO_WEAPON_SHOT);
  s->world->ninjaWeapon_List.addLast(s);
}

}  // namespace

// The row's aim point, in its state; else 80 px above the feet.
void carrotAimPoint(const TEnemyAnim& b, float& ax, float& ay) {
  ax = b.x;
  ay = b.y - 80;
  const BoarKind* k = boarKindOf(b.tipe);
  if (!k || (k->aim.state >= 0 && k->aim.state != b.state)) return;
  // With fromTop, the offset counts from the top of the boar's current picture, which is y minus
  // its height.
  const float from = k->aim.fromTop ? b.y - static_cast<float>(imgHeight(b.image)) : b.y;
  ax = b.x + k->aim.dx, ay = from + k->aim.dy;
}

int carrotAngle(float fromX, float fromY, const TEnemyAnim& boar) {
  float ax = 0, ay = 0;
  carrotAimPoint(boar, ax, ay);
  // The angle points from the aim toward the shot, and findHit subtracts the step. Example: shot
  // at (100,50), aim at (200,50) gives 180 degrees, vx = -20, and x -= vx moves the shot 20 px
  // toward the aim.
  return static_cast<int>(std::atan2(fromY - ay, fromX - ax) / kDegToRad);
}

int shotStripFrames(int kind) {
  if (const WeaponShot* k = shotKindOf(kind)) return k->frames;
  return kind == WEAPON_CARROT ? 4 : 1;   // the carrot missile's
}

TNinjaWeapon::TNinjaWeapon() { sfxkanal1 = sndAllocChannel(); }
TNinjaWeapon::~TNinjaWeapon() { sndReleaseChannel(sfxkanal1); }

int TNinjaWeapon::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

std::shared_ptr<TNinjaWeapon> TNinjaWeapon::GenerateNinjaWeapon(float x, float y, int damage, int kind,
                                                                int direction, int row, float speed, int ownerId,
                                                                int targetId, TWorld& world) {
  auto s = newShot(kind, direction, row, ownerId, targetId, world);
  if (const WeaponShot* k = shotKindOf(kind)) {
    s->image = itemAssetSlot(kind, k->picture);
    s->maxFrame = k->frames;
    s->x = x + (direction == 2 ? k->dxBack : k->dx);
    s->y = y + k->dy;
    s->currRotation = k->rotation;
    s->amountRotation = k->spin;
    if (isThrow(kind)) {
      // Speed 10 splits into vx ≈ 7.07 and vy ≈ -7.07, so the shot rises at first. yAwal keeps the
      // launch height for outOfRange's fall limit.
      const float sp = std::trunc(speed);
      s->vx = sp * std::cos(-45.0f * kDegToRad);
      s->vy = sp * std::sin(-45.0f * kDegToRad);
      s->yAwal = s->y;
    } else {
      s->vx = speed;
    }
    // The demonstration's field has no crops to pass under.
    if (kind == WEAPON_PINEAPPLE && world.rules.cropLayers) s->delayNanasUbahLayer = 3;
  } else if (kind == WEAPON_CARROT) {
    // A carrot missile as the demonstration's Carrot launches it: its aim
    // comes once it homes; till then, with its target gone, it flies on
    // ahead at its speed.
    s->image = itemAssetSlot(281, "weaponSenjata_8");
    s->maxFrame = 4;
    s->x = s->xAwal = x + 30;
    s->y = s->yAwal = y - 58;
    s->vx = speed;
    // The coast step in update subtracts vxLast, so -speed carries the missile forward by speed
    // each frame until it homes.
    s->vxLast = -speed;
    s->lastRotation = 180;   // pointing the way it flies
    s->amountRotation = 0;
    s->carrotStepAnim = 1;
  } else {
    s->x = x, s->y = y;
  }
  centreHandle(s->image);
  enlistShot(s, damage);
  return s;
}

std::shared_ptr<TNinjaWeapon> TNinjaWeapon::GeneratePeluruWortel(float x, float y, int damage, int kind,
                                                                 int direction, int row, float stepX, float stepY,
                                                                 int angle, int ownerId, int targetId, int missile,
                                                                 TWorld& world) {
  auto s = newShot(kind, direction, row, ownerId, targetId, world);
  s->image = itemAssetSlot(281, "weaponSenjata_8");
  s->maxFrame = 4;
  s->x = s->xAwal = x + 30;
  s->y = s->yAwal = y - 58;
  s->vxLast = stepX;
  s->vyLast = stepY;
  s->currRotation = s->lastRotation = angle;
  s->amountRotation = 0;
  s->carrotStepAnim = 1;
  // In update, only missile 1 plays the flying sound, so a volley sounds once.
  s->noUrutPeluru = missile;
  centreHandle(s->image);
  enlistShot(s, damage);
  return s;
}

void TNinjaWeapon::setPeluru(int n) {
  noUrutPeluru = n;
  if (tipe == WEAPON_PINEAPPLE && n >= 1 && n <= 5) {
    const SpikePattern& p = kSpikePatterns[n - 1];
    // The offsets add to the current position, so each shot takes its pattern once, after
    // generation.
    x += p.dx;
    y += p.dy;
    currRotation = p.rotation;
    // Without crop layers a spike never waits under the crops.
    delayNanasUbahLayer = world->rules.cropLayers ? p.underCrops : 0;
  }
  updateKolomBaris();
  noBarisAwal = noBarisSenjata;
  noKolomAwal = noKolom;
}

void TNinjaWeapon::updateKolomBaris() {
  const auto& cols = world->arrColX;
  const auto& rows = world->arrRowY;
  // The bounds are strict, so a shot exactly on a line or off the grid keeps its previous column
  // and row.
  for (int c = 0; c < 12; ++c)
    if (static_cast<float>(cols[c]) < x && x < static_cast<float>(cols[c + 1])) noKolom = c;
  for (int r = 0; r < GRID_ROWS; ++r)
    if (static_cast<float>(rows[r]) < y && y < static_cast<float>(rows[r + 1])) noBaris = r;
  // Above the demonstration's field a shot stands in no row.
  if (world->isDemo && y < static_cast<float>(rows[0])) noBaris = -1;
}

void TNinjaWeapon::draw() {
  // The frame is clamped before drawing, and the rotation wraps to 0 only after it is used.
  if (maxFrame > 1) currFrame = std::min(currFrame, maxFrame - 1);
  gfxSetRotation(static_cast<float>(currRotation));
  gfxDrawImage(image, x, y, currFrame);
  if (currRotation > 359) currRotation = 0;
  gfxSetRotation(0);
}

// update returns straight after every call and uses no field afterwards.
void TNinjaWeapon::hapus() { world->ninjaWeapon_List.remove(this); }

void TNinjaWeapon::updateVolumeSFX(int mode) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  // Mode 1 pauses the channel and any other value resumes it; the volume is set either way.
  if (mode == 1) sndPauseChannel(sfxkanal1);
  else sndResumeChannel(sfxkanal1);
}

void TNinjaWeapon::stopKanalSFX() { sndStopChannel(sfxkanal1); }

bool TNinjaWeapon::eligible(const TEnemyAnim& b) const {
  if (tipe == WEAPON_PINEAPPLE) return true;
  // The row first: one look turns away the boars of the other rows.
  const int w = noBarisSenjata;
  if (b.noBaris != w && b.noBaris != w + 1) return false;
  if (b.tipe == BOAR_BOSS) {
    // Example: from weapon row 2 the boss counts only while it stands in row 3 and the shot is
    // still in row 2. From row 1 both must be in row 1, and no other row can reach it.
    if (w == 1) return isLive(b) && b.noBaris == 1 && noBaris == 1;
    if (w == 2 || w == 3) return isLive(b) && b.noBaris == w + 1 && noBaris == w;
    return false;
  }
  return b.noBaris == w && noBaris == w && isLive(b);
}

std::shared_ptr<TEnemyAnim> TNinjaWeapon::findHit() {
  if (tipe != WEAPON_CARROT) return findStruck();
  // A walk of its own: one pointer copied per boar, not two (the range-for's).
  const auto walk = world->enemyAnim_List.walk();
  while (const auto b = walk->next()) {
    // Skipping the last boar struck keeps one boar from being hit on consecutive tests.
    if (idTargetLastHit != 0 && b->id == idTargetLastHit) continue;
    if (tipe == WEAPON_CARROT) {
      // When the target is gone, dead or unseen, vx and vy stay at the zero set in update, and
      // update coasts the missile by its last step.
      if (b->id != idTarget || !isLive(*b) || boarHas(b->tipe, BOAR_UNSEEN)) continue;
      float ax = 0, ay = 0;
      carrotAimPoint(*b, ax, ay);
      const int a = carrotAngle(x, y, *b);
      vx = 20.0f * std::cos(static_cast<float>(a) * kDegToRad);
      vy = 20.0f * std::sin(static_cast<float>(a) * kDegToRad);
      // Within 21 px, one 20 px step could pass the aim, so the missile snaps onto it and reports
      // the hit.
      const bool reached = dist(x, y, ax, ay) < 21;
      if (reached) {
        x = ax, y = ay;
      } else {
        x -= vx, y -= vy;
      }
      vxLast = vx, vyLast = vy;
      currRotation = lastRotation = a;
      if (reached) return b;
      continue;
    }
  }
  return nullptr;
}

// Every shot but the carrot: the test of a boar changes nothing, so the
// boars are searched in place; what a throw does to the boar it lands on
// follows once it is found.
std::shared_ptr<TEnemyAnim> TNinjaWeapon::findStruck() {
  const bool throws = isThrow(tipe);
  // Only thrown and straight flights collide. Any other flight never hits, so outOfRange alone
  // ends it.
  if (!throws && !isStraight(tipe)) return nullptr;
  // Every rule but the spikes' wants the shot in its own row (a throw's arc leaves it).
  if (tipe != WEAPON_PINEAPPLE && noBaris != noBarisSenjata) return nullptr;
  auto b = world->enemyAnim_List.findFirst([&](const TEnemyAnim& e) {
    if (!eligible(e)) return false;
    if (idTargetLastHit != 0 && e.id == idTargetLastHit) return false;
    // A throw passes over the Surfboard Boar while it is high above it.
    if (throws)
      return !boarHas(e.tipe, BOAR_UNSEEN) && e.id == idTarget && e.x < x &&
             !(e.tipe == BOAR_SURFBOARD && e.y - y > 40);
    if (boarHas(e.tipe, BOAR_OVER_SHOTS) || e.tipe == BOAR_BOSS) return false;
    // The up, down and diagonal spikes leave alone the boars of the row they started in.
    if (tipe == WEAPON_PINEAPPLE && noUrutPeluru >= 2 && e.noBaris == noBarisAwal) return false;
    // The boar's frame is clamped to 0..maxFrame-1 for the pixel test. The shot is tested with its
    // frame 0 at truncated positions.
    const int frame = static_cast<int>(std::min(e.currFrame, std::max(0.0f, e.maxFrame - 1)));
    return imgImagesCollide(e.image, std::trunc(e.x), std::trunc(e.y), frame, image, std::trunc(x), std::trunc(y), 0);
  });
  if (!b || !throws) return b;
  if (tipe == WEAPON_TOMATO) {
    if (b->delayFrozenCounterTomato <= 0) {
      // Hits 1, 4, 7 ... of those landing on an unfrozen boar freeze it.
      if (b->frozenCounterTomato >= 3) {
        b->isFrozenTomato = 1;
        b->delayFrozenCounterTomato = b->delayFrozenTimeTomato;
        b->frozenCounterTomato = 2;
      } else {
        b->isFrozenTomato = 0;
        // Trace with a counter at 3: the hit freezes the boar and sets 2, the next hits take it to
        // 1 and then 0, which resets it to 3, so the fourth qualifying hit freezes again.
        b->frozenCounterTomato -= 1;
        if (b->frozenCounterTomato <= 0) b->frozenCounterTomato = 3;
      }
    }
  } else {
    // Every thrown kind but the tomato slows the boar, except the Yeti, unless a slow delay is
    // still running. It then leaves trap 529 (the Snow Pumpkin burst's bag code) in its cell.
    if (b->delaySlowCounterPumkin <= 0 && b->tipe != BOAR_YETI) {
      b->isSlowPumkin = 1;
      b->delaySlowCounterPumkin = b->delaySlowTimePumkin;
    }
    TTrapAnim::Generate(noBaris, noKolom, 529, noUrutPeluru, *world);
  }
  return b;
}

bool TNinjaWeapon::applyHit(TEnemyAnim& b) {
  b.kena(1);
  idTargetLastHit = b.id;
  const WeaponShot* k = shotKindOf(tipe);
  // The carrot always plays carrotBeat. Other kinds play their row's hit sound, and an empty name
  // plays nothing.
  const char* sound = tipe == WEAPON_CARROT ? kCarrotHitSound : k ? k->hitSound : "";
  if (*sound) sndPlaySound(itemAssetSlot(tipe, sound), sfxkanal1);
  int taken = damage;
  if (tipe == WEAPON_DRAGON_FRUIT) {
    // The dragon fruit pierces: its first boar takes full damage and each later one half, rounded
    // down (15 becomes 7). It returns false, so the shot flies on.
    if (noHit != 1) taken = damage / 2;
    noHit = 2;
  }
  b.hp -= taken;
  if (b.tipe == BOAR_BOSS) shipEnemyBoss.kurangiSkala(static_cast<float>(taken));
  // The Snow Pumpkin makes no hit effect and only gives a Yeti its hit delay.
  if (tipe != WEAPON_SNOW_PUMPKIN) {
    if (b.delayKenaHit <= 0) b.delayKenaHit = 4;
    TEffEnemy::GenerateEnemyEffect(static_cast<int>(x), static_cast<int>(y), tipe, *world);
  } else if (b.tipe == BOAR_YETI && b.delayKenaHit <= 0) {
    b.delayKenaHit = 4;
  }
  return tipe != WEAPON_DRAGON_FRUIT;
}

bool TNinjaWeapon::outOfRange() const {
  const float edge = world->rightEdge();
  // Backward shots end past the field's left edge. Throws end past the right edge or once 50 px
  // below their launch height.
  if (arahTembak == 2) return x < xBGBattle;
  if (isThrow(tipe)) return x > edge || y > yAwal + 50;
  // The demonstration's field is smaller than the panel's picture.
  if (world->isDemo && tipe == WEAPON_PINEAPPLE && (noKolom > 4 || noBaris < 0 || noBaris > 2)) return true;
  if (world->isDemo && tipe == WEAPON_DRAGON_FRUIT && x > static_cast<float>(world->arrColX[5])) return true;
  if (tipe == WEAPON_PINEAPPLE) {
    if (x > edge || y < 0 || y > bgHeight()) return true;
    // Example: a forward spike from column 2 ends on reaching column 6, and an upward spike from
    // row 5 ends below row 1.
    switch (noUrutPeluru) {
      case 1: return noKolom >= noKolomAwal + 4;
      case 2: return noBaris < noBarisAwal - 4;
      case 3: return noBaris > noBarisAwal + 4;
      case 4: return noBaris < noBarisAwal - 4 || noKolom > noKolomAwal + 4;
      case 5: return noBaris > noBarisAwal + 4 || noKolom > noKolomAwal + 4;
      default: return false;
    }
  }
  return x > edge;
}

void TNinjaWeapon::update() {
  if (tipe == WEAPON_PINEAPPLE && delayNanasUbahLayer > 0) delayNanasUbahLayer -= 1;
  const bool launching = tipe == WEAPON_CARROT && carrotStepAnim < 4;
  // Movement.
  if (launching) {
    float ax = xAwal, ay = yAwal;
    if (carrotStepAnim == 1) {
      ax = xAwal + 24;
      x += 10;
    } else if (carrotStepAnim == 2) {
      ay = yAwal + 12;
      y += 10;
      carrotDelayMeluncur = 2;
    }
    if (carrotStepAnim <= 2) {
      currRotation = 180;
      if (dist(x, y, ax, ay) < 11) {
        x = xAwal = ax;
        y = yAwal = ay;
        carrotStepAnim += 1;
      }
    } else {
      carrotDelayMeluncur -= 1;
      if (carrotDelayMeluncur < 1) {
        carrotStepAnim = 4;
        if (noUrutPeluru == 1) sndPlaySound(itemAssetSlot(281, "carrotFly"), sfxkanal1);
      }
    }
  } else if (tipe != WEAPON_CARROT) {
    if (arahTembak == 2) {
      x -= vx;
    } else if (isThrow(tipe)) {
      x += vx;
      y += vy;
      vy += 1.0f;
    } else {
      switch (noUrutPeluru) {
        case 2: y -= vx; break;
        case 3: y += vx; break;
        case 4: x += vx, y -= vx; break;
        case 5: x += vx, y += vx; break;
        default: x += vx; break;
      }
    }
    currRotation += amountRotation;
  }
  updateKolomBaris();
  draw();
  // While launching there is no hit test and no frame change.
  if (launching) return;
  // Zeroing the step lets findHit's homing set it. If it is still zero afterwards, no target
  // steered the missile.
  if (tipe == WEAPON_CARROT) vx = vy = 0;

  if (auto b = findHit()) {
    if (applyHit(*b)) {
      hapus();
      return;
    }
  }
  if (tipe == WEAPON_CARROT && vx == 0 && vy == 0) {
    x -= vxLast;
    y -= vyLast;
    currRotation = lastRotation;
  }
  if (outOfRange()) {
    // A forward tomato leaving the field makes the splash effect 221, the tomato's weapon code.
    if (tipe == WEAPON_TOMATO && arahTembak != 2)
      TEffEnemy::GenerateEnemyEffect(static_cast<int>(x), static_cast<int>(y), 221, *world);
    hapus();
    return;
  }
  // Only strips of two or more frames advance, and they wrap to frame 0 after the last.
  if (maxFrame >= 2) {
    currFrame += 1;
    if (currFrame > maxFrame - 1) currFrame = 0;
  }
}
