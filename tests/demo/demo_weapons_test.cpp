// The demonstration's weapons on the real driver: the battle's kinds with
// the demonstration's own rules, and the panel's gifts to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/boars/enemy_weapon.h"
#include "battle/control/battle_frame.h"
#include "battle/control/item_drops.h"
#include "battle/level_fixture.h"
#include "battle/panels/new_item.h"
#include "battle/plants/bag_trap.h"
#include "demo/demo_fixture.h"
#include "demo/new_item_demo.h"
#include "shell/farmer.h"
#include "battle/plants/frozen_effect.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/asset_loaders.h"
#include "shell/grid.h"
#include "battle/plants/weapon_shots.h"
#include "platform/snd.h"
#include "support/harness.h"

using ff::Harness;

namespace demo_weapons_test {

// Returns the first demonstration weapon of the given tipe, or null when none is listed.
std::shared_ptr<TTrapAnim> weaponOf(int kind) {
  for (auto t : nitm_TrapAnim_List)
    if (t->tipe == kind) return t;
  return nullptr;
}

// What the battle keeps of its bags: their loading and their number.
std::vector<float> bagLoading() {
  std::vector<float> out;
  for (auto b : bagTrap_List) out.push_back(b->loadingCounter);
  return out;
}

TEST(DemoWeapons, KindsKeepTheirDemonstrationRules) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // Each time the throws' idTarget changes, the new id is added, so a steady stream of throws at
  // one boar leaves a single entry.
  ff::inChild("the Snow Pumpkin throws at boar 5 only, and at nothing once it is gone", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 2);
    ff::openDemoScene(592);
    ASSERT_EQ(nitm_EnemyAnim_List.count(), 9);
    std::vector<int> targets;
    for (int f = 0; f < 150; ++f) {
      updateNewItemDemo();
      for (auto s : nitm_NinjaWeapon_List)
        if (targets.empty() || s->idTarget != targets.back()) targets.push_back(s->idTarget);
    }
    ASSERT_FALSE(targets.empty());
    for (int id : targets) EXPECT_EQ(id, 5);
    // Boar 5 is hidden and any throws already in the air are cleared, so every throw seen
    // afterwards would be a new one.
    for (auto e : nitm_EnemyAnim_List)
      if (e->id == 5) e->isDraw = 0;
    nitm_NinjaWeapon_List.clear();
    for (int f = 0; f < 150; ++f) updateNewItemDemo();
    EXPECT_TRUE(nitm_NinjaWeapon_List.empty());
  });
  // The melon is watched, update by update, until some boar is frozen by it, within 60 frames.
  ff::inChild("the Watermelon Frozen waits 15 frames, freezes at its frame 4, then hides", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 3);
    ff::openDemoScene(594);
    auto melon = weaponOf(294);
    ASSERT_TRUE(melon);
    int frozenAt = -1, frameThen = -1;
    // The update count starts at 1, and the melon's frame is read before each update, so the
    // result pairs the frame shown with the update that froze.
    for (int f = 1; f <= 60 && frozenAt < 0; ++f) {
      const int frame = melon->currFrame;
      updateNewItemDemo();
      for (auto e : nitm_EnemyAnim_List)
        if (e->isFrozenWaterMelon == 1 && frozenAt < 0) frozenAt = f, frameThen = frame;
    }
    EXPECT_EQ(frameThen, 4);
    // The freeze comes on update 20: 15 still frames, then the 5 frames 0 to 4.
    EXPECT_EQ(frozenAt, 15 + 5) << "15 still frames, then frames 0 to 4";
    EXPECT_EQ(frozenMaskedEffect.isDraw, 0) << "no frost over the screen";
    for (int f = 0; f < 200 && melon->isDraw == 1; ++f) updateNewItemDemo();
    EXPECT_EQ(melon->isDraw, 0);
    // The hidden melon is still the listed weapon of tipe 294, and resetNewItemDemo shows it again
    // with its firing counter back at 15.
    EXPECT_EQ(weaponOf(294), melon) << "hidden, kept for the replay";
    resetNewItemDemo();
    EXPECT_EQ(melon->isDraw, 1);
    EXPECT_FLOAT_EQ(melon->tembakCounter, 15);
  });
  ff::inChild("the ginseng gift powers the wounded Radish for free; the replay wounds it again", [&] {
    ff::runningBattle(MODE_BATTLE, 3, 7);
    const std::vector<float> bags = bagLoading();
    const int money = moneyLevel, battleWeapons = trapAnim_List.count();
    ff::openDemoScene(590);
    auto radish = weaponOf(271);
    ASSERT_TRUE(radish);
    // A third and 6 below full, but alive: the Radish has only 8.
    const int wounded = std::max(1, radish->maxhp - (radish->maxhp / 3 + 6));
    EXPECT_EQ(radish->hp, wounded);
    EXPECT_LT(radish->hp, radish->maxhp);
    // The ginseng animation is started by hand, and the loop runs until the flag clears, with a
    // cap of 40 frames.
    bgPanelNewItem.isDrawGinsengAnim = 1;
    int flown = 0;
    for (; flown < 40 && bgPanelNewItem.isDrawGinsengAnim == 1; ++flown) updateNewItemDemo();
    EXPECT_LT(flown, 40) << "the ginseng arrives";
    EXPECT_EQ(radish->isPowerUp, 1);
    EXPECT_EQ(radish->hp, radish->maxhp);
    // The power-up adds 30 in hp_powerup, and hp is restored to maxhp.
    EXPECT_EQ(radish->hp_powerup, 30);
    auto ginseng = weaponOf(290);
    ASSERT_TRUE(ginseng);
    // The ginseng weapon points at the Radish through idPowerUp.
    EXPECT_EQ(ginseng->idPowerUp, radish->id);
    EXPECT_EQ(bagLoading(), bags) << "no battle bag starts";
    EXPECT_EQ(moneyLevel, money) << "no price";
    EXPECT_EQ(trapAnim_List.count(), battleWeapons);
    // The replay removes the ginseng, turns the power-up off and puts the Radish back at its
    // wounded hp.
    resetNewItemDemo();
    EXPECT_FALSE(weaponOf(290));
    EXPECT_EQ(radish->isPowerUp, 0);
    EXPECT_EQ(radish->hp, wounded);
  });
  ff::inChild("the Banana Cannon fires at the panel's target once it reaches column 2", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 8);
    const int battleWeapons = trapAnim_List.count();
    ff::openDemoScene(597);
    auto cannon = weaponOf(297);
    ASSERT_TRUE(cannon);
    std::shared_ptr<TTrapAnim> shell;
    for (int f = 0; f < 300 && !shell; ++f) {
      updateNewItemDemo();
      // Frames are run until a weapon of tipe 298 is listed, or for at most 300 frames.
      shell = weaponOf(298);
    }
    ASSERT_TRUE(shell) << "a shell lands on the demonstration field";
    EXPECT_EQ(shell->noBaris, cannon->noBaris);
    EXPECT_GE(shell->noKolom, 2);
    // The shell lands in the cannon's row, in column 2 or beyond, and the battle's weapon list
    // keeps its count.
    EXPECT_EQ(trapAnim_List.count(), battleWeapons);
  });
  ff::inChild("the Tree Convolution and the Ginseng scenes drop nothing into the battle", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 7);
    const int drops = itemDrop_List.count();
    const std::vector<float> bags = bagLoading();
    // Both scenes are played for 300 frames each, one after the other; afterwards the battle's
    // item drops and bag loadings must be as they were before.
    for (int code : {593, 590}) {
      ff::openDemoScene(code);
      for (int f = 0; f < 300; ++f) updateNewItemDemo();
    }
    EXPECT_EQ(itemDrop_List.count(), drops);
    EXPECT_EQ(bagLoading(), bags);
  });
}

TEST(DemoWeapons, KindsTimedAndPacedForTheDemonstration) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::inChild("the Star Fruit's shot leaves on its frame 6", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 2);
    ff::openDemoScene(511);
    auto fruit = weaponOf(211);
    ASSERT_TRUE(fruit);
    int shotFrame = -1;
    for (int f = 0; f < 300 && shotFrame < 0; ++f) {
      // The frame is read before each update, so the frame recorded is the one during which the
      // first shot appeared.
      const int frame = fruit->currFrame;
      updateNewItemDemo();
      if (!nitm_NinjaWeapon_List.empty()) shotFrame = frame;
    }
    EXPECT_EQ(shotFrame, 6);
  });
  ff::inChild("the Hawthorn strikes without its beat", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 2);
    ff::openDemoScene(551);
    auto bush = weaponOf(251);
    ASSERT_TRUE(bush);
    const int beat = itemAssetSlot(251, "hawthornBeat");
    ASSERT_NE(beat, 0);
    bool pastBeat = false;
    for (int f = 0; f < 300 && !pastBeat; ++f) {
      // The flag records reaching state 4 at frame 8; it is read before the update, so that
      // frame's update is also checked for the beat.
      pastBeat = bush->state == 4 && bush->currFrame == 8;
      updateNewItemDemo();
      // On no frame may the bush's channel be playing the beat's sound slot.
      EXPECT_NE(sndChannelSound(bush->sfxkanal1), beat) << "frame " << f;
    }
    EXPECT_TRUE(pastBeat) << "the blow reached its frame 8";
  });
  ff::inChild("the coconut rolls 8 px a frame; entering column 5 it hides and the scene replays", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 2);
    ff::openDemoScene(595);
    // Every boar is hidden, so nothing stands in the coconut's way.
    for (auto e : nitm_EnemyAnim_List) e->isDraw = 0;
    auto coconut = weaponOf(295);
    ASSERT_TRUE(coconut);
    const float startX = coconut->x;
    int lastColumn = coconut->noKolom;
    int rolled = 0;
    for (; rolled < 300; ++rolled) {
      const float lastX = coconut->x;
      lastColumn = coconut->noKolom;
      updateNewItemDemo();
      // The loop stops on the first update in which x does not grow by exactly 8 px, which is the
      // frame of the hide and replay.
      if (coconut->x - lastX != 8.0f) break;
    }
    ASSERT_LT(rolled, 300) << "it never rolls off the demonstration's field";
    // The column read before that frame was 4, so the coconut was hidden as it entered column 5.
    EXPECT_EQ(lastColumn, 4) << "hidden on entering column 5";
    // After the replay it is back within 8 px of where it started, and it is still the same listed
    // weapon.
    EXPECT_LE(coconut->x - startX, 8.0f) << "back for the replay";
    EXPECT_EQ(weaponOf(295), coconut);
  });
  ff::inChild("the broken coconut stays listed after its death animation, for the replay", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 2);
    ff::openDemoScene(595);
    auto coconut = weaponOf(295);
    ASSERT_TRUE(coconut);
    // With hp at 0 the coconut breaks; on every one of the 300 frames it must still be the listed
    // weapon of tipe 295.
    coconut->hp = 0;
    bool broke = false;
    for (int f = 0; f < 300; ++f) {
      updateNewItemDemo();
      broke = broke || coconut->state == 7;
      ASSERT_EQ(weaponOf(295), coconut) << "frame " << f;
    }
    EXPECT_TRUE(broke);
  });
  // An enemy throw in the fan's own column that targets that column stays listed; a throw one
  // column further right, with the same target, is blown away and removed.
  ff::inChild("the Tree Fan blows a throw away one column past its target only", [&] {
    ff::runningBattle(MODE_BATTLE, 4, 2);
    ff::openDemoScene(596);
    auto fan = weaponOf(296);
    ASSERT_TRUE(fan);
    nitm_EnemyWeapon_List.clear();
    struct Case {
      int column, target;
      bool blown;
    } cases[] = {{fan->noKolom, fan->noKolom, false}, {fan->noKolom + 1, fan->noKolom, true}};
    for (const Case& c : cases) {
      auto w = TEnemyWeapon::Generate(fan->x + 300, fan->y, 1, 313, 1, fan->noBaris, 10, c.target, 0, demoWorld);
      ASSERT_TRUE(w);
      w->noBaris = fan->noBaris;
      w->noKolom = c.column;
      w->noKolomTarget = c.target;
      // The throw's x is placed 40 px right of the fan for each column it stands beyond the fan's
      // column.
      w->x = fan->x + 40.0f * static_cast<float>(c.column - fan->noKolom);
      // The fan is reset to state 0 at frame 0 and updated once, so each case is judged on a
      // single update.
      fan->state = 0;
      fan->currFrame = fan->lastFrame = 0;
      fan->update();
      EXPECT_EQ(!nitm_EnemyWeapon_List.contains(w.get()), c.blown) << "column " << c.column;
      nitm_EnemyWeapon_List.clear();
    }
  });
}

TEST(DemoWeapons, ShotsKeepToTheDemonstrationsField) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 4, 2);
  ff::openDemoScene(511);
  for (auto e : nitm_EnemyAnim_List) e->isDraw = 0;
  // The lambda returns the midpoint between grid lines i and i+1, the centre of cell i.
  auto mid = [](const int* lines, int i) { return static_cast<float>(lines[i] + lines[i + 1]) / 2.0f; };
  struct Case {
    const char* what;
    int kind, row, column;
    bool stays;
  } cases[] = {
      {"a pineapple spike in column 3", 286, 1, 3, true},
      {"a pineapple spike past column 4", 286, 1, 5, false},
      {"a pineapple spike below row 2", 286, 3, 2, false},
      {"a dragon fruit shot in column 3", 285, 1, 3, true},
      {"a dragon fruit shot past column boundary 5", 285, 1, 5, false},
  };
  for (const Case& c : cases) {
    nitm_NinjaWeapon_List.clear();
    // Each shot is created and then placed at the centre of its case's cell, with its starting row
    // and column set to match.
    auto s = TNinjaWeapon::GenerateNinjaWeapon(0, 0, 1, c.kind, 1, c.row, 0, 0, 0, demoWorld);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->delayNanasUbahLayer, 0) << c.what << ": no layer delay";
    s->noUrutPeluru = 1;
    s->x = mid(arrColXNitm, c.column);
    s->y = mid(arrRowYNitm, c.row);
    s->noKolomAwal = c.column;
    s->noBarisAwal = c.row;
    // One update decides: the shot stays listed only inside the field, as in column 3 of row 1;
    // past column 4 or below row 2 it is removed.
    s->update();
    EXPECT_EQ(nitm_NinjaWeapon_List.contains(s.get()), c.stays) << c.what;
  }
  nitm_NinjaWeapon_List.clear();
  auto above = TNinjaWeapon::GenerateNinjaWeapon(0, 0, 1, 211, 1, 0, 0, 0, 0, demoWorld);
  above->x = mid(arrColXNitm, 2);
  // The star fruit shot is placed 10 px above row 0's line, in column 2.
  above->y = static_cast<float>(arrRowYNitm[0]) - 10.0f;
  above->updateKolomBaris();
  // After updateKolomBaris a point above the field falls in no row, so noBaris is -1.
  EXPECT_EQ(above->noBaris, -1) << "above the field, in no row";
}

}  // namespace demo_weapons_test
