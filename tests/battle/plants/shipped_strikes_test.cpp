// The shipped statistics: a weapon that strikes harms the boar it strikes.
// A Hawthorn whose blows took nothing held a boar for ever, and a Tomato's
// throw only froze it.
#include <gtest/gtest.h>

#include <memory>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "shell/asset_loaders.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "support/harness.h"

namespace shipped_strikes_test {

struct Striker {
  const char* name;
  int code;
  float boarAhead;   // px from the weapon to the boar
};
// The bushes reach the next column within 80 px; the others throw or shoot.
constexpr Striker kStrikers[] = {
    {"Hawthorn", 251, 60}, {"Cactus", 284, 60}, {"Tomato", 221, 180}, {"Star Fruit", 211, 180},
};

TEST(ShippedStrikes, EachStrikingWeaponTakesHealthFromTheBoarItStrikes) {
  ff::Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  for (const Striker& s : kStrikers) {
    ff::inChild(s.name, [&] {
      ff::emptyFight({MODE_BATTLE, 2, 4});
      ninjaWeapon_List.clear();
      battleWorld.clearGrid();
      ImageKontrolSenjata(s.code, AssetAction::Load);
      auto weapon = TTrapAnim::Generate(2, 5, s.code + 300, 1);
      ASSERT_GT(weapon->att, 0) << "the shipped " << s.name << " has no attack";
      auto boar = ff::walker(2, 311, weapon->x + s.boarAhead);
      boar->hp = boar->maxhp = 100;
      int passes = 0;
      for (; passes < 120 && boar->hp == 100; ++passes) {
        for (auto t : trapAnim_List) t->update();
        for (auto shot : ninjaWeapon_List) shot->update();
      }
      EXPECT_EQ(boar->hp, 100 - weapon->att) << s.name << " after " << passes << " passes";
    });
  }
}

}  // namespace shipped_strikes_test
