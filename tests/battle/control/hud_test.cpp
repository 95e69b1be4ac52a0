// The battle HUD in real battle frames: level points, money, the level
// number and mode names, the harvest counters, the clock and the bottom
// bar's order, and both layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/powers.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/cutscene.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

// Named, so that its short mode names win over those of the other tests
// compiled in the same batch.
namespace hud_test {

constexpr int B = MODE_BATTLE, MB = MODE_MORE_BATTLE, NM = MODE_NIGHTMARE, HV = MODE_HARVEST,
              DF = MODE_DEFENSE, CD = MODE_CATAPULT, BM = MODE_BOARMANIA, UL = MODE_UNLIMITED,
              EX = MODE_EXTRAGAMES, SP = MODE_SPECIALGAMES;

constexpr const char* FONT1 = "/interface/Font1.png";
constexpr const char* SCORE = "/interface/fontScore.png";
constexpr const char* MONEY = "/interface/fontMoney.png";
constexpr const char* LEVEL0_9 = "/interface/fontLevel0_9.png";
constexpr const char* LEVEL1_10 = "/interface/fontLevel1_10.png";
constexpr const char* NAMES = "/interface/panelBawahNamaLevel.png";
constexpr const char* BAR = "/interface/panelBawah";   // the season's bar
constexpr int DASH = 10;

bool isFile(const hl::DrawRecord& d, const std::string& file) {
  if (d.kind != hl::Draw::Image || d.path.find(file) == std::string::npos) return false;
  return file != BAR || d.path.find(NAMES) == std::string::npos;
}
// A power button's item count, drawn in the same font.
bool isPowerCount(const hl::DrawRecord& d) {
  for (auto b : btnPower_List)
    if (d.y == b->y1ItemCount && (d.x == b->x1ItemCount || d.x == b->x2ItemCount)) return true;
  return false;
}

std::vector<hl::DrawRecord> drawn(const std::string& file, const std::vector<hl::DrawRecord>& frame) {
  std::vector<hl::DrawRecord> out;
  for (const auto& d : frame)
    if (isFile(d, file)) out.push_back(d);
  return out;
}
std::vector<hl::DrawRecord> drawn(const std::string& file) { return drawn(file, hl::lastFlipped()); }

std::vector<int> framesOf(const std::vector<hl::DrawRecord>& ds) {
  std::vector<int> f;
  for (const auto& d : ds) f.push_back(d.frame);
  return f;
}

// Where the HUD puts things, from the field's pictures.
float centre() { return static_cast<float>(wideOffsetX() + imgWidth(imageBGCurrent) / 2); }
float bar() { return centre() + 297.0f; }
float barY() { return static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(imagePanelBottom) + 18); }
float offset() { return static_cast<float>(wideOffsetX()); }

// A running fight of the level, one frame drawn, the bags and counters shown.
void oneFrameOf(Harness& h, const LevelAt& at) {
  ff::enterLevel(at);
  ff::startFight();
  totalEnemyLeft = 1;
  setIsDrawBagPlant(1);
  ASSERT_TRUE(h.step());
}

// Story 3-7 (its file: slot 1 Pineapple 10) in the current layout: every
// kind of place the HUD has, against the layout's offset.
void expectPlacesOfStory3_7(Harness& h) {
  moneygame = 5;
  moneyLevel = 7;
  oneFrameOf(h, {B, 3, 7});
  const float off = offset(), c = centre();

  auto top = drawn("/interface/panelAtas1_");
  ASSERT_EQ(top.size(), 1u);
  EXPECT_FLOAT_EQ(top[0].x, off);
  EXPECT_FLOAT_EQ(top[0].y, 0.0f);
  auto bars = drawn(BAR);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_FLOAT_EQ(bars[0].x, c + 297.0f);
  EXPECT_FLOAT_EQ(bars[0].y, barY());

  auto counters = drawn(FONT1);
  ASSERT_GE(counters.size(), 2u);
  EXPECT_FLOAT_EQ(counters[0].x, off + 152.0f);
  EXPECT_FLOAT_EQ(counters[1].x, off + 162.0f);
  auto points = drawn(SCORE);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_FLOAT_EQ(points[0].x, off + 330.0f);
  auto money = drawn(MONEY);
  ASSERT_EQ(money.size(), 1u);
  EXPECT_FLOAT_EQ(money[0].x, c + 117.0f);
  auto season = drawn(LEVEL0_9);
  ASSERT_EQ(season.size(), 2u);   // the dash, then the season digit
  EXPECT_FLOAT_EQ(season[0].x, c + 297.0f + 159.0f);
  EXPECT_FLOAT_EQ(season[1].x, c + 442.0f);
  auto names = drawn(NAMES);
  ASSERT_EQ(names.size(), 2u);   // mode above, season beside the number
  EXPECT_FLOAT_EQ(names[0].y, barY() - 63.0f);
  EXPECT_FLOAT_EQ(names[1].y, barY() - 45.0f);
  // The season's cell stands on the number's line (bar - 52): the names'
  // figure is 7 px lower, and the strip's handle takes it back up.
  EXPECT_FLOAT_EQ(names[1].y - imgHandleY(names[1].image), barY() - 52.0f);
  EXPECT_LT(names[1].x, season[1].x);
  // The set-up's widgets: placed from the wide offset.
  auto menu = drawn("/interface/btnMenu.png");
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_FLOAT_EQ(menu[0].x, off + 41.0f);
}

TEST(BattleHud, LevelPointsAndMoneyShowTheirDigits) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  oneFrameOf(h, {B, 1, 5});

  struct Case {
    int value;
    std::vector<int> frames;
  };
  // Level points: index 0 at offset + 330, y 40, each next half a cell + 8 on.
  const Case points[] = {
      {0, {0}}, {120, {1, 2, 0}}, {99999, {9, 9, 9, 9, 9}},
      {123456, {9, 9, 9, 9, 9}},   // held to what five sprites show
      {-5, {0}},                   // no sign
  };
  const float step = static_cast<float>(imgWidth(imageFontScore)) / 2.0f + 8.0f;
  for (const auto& c : points) {
    moneyLevel = c.value;
    ASSERT_TRUE(h.step());
    auto d = drawn(SCORE);
    EXPECT_EQ(framesOf(d), c.frames) << c.value;
    for (size_t i = 0; i < d.size(); ++i) {
      EXPECT_FLOAT_EQ(d[i].x, offset() + 330.0f + static_cast<float>(i) * step) << c.value;
      EXPECT_FLOAT_EQ(d[i].y, 40.0f);
    }
  }

  // Money: from the field's centre + 117, 26 px apart (28 - 1.9 truncated).
  const Case money[] = {
      {1234, {1, 2, 3, 4}},
      {9999999, {9, 9, 9, 9, 9, 9, 9}},
      {0, {0}},
  };
  for (const auto& c : money) {
    moneygame = c.value;
    ASSERT_TRUE(h.step());
    auto d = drawn(MONEY);
    EXPECT_EQ(framesOf(d), c.frames) << c.value;
    for (size_t i = 0; i < d.size(); ++i) EXPECT_FLOAT_EQ(d[i].x, centre() + 117.0f + 26.0f * i) << c.value;
  }

  // The shop and farm scenes make the row again: still seven digits.
  generateMoneyGame();
  generateMoneyGame();
  EXPECT_EQ(moneyGame_List.count(), 7);
  // A new level starts its digit rows afresh.
  oneFrameOf(h, {B, 1, 6});
  EXPECT_EQ(nilaiLevel_List.count(), 5);
  EXPECT_EQ(nomorLevel_List.count(), 2);
  EXPECT_EQ(moneyGame_List.count(), 7);

  // The narrow layout's places; the wide test below finds them 168 on.
  ASSERT_EQ(wideOffsetX(), 0);
  expectPlacesOfStory3_7(h);
}

TEST(BattleHud, LevelNumberAndNamesPerMode) {
  Harness h;
  ff::toMainMenuWithProfile(h);

  struct Sprite {
    const char* font;
    int frame;
    float x;   // from the field's centre
  };
  constexpr float S1 = 442, S2 = 442 + 16 + 14;   // the season digit, the level digit
  struct Case {
    LevelAt at;
    std::vector<Sprite> numbers;
    bool dash, season;
    int modeFrame;
    int difficulty = 0;   // frame, 0 none
  } cases[] = {
      {{B, 3, 7}, {{LEVEL0_9, 3, S1}, {LEVEL1_10, 6, S2}}, true, true, 5},
      {{B, 5, 10}, {{LEVEL0_9, 5, S1}, {LEVEL1_10, 9, S2}}, true, true, 5},
      {{MB, 2, 4}, {{LEVEL0_9, 2, S1}, {LEVEL1_10, 3, S2}}, true, true, 14},
      {{NM, 1, 2}, {{LEVEL0_9, 1, S1}, {LEVEL1_10, 1, S2}}, true, true, 6},
      {{HV, 4, 1}, {{LEVEL0_9, 4, S1}, {LEVEL1_10, 0, S2}}, true, true, 7},
      {{DF, 2, 3}, {{LEVEL0_9, 2, S1}, {LEVEL1_10, 2, S2}}, true, true, 8},
      // No number and no dash.
      {{CD, 2, 1}, {}, false, true, 9},
      // The difficulty word by level.
      {{BM, 3, 2}, {}, false, true, 10, 16},
      {{BM, 1, 3}, {}, false, true, 10, 17},
      {{BM, 5, 1}, {}, false, true, 10, 15},
      // The level's own digits, the first moved 15 right; the level font
      // has no 0, so a 0 comes from the 0-9 font.
      {{UL, 1, 7}, {{LEVEL0_9, 7, S1 + 15}}, false, false, 11},
      {{UL, 1, 12}, {{LEVEL0_9, 1, S1 + 15}, {LEVEL1_10, 1, S1 + 29}}, false, false, 11},
      {{UL, 1, 10}, {{LEVEL0_9, 1, S1 + 15}, {LEVEL0_9, 0, S1 + 29}}, false, false, 11},
      {{UL, 1, 20}, {{LEVEL0_9, 2, S1 + 15}, {LEVEL0_9, 0, S1 + 29}}, false, false, 11},
      {{UL, 1, 123}, {{LEVEL0_9, 9, S1 + 15}, {LEVEL1_10, 8, S1 + 29}}, false, false, 11},
      // Only the game's number, 15 left of the level digit's place.
      {{EX, 1, 1, 4}, {{LEVEL1_10, 3, S2 - 15}}, false, false, 12},
      {{EX, 1, 1, 10}, {{LEVEL1_10, 9, S2 - 15}}, false, false, 12},
      {{SP, 1, 1, 5}, {{LEVEL1_10, 4, S2 - 15}}, false, false, 13},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      oneFrameOf(h, c.at);
      const float numbersY = static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(imagePanelBottom) - 34);
      std::vector<hl::DrawRecord> numbers, dashes;
      for (const auto& d : hl::lastFlipped()) {
        if (!isFile(d, LEVEL0_9) && !isFile(d, LEVEL1_10)) continue;
        if (isPowerCount(d)) continue;
        (isFile(d, LEVEL0_9) && d.frame == DASH ? dashes : numbers).push_back(d);
      }
      ASSERT_EQ(numbers.size(), c.numbers.size());
      for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_TRUE(isFile(numbers[i], c.numbers[i].font)) << i << ": " << numbers[i].path;
        EXPECT_EQ(numbers[i].frame, c.numbers[i].frame) << i;
        EXPECT_FLOAT_EQ(numbers[i].x, centre() + c.numbers[i].x) << i;
        EXPECT_FLOAT_EQ(numbers[i].y, numbersY) << i;
      }
      EXPECT_EQ(dashes.size(), c.dash ? 1u : 0u);
      if (c.dash) {
        EXPECT_FLOAT_EQ(dashes[0].x, bar() + 159.0f);
        EXPECT_FLOAT_EQ(dashes[0].y, barY() - 51.0f);
      }

      // The season and the difficulty on the number's row, before it (where
      // they meet is the next test's); with either, the mode name on the
      // row above, else before the number on its row.
      const bool upperRow = c.season || c.difficulty != 0;
      const auto names = drawn(NAMES);
      const hl::DrawRecord *mode = nullptr, *season = nullptr, *difficulty = nullptr;
      for (const auto& d : names) {
        if (d.frame <= 4) season = &d;
        else if (d.frame <= 14) mode = &d;
        else difficulty = &d;
        EXPECT_FLOAT_EQ(d.y, barY() - (d.frame >= 5 && d.frame <= 14 && upperRow ? 63.0f : 45.0f)) << d.frame;
        if (d.frame <= 4) {
          EXPECT_EQ(d.frame, c.at.season - 1);
        }
      }
      EXPECT_EQ(season != nullptr, c.season);
      ASSERT_NE(mode, nullptr);
      EXPECT_EQ(mode->frame, c.modeFrame);
      EXPECT_EQ(difficulty ? difficulty->frame : 0, c.difficulty);
      if (season && !numbers.empty()) {
        EXPECT_LT(season->x, numbers.front().x) << "the season before the number";
      }
      if (season && difficulty) {
        EXPECT_LT(season->x, difficulty->x) << "the season before the difficulty";
      }
      if (!upperRow && !numbers.empty()) {
        EXPECT_LT(mode->x, numbers.front().x) << "the mode name before the number";
      }
    });
  }
}

// The ink of a drawn piece on the screen: the columns and rows its pixels
// cover.
struct InkBox {
  float left, top, right, bottom;
};
InkBox inkOf(const hl::DrawRecord& d) {
  int l = 1 << 20, t = 1 << 20, r = -1, b = -1;
  for (int y = 0; y < imgHeight(d.image); ++y)
    for (int x = 0; x < imgWidth(d.image); ++x)
      if ((imgPixel(d.image, d.frame, x, y) & 0xffu) >= 128) {
        l = std::min(l, x), t = std::min(t, y), r = std::max(r, x + 1), b = std::max(b, y + 1);
      }
  // A draw's place is its picture's handle.
  const float x = d.x - imgHandleX(d.image), y = d.y - imgHandleY(d.image);
  if (r < 0) return {x, y, x, y};
  return {x + l, y + t, x + r, y + b};
}

// Every mode's level line, in both layouts: each piece (digits, dash, the
// names) is inside the screen and the bar's span, and no two pieces' ink
// meet, whatever the length of the words in the name strip.
TEST(BattleHud, LevelLinePiecesReadWholeInBothLayouts) {
  const LevelAt levels[] = {
      {B, 1, 2},  {B, 5, 10},  {MB, 2, 4},  {NM, 4, 10}, {HV, 4, 1},  {DF, 3, 3},   {CD, 1, 1},
      {CD, 5, 2}, {BM, 1, 1},  {BM, 2, 2},  {BM, 3, 3},  {BM, 5, 2},  {UL, 1, 7},   {UL, 1, 10},
      {UL, 1, 88}, {EX, 1, 1, 1}, {EX, 1, 1, 10}, {SP, 1, 1, 4}, {SP, 1, 1, 10},
  };
  for (bool wide : {false, true}) {
    ff::inChild(wide ? "wide" : "narrow", [&] {
      Harness h;
      if (wide) {
        hl::setDesktop(1920, 1080);
        hl::setModes({{1024, 768}, {1360, 768}});
      }
      ff::toMainMenuWithProfile(h);
      ASSERT_EQ(wideOffsetX(), wide ? 168 : 0);
      for (const auto& at : levels) {
        ff::inChild(ff::describe(at), [&] {
          oneFrameOf(h, at);
          std::vector<hl::DrawRecord> pieces;
          for (const auto& d : hl::lastFlipped())
            if (isFile(d, NAMES) || ((isFile(d, LEVEL0_9) || isFile(d, LEVEL1_10)) && !isPowerCount(d)))
              pieces.push_back(d);
          ASSERT_GE(pieces.size(), 2u);
          std::vector<InkBox> ink;
          for (const auto& d : pieces) ink.push_back(inkOf(d));
          for (size_t i = 0; i < ink.size(); ++i) {
            const auto& a = ink[i];
            EXPECT_LT(a.left, a.right) << pieces[i].path << ":" << pieces[i].frame << " shows nothing";
            EXPECT_GE(a.left, 0.0f) << i;
            EXPECT_LE(a.right, static_cast<float>(screenWidth)) << pieces[i].path << ":" << pieces[i].frame;
            EXPECT_GE(a.left, bar()) << pieces[i].path << ":" << pieces[i].frame;
            EXPECT_LE(a.right, bar() + static_cast<float>(imgWidth(imagePanelBottom))) << pieces[i].frame;
            EXPECT_LE(a.bottom, barY()) << "above the clock";
            for (size_t j = 0; j < i; ++j) {
              const auto& b = ink[j];
              bool meet = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
              EXPECT_FALSE(meet) << pieces[j].path << ":" << pieces[j].frame << " and " << pieces[i].path << ":"
                                 << pieces[i].frame;
            }
          }
        });
      }
    });
  }
}

TEST(BattleHud, HarvestCountersPerSlotAndMode) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Slots in the file's order 1, 3, 2, 4.
  h.writeFile("setting/target_tanam_waktu_game/battle/1.9.txt",
              "[Star Fruit]\n15\n[Tomato]\n7\nNone\n0\nNone\n0\nWaktu Game (menit)\n5\n"
              "Batas Waktu Silver (detik)\n120\nWaktu Layu (detik)\n0\n");

  struct Digit {
    int frame;
    float x, y;   // x from the offset
  };
  auto expectCounters = [](const std::vector<Digit>& want, const std::string& what) {
    auto d = drawn(FONT1);
    ASSERT_EQ(d.size(), want.size()) << what;
    for (size_t i = 0; i < d.size(); ++i) {
      EXPECT_EQ(d[i].frame, want[i].frame) << what << " " << i;
      EXPECT_FLOAT_EQ(d[i].x, offset() + want[i].x) << what << " " << i;
      EXPECT_FLOAT_EQ(d[i].y, want[i].y) << what << " " << i;
    }
  };

  ff::inChild("story 1-9 targets 15, 0, 7, 0", [&] {
    oneFrameOf(h, {B, 1, 9});
    // Story 1-9's set-up flagged all four slots; those without a target
    // in the level's file show nothing.
    expectCounters({{1, 152, 34}, {5, 162, 34}, {7, 165, 76}}, "at the start");
    arrHarvestTarget[0] = 9;
    ASSERT_TRUE(h.step());
    expectCounters({{9, 165, 34}, {7, 165, 76}}, "slot 1 down to 9");
    arrHarvestTarget[0] = 0;
    arrHarvestTarget[2] = 123;   // two digits at most
    ASSERT_TRUE(h.step());
    expectCounters({{0, 165, 34}, {9, 152, 76}, {9, 162, 76}}, "slot 1 done, slot 3 above 99");
    // Hidden with the seed bags.
    setIsDrawBagPlant(0);
    ASSERT_TRUE(h.step());
    expectCounters({}, "bags hidden");
  });

  // Harvest 1-1's file gives slot 1 only.
  ff::inChild("harvest 1-1", [&] {
    oneFrameOf(h, {HV, 1, 1});
    auto d = drawn(FONT1);
    EXPECT_EQ(framesOf(d), (std::vector<int>{9})) << "its target 9";
  });

  struct Shown {
    LevelAt at;
    bool shown;
  } modes[] = {
      {{NM, 1, 1}, false}, {{DF, 1, 1}, false}, {{UL, 1, 1}, false}, {{EX, 1, 1, 4}, false},
      {{SP, 1, 1, 2}, false}, {{SP, 1, 1, 9}, false}, {{SP, 1, 1, 8}, true}, {{SP, 1, 1, 1}, true},
      {{B, 1, 4}, true},
  };
  for (const auto& m : modes)
    ff::inChild(ff::describe(m.at), [&] {
      oneFrameOf(h, m.at);
      EXPECT_EQ(!drawn(FONT1).empty(), m.shown);
    });

  // Story 1-1 while its demonstration clip waits: no counters; once it
  // plays, a finished slot's counters stay hidden.
  ff::inChild("story 1-1 with its clip", [&] {
    oneFrameOf(h, {B, 1, 1});
    ASSERT_FALSE(drawn(FONT1).empty());
    cutScene.tipeCutScene = "INTRO";
    cutScene.isAdaTeaser = 1;
    cutScene.isTeaserPlay = 0;
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(drawn(FONT1).empty()) << "preparing";
    cutScene.isTeaserPlay = 1;
    ASSERT_TRUE(h.step());
    EXPECT_FALSE(drawn(FONT1).empty()) << "playing";
    arrHarvestTarget[0] = 0;
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(drawn(FONT1).empty()) << "slot 1 done";
  });
}

TEST(BattleHud, ClockRunsWithTheBottomBarInItsOrder) {
  Harness h;
  ff::toMainMenuWithProfile(h);

  ff::enterLevel({B, 1, 5});
  ASSERT_EQ(isBattlePrepare, 1);
  // A boar waiting in the line-up keeps the camera pan going.
  totalEnemyLeft = 5;
  TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, ENEMY_LIST_PREVIEW)->xAwal = 900.0f;
  // Set-up places the widgets from the wide offset; the first top draw
  // makes the panel base the panel's own.
  EXPECT_FLOAT_EQ(xPanelBag, offset());
  EXPECT_FLOAT_EQ(yPanelBag, 0.0f);
  ASSERT_TRUE(h.step());
  EXPECT_FLOAT_EQ(xPanelBag, xPanelUtama + 6.0f);
  EXPECT_FLOAT_EQ(yPanelBag, 41.0f);

  // The preparation draws no bottom bar, and so the clock stands.
  const float clock = waktuGame;
  int preparing = 0;
  for (; isBattlePrepare == 1 && preparing < 60; ++preparing) {
    EXPECT_TRUE(drawn(BAR).empty()) << preparing;
    EXPECT_TRUE(drawn("/interface/timerFill.png").empty()) << preparing;
    EXPECT_FLOAT_EQ(waktuGame, clock);
    ASSERT_TRUE(h.step());
  }
  EXPECT_GE(preparing, 10) << "the camera pan";

  // From the fight on: a game second every 19 frames.
  ff::startFight();
  totalEnemyLeft = 1;
  waktuGame = 600.0f;
  ASSERT_TRUE(h.step(18));
  EXPECT_FLOAT_EQ(waktuGame, 600.0f);
  ASSERT_TRUE(h.step());
  EXPECT_FLOAT_EQ(waktuGame, 599.0f);

  // The bottom bar's order, the star and the landed small star included.
  timerGame.isDrawStar = 1;
  timerGame.isDrawSmallStarSpinAnim = 1;
  timerGame.stepAnimSmallStarSpinAnim = 3;
  timerGame.currFrameSmallStarSpinAnim = 0;
  ASSERT_TRUE(h.step());
  const auto& f = hl::lastFlipped();
  auto at = [&](const std::function<bool(const hl::DrawRecord&)>& is, const char* what) {
    for (size_t i = 0; i < f.size(); ++i)
      if (is(f[i])) return static_cast<int>(i);
    ADD_FAILURE() << what << " not drawn";
    return -1;
  };
  auto file = [](const char* name, int frame = -1) {
    return [=](const hl::DrawRecord& d) { return isFile(d, name) && (frame < 0 || d.frame == frame); };
  };
  const int order[] = {
      at(file("/interface/timerFill.png", 0), "clock bar"),
      at(file(BAR), "bottom bar"),
      at(file(LEVEL0_9, DASH), "dash"),
      at([](const hl::DrawRecord& d) { return isFile(d, NAMES) && d.frame >= 5; }, "mode name"),
      at([](const hl::DrawRecord& d) { return isFile(d, NAMES) && d.frame <= 4; }, "season name"),
      at(file("/interface/timerFrame.png"), "clock frame"),
      at(file("/interface/timerStar.png"), "star"),
      at(file("/statistik/Statistik_SmallStarSpin.png"), "landed small star"),
      at(file(MONEY), "money"),
      at([](const hl::DrawRecord& d) { return isFile(d, LEVEL0_9) && d.frame != DASH; }, "season digit"),
      at(file(LEVEL1_10), "level digit"),
      at(file("/interface/btnMenu.png"), "menu button"),
  };
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << "step " << i;
  EXPECT_EQ(order[std::size(order) - 1], static_cast<int>(f.size()) - 1) << "the menu button is last";

  // Until it lands, the small star flies over the top panel.
  timerGame.stepAnimSmallStarSpinAnim = 1;
  ASSERT_TRUE(h.step());
  const int star = at(file("/statistik/Statistik_SmallStarSpin.png"), "flying small star");
  EXPECT_LT(star, at(file("/interface/timerFill.png", 0), "clock bar"));
  EXPECT_GT(star, at(file("/interface/panelAtas1_"), "top panel"));
}

// The weapon bags' slots stand on the top bar, one well for each slot the
// level has: the bags' places (the first 473 right of the layout's offset,
// the second a bag's width and 2 further, each next one 2.1 beyond a bag's
// width), under the bags. Boar mania has no weapon bags and no slots.
TEST(BattleHud, WeaponSlotsStandOnTheTopBarUnderTheBags) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  constexpr float kBagWidth = 61;
  auto slotX = [](int slot) {
    const float first = static_cast<float>(wideOffsetX()) + 473;
    return slot == 1 ? first : slot == 2 ? first + kBagWidth + 2 : first + static_cast<float>(slot - 1) * (kBagWidth + 2.1f);
  };
  for (const LevelAt& at : {LevelAt{B, 3, 7}, LevelAt{MB, 2, 4}, LevelAt{BM, 1, 1}}) {
    ff::inChild(ff::describe(at), [&] {
      oneFrameOf(h, at);
      const auto& f = hl::lastFlipped();
      std::vector<size_t> slots, bags;
      for (size_t i = 0; i < f.size(); ++i) {
        if (isFile(f[i], "/interface/panelAtasSlot.png")) slots.push_back(i);
        if (isFile(f[i], "/senjata/") && f[i].path.find("btnSenjata_") != std::string::npos) bags.push_back(i);
      }
      if (at.mode == BM) {
        EXPECT_TRUE(slots.empty());
        return;
      }
      ASSERT_GE(totalBagTrapSlot, 1);
      ASSERT_EQ(slots.size(), static_cast<size_t>(std::min(totalBagTrapSlot, 9)));
      for (size_t s = 0; s < slots.size(); ++s) {
        EXPECT_FLOAT_EQ(f[slots[s]].x, slotX(static_cast<int>(s) + 1)) << "slot " << s + 1;
        EXPECT_FLOAT_EQ(f[slots[s]].y, 43.0f) << "slot " << s + 1;
      }
      for (size_t b : bags) {
        EXPECT_GT(b, slots.back()) << "a bag over its slot";
        EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [&](size_t s) { return f[s].x == f[b].x; }))
            << "a bag at " << f[b].x << " stands on a slot";
      }
    });
  }
}

// Boar mania runs without the clock's bar: what shows through the bottom
// bar's window is an opaque plank drawn before the bar, not the field, and
// no dark well that reads as a clock run out. With
// the clock, nothing else is drawn there.
TEST(BattleHud, ABarWithoutItsClockShowsNoHole) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  for (const LevelAt& at : {LevelAt{BM, 1, 1}, LevelAt{B, 1, 5}}) {
    ff::inChild(ff::describe(at), [&] {
      oneFrameOf(h, at);
      const auto& f = hl::lastFlipped();
      size_t barAt = f.size();
      for (size_t i = 0; i < f.size() && barAt == f.size(); ++i)
        if (isFile(f[i], BAR)) barAt = i;
      ASSERT_LT(barAt, f.size());
      const hl::DrawRecord& barDraw = f[barAt];
      const bool clock = !drawn("/interface/timerFill.png").empty();
      EXPECT_EQ(clock, at.mode != BM);
      const float left = barDraw.x - imgHandleX(barDraw.image), top = barDraw.y - imgHandleY(barDraw.image);
      // The fills under the bar (the top bar's own frame stands elsewhere).
      std::vector<hl::DrawRecord> fills;
      for (size_t i = 0; i < barAt; ++i)
        if (f[i].kind == hl::Draw::Rect && f[i].x < left + static_cast<float>(imgWidth(barDraw.image)) &&
            f[i].x + f[i].w > left && f[i].y < top + static_cast<float>(imgHeight(barDraw.image)) && f[i].y + f[i].h > top)
          fills.push_back(f[i]);
      int holes = 0, uncovered = 0;
      for (int y = 0; y < imgHeight(barDraw.image); ++y)
        for (int x = 0; x < imgWidth(barDraw.image); ++x) {
          if ((imgPixel(barDraw.image, 0, x, y) & 0xffu) >= 128) continue;
          ++holes;
          const float px = left + static_cast<float>(x) + 0.5f, py = top + static_cast<float>(y) + 0.5f;
          const bool covered = std::any_of(fills.begin(), fills.end(), [&](const hl::DrawRecord& r) {
            return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h && r.alpha == 1.0f;
          });
          if (!covered) ++uncovered;
        }
      ASSERT_GT(holes, 0) << "the bar has its clock's window";
      if (clock) {
        EXPECT_TRUE(fills.empty());
      } else {
        EXPECT_EQ(uncovered, 0) << "of " << holes << " see-through pixels";
        // The first fill is the window's plank: as light as the bar's wood,
        // not the dark of an emptied clock bar.
        ASSERT_FALSE(fills.empty());
        EXPECT_GT(fills[0].r + fills[0].g + fills[0].b, 3 * 90);
      }
    });
  }
}

// The money row and the purse before it stand on the bottom bar: every
// pixel they show lies on the bar's own, none on the field beside it.
void expectBarHoldsTheMoney(Harness& h) {
  moneygame = 1250000;   // all seven digits
  oneFrameOf(h, {B, 1, 1});
  auto bars = drawn(BAR), purse = drawn("/interface/moneyDollar.png"), money = drawn(MONEY);
  ASSERT_EQ(bars.size(), 1u);
  ASSERT_EQ(purse.size(), 1u);
  ASSERT_EQ(money.size(), 7u);
  const hl::DrawRecord& bar = bars[0];
  const float barLeft = bar.x - imgHandleX(bar.image), barTop = bar.y - imgHandleY(bar.image);
  std::vector<hl::DrawRecord> pieces = money;
  pieces.push_back(purse[0]);
  for (const auto& d : pieces) {
    const float left = d.x - imgHandleX(d.image), top = d.y - imgHandleY(d.image);
    int shown = 0, off = 0;
    for (int y = 0; y < imgHeight(d.image); ++y)
      for (int x = 0; x < imgWidth(d.image); ++x) {
        if ((imgPixel(d.image, d.frame, x, y) & 0xffu) < 128) continue;
        ++shown;
        const int bx = static_cast<int>(left - barLeft) + x, by = static_cast<int>(top - barTop) + y;
        const bool onBar = bx >= 0 && by >= 0 && bx < imgWidth(bar.image) && by < imgHeight(bar.image) &&
                           (imgPixel(bar.image, 0, bx, by) & 0xffu) >= 128;
        if (!onBar) ++off;
      }
    EXPECT_GT(shown, 0) << d.path;
    EXPECT_EQ(off, 0) << d.path << " at " << d.x << ": of " << shown << " pixels";
  }
}

TEST(BattleHud, TheBottomBarHoldsTheMoneyAndItsPurse) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  expectBarHoldsTheMoney(h);
}

TEST(BattleHud, WideLayoutMovesEveryPlaceBy168) {
  Harness h;
  hl::setDesktop(1920, 1080);
  hl::setModes({{1024, 768}, {1360, 768}});
  ff::toMainMenuWithProfile(h);
  ASSERT_EQ(wideOffsetX(), 168);
  expectPlacesOfStory3_7(h);
  expectBarHoldsTheMoney(h);
}

}  // namespace hud_test
