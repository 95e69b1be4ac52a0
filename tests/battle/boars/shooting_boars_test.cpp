// The boars that shoot and throw from a distance, on the real loop: what
// kinds 326 and 327, the Arrow and the Yeti Boars aim at, how hard and when.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/control/defenders.h"
#include "battle/control/level_timer.h"
#include "battle/control/battle_frame.h"
#include "battle/control/world.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/weapon_test_files.h"
#include "battle/plants/trap_anim.h"
#include "frontend/menu_fixture.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace shooting_boars_test {

const ff::LevelAt kStory{MODE_BATTLE, 2, 4};
constexpr int kRow = 2;

// Midpoint of a column: arrColX[column] and arrColX[column + 1] are taken as its two edges, so
// column must leave one more entry in the table after it.
float cellX(int column) { return (arrColX[column] + arrColX[column + 1]) / 2.0f; }

// Statistics of the shooters in the private setting, then an empty fight that
// is not won while the test runs.
void throwerFight(Harness& h) {
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Each of the five listed boars gets the same stat block; "Musuh 16" alone is written with 120
  // instead of 60 under HP.
  for (const char* name : {"Musuh 3", "Musuh 22", "Musuh 26", "Musuh 27", "Musuh 16 (Awal)"})
    h.writeFile(std::string("setting/musuh/") + name + ".txt",
                "HP\n60\nAttack\n3\nKecepatan\n1\nWaktu Serang\n0.5\n");
  h.writeFile("setting/musuh/Musuh 16.txt", "HP\n120\nAttack\n3\nKecepatan\n1\nWaktu Serang\n0.5\n");
  ff::emptyFight(kStory);
  totalEnemyLeft = 1;
  // Cleared so that any entry in the list afterwards counts as a new shot to untilShot and the
  // tests below.
  enemyWeapon_List.clear();
}

// The plant these tests use as a crop, at kRow; its hp is raised to 100000 so no throw removes it
// and it stays a candidate for the whole test.
std::shared_ptr<TPlantAnim> crop(int column) {
  auto p = TPlantAnim::Generate(kRow, column, 411, 1);
  p->hp = 100000;
  return p;
}

// Built by hand and appended to defender_List: x is the cell's midpoint and y comes from arrRowY
// at kRow + 1, and hp is raised so it outlasts any throw.
std::shared_ptr<TDefender> defender(int column, int id) {
  auto d = std::make_shared<TDefender>();
  d->id = id;
  d->loadingCounter = 1e6f;   // reloading: it never strikes the thrower
  d->noBaris = kRow;
  d->noKolom = column;
  d->x = cellX(column);
  d->y = static_cast<float>(arrRowY[kRow + 1]);
  d->hp = 100000;
  defender_List.addLast(d);
  return d;
}

// Steps until a shot is in the air; the boar's frame it came on, -1 none.
int untilShot(Harness& h, const TEnemyAnim& e, int frames) {
  for (int n = 0; n < frames; ++n) {
    const int f = static_cast<int>(e.currFrame);
    if (!h.step()) return -1;
    if (!enemyWeapon_List.empty()) return f;
  }
  return -1;
}

// Reads strength back from horizontal speed, taking the shot to leave along -45 degrees: vx /
// cos(-45) rounded gives the whole strength, so a vx of about 1.414 reads as 2.
int strengthOf(const TEnemyWeapon& s) { return static_cast<int>(std::lround(s.vx / rtCosDeg(-45))); }

// A target behind the boar still gets a strength from the table (thrower 2 at -2, arrowYeti 0 at
// -1), and a far distance of 40 gets thrower 28. The loop pins each entry's distance to its index,
// so kBoarShotStrengths[d] is the entry for distance d as the later tests use it.
TEST(CropThrowers, TheStrengthTableKeepsTargetsBehindInIt) {
  EXPECT_EQ(boarShotStrengthAt(-2).thrower, 2);
  EXPECT_EQ(boarShotStrengthAt(-1).arrowYeti, 0);
  EXPECT_EQ(boarShotStrengthAt(40).thrower, 28);
  for (size_t i = 0; i < std::size(kBoarShotStrengths); ++i) EXPECT_EQ(kBoarShotStrengths[i].distance, int(i));
}

// Sixteen seeds each spawn a 326 boar in column 3 with crops in columns 2 and 0. Each throw must
// come on frame 8, in state 4, with the boar unmoved. It must aim at one of the two crops, with
// the thrower strength for distance 3 minus the target's column (1 or 3), and across the seeds
// both crops must be picked.
TEST(CropThrowers, KindThreeTwoSixThrowsOnFrameEightAtARandomCandidate) {
  Harness h;
  throwerFight(h);
  auto near = crop(2), far = crop(0);
  std::set<int> columns;
  for (int seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    enemyWeapon_List.clear();
    // Reseeding before each spawn fixes which crop a given seed picks, while the set collects the
    // columns the sixteen seeds reach.
    sysSeedRandom(seed);
    auto e = ff::walker(kRow, 326, cellX(3));
    const float x = e->x;
    ASSERT_EQ(untilShot(h, *e, 60), 8);
    EXPECT_EQ(e->state, 4);
    EXPECT_FLOAT_EQ(e->x, x) << "stands while it throws";
    auto s = enemyWeapon_List.first();
    EXPECT_EQ(s->tipe, 326);
    EXPECT_EQ(s->noBarisSenjata, kRow);
    ASSERT_TRUE(s->noKolomTarget == 0 || s->noKolomTarget == 2);
    const auto& target = s->noKolomTarget == 2 ? near : far;
    EXPECT_EQ(s->idTarget, target->id);
    EXPECT_EQ(strengthOf(*s), kBoarShotStrengths[3 - s->noKolomTarget].thrower);
    columns.insert(s->noKolomTarget);
    e->hapus();
  }
  EXPECT_EQ(columns, (std::set<int>{0, 2})) << "either crop is picked";
}

// Point blank and one column behind: in "behind" cases the target's column is one greater than the
// boar's. A crop is thrown at with strength 2 either way, a defender with
// kThrowerDefenderPointBlank.
TEST(CropThrowers, KindThreeTwoSixAtPointBlankAndWithACropBehind) {
  Harness h;
  throwerFight(h);
  struct Case {
    const char* name;
    int boarColumn, targetColumn;
    bool isDefender;
    int strength;
  };
  constexpr Case kCases[] = {
      {"a crop in its own column", 2, 2, false, 2},
      {"a defender in its own column", 1, 1, true, kThrowerDefenderPointBlank},
      {"a crop planted behind it", 1, 2, false, 2},
      {"a defender behind it", 0, 1, true, kThrowerDefenderPointBlank},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // All three lists are emptied so only this case's target is a candidate.
    enemyWeapon_List.clear();
    plantAnim_List.clear();
    defender_List.clear();
    if (c.isDefender) defender(c.targetColumn, 77);
    else crop(c.targetColumn);
    auto e = ff::walker(kRow, 326, cellX(c.boarColumn) + 10);
    // The 10 px offset from the midpoint must still leave the boar in the intended column, or the
    // case tests a different distance.
    ASSERT_EQ(e->noKolom, c.boarColumn);
    ASSERT_EQ(untilShot(h, *e, 60), 8);
    EXPECT_EQ(strengthOf(*enemyWeapon_List.first()), c.strength);
    EXPECT_EQ(enemyWeapon_List.first()->noKolomTarget, c.targetColumn);
    e->hapus();
  }
}

// A 327 boar in column 5 with a crop in column 1. The first missile comes on frame 12, about 80 px
// left of and 90 px above where the boar stood. It aims at the crop, with idTrap holding the
// boar's id and isSerangDefender 0. The second missile of the same strip comes on frame 20.
TEST(CropThrowers, KindThreeTwoSevenFiresTwoMissilesAStrip) {
  Harness h;
  throwerFight(h);
  auto p = crop(1);
  auto e = ff::walker(kRow, 327, cellX(5));
  const float bx = e->x, by = e->y;
  ASSERT_EQ(untilShot(h, *e, 60), 12);
  auto first = enemyWeapon_List.first();
  EXPECT_EQ(first->tipe, 327);
  EXPECT_EQ(first->idTarget, p->id);
  EXPECT_EQ(first->idTrap, e->id);
  EXPECT_EQ(first->isSerangDefender, 0);
  EXPECT_NEAR(first->x, bx - 80, 10.5f) << "starts at the boar's shoulder";
  EXPECT_NEAR(first->y, by - 90, 10.5f);
  int second = -1;
  // second keeps the frame read before the step that brought the list to two shots; the loop ends
  // as soon as it is set.
  for (int n = 0; n < 20 && second < 0; ++n) {
    const int f = static_cast<int>(e->currFrame);
    ASSERT_TRUE(h.step());
    if (enemyWeapon_List.count() == 2) second = f;
  }
  EXPECT_EQ(second, 20);
  // The strip over, it rests; with no crop close before it, it walks on meanwhile.
  ASSERT_GE(h.runUntil([&] { return e->tembakCounter > 0; }, 40), 0);
  // At most two entries means no third missile in the strip; there may be fewer as shots land.
  EXPECT_LE(enemyWeapon_List.count(), 2);
  const float x = e->x;
  // The crop is four columns away, so three steps into the rest the boar is walking (state 1) and
  // has moved left.
  ASSERT_TRUE(h.step(3));
  EXPECT_EQ(e->state, 1);
  EXPECT_LT(e->x, x);
  EXPECT_LE(enemyWeapon_List.count(), 2) << "no throw while it rests";
}

// The boar stands 30 px right of the midpoint of the crop's own column. When its rest starts it
// stays in state 0 resting instead of walking, and its next throw (state 4) begins from the same
// x.
TEST(CropThrowers, ARestingThrowerStandsByTheCropBeforeIt) {
  Harness h;
  throwerFight(h);
  crop(2);
  auto e = ff::walker(kRow, 326, cellX(2) + 30);
  ASSERT_GE(h.runUntil([&] { return e->tembakCounter > 0; }, 60), 0);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(e->state, 0);
  EXPECT_EQ(e->stateact, ENEMY_ACT_RESTING);
  const float x = e->x;
  // Its rest over, it throws again from where it stood.
  ASSERT_GE(h.runUntil([&] { return e->state == 4; }, 30), 0);
  EXPECT_FLOAT_EQ(e->x, x);
}

// Three cases, each inside ff::inChild. A lone defender is no target for 327. In column 0 with the
// only defender moved to another row, it fires nothing. In column 0 with defenders in columns 2
// and 0 of its row, it shoots the one in column 0 (id 5), flagged isSerangDefender 1.
TEST(CropThrowers, KindThreeTwoSevenWithNothingToAimAtFiresNothing) {
  Harness h;
  throwerFight(h);
  ff::inChild("a defender the only candidate, no crop on the field", [&] {
    defender(1, 5);
    auto e = ff::walker(kRow, 327, cellX(4));
    ASSERT_GE(h.runUntil([&] { return e->state == 4; }, 5), 0);
    EXPECT_EQ(untilShot(h, *e, 40), -1);
  });
  ff::inChild("in the first column with no defender in its row", [&] {
    crop(0);
    // noBaris is changed after defender() built it, so the defender is in defender_List but
    // outside the boar's row.
    defender(0, 5)->noBaris = kRow + 1;
    auto e = ff::walker(kRow, 327, cellX(0) + 10);
    ASSERT_EQ(e->noKolom, 0);
    ASSERT_GE(h.runUntil([&] { return e->state == 4; }, 5), 0);
    EXPECT_EQ(untilShot(h, *e, 40), -1);
  });
  ff::inChild("in the first column: its row's nearest defender", [&] {
    crop(0);
    // Defender 6 goes in first, so picking 5 shows the choice follows the column and not the list
    // order.
    defender(2, 6);
    defender(0, 5);
    auto e = ff::walker(kRow, 327, cellX(0) + 10);
    ASSERT_GE(untilShot(h, *e, 40), 0);
    EXPECT_EQ(enemyWeapon_List.first()->idTarget, 5);
    EXPECT_EQ(enemyWeapon_List.first()->isSerangDefender, 1);
  });
}


// A trap of the given bag in kRow; its hp is raised to 100000 so it survives the shots it draws.
std::shared_ptr<TTrapAnim> weapon(int column, int bag = 511) {
  auto t = TTrapAnim::Generate(kRow, column, bag, 1);
  t->hp = 100000;
  return t;
}

// A shooter standing at the shooting line in column 9.
std::shared_ptr<TEnemyAnim> atTheLine(int kind) {
  // Placed 40 px right of column 9's left edge, with noKolom forced to 9 so distances below are
  // counted from column 9.
  auto e = ff::walker(kRow, kind, static_cast<float>(arrColX[9]) + 40);
  e->noKolom = 9;
  return e;
}

// Kind 313 at the line with weapons two and six columns ahead shoots the one in column 3 on frame
// 19. The strength is 18, arrowYeti at distance 6, and its shoot sound plays on sfxkanal1.
TEST(ArrowBoar, ShootsTheFarthestWeaponOfItsRow) {
  Harness h;
  throwerFight(h);
  ff::inChild("two and six columns ahead", [&] {
    weapon(7);
    auto far = weapon(3);
    auto e = atTheLine(313);
    ASSERT_EQ(untilShot(h, *e, 60), 19);
    auto s = enemyWeapon_List.first();
    EXPECT_EQ(s->tipe, 313);
    EXPECT_EQ(s->noKolomTarget, 3);
    EXPECT_EQ(s->idTarget, far->id);
    EXPECT_EQ(strengthOf(*s), 18);
    EXPECT_EQ(sndChannelSound(e->sfxkanal1), itemAssetSlot(313, "pigArrowShoot"));
  });
  ff::inChild("two at the same distance: the later one", [&] {
    // Both weapons share column 5, and their ids are set by hand so the pick can be told apart:
    // the tie goes to the one generated second.
    auto first = weapon(5), second = weapon(5, 521);
    first->id = 901;
    second->id = 902;
    auto e = atTheLine(313);
    ASSERT_EQ(untilShot(h, *e, 60), 19);
    EXPECT_EQ(enemyWeapon_List.first()->idTarget, 902);
  });
  ff::inChild("the strength by distance", [&] {
    // The weapon sits at column 9 - d, so its distance from the line is d and the strength must
    // equal arrowYeti at index d. The lists are cleared each time so only one target exists.
    for (int d = 0; d <= 6; ++d) {
      SCOPED_TRACE(d);
      enemyWeapon_List.clear();
      trapAnim_List.clear();
      weapon(9 - d);
      auto e = atTheLine(313);
      ASSERT_EQ(untilShot(h, *e, 60), 19);
      EXPECT_EQ(strengthOf(*enemyWeapon_List.first()), kBoarShotStrengths[d].arrowYeti);
      e->hapus();
    }
  });
}

// With no target in its row, 313 rests at the line. One step sets timerMaju_counter to 60 and
// leaves it in state 0 resting. It moves only after about 60 of waktuGame have passed (within
// 1.5), with the counter back at 0 and no shot fired.
TEST(ArrowBoar, WaitsAtTheLineUntilItsTimerThenWalksOnToTheCrops) {
  Harness h;
  throwerFight(h);
  auto e = atTheLine(313);
  const float x = e->x;
  ASSERT_TRUE(h.step());
  EXPECT_FLOAT_EQ(e->timerMaju_counter, 60);
  EXPECT_EQ(e->state, 0);
  EXPECT_EQ(e->stateact, ENEMY_ACT_RESTING);
  const float start = waktuGame;
  ASSERT_GE(h.runUntil([&] { return e->x < x; }, 60 * 80), 0);
  // fabs takes the gap whichever way waktuGame counts.
  EXPECT_NEAR(std::fabs(waktuGame - start), 60, 1.5f) << "a minute of game time at the line";
  EXPECT_FLOAT_EQ(e->timerMaju_counter, 0);
  EXPECT_TRUE(enemyWeapon_List.empty()) << "nothing was shot while it waited";
  // Up to a crop: it shoots it from within 80 pixels.
  auto p = crop(2);
  e->x = p->x + 70;
  // x was set by hand, so the column is recomputed from it before stepping; 70 px right of the
  // crop is inside the 80 px the shot is taken from.
  e->updateNomorKolom();
  ASSERT_GE(untilShot(h, *e, 80), 0);
  EXPECT_EQ(enemyWeapon_List.first()->idTarget, p->id);
  EXPECT_EQ(enemyWeapon_List.first()->noKolomTarget, 2);
}



// Kind 394 never takes a crop as target: with only a crop, 300 frames pass with no shot, no
// movement and the boar resting in state 0. A weapon flagged frozen with a counter of 1000 draws
// nothing for 80 frames. Once both are cleared, it is hit on frame 16 with arrowYeti strength for
// distance 4 (column 9 to 5).
TEST(YetiBoar, ThrowsOnlyAtWeaponsItsSnowHasNotFrozenAndStaysAtTheLine) {
  Harness h;
  throwerFight(h);
  ff::inChild("crops are never its target, and it never walks on", [&] {
    crop(1);
    auto e = atTheLine(394);
    const float x = e->x;
    EXPECT_EQ(untilShot(h, *e, 300), -1);
    EXPECT_FLOAT_EQ(e->x, x);
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(e->stateact, ENEMY_ACT_RESTING);
  });
  ff::inChild("a frozen weapon waits for its thaw", [&] {
    auto t = weapon(5);
    t->isFrozenSnow = 1;
    t->delayFrozenCounterSnow = 1000;
    auto e = atTheLine(394);
    EXPECT_EQ(untilShot(h, *e, 80), -1);
    t->isFrozenSnow = 0;
    t->delayFrozenCounterSnow = 0;
    ASSERT_EQ(untilShot(h, *e, 80), 16);
    auto s = enemyWeapon_List.first();
    EXPECT_EQ(s->tipe, 394);
    EXPECT_EQ(s->idTarget, t->id);
    EXPECT_EQ(strengthOf(*s), kBoarShotStrengths[4].arrowYeti);
  });
}

TEST(YetiBoar, WoundedToAQuarterItThrowsOnFrameSeventeen) {
  Harness h;
  throwerFight(h);
  struct Case {
    bool quarter;
    int state, frame;
  };
  // At full hp the throw is state 4 on frame 16; at a quarter of maxhp it is state 5 on frame 17.
  for (const Case& c : {Case{false, 4, 16}, Case{true, 5, 17}}) {
    SCOPED_TRACE(c.frame);
    enemyWeapon_List.clear();
    trapAnim_List.clear();
    weapon(6);
    auto e = atTheLine(394);
    e->hp = c.quarter ? e->maxhp / 4 : e->maxhp;   // the weapon shoots back a little
    ASSERT_EQ(untilShot(h, *e, 80), c.frame);
    EXPECT_EQ(e->state, c.state);
    // Between throws it rests on its band's idle strip.
    ASSERT_GE(h.runUntil([&] { return e->state == 0; }, 40), 0);
    // After the throw it shows an idle image: the asset slot animMusuh_22_Idle_2 when wounded,
    // otherwise imageBank[0]. Either way it must not be 0.
    EXPECT_EQ(e->image, c.quarter ? assetSlotValue("animMusuh_22_Idle_2") : e->imageBank[0]);
    EXPECT_NE(e->image, 0);
    e->hapus();
  }
}

// The boar's frame at each hit taken by `t` within `frames` updates.
std::vector<int> hitFrames(Harness& h, const TEnemyAnim& e, const TTrapAnim& t, int frames) {
  std::vector<int> out;
  for (int n = 0; n < frames; ++n) {
    // The target's hp is read before each step, so a drop is charged to the frame the boar's
    // update began on; the loop stops early if the loop of the game stops.
    const int f = static_cast<int>(e.currFrame), hp = t.hp;
    if (!h.step()) break;
    if (t.hp < hp) out.push_back(f);
  }
  return out;
}

// For kinds 386 and 387 standing in column 6 with weapons in columns 5, 4 and 3: one throw hits
// column 3 on frame 31, column 4 on 35 and column 5 on 40, each exactly once in 60 frames. The
// nearest weapon loses exactly att, and the boar does not move.
TEST(BoomerangBoar, OneThrowStrikesThreeTwoAndOneColumnAhead) {
  Harness h;
  throwerFight(h);
  for (int kind : {386, 387}) {
    SCOPED_TRACE(kind);
    trapAnim_List.clear();
    const std::shared_ptr<TTrapAnim> ahead[] = {weapon(5), weapon(4), weapon(3)};
    auto e = ff::walker(kRow, kind, static_cast<float>(arrColX[6]) + 5);
    ASSERT_EQ(e->noKolom, 6);
    e->maxhp = e->hp = 100000;   // the weapons shoot back
    // An hp equal to awalhp turns 387 into 386 (see the armour test below); 10 against an hp of
    // 100000 keeps it armoured all through the throw.
    e->awalhp = 10;
    const int hp[] = {ahead[0]->hp, ahead[1]->hp, ahead[2]->hp};
    ASSERT_GE(h.runUntil([&] { return e->state == 4; }, 10), 0);
    // Recording must start before frame 31, or the first hit would be missed.
    ASSERT_LT(e->currFrame, 31);
    std::vector<int> frames[3];
    for (int n = 0; n < 60; ++n) {
      const int f = static_cast<int>(e->currFrame);
      const int before[] = {ahead[0]->hp, ahead[1]->hp, ahead[2]->hp};
      ASSERT_TRUE(h.step());
      for (int i = 0; i < 3; ++i)
        if (ahead[i]->hp < before[i]) frames[i].push_back(f);
    }
    EXPECT_EQ(frames[2], std::vector<int>{31}) << "three columns ahead";
    EXPECT_EQ(frames[1], std::vector<int>{35}) << "two columns ahead";
    EXPECT_EQ(frames[0], std::vector<int>{40}) << "right before it";
    EXPECT_EQ(ahead[0]->hp, hp[0] - e->att);
    EXPECT_FLOAT_EQ(e->x, static_cast<float>(arrColX[6]) + 5) << "it throws where it stands";
    e->hapus();
  }
}

TEST(BoomerangBoar, TheArmouredFormStampsOnPricklyGrassThePlainFormWalksPast) {
  Harness h;
  throwerFight(h);
  // Loads the assets for kind 288, which the trap generated from bag 588 must turn out to be.
  ImageKontrolSenjata(288, AssetAction::Load);
  for (int kind : {387, 386}) {
    SCOPED_TRACE(kind);
    trapAnim_List.clear();
    auto grass = TTrapAnim::Generate(kRow, 5, 588, 1);
    ASSERT_EQ(grass->tipe, 288);
    grass->hp = 1000;
    auto e = ff::walker(kRow, kind, grass->x + 50);
    e->awalhp = 10;
    // Two walk cycles over the grass.
    const std::vector<int> hits = hitFrames(h, *e, *grass, 70);
    if (kind == 387) {
      // Two hits, both on frame 26 of the walk cycle, taking 1000 down to 996, so 2 each; the
      // plain form never hurts the grass.
      EXPECT_EQ(hits, (std::vector<int>{26, 26}));
      EXPECT_EQ(grass->hp, 1000 - 4);
    } else {
      EXPECT_TRUE(hits.empty());
    }
    EXPECT_EQ(e->state, 1) << "never a throw target";
    EXPECT_LT(e->x, grass->x + 50);
    e->hapus();
  }
}

// 387 starts with an awalhp of 60. Reaching it while walking turns it into 386, still walking. At
// 30 while throwing it becomes 386, still in state 4. At 0 it becomes 386 in state 7.
TEST(BoomerangBoar, LosingItsArmourItBecomesThePlainFormAndDiesAsIt) {
  Harness h;
  throwerFight(h);
  ff::inChild("walking", [&] {
    auto e = ff::walker(kRow, 387, cellX(8));
    ASSERT_EQ(e->awalhp, 60);
    e->hp = e->awalhp;
    ASSERT_TRUE(h.step());
    EXPECT_EQ(e->tipe, 386);
    EXPECT_EQ(e->state, 1);
  });
  ff::inChild("throwing", [&] {
    weapon(5);
    auto e = ff::walker(kRow, 387, static_cast<float>(arrColX[6]) + 5);
    ASSERT_GE(h.runUntil([&] { return e->state == 4; }, 10), 0);
    e->hp = 30;
    ASSERT_TRUE(h.step());
    EXPECT_EQ(e->tipe, 386);
    EXPECT_EQ(e->state, 4);
  });
  ff::inChild("dying", [&] {
    auto e = ff::walker(kRow, 387, cellX(8));
    e->hp = 0;
    ASSERT_TRUE(h.step());
    EXPECT_EQ(e->tipe, 386);
    EXPECT_EQ(e->state, 7);
  });
}

// A boar comes in right of the field's last line still holding column 11:
// five weapons a row (the last in column 9, two ahead of 11) once drew the
// Boomerang Boar's throw from its entry point past the screen's edge, where
// no shot reaches it, and it stood throwing there for ever. The Boomerang
// Boars of the waves it was seen in come in, brought forward to the first
// seconds; every level ends.
TEST(BoomerangBoar, ThrowsOnlyOnceOnTheFieldSoFiveWeaponsARowEndTheLevel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Weapons that outlast any wave, so only a boar out of reach can hold a level.
  ff::writeWeaponStats(h, "senjata_trap", "Star Fruit", {5, 50, 99999, 3, 1.5f, 8, 0});
  struct Case {
    int season, level;
    const char* variant;
  } cases[] = {{3, 5, "b"}, {4, 1, "a"}, {4, 5, "b"}};
  for (const auto& c : cases) {
    ff::inChild(std::to_string(c.season) + "-" + std::to_string(c.level) + c.variant, [&] {
      // Variant "a" writes 1 to the wave choice file, any other writes 2.
      h.writeFile("setting/musuh_wave/pilihan_wave.txt", std::string(*c.variant == 'a' ? "1" : "2") + "\n");
      const std::string wave = "setting/musuh_wave/battle/" + std::to_string(c.season) + "." +
                               std::to_string(c.level) + c.variant + ".txt";
      // Keeps only the lines holding ",Musuh 16,", with the first line skipped. Each kept line has
      // its last field replaced by 5 + 3 * n, giving 5, 8, 11 and so on. The file is rewritten
      // with the kept count as its first line.
      std::istringstream in(h.readFile(wave));
      std::string line, kept;
      int count = 0;
      std::getline(in, line);
      while (std::getline(in, line)) {
        if (line.find(",Musuh 16,") == std::string::npos) continue;
        kept += line.substr(0, line.rfind(',') + 1) + std::to_string(5 + 3 * count++) + "\n";
      }
      // A wave with no such boar would test nothing.
      ASSERT_GT(count, 0) << wave;
      h.writeFile(wave, std::to_string(count) + "\n" + kept);
      ff::enterLevel({MODE_BATTLE, c.season, c.level});
      ff::startFight();
      // Traps and grid are emptied, then rows 0 to 5 get bag 511 weapons in columns 5 to 9, five a
      // row.
      trapAnim_List.clear();
      battleWorld.clearGrid();
      for (int row = 0; row < 6; ++row)
        for (int column = 5; column <= 9; ++column) TTrapAnim::Generate(row, column, 511, 1);
      const float edge = battleWorld.rightEdge();
      int boomerangs = 0, offFieldThrows = 0;
      // seen counts each boomerang boar's id once, however many frames it is present.
      std::set<int> seen;
      const int frames = h.runUntil(
          [&] {
            for (auto e : enemyAnim_List) {
              if (e->tipe != 386 && e->tipe != 387) continue;
              if (seen.insert(e->id).second) ++boomerangs;
              // A boar in states 4 to 6 at or past the right edge is counted as throwing from off
              // the field.
              if (e->state >= 4 && e->state <= 6 && e->x >= edge) ++offFieldThrows;
            }
            return isLevelWon() || isBattleStop == 1;
          },
          19 * 300);
      EXPECT_GE(frames, 0) << "the level never ended";
      EXPECT_TRUE(isLevelWon());
      // Every boar kept in the rewritten wave must have appeared on the field.
      EXPECT_EQ(boomerangs, count);
      EXPECT_EQ(offFieldThrows, 0);
    });
  }
}

// A range of two outlives the weapon that set it: with nothing left two
// columns ahead or nearer, the boar walks on instead of throwing at nothing.
TEST(BoomerangBoar, WithNothingLeftTwoColumnsAheadItWalksOn) {
  Harness h;
  throwerFight(h);
  for (int kind : {386, 387}) {
    SCOPED_TRACE(kind);
    trapAnim_List.clear();
    // The near weapon is two columns ahead with 1 hp, so the first throw removes it; the one in
    // column 3 is six columns ahead.
    auto near = weapon(7);
    near->hp = 1;
    weapon(3);
    auto e = ff::walker(kRow, kind, static_cast<float>(arrColX[9]) + 5);
    e->maxhp = e->hp = 100000;   // the far weapon shoots back
    e->awalhp = 10;
    ASSERT_GE(h.runUntil([&] { return e->state == 4; }, 10), 0);
    ASSERT_GE(h.runUntil([&] { return !trapAnim_List.contains(near.get()); }, 60), 0);
    // Reaching column 5 shows the boar walked on once the near weapon was gone.
    EXPECT_GE(h.runUntil([&] { return e->noKolom <= 5; }, 19 * 60), 0) << "it stood throwing at column 9";
    e->hapus();
  }
}

// In MODE_BOARMANIA, with a kind 289 papaya (bag 589) one column ahead of a 386 boar: an idle
// papaya (state 0) draws a throw (state 4), one in state 1 does not.
TEST(BoomerangBoar, InBoarManiaAnIdlePapayaIsATargetOneGoingOffIsNot) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  h.writeFile("setting/musuh/Musuh 16 (Awal).txt", "HP\n60\nAttack\n3\nKecepatan\n1\nWaktu Serang\n0.5\n");
  ff::emptyFight({MODE_BOARMANIA, 1, 1});
  totalEnemyLeft = 1;
  ImageKontrolSenjata(289, AssetAction::Load);
  struct Case {
    const char* name;
    int papayaState;
    bool target;
  };
  constexpr Case kCases[] = {{"idle", 0, true}, {"going off", 1, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    trapAnim_List.clear();
    auto papaya = TTrapAnim::Generate(kRow, 5, 589, 1);
    ASSERT_EQ(papaya->tipe, 289);
    papaya->state = c.papayaState;
    papaya->hp = 1000;
    auto e = ff::walker(kRow, 386, static_cast<float>(arrColX[6]) + 5);
    ASSERT_TRUE(h.step());
    // The state is set again after the spawn step, so the step that is checked sees the case's
    // state whatever the first step did to it.
    papaya->state = c.papayaState;
    ASSERT_TRUE(h.step());
    EXPECT_EQ(e->state == 4, c.target);
    e->hapus();
  }
}

}  // namespace shooting_boars_test
