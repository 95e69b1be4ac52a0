// What every boar does each frame: the dispatch by kind, the plain walker's
// state machine, hits, status effects, removal, armour loss, its cell, its
// drawing, the mouse on it.
#include <algorithm>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/control/level_timer.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/falling_armour.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/mouse_tester.h"
#include "shell/pending.h"
#include "shell/screen_mode.h"

namespace {

constexpr int kPlainBlowFrame = 19;   // the plain walker's blow
constexpr int kBioCounterCap = 9999999;

// Weapons a boar walks past without a blow.
constexpr int kWalkedPastWeapons[] = {231, 283, 288, 289, 295, 290, 219, 229, 298, 299};

bool walkedPast(const TTrapAnim& t) {
  for (int code : kWalkedPastWeapons)
    if (t.tipe == code) return true;
  // A Carrot Missile flying.
  if (t.tipe == 281 && (t.state == 5 || t.state == 6)) return true;
  // The loaded Rattan Clamp and the Radish Pole at work are told by weapon
  // fields still to come; until then they are struck like any weapon.
  return false;
}

bool boarReaches(int boarColumn, int targetColumn, float boarX, float targetX, float reach) {
  return (targetColumn == boarColumn || targetColumn == boarColumn - 1) && boarX - targetX <= reach;
}

bool inHammerGame() { return currGameMode == MODE_EXTRAGAMES && currModeExtra == MODE_EXTRA_3; }

// The cell a struck weapon or crop stood on is free again.
void freeStruckCell(TWorld& w, int row, int column, int code) {
  if (w.cell(row, column) == code) w.setCell(row, column, 0);
}

// The band k of `lines` with lines[k] < v < lines[k + 1]; `keep` outside or
// on a line.
int bandOf(const int* lines, int bands, float v, int keep) {
  for (int k = 0; k < bands; ++k)
    if (lines[k] < v && v < lines[k + 1]) return k;
  return keep;
}

// The frame drawn: never past the strip, never below 0.
int shownFrame(const TEnemyAnim& e) { return static_cast<int>(std::max(0.0f, std::min(e.currFrame, e.maxFrame - 1))); }

void playBoarSound(int sound, int channel) {
  if (sound && channel) sndPlaySound(sound, channel);
}

}  // namespace

void TEnemyAnim::update() {
  if ((newItem.isAdaNewItem == 1 && newItem.isDraw == 1) || bgStatistik.isMuncul == 1) {
    draw();
    return;
  }
  const bool mania = currGameMode == MODE_BOARMANIA;
  switch (tipe) {
    case 311: update_musuh_1(); break;
    case 321: update_musuh_2(); break;
    case 313: mania ? update_musuh_3a_BM() : update_musuh_3a(); break;
    case 331: update_musuh_4a(); break;
    case 332: update_musuh_4b(); break;
    case 334: update_musuh_5a(); break;
    case 333:
      (currGameMode == MODE_SPECIALGAMES && currModeSpecial == MODE_SPECIAL_7) ? update_musuh_5_SPC7()
                                                                               : update_musuh_5();
      break;
    case 323: update_musuh_6a(); break;
    case 322: update_musuh_6(); break;
    case 341: update_musuh_7a(); break;
    case 381: update_musuh_8a(); break;
    case 382: update_musuh_8b(); break;
    case 361: update_musuh_9a(); break;
    case 362: update_musuh_9b(); break;
    case 371: update_musuh_10a(); break;
    case 372: update_musuh_10b(); break;
    case 375: update_musuh_11a(); break;
    case 376: update_musuh_11b(); break;
    case 378: update_musuh_12a(); break;
    case 379: update_musuh_12b(); break;
    case 383: update_musuh_13a(); break;
    case 384: update_musuh_14a(); break;
    case 385: update_musuh_15a(); break;
    case 386: mania ? update_musuh_16a_BM() : update_musuh_16a(); break;
    case 387: mania ? update_musuh_16b_BM() : update_musuh_16b(); break;
    case 351: update_musuh_17a(); break;
    case 352: update_musuh_17b(); break;
    case 388: update_musuh_18a(); break;
    case 389: update_musuh_18b(); break;
    case 390: update_musuh_19a(); break;
    case 391: update_musuh_19b(); break;
    case 392: update_musuh_20a(); break;
    case 393: update_musuh_21a(); break;
    case 394: update_musuh_22a(); break;
    case 395: update_musuh_23a(); break;
    case 397: update_musuh_24b(); break;
    case BOAR_BOSS: shipEnemyBoss.isPlayAnimGameOver == 1 ? update_musuh_25_GameOverScene() : update_musuh_25a(); break;
    case 326: update_musuh_26a(); break;
    case 327: update_musuh_27a(); break;
    default: break;   // no such kind: nothing to run
  }
}

void TEnemyAnim::update_musuh_1() {
  TWorld& w = *world;
  if (isDraw == 0) {
    currWaktuGame = w.waktuGame;
    return;
  }
  if (currWaktuGame != w.waktuGame) {
    if (delayFrozenCounterTomato > 0) delayFrozenCounterTomato -= 1;
    slowPumkin_CountDown();
    frozenWaterMelon_CountDown();
  }
  if (delayKenaHit > 0) delayKenaHit -= 1;

  if (hp < 1 && state == 8 && stateact != 8) {
    stateact = 8;
    setEnemyStrip(*this, 8);
    currFrame = lastFrame = 0;
  }
  if (hp < 1 && state != 7 && state != 8) {
    state = 7;
    setEnemyStrip(*this, 7);
    currFrame = lastFrame = 0;
    playBoarSound(soundPigDie, sfxkanal1);
  }

  const bool waiting = state == 0 && stateact == ENEMY_ACT_NORMAL;
  const bool dead = state == 7 || state == 8;
  if (!waiting && !dead) {
    if (delayFrozenCounterTomato > 0) {
      if (delayFrozenTimeTomato == ENEMY_BLOWN_AWAY && isFrozenTomato == 0) {
        y -= 40;
        if (y <= 0) {
          hapus();
          return;
        }
      }
    } else {
      walkAndStrike();
    }
  }

  if (isSlowOnion == 1 && state != 0 && state != 4 && state != 5 && state != 6) {
    isSlowOnion = 0;
    slowCurrFrame = 0;
  }

  if (currFrame >= maxFrame - 1) {
    currFrame = std::max(0.0f, maxFrame - 2);
    if (lastFrame >= maxFrame) {
      if (state == 7 || state == 8) {
        cekItemDrop();
        hapus();
        return;
      }
      currFrame = lastFrame = 0;
    }
  }
  if (currFrame == 0) lastFrame = 0;

  if (state == 7 && static_cast<int>(currFrame) == 27) playBoarSound(soundPigfalling, sfxkanal1);

  draw();
  const bool alive = state != 7 && state != 8;
  const bool frozen = delayFrozenCounterTomato > 0 || isFrozenWaterMelon == 1;
  if (!(frozen && alive)) {
    int step = aturFrameSlow();
    currFrame += step;
    lastFrame += step;
  }
  currWaktuGame = w.waktuGame;
}

void TEnemyAnim::walkAndStrike() {
  TWorld& w = *world;
  std::shared_ptr<TTrapAnim> weapon;
  std::shared_ptr<TCatapult> catapult;
  std::shared_ptr<TPlantAnim> crop;
  std::shared_ptr<TDefender> defender;
  if (noKolom >= 3 && noKolom <= 11) {
    for (auto t : w.trapAnim_List) {
      if (t->noBaris != noBaris || t->state == 7 || walkedPast(*t)) continue;
      if (boarReaches(noKolom, t->noKolom, x, t->x, 80)) {
        weapon = t;
        break;
      }
    }
    if (weapon) stateact = ENEMY_ACT_NORMAL;
    if (!weapon && currGameMode == MODE_CATAPULT)
      for (auto c : catapult_List) {
        if (c->noBaris != noBaris || c->state == 7) continue;
        if (boarReaches(noKolom, c->noKolom, x, c->x, 80)) {
          catapult = c;
          break;
        }
      }
  }
  if (!weapon && !catapult && currGameMode != MODE_CATAPULT && noKolom >= 0 && noKolom <= 2)
    for (auto p : w.plantAnim_List) {
      if (p->noBaris != noBaris || p->state == 5) continue;
      if (boarReaches(noKolom, p->noKolom, x, p->x, 60)) {
        crop = p;
        break;
      }
    }
  if (!weapon && !catapult && !crop && noKolom == 0)
    for (auto d : w.defender_List) {
      if (d->noBaris != noBaris || d->state == 7 || d->noKolom != noKolom) continue;
      if (x - d->x <= 60) {
        defender = d;
        break;
      }
    }
  const bool target = weapon || catapult || crop || defender;
  if (target && currFrame >= maxFrame) currFrame = std::max(0.0f, maxFrame - 1);

  if (target && (state == 4 || state == 5) && static_cast<int>(currFrame) == kPlainBlowFrame) {
    bool lands = true;
    if (weapon && slowCurrFrame == 0) {
      if (weapon->isPowerUp == 1 && weapon->hp_powerup > 0) weapon->hp_powerup -= att;
      else weapon->hp -= att;
      if (weapon->hp < 1) {
        // The weapon's own removal comes with the weapon plants.
        w.trapAnim_List.remove(weapon);
        freeStruckCell(w, weapon->noBaris, weapon->noKolom, weapon->tipe);
        weapon->state = 7;
      }
    } else if (catapult && slowCurrFrame == 0) {
      catapult->hp -= att;
      if (catapult->hp < 1) {
        catapult_List.remove(catapult);
        catapult->state = 7;
      }
    } else if (crop) {
      crop->hp -= att;
      if (crop->hp < 1) {
        w.plantAnim_List.remove(crop);
        freeStruckCell(w, crop->noBaris, crop->noKolom, crop->tipe);
      }
    } else if (defender) {
      defender->hp -= att;
      if (defender->hp < 1) w.defender_List.remove(defender);
    } else {
      lands = false;
    }
    if (lands) playBoarSound(soundPigAttackPlant, sfxkanal1);
  }

  const bool wounded = hp < maxhp / 2;
  int next = target ? (wounded ? 5 : 4) : (wounded ? 2 : 1);
  const bool attacking = state == 4 || state == 5, walking = state == 1 || state == 2;
  if (next != state) {
    if ((target && !attacking) || (!target && !walking)) currFrame = lastFrame = 0;
    state = next;
  }
  setEnemyStrip(*this, state);

  if (state == 1 || state == 2) {
    int f = static_cast<int>(currFrame);
    bool step = (f >= 0 && f < 12) || (f >= 18 && f < 25);
    if (step && isFrozenWaterMelon == 0 && slowCurrFrame == 0 && stateact != ENEMY_ACT_RESTING) {
      x -= state == 2 ? vx * 0.9f : vx;
      updateNomorKolom();
    }
  }
}

int TEnemyAnim::aturFrameSlow() {
  if (isSlowOnion == 0 && isSlowPumkin == 0) return 1;
  slowCurrFrame += 0.8f;
  if (slowCurrFrame > 1.0f) {
    slowCurrFrame = 0;
    return 1;
  }
  return 0;
}

void TEnemyAnim::slowPumkin_CountDown() {
  if (delaySlowCounterPumkin <= 0) return;
  delaySlowCounterPumkin -= 1;
  if (delaySlowCounterPumkin <= 0) {
    isSlowPumkin = 0;
    slowCurrFrame = 0;
  }
}

void TEnemyAnim::frozenWaterMelon_CountDown() {
  if (delaySlowCounterWaterMelon <= 0) return;
  delaySlowCounterWaterMelon -= 1;
  if (delaySlowCounterWaterMelon <= 0) isFrozenWaterMelon = 0;
}

void TEnemyAnim::cekItemDrop() {
  if (itemDrop <= 0) return;
  TItemDrop::Generate(noKolom, noBaris, itemDrop);
  itemDrop = 0;
}

void TEnemyAnim::kena(int kind) {
  if (kind == 0 || kind == 1) {
    int sound = soundBeatPig;
    for (const auto& h : kEnemyHitSounds)
      if (h.code == tipe) sound = assetSlotValue(std::string(h.slot));
    playBoarSound(sound, sfxkanal2);
  }
  if ((kind == 0 || kind == 2) && delayKenaHit <= 0) delayKenaHit = 4;
  if (tipe == BOAR_BOSS) shipEnemyBoss.barHPBossMuncul(1);
}

void TEnemyAnim::hapus() {
  TWorld& w = *world;
  // Only a boar of the battle list is counted; a second removal counts nothing.
  if (!w.enemyAnim_List.contains(this)) return;
  stopKanalSFX();
  --totalEnemyLeft;
  if (isTutorActive != 1) {
    if (inHammerGame()) {
      ++totalEnemyKilled;
    } else if (currGameMode != MODE_BOARMANIA) {
      ++totalEnemyKilled;
      tambahBioCounter();
    }
  }
  if (currGameMode == MODE_BATTLE && currLevel == 1 && currSublevel == 2 && tutorStep == 3) {
    isTutorActive = 1;
    isTutorActionAllowed(-1, noBaris, tipe);
  }
  if (currGameMode == MODE_BATTLE && currLevel == 1 && currSublevel == 3 && tutorStep == 1)
    triggerTutorStep(-1, -1, 711);
  if (inHammerGame() && tutorStep == 3) triggerTutorStep(-1, -1, 689);

  lastRemovedEnemyTipe = tipe;
  w.enemyAnim_List.remove(this);

  if (currGameMode == MODE_BOARMANIA && totalEnemyLeft < 1 && w.enemyAnim_List.empty() && w.btnBoar_List.empty() &&
      !w.plantAnim_List.empty()) {
    isBattleStop = 1;
    if (bgPanelGameOver.isMuncul == 0) bgPanelGameOver.kontrolPanel(1);
  }

  TTimerGame& timer = w.timerGame;
  if (timer.isTimerPPU_On == 1 && timer.timerPPU_counter <= -25) {
    bool yeti = false, other = false;
    for (auto e : w.enemyAnim_List) (e->tipe == BOAR_YETI ? yeti : other) = true;
    // Only a Yeti left alone is on the clock.
    if (yeti && !other) timer.timerPPU_counter = timer.timerPPU_time;
  }
}

void TEnemyAnim::tambahBioCounter() {
  if (tipe == 398 || tipe == 326 || tipe == 327) return;
  int entry = getNoIndex(tipe) - 1;
  if (entry < 0 || entry >= 24) return;
  int value = guardedValue(arrBioCounter_Enemy[entry]);
  setGuarded(arrBioCounter_Enemy[entry], std::min(kBioCounterCap, value + 1));
}

void TEnemyAnim::gantiJenis(int newKind, int newState) {
  stopKanalSFX();
  imageFrozen = sharedFrozenPicture();
  state = newState;
  const int oldKind = tipe;
  if (enemyKindOf(newKind)) ImageKontrolMusuh(newKind, AssetAction::Load);
  tipe = newKind;
  if (noBaris >= 0 && noBaris < GRID_ROWS) y = world->arrRowY[noBaris] - 15.0f + 118.0f;
  fillEnemyStrips(*this);
  setEnemyStrip(*this, state);
  auto stats = loadFileSetting(getName(newKind));
  maxhp = stats->maxhp;
  att = stats->att;
  vx = stats->vx;
  if (newKind == 323) TAnimAtributEnemy::Generate(x, y, "MUSUH_6_TAMENG_LEPAS");
  if (newKind == 331 && oldKind != 333) TAnimAtributEnemy::Generate(x, y, "MUSUH_4_TOPI_LEPAS");
  if (newKind == 388) imageFrozen = assetSlotValue("animMusuh_18_Frozen_1");
  if (newKind == 390) updateNomorKolom();
  if (state != 7 && newKind != 378 && newKind != 388) hp = maxhp;
  hp = std::min(hp, maxhp);
}

void TEnemyAnim::updateNomorKolom() {
  noKolom = bandOf(world->arrColX, GRID_COLS, x, noKolom);
  if (delayFrozenTimeTomato == ENEMY_AT_FARMHOUSE) {
    if (x < xBGBattleLeft + 100 && shipEnemyBoss.isPlayAnimGameOver == 0) {
      delayFrozenCounterTomato = 1000;
      hapus();
    }
    return;
  }
  if (x < xBGBattle - (isWideScreen ? 25 : 45)) {
    if (currGameMode == MODE_BOARMANIA) {
      hapus();
    } else {
      delayFrozenTimeTomato = ENEMY_AT_FARMHOUSE;
      startLoseSequence();
    }
  }
}

void TEnemyAnim::updateNomorBaris() {
  noBaris = bandOf(world->arrRowY, GRID_ROWS, y, noBaris);
}

void TEnemyAnim::draw() {
  if (isDraw == 0) return;
  struct Lift {
    int code;
    float dx, dy;
  };
  // Kinds whose walk strip is re-pinned every frame.
  static constexpr Lift kLifted[] = {{382, -20, -10}, {362, -30, 0}, {372, -21, 0}};
  for (const Lift& l : kLifted)
    if (tipe == l.code && imageBank[1])
      imgSetHandle(imageBank[1], imgWidth(imageBank[1]) / 2.0f + l.dx, imgHeight(imageBank[1]) + l.dy);
  if (tipe == 362 && y > 0 && noBaris >= 0 && noBaris < GRID_ROWS) {
    int shadow = assetSlotValue("animMusuh_9b_Shadow");
    if (shadow) {
      imgSetHandle(shadow, imgWidth(shadow) / 2.0f, static_cast<float>(imgHeight(shadow)));
      gfxDrawImage(shadow, x + 14, world->arrRowY[noBaris] + 99.0f);
    }
  }
  const bool alive = state != 7 && state != 8;
  if (!alive) {
    isSlowPumkin = 0;
    isFrozenWaterMelon = 0;
  }
  gfxSetColor(255, 255, 255);
  if (alive) {
    if (delayFrozenCounterTomato > 0 && isFrozenTomato == 1) gfxSetColor(255, 0, 0);
    if (isSlowOnion == 1) gfxSetColor(255, 237, 153);
    if (isSlowPumkin == 1) gfxSetColor(43, 208, 255);
  }
  const bool flash = delayKenaHit > 0 && tipe != 392 && state != 8;
  auto flashAgain = [&](int img, float fx, float fy, int frame) {
    gfxSetAlpha(0.5f);
    gfxSetBlend(BLEND_LIGHT);
    gfxDrawImage(img, fx, fy, frame);
    gfxSetAlpha(1.0f);
    gfxSetBlend(BLEND_ALPHA);
  };
  if (isFrozenWaterMelon == 1 && alive) {
    gfxDrawImage(imageFrozen, xFrozen, yFrozen, 0);
    if (flash) flashAgain(imageFrozen, xFrozen, yFrozen, 0);
  } else {
    if (tipe == 383) gfxSetRotation(currRotationGelinding);
    if (tipe == 392) gfxSetAlpha(transparanLevel);
    int frame = shownFrame(*this);
    gfxDrawImage(image, x, y, frame);
    if (tipe == 393 && !alive && ledakMerahCounter < 1) {
      gfxSetColor(255, 0, 0);
      gfxSetAlpha(ledakMerahCounter);
      gfxDrawImage(image, x, y, frame);
    }
    gfxSetRotation(0);
    gfxSetColor(255, 255, 255);
    gfxSetAlpha(1.0f);
    gfxSetBlend(BLEND_ALPHA);
    if (flash) {
      if (tipe == 383) gfxSetRotation(currRotationGelinding);
      flashAgain(image, x, y, frame);
      gfxSetRotation(0);
    }
  }
  gfxSetColor(255, 255, 255);
  if (isTipeBaru == 1) showToolTip(x - imgWidth(image) / 2.0f, y - imgHeight(image) / 3.0f, "", tipe);
}

void TEnemyAnim::showToolTip(float tx, float ty, const std::string& suffix, int kind) {
  const EnemyKindInfo* k = enemyKindOf(kind);
  std::string text = std::string(k ? k->displayName : "") + " " + suffix;
  gfxSetColor(255, 255, 255);
  gfxDrawRect(tx + 17, ty + 11, static_cast<float>(gfxTextWidth(text)), static_cast<float>(gfxTextHeight(text)));
  gfxSetColor(0, 0, 0);
  gfxDrawText(text, tx + 20, ty + 12);
  gfxSetColor(255, 255, 255);
}

void TEnemyAnim::cekMouseEvent(const TMouseTester& probe) {
  if (featureBioBookUnlocked != MARK_FEATURE_BIOBOOK) return;
  int frame = shownFrame(*this);
  if (!probe.hits(image, x, y, frame)) {
    isDiklik = 0;
    return;
  }
  if (isTipeBaru == 0) showToolTip(probe.x, probe.y, "", tipe);
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    playBoarSound(soundTake, sfxChannelCommon);
    PENDING("bio book: the boar's page");
  }
}

void TEnemyAnim::cekMouseEvent2(const TMouseTester& probe) {
  int frame = shownFrame(*this);
  if (hp > 0 && probe.hits(image, x, y, frame)) {
    farmerAnim.tipeBag = 689;
    cursorObjek.setCursor(689);
    isDiklik = 1;
  } else {
    isDiklik = 0;
  }
}
