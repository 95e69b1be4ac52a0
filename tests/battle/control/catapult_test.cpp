// Catapult defence on the real loop: the barns and the debris that fills
// them, loading a catapult, its throws and shots, boars breaking it, and
// the level save's record of all of it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/control/battle_frame.h"
#include "battle/control/catapult.h"
#include "battle/control/level_sections.h"
#include "battle/control/obstacles.h"
#include "persist/level_save.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

using ff::Harness;

namespace catapult_test {

const ff::LevelAt kCard1{MODE_CATAPULT, 1, 1};
const ff::LevelAt kCard5{MODE_CATAPULT, 5, 1};
constexpr int kRow = 2;

// The card fought with an empty field; one boar still counted, so it is not won.
void quietFight(const ff::LevelAt& at) {
  ff::emptyFight(at);
  totalEnemyLeft = 1;
}

void click(Harness& h, float x, float y) {
  hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y), MOUSE_LEFT);
  h.step(2);
}

std::shared_ptr<TCatapult> catapultOf(int row) {
  for (auto c : catapult_List)
    if (c->noBaris == row) return c;
  return nullptr;
}

std::shared_ptr<TBtnLumbung> barnWith(int kind, int count) {
  auto b = barnOf(kind);
  if (!b) return nullptr;
  b->jmlItem = count;
  b->setCounter(count);
  return b;
}

// The middle of a column of the catapults' row.
float columnX(int column) { return static_cast<float>(arrColX[column] + arrColX[column + 1]) / 2; }
float rowY(int row) { return static_cast<float>(arrRowY[row] + arrRowY[row + 1]) / 2; }

std::vector<int> slots(const TCatapult& c) { return {std::begin(c.tipePeluru), std::end(c.tipePeluru)}; }

std::vector<std::string> saved() {
  SectionWriter out;
  saveCatapultState(out);
  return out.lines;
}

bool restore(const std::vector<std::string>& lines) {
  return readSections(lines, [](SectionReader& in) { loadCatapultState(in); });
}

size_t fieldsOf(const std::string& line) {
  size_t n = 1;
  for (char ch : line) n += ch == ',' ? 1 : 0;
  return n;
}

}  // namespace catapult_test

using namespace catapult_test;

// Card 1 allows grass only; card 5 every kind. Places 1 and 2 stand in the
// top row, 3 and 4 below; a greyed barn takes no click whatever it holds.
TEST(CatapultBarns, TheCardDecidesWhichBarnsServe) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Barn {
    int kind, place, usable, frame;
  };
  struct Case {
    ff::LevelAt at;
    std::vector<Barn> barns;
  };
  const Case cases[] = {
      {kCard1, {{811, 1, 1, 0}, {831, 3, 0, 3}, {841, 2, 0, 5}, {821, 4, 0, 7}}},
      {kCard5, {{811, 1, 1, 0}, {831, 3, 1, 2}, {841, 2, 1, 4}, {821, 4, 1, 6}}},
  };
  for (const Case& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      quietFight(c.at);
      ASSERT_EQ(btnLumbung_List.count(), 4);
      size_t k = 0;
      for (auto b : btnLumbung_List) {
        SCOPED_TRACE(b->tipe);
        ASSERT_LT(k, c.barns.size());
        EXPECT_EQ(b->tipe, c.barns[k].kind);
        EXPECT_EQ(b->noUrut, c.barns[k].place);
        EXPECT_EQ(b->isDipakai, c.barns[k].usable);
        EXPECT_EQ(b->currFrame, c.barns[k].frame);
        EXPECT_EQ(b->jmlItem, 0);
        ++k;
      }
      auto p1 = barnOf(811), p2 = barnOf(841), p3 = barnOf(831), p4 = barnOf(821);
      EXPECT_FLOAT_EQ(p1->x, p3->x);
      EXPECT_FLOAT_EQ(p2->x, p4->x);
      EXPECT_FLOAT_EQ(p2->x - p1->x, 64);
      EXPECT_FLOAT_EQ(p1->y, p2->y);
      EXPECT_FLOAT_EQ(p3->y - p1->y, 43);

      // Wood is greyed on card 1 only.
      auto wood = barnWith(841, 5);
      click(h, wood->x, wood->y);
      EXPECT_EQ(farmerAnim.tipeBag, c.at.season == 1 ? 0 : 841);
      farmerAnim.reset();
      // An empty barn gives nothing; a full one its kind, and back again.
      auto grass = barnOf(811);
      click(h, grass->x, grass->y);
      EXPECT_EQ(farmerAnim.tipeBag, 0);
      barnWith(811, 3);
      click(h, grass->x, grass->y);
      EXPECT_EQ(farmerAnim.tipeBag, 811);
      EXPECT_EQ(farmerAnim.noUrutBag, 1);
      click(h, grass->x, grass->y);
      EXPECT_EQ(farmerAnim.tipeBag, 0);
    });
  }
}

// A gold strike on a stage-2 grass sends three flights; each counts one in
// when its glow at the barn is over, and no barn holds more than 99.
TEST(CatapultBarns, DebrisFliesHomeAndCountsIn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  quietFight(kCard1);
  struct Case {
    int before, after;
  };
  for (const Case c : {Case{0, 3}, Case{98, 99}}) {
    SCOPED_TRACE(c.before);
    auto grass = barnWith(811, c.before);
    obstacleTanam_List.clear();
    arrGrid[1][1] = 0;
    TObstacleTanam::Generate(1, 1, 811, 3, 10)->setFrame(3);
    ASSERT_EQ(animPanenObs_List.count(), 3);
    auto first = animPanenObs_List.first();
    EXPECT_EQ(first->currFrameBuah, 0);
    EXPECT_FLOAT_EQ(first->xBuahTujuan, grass->x);
    EXPECT_FLOAT_EQ(first->yBuahTujuan, grass->y);
    EXPECT_GE(h.runUntil([] { return animPanenObs_List.empty(); }, 200), 14);
    EXPECT_EQ(grass->jmlItem, c.after);
    EXPECT_EQ(grass->currFrameCounter[1], c.after % 10);
    EXPECT_EQ(grass->isTampilCounter[0], c.after >= 10 ? 1 : 0);
  }
}

// The held ammunition loads the catapult of the row from column 3 or 4
// into its last slot; it moves up a slot each idle frame. The farmer puts
// it down once the barn is empty; a full last slot takes nothing.
TEST(Catapults, LoadingFillsTheLastSlotAndTheAmmunitionMovesUp) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  quietFight(kCard1);
  ASSERT_EQ(catapult_List.count(), 6);
  auto cat = catapultOf(kRow);
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->noKolom, 3);
  EXPECT_FLOAT_EQ(cat->x, static_cast<float>(arrColX[4] + 10));
  EXPECT_FLOAT_EQ(cat->y, static_cast<float>(arrRowY[kRow + 1] + 5));
  EXPECT_EQ(cat->hp, 20);
  EXPECT_FLOAT_EQ(cat->tembakTime, 60);
  EXPECT_FLOAT_EQ(cat->yPeluru[3], cat->y - 35 - 60);

  auto grass = barnWith(811, 2);
  click(h, grass->x, grass->y);
  ASSERT_EQ(farmerAnim.tipeBag, 811);
  // Column 5 is no catapult's.
  click(h, columnX(5), rowY(kRow));
  EXPECT_EQ(grass->jmlItem, 2);
  click(h, columnX(4), rowY(kRow));
  EXPECT_EQ(grass->jmlItem, 1);
  EXPECT_EQ(farmerAnim.tipeBag, 811) << "the barn still holds some";
  int loaded = 0;
  for (int k : cat->tipePeluru) loaded += k == 811 ? 1 : 0;
  EXPECT_EQ(loaded, 1);
  h.step(3);
  EXPECT_EQ(slots(*cat), (std::vector<int>{811, 0, 0, 0}));
  EXPECT_EQ(cat->attPeluru[0], 2);
  click(h, columnX(3), rowY(kRow));
  EXPECT_EQ(grass->jmlItem, 0);
  EXPECT_EQ(farmerAnim.tipeBag, 0) << "the empty barn's ammunition is put down";

  // One slot a frame, in slot order.
  cat->tipePeluru[0] = cat->tipePeluru[1] = cat->tipePeluru[2] = cat->tipePeluru[3] = 0;
  barnWith(811, 2);
  cat->isiPeluru(811);
  EXPECT_EQ(slots(*cat), (std::vector<int>{0, 0, 0, 811}));
  EXPECT_EQ(barnOf(811)->jmlItem, 1);
  h.step(2);
  EXPECT_EQ(slots(*cat), (std::vector<int>{0, 811, 0, 0}));
  h.step(1);
  EXPECT_EQ(slots(*cat), (std::vector<int>{811, 0, 0, 0}));

  // A full last slot refuses.
  cat->tipePeluru[3] = 831;
  cat->setPeluru();
  cat->isiPeluru(811);
  EXPECT_EQ(barnOf(811)->jmlItem, 1);
  EXPECT_EQ(cat->tipePeluru[3], 831);
}

// A loaded catapult throws at a boar of its row: strength 1 in its own
// column, else by the column distance; the shot leaves on frame 7 from the
// first slot and the next throw waits 60 frames after the 22 of this one.
TEST(Catapults, ThrowAtABoarOfTheRow) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  quietFight(kCard1);
  struct Case {
    int column;
    float vx;
  };
  for (const Case c : {Case{3, 0.70711f}, Case{5, 8.48528f}}) {
    ff::inChild("a boar in column " + std::to_string(c.column), [&] {
      auto cat = catapultOf(kRow);
      cat->tipePeluru[0] = 811;
      cat->tipePeluru[1] = 831;
      cat->setPeluru();
      auto boar = ff::walker(kRow, 311, columnX(c.column));
      ASSERT_EQ(boar->noKolom, c.column);
      const int hp = boar->hp;
      h.step();
      ASSERT_EQ(cat->state, 4);
      EXPECT_EQ(cat->maxFrame, 22);
      int frames = 1;
      while (cat->tipePeluru[0] == 811 && frames < 30) {
        EXPECT_TRUE(catapultWeapon_List.empty());
        h.step();
        ++frames;
      }
      EXPECT_EQ(frames, 8) << "the shot leaves on frame 7";
      EXPECT_EQ(cat->tipePeluru[0], 0);
      EXPECT_EQ(cat->tipePeluru[1], 831);
      if (c.column == 3) {
        // Right under the catapult: the stone lands on it at once.
        EXPECT_TRUE(catapultWeapon_List.empty());
        EXPECT_EQ(boar->hp, hp - 2);
      } else {
        ASSERT_EQ(catapultWeapon_List.count(), 1);
        auto shot = catapultWeapon_List.first();
        EXPECT_EQ(shot->damage, 2);
        EXPECT_EQ(shot->tipe, 811);
        EXPECT_EQ(shot->idTarget, boar->id);
        EXPECT_EQ(shot->noBarisSenjata, kRow);
        EXPECT_NEAR(shot->vx, c.vx, 1e-3);
        EXPECT_NEAR(shot->vyLast, -c.vx, 1e-3);
      }
      while (cat->state == 4 && frames < 40) {
        h.step();
        ++frames;
      }
      EXPECT_EQ(frames, 22);
      EXPECT_FLOAT_EQ(cat->tembakCounter, 60);
    });
  }
  ff::inChild("the strength table", [] {
    const float expected[] = {1, 9, 12, 14, 16, 19, 21, 23, 25, 26, 28, 28};
    for (int d = 0; d < 12; ++d) EXPECT_FLOAT_EQ(catapultThrowStrength(d), expected[d]) << d;
  });
  ff::inChild("frozen, or nothing to throw at", [&] {
    auto cat = catapultOf(kRow);
    cat->tipePeluru[0] = 811;
    cat->setPeluru();
    ff::walker(kRow + 1, 311, columnX(5));   // another row
    h.step(3);
    EXPECT_EQ(cat->state, 0);
    cat->isFrozenSnow = 1;
    cat->delayFrozenCounterSnow = 8;
    ff::walker(kRow, 311, columnX(6));
    h.step(3);
    EXPECT_EQ(cat->state, 0);
    EXPECT_TRUE(catapultWeapon_List.empty());
  });
}

// A shot hits only its own boar once it has passed it; kind 392 never; a
// snow shot freezes as the frozen watermelon does, but never the Yeti.
TEST(Catapults, ShotsHitTheirBoar) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  quietFight(kCard1);
  struct Case {
    int boar, ammunition;
    bool hit, frozen;
  };
  const Case cases[] = {
      {311, 831, true, false}, {392, 811, false, false}, {311, 821, true, true}, {394, 821, true, false},
  };
  for (const Case& c : cases) {
    ff::inChild(std::to_string(c.boar) + " by " + std::to_string(c.ammunition), [&] {
      auto boar = ff::walker(kRow, c.boar, columnX(6));
      const int hp = boar->hp;
      const int damage = ammunitionOf(c.ammunition)->damage;
      TCatapultWeapon::Generate(boar->x + 10, boar->y, damage, c.ammunition, 1, kRow, 0, 0, boar->id);
      h.runUntil([] { return catapultWeapon_List.empty(); }, 100);
      EXPECT_TRUE(catapultWeapon_List.empty());
      EXPECT_EQ(boar->hp, c.hit ? hp - damage : hp);
      EXPECT_EQ(boar->isFrozenWaterMelon, c.frozen ? 1 : 0);
      if (c.frozen) {
        EXPECT_FLOAT_EQ(boar->delaySlowCounterWaterMelon, 7) << "game seconds";
      }
    });
  }
  ff::inChild("another boar of the row is not hit", [&] {
    auto target = ff::walker(kRow, 311, columnX(8));
    auto other = ff::walker(kRow, 311, columnX(6));
    const int hp = other->hp;
    TCatapultWeapon::Generate(other->x + 10, other->y, 3, 831, 1, kRow, 0, 0, target->id);
    h.runUntil([] { return catapultWeapon_List.empty(); }, 100);
    EXPECT_EQ(other->hp, hp);
  });
}

// Boars bite a catapult down; below 1 it goes.
TEST(Catapults, ABittenCatapultGoes) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  quietFight(kCard1);
  auto cat = catapultOf(kRow);
  cat->hp = 1;
  ff::walker(kRow, 311, cat->x + 40);
  EXPECT_GT(h.runUntil([] { return catapult_List.count() < 6; }, 600), 0);
  EXPECT_FALSE(catapultOf(kRow));
  EXPECT_EQ(cat->state, 7);
}

// Card 5 in the middle of a throw: the four lists read back whole, the
// thrower on its throw strip; a damaged record restores nothing.
TEST(CatapultSave, TheSectionKeepsBarnsDebrisCatapultsAndShots) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  quietFight(kCard5);
  barnWith(811, 12);
  barnWith(821, 3);
  auto cat = catapultOf(kRow);
  cat->tipePeluru[0] = 841;
  cat->tipePeluru[2] = 821;
  cat->setPeluru();
  cat->setStrip(4, 10);
  cat->hp = 13;
  cat->isFrozenSnow = 1;
  cat->delayFrozenCounterSnow = 5;
  auto boar = ff::walker(kRow, 311, columnX(7));
  TCatapultWeapon::Generate(cat->xPeluru[0], cat->yPeluru[0], 3, 831, 1, kRow, 12, 0, boar->id);
  TCatapultWeapon::Generate(cat->xPeluru[0], cat->yPeluru[0], 2, 821, 1, kRow, 9, 0, boar->id);
  TAnimPanenObs::Generate(300, 400, 831);

  std::vector<std::string> lines = saved();
  // Counts: 4 barns, the flight, 6 catapults, 2 shots.
  ASSERT_EQ(lines.size(), 1u + 4 + 1 + 1 + 1 + 6 + 1 + 2);
  EXPECT_EQ(lines[0], "4");
  EXPECT_EQ(lines[5], "1");
  EXPECT_EQ(lines[7], "6");
  EXPECT_EQ(lines[14], "2");
  const size_t widths[] = {4, 7, 17, 20};
  EXPECT_EQ(fieldsOf(lines[1]), widths[0]);
  EXPECT_EQ(fieldsOf(lines[6]), widths[1]);
  EXPECT_EQ(fieldsOf(lines[8]), widths[2]);
  EXPECT_EQ(fieldsOf(lines[15]), widths[3]);

  catapult_List.clear();
  catapultWeapon_List.clear();
  animPanenObs_List.clear();
  barnWith(811, 0);
  ASSERT_TRUE(restore(lines));
  EXPECT_EQ(saved(), lines);
  EXPECT_EQ(barnOf(811)->jmlItem, 12);
  EXPECT_EQ(barnOf(811)->currFrameCounter[0], 1);
  EXPECT_EQ(catapult_List.count(), 6);
  EXPECT_EQ(catapultWeapon_List.count(), 2);
  EXPECT_EQ(animPanenObs_List.count(), 1);
  auto back = catapultOf(kRow);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->state, 4);
  EXPECT_EQ(back->image, back->imageAction);
  EXPECT_EQ(back->maxFrame, 22);
  EXPECT_EQ(back->currFrame, 10);
  EXPECT_EQ(back->hp, 13);
  EXPECT_EQ(slots(*back), (std::vector<int>{841, 0, 821, 0}));
  EXPECT_EQ(back->attPeluru[0], 3);
  EXPECT_EQ(back->isFrozenSnow, 1);

  // None saved, none restored.
  catapult_List.clear();
  catapultWeapon_List.clear();
  animPanenObs_List.clear();
  const std::vector<std::string> none = saved();
  TCatapult::Generate(0, 3);
  ASSERT_TRUE(restore(none));
  EXPECT_TRUE(catapult_List.empty());

  // Damaged: a slot of no ammunition, a state no catapult has, a short shot.
  ASSERT_TRUE(restore(lines));
  const std::string good = lines[8];
  std::vector<std::string> bad = lines;
  bad[8] = good.substr(0, good.rfind(',')) + ",999";
  EXPECT_FALSE(restore(bad));
  bad = lines;
  bad[15] = "1,2,3";
  EXPECT_FALSE(restore(bad));
  bad = lines;
  bad[1] = "999,1,2,1";
  EXPECT_FALSE(restore(bad));
  // A shot holding what no throw gives: its weapon's or boar's id out of
  // range, a speed no throw reaches.
  const struct {
    size_t field;
    const char* value;
  } shotFaults[] = {{7, "-1"}, {8, "2147483647"}, {10, "1e+38"}, {11, "-1e+38"}};
  for (const auto& f : shotFaults) {
    std::vector<std::string> fields;
    for (size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
      to = lines[15].find(',', from);
      fields.push_back(lines[15].substr(from, to == std::string::npos ? std::string::npos : to - from));
    }
    fields[f.field - 1] = f.value;
    bad = lines;
    bad[15].clear();
    for (size_t k = 0; k < fields.size(); ++k) bad[15] += (k ? "," : "") + fields[k];
    EXPECT_FALSE(restore(bad)) << "field " << f.field << " " << f.value;
  }
  EXPECT_EQ(saved(), lines) << "nothing of a damaged section is applied";
}

// A throw read back from a save lost its boars: it ends without a shot and
// keeps its first slot.
TEST(CatapultSave, ARestoredThrowThrowsNothing) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  quietFight(kCard5);
  auto cat = catapultOf(kRow);
  cat->tipePeluru[0] = 811;
  cat->setPeluru();
  cat->setStrip(4, 3);
  ff::walker(kRow, 311, columnX(7));
  ASSERT_TRUE(restore(saved()));
  cat = catapultOf(kRow);
  h.step(10);
  EXPECT_TRUE(catapultWeapon_List.empty());
  EXPECT_EQ(cat->tipePeluru[0], 811);
}

// The whole way through the level save: the card comes back as it was
// left, its broken catapult still gone.
TEST(CatapultSave, ARestoredCardBringsBackItsOwnCatapults) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::enterLevel(kCard1);
  ff::startFight();
  barnWith(811, 7);
  auto cat = catapultOf(kRow);
  cat->tipePeluru[0] = 811;
  cat->setPeluru();
  catapult_List.remove(catapultOf(5));
  ASSERT_TRUE(writeLevelState());
  arrIsLoadLevel_Catadef[0] = 1;
  ff::enterLevel(kCard1);
  ASSERT_EQ(catapult_List.count(), 5);
  EXPECT_FALSE(catapultOf(5));
  ASSERT_TRUE(catapultOf(kRow));
  EXPECT_EQ(slots(*catapultOf(kRow)), (std::vector<int>{811, 0, 0, 0}));
  EXPECT_EQ(barnOf(811)->jmlItem, 7);
}
