// The statistics panel on the real loop: what each mode's tally pays, the
// counting pace, skipping, the intermediate card levels, and the main-menu
// and next buttons with what they leave in the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/hud.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/powers.h"
#include "battle/level_fixture.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/statistics.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/plants/bag_plant.h"
#include "frontend/main_menu.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/inp.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/input_dispatch.h"
#include "app/level_control.h"
#include "shop/trophy_room.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

struct StatWon {
  LevelAt at;
  int fromPanel = 0;      // an extra game started from its selection panel
  int carriedK = 0, carriedT = 0;
};

// A won level as the win leaves it: two seed bags (slots 1 and 2, 5 and 7
// harvested, no targets), 9 boars beaten, 1234 level points, 60 gold
// seconds left; then the panel opens.
void statWin(const StatWon& w, float clock = 100, float silver = 40) {
  ff::enterLevel(w.at);
  ff::startFight();
  isLevelBySelectionMenu = w.fromPanel;
  bagPlant_List.clear();
  TBagPlant::Generate(411, 1);
  TBagPlant::Generate(421, 2);
  generateStatistik();
  for (int i = 0; i < 4; ++i) {
    arrHarvestTargetStart[i] = 0;
    arrHarvestCount[i] = 0;
  }
  arrHarvestCount[0] = 5;
  arrHarvestCount[1] = 7;
  totalEnemyKilled = 9;
  moneyLevel = 1234;
  waktuGame = clock;
  batasWaktuSilver = silver;
  carriedKills = w.carriedK;
  carriedTime = w.carriedT;
  bgStatistik.kontrolPanel(1);
}

bool statTallyOver() { return bgStatistik.playAnim == 0; }

// A press on (x, y), seen by the battle's dispatcher a frame later.
void statClick(Harness& h, float x, float y) {
  hl::pressAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y));
  ASSERT_TRUE(h.step(2));
  hl::releaseAt(hl::frame() + 1);
  ASSERT_TRUE(h.step());
}

std::shared_ptr<TBtnStatistik> statButton(int tipe) {
  for (auto b : btnStatistik_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

// The box a picture of a draw record covers (drawn unscaled).
struct Box {
  float left, top, right, bottom;
  bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  bool holds(const Box& o) const { return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom; }
};
Box boxOf(const hl::DrawRecord& d) {
  const float l = d.x - imgHandleX(d.image), t = d.y - imgHandleY(d.image);
  return {l, t, l + static_cast<float>(imgWidth(d.image)), t + static_cast<float>(imgHeight(d.image))};
}
bool drawnFrom(const hl::DrawRecord& d, const std::string& stem) {
  return d.kind == hl::Draw::Image && d.path.find(stem) != std::string::npos;
}

// The column just right of a frame's rightmost inked pixel.
int inkRight(int image, int frame) {
  for (int x = imgWidth(image) - 1; x >= 0; --x)
    for (int y = 0; y < imgHeight(image); ++y)
      if ((imgPixel(image, frame, x, y) & 0xff) >= 128) return x + 1;
  return 0;
}

// The boxes of the words the art generator wrote on a picture, in its pixels.
std::vector<Box> wordsOn(const std::string& picture) {
  std::ifstream in(std::filesystem::path(ff::gameDir()) / ".text-boxes");
  std::vector<Box> out;
  std::string line, name;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    int first, last;
    float x, y, w, h;
    if (row >> name >> first >> last >> x >> y >> w >> h && name == picture) out.push_back({x, y, x + w, y + h});
  }
  return out;
}


}  // namespace

// The money of a tally: the harvest value, one per boar, a tenth of the
// level points and two per gold second, with each mode's forced harvest
// value; paid once, when the money lands, and the same when skipped.
TEST(Statistics, EachModePaysItsTallyOnceWhenTheMoneyLands) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    const char* name;
    StatWon won;
    int tanam, kills, seconds;
  } cases[] = {
      {"story", {{MODE_BATTLE, 2, 4}}, 12, 9, 60},
      {"special", {{MODE_SPECIALGAMES, 1, 1, 1}}, 300, 9, 60},
      {"panel extra", {{MODE_EXTRAGAMES, 2, 3, 2}, 1}, 300, 9, 60},
      {"story extra", {{MODE_EXTRAGAMES, 2, 3, 2}, 0}, 0, 9, 60},
      {"nightmare 5", {{MODE_NIGHTMARE, 1, 5}, 0, 4, 10}, 300, 13, 70},
      {"catapult", {{MODE_CATAPULT, 1, 1}}, 300, 9, 60},
      {"unlimited", {{MODE_UNLIMITED, 1, 1}}, 12, 9, 60},
  };
  for (const auto& c : cases) {
    for (bool skip : {false, true}) {
      ff::inChild(std::string(c.name) + (skip ? " skipped" : ""), [&] {
        moneygame = 1000;
        statWin(c.won);
        const int want = c.tanam + c.kills + 1234 / 10 + 2 * c.seconds;
        if (skip) {
          ASSERT_GE(h.runUntil([] { return bgStatistik.isAllowSkip == 1; }, 200), 0);
          statClick(h, bgStatistik.x, bgStatistik.y);
          EXPECT_EQ(bgStatistik.isSkipAnim, 1);
        }
        while (!statTallyOver()) {
          EXPECT_EQ(moneygame, 1000) << "paid before the money landed";
          ASSERT_TRUE(h.step());
          if (hl::frame() > 2000) FAIL() << "the tally never ended";
        }
        EXPECT_EQ(bgStatistik.nilaiMoney, want);
        EXPECT_EQ(moneygame, 1000 + want);
        ASSERT_TRUE(h.step(30));
        EXPECT_EQ(moneygame, 1000 + want) << "paid twice";
        EXPECT_EQ(carriedKills, c.kills);
        EXPECT_EQ(carriedTime, c.seconds);
      });
    }
  }
  ff::inChild("capped", [&] {
    moneygame = 9999990;
    statWin({{MODE_BATTLE, 2, 4}});
    ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
    EXPECT_EQ(moneygame, 9999999);
  });
}

// Ten power items left on 1-9 are worth 1000 level points, 100 money: a
// player who clicks to hurry the tally as it cashes them in gets them too,
// and the money lands once, as the flight arrives.
TEST(Statistics, ASkipPaysTheLeftoverPowersAsWaitingDoes) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (bool skip : {false, true}) {
    ff::inChild(skip ? "skipped as they are cashed in" : "waited for", [&] {
      moneygame = 1000;
      statWin({{MODE_BATTLE, 1, 9}});
      const int left[] = {4, 3, 3};
      int i = 0;
      for (auto b : btnPower_List) b->jmlItem = left[i++ % 3];
      ASSERT_EQ(btnPower_List.count(), 3);
      ASSERT_GE(h.runUntil([] { return bgStatistik.isAllowSkip == 1; }, 200), 0);
      if (skip) {
        ASSERT_FALSE(btnPower_List.empty()) << "still flying";
        statClick(h, bgStatistik.x, bgStatistik.y);
        ASSERT_EQ(bgStatistik.isSkipAnim, 1);
        EXPECT_TRUE(btnPower_List.empty());
      }
      while (!statTallyOver()) {
        EXPECT_EQ(moneygame, 1000) << "paid before the money landed";
        ASSERT_TRUE(h.step());
        ASSERT_LT(hl::frame(), 3000) << "the tally never ended";
      }
      EXPECT_EQ(bgStatistik.totalScoreTarget, 1234 + 10 * 100);
      const int want = 12 + 9 + (1234 + 1000) / 10 + 2 * 60;
      EXPECT_EQ(bgStatistik.nilaiMoney, want);
      EXPECT_EQ(moneygame, 1000 + want);
      ASSERT_TRUE(h.step(30));
      EXPECT_EQ(moneygame, 1000 + want) << "paid twice";
    });
  }
  // Boar mania's leftover boars alike.
  for (bool skip : {false, true}) {
    ff::inChild(skip ? "boar mania skipped" : "boar mania waited for", [&] {
      statWin({{MODE_BOARMANIA, 1, 1}});
      int boars = 0;
      for (auto b : btnBoar_List) boars += b->jmlItem;
      ASSERT_GT(boars, 0);
      ASSERT_GE(h.runUntil([] { return bgStatistik.isAllowSkip == 1; }, 200), 0);
      if (skip) statClick(h, bgStatistik.x, bgStatistik.y);
      ASSERT_GE(h.runUntil(statTallyOver, 3000), 0);
      EXPECT_TRUE(btnBoar_List.empty());
      EXPECT_EQ(bgStatistik.totalScoreTarget, 1234 + boars * 100);
    });
  }
}

// A count climbs by a quarter of its target a frame, or by 25 when the
// target is below 4; a target of 0 stands at once.
TEST(Statistics, CountsClimbByAQuarterOrByTheDigitSquare) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  const int targets[] = {0, 3, 4, 7, 100, 101};
  const int frames[] = {0, 1, 4, 7, 4, 5};
  for (int i = 0; i < 6; ++i) {
    ff::inChild("target " + std::to_string(targets[i]), [&] {
      statWin({{MODE_BATTLE, 2, 4}});
      totalEnemyKilled = targets[i];
      bgStatistik.totalEnemyTarget = targets[i];
      int rose = 0, last = bgStatistik.totalEnemy;
      while (bgStatistik.isTampilEnemy == 0) {
        ASSERT_TRUE(h.step());
        if (bgStatistik.totalEnemy != last) ++rose;
        last = bgStatistik.totalEnemy;
        ASSERT_LT(hl::frame(), 2000);
      }
      EXPECT_EQ(rose, frames[i]);
      EXPECT_EQ(bgStatistik.nilaiEnemy, targets[i]);
    });
  }
}

// StatWon below the silver threshold: the time counts nothing, skipped or not,
// and the money never falls.
TEST(Statistics, ANegativeTimeTargetTalliesZero) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (bool skip : {false, true}) {
    ff::inChild(skip ? "skipped" : "counted", [&] {
      moneygame = 500;
      statWin({{MODE_BATTLE, 2, 4}}, 30, 40);
      EXPECT_EQ(bgStatistik.totalTimeTarget, -10);
      if (skip) {
        ASSERT_GE(h.runUntil([] { return bgStatistik.isAllowSkip == 1; }, 200), 0);
        bgStatistik.skipAnim();
      }
      ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
      EXPECT_EQ(bgStatistik.totalTime, 0);
      EXPECT_EQ(bgStatistik.nilaiTime, 0);
      EXPECT_EQ(moneygame, 500 + 12 + 9 + 123);
    });
  }
}

// In a special game only the next button is drawn and answers.
TEST(Statistics, SpecialGamesOfferOnlyTheNextButton) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  statWin({{MODE_SPECIALGAMES, 1, 1, 1}});
  ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
  ASSERT_TRUE(h.step());
  auto back = statButton(1), next = statButton(2);
  bool backDrawn = false, nextDrawn = false;
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind != hl::Draw::Image) continue;
    if (d.image == back->image && d.x == back->x && d.y == back->y) backDrawn = true;
    if (d.image == next->image && d.x == next->x && d.y == next->y) nextDrawn = true;
  }
  EXPECT_FALSE(backDrawn);
  EXPECT_TRUE(nextDrawn);
  statClick(h, static_cast<float>(back->x), static_cast<float>(back->y));
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(bgStatistik.isMuncul, 1);
  statClick(h, static_cast<float>(next->x), static_cast<float>(next->y));
  EXPECT_EQ(currLevelName, LEV_LOADING);
}

// The level tiles (ten, five, three or one) stand clear of each other and
// of the buttons, on the panel's page, each number inside its tile.
TEST(Statistics, LevelTilesStandClearOfEachOtherAndOfTheButtons) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  const struct {
    const char* name;
    LevelAt at;
    size_t tiles;
  } cases[] = {
      {"story", {MODE_BATTLE, 2, 4}, 10},
      {"nightmare", {MODE_NIGHTMARE, 1, 5}, 5},
      {"boar mania", {MODE_BOARMANIA, 1, 3}, 3},
      {"catapult", {MODE_CATAPULT, 1, 1}, 1},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      statWin({c.at});
      ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
      ASSERT_TRUE(h.step());
      std::vector<Box> tiles, numbers, buttons, panel;
      for (const auto& d : hl::lastFlipped()) {
        if (drawnFrom(d, "Statistik_PanelNoLevel_BG")) tiles.push_back(boxOf(d));
        else if (drawnFrom(d, "Statistik_PanelNoLevel_Nomor")) numbers.push_back(boxOf(d));
        else if (drawnFrom(d, "Statistik_BG")) panel.push_back(boxOf(d));
        else if (drawnFrom(d, "btnNext") || drawnFrom(d, "btnBack") || drawnFrom(d, "ButtonSet1")) buttons.push_back(boxOf(d));
      }
      ASSERT_EQ(tiles.size(), c.tiles);
      ASSERT_EQ(numbers.size(), c.tiles);
      ASSERT_EQ(panel.size(), 1u);
      ASSERT_GE(buttons.size(), 2u);
      // The page's colour: the panel's own pixel between the two buttons.
      const int art = bgStatistik.image;
      auto panelAt = [&](float sx, float sy) {
        return imgPixel(art, 0, static_cast<int>(sx - panel[0].left), static_cast<int>(sy - panel[0].top));
      };
      const uint32_t page = panelAt((buttons[0].right + buttons[1].left) / 2, (buttons[0].top + buttons[0].bottom) / 2);
      for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_TRUE(panel[0].holds(tiles[i])) << "tile " << i + 1 << " leaves the panel";
        for (float cx : {tiles[i].left + 1, tiles[i].right - 2})
          for (float cy : {tiles[i].top + 1, tiles[i].bottom - 2})
            EXPECT_EQ(panelAt(cx, cy), page) << "tile " << i + 1 << " is off the page at (" << cx << ", " << cy << ")";
        EXPECT_TRUE(tiles[i].holds(numbers[i])) << "number " << i + 1 << " leaves its tile";
        for (size_t k = i + 1; k < tiles.size(); ++k)
          EXPECT_FALSE(tiles[i].meets(tiles[k])) << "tiles " << i + 1 << " and " << k + 1;
        for (const Box& b : buttons) EXPECT_FALSE(tiles[i].meets(b)) << "tile " << i + 1 << " and a button";
      }
    });
  }
}

// Every count of the tally ends where the words over its column end: the
// crops' picked and target, and the count and coins of the right table.
TEST(Statistics, EachNumberEndsUnderItsHeading) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  statWin({{MODE_BATTLE, 2, 4}});
  ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
  ASSERT_TRUE(h.step());
  Box panel{};
  struct Digit {
    int font;
    float left, top, inkEnd;
  };
  std::vector<Digit> digits;
  for (const auto& d : hl::lastFlipped()) {
    if (drawnFrom(d, "Statistik_BG")) panel = boxOf(d);
    if (drawnFrom(d, "Statistik_Font_1") || drawnFrom(d, "Statistik_Font_2")) {
      const Box b = boxOf(d);
      digits.push_back({d.image, b.left, b.top, b.left + static_cast<float>(inkRight(d.image, d.frame))});
    }
  }
  ASSERT_GT(panel.right, panel.left);
  // The headings: the row of words over the tables, bar the title; the
  // first, over the seed bags, heads no numbers.
  std::vector<Box> words = wordsOn("images/statistik/Statistik_BG.png"), headings;
  ASSERT_FALSE(words.empty()) << "no words' boxes beside the art in " << ff::gameDir();
  const float headTop = 50, headBottom = 95;
  for (const Box& w : words)
    if (w.top > headTop && w.bottom < headBottom) headings.push_back(w);
  std::sort(headings.begin(), headings.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
  ASSERT_EQ(headings.size(), 5u);
  headings.erase(headings.begin());
  // A number's digits stand a cell apart on one line: its last digit's ink ends it.
  std::vector<float> ends;
  for (size_t i = 0; i < digits.size(); ++i) {
    const Digit& d = digits[i];
    const bool last = i + 1 == digits.size() || digits[i + 1].font != d.font || digits[i + 1].top != d.top ||
                      std::fabs(digits[i + 1].left - d.left - static_cast<float>(imgWidth(d.font))) > 0.5f;
    if (last) ends.push_back(d.inkEnd - panel.left);
  }
  ASSERT_GE(ends.size(), 8u) << "two crops' rows and three counted rows";
  std::vector<int> under(headings.size());
  for (float e : ends) {
    size_t best = 0;
    for (size_t k = 1; k < headings.size(); ++k)
      if (std::fabs(headings[k].right - e) < std::fabs(headings[best].right - e)) best = k;
    EXPECT_NEAR(e, headings[best].right, 2.0f) << "a number ending at x " << e << " of the panel";
    ++under[best];
  }
  for (size_t k = 0; k < headings.size(); ++k) EXPECT_GT(under[k], 0) << "no number under heading " << k + 2;
}

// Nightmare's second level: the sign, then the next level at once; no money
// is paid, the card carries the level's counts and the level's star is gold.
TEST(Statistics, AnIntermediateCardLevelCarriesItsCountsOn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  moneygame = 700;
  statWin({{MODE_NIGHTMARE, 1, 2}, 0, 3, 7}, 60, 40);
  hl::keepFrames(true);
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_LOADING; }, 200), 0);
  bool sign = false;
  for (const auto& f : hl::keptFrames())
    for (const auto& d : f)
      if (d.kind == hl::Draw::Image && d.image == imageStatistik_TextNextLevel) sign = true;
  EXPECT_TRUE(sign);
  EXPECT_EQ(moneygame, 700);
  EXPECT_EQ(carriedKills, 9 + 3);
  EXPECT_EQ(carriedTime, 20 + 7);
  EXPECT_EQ(arrIsGetStar_Nightmare[0][1], 2);
}

// A card's kills and time so far belong to the card: a player who saves and
// leaves its second level, plays another level to its statistics and comes
// back finds the card's own counts carried, not the other level's.
TEST(Statistics, ACardLevelRestoredAfterAnotherLevelCarriesTheCardsCounts) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  // Nightmare 1-1 won: 9 boars, 60 gold seconds carried into 1-2.
  statWin({{MODE_NIGHTMARE, 1, 1}});
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_UTAMA && currSublevel == 2; }, 600), 0);
  EXPECT_EQ(carriedKills, 9);
  EXPECT_EQ(carriedTime, 60);
  ff::startFight();

  // Saved and left from the pause panel.
  hl::keyAt(hl::frame() + 1, VK_TAB);
  ASSERT_TRUE(h.step(2));
  ASSERT_EQ(bgPanelInGame.isMuncul, 1);
  std::shared_ptr<TBtnPanelInGame> quit;
  for (auto b : btnPanelInGame_List)
    if (b->tipe == 4) quit = b;
  ASSERT_TRUE(quit);
  float qx = 0, qy = 0;
  ASSERT_TRUE(quit->placed(qx, qy));
  statClick(h, qx, qy);
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_MAINMENU; }, 400), 0);

  // Another level to its statistics: 4 boars, 30 gold seconds.
  ff::enterLevel({MODE_BATTLE, 2, 4});
  ff::startFight();
  generateStatistik();
  totalEnemyKilled = 4;
  waktuGame = 70;
  batasWaktuSilver = 40;
  bgStatistik.kontrolPanel(1);
  ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
  ASSERT_EQ(carriedKills, 4);

  // Back to the card: its second level restored from its save.
  ff::enterLevel({MODE_NIGHTMARE, 1, 2});
  ASSERT_EQ(isLoadLevel, 1) << "restored";
  EXPECT_EQ(carriedKills, 9);
  EXPECT_EQ(carriedTime, 60);
  totalEnemyKilled = 2;
  bgStatistik.kontrolPanel(1);
  EXPECT_EQ(bgStatistik.totalEnemyTarget, 2 + 9);

  // And a level that carries nothing starts with nothing carried.
  ff::enterLevel({MODE_BATTLE, 2, 4});
  EXPECT_EQ(carriedKills, 0);
  EXPECT_EQ(carriedTime, 0);
}

// The main-menu button: the story moves on to 1-4 and the profile says so;
// a boar-mania star won stays won; the final level waits for its video.
TEST(Statistics, MainMenuButtonSavesTheProgress) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  auto toMenu = [&] {
    ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
    ASSERT_TRUE(h.step());
    statClick(h, static_cast<float>(statButton(1)->x), static_cast<float>(statButton(1)->y));
  };
  ff::inChild("story 1-3", [&] {
    statWin({{MODE_BATTLE, 1, 3}});
    toMenu();
    EXPECT_EQ(currLevelName, LEV_LOADING);
    EXPECT_EQ(isLoadLevel, 0);
    EXPECT_EQ(ff::testerProfileField(h, 2, 1), "4");
    EXPECT_EQ(ff::testerProfileField(h, 21, 1), "2");
  });
  ff::inChild("boar mania 1", [&] {
    statWin({{MODE_BOARMANIA, 1, 1}});
    timerGame.tipeStar = "GOLD";
    bgStatistik.kontrolPanel(1);
    toMenu();
    EXPECT_EQ(currLevelName, LEV_LOADING);
    EXPECT_EQ(arrIsGetStar_Boarman[0][0], 2);
    EXPECT_EQ(ff::testerProfileField(h, 41, 1), "2");
  });
  ff::inChild("story 5-10", [&] {
    statWin({{MODE_BATTLE, 5, 10}});
    ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
    ASSERT_TRUE(h.step());
    hl::pressAt(hl::frame() + 1, statButton(1)->x, statButton(1)->y);
    ASSERT_TRUE(h.step(2));
    // The action waits for the final video.
    EXPECT_EQ(cutScene.isMuncul, 1);
    EXPECT_EQ(bgStatistik.pendingEvent, "MAIN_MENU");
    EXPECT_EQ(currLevelName, LEV_UTAMA);
    EXPECT_EQ(currGameMode, MODE_BATTLE);
    EXPECT_EQ(bgStatistik.isMuncul, 1);
    // The video's end finishes the action.
    ASSERT_TRUE(h.step());
    EXPECT_EQ(bgStatistik.pendingEvent, "NONE");
    EXPECT_EQ(cutScene.isMuncul, 0);
    EXPECT_EQ(currLevelName, LEV_LOADING);
    EXPECT_EQ(currGameMode, MODE_MORE_BATTLE);
  });
}

// The fifth season's trophy as a player wins it: the first nine levels of
// season 5 gold in the profile, 5-10 fought and won in its gold time, the
// tally counted, a button pressed and the final video played. The story
// starts over afterwards, its stars cleared, and the trophy stays won.
TEST(Statistics, WinningTheLastLevelGoldGivesTheFifthSeasonsTrophy) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (int tipe : {2, 1}) {
    ff::inChild(tipe == 2 ? "next" : "main menu", [&] {
      for (int l = 0; l < 9; ++l) arrIsGetStar_Battle[4][l] = 2;
      arrIsGetStar_Battle[4][9] = 0;
      ff::enterLevel({MODE_BATTLE, 5, 10});
      ff::startFight();
      // Every boar beaten at once: well inside the gold time.
      enemyAnim_List.clear();
      totalEnemyLeft = 0;
      ASSERT_GE(h.runUntil([] { return bgStatistik.isMuncul == 1; }, 600), 0);
      ASSERT_GE(h.runUntil(statTallyOver, 900), 0);
      ASSERT_TRUE(h.step());
      ASSERT_TRUE(statButton(tipe));
      statClick(h, static_cast<float>(statButton(tipe)->x), static_cast<float>(statButton(tipe)->y));
      ASSERT_GE(h.runUntil([] { return currLevelName == LEV_LOADING; }, 300), 0);
      EXPECT_EQ(arrUnlockTrophy[4], trophyMarker(5));
      EXPECT_TRUE(hl::printedLine("TROPHY_UNPREDICT_UNLOCKED"));
      EXPECT_EQ(newestTrophy, trophyMarker(5));
      EXPECT_EQ(ff::testerProfileField(h, 90, 5), std::to_string(trophyMarker(5))) << "kept in the profile";
      for (int s : arrIsGetStar_Battle[4]) EXPECT_EQ(s, 0) << "the story starts over";
    });
  }
}

// Once paid, the coins earned still read on the panel (one copy stays on its
// row while the other flies to the bank), digit by digit inside the panel;
// and the flying copy ends on the bottom bar's money row, not elsewhere.
TEST(Statistics, TheCoinsEarnedStayOnThePanelAndFlyToTheBank) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  moneygame = 1000;
  statWin({{MODE_BATTLE, 2, 4}});
  ASSERT_GE(h.runUntil([] { return bgStatistik.isTerbangMoney == 1; }, 600), 0);
  ASSERT_FALSE(moneyGame_List.empty());
  EXPECT_FLOAT_EQ(bgStatistik.yMoneyTujuan, moneyGame_List.first()->y);
  ASSERT_GE(h.runUntil(statTallyOver, 600), 0);
  ASSERT_TRUE(h.step());
  const int paid = moneygame - 1000;
  ASSERT_GT(paid, 0);
  std::vector<Box> digits;
  std::string shown;
  Box panel{};
  for (const auto& d : hl::lastFlipped()) {
    if (drawnFrom(d, "Statistik_BG")) panel = boxOf(d);
    if (drawnFrom(d, "Statistik_Font_3")) {
      digits.push_back(boxOf(d));
      shown += static_cast<char>('0' + d.frame);
    }
  }
  EXPECT_EQ(shown, std::to_string(paid));
  for (const Box& b : digits) EXPECT_TRUE(panel.holds(b));
}
