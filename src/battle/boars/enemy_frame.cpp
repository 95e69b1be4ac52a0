// What every boar does each frame: the dispatch by its row's behaviour, the
// walker's state machine, hits, status effects, removal, armour loss, its
// cell, its drawing, the mouse on it.
#include <algorithm>
#include <cstddef>
#include <iterator>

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
#include "battle/panels/weapon_choice.h"
#include "battle/plants/falling_armour.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/flow.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/grid.h"
#include "shell/lit_again.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"

namespace {

constexpr int kBioCounterCap = 9999999;

// Weapons a boar walks past without a blow (Prickly Grass apart: some kinds strike it).
constexpr int kWalkedPastWeapons[] = {231, 283, 289, 295, 290, 219, 229, 298, 299};

// The band k of `lines` with lines[k] < v < lines[k + 1]; `keep` outside or
// on a line.
int bandOf(const int* lines, int bands, float v, int keep) {
  // Value strictly between two lines picks the band, so a value exactly on a line keeps `keep`.
  // Example: lines {0, 100, 200} with bands 2 gives 1 for 150 and `keep` for 100. lines[bands] is
  // read, so `lines` needs bands + 1 entries.
  for (int k = 0; k < bands; ++k)
    if (lines[k] < v && v < lines[k + 1]) return k;
  return keep;
}

// The frame drawn: never past the strip, never below 0.
int shownFrame(const TEnemyAnim& e) { return static_cast<int>(std::max(0.0f, std::min(e.currFrame, e.maxFrame - 1))); }

// A zero sound or a zero channel plays nothing, so a caller passes 0 as the sound to strike in
// silence, as escortBlast does.
void playBoarSound(int sound, int channel) {
  if (sound && channel) sndPlaySound(sound, channel);
}

// stateact of a Treasure Boar while its treasure strip plays.
constexpr int kTreasureDropping = 3760;

// The boar moves only on these frames of its walk strip and stands on the rest. Example: Long
// moves on frames 0 to 11 and 18 to 24, and pauses on 12 to 17.
bool onWalkFrame(BoarWalkFrames frames, int f) {
  switch (frames) {
    case BoarWalkFrames::Long: return (f >= 0 && f < 12) || (f >= 18 && f < 25);
    case BoarWalkFrames::Short: return (f >= 0 && f < 7) || (f >= 13 && f < 18);
    case BoarWalkFrames::Hammer: return f >= 12 && f <= 30;
  }
  return false;
}
// The Invisible Boar creeps on while it strikes.
bool onCreepFrame(int f) { return onWalkFrame(BoarWalkFrames::Long, f) || (f >= 36 && f < 48) || (f >= 53 && f < 60); }

// State 5 is the wounded attack strip, whose blow can fall on another frame than the healthy
// one's.
int blowFrameOf(const BoarWalkerKind& k, int state) { return state == 5 ? k.woundedBlowFrame : k.blowFrame; }

// Reaches are pixel distances, one for each kind of target; cropColumns is the last column in
// which crops are looked for.
struct BoarStrikeRules {
  int weaponReach, cropColumns, cropReach, defenderReach;
  bool traps, prickly;   // strikes the armed Rattan Clamp / Prickly Grass
};
// `blast`: the escort's explosion, which reaches the traps the walk skips.
BoarStrikeRules strikeRules(const BoarWalkerKind& k, bool blast) {
  // A blast strikes the armed clamp, and whatever strikes the clamp also strikes Prickly Grass.
  const bool traps = blast || (k.flags & WALKER_STRIKES_TRAPS) != 0;
  return {k.weaponReach, k.cropColumns, k.cropReach, k.defenderReach, traps,
          traps || (k.flags & WALKER_STRIKES_PRICKLY) != 0};
}

// At most one member is set, since findBoarTarget returns on its first match.
struct BoarTarget {
  std::shared_ptr<TTrapAnim> weapon;
  std::shared_ptr<TCatapult> catapult;
  std::shared_ptr<TPlantAnim> crop;
  std::shared_ptr<TDefender> defender;
  bool any() const { return weapon || catapult || crop || defender; }
};

// True means the boar ignores this weapon. Prickly Grass and the armed clamp are decided by the
// rules; the rest are decided by the weapon alone.
bool walkedPast(const TTrapAnim& t, const BoarStrikeRules& r) {
  if (t.tipe == WEAPON_PRICKLY_GRASS) return !r.prickly;
  for (int code : kWalkedPastWeapons)
    if (t.tipe == code) return true;
  // A Carrot Missile flying.
  if (t.tipe == WEAPON_CARROT && (t.state == 5 || t.state == 6)) return true;
  // The Rattan Clamp armed: loaded, idle and open on its last frame.
  if (t.tipe == WEAPON_RATTAN_TRAP && t.loadingCounter <= 0 && t.state == 0 && t.maxFrame > 0 && t.currFrame >= t.maxFrame - 1)
    return !r.traps;
  // The Radish Pole at work.
  if (t.tipe == WEAPON_RADISH && t.stateact >= 2521 && t.stateact <= 2526) return true;
  return false;
}

// The target must stand in the boar's column or the one to its left, and at most `reach` pixels
// behind the boar. Example: boar at x 500 in column 3, target in column 2 at x 430, reach 80: 70
// <= 80, so it reaches.
bool boarReaches(int boarColumn, int targetColumn, float boarX, float targetX, float reach) {
  return (targetColumn == boarColumn || targetColumn == boarColumn - 1) && boarX - targetX <= reach;
}

// The first target in reach: weapons, catapults, crops, defenders.
BoarTarget findBoarTarget(const TEnemyAnim& e, const BoarStrikeRules& r) {
  // The search runs in a fixed order of weapons, catapults, crops and defenders, so a weapon in
  // reach always wins over a crop in reach.
  TWorld& w = *e.world;
  BoarTarget t;
  const auto reach = [&](int column, float tx, int distance) {
    return boarReaches(e.noKolom, column, e.x, tx, static_cast<float>(distance));
  };
  // The world's weapons stand in its columns; the Car Boar keeps the
  // battle's window.
  const WorldRules& window = e.tipe == BOAR_CAR ? kBattleRules : w.rules;
  const int firstColumn = window.firstWeaponColumn, lastColumn = window.lastWeaponColumn;
  const auto passes = [&](const TTrapAnim& p) {
    return w.scene ? w.scene->boarPassesOver(e, p, walkedPast(p, r)) : walkedPast(p, r);
  };
  // Weapons and catapults are looked for only while the boar is inside the weapon columns.
  if (e.noKolom >= firstColumn && e.noKolom <= lastColumn) {
    for (auto p : w.trapAnim_List)
      if (p->noBaris == e.noBaris && p->state != 7 && !passes(*p) && reach(p->noKolom, p->x, r.weaponReach)) {
        t.weapon = p;
        return t;
      }
    // catapult_List is global, not the world's, and is searched only in catapult mode.
    if (currGameMode == MODE_CATAPULT)
      for (auto c : catapult_List)
        if (c->noBaris == e.noBaris && c->state != 7 && reach(c->noKolom, c->x, r.weaponReach)) {
          t.catapult = c;
          return t;
        }
  }
  // Crops are never targets in catapult mode, and only from column 0 to cropColumns.
  if (currGameMode != MODE_CATAPULT && e.noKolom >= 0 && e.noKolom <= r.cropColumns)
    for (auto p : w.plantAnim_List)
      if (p->noBaris == e.noBaris && p->state != 5 && reach(p->noKolom, p->x, r.cropReach)) {
        t.crop = p;
        return t;
      }
  // Defenders are looked for only from column 0 and in the same column. The distance is checked on
  // one side only.
  if (e.noKolom == 0)
    for (auto d : w.defender_List)
      if (d->noBaris == e.noBaris && d->state != 7 && d->noKolom == e.noKolom && e.x - d->x <= r.defenderReach) {
        t.defender = d;
        return t;
      }
  return t;
}

// The blow lands; weapons and catapults only when the boar is not mid-slow.
void strikeBoarTarget(TEnemyAnim& e, const BoarTarget& t, int sound) {
  // The blow's strength is e.att. The sound plays only after a blow has landed, so a slowed boar's
  // skipped blow at a weapon or catapult is silent too.
  TWorld& w = *e.world;
  if (t.weapon) {
    if (e.slowCurrFrame != 0) return;
    if (w.scene) w.scene->boarStrikesWeapon(e, *t.weapon);
    else boarStrikesWeapon(*t.weapon, e.att);
  } else if (t.catapult) {
    if (e.slowCurrFrame != 0) return;
    t.catapult->hp -= e.att;
    if (t.catapult->hp < 1) {
      // The catapult leaves the list, and state 7 keeps it out of later searches while `t` still
      // holds it.
      catapult_List.remove(t.catapult);
      t.catapult->state = 7;
    }
  } else if (t.crop) {
    // The crop's own removal takes its balloon and, in boar mania, leaves
    // its drop.
    t.crop->hp -= e.att;
    t.crop->kena();
    if (t.crop->hp < 1) t.crop->hapus();
  } else if (t.defender) {
    t.defender->hp -= e.att;
    t.defender->kena();
    // A defender at no health is only taken off the world's list.
    if (t.defender->hp < 1) w.defender_List.remove(t.defender);
  } else {
    return;
  }
  playBoarSound(sound, e.sfxkanal1);
}

// A strip outside the kind's slots, at the feet like the others.
void showLooseStrip(TEnemyAnim& e, const char* key, int frames) {
  // A missing slot gives image 0: the handle is left alone and the boar draws with no picture.
  int img = assetSlotValue(key);
  if (img) imgSetHandle(img, imgWidth(img) / 2.0f, static_cast<float>(imgHeight(img)));
  e.image = img;
  e.maxFrame = static_cast<float>(frames);
}

// The plain surfboard's rest strip follows its health. Example: maxhp 101 gives a threshold of 50,
// so hp 50 shows Idle_1 and hp 49 shows Idle_2.
void showRestingStrip(TEnemyAnim& e) {
  if (e.tipe == BOAR_SURFBOARD_PLAIN)
    showLooseStrip(e, e.hp >= e.maxhp / 2 ? "animMusuh_19a_Idle_1" : "animMusuh_19a_Idle_2", 20);
  else setEnemyStrip(e, 0);
}

// 0 when the kind is unknown.
int plainFormOf(int code) {
  const BoarKind* k = boarKindOf(code);
  return k ? k->plainForm : 0;
}

// The armour is gone: the plain form, or first the treasure strip.
void shedArmour(TEnemyAnim& e, bool near) {
  // The Treasure Boar keeps its kind until its strip ends; walkerFrame then calls dropTreasure.
  // `near` picks the attacking (6, 4) or walking (3, 1) state.
  if (e.tipe == BOAR_TREASURE) {
    e.state = near ? 6 : 3;
    e.stateact = kTreasureDropping;
    showLooseStrip(e, near ? "animMusuh_11b_Attack_Drop" : "animMusuh_11b_Walk_Drop", 18);
    e.currFrame = e.lastFrame = 0;
    return;
  }
  e.gantiJenis(plainFormOf(e.tipe), near ? 4 : 1);
}

void dropTreasure(TEnemyAnim& e) {
  // State 6 means the treasure was dropped at a target, so the plain form starts in its attack
  // state.
  const bool attacking = e.state == 6;
  e.stateact = ENEMY_ACT_NORMAL;
  e.gantiJenis(plainFormOf(BOAR_TREASURE), attacking ? 4 : 1);
  if (attacking) e.x -= 1;
  // The drop comes after the change of kind and before the disappearing sound.
  e.cekItemDrop();
  playBoarSound(assetSlotValue("treasureDisapear"), e.sfxkanal1);
}

void startCarWreck(TEnemyAnim& e) {
  // The red flash grows from 0 in walkerFrame by 0.1 a frame, so the wreck strip is shown after
  // ten frames.
  e.ledakMerahCounter = 0;
  e.stopKanalSFX();
}

void startDeath(TEnemyAnim& e, const BoarWalkerKind& k) {
  // An armoured kind dies as its plain form in state 7. Any other kind takes state 7 itself, and
  // the car then waits for its red flash before it gets a strip.
  if (k.flags & WALKER_ARMOURED) {
    // The plain form dies; a treasure still carried falls first.
    if (e.tipe == BOAR_TREASURE) {
      e.stopKanalSFX();
      e.cekItemDrop();
    }
    e.stateact = ENEMY_ACT_NORMAL;
    e.gantiJenis(plainFormOf(e.tipe), 7);
    e.currFrame = e.lastFrame = 0;
    playBoarSound(soundPigDie, e.sfxkanal1);
    return;
  }
  if (k.flags & WALKER_HUSHED_AT_DEATH) e.stopKanalSFX();
  e.state = 7;
  if (e.tipe == BOAR_CAR) {
    startCarWreck(e);
    return;
  }
  setEnemyStrip(e, 7);
  e.currFrame = e.lastFrame = 0;
  if (k.cry == BoarDeathCry::PigDie) playBoarSound(soundPigDie, e.sfxkanal1);
  if (k.cry == BoarDeathCry::AlgojoDie) playBoarSound(assetSlotValue("algojoDie"), e.sfxkanal1);
}

// The fuse is out: the explosion strip, a blow of 45 at what stands near.
void escortBlast(TEnemyAnim& e, const BoarWalkerKind& k) {
  // Called every frame once the fuse is out; only the first call sets the strip and rewinds it.
  if (e.state != 6) {
    e.state = 6;
    setEnemyStrip(e, 6);
    e.currFrame = e.lastFrame = 0;
  }
  const int f = static_cast<int>(e.currFrame);
  if (f == 8) playBoarSound(assetSlotValue("bommberExplode"), e.sfxkanal1);
  if (f == 17) {
    // The blow is struck on frame 17, with the trap-reaching rules.
    BoarTarget t = findBoarTarget(e, strikeRules(k, true));
    if (t.any()) {
      // The blast's blow replaces the boar's own strength, and sound 0 keeps the strike silent.
      e.att = 45;
      strikeBoarTarget(e, t, 0);
    }
  }
}

// True when the weapon choice panel is hidden and the battle is neither stopped nor preparing.
bool invisibleMaySound() { return bgPanelPilihSenjata.isMuncul != 1 && isBattleStop == 0 && isBattlePrepare == 0; }

// Seen at half for a moment, then gone for delayTransparanTime game seconds.
void fadeInvisible(TEnemyAnim& e) {
  // A dying boar grows fully visible at 0.05 a frame, 20 frames from nothing, and replays its
  // sound whenever the channel falls idle.
  if (e.state == 7 || e.state == 8) {
    if (e.transparanLevel < 1.0f) {
      e.transparanLevel = std::min(1.0f, e.transparanLevel + 0.05f);
      if (e.sfxkanal1 && !sndChannelPlaying(e.sfxkanal1))
        playBoarSound(assetSlotValue("transparanSound"), e.sfxkanal1);
    }
    return;
  }
  // While the battle prepares, the hidden wait is cut short so the boar shows at once.
  if (isBattlePrepare == 1 && e.delayTransparanCounter > 0) e.delayTransparanCounter = 0;
  // The cycle rises to half, then starts the counter and fades back by 0.05 a frame. walkerFrame
  // counts the counter down by game seconds only once the boar is fully hidden.
  if (e.delayTransparanCounter <= 0 && e.transparanLevel < 0.5f) {
    // The demonstration plays on after the battle has stopped.
    if (e.transparanLevel <= 0 && (e.world->rules.underPanels || invisibleMaySound())) playBoarSound(assetSlotValue("transparanSound"), e.sfxkanal1);
    // Capped: ten float steps of 0.05 overshoot half.
    e.transparanLevel = std::min(0.5f, e.transparanLevel + 0.05f);
    if (e.transparanLevel >= 0.5f) e.delayTransparanCounter = e.delayTransparanTime;
  } else if (e.delayTransparanCounter > 0 && e.transparanLevel > 0) {
    e.transparanLevel = std::max(0.0f, e.transparanLevel - 0.05f);
  }
}

// Sounds tied to frames of the attack strip: the car's shock and restart, and the harness's blow.
void attackSounds(TEnemyAnim& e, int f) {
  if (e.tipe == BOAR_CAR) {
    if (f == 2) {
      sndStopChannel(e.sfxkanal1);
      playBoarSound(assetSlotValue("pigShock"), e.sfxkanal1);
    }
    if (f == 175) playBoarSound(assetSlotValue("carStart"), e.sfxkanal1);
  }
  if (e.tipe == BOAR_HARNESS && f == 1) playBoarSound(assetSlotValue("zirahAttack"), e.sfxkanal3);
}

}  // namespace

namespace {

// Each behaviour of kinds/boars.h's BoarAct: its function, and the ones it
// runs in boar mania, in special game 7 and while the boss ship plays its
// game-over scene (null: the usual one).
using BoarBehaviour = void (TEnemyAnim::*)();
// A null member falls back to `usual`; dispatchComplete requires `usual` in every row.
struct BoarDispatch {
  BoarAct act;
  BoarBehaviour usual;
  BoarBehaviour boarMania;
  BoarBehaviour special7;
  BoarBehaviour gameOver;
};
constexpr BoarDispatch kBoarDispatch[] = {
    {BoarAct::Walker, &TEnemyAnim::update_musuh_1, nullptr, nullptr, nullptr},
    {BoarAct::Arrow, &TEnemyAnim::update_musuh_3a, &TEnemyAnim::update_musuh_3a_BM, nullptr, nullptr},
    {BoarAct::SkateBoard, &TEnemyAnim::update_musuh_5, nullptr, &TEnemyAnim::update_musuh_5_SPC7, nullptr},
    {BoarAct::Trident, &TEnemyAnim::update_musuh_7a, nullptr, nullptr, nullptr},
    {BoarAct::Spring, &TEnemyAnim::update_musuh_8b, nullptr, nullptr, nullptr},
    {BoarAct::Parachute, &TEnemyAnim::update_musuh_9b, nullptr, nullptr, nullptr},
    {BoarAct::Rocket, &TEnemyAnim::update_musuh_10b, nullptr, nullptr, nullptr},
    {BoarAct::Rolling, &TEnemyAnim::update_musuh_13a, nullptr, nullptr, nullptr},
    {BoarAct::BoomerangPlain, &TEnemyAnim::update_musuh_16a, &TEnemyAnim::update_musuh_16a_BM, nullptr, nullptr},
    {BoarAct::Boomerang, &TEnemyAnim::update_musuh_16b, &TEnemyAnim::update_musuh_16b_BM, nullptr, nullptr},
    {BoarAct::Stilts, &TEnemyAnim::update_musuh_17b, nullptr, nullptr, nullptr},
    {BoarAct::Surfboard, &TEnemyAnim::update_musuh_19b, nullptr, nullptr, nullptr},
    {BoarAct::Yeti, &TEnemyAnim::update_musuh_22a, nullptr, nullptr, nullptr},
    {BoarAct::Boss, &TEnemyAnim::update_musuh_25a, nullptr, nullptr, &TEnemyAnim::update_musuh_25_GameOverScene},
    {BoarAct::CropThrower, &TEnemyAnim::update_musuh_26a, nullptr, nullptr, nullptr},
    {BoarAct::MissileThrower, &TEnemyAnim::update_musuh_27a, nullptr, nullptr, nullptr},
};
// Every behaviour has its row, in the enum's order, with a function.
constexpr bool dispatchComplete() {
  // The table must hold exactly BoarAct::Count rows, with row i for behaviour i, so update can
  // index it by the behaviour directly.
  if (std::size(kBoarDispatch) != static_cast<size_t>(BoarAct::Count)) return false;
  for (size_t i = 0; i < std::size(kBoarDispatch); ++i)
    if (kBoarDispatch[i].act != static_cast<BoarAct>(i) || !kBoarDispatch[i].usual) return false;
  return true;
}
// Checked when compiling, so a behaviour added to the enum without its row stops the build.
static_assert(dispatchComplete(), "kBoarDispatch: one row per BoarAct, in its order");

}  // namespace

void TEnemyAnim::update() {
  // The demonstration runs inside the reward's panel, in no game mode of its own.
  const WorldRules& rules = world->rules;
  // While the battle shows the new-item or statistics panel, boars are only drawn and neither move
  // nor animate.
  if (!rules.underPanels && ((newItem.isAdaNewItem == 1 && newItem.isDraw == 1) || bgStatistik.isMuncul == 1)) {
    draw();
    return;
  }
  const BoarKind* kind = boarKindOf(tipe);
  if (!kind) return;   // no such kind: nothing to run
  // Indexing is sound because of the static_assert above.
  const BoarDispatch& d = kBoarDispatch[static_cast<size_t>(kind->act)];
  BoarBehaviour run = d.usual;
  // Boar mania is tested first, then special game 7, then the boss's game-over scene; a row has at
  // most the alternatives it lists.
  if (d.boarMania && rules.modePieces && currGameMode == MODE_BOARMANIA) run = d.boarMania;
  else if (d.special7 && rules.modePieces && playingRow().rollsCoconuts) run = d.special7;
  else if (d.gameOver && shipEnemyBoss.isPlayAnimGameOver == 1) run = d.gameOver;
  (this->*run)();
}

void boarStrikesWeapon(TTrapAnim& p, int att) {
  // While the power-up has health left, it takes the whole blow. Example: hp_powerup 10 and att 15
  // leave hp_powerup at -5 and hp unchanged.
  if (p.isPowerUp == 1 && p.hp_powerup > 0) p.hp_powerup -= att;
  else p.hp -= att;
  p.kena();
  // Only the weapon's own health removes it.
  if (p.hp < 1) {
    p.hapus();
    p.state = 7;
  }
}

// Plain walker rules strike neither the armed clamp nor Prickly Grass, so both count as walked
// past here.
bool boarWalksPast(const TTrapAnim& t) { return walkedPast(t, strikeRules(kPlainWalker, false)); }

bool boarTargetNear(const TEnemyAnim& e, const BoarWalkerKind& k) {
  return findBoarTarget(e, strikeRules(k, false)).any();
}

void TEnemyAnim::update_musuh_1() { walkerFrame(boarWalkerOf(tipe)); }

// `act`, when given, replaces walkAndStrike and runs under the same timers, death handling, frame
// stepping and drawing.
void TEnemyAnim::walkerFrame(const BoarWalkerKind& k, void (TEnemyAnim::*act)()) {
  TWorld& w = *world;
  // A hidden boar only keeps its clock current, so the per-second countdowns do not catch up on
  // all the skipped seconds when it shows.
  if (isDraw == 0) {
    currWaktuGame = w.waktuGame;
    return;
  }
  const bool invisible = tipe == BOAR_INVISIBLE, car = tipe == BOAR_CAR;
  // Runs once for each change of the world's game second; the countdowns below are in game
  // seconds.
  if (currWaktuGame != w.waktuGame) {
    if (delayFrozenCounterTomato > 0) delayFrozenCounterTomato -= 1;
    slowPumkin_CountDown();
    frozenWaterMelon_CountDown();
    // The fuse burns by game seconds, so a pause holds it.
    if (tipe == BOAR_ESCORT && explodeCounter > 0) explodeCounter -= 1;
    if (invisible && hp > 0 && transparanLevel <= 0 && delayTransparanCounter > 0) delayTransparanCounter -= 1;
  }
  // Unlike the countdowns above, the hit flash counts frames.
  if (delayKenaHit > 0) delayKenaHit -= 1;

  // State 8 is set elsewhere; stateact 8 marks that its strip has been set, so this runs once.
  if (hp < 1 && state == 8 && stateact != 8) {
    stateact = 8;
    if (k.flags & WALKER_HUSHED_AT_DEATH) stopKanalSFX();
    if (car) {
      startCarWreck(*this);
    } else {
      setEnemyStrip(*this, 8);
      currFrame = lastFrame = 0;
    }
  }
  // A rider at no health rides on until it loses its vehicle.
  const bool vehicle = (k.flags & WALKER_VEHICLE) != 0;
  // A lambda because startDeath below changes the state, and dying must be read again afterwards.
  const auto dying = [&] { return state == 8 || (state == 7 && !vehicle); };
  if (hp < 1 && state != 7 && state != 8 && !vehicle) startDeath(*this, k);

  // State 0 with the resting stateact is still active, so a resting boar keeps checking for
  // targets.
  const bool waiting = state == 0 && stateact == ENEMY_ACT_NORMAL;
  const bool dead = dying();
  if (!waiting && !dead) {
    if (delayFrozenCounterTomato > 0) {
      // Blown away: the boar rises 40 pixels a frame and is removed at the top. Example: y 200 is
      // gone on the fifth frame.
      if (delayFrozenTimeTomato == ENEMY_BLOWN_AWAY && isFrozenTomato == 0) {
        y -= 40;
        if (y <= 0) {
          hapus();
          return;
        }
      }
    } else if (act) {
      (this->*act)();
    } else {
      walkAndStrike(k);
    }
  }
  if (invisible) fadeInvisible(*this);
  // Until the red flash has grown the wrecked car holds its last picture.
  const bool flashing = car && (state == 7 || state == 8) && ledakMerahCounter < 1;
  // After ten frames the counter passes 1. It is then set to 25, so `flashing` stays false and the
  // wreck strip runs.
  if (flashing) {
    ledakMerahCounter += 0.1f;
    if (ledakMerahCounter >= 1) {
      ledakMerahCounter = 25;
      setEnemyStrip(*this, state);
      currFrame = lastFrame = 0;
      playBoarSound(assetSlotValue("carExplode"), sfxkanal1);
    }
  }

  // The onion's slow ends once the boar leaves states 0, 4, 5 and 6.
  if (isSlowOnion == 1 && state != 0 && state != 4 && state != 5 && state != 6) {
    isSlowOnion = 0;
    slowCurrFrame = 0;
  }

  // currFrame is held back from the last frame while lastFrame counts on. Example: maxFrame 20
  // pulls frame 19 back to 18, and the cycle ends once lastFrame reaches 20.
  if (!flashing && currFrame >= maxFrame - 1) {
    currFrame = std::max(0.0f, maxFrame - 2);
    if (lastFrame >= maxFrame) {
      // The escort's blast in state 6 ends like a death.
      if (dying() || (tipe == BOAR_ESCORT && state == 6)) {
        cekItemDrop();
        if (w.scene && w.scene->boarDeathEnded(*this)) {
          // Restarted by its scene, or lying on its last frame until a replay.
          if (dying()) currFrame = std::max(0.0f, maxFrame - 1);
          draw();
          currWaktuGame = w.waktuGame;
          return;
        }
        hapus();
        return;
      }
      currFrame = lastFrame = 0;
      // The scene learns that a walk (false) or an attack (true) cycle ended.
      if (w.scene && state >= 1 && state <= 6) w.scene->boarCycleEnded(*this, state >= 4);
      if (stateact == kTreasureDropping) {
        dropTreasure(*this);
      } else if (state >= 4 && state <= 6) {
        // A resting kind rests for tembakTime steps after each full attack cycle; walkAndStrike
        // spends them.
        if ((k.flags & WALKER_RESTS) && tembakCounter <= 0) tembakCounter = tembakTime;
        if (car && isNabrak == 1) isNabrak = 0;   // the one stall is over
      }
    }
  }
  // Keeps lastFrame in step with a frame that has been rewound elsewhere.
  if (currFrame == 0) lastFrame = 0;

  const int f = static_cast<int>(currFrame);
  // A fallFrame of 0 means no falling sound.
  if (state == 7 && k.fallFrame > 0 && f == k.fallFrame) playBoarSound(soundPigfalling, sfxkanal1);
  if (tipe == BOAR_HARNESS && (state == 7 || state == 8) && f == 25)
    playBoarSound(assetSlotValue("zirahDeath"), sfxkanal1);

  draw();
  const bool alive = !dying();
  const bool frozen = delayFrozenCounterTomato > 0 || isFrozenWaterMelon == 1;
  // A frozen live boar and a flashing car keep their frame. aturFrameSlow gives 0 or 1, and
  // double-speed kinds double it while walking or attacking.
  if (!(frozen && alive) && !flashing) {
    int step = (k.flags & WALKER_STEADY_PACE) ? 1 : aturFrameSlow();
    if ((k.flags & WALKER_DOUBLE_SPEED) && state >= 1 && state <= 6) step *= 2;
    currFrame += step;
    lastFrame += step;
  }
  currWaktuGame = w.waktuGame;
}

void TEnemyAnim::walkAndStrike(const BoarWalkerKind& k) {
  if (tipe == BOAR_ESCORT) {
    // Once the fuse is out, the blast replaces the walk, the search and the blow.
    if (explodeCounter < 1) {
      escortBlast(*this, k);
      return;
    }
    // The escort's call, every tembakTime frames while its fuse burns.
    tembakCounter += 1;
    if (tembakCounter >= tembakTime) {
      tembakCounter = 0;
      playBoarSound(assetSlotValue("bomberComein"), sfxkanal1);
    }
  }
  if (stateact == kTreasureDropping) return;   // the treasure strip plays out
  const bool car = tipe == BOAR_CAR, stalled = car && isNabrak == 1;

  BoarTarget target;
  // A stalled car looks for no target but still counts as near, so it takes its attack strip.
  if (!stalled) target = findBoarTarget(*this, strikeRules(k, false));
  // A weapon in reach ends a rest.
  if (target.weapon) stateact = ENEMY_ACT_NORMAL;

  if (k.flags & WALKER_RESTS) {
    // Stands in state 0 for one frame per remaining count while a target is in reach; with no
    // target the count is dropped.
    if (target.any() && tembakCounter > 0) {
      state = 0;
      stateact = ENEMY_ACT_RESTING;
      tembakCounter -= 1;
      showRestingStrip(*this);
      return;
    }
    if (!target.any()) {
      tembakCounter = 0;
      stateact = ENEMY_ACT_NORMAL;
    }
  }
  const bool near = target.any() || stalled;
  // Keeps the frame inside the strip when a target appears.
  if (target.any() && currFrame >= maxFrame) currFrame = std::max(0.0f, maxFrame - 1);

  const bool attacking = state >= 4 && state <= 6, walking = state >= 1 && state <= 3;
  const int f = static_cast<int>(currFrame);
  // The blow lands only on the kind's blow frame of an attack state. The plain surfboard holds its
  // blow while it still has rest to spend.
  if (target.any() && attacking && f == blowFrameOf(k, state) && !(tipe == BOAR_SURFBOARD_PLAIN && tembakCounter > 0)) {
    int sound = tipe == BOAR_SLEDGE_HAMMER ? assetSlotValue("algojoHit") : soundPigAttackPlant;
    strikeBoarTarget(*this, target, sound);
  }
  if (attacking) attackSounds(*this, f);

  // The state: armour bands, or health with a target or without.
  int next = state;
  if (k.flags & WALKER_ARMOURED) {
    // At zero health the armour is not shed; startDeath has already handled the boar.
    if (hp > 0 && hp <= awalhp) {
      shedArmour(*this, near);
      return;
    }
    // The band is a third of the health above awalhp. Example: maxhp 100 and awalhp 40 give s 20,
    // so hp 85 is band 0, hp 70 is band 1 and hp 50 is band 2.
    const int s = (maxhp - awalhp) / 3;
    const int band = hp >= maxhp - s ? 0 : hp >= maxhp - 2 * s ? 1 : 2;
    next = (near ? 4 : 1) + band;
  } else if ((k.flags & WALKER_STRIPS_RUN_OUT) && attacking && currFrame > 1) {
    // Chosen again only as the strip starts over (it has moved on a frame
    // by the next update).
    next = state;
  } else {
    // Example: maxhp 100 and hp 50 count as wounded only with WALKER_WOUNDED_AT_HALF.
    const bool wounded = (k.flags & WALKER_WOUNDED_AT_HALF) ? hp <= maxhp / 2 : hp < maxhp / 2;
    next = near ? (wounded ? 5 : 4) : (wounded ? 2 : 1);
    // A kind with one walk or one attack strip keeps it when wounded.
    if (wounded && maxFrameBank[next] == 0) next -= 1;
  }
  if (next != state) {
    const bool toAttack = next >= 4 && next <= 6;
    // The frame is rewound only when the boar moves between the walk group and the attack group. A
    // band change inside a group keeps its frame.
    if ((toAttack && !attacking) || (!toAttack && !walking)) currFrame = lastFrame = 0;
    state = next;
  }
  setEnemyStrip(*this, state);

  // slowCurrFrame is non-zero on the skipped frames of a slowed boar, so it neither moves nor
  // strikes on them.
  const bool frozenOrSlowed = isFrozenWaterMelon != 0 || slowCurrFrame != 0 || stateact == ENEMY_ACT_RESTING;
  if (frozenOrSlowed) return;
  const int g = static_cast<int>(currFrame);
  if (car) {
    // The car moves vx on every frame of states 1 and 2, and not at all in state 3.
    if (state == 1 || state == 2) {
      x -= vx;
      updateNomorKolom();
      if (hp > 0 && sfxkanal3 && !sndChannelPlaying(sfxkanal3)) playBoarSound(assetSlotValue("carMove"), sfxkanal3);
    }
    return;
  }
  if (state >= 1 && state <= 3) {
    const bool wounded = state == 2 && !(k.flags & WALKER_ARMOURED);
    // Armoured kinds use state 2 as an armour band, not as the wounded walk.
    if (!onWalkFrame(wounded ? k.woundedWalkFrames : k.walkFrames, g)) return;
    x -= wounded ? vx * k.woundedStep : vx;
    updateNomorKolom();
    if (tipe == BOAR_HARNESS && (g == 9 || g == 24)) playBoarSound(assetSlotValue("zirahCome"), sfxkanal1);
    // hookStates is a bit mask indexed by state. The tutorial step fires in the first three
    // columns, once the boar is at least 30 pixels left of its column's right line.
    if (world->rules.counts && (k.hookStates & (1u << state)) && noKolom < 3 && noKolom >= 0 &&
        x <= static_cast<float>(world->arrColX[noKolom + 1]) - 30)
      triggerTutorStep(-1, -1, tipe);
  } else if (state == 4 && tipe == BOAR_INVISIBLE && onCreepFrame(g)) {
    x -= vx;
    updateNomorKolom();
  }
}

// While slowed, 0.8 is added each call and a step is given only above 1. Example: 0.8 gives no
// step, 1.6 gives a step and resets, so the boar runs at half speed.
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
  // Counted in game seconds by walkerFrame. At zero, the pumpkin's slow and its partial step are
  // cleared.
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
  // The demonstration leaves nothing to pick up.
  if (!world->rules.drops) itemDrop = 0;
  // itemDrop is cleared after the drop, so a second call drops nothing.
  if (itemDrop <= 0) return;
  TItemDrop::Generate(noKolom, noBaris, itemDrop);
  itemDrop = 0;
}

void TEnemyAnim::kena(int kind) {
  // kind 0 gives sound and flash, kind 1 sound only, kind 2 flash only. A running flash is not
  // restarted.
  if (kind == 0 || kind == 1) {
    const BoarKind* k = boarKindOf(tipe);
    // The kind's own hit sound, or the common beat sound for an unknown kind.
    playBoarSound(k ? assetSlotValue(std::string(k->hitSound)) : soundBeatPig, sfxkanal2);
  }
  if ((kind == 0 || kind == 2) && delayKenaHit <= 0) delayKenaHit = 4;
  if (tipe == BOAR_BOSS) shipEnemyBoss.barHPBossMuncul(1);
}

void TEnemyAnim::hapus() {
  TWorld& w = *world;
  // A demonstration boar counts toward nothing of the level.
  if (!w.rules.counts) {
    stopKanalSFX();
    w.enemyAnim_List.remove(this);
    return;
  }
  // Only a boar of the battle list is counted; a second removal counts nothing.
  if (!w.enemyAnim_List.contains(this)) return;
  stopKanalSFX();
  --totalEnemyLeft;
  // During the tutorial no kill is counted. The hammer game counts kills without bio entries, and
  // boar mania counts neither.
  if (isTutorActive != 1) {
    if (playingRow().piece == gamerules::Piece::HAMMER) {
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
  if (playingRow().piece == gamerules::Piece::HAMMER && tutorStep == 3) triggerTutorStep(-1, -1, 689);

  lastRemovedEnemyTipe = tipe;
  w.enemyAnim_List.remove(this);

  // Boar mania ends when no boars are left or waiting while crops still stand.
  if (currGameMode == MODE_BOARMANIA && totalEnemyLeft < 1 && w.enemyAnim_List.empty() && w.btnBoar_List.empty() &&
      !w.plantAnim_List.empty()) {
    isBattleStop = 1;
    if (bgPanelGameOver.isMuncul == 0) bgPanelGameOver.kontrolPanel(1);
  }

  TTimerGame& timer = w.timerGame;
  if (timer.isTimerPPU_On == 1 && timer.timerPPU_counter <= -25) {
    bool yeti = false, other = false;
    // Each remaining boar sets one of the two flags.
    for (auto e : w.enemyAnim_List) (e->tipe == BOAR_YETI ? yeti : other) = true;
    // Only a Yeti left alone is on the clock.
    if (yeti && !other) timer.timerPPU_counter = timer.timerPPU_time;
  }
}

void TEnemyAnim::tambahBioCounter() {
  // The boss and the hammer game's boars have no bio page.
  int entry = getNoIndex(tipe) - 1;
  if (entry < 0 || entry >= 24) return;
  // Read and written through the guard helpers, and capped at kBioCounterCap.
  int value = guardedValue(arrBioCounter_Enemy[entry]);
  setGuarded(arrBioCounter_Enemy[entry], std::min(kBioCounterCap, value + 1));
}

void TEnemyAnim::gantiJenis(int newKind, int newState) {
  // The new kind's assets are loaded before tipe changes, and strips and stats follow from the new
  // kind.
  stopKanalSFX();
  imageFrozen = sharedFrozenPicture();
  state = newState;
  const int oldKind = tipe;
  if (boarKindOf(newKind)) ImageKontrolMusuh(newKind, AssetAction::Load);
  tipe = newKind;
  // Snaps y onto the row's ground line, 103 pixels under the row's line.
  if (noBaris >= 0 && noBaris < GRID_ROWS) y = world->arrRowY[noBaris] - 15.0f + 118.0f;
  fillEnemyStrips(*this);
  setEnemyStrip(*this, state);
  auto stats = loadFileSetting(getName(newKind));
  maxhp = stats->maxhp;
  att = stats->att;
  vx = stats->vx;
  if (newKind == BOAR_SHIELD_PLAIN) TAnimAtributEnemy::Generate(x, y, "MUSUH_6_TAMENG_LEPAS");
  // The hat is not dropped when the boar came from the skateboard kind.
  if (newKind == BOAR_SPEAR_PLAIN && oldKind != BOAR_SKATEBOARD) TAnimAtributEnemy::Generate(x, y, "MUSUH_4_TOPI_LEPAS");
  if (newKind == BOAR_IRON_VEST_PLAIN) imageFrozen = assetSlotValue("animMusuh_18_Frozen_1");
  if (newKind == BOAR_SURFBOARD_PLAIN) updateNomorKolom();
  // The vests' plain forms keep the health they had.
  if (state != 7 && newKind != BOAR_SPIKED_VEST_PLAIN && newKind != BOAR_IRON_VEST_PLAIN) hp = maxhp;
  hp = std::min(hp, maxhp);
}

void TEnemyAnim::updateNomorKolom() {
  // Called after every change of x; a boar on a column line keeps its column.
  noKolom = bandOf(world->arrColX, GRID_COLS, x, noKolom);
  // The demonstration has no farmhouse: a boar that walks off its field
  // replays the scene, and the battle's lose sequence is never its to start.
  if (world->scene) {
    // In the demonstration, walking 45 pixels past the first column line restarts the scene.
    if (x < world->arrColX[0] - 45.0f) world->scene->restart();
    else world->scene->boarStepped(*this);
    return;
  }
  // A boar that has reached the farmhouse walks on until it is near the left edge of the field. It
  // is removed there unless the boss's game-over scene is playing.
  if (delayFrozenTimeTomato == ENEMY_AT_FARMHOUSE) {
    if (x < xBGBattleLeft + 100 && shipEnemyBoss.isPlayAnimGameOver == 0) {
      delayFrozenCounterTomato = 1000;
      hapus();
    }
    return;
  }
  // The edge lies 25 pixels past xBGBattle on wide screens and 45 on others. In boar mania the
  // boar is only removed; in the other modes the lose sequence starts once.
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
  static constexpr Lift kLifted[] = {{BOAR_SPRING, -20, -10}, {BOAR_PARACHUTE, -30, 0}, {BOAR_ROCKET, -21, 0}};
  // The demonstration's small field shows neither the re-pinning, the hit
  // flash nor the new-kind marker.
  const bool effects = world->rules.screenEffects;
  // The handle is set again each frame, offset from the bottom centre by the listed pixels.
  for (const Lift& l : kLifted)
    if (effects && tipe == l.code && imageBank[1])
      imgSetHandle(imageBank[1], imgWidth(imageBank[1]) / 2.0f + l.dx, imgHeight(imageBank[1]) + l.dy);
  // The parachute's shadow is drawn on its row's ground line, whatever its height.
  if (tipe == BOAR_PARACHUTE && y > 0 && noBaris >= 0 && noBaris < GRID_ROWS) {
    int shadow = assetSlotValue("animMusuh_9b_Shadow");
    if (shadow) {
      imgSetHandle(shadow, imgWidth(shadow) / 2.0f, static_cast<float>(imgHeight(shadow)));
      gfxDrawImage(shadow, x + 14, world->arrRowY[noBaris] + 99.0f);
    }
  }
  const bool alive = state != 7 && state != 8;
  // Drawing a dead boar clears its pumpkin slow and melon freeze.
  if (!alive) {
    isSlowPumkin = 0;
    isFrozenWaterMelon = 0;
  }
  // Tints are set in order, so the pumpkin's colour wins over the onion's, and the onion's over
  // the tomato's.
  gfxSetColor(255, 255, 255);
  if (alive) {
    if (delayFrozenCounterTomato > 0 && isFrozenTomato == 1) gfxSetColor(255, 0, 0);
    if (isSlowOnion == 1) gfxSetColor(255, 237, 153);
    if (isSlowPumkin == 1) gfxSetColor(43, 208, 255);
  }
  const bool flash = effects && delayKenaHit > 0 && tipe != BOAR_INVISIBLE && state != 8;
  // A frozen live boar shows the frozen picture at its own position instead of its strip.
  if (isFrozenWaterMelon == 1 && alive) {
    gfxDrawImage(imageFrozen, xFrozen, yFrozen, 0);
    if (flash) drawLitAgain(imageFrozen, xFrozen, yFrozen, 0);
  } else {
    if (tipe == BOAR_ROLLING) gfxSetRotation(currRotationGelinding);
    if (tipe == BOAR_INVISIBLE) gfxSetAlpha(transparanLevel);
    int frame = shownFrame(*this);
    gfxDrawImage(image, x, y, frame);
    // The wrecked car's red copy is drawn at an alpha equal to ledakMerahCounter, growing from 0
    // to 1.
    if (tipe == BOAR_CAR && !alive && ledakMerahCounter < 1) {
      gfxSetColor(255, 0, 0);
      gfxSetAlpha(ledakMerahCounter);
      gfxDrawImage(image, x, y, frame);
    }
    // Resets the drawing state so that later drawings are not rotated, tinted or faded.
    gfxSetRotation(0);
    gfxSetColor(255, 255, 255);
    gfxSetAlpha(1.0f);
    gfxSetBlend(BLEND_ALPHA);
    if (flash) {
      if (tipe == BOAR_ROLLING) gfxSetRotation(currRotationGelinding);
      drawLitAgain(image, x, y, frame);
      gfxSetRotation(0);
    }
  }
  gfxSetColor(255, 255, 255);
  // Marks a kind new to the player with its name above the boar.
  if (isTipeBaru == 1 && effects) showToolTip(x - imgWidth(image) / 2.0f, y - imgHeight(image) / 3.0f, "", tipe);
}

void TEnemyAnim::showToolTip(float tx, float ty, const std::string& suffix, int kind) {
  const BoarKind* k = boarKindOf(kind);
  // An unknown kind shows only the separator and the suffix.
  std::string text = std::string(k ? k->displayName : "") + " " + suffix;
  gfxSetColor(255, 255, 255);
  gfxDrawRect(tx + 17, ty + 11, static_cast<float>(gfxTextWidth(text)), static_cast<float>(gfxTextHeight(text)));
  gfxSetColor(0, 0, 0);
  gfxDrawText(text, tx + 20, ty + 12);
  gfxSetColor(255, 255, 255);
}

void TEnemyAnim::cekMouseEvent(const TMouseTester& probe) {
  // Does nothing until the bio book is unlocked.
  if (featureBioBookUnlocked != MARK_FEATURE_BIOBOOK) return;
  int frame = shownFrame(*this);
  if (!probe.hits(image, x, y, frame)) {
    // Leaving the boar cancels a press, so the book opens only when the press and the click both
    // happen on the boar.
    isDiklik = 0;
    return;
  }
  if (isTipeBaru == 0) showToolTip(probe.x, probe.y, "", tipe);
  // The press is remembered in isDiklik; the click then opens the boar's bio page.
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    playBoarSound(soundTake, sfxChannelCommon);
    gameFlow.openBioBookOnBoar(tipe);
  }
}

void TEnemyAnim::cekMouseEvent2(const TMouseTester& probe) {
  int frame = shownFrame(*this);
  // Only a live boar under the pointer changes the farmer's bag and the cursor; any other case
  // clears isDiklik.
  if (hp > 0 && probe.hits(image, x, y, frame)) {
    farmerAnim.tipeBag = 689;
    cursorObjek.setCursor(689);
    isDiklik = 1;
  } else {
    isDiklik = 0;
  }
}
