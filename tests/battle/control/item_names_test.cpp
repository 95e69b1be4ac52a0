// Item display names and the pointer tooltip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/level_timer.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "battle/control/item_names.h"
#include "shell/screen_mode.h"

namespace {

struct NameCase {
  int code;
  const char* name;
};

// Every family, with the spellings that are easy to "fix" by mistake.
constexpr NameCase kNameCases[] = {
    // seeds, including the ranch seeds
    {411, "Star Fruit Seed"}, {431, "Green Pepper Seed"}, {461, "Carrot Seed"},
    {482, "Pineapple Seed"}, {487, "Water Melon Seed"}, {489, "Banana Seed"},
    {402, "Paddy Seed"}, {404, "Grass Seed"},
    // weapon bags
    {511, "Star Fruit Weapon"}, {541, "Long Beans Dual Guns"}, {582, "Flowers Predators"},
    {586, "Pineapple Blindly"}, {590, "Mighty Ginseng"}, {594, "Watermelon Frozen"},
    {597, "Banana Cannon"},
    // boars
    {311, "Sword Boar"}, {333, "Skate Board Boar"}, {352, "Stilts  Boar"},
    {387, "Boomerang Boar "}, {395, "Sledge Hammer Boar"}, {397, "Harness Boar"},
    // tools (plain forms), ranch tools, powers
    {611, "Fertilizer"}, {621, "Hoe"}, {631, "Sickle"}, {641, "Hammer"}, {651, "Axe"},
    {661, "Shovel"}, {671, "Watercan"}, {681, "Bug Spray"}, {682, "Paddy"},
    {684, "Shearing Machine"}, {685, "Sell"}, {686, "Milking Machine"}, {687, "Planting Pot"},
    {711, "Trap Nets"}, {721, "Bomb"}, {731, "Flame"},
    // obstacles and ranch crops: three different codes read "Grass"
    {811, "Grass"}, {104, "Grass"}, {683, "Grass"}, {102, "Paddy"},
    {821, "Snow"}, {831, "Stone"}, {841, "Wood"},
    // panel buttons
    {2527, "Biography Books"}, {2528, "See Farm"}, {2529, "Back To Weapons Selection"},
    {212007, "Click To Get A Random Weapon"},
    // codes without a name: plant codes, second forms, plain boar forms, gold
    {0, ""}, {211, ""}, {219, ""}, {331, ""}, {398, ""}, {781, ""}, {4001, ""},
};

TEST(ItemNames, EveryFamilyReadsAsTheGameSpellsIt) {
  for (int& g : arrGoldTool) g = 0;
  for (const auto& c : kNameCases) EXPECT_EQ(itemDisplayName(c.code), c.name) << c.code;
}

TEST(ItemNames, GoldToolsTakeTheirGoldNamesByTheirOwnElement) {
  struct GoldCase {
    int element, code;
    const char* gold;
  } cases[] = {
      {0, 671, "Gold Watercan"}, {1, 631, "Gold Sickle"}, {2, 651, "Gold Axe"},
      {3, 641, "Gold Hammer"},   {4, 621, "Golden Hoe"},
  };
  for (const auto& c : cases) {
    for (int& g : arrGoldTool) g = 0;
    arrGoldTool[c.element] = MARK_BOUGHT;
    EXPECT_EQ(itemDisplayName(c.code), c.gold) << c.code;
    // Only that tool turns gold.
    for (const auto& other : cases) {
      if (other.code != c.code) {
        EXPECT_NE(itemDisplayName(other.code), other.gold) << other.code;
      }
    }
  }
  // A value that is not the marker is not gold.
  for (int& g : arrGoldTool) g = 1;
  EXPECT_EQ(itemDisplayName(631), "Sickle");
  EXPECT_FALSE(isGoldTool(-1));
  EXPECT_FALSE(isGoldTool(5));
}

TEST(ItemNames, DwarfNameFollowsTheSceneNotTheMode) {
  currGameMode = MODE_BOARMANIA;
  currLevelName = LEV_GARDEN;
  EXPECT_EQ(itemDisplayName(3000), "Pay 200 For 30 Minutes");
  currLevelName = LEV_UTAMA;
  EXPECT_EQ(itemDisplayName(3000), "Pay 200 For 3 Minutes");
  currGameMode = MODE_BATTLE;
  EXPECT_EQ(itemDisplayName(3000), "Pay 200 For 3 Minutes");
}

TEST(ItemNames, TimerShowsThePercentLeftAndZeroForALevelWithoutLength) {
  waktuGame = 150.0f;
  lamaGame = 300.0f;
  EXPECT_EQ(itemDisplayName(2000), "Timer: 50.0000000 %");
  waktuGame = 100.0f;
  EXPECT_EQ(itemDisplayName(2000), "Timer: 33.3333359 %");
  // No length: 0 %, never inf or nan (x / 0 and 0 / 0).
  lamaGame = 0.0f;
  EXPECT_EQ(itemDisplayName(2000), "Timer: 0.00000000 %");
  waktuGame = 0.0f;
  EXPECT_EQ(itemDisplayName(2000), "Timer: 0.00000000 %");
  EXPECT_FLOAT_EQ(timerPercentLeft(), 0.0f);
}

// The tooltip's draws: the white box just before the text, the words, and
// every rectangle under them (its plate, rim and shadow).
struct Tooltip {
  hl::DrawRecord box, text;
  std::vector<hl::DrawRecord> under;
};
Tooltip drawTooltip(int x, int y, const std::string& suffix, int code) {
  hl::reset();
  showItemToolTip(x, y, suffix, code);
  const auto& rec = hl::current();
  Tooltip t;
  EXPECT_GE(rec.size(), 2u);
  if (rec.size() < 2) return t;
  t.text = rec.back();
  t.box = rec[rec.size() - 2];
  for (size_t i = 0; i + 2 < rec.size(); ++i) t.under.push_back(rec[i]);
  return t;
}

// A filled rectangle of the colour reaching `margin` px past (x0, y0)-(x1, y1) on every side.
bool covers(const hl::DrawRecord& r, float x0, float y0, float x1, float y1, float margin) {
  return r.kind == hl::Draw::Rect && r.x <= x0 - margin && r.y <= y0 - margin && r.x + r.w >= x1 + margin &&
         r.y + r.h >= y1 + margin;
}

TEST(ItemTooltip, WhiteBoxAsLargeAsTheTextAndBlackTextBeside) {
  for (int& g : arrGoldTool) g = 0;
  isWideScreen = 0;
  struct Case {
    int x, y;
    const char* suffix;
    int code;
    const char* text;
    float boxX, boxY;
  } cases[] = {
      {100, 200, "", 411, "Star Fruit Seed ", 117, 211},
      {100, 200, "(Loading)", 521, "Tomato Launcher (Loading)", 117, 211},
      {300, 50, "", 352, "Stilts  Boar ", 317, 61},
      {300, 50, "", 387, "Boomerang Boar  ", 317, 61},
      // an unknown code: a blank and the suffix
      {10, 10, "x", 12345, " x", 27, 21},
      // powers and the timer stand 20 higher
      {100, 200, "", 721, "Bomb ", 117, 191},
      // the weapon-choice buttons stand 200 to the left in the narrow layout
      {400, 300, "", 2529, "Back To Weapons Selection ", 217, 311},
      {400, 300, "", 212007, "Click To Get A Random Weapon ", 217, 311},
  };
  for (const auto& c : cases) {
    Tooltip t = drawTooltip(c.x, c.y, c.suffix, c.code);
    std::string text = c.text;
    EXPECT_EQ(t.text.kind, hl::Draw::Text);
    EXPECT_EQ(t.text.text, text) << c.code;
    EXPECT_EQ(t.box.kind, hl::Draw::Rect);
    EXPECT_FLOAT_EQ(t.box.x, c.boxX) << c.code;
    EXPECT_FLOAT_EQ(t.box.y, c.boxY) << c.code;
    // 8x16 font: the box is exactly the text's size; the text sits 3 right, 1 down.
    EXPECT_FLOAT_EQ(t.box.w, 8.0f * text.size()) << c.code;
    EXPECT_FLOAT_EQ(t.box.h, 16.0f) << c.code;
    EXPECT_FLOAT_EQ(t.text.x, c.boxX + 3) << c.code;
    EXPECT_FLOAT_EQ(t.text.y, c.boxY + 1) << c.code;
    EXPECT_EQ(t.box.r + t.box.g + t.box.b, 3 * 255);
    EXPECT_EQ(t.text.r + t.text.g + t.text.b, 0);
    int r, g, b;
    gfxGetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255) << "colour left white";
    EXPECT_FLOAT_EQ(gfxGetAlpha(), 1.0f) << "alpha left as it was";
    // The box alone would leave the words' last 3 px out over what lies
    // beside it: a white plate under it holds them whole with a margin
    // (3 px at least), a dark rim round the plate parts it from a white
    // field, a button or a card's words.
    const float tx0 = t.text.x, ty0 = t.text.y, tx1 = tx0 + 8.0f * text.size(), ty1 = ty0 + 16.0f;
    bool plate = false, rim = false;
    for (const auto& u : t.under) {
      const bool white = u.r + u.g + u.b == 3 * 255 && u.alpha == 1.0f;
      const bool dark = u.r + u.g + u.b < 3 * 128 && u.alpha == 1.0f;
      if (white && covers(u, tx0, ty0, tx1, ty1, 3)) plate = true;
      if (dark && covers(u, tx0, ty0, tx1, ty1, 5)) rim = true;
    }
    EXPECT_TRUE(plate) << c.code << ": no white plate round the words";
    EXPECT_TRUE(rim) << c.code << ": no dark rim round the plate";
  }
}

TEST(ItemTooltip, WideLayoutShiftsTheWeaponChoiceButtonsBy50) {
  isWideScreen = 1;
  Tooltip t = drawTooltip(400, 300, "", 2529);
  EXPECT_FLOAT_EQ(t.box.x, 400 - 50 + 17);
  t = drawTooltip(400, 300, "", 411);
  EXPECT_FLOAT_EQ(t.box.x, 417);
  isWideScreen = 0;
}

TEST(ItemTooltip, TimerTooltipStandsHigherAndNeverShowsNan) {
  waktuGame = 0.0f;
  lamaGame = 0.0f;
  Tooltip t = drawTooltip(500, 700, "", 2000);
  EXPECT_EQ(t.text.text, "Timer: 0.00000000 % ");
  EXPECT_FLOAT_EQ(t.box.y, 700 - 20 + 11);
}

}  // namespace
