// The level-save sections of the defenders, item drops, the helper dwarf
// and the powers: what is written reads back to the same lines, and a
// damaged record restores nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/control/defenders.h"
#include "battle/control/dwarf.h"
#include "battle/control/item_drops.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_setup.h"
#include "battle/control/powers.h"
#include "battle/control/quiet_fight.h"
#include "battle/plants/bag_trap.h"
#include "persist/level_save.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

namespace helper_sections_test {

// Writes four sections in order; only the powers section uses mode.
std::vector<std::string> saved(int mode = SECTION_LEVEL) {
  SectionWriter out;
  saveDefenders(out);
  saveItemDrops(out);
  saveDwarf(out);
  savePowers(out, mode);
  return out.lines;
}

// Reads the sections in the order saved writes them, and returns false when readSections fails.
bool restore(const std::vector<std::string>& lines, int mode = SECTION_LEVEL) {
  return readSections(lines, [mode](SectionReader& in) {
    loadDefenders(in);
    loadItemDrops(in);
    loadDwarf(in);
    loadPowers(in, mode);
  });
}

// A field in the middle of everything: defenders idle, reloading and
// striking, drops lying and flying, the dwarf on his way, powers falling.
void busyField(Harness& h) {
  // The first defender is set to reload, with a shrunken scale and 3 hp. The last is set to
  // strike, with its action picture, action length and frame 6.
  ff::quietFight(h);
  totalBagTrapSlot = 6;
  TBagTrap::Generate(511, 1);
  for (int row = 0; row < 3; ++row) TDefender::Generate(row, 0, 0);
  auto reloading = defender_List.first();
  reloading->loadingCounter = 77;
  reloading->currSkala = 0.3f;
  reloading->hp = 3;
  auto striking = defender_List.last();
  striking->state = 4;
  striking->image = striking->imageAction;
  striking->maxFrame = striking->maxFrameAction;
  striking->currFrame = 6;
  // One drop lies with a short delay, one flies toward (500, 700) at scale 0.7, and the third is
  // type 596.
  TItemDrop::Generate(4, 1, 781)->delayHilang = 5;
  auto flying = TItemDrop::Generate(2, 3, 711);
  flying->playAnim = 1;
  flying->xTujuan = 500;
  flying->yTujuan = 700;
  flying->currSkala = 0.7f;
  TItemDrop::Generate(6, 2, 596);
  auto crop = TPlantAnim::Generate(3, 4, 411, 1);
  crop->state = 4;
  // The crop's shine is set one frame before its end.
  crop->currFrameKilau2 = crop->maxFrameKilau2 - 1;
  // The dwarf is sent out with a counter of 120, and three steps move him on before the counts are
  // set.
  btnKurcaci.hitButton();
  btnKurcaci.loadingCounter = 120;
  h.step(3);
  // Button 711 gets 12 items and every other button gets 3. The three powers then start, and two
  // steps let them run.
  for (auto b : btnPower_List) b->jmlItem = b->tipe == 711 ? 12 : 3;
  TPowerAnim::Generate(static_cast<float>(arrColX[1]), static_cast<float>(arrRowY[2]), 2, 1, 721, 1, 0);
  TPowerAnim::Generate(static_cast<float>(arrColX[0]), static_cast<float>(arrRowY[4]), 4, 0, 731, 1, 0);
  TPowerAnim::Generate(300, 250, 1, 1, 711, 1, 0);
  h.step(2);
}

TEST(HelperSections, SaveRestoreSaveGivesTheSameLines) {
  Harness h;
  busyField(h);
  for (int mode : {SECTION_LEVEL, SECTION_CHECKPOINT}) {
    ff::inChild(mode == SECTION_LEVEL ? "level save" : "checkpoint", [&] {
      // The dwarf counts down a second at a time: the save holds what it stood at.
      const float counter = btnKurcaci.loadingCounter;
      ASSERT_GT(counter, 3.0f);
      const auto first = saved(mode);
      ASSERT_GT(first.size(), 10u);
      // Everything moves on, then the save is read back over it.
      h.step(5);
      btnKurcaci.loadingCounter = 3;
      for (auto b : btnPower_List) b->jmlItem = 0;
      ASSERT_TRUE(restore(first, mode));
      EXPECT_EQ(saved(mode), first);
      EXPECT_FLOAT_EQ(btnKurcaci.loadingCounter, counter);
      EXPECT_EQ(animKurcaci.isDraw, 1);
      EXPECT_EQ(defender_List.count(), 3);
      EXPECT_EQ(defender_List.last()->image, defender_List.last()->imageAction) << "the strike's picture";
      EXPECT_EQ(itemDrop_List.count(), 3);
      if (mode == SECTION_LEVEL) {
        // Only the level save is expected to hold 5 animations, the three started plus follow-ups.
        // The expected 11 and 2 are one below busyField's counts and come back over the zeros set
        // above.
        EXPECT_EQ(powerAnim_List.count(), 5) << "the bomb's follow-ups are saved as they are";
        for (auto b : btnPower_List) EXPECT_EQ(b->jmlItem, b->tipe == 711 ? 11 : b->tipe == 721 ? 2 : 2);
      }
    });
  }
}

// Restoring the powers neither spends items nor adds animations: the item total and the animation
// count are unchanged.
TEST(HelperSections, ARestoredPowerTakesNoItemAndDropsNoBombs) {
  Harness h;
  busyField(h);
  const auto lines = saved();
  const int bombs = powerAnim_List.count();
  int items = 0;
  for (auto b : btnPower_List) items += b->jmlItem;
  ASSERT_TRUE(restore(lines));
  int after = 0;
  for (auto b : btnPower_List) after += b->jmlItem;
  EXPECT_EQ(after, items);
  EXPECT_EQ(powerAnim_List.count(), bombs);
}

TEST(HelperSections, ASackOnItsWayFindsItsHiddenBag) {
  Harness h;
  busyField(h);
  itemDrop_List.clear();
  // The sack (561) is linked by noUrutTrap to its bag and flies toward it.
  auto sack = TItemDrop::Generate(6, 2, 561);
  addTrapBagSlot(561, 0, 0);
  auto bag = bagTrapWithTipe(561);
  ASSERT_TRUE(bag);
  sack->playAnim = 1;
  sack->isAdaKarung = 0;
  sack->noUrutTrap = bag->noUrut;
  sack->xTujuan = bag->x;
  sack->yTujuan = bag->y;
  const auto lines = saved();
  ASSERT_TRUE(restore(lines));
  auto back = itemDrop_List.first();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->noUrutTrap, bag->noUrut);
  EXPECT_EQ(back->isAdaKarung, 0);
  // The test waits up to 100 frames for the sack to leave the list; a result of -1 fails the
  // assertion. The bag must then be shown.
  ASSERT_GT(h.runUntil([&] { return itemDrop_List.empty(); }, 100), -1);
  EXPECT_EQ(bag->isDraw, 1) << "the bag shows on arrival";
}

TEST(HelperSections, ADamagedRecordRestoresNothing) {
  Harness h;
  busyField(h);
  const auto good = saved();
  ASSERT_EQ(good[0], "3");
  ASSERT_EQ(good[4], "3");
  struct Case {
    const char* name;
    size_t line;           // 0-based line of the section lines
    std::string text;
  };
  // Lines: defenders count, 3 defenders, drops count, 3 drops, 2 dwarf,
  // buttons count, ...
  const std::vector<Case> cases = {
      {"a defender in no state it has", 1, "0,0,0,9,0,1,5,0,0,0,1"},
      {"a defender short of fields", 2, "1,0,0,0,0,1,5"},
      {"a count beyond any list", 0, "99999"},
      {"a drop field that is no number", 5, "1,4,781,x,1,1,1,0,0,0,1,0,5,0,1,1,3,0"},
      {"the dwarf in no state he has", 9, "0,0,0,0,0,0,0,8,1,7,0,0"},
      {"a defender off the field", 1, "40,-3,0,0,0,1,5,0,0,0,1"},
      {"a drop far off the screen", 5, "1,4,781,-1e+30,1,1,1,0,0,0,1,0,5,0,1,1,3,0"},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      auto lines = good;
      ASSERT_LT(c.line, lines.size());
      lines[c.line] = c.text;
      const int defenders = defender_List.count(), drops = itemDrop_List.count();
      const float counter = btnKurcaci.loadingCounter;
      // A failed restore must leave the defender and drop counts and the dwarf counter exactly as
      // they were.
      EXPECT_FALSE(restore(lines));
      EXPECT_EQ(defender_List.count(), defenders);
      EXPECT_EQ(itemDrop_List.count(), drops);
      EXPECT_FLOAT_EQ(btnKurcaci.loadingCounter, counter);
    });
  }
  // Frames and counters out of their ranges are bounded, not trusted.
  auto lines = good;
  // The test expects this row 5 to be bounded to GRID_ROWS - 1, the frame of 99 to 0, hp to 5, the
  // counter to 180 and the scale to 1.
  lines[1] = "5,0,0,0,99,1,1000,50,9999,0,7";
  ASSERT_TRUE(restore(lines));
  auto d = defender_List.first();
  EXPECT_EQ(d->noBaris, GRID_ROWS - 1);
  EXPECT_EQ(d->noKolom, 0);
  EXPECT_EQ(d->currFrame, 0);
  EXPECT_EQ(d->hp, 5);
  EXPECT_FLOAT_EQ(d->loadingCounter, 180);
  EXPECT_FLOAT_EQ(d->currSkala, 1);
}

}  // namespace helper_sections_test
