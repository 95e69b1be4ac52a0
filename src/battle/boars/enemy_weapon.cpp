// The boars' shots: arcing throws onto one cell and the homing carrot missile.
#include "battle/boars/enemy_weapon.h"

#include <initializer_list>

#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/distance.h"
#include "shell/grid.h"

TList<TEnemyWeapon> enemyWeapon_List;

namespace {

// A shot is of its thrower's kind.
constexpr int SHOT_ARROW = BOAR_ARROW, SHOT_SNOWBALL = BOAR_YETI, SHOT_THROW = BOAR_CROP_THROWER,
              SHOT_MISSILE = BOAR_MISSILE_THROWER;

// The arcing shots: picture (from the thrower's own set) and where it
// leaves the thrower's standing point.
struct ArcKind {
  int tipe;
  const char* picture;
  float dx, dy;
};
// Looked up linearly by arcKindOf. A kind with no row here, such as the missile, gets no picture
// and no offset from Generate.
constexpr ArcKind kArcKinds[] = {
    {SHOT_ARROW, "animMusuh_3_Weapon_1", -90, -150},
    {SHOT_SNOWBALL, "animMusuh_22_Weapon_1", -70, -170},
    {SHOT_THROW, "weaponSenjata_2", -40, -105},
};
const ArcKind* arcKindOf(int tipe) {
  for (const auto& k : kArcKinds)
    if (k.tipe == tipe) return &k;
  return nullptr;
}

// Weapons an arcing shot flies past: the Ginseng and the second forms.
bool passedOver(int weaponCode) {
  for (int k : {290, 229, 298, 299})
    if (weaponCode == k) return true;
  return false;
}
constexpr int TREE_FAN = 296;

constexpr float kMissileSpeed = 10;
constexpr float kArcFallLimit = 80;   // below the start height the shot is lost

// Freezes only a target that is neither frozen nor still counting down its freeze delay, so a
// second snowball during either does not restart the count. The counter starts at the target's own
// freeze time.
template <class T>
void snowFreeze(T& target) {
  if (target.isFrozenSnow == 0 && target.delayFrozenCounterSnow <= 0) {
    target.isFrozenSnow = 1;
    target.delayFrozenCounterSnow = target.delayFrozenTimeSnow;
  }
}

// Shared start of both kinds of shot: its channel, its damage, its list.
void launch(const std::shared_ptr<TEnemyWeapon>& s, int damage, TWorld& world) {
  s->damage = damage;
  sndSetChannelVolume(s->sfxkanal1, volumeSFX);
  sndResumeChannel(s->sfxkanal1);
  registerSounding(s.get(), SOUND_ORDER_BOAR_SHOT);
  world.enemyWeapon_List.addLast(s);
}

// Each shot gets its own channel here; the destructor gives it back.
std::shared_ptr<TEnemyWeapon> newShot(TWorld& world) {
  auto s = std::make_shared<TEnemyWeapon>();
  s->world = &world;
  s->sfxkanal1 = sndAllocChannel();
  return s;
}

}  // namespace

// Goes through wholeDistance, so the missile's catch test compares a whole number.
int TEnemyWeapon::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

// Its channel goes with it (a sound on it plays to its end).
TEnemyWeapon::~TEnemyWeapon() { sndReleaseChannel(sfxkanal1); }

std::shared_ptr<TEnemyWeapon> TEnemyWeapon::Generate(float x, float y, int damage, int kind, int direction, int row,
                                                     float speed, int targetColumn, int targetId, TWorld& world) {
  auto s = newShot(world);
  s->arahTembak = direction;
  s->tipe = kind;
  s->noBarisSenjata = row;
  s->noKolomTarget = targetColumn;
  s->idTarget = targetId;
  s->isSerangDefender = 0;
  s->currFrame = 0;
  s->maxFrame = 1;
  s->x = x;
  s->y = y;
  // A kind with no ArcKind keeps (x, y), and its image stays 0, which draw skips.
  if (const ArcKind* k = arcKindOf(kind)) {
    s->image = itemAssetSlot(kind, k->picture);
    if (s->image != 0) imgMidHandle(s->image);
    s->x = x + k->dx;
    s->y = y + k->dy;
  }
  s->yAwal = s->y;
  // The speed is rounded to a whole number and split along -45 degrees. A strength of 10 gives vx
  // ≈ 7.07 and vy ≈ -7.07, so update1 moves the shot left and up at first. With vy rising by 1 a
  // frame, it climbs for 8 frames (about 28.6 px) and then falls.
  const float strength = static_cast<float>(rtFloatToInt(speed));
  s->vx = strength * rtCosDeg(-45);
  s->vy = strength * rtSinDeg(-45);
  s->currRotation = 20;
  s->amountRotation = 0;
  s->currJarakTarget = 0;
  s->oriJarakTarget = 0;
  // The horizontal distance to the target cell's weapon, or else its crop, is what arrowRotation
  // halves and quarters. It stays 0 when the cell holds neither.
  for (auto t : world.trapAnim_List)
    if (t->noBaris == row && t->noKolom == targetColumn) {
      s->oriJarakTarget = s->x - t->x;
      break;
    }
  if (s->oriJarakTarget == 0)
    for (auto p : world.plantAnim_List)
      if (p->noBaris == row && p->noKolom == targetColumn) {
        s->oriJarakTarget = s->x - p->x;
        break;
      }
  launch(s, damage, world);
  return s;
}

std::shared_ptr<TEnemyWeapon> TEnemyWeapon::GeneratePeluruWortel(float x, float y, int damage, int kind,
                                                                 int direction, int row, float stepX, float stepY,
                                                                 int angle, int ownerId, int targetId,
                                                                 int defenderFlag, TWorld& world) {
  auto s = newShot(world);
  s->arahTembak = direction;
  s->tipe = kind;
  s->noBarisSenjata = row;
  s->idTarget = targetId;
  s->idTrap = ownerId;
  s->isSerangDefender = defenderFlag;
  s->vxLast = stepX;
  s->vyLast = stepY;
  s->currRotation = angle;
  s->noUrutPeluru = 1;
  s->currFrame = 0;
  s->maxFrame = 4;
  s->image = itemAssetSlot(SHOT_MISSILE, "weaponSenjata_8");
  if (s->image != 0) imgMidHandle(s->image);
  // The missile starts 80 px left of and 90 px above the boar. Its column is worked out from there
  // and kept as its starting column, while its starting row is the row it was given.
  s->x = x - 80;
  s->y = y - 90;
  s->amountRotation = 0;
  s->updateKolomBaris();
  s->noBarisAwal = s->noBarisSenjata;
  s->noKolomAwal = s->noKolom;
  launch(s, damage, world);
  return s;
}

// A flag of 1 pauses the channel and any other value resumes it, both at the current SFX volume.
void TEnemyWeapon::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else sndResumeChannel(sfxkanal1);
}

void TEnemyWeapon::stopKanalSFX() { sndStopChannel(sfxkanal1); }

// The channel plays on: a hit's sound outlives the shot.
void TEnemyWeapon::hapus() {
  // The kind is recorded before the shot leaves its world's list.
  lastRemovedEnemyTipe = tipe;
  world->enemyWeapon_List.remove(this);
}

void TEnemyWeapon::update() {
  // Any kind other than the three arcing ones is set to the missile kind and flown by update2.
  if (tipe == SHOT_ARROW || tipe == SHOT_SNOWBALL || tipe == SHOT_THROW) {
    update1();
  } else {
    tipe = SHOT_MISSILE;
    update2();
  }
}

void TEnemyWeapon::updateKolomBaris() {
  const TWorld& w = *world;
  // A shot exactly on a column or row line, or outside the grid, keeps its previous noKolom or
  // noBaris, since each test is strict.
  for (int c = 0; c < GRID_COLS - 1; ++c)
    if (static_cast<float>(w.arrColX[c]) < x && x < static_cast<float>(w.arrColX[c + 1])) noKolom = c;
  for (int r = 0; r < GRID_ROWS; ++r)
    if (static_cast<float>(w.arrRowY[r]) < y && y < static_cast<float>(w.arrRowY[r + 1])) noBaris = r;
}

void TEnemyWeapon::arrowRotation() {
  // Both tests run in order, so the quarter mark overrides the half mark. With an original
  // distance of 400, the arrow turns to -25 at 200 px and to -40 at 100 px; until then it keeps
  // its launch rotation of 20.
  if (currJarakTarget <= oriJarakTarget / 2) currRotation = -25;
  if (currJarakTarget <= oriJarakTarget / 4) currRotation = -40;
}

void TEnemyWeapon::draw() {
  if (image == 0) return;
  // The rotation is reset after drawing so that later pictures are not drawn turned.
  gfxSetRotation(static_cast<float>(currRotation));
  gfxDrawImage(image, x, y, currFrame);
  gfxSetRotation(0);
}

void TEnemyWeapon::update1() {
  TWorld& w = *world;
  // x falls by vx each frame, moving the shot left, and vy gains 1 as the arc's gravity.
  x -= vx;
  y += vy;
  vy += 1.0f;
  updateKolomBaris();
  draw();

  // Each object of the searched lists: one in the target cell turns the
  // arrow; a shot past the target column takes it; hit when the shot is
  // in the target cell and the object lives.
  auto meets = [&](int row, int column, float objX, int hp) {
    const bool there = row == noBarisSenjata && column == noKolomTarget;
    if (there) {
      currJarakTarget = x - objX;
      arrowRotation();
    }
    if (noKolom < noKolomTarget) noKolom = noKolomTarget;
    // A hit also needs the shot's own row, read from its height, to be the target row, so a shot
    // still high above the cell passes over it.
    return noKolom == noKolomTarget && there && noBaris == noBarisSenjata && hp > 0;
  };
  auto hitSound = [&] {
    if (tipe == SHOT_ARROW) sndPlaySound(itemAssetSlot(SHOT_ARROW, "pigArrowBeat"), sfxkanal1);
    else if (tipe == SHOT_SNOWBALL) sndPlaySound(itemAssetSlot(SHOT_SNOWBALL, "yettyShoot"), sfxkanal1);
  };
  auto snowHit = [&] {
    TEffEnemy::GenerateEnemyEffect(rtFloatToInt(x), rtFloatToInt(y), SHOT_SNOWBALL, w);
  };

  bool overFan = false;
  for (auto t : w.trapAnim_List) {
    // Passed-over weapons are skipped before meets, so they neither turn the arrow nor stop it.
    if (passedOver(t->tipe) || !meets(t->noBaris, t->noKolom, t->x, t->hp)) continue;
    if (t->tipe == TREE_FAN) {
      // The demonstration's fan blows shots away only from the cell after
      // their target; its own cell is simply no target.
      if (w.isDemo) continue;
      // With the fan met, the crop, defender and catapult searches are skipped this frame, and
      // only the edge and fall test below applies.
      overFan = true;   // the fan's gust carries the shot over its cell
      break;
    }
    // While a powered-up weapon's extra health lasts, the damage comes off that and the plain
    // health is untouched.
    if (t->isPowerUp == 1 && t->hp_powerup > 0) t->hp_powerup -= damage;
    else t->hp -= damage;
    // Only weapons skip the hit reaction for zero damage; crops, defenders and catapults react to
    // any hit.
    if (damage > 0) t->kena();
    if (t->hp < 1) {
      t->hapus();
      // State 7 is what other checks, such as the riders' state != 7 tests, read as gone.
      t->state = 7;
    }
    if (tipe == SHOT_SNOWBALL) {
      snowHit();
      snowFreeze(*t);
    }
    hitSound();
    // One hit ends the shot: it leaves the list and returns at once, so nothing else is damaged by
    // it.
    hapus();
    return;
  }
  if (!overFan) {
    for (auto p : w.plantAnim_List) {
      if (!meets(p->noBaris, p->noKolom, p->x, p->hp)) continue;
      p->hp -= damage;
      p->kena();
      if (p->hp < 1) {
        p->hapus();
        p->state = 7;
      }
      hitSound();
      hapus();
      return;
    }
    // Snowballs fly past defenders; only arrows and thrown crops hit them.
    if (tipe == SHOT_ARROW || tipe == SHOT_THROW)
      for (auto d : w.defender_List) {
        if (!meets(d->noBaris, d->noKolom, d->x, d->hp)) continue;
        d->hp -= damage;
        d->kena();
        if (d->hp < 1) {
          w.defender_List.remove(d);
          d->state = 7;
        }
        hapus();
        return;
      }
    // Catapults stand only on the battle's own field.
    if (&w == &battleWorld)
      for (auto c : catapult_List) {
        // A catapult's x is taken 100 px further right when the arrow measures its distance to it.
        if (!meets(c->noBaris, c->noKolom, c->x + 100, c->hp)) continue;
        c->hp -= damage;
        c->kena();
        if (c->hp < 1) {
          catapult_List.remove(c);
          c->state = 7;
        }
        if (tipe == SHOT_SNOWBALL) {
          snowHit();
          snowFreeze(*c);
        }
        hitSound();
        hapus();
        return;
      }
  }

  // Past the field's right edge (in the wide layout the field starts at
  // its offset) or fallen too far.
  if (x > w.rightEdge() || y > yAwal + kArcFallLimit) {
    // A snowball that misses still bursts where it ends.
    if (tipe == SHOT_SNOWBALL) snowHit();
    hapus();
  }
}

void TEnemyWeapon::update2() {
  TWorld& w = *world;
  updateKolomBaris();
  draw();
  // Zeroed each frame. If no live target is found they stay 0, and the missile coasts on its last
  // step below.
  vx = vy = 0;

  std::shared_ptr<TPlantAnim> crop;
  std::shared_ptr<TDefender> defender;
  float aimX = 0, aimY = 0;
  if (isSerangDefender == 0) {
    for (auto p : w.plantAnim_List)
      if (p->id == idTarget && p->hp > 0 && p->isDraw == 1) {
        crop = p;
        aimX = static_cast<float>(rtFloatToInt(p->x));
        aimY = static_cast<float>(rtFloatToInt(p->y - 40));
        break;
      }
  } else {
    for (auto d : w.defender_List)
      if (d->id == idTarget && d->hp > 0 && d->state != 7) {
        defender = d;
        aimX = static_cast<float>(rtFloatToInt(d->x - 20));
        aimY = static_cast<float>(rtFloatToInt(d->y - 40));
        break;
      }
  }

  if (crop || defender) {
    // The angle points from the aim to the missile, so subtracting the step moves the missile
    // toward the aim. From (300, 200) to an aim at (100, 200), the angle is 0, vx is 10 and x
    // drops to 290.
    const int a = rtFloatToInt(rtAtan2Deg(y - aimY, x - aimX));
    vx = kMissileSpeed * rtCosDeg(static_cast<float>(a));
    vy = kMissileSpeed * rtSinDeg(static_cast<float>(a));
    // The catch radius of 11 is wider than the step of 10, so a missile closing straight in ends
    // inside it rather than skipping past.
    if (dist(x, y, aimX, aimY) < 11) {
      x = aimX;
      y = aimY;
      if (crop) {
        crop->hp -= damage;
        crop->kena();
        if (crop->hp < 1) {
          crop->hapus();
          crop->state = 7;
        }
      } else {
        defender->hp -= damage;
        defender->kena();
        if (defender->hp < 1) {
          w.defender_List.remove(defender);
          defender->state = 7;
        }
      }
      hapus();
      return;
    }
    x -= vx;
    y -= vy;
    vxLast = vx;
    vyLast = vy;
    currRotation = a;
  }
  // The target gone: straight on with the last step.
  if (vx == 0 && vy == 0) {
    x -= vxLast;
    y -= vyLast;
  }

  // A missile that drifts off either side of the field is removed; xBGBattle is the left limit.
  if (x > w.rightEdge() || x < xBGBattle) {
    hapus();
    return;
  }
  // Of the two Generate functions, only the missile's gives more than one frame; its four frames
  // cycle 0, 1, 2, 3, 0.
  if (maxFrame > 1) {
    currFrame += 1;
    if (currFrame > maxFrame - 1) currFrame = 0;
  }
}

void hookEnemyWeaponAssets() {
  // The check reads only battleWorld's shots, so shots in any other world are not counted.
  assetUseHooks().boarShotWithTipe = [](int tipe) {
    for (auto s : battleWorld.enemyWeapon_List)
      if (s->tipe == tipe) return true;
    return false;
  };
}
