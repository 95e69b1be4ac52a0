// The boss's own ways: its timeline of flights, smoke and commands, its
// death, and its winning scene when the level is lost.
#include <algorithm>
#include <cmath>

#include "battle/boars/boss_boar.h"
#include "battle/boars/boar_sounds.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/control/disturbers.h"
#include "battle/panels/game_over.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/grid.h"

namespace {

// The order here is the order of kBossActions and Boss_CurrNoWaktuAction, because update_musuh_25a
// passes each row's index straight to act() as the action.
enum BossAction { DIAM, ATAS, TENGAH, BAWAH, PERINTAH, SEMBUNYI };

// Pixels moved per call of flyToward, so a target 30 pixels away is reached in five frames.
constexpr float kFlightStep = 6.0f;
// Strip numbers as setState hands them to setEnemyStrip; besides these, update_musuh_25a ends
// strips 4 to 6 and 25 by standing.
constexpr int kStateStand = 0, kStateFly = 1, kStateFlyUp = 2, kStateFlyDown = 3, kStateCommand = 5,
              kStateDead = 7, kStateSmoke = 26, kStateCarryLamb = 27;
// The storm cloud comes with these commands.
constexpr int kCloudCommands[] = {2, 5, 8, 11};
// The command strip's picture that brings the cloud; it is checked as the frame is crossed, so it
// fires once per command.
constexpr int kCloudFrame = 12;
constexpr int kStormCloud = 5002;

// Plays nothing if the slot holds no sound or the boss has no channel.
void playOn(const char* slot, int channel) {
  int s = assetSlotValue(slot);
  if (s && channel) sndPlaySound(s, channel);
}

// The spot where the boss stands to fight; die() puts it here, and flight() compares against
// standX() to tell this spot from the hiding place.
float standX() { return static_cast<float>(arrColX[11]) - 10.0f; }
float standY() { return static_cast<float>(arrRowY[2]) + 100.0f; }

// Both frame counters restart, so the new strip begins at its first picture.
void setState(TEnemyAnim& e, int state) {
  e.state = state;
  setEnemyStrip(e, state);
  e.currFrame = e.lastFrame = 0;
}

void stand(TEnemyAnim& e) {
  setState(e, kStateStand);
  e.stateact = ENEMY_ACT_RESTING;
}

void target(TEnemyAnim& e, float x, float y) {
  e.Boss_xTujuan = static_cast<int>(x);
  e.Boss_yTujuan = static_cast<int>(y);
}

// ATAS, TENGAH and BAWAH only set the take-off strip and a target; movement waits until that strip
// ends and becomes kStateFly, except TENGAH from the smoke, which keeps kStateSmoke and moves at
// once.
void act(TEnemyAnim& e, int action) {
  switch (action) {
    case DIAM: stand(e); break;
    case ATAS:
      setState(e, kStateFlyUp);
      target(e, e.x, static_cast<float>(arrRowY[1]) + 80.0f);
      break;
    case TENGAH:
      if (e.state == kStateSmoke) {
        playOn("bossmovingsmoke", e.sfxkanal3);
        shipEnemyBoss.barHPBossMuncul(0);
      } else {
        setState(e, kStateFlyUp);
      }
      target(e, standX(), standY());
      break;
    case BAWAH:
      setState(e, kStateFlyUp);
      target(e, e.x, static_cast<float>(arrRowY[4]) + 40.0f);
      break;
    case PERINTAH:
      setState(e, kStateCommand);
      playOn("bossroar_level5", e.sfxkanal1);
      break;
    case SEMBUNYI:
      setState(e, kStateSmoke);
      target(e, static_cast<float>(arrColX[13]) + 180.0f, static_cast<float>(arrRowY[2]) - 15.0f);
      playOn("bossmovingsmoke", e.sfxkanal3);
      shipEnemyBoss.barHPBossMuncul(0);
      break;
  }
}

// One step of at most `speed` toward (tx, ty); true when it arrived.
bool flyToward(TEnemyAnim& e, float tx, float ty, float speed) {
  // From (0,0) toward (30,40): d is 50, so one step moves by (3.6, 4.8); once d is at most speed
  // it lands exactly on the target, which also avoids dividing by a zero d.
  const float dx = tx - e.x, dy = ty - e.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d <= speed) {
    e.x = tx;
    e.y = ty;
    return true;
  }
  e.x += dx / d * speed;
  e.y += dy / d * speed;
  return false;
}

void flight(TEnemyAnim& e) {
  // A target of -1 means none, and a tomato freeze holds the boss in place.
  if (e.Boss_xTujuan == -1 || e.delayFrozenCounterTomato > 0) return;
  if (e.state != kStateSmoke && e.state != kStateFly) return;
  const float tx = static_cast<float>(e.Boss_xTujuan), ty = static_cast<float>(e.Boss_yTujuan);
  if (flyToward(e, tx, ty, kFlightStep)) {
    // Clearing the target makes the arrival handling run only once.
    e.Boss_xTujuan = e.Boss_yTujuan = -1;
    if (e.state == kStateSmoke) {
      // Out of the smoke only where it stands to fight; the hiding place keeps it.
      if (tx <= standX()) stand(e);
    } else {
      setState(e, kStateFlyDown);
    }
  }
  e.updateNomorKolom();
  e.updateNomorBaris();
}

// Death always plays at the fighting spot, with freezes and any target cleared so nothing holds or
// moves the dead boss.
void die(TEnemyAnim& e) {
  e.delayFrozenCounterTomato = 0;
  e.isFrozenTomato = 0;
  e.Boss_xTujuan = e.Boss_yTujuan = -1;
  e.x = standX();
  e.y = standY();
  setState(e, kStateDead);
  if (soundPigDie && e.sfxkanal1) sndPlaySound(soundPigDie, e.sfxkanal1);
  e.updateNomorKolom();
  e.updateNomorBaris();
}

bool isCloudCommand(int n) {
  for (int c : kCloudCommands)
    if (c == n) return true;
  return false;
}

}  // namespace

const BossActionInfo kBossActions[BOSS_ACTIONS] = {
    {"DIAM:", &TEnemyAnim::Boss_WaktuActionDiam},       {"ATAS:", &TEnemyAnim::Boss_WaktuActionAtas},
    {"TENGAH:", &TEnemyAnim::Boss_WaktuActionTengah},   {"BAWAH:", &TEnemyAnim::Boss_WaktuActionBawah},
    {"PERINTAH:", &TEnemyAnim::Boss_WaktuActionPerintah}, {"SEMBUNYI:", &TEnemyAnim::Boss_WaktuActionSembunyi},
};

void TEnemyAnim::update_musuh_25a() {
  TWorld& w = *world;
  // Keeping the second in step while hidden stops a second from counting as new when the boss is
  // drawn again.
  if (isDraw == 0) {
    currWaktuGame = w.waktuGame;
    return;
  }
  const bool newSecond = currWaktuGame != w.waktuGame;
  if (newSecond) {
    if (delayFrozenCounterTomato > 0) delayFrozenCounterTomato -= 1;
    slowPumkin_CountDown();
    frozenWaterMelon_CountDown();
  }
  // delayKenaHit counts frames, while the freeze counters above count seconds.
  if (delayKenaHit > 0) delayKenaHit -= 1;
  if (hp < 1 && state != kStateDead) die(*this);
  const bool alive = state != kStateDead;

  if (newSecond && alive) {
    // Seconds played: lamaGame 180 with waktuGame 150 gives 30, and an action fires when its next
    // listed time equals 30.
    const int t = static_cast<int>(w.lamaGame - w.waktuGame);
    for (int a = 0; a < BOSS_ACTIONS; ++a) {
      int& next = Boss_CurrNoWaktuAction[a];
      // Clamped so a stored total outside 0 to BOSS_ACTION_TIMES cannot index past the times
      // array.
      const int count = std::max(0, std::min(Boss_TotalWaktuAction[a], BOSS_ACTION_TIMES));
      // Times are consumed in order and only by an exact match, so a time that is never matched
      // holds back that action's later times.
      if (next < 0 || next >= count || (this->*kBossActions[a].times)[next] != t) continue;
      next += 1;
      sysDebugPrint(kBossActions[a].label);
      act(*this, a);
    }
  }
  if (alive) flight(*this);

  // The strip has shown its last picture.
  if (state == kStateDead) {
    // The dead strip stops at maxFrame - 1 instead of looping.
    if (currFrame >= maxFrame - 1) {
      // The dead boss stays on its last picture; the win is read from it.
      currFrame = lastFrame = std::max(0.0f, maxFrame - 1);
      if (shipEnemyBoss.isDrawBarHP == 1) shipEnemyBoss.barHPBossMuncul(0);
    }
  } else if (currFrame >= maxFrame) {
    {
      // Flying strips loop; when the take-off strip ends, the boss turns to kStateFly, which
      // flight() needs before it moves.
      currFrame = lastFrame = 0;
      if (state == kStateFlyUp) setState(*this, kStateFly);
      else if (state == kStateFlyDown || (state >= 4 && state <= 6) || state == 25) stand(*this);
    }
  }

  draw();
  // A freeze stops the animation only while the boss is alive, and a dead boss at its last picture
  // no longer advances.
  const bool frozen = delayFrozenCounterTomato > 0 || isFrozenWaterMelon == 1;
  const bool resting = state == kStateDead && currFrame >= maxFrame - 1;
  if (!(frozen && alive) && !resting) {
    const int before = static_cast<int>(currFrame);
    const int step = aturFrameSlow();
    currFrame += step;
    lastFrame += step;
    // The command count has already advanced past the command now playing, so 2, 5, 8 and 11 mean
    // the 2nd, 5th, 8th and 11th commands.
    if (state == kStateCommand && before != kCloudFrame && static_cast<int>(currFrame) == kCloudFrame &&
        isCloudCommand(Boss_CurrNoWaktuAction[PERINTAH]))
      TDisturber::Generate(0, 0, kStormCloud, 0, 1);
  }
  currWaktuGame = w.waktuGame;
}

namespace {

// Own returns the current coordinate, so that axis does not move in that step.
float aimAt(const BossAimAt& a, float own) {
  switch (a.ref) {
    case BossAim::Own: return own;
    case BossAim::Column: return static_cast<float>(arrColX[a.index]) + a.offset;
    case BossAim::Row: return static_cast<float>(arrRowY[a.index]) + a.offset;
    case BossAim::FieldLeft: return xBGBattleLeft + a.offset;
  }
  return own;
}

}  // namespace

// Steps 1 to the table's size follow kBossSceneSteps, each moving on when the boss reaches its
// target; the panel step then opens the game-over panel once and marks the scene done.
void TEnemyAnim::update_musuh_25_GameOverScene() {
  TShipEnemyBoss& ship = shipEnemyBoss;
  const int step = ship.stepAnimGameOver;
  if (step >= 1 && step <= static_cast<int>(std::size(kBossSceneSteps))) {
    const BossSceneStep& s = kBossSceneSteps[step - 1];
    if (s.state >= 0 && state != s.state) {
      setState(*this, s.state);
      stateact = ENEMY_ACT_RESTING;
    }
    if (s.sound) {
      int sound = assetSlotValue(s.sound);
      // The sound starts only on an idle channel, so calling it each frame does not restart it.
      if (sound && sfxkanal1 && !sndChannelPlaying(sfxkanal1)) sndPlaySound(sound, sfxkanal1);
    }
    if (s.step == 12 && sfxkanal2) {
      sndStopChannel(sfxkanal2);
      playOn("kambingditangkapboss", sfxkanal2);
    }
    if (flyToward(*this, aimAt(s.x, x), aimAt(s.y, y), s.speed)) ship.stepAnimGameOver = step + 1;
  } else if (step == BOSS_SCENE_PANEL_STEP) {
    if (bgPanelGameOver.isMuncul == 0) bgPanelGameOver.kontrolPanel(1);
    ship.stepAnimGameOver = BOSS_SCENE_DONE;
  }
  // The scene's strips loop.
  if (currFrame >= maxFrame) currFrame = lastFrame = 0;
  draw();
  const int advance = aturFrameSlow();
  currFrame += advance;
  lastFrame += advance;
}
