// Boar mania's stock buttons on the real loop: where they stand, sending a
// boar from one, the row closing up, the cash-in at the end and the level
// save's record of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/level_sections.h"
#include "persist/level_save.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "support/harness.h"

using ff::Harness;

namespace boar_mania_test {

const ff::LevelAt kFirst{MODE_BOARMANIA, 1, 1};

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
  const int counts[] = {6, 4, 3, 2};
  int k = 0;
  for (auto b : btnBoar_List) {
    SCOPED_TRACE(k);
    EXPECT_EQ(b->noUrut, k + 1);
    EXPECT_FLOAT_EQ(b->x, off + xs[k]);
    EXPECT_FLOAT_EQ(b->y, 42);
    EXPECT_EQ(b->jmlItem, counts[k]);
    EXPECT_EQ(b->hargaBeli, 0);
    EXPECT_EQ(b->currFrame, boarButtonFrame(b->tipe));
    // One digit: the units alone, 7 further left, the sign 10 left of it.
    EXPECT_EQ(b->isTampilCounter[0], 0);
    EXPECT_EQ(b->isTampilCounter[1], 1);
    EXPECT_EQ(b->currFrameCounter[1], counts[k]);
    EXPECT_FLOAT_EQ(b->xCounter[1], b->xCounterAwal[1] - 7);
    EXPECT_FLOAT_EQ(b->xXSign, b->xCounter[1] - 10);
    ++k;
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
  for (const std::string& bad : {std::string("311,9,0,0,1,1,4,0,0,0,4,0,1"), std::string("999,1,0,0,1,1,4,0,0,0,4,0,1"),
                                 std::string("311,1,0,0,1")}) {
    SCOPED_TRACE(bad);
    btnBoar_List.clear();
    TBtnBoar::Generate(397, 1, 9);
    EXPECT_FALSE(restore({"1", bad}));
    ASSERT_EQ(btnBoar_List.count(), 1);
    EXPECT_EQ(btnBoar_List.first()->tipe, 397);
  }
}

}  // namespace boar_mania_test
