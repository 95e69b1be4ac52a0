// The demonstration boars on a small demonstration world: how they are built
// and brought in, the scenes' sequences, armour and riders, their blows on the
// demonstration's weapons, and the reaches into the battle they must not make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boars/enemy_kinds.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/falling_armour.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "demo/demo_boars.h"
#include "demo/demo_boars_fixture.h"
#include "kinds/boars.h"
#include "platform/headless/headless.h"
#include "shell/game_state.h"
#include "support/harness.h"

using ff::DemoBoarField;
using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace demo_boars_test {

const ff::LevelAt kStory{MODE_BATTLE, 2, 4};
constexpr int kHp = 90, kAtt = 10;

// Every kind the scenes place: 90 hp, 10 a blow, a long step.
void demoFight(Harness& h) {
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  const std::string stats = "HP\n" + std::to_string(kHp) + "\nAttack\n" + std::to_string(kAtt) +
                            "\nKecepatan\n6\nWaktu Serang\n0.5\nLain\n5\n";
  for (const auto& k : kBoarKinds) h.writeFile("setting/musuh/" + std::string(k.settingName) + ".txt", stats);
  ff::emptyFight(kStory);
  totalEnemyLeft = 0;
}

int shownCount(const TList<TEnemyAnim>& boars) {
  int n = 0;
  for (auto e : boars) n += e->isDraw == 1 && e->state != 0 ? 1 : 0;
  return n;
}

// Frames until `done` or `max`; false when `done` never held.
template <class F>
bool runUntil(DemoBoarField& f, F done, int max = 600) {
  for (int n = 0; n < max; ++n) {
    if (done()) return true;
    f.frame();
  }
  return done();
}

TEST(DemoBoarsBuild, OnTheirCellWaitingAndCountedNowhere) {
  Harness h;
  demoFight(h);
  DemoBoarField f(581);
  auto spear = f.boar(1, 4, 332);
  auto sword = f.boar(0, 4, 311, 1000);
  auto arrow = f.boar(2, 3, 313, 2);
  auto treasure = f.boar(2, 4, 376);
  EXPECT_EQ(spear->id, 1);
  EXPECT_EQ(sword->id, 2);
  EXPECT_EQ(treasure->id, 4);
  EXPECT_FLOAT_EQ(spear->x, arrColXNitm[4] + 60.0f);
  EXPECT_FLOAT_EQ(spear->y, arrRowYNitm[1] - 15.0f + 118.0f);
  EXPECT_EQ(spear->noKolom, 4);
  EXPECT_EQ(spear->noKolomAwal, 4);
  EXPECT_EQ(spear->state, 0);
  EXPECT_EQ(spear->stateact, ENEMY_ACT_NORMAL);
  EXPECT_EQ(spear->awalhp, 0);
  EXPECT_EQ(sword->munculCounter, 1000);
  // The Arrow Boar's delay is its first shot's, in frames; it comes in at once.
  EXPECT_EQ(arrow->munculCounter, 0);
  EXPECT_FLOAT_EQ(arrow->tembakCounter, 60.0f);
  // The battle's Treasure Boar carries gold; the demonstration's nothing.
  EXPECT_EQ(treasure->itemDrop, 0);
  EXPECT_EQ(f.boars.count(), 4);
  EXPECT_TRUE(enemyAnim_List.empty());
  EXPECT_EQ(totalEnemyLeft, 0);

  // A Commander brings its escorts onto the cells around it that exist.
  DemoBoarField g(511);
  g.boar(0, 3, BOAR_COMMANDER);
  std::vector<std::pair<int, int>> escorts;
  for (auto e : g.boars)
    if (e->tipe == BOAR_ESCORT) escorts.push_back({e->noBaris, e->noKolom});
  EXPECT_EQ(escorts, (std::vector<std::pair<int, int>>{{0, 4}, {0, 2}, {1, 3}}));
}

TEST(DemoBoarsScheduler, BringsBoarsInByDemoSeconds) {
  Harness h;
  demoFight(h);
  DemoBoarField f(511);
  auto now = f.boar(1, 4, 311);
  auto soon = f.boar(0, 4, 311, 2);
  auto later = f.boar(2, 4, 311, 1000);
  f.frame();
  EXPECT_EQ(now->state, 1);
  EXPECT_EQ(now->isDraw, 1);
  EXPECT_EQ(soon->state, 0);
  EXPECT_EQ(soon->isDraw, 0);
  EXPECT_EQ(soon->munculCounter, 1);
  // Within the same demo second nothing more is counted.
  f.frame();
  EXPECT_EQ(soon->munculCounter, 1);
  f.tick();
  f.frame();
  EXPECT_EQ(soon->munculCounter, 0);
  EXPECT_EQ(soon->state, 0);
  f.tick();
  f.frame();
  EXPECT_EQ(soon->state, 1);
  EXPECT_EQ(soon->isDraw, 1);
  EXPECT_NEAR(soon->x, arrColXNitm[4] + 60.0f, 6.0f);   // back at its start, one step on
  for (int s = 0; s < 10; ++s) {
    f.tick();
    f.frame();
  }
  EXPECT_EQ(later->state, 0);
  EXPECT_EQ(later->isDraw, 0);

  // A sequence scene starts from its panel's step: the Carrot shows its Spear Boar.
  DemoBoarField carrot(581);
  bgPanelNewItem.urutanTampil = 3;
  auto spear = carrot.boar(1, 4, 332);
  carrot.boar(0, 4, 311, 1000);
  carrot.boar(2, 4, 321, 1000);
  carrot.frame();
  EXPECT_EQ(shownCount(carrot.boars), 1);
  EXPECT_EQ(spear->state, 1);
  EXPECT_EQ(bgPanelNewItem.urutanTampil, 1);
}

TEST(DemoBoarsSequence, AReplayMovesTheSequenceOnByEachBoar) {
  Harness h;
  demoFight(h);
  struct Case {
    const char* what;
    int from;
    int spearKind;    // 331: the Spear Boar has lost its armour
    std::vector<int> shown;
    int after;
  } cases[] = {
      {"from step 3 all three", 3, 332, {332, 311, 321}, 3},
      {"from step 1 only the Spear Boar", 1, 332, {332}, 1},
      {"a Spear Boar without armour is not found", 3, 331, {311, 321}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DemoBoarField f(581);
    f.boar(1, 4, 332);
    f.boar(0, 4, 311, 1000);
    f.boar(2, 4, 321, 1000);
    if (c.spearKind != 332) f.boars.first()->gantiJenis(c.spearKind, 1);
    bgPanelNewItem.urutanTampil = c.from;
    for (auto e : f.boars) e->reset();   // as a replay resets them, in list order
    std::vector<int> shown;
    for (auto e : f.boars)
      if (e->isDraw == 1 && e->state == 1) shown.push_back(e->tipe);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(bgPanelNewItem.urutanTampil, c.after);
  }
}

TEST(DemoBoarsSequence, TreeConvolutionStepsAndArmourComesBack) {
  Harness h;
  demoFight(h);
  DemoBoarField f(593);
  auto spear = f.boar(1, 4, 332);
  auto shield = f.boar(0, 4, 322, 1000);
  f.boar(2, 4, 376, 1000);
  f.boar(0, 4, 379, 1000);
  f.boar(2, 4, 389, 1000);
  f.boar(1, 4, 393, 1000);
  bgPanelNewItem.urutanTampil = 1;
  // Stripped by the weapon: each comes back armoured when its step shows it.
  shield->gantiJenis(323, 1);
  spear->gantiJenis(331, 1);
  std::vector<int> steps;
  for (int n = 0; n < 6; ++n) {
    spear->reset();
    steps.push_back(bgPanelNewItem.urutanTampil);
    if (n == 0) {
      EXPECT_EQ(shield->tipe, 322);
      EXPECT_EQ(shield->isDraw, 1);
      EXPECT_EQ(shield->hp, kHp);
    }
  }
  EXPECT_EQ(steps, (std::vector<int>{2, 4, 5, 6, 3, 1}));
  EXPECT_EQ(spear->tipe, 332);
  EXPECT_EQ(spear->state, 1);
  EXPECT_EQ(spear->isDraw, 1);
}

TEST(DemoBoarsArmour, ComesOffOnlyWhenStrippedAndDiesAsItsPlainForm) {
  Harness h;
  demoFight(h);
  DemoBoarField f(581);
  // Bands of the whole health: 90, 60, 30.
  struct Band {
    int hp, state;
  } bands[] = {{90, 1}, {60, 1}, {59, 2}, {30, 2}, {29, 3}, {1, 3}};
  for (const Band& b : bands) {
    SCOPED_TRACE(b.hp);
    auto e = f.boar(1, 4, 332);
    DemoBoarField::walking(*e);
    e->hp = b.hp;
    e->update();
    EXPECT_EQ(e->tipe, 332);
    EXPECT_EQ(e->state, b.state);
    f.boars.remove(e);
  }
  // Stripped by a weapon: the plain form and a falling hat in the battle's list.
  auto stripped = f.boar(1, 4, 332);
  const int pieces = animAtributEnemy_List.count();
  stripped->gantiJenis(331, 1);
  EXPECT_EQ(stripped->tipe, 331);
  EXPECT_EQ(animAtributEnemy_List.count(), pieces + 1);
  f.boars.remove(stripped);

  // Killed: it dies as its plain form and leaves at the end of that death
  // (but in the Carrot's scene, which shows it again).
  DemoBoarField g(511);
  auto killed = g.boar(1, 4, 332);
  DemoBoarField::walking(*killed);
  killed->hp = 0;
  killed->update();
  EXPECT_EQ(killed->tipe, 331);
  EXPECT_EQ(killed->state, 7);
  EXPECT_TRUE(runUntil(g, [&] { return !g.boars.contains(killed.get()); }));
  EXPECT_EQ(totalEnemyLeft, 0);
}

TEST(DemoBoarsRiders, RideOnAtNoHealth) {
  Harness h;
  demoFight(h);
  for (int kind : {333, 382, 372}) {
    SCOPED_TRACE(kind);
    DemoBoarField f(511);
    auto e = f.boar(1, 8, kind);
    DemoBoarField::walking(*e);
    e->hp = -5;
    const float x0 = e->x;
    for (int n = 0; n < 60; ++n) f.frame();
    EXPECT_EQ(e->tipe, kind);
    EXPECT_NE(e->state, 7);
    EXPECT_LT(e->x, x0);
    EXPECT_TRUE(f.boars.contains(e.get()));
  }
}

TEST(DemoBoarsWeapons, BlowsOnTheDemonstrationWeapons) {
  Harness h;
  demoFight(h);
  struct Case {
    const char* what;
    int scene, boar, weapon;
    int weaponColumn, boarColumn;
    bool struck;
    bool keptHidden;   // broken and hidden in place (else removed)
  } cases[] = {
      {"a Sword Boar in column 2 strikes; its weapon waits hidden", 511, 311, 511, 1, 2, true, true},
      {"a Scythe Boar's broken weapon is gone", 511, 321, 511, 1, 2, true, false},
      {"the Sword Boar strikes the Coconut Bowling", 511, 311, 595, 1, 2, true, true},
      {"the plain Skate Board Boar walks past it", 511, 334, 595, 1, 2, false, false},
      {"the Sword Boar walks past the Watermelon Frozen", 511, 311, 594, 1, 2, false, false},
      {"no weapon is looked for beyond column 4", 511, 311, 511, 5, 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DemoBoarField f(c.scene);
    auto t = TTrapAnim::Generate(1, c.weaponColumn, c.weapon, 1, f.world);
    t->hp = t->maxhp = kAtt;
    auto e = f.boar(1, c.boarColumn, c.boar);
    DemoBoarField::walking(*e);
    e->x = t->x + 40;
    e->updateNomorKolom();
    ASSERT_EQ(e->noKolom, c.boarColumn);
    for (int n = 0; n < 40 && t->hp > 0; ++n) {
      e->x = t->x + 40;   // held in reach: the blow, not the walk, is under test
      e->update();
    }
    EXPECT_EQ(t->hp <= 0, c.struck);
    if (!c.struck) continue;
    EXPECT_EQ(t->state, 7);
    EXPECT_EQ(f.weapons.contains(t.get()), c.keptHidden);
    if (c.keptHidden) {
      EXPECT_EQ(t->isDraw, 0);
      EXPECT_EQ(e->isTrapMati, 1);
    }
  }
}

TEST(DemoBoarsWeapons, TheCactusSceneEndsTheAttackTwoBlowsIn) {
  Harness h;
  demoFight(h);
  DemoBoarField f(584);
  bgPanelNewItem.urutanTampil = 2;   // the step that shows the Sword Boar
  auto t = TTrapAnim::Generate(1, 1, 511, 1, f.world);
  t->hp = t->maxhp = 10 * kAtt;
  auto e = f.boar(1, 2, 311);
  DemoBoarField::walking(*e);
  int blows = 0;
  for (int n = 0; n < 200 && e->isTrapMati == 0; ++n) {
    e->x = t->x + 40;
    e->update();
    blows = (t->maxhp - t->hp) / kAtt;
  }
  EXPECT_EQ(e->isTrapMati, 1);
  EXPECT_EQ(blows, 2);
  // At the end of its attack cycle the boar starts over on its own, and the
  // scene's sequence shows it again.
  EXPECT_TRUE(runUntil(f, [&] { return e->isTrapMati == 0; }, 100));
  EXPECT_NEAR(e->x, arrColXNitm[2] + 60.0f, 6.0f);
  EXPECT_EQ(e->state, 1);
  EXPECT_EQ(bgPanelNewItem.urutanTampil, 3);
}

TEST(DemoBoarsScenes, StepsAndDeathsOfTheScenes) {
  Harness h;
  demoFight(h);
  // The Carrot scene's Sword Boar at column 2 starts over and hides, showing
  // the next boar of the sequence.
  {
    DemoBoarField f(581);
    auto spear = f.boar(1, 4, 332, 1000);
    auto sword = f.boar(0, 4, 311);
    auto scythe = f.boar(2, 4, 321, 1000);
    bgPanelNewItem.urutanTampil = 2;
    DemoBoarField::walking(*sword);
    EXPECT_TRUE(runUntil(f, [&] { return sword->isDraw == 0; }));
    EXPECT_EQ(sword->noKolom, 4);
    EXPECT_EQ(scythe->isDraw, 1);
    EXPECT_EQ(scythe->state, 1);
    EXPECT_EQ(spear->isDraw, 0);
    EXPECT_EQ(bgPanelNewItem.urutanTampil, 3);
  }
  // Kinds without a death rule of their scene: the Scythe Boar lies on its
  // last frame, the plain Spiked Vest Boar leaves; nothing is counted.
  {
    DemoBoarField f(511);
    auto scythe = f.boar(1, 8, 321);
    auto vest = f.boar(2, 8, 378);
    for (auto e : {scythe, vest}) {
      DemoBoarField::walking(*e);
      e->hp = 0;
    }
    const int killed = totalEnemyKilled;
    for (int n = 0; n < 200; ++n) f.frame();
    EXPECT_TRUE(f.boars.contains(scythe.get()));
    EXPECT_EQ(scythe->state, 7);
    EXPECT_EQ(static_cast<int>(scythe->currFrame), static_cast<int>(scythe->maxFrame) - 1);
    EXPECT_FALSE(f.boars.contains(vest.get()));
    EXPECT_EQ(totalEnemyKilled, killed);
    EXPECT_EQ(totalEnemyLeft, 0);
  }
}

TEST(DemoBoarsFaults, NoReachIntoTheBattle) {
  Harness h;
  demoFight(h);
  // Off the demonstration's left edge: a replay, never the battle's lose.
  {
    DemoBoarField f(561);
    auto e = f.boar(1, 0, 311);
    DemoBoarField::walking(*e);
    e->x = arrColXNitm[0] - 40.0f;
    for (int n = 0; n < 60; ++n) e->update();
    EXPECT_LT(e->x, arrColXNitm[0] - 45.0f);
    EXPECT_EQ(isBattleStop, 0);
    EXPECT_NE(e->delayFrozenTimeTomato, ENEMY_AT_FARMHOUSE);
    EXPECT_TRUE(f.boars.contains(e.get()));
  }
  // The Rocket Boar's blast takes a demonstration crop, never a battle one.
  {
    DemoBoarField f(583);
    auto demoCrop = TPlantAnim::Generate(1, 2, 411, 1, f.world);
    auto battleCrop = TPlantAnim::Generate(1, 2, 411, 1);
    auto e = f.boar(1, 2, 372);
    DemoBoarField::walking(*e);
    e->x = arrColXNitm[2] + 40.0f;
    e->noKolom = 2;
    battleCrop->noKolom = 2;
    for (int n = 0; n < 40; ++n) e->update();
    EXPECT_FALSE(f.crops.contains(demoCrop.get()));
    EXPECT_TRUE(plantAnim_List.contains(battleCrop.get()));
  }
  // The Tree Convolution lets a treasure go without any gold.
  {
    DemoBoarField f(593);
    const int drops = itemDrop_List.count();
    auto vine = TTrapAnim::Generate(1, 0, 593, 1, f.world);
    vine->tipeAccMusuh = 376;
    vine->tembakCounter = 1;
    vine->state = 0;
    vine->update();
    EXPECT_EQ(vine->tipeAccMusuh, 0);
    EXPECT_EQ(itemDrop_List.count(), drops);
    EXPECT_TRUE(f.drops.empty());
  }
  // The Ginseng gift costs nothing and leaves the battle's bag alone.
  {
    DemoBoarField f(590);
    auto bag = TBagTrap::Generate(590, 2);
    bag->hargaBeli = 50;
    bag->loadingCounter = 0;
    moneyLevel = 500;
    auto gift = TTrapAnim::GenerateGinseng(1, 2, 590, 2, f.world);
    EXPECT_EQ(moneyLevel, 500);
    EXPECT_EQ(gift->hargaBeli, 0);
    EXPECT_FLOAT_EQ(bag->loadingCounter, 0);
  }
}

TEST(DemoBoarsShots, ShootersAimAtTheDemonstrationWeaponsFromTheirCell) {
  Harness h;
  demoFight(h);
  DemoBoarField f(596);
  auto bush = TTrapAnim::Generate(0, 0, 511, 2, f.world);
  bush->hp = bush->maxhp = 1000;
  auto arrow = f.boar(0, 4, 313, 1);
  // Another row: a crop there is no target of a shooter.
  auto lone = f.boar(2, 4, 394, 1);
  TPlantAnim::Generate(2, 0, 411, 1, f.world);
  int firstShot = -1;
  for (int n = 0; n < 200 && firstShot < 0; ++n) {
    f.frame();
    if (!f.shots.empty()) firstShot = n;
  }
  // It walks onto its line, then waits out its shot delay of one second (30 frames).
  ASSERT_GE(firstShot, 30);
  EXPECT_EQ(arrow->noKolom, 4);
  EXPECT_LE(arrow->x, arrColXNitm[4] + 50.0f);
  auto shot = f.shots.first();
  EXPECT_EQ(shot->noKolomTarget, 0);
  EXPECT_FLOAT_EQ(shot->oriJarakTarget, shot->x - bush->x);
  for (int n = 0; n < 200 && !f.shots.empty(); ++n)
    for (auto s : f.shots) s->update();
  EXPECT_LT(bush->hp, 1000);
  for (int n = 0; n < 200; ++n) f.frame();
  for (auto s : f.shots) EXPECT_EQ(s->noBarisSenjata, 0);
  EXPECT_EQ(lone->noKolom, 4);
}

TEST(DemoBoarsShots, AShotWithoutADemonstrationTargetSparesTheBattleCrops) {
  Harness h;
  demoFight(h);
  DemoBoarField f(596);
  auto battleCrop = TPlantAnim::Generate(1, 0, 411, 1);
  const int hp = battleCrop->hp;
  auto shot = TEnemyWeapon::Generate(arrColXNitm[4] + 60.0f, arrRowYNitm[1] + 103.0f, 10, 313, 1, 1, 13, 0, 0,
                                     f.world);
  EXPECT_FLOAT_EQ(shot->oriJarakTarget, 0);
  for (int n = 0; n < 300 && !f.shots.empty(); ++n)
    for (auto s : f.shots) s->update();
  EXPECT_TRUE(f.shots.empty());
  EXPECT_TRUE(plantAnim_List.contains(battleCrop.get()));
  EXPECT_EQ(battleCrop->hp, hp);
}

TEST(DemoBoarsDraw, NoHitFlashOnTheDemonstrationField) {
  Harness h;
  demoFight(h);
  // The same struck boar in each world: the battle draws its flash over it.
  DemoBoarField f(511);
  auto demo = f.boar(1, 4, 311);
  auto battle = TEnemyAnim::GenerateEnemy(1, 311, 0, 0, 0, -1);
  struct Case {
    const char* what;
    TEnemyAnim& e;
    size_t draws;
  } cases[] = {{"demonstration", *demo, 1}, {"battle", *battle, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.e.isDraw = 1;
    c.e.state = 1;
    setEnemyStrip(c.e, 1);
    c.e.delayKenaHit = 3;
    const size_t before = hl::current().size();
    c.e.draw();
    size_t mine = 0;
    for (size_t i = before; i < hl::current().size(); ++i) mine += hl::current()[i].image == c.e.image ? 1 : 0;
    EXPECT_EQ(mine, c.draws);
  }
}

}  // namespace demo_boars_test
