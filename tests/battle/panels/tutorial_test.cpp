// The tutorial on the headless harness: the gate's answers, each script
// played on the real loop (the widgets' gate calls and the game's events as
// they report them), the clock standing while a step waits, and a profile
// that still holds a step from elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/extra_games.h"
#include "battle/control/hud.h"
#include "battle/control/farm_tools.h"
#include "battle/control/item_drops.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_timer.h"
#include "battle/control/powers.h"
#include "battle/control/world.h"
#include "battle/level_fixture.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "shell/asset_slots.h"
#include "shell/farmer.h"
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

// The level entered afresh, its fight running, its script at step 1.
void tutorFreshLevel(const LevelAt& at) {
  ff::enterLevel(at);
  ff::startFight();
  isLoadLevel = 0;
  startTutor();
}

// The script shows step s as if the step before had just passed.
void tutorAtStep(int s) {
  tutorStep = s - 1;
  isTutorActive = 1;
  isTutorNext = 0;
  nextTutorStep();
}

// What shows of a picture (alpha at least half), in its own pixels: a hint
// may keep see-through room in its frame, and only what shows must be on the
// screen.
struct Shown {
  float x0, y0, x1, y1;
};
Shown shownPart(int image) {
  const int w = imgWidth(image), h = imgHeight(image);
  Shown s{static_cast<float>(w), static_cast<float>(h), 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((imgPixel(image, 0, x, y) & 0xffu) >= 128) {
        s.x0 = std::min(s.x0, static_cast<float>(x));
        s.y0 = std::min(s.y0, static_cast<float>(y));
        s.x1 = std::max(s.x1, static_cast<float>(x + 1));
        s.y1 = std::max(s.y1, static_cast<float>(y + 1));
      }
  return s;
}

bool tutorHintDrawn(const std::string& stem) {
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.path.find(stem) != std::string::npos) return true;
  return false;
}

std::shared_ptr<TPlantAnim> tutorCropAt(int row, int column) {
  for (auto p : plantAnim_List)
    if (p->noBaris == row && p->noKolom == column) return p;
  return nullptr;
}

// The clock moves over `frames` frames.
bool tutorClockRuns(Harness& h, int frames = 60) {
  const float before = waktuGame;
  EXPECT_TRUE(h.step(frames));
  return waktuGame != before;
}

}  // namespace

TEST(TutorialGate, AnswersByLevelStepAndArrow) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    const char* name;
    LevelAt at;
    int step;
    int teaser;          // cutScene.isAdaTeaser
    int arrowShown;      // -1: as the step leaves it
    int column, row, code;
    int answer, stepAfter;
  } cases[] = {
      {"1-1 step 1: seed bag 411 taken", {MODE_BATTLE, 1, 1}, 1, 0, -1, -1, -1, 411, 1, 2},
      {"1-1 step 1: another bag refused", {MODE_BATTLE, 1, 1}, 1, 0, -1, -1, -1, 421, 0, 1},
      {"1-1 step 1: the bag on a cell refused", {MODE_BATTLE, 1, 1}, 1, 0, -1, 0, 0, 411, 0, 1},
      {"1-1 step 1: anything while the teaser is up", {MODE_BATTLE, 1, 1}, 1, 1, -1, -1, -1, 421, 1, 1},
      {"1-1 step 1: anything while the arrow is hidden", {MODE_BATTLE, 1, 1}, 1, 0, 0, 2, 3, 421, 1, 1},
      {"1-1 step 2: planted at (0, 0)", {MODE_BATTLE, 1, 1}, 2, 0, -1, 0, 0, 411, 1, 3},
      {"1-1 step 2: planted at (0, 1)", {MODE_BATTLE, 1, 1}, 2, 0, -1, 0, 1, 411, 0, 2},
      {"1-1 step 9: the countdown", {MODE_BATTLE, 1, 1}, 9, 0, -1, -1, -1, 0, 1, 10},
      {"1-1 step 9: any click off the field", {MODE_BATTLE, 1, 1}, 9, 0, -1, -1, -1, 521, 1, 10},
      {"1-1 step 9: a cell is no such click", {MODE_BATTLE, 1, 1}, 9, 0, -1, 1, 1, 111, 0, 9},
      {"1-2 step 3: weapon bag 511", {MODE_BATTLE, 1, 2}, 3, 0, -1, -1, -1, 511, 1, 4},
      {"1-2 step 3: seed bag refused", {MODE_BATTLE, 1, 2}, 3, 0, -1, -1, -1, 411, 0, 3},
      {"1-3 step 3: the hint is off, all refused", {MODE_BATTLE, 1, 3}, 3, 0, -1, -1, -1, 711, 0, 3},
      {"1-3 step 6: the net on row 3", {MODE_BATTLE, 1, 3}, 6, 0, -1, -1, 3, 321, 1, 7},
      {"2-1 step 1: a bag refused", {MODE_BATTLE, 2, 1}, 1, 0, -1, -1, -1, 411, 0, 1},
      {"2-1 step 1: the hint clicked", {MODE_BATTLE, 2, 1}, 1, 0, -1, -1, -1, TUTOR_HINT_CLICK, 1, 2},
      {"extra 10 step 1: the wrong chest", {MODE_EXTRAGAMES, 1, 1, 10}, 1, 0, -1, 9, 0, 690, 0, 1},
      {"extra 10 step 1: chest (10, 0)", {MODE_EXTRAGAMES, 1, 1, 10}, 1, 0, -1, 10, 0, 690, 1, 2},
      {"a level without a script, no step", {MODE_BATTLE, 1, 4}, 1, 0, -1, -1, -1, 411, 1, 1},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      ff::enterLevel(c.at);
      ff::startFight();
      if (c.at.season == 1 && c.at.level == 4) {
        isLoadLevel = 0;
        startTutor();
      } else {
        tutorAtStep(c.step);
      }
      cutScene.isAdaTeaser = c.teaser;
      if (c.arrowShown >= 0) tutor_AnimPanah.isDraw = c.arrowShown;
      EXPECT_EQ(isTutorActionAllowed(c.column, c.row, c.code), c.answer);
      EXPECT_EQ(tutorStep, c.stepAfter);
    });
  }
}

TEST(TutorialScripts, StoryOneOnePlayedThrough) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  tutorFreshLevel({MODE_BATTLE, 1, 1});
  ASSERT_EQ(tutorStep, 1);
  EXPECT_EQ(tutorStepCount, 12);
  EXPECT_EQ(isTutorActive, 1);
  ASSERT_TRUE(h.step());
  EXPECT_TRUE(tutorHintDrawn("tutorText_1_1a"));
  EXPECT_FALSE(tutorClockRuns(h)) << "the clock stands while step 1 waits";

  // The bag's ready event is no action: only taking the bag passes.
  triggerTutorStep(-1, -1, 411);
  EXPECT_EQ(tutorStep, 1);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 421), 0);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 1);
  ASSERT_EQ(tutorStep, 2);
  EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 1);
  EXPECT_EQ(tutor_AddOn.isDrawPlantingMark, 1);
  EXPECT_EQ(isTutorActionAllowed(1, 0, 411), 0);
  EXPECT_EQ(isTutorActionAllowed(0, 0, 411), 1);
  TPlantAnim::Generate(0, 0, 411, 1);

  // Step 3 hides: the clock runs and the crop grows until it needs water.
  ASSERT_EQ(tutorStep, 3);
  EXPECT_EQ(isTutorActive, 0);
  EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 0);
  EXPECT_EQ(tutor_AnimPanah.image, 0) << "no picture for a hidden step: the released one is not kept";
  EXPECT_EQ(assetSlotValue("tutorText"), 0);
  EXPECT_TRUE(tutorClockRuns(h, 40));
  ASSERT_GE(h.runUntil([] { return tutorStep == 4; }, 6000), 0);
  EXPECT_FALSE(tutorClockRuns(h, 10));
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 671), 1);
  ASSERT_EQ(tutorStep, 5);
  EXPECT_EQ(isTutorActionAllowed(0, 0, 671), 0) << "on the crop the gate is asked about the crop";
  EXPECT_EQ(isTutorActionAllowed(0, 0, 111), 1);
  auto crop = tutorCropAt(0, 0);
  ASSERT_TRUE(crop);
  crop->changeState(3);

  ASSERT_EQ(tutorStep, 6);
  EXPECT_TRUE(tutorClockRuns(h, 40));
  ASSERT_GE(h.runUntil([] { return tutorStep == 7; }, 6000), 0);
  EXPECT_EQ(isTutorActionAllowed(0, 0, 111), 1);
  crop->changeState(4);

  // Step 8: the harvest money arrives with its value, then step 9.
  ASSERT_EQ(tutorStep, 8);
  EXPECT_EQ(isTutorActive, 1);
  EXPECT_EQ(moneyLevel, 0) << "paid when the value reaches the counter";
  ASSERT_GE(h.runUntil([] { return tutorStep == 9; }, 400), 0);
  EXPECT_GT(moneyLevel, 0);
  int frames = h.runUntil([] { return tutorStep == 10; }, 200);
  EXPECT_GE(frames, 58);
  EXPECT_LE(frames, 62);
  EXPECT_EQ(isTutorActive, 0);

  // The small star's spin reports step 10's event; step 11 waits 120 frames.
  timerGame.setSmallStarSpinAnim();
  ASSERT_GE(h.runUntil([] { return tutorStep == 11; }, 200), 0);
  frames = h.runUntil([] { return tutorStep == 12; }, 300);
  EXPECT_GE(frames, 118);
  EXPECT_LE(frames, 122);

  // Step 12 holds the clock until the next harvest money arrives.
  EXPECT_EQ(isTutorActive, 1);
  EXPECT_FALSE(tutorClockRuns(h, 10));
  auto second = TPlantAnim::Generate(2, 1, 411, 1);
  second->state = 4;
  second->currFrame = 22;
  second->maxFrame = 30;
  second->growCounter = 0;
  second->currFrameKilau2 = second->maxFrameKilau2 - 1;
  second->changeState(4);
  ASSERT_GE(h.runUntil([] { return tutorStep == 13; }, 400), 0);
  EXPECT_EQ(isTutorActive, 0);
  EXPECT_TRUE(tutorClockRuns(h, 40));
}

TEST(TutorialScripts, StoryOneTwoRemindsBesideTheSeedBag) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::inChild("without the guide button", [&] {
    ff::enterLevel({MODE_BATTLE, 1, 2});
    isGuideEnabled = 0;
    ff::startFight();
    isLoadLevel = 0;
    startTutor();
    EXPECT_EQ(tutorStep, 2);
    EXPECT_EQ(isTutorActive, 0);
    int frames = h.runUntil([] { return tutor_AnimPanah.isDrawTutor2 == 1; }, 300);
    EXPECT_GE(frames, 99);
    EXPECT_LE(frames, 101);
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(tutorHintDrawn("tutorText_1_2d"));
    std::shared_ptr<TBagPlant> bag;
    for (auto b : bagPlant_List)
      if (b->tipe == 411) bag = b;
    ASSERT_TRUE(bag);
    // At the bag, moved down only as far as the reminder must to stay whole
    // on the screen (the bags stand at its top).
    EXPECT_EQ(tutor_AnimPanah.xTutor2, bag->x);
    const int reminder = tutor_AnimPanah.imageTutor2;
    EXPECT_EQ(tutor_AnimPanah.yTutor2, std::max(bag->y, imgHandleY(reminder) - shownPart(reminder).y0));
    frames = h.runUntil([] { return tutor_AnimPanah.isDrawTutor2 == 0; }, 200);
    EXPECT_GE(frames, 57);
    EXPECT_LE(frames, 60);

    // Step 2 goes on with a harvest once the level money reaches 100.
    moneyLevel = 50;
    triggerTutorStep(-1, -1, 111);
    EXPECT_EQ(tutorStep, 2);
    moneyLevel = 120;
    triggerTutorStep(-1, -1, 111);
    EXPECT_EQ(tutorStep, 3);
    EXPECT_EQ(isTutorActive, 1);
    EXPECT_EQ(isTutorActionAllowed(-1, -1, 511), 1);
    EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 1) << "the defend area";
    EXPECT_EQ(isTutorActionAllowed(3, 2, 511), 1);
    EXPECT_EQ(tutorStep, 5);
    EXPECT_EQ(isTutorActive, 0);
    EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 0);
  });
  ff::inChild("a seed bag ready again reminds; planting ends it", [&] {
    ff::enterLevel({MODE_BATTLE, 1, 2});
    isGuideEnabled = 0;
    ff::startFight();
    isLoadLevel = 0;
    startTutor();
    ASSERT_TRUE(h.step(200));
    ASSERT_EQ(tutor_AnimPanah.counterTampilTutor2, 0);
    std::shared_ptr<TBagPlant> bag;
    for (auto b : bagPlant_List)
      if (b->tipe == 411) bag = b;
    ASSERT_TRUE(bag);
    setIsDrawBagPlant(1);
    bag->goLoading();
    ASSERT_GE(h.runUntil([&] { return bag->isAvaiable == 1; }, 4000), 0);
    EXPECT_GE(tutor_AnimPanah.counterTampilTutor2, 98);
    TPlantAnim::Generate(2, 0, 411, bag->noUrut);
    EXPECT_EQ(tutor_AnimPanah.counterTampilTutor2, 0);
    ASSERT_TRUE(h.step(120));
    EXPECT_EQ(tutor_AnimPanah.isDrawTutor2, 0);
  });
  ff::inChild("with the guide button", [&] {
    ff::enterLevel({MODE_BATTLE, 1, 2});
    isGuideEnabled = 1;
    ff::startFight();
    isLoadLevel = 0;
    startTutor();
    EXPECT_EQ(tutorStep, 1);
    EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 0);
    EXPECT_EQ(isTutorActionAllowed(-1, -1, 2506), 1);
    EXPECT_EQ(tutorStep, 2);
    EXPECT_EQ(tutor_AnimPanah.counterTampilTutor2, 0) << "the book's close starts the reminder";
    ASSERT_TRUE(h.step(150));
    EXPECT_EQ(tutor_AnimPanah.isDrawTutor2, 0);
  });
}

// A player who builds ahead of the script: on 1-2 the weapon goes onto the
// cell step 4 points at while step 2 is hidden; step 4 then finds it done
// and the level's clock runs on, by the player's own clicks throughout.
TEST(TutorialScripts, StoryOneTwoStepFourTakesTheWeaponAlreadyOnItsCell) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  h.writeFile("setting/plant/Star Fruit.txt",
              "Waktu Loading Bibit (detik)\n1\nHarga Jual\n100\nWaktu Tumbuh (detik)\n3\nWaktu Panen Ulang (detik)\n0\n");
  ff::enterLevel({MODE_BATTLE, 1, 2});
  isGuideEnabled = 0;
  ff::startFight();
  isLoadLevel = 0;
  startTutor();
  ASSERT_EQ(tutorStep, 2);
  ASSERT_EQ(isTutorActive, 0);
  setIsDrawBagPlant(1);
  moneyLevel = 200;
  auto click = [&](float x, float y) {
    hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y));
    ASSERT_TRUE(h.step(2));
    hl::mouseMoveAt(hl::frame() + 1, 1, 1);
    ASSERT_TRUE(h.step());
  };
  auto cellX = [](int column) { return static_cast<float>(arrColX[column] + arrColX[column + 1]) / 2 + 20; };
  auto cellY = [](int row) { return static_cast<float>(arrRowY[row] + arrRowY[row + 1]) / 2 + 4; };
  std::shared_ptr<TBagTrap> weaponBag;
  for (auto b : bagTrap_List)
    if (b->tipe == 511) weaponBag = b;
  std::shared_ptr<TBagPlant> seedBag;
  for (auto b : bagPlant_List)
    if (b->tipe == 411) seedBag = b;
  ASSERT_TRUE(weaponBag && seedBag);

  // Step 2 is hidden: the weapon goes where step 4 will point.
  ASSERT_GE(h.runUntil([&] { return weaponBag->isAvaiable == 1 && seedBag->isAvaiable == 1; }, 19 * 30), 0);
  click(weaponBag->x, weaponBag->y);
  ASSERT_EQ(farmerAnim.tipeBag, 511);
  click(cellX(3), cellY(2));
  ASSERT_EQ(trapAnim_List.count(), 1);
  EXPECT_EQ(trapAnim_List.first()->noBaris, 2);
  EXPECT_EQ(trapAnim_List.first()->noKolom, 3);

  // A harvest with the money past 100 brings step 3.
  click(seedBag->x, seedBag->y);
  click(cellX(0), cellY(1));
  auto crop = tutorCropAt(1, 0);
  ASSERT_TRUE(crop);
  ASSERT_GE(h.runUntil([&] { return crop->state == 1; }, 19 * 6), 0);
  click(btnWaterCan.x, btnWaterCan.y);
  click(cellX(0), cellY(1));
  ASSERT_GE(h.runUntil([&] { return crop->state == 4 && crop->currFrameKilau2 >= crop->maxFrameKilau2 - 1; },
                       19 * 12), 0);
  hl::mouseMoveAt(hl::frame() + 1, static_cast<int>(cellX(0)), static_cast<int>(cellY(1)));
  ASSERT_TRUE(h.step(2));
  ASSERT_EQ(tutorStep, 3);

  // Step 3 holds the clock its bag recharges in: the bag is ready for it.
  // Taking it is step 3; step 4's cell is already held, so it is met.
  EXPECT_EQ(weaponBag->isAvaiable, 1);
  click(weaponBag->x, weaponBag->y);
  EXPECT_EQ(tutorStep, 5);
  EXPECT_EQ(isTutorActive, 0);
  EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 0);
  EXPECT_TRUE(tutorClockRuns(h, 40));
}

TEST(TutorialScripts, StoryOneThreeNetAndCleanUp) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  tutorFreshLevel({MODE_BATTLE, 1, 3});
  ASSERT_EQ(tutorStep, 1);
  EXPECT_EQ(animTextPlay.isPlaying, 0) << "the start texts wait for the script";
  // The boar with the net dies at once and leaves its drop.
  ASSERT_GE(h.runUntil([] { return tutorStep == 2; }, 300), 0);
  std::shared_ptr<TItemDrop> drop;
  for (auto d : itemDrop_List)
    if (d->tipe == 711) drop = d;
  ASSERT_TRUE(drop);
  EXPECT_EQ(tutor_AnimPanah.x, drop->x);
  EXPECT_EQ(tutor_AnimPanah.y, drop->y - 20);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 0);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 711), 1);
  drop->playAnim = 1;
  EXPECT_EQ(tutorStep, 3);
  ASSERT_GE(h.runUntil([] { return tutorStep == 4; }, 300), 0) << "delivered";

  // A boar in row 3 walks into the first columns and stands.
  ASSERT_GE(h.runUntil([] { return tutorStep == 5; }, 3000), 0);
  std::shared_ptr<TEnemyAnim> boar;
  for (auto e : enemyAnim_List)
    if (e->noBaris == 3 && e->tipe == 321) boar = e;
  ASSERT_TRUE(boar);
  EXPECT_EQ(boar->delayFrozenCounterTomato, 1000);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 711), 1);
  EXPECT_EQ(isTutorActionAllowed(-1, 2, 321), 0);
  EXPECT_EQ(isTutorActionAllowed(-1, 3, 321), 1);
  ASSERT_EQ(tutorStep, 7);
  TPowerAnim::Generate(boar->x, boar->y, 3, boar->noKolom, 711, 1, 0);

  // The net's end clears the field for the real fight.
  ASSERT_GE(h.runUntil([] { return tutorStep >= 9; }, 3000), 0);
  EXPECT_EQ(tutorStep, 9);
  EXPECT_EQ(isTutorActive, 0);
  EXPECT_EQ(totalEnemyKilled, 0);
  EXPECT_FALSE(enemyAnim_List.contains(boar.get())) << "the tutorial's boar is gone";
  for (auto e : enemyAnim_List) EXPECT_EQ(e->state, 0) << "only the waves' boars wait";
  EXPECT_GT(totalEnemyLeft, 0) << "the waves are read";
  EXPECT_GT(waktuGame, 0) << "the \"TIME\" clock";
  EXPECT_EQ(animTextPlay.isPlaying, 1) << "ready/go now";
}

TEST(TutorialScripts, StoryOneSevenFreeFieldAndShovel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel({MODE_BATTLE, 1, 7});
  ff::startFight();
  moneyLevel = 75;
  isLoadLevel = 0;
  startTutor();
  ASSERT_EQ(tutorStep, 1);
  EXPECT_EQ(moneyLevel, 75) << "the prepared field is free";
  auto crop = tutorCropAt(1, 1);
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->state, 4);
  bool weapon = false;
  for (auto t : trapAnim_List) weapon |= t->noBaris == 3 && t->noKolom == 4 && t->tipe == 211;
  EXPECT_TRUE(weapon);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 661), 1);
  EXPECT_EQ(isTutorActionAllowed(4, 3, 211), 0);
  EXPECT_EQ(isTutorActionAllowed(1, 1, 111), 1);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 661), 1);
  EXPECT_EQ(isTutorActionAllowed(1, 1, 111), 0);
  EXPECT_EQ(isTutorActionAllowed(4, 3, 211), 1);
  EXPECT_EQ(tutorStep, 5);
  EXPECT_EQ(isTutorActive, 0);
  EXPECT_EQ(animTextPlay.isPlaying, 1);
}

TEST(TutorialScripts, SeasonStartWaitsForTheHintClick) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  tutorFreshLevel({MODE_BATTLE, 2, 1});
  ASSERT_EQ(tutorStep, 1);
  ASSERT_TRUE(h.step());
  EXPECT_TRUE(tutorHintDrawn("tutorText_2_1a"));
  EXPECT_FALSE(tutorClockRuns(h, 30));
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 0);
  // A click on the picture itself (its handle at the middle of its top edge).
  const TTutorAnimPanah& p = tutor_AnimPanah;
  const int cx = static_cast<int>(p.x), cy = static_cast<int>(p.y) + imgHeight(p.image) / 2;
  hl::mouseMoveAt(hl::frame() + 1, cx, cy);
  hl::clickAt(hl::frame() + 2, cx, cy);
  ASSERT_GE(h.runUntil([] { return tutorStep == 2; }, 10), 0);
  EXPECT_EQ(isTutorActive, 0);
  EXPECT_TRUE(tutorClockRuns(h, 30));
}

namespace {

// Every hint of 1-1 and 1-2 whole on the screen in a layout: a hint whose
// target lies near an edge (the timer's star, the seed bags) moves in, so
// that all that shows of it is on the screen.
void checkHintsOnScreen(bool wide) {
  Harness h;
  if (wide) {
    hl::setDesktop(1920, 1080);
    hl::setModes({{1360, 768}});
  }
  ff::toMainMenuWithProfile(h);
  ASSERT_EQ(isWideScreen, wide ? 1 : 0);
  const struct {
    int level, step;
    const char* stem;
  } cases[] = {
      {1, 1, "tutorText_1_1a"}, {1, 2, "tutorText_1_1b"}, {1, 4, "tutorText_1_1c"}, {1, 5, "tutorText_1_1d"},
      {1, 7, "tutorText_1_1e"}, {1, 9, "tutorText_1_1f"}, {1, 11, "tutorText_1_1g"}, {2, 1, "tutorText_1_2a"},
      {2, 3, "tutorText_1_2b"}, {2, 4, "tutorText_1_2c"},
  };
  for (const auto& c : cases) {
    ff::inChild(c.stem, [&] {
      ff::enterLevel({MODE_BATTLE, 1, c.level});
      isGuideEnabled = 1;
      ff::startFight();
      isLoadLevel = 0;
      startTutor();
      tutorAtStep(c.step);
      ASSERT_TRUE(h.step());
      int drawn = 0;
      for (const auto& d : hl::lastFlipped()) {
        if (d.kind != hl::Draw::Image || d.path.find(c.stem) == std::string::npos) continue;
        ++drawn;
        const Shown o = shownPart(d.image);
        const float left = d.x - imgHandleX(d.image), top = d.y - imgHandleY(d.image);
        EXPECT_GE(left + o.x0, 0.0f);
        EXPECT_GE(top + o.y0, 0.0f);
        EXPECT_LE(left + o.x1, static_cast<float>(gfxScreenWidth()));
        EXPECT_LE(top + o.y1, static_cast<float>(gfxScreenHeight()));
      }
      EXPECT_EQ(drawn, 1) << "the hint was not drawn once";
    });
  }
}

}  // namespace

TEST(TutorialHints, StayWholeOnTheNarrowScreen) { checkHintsOnScreen(false); }
TEST(TutorialHints, StayWholeOnTheWideScreen) { checkHintsOnScreen(true); }

TEST(TutorialScripts, StoryFiveFivePotThenSeed) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  tutorFreshLevel({MODE_BATTLE, 5, 5});
  ASSERT_EQ(tutorStep, 1);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 482), 0);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 687), 1);
  EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 1);
  EXPECT_EQ(isTutorActionAllowed(0, 0, 687), 1);
  EXPECT_EQ(tutor_AddOn.isDrawPlantingArea, 0);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 482), 1);
  EXPECT_EQ(isTutorActionAllowed(0, 1, 482), 0);
  EXPECT_EQ(isTutorActionAllowed(0, 0, 482), 1);
  EXPECT_EQ(tutorStep, 5);
  EXPECT_EQ(isTutorActive, 0);
}

TEST(TutorialScripts, ExtraGames) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::inChild("extra 1: the strip once, then the lever", [&] {
    tutorFreshLevel({MODE_EXTRAGAMES, 1, 1, 1});
    ASSERT_EQ(tutorStep, 1);
    EXPECT_EQ(isTutorActive, 0);
    moneyLevel = 60;
    triggerTutorStep(0, 0, 111);
    EXPECT_EQ(tutorStep, 1);
    moneyLevel = 100;
    triggerTutorStep(0, 0, 111);
    ASSERT_EQ(tutorStep, 2);
    EXPECT_EQ(tutor_AnimPanah.isDrawBag, 1);
    EXPECT_EQ(tutor_AnimPanah.maxFrameBag, 14);
    int frames = h.runUntil([] { return tutorStep == 3; }, 40);
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 14);
    EXPECT_EQ(tutor_AnimPanah.isDrawBag, 0);
    EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 0);
    EXPECT_EQ(isTutorActionAllowed(-1, -1, 2506), 1);
    EXPECT_EQ(tutorStep, 4);
    EXPECT_EQ(isTutorActive, 0);
  });
  ff::inChild("extra 3: the boar stands at column 9 for the hammer", [&] {
    tutorFreshLevel({MODE_EXTRAGAMES, 1, 1, 3});
    ASSERT_EQ(tutorStep, 1);
    std::shared_ptr<TEnemyAnim> boar;
    for (auto e : enemyAnim_List)
      if (e->tipe == 326) boar = e;
    ASSERT_TRUE(boar);
    EXPECT_LE(boar->hp, 10) << "one blow of the hammer must end it";
    ASSERT_GE(h.runUntil([] { return tutorStep == 2; }, 3000), 0);
    EXPECT_EQ(boar->noKolom, 9);
    EXPECT_EQ(boar->delayFrozenCounterTomato, 1000);
    EXPECT_EQ(isTutorActionAllowed(-1, 1, 326), 0);
    EXPECT_EQ(isTutorActionAllowed(-1, 0, 326), 1);
    EXPECT_EQ(tutorStep, 3);
    EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 0) << "every action waits for the blow";
    boar->hapus();
    EXPECT_EQ(tutorStep, 5);
    EXPECT_EQ(isTutorActive, 0);
    EXPECT_EQ(totalEnemyKilled, 0);
    EXPECT_EQ(animTextPlay.isPlaying, 1);
    EXPECT_EQ(animTextPlay.ready.image, imageTextExtra);
    EXPECT_EQ(animTextPlay.go.image, imageTextGames);
  });
}

TEST(TutorialState, AStepLeftInTheProfileFreezesNoOtherLevel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  isTutorActive = 1;
  tutorStep = 3;
  saveDataPlayer();
  ASSERT_EQ(ff::testerProfileField(h, 58, 1), "1");
  for (LevelAt at : {LevelAt{MODE_EXTRAGAMES, 1, 1, 2}, LevelAt{MODE_NIGHTMARE, 1, 1}}) {
    ff::inChild(ff::describe(at), [&] {
      openProfile();
      ASSERT_EQ(isTutorActive, 1);
      ff::enterLevel(at);
      EXPECT_EQ(isTutorActive, 0);
      EXPECT_EQ(tutor_AnimPanah.isDraw, 0);
      EXPECT_EQ(tutor_AnimPanah.delayMuncul, -25);
      // The opening over, the fight runs (the tutorial state as the set-up left it).
      isBattleStop = isBattlePrepare = isPaused = 0;
      cutScene.isMuncul = cutScene.isAdaTeaser = 0;
      animTextPlay.isPlaying = 0;
      EXPECT_TRUE(tutorClockRuns(h, 60));
      EXPECT_EQ(isTutorActionAllowed(-1, -1, 411), 1);
    });
  }
}

TEST(TutorialState, ExtraOneSavedAtStepOneResumesThere) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  tutorFreshLevel({MODE_EXTRAGAMES, 1, 1, 1});
  ASSERT_EQ(tutorStep, 1);
  saveLevel(1);
  saveDataPlayer();
  tutorStep = 4;
  openProfile();
  EXPECT_EQ(tutorStep, 1);
  ff::enterLevel({MODE_EXTRAGAMES, 1, 1, 1});
  ASSERT_EQ(isLoadLevel, 1);
  EXPECT_EQ(tutorStep, 1);
  EXPECT_EQ(isTutorActive, 0);
  moneyLevel = 150;
  triggerTutorStep(0, 0, 111);
  EXPECT_EQ(tutorStep, 2);
}

namespace {

// The middle of a battle cell as the field reads the mouse (+20, +4).
void tutorClickCell(Harness& h, int row, int column) {
  const int x = (arrColX[column] + arrColX[column + 1]) / 2 + 20, y = (arrRowY[row] + arrRowY[row + 1]) / 2 + 4;
  hl::clickAt(hl::frame() + 1, x, y);
  ASSERT_TRUE(h.step(2));
}

void tutorHold(int code) {
  farmerAnim.reset();
  farmerAnim.tipeBag = code;
  farmerAnim.noUrutBag = 1;
}

}  // namespace

// The field asks the gate about what stands on the cell: the crop or the
// weapon, and for the net the boar in the marker's row.
TEST(TutorialCallers, TheFieldAsksAboutTheCellsOccupant) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::inChild("1-1 step 5: the watering can on the crop", [&] {
    tutorFreshLevel({MODE_BATTLE, 1, 1});
    auto crop = TPlantAnim::Generate(0, 0, 411, 1);
    crop->changeState(1);
    tutorAtStep(5);
    tutorHold(671);
    tutorClickCell(h, 0, 0);
    EXPECT_EQ(tutorStep, 6);
    EXPECT_EQ(crop->state, 3) << "watered";
  });
  ff::inChild("1-7: the shovel on the crop, then on the weapon", [&] {
    tutorFreshLevel({MODE_BATTLE, 1, 7});
    ASSERT_EQ(isTutorActionAllowed(-1, -1, 661), 1);
    tutorHold(661);
    tutorClickCell(h, 3, 4);
    EXPECT_EQ(tutorStep, 2) << "the weapon is not this step's";
    tutorClickCell(h, 1, 1);
    EXPECT_EQ(tutorStep, 3);
    ASSERT_EQ(isTutorActionAllowed(-1, -1, 661), 1);
    tutorHold(661);
    tutorClickCell(h, 3, 4);
    EXPECT_EQ(tutorStep, 5);
    EXPECT_EQ(isTutorActive, 0);
  });
  ff::inChild("1-3 step 6: the net on the boar of row 3", [&] {
    tutorFreshLevel({MODE_BATTLE, 1, 3});
    enemyAnim_List.clear();
    auto boar = TEnemyAnim::GenerateEnemy(3, 321, 0, 0, 0, 0);
    // It stands in column 1, as step 5 leaves it.
    boar->x = static_cast<float>(arrColX[1] + arrColX[2]) / 2;
    boar->noKolom = 1;
    boar->state = 1;
    boar->munculCounter = 0;
    boar->delayFrozenCounterTomato = 1000;
    tutorAtStep(6);
    tutorHold(711);
    tutorClickCell(h, 2, boar->noKolom);
    EXPECT_EQ(tutorStep, 6) << "another row";
    tutorHold(711);
    tutorClickCell(h, 3, boar->noKolom);
    EXPECT_EQ(tutorStep, 7);
  });
}

TEST(TutorialState, StoryOneThreeRestoredAtStepFiveShowsItAgain) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  tutorFreshLevel({MODE_BATTLE, 1, 3});
  tutorAtStep(4);
  ASSERT_GE(h.runUntil([] { return tutorStep == 5; }, 3000), 0);
  saveLevel(1);
  saveDataPlayer();
  tutorStep = 0;
  isTutorActive = 0;
  tutor_AnimPanah.isDraw = 0;
  openProfile();
  ff::enterLevel({MODE_BATTLE, 1, 3});
  ASSERT_EQ(isLoadLevel, 1);
  EXPECT_EQ(tutorStep, 5);
  EXPECT_EQ(isTutorActive, 1);
  EXPECT_EQ(tutor_AnimPanah.isDraw, 1);
  std::shared_ptr<TBtnPower> net;
  for (auto b : btnPower_List)
    if (b->tipe == 711) net = b;
  ASSERT_TRUE(net);
  EXPECT_EQ(tutor_AnimPanah.x, net->x);
  EXPECT_EQ(tutor_AnimPanah.y, net->y);
  EXPECT_EQ(isTutorActionAllowed(-1, -1, 711), 1);
}

namespace {

// A box on the screen, right and bottom edges excluded.
struct HintBox {
  float x0, y0, x1, y1;
  bool holds(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// What shows of a frame drawn with its handle at (x, y), on the screen.
HintBox shownAt(int image, int frame, float x, float y) {
  const float left = x - imgHandleX(image), top = y - imgHandleY(image);
  HintBox b{1e9f, 1e9f, -1e9f, -1e9f};
  for (int py = 0; py < imgHeight(image); ++py)
    for (int px = 0; px < imgWidth(image); ++px)
      if ((imgPixel(image, frame, px, py) & 0xffu) >= 128) {
        b.x0 = std::min(b.x0, left + static_cast<float>(px));
        b.y0 = std::min(b.y0, top + static_cast<float>(py));
        b.x1 = std::max(b.x1, left + static_cast<float>(px + 1));
        b.y1 = std::max(b.y1, top + static_cast<float>(py + 1));
      }
  return b;
}

HintBox cellBox(int row, int column) {
  const float l = static_cast<float>(arrColX[column]), t = static_cast<float>(arrRowY[row]);
  return {l, t, l + static_cast<float>(imgWidth(imageGridMarker)), t + static_cast<float>(imgHeight(imageGridMarker))};
}

// The soil of the first two levels: the three columns by the house in every
// row, and the two middle rows all along.
bool firstLevelsSoil(int row, int column) { return column <= 2 || row == 2 || row == 3; }

// The widgets a hint may point at but must not cover: the can, the bags and
// their counts, the level's coins, the timer, the level's name and number,
// the menu and the guide.
constexpr const char* kWidgetStems[] = {"btnWaterCan", "btnBibit_",  "btnSenjata_", "Font1.png",
                                        "fontScore",   "timerFrame", "fontLevel",   "panelBawahNamaLevel",
                                        "btnMenu",     "guide_btnGuide"};

enum class Aim { Cell, Widget, TimerStar };

// Every hint of 1-1 and 1-2 that points at something, in a layout: its tip
// reaches the thing it asks about and the rest of it lies over no soil and
// no widget. On a cell the arrow's head may enter only the cell's edge,
// clear of the sprout or fruit in its middle; 1-2's lit-row hint stops
// short, 30 px above its cell.
void checkHintsPointAtTheirTargets(bool wide) {
  Harness h;
  if (wide) {
    hl::setDesktop(1920, 1080);
    hl::setModes({{1360, 768}});
  }
  ff::toMainMenuWithProfile(h);
  ASSERT_EQ(isWideScreen, wide ? 1 : 0);
  constexpr float kEdge = 12;   // how far into a cell a head may reach
  const struct {
    int level, step;
    const char* stem;
    Aim aim;
    const char* widget;   // the target's picture, for a widget
    int row, column;      // the target cell
    float short_;         // how far short of the target the tip may stop
  } cases[] = {
      {1, 1, "tutorText_1_1a", Aim::Widget, "btnBibit_", 0, 0, 0},
      {1, 2, "tutorText_1_1b", Aim::Cell, nullptr, 0, 0, 0},
      {1, 4, "tutorText_1_1c", Aim::Widget, "btnWaterCan", 0, 0, 0},
      {1, 5, "tutorText_1_1d", Aim::Cell, nullptr, 0, 0, 0},
      {1, 7, "tutorText_1_1e", Aim::Cell, nullptr, 0, 0, 0},
      {1, 9, "tutorText_1_1f", Aim::Widget, "fontScore", 0, 0, 0},
      {1, 11, "tutorText_1_1g", Aim::TimerStar, "timerFrame", 0, 0, 0},
      {2, 3, "tutorText_1_2b", Aim::Widget, "btnSenjata_", 0, 0, 0},
      {2, 4, "tutorText_1_2c", Aim::Cell, nullptr, 2, 3, 34},
  };
  for (const auto& c : cases) {
    ff::inChild(c.stem, [&] {
      tutorFreshLevel({MODE_BATTLE, 1, c.level});
      if (c.aim == Aim::TimerStar) {
        // Where the star stops once the level's target is met.
        timerGame.setPosTimerStar();
        timerGame.xSmallStarSpinAnim = timerGame.xStar;
        timerGame.ySmallStarSpinAnim = timerGame.yStar;
        timerGame.isDrawStar = 1;
      }
      tutorAtStep(c.step);
      ASSERT_TRUE(h.step());
      const hl::DrawRecord* hint = nullptr;
      std::vector<std::pair<std::string, HintBox>> widgets;
      for (const auto& d : hl::lastFlipped()) {
        if (d.kind != hl::Draw::Image) continue;
        if (d.path.find(c.stem) != std::string::npos) hint = &d;
        for (const char* w : kWidgetStems)
          if (d.path.find(w) != std::string::npos) widgets.push_back({w, shownAt(d.image, d.frame, d.x, d.y)});
        if (c.aim == Aim::TimerStar && d.image == timerGame.imageStar && timerGame.imageStar)
          widgets.push_back({"star", shownAt(d.image, d.frame, d.x, d.y)});
      }
      ASSERT_TRUE(hint) << "the hint was not drawn";
      HintBox target{};
      bool found = false;
      if (c.aim == Aim::Cell) {
        target = cellBox(c.row, c.column), found = true;
      } else {
        // A number's digits are drawn one by one: the target is all of them.
        for (const auto& [stem, box] : widgets)
          if (stem == (c.aim == Aim::TimerStar ? "star" : c.widget)) {
            target = found ? HintBox{std::min(target.x0, box.x0), std::min(target.y0, box.y0), std::max(target.x1, box.x1),
                                 std::max(target.y1, box.y1)}
                           : box;
            found = true;
          }
      }
      ASSERT_TRUE(found) << "the target was not drawn";

      const float left = hint->x - imgHandleX(hint->image), top = hint->y - imgHandleY(hint->image);
      int onTarget = 0, overSoil = 0;
      std::vector<std::string> covered;
      float lowest = -1e9f, lowestX = 0, nearest = 1e9f, nearX = 0, nearY = 0;
      for (int y = 0; y < imgHeight(hint->image); ++y)
        for (int x = 0; x < imgWidth(hint->image); ++x) {
          if ((imgPixel(hint->image, hint->frame, x, y) & 0xffu) < 128) continue;
          const float sx = left + static_cast<float>(x), sy = top + static_cast<float>(y);
          if (sy > lowest) lowest = sy, lowestX = sx;
          const float gx = std::max({target.x0 - sx, 0.0f, sx + 1 - target.x1});
          const float gy = std::max({target.y0 - sy, 0.0f, sy + 1 - target.y1});
          if (gx + gy < nearest) nearest = gx + gy, nearX = sx, nearY = sy;
          if (target.holds(sx, sy)) {
            ++onTarget;
            if (c.aim == Aim::Cell && sy >= target.y0 + kEdge && sy < target.y1 - kEdge) ++overSoil;
            continue;
          }
          for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 13; ++col)
              if (firstLevelsSoil(r, col) && cellBox(r, col).holds(sx, sy)) ++overSoil;
          for (const auto& [stem, box] : widgets)
            if (box.holds(sx, sy) && (c.widget == nullptr || stem != c.widget) &&
                std::find(covered.begin(), covered.end(), stem) == covered.end())
              covered.push_back(stem);
        }
      EXPECT_EQ(overSoil, 0) << "the hint covers soil";
      for (const auto& stem : covered) ADD_FAILURE() << "the hint covers " << stem;
      if (c.short_ == 0) {
        EXPECT_GT(onTarget, 0) << "the tip stops at (" << nearX << "," << nearY << "), short of its target ("
                               << target.x0 << "," << target.y0 << ")-(" << target.x1 << "," << target.y1 << ")";
        const float area = (target.x1 - target.x0) * (target.y1 - target.y0);
        EXPECT_LT(static_cast<float>(onTarget), area * 0.2f) << "the hint hides its target";
      } else {
        EXPECT_EQ(onTarget, 0);
        EXPECT_LT(lowest, target.y0);
        EXPECT_GE(lowest, target.y0 - c.short_) << "the tip stops too far above its cell";
        EXPECT_GE(lowestX, target.x0);
        EXPECT_LT(lowestX, target.x1);
      }
    });
  }
}

}  // namespace

TEST(TutorialHints, PointAtTheirTargetsOnTheNarrowScreen) { checkHintsPointAtTheirTargets(false); }
TEST(TutorialHints, PointAtTheirTargetsOnTheWideScreen) { checkHintsPointAtTheirTargets(true); }
