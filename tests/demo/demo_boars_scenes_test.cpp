// The demonstration's boar scenes on the real driver: the scene built for the
// reward, its panel shown, updateNewItemDemo each frame. Sequences, replays by
// column or by death, and what the scenes must leave of the won level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/item_drops.h"
#include "battle/panels/new_item.h"
#include "battle/plants/bag_trap.h"
#include "demo/new_item_demo.h"
#include "kinds/boars.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "battle/level_fixture.h"
#include "support/harness.h"

using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace demo_boars_scenes_test {

// Every boar kind at 90 hp and 10 a blow, with a long step.
void slowBoars(Harness& h) {
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  for (const auto& k : kBoarKinds)
    h.writeFile("setting/musuh/" + std::string(k.settingName) + ".txt",
                "HP\n90\nAttack\n10\nKecepatan\n6\nWaktu Serang\n0.5\nLain\n5\n");
}

// The reward's scene at the level that gives it, its panel open.
void openScene(int season, int level, int code) {
  ff::runningBattle(MODE_BATTLE, season, level);
  newItem.tipe = code;
  generateNewItemDemo(code);
  bgPanelNewItem.isMuncul = 1;
}

std::vector<std::shared_ptr<TEnemyAnim>> demoBoars() { return nitm_EnemyAnim_List.toVector(); }

bool atStart(const TEnemyAnim& e) {
  return e.noKolom == e.noKolomAwal && e.x >= arrColXNitm[e.noKolomAwal] + 50.0f;
}

TEST(DemoBoarScenes, TheCarrotShowsItsBoarsInTurn) {
  Harness h;
  slowBoars(h);
  struct Case {
    const char* what;
    int step;
    std::vector<int> shown;
  } cases[] = {
      {"replayed from step 3: all three shown", 3, {332, 311, 321}},
      {"replayed from step 1: only the Spear Boar", 1, {332}},
  };
  for (const Case& c : cases)
    ff::inChild(c.what, [&] {
      openScene(2, 3, 581);
      updateNewItemDemo();
      // The scene opens on its Spear Boar alone.
      std::vector<int> first;
      for (auto e : demoBoars())
        if (e->isDraw == 1) first.push_back(e->tipe);
      EXPECT_EQ(first, (std::vector<int>{332}));
      bgPanelNewItem.urutanTampil = c.step;
      resetNewItemDemo();
      std::vector<int> shown;
      for (auto e : demoBoars())
        if (e->isDraw == 1 && e->state == 1) shown.push_back(e->tipe);
      EXPECT_EQ(shown, c.shown);
    });
}

TEST(DemoBoarScenes, ReplaysByColumnOrByDeath) {
  Harness h;
  slowBoars(h);
  ff::inChild("Snow Pumpkin: the first Sword Boar at column 0 replays", [&] {
    openScene(4, 1, 592);
    updateNewItemDemo();
    auto boars = demoBoars();
    auto runner = boars[0], other = boars[8];
    other->x -= 30;
    runner->x = arrColXNitm[1] + 2.0f;
    // Replayed, it stands on its start cell again.
    for (int n = 0; n < 60 && runner->x < arrColXNitm[2]; ++n) updateNewItemDemo();
    EXPECT_TRUE(atStart(*runner));
    EXPECT_TRUE(atStart(*other));
  });
  ff::inChild("Papaya: column 0 replays nothing", [&] {
    openScene(3, 6, 589);
    updateNewItemDemo();
    auto runner = demoBoars()[0];
    runner->x = arrColXNitm[1] + 2.0f;
    for (int n = 0; n < 60; ++n) updateNewItemDemo();
    EXPECT_EQ(runner->noKolom, 0);
  });
  ff::inChild("Papaya: a Sword Boar's death replays", [&] {
    openScene(3, 6, 589);
    updateNewItemDemo();
    auto boars = demoBoars();
    auto dead = boars[4], other = boars[0];
    dead->hp = 0;
    other->x -= 30;
    bool died = false;
    for (int n = 0; n < 200 && !(died && dead->state == 1); ++n) {
      updateNewItemDemo();
      died = died || dead->state == 7;
    }
    ASSERT_TRUE(died);
    ASSERT_EQ(dead->state, 1);
    EXPECT_EQ(dead->hp, dead->maxhp);
    EXPECT_TRUE(atStart(*other));
    EXPECT_EQ(nitm_EnemyAnim_List.count(), 9);
  });
  ff::inChild("off the demonstration's left edge: a replay, the level stays won", [&] {
    openScene(1, 10, 561);
    updateNewItemDemo();
    auto runner = demoBoars()[0];
    runner->x = arrColXNitm[0] - 40.0f;
    for (int n = 0; n < 60 && runner->x < arrColXNitm[0]; ++n) updateNewItemDemo();
    EXPECT_TRUE(atStart(*runner));
    EXPECT_EQ(isBattleStop, 0);
    EXPECT_NE(runner->delayFrozenTimeTomato, ENEMY_AT_FARMHOUSE);
  });
}

TEST(DemoBoarScenes, TheTreasureAndTheGinsengLeaveTheLevelAsWon) {
  Harness h;
  slowBoars(h);
  struct Case {
    const char* what;
    int season, level, code;
  } cases[] = {{"Tree Convolution", 4, 4, 593}, {"Ginseng", 3, 7, 590}};
  for (const Case& c : cases)
    ff::inChild(c.what, [&] {
      openScene(c.season, c.level, c.code);
      auto bag = TBagTrap::Generate(590, 2);
      bag->hargaBeli = 50;
      bag->loadingCounter = 0;
      moneyLevel = 500;
      const int drops = itemDrop_List.count(), left = totalEnemyLeft, killed = totalEnemyKilled;
      // The treasure held, or the Radish worn down: what the scene's own
      // weapon would do next.
      for (auto e : demoBoars())
        if (e->tipe == 376) e->hp = 1;
      for (int n = 0; n < 900; ++n) updateNewItemDemo();
      EXPECT_EQ(itemDrop_List.count(), drops);
      EXPECT_EQ(moneyLevel, 500);
      EXPECT_FLOAT_EQ(bag->loadingCounter, 0);
      EXPECT_EQ(totalEnemyLeft, left);
      EXPECT_EQ(totalEnemyKilled, killed);
      EXPECT_EQ(isBattleStop, 0);
    });
}

}  // namespace demo_boars_scenes_test
