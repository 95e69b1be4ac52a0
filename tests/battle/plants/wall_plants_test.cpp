// The bushes, ground traps and walls on a running battle with real boars
// standing in their rows: who they strike, on which frame, and the pictures
// of their damage stages. Each case steps the field's weapons frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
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

// Resets to an empty fight at kStory. Every child case calls it first, so no weapon or boar from
// an earlier case is still on the field.
void bareField() { ff::emptyFight(kStory); }

// Loads the code's pictures and sounds, then generates the weapon at row and column, passing code
// + 300 (551 for the Hawthorn's 251) with a last argument of 1.
std::shared_ptr<TTrapAnim> weaponAt(int code, int row, int column) {
  ImageKontrolSenjata(code, AssetAction::Load);
  return TTrapAnim::Generate(row, column, code + 300, 1);
}

// x in the weapon's own column (4).
float inColumn4(float dx) { return static_cast<float>(arrColX[4]) + dx; }

// A boar standing (never updated) in `row` at x, with no defence.
std::shared_ptr<TEnemyAnim> boarAt(int row, float x, int kind = 311) {
  auto b = ff::walker(row, kind, x);
  // Every boar starts at 100 hit points, so expected damage is a plain subtraction: a Hawthorn
  // blow of 5 leaves 95.
  b->hp = b->maxhp = 100;
  b->def = 0;
  return b;
}

// Steps only the weapons and never the boars, so boars keep their x and column, and each count in
// a case is a count of weapon updates.
void frames(int n) {
  for (int i = 0; i < n; ++i)
    for (auto t : trapAnim_List) t->update();
}

// True only if the item has a sound under that stem (slot non-zero), the channel is still playing,
// and it is playing that sound.
bool soundOn(int channel, int code, const char* stem) {
  const int sound = itemAssetSlot(code, stem);
  return sound != 0 && sndChannelPlaying(channel) && sndChannelSound(channel) == sound;
}

// A weapon's name paired with the stats writeWeaponStats stores for it.
struct WeaponFile {
  const char* name;
  ff::WeaponFileValues values;
};
// loading, price, hp, attack, interval (s), speed, extra
constexpr WeaponFile kWallFiles[] = {
    {"Hawthorn", {8, 50, 30, 5, 1, 0, 0}},
    {"Cactus", {8, 50, 30, 7, 1, 0, 0}},
    {"Prickly Grass", {8, 50, 30, 4, 1, 0, 0}},
    {"Rattan Trap", {8, 50, 30, 20, 1, 0, 0}},
    {"Onion", {8, 50, 30, 0, 1, 0, 0}},
    {"Radish", {8, 50, 30, 0, 1, 0, 0}},
    {"Coconut Bowling", {8, 50, 30, 50, 1, 0, 0}},
    {"Bunga Pemangsa", {8, 50, 30, 40, 1, 0, 0}},
    {"Tree Fan", {8, 50, 30, 0, 1, 0, 0}},
    {"Tree Convolution", {8, 50, 30, 0, 1, 0, 0}},
};
// Switches to the private setting, then writes each entry under senjata_trap. Weapons generated
// afterwards read these stats, which is why the Hawthorn's t->att is 5.
void writeWallFiles(Harness& h) {
  h.privateSetting();
  for (const auto& f : kWallFiles) ff::writeWeaponStats(h, "senjata_trap", f.name, f.values);
}

TEST(StrikingBushes, FirstBoarInReachOnTheStrikeFrame) {
  Harness h;
  h.toMainMenu();
  // Stops the test if the main menu was not reached, since every case needs a running game.
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("a Hawthorn strikes only the first of two boars, on frame 10", [&] {
    bareField();
    auto t = weaponAt(251, 2, 4);
    ASSERT_EQ(t->att, 5);
    // Both boars stand in column 4, 20 and 40 px past the column's x, so both are in reach, but
    // the blow must take only the first.
    auto first = boarAt(2, inColumn4(20));
    auto second = boarAt(2, inColumn4(40));
    ASSERT_EQ(first->noKolom, 4);
    ASSERT_EQ(second->noKolom, 4);
    // After 9 updates the blow is under way (state 4, acting code 2521), and its beat, begun on
    // frame 8, is still playing. No damage has been done yet.
    frames(9);
    EXPECT_EQ(t->state, 4);
    EXPECT_EQ(t->stateact, 2521);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 251, "hawthornBeat")) << "the beat sounds on frame 8";
    frames(1);
    EXPECT_EQ(first->hp, 100) << "nothing before frame 10";
    // The 11th update is frame 10 of the blow: the first boar drops to 100 - 5 = 95 and the second
    // keeps 100.
    frames(1);
    EXPECT_EQ(first->hp, 95);
    EXPECT_EQ(second->hp, 100);
    EXPECT_EQ(first->delayKenaHit, 4) << "the hit reaction";
    // The rest of the blow, then the counter runs while idle.
    frames(5);
    EXPECT_EQ(t->state, 0);
    // Once back at idle, the counter has just been reset to the full interval.
    EXPECT_FLOAT_EQ(t->tembakCounter, t->tembakTime);
    EXPECT_EQ(t->stateact, 2511);
    // The counter runs down one per update. After tembakTime - 1 idle updates it is still resting,
    // and within two more the next blow (state 4) has begun.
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
    // Each of these kinds stands in reach, yet after 30 updates it must still have 100 hp.
    for (int kind : {333, 352, 362, 372, 382, 391}) passed.push_back(boarAt(2, inColumn4(20), kind));
    // Column 8 lies outside the Hawthorn's reach; a boar in row 3 is in another row.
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
    // Thirteen updates bring no damage and no beat. The 14th does both: the boar drops to 100 - 7
    // = 93.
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
    // Five hp equals the Hawthorn's attack, so the frame-10 blow leaves it at 0 or below, and the
    // boar takes state 8.
    boar->hp = 5;
    frames(11);
    EXPECT_LE(boar->hp, 0);
    EXPECT_EQ(boar->state, 8);
  });
}

// The picture follows the hit points in thirds of maxhp; at or below the
// last bound it stays at stage 3.
struct StageCase {
  // The boar's maxhp and hp, and the picture stage (1-3) expected for them.
  int maxhp, hp, stage;
};
// With maxhp 30, hp 21 is still stage 1, hp 20 (two thirds) is already stage 2, and hp 10 (one
// third) is stage 3. The rows with maxhp 31 and 32 cover a third that is not a whole number.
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
      // The list and the grid are cleared before each row, so every row starts from one fresh
      // weapon in the same cell.
      trapAnim_List.clear();
      battleWorld.clearGrid();
      auto t = weaponAt(251, 2, 4);
      t->maxhp = c.maxhp;
      t->hp = c.hp;
      // One update is enough to pick the picture from the hp and maxhp just set.
      frames(1);
      // The idle array maps stages 1-3 onto the three idle pictures. The idle code is 2510 +
      // stage, so stage 3 gives 2513.
      const int idle[3] = {t->imageIdle, t->imageIdle2, t->imageIdle3};
      EXPECT_EQ(t->image, idle[c.stage - 1]) << c.maxhp << " " << c.hp;
      EXPECT_EQ(t->stateact, 2510 + c.stage) << c.maxhp << " " << c.hp;
    }
    enemyAnim_List.clear();
    // The weapon left from the last row (maxhp 32, hp 2, stage 3) stays. A boar in reach then
    // makes it act.
    auto t = trapAnim_List.first();
    boarAt(2, inColumn4(20));
    frames(3);
    // Acting follows the same scheme, 2520 + stage. Its frame count starts again at 0, so three
    // updates leave currFrame at 3.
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
    // Boars a and b are both in column 4. Passed is a kind the grass skips, and nextColumn stands
    // just past column 5's x.
    auto a = boarAt(2, inColumn4(20));
    auto b = boarAt(2, inColumn4(40));
    auto passed = boarAt(2, inColumn4(30), 333);
    auto nextColumn = boarAt(2, static_cast<float>(arrColX[5] + 20));
    frames(7);
    EXPECT_EQ(a->hp, 100);
    // The 8th update is frame 7, which hits every boar in the column at once: a and b both drop to
    // 100 - 4 = 96.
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
    // The roller is put in column 5 and state 5 with 2 hp, and its frame is set to 20. The grass's
    // frame-7 hit kills it, and it is left at the grass's own x.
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

TEST(GroundTraps, RattanTrapArmsSnapsOnceAndIsSpent) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("placed under a boar it waits 6 game seconds and its opening", [&] {
    bareField();
    // The Rattan arms by game seconds, not by updates. waktuGame counts down, and each decrement
    // of 1 is one second.
    auto t = weaponAt(261, 2, 4);
    auto boar = boarAt(2, inColumn4(20));
    auto passed = boarAt(2, inColumn4(10), 333);
    // Thirty updates with an unchanged clock still leave it on frame 0.
    frames(30);
    EXPECT_EQ(t->currFrame, 0) << "no game second went by";
    for (int s = 0; s < 5; ++s) {
      waktuGame -= 1;
      frames(10);
      EXPECT_EQ(t->currFrame, 0) << "arming, second " << s + 1;
    }
    // The sixth second ends the arming: loadingCounter reaches 0 and the opening starts on frame
    // 1.
    waktuGame -= 1;
    frames(1);
    EXPECT_EQ(t->loadingCounter, 0);
    EXPECT_EQ(t->currFrame, 1) << "the opening began";
    frames(9);
    EXPECT_FALSE(soundOn(t->sfxkanal1, 261, "rattanOpen"));
    frames(1);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 261, "rattanOpen")) << "on frame 10";
    // The whole opening plays in state 0 and does the boar no harm. Only the update after its last
    // frame switches to the snap (state 4).
    frames(29);
    EXPECT_EQ(t->state, 0) << "the whole opening plays first";
    EXPECT_EQ(boar->hp, 100);
    frames(1);
    EXPECT_EQ(t->state, 4) << "the snap";
    frames(1);
    // The clamp sound starts one update into the snap. The damage of 20 (100 to 80) lands on the
    // snap's frame 3, and only on the boar that is not skipped.
    EXPECT_TRUE(soundOn(t->sfxkanal1, 261, "rattanClamp"));
    frames(1);
    EXPECT_EQ(boar->hp, 100);
    frames(1);
    EXPECT_EQ(boar->hp, 80) << "damage on frame 3";
    EXPECT_EQ(passed->hp, 100);
    // Right after the strike the trap is spent (hp 0, state 7, idle picture). After maxFrameIdle
    // more updates it is out of trapAnim_List.
    frames(1);
    EXPECT_EQ(t->hp, 0);
    EXPECT_EQ(t->state, 7);
    EXPECT_EQ(t->image, t->imageIdle);
    frames(t->maxFrameIdle);
    EXPECT_FALSE(trapAnim_List.contains(t.get())) << "spent and removed";
    EXPECT_EQ(boar->hp, 80) << "one snap only";
  });

  ff::inChild("armed with nothing in its cell it stays open on its last frame", [&] {
    bareField();
    auto t = weaponAt(261, 2, 4);
    // Zeroing loadingCounter skips the arming seconds.
    t->loadingCounter = 0;
    auto ahead = boarAt(2, static_cast<float>(arrColX[5] + 20));
    // With no boar in its cell, 100 updates play the opening and leave it resting on maxFrame - 1
    // in state 0.
    frames(100);
    EXPECT_EQ(t->state, 0);
    EXPECT_EQ(t->currFrame, t->maxFrame - 1);
    EXPECT_EQ(ahead->hp, 100) << "only its own cell";
    // Moving the boar into column 4 and recomputing its column lets the open trap snap within five
    // updates, leaving 100 - 20 = 80.
    ahead->x = inColumn4(20);
    ahead->updateNomorKolom();
    frames(5);
    EXPECT_EQ(ahead->hp, 80);
  });
}

TEST(Walls, OnionStunsBoarsDeepInTheirStep) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("frame 14 is not stunned, frame 15 is; an aiming Arrow Boar at any frame", [&] {
    bareField();
    auto t = weaponAt(287, 2, 4);
    // Early and late differ only in currFrame, 14 against 15. The archer stands in column 5 in
    // state 4 on frame 0. Far (column 7) and the kind-333 boar are both set to frame 20.
    auto early = boarAt(2, inColumn4(20));
    auto late = boarAt(2, inColumn4(30));
    auto archer = boarAt(2, static_cast<float>(arrColX[5] + 10), 313);
    auto far = boarAt(2, static_cast<float>(arrColX[7] + 10));
    auto skater = boarAt(2, inColumn4(40), 333);
    early->currFrame = 14;
    late->currFrame = 15;
    archer->state = 4;
    archer->currFrame = 0;
    far->currFrame = skater->currFrame = 20;
    // One update is enough for the sniff. It sets isSlowOnion on the late boar and the archer
    // only. Its attack of 0 leaves every hp at 100, and it stays on the idle code 2511.
    frames(1);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 287, "onionSniff"));
    EXPECT_EQ(early->isSlowOnion, 0);
    EXPECT_EQ(late->isSlowOnion, 1);
    EXPECT_EQ(archer->isSlowOnion, 1);
    EXPECT_EQ(far->isSlowOnion, 0);
    EXPECT_EQ(skater->isSlowOnion, 0);
    EXPECT_EQ(early->hp, 100) << "it never strikes";
    EXPECT_EQ(t->stateact, 2511);
  });
}

TEST(Walls, RadishHidesFromADivingTrident) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  // Makes a kind-341 boar with state and stateact 11, the dive the radish reacts to.
  auto diver = [](float x) {
    auto b = boarAt(2, x, 341);
    b->state = 11;
    b->stateact = 11;
    return b;
  };

  ff::inChild("goes down, hides, comes back up and never strikes", [&] {
    bareField();
    auto t = weaponAt(271, 2, 4);
    // Column 5 is one column ahead of the radish.
    auto trident = diver(static_cast<float>(arrColX[5] + 20));
    ASSERT_EQ(trident->noKolom, 5);
    // The first update starts the go-down: state 4, code 2521, the action picture and the radish
    // sound.
    frames(1);
    EXPECT_EQ(t->state, 4);
    EXPECT_EQ(t->stateact, 2521);
    EXPECT_EQ(t->image, t->imageAction);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 271, "radish"));
    frames(4);
    EXPECT_EQ(t->stateact, 2524) << "hiding after its 5 go-down frames";
    // Fifteen more updates bring it back up. It plays the same pictures in reverse (isReverseAnim
    // 1), starting from frame 4.
    frames(15);
    EXPECT_EQ(t->stateact, 2521);
    EXPECT_EQ(t->isReverseAnim, 1);
    EXPECT_EQ(t->currFrame, 4);
    // Stopping the channel means the next checks see only a fresh play: no sound on the next
    // update, the sound on the one after.
    sndStopChannel(t->sfxkanal1);
    frames(1);
    EXPECT_FALSE(soundOn(t->sfxkanal1, 271, "radish"));
    frames(1);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 271, "radish")) << "on frame 3 of the way up";
    // Three more updates end the climb, at idle with a full counter. The trident is never struck.
    frames(3);
    EXPECT_EQ(t->state, 0);
    EXPECT_EQ(t->stateact, 2511);
    EXPECT_FLOAT_EQ(t->tembakCounter, t->tembakTime);
    EXPECT_EQ(trident->hp, 100);
  });

  ff::inChild("a damaged radish hides with its stage's pictures", [&] {
    bareField();
    auto t = weaponAt(271, 2, 4);
    // At a third of maxhp the radish is at stage 3. Its codes move from 2521 and 2524 to 2523 and
    // 2526, and the hide picture becomes imageAction6.
    t->hp = t->maxhp / 3;
    diver(static_cast<float>(arrColX[5] + 20));
    frames(1);
    EXPECT_EQ(t->stateact, 2523);
    frames(5);
    EXPECT_EQ(t->stateact, 2526);
    EXPECT_EQ(t->image, t->imageAction6);
  });

  ff::inChild("no hiding for a walking Trident or a dive in its own column", [&] {
    bareField();
    auto t = weaponAt(271, 2, 4);
    // A walking kind-341 boar ahead and a diving one in column 4 itself: neither takes the radish
    // out of state 0 in 20 updates.
    boarAt(2, static_cast<float>(arrColX[5] + 20), 341);
    diver(inColumn4(20));
    frames(20);
    EXPECT_EQ(t->state, 0);
  });
}

TEST(Roller, CoconutRollsThroughWhatItKillsAndBreaksOnASurvivor) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("two weak boars die, a skater walks on, a strong one breaks it", [&] {
    bareField();
    // Placed in column 1, so it rolls right through the boars in columns 3 to 9 of row 2.
    auto t = weaponAt(295, 2, 1);
    const float x0 = t->x;
    auto weak1 = boarAt(2, static_cast<float>(arrColX[3] + 20));
    auto skater = boarAt(2, static_cast<float>(arrColX[4] + 20), 333);
    auto weak2 = boarAt(2, static_cast<float>(arrColX[5] + 20));
    auto strong = boarAt(2, static_cast<float>(arrColX[7] + 20));
    auto beyond = boarAt(2, static_cast<float>(arrColX[9] + 20));
    auto otherRow = boarAt(3, static_cast<float>(arrColX[3] + 20));
    // Five hp dies to the coconut's attack of 50, while 500 survives it, so the strong boar is the
    // one that breaks it.
    for (auto b : {weak1, skater, weak2}) b->hp = 5;
    strong->hp = 500;
    // Each rolling update moves it 12 px and adds 12 to currRotation.
    frames(1);
    EXPECT_FLOAT_EQ(t->x, x0 + 12);
    EXPECT_EQ(t->currRotation, 12);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 295, "coconutRoling"));
    // Steps one update at a time, up to 200, until it is broken (state 7).
    for (int i = 0; i < 200 && t->state != 7; ++i) frames(1);
    ASSERT_EQ(t->state, 7) << "broken";
    EXPECT_EQ(weak1->state, 8);
    EXPECT_EQ(weak2->state, 8);
    // The skater is not killed but turned into kind 334, and the coconut rolls on.
    EXPECT_EQ(skater->tipe, 334) << "off its board";
    // The survivor takes exactly one blow, 500 - 50 = 450. After the break nothing further down
    // the row is touched.
    EXPECT_EQ(strong->hp, 500 - t->att);
    EXPECT_EQ(beyond->hp, 100) << "nothing after the break";
    EXPECT_EQ(otherRow->hp, 100);
    EXPECT_EQ(t->image, t->imageDead);
    EXPECT_EQ(t->currRotation, 0);
    EXPECT_EQ(t->hp, 0);
    // After the break the weapon plays its dead pictures at rotation 0 and leaves the list after
    // maxFrameDead + 1 updates.
    frames(t->maxFrameDead + 1);
    EXPECT_FALSE(trapAnim_List.contains(t.get()));
  });

  ff::inChild("the boar-mania coconut waits for a boar, then rolls slower", [&] {
    bareField();
    auto t = weaponAt(295, 2, 1);
    const float x0 = t->x;
    auto boar = boarAt(2, static_cast<float>(arrColX[4] + 20));
    // Calls update_trap_22_BM directly. With the boar three columns ahead of column 1 it does not
    // move.
    for (int i = 0; i < 20; ++i) t->update_trap_22_BM();
    EXPECT_FLOAT_EQ(t->x, x0) << "no boar within a column";
    boar->x = static_cast<float>(arrColX[2] + 20);
    boar->updateNomorKolom();
    boar->hp = 5;
    // With the boar in column 2, a single update starts the roll at 8 px and 8 rotation per
    // update, against 12 in the normal game.
    t->update_trap_22_BM();
    EXPECT_FLOAT_EQ(t->x, x0 + 8);
    EXPECT_EQ(t->currRotation, 8);
  });
}

// An arrow of a boar standing at x in `row`, aimed at `target`, held at
// `column` (never updated).
std::shared_ptr<TEnemyWeapon> arrowAt(int row, int column, int target) {
  // A kind-313 archer is made only to give the arrow its x and y, and hapus removes it at once.
  auto archer = ff::walker(row, 313, static_cast<float>(arrColX[column] + 20));
  auto s = TEnemyWeapon::Generate(archer->x, archer->y, 10, 313, 1, row, 6, target, 0);
  archer->hapus();
  // Row, column, target and x are then written directly, so the fan sees the arrow exactly where
  // the case puts it.
  s->noBaris = row;
  s->noKolom = column;
  s->noKolomTarget = target;
  s->x = static_cast<float>(arrColX[column] + 10);
  return s;
}

TEST(Fan, TreeFanBlowsAwayShotsAimedAtIt) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("arrows at its cell go while its frame is 0-2", [&] {
    bareField();
    enemyWeapon_List.clear();
    auto t = weaponAt(296, 2, 4);
    // Two arrows are aimed at column 4: one from its own row and one from the row below, one
    // column on. The arrow aimed at column 6 and the arrow two rows away must stay.
    auto atIt = arrowAt(2, 4, 4);
    auto nextRowPast = arrowAt(3, 5, 4);
    auto elsewhere = arrowAt(2, 6, 6);
    auto twoRowsAway = arrowAt(4, 4, 4);
    // One update starts the gust (state 4) and removes only the arrows in its reach that are aimed
    // at its column.
    frames(1);
    EXPECT_EQ(t->state, 4);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 296, "treeFan"));
    EXPECT_FALSE(enemyWeapon_List.contains(atIt.get()));
    EXPECT_FALSE(enemyWeapon_List.contains(nextRowPast.get()));
    EXPECT_TRUE(enemyWeapon_List.contains(elsewhere.get()));
    EXPECT_TRUE(enemyWeapon_List.contains(twoRowsAway.get()));
    // A new arrow made on frame 3 survives both that frame and the end of the gust. The next gust,
    // starting right after idle, takes it.
    frames(2);
    ASSERT_EQ(t->currFrame, 3);
    auto late = arrowAt(2, 4, 4);
    frames(1);
    EXPECT_TRUE(enemyWeapon_List.contains(late.get())) << "frame 3 blows nothing away";
    frames(2);
    EXPECT_TRUE(enemyWeapon_List.contains(late.get()));
    EXPECT_EQ(t->state, 0) << "the gust is over";
    frames(1);
    EXPECT_FALSE(enemyWeapon_List.contains(late.get())) << "the next gust";
  });

  ff::inChild("the catapult-defence fan reaches two rows and two columns", [&] {
    bareField();
    enemyWeapon_List.clear();
    auto t = weaponAt(296, 2, 4);
    auto twoRowsAway = arrowAt(4, 6, 4);
    auto tooFar = arrowAt(2, 7, 4);
    // Calls update_trap_23_AG directly. It reaches the arrow two rows down and two columns ahead,
    // but not the one three columns ahead in its own row.
    t->update_trap_23_AG();
    EXPECT_FALSE(enemyWeapon_List.contains(twoRowsAway.get()));
    EXPECT_TRUE(enemyWeapon_List.contains(tooFar.get()));
  });
}

TEST(Eater, BungaPemangsaEatsChewsSwallowsOrRests) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("a boar it kills is eaten at once, then it chews and swallows", [&] {
    bareField();
    auto t = weaponAt(282, 2, 4);
    // The boar stands in column 6, two columns ahead of the flower.
    auto boar = boarAt(2, static_cast<float>(arrColX[6] + 20));
    // Its hp equals the flower's attack, so the bite kills it.
    boar->hp = t->att;
    frames(9);
    EXPECT_EQ(t->state, 4);
    EXPECT_EQ(t->image, t->imageAction);
    EXPECT_TRUE(enemyAnim_List.contains(boar.get()));
    frames(1);
    // The killed boar is taken out of enemyAnim_List on the update that plays frame 9.
    EXPECT_FALSE(enemyAnim_List.contains(boar.get())) << "eaten on frame 9";
    EXPECT_TRUE(soundOn(t->sfxkanal1, 282, "predatorFlowerEat"));
    // The rest of the action plays first. Then it chews (state 5, imageAction2) with a full
    // counter.
    frames(t->maxFrameAction - 10);
    EXPECT_EQ(t->state, 4);
    frames(1);
    EXPECT_EQ(t->state, 5) << "chewing";
    EXPECT_EQ(t->image, t->imageAction2);
    EXPECT_FLOAT_EQ(t->tembakCounter, t->tembakTime);
    // Chewing lasts tembakTime updates. Swallowing (state 6) then takes maxFrameAction3 updates
    // before idle.
    frames(static_cast<int>(t->tembakTime) - 1);
    EXPECT_EQ(t->state, 5);
    frames(1);
    EXPECT_EQ(t->state, 6) << "swallowing";
    EXPECT_TRUE(soundOn(t->sfxkanal1, 282, "predatorFlowerSwallow"));
    frames(t->maxFrameAction3);
    EXPECT_EQ(t->state, 0);
  });

  // The rest after a bite that did not kill.
  struct RestCase {
    // Boar kind, the rest in updates after the bite, the isTembakDepan value during the bite, and
    // whether the bite hurts.
    int kind, rest, flag;
    bool hurt;
  };
  // Kinds 352 and 393 are not hurt and rest 30 updates. Kind 311 is hurt, sets the flag, and rests
  // 300.
  constexpr RestCase kRests[] = {{352, 30, 0, false}, {393, 30, 0, false}, {311, 300, 1, true}};
  for (const auto& c : kRests)
    ff::inChild("a failed bite on " + std::to_string(c.kind), [&] {
      bareField();
      auto t = weaponAt(282, 2, 4);
      auto boar = boarAt(2, inColumn4(20), c.kind);
      // A thousand hp ensures no bite kills, so each case ends in a rest rather than a chew.
      boar->hp = 1000;
      frames(10);
      EXPECT_EQ(boar->hp < 1000, c.hurt);
      EXPECT_EQ(t->isTembakDepan, c.flag);
      // During the bite the counter reads -1. When the action ends, the rest is written into it
      // and the flag is cleared.
      EXPECT_FLOAT_EQ(t->tembakCounter, -1);
      frames(t->maxFrameAction - 10);
      EXPECT_EQ(t->state, 4);
      frames(1);
      EXPECT_EQ(t->state, 0);
      EXPECT_FLOAT_EQ(t->tembakCounter, static_cast<float>(c.rest));
      EXPECT_EQ(t->isTembakDepan, 0) << "cleared with the rest";
      // After rest - 1 idle updates it still rests, and the next update starts the next bite.
      frames(c.rest - 1);
      EXPECT_EQ(t->state, 0) << "resting";
      frames(1);
      EXPECT_EQ(t->state, 4) << "it bites again";
    });
}

TEST(ArmourStripper, TreeConvolutionTakesArmourOnce) {
  Harness h;
  h.toMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  writeWallFiles(h);

  ff::inChild("a Shield Boar three columns ahead loses its shield on frame 8", [&] {
    bareField();
    auto t = weaponAt(293, 2, 4);
    // A kind-322 boar in column 7, three columns ahead of the weapon in column 4.
    auto boar = boarAt(2, static_cast<float>(arrColX[7] + 20), 322);
    ASSERT_EQ(boar->noKolom, 7);
    // The boar's accessory picture is kept to compare with the one the weapon takes.
    const int shield = boar->imageAcc;
    // The first update starts state 6 with imageAction3. The boar stays kind 322 through eight
    // updates.
    frames(1);
    EXPECT_EQ(t->state, 6);
    EXPECT_EQ(t->image, t->imageAction3);
    frames(7);
    EXPECT_EQ(boar->tipe, 322);
    // On the 9th update the boar becomes kind 323 and keeps state 1. The weapon now holds the
    // taken kind, its picture, and a draw spot at (x + 5, y - 31).
    frames(1);
    EXPECT_EQ(boar->tipe, 323) << "its plain form";
    EXPECT_EQ(boar->state, 1) << "keeping its state";
    EXPECT_EQ(t->tipeAccMusuh, 322);
    EXPECT_EQ(t->imageAccMusuh, shield);
    EXPECT_FLOAT_EQ(t->xAccMusuh, t->x + 5);
    EXPECT_FLOAT_EQ(t->yAccMusuh, t->y - 31);
    EXPECT_FLOAT_EQ(t->tembakCounter, t->tembakTime);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 293, "convolutionAttack"));
    // The rest of the action ends at idle, with the accessory still held.
    frames(t->maxFrameAction3 - 9 + 1);
    EXPECT_EQ(t->state, 0);
    EXPECT_EQ(t->tipeAccMusuh, 322) << "held while it rests";
    // Steps one update at a time, up to 200, until the held accessory is dropped. By then the
    // counter is at or below 0 and the disappear sound plays.
    for (int i = 0; i < 200 && t->tipeAccMusuh != 0; ++i) frames(1);
    EXPECT_EQ(t->tipeAccMusuh, 0);
    EXPECT_LE(t->tembakCounter, 0);
    EXPECT_TRUE(soundOn(t->sfxkanal1, 293, "convolutionDisappear"));
    frames(20);
    EXPECT_EQ(t->state, 0) << "the plain form is no target";
  });

  ff::inChild("reaches: the row above, the row below", [&] {
    bareField();
    auto t = weaponAt(293, 2, 4);
    // Kind 389 in row 1, column 4 sends it to state 25. After everything is cleared, kind 379 in
    // row 3, column 6 sends a fresh one to state 29.
    boarAt(1, inColumn4(20), 389);
    frames(1);
    EXPECT_EQ(t->state, 25);
    trapAnim_List.clear();
    battleWorld.clearGrid();
    enemyAnim_List.clear();
    auto below = weaponAt(293, 2, 4);
    boarAt(3, static_cast<float>(arrColX[6] + 20), 379);
    frames(1);
    EXPECT_EQ(below->state, 29);
  });

  ff::inChild("a Car Boar is marked stalling and passed over while it stalls", [&] {
    bareField();
    auto t = weaponAt(293, 2, 4);
    // A kind-393 boar in column 5.
    auto car = boarAt(2, static_cast<float>(arrColX[5] + 20), 393);
    // Eight updates set isNabrak to 1 but keep tipe at 393. The weapon holds kind 393, drawn at (x
    // + 10, y - 35).
    frames(8);
    EXPECT_EQ(car->isNabrak, 1);
    EXPECT_EQ(car->tipe, 393);
    EXPECT_EQ(t->tipeAccMusuh, 393);
    EXPECT_FLOAT_EQ(t->xAccMusuh, t->x + 10);
    EXPECT_FLOAT_EQ(t->yAccMusuh, t->y - 35);
    // Even after the hold ends, a car with isNabrak 1 keeps the weapon idle. Clearing the flag
    // lets the next update start a new action (state 4).
    for (int i = 0; i < 200 && t->tipeAccMusuh != 0; ++i) frames(1);
    frames(10);
    EXPECT_EQ(t->state, 0) << "stalling";
    car->isNabrak = 0;
    frames(1);
    EXPECT_EQ(t->state, 4) << "driving on it is taken again";
  });
}

}  // namespace wall_plants_test
