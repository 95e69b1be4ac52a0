// The demonstration's Bunga Pemangsa, Carrot and Turnip on the real driver:
// the scene built for the reward, its panel shown, updateNewItemDemo each
// frame. What each weapon does to its boars, the sounds it plays and the
// replays it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/level_fixture.h"
#include "battle/panels/new_item.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "demo/demo_boars.h"
#include "demo/demo_fixture.h"
#include "demo/new_item_demo.h"
#include "platform/headless/headless.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace demo_bunga_carrot_turnip_test {

// The reward's scene at the level that gives it, its panel open.
void openScene(int season, int level, int code) {
  ff::runningBattle(MODE_BATTLE, season, level);
  ff::openDemoScene(code);
}

std::shared_ptr<TTrapAnim> weaponOf(int kind) {
  for (auto t : nitm_TrapAnim_List)
    if (t->tipe == kind) return t;
  return nullptr;
}

std::shared_ptr<TEnemyAnim> boarOf(int kind) {
  for (auto e : nitm_EnemyAnim_List)
    if (e->tipe == kind) return e;
  return nullptr;
}

bool atStart(const TEnemyAnim& e) {
  return e.noKolom == e.noKolomAwal && e.x >= arrColXNitm[e.noKolomAwal] + 50.0f;
}

// A sound of a weapon's kind freshly played on a channel this frame: the
// channel is stopped once seen, so the next play shows again.
struct SoundWatch {
  int channel, sound;
  SoundWatch(int ch, int kind, const char* stem) : channel(ch), sound(itemAssetSlot(kind, stem)) {}
  bool played() {
    const bool now = sound != 0 && sndChannelPlaying(channel) && sndChannelSound(channel) == sound;
    if (now) sndStopChannel(channel);
    return now;
  }
};

// A boar of the demonstration on its cell, walking; never updated by the
// tests that call the weapon alone.
std::shared_ptr<TEnemyAnim> standing(int row, int column, int kind) {
  auto e = generateDemoBoar(row, column, kind, 0, 0, 0, 0);
  e->state = 1;
  e->isDraw = 1;
  e->munculCounter = 0;
  return e;
}

// A boar stepping onto the Turnip's cell, within its reach.
void underTurnip(TEnemyAnim& e, const TTrapAnim& turnip) {
  e.x = turnip.x + 20.0f;
  e.noKolom = turnip.noKolom;
}

// Every Sword Boar at 900 hp and harmless: a bite never eats it.
void toughSwords(Harness& h) {
  h.privateSetting();
  h.writeFile("setting/musuh/Musuh 1.txt", "HP\n900\nAttack\n0\nKecepatan\n0.5\nWaktu Serang\n1\nLain\n5\n");
}

TEST(DemoBungaPemangsa, EatsItsBoarDigestsAndReplays) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  openScene(2, 4, 582);
  auto flower = weaponOf(282);
  auto sword = boarOf(311);
  ASSERT_TRUE(flower && sword);
  EXPECT_FLOAT_EQ(flower->tembakTime, 60.0f);
  int f = 0;
  for (; f < 600 && flower->state != 5; ++f) updateNewItemDemo();
  ASSERT_EQ(flower->state, 5) << "it bites and chews";
  // Swallowed whole: hidden, kept for the replay.
  EXPECT_EQ(sword->isDraw, 0);
  EXPECT_LT(sword->hp, 1);
  EXPECT_TRUE(nitm_EnemyAnim_List.contains(sword.get()));
  EXPECT_FLOAT_EQ(flower->tembakCounter, 60.0f);
  for (int n = 0; n < 10; ++n) updateNewItemDemo();
  EXPECT_FLOAT_EQ(flower->tembakCounter, 50.0f) << "a frame at a time while it chews";
  for (f = 0; f < 100 && flower->state != 6; ++f) updateNewItemDemo();
  ASSERT_EQ(flower->state, 6) << "then swallows";
  EXPECT_EQ(f, 50);
  for (f = 0; f < 100 && flower->state != 0; ++f) updateNewItemDemo();
  ASSERT_EQ(flower->state, 0) << "digested, it goes back to idle";
  // ... and the scene starts over: the Sword Boar walks in again.
  EXPECT_EQ(sword->isDraw, 1);
  EXPECT_EQ(sword->state, 1);
  EXPECT_EQ(sword->hp, sword->maxhp);
  EXPECT_TRUE(atStart(*sword));
  EXPECT_EQ(flower->isDraw, 1);
}

TEST(DemoBungaPemangsa, NeverRestsBetweenBites) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  toughSwords(h);
  openScene(2, 4, 582);
  auto flower = weaponOf(282);
  ASSERT_TRUE(flower);
  // A boar standing two columns ahead, in reach; only the flower runs.
  nitm_EnemyAnim_List.clear();
  auto sword = standing(1, 2, 311);
  ASSERT_EQ(sword->hp, 900);
  SoundWatch eat(flower->sfxkanal1, 282, "predatorFlowerEat");
  int bites = 0;
  bool rested = false;
  for (int n = 0; n < 200; ++n) {
    flower->update();
    bites += eat.played() ? 1 : 0;
    rested = rested || flower->tembakCounter > 0;
  }
  // The battle's flower bites once and rests 300 frames.
  EXPECT_GE(bites, 10) << "a bite every bite cycle";
  EXPECT_FALSE(rested);
  EXPECT_FLOAT_EQ(flower->tembakCounter, -1.0f) << "its bites do not eat";
  EXPECT_EQ(sword->hp, 900 - 30 * bites);

  // No boar left in reach: idle, and a count above 0 is cleared at once.
  sword->isDraw = 0;
  for (int n = 0; n < 40; ++n) flower->update();
  EXPECT_EQ(flower->state, 0);
  flower->tembakCounter = 100;
  flower->update();
  EXPECT_FLOAT_EQ(flower->tembakCounter, 0.0f);
  for (int n = 0; n < 60; ++n) flower->update();
  EXPECT_EQ(flower->state, 0);
  // One comes back: it bites at once.
  sword->isDraw = 1;
  flower->update();
  EXPECT_EQ(flower->state, 4);
}

TEST(DemoCarrot, PicksItsTargetInListOrder) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  struct Boar {
    int kind, column;
    int state = 1, stateact = ENEMY_ACT_NORMAL;
    int isDraw = 1;
  };
  struct Case {
    const char* what;
    std::vector<Boar> boars;
    int target;  // list position from 1; 0 none
  } cases[] = {
      {"the smallest column", {{311, 4}, {321, 3}}, 2},
      {"the first of a column", {{311, 3}, {321, 3}}, 1},
      {"a flying Rocket Boar whenever met", {{311, 2}, {372, 4}}, 2},
      {"after it, a boar in a smaller column", {{372, 4}, {311, 3}}, 2},
      {"a grounded Rocket Boar by its column", {{311, 2}, {372, 4, 8}}, 1},
      {"never the Invisible or the Parachute Boar", {{392, 2}, {362, 2}, {311, 4}}, 3},
      {"never a diving Trident Boar", {{341, 2, 12, 11}, {311, 4}}, 2},
      {"a surfacing Trident Boar", {{341, 2, 13, 2}, {311, 4}}, 1},
      {"never a hidden boar", {{311, 2, 1, ENEMY_ACT_NORMAL, 0}, {321, 4}}, 2},
      {"nothing to aim at", {{392, 3}}, 0},
  };
  for (const Case& c : cases)
    ff::inChild(c.what, [&] {
      openScene(2, 3, 581);
      nitm_EnemyAnim_List.clear();
      auto carrot = weaponOf(281);
      ASSERT_TRUE(carrot);
      for (const Boar& b : c.boars) {
        auto e = standing(1, b.column, b.kind);
        e->state = b.state;
        e->stateact = b.stateact;
        e->isDraw = b.isDraw;
      }
      for (int n = 0; n < 20 && nitm_NinjaWeapon_List.empty(); ++n) carrot->update();
      if (c.target == 0) {
        EXPECT_TRUE(nitm_NinjaWeapon_List.empty());
        EXPECT_EQ(carrot->state, 0);
        return;
      }
      ASSERT_FALSE(nitm_NinjaWeapon_List.empty());
      EXPECT_EQ(nitm_NinjaWeapon_List.first()->idTarget, c.target);
    });
}

TEST(DemoCarrot, LaunchesTwoMissilesFromTheShotFactory) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  openScene(2, 3, 581);
  nitm_EnemyAnim_List.clear();
  auto carrot = weaponOf(281);
  ASSERT_TRUE(carrot);
  auto boar = standing(1, 3, 311);
  SoundWatch shoot(carrot->sfxkanal1, 281, "carrotShoot");
  struct Launch {
    int frame, number;
    bool sound;
  };
  std::vector<Launch> launches;
  for (int n = 0; n < 15; ++n) {
    const int frame = carrot->currFrame;
    const int before = nitm_NinjaWeapon_List.count();
    carrot->update();
    const bool sounded = shoot.played();
    if (nitm_NinjaWeapon_List.count() > before)
      launches.push_back({frame, nitm_NinjaWeapon_List.last()->noUrutPeluru, sounded});
  }
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].frame, 3);
  EXPECT_EQ(launches[0].number, 1);
  EXPECT_TRUE(launches[0].sound);
  EXPECT_EQ(launches[1].frame, 9);
  EXPECT_EQ(launches[1].number, 2);
  EXPECT_FALSE(launches[1].sound);
  for (auto m : nitm_NinjaWeapon_List) {
    EXPECT_EQ(m->tipe, 281);
    EXPECT_FLOAT_EQ(m->xAwal, carrot->x + 30.0f);
    EXPECT_FLOAT_EQ(m->yAwal, carrot->y - 58.0f);
    EXPECT_EQ(m->maxFrame, 4);
    EXPECT_EQ(m->amountRotation, 0);
    EXPECT_EQ(m->carrotStepAnim, 1);
    EXPECT_EQ(m->idTarget, boar->id);
    EXPECT_EQ(m->idTrap, carrot->id);
    EXPECT_EQ(m->damage, carrot->att);
    EXPECT_TRUE(m->world->isDemo);
  }
  EXPECT_TRUE(ninjaWeapon_List.empty()) << "none in the battle";

  // They launch, home on the boar and strike it.
  const int hp = boar->hp;
  for (int n = 0; n < 60 && !nitm_NinjaWeapon_List.empty(); ++n)
    for (auto m : nitm_NinjaWeapon_List) m->update();
  EXPECT_TRUE(nitm_NinjaWeapon_List.empty());
  EXPECT_EQ(boar->hp, hp - 2 * carrot->att);

  // A missile whose target has gone before it homes flies on ahead.
  carrot->tembakCounter = 0;
  carrot->state = 0;
  for (int n = 0; n < 20 && nitm_NinjaWeapon_List.empty(); ++n) carrot->update();
  ASSERT_FALSE(nitm_NinjaWeapon_List.empty());
  auto lost = nitm_NinjaWeapon_List.first();
  boar->isDraw = 0;
  for (int n = 0; n < 10; ++n) lost->update();
  const float x = lost->x;
  lost->update();
  EXPECT_GT(lost->x, x);
  EXPECT_EQ(lost->currRotation, 180) << "its nose ahead";
  for (int n = 0; n < 300 && nitm_NinjaWeapon_List.contains(lost.get()); ++n) lost->update();
  EXPECT_FALSE(nitm_NinjaWeapon_List.contains(lost.get())) << "gone past the right edge";
}

TEST(DemoCarrot, TheSceneShowsItsBoarsInTurnAndPlaysOn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  openScene(2, 3, 581);
  auto spear = boarOf(332);
  ASSERT_TRUE(spear);
  // The kinds in the order they come onto the field (the Spear Boar in
  // either form).
  std::vector<int> came;
  std::vector<const TEnemyAnim*> onField;
  bool spearHit = false, spearKilled = false;
  for (int f = 0; f < 3000; ++f) {
    updateNewItemDemo();
    std::vector<const TEnemyAnim*> now;
    for (auto e : nitm_EnemyAnim_List) {
      if (e->isDraw != 1 || e->state == 0) continue;
      now.push_back(e.get());
      if (std::find(onField.begin(), onField.end(), e.get()) == onField.end())
        came.push_back(e->tipe == 331 ? 332 : e->tipe);
    }
    onField = now;
    spearHit = spearHit || (spear->tipe == 332 && spear->hp < spear->maxhp);
    spearKilled = spearKilled || spear->tipe == 331;
  }
  EXPECT_TRUE(spearHit) << "its missiles strike the Spear Boar";
  EXPECT_TRUE(spearKilled) << "and kill it";
  ASSERT_GE(came.size(), 4u);
  EXPECT_EQ(std::vector<int>(came.begin(), came.begin() + 3), (std::vector<int>{332, 311, 321}));
  // Killed in its plain form, the Spear Boar still comes back, armoured.
  EXPECT_GE(std::count(came.begin(), came.end(), 332), 2);
  EXPECT_TRUE(nitm_EnemyAnim_List.contains(spear.get()));
}

TEST(DemoTurnip, BleepsEveryFiveDemoSecondsWhileBuried) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  openScene(2, 6, 583);
  auto turnip = weaponOf(283);
  ASSERT_TRUE(turnip);
  EXPECT_FLOAT_EQ(turnip->loadingTime, 5.0f);
  nitm_EnemyAnim_List.clear();
  SoundWatch bip(turnip->sfxkanal1, 283, "turnipBip");
  std::vector<int> at;   // the demo clock at each bleep
  for (int f = 0; f < 600; ++f) {
    updateNewItemDemo();
    if (bip.played()) at.push_back(static_cast<int>(nitm_TimerGame.waktuGame));
  }
  ASSERT_GE(at.size(), 5u);
  EXPECT_EQ(at[0], 300) << "at once: its counter starts at 0";
  for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i - 1] - at[i], 5) << "bleep " << i;
}

TEST(DemoTurnip, UpdatedOnceAFrameUnderThenOverTheBoars) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  openScene(2, 6, 583);
  updateNewItemDemo();
  auto turnip = weaponOf(283);
  auto trident = boarOf(341);
  ASSERT_TRUE(turnip && trident);
  underTurnip(*trident, *turnip);
  // The draw order of one frame: the Turnip's picture before the boar's.
  auto turnipFirst = [&] {
    const size_t from = hl::current().size();
    updateNewItemDemo();
    long turnipAt = -1, boarAt = -1;
    for (size_t i = from; i < hl::current().size(); ++i) {
      if (hl::current()[i].image == turnip->image && turnipAt < 0) turnipAt = static_cast<long>(i);
      if (hl::current()[i].image == trident->image && boarAt < 0) boarAt = static_cast<long>(i);
    }
    EXPECT_GE(turnipAt, 0);
    EXPECT_GE(boarAt, 0);
    return turnipAt < boarAt;
  };
  EXPECT_TRUE(turnipFirst()) << "set off this frame, under the boars";
  ASSERT_EQ(turnip->state, 4);
  EXPECT_EQ(turnip->currFrame, 1) << "one frame of its explosion";
  EXPECT_FALSE(turnipFirst()) << "then over them";
  EXPECT_EQ(turnip->currFrame, 2);
}

TEST(DemoTurnip, ItsCatchReplaysTheWeaponsAndTheTridentBoar) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  struct Case {
    const char* what;
    int step;          // urutanTampil when it catches
    bool replays;
  } cases[] = {{"its first catch of the sequence", 1, true}, {"a later one", 2, false}};
  for (const Case& c : cases)
    ff::inChild(c.what, [&] {
      openScene(2, 6, 583);
      updateNewItemDemo();
      auto turnip = weaponOf(283);
      auto trident = boarOf(341);
      auto rocket = boarOf(372);
      ASSERT_TRUE(turnip && trident && rocket);
      bgPanelNewItem.urutanTampil = c.step;
      underTurnip(*trident, *turnip);
      int f = 0;
      for (; f < 10 && turnip->state != 4; ++f) updateNewItemDemo();
      ASSERT_EQ(turnip->state, 4) << "it catches the Trident Boar";
      for (f = 0; f < 20 && turnip->state == 4 && turnip->isDraw == 1; ++f) updateNewItemDemo();
      EXPECT_EQ(f, 5) << "its five frames of explosion";
      if (c.replays) {
        // Hidden, then at once back for the next boar of the sequence.
        EXPECT_EQ(turnip->isDraw, 1);
        EXPECT_EQ(turnip->state, 0);
        EXPECT_EQ(trident->isDraw, 0);
        EXPECT_EQ(trident->state, 0);
        EXPECT_EQ(trident->hp, trident->maxhp);
        EXPECT_EQ(bgPanelNewItem.urutanTampil, 2);
        EXPECT_EQ(rocket->isDraw, 1);
        EXPECT_EQ(rocket->state, 1);
      } else {
        EXPECT_EQ(turnip->isDraw, 0) << "hidden at the end of its action";
        EXPECT_TRUE(nitm_TrapAnim_List.contains(turnip.get()));
        EXPECT_LT(trident->hp, 1);
        EXPECT_EQ(trident->state, 8) << "the Turnip leaves the boar to its death";
        EXPECT_EQ(bgPanelNewItem.urutanTampil, 2);
      }
    });
}

}  // namespace demo_bunga_carrot_turnip_test
