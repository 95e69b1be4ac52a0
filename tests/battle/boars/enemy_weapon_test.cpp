// The boars' shots in real battle frames, fired from real boars at real
// weapons, crops and defenders: the arc and its hits, the snowball's
// freeze, the Tree Fan, the wide layout's edge, the carrot missile's
// pursuit and the release of a throwing kind's set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/defenders.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "frontend/menu_fixture.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace enemy_weapon_test {

const ff::LevelAt kStory{MODE_BATTLE, 2, 4};
constexpr int kRow = 2;

// The fight with an empty field that is not won while the test runs.
void field() {
  ff::emptyFight(kStory);
  // One enemy left keeps the fight from being won while shots fly. Clearing both lists stops a
  // shot or freeze effect from an earlier child case from being counted here.
  totalEnemyLeft = 1;
  enemyWeapon_List.clear();
  effEnemy_List.clear();
}

// A boar of `kind` standing at x in kRow throws at `column` and leaves the
// field (so it strikes nothing itself); its set stays for the shot.
std::shared_ptr<TEnemyWeapon> thrown(int kind, int column, float x, int damage = 10, float speed = 6) {
  auto boar = ff::walker(kRow, kind, x);
  // The shot starts from the boar's own position, so it leaves where a boar standing at x would
  // throw it. Damage, kind, row, speed and target column are passed through as given.
  auto s = TEnemyWeapon::Generate(boar->x, boar->y, damage, kind, 1, kRow, speed, column, 0);
  // The boar is removed at once, so only the shot can deal damage. The last test relies on this
  // removal to show the kind's assets outlive their last boar while its shot still flies.
  boar->hapus();
  return s;
}

// Steps until the shot is gone; false when it is still there after `frames`.
bool untilGone(Harness& h, const std::shared_ptr<TEnemyWeapon>& s, int frames = 80) {
  // A negative result from runUntil is read as the condition never holding within the frame
  // budget, so >= 0 means the shot left enemyWeapon_List in time.
  return h.runUntil([&] { return !enemyWeapon_List.contains(s.get()); }, frames) >= 0;
}

// Horizontal middle of a column from arrColX's edges: column 5 is the average of arrColX[5] and
// arrColX[6].
float cellX(int column) { return (arrColX[column] + arrColX[column + 1]) / 2.0f; }

TEST(BoarShots, AnArrowFallsOnItsCell) {
  Harness h;
  ff::toMainMenuWithProfile(h);

  ff::inChild("an empty cell: it falls 80 px below its start and goes", [&] {
    field();
    auto guard = TTrapAnim::Generate(kRow, 8, 511, 1);   // elsewhere in the row
    // The arrow is thrown from 90 px right of column 5's centre at empty column 5. The weapon
    // placed in column 8 shows that the arrow strikes nothing on its way.
    auto s = thrown(313, 5, cellX(5) + 90);
    // At generation the start height yAwal equals y, and the 80 px fall below is measured from it.
    EXPECT_FLOAT_EQ(s->yAwal, s->y);
    for (int i = 0; i < 80 && enemyWeapon_List.contains(s.get()); ++i) {
      // The shot is removed only after falling more than 80 px, so on every frame it is still
      // listed, y stays within that drop.
      EXPECT_LE(s->y, s->yAwal + 80) << "still there at frame " << i;
      ASSERT_TRUE(h.step());
    }
    EXPECT_FALSE(enemyWeapon_List.contains(s.get()));
    EXPECT_GT(s->y, s->yAwal + 80);
    EXPECT_EQ(guard->hp, guard->maxhp);
    // A miss plays nothing on the shot's sound channel.
    EXPECT_EQ(sndChannelSound(s->sfxkanal1), 0);
  });

  ff::inChild("a weapon: hit, flash, sound, gone; the arrow tips down on the way", [&] {
    field();
    auto t = TTrapAnim::Generate(kRow, 5, 511, 1);
    const int beat = assetSlotValue("pigArrowBeat");   // the set goes with the last arrow
    ASSERT_NE(beat, 0);
    auto s = thrown(313, 5, t->x + 150);
    // oriJarakTarget is the horizontal distance to the weapon at launch, 150 here. The arrow's
    // later tilts follow from it.
    EXPECT_FLOAT_EQ(s->oriJarakTarget, s->x - t->x);
    // The arrow is launched tilted at 20 degrees.
    EXPECT_EQ(s->currRotation, 20);
    std::vector<float> drawn;
    for (int i = 0; i < 60 && enemyWeapon_List.contains(s.get()); ++i) {
      ASSERT_TRUE(h.step());
      // Only changes of angle are kept, so the vector ends as the sequence of distinct rotations
      // the arrow image was drawn at.
      for (const auto& d : ff::drawsOf("animMusuh_3_Weapon_1.png"))
        if (drawn.empty() || drawn.back() != d.rotation) drawn.push_back(d.rotation);
    }
    EXPECT_FALSE(enemyWeapon_List.contains(s.get()));
    // A hit deals the full 10 damage, starts the weapon's hit flash counter and plays the set's
    // beat sound.
    EXPECT_EQ(t->hp, t->maxhp - 10);
    EXPECT_GT(t->delayKenaHit, 0);
    EXPECT_EQ(sndChannelSound(s->sfxkanal1), beat);
    EXPECT_EQ(drawn, (std::vector<float>{20, -25, -40})) << "at half the way, then at a quarter";
  });

  ff::inChild("its weapon gone, the one placed there instead is hit", [&] {
    field();
    auto first = TTrapAnim::Generate(kRow, 5, 511, 1);
    auto s = thrown(313, 5, first->x + 90);
    // The arrow is three frames into its flight before the swap, so it is already aimed at column
    // 5 when the first weapon goes.
    ASSERT_TRUE(h.step(3));
    first->hapus();
    // The hit goes to whatever occupies the target cell when the arrow lands, not to the weapon it
    // was aimed at.
    auto second = TTrapAnim::Generate(kRow, 5, 521, 1);
    ASSERT_TRUE(untilGone(h, s));
    EXPECT_EQ(second->hp, second->maxhp - 10);
  });

  ff::inChild("the last of a weapon's health", [&] {
    field();
    auto t = TTrapAnim::Generate(kRow, 5, 511, 1);
    // Exactly the shot's damage is left, so this one hit brings the weapon to zero.
    t->hp = 10;
    auto s = thrown(313, 5, t->x + 90);
    ASSERT_TRUE(untilGone(h, s));
    // At zero health the weapon leaves trapAnim_List in state 7, and its grid cell is emptied.
    EXPECT_FALSE(trapAnim_List.contains(t.get()));
    EXPECT_EQ(t->state, 7);
    EXPECT_EQ(arrGrid[kRow][5], 0);
  });

  ff::inChild("a crop", [&] {
    field();
    auto p = TPlantAnim::Generate(kRow, 2, 411, 1);
    auto s = thrown(313, 2, p->x + 90);
    // Against a crop, the launch distance is measured to the plant's x in the same way.
    EXPECT_FLOAT_EQ(s->oriJarakTarget, s->x - p->x);
    const int hp = p->hp, beat = assetSlotValue("pigArrowBeat");
    ASSERT_TRUE(untilGone(h, s));
    EXPECT_EQ(p->hp, hp - 10);
    EXPECT_EQ(sndChannelSound(s->sfxkanal1), beat);
  });
}

TEST(BoarShots, PowerUpsSnowballsAndWhatIsFlownOver) {
  Harness h;
  ff::toMainMenuWithProfile(h);

  // Each case gives the power-up health before, the shot's damage, the power-up health after and
  // the loss to hp. Traced: 30 absorbs 10 and leaves 20. At 0 nothing is absorbed, so hp drops 10.
  // At 5 it goes to -5 and hp is untouched, so the excess is not passed on.
  struct Power {
    int powerHp, damage, powerAfter, hpLoss;
  } powers[] = {{30, 10, 20, 0}, {0, 10, 0, 10}, {5, 10, -5, 0}};
  for (const auto& c : powers) {
    ff::inChild("power-up " + std::to_string(c.powerHp), [&] {
      field();
      auto t = TTrapAnim::Generate(kRow, 5, 511, 1);
      // The power-up flag sends the shot's damage to hp_powerup first.
      t->isPowerUp = 1;
      t->hp_powerup = c.powerHp;
      ASSERT_TRUE(untilGone(h, thrown(313, 5, t->x + 90, c.damage)));
      EXPECT_EQ(t->hp_powerup, c.powerAfter);
      EXPECT_EQ(t->hp, t->maxhp - c.hpLoss);
    });
  }

  ff::inChild("a snowball freezes for 12 game seconds; a second does not restart it", [&] {
    field();
    auto t = TTrapAnim::Generate(kRow, 5, 511, 1);
    // Health is raised to 100 so that two snowballs of 10 leave the weapon standing.
    t->hp = t->maxhp = 100;
    auto yeti = ff::walker(0, 394, cellX(10));   // keeps the set loaded
    // Frozen, this Yeti stands still in row 0 and does not interfere.
    yeti->isFrozenWaterMelon = 1;
    auto s = thrown(394, 5, t->x + 70);
    ASSERT_TRUE(untilGone(h, s));
    EXPECT_EQ(t->hp, t->maxhp - 10);
    EXPECT_EQ(sndChannelSound(s->sfxkanal1), assetSlotValue("yettyShoot"));
    EXPECT_NE(assetSlotValue("yettyShoot"), 0);
    // The snowball leaves one effect of its own kind in effEnemy_List and sets the weapon's snow
    // freeze with a counter of 12.
    ASSERT_EQ(effEnemy_List.count(), 1);
    EXPECT_EQ(effEnemy_List.first()->tipeSenjata, 394);
    EXPECT_EQ(t->isFrozenSnow, 1);
    EXPECT_FLOAT_EQ(t->delayFrozenCounterSnow, 12);

    // waktuGame counts down, so the condition waits until 5 game seconds have passed.
    const float start = waktuGame;
    ASSERT_GE(h.runUntil([&] { return waktuGame <= start - 5; }, 400), 0);
    ASSERT_TRUE(h.step());
    const float left = t->delayFrozenCounterSnow;
    EXPECT_LT(left, 12);
    // The second snowball still deals its 10 damage.
    ASSERT_TRUE(untilGone(h, thrown(394, 5, t->x + 70)));
    EXPECT_EQ(t->hp, t->maxhp - 20);
    EXPECT_FLOAT_EQ(t->delayFrozenCounterSnow, left) << "not restarted";
    // The freeze ends about 12 game seconds after the first snowball, within one second either
    // way.
    ASSERT_GE(h.runUntil([&] { return t->isFrozenSnow == 0; }, 400), 0);
    EXPECT_NEAR(start - waktuGame, 12, 1);
  });

  ff::inChild("a Tree Fan: untouched, it blows the shot away", [&] {
    field();
    // Bag 596 is the Tree Fan. The crop in column 4 behind it shows that the blown-away shot does
    // not fall further on.
    auto fan = TTrapAnim::Generate(kRow, 5, 596, 1);
    auto crop = TPlantAnim::Generate(kRow, 4, 411, 1);
    auto s = thrown(313, 5, fan->x + 90);
    ASSERT_TRUE(untilGone(h, s));
    EXPECT_LE(s->y, s->yAwal + 80) << "gone before its fall";
    EXPECT_EQ(fan->hp, fan->maxhp);
    EXPECT_EQ(crop->hp, crop->maxhp);
    // The fan's cell keeps grid value 296, which is the bag less 300. This is the same offset the
    // loop below uses to turn kinds into bags.
    EXPECT_EQ(arrGrid[kRow][5], 296);
  });

  // Each kind is generated as bag kind + 300. The arrow passes over it, falls its full distance,
  // and the weapon keeps its health.
  for (int kind : {290, 229, 298, 299}) {
    ff::inChild("weapon " + std::to_string(kind) + " is flown over", [&] {
      field();
      auto t = TTrapAnim::Generate(kRow, 5, kind + 300, 1);
      const int hp = t->hp;
      auto s = thrown(313, 5, t->x + 90);
      ASSERT_TRUE(untilGone(h, s));
      EXPECT_GT(s->y, s->yAwal + 80);
      EXPECT_EQ(t->hp, hp);
    });
  }

  // 326 and 313 deal the shot's 10 damage to a defender, while 394 passes it unharmed.
  struct AtDefender {
    int kind;
    bool hits;
  } defenders[] = {{326, true}, {313, true}, {394, false}};
  for (const auto& c : defenders) {
    ff::inChild("a defender and kind " + std::to_string(c.kind), [&] {
      field();
      auto d = std::make_shared<TDefender>();   // defenders have no factory yet
      // The defender is set up by hand in column 1 of kRow and appended to defender_List, so the
      // shot's hit test can find it.
      d->noBaris = kRow;
      d->noKolom = 1;
      d->x = cellX(1);
      d->hp = 50;
      defender_List.addLast(d);
      auto s = thrown(c.kind, 1, d->x + 60);
      ASSERT_TRUE(untilGone(h, s));
      EXPECT_EQ(d->hp, c.hits ? 40 : 50);
      EXPECT_EQ(sndChannelSound(s->sfxkanal1), 0) << "defender hits are silent";
    });
  }
}

TEST(BoarShots, WideLayoutKeepsShotsNearTheRightEnd) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (int wide : {0, 1}) {
    ff::inChild("wide " + std::to_string(wide), [&] {
      // The layout flag moves the column edges, so the grid is rebuilt before the fight.
      // arrColX[0] goes from 34 to 202 when wide.
      isWideScreen = wide;
      buildBattleGrid();
      field();
      ASSERT_EQ(arrColX[0], wide ? 202 : 34);
      // A Yeti at the far right end of the field (its boar column still 11):
      // its snowball starts past the background's own width when wide.
      auto s = thrown(394, 9, static_cast<float>(arrColX[13]) - 1);
      // In the wide layout the snowball's start lies beyond the background image's width.
      if (wide) {
        EXPECT_GT(s->x, imgWidth(imageBGCurrent));
      }
      ASSERT_TRUE(h.step());
      // The shot is still listed after one step, so a start past the background is not counted as
      // leaving the field.
      EXPECT_TRUE(enemyWeapon_List.contains(s.get())) << "x " << s->x;
      ASSERT_TRUE(untilGone(h, s));
      EXPECT_GT(s->y, s->yAwal + 80) << "gone by its fall only";
      EXPECT_EQ(effEnemy_List.count(), 1) << "a lost snowball leaves its effect";
    });
  }
}

TEST(BoarShots, TheCarrotMissileChasesItsTarget) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  // Kind 327 at column 8 fires at a target, aimed as the boar aims.
  auto fire = [](float targetX, float targetY, int id, int defenderFlag) {
    auto boar = ff::walker(kRow, 327, cellX(8));
    // The aim runs from a point 30 px right of and 58 px above the boar to a point 80 px above the
    // target, rounded to whole degrees.
    const int a = rtFloatToInt(rtAtan2Deg(boar->y - 58 - (targetY - 80), boar->x + 30 - targetX));
    // The velocity is 10 times the cosine and sine of that angle. It is passed with the angle, the
    // boar's id, the target's id and the defender flag.
    auto s = TEnemyWeapon::GeneratePeluruWortel(boar->x, boar->y, 10, 327, 1, kRow, 10 * rtCosDeg(a),
                                                10 * rtSinDeg(a), a, boar->id, id, defenderFlag);
    boar->isFrozenWaterMelon = 1;   // stands still
    return s;
  };

  ff::inChild("a crop: hit silently, removed at its last health", [&] {
    field();
    auto p = TPlantAnim::Generate(kRow, 3, 411, 1);
    p->hp = 15;
    auto s = fire(p->x, p->y, p->id, 0);
    // The missile's strip has 4 frames, and it records the row and column it started in.
    EXPECT_EQ(s->maxFrame, 4);
    EXPECT_EQ(s->noBarisAwal, kRow);
    EXPECT_EQ(s->noKolomAwal, s->noKolom);
    std::vector<int> frames;
    for (int i = 0; i < 100 && enemyWeapon_List.contains(s.get()); ++i) {
      ASSERT_TRUE(h.step());
      for (const auto& d : ff::drawsOf("weaponSenjata_8.png")) frames.push_back(d.frame);
    }
    ASSERT_FALSE(enemyWeapon_List.contains(s.get()));
    ASSERT_GE(frames.size(), 5u);
    // The frames drawn across steps cycle from 0 to 3 and then wrap back to 0.
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 5), (std::vector<int>{0, 1, 2, 3, 0}));
    // 15 - 10 leaves 5, so the crop survives this first missile.
    EXPECT_EQ(p->hp, 5);
    // A crop hit plays nothing on the shot's channel and leaves no effect.
    EXPECT_EQ(sndChannelSound(s->sfxkanal1), 0);
    EXPECT_TRUE(effEnemy_List.empty());
    // A second missile takes the last 5 health, so the crop is removed in state 7 and its grid
    // cell is cleared.
    s = fire(p->x, p->y, p->id, 0);
    ASSERT_TRUE(untilGone(h, s, 100));
    EXPECT_FALSE(plantAnim_List.contains(p.get()));
    EXPECT_EQ(p->state, 7);
    EXPECT_EQ(arrGrid[kRow][3], 0);
  });

  ff::inChild("its crop gone: straight on, out only sideways", [&] {
    field();
    auto p = TPlantAnim::Generate(kRow, 3, 411, 1);
    auto s = fire(p->x, p->y, p->id, 0);
    ASSERT_TRUE(h.step(3));
    p->hapus();
    // Once the crop is removed, the last velocity and rotation are captured to show that they no
    // longer change.
    const float vx = s->vxLast, vy = s->vyLast;
    const int rotation = s->currRotation;
    for (int i = 0; i < 200 && enemyWeapon_List.contains(s.get()); ++i) {
      const float x = s->x, y = s->y;
      ASSERT_TRUE(h.step());
      // With no target, each step subtracts the last velocity from the position.
      EXPECT_FLOAT_EQ(s->x, x - vx);
      EXPECT_FLOAT_EQ(s->y, y - vy);
      if (enemyWeapon_List.contains(s.get())) {
        // While listed it never goes left of xBGBattle, and it is removed only once it is past
        // that edge.
        EXPECT_GE(s->x, xBGBattle);
      }
    }
    EXPECT_FALSE(enemyWeapon_List.contains(s.get()));
    EXPECT_LT(s->x, xBGBattle);
    EXPECT_EQ(s->currRotation, rotation);
  });

  ff::inChild("after a defender it never turns to a crop of the same id", [&] {
    field();
    auto p = TPlantAnim::Generate(kRow, 3, 411, 1);
    // Flag 1 marks the target id as a defender's. With no such defender, the crop sharing the id
    // is not chased, and the velocity stays fixed for 10 steps.
    auto s = fire(p->x, p->y, p->id, 1);
    const float vx = s->vxLast;
    ASSERT_TRUE(h.step(10));
    EXPECT_FLOAT_EQ(s->vxLast, vx);
    EXPECT_EQ(p->hp, p->maxhp);
    // The first missile is dropped by hand before the defender case.
    enemyWeapon_List.clear();

    auto d = std::make_shared<TDefender>();
    // The defender is given the crop's id, so two candidates share one id.
    d->id = p->id;
    d->noBaris = kRow;
    d->x = cellX(0);
    // The defender is placed on the next row's top line, and the aim is computed from this y.
    d->y = static_cast<float>(arrRowY[kRow + 1]);
    d->hp = 30;
    defender_List.addLast(d);
    s = fire(d->x, d->y, d->id, 1);
    ASSERT_TRUE(untilGone(h, s, 100));
    // Only the defender takes the 10 damage.
    EXPECT_EQ(d->hp, 20);
    EXPECT_EQ(p->hp, p->maxhp);
  });
}

TEST(BoarShots, AShotInFlightKeepsItsKindsSet) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  field();
  auto s = thrown(313, 5, cellX(5) + 90);   // the only Arrow Boar leaves
  // Removing the boar records its kind as the last one removed.
  EXPECT_EQ(lastRemovedEnemyTipe, 313);
  ASSERT_TRUE(h.step());
  // One step after the boar is gone, the arrow's image and the boar's idle image are both still
  // loaded.
  EXPECT_NE(assetSlotValue("animMusuh_3_Weapon_1"), 0) << "its arrow still flies";
  EXPECT_NE(assetSlotValue("animMusuh_3a_Idle_1"), 0);
  ASSERT_TRUE(untilGone(h, s));
  // One step after the arrow leaves, both slots are empty again.
  ASSERT_TRUE(h.step());
  EXPECT_EQ(assetSlotValue("animMusuh_3_Weapon_1"), 0);
  EXPECT_EQ(assetSlotValue("animMusuh_3a_Idle_1"), 0);

  // A new level clears the shots.
  thrown(394, 5, cellX(5) + 90);
  // clearBattleLists empties enemyWeapon_List even with a snowball still in flight.
  clearBattleLists();
  EXPECT_TRUE(enemyWeapon_List.empty());
}

}  // namespace enemy_weapon_test
