// Boars on the real loop: how each is built, the plain walker's frame (walking,
// targets, blows, slows and freezes), removal and its bookkeeping, the
// farmhouse, and the faults of ids, frames, rows, kinds and empty statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/boar_sounds.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/game_over.h"
#include "battle/panels/statistics.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

// The level most cases fight on: battle mode, level 2 and 4. Its wave files are the "2.4" ones
// that writeWaves replaces.
const LevelAt kStory{MODE_BATTLE, 2, 4};

// Keeps the list's own order and returns an empty vector when no boar has `kind`. The escort case
// compares rows and delays in that order.
std::vector<std::shared_ptr<TEnemyAnim>> boarsOf(const TList<TEnemyAnim>& list, int kind) {
  std::vector<std::shared_ptr<TEnemyAnim>> out;
  for (auto e : list)
    if (e->tipe == kind) out.push_back(e);
  return out;
}

// A wave file for the level in both of its variants.
void writeWaves(Harness& h, const std::string& level, const std::string& body) {
  // Both variants get the same body, so the expected boars hold whichever variant the level reads.
  for (const char* v : {"a", "b"}) h.writeFile("setting/musuh_wave/battle/" + level + v + ".txt", body);
}

}  // namespace

// GenerateEnemy with each list code: which list takes the boar, whether it is drawn and counted,
// and where it stands. Boars built into no list (the NONE cases) get only their shared fields
// checked.
TEST(BoarBuild, EachListCodePlacesAndCountsTheBoar) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel(kStory);
  // BATTLE is enemyAnim_List, LINEUP is enemyAnimPreview_List, NONE is neither.
  enum Where { BATTLE, LINEUP, NONE };
  struct Case {
    const char* what;
    // `list` is GenerateEnemy's last argument: 0 for the fight, ENEMY_LIST_PREVIEW for the
    // line-up, or any other code.
    int row, kind, drop, delay, list;
    Where where;
    // The expected isDraw, totalEnemyLeft and itemDrop after the build. The treasure kind 376 ends
    // with 781 whether it was given 711 or 0.
    int drawn, counted, dropAfter;
  } cases[] = {
      {"wave boar, hidden until its delay", 2, 311, 0, 3, 0, BATTLE, 0, 1, 0},
      {"treasure boar drops gold whatever it was given", 1, 376, 711, 0, 0, BATTLE, 0, 1, 781},
      {"treasure boar given no drop", 4, 376, 0, 0, 0, BATTLE, 0, 1, 781},
      {"line-up boar, shown at once", 3, 311, 0, 0, ENEMY_LIST_PREVIEW, LINEUP, 1, 0, 0},
      {"another list code: built only", 3, 321, 721, 0, 7, NONE, 1, 0, 721},
      {"row below the field", 6, 311, 0, 0, 0, NONE, 1, 0, 0},
      {"row above the field", -1, 311, 0, 0, 0, NONE, 1, 0, 0},
      {"line-up row outside the field", 9, 311, 0, 0, ENEMY_LIST_PREVIEW, NONE, 1, 0, 0},
      {"a wave name that names no kind", 2, 0, 0, 0, 0, NONE, 1, 0, 0},
      {"an unknown code", 2, 999, 0, 0, 0, NONE, 1, 0, 0},
  };
  // Each case clears both lists, the count and the line-up places itself. That way a case's count
  // is its own boar alone, and a line-up boar gets its row's first place.
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      enemyAnim_List.clear();
      enemyAnimPreview_List.clear();
      totalEnemyLeft = 0;
      for (int& s : arrPreviewSlot) s = 0;
      // Arguments in order: row, kind, drop, wave number (7 here), appear delay and list code.
      // munculCounter takes the delay unchanged.
      auto e = TEnemyAnim::GenerateEnemy(c.row, c.kind, c.drop, 7, c.delay, c.list);
      ASSERT_TRUE(e);
      EXPECT_EQ(enemyAnim_List.contains(e.get()), c.where == BATTLE);
      EXPECT_EQ(enemyAnimPreview_List.contains(e.get()), c.where == LINEUP);
      EXPECT_EQ(e->isDraw, c.drawn);
      EXPECT_EQ(totalEnemyLeft, c.counted);
      EXPECT_EQ(e->itemDrop, c.dropAfter);
      EXPECT_EQ(e->state, 0);
      EXPECT_EQ(e->stateact, ENEMY_ACT_NORMAL);
      EXPECT_EQ(e->munculCounter, c.delay);
      EXPECT_EQ(e->noWave, 7);
      // A boar in neither list is never placed, so only the fields above hold for it.
      if (c.where == NONE) return;
      // The width of the current background image; both placements are measured from it.
      const float bg = static_cast<float>(imgWidth(imageBGCurrent));
      if (c.where == LINEUP) {
        EXPECT_FLOAT_EQ(e->x, bg + 265 + 50) << "row 3's first place";
      } else {
        // A fight boar starts past the field's right side, at wideOffsetX() plus the background
        // width plus 100 to 200 px in whole tens. With a width of 800 and no offset, x is one of
        // 900, 910, … 1000.
        float beyond = e->x - (wideOffsetX() + bg);
        EXPECT_GE(beyond, 100.0f);
        EXPECT_LE(beyond, 200.0f);
        EXPECT_FLOAT_EQ(std::fmod(beyond, 10.0f), 0.0f);
      }
      // Every placed boar stands 103 px below its row's top (-15 + 118). A row top of 200 gives y
      // = 303.
      EXPECT_FLOAT_EQ(e->y, arrRowY[c.row] - 15.0f + 118.0f);
      EXPECT_FLOAT_EQ(e->xAwal, e->x);
      // Column 11 whatever its x; the column is set later, as ff::walker does with
      // updateNomorKolom.
      EXPECT_EQ(e->noKolom, 11);
      EXPECT_GT(e->maxhp, 0);
      EXPECT_EQ(e->hp, e->maxhp);
      EXPECT_NE(e->image, 0) << "its idle strip";
      // The idle strip is bank 0, matching state 0 from the build.
      EXPECT_EQ(e->image, e->imageBank[0]);
    });
  }

  // A third line-up boar of a row takes the row's second place again.
  enemyAnimPreview_List.clear();
  // Cleared places so the three builds below start from row 0's first place.
  for (int& s : arrPreviewSlot) s = 0;
  const float bg = static_cast<float>(imgWidth(imageBGCurrent));
  std::vector<float> xs;
  // Three line-up boars of row 0, built one after the other.
  for (int i = 0; i < 3; ++i) xs.push_back(TEnemyAnim::GenerateEnemy(0, 311, 0, 0, 0, ENEMY_LIST_PREVIEW)->x);
  // Row 0 starts at bg + 230, while row 3 started at bg + 315. So each row has its own places, and
  // the third boar of a row reuses the second place rather than a third.
  EXPECT_EQ(xs, (std::vector<float>{bg + 230, bg + 290, bg + 290}));
}

// Kind 384 builds escorts of kind 385 hidden in enemyAnim_List and counts them in totalEnemyLeft.
// Two escorts go in its own row with delays 15 and 6, then one with delay 10 in each row next to
// it that exists. Row 0 and row 5 have only one such row.
TEST(BoarBuild, TheCommanderBringsItsEscorts) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel(kStory);
  using Escorts = std::vector<std::pair<int, int>>;   // row, appear delay, in list order
  struct Case {
    int row;
    Escorts escorts;
  } cases[] = {
      {2, {{2, 15}, {2, 6}, {3, 10}, {1, 10}}},
      {0, {{0, 15}, {0, 6}, {1, 10}}},
      {5, {{5, 15}, {5, 6}, {4, 10}}},
  };
  for (const auto& c : cases) {
    ff::inChild("row " + std::to_string(c.row), [&] {
      enemyAnim_List.clear();
      totalEnemyLeft = 0;
      // Wave list 0 with appear delay 10 for the commander itself.
      auto boss = TEnemyAnim::GenerateEnemy(c.row, 384, 0, 0, 10, 0);
      Escorts got;
      for (auto e : boarsOf(enemyAnim_List, 385)) {
        got.push_back({e->noBaris, e->munculCounter});
        // Escorts wait hidden and carry no drop.
        EXPECT_EQ(e->isDraw, 0);
        EXPECT_EQ(e->itemDrop, 0);
      }
      EXPECT_EQ(got, c.escorts);
      // The commander plus its escorts, e.g. 1 + 4 = 5 for row 2.
      EXPECT_EQ(totalEnemyLeft, 1 + static_cast<int>(c.escorts.size()));
    });
  }
  ff::inChild("restoring a saved level", [&] {
    enemyAnim_List.clear();
    // With isLoadingLevel set, GenerateEnemy builds the commander alone.
    isLoadingLevel = 1;
    TEnemyAnim::GenerateEnemy(2, 384, 0, 0, 10, 0);
    EXPECT_EQ(enemyAnim_List.count(), 1) << "the escorts come from the save";
  });
  ff::inChild("in the line-up", [&] {
    enemyAnimPreview_List.clear();
    // The line-up commander is drawn at once. Its four escorts land in the same line-up list but
    // stay undrawn.
    auto boss = TEnemyAnim::GenerateEnemy(2, 384, 0, 0, 0, ENEMY_LIST_PREVIEW);
    EXPECT_EQ(boss->isDraw, 1);
    auto escorts = boarsOf(enemyAnimPreview_List, 385);
    ASSERT_EQ(escorts.size(), 4u);
    for (auto e : escorts) EXPECT_EQ(e->isDraw, 0) << "escorts in the line-up are not drawn";
  });
}

// loadFileSetting on written, partial and missing statistics files. It reads health, attack, speed
// and the attack time, plus the tenth line for three kinds only.
TEST(BoarBuild, StatisticsFiles) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  auto stats = [&](const std::string& name, const std::string& hp, const std::string& line10) {
    h.writeFile("setting/musuh/" + name + ".txt", "HP\n" + hp + "\nAttack\n3\nKecepatan\n0.75\nWaktu Serang\n1.5\n" +
                                                      (line10.empty() ? "" : "Lagi\n" + line10 + "\n"));
  };
  stats("Musuh 7", "16", "1.25");
  stats("Musuh 13", "20", "2.5");
  stats("Musuh 15", "11", "7");
  stats("Musuh 1", "10", "9");           // line 10 is read only for the three kinds
  stats("Musuh 4", "18", "");
  stats("Musuh 4 (Awal)", "12", "");
  stats("Musuh 9", "14", "");
  stats("None", "77", "");               // no kind's plain form
  // With this file gone, the load falls back to the design's numbers for that kind.
  std::filesystem::remove(h.workDir() + "/setting/musuh/Musuh 2.txt");

  struct Case {
    const char* name;
    int maxhp, awalhp, att;
    // tembakTime is expected in frames: 1.5 s from the files gives 45, and the design's own 30 for
    // Musuh 2.
    float vx, tembakTime, vx2;
    // Musuh 15's tenth line, 7, becomes explodeCounter; every other kind keeps 0.
    int explode;
  } cases[] = {
      {"Musuh 7", 16, 0, 3, 0.75f, 45.0f, 1.25f, 0},
      {"Musuh 13", 20, 0, 3, 0.75f, 45.0f, 2.5f, 0},
      {"Musuh 15", 11, 0, 3, 0.75f, 45.0f, 0.0f, 7},
      {"Musuh 1", 10, 0, 3, 0.75f, 45.0f, 0.0f, 0},
      {"Musuh 4", 18, 12, 3, 0.75f, 45.0f, 0.0f, 0},
      {"Musuh 9", 14, 14, 3, 0.75f, 45.0f, 0.0f, 0},   // both parachute forms share the file
      {"Musuh 2", 14, 0, 2, 0.5f, 30.0f, 0.0f, 0},      // missing: the design's own (14 hp, 2 a blow)
  };
  for (const auto& c : cases) {
    // Loaded by name alone, with no boar built.
    auto r = TEnemyAnim::loadFileSetting(c.name);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r->maxhp, c.maxhp);
    EXPECT_EQ(r->awalhp, c.awalhp);
    EXPECT_EQ(r->att, c.att);
    EXPECT_FLOAT_EQ(r->vx, c.vx);
    EXPECT_FLOAT_EQ(r->tembakTime, c.tembakTime) << "seconds become frames";
    EXPECT_FLOAT_EQ(r->vx2, c.vx2);
    EXPECT_EQ(r->explodeCounter, c.explode);
  }

  // Extra game 3 reads a folder of its own; the factory takes what it reads.
  h.writeFile("setting/EXTRAGAMES/musuh/3/Musuh 1.txt", "HP\n3\nAttack\n1\nKecepatan\n2\nWaktu\n1\n");
  // A running extra-games fight, with currModeExtra switched to game 3. GenerateEnemy then reads
  // the Musuh 1 file from that game's own folder.
  ff::runningBattle(MODE_EXTRAGAMES, 1, 1);
  currModeExtra = MODE_EXTRA_3;
  // Kind 311 is built from the Musuh 1 file: hp 3 and vx 2 from the file just written.
  auto e = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
  EXPECT_EQ(e->hp, 3);
  EXPECT_FLOAT_EQ(e->vx, 2.0f);
}

// Five boars on the real loop. Three walkers check the pace, the wounded step and the pumpkin
// slow. Two strikers, one slowed, check the blow frame and the blow count.
TEST(BoarFrame, WalksAndStrikesAtItsPaceAndHalfThatSlowed) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  // Column 8 plus 10 px is far enough that none of the walkers reaches anything in the 80 frames
  // that are checked.
  const float far = static_cast<float>(arrColX[8] + 10);
  auto walker = ff::walker(0, 311, far);
  auto wounded = ff::walker(1, 311, far);
  // One below half health, which puts it in the wounded state 2 (checked after the loop).
  wounded->hp = wounded->maxhp / 2 - 1;
  auto slowWalker = ff::walker(4, 311, far);
  slowWalker->isSlowPumkin = 1;
  // The large counter keeps the slow from running out during the 520 frames.
  slowWalker->delaySlowCounterPumkin = 1000;
  // Two strikers at a weapon each, one slowed.
  std::shared_ptr<TEnemyAnim> striker[2];
  std::shared_ptr<TTrapAnim> weapon[2];
  for (int i = 0; i < 2; ++i) {
    // Weapon code 511 in column 3 of rows 2 and 3. The health of 100000 outlasts every blow in the
    // loop.
    weapon[i] = TTrapAnim::Generate(2 + i, 3, 511, 1);
    weapon[i]->hp = 100000;
    // 40 px right of its weapon, in column 4, the reach the strike cases below allow.
    striker[i] = ff::walker(2 + i, 311, weapon[i]->x + 40);
    striker[i]->noKolom = 4;
    striker[i]->hp = striker[i]->maxhp = 100000;   // the Star Fruit shoots back: never wounded
  }
  striker[1]->isSlowPumkin = 1;
  striker[1]->delaySlowCounterPumkin = 1000;

  // The walk strip frames on which the plain walker moves: 0 to 11 and 18 to 24.
  auto walks = [](int f) { return (f >= 0 && f < 12) || (f >= 18 && f < 25); };
  int steps[3] = {}, blows[2] = {};
  bool slowTwice = false;
  float lastSlowMove = -10;
  // Positions are read before each step and compared after it. Walking is checked only in the
  // first 80 frames; blows are counted over all 520.
  for (int n = 0; n < 520; ++n) {
    std::shared_ptr<TEnemyAnim> ws[3] = {walker, wounded, slowWalker};
    int frames[3];
    float xs[3];
    for (int i = 0; i < 3; ++i) frames[i] = static_cast<int>(ws[i]->currFrame), xs[i] = ws[i]->x;
    int strikeFrame[2], hps[2];
    for (int i = 0; i < 2; ++i) strikeFrame[i] = static_cast<int>(striker[i]->currFrame), hps[i] = weapon[i]->hp;
    ASSERT_TRUE(h.step());
    if (n < 80) {
      // The frame read before the step decides whether this step moves the boar, and a move is
      // exactly vx.
      EXPECT_EQ(walker->x != xs[0], walks(frames[0])) << "frame " << frames[0];
      if (walker->x != xs[0]) {
        EXPECT_FLOAT_EQ(xs[0] - walker->x, walker->vx);
      }
      if (wounded->x != xs[1]) {
        // The wounded boar's step is vx scaled by the kind's woundedStep.
        EXPECT_NEAR(xs[1] - wounded->x, wounded->vx * boarWalkerOf(311).woundedStep, 1e-4);
      }
      for (int i = 0; i < 3; ++i) steps[i] += ws[i]->x != xs[i];
      if (slowWalker->x != xs[2]) {
        // Two moves on consecutive frames would mean the slow let the boar step twice in a row.
        if (lastSlowMove == n - 1) slowTwice = true;
        lastSlowMove = static_cast<float>(n);
      }
    }
    for (int i = 0; i < 2; ++i) {
      if (weapon[i]->hp != hps[i]) {
        ++blows[i];
        // Damage always lands on strike frame 19 and takes exactly the boar's attack.
        EXPECT_EQ(strikeFrame[i], 19);
        EXPECT_EQ(hps[i] - weapon[i]->hp, striker[i]->att);
      }
    }
  }
  EXPECT_EQ(wounded->state, 2);
  EXPECT_GT(steps[0], 30);
  EXPECT_EQ(steps[1], steps[0]);
  EXPECT_FALSE(slowTwice) << "a slowed boar walks on every second frame at most";
  // Half the plain walker's steps, within 2 for the frames where the two are out of phase.
  EXPECT_NEAR(steps[2] * 2, steps[0], 2);
  EXPECT_EQ(striker[0]->state, 4);
  EXPECT_GE(blows[0], 15);
  // The slowed striker lands half the blows, within 2.
  EXPECT_NEAR(blows[1] * 2, blows[0], 2);
  // Striking plays the plant-attack sound on channel 1.
  EXPECT_EQ(sndChannelSound(striker[0]->sfxkanal1), soundPigAttackPlant);
}

// Which targets a boar's column and distance allow. Weapons are struck from column 4 in column 3
// or 4 within 80 px, and not from column 2. Crops are struck from column 2 or 0 within 60 px, and
// not from column 3.
TEST(BoarFrame, WhatItStrikesFromWhichColumn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  enum Target { WEAPON, CROP };
  struct Case {
    const char* what;
    int boarColumn;
    float dx;
    Target target;
    int column, row;
    bool strikes;
  } cases[] = {
      {"weapon in the column before, 80 px", 4, 80, WEAPON, 3, 2, true},
      {"weapon 81 px away", 4, 81, WEAPON, 3, 2, false},
      {"weapon in its own column", 4, 10, WEAPON, 4, 2, true},
      {"weapon two columns back", 4, 50, WEAPON, 2, 2, false},
      {"weapon in another row", 4, 40, WEAPON, 3, 1, false},
      {"from column 2 no weapon", 2, 40, WEAPON, 2, 2, false},
      {"crop in the column before, 60 px", 2, 60, CROP, 1, 2, true},
      {"crop 61 px away", 2, 61, CROP, 1, 2, false},
      {"crop in column 0 from column 0", 0, 20, CROP, 0, 2, true},
      {"from column 3 no crop", 3, 40, CROP, 2, 2, false},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      // Only the target's x is used; the weapon is code 511 and the crop code 411.
      float tx = c.target == WEAPON ? TTrapAnim::Generate(c.row, c.column, 511, 1)->x
                                    : TPlantAnim::Generate(c.row, c.column, 411, 1)->x;
      auto boar = ff::walker(2, 311, tx + c.dx);
      boar->noKolom = c.boarColumn;
      ASSERT_TRUE(h.step());
      // One step decides it: state 4 is striking, state 1 walking on.
      EXPECT_EQ(boar->state, c.strikes ? 4 : 1);
    });
  }

  // Weapons walked past: never a target.
  struct Weapon {
    // `code` has 300 added before it goes to TTrapAnim::Generate, so 281 builds weapon 581.
    int code, state;
    bool struck;
  } weapons[] = {
      {231, 0, false}, {283, 0, false}, {288, 0, false}, {289, 0, false}, {295, 0, false}, {290, 0, false},
      {219, 0, false}, {229, 0, false}, {298, 0, false}, {299, 0, false}, {281, 5, false}, {281, 6, false},
      {281, 0, true},  {211, 0, true},
  };
  for (const auto& w : weapons) {
    ff::inChild("weapon " + std::to_string(w.code) + " in state " + std::to_string(w.state), [&] {
      // The same +300 applied to the table's codes.
      auto t = TTrapAnim::Generate(2, 3, w.code + 300, 1);
      t->state = w.state;
      // Weapon 281 is walked past in states 5 and 6 even frozen, but struck in state 0.
      if (w.code == 281) t->isFrozenSnow = 1, t->delayFrozenCounterSnow = 12;   // frozen, it cannot hide from the boar
      auto boar = ff::walker(2, 311, t->x + 40);
      boar->noKolom = 4;
      // The boar's own update: the weapon's frame would change its state first.
      boar->update();
      // Twelve weapon codes are never struck; only 281 in state 0 and 211 are.
      EXPECT_EQ(boar->state, w.struck ? 4 : 1);
    });
  }

  // The armed Rattan Clamp and the Radish Pole at work are walked past too.
  struct Trap {
    const char* what;
    int bag;
    // Puts the trap into the look being tested before the boar's update.
    std::function<void(TTrapAnim&)> set;
    bool struck;
  } traps[] = {
      {"armed Rattan Clamp", 561, [](TTrapAnim& t) { t.loadingCounter = 0, t.currFrame = t.maxFrame - 1; }, false},
      {"loading Rattan Clamp", 561, [](TTrapAnim& t) { t.loadingCounter = 2, t.currFrame = t.maxFrame - 1; }, true},
      {"opening Rattan Clamp", 561, [](TTrapAnim& t) { t.loadingCounter = 0, t.currFrame = 10; }, true},
      {"snapping Rattan Clamp", 561, [](TTrapAnim& t) { t.loadingCounter = 0, t.state = 4; }, true},
      {"thrusting Radish Pole", 571, [](TTrapAnim& t) { t.stateact = 2524; }, false},
      {"Radish Pole at rest", 571, [](TTrapAnim& t) { t.stateact = 2511; }, true},
  };
  for (const auto& c : traps) {
    ff::inChild(c.what, [&] {
      auto t = TTrapAnim::Generate(2, 3, c.bag, 1);
      c.set(*t);
      auto boar = ff::walker(2, 311, t->x + 40);
      boar->noKolom = 4;
      boar->update();
      EXPECT_EQ(boar->state, c.struck ? 4 : 1);
    });
  }

  // A blow on a weapon: its hit flash, its power-up first; its last health
  // takes it off through its own removal, its Ginseng with it.
  ff::inChild("a weapon's last blow", [&] {
    // A weapon with one health left and a power-up of 2, plus a Ginseng built on the same cell.
    auto t = TTrapAnim::Generate(2, 3, 511, 1);
    auto ginseng = TTrapAnim::GenerateGinseng(2, 3, 590, 2);
    t->isPowerUp = 1;
    t->hp_powerup = 2;
    t->hp = 1;
    auto boar = ff::walker(2, 311, t->x + 40);
    boar->noKolom = 4;
    // The first blow lowers hp_powerup and leaves hp at 1. runUntil must give a non-negative
    // result within 60 frames.
    ASSERT_GE(h.runUntil([&] { return t->hp_powerup < 2; }, 60), 0);
    EXPECT_EQ(t->hp, 1) << "the power-up takes the blow";
    EXPECT_GT(t->delayKenaHit, 0);
    // With the power-up used up, the next blow takes the last health.
    t->hp_powerup = 0;
    ASSERT_GE(h.runUntil([&] { return !trapAnim_List.contains(t.get()); }, 60), 0);
    // Taken off in state 7; its grid cell is cleared and the Ginseng on that cell goes with it.
    EXPECT_EQ(t->state, 7);
    EXPECT_EQ(arrGrid[2][3], 0);
    EXPECT_FALSE(trapAnim_List.contains(ginseng.get()));
  });

  // A blow that takes a crop's last health takes the crop off its cell,
  // with its balloon.
  auto crop = TPlantAnim::Generate(2, 1, 411, 1);
  // One health, so a single blow is its last.
  crop->hp = 1;
  // Counts the balloons on cell row 2, column 1, the crop's cell.
  auto balloonsOnCell = [] {
    int n = 0;
    for (auto b : ballonTextPlant_List) n += b->noBaris == 2 && b->noKolom == 1;
    return n;
  };
  ASSERT_GT(balloonsOnCell(), 0);
  // Column 2, 30 px away: inside the 60 px crop reach.
  auto boar = ff::walker(2, 311, crop->x + 30);
  boar->noKolom = 2;
  ASSERT_GE(h.runUntil([&] { return !plantAnim_List.contains(crop.get()); }, 60), 0);
  EXPECT_EQ(arrGrid[2][1], 0);
  // The blow takes the full attack with no floor, so hp ends at 1 - att, below zero.
  EXPECT_EQ(crop->hp, 1 - boar->att);
  EXPECT_EQ(balloonsOnCell(), 0);
}

// A tomato freeze and a watermelon freeze, each lasting its own number of game seconds. Meanwhile
// the boar neither walks nor animates and is drawn in its frozen look.
TEST(BoarFrame, FreezesLastTheirGameSeconds) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  const float far = static_cast<float>(arrColX[8] + 10);
  auto tomato = ff::walker(0, 311, far);
  tomato->isFrozenTomato = 1;
  // The counter starts at its full time, so both freezes count from this frame.
  tomato->delayFrozenCounterTomato = tomato->delayFrozenTimeTomato;
  auto melon = ff::walker(1, 311, far);
  melon->isFrozenWaterMelon = 1;
  melon->delaySlowCounterWaterMelon = melon->delaySlowTimeWaterMelon;
  // Where the watermelon's frozen image is drawn; the draw check below looks for exactly 500, 222.
  melon->xFrozen = 500, melon->yFrozen = 222;

  // Both count from now; each thaws after its own number of game seconds.
  struct Frozen {
    std::shared_ptr<TEnemyAnim> e;
    std::function<bool()> frozen;
    int seconds;
    float x, frame;
    int thawedAt = -1;
    bool drawnFrozen = false;
  } boars[] = {
      {tomato, [&] { return tomato->delayFrozenCounterTomato > 0; }, 2, tomato->x, tomato->currFrame},
      {melon, [&] { return melon->isFrozenWaterMelon == 1; }, 7, melon->x, melon->currFrame},
  };
  // The game seconds passed, counted as changes of waktuGame over one step.
  int ticks = 0;
  // Ends once the watermelon has thawed, or after 9 * 19 steps.
  for (int n = 0; n < 9 * 19 && boars[1].thawedAt < 0; ++n) {
    float before = waktuGame;
    ASSERT_TRUE(h.step());
    for (auto& b : boars) {
      if (b.thawedAt >= 0) continue;
      if (!b.frozen()) {
        // The number of game seconds passed at the first step where the freeze is over: 2 for the
        // tomato, 7 for the watermelon.
        b.thawedAt = ticks;
        continue;
      }
      EXPECT_FLOAT_EQ(b.e->x, b.x) << "no walking";
      EXPECT_FLOAT_EQ(b.e->currFrame, b.frame) << "no animation";
      for (const auto& d : hl::lastFlipped()) {
        // The tomato-frozen boar is drawn tinted pure red (255, 0, 0) at its own x.
        if (b.e == tomato && d.image == tomato->image && d.x == b.x && d.r == 255 && d.g == 0 && d.b == 0)
          b.drawnFrozen = true;
        // The watermelon-frozen boar is drawn with imageFrozen at xFrozen and yFrozen.
        if (b.e == melon && d.image == melon->imageFrozen && d.x == 500 && d.y == 222) b.drawnFrozen = true;
      }
    }
    if (waktuGame != before) ++ticks;
  }
  for (auto& b : boars) {
    EXPECT_EQ(b.thawedAt, b.seconds);
    EXPECT_TRUE(b.drawnFrozen);
  }
  // Thawed, the watermelon boar leaves its frozen x within 40 frames.
  ASSERT_GE(h.runUntil([&] { return melon->x < boars[1].x; }, 40), 0) << "walks again";
}

// What hapus() counts by mode: the kills, the kind's bio counter, the last removed kind, and when
// a fight ends.
TEST(BoarRemoval, CountsByModeAndTheLastOfAKind) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    const char* what;
    std::function<void()> mode;
    // Expected rises in totalEnemyKilled and in arrBioCounter_Enemy[0]. Story counts both, a
    // tutorial step and boar mania neither, extra game 3 kills only.
    int killed, bio;
  } cases[] = {
      {"story", [] { ff::runningBattle(MODE_BATTLE, 2, 4); }, 1, 1},
      {"during a tutorial step",
       [] {
         ff::runningBattle(MODE_BATTLE, 2, 4);
         isTutorActive = 1;
       },
       0, 0},
      {"boar mania", [] { ff::runningBattle(MODE_BOARMANIA, 1, 1); }, 0, 0},
      {"the hammer game",
       [] {
         ff::runningBattle(MODE_EXTRAGAMES, 1, 1);
         currModeExtra = MODE_EXTRA_3;
       },
       1, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      c.mode();
      enemyAnim_List.clear();
      totalEnemyLeft = 0;
      totalEnemyKilled = 0;
      // Starting the guarded counter at 5 makes one rise visible as 6.
      setGuarded(arrBioCounter_Enemy[0], 5);
      auto e = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
      // The second boar stays, so one removal does not end the fight (isBattleStop 0).
      auto other = TEnemyAnim::GenerateEnemy(3, 321, 0, 0, 0, 0);
      e->hapus();
      // From two counted boars to one.
      EXPECT_EQ(totalEnemyLeft, 1);
      EXPECT_EQ(totalEnemyKilled, c.killed);
      EXPECT_EQ(guardedValue(arrBioCounter_Enemy[0]), 5 + c.bio);
      EXPECT_EQ(lastRemovedEnemyTipe, 311);
      EXPECT_FALSE(enemyAnim_List.contains(e.get()));
      e->hapus();   // a second removal counts nothing
      EXPECT_EQ(totalEnemyLeft, 1);
      EXPECT_EQ(totalEnemyKilled, c.killed);
      EXPECT_EQ(isBattleStop, 0);
    });
  }

  // In boar mania, removing the last boar ends the fight only when no boar button is left. Then
  // isBattleStop is 1 and the game-over panel shows.
  ff::inChild("boar mania with nothing left to send", [&] {
    ff::runningBattle(MODE_BOARMANIA, 1, 1);
    enemyAnim_List.clear();
    totalEnemyLeft = 0;
    TPlantAnim::Generate(0, 0, 411, 1);
    // One button for kind 311 keeps the fight going after the first removal.
    auto button = TBtnBoar::Generate(311, 1, 1);
    auto e = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
    e->hapus();
    EXPECT_EQ(isBattleStop, 0) << "a boar button is left";
    btnBoar_List.clear();
    e = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
    e->hapus();
    EXPECT_EQ(isBattleStop, 1);
    EXPECT_EQ(bgPanelGameOver.isMuncul, 1);
  });

  ff::inChild("the bio count stops at its cap", [&] {
    ff::runningBattle(MODE_BATTLE, 2, 4);
    // At 9999999 the removal of a kind 383 boar leaves arrBioCounter_Enemy[12] unchanged.
    setGuarded(arrBioCounter_Enemy[12], 9999999);
    TEnemyAnim::GenerateEnemy(2, 383, 0, 0, 0, 0)->hapus();
    EXPECT_EQ(guardedValue(arrBioCounter_Enemy[12]), 9999999);
  });

  ff::inChild("a boar of no list counts nothing", [&] {
    ff::runningBattle(MODE_BATTLE, 2, 4);
    totalEnemyLeft = 2;
    totalEnemyKilled = 0;
    // List code 5 and kind 0: neither boar was counted, so removing them changes neither total.
    TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 5)->hapus();
    TEnemyAnim::GenerateEnemy(2, 0, 0, 0, 0, 0)->hapus();
    EXPECT_EQ(totalEnemyLeft, 2);
    EXPECT_EQ(totalEnemyKilled, 0);
  });
}

// A wave holding kind 394 (Musuh 22) prints "ADA YETI" and arms timerGame at -25. The timer jumps
// to 120 once only Yetis are left. A kind's assets are released a frame after its last boar goes.
TEST(BoarRemoval, TheYetiClockAndTheReleaseOfAKindsSet) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Three wave lines: two of Musuh 22 and one of Musuh 1, all with last field 0.
  writeWaves(h, "2.4", "3\n3,None,Musuh 22,0\n2,None,Musuh 1,0\n5,None,Musuh 22,0\n");
  ff::enterLevel(kStory);
  ff::startFight();
  EXPECT_TRUE(hl::printedLine("ADA YETI"));
  EXPECT_EQ(timerGame.isTimerPPU_On, 1);
  EXPECT_EQ(timerGame.timerPPU_counter, -25);
  auto yetis = boarsOf(enemyAnim_List, 394);
  auto sword = boarsOf(enemyAnim_List, 311);
  ASSERT_EQ(yetis.size(), 2u);
  ASSERT_EQ(sword.size(), 1u);
  // One Yeti gone with the kind 311 boar still there: the counter stays at -25.
  yetis[0]->hapus();
  EXPECT_EQ(timerGame.timerPPU_counter, -25) << "another boar is still there";
  EXPECT_NE(assetSlotValue("animMusuh_1_Idle_1"), 0);
  sword[0]->hapus();
  // Only the second Yeti is left, so the counter is set to 120.
  EXPECT_EQ(timerGame.timerPPU_counter, 120) << "the Yeti is alone";
  // The asset release happens on the next frame, not inside hapus().
  ASSERT_TRUE(h.step());
  EXPECT_EQ(assetSlotValue("animMusuh_1_Idle_1"), 0) << "the last of its kind gone";
  EXPECT_NE(assetSlotValue("animMusuh_22_Idle_1"), 0);

  // Without a Yeti the clock is not armed.
  writeWaves(h, "2.4", "1\n2,None,Musuh 1,0\n");
  ff::enterLevel(kStory);
  // Entering the level with no Yeti in its waves leaves the timer off.
  EXPECT_EQ(timerGame.isTimerPPU_On, 0);
}

// A boar past the farmhouse edge loses the story fight and stays in the list, marked
// ENEMY_AT_FARMHOUSE. In boar mania it is just removed and uncounted, and the fight goes on.
TEST(BoarRemoval, PastTheFarmhouse) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    LevelAt at;
    bool loses;
  } cases[] = {{kStory, true}, {{MODE_BOARMANIA, 1, 1}, false}};
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      ff::emptyFight(c.at);
      TPlantAnim::Generate(4, 4, 411, 1);   // boar mania is not won meanwhile
      // The edge is 25 px left of xBGBattle on a wide screen and 45 px otherwise.
      const float edge = xBGBattle - (isWideScreen ? 25 : 45);
      // 2.25 px right of the edge (4 × 0.5 + 0.25), so a few steps take it over. Column 0 means
      // nothing in front is in reach.
      auto boar = ff::walker(2, 311, edge + 4 * 0.5f + 0.25f);
      boar->noKolom = 0;
      // A second counted boar far back, so removal shows as a count of 1 rather than 0.
      auto other = ff::walker(3, 311, static_cast<float>(arrColX[8]));
      int n = h.runUntil([&] { return boar->x < edge; }, 40);
      ASSERT_GE(n, 1);
      EXPECT_EQ(isBattleStop, c.loses ? 1 : 0);
      EXPECT_EQ(enemyAnim_List.contains(boar.get()), c.loses);
      // In the story fight delayFrozenTimeTomato carries the ENEMY_AT_FARMHOUSE mark.
      EXPECT_EQ(boar->delayFrozenTimeTomato == ENEMY_AT_FARMHOUSE, c.loses);
      EXPECT_EQ(totalEnemyLeft, c.loses ? 2 : 1);
    });
  }
}

// New boar ids are one past the highest living id, not the list's count plus one. So they stay
// unique after a removal and after an id set from outside.
TEST(BoarFaults, IdsStayUniqueAfterRemovalsAndRestores) {
  Harness h;
  h.toMainMenu();
  ff::runningBattle(MODE_BATTLE, 2, 4);
  auto a = TEnemyAnim::GenerateEnemy(1, 311, 0, 0, 0, 0);
  auto b = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
  auto c = TEnemyAnim::GenerateEnemy(3, 311, 0, 0, 0, 0);
  // Three builds in a fresh fight get ids 1, 2 and 3.
  EXPECT_EQ(std::vector<int>({a->id, b->id, c->id}), std::vector<int>({1, 2, 3}));
  a->hapus();
  auto d = TEnemyAnim::GenerateEnemy(4, 311, 0, 0, 0, 0);
  EXPECT_EQ(d->id, 4) << "the list's count + 1 would be 3, a living boar's";
  // With id 40 the highest, the next boar takes 41.
  d->id = 40;   // as a restored level sets it
  EXPECT_EQ(TEnemyAnim::GenerateEnemy(4, 311, 0, 0, 0, 0)->id, 41);
}

// Strips with one frame or none never push currFrame, or any drawn frame, below zero.
TEST(BoarFaults, NoFrameBelowZero) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  // The Rolling Boar's one-frame roll strip, held still by a freeze.
  auto roller = ff::walker(1, 383, static_cast<float>(arrColX[8]));
  // State 3 with a one-frame strip, held in place by a two-count tomato freeze.
  roller->state = 3;
  setEnemyStrip(*roller, 3);
  ASSERT_EQ(roller->maxFrame, 1.0f);
  roller->delayFrozenCounterTomato = 2;
  roller->isFrozenTomato = 1;
  // The parachute boar has no dead strip at all.
  auto diver = ff::walker(3, 362, static_cast<float>(arrColX[8]));
  // Zero health, so its next update starts a death that has no strip.
  diver->hp = 0;
  ff::walker(5, 311, static_cast<float>(arrColX[9]));   // the level stays unwon
  for (int n = 0; n < 10; ++n) {
    ASSERT_TRUE(h.step());
    EXPECT_GE(roller->currFrame, 0.0f);
    EXPECT_GE(diver->currFrame, 0.0f);
    // Every draw record of the frame, not only these two boars.
    for (const auto& d : hl::lastFlipped()) EXPECT_GE(d.frame, 0);
  }
  EXPECT_FALSE(enemyAnim_List.contains(diver.get())) << "its empty death ends at once";
  // The roller and the row 5 walker; the diver was uncounted when it was removed.
  EXPECT_EQ(totalEnemyLeft, 2);
}

// A boar whose statistics file is missing reads the design's own (the
// Sword Boar's 10 hp), named; a kindless name builds no boar; the level
// ends once the one boar is beaten.
TEST(BoarFaults, ABoarWithoutItsStatisticsFileAndAKindlessNameEndTheLevel) {
  // A missing statistics file is reported and replaced by the design's numbers. A name of no kind
  // is skipped; the last wave field delays the entry by game seconds; the level ends when the one
  // boar dies.
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  std::filesystem::remove(h.workDir() + "/setting/musuh/Musuh 1.txt");
  // Two wave lines: Musuh 99, which names no kind, and Musuh 1 with last field 2.
  writeWaves(h, "2.4", "2\n3,None,Musuh 99,0\n3,None,Musuh 1,2\n");
  ff::enterLevel(kStory);
  ff::startFight();
  EXPECT_EQ(totalEnemyLeft, 1) << "the kindless name builds no boar";
  auto boars = boarsOf(enemyAnim_List, 311);
  ASSERT_EQ(boars.size(), 1u);
  auto boar = boars[0];
  EXPECT_EQ(boar->hp, 10) << "the design's own";
  EXPECT_TRUE(hl::errorLine("Missing level file => ./setting/musuh/Musuh 1.txt"));
  int ticks = 0;
  // Counts the game seconds that pass while the boar is still hidden, for at most 5.
  while (boar->isDraw == 0 && ticks < 5) {
    float before = waktuGame;
    ASSERT_TRUE(h.step());
    if (boar->isDraw == 0 && waktuGame != before) ++ticks;
  }
  // The 2 from the wave line's last field.
  EXPECT_EQ(ticks, 2) << "it comes in on time";
  boar->hp = 0;
  ASSERT_TRUE(h.step());
  EXPECT_EQ(boar->state, 7) << "beaten, it dies";
  // The statistics panel shows within 200 frames, and nothing is left counted.
  ASSERT_GE(h.runUntil([] { return bgStatistik.isMuncul == 1; }, 200), 0) << "the level ends";
  EXPECT_EQ(totalEnemyLeft, 0);
}

// kena() per kind and way of hitting: the sound on channel 2 and the delayKenaHit flash.
// gantiJenis() then swaps a kind for its plain form.
TEST(BoarHits, HitSoundsFlashesAndArmourLoss) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  struct Hit {
    int kind, how;
    // The asset slot expected on sfxkanal2. With "" the first character is '\0', so the channel
    // must hold sound 0.
    const char* sound;   // on the hit channel, "" none
    float flash;
  } hits[] = {
      {332, 1, "pigMetalHead", 0}, {322, 0, "shieldBeat", 4}, {393, 1, "carBeat", 0},
      {311, 1, "beatPig", 0},      {311, 2, "", 4},           {397, 0, "zirahBeat", 4},
  };
  for (const auto& c : hits) {
    // A fresh boar each time, so no hit's sound or flash carries over to the next.
    auto e = TEnemyAnim::GenerateEnemy(2, c.kind, 0, 0, 0, 0);
    e->kena(c.how);
    SCOPED_TRACE(std::to_string(c.kind) + " hit " + std::to_string(c.how));
    EXPECT_EQ(sndChannelSound(e->sfxkanal2), *c.sound ? assetSlotValue(c.sound) : 0);
    EXPECT_FLOAT_EQ(e->delayKenaHit, c.flash);
  }

  struct Loss {
    // gantiJenis is called with `to` and `state`; `hpBefore` is the health set just before the
    // call.
    int from, to, state, hpBefore;
    bool keepsHp;
  } losses[] = {
      {332, 331, 1, 3, false},   // the hat off: full health of the plain form
      {379, 378, 1, 5, true},    // vests lost keep their health
      {389, 388, 1, 1000, true}, // ... capped at the new full health
      {322, 323, 7, 0, true},    // a dying boar keeps its health
  };
  for (const auto& c : losses) {
    auto e = TEnemyAnim::GenerateEnemy(3, c.from, 0, 0, 0, 0);
    // y is moved away on purpose, so the swap must place the boar back on row 3.
    e->y = 10;
    e->hp = c.hpBefore;
    e->gantiJenis(c.to, c.state);
    // The plain form's own statistics, loaded under the name getName gives its code.
    auto plain = TEnemyAnim::loadFileSetting(TEnemyAnim::getName(c.to));
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    EXPECT_EQ(e->tipe, c.to);
    EXPECT_EQ(e->state, c.state);
    EXPECT_EQ(e->maxhp, plain->maxhp);
    EXPECT_EQ(e->att, plain->att);
    // For a kept health, e.g. 1000 going to kind 388, the result is min(1000, the plain maxhp).
    // Kind 331 always gets the plain full health.
    EXPECT_EQ(e->hp, c.keepsHp ? std::min(c.hpBefore, plain->maxhp) : plain->maxhp);
    EXPECT_FLOAT_EQ(e->y, arrRowY[3] - 15.0f + 118.0f);
    // The image comes from the bank of the new state, and the new form's strips are loaded.
    EXPECT_EQ(e->image, e->imageBank[c.state]);
    EXPECT_NE(e->imageBank[1], 0) << "the plain form's strips";
  }
}

// The tint, alpha and hit flash of a boar's draw after one step. Dying clears the slow and plays
// the death sound.
TEST(BoarDraw, TintsFlashesAndSeeThrough) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  struct Look {
    int r, g, b;
    float alpha;
  };
  struct Case {
    const char* what;
    int kind;
    bool striking;
    std::function<void(TEnemyAnim&)> set;
    // The expected colour and alpha of the boar's first draw record.
    Look first;
    // A hit flash is a second draw of the same image at alpha 0.5 with BLEND_LIGHT.
    bool flashed;
  } cases[] = {
      {"plain", 311, false, [](TEnemyAnim&) {}, {255, 255, 255, 1}, false},
      {"pumpkin-slowed", 311, false, [](TEnemyAnim& e) { e.isSlowPumkin = 1, e.delaySlowCounterPumkin = 9; },
       {43, 208, 255, 1}, false},
      {"onion-slowed while it strikes", 311, true, [](TEnemyAnim& e) { e.isSlowOnion = 1; }, {255, 237, 153, 1},
       false},
      {"dying: no tint", 311, false,
       [](TEnemyAnim& e) {
         e.isSlowPumkin = 1, e.delaySlowCounterPumkin = 9;
         e.hp = 0;
       },
       {255, 255, 255, 1}, false},
      {"hit", 311, false, [](TEnemyAnim& e) { e.delayKenaHit = 4; }, {255, 255, 255, 1}, true},
      {"the Invisible Boar, hit", 392, false,
       [](TEnemyAnim& e) {
         // At the top of its fade: it holds there this frame.
         e.transparanLevel = 0.5f;
         e.delayTransparanCounter = 0;
         e.delayKenaHit = 4;
       },
       {255, 255, 255, 0.5f}, false},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      std::shared_ptr<TEnemyAnim> e;
      if (c.striking) {
        // Striking cases stand 40 px right of a weapon in column 3, so the onion tint is checked
        // in the striking state.
        auto t = TTrapAnim::Generate(2, 3, 511, 1);
        e = ff::walker(2, c.kind, t->x + 40);
        e->noKolom = 4;
      } else {
        e = ff::walker(2, c.kind, static_cast<float>(arrColX[8]));
      }
      c.set(*e);
      ASSERT_TRUE(h.step());
      std::vector<hl::DrawRecord> drawn;
      for (const auto& d : hl::lastFlipped())
        if (d.kind == hl::Draw::Image && d.image == e->image && d.x == e->x) drawn.push_back(d);
      ASSERT_FALSE(drawn.empty());
      EXPECT_EQ(std::vector<int>({drawn[0].r, drawn[0].g, drawn[0].b}),
                std::vector<int>({c.first.r, c.first.g, c.first.b}));
      EXPECT_FLOAT_EQ(drawn[0].alpha, c.first.alpha);
      // One record normally, two with the flash. The Invisible Boar's hit draws no second one.
      ASSERT_EQ(drawn.size(), c.flashed ? 2u : 1u);
      if (c.flashed) {
        EXPECT_FLOAT_EQ(drawn[1].alpha, 0.5f);
        EXPECT_EQ(drawn[1].blend, BLEND_LIGHT);
      }
      // hp 0 puts the dying case in state 7 after the step.
      if (e->state == 7) {
        EXPECT_EQ(e->isSlowPumkin, 0) << "death ends the slow";
        EXPECT_EQ(sndChannelSound(e->sfxkanal1), soundPigDie);
      }
    });
  }
}

// A walking boar's feet stand on its own row, in the row's lower half where
// its weapons and crops stand, not in the row below: every walking kind,
// healthy and wounded.
TEST(BoarDraw, EveryWalkerStandsOnItsOwnRow) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  constexpr int kRow = 2;
  // Row 2 spans from arrRowY[2] to arrRowY[3].
  const float rowTop = static_cast<float>(arrRowY[kRow]), rowFoot = static_cast<float>(arrRowY[kRow + 1]);
  for (const BoarKind& row : kBoarKinds) {
    if (row.act != BoarAct::Walker) continue;
    ff::inChild(std::to_string(row.code), [&] {
      // Both the healthy walk strip (1) and the wounded one (2); state 2 is skipped for kinds with
      // no such strip.
      for (int state : {1, 2}) {
        auto e = ff::walker(kRow, row.code, static_cast<float>(arrColX[8]));
        if (state == 2 && !e->maxFrameBank[2]) continue;
        setEnemyStrip(*e, state);
        e->state = state;
        ASSERT_TRUE(h.step());
        const hl::DrawRecord* drawn = nullptr;
        for (const auto& d : hl::lastFlipped())
          if (d.kind == hl::Draw::Image && d.image == e->image && d.x == e->x) drawn = &d;
        ASSERT_NE(drawn, nullptr) << "state " << state;
        int lowest = -1;
        // From the bottom up, the first pixel row with a pixel whose low byte is at least 128.
        for (int y = imgHeight(drawn->image) - 1; y >= 0 && lowest < 0; --y)
          for (int x = 0; x < imgWidth(drawn->image) && lowest < 0; ++x)
            if ((imgPixel(drawn->image, drawn->frame, x, y) & 0xff) >= 128) lowest = y;
        ASSERT_GE(lowest, 0);
        // The screen y just under that pixel row: the draw y less the image handle, plus the row
        // index plus one.
        const float feet = drawn->y - imgHandleY(drawn->image) + static_cast<float>(lowest + 1);
        // For a row spanning 200 to 300, the feet must land in (250, 300].
        EXPECT_GT(feet, (rowTop + rowFoot) / 2) << drawn->path << " floats over its row";
        EXPECT_LE(feet, rowFoot) << drawn->path << " stands in the row below";
        // Cleared so each strip is built and drawn on its own.
        enemyAnim_List.clear();
      }
    });
  }
}

// The walking, armoured and melee kinds.
namespace {

// Statistics for every kind: 60 health (30 for a plain form, so the armour
// has bands), attack 3, half a pixel a step, 0.5 s (15 frames) between
// shots or rests; the escort's fuse `fuse` game seconds.
void kindStatistics(Harness& h, int fuse = 1000) {
  // Every kind's file in the private settings, so the numbers below hold for all kinds.
  h.privateSetting();
  for (const auto& k : kBoarKinds) {
    bool plain = false;
    // A kind counts as plain if any kind names it as its plainForm; plain kinds get 30 health.
    for (const auto& a : kBoarKinds) plain = plain || a.plainForm == k.code;
    std::string body = "HP\n" + std::string(plain ? "30" : "60") + "\nAttack\n3\nKecepatan\n0.5\nWaktu Serang\n0.5\n";
    // Only the escort kind gets the "Sumbu" line, carrying the fuse.
    if (k.code == BOAR_ESCORT) body += "Sumbu\n" + std::to_string(fuse) + "\n";
    h.writeFile("setting/musuh/" + std::string(k.settingName) + ".txt", body);
  }
}

// The frames of a walk strip on which the boar steps.
bool walksOn(BoarWalkFrames frames, int f) {
  switch (frames) {
    // Long: frames 0 to 11 and 18 to 24. Short: 0 to 6 and 13 to 17. Hammer: 12 to 30.
    case BoarWalkFrames::Long: return (f >= 0 && f <= 11) || (f >= 18 && f <= 24);
    case BoarWalkFrames::Short: return (f >= 0 && f <= 6) || (f >= 13 && f <= 17);
    case BoarWalkFrames::Hammer: return f >= 12 && f <= 30;
  }
  return false;
}

// One step; the sound its voice and its third channel played in it (0 none).
struct Heard {
  int ch1 = 0, ch3 = 0;
};
Heard stepHearing(Harness& h, const TEnemyAnim& e) {
  // The channel numbers are read before the step, and the same channels are read after it.
  const int c1 = e.sfxkanal1, c3 = e.sfxkanal3;
  // Playing sound 0 clears what each channel last held, so only this step's sounds are read.
  for (int c : {c1, c3}) sndPlaySound(0, c);   // forgets the last sound
  EXPECT_TRUE(h.step());
  return {sndChannelSound(c1), sndChannelSound(c3)};
}

// A weapon with health to spare and a boar of `kind` striking it from the
// next column.
struct Striker {
  std::shared_ptr<TTrapAnim> weapon;
  std::shared_ptr<TEnemyAnim> boar;
};
Striker striker(int row, int kind, float dx = 40, int bagCode = 511) {
  // The weapon sits in column 3 of `row`, and the boar in column 4 `dx` px to its right.
  auto t = TTrapAnim::Generate(row, 3, bagCode, 1);
  t->hp = 100000;
  auto e = ff::walker(row, kind, t->x + dx);
  e->noKolom = 4;
  return {t, e};
}

// Health that makes the boar wounded (an armoured kind: its second band).
int woundedHealth(const BoarWalkerKind& k, const TEnemyAnim& e) {
  // For an armoured kind, the highest health of the second band. With 60 over 15: 60 - 45/3 - 1 =
  // 44. Other kinds get 29 from 60, or 30 when the kind is wounded at half.
  if (k.flags & WALKER_ARMOURED) return e.maxhp - (e.maxhp - e.awalhp) / 3 - 1;
  return (k.flags & WALKER_WOUNDED_AT_HALF) ? e.maxhp / 2 : e.maxhp / 2 - 1;
}

// An empty slot reads 0, and a 0 sound never counts as heard.
bool heardSlot(int sound, const char* slot) { return sound != 0 && sound == assetSlotValue(slot); }

// The frames on which the boar's channel 1 or 3 played `slot` in `passes` steps.
std::vector<int> framesHeard(Harness& h, const TEnemyAnim& e, int passes, int channel, const char* slot) {
  std::vector<int> frames;
  for (int n = 0; n < passes; ++n) {
    // The frame before the step is the one the sound belongs to.
    const int f = static_cast<int>(e.currFrame);
    Heard heard = stepHearing(h, e);
    if (heardSlot(channel == 3 ? heard.ch3 : heard.ch1, slot)) frames.push_back(f);
  }
  return frames;
}

}  // namespace

// Every walker kind in turn, with the kindStatistics numbers. It walks on its strip's step frames,
// strikes on its blow frame, and on death cries and falls as its row says.
TEST(BoarKinds, EachKindWalksStrikesAndDiesByItsRow) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  kindStatistics(h);
  ff::emptyFight(kStory);
  // The walking, armoured and melee kinds: the rows of the walker's behaviour.
  for (const BoarKind& row : kBoarKinds) {
    if (row.act != BoarAct::Walker) continue;
    const BoarWalkerKind& k = row.walker;
    const int code = row.code;
    ff::inChild(std::to_string(code), [&] {
      const bool car = code == BOAR_CAR, armoured = (k.flags & WALKER_ARMOURED) != 0;
      // Walking, healthy and wounded (for the armoured kinds: the second band).
      for (int wounded = 0; wounded < 2; ++wounded) {
        SCOPED_TRACE(wounded ? "wounded" : "healthy");
        // Rows 0 and 1 from column 9, far from anything.
        auto e = ff::walker(wounded, code, static_cast<float>(arrColX[9] + 10));
        if (wounded) e->hp = woundedHealth(k, *e);
        // The wounded walking state is 2 when the kind is armoured or has a wounded strip,
        // otherwise the plain 1.
        const int walkState = !wounded ? 1 : (armoured || e->maxFrameBank[2] ? 2 : 1);
        // Armoured kinds in band 2 keep the healthy step and walk frames; only others take the
        // wounded ones.
        const bool woundedWalk = walkState == 2 && !armoured;
        int steps = 0;
        for (int n = 0; n < 40; ++n) {
          const int f = static_cast<int>(e->currFrame);
          const float x = e->x;
          ASSERT_TRUE(h.step());
          ASSERT_EQ(e->state, walkState);
          // The car moves on every frame; other kinds only on their strip's step frames.
          const bool walks = car || walksOn(woundedWalk ? k.woundedWalkFrames : k.walkFrames, f);
          EXPECT_EQ(e->x != x, walks) << "frame " << f;
          // The pace check skips the last three frames, where the strip wraps back to 0.
          if (f < e->maxFrame - 3) {
            EXPECT_EQ(e->currFrame - f, (k.flags & WALKER_DOUBLE_SPEED) ? 2 : 1) << "pace";
          }
          if (e->x != x) {
            ++steps;
            // The step is the 0.5 from kindStatistics, scaled by woundedStep for a wounded kind
            // other than the car.
            EXPECT_NEAR(x - e->x, woundedWalk && !car ? 0.5f * k.woundedStep : 0.5f, 1e-4) << "frame " << f;
          }
        }
        EXPECT_GT(steps, 10);
      }
      // Striking, healthy and wounded: every blow on the row's frame.
      for (int wounded = 0; wounded < 2; ++wounded) {
        SCOPED_TRACE(wounded ? "wounded strikes" : "strikes");
        Striker s = striker(2 + wounded, code);
        if (wounded) s.boar->hp = woundedHealth(k, *s.boar);
        int blows = 0;
        // The car gets 420 frames and must land at least 2 blows; others get 160 frames and at
        // least 1.
        for (int n = 0; n < (car ? 420 : 160); ++n) {
          const int f = static_cast<int>(s.boar->currFrame), state = s.boar->state, hp = s.weapon->hp;
          ASSERT_TRUE(h.step());
          if (s.weapon->hp != hp) {
            ++blows;
            // Blows in state 5 land on the wounded blow frame, others on the kind's blow frame.
            EXPECT_EQ(f, state == 5 ? k.woundedBlowFrame : k.blowFrame) << "state " << state;
            EXPECT_EQ(hp - s.weapon->hp, s.boar->att);
          }
        }
        EXPECT_GE(blows, car ? 2 : 1);
      }
      // Death: the family's cry on channel 1, then the fall.
      auto e = ff::walker(4, code, static_cast<float>(arrColX[9] + 10));
      e->hp = 0;
      // The siren on channel 2 shows whether the death stops that channel. Hushed and armoured
      // kinds stop it.
      sndPlaySound(soundSirene1, e->sfxkanal2);   // long enough to outlast a frame
      Heard first = stepHearing(h, *e);
      EXPECT_EQ(e->state, 7);
      const bool hushed = (k.flags & (WALKER_HUSHED_AT_DEATH | WALKER_ARMOURED)) != 0;
      EXPECT_EQ(sndChannelPlaying(e->sfxkanal2), !hushed) << "channels stop as the death starts";
      if (armoured) {
        // An armoured kind dies as its plain form, on bank 7.
        EXPECT_EQ(e->tipe, row.plainForm) << "the plain form dies";
        EXPECT_EQ(e->image, e->imageBank[7]);
      }
      const int cry = k.cry == BoarDeathCry::PigDie      ? soundPigDie
                      : k.cry == BoarDeathCry::AlgojoDie ? assetSlotValue("algojoDie")
                                                         : 0;
      if (cry) EXPECT_EQ(first.ch1, cry);
      else EXPECT_NE(first.ch1, soundPigDie) << "no cry";
      // The row of the kind that is dying, the plain form for armoured kinds.
      const BoarWalkerKind& dying = boarWalkerOf(e->tipe);
      std::vector<int> falls;
      for (int n = 0; n < 400 && enemyAnim_List.contains(e.get()); ++n) {
        const int f = static_cast<int>(e->currFrame);
        if (stepHearing(h, *e).ch1 == soundPigfalling) falls.push_back(f);
      }
      EXPECT_FALSE(enemyAnim_List.contains(e.get())) << "removed at the end of its death";
      // The falling sound is expected once, on fallFrame, when that frame lies inside the death
      // strip, and never otherwise.
      const bool falls27 = dying.fallFrame > 0 && dying.fallFrame < e->maxFrameBank[7];
      EXPECT_EQ(falls, falls27 ? std::vector<int>{dying.fallFrame} : std::vector<int>{});
    });
  }
}

// Armoured kinds change state in three bands between maxhp and awalhp, then turn into the plain
// form. Kinds 379 and 389 keep their health when they do.
TEST(BoarKinds, ArmourWearsInBandsThenThePlainForm) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // The armoured kinds at 60 over plain forms of 15; the plain forms' full
  // health is their own file's.
  struct Pair {
    const char* armoured;
    const char* plain;
    int code, plainCode;
    bool keepsHealth;
  } pairs[] = {
      {"Musuh 4", "Musuh 4 (Awal)", 332, 331, false},
      {"Musuh 6", "Musuh 6 (Awal)", 322, 323, false},
      {"Musuh 12", "Musuh 12 (Awal)", 379, 378, true},
      {"Musuh 18", "Musuh 18 (Awal)", 389, 388, true},
  };
  for (const auto& p : pairs) {
    // Armoured files: 60 health, attack 3.
    h.writeFile(std::string("setting/musuh/") + p.armoured + ".txt", "HP\n60\nAttack\n3\nKecepatan\n0.5\nWaktu\n0.5\n");
    // Plain-form files: 15 health, attack 4. awalhp reads 15, the plain form's full health.
    h.writeFile(std::string("setting/musuh/") + p.plain + ".txt", "HP\n15\nAttack\n4\nKecepatan\n0.5\nWaktu\n0.5\n");
  }
  ff::emptyFight(kStory);
  struct Band {
    int hp, state;   // the walking state; 0: the plain form
  } bands[] = {{60, 1}, {45, 1}, {44, 2}, {30, 2}, {29, 3}, {16, 3}, {15, 0}, {9, 0}};
  for (const auto& p : pairs) {
    for (bool attacking : {false, true}) {
      for (const auto& b : bands) {
        ff::inChild(std::to_string(p.code) + (attacking ? " attacking" : " walking") + " at " + std::to_string(b.hp),
                    [&] {
                      auto e = attacking ? striker(2, p.code).boar
                                         : ff::walker(2, p.code, static_cast<float>(arrColX[9] + 10));
                      ASSERT_EQ(e->awalhp, 15);
                      e->hp = b.hp;
                      e->tembakCounter = 0;
                      ASSERT_TRUE(h.step());
                      if (b.state) {
                        EXPECT_EQ(e->tipe, p.code);
                        // While striking the band's state is offset by 3, giving 4, 5 and 6.
                        EXPECT_EQ(e->state, b.state + (attacking ? 3 : 0));
                        EXPECT_EQ(e->image, e->imageBank[e->state]);
                      } else {
                        EXPECT_EQ(e->tipe, p.plainCode);
                        EXPECT_EQ(e->state, attacking ? 4 : 1);
                        EXPECT_EQ(e->maxhp, 15);
                        // Kinds 379 and 389 keep the health they had; the others go to the plain
                        // full 15.
                        EXPECT_EQ(e->hp, p.keepsHealth ? b.hp : 15);
                      }
                    });
      }
    }
    // One blow past all its health: straight to the plain form's death.
    ff::inChild(std::to_string(p.code) + " killed outright", [&] {
      auto e = ff::walker(2, p.code, static_cast<float>(arrColX[9] + 10));
      // A health far below zero in a single frame.
      e->hp = -20;
      ASSERT_TRUE(h.step());
      EXPECT_EQ(e->tipe, p.plainCode);
      EXPECT_EQ(e->state, 7);
      EXPECT_EQ(e->image, e->imageBank[7]);
      EXPECT_NE(e->image, 0);
    });
  }

  // With a remainder the last band still reaches down to the plain form.
  h.writeFile("setting/musuh/Musuh 6.txt", "HP\n62\nAttack\n3\nKecepatan\n0.5\nWaktu\n0.5\n");
  struct Edge {
    int hp, state;
  } edges[] = {{47, 1}, {46, 2}, {32, 2}, {31, 3}, {17, 3}, {16, 3}};
  for (const auto& c : edges) {
    ff::inChild("62 over 15 at " + std::to_string(c.hp), [&] {
      auto e = ff::walker(2, 322, static_cast<float>(arrColX[9] + 10));
      e->hp = c.hp;
      ASSERT_TRUE(h.step());
      EXPECT_EQ(e->tipe, 322);
      EXPECT_EQ(e->state, c.state);
      EXPECT_EQ(e->image, e->imageBank[c.state]);
    });
  }
}

// At awalhp, treasure kind 376 plays its drop strip, turns into kind 375 at full health and loses
// its item. Killed while carrying it, it dies as 375 with nothing left to drop.
TEST(BoarKinds, TheTreasureFallsOnceWithItsGold) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  kindStatistics(h);
  ff::emptyFight(kStory);
  for (bool attacking : {false, true}) {
    ff::inChild(attacking ? "attacking" : "walking", [&] {
      auto e = attacking ? striker(2, 376).boar : ff::walker(2, 376, static_cast<float>(arrColX[9] + 10));
      ASSERT_EQ(e->itemDrop, 781);
      // Health at awalhp starts the drop on the next step.
      e->hp = e->awalhp;
      ASSERT_TRUE(h.step());
      const int dropState = attacking ? 6 : 3;
      EXPECT_EQ(e->state, dropState);
      // The walk and attack forms each use their own drop strip.
      EXPECT_EQ(e->image, assetSlotValue(attacking ? "animMusuh_11b_Attack_Drop" : "animMusuh_11b_Walk_Drop"));
      EXPECT_NE(e->image, 0);
      const float x = e->x;
      // The step above is counted, so 19 includes it.
      int frames = 1;
      Heard heard;
      while (e->tipe == 376 && frames < 40) {
        EXPECT_EQ(e->itemDrop, 781) << "the treasure is still carried";
        heard = stepHearing(h, *e);
        ++frames;
      }
      EXPECT_EQ(frames, 19) << "18 frames of the treasure strip, then the plain form";
      EXPECT_EQ(e->tipe, 375);
      EXPECT_EQ(e->state, attacking ? 4 : 1);
      EXPECT_EQ(e->hp, e->maxhp);
      // The attacking boar ends 1 px to the left of where its drop began; the walking one where it
      // was.
      EXPECT_FLOAT_EQ(e->x, attacking ? x - 1 : x);
      EXPECT_EQ(e->itemDrop, 0) << "the gold fell with the treasure";
      EXPECT_TRUE(heardSlot(heard.ch1, "treasureDisapear"));
      // Its death drops nothing more.
      e->hp = 0;
      // It is removed within 200 frames with itemDrop still 0.
      ASSERT_GE(h.runUntil([&] { return !enemyAnim_List.contains(e.get()); }, 200), 0);
      EXPECT_EQ(e->itemDrop, 0);
    });
  }
  ff::inChild("killed carrying it", [&] {
    auto e = ff::walker(2, 376, static_cast<float>(arrColX[9] + 10));
    // Below zero while still carrying the treasure.
    e->hp = -3;
    ASSERT_TRUE(h.step());
    EXPECT_EQ(e->tipe, 375);
    EXPECT_EQ(e->state, 7);
    EXPECT_EQ(e->itemDrop, 0) << "dropped as it died";
  });
}

// Kinds 388, 389, 390 and 397 strike only when tembakCounter is at or below 0. Between blows they
// rest in state 0 for exactly tembakTime frames, and they walk on at once when the weapon goes.
TEST(BoarKinds, RestingWalkersStandBetweenBlows) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  kindStatistics(h);
  ff::emptyFight(kStory);
  for (int kind : {388, 389, 390, 397}) {
    ff::inChild(std::to_string(kind), [&] {
      Striker s = striker(2, kind);
      // 0.5 s in kindStatistics comes out as 15 frames.
      ASSERT_FLOAT_EQ(s.boar->tembakTime, 15);
      std::vector<int> blowsAt;
      int rest = 0;
      std::vector<int> rests;
      for (int n = 0; n < 400; ++n) {
        const int hp = s.weapon->hp;
        const float counter = s.boar->tembakCounter;
        const int f = static_cast<int>(s.boar->currFrame);
        ASSERT_TRUE(h.step());
        if (s.weapon->hp != hp) {
          blowsAt.push_back(n);
          EXPECT_LE(counter, 0) << "strikes only rested";
          EXPECT_EQ(f, boarWalkerOf(kind).blowFrame);
        }
        // A rest is a run of steps in state 0, recorded when the boar leaves that state.
        if (s.boar->state == 0) {
          EXPECT_EQ(s.boar->stateact, ENEMY_ACT_RESTING);
          if (kind == 390) {
            EXPECT_EQ(s.boar->image, assetSlotValue("animMusuh_19a_Idle_1"));
          }
          ++rest;
        } else if (rest) {
          rests.push_back(rest);
          rest = 0;
        }
      }
      ASSERT_GE(rests.size(), 2u);
      for (int r : rests) EXPECT_EQ(r, 15) << "tembakTime frames between attacks";
      EXPECT_GE(blowsAt.size(), 2u);

      // Wounded, the 390 rests on its second idle strip.
      if (kind == 390) {
        // Below half health, so its next strike is in state 5 and its next rest uses the wounded
        // idle strip.
        s.boar->hp = s.boar->maxhp / 2 - 1;
        ASSERT_GE(h.runUntil([&] { return s.boar->state == 5; }, 100), 0);
        ASSERT_GE(h.runUntil([&] { return s.boar->state == 0; }, 100), 0);
        EXPECT_EQ(s.boar->image, assetSlotValue("animMusuh_19a_Idle_2"));
        EXPECT_NE(s.boar->image, 0);
      }
      // The weapon gone: it walks on at once.
      ASSERT_GE(h.runUntil([&] { return s.boar->state == 0; }, 100), 0);
      // Removed while the boar rests.
      s.weapon->hapus();
      const float x = s.boar->x;
      // It moves within 3 frames; the act goes back to normal and the counter to 0.
      ASSERT_GE(h.runUntil([&] { return s.boar->x < x; }, 3), 0);
      EXPECT_EQ(s.boar->stateact, ENEMY_ACT_NORMAL);
      EXPECT_FLOAT_EQ(s.boar->tembakCounter, 0);
    });
  }
}

// An escort fuse of 3 game seconds, which burns only while the escort is drawn. With the fuse out,
// the escort blows up with or without a target.
TEST(BoarKinds, TheEscortBlowsUpWhenItsFuseIsOut) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  kindStatistics(h, 3);
  ff::emptyFight(kStory);
  ff::inChild("the fuse burns by game seconds, and not while hidden", [&] {
    auto hidden = ff::walker(1, BOAR_ESCORT, static_cast<float>(arrColX[9] + 10));
    // Hidden, this escort's fuse must still read 3 at the end.
    hidden->isDraw = 0;
    auto e = ff::walker(2, BOAR_ESCORT, static_cast<float>(arrColX[9] + 10));
    ASSERT_EQ(e->explodeCounter, 3);
    int seconds = 0, calls = 0;
    while (e->explodeCounter > 0 && seconds < 10) {
      const float clock = waktuGame;
      if (heardSlot(stepHearing(h, *e).ch1, "bomberComein")) ++calls;
      if (waktuGame != clock) ++seconds;
    }
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(hidden->explodeCounter, 3);
    // Its call plays every tembakTime frames; 3 * 19 / 15 is 3 in integer arithmetic.
    EXPECT_EQ(calls, 3 * 19 / 15) << "its call every tembakTime frames";
  });
  ff::inChild("no target: it explodes anyway", [&] {
    auto e = ff::walker(2, BOAR_ESCORT, static_cast<float>(arrColX[9] + 10));
    // The fuse is already out on the first step.
    e->explodeCounter = 0;
    std::vector<int> booms;
    for (int n = 0; n < 30 && enemyAnim_List.contains(e.get()); ++n) {
      const int f = static_cast<int>(e->currFrame);
      if (heardSlot(stepHearing(h, *e).ch1, "bommberExplode")) booms.push_back(f);
      if (enemyAnim_List.contains(e.get())) {
        EXPECT_EQ(e->state, 6);
      }
    }
    EXPECT_FALSE(enemyAnim_List.contains(e.get())) << "gone when the 20-frame strip ends";
    // The explosion sound plays once, on frame 8 of the strip.
    EXPECT_EQ(booms, std::vector<int>{8});
  });
  // Near it, even what the walk skips takes 45 on frame 17.
  for (int bag : {511, 588}) {
    ff::inChild("a weapon " + std::to_string(bag - 300) + " in reach", [&] {
      Striker s = striker(2, BOAR_ESCORT, 40, bag);
      s.boar->explodeCounter = 0;
      const int hp = s.weapon->hp;
      std::vector<int> blows;
      for (int n = 0; n < 30 && enemyAnim_List.contains(s.boar.get()); ++n) {
        const int f = static_cast<int>(s.boar->currFrame), before = s.weapon->hp;
        ASSERT_TRUE(h.step());
        if (s.weapon->hp != before) blows.push_back(f);
      }
      EXPECT_EQ(blows, std::vector<int>{17});
      // One hit of 45 on frame 17, whatever the boar's attack.
      EXPECT_EQ(hp - s.weapon->hp, 45);
    });
  }
}

// The Invisible Boar fades between 0 and at most half alpha. Every unseen stretch after the first
// lasts 4 game seconds, and each fade-in plays a sound. In the line-up it holds at half silently,
// and dying it becomes fully seen.
TEST(BoarKinds, TheInvisibleBoarFades) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  kindStatistics(h);
  ff::emptyFight(kStory);
  auto e = ff::walker(2, 392, static_cast<float>(arrColX[11] + 10));
  // vx 0 keeps it in column 11 for the whole run.
  e->vx = 0;   // stays in the field while it is watched
  ASSERT_FLOAT_EQ(e->transparanLevel, 0.0f);
  float top = 0;
  int unseenSeconds = 0, sounds = 0;
  std::vector<int> unseenRuns;
  bool unseen = true;
  for (int n = 0; n < 19 * 20; ++n) {
    const float clock = waktuGame;
    if (heardSlot(stepHearing(h, *e).ch1, "transparanSound")) ++sounds;
    top = std::max(top, e->transparanLevel);
    for (const auto& d : hl::lastFlipped())
      if (d.kind == hl::Draw::Image && d.image == e->image && d.x == e->x) {
        // Each of its draws uses transparanLevel as its alpha.
        EXPECT_FLOAT_EQ(d.alpha, e->transparanLevel);
      }
    // A run of unseen frames, counted in game seconds, is closed when the boar becomes visible.
    if (e->transparanLevel <= 0) {
      if (!unseen) unseen = true, unseenSeconds = 0;
      if (waktuGame != clock) ++unseenSeconds;
    } else if (unseen) {
      unseenRuns.push_back(unseenSeconds);
      unseen = false;
    }
  }
  EXPECT_LE(top, 0.5f) << "never more than half seen";
  EXPECT_FLOAT_EQ(top, 0.5f);
  ASSERT_GE(unseenRuns.size(), 3u);
  // The first run started with the boar; the later ones last the whole counter.
  for (size_t i = 1; i < unseenRuns.size(); ++i) EXPECT_EQ(unseenRuns[i], 4) << "run " << i;
  // One sound per closed unseen run, the first included.
  EXPECT_EQ(sounds, static_cast<int>(unseenRuns.size())) << "a sound as each fade-in starts";

  // In the line-up before the fight it shows at half, silently.
  ff::inChild("in the line-up", [&] {
    auto waiting = TEnemyAnim::GenerateEnemy(3, 392, 0, 0, 0, ENEMY_LIST_PREVIEW);
    ASSERT_FLOAT_EQ(waiting->transparanLevel, 0.0f);
    // Both flags set: the fight is stopped and in preparation.
    isBattleStop = isBattlePrepare = 1;
    for (int n = 0; n < 60; ++n) {
      Heard heard = stepHearing(h, *waiting);
      EXPECT_FALSE(heardSlot(heard.ch1, "transparanSound"));
    }
    EXPECT_FLOAT_EQ(waiting->transparanLevel, 0.5f);
  });

  // Dying it comes into full view.
  e->hp = 0;
  // It reaches full view within 30 frames of hp 0, in state 7.
  ASSERT_GE(h.runUntil([&] { return e->transparanLevel >= 1.0f; }, 30), 0);
  EXPECT_EQ(e->state, 7);
}

// The car striking weapon 588 stays in state 4, with the blow, shock and start on frames 14, 2 and
// 175 of each pass. With isNabrak set it stalls without hitting. Wrecked, it flashes red before
// the explosion.
TEST(BoarKinds, TheCarBoarStallsAndWrecks) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  kindStatistics(h);
  ff::emptyFight(kStory);
  ff::inChild("at a weapon, and on once it is gone", [&] {
    Striker s = striker(2, 393, 40, 588);   // it does not pass over Prickly Grass
    s.weapon->hp = 1000;
    std::vector<int> blows, shocks, starts;
    for (int n = 0; n < 600; ++n) {
      const int f = static_cast<int>(s.boar->currFrame), hp = s.weapon->hp;
      Heard heard = stepHearing(h, *s.boar);
      ASSERT_TRUE(s.boar->state == 4);
      if (s.weapon->hp != hp) blows.push_back(f);
      if (heardSlot(heard.ch1, "pigShock")) shocks.push_back(f);
      if (heardSlot(heard.ch1, "carStart")) starts.push_back(f);
    }
    // Three passes of the strip in 600 frames, each with one blow on frame 14.
    EXPECT_EQ(blows, std::vector<int>({14, 14, 14}));
    EXPECT_EQ(shocks, std::vector<int>({2, 2, 2}));
    EXPECT_EQ(starts, std::vector<int>({175, 175, 175}));
    s.weapon->hapus();
    const float x = s.boar->x;
    ASSERT_TRUE(h.step());
    ASSERT_TRUE(h.step());
    EXPECT_EQ(s.boar->state, 1);
    // Two steps after the weapon goes it is in state 1 and has moved 2 × vx, one vx per update.
    EXPECT_FLOAT_EQ(x - s.boar->x, 2 * s.boar->vx) << "drives on, every update";
    EXPECT_TRUE(heardSlot(sndChannelSound(s.boar->sfxkanal3), "carMove"));
  });
  ff::inChild("without its steering wheel: one stall, no blow", [&] {
    Striker s = striker(2, 393);
    // With isNabrak set, the car stays in state 4 until the flag clears, and the weapon takes
    // nothing.
    s.boar->isNabrak = 1;
    int stalled = 0;
    const int hp = s.weapon->hp;
    while (s.boar->isNabrak == 1 && stalled < 300) {
      ASSERT_TRUE(h.step());
      EXPECT_EQ(s.boar->state, 4);
      ++stalled;
    }
    EXPECT_EQ(stalled, 201) << "its 200 frames and the update that ends the strip";
    EXPECT_EQ(s.weapon->hp, hp);
    ASSERT_TRUE(h.step());
    // Once the stall ends it strikes again.
    EXPECT_EQ(s.boar->state, 4) << "then it meets the weapon as any car does";
  });
  ff::inChild("its wreck", [&] {
    auto e = ff::walker(2, 393, static_cast<float>(arrColX[9] + 10));
    e->hp = 0;
    int frames = 0;
    Heard heard;
    // Runs until ledakMerahCounter reaches 1, for at most 20 steps.
    while (e->ledakMerahCounter < 1 && frames < 20) {
      heard = stepHearing(h, *e);
      ++frames;
      EXPECT_EQ(e->state, 7);
      if (e->ledakMerahCounter < 1) {
        bool red = false;
        for (const auto& d : hl::lastFlipped())
          red = red || (d.kind == hl::Draw::Image && d.r == 255 && d.g == 0 && d.b == 0 && d.x == e->x);
        EXPECT_TRUE(red) << "frame " << frames;
      }
    }
    EXPECT_EQ(frames, 10) << "the red flash reaches 1 on its tenth frame";
    // Once the counter reaches 1 it is set to 25, the explosion sound plays and the death strip is
    // shown.
    EXPECT_FLOAT_EQ(e->ledakMerahCounter, 25);
    EXPECT_TRUE(heardSlot(heard.ch1, "carExplode"));
    EXPECT_EQ(e->image, e->imageBank[7]);
    ASSERT_GE(h.runUntil([&] { return !enemyAnim_List.contains(e.get()); }, 20), 0);
  });
}

// The reach and targets of kind 395 and the sounds of kind 397. Kind 395 reaches 100 px and
// strikes 588 and the armed clamp that 311 walks past. Its strip runs to the end after the target
// goes.
TEST(BoarKinds, TheSledgeHammerAndTheHarness) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  kindStatistics(h);
  ff::emptyFight(kStory);
  struct Reach {
    int kind;
    float dx;
    int bag;
    bool strikes;
  } reaches[] = {
      {395, 100, 511, true}, {395, 101, 511, false}, {395, 40, 588, true}, {395, 40, 531, false},
      {311, 40, 588, false},
  };
  for (const auto& c : reaches) {
    ff::inChild(std::to_string(c.kind) + " at " + std::to_string(static_cast<int>(c.dx)) + " px from " +
                    std::to_string(c.bag - 300),
                [&] {
                  Striker s = striker(2, c.kind, c.dx, c.bag);
                  // A single update decides the state before any weapon frame changes it.
                  s.boar->update();
                  EXPECT_EQ(s.boar->state, c.strikes ? 4 : 1);
                });
  }
  ff::inChild("the armed Rattan Clamp", [&] {
    for (int kind : {395, 311}) {
      Striker s = striker(2, kind, 40, 561);
      s.weapon->loadingCounter = 0;
      s.weapon->currFrame = s.weapon->maxFrame - 1;
      s.boar->update();
      // Only kind 395 strikes the armed clamp.
      EXPECT_EQ(s.boar->state, kind == 395 ? 4 : 1) << kind;
      s.weapon->hapus();
    }
  });
  ff::inChild("a hammer strip runs to its end", [&] {
    Striker s = striker(2, 395);
    // The weapon is removed late in the strip, at frame 25 or later.
    ASSERT_GE(h.runUntil([&] { return s.boar->currFrame >= 25; }, 60), 0);
    s.weapon->hapus();
    float last = s.boar->currFrame;
    for (int n = 0; n < 60 && s.boar->state == 4; ++n) {
      last = s.boar->currFrame;
      ASSERT_TRUE(h.step());
    }
    EXPECT_EQ(s.boar->state, 1) << "walks on";
    // It leaves state 4 only after the strip has wrapped to frame 2 or lower.
    EXPECT_LE(last, 2) << "only once the strip has started over";
  });
  ff::inChild("the hammer's blow sound", [&] {
    Striker s = striker(2, 395);
    // One algojoHit on channel 1, on frame 20 of 50 steps.
    EXPECT_EQ(framesHeard(h, *s.boar, 50, 1, "algojoHit"), std::vector<int>{20});
  });
  ff::inChild("the harness's sounds", [&] {
    auto e = ff::walker(2, 397, static_cast<float>(arrColX[9] + 10));
    // Walking, zirahCome plays on frames 9 and 24.
    EXPECT_EQ(framesHeard(h, *e, 35, 1, "zirahCome"), std::vector<int>({9, 24}));
    Striker s = striker(3, 397);
    // Striking, zirahAttack plays once on channel 3, on frame 1.
    EXPECT_EQ(framesHeard(h, *s.boar, 45, 3, "zirahAttack"), std::vector<int>{1});
    s.boar->hp = 0;
    std::vector<int> deaths;
    for (int n = 0; n < 40 && enemyAnim_List.contains(s.boar.get()); ++n) {
      const int f = static_cast<int>(s.boar->currFrame);
      Heard heard = stepHearing(h, *s.boar);
      EXPECT_NE(heard.ch1, soundPigDie);
      EXPECT_NE(heard.ch1, soundPigfalling);
      if (heardSlot(heard.ch1, "zirahDeath")) deaths.push_back(f);
    }
    // Its death plays zirahDeath on frame 25 instead of the die and falling sounds.
    EXPECT_EQ(deaths, std::vector<int>{25});
  });
}
