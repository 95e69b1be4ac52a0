// The kinds' own behaviours: the shooters, throwers, the Boomerang and the
// Rolling Boar, each on the walker's frame with its row's walker values.
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

namespace {


// Runs the per-frame behaviour of the crop throwers, the Arrow Boar, the Yeti, the Boomerang Boar
// and the Rolling Boar. Each update_musuh_* entry hands walkerFrame the kind's walker values and
// one step method. That method scans the world's weapon, crop, defender and catapult lists for the
// boar's row. It then chooses a state (0 standing, 1 or 2 walking, 3 rolling, 4 to 6 attacking),
// sets the strip, and fires or strikes on fixed frames, or otherwise moves left. Across frames the
// step methods share tembakCounter as the rest between shots and jarakMusuhTerakhir as the range
// last reached; a watermelon freeze or a nonzero slowCurrFrame holds both movement and shots.
struct ThrowCandidate {
  // strength is handed to the weapon as a float; column and id name the target, with id 0 used for
  // catapults.
  int strength, column, id;
};
// Cap on entries collected per scan; anything found past it is dropped.
constexpr size_t kMaxCandidates = 100;

// The crops and defenders of the boar's row in the first three columns.
std::vector<ThrowCandidate> cropThrowCandidates(const TEnemyAnim& e) {
  TWorld& w = *e.world;
  std::vector<ThrowCandidate> out;
  // Crops get their strength from the thrower entry of boarShotStrengthAt for the column distance,
  // e.g. boar in column 2 and crop in column 0 gives distance 2.
  for (auto p : w.plantAnim_List)
    if (out.size() < kMaxCandidates && p->noBaris == e.noBaris && p->noKolom >= 0 && p->noKolom <= 2)
      out.push_back({boarShotStrengthAt(e.noKolom - p->noKolom).thrower, p->noKolom, p->id});
  for (auto d : w.defender_List)
    if (out.size() < kMaxCandidates && d->noBaris == e.noBaris && d->noKolom >= 0 && d->noKolom <= 2) {
      const int distance = e.noKolom - d->noKolom;
      // A defender in the boar's own column or to its right gives a distance of 0 or less and
      // takes the fixed point-blank strength in place of the table.
      const int strength = distance <= 0 ? kThrowerDefenderPointBlank : boarShotStrengthAt(distance).thrower;
      out.push_back({strength, d->noKolom, d->id});
    }
  return out;
}

// A resting thrower keeps still while a crop close before it, or a defender
// of its row, is still there.
bool cropThrowerStaysResting(const TEnemyAnim& e) {
  TWorld& w = *e.world;
  // Holds for a crop in the boar's column or the one before it whose x is at most 60 px left of
  // the boar; a crop to its right also passes, because the difference is negative.
  for (auto p : w.plantAnim_List)
    if (p->noBaris == e.noBaris && (p->noKolom == e.noKolom || p->noKolom == e.noKolom - 1) && e.x - p->x <= 60)
      return true;
  for (auto d : w.defender_List)
    if (d->noBaris == e.noBaris && d->noKolom >= 0 && d->noKolom <= 2) return true;
  return false;
}

// The missile thrower's missile: at a random live crop anywhere, or from the first
// column at its row's nearest defender. Nothing to aim at, nothing fired.
void fireCarrotMissile(TEnemyAnim& e) {
  TWorld& w = *e.world;
  float tx = 0, ty = 0;
  int targetId = 0, defenderFlag = 0;
  // Past column 0 the target is any live, drawn crop on the whole field, not just in this row.
  if (e.noKolom > 0) {
    std::vector<std::shared_ptr<TPlantAnim>> crops;
    for (auto p : w.plantAnim_List)
      if (p->hp > 0 && p->isDraw == 1 && p->state != 7) crops.push_back(p);
    if (crops.empty()) return;
    const auto& c = crops[static_cast<size_t>(sysRandomInt(0, static_cast<int>(crops.size()) - 1))];
    tx = c->x;
    ty = c->y;
    targetId = c->id;
  } else {
    std::shared_ptr<TDefender> nearest;
    for (auto d : w.defender_List)
      if (d->noBaris == e.noBaris && d->state != 7 && (!nearest || d->noKolom < nearest->noKolom)) nearest = d;
    if (!nearest) return;
    tx = nearest->x;
    ty = nearest->y;
    targetId = nearest->id;
    defenderFlag = 1;
  }
  // Aims from the point (x+30, y-58) at (tx, ty-80), rounding the angle to whole degrees, so the
  // missile's step vector has length 10 along that angle.
  const int angle = rtFloatToInt(rtAtan2Deg((e.y - 58) - (ty - 80), (e.x + 30) - tx));
  const float stepX = 10 * rtCosDeg(static_cast<float>(angle));
  const float stepY = 10 * rtSinDeg(static_cast<float>(angle));
  // defenderFlag is 1 only on the first-column branch, marking the target id as a defender's.
  TEnemyWeapon::GeneratePeluruWortel(e.x, e.y, e.att, BOAR_MISSILE_THROWER, 1, e.noBaris, stepX, stepY, angle, e.id,
                                     targetId, defenderFlag, w);
}


// The Arrow Boar's shots.
constexpr int kArrowShotFrame = 19;

// Chooses which rule set shotSkips applies: close shots, the Arrow Boar's long shots, or the
// Yeti's long shots.
enum class ShotSkip { CloseShot, ArrowLong, YetiLong };
// Weapons a shooting boar never aims at. The Arrow Boar's long shots take any
// Rattan Clamp; the Yeti's take Coconut Bowling but not the Green Pepper Bomb.
bool shotSkips(const TTrapAnim& t, ShotSkip list) {
  // Returns true for a weapon that is left out. The group ending in the banana fragments is
  // skipped by all three lists; the others depend on the list or on the weapon's own state.
  switch (t.tipe) {
    case WEAPON_TURNIP: case WEAPON_PRICKLY_GRASS: case WEAPON_PAPAYA: case WEAPON_GINSENG:
    case WEAPON_PAPAYA_BURST: case WEAPON_PUMPKIN_BURST: case WEAPON_BANANA_SHELL:
    case WEAPON_BANANA_FRAGMENTS: return true;
    case WEAPON_COCONUT_BOWLING: return list != ShotSkip::YetiLong;
    case WEAPON_GREEN_PEPPER: return list == ShotSkip::YetiLong;
    // A rattan trap is skipped (except on Arrow long shots) only when it is unloaded, in state 0,
    // with its strip on its last frame.
    case WEAPON_RATTAN_TRAP:
      return list != ShotSkip::ArrowLong && t.loadingCounter <= 0 && t.state == 0 && t.maxFrame > 0 &&
             t.currFrame >= t.maxFrame - 1;
    case WEAPON_RADISH: return t.stateact >= 2521 && t.stateact <= 2526;
    case WEAPON_CARROT: return t.state == 5 || t.state == 6;
    default: return false;
  }
}

// A boar comes in right of the field's last line still holding the column
// it was made with (11): until it crosses that line it stands in no column,
// and what strikes from columns ahead must not reach in from off the field,
// where no weapon's shot reaches it.
bool enteredField(const TEnemyAnim& e) { return e.x < static_cast<float>(e.world->arrColX[GRID_COLS]); }

// Holds for a target in the boar's column or the one before it, at most reach px left of the boar;
// e.g. boar at x 500 and target at 430 with reach 80 gives 70, which is close.
bool closeBy(const TEnemyAnim& e, int column, float tx, float reach) {
  return (column == e.noKolom || column == e.noKolom - 1) && e.x - tx <= reach;
}

// At most 100 a frame; the greatest strength wins, a tie the later.
struct ShotCandidates {
  std::vector<ThrowCandidate> list;
  // Ignores additions once kMaxCandidates are held.
  void add(int strength, int column, int id) {
    if (list.size() < kMaxCandidates) list.push_back({strength, column, id});
  }
  // Uses >= so that, of equal strengths, the one added later wins. Returns null on an empty list,
  // and a pointer into list that stays valid only while list is unchanged.
  const ThrowCandidate* best() const {
    const ThrowCandidate* b = nullptr;
    for (const auto& c : list)
      if (!b || c.strength >= b->strength) b = &c;
    return b;
  }
};

// The Yeti uses this too: the column distance picks the table's arrowYeti entry.
int arrowStrength(const TEnemyAnim& e, int column) { return boarShotStrengthAt(e.noKolom - column).arrowYeti; }

// The columns a shooting boar aims at, and the column line it shoots from:
// the demonstration's weapons stand in its first columns and its shooters
// stay on their starting cell.
struct ShooterReach {
  // first and last bound the columns aimed at; line indexes arrColX for the x the shooter stops
  // at.
  int first, last, line;
};
ShooterReach shooterReach(const TEnemyAnim& e, int battleLast) {
  const WorldRules& r = e.world->rules;
  // A shotLastColumn of 0 falls back to the caller's column (10 for the Arrow Boar, 11 for the
  // Yeti).
  return {r.shotFirstColumn, r.shotLastColumn != 0 ? r.shotLastColumn : battleLast, r.shotLine};
}

// The Arrow Boar's long shots: catapults, else weapons, else crops of its row.
void arrowLongShots(const TEnemyAnim& e, ShotCandidates& out, int leaveOutId) {
  TWorld& w = *e.world;
  const ShooterReach r = shooterReach(e, 10);
  // Catapults are looked at only in catapult mode with modePieces set, and only in columns 3 to
  // 10; their id is 0.
  if (currGameMode == MODE_CATAPULT && w.rules.modePieces)
    for (auto c : catapult_List)
      if (c->noBaris == e.noBaris && c->state != 7 && c->noKolom >= 3 && c->noKolom <= 10)
        out.add(arrowStrength(e, c->noKolom), c->noKolom, 0);
  // A catapult found in the row hides every weapon and crop from the long shot.
  if (!out.list.empty()) return;
  // Weapons must lie in the reach's columns and not right of the boar's column; leaveOutId drops
  // the close target when called again for it.
  for (auto t : w.trapAnim_List)
    if (t->noBaris == e.noBaris && t->state != 7 && t->noKolom >= r.first && t->noKolom <= r.last &&
        t->noKolom <= e.noKolom && !shotSkips(*t, ShotSkip::ArrowLong) && t->id != leaveOutId)
      out.add(arrowStrength(e, t->noKolom), t->noKolom, t->id);
  // The demonstration's shooters aim at its weapons only.
  if (!out.list.empty() || w.isDemo) return;
  for (auto p : w.plantAnim_List)
    if (p->noBaris == e.noBaris && p->state != 7 && p->noKolom >= 0 && p->noKolom <= 2 && p->id != leaveOutId)
      out.add(arrowStrength(e, p->noKolom), p->noKolom, p->id);
}

// The first weapon (or, advancing, crop or defender) right before the Arrow Boar.
bool arrowCloseTarget(const TEnemyAnim& e, bool advancing, ThrowCandidate& out) {
  TWorld& w = *e.world;
  // No close shots outside columns 0 to 11 or when the rules turn them off. The first match in
  // list order is returned, not the strongest.
  if (e.noKolom < 0 || e.noKolom > 11 || !w.rules.closeShots) return false;
  for (auto t : w.trapAnim_List)
    if (t->noBaris == e.noBaris && t->state != 7 && t->noKolom >= 3 && t->noKolom <= 10 && t->noKolom <= e.noKolom &&
        closeBy(e, t->noKolom, t->x, 80) && !shotSkips(*t, ShotSkip::CloseShot)) {
      out = {arrowStrength(e, t->noKolom), t->noKolom, t->id};
      return true;
    }
  // Crops and defenders are close targets only once the advance timer has run out.
  if (!advancing) return false;
  for (auto p : w.plantAnim_List)
    if (p->noBaris == e.noBaris && p->state != 7 && p->noKolom >= 0 && p->noKolom <= 2 && closeBy(e, p->noKolom, p->x, 80)) {
      out = {arrowStrength(e, p->noKolom), p->noKolom, p->id};
      return true;
    }
  // Defenders count only when the boar is itself in column 0, in the same column, and within 60
  // px.
  if (e.noKolom == 0)
    for (auto d : w.defender_List)
      if (d->noBaris == e.noBaris && d->state != 7 && d->noKolom == e.noKolom && e.x - d->x <= 60) {
        out = {arrowStrength(e, d->noKolom), d->noKolom, d->id};
        return true;
      }
  return false;
}

// The Yeti's throws: weapons and catapults its snow has not frozen.
void yetiLongShots(const TEnemyAnim& e, ShotCandidates& out, bool withCatapults, int leaveOutId) {
  // Frozen weapons and catapults are passed over. Catapults are added only when withCatapults is
  // set, which the Yeti drops when a close target is already held.
  TWorld& w = *e.world;
  const ShooterReach r = shooterReach(e, 11);
  if (withCatapults && currGameMode == MODE_CATAPULT && w.rules.modePieces)
    for (auto c : catapult_List)
      if (c->noBaris == e.noBaris && c->state != 7 && c->isFrozenSnow != 1 && c->noKolom >= 3 && c->noKolom <= 11)
        out.add(arrowStrength(e, c->noKolom), c->noKolom, 0);
  if (!out.list.empty()) return;
  for (auto t : w.trapAnim_List)
    if (t->noBaris == e.noBaris && t->state != 7 && t->isFrozenSnow != 1 && t->noKolom >= r.first &&
        t->noKolom <= r.last &&
        t->noKolom <= e.noKolom && !shotSkips(*t, ShotSkip::YetiLong) && t->id != leaveOutId)
      out.add(arrowStrength(e, t->noKolom), t->noKolom, t->id);
}

bool yetiCloseTarget(const TEnemyAnim& e, ThrowCandidate& out) {
  // The Yeti takes close shots only from columns 10 and 11.
  if ((e.noKolom != 10 && e.noKolom != 11) || !e.world->rules.closeShots) return false;
  for (auto t : e.world->trapAnim_List)
    if (t->noBaris == e.noBaris && t->state != 7 && t->isFrozenSnow != 1 && t->noKolom >= 3 && t->noKolom <= 11 &&
        t->noKolom <= e.noKolom && closeBy(e, t->noKolom, t->x, 80) && !shotSkips(*t, ShotSkip::CloseShot)) {
      out = {arrowStrength(e, t->noKolom), t->noKolom, t->id};
      return true;
    }
  return false;
}


// The Boomerang Boar: its boomerang strikes by itself, up to three columns ahead.
constexpr int kPricklyGrass = 288;

// Each builder sets exactly one of the four pointers; column and x are copied when the target is
// built.
struct BoomerangTarget {
  std::shared_ptr<TTrapAnim> weapon;
  std::shared_ptr<TCatapult> catapult;
  std::shared_ptr<TPlantAnim> crop;
  std::shared_ptr<TDefender> defender;
  int column = 0;
  float x = 0;
};

// True for weapons the boomerang does not aim at. In boar mania a papaya in state 0 and a coconut
// bowling become targets.
bool boomerangPasses(const TTrapAnim& t, bool mania) {
  switch (t.tipe) {
    case kPricklyGrass: case WEAPON_GREEN_PEPPER: case WEAPON_TURNIP: case WEAPON_GINSENG:
    case WEAPON_PAPAYA_BURST: case WEAPON_PUMPKIN_BURST: case WEAPON_BANANA_SHELL:
    case WEAPON_BANANA_FRAGMENTS: return true;
    case WEAPON_PAPAYA: return !mania || t.state != 0;
    case WEAPON_COCONUT_BOWLING: return !mania;
    case WEAPON_CARROT: return t.state == 5 || t.state == 6;
    case WEAPON_RATTAN_TRAP:
      return t.loadingCounter <= 0 && t.state == 0 && t.maxFrame > 0 && t.currFrame >= t.maxFrame - 1;
    case WEAPON_RADISH: return t.stateact >= 2521 && t.stateact <= 2526;
    default: return false;
  }
}

std::vector<BoomerangTarget> boomerangTargets(const TEnemyAnim& e, bool mania) {
  TWorld& w = *e.world;
  std::vector<BoomerangTarget> out;
  // A boar still right of the field's last line has no targets at all.
  if (!enteredField(e)) return out;
  // Weapons in columns 3 to 10 are taken from boar columns 3 to 11. Catapults are added outside
  // mania with no column check.
  if (e.noKolom >= 3 && e.noKolom <= 11) {
    for (auto t : w.trapAnim_List)
      if (t->noBaris == e.noBaris && t->state != 7 && t->noKolom >= 3 && t->noKolom <= 10 && !boomerangPasses(*t, mania))
        out.push_back({t, nullptr, nullptr, nullptr, t->noKolom, t->x});
    if (!mania && currGameMode == MODE_CATAPULT)
      for (auto c : catapult_List)
        if (c->noBaris == e.noBaris && c->state != 7) out.push_back({nullptr, c, nullptr, nullptr, c->noKolom, c->x});
  }
  // Crops in any state but 5 are targets outside catapult mode while the boar is in columns 0 to
  // 5.
  if (currGameMode != MODE_CATAPULT && e.noKolom >= 0 && e.noKolom <= 5)
    for (auto p : w.plantAnim_List)
      if (p->noBaris == e.noBaris && p->state != 5) out.push_back({nullptr, nullptr, p, nullptr, p->noKolom, p->x});
  // Defenders are a last resort: only outside mania, from column 0, when nothing else was found.
  if (!mania && e.noKolom == 0 && out.empty())
    for (auto d : w.defender_List)
      if (d->noBaris == e.noBaris && d->state != 7 && d->noKolom >= 0 && d->noKolom <= 2)
        out.push_back({nullptr, nullptr, nullptr, d, d->noKolom, d->x});
  return out;
}

// Takes the boar's att off whichever target is set. A catapult or defender at hp below 1 leaves
// its list and gets state 7; a crop is cleared through hapus and also gets state 7. The Rolling
// Boar strikes through this too.
void boomerangStrike(TEnemyAnim& e, const BoomerangTarget& t) {
  TWorld& w = *e.world;
  if (t.weapon) {
    boarStrikesWeapon(*t.weapon, e.att);
  } else if (t.catapult) {
    t.catapult->hp -= e.att;
    t.catapult->kena();
    if (t.catapult->hp < 1) {
      catapult_List.remove(t.catapult);
      t.catapult->state = 7;
    }
  } else if (t.crop) {
    t.crop->hp -= e.att;
    t.crop->kena();
    if (t.crop->hp < 1) {
      t.crop->hapus();
      t.crop->state = 7;
    }
  } else if (t.defender) {
    t.defender->hp -= e.att;
    t.defender->kena();
    if (t.defender->hp < 1) {
      w.defender_List.remove(t.defender);
      t.defender->state = 7;
    }
  }
  const int sound = soundPigAttackPlant;
  if (sound && e.sfxkanal1) sndPlaySound(sound, e.sfxkanal1);
}

// The Rolling Boar: rolls in, then strikes from three columns, two, and close.
constexpr float kRollLift = 65;

// Its targets in the order it looks at them, the scan ending at the first
// that brings its range down (while it is not resting); the range it ends with.
struct RollingScan {
  // Every target looked at, including the one that ended the scan.
  std::vector<BoomerangTarget> examined;
  // Set once a target steps the range while the boar is not resting; it stays set and stops the
  // scan.
  bool found = false;
  int nearest = -1;   // column distance to the nearest target before it, -1 none
};

// Writes the boar's jarakMusuhTerakhir while scanning, so the caller reads the range afterwards.
// While resting nothing ends the scan, and the range can step more than once in a single call.
RollingScan rollingScan(TEnemyAnim& e) {
  TWorld& w = *e.world;
  RollingScan scan;
  if (!enteredField(e)) return scan;
  const bool resting = e.tembakCounter > 0, rolling = e.state == 3;
  // A rolling boar with no range takes 3, 2 or 1 straight from this target, with close checked
  // last so it wins. Otherwise the range only steps down 0 to 3 to 2 to 1, one step per target: at
  // range 3, a target two columns ahead gives 2.
  const auto examine = [&](BoomerangTarget t) {
    const int d = e.noKolom - t.column;
    const bool close = closeBy(e, t.column, t.x, 80);
    if (d >= 0 && (scan.nearest < 0 || d < scan.nearest)) scan.nearest = d;
    scan.examined.push_back(t);
    int range = static_cast<int>(e.jarakMusuhTerakhir);
    bool stepped = false;
    if (rolling && range == 0) {
      if (d == 3) range = 3, stepped = true;
      if (d == 2) range = 2, stepped = true;
      if (close) range = 1, stepped = true;
    } else if (range == 0 && d == 3) {
      range = 3, stepped = true;
    } else if (range == 3 && d == 2) {
      range = 2, stepped = true;
    } else if ((range == 2 || range == 1) && close) {
      range = 1, stepped = true;
    }
    e.jarakMusuhTerakhir = static_cast<float>(range);
    if (stepped && !resting) scan.found = true;
    return scan.found;
  };
  // Order looked at: weapons the boar does not walk past, catapults in catapult mode, crops
  // outside it, then defenders from column 0.
  if (e.noKolom >= 3 && e.noKolom <= 11) {
    for (auto t : w.trapAnim_List)
      if (t->noBaris == e.noBaris && t->state != 7 && t->noKolom >= 3 && t->noKolom <= 10 && !boarWalksPast(*t) &&
          examine({t, nullptr, nullptr, nullptr, t->noKolom, t->x}))
        return scan;
    if (currGameMode == MODE_CATAPULT)
      for (auto c : catapult_List)
        if (c->noBaris == e.noBaris && c->state != 7 && c->noKolom >= 3 && c->noKolom <= 10 &&
            examine({nullptr, c, nullptr, nullptr, c->noKolom, c->x}))
          return scan;
  }
  if (currGameMode != MODE_CATAPULT && e.noKolom >= 0 && e.noKolom <= 5)
    for (auto p : w.plantAnim_List)
      if (p->noBaris == e.noBaris && p->state != 5 && examine({nullptr, nullptr, p, nullptr, p->noKolom, p->x}))
        return scan;
  if (e.noKolom == 0)
    for (auto d : w.defender_List)
      if (d->noBaris == e.noBaris && d->state != 7 && d->noKolom >= 0 && d->noKolom <= 2 &&
          examine({nullptr, nullptr, nullptr, d, d->noKolom, d->x}))
        return scan;
  return scan;
}

// The place a strike state reaches: 3 ahead, 2 ahead, or close.
bool atStrikePlace(const TEnemyAnim& e, int state, const BoomerangTarget& t) {
  // State 4 strikes three columns ahead, state 5 two ahead, and any other state a close target.
  const int d = e.noKolom - t.column;
  if (state == 4) return d == 3;
  if (state == 5) return d == 2;
  return closeBy(e, t.column, t.x, 80);
}

// Lifts the boar by kRollLift for the roll; rollingStep and update_musuh_13a put it back on yAwal.
// It also clears the range and the rest.
void startRolling(TEnemyAnim& e) {
  e.state = 3;
  setEnemyStrip(e, 3);
  e.currFrame = e.lastFrame = 0;
  e.y -= kRollLift;
  e.jarakMusuhTerakhir = 0;
  e.tembakCounter = 0;
  e.stateact = ENEMY_ACT_NORMAL;
}

void startRollingWalk(TEnemyAnim& e) {
  // Walk strip 1 while hp is at least half of maxhp, else 2; e.g. hp 5 of 10 gives 10 >= 10, so 1.
  const int walk = e.hp * 2 >= e.maxhp ? 1 : 2;
  // Frames restart only when coming from something other than walking, so switching between the
  // two walk strips keeps the frame.
  if (e.state != 1 && e.state != 2) e.currFrame = e.lastFrame = 0;
  e.state = walk;
  e.stateact = ENEMY_ACT_NORMAL;
  setEnemyStrip(e, walk);
}

}  // namespace

void TEnemyAnim::update_musuh_13a() {
  // Killed while rolling, it dies on its ground line.
  if (hp < 1 && y < yAwal) {
    y = yAwal;
    currRotationGelinding = 0;
    jarakMusuhTerakhir = 0;
    // The column is recomputed after the boar is set back on its ground line.
    updateNomorKolom();
    if (sfxkanal1) sndStopChannel(sfxkanal1);
  }
  // Runs the shared walker frame with rollingStep as the kind's own step.
  walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::rollingStep);
}
// The armoured and plain Boomerang forms and their boar-mania entries all share boomerangStep,
// which tells them apart by tipe and by currGameMode.
void TEnemyAnim::update_musuh_16a() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::boomerangStep); }
void TEnemyAnim::update_musuh_16a_BM() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::boomerangStep); }
void TEnemyAnim::update_musuh_16b() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::boomerangStep); }
void TEnemyAnim::update_musuh_16b_BM() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::boomerangStep); }
// Both throwers share cropThrowerStep, which tells the missile thrower apart by tipe.
void TEnemyAnim::update_musuh_26a() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::cropThrowerStep); }
void TEnemyAnim::update_musuh_27a() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::cropThrowerStep); }

void TEnemyAnim::cropThrowerStep() {
  TWorld& w = *world;
  const bool missile = tipe == BOAR_MISSILE_THROWER;
  const bool resting = tembakCounter > 0;
  std::vector<ThrowCandidate> candidates;
  // Targets are sought only before column 10 and outside a rest, so a thrower still in columns 10
  // or 11 walks on.
  if (noKolom < 10 && !resting) candidates = cropThrowCandidates(*this);

  if (!candidates.empty()) {
    if (state != 4) {
      // Stopping to throw reaches the column as walking does (the hammer
      // game's tutorial waits for its boar there).
      if (world->rules.counts) triggerTutorStep(noKolom, noBaris, tipe);
      state = 4;
      currFrame = lastFrame = 0;
    }
    stateact = ENEMY_ACT_NORMAL;
    setEnemyStrip(*this, 4);
    const int f = static_cast<int>(currFrame);
    // While a slowed frame is held nothing is thrown, so a held frame cannot throw twice.
    if (slowCurrFrame != 0) return;
    if (!missile && f == 8) {
      // The plain thrower throws on frame 8 at a candidate picked at random, not the strongest.
      const ThrowCandidate& c = candidates[static_cast<size_t>(sysRandomInt(0, static_cast<int>(candidates.size()) - 1))];
      TEnemyWeapon::Generate(x, y, att, tipe, 1, noBaris, static_cast<float>(c.strength), c.column, c.id, w);
    }
    // The missile thrower fires on frames 12 and 20, and fireCarrotMissile picks its own target
    // instead of using the candidates.
    if (missile && (f == 12 || f == 20)) fireCarrotMissile(*this);
    return;
  }
  if (resting) {
    // The rest counts down every frame, but the thrower stands only while cropThrowerStaysResting
    // holds; otherwise it walks on with time still left on it.
    tembakCounter -= 1;
    if (cropThrowerStaysResting(*this)) {
      state = 0;
      stateact = ENEMY_ACT_RESTING;
      setEnemyStrip(*this, 0);
      return;
    }
  }
  // Walks on, a step every frame.
  stateact = ENEMY_ACT_NORMAL;
  if (state != 1) {
    state = 1;
    currFrame = lastFrame = 0;
  }
  setEnemyStrip(*this, 1);
  // Frozen, it keeps the walk strip but does not move.
  if (isFrozenWaterMelon != 0) return;
  x -= vx;
  updateNomorKolom();
  // The tutorial step fires once x is 30 px or more past the line of the next column, as it does
  // when stopping to throw.
  if (w.rules.counts && noKolom >= 0 && noKolom < 10 && x <= static_cast<float>(w.arrColX[noKolom + 1]) - 30)
    triggerTutorStep(noKolom, noBaris, tipe);
}

void TEnemyAnim::update_musuh_3a() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::arrowBoarStep); }
// Boar mania changes nothing in its ways.
void TEnemyAnim::update_musuh_3a_BM() { update_musuh_3a(); }

void TEnemyAnim::arrowBoarStep() {
  TWorld& w = *world;
  // At the line when x is no more than 50 px right of the shot line's x, or anywhere left of it.
  const bool atLine = x - static_cast<float>(w.arrColX[shooterReach(*this, 10).line]) <= 50;
  // Resting: between shots. Standing in place: not walking, shooting or not.
  const bool resting = tembakCounter > 0;
  bool inPlace = state == 0 && stateact == ENEMY_ACT_RESTING;
  // Its advance timer starts as it first stops at the line, in game seconds.
  if (timerMaju_counter == -25 && atLine && noKolom < 10 && !resting) {
    timerMaju_counter = timerMaju_time;
  } else if (timerMaju_counter > 0 && currWaktuGame != w.waktuGame) {
    timerMaju_counter = std::max(0.0f, timerMaju_counter - 1);
  }
  const bool advancing = timerMaju_counter == 0;

  ThrowCandidate close{};
  // A close target comes first. Long shots are sought only without one, from columns 3 to 9, at
  // the line and outside a rest.
  const bool hasClose = arrowCloseTarget(*this, advancing, close);
  ShotCandidates shots;
  if (hasClose) shots.add(close.strength, close.column, close.id);
  if (!hasClose && noKolom >= 3 && noKolom <= 9 && !resting && atLine) arrowLongShots(*this, shots, 0);
  // From columns 10 or 11, long shots that leave out the close target's id replace the close shot
  // when any exist.
  if (hasClose && (noKolom == 10 || noKolom == 11) && !resting) {
    ShotCandidates again;
    arrowLongShots(*this, again, close.id);
    if (!again.list.empty()) shots = again;
  }
  const ThrowCandidate* best = shots.best();
  // Integer halving: for maxhp 9 the limit is 4, so hp 3 or less is wounded.
  const bool wounded = hp < maxhp / 2;

  // Attacks while a target exists and no rest is left, using strip 5 when wounded and 4 otherwise.
  if (best && tembakCounter <= 0) {
    const int next = wounded ? 5 : 4;
    if (state != 4 && state != 5) currFrame = lastFrame = 0;
    state = next;
    stateact = ENEMY_ACT_NORMAL;
    setEnemyStrip(*this, state);
    // Held on a frame by a watermelon freeze, it shoots only once.
    if (static_cast<int>(currFrame) == kArrowShotFrame && slowCurrFrame == 0 && isFrozenWaterMelon == 0) {
      TEnemyWeapon::Generate(x, y, att, BOAR_ARROW, 1, noBaris, static_cast<float>(best->strength), best->column,
                             best->id, w);
      const int sound = itemAssetSlot(BOAR_ARROW, "pigArrowShoot");
      if (sound && sfxkanal1) sndPlaySound(sound, sfxkanal1);
    }
    return;
  }
  // Its rest is over once it may walk on.
  if (inPlace && !best && ((!atLine && noKolom >= 9) || (advancing && noKolom < 10))) {
    tembakCounter = 0;
    state = 1;
    stateact = ENEMY_ACT_NORMAL;
    inPlace = false;
  }
  // With no target and not standing it walks, on strip 2 when wounded.
  if (!inPlace && !best) {
    const int walk = wounded ? 2 : 1;
    if (state != 1 && state != 2) currFrame = lastFrame = 0;
    state = walk;
    stateact = ENEMY_ACT_NORMAL;
    setEnemyStrip(*this, state);
  }
  // It stands at the line while it may not advance (in columns below 10, or with a target), at the
  // line with a target once advancing, or from column 9 on with a target. This overrides the walk
  // just set; the wounded standing strip is 9.
  const bool stands = (!advancing && atLine && (noKolom < 10 || best)) || (advancing && best && atLine) ||
                      (noKolom >= 9 && best);
  if (stands) {
    if (state != 0) currFrame = lastFrame = 0;
    state = 0;
    stateact = ENEMY_ACT_RESTING;
    setEnemyStrip(*this, wounded ? 9 : 0);
    inPlace = true;
  }
  // The rest counts down once on every update that does not attack.
  if (tembakCounter > 0) tembakCounter -= 1;
  if (hasClose || inPlace || isFrozenWaterMelon != 0 || slowCurrFrame != 0) return;
  const int f = static_cast<int>(currFrame);
  // It moves only during the walk strip's stepping frames: strip 1 on frames 0 to 11 and 18 to 24
  // at full vx, strip 2 on frames 0 to 6 and 13 to 17 at 0.9 vx, e.g. 1.8 for vx 2.
  if (state == 1 && ((f >= 0 && f < 12) || (f >= 18 && f < 25))) x -= vx;
  else if (state == 2 && ((f >= 0 && f < 7) || (f >= 13 && f < 18))) x -= 0.9f * vx;
  else return;
  updateNomorKolom();
}

void TEnemyAnim::update_musuh_22a() { walkerFrame(boarWalkerOf(tipe), &TEnemyAnim::yetiBoarStep); }

void TEnemyAnim::yetiBoarStep() {
  TWorld& w = *world;
  const bool atLine = x - static_cast<float>(w.arrColX[shooterReach(*this, 11).line]) <= 50;
  const bool resting = tembakCounter > 0;
  bool inPlace = state == 0 && stateact == ENEMY_ACT_RESTING;
  // Integer quarter: for maxhp 10 it stays healthy while hp is above 2, attacking on strip 4 and
  // walking on 1, else on 5 and 2.
  const bool healthy = hp > maxhp / 4;
  const int attack = healthy ? 4 : 5, walk = healthy ? 1 : 2;

  ThrowCandidate close{};
  const bool hasClose = yetiCloseTarget(*this, close);
  ShotCandidates shots;
  // With a close target and no rest, long shots leaving out that target, and leaving out
  // catapults, take its place when any exist.
  if (hasClose) {
    shots.add(close.strength, close.column, close.id);
    if (!resting) {
      ShotCandidates again;
      yetiLongShots(*this, again, false, close.id);
      if (!again.list.empty()) shots = again;
    }
  } else if (noKolom >= 3 && noKolom <= 9 && !resting && atLine) {
    yetiLongShots(*this, shots, true, 0);
  }
  const ThrowCandidate* best = shots.best();

  const int f = static_cast<int>(currFrame);
  // The throw sound plays on frame 14 of any attack strip.
  if (state >= 4 && state <= 6 && f == 14) {
    const int sound = itemAssetSlot(BOAR_YETI, "yettyShoot");
    if (sound && sfxkanal1) sndPlaySound(sound, sfxkanal1);
  }
  if (best && tembakCounter <= 0) {
    if (state != 4 && state != 5) currFrame = lastFrame = 0;
    state = attack;
    stateact = ENEMY_ACT_NORMAL;
    setEnemyStrip(*this, state);
    // The snowball leaves on frame 16 of strip 4 and frame 17 of strip 5.
    const int throwFrame = state == 4 ? 16 : 17;
    if (static_cast<int>(currFrame) == throwFrame && slowCurrFrame == 0 && isFrozenWaterMelon == 0)
      TEnemyWeapon::Generate(x, y, att, BOAR_YETI, 1, noBaris, static_cast<float>(best->strength), best->column,
                             best->id, w);
    return;
  }
  // Once at the line it never leaves its place there.
  if (inPlace && !best && !hasClose && noKolom >= 10) {
    tembakCounter = 0;
    state = 1;
    stateact = ENEMY_ACT_NORMAL;
    inPlace = false;
  }
  if (!inPlace && !best) {
    if (state != 1 && state != 2) currFrame = lastFrame = 0;
    state = walk;
    stateact = ENEMY_ACT_NORMAL;
    setEnemyStrip(*this, state);
  }
  // It stands at the line, in columns 10 and 11 with a target, or whenever a close target is held,
  // overriding the walk just set.
  if ((atLine && (noKolom < 10 || best)) || (noKolom >= 10 && best) || hasClose) {
    if (state != 0) currFrame = lastFrame = 0;
    state = 0;
    stateact = ENEMY_ACT_RESTING;
    setEnemyStrip(*this, 0);
    if (!healthy) {
      // Its wounded idle strip has no slot of its own.
      image = assetSlotValue("animMusuh_22_Idle_2");
      // The handle is set at the bottom centre of the image, and the frame count is fixed at 20
      // for this strip.
      if (image) imgSetHandle(image, imgWidth(image) / 2.0f, static_cast<float>(imgHeight(image)));
      maxFrame = 20;
    }
    inPlace = true;
  }
  // An onion slow ends as soon as it stands.
  if (state == 0 && isSlowOnion == 1) {
    isSlowOnion = 0;
    slowCurrFrame = 0;
  }
  if (tembakCounter > 0) tembakCounter -= 1;
  if (hasClose || inPlace || isFrozenWaterMelon != 0 || slowCurrFrame != 0) return;
  const int g = static_cast<int>(currFrame);
  // Both walk strips step on frames 0 to 11 and 18 to 24; strip 2 moves at 0.9 vx.
  if ((state != 1 && state != 2) || !((g >= 0 && g < 12) || (g >= 18 && g < 25))) return;
  x -= state == 2 ? 0.9f * vx : vx;
  updateNomorKolom();
}

void TEnemyAnim::boomerangStep() {
  const bool armoured = tipe == BOAR_BOOMERANG;
  const bool mania = currGameMode == MODE_BOARMANIA;
  // Only the plain form has a wounded strip; the armoured one walks on strip 1 throughout.
  const bool wounded = !armoured && hp < maxhp / 2;
  const int walk = wounded ? 2 : 1;
  const int f = static_cast<int>(currFrame);
  const bool throwing = state >= 4 && state <= 6;

  // The armour is gone: the plain form, throwing or resting where it stood.
  if (armoured && hp > 0 && hp <= awalhp) {
    gantiJenis(BOAR_BOOMERANG_PLAIN, jarakMusuhTerakhir != 0 ? 4 : 1);
    return;
  }

  const std::vector<BoomerangTarget> targets = boomerangTargets(*this, mania);
  // nearest is capped at 3: targets farther away, or behind the boar, leave it at 3; e.g. a lone
  // target five columns ahead gives 3.
  int nearest = 3;
  bool twoAhead = false, close = false;
  for (const auto& t : targets) {
    const int d = noKolom - t.column;
    if (d >= 0) nearest = std::min(nearest, d);
    if (d == 2) twoAhead = true;
    if (closeBy(*this, t.column, t.x, 80)) close = true;
  }
  const bool unranged = jarakMusuhTerakhir == 0;
  // This step never sets a range of 3; only targets two columns ahead or close give the boomerang
  // a range.
  if (unranged && twoAhead) jarakMusuhTerakhir = 2;
  // Only a walker finds its range at once; the others first from two columns.
  if ((!unranged || state == 1) && close) jarakMusuhTerakhir = 1;
  const bool found = !targets.empty();
  const bool inRange = found && jarakMusuhTerakhir != 0;

  // The armoured form stamps on prickly grass, which the boomerang passes over, within 60 px: on
  // frame 26 when walking, frame 4 on strip 4, and frame 0 otherwise. Each stamp takes 2 hp.
  if (armoured && slowCurrFrame == 0) {
    const int stampFrame = state == 1 ? 26 : state == 4 ? 4 : 0;
    if (f == stampFrame)
      for (auto t : world->trapAnim_List)
        if (t->tipe == kPricklyGrass && t->noBaris == noBaris && t->state != 7 && t->noKolom >= 3 &&
            t->noKolom <= 10 && closeBy(*this, t->noKolom, t->x, 60)) {
          t->hp -= 2;
          t->kena();
          const int sound = soundPigAttackPlant;
          if (sound && sfxkanal1) sndPlaySound(sound, sfxkanal1);
        }
  }

  // The end of a throw strip: rest, or walk on when the nearest target is far.
  if (throwing && currFrame >= maxFrame - 1 && lastFrame >= maxFrame) {
    // After a throw at close range, a rest starts unless one is already running. With the nearest
    // target more than a column away, the rest and range are cleared so it walks on.
    if (jarakMusuhTerakhir == 1 && found) {
      if (tembakCounter <= 0) tembakCounter = tembakTime;
      if (nearest > 1) {
        tembakCounter = 0;
        jarakMusuhTerakhir = 0;
      }
    }
    // Its range of two outlives the target that set it: with nothing left two
    // columns ahead or nearer it would throw on at nothing, standing for ever.
    if (jarakMusuhTerakhir == 2 && nearest > 2) jarakMusuhTerakhir = 0;
    // Kept at its place for the frame's own strip end.
    return;
  }

  if (inRange && tembakCounter <= 0) {
    // Strip 5 only for the wounded plain form; every other case throws on strip 4.
    const int next = armoured ? 4 : (wounded ? 5 : 4);
    if (!throwing) currFrame = lastFrame = 0;
    state = next;
    stateact = ENEMY_ACT_NORMAL;
    setEnemyStrip(*this, state);
    const int g = static_cast<int>(currFrame);
    if (g == 18) {
      const int sound = itemAssetSlot(BOAR_BOOMERANG, "boomerang");
      if (sound && sfxkanal1) sndPlaySound(sound, sfxkanal1);
    }
    // The boomerang hits on frame 31 three columns ahead, frame 35 two ahead, and frame 40 close.
    // Every target at that place is struck, so one frame can hit several; e.g. boar in column 8
    // and weapon in column 5 gives d 3, struck on frame 31.
    if (slowCurrFrame == 0 && isFrozenWaterMelon == 0 && (g == 31 || g == 35 || g == 40))
      for (const auto& t : targets) {
        const int d = noKolom - t.column;
        const bool hit = g == 31 ? d == 3 : g == 35 ? d == 2 : closeBy(*this, t.column, t.x, 80);
        if (hit) boomerangStrike(*this, t);
      }
    return;
  }
  // Rests only at close range while the rest counter is still running.
  if (inRange && jarakMusuhTerakhir == 1) {
    // Resting between throws.
    if (state != 0) currFrame = lastFrame = 0;
    state = 0;
    stateact = ENEMY_ACT_RESTING;
    if (armoured) setEnemyStrip(*this, 0);
    else {
      // The plain form's wounded idle strip has no slot of its own.
      image = assetSlotValue(wounded ? "animMusuh_16a_Idle_2" : "animMusuh_16a_Idle_1");
      if (image) imgSetHandle(image, imgWidth(image) / 2.0f, static_cast<float>(imgHeight(image)));
      maxFrame = 20;
    }
    if (tembakCounter > 0) tembakCounter -= 1;
    return;
  }
  // Walking on.
  if (state == 0) jarakMusuhTerakhir = 0;
  tembakCounter = 0;
  stateact = ENEMY_ACT_NORMAL;
  if (state != 1 && state != 2) currFrame = lastFrame = 0;
  state = walk;
  setEnemyStrip(*this, state);
  if (isFrozenWaterMelon != 0 || slowCurrFrame != 0) return;
  const int g = static_cast<int>(currFrame);
  // It moves only on walk frames 0 to 11 and 18 to 24, at 0.9 vx on strip 2.
  if (!((g >= 0 && g < 12) || (g >= 18 && g < 25))) return;
  x -= state == 2 ? 0.9f * vx : vx;
  updateNomorKolom();
}

void TEnemyAnim::rollingStep() {
  const bool striking = state >= 4 && state <= 6;
  const bool rolling = state == 3;
  // The scan rewrites jarakMusuhTerakhir, so range is the value after this frame's scan.
  RollingScan scan = rollingScan(*this);
  const int range = static_cast<int>(jarakMusuhTerakhir);
  bool closeTarget = false;
  for (const auto& t : scan.examined) closeTarget = closeTarget || closeBy(*this, t.column, t.x, 80);

  // Between close strikes it stands tembakTime updates.
  const auto rest = [&] {
    if (state != 0) currFrame = lastFrame = 0;
    state = 0;
    stateact = ENEMY_ACT_RESTING;
    if (hp * 2 >= maxhp) {
      setEnemyStrip(*this, 0);
    } else {
      // Its wounded idle strip has no slot of its own.
      image = assetSlotValue("animMusuh_13_Idle_2");
      if (image) imgSetHandle(image, imgWidth(image) / 2.0f, static_cast<float>(imgHeight(image)));
      maxFrame = 20;
    }
  };

  if (striking && currFrame >= maxFrame - 1 && lastFrame >= maxFrame) {
    // At the end of a close strike with a close target still there, the rest starts and it stands.
    if (range == 1 && closeTarget) {
      if (tembakCounter <= 0) tembakCounter = tembakTime;
      if (tembakCounter > 0) rest();
      return;
    }
    if (range == 1 && scan.nearest > 1) {
      // What it struck is gone: the range moves on to the next target.
      tembakCounter = 0;
      // With the nearest target two columns away the range goes back to 3, so the next scan's
      // target two ahead steps it to 2. At three columns it goes to 0, and beyond that it rolls
      // again at once; a nearest of -1 (none) falls through to the next case.
      jarakMusuhTerakhir = scan.nearest == 2 ? 3 : 0;
      if (scan.nearest > 3) startRolling(*this);
      return;
    }
    // It walks when a range of 2 or 3 is left or the scan found a target; otherwise it rolls
    // again.
    if (range == 2 || range == 3 || scan.found) startRollingWalk(*this);
    else startRolling(*this);
    return;
  }

  // A found target sets it down from a roll and picks the strike from the range: 3 gives strip 4,
  // 2 gives strip 5, anything else strip 6.
  if (scan.found) {
    if (rolling) {
      y = yAwal;
      currRotationGelinding = 0;
      updateNomorKolom();
      if (sfxkanal1) sndStopChannel(sfxkanal1);
    }
    const int next = range == 3 ? 4 : range == 2 ? 5 : 6;
    if (state != next) {
      state = next;
      currFrame = lastFrame = 0;
    }
    stateact = ENEMY_ACT_NORMAL;
    setEnemyStrip(*this, state);
  }
  if (state >= 4 && state <= 6) {
    const int f = static_cast<int>(currFrame);
    // The attack sound starts on frame 1 only when the channel is silent.
    if (f == 1 && sfxkanal1 && !sndChannelPlaying(sfxkanal1)) {
      const int sound = itemAssetSlot(BOAR_ROLLING, "woarrAttack");
      if (sound) sndPlaySound(sound, sfxkanal1);
    }
    // It strikes on frame 21 of strip 4 and frame 18 of the others, at every examined target in
    // that strip's place.
    if (f == (state == 4 ? 21 : 18) && slowCurrFrame == 0 && isFrozenWaterMelon == 0)
      for (const auto& t : scan.examined)
        if (atStrikePlace(*this, state, t)) boomerangStrike(*this, t);
    return;   // a strike plays to its end
  }

  // Between close strikes it stands, counting the rest down.
  if (range == 1 && closeTarget && tembakCounter > 0) {
    rest();
    tembakCounter -= 1;
    return;
  }

  // With no range it rolls at vx2, turning its rotation by the same amount. The rolling sound
  // restarts whenever the channel falls silent, as long as the boar lives.
  if (range == 0) {
    if (!rolling) startRolling(*this);
    if (hp > 0 && sfxkanal1 && !sndChannelPlaying(sfxkanal1)) {
      const int sound = itemAssetSlot(BOAR_ROLLING, "rollingDown");
      if (sound) sndPlaySound(sound, sfxkanal1);
    }
    if (isFrozenWaterMelon != 0 || slowCurrFrame != 0) return;
    x -= vx2;
    currRotationGelinding -= vx2;
    updateNomorKolom();
    return;
  }

  // Nearer between strikes, on foot.
  if (rolling) {
    y = yAwal;
    currRotationGelinding = 0;
    if (sfxkanal1) sndStopChannel(sfxkanal1);
  }
  startRollingWalk(*this);
  if (tembakCounter > 0) tembakCounter -= 1;
  if (isFrozenWaterMelon != 0 || slowCurrFrame != 0) return;
  const int f = static_cast<int>(currFrame);
  if (!((f >= 0 && f < 12) || (f >= 18 && f < 25))) return;
  x -= state == 2 ? 0.9f * vx : vx;
  updateNomorKolom();
}
