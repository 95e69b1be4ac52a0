// Boar mania's stock buttons on the real loop: where they stand, sending a
// boar from one, the row closing up, the cash-in at the end and the level
// save's record of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/level_sections.h"
#include "battle/panels/game_over.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_test_files.h"
#include "persist/level_design.h"
#include "persist/level_save.h"
#include "platform/fs.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "support/harness.h"

using ff::Harness;

namespace boar_mania_test {

const ff::LevelAt kFirst{MODE_BOARMANIA, 1, 1};
// A card whose data presets a plain Banana Cannon on row 3, column 5.
const ff::LevelAt kCannonCard{MODE_BOARMANIA, 5, 3};

void click(Harness& h, float x, float y) {
  hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y), MOUSE_LEFT);
  h.step(2);
}

std::vector<int> places() {
  std::vector<int> out;
  for (auto b : btnBoar_List) out.push_back(b->noUrut);
  return out;
}

std::shared_ptr<TBtnBoar> atPlace(int place) {
  for (auto b : btnBoar_List)
    if (b->noUrut == place) return b;
  return nullptr;
}

std::vector<std::string> saved() {
  SectionWriter out;
  saveBoarButtons(out);
  return out.lines;
}

bool restore(const std::vector<std::string>& lines) {
  return readSections(lines, [](SectionReader& in) { loadBoarButtons(in); });
}

TEST(BoarMania, StockButtonsStandInOneRowAndShowTheirCounts) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kFirst);
  ASSERT_EQ(btnBoar_List.count(), 4);
  const float off = static_cast<float>(wideOffsetX());
  const float xs[] = {473, 537, 601, 665};
  // The stock is the level's data; each count is laid out by its digits.
  const auto stock = parseBoarStock(fsReadLines(boarManiaStockPath(kFirst.season, kFirst.level)));
  ASSERT_EQ(stock.size(), 4u);
  bool oneDigit = false;
  int k = 0;
  for (auto b : btnBoar_List) {
    SCOPED_TRACE(k);
    const int count = stock[static_cast<size_t>(k)].count;
    ASSERT_GT(count, 0);
    ASSERT_LT(count, 100);
    EXPECT_EQ(b->noUrut, k + 1);
    EXPECT_FLOAT_EQ(b->x, off + xs[k]);
    EXPECT_FLOAT_EQ(b->y, 42);
    EXPECT_EQ(b->jmlItem, count);
    EXPECT_EQ(b->hargaBeli, 0);
    EXPECT_EQ(b->currFrame, boarButtonFrame(b->tipe));
    EXPECT_EQ(b->isTampilCounter[1], 1);
    if (count < 10) {
      // One digit: the units alone, 7 further left, the sign 10 left of it.
      oneDigit = true;
      EXPECT_EQ(b->isTampilCounter[0], 0);
      EXPECT_EQ(b->currFrameCounter[1], count);
      EXPECT_FLOAT_EQ(b->xCounter[1], b->xCounterAwal[1] - 7);
      EXPECT_FLOAT_EQ(b->xXSign, b->xCounter[1] - 10);
    } else {
      // Two: the tens where they start, the sign 10 left of them.
      EXPECT_EQ(b->isTampilCounter[0], 1);
      EXPECT_EQ(b->currFrameCounter[0], count / 10);
      EXPECT_EQ(b->currFrameCounter[1], count % 10);
      EXPECT_FLOAT_EQ(b->xCounter[0], b->xCounterAwal[0]);
      EXPECT_FLOAT_EQ(b->xXSign, b->xCounter[0] - 10);
    }
    ++k;
  }
  // A stock with no one-digit count still has that layout checked.
  if (!oneDigit) {
    auto b = btnBoar_List.first();
    b->setCounter(7);
    EXPECT_EQ(b->isTampilCounter[0], 0);
    EXPECT_EQ(b->currFrameCounter[1], 7);
    EXPECT_FLOAT_EQ(b->xCounter[1], b->xCounterAwal[1] - 7);
    EXPECT_FLOAT_EQ(b->xXSign, b->xCounter[1] - 10);
  }
  auto first = btnBoar_List.first();
  first->setCounter(12);
  EXPECT_EQ(first->isTampilCounter[0], 1);
  EXPECT_EQ(first->currFrameCounter[0], 1);
  EXPECT_EQ(first->currFrameCounter[1], 2);
  EXPECT_FLOAT_EQ(first->xCounter[0], first->xCounterAwal[0]);
  EXPECT_FLOAT_EQ(first->xXSign, first->xCounter[0] - 10);

  struct Frame {
    int kind, frame;
  };
  for (const Frame f : {Frame{311, 0}, Frame{333, 5}, Frame{352, 14}, Frame{397, 22}, Frame{331, 0}, Frame{398, 0}})
    EXPECT_EQ(boarButtonFrame(f.kind), f.frame) << f.kind;
  EXPECT_EQ(TBtnBoar::getID("Musuh 5 (Awal)"), 334);
  EXPECT_EQ(TBtnBoar::getName(TBtnBoar::getID("Musuh 5")), "Musuh 5");
}

TEST(BoarMania, ABoarIsSentFromAButtonAndAnEmptyButtonClosesTheRow) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kFirst);
  moneyLevel = 0;   // boars cost nothing
  auto second = atPlace(2);
  ASSERT_TRUE(second);
  const int kind = second->tipe;
  second->jmlItem = 1;
  second->setCounter(1);
  click(h, second->x, second->y);
  ASSERT_EQ(farmerAnim.tipeBag, kind);
  EXPECT_EQ(farmerAnim.noUrutBag, 2);
  // Column 10 of row 2.
  click(h, static_cast<float>(arrColX[11] + 20), static_cast<float>(arrRowY[2] + 40));
  EXPECT_EQ(farmerAnim.tipeBag, 0);
  int sent = 0;
  for (auto e : enemyAnim_List)
    if (e->tipe == kind && e->noBaris == 2) ++sent;
  EXPECT_EQ(sent, 1);
  h.step();
  EXPECT_EQ(btnBoar_List.count(), 3);
  EXPECT_EQ(places(), (std::vector<int>{1, 2, 3}));
  const float off = static_cast<float>(wideOffsetX());
  ASSERT_TRUE(atPlace(3));
  EXPECT_FLOAT_EQ(atPlace(2)->x, off + 537);
  EXPECT_FLOAT_EQ(atPlace(2)->xCounterAwal[0], atPlace(2)->x - 2);
  EXPECT_FLOAT_EQ(atPlace(3)->x, off + 601);
  for (auto b : btnBoar_List) EXPECT_NE(b->tipe, kind);
}

TEST(BoarMania, LeftoverBoarsAreWorthAHundredEachAtTheEnd) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kFirst);
  struct Case {
    int money, expected;
  };
  for (const Case c : {Case{1000, 1300}, Case{99800, 99999}}) {
    SCOPED_TRACE(c.money);
    btnBoar_List.clear();
    TBtnBoar::Generate(311, 1, 2);
    TBtnBoar::Generate(321, 2, 0);
    TBtnBoar::Generate(313, 3, 1);
    moneyLevel = c.money;
    int frames = 0;
    while (!btnBoar_List.empty() && frames < 500) {
      btnBoar_List.first()->hitungBtnPoin();
      ++frames;
    }
    EXPECT_TRUE(btnBoar_List.empty());
    EXPECT_EQ(moneyLevel, c.expected);
  }
}

TEST(BoarMania, TheLevelSaveKeepsTheButtonsPlacesAndCounts) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kFirst);
  btnBoar_List.clear();
  TBtnBoar::Generate(311, 1, 12);
  TBtnBoar::Generate(384, 2, 3)->isDiklik = 1;
  const std::vector<std::string> lines = saved();
  ASSERT_EQ(lines.size(), 3u);
  btnBoar_List.clear();
  TBtnBoar::Generate(397, 1, 9);
  ASSERT_TRUE(restore(lines));
  ASSERT_EQ(btnBoar_List.count(), 2);
  EXPECT_EQ(places(), (std::vector<int>{1, 2}));
  EXPECT_EQ(btnBoar_List.first()->jmlItem, 12);
  EXPECT_EQ(btnBoar_List.last()->tipe, 384);
  EXPECT_EQ(btnBoar_List.last()->isDiklik, 1);
  EXPECT_EQ(saved(), lines);

  // A save with none leaves none.
  btnBoar_List.clear();
  const std::vector<std::string> none = saved();
  TBtnBoar::Generate(311, 1, 5);
  ASSERT_TRUE(restore(none));
  EXPECT_TRUE(btnBoar_List.empty());

  // A damaged record restores nothing.
  for (const std::string& bad : {std::string("311,0,0,0,1,1,4,0,0,0,4,0,1"), std::string("999,1,0,0,1,1,4,0,0,0,4,0,1"),
                                 std::string("311,1,0,0,1")}) {
    SCOPED_TRACE(bad);
    btnBoar_List.clear();
    TBtnBoar::Generate(397, 1, 9);
    EXPECT_FALSE(restore({"1", bad}));
    ASSERT_EQ(btnBoar_List.count(), 1);
    EXPECT_EQ(btnBoar_List.first()->tipe, 397);
  }
}

TEST(BoarMania, ThePresetBananaCannonAimsAtTheFirstBoarItCanStrike) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel(kCannonCard);
  ff::startFight();
  enemyAnim_List.clear();
  std::shared_ptr<TTrapAnim> cannon;
  for (auto t : trapAnim_List)
    if (t->tipe == 297) cannon = t;
  ASSERT_TRUE(cannon);
  ASSERT_EQ(cannon->state, 0);
  cannon->tembakCounter = 0;
  // The ones its shell cannot strike come first.
  std::vector<std::shared_ptr<TEnemyAnim>> skipped;
  for (int kind : {352, 362, 372, 341}) {
    auto e = ff::walker(1, kind, static_cast<float>(arrColX[7]));
    e->noKolom = 6;
    skipped.push_back(e);
  }
  skipped.back()->state = skipped.back()->stateact = 11;   // a diving trident boar
  auto target = ff::walker(3, 311, static_cast<float>(arrColX[9]));
  target->noKolom = 8;
  // The player carries a boar meanwhile.
  auto stock = btnBoar_List.first();
  ASSERT_TRUE(stock);
  farmerAnim.takeOrPutBack(stock->tipe, stock->noUrut);
  autoAimBananaCannon();
  EXPECT_EQ(farmerAnim.idObjDiKlik, cannon->id);
  EXPECT_EQ(farmerAnim.isAllowTargetBanana, 1);
  EXPECT_EQ(farmerAnim.isTargetSelected, 1);
  EXPECT_EQ(farmerAnim.noBaris, 3);
  EXPECT_EQ(farmerAnim.noKolom, 8);
  EXPECT_EQ(target->isTargeted, 1);
  for (auto e : skipped) EXPECT_EQ(e->isTargeted, 0) << e->tipe;
  EXPECT_EQ(farmerAnim.tipeBag, stock->tipe);

  // The cannon fires and reloads; the carried boar stays and is sent.
  const int fired = h.runUntil([&] { return cannon->state == 20; }, 300);
  ASSERT_GE(fired, 0);
  EXPECT_EQ(farmerAnim.tipeBag, stock->tipe);
  const int before = stock->jmlItem;
  click(h, static_cast<float>(arrColX[11] + 20), static_cast<float>(arrRowY[2] + 40));
  EXPECT_EQ(stock->jmlItem, before - 1);
  EXPECT_EQ(farmerAnim.tipeBag, 0);
}

// A boar the cannon aimed at walks out of the shell's cell before it falls:
// the shell misses, the boar's mark goes with the shell, and the cannon,
// loaded again, aims at it once more.
TEST(BoarMania, ABoarThatLeavesTheShellsCellIsAimedAtAgain) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // A shell six game seconds on its way, a cannon that reloads in ten; a
  // boar that leaves its cell in that time and outlives anything (the most
  // health its kind may have: a hundred times its design figure of 10).
  ff::writeWeaponStats(h, "senjata_trap", "Banana Cannon", {20, 400, 10, 40, 10, 20, 6});
  h.writeFile("setting/musuh/Musuh 1.txt", "HP\n1000\nAttack\n1\nKecepatan\n2\nWaktu Serang (detik)\n1\n");
  ff::enterLevel(kCannonCard);
  ff::startFight();
  enemyAnim_List.clear();
  std::shared_ptr<TTrapAnim> cannon;
  for (auto t : trapAnim_List)
    if (t->tipe == 297) cannon = t;
  ASSERT_TRUE(cannon);
  cannon->tembakCounter = 0;
  auto boar = ff::walker(3, 311, static_cast<float>(arrColX[9]) - 5);
  ASSERT_EQ(boar->noKolom, 8);
  ASSERT_GE(h.runUntil([&] { return boar->isTargeted == 1; }, 20), 0);
  EXPECT_EQ(farmerAnim.noKolom, 8);
  std::shared_ptr<TTrapAnim> shell;
  ASSERT_GE(h.runUntil(
                [&] {
                  for (auto t : trapAnim_List)
                    if (t->tipe == 298) shell = t;
                  return shell != nullptr;
                },
                200),
            0);
  EXPECT_EQ(shell->noKolom, 8);
  ASSERT_GE(h.runUntil([&] { return shell->currFrame > 4; }, 19 * 9), 0) << "the shell never fell";
  EXPECT_LT(boar->noKolom, 8) << "it walked out of the shell's reach";
  EXPECT_EQ(boar->isTargeted, 0);
  // Loaded again, the cannon aims at where the boar stands now.
  EXPECT_GT(cannon->tembakCounter, 0) << "still reloading";
  ASSERT_GE(h.runUntil([&] { return boar->isTargeted == 1; }, 19 * 12), 0);
  EXPECT_EQ(farmerAnim.noKolom, boar->noKolom);
  EXPECT_EQ(farmerAnim.idObjDiKlik, cannon->id);
}

TEST(BoarMania, WithNoBoarLeftToSendNorWalkingAndCropsStandingTheLevelIsLost) {
  Harness h;
  struct Case {
    const char* name;
    bool button, boar, crop, lost;
  };
  const Case cases[] = {
      {"empty stock, crops left", false, false, true, true},
      {"a button left", true, false, true, false},
      {"a boar still walking", false, true, true, false},
      {"no crop left: won", false, false, false, false},
  };
  ff::toMainMenuWithProfile(h);
  for (const Case& c : cases)
    ff::inChild(c.name, [&] {
      ff::emptyFight(kFirst);
      if (c.crop) TPlantAnim::Generate(0, 0, 411, 1);
      if (!c.button) btnBoar_List.clear();
      if (c.boar) ff::walker(2, 311, static_cast<float>(arrColX[9]));
      h.step(2);
      EXPECT_EQ(bgPanelGameOver.isMuncul, c.lost ? 1 : 0);
      EXPECT_EQ(isBattleStop, c.lost ? 1 : 0);
    });
}

}  // namespace boar_mania_test
