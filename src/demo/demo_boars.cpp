// The demonstration boars: their factory, the scheduler, their replay and the
// scenes' moments.
#include "demo/demo_boars.h"

#include <initializer_list>
#include <string>

#include "battle/boars/enemy_kinds.h"
#include "battle/panels/new_item.h"
#include "battle/plants/trap_anim.h"
#include "demo/new_item_demo.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"

namespace demo_boars {

// A sequenced boar's wait after a reset, in demo seconds; show() zeroes it, so in practice the
// boar stays hidden until its sequence step picks it.
constexpr int kLater = 1000;  // a boar a sequence brings in

bool oneOf(int v, std::initializer_list<int> set) {
  for (int s : set)
    if (s == v) return true;
  return false;
}

// Returns the column whose open span (arrColX[c], arrColX[c+1]) holds x. A point exactly on a
// border, or outside every span, keeps `keep`. The loop reads arrColX[GRID_COLS], so the world
// needs GRID_COLS + 1 borders.
int columnOf(const TWorld& w, float x, int keep) {
  for (int c = 0; c < GRID_COLS; ++c)
    if (w.arrColX[c] < x && x < w.arrColX[c + 1]) return c;
  return keep;
}

// The scene's row of a table, else the kind's row for any other scene.
template <class Rule, size_t N>
const Rule* ruleOf(const Rule (&table)[N], int kind, int scene) {
  // A row for this exact scene is returned at once; otherwise the first kAnyScene row of the kind
  // is kept as the fallback, and the result is null if the kind has no row. Example: in the Cactus
  // scene a Sword Boar has no row of its own in kDemoStepRules, so it gets {kAnyScene, 1, Replay}.
  const Rule* fallback = nullptr;
  for (const Rule& r : table) {
    if (r.kind != kind) continue;
    if (r.scene == scene) return &r;
    if (r.scene == kAnyScene && !fallback) fallback = &r;
  }
  return fallback;
}

// Nothing, Replay and BananaTarget return without resetting the boar. Every other act does its own
// step first and then reaches the common tail below: the boar's reset, then the weapons' reset.
void act(TEnemyAnim& e, DemoBoarAct a) {
  switch (a) {
    case DemoBoarAct::Nothing: return;
    case DemoBoarAct::Replay: resetNewItemDemo(); return;
    case DemoBoarAct::HiddenOwnReset: e.isDraw = 0; break;
    case DemoBoarAct::HushedOwnReset: e.stopKanalSFX(); break;
    case DemoBoarAct::RearmedOwnReset:
      if (const BoarKind* k = boarKindOf(e.tipe); k && k->pair) e.gantiJenis(k->pair, 1);
      break;
    case DemoBoarAct::BananaTarget: {
      TBgPanelNewItem& p = bgPanelNewItem;
      // Only the boar with id 5 on row 1 shows the target. In the Banana Cannon scene that is the
      // fifth boar built (row 1, column 3), which is also where its step rule fires.
      if (e.noBaris == 1 && e.id == 5 && p.delayPindahBananaTarget != 2525.0f && p.noKolomBananaTarget == 0)
        p.isDrawBananaTarget = 1;
      return;
    }
    default: break;
  }
  e.reset();
  resetNewItemDemoTraps();
  // reset() sets isDraw to 1, so this hiding has to come after it.
  if (a == DemoBoarAct::OwnResetHidden) e.isDraw = 0;
}

void show(TEnemyAnim& e) {
  e.state = 1;
  e.isDraw = 1;
  e.munculCounter = 0;
}

}  // namespace demo_boars

int demoBoarScene() { return newItem.tipe; }

std::shared_ptr<TEnemyAnim> generateDemoBoar(int row, int column, int kind, int itemDrop, int wave, int delay,
                                             int listFlag, TWorld& world) {
  if (row < 0 || row >= GRID_ROWS) row = 0;
  if (column < 0 || column >= GRID_COLS) column = GRID_COLS - 1;
  // Built as the battle builds the kind, on no list; then placed on the cell.
  auto e = TEnemyAnim::GenerateEnemy(row, kind, itemDrop, wave, 0, -1, world);
  // The id is one more than the list's count at creation. A Commander is appended before its
  // escorts are built, so the escorts take the ids that follow its own.
  e->id = world.enemyAnim_List.count() + 1;
  e->noBaris = row;
  e->noKolom = e->noKolomAwal = column;
  e->x = world.arrColX[column] + 60.0f;
  // The picture hangs at its feet, as on the battle field.
  e->y = world.arrRowY[row] - 15.0f + 118.0f;
  e->xAwal = e->x;
  e->yAwal = e->y;
  e->itemDrop = itemDrop;  // the battle's Treasure Boar carries gold; this one nothing
  e->awalhp = 0;           // no plain-form health: damage never takes its armour
  e->state = 0;
  e->stateact = ENEMY_ACT_NORMAL;
  // For these two kinds the delay counts the first shot at 30 frames a second, and they come in at
  // once. In the Tree Fan scene, delays 1, 2 and 3 give 30, 60 and 90. Every other kind waits
  // `delay` demo seconds.
  if (kind == BOAR_ARROW || kind == BOAR_YETI) {
    e->munculTimeORI = delay * 30;
    e->tembakCounter = static_cast<float>(e->munculTimeORI);
    e->munculTime = e->munculCounter = 0;
  } else {
    e->munculTime = e->munculCounter = e->munculTimeORI = delay;
  }
  e->delaySlowTimeWaterMelon = 2.0f;
  e->transparanLevel = 1.0f;
  e->explodeTime = e->explodeCounter;
  e->isTrapMati = 0;
  e->isDraw = 1;
  // Its first demo frame is a new demo second: a boar without delay comes in at once.
  e->currWaktuGame = world.waktuGame + 1;
  if (listFlag == 0) world.enemyAnim_List.addLast(e);
  // Each of the four neighbouring cells that lies inside the grid gets an Escort with the same
  // delay and list flag. For example, a Commander at row 0 loses the cell above and brings three
  // escorts.
  if (kind == BOAR_COMMANDER) {
    const int cells[4][2] = {{row - 1, column}, {row, column + 1}, {row, column - 1}, {row + 1, column}};
    for (const auto& c : cells)
      if (c[0] >= 0 && c[0] < GRID_ROWS && c[1] >= 0 && c[1] < GRID_COLS)
        generateDemoBoar(c[0], c[1], BOAR_ESCORT, 0, wave, delay, listFlag, world);
  }
  return e;
}

void updateDemoBoar(TEnemyAnim& e) { e.update(); }
void resetDemoBoar(TEnemyAnim& e) { e.reset(); }
void updateDemoBoarShot(TEnemyWeapon& s) { s.update(); }
void updateNewItemDemoWave() { updateDemoBoarWave(demoWorld); }

void updateDemoBoarWave(TWorld& world) {
  for (auto e : world.enemyAnim_List) {
    if (e->state == 7 || e->hp < 1 || e->currWaktuGame == world.waktuGame) continue;
    // A waiting boar loses one count per pass and stays hidden. A delay of 3 keeps it hidden for
    // three passes, and it comes in on the fourth.
    if (e->munculCounter > 0) {
      e->munculCounter -= 1;
      e->isDraw = 0;
      continue;
    }
    // Only a boar that is still waiting (state 0) and in normal act comes in. reset() sets state
    // 1, or in a sequenced scene sets it back to 0 with a kLater wait.
    if (e->state != 0 || e->stateact != ENEMY_ACT_NORMAL) continue;
    e->reset();
    // As on the battle field, the kind's sound as it comes in.
    const BoarKind* k = boarKindOf(e->tipe);
    if (k && !k->comeSound.empty() && e->sfxkanal1)
      sndPlaySound(assetSlotValue(std::string(k->comeSound)), e->sfxkanal1);
  }
}

bool demoBoarSequenceReset(TEnemyAnim& e) {
  TBgPanelNewItem& p = bgPanelNewItem;
  const int scene = demoBoarScene();
  const DemoSequenceStep* step = nullptr;
  bool sequenced = false;
  for (const auto& s : kDemoSequences) {
    if (s.scene != scene) continue;
    sequenced = true;
    if (s.step == p.urutanTampil) step = &s;
  }
  if (!sequenced) return false;
  // In a sequenced scene every reset sends the boar back to waiting hidden. Only the boar that the
  // matching step picks is shown again.
  e.isDraw = 0;
  e.state = 0;
  e.munculCounter = demo_boars::kLater;
  if (!step) return true;
  // The panel moves to the next step before anyone is shown. For example, in the Carrot scene step
  // 1 moves to 2 and shows the first Sword Boar, and step 3 moves back to 1 and shows the Spear
  // Boar.
  p.urutanTampil = step->next;
  for (auto b : e.world->enemyAnim_List) {
    if (step->every && b->tipe == BOAR_CAR) b->stopKanalSFX();
    if (b->tipe != step->kind && !(step->plain && b->tipe == step->plain)) continue;
    if (b->tipe == step->plain) b->gantiJenis(step->kind, b->state);
    demo_boars::show(*b);
    // Without `every`, only the first match in list order is shown. That match may be the very
    // boar being reset, which then comes back at once.
    if (!step->every) break;
  }
  return true;
}

void TEnemyAnim::reset() {
  TWorld& w = *world;
  state = 1;
  stateact = ENEMY_ACT_NORMAL;
  isDraw = 1;
  hp = maxhp;
  delayKenaHit = 0;
  isTrapMati = 0;
  const int column = noKolomAwal < 0 || noKolomAwal >= GRID_COLS ? 0 : noKolomAwal;
  x = w.arrColX[column] + 60.0f;
  noKolom = column;
  // The kind's own start placement runs only outside a sequenced scene. Inside one, the sequence
  // has already decided the boar's state and visibility.
  if (!demoBoarSequenceReset(*this)) {
    switch (tipe) {
      case BOAR_ARROW:
      case BOAR_YETI: tembakCounter = static_cast<float>(munculTimeORI); break;
      case BOAR_ESCORT: explodeCounter = explodeTime; break;
      case BOAR_PARACHUTE:
        x = w.arrColX[9] - 40.0f;
        y = -static_cast<float>(imgHeight(image));
        break;
      case BOAR_STILTS: x = w.arrColX[13] - 80.0f; break;
      case BOAR_ROLLING:
        state = 3;
        setEnemyStrip(*this, 3);
        yAwal = y;
        y -= 65.0f;
        break;
      case BOAR_INVISIBLE:
        transparanLevel = 1.0f;
        delayTransparanCounter = delayTransparanTime;
        break;
      default: break;
    }
  }
  // Reloads the strip of whatever state the boar ended up in, as long as that slot has an image. A
  // state outside 0 to ENEMY_SLOTS - 1 keeps the current strip.
  if (state >= 0 && state < ENEMY_SLOTS && imageBank[state]) setEnemyStrip(*this, state);
  currFrame = lastFrame = 0;
  // Only its cell: a reset is no walking step.
  noKolom = demo_boars::columnOf(w, x, noKolom);
}

void demoBoarStepped(TEnemyAnim& e) {
  const DemoStepRule* r = demo_boars::ruleOf(kDemoStepRules, e.tipe, demoBoarScene());
  // A kAnyColumn rule acts on every step; any other rule acts only on its own column. Example: in
  // the Long Beans scene, a Sword Boar that reaches column 0 replays the whole scene.
  if (r && (r->column == kAnyColumn || r->column == e.noKolom)) demo_boars::act(e, r->act);
}

void demoBoarCycleEnded(TEnemyAnim& e, bool attackCycle) {
  // isTrapMati is set to 1 by demoBoarStrikesWeapon, when the weapon breaks or when the Cactus
  // scene's second blow lands.
  if (e.isTrapMati != 1) return;
  const DemoCycleRule* r = demo_boars::ruleOf(kDemoCycleRules, e.tipe, demoBoarScene());
  if (r) demo_boars::act(e, attackCycle ? r->attack : r->walk);
}

bool demoBoarDeathEnded(TEnemyAnim& e) {
  const int scene = demoBoarScene();
  const DemoDeathRule* found = nullptr;
  for (const auto& r : kDemoDeathRules) {
    // deathState 0 matches either death; any other value matches only the boar's current state.
    // Example: a Trident Boar in the Turnip scene dying in state 8 takes HiddenOwnReset, while any
    // other death there takes OwnReset, never the kAnyScene Replay.
    if (r.kind != e.tipe || (r.deathState != 0 && r.deathState != e.state)) continue;
    if (r.scene == scene) {
      found = &r;
      break;
    }
    if (r.scene == kAnyScene && !found) found = &r;
  }
  if (found) {
    demo_boars::act(e, found->act);
    return true;
  }
  // With no rule, a kind listed here stays on its last frame, and every other kind returns false
  // and leaves the list.
  for (int k : kDemoBoarsStayingDead)
    if (k == e.tipe) return true;
  return false;
}

void demoBoarStrikesWeapon(TEnemyAnim& e, TTrapAnim& t) {
  if (t.isPowerUp == 1 && t.hp_powerup > 0)
    t.hp_powerup -= e.att;
  else
    t.hp -= e.att;
  t.kena();
  // Example for the Cactus condition below: with att 20 and a weapon of maxhp 100, the attack ends
  // once hp is 60 or less, which is the second blow from full health. Example for the Ginseng
  // condition: with maxhp 300, hp must fall to 98 or less.
  const int scene = demoBoarScene();
  // The kinds whose broken weapon waits hidden for the replay.
  const bool keepsWeapon = demo_boars::oneOf(
      e.tipe, {BOAR_SWORD, BOAR_SPEAR_PLAIN, BOAR_SKATEBOARD_PLAIN, BOAR_TRIDENT, BOAR_SPRING_PLAIN});
  // The Cactus scene ends the attack two blows in.
  if (scene == BAG_CACTUS && keepsWeapon && e.tipe != BOAR_TRIDENT && t.hp <= t.maxhp - 2 * e.att)
    e.isTrapMati = 1;
  // The Ginseng scene: the worn-down Radish calls for its gift.
  if (scene == BAG_GINSENG && e.tipe == BOAR_SWORD && e.noKolom >= 3 && t.hp <= t.maxhp / 3 - 2) {
    e.isTrapMati = 0;
    bgPanelNewItem.isDrawGinsengAnim = 1;
  }
  if (t.hp >= 1) return;
  // State 7 marks the weapon broken. The kinds in keepsWeapon leave it hidden in the list for the
  // replay and end their own attack; every other kind calls hapus on it.
  t.state = 7;
  if (keepsWeapon) {
    t.isDraw = 0;
    e.isTrapMati = 1;
  } else {
    t.hapus();
  }
}

bool demoBoarPassesOver(const TEnemyAnim& e, const TTrapAnim& t, bool battle) {
  // Only the board and spring riders still pass over the rolling coconut.
  if (t.tipe == WEAPON_COCONUT_BOWLING)
    return demo_boars::oneOf(e.tipe, {BOAR_SKATEBOARD, BOAR_SKATEBOARD_PLAIN, BOAR_SPRING});
  // The frozen Watermelon lets these five kinds walk past. For any other weapon and kind, the
  // battle's own answer stands.
  if (t.tipe == WEAPON_WATERMELON_FROZEN &&
      demo_boars::oneOf(e.tipe, {BOAR_SWORD, BOAR_SCYTHE, BOAR_INVISIBLE, BOAR_COMMANDER, BOAR_ESCORT}))
    return true;
  return battle;
}
