// Armour knocked off a boar in real battle frames: where the piece falls,
// which frames it shows and when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/falling_armour.h"
#include "frontend/menu_fixture.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "support/harness.h"

using ff::Harness;

// Named, the tests too: the unity build joins the test files.
namespace falling_armour_test {

// The level every case here fights in: battle mode, game 2, level 4, entered empty through
// ff::emptyFight.
const ff::LevelAt kStory{MODE_BATTLE, 2, 4};

// The frames a piece's picture shows, frame by frame, until the piece is gone.
std::vector<int> framesUntilGone(Harness& h, const std::shared_ptr<TAnimAtributEnemy>& piece, const std::string& file,
                                 float x, float y) {
  std::vector<int> frames;
  // The 20-step cap makes a piece that never leaves the list fail the check after the loop instead
  // of hanging the test.
  for (int i = 0; i < 20 && animAtributEnemy_List.contains(piece.get()); ++i) {
    EXPECT_TRUE(h.step());
    for (const auto& d : ff::drawsOf(file)) {
      frames.push_back(d.frame);
      // The caller passes the piece's position taken before stepping, so every drawn frame must
      // stay at that spot.
      EXPECT_FLOAT_EQ(d.x, x);
      EXPECT_FLOAT_EQ(d.y, y);
    }
  }
  EXPECT_FALSE(animAtributEnemy_List.contains(piece.get()));
  return frames;
}


TEST(FallingArmour, ABoarLosingItsArmourDropsThePiece) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight(kStory);
  struct Case {
    int from, to;
    const char* file;   // "" no piece
    float dx, dy;
    std::vector<int> frames;
  } cases[] = {
      {322, 323, "animMusuh_6_TamengLepas_1.png", 10, -44, {1, 2, 3}},
      {332, 331, "animMusuh_4_TopiLepas_1.png", 40, -62, {1, 2, 3, 4, 5}},
      {333, 331, "", 0, 0, {}},   // the Skate Board Boar wears no hat
  };
  for (const auto& c : cases) {
    ff::inChild(std::to_string(c.from) + " to " + std::to_string(c.to), [&] {
      auto boar = ff::walker(2, c.from, 700);
      // Cleared after the walker is made, so the count of 1 below counts only the piece that
      // gantiJenis adds.
      animAtributEnemy_List.clear();
      boar->gantiJenis(c.to, 1);
      // An empty file name marks a change that drops no piece; the list must stay empty and the
      // case ends here.
      if (!*c.file) {
        EXPECT_TRUE(animAtributEnemy_List.empty());
        return;
      }
      ASSERT_EQ(animAtributEnemy_List.count(), 1);
      auto piece = animAtributEnemy_List.first();
      // Offsets are from the boar: for 322 to 323 the shield starts at the boar's x + 10, y - 44.
      EXPECT_FLOAT_EQ(piece->x, boar->x + c.dx);
      EXPECT_FLOAT_EQ(piece->y, boar->y + c.dy);
      EXPECT_EQ(framesUntilGone(h, piece, c.file, piece->x, piece->y), c.frames);
    });
  }

  ff::inChild("an unknown piece goes at once", [&] {
    // "X" is a name no piece is drawn with, so a single step removes it.
    auto piece = TAnimAtributEnemy::Generate(300, 300, "X");
    ASSERT_TRUE(h.step());
    EXPECT_FALSE(animAtributEnemy_List.contains(piece.get()));
  });

  ff::inChild("a released set draws nothing", [&] {
    ff::walker(2, 322, 700)->gantiJenis(323, 1);
    auto piece = animAtributEnemy_List.first();
    ASSERT_TRUE(h.step());
    ASSERT_EQ(ff::drawsOf("animMusuh_6_TamengLepas_1.png").size(), 1u);
    // Unloading 322's images leaves the slot at 0; the next step must draw nothing while the piece
    // still advances from frame 1 to 2.
    ImageKontrolMusuh(322, AssetAction::Unload);
    ASSERT_EQ(assetSlotValue("animMusuh_6_TamengLepas_1"), 0);
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(ff::drawsOf("animMusuh_6_TamengLepas_1.png").empty());
    EXPECT_EQ(piece->currFrame, 2) << "it falls on unseen";
  });

  ff::inChild("a new level clears the pieces", [&] {
    TAnimAtributEnemy::Generate(300, 300, "MUSUH_4_TOPI_LEPAS");
    // clearBattleLists must empty the armour list too, not only the boars.
    clearBattleLists();
    EXPECT_TRUE(animAtributEnemy_List.empty());
  });
}

}  // namespace falling_armour_test
