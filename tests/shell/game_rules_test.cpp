// The rows of the modes and games: each game found by its number and by its
// code, a code that names none falling back on its family's rules, and the
// story road of the extra games as the design lays it out.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "shell/game_ids.h"
#include "shell/game_rules.h"

using namespace gamerules;

TEST(GameRules, EachNumberedGameHasOneRowFoundByItsNumberAndItsCode) {
  for (int mode : {MODE_EXTRAGAMES, MODE_SPECIALGAMES}) {
    SCOPED_TRACE(mode);
    const GameRow& family = rowOf(mode);
    ASSERT_EQ(family.mode, mode);
    EXPECT_TRUE(family.numbered);
    std::set<int> codes;
    std::set<std::pair<float, float>> cards;
    for (int n = 1; n <= gameCount(mode); ++n) {
      const GameRow& g = rowOf(mode, n);
      SCOPED_TRACE(n);
      ASSERT_EQ(g.game, n);
      EXPECT_NE(g.code, 0);
      EXPECT_TRUE(codes.insert(g.code).second) << "a code named twice";
      EXPECT_TRUE(cards.insert({g.card.dx, g.card.dy}).second) << "two cards in one place";
      EXPECT_EQ(&rowOfCode(mode, g.code), &g);
      EXPECT_EQ(gameNumber(mode, gameCode(mode, n)), n);
      EXPECT_NE(*g.name, '\0');
      EXPECT_TRUE(g.season >= 1 && g.season <= 5 && g.level >= 1 && g.level <= 10);
      EXPECT_TRUE(g.numbered);
      EXPECT_EQ(g.selectionPanel, family.selectionPanel);
    }
    // Past the last game and for a code of none: the family's rules.
    EXPECT_EQ(rowOf(mode, gameCount(mode) + 1).mode, MODE_NONE);
    EXPECT_EQ(&rowOfCode(mode, 12345), &family);
    EXPECT_EQ(gameNumber(mode, 0), 0);
  }
  // A game's code in the other family names none there.
  EXPECT_EQ(gameNumber(MODE_SPECIALGAMES, MODE_EXTRA_3), 0);
  EXPECT_EQ(gameNumber(MODE_EXTRAGAMES, MODE_SPECIAL_3), 0);
  // No mode, no rules: the battle's defaults that every rule falls back on.
  EXPECT_EQ(rowOf(4242).mode, MODE_NONE);
  EXPECT_EQ(rowOf(4242).piece, Piece::NONE);
  EXPECT_FALSE(rowOf(4242).fiveCards);
}

// The story road: after each of these levels its extra game, and after no
// other level one.
TEST(GameRules, TheStoryPlaysEachExtraGameAfterItsLevelOnly) {
  const struct {
    int season, level, game;
  } road[] = {{1, 4, 1}, {1, 10, 2}, {2, 3, 3},  {2, 6, 4}, {2, 10, 5},
              {3, 5, 6}, {3, 10, 7}, {4, 3, 8}, {4, 10, 9}, {5, 4, 10}};
  int found = 0;
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      int want = 0;
      for (const auto& r : road)
        if (r.season == s && r.level == l) want = gameCode(MODE_EXTRAGAMES, r.game);
      EXPECT_EQ(storyGameAt(s, l), want) << s << "-" << l;
      found += storyGameAt(s, l) != 0;
    }
  EXPECT_EQ(found, 10);
  // The special games are played from their cards only.
  for (int n = 1; n <= gameCount(MODE_SPECIALGAMES); ++n) EXPECT_FALSE(rowOf(MODE_SPECIALGAMES, n).inStory) << n;
}
