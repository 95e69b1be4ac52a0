// Weapon plants on a running battle: cell numbers, the file's values, the
// shared frame (search, animation ends, snow, death, the hit flash), the
// 3x3 test, removal and its companions, boar-mania presets. Boars are
// fixtures appended to enemyAnim_List.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/catapult.h"
#include "battle/control/level_files.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/panels/new_item.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_test_files.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/place_marker.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Starts a running battle in the given mode and then empties the bag, weapon and boar lists, the
// grid and the farmer. Each case therefore sees only what it builds. It also hides the reward
// panel, because while newItem.isDraw is set a weapon only draws and never searches or animates.
void bareField(int mode = MODE_BATTLE) {
  ff::runningBattle(mode, 1, 4);
  bagTrap_List.clear();
  trapAnim_List.clear();
  enemyAnim_List.clear();
  battleWorld.clearGrid();
  farmerAnim.reset();
  newItem.isDraw = 0;
}

// Builds a boar by hand rather than through a generator, so only these fields are set. hp 10 and
// isDraw 1 make the search count it as alive and shown; a boar with hp 0 or isDraw 0 is not found.
// It is appended to enemyAnim_List because that list is what weapons search.
std::shared_ptr<TEnemyAnim> fixtureBoar(int row, int column, float x, int tipe = 311) {
  auto e = std::make_shared<TEnemyAnim>();
  e->tipe = tipe;
  e->noBaris = row;
  e->noKolom = column;
  e->x = x;
  e->hp = 10;
  e->isDraw = 1;
  enemyAnim_List.addLast(e);
  return e;
}

// A Star Fruit on (2, 5) with its pictures loaded.
std::shared_ptr<TTrapAnim> starFruitAt(int row = 2, int column = 5) {
  // The weapon's pictures must be loaded before Generate. Otherwise the weapon is made with no
  // image (the placement case checks image != 0). The bag code 511 is the plant code 211 plus 300,
  // the same pairing the other tests use.
  ImageKontrolSenjata(211, AssetAction::Load);
  return TTrapAnim::Generate(row, column, 511, 1);
}

// Counts only this frame's image draws with the light blend at exactly half alpha, which is how a
// hit flash is drawn. The exact float compare holds because 0.5 is stored exactly.
int flashesDrawn() {
  int n = 0;
  for (const auto& d : hl::current())
    if (d.kind == hl::Draw::Image && d.blend == BLEND_LIGHT && d.alpha == 0.5f) ++n;
  return n;
}

// One battle second every 19 updates, as the level timer runs it.
void updateTicking(TTrapAnim& t, int updates) {
  // The counter is static, so the phase of the 19-update second carries over between calls. Calls
  // of 15, then 44, then 2 updates make 61 updates in all, so waktuGame falls on the 19th, 38th
  // and 57th of them.
  static int n = 0;
  for (int i = 0; i < updates; ++i) {
    if (++n % 19 == 0) waktuGame -= 1;
    t.update();
  }
}

}  // namespace

TEST(WeaponPlant, PlacementAndTheSharedFrame) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  h.privateSetting();
  // The expectations below tie three of the Star Fruit values to the plant: 6 becomes hp and
  // maxhp, 1 becomes att, and 1.5 seconds becomes tembakTime 45, which is 30 updates a second. The
  // cannon's last value, 7, reappears as its shell's loadingTime.
  ff::writeWeaponStats(h, "senjata_trap", "Star Fruit", {8, 50, 6, 1, 1.5f, 8, 0});
  ff::writeWeaponStats(h, "senjata_trap", "Banana Cannon", {12, 200, 10, 5, 4, 9, 7});

  ff::inChild("cell numbers, the anchor and the file's values", [&] {
    bareField();
    struct Cell {
      int row, column, id;
    } cells[] = {{0, 3, 4}, {5, 10, 66}, {2, 5, 28}};
    // The expected ids fit row × 11 + column + 1. For example, (0, 3) gives 4, (5, 10) gives 55 +
    // 10 + 1 = 66, and (2, 5) gives 22 + 5 + 1 = 28.
    for (const auto& c : cells) EXPECT_EQ(TTrapAnim::Generate(c.row, c.column, 511, 0)->id, c.id);
    auto t = starFruitAt(1, 4);
    // The anchor indexes the column and row arrays one past the cell. Column 4 reads arrColX[5]
    // and row 1 reads arrRowY[2], plus the fixed offsets written out here.
    EXPECT_FLOAT_EQ(t->x, static_cast<float>(arrColX[5] + 6 - 20));
    EXPECT_FLOAT_EQ(t->y, static_cast<float>(arrRowY[2] - 15 + 15));
    EXPECT_EQ(t->maxhp, 6);
    EXPECT_EQ(t->hp, 6);
    EXPECT_EQ(t->att, 1);
    EXPECT_FLOAT_EQ(t->tembakTime, 45) << "1.5 s in updates";
    EXPECT_FLOAT_EQ(t->kecepatanPeluru, 8);
    // The idle strip counts 15 frames; the animation case below relies on that count.
    EXPECT_EQ(t->maxFrame, 15);
    EXPECT_NE(t->image, 0);
    auto shell = TTrapAnim::Generate(1, 6, 598, 0);
    // A shell starts hidden (isDraw 0) and takes its delay from the cannon's file, while bag 597
    // gets no delay. The turnip's loadingCounter starts at 0 and counts up towards a loadingTime
    // of 3.
    EXPECT_FLOAT_EQ(shell->loadingTime, 7) << "the cannon file's last line is its shell's delay";
    EXPECT_EQ(shell->isDraw, 0);
    EXPECT_FLOAT_EQ(TTrapAnim::Generate(1, 7, 597, 0)->loadingTime, 0);
    auto turnip = TTrapAnim::Generate(1, 8, 583, 0);
    EXPECT_FLOAT_EQ(turnip->loadingTime, 3);
    EXPECT_FLOAT_EQ(turnip->loadingCounter, 0);
    auto unknown = TTrapAnim::Generate(4, 4, 0, 0);
    EXPECT_EQ(arrGrid[4][4], 0) << "an unknown kind takes no cell";
    // Updating a weapon of an unknown kind must simply return. The case has no expectation beyond
    // getting through this call.
    unknown->update();
  });

  ff::inChild("the standard search", [&] {
    bareField();
    auto t = starFruitAt();
    // The edge is read before any boar is placed, so the "past the edge" boar sits one pixel
    // beyond the field however the field is sized.
    const float edge = battleWorld.rightEdge();
    struct Case {
      const char* what;
      int row, column;
      float dx;     // from the weapon's x
      int tipe;
      bool found;
      int state = 0, stateact = 0;
    } cases[] = {
        {"10 px right", 2, 6, 10, 311, true},
        {"9 px right, another column", 2, 6, 9, 311, false},
        {"in its own column, behind it", 2, 5, -30, 311, true},
        {"another row", 3, 7, 100, 311, false},
        {"column 12", 2, 12, 100, 311, false},
        {"Stilts Boar", 2, 7, 100, 352, false},
        {"Parachute Boar", 2, 7, 100, 362, false},
        {"Rocket Boar", 2, 7, 100, 372, false},
        {"Surfboard Boar", 2, 7, 100, 391, false},
        {"the boss", 2, 7, 100, 398, false},
        {"Trident Boar diving", 2, 7, 100, 341, false, 12, 11},
        {"Trident Boar diving, first step", 2, 7, 100, 341, false, 11, 11},
        {"Trident Boar in a dive state, not diving", 2, 7, 100, 341, true, 12, 0},
        {"Trident Boar past its dive", 2, 7, 100, 341, true, 14, 11},
        {"Trident Boar walking", 2, 7, 100, 341, true, 1, 0},
    };
    for (const auto& c : cases) {
      // Each case clears the list first, so the search sees only that case's single boar.
      enemyAnim_List.clear();
      auto b = fixtureBoar(c.row, c.column, t->x + c.dx, c.tipe);
      b->state = c.state;
      b->stateact = c.stateact;
      EXPECT_EQ(t->standardTarget() != nullptr, c.found) << c.what;
    }
    enemyAnim_List.clear();
    fixtureBoar(2, 11, edge + 1);
    EXPECT_FALSE(t->standardTarget()) << "past the field's right edge";
    enemyAnim_List.clear();
    // A dead boar and a hidden boar share one place 50 px ahead, and neither may be found.
    fixtureBoar(2, 7, t->x + 50)->hp = 0;
    fixtureBoar(2, 7, t->x + 50)->isDraw = 0;
    EXPECT_FALSE(t->standardTarget()) << "dead or hidden";
    // Found: the attack picture from frame 0.
    enemyAnim_List.clear();
    fixtureBoar(2, 7, t->x + 50);
    // The weapon starts mid-idle on frame 6. Finding a boar restarts it on the attack strip at
    // frame 0, and the same update then advances it to frame 1.
    t->currFrame = 6;
    t->update();
    EXPECT_EQ(t->state, 4);
    EXPECT_EQ(t->image, t->imageAction);
    EXPECT_EQ(t->currFrame, 1);
  });

  ff::inChild("an animation ends on frame maxFrame, seen once", [&] {
    bareField();
    auto t = starFruitAt();
    std::vector<int> seen, drawn;
    // 31 updates make two full rounds of 16 frames minus one. currFrame shows 15 once in each
    // round, but only frames 0–14 are drawn. The update that holds frame 15 draws frame 0 again,
    // so the recorded draws run 0–14, 0–14, 0.
    for (int i = 0; i < 31; ++i) {
      seen.push_back(t->currFrame);
      // The flip drops the previous update's records, so hl::current holds only this update's
      // draws.
      gfxFlip(0);
      t->update();
      for (const auto& d : hl::current())
        if (d.image == t->image) drawn.push_back(d.frame);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 15), 2) << "once in each of two rounds";
    std::vector<int> rounds;
    for (int r = 0; r < 2; ++r)
      for (int f = 0; f < 15; ++f) rounds.push_back(f);
    rounds.push_back(0);
    EXPECT_EQ(drawn, rounds);
  });

  ff::inChild("an attack ends in the fire interval", [&] {
    bareField();
    auto t = starFruitAt();
    fixtureBoar(2, 7, t->x + 50);
    // The first update finds the boar 50 px ahead and enters the attack.
    t->update();
    ASSERT_EQ(t->state, 4);
    // The attack strip runs its 15 frames and returns to idle. tembakCounter is then full at 45
    // updates and must count down before the next search.
    updateTicking(*t, 15);
    EXPECT_EQ(t->state, 0);
    EXPECT_FLOAT_EQ(t->tembakCounter, 45);
    // 44 updates are one short of the 45-update interval. Two more empty the counter and let the
    // search find the boar again.
    updateTicking(*t, 44);
    EXPECT_EQ(t->state, 0);
    updateTicking(*t, 2);
    EXPECT_EQ(t->state, 4) << "searching again once the interval ran out";
  });

  ff::inChild("frozen by snow: 12 game seconds of standing still", [&] {
    bareField();
    auto t = starFruitAt();
    fixtureBoar(2, 7, t->x + 50);
    t->tembakCounter = 10;
    t->currFrame = 3;
    t->isFrozenSnow = 1;
    // The freeze counter starts at its full length. The loop stops when the plant thaws, or after
    // 20 game seconds so that a freeze that never ends cannot hang the test.
    t->delayFrozenCounterSnow = t->delayFrozenTimeSnow;
    const float start = waktuGame;
    while (t->isFrozenSnow == 1 && start - waktuGame < 20) {
      updateTicking(*t, 1);
      // While frozen, the state, the frame and the fire counter must all stay exactly as set.
      if (t->isFrozenSnow == 0) break;   // thawed in this update: it moved again
      EXPECT_EQ(t->state, 0);
      EXPECT_EQ(t->currFrame, 3);
      EXPECT_FLOAT_EQ(t->tembakCounter, 10);
    }
    // The freeze is measured in waktuGame seconds, which updateTicking lowers every 19 updates, so
    // 12 seconds is about 228 updates.
    EXPECT_FLOAT_EQ(start - waktuGame, 12);
    bool tinted = false;
    gfxFlip(0);
    // Once thawed, the snow tint must be gone. tembakCounter, which held 10 during the freeze,
    // runs out within these 11 updates, so the search finds the boar and the weapon attacks.
    updateTicking(*t, 11);
    for (const auto& d : hl::current())
      if (d.r == 43 && d.g == 208 && d.b == 255) tinted = true;
    EXPECT_FALSE(tinted);
    EXPECT_EQ(t->state, 4) << "thawed, it counts and searches again";
  });

  ff::inChild("death: the dying animation, then gone and the cell free", [&] {
    bareField();
    auto t = starFruitAt();
    t->hp = 0;
    // With hp at 0, one update switches to the dying strip (state 7).
    t->update();
    EXPECT_EQ(t->state, 7);
    EXPECT_EQ(t->image, t->imageDead);
    // After maxFrameDead − 1 more updates the weapon is still listed. The next update removes it
    // and clears its cell, maxFrameDead + 1 updates after death.
    updateTicking(*t, t->maxFrameDead - 1);
    EXPECT_EQ(trapAnim_List.count(), 1);
    t->update();
    EXPECT_TRUE(trapAnim_List.empty());
    EXPECT_EQ(arrGrid[2][5], 0);
  });

  ff::inChild("a bite flashes it", [&] {
    bareField();
    auto t = starFruitAt();
    // A bite sets a 4-update flash. A bite while the counter is still above zero does not restart
    // it.
    t->kena();
    EXPECT_FLOAT_EQ(t->delayKenaHit, 4);
    t->delayKenaHit = 2;
    t->kena();
    EXPECT_FLOAT_EQ(t->delayKenaHit, 2) << "no new flash while one shows";
    t->delayKenaHit = 0;
    // Boars bite after the weapons of their row have had their frame: the
    // flash shows on the frames that follow, while the counter runs down.
    t->kena();
    std::vector<int> flashes;
    for (int i = 0; i < 6; ++i) {
      gfxFlip(0);
      t->update();
      flashes.push_back(flashesDrawn());
    }
    // From a counter of 4, three updates draw the flash and the rest draw none.
    EXPECT_EQ(flashes, (std::vector<int>{1, 1, 1, 0, 0, 0}));
    t->hp = 0;
    t->kena();
    gfxFlip(0);
    t->update();
    EXPECT_EQ(flashesDrawn(), 0) << "a dying weapon does not flash";
  });

  ff::inChild("with the reward up a weapon only draws", [&] {
    bareField();
    auto t = starFruitAt();
    fixtureBoar(2, 7, t->x + 50);
    newItem.isDraw = 1;
    // With the reward panel up, five updates with a boar in reach change neither the state nor the
    // frame, yet something is still drawn.
    for (int i = 0; i < 5; ++i) {
      gfxFlip(0);
      t->update();
    }
    EXPECT_EQ(t->state, 0);
    EXPECT_EQ(t->currFrame, 0);
    EXPECT_FALSE(hl::current().empty());
  });

  ff::inChild("a moving weapon finds its column; far past the field it dies", [&] {
    bareField();
    // Bag 595 is the rolling weapon. Its column is found again from x each time updateNomorKolom
    // runs.
    auto t = TTrapAnim::Generate(2, 4, 595, 0);
    t->x = static_cast<float>(arrColX[7] + 1);
    t->updateNomorKolom();
    EXPECT_EQ(t->noKolom, 7);
    // An x exactly on a column border keeps the current column rather than moving to the next.
    t->x = static_cast<float>(arrColX[8]);
    t->updateNomorKolom();
    EXPECT_EQ(t->noKolom, 7) << "on a border it keeps its column";
    EXPECT_GT(t->hp, 0);
    // The weapon dies only once x passes the right edge plus the wide offset plus its own picture
    // width. One pixel short of that, it would live.
    t->x = battleWorld.rightEdge() + static_cast<float>(wideOffsetX() + imgWidth(t->image)) + 1;
    t->updateNomorKolom();
    EXPECT_EQ(t->hp, 0);
  });

  ff::inChild("weapons and bags pause and stop with every effect", [&] {
    bareField();
    auto t = starFruitAt();
    auto b = TBagTrap::Generate(511, 1);
    // A volume update with 1 pauses each of the weapon's three channels and the bag's one channel;
    // with 0 it resumes them.
    updateVolumeSFXAll(1);
    for (int ch : {t->sfxkanal1, t->sfxkanal2, t->sfxkanal3, b->sfxkanal1}) EXPECT_TRUE(sndChannelPaused(ch)) << ch;
    updateVolumeSFXAll(0);
    for (int ch : {t->sfxkanal1, t->sfxkanal2, t->sfxkanal3, b->sfxkanal1}) EXPECT_FALSE(sndChannelPaused(ch)) << ch;
  });

  ff::inChild("melee damage", [&] {
    bareField();
    auto t = starFruitAt();
    t->att = 3;
    auto b = fixtureBoar(2, 6, t->x + 20);
    b->hp = 5;
    // The boar needs a channel of its own so that the squeal can be read back from it.
    b->sfxkanal2 = sndAllocChannel();
    ASSERT_NE(soundBeatPig, 0);
    // Each blow takes att from hp: 5 − 3 leaves 2. A second blow drops hp below zero and puts the
    // boar into the killed state 8.
    meleeDamage(*t, *b);
    EXPECT_EQ(b->hp, 2);
    EXPECT_EQ(b->delayKenaHit, 4) << "the boar flashes";
    EXPECT_EQ(sndChannelSound(b->sfxkanal2), soundBeatPig) << "and squeals";
    EXPECT_NE(b->state, 8);
    meleeDamage(*t, *b);
    EXPECT_EQ(b->state, 8) << "killed by a weapon";
    // Armour takes its share of each blow.
    auto armoured = fixtureBoar(2, 6, t->x + 20);
    armoured->def = 1;
    // With def 1 the blow takes 3 − 1 = 2, so the fixture's 10 hp falls to 8.
    meleeDamage(*t, *armoured);
    EXPECT_EQ(armoured->hp, 8);
  });
}

TEST(WeaponPlant, NeighbourhoodOfThreeByThree) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  bareField();
  struct Case {
    int wRow, wCol, bRow, bCol;
    int in;
    int slowed = 0;
  } cases[] = {
      {2, 5, 2, 5, 1},  {2, 5, 2, 6, 1},  {2, 5, 2, 4, 1},  {2, 5, 1, 5, 1},   {2, 5, 3, 5, 1},
      {2, 5, 1, 4, 1},  {2, 5, 3, 6, 1},  {2, 5, 2, 7, 0},  {2, 5, 4, 5, 0},   {0, 5, 1, 6, 1},
      {2, 11, 2, 12, 0}, {3, 11, 2, 12, 0},   // column 12 never
      {2, 1, 2, 0, 0},  {2, 1, 3, 0, 0},  {2, 0, 2, 0, 1},  {2, 0, 1, 0, 1},   // column 0: its own only
      {2, 5, 2, 5, 0, 1}, {2, 5, 3, 6, 0, 1},   // slowed never
  };
  for (const auto& c : cases) {
    // Both objects are bare stack values outside every list; the check is handed the boar
    // directly.
    TTrapAnim t;
    t.noBaris = c.wRow, t.noKolom = c.wCol;
    TEnemyAnim b;
    b.noBaris = c.bRow, b.noKolom = c.bCol;
    b.isSlowPumkin = c.slowed;
    EXPECT_EQ(t.CekAdaMusuh_Biasa(b), c.in) << "weapon (" << c.wRow << "," << c.wCol << ") boar (" << c.bRow << ","
                                            << c.bCol << ")" << (c.slowed ? " slowed" : "");
  }
}

TEST(WeaponPlant, RemovalAndItsCompanions) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  // Builds a Star Fruit with 30 points of power and a Ginseng on the same cell. The Ginseng is
  // linked to the weapon by setting idPowerUp to the weapon's id, since GenerateGinseng alone is
  // not shown to link them.
  auto powered = [] {
    auto t = starFruitAt();
    t->isPowerUp = 1;
    t->hp_powerup = 30;
    ImageKontrolSenjata(290, AssetAction::Load);
    auto g = TTrapAnim::GenerateGinseng(2, 5, 590, 0);
    g->idPowerUp = t->id;
    return std::make_pair(t, g);
  };
  ff::inChild("a powered weapon takes its Ginseng", [&] {
    bareField();
    auto [t, g] = powered();
    EXPECT_EQ(g->state, 4);
    EXPECT_EQ(g->maxhp, 1000);
    // The Ginseng attacks from the start and holds 1000 hp, but the cell still reads the Star
    // Fruit's 211. Removing the weapon takes the Ginseng too and frees the cell.
    EXPECT_EQ(arrGrid[2][5], 211) << "the Ginseng writes no cell";
    t->hapus();
    EXPECT_TRUE(trapAnim_List.empty());
    EXPECT_EQ(arrGrid[2][5], 0);
  });
  ff::inChild("the Ginseng goes once the power is spent, alone", [&] {
    bareField();
    auto [t, g] = powered();
    // Looks for the yellow tint among this frame's draws; it appears only when little power is
    // left.
    auto yellow = [] {
      for (const auto& d : hl::current())
        if (d.r == 254 && d.g == 248 && d.b == 92) return true;
      return false;
    };
    gfxFlip(0);
    g->update();
    EXPECT_EQ(trapAnim_List.count(), 2);
    EXPECT_FALSE(yellow());
    // At 30 power no tint is drawn, at 10 it is drawn, and at 0 the Ginseng removes itself while
    // the weapon and its cell stay.
    t->hp_powerup = 10;
    gfxFlip(0);
    g->update();
    EXPECT_TRUE(yellow()) << "nearly spent";
    t->hp_powerup = 0;
    g->update();
    EXPECT_EQ(trapAnim_List.count(), 1);
    EXPECT_TRUE(trapAnim_List.contains(t.get()));
    EXPECT_EQ(arrGrid[2][5], 211);
  });
  ff::inChild("the Ginseng's own removal takes nothing else; without its weapon it goes", [&] {
    bareField();
    auto [t, g] = powered();
    g->hapus();
    EXPECT_EQ(trapAnim_List.count(), 1);
    EXPECT_EQ(arrGrid[2][5], 211);
    // A Ginseng whose idPowerUp matches no listed weapon removes itself on its next update. The
    // count stays at 1, the Star Fruit.
    auto again = TTrapAnim::GenerateGinseng(2, 5, 590, 0);
    again->idPowerUp = 99;
    again->update();
    EXPECT_EQ(trapAnim_List.count(), 1);
  });
  ff::inChild("a Ginseng is paid as its game pays", [&] {
    struct Case {
      int mode, game;
      int paid;
      bool bagGoes;
    } cases[] = {{MODE_BATTLE, 0, 200, false},
                 {MODE_EXTRAGAMES, 10, 0, true},
                 {MODE_SPECIALGAMES, 5, 0, true}};
    for (const auto& c : cases) {
      bareField(c.mode);
      // The game code must be set so that the mode's rules pick the right pay. bareField alone
      // sets only the mode.
      if (c.mode == MODE_EXTRAGAMES) currModeExtra = gamerules::gameCode(MODE_EXTRAGAMES, c.game);
      if (c.mode == MODE_SPECIALGAMES) currModeSpecial = gamerules::gameCode(MODE_SPECIALGAMES, c.game);
      moneyLevel = 1000;
      auto bag = TBagTrap::Generate(590, 2);
      bag->hargaBeli = 200;
      bag->jmlItem = 1;
      bag->isAvaiable = 1;
      TTrapAnim::GenerateGinseng(1, 4, 590, 2);
      // In battle mode the Ginseng costs the bag's 200 and the bag stays. In extra game 10 and
      // special game 5 it costs nothing, and the bag with its single item is removed.
      EXPECT_EQ(moneyLevel, 1000 - c.paid) << c.mode << " " << c.game;
      EXPECT_EQ(bagTrap_List.empty(), c.bagGoes) << c.mode << " " << c.game;
    }
  });
  ff::inChild("special 4 keeps its prickly grass as a ghost", [&] {
    bareField(MODE_SPECIALGAMES);
    currModeSpecial = MODE_SPECIAL_4;
    ImageKontrolSenjata(288, AssetAction::Load);
    auto g = TTrapAnim::Generate(3, 8, 588, 0);
    ASSERT_EQ(arrGrid[3][8], 288);
    g->hp = 0;
    // Up to 40 updates are run until the dying grass starts to fade. In special 4 it then stays as
    // a ghost at a quarter opacity, at full hp and idle, with its cell cleared.
    for (int i = 0; i < 40 && g->transparanLevel == 1.0f; ++i) g->update();
    EXPECT_TRUE(trapAnim_List.contains(g.get()));
    EXPECT_FLOAT_EQ(g->transparanLevel, 0.25f);
    EXPECT_EQ(g->hp, g->maxhp);
    EXPECT_EQ(g->image, g->imageIdle);
    EXPECT_EQ(arrGrid[3][8], 0);
    fixtureBoar(3, 9, g->x + 40);
    // Even with a boar one column ahead, five updates leave the ghost idle on frame 0.
    for (int i = 0; i < 5; ++i) g->update();
    EXPECT_EQ(g->state, 0) << "a ghost only draws";
    EXPECT_EQ(g->currFrame, 0);
  });
  ff::inChild("boar mania counts the weapons destroyed, not shells or bursts", [&] {
    struct Case {
      int bag;
      int counted;
    } cases[] = {{511, 1}, {595, 1}, {598, 0}, {599, 0}, {519, 0}, {529, 0}};
    // Of the bag codes tried, only removing 511 and 595 adds to totalEnemyKilled.
    for (const auto& c : cases) {
      bareField(MODE_BOARMANIA);
      totalEnemyKilled = 0;
      TTrapAnim::Generate(1, 4, c.bag, 0)->hapus();
      EXPECT_EQ(totalEnemyKilled, c.counted) << c.bag;
    }
    bareField(MODE_BOARMANIA);
    totalEnemyKilled = 0;
    TTrapAnim::GenerateGinseng(1, 4, 590, 0)->hapus();
    EXPECT_EQ(totalEnemyKilled, 0) << "the Ginseng";
  });
  ff::inChild("a rolling coconut frees no other weapon's cell", [&] {
    bareField();
    starFruitAt(2, 6);
    auto coconut = TTrapAnim::Generate(2, 4, 595, 0);
    // The rolling weapon writes no cell when made. Its removal after moving onto column 6 must
    // leave the Star Fruit's 211 in place.
    EXPECT_EQ(arrGrid[2][4], 0);
    coconut->noKolom = 6;
    coconut->hapus();
    EXPECT_EQ(arrGrid[2][6], 211);
  });
  ff::inChild("an aimed cannon that goes resets the farmer", [&] {
    bareField();
    auto cannon = TTrapAnim::Generate(1, 5, 597, 0);
    // The farmer is holding bag 297 and aiming at this cannon. Removing the cannon must drop both
    // the held bag and the clicked id.
    farmerAnim.tipeBag = 297;
    farmerAnim.idObjDiKlik = cannon->id;
    farmerAnim.isAllowTargetBanana = 1;
    placeMarker.isDraw = 1;
    cannon->hapus();
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    EXPECT_EQ(farmerAnim.idObjDiKlik, 0);
  });
}

TEST(WeaponPlant, BoarManiaPresetStandsPoweredAndKeepsItsPictures) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  h.privateSetting();
  // The preset file's row and column 3, 6 come back as noBaris 2 and noKolom 5, so its cells are
  // counted from one.
  h.writeFile("setting/senjata_trap_boar_mania/1.1.txt", "1\n3,6,Carrot,1\n");
  bareField(MODE_BOARMANIA);
  // Unloading first means any picture slot still loaded after the release was loaded by the
  // preset.
  UnloadAllSenjata();
  loadSenjataTrapBoarMania(1, 1);
  ASSERT_EQ(trapAnim_List.count(), 2);
  auto carrot = trapAnim_List.first();
  auto ginseng = trapAnim_List.last();
  EXPECT_EQ(carrot->tipe, 281);
  EXPECT_EQ(carrot->noBaris, 2);
  EXPECT_EQ(carrot->noKolom, 5);
  EXPECT_EQ(carrot->hp_powerup, 50);
  EXPECT_EQ(ginseng->tipe, 290);
  EXPECT_EQ(ginseng->idPowerUp, carrot->id);
  // The release must keep two weapon picture slots the preset left loaded while
  // animSenjata_1_Idle_1 stays empty.
  ReleaseAssetUnUsedTrap();
  EXPECT_NE(assetSlotValue("animSenjata_8_Idle_1"), 0);
  EXPECT_NE(assetSlotValue("animSenjata_17_Attach_1"), 0);
  EXPECT_EQ(assetSlotValue("animSenjata_1_Idle_1"), 0);
}

TEST(WeaponBag, CoverStaysWhileABagShowsIt) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  bareField(MODE_SPECIALGAMES);
  currModeSpecial = MODE_SPECIAL_2;
  // A shown bag holds its cover, its loading button and its weapon's idle pictures through a
  // release. Once the bag list is cleared, the next release frees the cover and the loading
  // button.
  TBagTrap::Generate(521, 1);
  ReleaseAssetUnUsedTrap();
  EXPECT_NE(assetSlotValue("btnSenjata_Cover"), 0);
  EXPECT_NE(assetSlotValue("btnSenjata_2_Loading"), 0);
  EXPECT_NE(assetSlotValue("animSenjata_2_Idle_1"), 0) << "a bag's weapon is loaded with it";
  bagTrap_List.clear();
  ReleaseAssetUnUsedTrap();
  EXPECT_EQ(assetSlotValue("btnSenjata_Cover"), 0);
  EXPECT_EQ(assetSlotValue("btnSenjata_2_Loading"), 0);
}

// --- what stands on the field stands on its own cell ---------------------------------------

namespace {

// The lowest opaque row of a drawn picture on the screen, and the middle of
// its opaque pixels there: where the thing stands.
struct Foot {
  bool found = false;
  float x = 0, y = 0;
};
Foot footOf(const hl::DrawRecord& d) {
  // The scan runs up from the bottom row of the frame. A pixel counts as opaque when its low byte
  // is 128 or more.
  const int w = imgWidth(d.image), h = imgHeight(d.image);
  for (int py = h - 1; py >= 0; --py) {
    int n = 0;
    float sum = 0;
    for (int px = 0; px < w; ++px)
      if ((imgPixel(d.image, d.frame, px, py) & 0xff) >= 128) {
        ++n;
        sum += static_cast<float>(px);
      }
    // Converts to screen space by taking off the handle. For example, a draw at x 100 with handle
    // x 10 and opaque pixels at 20 and 24 gives 100 − 10 + 22 = 112.
    if (n > 0) return {true, d.x - imgHandleX(d.image) + sum / static_cast<float>(n), d.y - imgHandleY(d.image) + static_cast<float>(py)};
  }
  // A frame with no opaque pixel at all returns found = false, and the caller asserts on that.
  return {};
}

// The last draw of an image in this frame.
const hl::DrawRecord* lastDrawOf(int image) {
  const hl::DrawRecord* last = nullptr;
  for (const auto& d : hl::current())
    if (d.kind == hl::Draw::Image && d.image == image) last = &d;
  return last;
}

}  // namespace

// Crops, weapons of every build (shooters, the dual guns, the corn gun, the
// pepper bomb), a grass lump and a catapult are drawn right of and below
// their cell by the game's anchors: each picture's handle brings its foot
// back onto its own cell, in the middle 44 px of it (the catapult on its
// two), and the hover square frames the cell it marks.
TEST(FieldObjects, StandOnTheirOwnCell) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  bareField();
  struct Case {
    const char* what;
    int row, column, columns;
    std::function<int()> draw;   // draws the thing, returns its picture
  };
  // Cell width and height are the column and row pitch less 8 and 24 px. The foot must land inside
  // the cell, not on the gap below or beside it.
  const int cellW = arrColX[1] - arrColX[0] - 8, cellH = arrRowY[1] - arrRowY[0] - 24;
  auto weapon = [](int bag, int plant, int row, int column) {
    // Loads the plant's pictures, makes the weapon from its bag code, draws it once and returns
    // the picture to look for.
    return [=] {
      ImageKontrolSenjata(plant, AssetAction::Load);
      auto t = TTrapAnim::Generate(row, column, bag, 1);
      t->draw();
      return t->image;
    };
  };
  const Case cases[] = {
      {"star fruit crop", 1, 1, 1,
       [] {
         ImageKontrolTanaman(411, AssetAction::Load);
         auto p = TPlantAnim::Generate(1, 1, 411, 1);
         p->currFrame = 20;   // grown, before its sparkle
         p->draw();
         return p->image;
       }},
      {"star fruit weapon", 2, 4, 1, weapon(511, 211, 2, 4)},
      {"long beans", 3, 5, 1, weapon(541, 241, 3, 5)},
      {"corn gun", 4, 6, 1, weapon(591, 291, 4, 6)},
      {"pepper bomb", 5, 7, 1, weapon(531, 231, 5, 7)},
      {"grass lump", 0, 8, 1,
       [] {
         auto o = TObstacleTanam::Generate(0, 8, 811, 3, 0);
         o->draw();
         return o->image;
       }},
      {"catapult", 1, 3, 2,
       [] {
         auto c = TCatapult::Generate(1, 3);
         c->draw();
         return c->image;
       }},
  };
  for (const auto& c : cases) {
    // Each thing is drawn in its own child, so the cases do not share field state.
    ff::inChild(c.what, [&] {
      const int image = c.draw();
      ASSERT_NE(image, 0);
      const hl::DrawRecord* d = lastDrawOf(image);
      ASSERT_NE(d, nullptr);
      const Foot f = footOf(*d);
      ASSERT_TRUE(f.found);
      const float left = static_cast<float>(arrColX[c.column]);
      // For the two-column catapult, the right bound comes from its second column plus the cell
      // width.
      const float right = static_cast<float>(arrColX[c.column + c.columns - 1] + cellW);
      const float top = static_cast<float>(arrRowY[c.row]), bottom = top + static_cast<float>(cellH);
      // The foot must sit no more than 12 px above the cell's bottom and at least 10 px inside
      // each side.
      EXPECT_GE(f.y, bottom - 12) << "its foot on the cell's lower part";
      EXPECT_LE(f.y, bottom) << "not on the gap below";
      EXPECT_GE(f.x, left + 10);
      EXPECT_LE(f.x, right - 10);
    });
  }
  ff::inChild("hover square", [&] {
    placeMarker.x = static_cast<float>(arrColX[6]);
    placeMarker.y = static_cast<float>(arrRowY[2]);
    placeMarker.isDraw = 1;
    placeMarker.isBolehTanam = 1;
    placeMarker.draw();
    const hl::DrawRecord* d = lastDrawOf(imageGridMarker);
    ASSERT_NE(d, nullptr);
    // Once the handle is taken off, the square's top-left corner must sit exactly on column 6, row
    // 2, the cell the marker was given.
    EXPECT_FLOAT_EQ(d->x - imgHandleX(d->image), static_cast<float>(arrColX[6]));
    EXPECT_FLOAT_EQ(d->y - imgHandleY(d->image), static_cast<float>(arrRowY[2]));
  });
}
