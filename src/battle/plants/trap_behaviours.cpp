// The weapon kinds' behaviours. The shooters, throwers, launchers and bombs
// are built here; a kind not built yet stands, animates, is bitten and dies
// through the shared frame: it searches as every weapon does but neither
// shoots nor strikes.
#include "battle/plants/trap_anim.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/control/defenders.h"
#include "battle/panels/new_item.h"
#include "battle/plants/trap_kinds.h"
#include "kinds/weapons.h"
#include "battle/plants/weapon_shots.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/farmer.h"
#include "battle/plants/frozen_effect.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/place_marker.h"

namespace {

// The kind whose files (pictures, sounds, statistics) a weapon uses.
int fileKind(int tipe) {
  const WeaponKindInfo* w = weaponKindOfCode(tipe);
  return w ? w->weaponCode : tipe;
}

void play(TTrapAnim& t, const char* stem, int channel = 1) {
  const int ch = channel == 2 ? t.sfxkanal2 : channel == 3 ? t.sfxkanal3 : t.sfxkanal1;
  sndPlaySound(itemAssetSlot(fileKind(t.tipe), stem), ch);
}

bool isDivingTrident(const TEnemyAnim& b) {
  return b.tipe == BOAR_TRIDENT && b.state >= 11 && b.state <= 13 && b.stateact == 11;
}

// Alive, shown and on the field's columns.
bool isFieldBoar(const TEnemyAnim& b) { return b.hp > 0 && b.isDraw == 1 && b.noKolom < 12; }

// The kind's pace on its world's field.
const WeaponPace& paceOf(const TTrapAnim& t) {
  static const WeaponPace kNone;
  const TrapKind* k = trapKindOf(t.tipe);
  if (!k) return kNone;
  return t.world->rules.demoPace ? k->demoPace : k->pace;
}

// A weapon used up: gone from the battle; on the demonstration field hidden,
// for the replay to bring it back.
void spend(TTrapAnim& t) {
  if (!t.world->rules.replays) {
    t.hapus();
    return;
  }
  if (t.tipe == WEAPON_PREDATOR_FLOWER || t.tipe == WEAPON_TURNIP || t.tipe == WEAPON_COCONUT_BOWLING) t.stopKanalSFX();
  t.isDraw = 0;
}

bool frozenBySnow(const TTrapAnim& t) { return t.isFrozenSnow == 1 && t.state != 7; }

// The shared frame's opening: the game second, the hit flash and death.
void openFrame(TTrapAnim& t) {
  const TrapKind* kind = trapKindOf(t.tipe);
  if (t.world->waktuGame != t.currWaktuGame) {
    if (t.loadingCounter > 0) t.loadingCounter -= 1;
    if (t.isFrozenSnow == 1) {
      t.delayFrozenCounterSnow -= 1;
      if (t.delayFrozenCounterSnow <= 0) t.isFrozenSnow = 0;
    }
  }
  if (t.delayKenaHit > 0) t.delayKenaHit -= 1;
  if (t.hp < 1 && t.state != 7) {
    t.state = 7;
    t.currFrame = t.lastFrame = 0;
    if (kind && kind->toDead) {
      t.image = t.imageDead;
      t.maxFrame = t.maxFrameDead;
    }
    if (kind && kind->stopsOnDeath) t.stopKanalSFX();
  }
}

// Drawing and the frame advance.
void drawAndAdvance(TTrapAnim& t) {
  if (t.currFrame == 0) t.lastFrame = 0;
  t.draw();
  if (!frozenBySnow(t)) {
    ++t.currFrame;
    ++t.lastFrame;
  }
  t.currWaktuGame = t.world->waktuGame;
}

// The shared frame's close: the end of an animation, drawing and the frame
// advance. False when the weapon went.
bool closeFrame(TTrapAnim& t) {
  if (t.currFrame >= t.maxFrame - 1) {
    t.currFrame = std::max(0, t.maxFrame - 1);
    if (t.state == 0) {
      if (t.lastFrame >= t.maxFrame) t.currFrame = 0;
    } else if (t.state == 4) {
      if (t.lastFrame >= t.maxFrame) {
        t.currFrame = 0;
        if (t.tembakCounter <= 0) {
          t.tembakCounter = t.tembakTime;
          t.state = 0;
          t.showIdle();
        }
      }
    } else if (t.state == 7) {
      if (t.lastFrame >= t.maxFrame) {
        // The demonstration's broken coconut waits hidden for the replay.
        if (t.world->rules.replays && t.tipe == WEAPON_COCONUT_BOWLING) {
          spend(t);
          return false;
        }
        t.hapus();
        return false;
      }
    } else {
      t.currFrame = 0;
    }
  }
  drawAndAdvance(t);
  return true;
}

void showAttack(TTrapAnim& t, int picture) {
  if (picture == 2) {
    t.image = t.imageAction2, t.maxFrame = t.maxFrameAction2;
  } else if (picture == 3) {
    t.image = t.imageAction3, t.maxFrame = t.maxFrameAction3;
  } else {
    t.showAction();
  }
  t.currFrame = t.lastFrame = 0;
}

void showPicture(TTrapAnim& t, int image, int frames) {
  t.image = image;
  t.maxFrame = frames;
  t.currFrame = t.lastFrame = 0;
}

// The shared frame with a kind's own search: `search` gives the attack
// picture (1-3) for what it finds, 0 for nothing; `shoot` runs while the
// weapon attacks with its target still found and its counter exactly 0.
void searchingFrame(TTrapAnim& t, const std::function<int()>& search, const std::function<void()>& shoot) {
  openFrame(t);
  const bool frozen = frozenBySnow(t);
  if (!frozen && t.state == 0 && t.tembakCounter > 0) t.tembakCounter -= 1;
  if (t.state != 7 && !frozen && t.tembakCounter <= 0) {
    if (const int picture = search()) {
      if (t.state != 4) {
        t.state = 4;
        showAttack(t, picture);
      }
      if (t.tembakCounter == 0) shoot();
    } else if (t.state != 0) {
      t.state = 0;
      t.showIdle();
      t.currFrame = t.lastFrame = 0;
    }
  }
  closeFrame(t);
}

int standardPicture(const TTrapAnim& t) { return t.standardTarget() ? 1 : 0; }

std::shared_ptr<TNinjaWeapon> shoot(TTrapAnim& t, int direction, int targetId = 0, float speed = -1) {
  return TNinjaWeapon::GenerateNinjaWeapon(t.x, t.y, t.att, t.tipe, direction, t.noBaris,
                                           speed < 0 ? t.kecepatanPeluru : speed, t.id, targetId, *t.world);
}

// A row shooter's single shot on its shot frame.
void rowShooter(TTrapAnim& t, int shotFrame, const char* sound) {
  searchingFrame(
      t, [&] { return standardPicture(t); },
      [&] {
        if (t.currFrame != shotFrame || t.kecepatanPeluru <= 0) return;
        shoot(t, 1);
        play(t, sound);
      });
}

// The boss stands in its own rows: weapon rows 1, 2, 3 reach boss rows 1, 3, 4.
bool bossInReach(const TEnemyAnim& boss, int weaponRow) {
  static constexpr int kBossRow[] = {-1, 1, 3, 4, -1, -1};
  return weaponRow >= 0 && weaponRow < 6 && boss.noBaris == kBossRow[weaponRow];
}

// A thrower's targets with their throw speeds.
struct ThrowTarget {
  int id;
  float speed;
};
std::vector<ThrowTarget> throwTargets(const TTrapAnim& t, const int (&speeds)[8], int bossExtra) {
  std::vector<ThrowTarget> out;
  const float edge = t.world->rightEdge();
  for (auto b : t.world->enemyAnim_List) {
    if (!isFieldBoar(*b) || isDivingTrident(*b) || boarHas(b->tipe, BOAR_FLIES | BOAR_UNSEEN)) continue;
    // The demonstration's Snow Pumpkin throws at its scene's centre boar only.
    if (t.world->isDemo && t.tipe == WEAPON_SNOW_PUMPKIN && b->id != 5) continue;
    const bool boss = b->tipe == BOAR_BOSS;
    if (boss ? !bossInReach(*b, t.noBaris) : (b->noBaris != t.noBaris || b->noKolom < t.noKolom)) continue;
    if (!((b->x >= t.x + 10 && b->x < edge) || b->noKolom == t.noKolom)) continue;
    const int d = std::clamp(b->noKolom - t.noKolom, 0, 8);
    float speed = d == 0 ? 1.0f : static_cast<float>(speeds[d - 1]);
    if (boss) speed += static_cast<float>(bossExtra);
    out.push_back({b->id, speed});
  }
  return out;
}

void thrower(TTrapAnim& t, int throwFrame, const int (&speeds)[8], int bossExtra, const char* sound) {
  std::vector<ThrowTarget> targets;
  searchingFrame(
      t,
      [&] {
        targets = throwTargets(t, speeds, bossExtra);
        return targets.empty() ? 0 : 1;
      },
      [&] {
        // An empty list throws nothing.
        if (t.currFrame != throwFrame || targets.empty()) return;
        const ThrowTarget& pick = targets[sysRandomInt(0, static_cast<int>(targets.size()) - 1)];
        shoot(t, 1, pick.id, pick.speed);
        play(t, sound);
      });
}


// Whether a boar stands in the 3x3 block around a weapon.
bool inBlock(const TTrapAnim& t, const TEnemyAnim& b) {
  const int dr = b.noBaris - t.noBaris, dc = b.noKolom - t.noKolom;
  return dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1 && b.noBaris >= 0 && b.noBaris < 6 && b.noKolom < 12 &&
         (dc != -1 || b.noKolom > 0);
}

// A rolling Rolling Boar is reached only at given columns ahead on given
// frames of its roll, whatever its row: in state 4 at column + 2 on frames
// 16-30, in state 5 at column + 1 on frames 17-24.
bool rollingInReach(const TTrapAnim& t, const TEnemyAnim& b) {
  const int f = static_cast<int>(b.currFrame);
  if (b.state == 4) return b.noKolom == t.noKolom + 2 && f >= 16 && f <= 30;
  return b.noKolom == t.noKolom + 1 && f >= 17 && f <= 24;
}
bool isRolling(const TEnemyAnim& b) { return b.tipe == BOAR_ROLLING && (b.state == 4 || b.state == 5); }

// A weapon's own blow: its attack less the boar's defence, the boar's hit
// reaction of `kind` (-1 none), and a killed boar but the boss falls (state 8).
void strike(const TTrapAnim& t, TEnemyAnim& b, int kind) {
  b.hp -= t.att - b.def;
  if (kind >= 0) b.kena(kind);
  if (b.hp <= 0 && b.tipe != BOAR_BOSS) b.state = 8;
}

// The strike of the Papaya, the Banana Cannon's shell and their fragments:
// the boars of its row in its column or the next take its attack.
void cellStrike(TTrapAnim& t, bool shell) {
  for (auto b : t.world->enemyAnim_List) {
    if (!isFieldBoar(*b) || isDivingTrident(*b) || boarHas(b->tipe, BOAR_FLIES | BOAR_TALL)) continue;
    if (!shell && b->tipe == BOAR_BOSS) continue;
    // On the demonstration field the blow stays in its own column.
    const bool nextColumn = !t.world->isDemo && b->noKolom == t.noKolom + 1;
    const bool reach = isRolling(*b) ? rollingInReach(t, *b)
                                     : b->noBaris == t.noBaris && (b->noKolom == t.noKolom || nextColumn);
    if (!reach) continue;
    strike(t, *b, 0);
    if (shell) {
      if (b->tipe == BOAR_BOSS) shipEnemyBoss.kurangiSkala(static_cast<float>(t.att));
      b->isTargeted = 0;
    }
  }
}

// A second form that plays its picture once, striking on one frame, then goes;
// hidden while its loading counter runs.
void oneShotFrame(TTrapAnim& t, int strikeFrame, const std::function<void()>& strike) {
  if (t.world->waktuGame != t.currWaktuGame && t.loadingCounter > 0) t.loadingCounter -= 1;
  t.currWaktuGame = t.world->waktuGame;
  if (t.loadingCounter > 0) return;
  t.isDraw = 1;
  if (t.currFrame >= t.maxFrame) {
    t.hapus();
    return;
  }
  if (t.currFrame == strikeFrame) strike();
  t.draw();
  ++t.currFrame;
}

// The eight cells around (row, column) that lie on the field's weapon cells.
// The Papaya's leave out column 0.
template <class F>
void forNeighbours(int row, int column, int firstColumn, F f) {
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = row + dr, c = column + dc;
      if ((dr || dc) && r >= 0 && r < 6 && c >= firstColumn && c <= 10) f(r, c);
    }
}

// The Carrot's target: the boar in the smallest column left of column 11,
// else the first found; while a Rocket Boar flies only Rocket Boars count.
// `angle` is the launch aim, taken as at the last boar found.
std::shared_ptr<TEnemyAnim> carrotTarget(const TTrapAnim& t, int& angle) {
  const float edge = t.world->rightEdge();
  bool rocketFlying = false;
  for (auto b : t.world->enemyAnim_List)
    if (b->tipe == BOAR_ROCKET && b->state == 1 && isFieldBoar(*b)) rocketFlying = true;
  std::shared_ptr<TEnemyAnim> first, smallest;
  const float fromX = t.x + 30, fromY = t.y - 58;
  for (auto b : t.world->enemyAnim_List) {
    if (!isFieldBoar(*b) || b->x >= edge || isDivingTrident(*b) || boarHas(b->tipe, BOAR_CLEARS_CARROT)) continue;
    if (rocketFlying && b->tipe != BOAR_ROCKET) continue;
    if (!first) first = b;
    if (b->noKolom < (smallest ? smallest->noKolom : 11)) smallest = b;
    angle = carrotAngle(fromX, fromY, *b);
  }
  return smallest ? smallest : first;
}

// The demonstration's Carrot walks its boars in list order: the first is
// the pick until one stands in a smaller column, and a flying Rocket Boar
// is taken whenever it is met.
std::shared_ptr<TEnemyAnim> demoCarrotTarget(const TTrapAnim& t) {
  const float edge = t.world->rightEdge();
  std::shared_ptr<TEnemyAnim> pick;
  int pickColumn = 11;
  for (auto b : t.world->enemyAnim_List) {
    if (!isFieldBoar(*b) || b->x >= edge || isDivingTrident(*b) || boarHas(b->tipe, BOAR_CLEARS_CARROT)) continue;
    if (!pick || (b->tipe == BOAR_ROCKET && b->state == 1) || b->noKolom < pickColumn) {
      pick = b;
      pickColumn = b->noKolom;
    }
  }
  return pick;
}

// Two missiles a launch, on frames 3 and 9; with no target, back to idle.
// The demonstration's missiles come from the shot factory and take their
// aim only once they home.
void carrotLaunch(TTrapAnim& t) {
  int angle = 0;
  auto target = t.world->isDemo ? demoCarrotTarget(t) : carrotTarget(t, angle);
  if (!target) {
    if (t.state != 0) {
      t.state = 0;
      t.showIdle();
      t.currFrame = t.lastFrame = 0;
    }
    return;
  }
  if (t.state != 4) {
    t.state = 4;
    showAttack(t, 1);
  }
  if ((t.currFrame == 3 || t.currFrame == 9) && t.tembakCounter == 0) {
    const int missile = t.currFrame == 3 ? 1 : 2;
    if (t.world->isDemo) {
      shoot(t, 1, target->id)->noUrutPeluru = missile;
    } else {
      const float a = static_cast<float>(angle) * 3.14159265f / 180.0f;
      const float stepX = std::trunc(20.0f * std::cos(a)), stepY = std::trunc(20.0f * std::sin(a));
      TNinjaWeapon::GeneratePeluruWortel(t.x, t.y, t.att, 281, 1, t.noBaris, stepX, stepY, angle, t.id, target->id,
                                         missile, *t.world);
    }
    if (t.currFrame == 3) play(t, "carrotShoot");
  }
}

// The damage stage (1-3) of a wall or bush: thirds of its maxhp. At or below
// the third bound it stays at stage 3, so a maxhp not divisible by 3 leaves
// no band without a stage.
int damageStage(const TTrapAnim& t) {
  const int third = t.maxhp / 3;
  if (t.hp > t.maxhp - third) return 1;
  if (t.hp > t.maxhp - 2 * third) return 2;
  return 3;
}

// Shows one picture of the stage families: idle pictures are stateact
// 2511-2513, acting ones 2521-2526. Changing family restarts the frame.
void showStagePicture(TTrapAnim& t, int image, int frames, int stateact) {
  const bool sameFamily = (t.stateact / 10) == (stateact / 10);
  t.image = image;
  t.maxFrame = frames;
  if (!sameFamily) t.currFrame = t.lastFrame = 0;
  t.stateact = stateact;
}

void showStageIdle(TTrapAnim& t) {
  const int s = damageStage(t);
  const int images[3] = {t.imageIdle, t.imageIdle2, t.imageIdle3};
  const int frames[3] = {t.maxFrameIdle, t.maxFrameIdle2, t.maxFrameIdle3};
  const int i = images[s - 1] ? s - 1 : 0;
  showStagePicture(t, images[i], frames[i], 2510 + s);
}

// The acting picture of its stage; `first` 4 takes the Radish's hide pictures.
void showStageAction(TTrapAnim& t, int first = 1) {
  const int s = damageStage(t);
  const int images[6] = {t.imageAction, t.imageAction2, t.imageAction3, t.imageAction4, t.imageAction5, t.imageAction6};
  const int frames[6] = {t.maxFrameAction,  t.maxFrameAction2, t.maxFrameAction3,
                         t.maxFrameAction4, t.maxFrameAction5, t.maxFrameAction6};
  const int i = first - 1 + s - 1;
  if (images[i]) {
    showStagePicture(t, images[i], frames[i], 2520 + first - 1 + s);
  } else {
    showStageIdle(t);
    t.stateact = 2520 + first - 1 + s;
  }
}

// The reach of the bushes and the Onion: boars of its row in its column or
// the next, up to 80 px right of it (the plant stands at its cell's right).
bool inBushReach(const TTrapAnim& t, const TEnemyAnim& b) {
  return b.noBaris == t.noBaris && (b.noKolom == t.noKolom || b.noKolom == t.noKolom + 1) && b.x - t.x <= 80;
}

// The ground traps' reach: their own column within 80 px, a rolling Rolling
// Boar only in its roll's windows.
bool inGroundReach(const TTrapAnim& t, const TEnemyAnim& b) {
  if (isRolling(b)) return rollingInReach(t, b);
  return b.noBaris == t.noBaris && b.noKolom == t.noKolom && b.x - t.x <= 80;
}

// A melee blow; a rolling boar killed by it is left where the weapon stands.
void meleeBlow(const TTrapAnim& t, TEnemyAnim& b, int kind) {
  const bool rolling = isRolling(b);
  strike(t, b, kind);
  if (rolling && b.hp <= 0) b.x = t.x;
}

// The Hawthorn and the Cactus: the first boar in reach takes one blow on
// `strikeFrame`; the counter runs only while the bush is idle.
void strikingBush(TTrapAnim& t, int soundFrame, int strikeFrame, const char* sound) {
  openFrame(t);
  const bool frozen = frozenBySnow(t);
  if (t.state != 7 && !frozen) {
    if (t.state == 0 && t.tembakCounter > 0) t.tembakCounter -= 1;
    std::shared_ptr<TEnemyAnim> target;
    if (t.tembakCounter <= 0)
      for (auto b : t.world->enemyAnim_List)
        if (isFieldBoar(*b) && !isDivingTrident(*b) && !boarHas(b->tipe, BOAR_RIDES) && b->tipe != BOAR_BOSS &&
            inBushReach(t, *b)) {
          target = b;
          break;
        }
    if (target) {
      t.state = 4;
      showStageAction(t);
      if (t.currFrame == soundFrame) play(t, sound);
      if (t.currFrame == strikeFrame) meleeBlow(t, *target, 0);
    } else {
      t.state = 0;
      showStageIdle(t);
    }
    // The end of a blow: back to the first frame, resting once the counter is out.
    if (t.state == 4 && t.currFrame >= t.maxFrame - 1 && t.lastFrame >= t.maxFrame) {
      t.currFrame = t.lastFrame = 0;
      if (t.tembakCounter <= 0) {
        t.tembakCounter = t.tembakTime;
        t.state = 0;
        showStageIdle(t);
      }
      drawAndAdvance(t);
      return;
    }
  }
  closeFrame(t);
}

// The Coconut Bowling rolls `step` px and degrees a frame through the boars
// of its row; each takes a blow and the first one left standing breaks it.
void coconutRoll(TTrapAnim& t, int step, bool sparesSkaters, bool waitsArmed = false) {
  openFrame(t);
  // The boar-mania coconut lies armed until a boar comes within a column.
  if (waitsArmed && t.isTembakDepan == 0 && t.state != 7 && !frozenBySnow(t))
    for (auto b : t.world->enemyAnim_List)
      if (isFieldBoar(*b) && !isDivingTrident(*b) && !boarHas(b->tipe, BOAR_FLIES | BOAR_TALL) &&
          b->noBaris == t.noBaris && b->noKolom >= t.noKolom && b->noKolom <= t.noKolom + 1)
        t.isTembakDepan = 1;
  if (waitsArmed && t.isTembakDepan == 0) {
    closeFrame(t);
    return;
  }
  if (t.state != 7 && !frozenBySnow(t)) {
    t.x += static_cast<float>(step);
    t.xShadow += static_cast<float>(step);
    t.currRotation += step;
    t.updateNomorKolom();
    // The demonstration's field ends at column 5; the replay brings it back.
    if (t.world->rules.replays && t.noKolom > t.world->rules.lastWeaponColumn) {
      spend(t);
      return;
    }
    if (!sndChannelPlaying(t.sfxkanal1)) play(t, "coconutRoling");
    for (auto b : t.world->enemyAnim_List) {
      if (t.hp < 1) break;
      if (!isFieldBoar(*b) || isDivingTrident(*b) || boarHas(b->tipe, BOAR_FLIES | BOAR_TALL) || b->tipe == BOAR_BOSS)
        continue;
      if (sparesSkaters && b->tipe == BOAR_SKATEBOARD) continue;
      const bool reach = isRolling(*b) ? rollingInReach(t, *b)
                                       : b->noBaris == t.noBaris &&
                                             (b->noKolom == t.noKolom || b->noKolom == t.noKolom + 1) &&
                                             b->x - t.x <= 40;
      if (!reach) continue;
      meleeBlow(t, *b, 0);
      if (b->hp > 0) {
        t.hp = 0;
        t.state = 7;
        t.image = t.imageDead;
        t.maxFrame = t.maxFrameDead;
        t.currFrame = t.lastFrame = 0;
        t.currRotation = 0;
        t.stopKanalSFX();
        break;
      }
      // A Skate Board or Spring Boar loses its ride and walks on.
      if (const BoarKind* k = boarKindOf(b->tipe); k && (k->traits & BOAR_BOWLED_OFF)) b->gantiJenis(k->plainForm, 1);
    }
  }
  closeFrame(t);
}

// The Tree Fan blows away the arrows and snowballs coming at it: those in
// `rows` rows either side, from its column to `columnsAhead` ahead, aimed at
// its column or up to `pastTarget` columns past their target. They go while
// its frame is 0-2.
void treeFan(TTrapAnim& t, int rows, int columnsAhead, int pastTarget) {
  openFrame(t);
  if (t.state != 7 && !frozenBySnow(t)) {
    std::vector<std::shared_ptr<TEnemyWeapon>> found;
    for (auto w : t.world->enemyWeapon_List) {
      // The arrows and snowballs: a shot is of its thrower's kind.
      if (!boarHas(w->tipe, BOAR_FAN_BLOWS) || w->noKolom >= 12 || std::abs(w->noBaris - t.noBaris) > rows) continue;
      const int dc = w->noKolom - t.noKolom;
      if (dc < 0 || dc > columnsAhead || (columnsAhead == 1 && dc == 1 && w->x - t.x > 80)) continue;
      const int past = w->noKolom - w->noKolomTarget;
      // The demonstration's fan waits until the throw has passed its target.
      const bool atTarget = dc == 0 && w->noKolomTarget == t.noKolom && !t.world->isDemo;
      if (atTarget || (past >= 1 && past <= pastTarget)) found.push_back(w);
    }
    if (!found.empty() && t.state != 4) {
      t.state = 4;
      showAttack(t, 1);
      play(t, "treeFan");
    }
    if (t.currFrame <= 2)
      for (auto& w : found) w->hapus();
  }
  closeFrame(t);
}

// The Tree Convolution's reaches: its own row (front), the row above (up)
// and the row below (down), each near, two and three columns ahead.
struct VineReach {
  int rowOffset, columnsAhead, state, picture, grabFrame;
};
constexpr VineReach kVineReaches[] = {
    {0, 3, 6, 3, 8},  {0, 2, 5, 2, 7},  {0, 0, 4, 1, 7},  {-1, 3, 27, 6, 8}, {-1, 2, 26, 5, 7},
    {-1, 0, 25, 4, 6}, {1, 3, 30, 9, 8}, {1, 2, 29, 8, 7}, {1, 0, 28, 7, 7},
};

// The armoured forms it strips, their plain forms and where the vine holds
// the accessory.
struct StrippedKind {
  int tipe, plain;
  float dx, dy;
};
constexpr StrippedKind kStrippedKinds[] = {
    {BOAR_SHIELD, BOAR_SHIELD_PLAIN, 5, -31},         {BOAR_SPEAR, BOAR_SPEAR_PLAIN, 5, -40},
    {BOAR_TREASURE, BOAR_TREASURE_PLAIN, 10, -30},    {BOAR_SPIKED_VEST, BOAR_SPIKED_VEST_PLAIN, 0, -20},
    {BOAR_IRON_VEST, BOAR_IRON_VEST_PLAIN, 10, -30},  {BOAR_CAR, BOAR_CAR, 10, -35},
};

const StrippedKind* strippedKindOf(const TEnemyAnim& b) {
  for (const auto& k : kStrippedKinds)
    if (k.tipe == b.tipe) return b.tipe == BOAR_CAR && b.isNabrak != 0 ? nullptr : &k;
  return nullptr;
}

// Near is its column or the next within 80 px; else exactly n columns ahead.
bool inVineReach(const TTrapAnim& t, const TEnemyAnim& b, const VineReach& r) {
  if (b.noBaris != t.noBaris + r.rowOffset) return false;
  if (r.columnsAhead > 0) return b.noKolom == t.noKolom + r.columnsAhead;
  return (b.noKolom == t.noKolom || b.noKolom == t.noKolom + 1) && b.x - t.x <= 80;
}

struct VineTarget {
  const VineReach* reach = nullptr;
  std::shared_ptr<TEnemyAnim> boar;
};
VineTarget vineTarget(const TTrapAnim& t) {
  for (const auto& r : kVineReaches)
    for (auto b : t.world->enemyAnim_List)
      if (isFieldBoar(*b) && strippedKindOf(*b) && inVineReach(t, *b, r)) return {&r, b};
  return {};
}

void showVinePicture(TTrapAnim& t, int picture) {
  const int images[9] = {t.imageAction,  t.imageAction2, t.imageAction3, t.imageAction4, t.imageAction5,
                         t.imageAction6, t.imageAction7, t.imageAction8, t.imageAction9};
  const int frames[9] = {t.maxFrameAction,  t.maxFrameAction2, t.maxFrameAction3,
                         t.maxFrameAction4, t.maxFrameAction5, t.maxFrameAction6,
                         t.maxFrameAction7, t.maxFrameAction8, t.maxFrameAction9};
  showPicture(t, images[picture - 1], frames[picture - 1]);
}

// The grab: the vine keeps the accessory, the boar walks on in its plain form.
void stripArmour(TTrapAnim& t, TEnemyAnim& b) {
  const StrippedKind* k = strippedKindOf(b);
  if (!k) return;
  t.tipeAccMusuh = b.tipe;
  t.imageAccMusuh = b.imageAcc;
  t.xAccMusuh = t.x + k->dx;
  t.yAccMusuh = t.y + k->dy;
  if (b.tipe == BOAR_CAR) {
    b.isNabrak = 1;
  } else {
    const int state = b.state >= 1 && b.state <= 6 ? b.state : 1;
    if (b.tipe == BOAR_TREASURE) {
      b.itemDrop = 0;
      sndPlaySound(assetSlotValue("treasureDisapear"), b.sfxkanal1);
    }
    b.gantiJenis(k->plain, state);
  }
  t.tembakCounter = t.tembakTime;
  play(t, "convolutionAttack");
}

// The demonstration's vine catches a Trident Boar tunnelling in its reach
// and brings it up there.
void catchTunnellingTrident(const TTrapAnim& t) {
  for (auto b : t.world->enemyAnim_List) {
    if (b->tipe != BOAR_TRIDENT || b->state != 12 || b->stateact != 11 || !isFieldBoar(*b)) continue;
    for (const auto& r : kVineReaches)
      if (inVineReach(t, *b, r)) {
        b->state = 13;
        b->stateact = ENEMY_ACT_NORMAL;
        setEnemyStrip(*b, 13);
        b->currFrame = b->lastFrame = 0;
        break;
      }
  }
}

}  // namespace

void TTrapAnim::update_trap_1() { rowShooter(*this, paceOf(*this).shotFrame, "shoot"); }

void TTrapAnim::update_trap_12() { rowShooter(*this, 6, "dragonFruitShoot"); }

void TTrapAnim::update_trap_4() {
  // Forward as the standard search; backward a boar of its row at least
  // 10 px behind it, on the field, in another column.
  auto search = [&] {
    const bool ahead = standardTarget() != nullptr;
    bool behind = false;
    for (auto b : world->enemyAnim_List) {
      if (!isFieldBoar(*b) || b->noBaris != noBaris || isDivingTrident(*b)) continue;
      if (boarHas(b->tipe, BOAR_OVER_SHOTS) || b->tipe == BOAR_BOSS) continue;
      if (b->x <= x - 10 && b->x > xBGBattle && b->noKolom != noKolom) behind = true;
    }
    return ahead && behind ? 3 : ahead ? 1 : behind ? 2 : 0;
  };
  searchingFrame(*this, search, [&] {
    if (kecepatanPeluru <= 0) return;
    const bool forward = image != imageAction2, backward = image != imageAction;
    bool shot = false;
    if (forward && (currFrame == 11 || currFrame == 20 || currFrame == 28)) shoot(*this, 1), shot = true;
    if (backward && (currFrame == 11 || currFrame == 20)) shoot(*this, 2), shot = true;
    if (shot) play(*this, "longBeanShoot");
  });
}

void TTrapAnim::update_trap_18() {
  // Idle until a target; then up (5), firing (4), down (6), each played once.
  openFrame(*this);
  const bool frozen = frozenBySnow(*this);
  if (!frozen && state != 7) {
    if (state == 0) {
      if (tembakCounter > 0) tembakCounter -= 1;
      if (tembakCounter <= 0 && standardTarget()) {
        state = 5;
        showPicture(*this, imageAction2, maxFrameAction2);
        play(*this, "corn_reload");
      }
    } else if (currFrame >= maxFrame) {
      if (state == 5) {
        state = 4;
        showPicture(*this, imageAction, maxFrameAction);
      } else if (state == 4) {
        state = 6;
        showPicture(*this, imageAction3, maxFrameAction3);
        play(*this, "corn_reload");
      } else {
        state = 0;
        showIdle();
        currFrame = lastFrame = 0;
        tembakCounter = tembakTime;
      }
    }
    if (state == 4 && currFrame % 6 == 0 && currFrame >= 6 && currFrame <= 30 && tembakCounter == 0) {
      shoot(*this, 1);
      play(*this, "corn_shoot");
    }
  }
  // The phases end themselves above.
  if (state == 0 || state == 7) closeFrame(*this);
  else drawAndAdvance(*this);
}

void TTrapAnim::update_trap_13() {
  auto search = [&] {
    const float edge = world->rightEdge();
    for (auto b : world->enemyAnim_List) {
      if (!isFieldBoar(*b) || b->x >= edge || isDivingTrident(*b)) continue;
      if (boarHas(b->tipe, BOAR_FLIES | BOAR_TALL) || b->tipe == BOAR_BOSS) continue;
      const int dr = b->noBaris - noBaris, dc = b->noKolom - noKolom;
      const bool row = dr == 0 && dc >= 0 && dc <= 4;
      const bool column = dc == 0 && dr >= -4 && dr <= 4;
      const bool diagonal = dc >= 1 && dc <= 4 && (dr == dc || dr == -dc);
      if (row || column || diagonal) return 1;
    }
    return 0;
  };
  searchingFrame(*this, search, [&] {
    if (currFrame != 15 || kecepatanPeluru <= 0) return;
    for (int k = 1; k <= 5; ++k) shoot(*this, 1)->setPeluru(k);
    play(*this, "pineapleShoot");
  });
}

void TTrapAnim::update_trap_2() {
  static constexpr int kSpeeds[8] = {6, 10, 13, 15, 18, 20, 22, 24};
  thrower(*this, 14, kSpeeds, 0, "tomatshoot");
}

void TTrapAnim::update_trap_19() { thrower(*this, 8, paceOf(*this).throwSpeeds, 1, "pumpkinShoot"); }

namespace {

// Whether the Snow Pumpkin's burst reaches a boar. The demonstration's burst
// takes every boar of its block that is neither slowed nor frozen.
bool inBurst(const TTrapAnim& t, const TEnemyAnim& b) {
  if (boarHas(b.tipe, BOAR_FLIES) || b.delayFrozenCounterTomato > 0) return false;
  if (!t.world->isDemo) return isFieldBoar(b) && !isDivingTrident(b) && t.CekAdaMusuh_Biasa(b);
  const int dr = b.noBaris - t.noBaris, dc = b.noKolom - t.noKolom;
  return b.isSlowPumkin == 0 && dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1 && b.noBaris >= 0 &&
         b.noBaris < 6 && b.noKolom >= 0 && b.noKolom < 12;
}

}  // namespace

void TTrapAnim::update_trap_19b() {
  // The burst strikes on its first frame, plays once and goes; on the
  // demonstration field at half its attack, to be seen at work.
  if (currFrame == 0) {
    for (auto b : world->enemyAnim_List) {
      if (!inBurst(*this, *b)) continue;
      if (world->isDemo) {
        b->hp -= att / 2;
        b->isSlowPumkin = 1;
        b->delaySlowCounterPumkin = b->delaySlowTimePumkin;
        continue;
      }
      b->hp -= 1;
      if (b->tipe == BOAR_YETI) {
        b->isSlowPumkin = 0;
        b->delaySlowCounterPumkin = 0;
        continue;
      }
      b->isSlowPumkin = 1;
      b->delaySlowCounterPumkin = b->delaySlowTimePumkin;
      if (b->tipe == BOAR_BOSS) shipEnemyBoss.kurangiSkala(1);
    }
  }
  if (currFrame >= maxFrame) {
    hapus();
    return;
  }
  draw();
  ++currFrame;
  currWaktuGame = world->waktuGame;
}

void TTrapAnim::update_trap_5() { strikingBush(*this, paceOf(*this).soundFrame, 10, "hawthornBeat"); }

// The Rattan Trap arms (6 game seconds at frame 0, then its opening), waits
// open, snaps once on the first boar in its cell and is spent.
void TTrapAnim::update_trap_6() {
  openFrame(*this);
  if (state == 7) {
    closeFrame(*this);
    return;
  }
  const bool frozen = frozenBySnow(*this);
  auto prey = [&]() -> std::shared_ptr<TEnemyAnim> {
    for (auto b : world->enemyAnim_List)
      if (isFieldBoar(*b) && !isDivingTrident(*b) && !boarHas(b->tipe, BOAR_CLEARS_RATTAN) && b->tipe != BOAR_BOSS &&
          inGroundReach(*this, *b))
        return b;
    return nullptr;
  };
  if (state == 0) {
    if (loadingCounter > 0) currFrame = lastFrame = 0;
    const bool open = lastFrame >= maxFrame;
    if (loadingCounter > 0 || (open && !prey())) {
      // Arming or armed and waiting: the picture holds its frame.
      if (open) currFrame = maxFrame - 1;
      draw();
      currWaktuGame = world->waktuGame;
      return;
    }
    if (!open) {
      if (currFrame == 10 && !frozen) play(*this, "rattanOpen");
      drawAndAdvance(*this);
      return;
    }
    state = 4;
    showAction();
    currFrame = lastFrame = 0;
  }
  if (currFrame >= maxFrame) {
    // Spent: its idle picture once more, then it goes.
    hp = 0;
    state = 7;
    image = imageIdle;
    maxFrame = maxFrameIdle;
    currFrame = lastFrame = 0;
    closeFrame(*this);
    return;
  }
  if (!frozen) {
    if (currFrame == 1) play(*this, "rattanClamp");
    if (currFrame == 3)
      if (auto b = prey()) meleeBlow(*this, *b, 0);
  }
  drawAndAdvance(*this);
}

// The Radish is a wall that never strikes: it ducks under the ground while a
// Trident Boar dives in the next column, then comes back up.
void TTrapAnim::update_trap_7() {
  // The Ginseng scene replays once the boar has worn the boost down.
  if (world->isDemo && isStory(3, 7) && isPowerUp == 1 && hp_powerup < 27) {
    world->scene->restart();
    return;
  }
  openFrame(*this);
  if (state == 7) {
    closeFrame(*this);
    return;
  }
  const bool frozen = frozenBySnow(*this);
  if (state == 0) {
    if (!frozen && tembakCounter > 0) tembakCounter -= 1;
    bool dive = false;
    if (!frozen && tembakCounter <= 0)
      for (auto b : world->enemyAnim_List)
        if (isFieldBoar(*b) && b->noBaris == noBaris && b->noKolom == noKolom + 1 && isDivingTrident(*b)) dive = true;
    if (!dive) {
      showStageIdle(*this);
      closeFrame(*this);
      return;
    }
    state = 4;
    isReverseAnim = 0;
    showStageAction(*this);
    currFrame = lastFrame = 0;
  }
  const bool hiding = stateact >= 2524;
  if (!frozen && !hiding && currFrame == (isReverseAnim == 1 ? 3 : 0)) play(*this, "radish");
  draw();
  currWaktuGame = world->waktuGame;
  if (frozen) return;
  if (isReverseAnim == 1) {
    if (--currFrame < 0) {
      isReverseAnim = 0;
      state = 0;
      tembakCounter = tembakTime;
      showStageIdle(*this);
      currFrame = lastFrame = 0;
    }
    return;
  }
  ++currFrame;
  ++lastFrame;
  if (currFrame < maxFrame) return;
  if (hiding) {
    // Back up: the go-down picture played backwards.
    showStageAction(*this);
    isReverseAnim = 1;
    currFrame = maxFrame - 1;
  } else {
    showStageAction(*this, 4);
    currFrame = lastFrame = 0;
  }
}

// The Bunga Pemangsa bites the first boar up to two columns ahead: one it
// kills it eats (chews, swallows), one that survives makes it rest. The
// demonstration's flower never rests: it bites on while a boar stays in
// reach, and its meal digested, the scene starts over.
void TTrapAnim::update_trap_9() {
  openFrame(*this);
  if (state == 7) {
    closeFrame(*this);
    return;
  }
  const bool demo = world->isDemo;
  std::shared_ptr<TEnemyAnim> prey;
  if (!frozenBySnow(*this)) {
    if (!demo && (state == 0 || state == 5) && tembakCounter > 0) tembakCounter -= 1;
    if (demo && state == 5 && tembakCounter > 0) tembakCounter -= 1;
    if (demo && state == 0 && tembakCounter > 0) tembakCounter = 0;
    if (state == 5 && tembakCounter <= 0) {
      state = 6;
      showPicture(*this, imageAction3, maxFrameAction3);
      play(*this, "predatorFlowerSwallow");
    }
    if (tembakCounter <= 0 && (state == 0 || state == 4))
      for (auto b : world->enemyAnim_List) {
        if (!isFieldBoar(*b) || isDivingTrident(*b) || boarHas(b->tipe, BOAR_FLIES) || b->tipe == BOAR_BOSS) continue;
        const int dc = b->noKolom - noKolom;
        const int f = static_cast<int>(b->currFrame);
        const bool reach = !isRolling(*b) ? b->noBaris == noBaris && dc >= 0 && dc <= 2
                           : b->state == 4 ? dc >= 2 && dc <= 4 && f >= 16 && f <= 30
                                           : dc >= 1 && dc <= 3 && f >= 17 && f <= 24;
        if (reach) {
          prey = b;
          break;
        }
      }
    if (prey && state == 0) {
      state = 4;
      if (tembakCounter < 0) showPicture(*this, imageAction4, maxFrameAction4);
      else showPicture(*this, imageAction, maxFrameAction);
    }
    if (prey && state == 4 && currFrame == 9) {
      play(*this, "predatorFlowerEat");
      // The Stilts and the Car Boar are out of its bite.
      const bool inedible = boarHas(prey->tipe, BOAR_INEDIBLE);
      if (!inedible) strike(*this, *prey, -1);
      if (prey->hp < 1) {
        // A Treasure Boar's own drop is its gold; it leaves only that one.
        const int drop = prey->tipe == BOAR_TREASURE ? 781 : prey->itemDrop;
        if (world->rules.replays) {
          // Swallowed whole and kept for the replay; the demonstration drops nothing.
          prey->isDraw = 0;
        } else {
          if (drop) TItemDrop::Generate(prey->noKolom, prey->noBaris, drop);
          prey->hapus();
        }
        tembakCounter = 0;
      } else {
        if (!inedible) {
          prey->kena(2);
          isTembakDepan = 1;
        }
        tembakCounter = -1;
      }
    }
  }
  const bool biteOver = state == 4 && currFrame >= maxFrame - 1 && lastFrame >= maxFrame;
  const bool swallowed = state == 6 && currFrame >= maxFrame;
  if (biteOver || swallowed) {
    currFrame = lastFrame = 0;
    if (state == 4 && tembakCounter == 0) {
      tembakCounter = tembakTime;
      state = 5;
      showPicture(*this, imageAction2, maxFrameAction2);
      play(*this, "predatorFlowerChew");
    } else if (demo && state == 4 && prey) {
      // A boar still in reach: the next bite at once.
      isTembakDepan = 0;
      showPicture(*this, imageAction4, maxFrameAction4);
    } else {
      // A failed bite on a boar it could bite rests it longest.
      if (state == 4 && !demo) tembakCounter = isTembakDepan == 1 ? 300 : 30;
      isTembakDepan = 0;
      const bool digested = state == 6;
      state = 0;
      showIdle();
      if (demo && digested) {
        drawAndAdvance(*this);
        world->scene->restart();
        return;
      }
    }
    drawAndAdvance(*this);
    return;
  }
  // The swallow plays once; the shared close would loop it.
  if (state == 6) {
    drawAndAdvance(*this);
    return;
  }
  closeFrame(*this);
}

void TTrapAnim::update_trap_11() { strikingBush(*this, 13, 13, "cactusBeat"); }

// The Onion stands as a wall; its smell stuns the boars next to it once
// they are deep in their step (an Arrow Boar at any frame while it aims).
void TTrapAnim::update_trap_14() {
  openFrame(*this);
  if (state != 7) {
    state = 0;
    showStageIdle(*this);
    if (currFrame == 0) play(*this, "onionSniff");
    if (!frozenBySnow(*this))
      for (auto b : world->enemyAnim_List) {
        if (!isFieldBoar(*b) || isDivingTrident(*b) || boarHas(b->tipe, BOAR_RIDES) || b->tipe == BOAR_BOSS ||
            !inBushReach(*this, *b))
          continue;
        const bool aiming = boarHas(b->tipe, BOAR_AIMS) && (b->state == 0 || (b->state >= 4 && b->state <= 6));
        if (aiming || b->currFrame >= 15) b->isSlowOnion = 1;
      }
  }
  closeFrame(*this);
}

// Prickly Grass: every boar in reach takes the spikes on frame 7.
void TTrapAnim::update_trap_15() {
  auto reached = [&](const TEnemyAnim& b) {
    return isFieldBoar(b) && !isDivingTrident(b) && !boarHas(b.tipe, BOAR_RIDES) && b.tipe != BOAR_BOSS &&
           inGroundReach(*this, b);
  };
  searchingFrame(
      *this,
      [&] {
        for (auto b : world->enemyAnim_List)
          if (reached(*b)) return 1;
        return 0;
      },
      [&] {
        if (currFrame != 7) return;
        for (auto b : world->enemyAnim_List)
          if (reached(*b)) meleeBlow(*this, *b, 0);
        play(*this, "prinklyGrass");
      });
}

// The Tree Convolution strips an armoured boar in reach of its armour, holds
// it while it rests, then lets it vanish (a held treasure leaves gold).
void TTrapAnim::update_trap_20() {
  openFrame(*this);
  if (state == 7) {
    closeFrame(*this);
    return;
  }
  const bool attacking = state != 0;
  if (!frozenBySnow(*this)) {
    if (!attacking && tembakCounter > 0) {
      tembakCounter -= 1;
      if (tembakCounter <= 0 && tipeAccMusuh != 0) {
        play(*this, "convolutionDisappear");
        // The demonstration's treasure is for show: no gold to pick up.
        if (tipeAccMusuh == BOAR_TREASURE && world->rules.drops) TItemDrop::Generate(noKolom, noBaris, 781);
        tipeAccMusuh = imageAccMusuh = 0;
      }
    }
    if (tembakCounter <= 0) {
      if (world->isDemo) catchTunnellingTrident(*this);
      const VineTarget target = vineTarget(*this);
      if (!attacking && target.reach) {
        state = target.reach->state;
        showVinePicture(*this, target.reach->picture);
      }
      for (const auto& r : kVineReaches)
        if (r.state == state && currFrame == r.grabFrame && target.reach == &r) stripArmour(*this, *target.boar);
    }
  }
  if (state != 0 && currFrame >= maxFrame) {
    state = 0;
    showIdle();
    currFrame = lastFrame = 0;
  }
  drawAndAdvance(*this);
  if (state == 0 && currFrame >= maxFrame) currFrame = 0;
}

void TTrapAnim::update_trap_22() { coconutRoll(*this, paceOf(*this).rollStep, false); }

void TTrapAnim::update_trap_22_SPC7() { coconutRoll(*this, 12, true); }

void TTrapAnim::update_trap_22_BM() { coconutRoll(*this, 8, false, true); }

void TTrapAnim::update_trap_23() { treeFan(*this, 1, 1, 1); }

void TTrapAnim::update_trap_23_AG() { treeFan(*this, 2, 2, 2); }


// The Ginseng loops on top of the weapon it powers and goes as soon as that
// weapon has no extra hit points left, or is gone.
void TTrapAnim::update_trap_17() {
  std::shared_ptr<TTrapAnim> powered;
  for (auto t : world->trapAnim_List)
    if (t->tipe != WEAPON_GINSENG && t->id == idPowerUp) powered = t;
  if (!powered || powered->hp_powerup < 1) {
    hapus();
    return;
  }
  if (currFrame >= maxFrame) currFrame = 0;
  draw();
  ++currFrame;
  currWaktuGame = world->waktuGame;
}

void TTrapAnim::update_trap_8() {
  openFrame(*this);
  const bool frozen = frozenBySnow(*this);
  if (state != 7 && !frozen) {
    bool threat = false;
    for (auto b : world->enemyAnim_List) {
      if (!isFieldBoar(*b) || boarHas(b->tipe, BOAR_CLEARS_CARROT) || b->tipe == BOAR_BOSS) continue;
      if (b->tipe == BOAR_TRIDENT && b->state == 12 && b->stateact == 11) continue;
      if (inBlock(*this, *b)) threat = true;
    }
    const bool goingDown = state == 5 && isReverseAnim == 0;
    if (threat && !goingDown && state != 6) {
      state = 5;
      isReverseAnim = 0;
      showPicture(*this, imageAction2, maxFrameAction2);
      play(*this, "carrotDown");
      tembakCounter = 0;
    } else if (!threat && (goingDown || state == 6)) {
      state = 5;
      isReverseAnim = 1;
      showPicture(*this, imageAction2, maxFrameAction2);
      currFrame = maxFrame - 1;
      play(*this, "carrotUp");
    }
    if (state == 5 && isReverseAnim == 0 && currFrame >= maxFrame) {
      state = 6;
      showPicture(*this, imageAction3, maxFrameAction3);
    } else if (state == 5 && isReverseAnim == 1 && currFrame < 0) {
      state = 0;
      isReverseAnim = 0;
      showIdle();
      currFrame = lastFrame = 0;
    }
    if (!threat && (state == 0 || state == 4)) {
      if (state == 0 && tembakCounter > 0) tembakCounter -= 1;
      if (tembakCounter <= 0) carrotLaunch(*this);
    }
  }
  if (state == 5) {
    // The go-down picture, forward or backward, each frame once.
    draw();
    if (!frozen) currFrame += isReverseAnim == 1 ? -1 : 1;
    currWaktuGame = world->waktuGame;
    return;
  }
  closeFrame(*this);
}

namespace {

// In boar mania the game aims the cannon and the farmer's hands stay free
// for the boars he carries.
bool aimedByFarmer(const TTrapAnim& t, bool boarMania) {
  return farmerAnim.idObjDiKlik == t.id && (boarMania || farmerAnim.tipeBag == WEAPON_BANANA_CANNON);
}

void clearCannonAim() {
  farmerAnim.idObjDiKlik = 0;
  farmerAnim.isAllowTargetBanana = 0;
  farmerAnim.isTargetSelected = 0;
  farmerAnim.noBaris = farmerAnim.noKolom = -1;
}

// The Banana Cannon: aimed by the farmer at a cell, it fires a shell there,
// stands empty for its interval, reloads and is ready again.
void bananaCannon(TTrapAnim& t, bool boarMania) {
  openFrame(t);
  const bool frozen = frozenBySnow(t);
  const bool loaded = t.state == 0 && t.tembakCounter <= 0;
  if (t.world->isDemo) {
    // The demonstration aims at the panel's moving target, not the place marker.
    TBgPanelNewItem& p = bgPanelNewItem;
    if (p.isDrawBananaTarget == 1) {
      gfxDrawLine(t.x, t.y - 50, p.xBananaTarget + 40.0f, p.yBananaTarget + 57.0f);
      p.isDrawBananaTarget = 0;
    }
  } else if (!boarMania && loaded && aimedByFarmer(t, false) && placeMarker.isDraw == 1 &&
             farmerAnim.isAllowTargetBanana == 1 && farmerAnim.isTargetSelected == 0) {
    gfxDrawLine(t.x, t.y - 50, placeMarker.x + 60, placeMarker.y + 80);
  }
  if (t.state != 7 && !frozen) {
    if (t.state == 0 && t.tembakCounter <= 0 && aimedByFarmer(t, boarMania) && farmerAnim.isTargetSelected == 1 &&
        farmerAnim.noBaris >= 0 && farmerAnim.noKolom >= 0) {
      t.state = 4;
      showAttack(t, 1);
      if (t.world->rules.screenEffects) placeMarker.gantiGambar(200);
      if (boarMania) play(t, "bananaShoot");
    }
    if (t.state == 4) {
      if (!boarMania && t.currFrame == 10) play(t, "bananaShoot");
      if (t.currFrame == 14 && t.tembakCounter == 0 && t.kecepatanPeluru > 0)
        TTrapAnim::Generate(farmerAnim.noBaris, farmerAnim.noKolom, 598, t.noUrut, *t.world);
      if (t.currFrame >= t.maxFrame) {
        t.tembakCounter = t.tembakTime;
        t.state = 20;
        showPicture(t, t.imageIdle2, t.maxFrameIdle2);
        if (boarMania) clearCannonAim();
        else farmerAnim.reset();
      }
    } else if (t.state == 20) {
      t.tembakCounter -= 1;
      if (t.tembakCounter <= 0) {
        t.tembakCounter = 0;
        t.state = 21;
        showPicture(t, t.imageIdle3, t.maxFrameIdle3);
        play(t, "banana_reload");
      }
    } else if (t.state == 21 && t.currFrame >= t.maxFrame) {
      t.state = 0;
      t.showIdle();
      t.currFrame = t.lastFrame = 0;
    }
  }
  // Its own states end above; idle and dying as every weapon.
  if (t.state == 0 || t.state == 7) {
    closeFrame(t);
    return;
  }
  if (t.state == 20 && t.currFrame >= t.maxFrame) t.currFrame = 0;
  drawAndAdvance(t);
}

}  // namespace

void TTrapAnim::update_trap_24() { bananaCannon(*this, false); }
void TTrapAnim::update_trap_24_BM() { bananaCannon(*this, true); }

namespace {

// A boar stays marked as a shell's aim only while a shell is still on its way
// to the cell it stands in (or the cannon is being aimed at it there): one
// that walked out of its shell's cell would otherwise keep the mark, and no
// cannon would ever aim at it again.
void releaseStaleAims(const TTrapAnim& fallen) {
  const TWorld& w = *fallen.world;
  const auto awaits = [](int row, int column, const TEnemyAnim& b) {
    return b.noBaris == row && (b.noKolom == column || b.noKolom == column + 1);
  };
  for (auto b : w.enemyAnim_List) {
    if (b->isTargeted == 0) continue;
    bool awaited = farmerAnim.isTargetSelected == 1 && awaits(farmerAnim.noBaris, farmerAnim.noKolom, *b);
    for (auto t : w.trapAnim_List)
      if (t.get() != &fallen && t->tipe == WEAPON_BANANA_SHELL && t->currFrame < 4 &&
          awaits(t->noBaris, t->noKolom, *b))
        awaited = true;
    if (!awaited) b->isTargeted = 0;
  }
}

}  // namespace

void TTrapAnim::update_trap_24b() {
  oneShotFrame(*this, 4, [&] {
    cellStrike(*this, true);
    releaseStaleAims(*this);
    play(*this, "bananaDrop");
    forNeighbours(noBaris, noKolom, 0, [&](int r, int c) { TTrapAnim::Generate(r, c, 599, noUrut, *world); });
  });
}

void TTrapAnim::update_trap_24c() {
  oneShotFrame(*this, 2, [&] { cellStrike(*this, false); });
}

namespace {

// A Rolling Boar rolling past the Green Pepper: the column it is reached
// in for its state and frame, and where a killed one is put (-80 left of
// the pepper, 0 on it, +80 right of it).
struct PepperRollWindow {
  int state, fromFrame, toFrame, column, dx;
};
constexpr PepperRollWindow kPepperRollWindows[] = {
    {4, 19, 26, 2, 0}, {4, 16, 18, 1, -80}, {4, 27, 30, 3, 80},
    {5, 17, 24, 0, -80}, {5, 17, 24, 1, 0},   {5, 17, 24, 2, 80},
};
const PepperRollWindow* pepperWindow(const TTrapAnim& t, const TEnemyAnim& b) {
  const int f = static_cast<int>(b.currFrame);
  for (const auto& w : kPepperRollWindows)
    if (b.state == w.state && f >= w.fromFrame && f <= w.toFrame && b.noKolom == t.noKolom + w.column) return &w;
  return nullptr;
}

std::vector<std::shared_ptr<TEnemyAnim>> pepperReach(const TTrapAnim& t) {
  std::vector<std::shared_ptr<TEnemyAnim>> out;
  for (auto b : t.world->enemyAnim_List) {
    if (!isFieldBoar(*b) || b->noBaris != t.noBaris || isDivingTrident(*b)) continue;
    if (boarHas(b->tipe, BOAR_FLIES | BOAR_TALL) || b->tipe == BOAR_BOSS) continue;
    if (isRolling(*b) ? pepperWindow(t, *b) != nullptr : std::abs(b->noKolom - t.noKolom) <= 1) out.push_back(b);
  }
  return out;
}

// A boar-mania bomb stands armed on frame 0 until `near` or it is
// damaged, then it is set off (stateact 2513); true while it waits. The
// Green Pepper's kind starts with no armed mark of its own.
bool armedAndWaiting(TTrapAnim& t, bool near) {
  if (t.stateact == 2513) return false;
  if (!near && t.hp >= t.maxhp) return true;
  t.stateact = 2513;
  t.currFrame = t.lastFrame = 0;
  return false;
}

void greenPepper(TTrapAnim& t, bool boarMania) {
  // Its picture plays once; then it dies.
  if (t.state == 0 && t.currFrame >= t.maxFrame) t.hp = 0;
  openFrame(t);
  if (t.state == 7) {
    closeFrame(t);
    return;
  }
  const auto reach = pepperReach(t);
  if (boarMania && armedAndWaiting(t, !reach.empty())) {
    t.currFrame = 0;
    t.draw();
    return;
  }
  if (t.currFrame == 14) play(t, "greenPapperOpen");
  if (t.currFrame == 24) play(t, "greenPapperExplode");
  if (t.currFrame == 26)
    for (const auto& b : reach) {
      const PepperRollWindow* w = isRolling(*b) ? pepperWindow(t, *b) : nullptr;
      strike(t, *b, -1);
      if (b->hp > 0) {
        b->kena(2);
      } else if (w) {
        b->x = t.x + static_cast<float>(w->dx);
        b->updateNomorKolom();
      }
    }
  // Its frames run even under snow.
  t.draw();
  ++t.currFrame;
  ++t.lastFrame;
  t.currWaktuGame = t.world->waktuGame;
}

bool papayaNear(const TTrapAnim& t) {
  for (auto b : t.world->enemyAnim_List)
    if (isFieldBoar(*b) && b->noBaris == t.noBaris && !isDivingTrident(*b) && !boarHas(b->tipe, BOAR_FLIES) &&
        std::abs(b->noKolom - t.noKolom) <= 1)
      return true;
  return false;
}

// The opening of a bomb that plays its picture once: dying as every weapon,
// waiting armed in boar mania, gone after its last frame. False when this
// frame is over.
bool bombFrameGoesOn(TTrapAnim& t, bool boarMania, const std::function<bool()>& near) {
  openFrame(t);
  if (t.state == 7) {
    closeFrame(t);
    return false;
  }
  if (boarMania && armedAndWaiting(t, near())) {
    t.currFrame = 0;
    t.draw();
    return false;
  }
  if (t.currFrame >= t.maxFrame) {
    spend(t);
    return false;
  }
  return true;
}

void papaya(TTrapAnim& t, bool boarMania) {
  if (!bombFrameGoesOn(t, boarMania, [&] { return papayaNear(t); })) return;
  if (!frozenBySnow(t)) {
    if (t.currFrame == 12) {
      forNeighbours(t.noBaris, t.noKolom, 1,
                    [&](int r, int c) { TTrapAnim::Generate(r, c, 519, t.noUrut, *t.world); });
      play(t, "papayaExplode");
    }
    if (t.currFrame == 16) cellStrike(t, false);
  }
  drawAndAdvance(t);
}

bool watermelonNear(const TTrapAnim& t) {
  for (auto b : t.world->enemyAnim_List)
    if (isFieldBoar(*b) && b->noBaris == t.noBaris && !isDivingTrident(*b) && b->tipe != BOAR_YETI &&
        std::abs(b->noKolom - t.noKolom) <= 1)
      return true;
  return false;
}

}  // namespace

// At its row's offset; a kind of two frozen pictures (the Rolling Boar)
// shows the first while it rolls (state 3) or strikes (4-6).
void placeFrozenPicture(TEnemyAnim& b) {
  b.xFrozen = b.x, b.yFrozen = b.y;
  const BoarKind* k = boarKindOf(b.tipe);
  if (!k) return;
  BoarOffset at = k->frozenAt;
  if (!k->frozen2.empty()) {
    const bool rolling = b.state == 3, striking = b.state >= 4 && b.state <= 6;
    b.imageFrozen = rolling || striking ? b.imageFrozen1 : b.imageFrozen2;
    if (rolling) at = k->frozenRollingAt;
    else if (striking) at = k->frozenStrikingAt;
  }
  b.xFrozen = b.x + at.dx, b.yFrozen = b.y + at.dy;
}

namespace {

void watermelon(TTrapAnim& t, bool boarMania) {
  if (t.world->isDemo && t.state == 0 && t.tembakCounter > 0) {
    // The demonstration's melon stands still a moment before it bursts.
    t.tembakCounter -= 1;
    t.draw();
    t.currWaktuGame = t.world->waktuGame;
    return;
  }
  if (!bombFrameGoesOn(t, boarMania, [&] { return !frozenBySnow(t) && watermelonNear(t); })) return;
  if (t.currFrame == 4 && !frozenBySnow(t)) {
    for (auto b : t.world->enemyAnim_List) {
      if (!isFieldBoar(*b) || isDivingTrident(*b) || b->tipe == BOAR_YETI) continue;
      if ((b->tipe == BOAR_BOSS && b->state == 26) || b->isFrozenWaterMelon == 1) continue;
      b->isFrozenWaterMelon = 1;
      b->delaySlowCounterWaterMelon = b->delaySlowTimeWaterMelon;
      placeFrozenPicture(*b);
    }
    if (t.world->rules.screenEffects) frozenMaskedEffect.isDraw = 1;
    play(t, "watermelonExplode");
  }
  drawAndAdvance(t);
}

// The Turnip's reach: boars of its row in its column within 80 px, a
// rolling Rolling Boar as for the Papaya.
bool inTurnipReach(const TTrapAnim& t, const TEnemyAnim& b) {
  if (!isFieldBoar(b) || boarHas(b.tipe, BOAR_CLEARS_TURNIP) || b.tipe == BOAR_BOSS) return false;
  if (isRolling(b)) return rollingInReach(t, b);
  return b.noBaris == t.noBaris && b.noKolom == t.noKolom && std::abs(b.x - t.x) <= 80;
}

}  // namespace

void TTrapAnim::update_trap_3() { greenPepper(*this, false); }
void TTrapAnim::update_trap_3_BM() { greenPepper(*this, true); }
void TTrapAnim::update_trap_16() { papaya(*this, false); }
void TTrapAnim::update_trap_16_BM() { papaya(*this, true); }
void TTrapAnim::update_trap_16b() {
  oneShotFrame(*this, 4, [&] { cellStrike(*this, false); });
}
void TTrapAnim::update_trap_21() { watermelon(*this, false); }
void TTrapAnim::update_trap_21_BM() { watermelon(*this, true); }

void TTrapAnim::update_trap_10() {
  openFrame(*this);
  if (state == 7) {
    closeFrame(*this);
    return;
  }
  // Buried, it bleeps every loadingTime game seconds.
  if (state == 0 && loadingCounter <= 0) {
    play(*this, "turnipBip");
    loadingCounter = loadingTime;
  }
  if (state == 0 && !frozenBySnow(*this)) {
    for (auto b : world->enemyAnim_List) {
      if (!inTurnipReach(*this, *b)) continue;
      if (boarHas(b->tipe, BOAR_LIFTS_TURNIP)) {
        state = 5;
        showPicture(*this, imageAction2, maxFrameAction2);
        if (!sndChannelPlaying(sfxkanal2)) play(*this, "turnipFlyUp", 2);
      } else {
        state = 4;
        showPicture(*this, imageAction, maxFrameAction);
        play(*this, "turnipExplode");
      }
      break;
    }
  }
  if (state == 4 || state == 5) {
    if (currFrame >= maxFrame) {
      const bool caught = state == 4;
      spend(*this);
      // The Turnip scene starts its weapon side and its Trident Boar again
      // once the Turnip has caught its first boar.
      if (world->isDemo && caught && isStory(2, 6) && bgPanelNewItem.urutanTampil == 1) {
        world->scene->restartWeapons();
        for (auto b : world->enemyAnim_List)
          if (b->tipe == BOAR_TRIDENT) {
            world->scene->resetBoar(*b);
            break;
          }
      }
      return;
    }
    if (state == 5 && currFrame <= 4) y -= 20;
    if (state == 5 && currFrame == 5) play(*this, "turnipExplode");
    if (currFrame == (state == 5 ? 5 : 3)) {
      for (auto b : world->enemyAnim_List) {
        if (!inTurnipReach(*this, *b)) continue;
        if (isDivingTrident(*b)) {
          // It blows up under the diving boar and goes with it.
          b->image = itemAssetSlot(BOAR_TRIDENT, "animMusuh_7a_ExplodeUnder_1");
          b->maxFrame = 10;
          b->currFrame = b->lastFrame = 0;
          strike(*this, *b, -1);
          b->state = 8;
          spend(*this);
          return;
        }
        strike(*this, *b, 2);
      }
    }
    drawAndAdvance(*this);
    return;
  }
  closeFrame(*this);
}
