// The bushes, ground traps and walls on a running battle with real boars
// standing in their rows: who they strike, on which frame, and the pictures
// of their damage stages. Each case steps the field's weapons frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_test_files.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

namespace wall_plants_test {

const ff::LevelAt kStory{MODE_BATTLE, 2, 4};

void bareField() { ff::emptyFight(kStory); }

std::shared_ptr<TTrapAnim> weaponAt(int code, int row, int column) {
  ImageKontrolSenjata(code, AssetAction::Load);
  return TTrapAnim::Generate(row, column, code + 300, 1);
}

// x in the weapon's own column (4).
float inColumn4(float dx) { return static_cast<float>(arrColX[4]) + dx; }

// A boar standing (never updated) in `row` at x, with no defence.
std::shared_ptr<TEnemyAnim> boarAt(int row, float x, int kind = 311) {
  auto b = ff::walker(row, kind, x);
  b->hp = b->maxhp = 100;
  b->def = 0;
  return b;
}

void frames(int n) {
  for (int i = 0; i < n; ++i)
    for (auto t : trapAnim_List) t->update();
}

bool soundOn(int channel, int code, const char* stem) {
  const int sound = itemAssetSlot(code, stem);
  return sound != 0 && sndChannelSound(channel) == sound;
}

struct WeaponFile {
  const char* name;
  ff::WeaponFileValues values;
};
// loading, price, hp, attack, interval (s), speed, extra
constexpr WeaponFile kWallFiles[] = {
    {"Hawthorn", {8, 50, 30, 5, 1, 0, 0}},
    {"Cactus", {8, 50, 30, 7, 1, 0, 0}},
    {"Prickly Grass", {8, 50, 30, 4, 1, 0, 0}},
};
void writeWallFiles(Harness& h) {
  h.privateSetting();
  for (const auto& f : kWallFiles) ff::writeWeaponStats(h, "senjata_trap", f.name, f.values);
}

TEST(StrikingBushes, FirstBoarInReachOnTheStrikeFrame) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("a Hawthorn strikes only the first of two boars, on frame 10", [&] {
    bareField();
    auto t = weaponAt(251, 2, 4);
    ASSERT_EQ(t->att, 5);
    auto first = boarAt(2, inColumn4(20));
    auto second = boarAt(2, inColumn4(40));
    ASSERT_EQ(first->noKolom, 4);
    ASSERT_EQ(second->noKolom, 4);
    frames(9);
    EXPECT_EQ(t->state, 4);
    EXPECT_EQ(t->stateact, 2521);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 251, "hawthornBeat")) << "the beat sounds on frame 8";
    frames(1);
    EXPECT_EQ(first->hp, 100) << "nothing before frame 10";
    frames(1);
    EXPECT_EQ(first->hp, 95);
    EXPECT_EQ(second->hp, 100);
    EXPECT_EQ(first->delayKenaHit, 4) << "the hit reaction";
    // The rest of the blow, then the counter runs while idle.
    frames(5);
    EXPECT_EQ(t->state, 0);
    EXPECT_FLOAT_EQ(t->tembakCounter, t->tembakTime);
    EXPECT_EQ(t->stateact, 2511);
    frames(static_cast<int>(t->tembakTime) - 1);
    EXPECT_EQ(first->hp, 95) << "resting";
    EXPECT_EQ(t->state, 0);
    frames(2);
    EXPECT_EQ(t->state, 4) << "the next blow begins once the counter is out";
  });

  ff::inChild("a Hawthorn passes the boars it never strikes", [&] {
    bareField();
    auto t = weaponAt(251, 2, 4);
    std::vector<std::shared_ptr<TEnemyAnim>> passed;
    for (int kind : {333, 352, 362, 372, 382, 391}) passed.push_back(boarAt(2, inColumn4(20), kind));
    auto far = boarAt(2, static_cast<float>(arrColX[8] + 10));
    auto otherRow = boarAt(3, inColumn4(20));
    frames(30);
    EXPECT_EQ(t->state, 0);
    for (const auto& b : passed) EXPECT_EQ(b->hp, 100) << b->tipe;
    EXPECT_EQ(far->hp, 100);
    EXPECT_EQ(otherRow->hp, 100);
  });

  ff::inChild("a Cactus strikes with its beat on frame 13", [&] {
    bareField();
    auto t = weaponAt(284, 2, 4);
    auto boar = boarAt(2, inColumn4(20));
    frames(13);
    EXPECT_EQ(boar->hp, 100);
    EXPECT_FALSE(soundOn(t->sfxkanal1, 284, "cactusBeat"));
    frames(1);
    EXPECT_EQ(boar->hp, 93);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 284, "cactusBeat"));
  });

  ff::inChild("a boar killed by the blow falls", [&] {
    bareField();
    auto t = weaponAt(251, 2, 4);
    auto boar = boarAt(2, inColumn4(20));
    boar->hp = 5;
    frames(11);
    EXPECT_LE(boar->hp, 0);
    EXPECT_EQ(boar->state, 8);
  });
}

// The picture follows the hit points in thirds of maxhp; at or below the
// last bound it stays at stage 3.
struct StageCase {
  int maxhp, hp, stage;
};
constexpr StageCase kStages[] = {
    {30, 30, 1}, {30, 21, 1}, {30, 20, 2}, {30, 11, 2}, {30, 10, 3}, {30, 1, 3}, {31, 1, 3}, {32, 2, 3},
};

TEST(StrikingBushes, DamageStagePictures) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("idle and acting pictures by stage", [&] {
    bareField();
    for (const auto& c : kStages) {
      trapAnim_List.clear();
      battleWorld.clearGrid();
      auto t = weaponAt(251, 2, 4);
      t->maxhp = c.maxhp;
      t->hp = c.hp;
      frames(1);
      const int idle[3] = {t->imageIdle, t->imageIdle2, t->imageIdle3};
      EXPECT_EQ(t->image, idle[c.stage - 1]) << c.maxhp << " " << c.hp;
      EXPECT_EQ(t->stateact, 2510 + c.stage) << c.maxhp << " " << c.hp;
    }
    enemyAnim_List.clear();
    auto t = trapAnim_List.first();
    boarAt(2, inColumn4(20));
    frames(3);
    EXPECT_EQ(t->stateact, 2523) << "acting at stage 3";
    EXPECT_EQ(t->currFrame, 3) << "the acting family began at frame 0";
  });
}

TEST(GroundTraps, PricklyGrassStrikesEveryBoarInReach) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("both boars in its column on frame 7", [&] {
    bareField();
    auto t = weaponAt(288, 2, 4);
    auto a = boarAt(2, inColumn4(20));
    auto b = boarAt(2, inColumn4(40));
    auto passed = boarAt(2, inColumn4(30), 333);
    auto nextColumn = boarAt(2, static_cast<float>(arrColX[5] + 20));
    frames(7);
    EXPECT_EQ(a->hp, 100);
    frames(1);
    EXPECT_EQ(a->hp, 96);
    EXPECT_EQ(b->hp, 96);
    EXPECT_EQ(a->delayKenaHit, 4);
    EXPECT_EQ(passed->hp, 100);
    EXPECT_EQ(nextColumn->hp, 100) << "only its own column";
    EXPECT_TRUE(soundOn(t->sfxkanal1, 288, "prinklyGrass"));
  });

  ff::inChild("a rolling boar killed in its window is left at the grass", [&] {
    bareField();
    auto t = weaponAt(288, 2, 4);
    auto roller = boarAt(2, static_cast<float>(arrColX[5] + 20), 383);
    roller->state = 5;
    roller->hp = 2;
    roller->updateNomorKolom();
    ASSERT_EQ(roller->noKolom, 5);
    roller->currFrame = 20;
    frames(8);
    EXPECT_EQ(roller->state, 8);
    EXPECT_FLOAT_EQ(roller->x, t->x);
  });
}

}  // namespace wall_plants_test
