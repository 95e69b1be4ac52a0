// Weapon plants that shoot, throw, launch and explode, with their shots, on
// a running battle with real boars standing in their rows. Each case steps
// the field's weapons and shots frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/control/level_timer.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "battle/plants/weapon_test_files.h"
#include "kinds/boars.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_loaders.h"
#include "shell/farmer.h"
#include "battle/plants/frozen_effect.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

// Named, so the unity build keeps these helpers apart from other tests' own.
namespace weapon_shots_test {

const ff::LevelAt kStory{MODE_BATTLE, 2, 4};

// The fight with nothing on the field and no shots or effects.
void bareField() {
  // Besides emptyFight, the shot list, the enemy effects and the grid are cleared too. shots() and
  // effectsOf() count whatever is left in them.
  ff::emptyFight(kStory);
  ninjaWeapon_List.clear();
  effEnemy_List.clear();
  battleWorld.clearGrid();
}

// Loads the code's assets, then generates the weapon at row and column, passing code + 300 and a
// last argument of 1.
std::shared_ptr<TTrapAnim> weaponAt(int code, int row, int column) {
  ImageKontrolSenjata(code, AssetAction::Load);
  return TTrapAnim::Generate(row, column, code + 300, 1);
}

// A boar standing (never updated) in `row` at x.
std::shared_ptr<TEnemyAnim> boarAt(int row, float x, int kind = 311) {
  // Only hp and maxhp are set. def is left as ff::walker made it.
  auto b = ff::walker(row, kind, x);
  b->hp = b->maxhp = 100;
  return b;
}

// One frame of the field: every weapon, then every shot.
void frame() {
  // Weapons update before shots, so a shot made this frame also takes its first move this frame.
  // That is why the Star Fruit's shot is at t->x + 30 + 10.
  for (auto t : trapAnim_List) t->update();
  for (auto s : ninjaWeapon_List) s->update();
}
void frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}
// Frames until cond holds; the frames run, or -1 after `max`.
template <class C>
int framesUntil(C cond, int max = 400) {
  // Counts from 1, and checks the condition after each frame. A return of 45 means it first held
  // after the 45th frame.
  for (int i = 1; i <= max; ++i) {
    frame();
    if (cond()) return i;
  }
  return -1;
}

// Frames of the weapons alone: their shots wait where they left.
void weaponFrames(int n) {
  // Used where a shot must be seen where it was born, as the Long Beans check of x at t->x ± 28
  // needs.
  for (int i = 0; i < n; ++i)
    for (auto t : trapAnim_List) t->update();
}

// A tipe of 0 takes every shot; any other tipe keeps only that tipe. Order follows
// ninjaWeapon_List, which the Pineapple and Carrot checks rely on for pattern and missile numbers.
std::vector<std::shared_ptr<TNinjaWeapon>> shots(int tipe = 0) {
  std::vector<std::shared_ptr<TNinjaWeapon>> out;
  for (auto s : ninjaWeapon_List)
    if (tipe == 0 || s->tipe == tipe) out.push_back(s);
  return out;
}

bool soundOn(int channel, int code, const char* stem) {
  const int sound = itemAssetSlot(code, stem);
  // Unlike the wall tests, this does not ask whether the channel still plays. It only compares the
  // sound the channel holds.
  return sound != 0 && sndChannelSound(channel) == sound;
}

// Counts enemy effects by the weapon tipe that made them; one Star Fruit hit makes one.
int effectsOf(int tipe) {
  int n = 0;
  for (auto e : effEnemy_List)
    if (e->tipeSenjata == tipe) ++n;
  return n;
}

// The statistics the cases read: loading, price, hp, attack, interval (s),
// speed, extra (the Banana Cannon's shell delay).
struct WeaponFile {
  const char* name;
  ff::WeaponFileValues values;
};
// The interval becomes an idle counter: Star Fruit's 1.5 gives 45 updates and Corn's 2 gives 60.
// The Banana Cannon's extra of 2 is the two game seconds its shell waits.
constexpr WeaponFile kWeaponFiles[] = {
    {"Star Fruit", {8, 50, 60, 5, 1.5f, 10, 0}},   {"Dragon Fruit", {8, 50, 60, 10, 2, 10, 0}},
    {"Long Beans", {8, 50, 60, 3, 2, 10, 0}},      {"Corn", {8, 50, 60, 2, 2, 10, 0}},
    {"Pineapple", {8, 50, 60, 4, 2, 10, 0}},       {"Tomato", {8, 50, 60, 3, 2, 10, 0}},
    {"Snow Pumpkin", {8, 50, 60, 2, 2, 10, 0}},    {"Carrot", {8, 50, 60, 7, 2, 10, 0}},
    {"Banana Cannon", {8, 50, 60, 9, 1, 10, 2}},   {"Green Pepper", {8, 50, 60, 30, 0, 0, 0}},
    {"Papaya", {8, 50, 60, 20, 0, 0, 0}},          {"Turnip", {8, 50, 60, 25, 0, 0, 0}},
    {"Watermelon Frozen", {8, 50, 60, 0, 0, 0, 0}},
};
// Switches to the private setting, then writes each entry's stats under senjata_trap, before any
// case generates a weapon.
void writeWeaponFiles(Harness& h) {
  h.privateSetting();
  for (const auto& f : kWeaponFiles) ff::writeWeaponStats(h, "senjata_trap", f.name, f.values);
}

TEST(RowShooters, StarFruitShootsHitsAndRests) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);

  ff::inChild("a shot on frame 7 that hits the boar ahead", [&] {
    bareField();
    auto t = weaponAt(211, 2, 4);
    // The boar stands 300 px ahead in the same row, well inside the shot's path.
    auto boar = boarAt(2, t->x + 300);
    // Seven updates put it in state 4 with no shot. The eighth makes the shot.
    frames(7);
    EXPECT_EQ(t->state, 4);
    EXPECT_TRUE(shots().empty()) << "frames 0-6 shoot nothing";
    frame();
    ASSERT_EQ(shots(211).size(), 1u);
    auto s = shots(211)[0];
    EXPECT_TRUE(soundOn(t->sfxkanal1, 211, "shoot"));
    // The shot is born at t->x + 30 and 59 px above the weapon. It moves at its speed of 10 and
    // turns 20 per frame.
    EXPECT_FLOAT_EQ(s->x, t->x + 30 + 10) << "its own first frame moved it";
    EXPECT_FLOAT_EQ(s->y, t->y - 59);
    EXPECT_EQ(s->currRotation, 20);
    EXPECT_EQ(s->idTrap, t->id);
    const float x0 = s->x;
    frame();
    EXPECT_FLOAT_EQ(s->x, x0 + 10);
    EXPECT_EQ(s->currRotation, 40);
    // The hit takes 100 - 5 = 95, gives a hit reaction of 4, makes one effect, and spends the
    // shot.
    ASSERT_GT(framesUntil([&] { return boar->hp < 100; }), 0);
    EXPECT_EQ(boar->hp, 95);
    EXPECT_TRUE(soundOn(s->sfxkanal1, 211, "beatPig"));
    EXPECT_EQ(boar->delayKenaHit, 4);
    EXPECT_EQ(effectsOf(211), 1);
    EXPECT_FALSE(ninjaWeapon_List.contains(s.get())) << "spent on its hit";
  });

  ff::inChild("the next attack 45 idle updates later", [&] {
    bareField();
    auto t = weaponAt(211, 2, 4);
    boarAt(2, t->x + 600);
    // With the boar 600 px off, the shot cannot land before the weapon goes idle. The counter is
    // then 45, and the next attack starts exactly 45 frames later.
    ASSERT_GT(framesUntil([&] { return t->state == 0 && t->tembakCounter > 0; }), 0);
    EXPECT_FLOAT_EQ(t->tembakCounter, 45);
    EXPECT_EQ(framesUntil([&] { return t->state == 4; }), 45);
  });

  ff::inChild("the battle frame runs the weapon and its shot", [&] {
    bareField();
    auto t = weaponAt(211, 2, 4);
    auto boar = boarAt(2, static_cast<float>(arrColX[9] + 20));
    // h.runUntil drives the game's own frame loop, up to 200 frames, with the boar in column 9 so
    // the shot must fly.
    ASSERT_GT(h.runUntil([&] { return boar->hp < 100; }, 200), 0);
    EXPECT_EQ(boar->hp, 95);
  });

  ff::inChild("an interval of no whole number of updates never fires", [&] {
    bareField();
    auto t = weaponAt(211, 2, 4);
    auto corn = weaponAt(291, 3, 4);
    // Setting the counter to 45.5 on both the Star Fruit and the Corn: over 200 weapon updates
    // neither fires.
    for (auto w : {t, corn}) w->tembakTime = w->tembakCounter = 45.5f;
    boarAt(2, t->x + 600);
    boarAt(3, corn->x + 600);
    weaponFrames(200);
    EXPECT_TRUE(shots().empty());
  });

  ff::inChild("no boar ahead, no speed, or one in another row: no shot", [&] {
    bareField();
    auto t = weaponAt(211, 2, 4);
    // A boar in another row, one behind in the same row, and a weapon of speed 0 with a boar
    // ahead: no shot in 30 frames.
    boarAt(3, t->x + 200);
    boarAt(2, t->x - 100);
    auto slow = weaponAt(211, 4, 4);
    slow->kecepatanPeluru = 0;
    boarAt(4, slow->x + 200);
    frames(30);
    EXPECT_TRUE(shots().empty());
  });

  ff::inChild("passing the Stilts, Parachute, Rocket and Surfboard Boars and the boss", [&] {
    bareField();
    auto t = weaponAt(211, 2, 4);
    boarAt(2, t->x + 300);
    std::vector<std::shared_ptr<TEnemyAnim>> passed;
    for (int kind : {BOAR_STILTS, BOAR_PARACHUTE, BOAR_ROCKET, BOAR_SURFBOARD, BOAR_BOSS}) passed.push_back(boarAt(2, t->x + 120, kind));
    passed.back()->noBaris = 2;
    frames(8);
    ASSERT_EQ(shots(211).size(), 1u);
    auto s = shots(211)[0];
    // Runs until the shot is past t->x + 200, beyond all five kinds standing at +120. Each must
    // still have 100 hp.
    framesUntil([&] { return s->x > t->x + 200; });
    for (const auto& b : passed) EXPECT_EQ(b->hp, 100) << b->tipe;
  });
}

// Several boars side by side where the shot flies: it strikes the first of
// its row in the list's order, whatever rows the boars changed to, which
// left the list and which came in since.
TEST(RowShooters, AShotStrikesTheFirstBoarOfItsRowInListOrder) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);
  enum Change { NONE, TO_ROW_4, TO_ROW_2, REMOVED, KILLED };
  struct Case {
    const char* what;
    // NONE keeps a boar as it is. TO_ROW_4 and TO_ROW_2 move it, REMOVED takes it out of the list
    // with hapus, and KILLED sets its hp to 0.
    Change change[3];    // to boars A (row 3), B and C (row 2), before the shot arrives
    int appended;        // boars D.. appended to row 2 after the changes
    int struck;          // 0 A, 1 B, 2 C, 3 D
  } cases[] = {
      {"the first of its row, not the first in the list", {NONE, NONE, NONE}, 0, 1},
      {"the first one moved to another row", {NONE, TO_ROW_4, NONE}, 0, 2},
      {"one moved into its row from another", {TO_ROW_2, NONE, NONE}, 0, 0},
      {"the first one gone from the list", {NONE, REMOVED, NONE}, 1, 2},
      {"the first one dead", {NONE, KILLED, NONE}, 0, 2},
      {"all before gone, one come in", {NONE, REMOVED, REMOVED}, 1, 3},
      {"moved out and in again keeps its place", {TO_ROW_4, NONE, NONE}, 0, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      bareField();
      auto t = weaponAt(211, 2, 4);
      boarAt(2, t->x + 600);   // the boar it aims at, far off
      // Eight weapon updates leave its one shot at the place it was born.
      weaponFrames(8);
      ASSERT_EQ(shots(211).size(), 1u);
      auto s = shots(211)[0];
      trapAnim_List.clear();   // one shot only
      // The three boars stand 60 px ahead of the shot: A in row 3, B and C in row 2.
      const float at = s->x + 60;
      std::vector<std::shared_ptr<TEnemyAnim>> boars = {boarAt(3, at), boarAt(2, at), boarAt(2, at)};
      // Moves y by the difference between the row heights and sets noBaris, so y and row agree
      // after a move.
      auto toRow = [](TEnemyAnim& b, int row) {
        b.y += static_cast<float>(arrRowY[row] - arrRowY[b.noBaris]);
        b.noBaris = row;
      };
      for (int k = 0; k < 3; ++k) {
        switch (c.change[k]) {
          case TO_ROW_4: toRow(*boars[k], 4); break;
          case TO_ROW_2: toRow(*boars[k], 2); break;
          case REMOVED: boars[k]->hapus(); break;
          case KILLED: boars[k]->hp = 0; break;
          case NONE: break;
        }
      }
      // Into the shot's row after a move away: still first in the list.
      if (c.change[0] == TO_ROW_4) toRow(*boars[0], 2);
      // Appended boars come after A, B and C in the list.
      for (int k = 0; k < c.appended; ++k) boars.push_back(boarAt(2, at));
      // Only the shot is updated, up to 30 times, until it leaves the list.
      for (int i = 0; i < 30 && ninjaWeapon_List.contains(s.get()); ++i) s->update();
      ASSERT_FALSE(ninjaWeapon_List.contains(s.get())) << "the shot never struck";
      for (size_t k = 0; k < boars.size(); ++k) {
        const bool killed = k < 3 && c.change[k] == KILLED;
        // The struck boar has 95, a boar marked KILLED keeps 0, and every other boar has 100.
        EXPECT_EQ(boars[k]->hp, static_cast<int>(k) == c.struck ? 95 : killed ? 0 : 100) << "boar " << k;
      }
    });
  }
}

TEST(RowShooters, DragonFruitLongBeansAndCorn) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);

  ff::inChild("Dragon Fruit: full, then half, flying on", [&] {
    bareField();
    auto t = weaponAt(285, 2, 4);
    auto first = boarAt(2, t->x + 200);
    auto second = boarAt(2, t->x + 400);
    // Seven updates: the shot was made on frame 6.
    frames(7);
    ASSERT_EQ(shots(285).size(), 1u) << "shot on frame 6";
    auto s = shots(285)[0];
    EXPECT_TRUE(soundOn(t->sfxkanal1, 285, "dragonFruitShoot"));
    // The shot hits the first boar for the full 10, then the second for half, 5. It flies on, with
    // the second boar as its last hit.
    ASSERT_GT(framesUntil([&] { return second->hp < 100; }), 0);
    EXPECT_EQ(first->hp, 90);
    EXPECT_EQ(second->hp, 95);
    EXPECT_TRUE(ninjaWeapon_List.contains(s.get()));
    EXPECT_EQ(s->idTargetLastHit, second->id);
  });

  ff::inChild("Dragon Fruit: never the same boar twice running", [&] {
    bareField();
    auto t = weaponAt(285, 2, 4);
    auto boar = boarAt(2, t->x + 200);
    frames(7);
    auto s = shots(285)[0];
    // The shot stays over the boar a while: one hit only.
    for (int i = 0; i < 40 && ninjaWeapon_List.contains(s.get()); ++i) s->update();
    // A single 10 is lost, though the shot stayed over the boar for up to 40 updates.
    EXPECT_EQ(boar->hp, 90);
  });

  ff::inChild("Long Beans with boars on both sides", [&] {
    bareField();
    // Column 6 leaves room for boars on both sides.
    auto t = weaponAt(241, 2, 6);
    boarAt(2, t->x + 300);
    boarAt(2, t->x - 150);
    weaponFrames(1);
    EXPECT_EQ(t->image, t->imageAction3) << "the both-sides picture";
    // After 30 more weapon updates, three shots go forward and two backward, each still where it
    // was born.
    weaponFrames(30);
    int forward = 0, backward = 0;
    for (auto s : shots(241)) (s->arahTembak == 1 ? forward : backward) += 1;
    EXPECT_EQ(forward, 3);
    EXPECT_EQ(backward, 2);
    for (auto s : shots(241))
      EXPECT_FLOAT_EQ(s->x, t->x + (s->arahTembak == 1 ? 28 : -28));
  });

  ff::inChild("Long Beans: the one-side pictures", [&] {
    bareField();
    auto fwd = weaponAt(241, 1, 6);
    boarAt(1, fwd->x + 300);
    auto back = weaponAt(241, 3, 6);
    boarAt(3, back->x - 150);
    frame();
    EXPECT_EQ(fwd->image, fwd->imageAction);
    EXPECT_EQ(back->image, back->imageAction2);
  });

  ff::inChild("Corn: up, five shots, down, rest", [&] {
    bareField();
    auto t = weaponAt(291, 2, 4);
    boarAt(2, t->x + 600);
    std::vector<int> states;
    // Records the state only when it changes. The weapon goes up (5), fires (4), goes down (6),
    // then rests (0), making five shots.
    for (int i = 0; i < 80; ++i) {
      weaponFrames(1);
      if (states.empty() || states.back() != t->state) states.push_back(t->state);
    }
    EXPECT_EQ(states, (std::vector<int>{5, 4, 6, 0}));
    EXPECT_EQ(shots(291).size(), 5u);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 291, "corn_reload")) << "the weapon going down";
    // The counter was set to 60, an interval of 2, and has run down for four updates at idle.
    EXPECT_FLOAT_EQ(t->tembakCounter, 60 - 4) << "resting four updates since it went idle";
  });
}

TEST(AreaShooter, PineappleSpikes) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);

  ff::inChild("five patterns from their offsets", [&] {
    bareField();
    auto t = weaponAt(286, 2, 4);
    boarAt(0, static_cast<float>(arrColX[6] + 20));   // on the up-right diagonal
    // Sixteen updates: the five spikes are made on frame 15.
    frames(16);
    auto spikes = shots(286);
    ASSERT_EQ(spikes.size(), 5u) << "on frame 15";
    EXPECT_TRUE(soundOn(t->sfxkanal1, 286, "pineapleShoot"));
    struct Pattern {
      float dx, dy;
    } want[] = {{30 + 10, -58}, {0, -58 - 10}, {0, -58 + 10}, {10, -42 - 10}, {10, -32 + 10}};
    const int rotations[] = {0, -90, 90, -45, 45};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(spikes[k]->noUrutPeluru, k + 1);
      EXPECT_FLOAT_EQ(spikes[k]->x, t->x + want[k].dx) << k + 1;
      EXPECT_FLOAT_EQ(spikes[k]->y, t->y + want[k].dy) << k + 1;
      EXPECT_EQ(spikes[k]->currRotation, rotations[k]) << k + 1;
    }
    EXPECT_EQ(spikes[0]->delayNanasUbahLayer, 0) << "pattern 1 is under the crops one frame";
    EXPECT_EQ(spikes[1]->delayNanasUbahLayer, 2);
  });

  ff::inChild("no boar on its lines: no spikes", [&] {
    bareField();
    auto t = weaponAt(286, 2, 4);
    // Both boars are off every spike line, so none is made in 20 frames.
    boarAt(0, static_cast<float>(arrColX[5] + 20));   // a knight's move away
    boarAt(2, static_cast<float>(arrColX[9] + 20));   // five columns ahead
    frames(20);
    EXPECT_TRUE(shots().empty());
  });

  ff::inChild("spikes 2-5 pass over row boars; a spike hits a dying boar", [&] {
    bareField();
    auto t = weaponAt(286, 2, 4);
    // One boar stands 40 px ahead in row 2, and one in row 1 is dying (hp 0, state 7).
    auto rowBoar = boarAt(2, t->x + 40);
    auto dying = boarAt(1, t->x + 5);
    dying->hp = 0;
    dying->state = 7;
    // The spikes are born by weapon-only updates, then all run together for 10 frames.
    weaponFrames(16);
    ASSERT_EQ(shots(286).size(), 5u);
    frames(10);
    EXPECT_LT(dying->hp, 0) << "the upward spike";
    // The row boar takes only the forward spike's 4; spikes 2 to 5 pass over it.
    EXPECT_EQ(rowBoar->hp, 100 - 4) << "only the forward spike";
  });

  ff::inChild("removal per pattern", [&] {
    bareField();
    // Each case makes a spike, sets its pattern and start cell, puts it at a cell, and updates it
    // once. gone says whether that update removed it.
    struct Case {
      int pattern, startRow, startColumn, row, column;
      bool gone;
    } cases[] = {
        {1, 2, 3, 2, 6, false}, {1, 2, 3, 2, 7, true},  {2, 5, 3, 1, 3, false}, {2, 5, 3, 0, 3, true},
        {3, 0, 3, 4, 3, false}, {3, 0, 3, 5, 3, true},  {4, 5, 3, 1, 7, false}, {4, 5, 3, 1, 8, true},
        {5, 0, 3, 4, 7, false}, {5, 0, 3, 5, 7, true},  {5, 0, 3, 4, 8, true},
    };
    for (const auto& c : cases) {
      // Standing still where the case puts it, after its start was taken.
      auto s = TNinjaWeapon::GenerateNinjaWeapon(300, 300, 1, 286, 1, c.startRow, 0, 1, 0);
      s->setPeluru(c.pattern);
      s->noBarisAwal = c.startRow;
      s->noKolomAwal = c.startColumn;
      s->x = static_cast<float>(arrColX[c.column] + 5);
      s->y = static_cast<float>(arrRowY[c.row] + 5);
      s->update();
      EXPECT_EQ(!ninjaWeapon_List.contains(s.get()), c.gone)
          << "pattern " << c.pattern << " at row " << c.row << ", column " << c.column;
      // The list is cleared so each case checks only its own spike.
      ninjaWeapon_List.clear();
    }
  });
}

// A throw of `kind` meant for `boar`, just right of it and falling onto it.
std::shared_ptr<TNinjaWeapon> throwAt(int kind, const TEnemyAnim& boar) {
  // x, y, yAwal and row are written again after generation, so the throw is on its target from its
  // first update.
  auto s = TNinjaWeapon::GenerateNinjaWeapon(boar.x + 10, boar.y - 20, 1, kind, 1, boar.noBaris, 0, 0, boar.id);
  s->x = boar.x + 10;
  s->y = s->yAwal = boar.y - 20;
  s->noBaris = boar.noBaris;
  return s;
}

TEST(Throwers, TomatoPicksFreezesAndSplashes) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);
  // Loads 221's assets once for the throws these cases make without weaponAt.
  ImageKontrolSenjata(221, AssetAction::Load);

  ff::inChild("three boars ahead: the drawn one, at its column's speed", [&] {
    bareField();
    auto t = weaponAt(221, 2, 4);
    std::vector<std::shared_ptr<TEnemyAnim>> ahead;
    // Boars in columns 6, 8 and 10, two, four and six columns ahead.
    for (int c : {6, 8, 10}) ahead.push_back(boarAt(2, static_cast<float>(arrColX[c] + 30)));
    weaponFrames(14);
    EXPECT_EQ(t->state, 4);
    EXPECT_FLOAT_EQ(t->x, t->xAction) << "at its attacking place";
    EXPECT_TRUE(shots().empty());
    // Seeding, drawing 0-2 and seeding again makes the weapon's own draw on the next update repeat
    // drawn, so the expected target is known.
    sysSeedRandom(1234);
    const int drawn = sysRandomInt(0, 2);
    sysSeedRandom(1234);
    weaponFrames(1);
    ASSERT_EQ(shots(221).size(), 1u) << "on frame 14";
    auto s = shots(221)[0];
    EXPECT_EQ(s->idTarget, ahead[drawn]->id);
    const float speeds[] = {10, 15, 20};   // two, four and six columns away
    // vx is the speed times cos(-45°). The boar in column 8 gives 15 × 0.7071 ≈ 10.61.
    EXPECT_NEAR(s->vx, speeds[drawn] * std::cos(-45.0f * 3.14159265f / 180), 1e-4);
    EXPECT_FLOAT_EQ(s->x, t->xAction + 24);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 221, "tomatshoot"));
  });

  ff::inChild("a boar behind it only: nothing", [&] {
    bareField();
    auto t = weaponAt(221, 2, 6);
    boarAt(2, static_cast<float>(arrColX[3] + 30));
    weaponFrames(40);
    EXPECT_EQ(t->state, 0);
    EXPECT_TRUE(shots().empty());
  });

  ff::inChild("hits 1-7 on a thawed boar freeze it on 1, 4 and 7", [&] {
    bareField();
    auto boar = boarAt(2, 500);
    std::vector<int> frozen;
    // Each throw hits at once. A hit counts toward freezing only on a thawed boar, and freezing
    // comes on hits 1, 4 and 7. Zeroing delayFrozenCounterTomato thaws the boar before the next
    // throw.
    for (int hit = 1; hit <= 7; ++hit) {
      auto s = throwAt(221, *boar);
      s->update();
      ASSERT_FALSE(ninjaWeapon_List.contains(s.get())) << "hit " << hit;
      if (boar->isFrozenTomato == 1) frozen.push_back(hit);
      EXPECT_TRUE(soundOn(s->sfxkanal1, 221, "tomatoBeatPig"));
      boar->delayFrozenCounterTomato = 0;   // thawed before the next
    }
    EXPECT_EQ(frozen, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(boar->hp, 100 - 7);
  });

  ff::inChild("a hit on a frozen boar does not count", [&] {
    bareField();
    auto boar = boarAt(2, 500);
    // After one hit the counter is 2. A hit while frozen leaves it at 2, and the boar stays
    // frozen.
    throwAt(221, *boar)->update();
    ASSERT_EQ(boar->frozenCounterTomato, 2);
    throwAt(221, *boar)->update();
    EXPECT_EQ(boar->frozenCounterTomato, 2);
    EXPECT_EQ(boar->isFrozenTomato, 1);
  });

  ff::inChild("a miss splashes below its start height; other boars are never hit", [&] {
    bareField();
    auto bystander = boarAt(2, 400);
    // Target id 9999 matches no boar, so the throw lands on nothing, and the bystander in its path
    // keeps 100.
    auto s = TNinjaWeapon::GenerateNinjaWeapon(380, bystander->y - 150, 1, 221, 1, 2, 4, 0, 9999);
    const float yStart = s->yAwal;
    ASSERT_GT(framesUntil([&] { return !ninjaWeapon_List.contains(s.get()); }), 0);
    EXPECT_EQ(bystander->hp, 100);
    ASSERT_EQ(effectsOf(221), 1);
    auto splash = *effEnemy_List.begin();
    EXPECT_GT(static_cast<float>(splash->y), yStart + 49);
  });
}

TEST(Throwers, SnowPumpkinSlowsAndBursts) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);
  ImageKontrolSenjata(292, AssetAction::Load);

  ff::inChild("a thrown shot: on frame 8, one more than the Tomato's speed", [&] {
    bareField();
    auto t = weaponAt(292, 2, 4);
    auto boar = boarAt(2, static_cast<float>(arrColX[6] + 30));
    weaponFrames(9);
    ASSERT_EQ(shots(292).size(), 1u);
    // The boar is two columns ahead: speed 11, so vx = 11 × cos(-45°) ≈ 7.78.
    EXPECT_NEAR(shots(292)[0]->vx, 11 * std::cos(-45.0f * 3.14159265f / 180), 1e-4);
    EXPECT_EQ(shots(292)[0]->idTarget, boar->id);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 292, "pumpkinShoot"));
  });

  ff::inChild("a hit slows its target; the burst takes 1 from the 3x3 boars", [&] {
    bareField();
    auto boar = boarAt(2, static_cast<float>(arrColX[6] + 30));
    auto near = boarAt(3, static_cast<float>(arrColX[7] + 30));
    auto far = boarAt(4, static_cast<float>(arrColX[7] + 30));
    auto s = throwAt(292, *boar);
    // The hit slows the target for 2.0, takes 1 hp and makes no hit effect. It also makes a burst
    // weapon of tipe 229 in the shot's cell.
    s->update();
    EXPECT_EQ(boar->isSlowPumkin, 1);
    EXPECT_FLOAT_EQ(boar->delaySlowCounterPumkin, 2.0f);
    EXPECT_EQ(boar->hp, 99) << "the throw's own damage";
    EXPECT_EQ(effectsOf(292), 0) << "no hit effect";
    std::shared_ptr<TTrapAnim> burst;
    for (auto t : trapAnim_List)
      if (t->tipe == 229) burst = t;
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->noBaris, s->noBaris);
    EXPECT_EQ(burst->noKolom, s->noKolom);
    // One frame of the burst: the row-3, column-7 boar loses 1 and is slowed. The row-4 boar and
    // the target, already slowed, are untouched.
    frame();
    EXPECT_EQ(near->hp, 99);
    EXPECT_EQ(near->isSlowPumkin, 1);
    EXPECT_EQ(far->hp, 100);
    EXPECT_EQ(boar->hp, 99) << "already slowed: not in the burst";
    EXPECT_GT(framesUntil([&] { return !trapAnim_List.contains(burst.get()); }, 20), 0) << "played once";
  });

  ff::inChild("the Yeti: not slowed, the burst made", [&] {
    bareField();
    auto yeti = boarAt(2, static_cast<float>(arrColX[6] + 30), BOAR_YETI);
    // The Yeti gets the hit reaction but is never slowed. A single burst is still made.
    throwAt(292, *yeti)->update();
    EXPECT_EQ(yeti->isSlowPumkin, 0);
    EXPECT_EQ(yeti->delayKenaHit, 4);
    int bursts = 0;
    for (auto t : trapAnim_List) bursts += t->tipe == 229;
    EXPECT_EQ(bursts, 1);
    frame();
    EXPECT_EQ(yeti->isSlowPumkin, 0) << "its own burst does not slow it either";
  });
}

// All weapons of one tipe, in list order; used for the Banana shell (298) and its fragments (299).
std::vector<std::shared_ptr<TTrapAnim>> weaponsOf(int tipe) {
  std::vector<std::shared_ptr<TTrapAnim>> out;
  for (auto t : trapAnim_List)
    if (t->tipe == tipe) out.push_back(t);
  return out;
}

TEST(MissileLauncher, CarrotHidesLaunchesAndHomes) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);
  ImageKontrolSenjata(281, AssetAction::Load);

  ff::inChild("hides while a boar is in its 3x3 block, comes up when it is empty", [&] {
    bareField();
    // The boar in row 3, column 6 is within the 3x3 block around row 2, column 5.
    auto t = weaponAt(281, 2, 5);
    auto boar = boarAt(3, static_cast<float>(arrColX[6] + 20));
    // The first update sends it down (state 5). After 5 more it hides (state 6) and makes no shot.
    weaponFrames(1);
    EXPECT_EQ(t->state, 5);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 281, "carrotDown"));
    weaponFrames(5);
    EXPECT_EQ(t->state, 6);
    EXPECT_EQ(t->image, t->imageAction3) << "the hide picture";
    weaponFrames(20);
    EXPECT_EQ(t->state, 6) << "hiding while the boar stays";
    EXPECT_TRUE(shots().empty());
    // Killing the boar empties the block. It comes back up in state 5, playing its pictures
    // backwards from maxFrameAction2 - 2, and is idle five updates later.
    boar->hp = 0;
    weaponFrames(1);
    EXPECT_EQ(t->state, 5);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 281, "carrotUp"));
    EXPECT_EQ(t->currFrame, t->maxFrameAction2 - 2) << "played backwards";
    weaponFrames(5);
    EXPECT_EQ(t->state, 0);
  });

  ff::inChild("two missiles an attack at the boar in the smallest column", [&] {
    bareField();
    auto t = weaponAt(281, 2, 4);
    // The boar in column 8 is nearer than the one in column 10, though it stands two rows above
    // rather than two below.
    boarAt(4, static_cast<float>(arrColX[10] + 20));
    auto nearest = boarAt(0, static_cast<float>(arrColX[8] + 20));
    weaponFrames(4);
    ASSERT_EQ(shots(281).size(), 1u) << "on frame 3";
    EXPECT_TRUE(soundOn(t->sfxkanal1, 281, "carrotShoot"));
    // Both missiles are made at t->x + 30, on frames 3 and 9, numbered 1 and 2, and aimed at the
    // same boar.
    weaponFrames(6);
    auto missiles = shots(281);
    ASSERT_EQ(missiles.size(), 2u) << "and on frame 9";
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(missiles[i]->noUrutPeluru, i + 1);
      EXPECT_EQ(missiles[i]->idTarget, nearest->id);
      EXPECT_EQ(missiles[i]->carrotStepAnim, 1);
      EXPECT_FLOAT_EQ(missiles[i]->x, t->x + 30);
    }
  });

  ff::inChild("while a Rocket Boar flies only Rocket Boars are aimed at", [&] {
    bareField();
    weaponAt(281, 2, 4);
    boarAt(2, static_cast<float>(arrColX[7] + 20));
    // A kind-372 boar in state 1 in column 10 is chosen over the nearer boar in column 7.
    auto rocket = boarAt(0, static_cast<float>(arrColX[10] + 20), 372);
    rocket->state = 1;
    weaponFrames(4);
    ASSERT_EQ(shots(281).size(), 1u);
    EXPECT_EQ(shots(281)[0]->idTarget, rocket->id);
  });

  ff::inChild("a homing missile hits its target", [&] {
    bareField();
    auto boar = boarAt(1, 600);
    auto m = TNinjaWeapon::GeneratePeluruWortel(300, boar->y, 7, 281, 1, 1, -20, 0, 180, 1, boar->id, 1);
    m->update();
    m->update();
    EXPECT_EQ(m->carrotStepAnim, 2) << "24 px right at 10 a frame";
    EXPECT_EQ(framesUntil([&] { return m->carrotStepAnim == 4; }, 10), 3) << "12 px down in one step, a 2-frame pause";
    EXPECT_TRUE(soundOn(m->sfxkanal1, 281, "carrotFly"));
    ASSERT_GT(framesUntil([&] { return boar->hp < 100; }), 0);
    // The homing hit takes the Carrot's attack: 100 - 7 = 93.
    EXPECT_EQ(boar->hp, 93);
    EXPECT_TRUE(soundOn(m->sfxkanal1, 281, "carrotBeat"));
    EXPECT_EQ(effectsOf(281), 1);
    EXPECT_FALSE(ninjaWeapon_List.contains(m.get()));
  });

  ff::inChild("its target gone, it flies on straight and goes only past the right edge", [&] {
    bareField();
    auto bystander = boarAt(1, 500);
    // Target id 9999 matches no boar, so the missile flies straight through the bystander.
    auto m = TNinjaWeapon::GeneratePeluruWortel(300, bystander->y, 7, 281, 1, 1, -20, 0, 180, 1, 9999, 2);
    float lastX = 0;
    const int n = framesUntil([&] {
      if (!ninjaWeapon_List.contains(m.get())) return true;
      lastX = m->x;
      return false;
    });
    ASSERT_GT(n, 0);
    EXPECT_GT(m->x, battleWorld.rightEdge());
    EXPECT_LE(lastX, battleWorld.rightEdge());
    EXPECT_EQ(bystander->hp, 100) << "it hits nothing on its way";
  });
}

TEST(AimedCannon, BananaCannonFiresAtTheChosenCell) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);
  ImageKontrolSenjata(297, AssetAction::Load);

  ff::inChild("no cell chosen: no shell", [&] {
    bareField();
    auto t = weaponAt(297, 2, 4);
    // The farmer's bag and clicked object point at the cannon, but no target is selected, so it
    // never fires.
    farmerAnim.tipeBag = 297;
    farmerAnim.idObjDiKlik = t->id;
    boarAt(2, static_cast<float>(arrColX[8] + 20));
    weaponFrames(40);
    EXPECT_EQ(t->state, 0);
    EXPECT_TRUE(weaponsOf(298).empty());
  });

  ff::inChild("chosen: shell, strike, fragments, empty, reload", [&] {
    bareField();
    auto t = weaponAt(297, 3, 4);
    auto struck = boarAt(0, static_cast<float>(arrColX[8] + 20));
    auto spared = boarAt(1, static_cast<float>(arrColX[8] + 20));
    farmerAnim.tipeBag = 297;
    farmerAnim.idObjDiKlik = t->id;
    // The chosen cell is row 0, column 8, where the struck boar stands; the spared boar is one row
    // below.
    farmerAnim.isTargetSelected = 1;
    farmerAnim.noBaris = 0;
    farmerAnim.noKolom = 8;
    weaponFrames(1);
    EXPECT_EQ(t->state, 4);
    // After 14 more updates a shell of tipe 298 sits in the chosen cell.
    weaponFrames(14);
    ASSERT_EQ(weaponsOf(298).size(), 1u) << "on frame 14";
    auto shell = weaponsOf(298)[0];
    EXPECT_EQ(shell->noBaris, 0);
    EXPECT_EQ(shell->noKolom, 8);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 297, "bananaShoot"));
    weaponFrames(1);
    EXPECT_EQ(t->state, 20) << "empty";
    EXPECT_EQ(t->image, t->imageIdle2);
    EXPECT_EQ(farmerAnim.isTargetSelected, 0) << "the farmer reset";
    // Hidden for the file's two game seconds.
    weaponFrames(10);
    EXPECT_EQ(shell->isDraw, 0);
    EXPECT_EQ(struck->hp, 100);
    // Two decrements of the game clock end the wait, and the shell is drawn.
    for (int second = 0; second < 2; ++second) {
      waktuGame -= 1;
      weaponFrames(1);
    }
    EXPECT_EQ(shell->isDraw, 1);
    // On the shell's frame 4 the struck boar takes 9, and fragments of tipe 299 appear in the
    // cells around it.
    weaponFrames(4);
    EXPECT_EQ(struck->hp, 100 - 9) << "on its frame 4";
    EXPECT_TRUE(soundOn(shell->sfxkanal1, 297, "bananaDrop"));
    EXPECT_EQ(weaponsOf(299).size(), 5u) << "row 0: five neighbours";
    weaponFrames(3);
    EXPECT_EQ(spared->hp, 100 - 2 * 9) << "the fragments of its cell and the one left of it, on their frame 2";
    // The shell and its fragments leave the list. Within 60 frames the cannon reloads (state 21),
    // and it is idle exactly 15 frames later.
    weaponFrames(10);
    EXPECT_FALSE(trapAnim_List.contains(shell.get()));
    EXPECT_TRUE(weaponsOf(299).empty());
    ASSERT_GT(framesUntil([&] { return t->state == 21; }, 60), 0);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 297, "banana_reload"));
    EXPECT_EQ(framesUntil([&] { return t->state == 0; }, 30), 15);
  });
}

TEST(Bombs, GreenPepperPapayaTurnipAndWatermelon) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWeaponFiles(h);
  for (int code : {231, 289, 283, 294}) ImageKontrolSenjata(code, AssetAction::Load);

  for (bool boarNear : {true, false}) {
    ff::inChild(boarNear ? "Green Pepper with a boar beside it" : "Green Pepper alone", [&] {
      bareField();
      auto t = weaponAt(231, 2, 5);
      auto beside = boarAt(2, static_cast<float>(arrColX[6] + 20));
      auto away = boarAt(2, static_cast<float>(arrColX[9] + 20));
      // Moving the beside boar to row 4 keeps its column but puts it out of reach.
      if (!boarNear) beside->noBaris = 4;
      // The open sound plays after 15 updates and the explosion after 27. The blast takes 30,
      // leaving 70.
      weaponFrames(15);
      EXPECT_TRUE(soundOn(t->sfxkanal1, 231, "greenPapperOpen"));
      weaponFrames(12);
      EXPECT_TRUE(soundOn(t->sfxkanal1, 231, "greenPapperExplode"));
      EXPECT_EQ(beside->hp, boarNear ? 70 : 100) << "on frame 26";
      EXPECT_EQ(away->hp, 100);
      weaponFrames(1);
      EXPECT_EQ(t->state, 7) << "dead after its 27 frames";
      EXPECT_EQ(t->image, t->imageDead);
      weaponFrames(10);
      EXPECT_FALSE(trapAnim_List.contains(t.get()));
      EXPECT_EQ(beside->hp, boarNear ? 70 : 100) << "once";
    });
  }

  for (int code : {231, 289, 294}) {
    ff::inChild("boar mania: weapon " + std::to_string(code) + " waits armed, set off by a boar beside it", [&] {
      bareField();
      // In MODE_BOARMANIA the weapon waits armed: 60 updates leave it on frame 0 with full hp. A
      // boar in column 6 then starts it (code 2513) within three updates.
      currGameMode = MODE_BOARMANIA;
      auto t = weaponAt(code, 2, 5);
      auto far = boarAt(2, static_cast<float>(arrColX[9] + 20));
      weaponFrames(60);
      EXPECT_EQ(t->currFrame, 0);
      EXPECT_EQ(t->hp, t->maxhp);
      EXPECT_EQ(far->hp, 100);
      boarAt(2, static_cast<float>(arrColX[6] + 20));
      weaponFrames(3);
      EXPECT_EQ(t->stateact, 2513);
      EXPECT_GT(t->currFrame, 0);
    });
  }
  ff::inChild("boar mania: a damaged Green Pepper goes off", [&] {
    bareField();
    currGameMode = MODE_BOARMANIA;
    auto t = weaponAt(231, 2, 5);
    weaponFrames(5);
    // One hit point below full sets it off too, with no boar near.
    t->hp -= 1;
    weaponFrames(2);
    EXPECT_EQ(t->stateact, 2513);
  });

  ff::inChild("Papaya: eight fragments on frame 12, its strike on 16", [&] {
    bareField();
    auto t = weaponAt(289, 2, 5);
    auto boar = boarAt(2, static_cast<float>(arrColX[6] + 20));
    // After 12 updates there is no fragment; the 13th makes eight of tipe 219.
    weaponFrames(12);
    EXPECT_TRUE(weaponsOf(219).empty());
    weaponFrames(1);
    EXPECT_EQ(weaponsOf(219).size(), 8u);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 289, "papayaExplode"));
    for (auto t2 : trapAnim_List) t2->update();   // the fragments' frames run too
    weaponFrames(4);
    // The strike takes at least 20, since more than one fragment may reach the boar.
    EXPECT_LE(boar->hp, 100 - 20);
    weaponFrames(10);
    EXPECT_FALSE(trapAnim_List.contains(t.get())) << "played once";
  });

  struct TurnipCase {
    const char* what;
    // Boar kind, the state the Turnip takes on the first update, and the frame whose update
    // strikes for 25.
    int boar, state, strikeFrame;
  } turnips[] = {{"Turnip under a Rocket Boar flies up", 372, 5, 5}, {"Turnip under a Sword Boar", 311, 4, 3}};
  for (const auto& c : turnips) {
    ff::inChild(c.what, [&] {
      bareField();
      auto t = weaponAt(283, 2, 5);
      auto boar = boarAt(2, t->x + 5, c.boar);   // in its column
      const float y0 = t->y;
      weaponFrames(1);
      EXPECT_EQ(t->state, c.state);
      if (c.state == 5) {
        EXPECT_TRUE(soundOn(t->sfxkanal2, 283, "turnipFlyUp"));
      } else {
        EXPECT_TRUE(soundOn(t->sfxkanal1, 283, "turnipExplode"));
      }
      // Up to that frame the boar keeps 100; the next update leaves 75.
      weaponFrames(c.strikeFrame - 1);
      EXPECT_EQ(boar->hp, 100);
      weaponFrames(1);
      EXPECT_EQ(boar->hp, 75) << "struck on frame " << c.strikeFrame;
      if (c.state == 5) {
        EXPECT_FLOAT_EQ(t->y, y0 - 100) << "20 px a frame on frames 0-4";
      }
      EXPECT_GT(framesUntil([&] { return !trapAnim_List.contains(t.get()); }, 20), 0);
    });
  }

  ff::inChild("Turnip under a diving Trident Boar blows up under it and goes", [&] {
    bareField();
    auto t = weaponAt(283, 2, 5);
    auto trident = boarAt(2, t->x + 5, 341);
    // State 12 with stateact 11: within four updates the Turnip is gone and the trident is dead
    // (state 8) at 75, using a 10-frame picture.
    trident->state = 12;
    trident->stateact = 11;
    weaponFrames(4);
    EXPECT_FALSE(trapAnim_List.contains(t.get()));
    EXPECT_EQ(trident->state, 8);
    EXPECT_EQ(trident->hp, 75);
    EXPECT_EQ(trident->maxFrame, 10) << "its explode-under picture";
  });

  ff::inChild("Turnip: buried, it bleeps every 3 game seconds from the start", [&] {
    bareField();
    auto t = weaponAt(283, 2, 5);
    const int bip = itemAssetSlot(283, "turnipBip");
    ASSERT_NE(bip, 0);
    const int start = static_cast<int>(waktuGame);
    std::vector<int> at;   // the game clock at each bleep
    // Nineteen updates make one game second, over 12 seconds. Stopping the channel after each
    // bleep lets the next bleep be seen. The five found are at start, start - 3, - 6, - 9 and -
    // 12.
    for (int f = 1; f <= 19 * 12; ++f) {
      if (f % 19 == 0) waktuGame -= 1;
      weaponFrames(1);
      if (sndChannelPlaying(t->sfxkanal1) && sndChannelSound(t->sfxkanal1) == bip) {
        at.push_back(static_cast<int>(waktuGame));
        sndStopChannel(t->sfxkanal1);
      }
    }
    ASSERT_EQ(at.size(), 5u);
    EXPECT_EQ(at[0], start) << "at once: its counter starts at 0";
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i - 1] - at[i], 3) << "bleep " << i;
  });

  ff::inChild("Watermelon: every boar frozen 7 s but the Yeti, at its kind's place", [&] {
    bareField();
    auto sword = boarAt(0, 600, 311);
    auto scythe = boarAt(4, 700, 321);
    auto yeti = boarAt(5, 650, BOAR_YETI);
    auto t = weaponAt(294, 2, 5);
    // Four updates freeze nothing; the fifth shows the overlay and freezes the boars.
    weaponFrames(4);
    EXPECT_EQ(sword->isFrozenWaterMelon, 0);
    weaponFrames(1);
    EXPECT_EQ(frozenMaskedEffect.isDraw, 1) << "the overlay shown";
    EXPECT_TRUE(soundOn(t->sfxkanal1, 294, "watermelonExplode"));
    // The sword boar is frozen for 7.0 at y + 4. The scythe boar is frozen at x + 2, y + 7. The
    // Yeti is not frozen.
    EXPECT_EQ(sword->isFrozenWaterMelon, 1);
    EXPECT_FLOAT_EQ(sword->delaySlowCounterWaterMelon, 7.0f);
    EXPECT_FLOAT_EQ(sword->yFrozen, sword->y + 4);
    EXPECT_FLOAT_EQ(scythe->xFrozen, scythe->x + 2);
    EXPECT_FLOAT_EQ(scythe->yFrozen, scythe->y + 7);
    EXPECT_EQ(yeti->isFrozenWaterMelon, 0);
    EXPECT_GT(framesUntil([&] { return !trapAnim_List.contains(t.get()); }, 20), 0);
  });
}

TEST(Throwers, TheBossIsHitFromTheRowsBeforeItsOwn) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  struct Case {
    int weaponRow, bossRow;
    bool hit;
  } cases[] = {{1, 1, true}, {2, 3, true}, {3, 4, true}, {2, 2, false}, {0, 0, false}, {4, 5, false}};
  for (const auto& c : cases) {
    ff::inChild("weapon row " + std::to_string(c.weaponRow) + ", boss row " + std::to_string(c.bossRow), [&] {
      bareField();
      auto boss = boarAt(c.bossRow, 600, BOAR_BOSS);
      boss->noBaris = c.bossRow;
      const float y = static_cast<float>(arrRowY[c.weaponRow] + 10);
      // The throw is made on the boss with its target id and moved onto it, so a single update
      // decides the hit.
      auto s = TNinjaWeapon::GenerateNinjaWeapon(boss->x + 10, y, 3, 221, 1, c.weaponRow, 0, 0, boss->id);
      s->x = boss->x + 10;
      s->y = s->yAwal = y;
      s->update();
      EXPECT_EQ(boss->hp, c.hit ? 97 : 100);
    });
  }
}

}  // namespace weapon_shots_test
