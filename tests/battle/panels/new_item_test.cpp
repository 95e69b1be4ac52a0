// The new-item reward on the real loop: which place gives what, the glow,
// the panel and its OK, the flight home into the HUD, and the
// demonstration scenes built for each item.
#include "battle/panels/new_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/control/battle_frame.h"
#include "battle/control/dwarf.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/statistics.h"
#include "battle/plants/bag_trap.h"
#include "demo/new_item_demo.h"
#include "frontend/menu_fixture.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/balloons.h"
#include "shell/btn_menu.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace new_item_test {

constexpr int EX = MODE_EXTRAGAMES;

// The level entered and its fight running with no boar left to come; the
// field is left as the level set it up.
void rewardLevel(const LevelAt& at, int fromPanel = 0) {
  // fromPanel is stored in isLevelBySelectionMenu before the level is entered, so the set-up sees
  // it; the "extra 2 from its card" case uses this to get no reward.
  isLevelBySelectionMenu = fromPanel;
  // The level is entered and its fight started before the field is changed, so the lines below
  // overwrite whatever the set-up put there.
  ff::enterLevel(at);
  ff::startFight();
  isTutorActive = 0;
  // The boar list is emptied, and totalEnemyLeft is held at 1 so the level does not count as won
  // yet; only win() drops it to 0.
  enemyAnim_List.clear();
  totalEnemyLeft = 1;
  // From season 2 on the weapon choice's start makes the reward.
  if (at.mode == MODE_BATTLE && at.season >= 2) TNewItem::Generate();
}

// Wins the level: the win check sees no boar left.
void win(Harness& h) {
  // Clears the boar count, the boar list and each harvest target, then takes one step; after that
  // step the test requires isLevelWon().
  totalEnemyLeft = 0;
  enemyAnim_List.clear();
  for (int& t : arrHarvestTarget) t = 0;
  ASSERT_TRUE(h.step());
  ASSERT_TRUE(isLevelWon());
}

// Steps until the reward has shown (the win waits 20 frames).
void untilShown(Harness& h) { ASSERT_GT(h.runUntil([] { return newItem.isDraw == 1; }, 40), -1); }

// Clicks at the point newItem keeps for the glow (xCahaya, yCahaya); the medallion test instead
// clicks the middle of the glow picture as drawn.
void clickGlow(Harness& h) { ff::clickAt(h, newItem.xCahaya, newItem.yCahaya); }

void untilPanel(Harness& h) {
  // runUntil gives -1 when the condition never held within the frame limit, here 100 frames, so
  // this assertion fails only on a timeout.
  ASSERT_GT(h.runUntil([] { return newItem.isDrawPanelInfo == 1; }, 100), -1);
}

void clickOk(Harness& h) {
  // The OK is taken to be the panel's first button; the list is checked non-empty before first()
  // is read.
  ASSERT_FALSE(btnPanelNewItem_List.empty());
  auto ok = btnPanelNewItem_List.first();
  ff::clickAt(h, ok->x, ok->y);
}

// The flight is over when isAdaNewItem is back to 0; it gets up to 200 frames.
void untilHome(Harness& h) { ASSERT_GT(h.runUntil([] { return newItem.isAdaNewItem == 0; }, 200), -1); }

// The whole way of a reward with a panel: won, shown, clicked, OK, home.
void playHome(Harness& h) {
  // The order matters: the glow shows only after the win, the panel opens only after the glow is
  // clicked, and OK exists only once the panel shows.
  win(h);
  untilShown(h);
  clickGlow(h);
  untilPanel(h);
  clickOk(h);
  untilHome(h);
}

TEST(NewItem, EachPlaceGivesItsRewardWhereItRests) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  // In gtest an ASSERT inside a helper returns only from that helper, so the test checks for a
  // fatal failure before going on.
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const struct {
    const char* name;
    LevelAt at;
    int fromPanel;
    // A code of 0 means the place gives no reward, and the position checks are skipped.
    int code;        // 0 none
    // This is an index into arrColX, the same column table the expected x is read from.
    int column;      // the resting cell's column index
  } cases[] = {
      {"1-1", {MODE_BATTLE, 1, 1}, 0, 511, 3},
      {"1-2", {MODE_BATTLE, 1, 2}, 0, 631, 9},
      {"extra 2 at 1-10", {EX, 1, 10, 2}, 0, 641, 9},
      {"extra 3", {EX, 1, 10, 3}, 0, 0, 0},
      {"extra 2 from its card", {EX, 1, 10, 2}, 1, 0, 0},
      {"more battle", {MODE_MORE_BATTLE, 1, 1}, 0, 0, 0},
  };
  for (const auto& c : cases)
    ff::inChild(c.name, [&] {
      rewardLevel(c.at, c.fromPanel);
      // The reward exists exactly when the case has a code; for example 1-1 gives 511 and "more
      // battle" gives none.
      EXPECT_EQ(newItem.isAdaNewItem, c.code ? 1 : 0);
      EXPECT_EQ(newItem.isDraw, 0) << "hidden until the win";
      if (c.code) {
        EXPECT_EQ(newItem.tipe, c.code);
        // The resting point is the column's line less 26 px across and row 3's line plus 15 px
        // down; for 1-1 the x is arrColX[3] - 26.
        EXPECT_FLOAT_EQ(newItem.x, static_cast<float>(arrColX[c.column] - 26));
        EXPECT_FLOAT_EQ(newItem.y, static_cast<float>(arrRowY[3] + 15));
      }
      if (c.fromPanel) {
        // A level entered from its card prints this line, and the test reads it from the headless
        // output.
        EXPECT_TRUE(hl::printedLine("isLevelBySelectionMenu =  TRUE"));
      }
    });
}

TEST(NewItem, StarFruitShowsAfterTheWinOpensItsPanelAndFliesIntoItsBag) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  rewardLevel({MODE_BATTLE, 1, 1});
  ASSERT_EQ(newItem.tipe, 511);
  auto bag = bagTrapWithTipe(511);
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->isDraw, 0) << "the reward's bag waits hidden";
  win(h);
  // After the winning step, 19 more steps leave the reward hidden and the 20th shows it, which
  // matches the 20-frame wait.
  ASSERT_TRUE(h.step(19));
  EXPECT_EQ(newItem.isDraw, 0);
  ASSERT_TRUE(h.step());
  ASSERT_EQ(newItem.isDraw, 1) << "shown 20 frames after the win";
  // Forty frames later neither the level clock nor the statistics panel has moved, so both wait on
  // the reward.
  const float clock = waktuGame;
  ASSERT_TRUE(h.step(40));
  EXPECT_FLOAT_EQ(waktuGame, clock) << "the clock stands while it shows";
  EXPECT_EQ(bgStatistik.isMuncul, 0);
  clickGlow(h);
  // The click on the glow puts stepAnim at 2, the state in which the panel is awaited.
  EXPECT_EQ(newItem.stepAnim, 2);
  untilPanel(h);
  EXPECT_EQ(bgPanelNewItem.isMuncul, 1);
  EXPECT_EQ(bgPanelNewItem.currFrameNama, 0);
  ASSERT_EQ(nitm_TrapAnim_List.count(), 1);
  EXPECT_EQ(nitm_TrapAnim_List.first()->tipe, 211) << "the Star Fruit scene";
  // A sound is started on the info channel just before OK, so the test can see OK silence it.
  sndPlaySound(soundGetPlant, sfxChannelInfo);
  clickOk(h);
  EXPECT_EQ(bgPanelNewItem.isMuncul, 0);
  EXPECT_EQ(newItem.stepAnim, 3);
  EXPECT_FALSE(sndChannelPlaying(sfxChannelInfo)) << "every effect stops";
  EXPECT_TRUE(nitm_TrapAnim_List.empty()) << "the scene is cleared";
  ASSERT_TRUE(h.step());
  // One step after OK the reward still exists, because it is flying home.
  EXPECT_EQ(newItem.isAdaNewItem, 1) << "it flies";
  untilHome(h);
  // Home is the reward's bag: it becomes drawn, takes order number 1, and the reward ends at its
  // x.
  EXPECT_EQ(bag->isDraw, 1);
  EXPECT_EQ(bag->noUrut, 1);
  EXPECT_FLOAT_EQ(newItem.x, bag->x);
  ASSERT_GT(h.runUntil([] { return bgStatistik.isMuncul == 1; }, 10), -1) << "the statistics follow";
}

TEST(NewItem, FlightsHomeAimAtWhatStandsThen) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::inChild("five bags in five slots: no bag made, to slot 5", [&] {
    // The level's bags are replaced by five made by hand, codes 511, 521, 531, 541 and 551 in
    // slots 1 to 5; with currSublevel at 10 the reward is generated again as 561, and no slot is
    // left for its own bag.
    rewardLevel({MODE_BATTLE, 1, 9});
    // The level's own bags fill every slot before the reward is placed.
    bagTrap_List.clear();
    totalBagTrapSlot = 5;
    for (int s = 1; s <= 5; ++s) TBagTrap::Generate(511 + 10 * (s - 1), s);
    currSublevel = 10;
    TNewItem::Generate();
    ASSERT_EQ(newItem.tipe, 561);
    EXPECT_FALSE(bagTrapWithTipe(561)) << "no bag made";
    playHome(h);
    // With no bag of code 561, the flight ends at whatever bag stands in slot 5.
    EXPECT_FLOAT_EQ(newItem.x, bagTrapInSlot(5)->x);
  });
  ff::inChild("1-6: the shovel button ends drawn", [&] {
    rewardLevel({MODE_BATTLE, 1, 6});
    ASSERT_EQ(newItem.tipe, 661);
    std::shared_ptr<TFarmTool> shovel;
    for (auto t : farmTool_List)
      if (t->tipe == 661) shovel = t;
    ASSERT_TRUE(shovel);
    // The shovel is hidden first, so finding it drawn afterwards shows that the flight home drew
    // it.
    shovel->isDraw = 0;
    playHome(h);
    EXPECT_EQ(shovel->isDraw, 1);
  });
  ff::inChild("631 ends without a flight", [&] {
    rewardLevel({MODE_BATTLE, 1, 2});
    win(h);
    untilShown(h);
    clickGlow(h);
    untilPanel(h);
    // x is read before OK; one step later the reward is gone and x has not moved, so there was no
    // flight.
    const float x = newItem.x;
    clickOk(h);
    ASSERT_TRUE(h.step());
    EXPECT_EQ(newItem.isAdaNewItem, 0);
    EXPECT_FLOAT_EQ(newItem.x, x);
  });
  ff::inChild("4-9: gold to the money, no panel", [&] {
    rewardLevel({MODE_BATTLE, 4, 9});
    ASSERT_EQ(newItem.tipe, 781);
    // The start is 49 below 9999999, the amount expected once the gold has landed.
    moneygame = 9999950;
    win(h);
    untilShown(h);
    clickGlow(h);
    // For gold the click goes straight to stepAnim 3, the flying state, without a panel.
    EXPECT_EQ(newItem.stepAnim, 3);
    EXPECT_EQ(imgFrames(newItem.image), 15) << "the gold strip";
    untilHome(h);
    EXPECT_EQ(moneygame, 9999999);
    EXPECT_EQ(bgPanelNewItem.isMuncul, 0);
    EXPECT_EQ(newItem.isDrawPanelInfo, 0);
  });
  ff::inChild("extra 10 at 5-4: the panel at once", [&] {
    rewardLevel({EX, 5, 4, 10});
    ASSERT_EQ(newItem.tipe, 687);
    // The treasure chests are cleared before the win; with this reward stepAnim is already 2 when
    // the reward shows, so the panel follows without a click.
    treasureChest_List.clear();
    win(h);
    untilShown(h);
    EXPECT_EQ(newItem.stepAnim, 2);
    untilPanel(h);
  });
}


// What shows of a drawn picture (alpha from half up) on the screen, through
// the scale it was drawn with.
struct ShownOnScreen {
  bool found = false;
  // The box starts inverted so that the first opaque pixel sets all four edges; found stays false
  // if no pixel passes.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  float midX() const { return (x0 + x1) / 2; }
  float midY() const { return (y0 + y1) / 2; }
};
ShownOnScreen shownOf(const hl::DrawRecord& d) {
  ShownOnScreen s;
  // A pixel's screen edge is the draw point plus its offset from the image handle, times the draw
  // scale; with handle 10, scale 2 and draw x 100, pixel column 12 spans x 104 to 106.
  const float hx = imgHandleX(d.image), hy = imgHandleY(d.image);
  for (int y = 0; y < imgHeight(d.image); ++y)
    for (int x = 0; x < imgWidth(d.image); ++x)
      if ((imgPixel(d.image, d.frame, x, y) & 0xffu) >= 128) {
        s.found = true;
        s.x0 = std::min(s.x0, d.x + (static_cast<float>(x) - hx) * d.sx);
        s.y0 = std::min(s.y0, d.y + (static_cast<float>(y) - hy) * d.sy);
        // x + 1 and y + 1 give the far edge of the pixel, so the box covers whole pixels.
        s.x1 = std::max(s.x1, d.x + (static_cast<float>(x + 1) - hx) * d.sx);
        s.y1 = std::max(s.y1, d.y + (static_cast<float>(y + 1) - hy) * d.sy);
      }
  return s;
}

// The last drawing of a picture in the frame just shown.
const hl::DrawRecord* lastDrawOf(int image) {
  // found is overwritten on each match, so the last drawing in the flipped frame wins; an image of
  // 0 returns null at once.
  const hl::DrawRecord* found = nullptr;
  if (!image) return nullptr;
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == image) found = &d;
  return found;
}

// On the field the reward rests on its cell as a planted one would (a
// weapon on the cell's foot, a tool in the cell), in the middle of its glow,
// where a click on the glow's middle takes it; in the panel its picture
// sits in the medallion left of the name (56 px right of the panel's left
// edge, 40 px below its top, inside the 28 px round), and the demonstration
// works the item.
TEST(NewItem, RestsOnItsCellInItsGlowAndShowsInTheMedallion) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const struct {
    const char* name;
    LevelAt at;
    int code;
    bool stands;          // on the cell's foot, else in the cell's middle
    const char* atWork;   // a picture the demonstration draws, nullptr: none asked
  } cases[] = {
      {"1-1 Star Fruit", {MODE_BATTLE, 1, 1}, 511, true, nullptr},
      {"1-2 Sickle", {MODE_BATTLE, 1, 2}, 631, false, "animTool_3"},
      {"extra 2 Hammer", {EX, 1, 10, 2}, 641, false, "animTool_4"},
  };
  for (const auto& c : cases)
    ff::inChild(c.name, [&] {
      rewardLevel(c.at);
      ASSERT_EQ(newItem.tipe, c.code);
      win(h);
      untilShown(h);
      ASSERT_TRUE(h.step());
      const hl::DrawRecord* item = lastDrawOf(newItem.image);
      ASSERT_TRUE(item) << "the reward has no picture on the field";
      const ShownOnScreen it = shownOf(*item);
      ASSERT_TRUE(it.found);
      // The cell is measured from the reward's own column and row lines, with the grid marker's
      // picture setting its width and height.
      const float cellL = static_cast<float>(arrColX[newItem.noKolom]), cellT = static_cast<float>(arrRowY[newItem.noBaris]);
      const float cellR = cellL + static_cast<float>(imgWidth(imageGridMarker));
      const float cellB = cellT + static_cast<float>(imgHeight(imageGridMarker));
      EXPECT_GE(it.midX(), cellL);
      EXPECT_LE(it.midX(), cellR);
      if (c.stands) {
        // A standing item's lowest opaque edge must lie in the 12 px band just above the cell's
        // bottom.
        EXPECT_LE(it.y1, cellB) << "its foot hangs below the cell";
        EXPECT_GE(it.y1, cellB - 12) << "its foot stands above the cell's foot";
      } else {
        EXPECT_GE(it.midY(), cellT);
        EXPECT_LE(it.midY(), cellB);
      }
      const hl::DrawRecord* glow = lastDrawOf(newItem.imageCahaya);
      ASSERT_TRUE(glow) << "no glow";
      // The glow is round about its frame's middle (its words hang below).
      const float glowX = glow->x - imgHandleX(glow->image) + static_cast<float>(imgWidth(glow->image)) / 2;
      const float glowY = glow->y - imgHandleY(glow->image) + static_cast<float>(imgHeight(glow->image)) / 2;
      EXPECT_NEAR(glowX, it.midX(), 2.0f) << "the glow is off the item";
      EXPECT_NEAR(glowY, it.midY(), 2.0f) << "the glow is off the item";

      // The click goes to the drawn middle of the glow, so this case also checks that a click
      // there is taken.
      ff::clickAt(h, glowX, glowY);
      untilPanel(h);
      ASSERT_TRUE(h.step());
      const hl::DrawRecord* shown = lastDrawOf(newItem.image);
      ASSERT_TRUE(shown) << "the medallion is empty";
      const ShownOnScreen m = shownOf(*shown);
      const TBgPanelNewItem& p = bgPanelNewItem;
      // This is the medallion centre: 56 px right of the panel's left edge and 40 px below its
      // top, both edges found through the panel's handle.
      const float medX = p.x - imgHandleX(p.image) + 56, medY = p.y - imgHandleY(p.image) + 40;
      EXPECT_NEAR(m.midX(), medX, 2.0f);
      EXPECT_NEAR(m.midY(), medY, 2.0f);
      // On each axis the far side of the picture from the centre is taken, and the two are
      // combined with hypot; the result must stay within the 28 px round plus half a pixel.
      EXPECT_LE(std::hypot(std::max(m.x1 - medX, medX - m.x0), std::max(m.y1 - medY, medY - m.y0)), 28.5f)
          << "the picture runs past the medallion";
      if (c.atWork) {
        const std::string stem = c.atWork;
        // Waits up to 600 frames for any image whose path contains the stem, for example
        // animTool_3 for the Sickle.
        EXPECT_GT(h.runUntil(
                      [&] {
                        for (const auto& d : hl::lastFlipped())
                          if (d.kind == hl::Draw::Image && d.path.find(stem) != std::string::npos) return true;
                        return false;
                      },
                      600),
                  -1)
            << "the demonstration never shows the tool at work";
      }
    });
}

// The scene each item builds, on the demonstration grid.
TEST(NewItemDemo, EachItemBuildsItsScene) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::runningBattle(MODE_BATTLE, 1, 1);
  ff::inChild("589: nine boars row by row", [&] {
    // The nine boars form a 3 by 3 block: id 5 goes to row (5 - 1) / 3 = 1 and column 1 + (5 - 1)
    // % 3 = 2, at x arrColXNitm[2] + 60.
    generateNewItemDemo(589);
    ASSERT_EQ(nitm_TrapAnim_List.count(), 1);
    ASSERT_EQ(nitm_EnemyAnim_List.count(), 9);
    int id = 1;
    for (auto e : nitm_EnemyAnim_List) {
      EXPECT_EQ(e->id, id);
      EXPECT_EQ(e->noBaris, (id - 1) / 3);
      EXPECT_EQ(e->noKolom, 1 + (id - 1) % 3);
      EXPECT_FLOAT_EQ(e->x, static_cast<float>(arrColXNitm[e->noKolom] + 60));
      // The battle boar's picture hangs at its feet, 118 px under its row line.
      EXPECT_FLOAT_EQ(e->y, static_cast<float>(arrRowYNitm[e->noBaris] - 15 + 118));
      ++id;
    }
    EXPECT_EQ(bgPanelNewItem.currFrameNama, 15);
  });
  ff::inChild("596: the fan among Star Fruits, shot delays", [&] {
    generateNewItemDemo(596);
    std::vector<int> codes, delays;
    for (auto t : nitm_TrapAnim_List) codes.push_back(t->tipe);
    for (auto e : nitm_EnemyAnim_List) delays.push_back(e->munculTimeORI);
    // Code 296 stands second among three 211s, the Star Fruit code seen in the reward scene.
    EXPECT_EQ(codes, (std::vector<int>{211, 296, 211, 211}));
    // The shot delays, in frames.
    EXPECT_EQ(delays, (std::vector<int>{30, 60, 90}));
  });
  ff::inChild("631: grass to cut", [&] {
    generateNewItemDemo(631);
    std::vector<std::pair<int, int>> cells;
    for (auto o : nitm_ObstacleTanam_List) {
      cells.emplace_back(o->noBaris, o->noKolom);
      EXPECT_EQ(o->tipe, 811);
      EXPECT_EQ(o->currFrame, 0) << "stage 1";
    }
    // Pairs are (row, column) in list order; each grass starts at frame 0.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 2}}));
    EXPECT_EQ(bgPanelNewItem.noAdegan, 1);
    // The scene starts at 1 with its counter at 5, and 30 frames is the wait for each later step.
    EXPECT_EQ(bgPanelNewItem.delayAdeganCounter, 5);
    EXPECT_EQ(bgPanelNewItem.delayAdeganTime, 30);
  });
  ff::inChild("687: pots wait longer", [&] {
    generateNewItemDemo(687);
    EXPECT_EQ(bgPanelNewItem.delayAdeganTime, 120);
    EXPECT_EQ(nitm_AnimFarmTool_List.count(), 3);
    // The pot scene's plants are built hidden.
    for (auto c : nitm_PlantAnim_List) EXPECT_EQ(c->isDraw, 0);
  });
  ff::inChild("3000: three ripe crops and the dwarf", [&] {
    generateNewItemDemo(3000);
    ASSERT_EQ(nitm_PlantAnim_List.count(), 3);
    for (auto c : nitm_PlantAnim_List) EXPECT_EQ(c->state, 4);
    // The dwarf starts at the panel's x with the fraction dropped.
    EXPECT_FLOAT_EQ(nitm_AnimKurcaci.x, std::trunc(bgPanelNewItem.x));
    EXPECT_EQ(nitm_AnimKurcaci.isDraw, 0);
    EXPECT_EQ(bgPanelNewItem.currFrameNama, 8);
  });
  ff::inChild("4001: nothing on the field", [&] {
    generateNewItemDemo(4001);
    EXPECT_TRUE(nitm_TrapAnim_List.empty());
    EXPECT_TRUE(nitm_EnemyAnim_List.empty());
    EXPECT_TRUE(nitm_PlantAnim_List.empty());
    EXPECT_TRUE(nitm_ObstacleTanam_List.empty());
    // Even an empty scene keeps one button, the OK.
    EXPECT_EQ(btnPanelNewItem_List.count(), 1) << "the panel still has its OK";
  });
}

// The shop's scene is empty, and its panel still opens.
TEST(NewItemDemo, AFeatureOpensItsPanelOverAnEmptyField) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  rewardLevel({MODE_BATTLE, 1, 9});
  ASSERT_EQ(newItem.tipe, 4001);
  win(h);
  untilShown(h);
  clickGlow(h);
  untilPanel(h);
  EXPECT_EQ(bgPanelNewItem.isMuncul, 1);
  EXPECT_TRUE(nitm_TrapAnim_List.empty());
  clickOk(h);
  untilHome(h);
  // A feature reward flies to the menu button rather than to a bag.
  EXPECT_FLOAT_EQ(newItem.x, btnMenu.x) << "to the menu button";
}

// The scene as a frame plays it: call the demonstration frame directly.
void openScene(int code) {
  // Sets the code, builds the scene and shows the panel, so that the frame tests can call
  // updateNewItemDemo alone.
  newItem.tipe = code;
  generateNewItemDemo(code);
  bgPanelNewItem.isMuncul = 1;
}

TEST(NewItemDemo, FramesPlayTheScriptOnItsCounters) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ff::inChild("the panel hidden: nothing is drawn", [&] {
    ff::runningBattle(MODE_BATTLE, 1, 1);
    openScene(511);
    // With the panel hidden, one frame adds nothing to the current draw list and the demonstration
    // clock stays at 300; once the panel shows, the same call draws.
    bgPanelNewItem.isMuncul = 0;
    const size_t before = hl::current().size();
    updateNewItemDemo();
    EXPECT_EQ(hl::current().size(), before);
    EXPECT_FLOAT_EQ(nitm_TimerGame.waktuGame, 300) << "nor does the clock run";
    bgPanelNewItem.isMuncul = 1;
    updateNewItemDemo();
    EXPECT_GT(hl::current().size(), before);
  });
  ff::inChild("3000 sends the dwarf on frame 1", [&] {
    ff::runningBattle(MODE_BATTLE, 1, 7);
    openScene(3000);
    updateNewItemDemo();
    EXPECT_EQ(nitm_AnimKurcaci.isDraw, 1);
    EXPECT_EQ(nitm_AnimKurcaci.state, 1) << "off to the first ripe crop";
    EXPECT_FLOAT_EQ(nitm_AnimKurcaci.xTujuan, nitm_PlantAnim_List.first()->x);
    // The dwarf has taken one step of 16 px from a start 20 px above the panel's centre.
    EXPECT_NEAR(std::hypot(nitm_AnimKurcaci.x - bgPanelNewItem.x, nitm_AnimKurcaci.y - (bgPanelNewItem.y - 20)),
                16.0f, 0.01f)
        << "one step from 20 px above the panel's centre";
    // Frame 1 also moves the scene on to 2 and resets its counter to 30.
    EXPECT_EQ(bgPanelNewItem.noAdegan, 2);
    EXPECT_EQ(bgPanelNewItem.delayAdeganCounter, 30);
  });
  ff::inChild("631 brings its first sickle on frame 5, to the first grass", [&] {
    ff::runningBattle(MODE_BATTLE, 1, 2);
    openScene(631);
    // Four frames bring no sickle; the fifth adds one, bound for the first grass at row 0, column
    // 1, which is then marked with tool 631.
    for (int i = 0; i < 4; ++i) updateNewItemDemo();
    EXPECT_TRUE(nitm_AnimFarmTool_List.empty());
    updateNewItemDemo();
    ASSERT_EQ(nitm_AnimFarmTool_List.count(), 1);
    EXPECT_EQ(nitm_AnimFarmTool_List.first()->tipe, 631);
    EXPECT_EQ(nitm_AnimFarmTool_List.first()->noBaris, 0);
    EXPECT_EQ(nitm_AnimFarmTool_List.first()->noKolom, 1);
    EXPECT_EQ(nitm_ObstacleTanam_List.first()->tipeTool, 631);
  });
  ff::inChild("the demonstration clock: a second each 19th frame", [&] {
    ff::runningBattle(MODE_BATTLE, 1, 1);
    openScene(511);
    // After 18 frames the clock is still at 300, and the 19th frame takes it to 299.
    for (int i = 0; i < 18; ++i) updateNewItemDemo();
    EXPECT_FLOAT_EQ(nitm_TimerGame.waktuGame, 300);
    updateNewItemDemo();
    EXPECT_FLOAT_EQ(nitm_TimerGame.waktuGame, 299);
  });
  struct Place {
    const char* name;
    LevelAt at;
    bool replays;
  };
  for (const Place p : {Place{"the pot game replays on its counter", {EX, 5, 4, 10}, true},
                        Place{"elsewhere the pot scene does not", {MODE_BATTLE, 5, 4}, false}})
    ff::inChild(p.name, [&] {
      ff::runningBattle(p.at.mode, p.at.season, p.at.level);
      // The game number becomes the extra-game code, so only the first place runs as the pot game.
      if (p.at.game) currModeExtra = gamerules::gameCode(MODE_EXTRAGAMES, p.at.game);
      openScene(687);
      // Scene 7 is forced with its counter at 1, so the next frame finishes it; only the pot game
      // goes back to scene 1 with a wait of 120 frames, and elsewhere the scene stays at 7.
      bgPanelNewItem.noAdegan = 7;
      bgPanelNewItem.delayAdeganCounter = 1;
      updateNewItemDemo();
      EXPECT_EQ(bgPanelNewItem.noAdegan, p.replays ? 1 : 7);
      if (p.replays) {
        EXPECT_EQ(bgPanelNewItem.delayAdeganCounter, 120);
      }
    });
}

// The scene is built at set-up: the balloons of the crops the set-up
// planted stay with them.
TEST(NewItemDemo, TheSceneLeavesTheBattlesBalloonsAlone) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  rewardLevel({EX, 1, 10, 2});
  ASSERT_EQ(newItem.tipe, 641);
  ASSERT_FALSE(plantAnim_List.empty()) << "the game plants crops at set-up";
  // The count is taken after the set-up has planted crops; the same count after building the
  // demonstration shows that the scene removed none of them.
  const int balloons = ballonTextPlant_List.count();
  EXPECT_GT(balloons, 0);
  generateNewItemDemo(641);
  EXPECT_EQ(ballonTextPlant_List.count(), balloons);
}


// A restore remakes the bags: the flight home aims at the bag that stands
// then, not at the one the reward made at set-up.
TEST(NewItem, ARestoredLevelEndsWithItsRewardBagDrawn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  rewardLevel({MODE_BATTLE, 1, 4});
  ASSERT_EQ(newItem.tipe, 551);
  auto madeAtSetUp = bagTrapWithTipe(551);
  ASSERT_TRUE(madeAtSetUp);
  // The level is saved and then entered again with isLoadingLevel set, so the set-up restores it
  // and makes new bags; the flag is cleared right after.
  saveOnQuit();
  isLoadingLevel = 1;
  rewardLevel({MODE_BATTLE, 1, 4});
  isLoadingLevel = 0;
  auto restored = bagTrapWithTipe(551);
  ASSERT_TRUE(restored);
  ASSERT_NE(restored, madeAtSetUp) << "the bags are made again";
  playHome(h);
  EXPECT_EQ(restored->isDraw, 1);
  // The flight ends at the restored bag, not at the one made at set-up.
  EXPECT_FLOAT_EQ(newItem.x, restored->x);
}

}  // namespace new_item_test
