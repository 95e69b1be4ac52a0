// Farm tools: where the buttons stand, taking and putting a tool down with
// a click on the real loop, the gold watering can's three cells, the
// shovel's strike and the pot that stays.
#include <gtest/gtest.h>

#include <string>

#include "battle/control/battle_frame.h"
#include "battle/control/disturbers.h"
#include "battle/control/farm_tools.h"
#include "battle/control/obstacles.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "app/input_dispatch.h"
#include "shell/mouse_tester.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// The click is scheduled for the next headless frame, and the two steps let the real loop reach
// that frame and dispatch it. Coordinates are cut to whole pixels, so a button centre at 412.5 is
// clicked at 412.
void clickToolButton(Harness& h, float x, float y) {
  hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y), MOUSE_LEFT);
  h.step(2);
}

// Returns the first plant in plantAnim_List on the given row and column, or nullptr. The watered
// lambda below dereferences the result, so every column it asks about must already hold a plant.
std::shared_ptr<TPlantAnim> toolTestCropOn(int row, int column) {
  for (auto p : plantAnim_List)
    if (p->noBaris == row && p->noKolom == column) return p;
  return nullptr;
}

}  // namespace

// The expected positions come from the panel origin (100, 41) and the image size. For example, a
// 60-pixel-wide fertilizer image gives x = 100 + 30 + 244 = 374. Integer halving drops the half
// pixel of an odd width.
TEST(FarmToolButtons, PlacesFromTheButtonSize) {
  Harness h;
  h.startup();
  ff::runningBattle(MODE_BATTLE, 2, 1);
  // The panel origin is set after the battle starts and before the Generate calls, because the
  // expectations below compute every position from these two values.
  xPanelBag = 100;
  yPanelBag = 41;
  auto fertilizer = TFarmTool::Generate(611);
  auto spray = TFarmTool::Generate(681);
  auto shovel = TFarmTool::Generate(661);
  // Guards the size reads below, which would be meaningless on a zero image.
  ASSERT_NE(fertilizer->image, 0);
  const int w = imgWidth(fertilizer->image), hgt = imgHeight(fertilizer->image);
  EXPECT_FLOAT_EQ(fertilizer->x, 100.0f + w / 2 + 244);
  EXPECT_FLOAT_EQ(fertilizer->y, 41.0f + hgt / 2 + 2);
  // The spray shares the fertilizer's x and sits 43 pixels lower (+45 against +2).
  EXPECT_FLOAT_EQ(spray->x, fertilizer->x) << "place 2 stands under place 1";
  EXPECT_FLOAT_EQ(spray->y, 41.0f + hgt / 2 + 45);
  // The shovel's x ignores its own width, and its y is measured up from the bottom of the current
  // background image.
  EXPECT_FLOAT_EQ(shovel->x, 100.0f + 424);
  EXPECT_FLOAT_EQ(shovel->y, static_cast<float>(imgHeight(imageBGCurrent) - imgHeight(shovel->image) + 20));
  EXPECT_EQ(fertilizer->noUrut, 1);
  EXPECT_EQ(shovel->noUrut, 7);
  // Each of the three Generate calls adds one entry to farmTool_List.
  EXPECT_EQ(farmTool_List.count(), 3);

  // The watering can button is the single global btnWaterCan, not a list entry. It is placed from
  // the same panel origin with offsets 23 and 6, and its tipe, 671, is the can type used by the
  // action tests below.
  TBtnWaterCan::Generate();
  ASSERT_NE(btnWaterCan.image, 0);
  EXPECT_FLOAT_EQ(btnWaterCan.x, 100.0f + imgWidth(btnWaterCan.image) / 2 + 23);
  EXPECT_FLOAT_EQ(btnWaterCan.y, 41.0f + imgHeight(btnWaterCan.image) / 2 + 6);
  EXPECT_EQ(btnWaterCan.tipe, 671);
}

// A click takes the tool, a click on the held tool's button puts it down;
// a stopped battle or a hidden button takes no click.
TEST(FarmToolButtons, TakeAndPutDownOnTheRealLoop) {
  Harness h;
  h.toLevel(MODE_BATTLE, 2, 1);
  // Clearing the list leaves the fertilizer as the only tool button, and the reset makes tipeBag
  // start at 0.
  farmTool_List.clear();
  auto fertilizer = TFarmTool::Generate(611);
  TBtnWaterCan::Generate();
  farmerAnim.reset();

  ff::inChild("fertilizer", [&] {
    clickToolButton(h, fertilizer->x, fertilizer->y);
    EXPECT_EQ(farmerAnim.tipeBag, 611);
    EXPECT_EQ(cursorObjek.tipe, 611);
    EXPECT_EQ(cursorObjek.isDraw, 1);
    // A second click on the same button puts the tool down: tipeBag returns to 0 and the cursor
    // picture is hidden.
    clickToolButton(h, fertilizer->x, fertilizer->y);
    EXPECT_EQ(farmerAnim.tipeBag, 0) << "the held tool's button puts it down";
    EXPECT_EQ(cursorObjek.isDraw, 0);
  });
  ff::inChild("watering can", [&] {
    clickToolButton(h, btnWaterCan.x, btnWaterCan.y);
    EXPECT_EQ(farmerAnim.tipeBag, 671);
    clickToolButton(h, btnWaterCan.x, btnWaterCan.y);
    EXPECT_EQ(farmerAnim.tipeBag, 0);
  });
  // One dispatcher pass with the click live, the loop's flags as they stand.
  auto clickNow = [](float x, float y) {
    hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y), MOUSE_LEFT);
    gfxFlip(1);
    cekMouseAll();
  };
  ff::inChild("nothing while stopped or hidden", [&] {
    // While the battle is stopped, neither the tool button nor the can button takes the click.
    isBattleStop = 1;
    clickNow(fertilizer->x, fertilizer->y);
    clickNow(btnWaterCan.x, btnWaterCan.y);
    EXPECT_EQ(farmerAnim.tipeBag, 0) << "stopped";
    isBattleStop = 0;
    // Hidden buttons take no click even with the battle running.
    fertilizer->isDraw = 0;
    btnWaterCan.isDraw = 0;
    clickNow(fertilizer->x, fertilizer->y);
    clickNow(btnWaterCan.x, btnWaterCan.y);
    EXPECT_EQ(farmerAnim.tipeBag, 0) << "hidden";
    // Only the fertilizer is shown again, and it is taken. This shows the earlier zeros came from
    // the flags, not from a click that never landed.
    fertilizer->isDraw = 1;
    clickNow(fertilizer->x, fertilizer->y);
    EXPECT_EQ(farmerAnim.tipeBag, 611) << "running and shown";
  });
}

// The gold can waters its set of three cells on frames 3, 10 and 15.
TEST(FarmToolActions, GoldWaterCanWatersThreeCells) {
  Harness h;
  h.startup();
  // Each case pairs a column with the three cells the gold can should water. Column 0 gives 0..2,
  // and columns 4 and 5 both give 3..5; cells[1] is the middle one.
  struct Case {
    int column;
    int cells[3];
  } cases[] = {{5, {3, 4, 5}}, {0, {0, 1, 2}}, {4, {3, 4, 5}}};
  for (const auto& c : cases) {
    ff::inChild("column " + std::to_string(c.column), [&] {
      ff::runningBattle(MODE_BATTLE, 3, 2);
      // Marking the gold can bought selects the 23-frame gold action; the last child, without this
      // mark, gets 15 frames.
      arrGoldTool[0] = MARK_BOUGHT;
      farmerAnim.reset();
      // Seven crops fill row 2, all at state 1 and all waiting for tool 671, so any cell the can
      // reaches shows as watered.
      for (int column = 0; column <= 6; ++column) {
        auto p = TPlantAnim::Generate(2, column, 411, 1);
        p->state = 1;
        p->toolDibutuhkan = 671;
        p->tipeTool = 600;
      }
      toolTestCropOn(2, 6)->state = 1;
      auto can = TAnimFarmTool::Generate(2, c.column, 671);
      EXPECT_EQ(can->maxFrame, 23);
      EXPECT_EQ(can->noKolom, c.cells[1]) << "the middle of its three";
      // The can is drawn from the column after its middle cell. For column 5 the middle is 4, so x
      // = arrColX[5] - 45.
      EXPECT_FLOAT_EQ(can->x, static_cast<float>(arrColX[c.cells[1] + 1]) - 45.0f);
      // Builds a seven-character map of row 2, with 'w' where a crop reached state 3. For example,
      // "...w..." means only column 3 is watered.
      auto watered = [&] {
        std::string s;
        for (int column = 0; column <= 6; ++column) s += toolTestCropOn(2, column)->state == 3 ? 'w' : '.';
        return s;
      };
      std::string expect = ".......";
      int step = 0;
      for (int frame = 1; frame <= 23; ++frame) {
        can->update();
        if (frame == 3 || frame == 10 || frame == 15) expect[c.cells[step++]] = 'w';
        ASSERT_EQ(watered(), expect) << "frame " << frame;
      }
      // After its 23 updates the can has removed itself from animFarmTool_List.
      EXPECT_TRUE(animFarmTool_List.empty());
    });
  }
  // A crop waiting for tool 611 is not watered by the 671 can, even in its own cell and through
  // every frame.
  ff::inChild("a crop waiting for another tool stays", [&] {
    ff::runningBattle(MODE_BATTLE, 3, 2);
    arrGoldTool[0] = MARK_BOUGHT;
    auto p = TPlantAnim::Generate(1, 1, 411, 1);
    p->state = 1;
    p->toolDibutuhkan = 611;
    auto can = TAnimFarmTool::Generate(1, 1, 671);
    for (int f = 0; f < 23; ++f) can->update();
    EXPECT_EQ(p->state, 1);
  });
  // Without the gold mark, the can keeps the given column as noKolom, and the crop two columns
  // away stays unwatered after all 15 frames.
  ff::inChild("the plain can plays 15 frames and waters nothing itself", [&] {
    ff::runningBattle(MODE_BATTLE, 3, 2);
    auto p = TPlantAnim::Generate(1, 0, 411, 1);
    p->state = 1;
    p->toolDibutuhkan = 671;
    auto can = TAnimFarmTool::Generate(1, 2, 671);
    EXPECT_EQ(can->maxFrame, 15);
    EXPECT_EQ(can->noKolom, 2);
    for (int f = 0; f < 15; ++f) can->update();
    EXPECT_EQ(p->state, 1);
    EXPECT_TRUE(animFarmTool_List.empty());
  });
}

// The shovel takes the marked crop of the planting columns or the marked
// weapon of the others on its 6th frame.
TEST(FarmToolActions, ShovelStrikesOnItsSixthFrame) {
  Harness h;
  h.startup();
  // Each case chooses between a crop and a weapon as the shovel's target, and sets the mode,
  // season, level and column.
  struct Case {
    const char* what;
    int mode, season, level, column;
    bool weapon;
  } cases[] = {
      {"withered crop, 5-7", MODE_BATTLE, 5, 7, 1, false},
      {"crop of the harvest columns", MODE_HARVEST, 2, 1, 4, false},
      {"weapon", MODE_BATTLE, 3, 4, 6, true},
  };
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      ff::runningBattle(c.mode, c.season, c.level);
      std::shared_ptr<TPlantAnim> crop;
      std::shared_ptr<TTrapAnim> weapon;
      if (c.weapon) {
        weapon = TTrapAnim::Generate(3, c.column, 511, 1);
        // Setting tipeTool to 661 marks the target for the shovel; the unmarked case below gets no
        // such mark.
        weapon->tipeTool = 661;
      } else {
        crop = TPlantAnim::Generate(3, c.column, 411, 1);
        // State 6 is the crop state this case calls withered.
        crop->state = 6;
        crop->tipeTool = 661;
      }
      // The target must hold its grid cell before the strike so that the cleared cell afterwards
      // shows the shovel freed it.
      ASSERT_NE(arrGrid[3][c.column], 0);
      auto shovel = TAnimFarmTool::Generate(3, c.column, 661);
      EXPECT_EQ(shovel->maxFrame, 10);
      // Five updates leave the target in place and the sixth removes it. The list count drops to 0
      // and arrGrid clears, although maxFrame is 10.
      for (int f = 1; f <= 5; ++f) shovel->update();
      EXPECT_EQ(c.weapon ? trapAnim_List.count() : plantAnim_List.count(), 1) << "still there on frame 5";
      shovel->update();
      EXPECT_EQ(c.weapon ? trapAnim_List.count() : plantAnim_List.count(), 0) << "gone on frame 6";
      EXPECT_EQ(arrGrid[3][c.column], 0);
    });
  }
  // A crop with no tipeTool mark survives all 10 shovel frames.
  ff::inChild("an unmarked neighbour stays", [&] {
    ff::runningBattle(MODE_BATTLE, 3, 4);
    auto crop = TPlantAnim::Generate(3, 1, 411, 1);
    auto shovel = TAnimFarmTool::Generate(3, 1, 661);
    for (int f = 0; f < 10; ++f) shovel->update();
    EXPECT_EQ(plantAnim_List.count(), 1);
  });
}

// The pot stands for good; a clearing tool's end lets its obstacle go.
TEST(FarmToolActions, ThePotStaysAndTheEndFreesTheObstacle) {
  Harness h;
  h.startup();
  ff::runningBattle(MODE_BATTLE, 5, 5);
  // The pot (687) has power 0, and its x is taken from arrColX of the next column minus 20. It is
  // still in the list after 100 updates, well past any action length seen above.
  auto pot = TAnimFarmTool::Generate(2, 1, 687);
  EXPECT_EQ(pot->power, 0);
  EXPECT_FLOAT_EQ(pot->x, static_cast<float>(arrColX[2]) - 20.0f);
  for (int f = 0; f < 100; ++f) pot->update();
  EXPECT_EQ(animFarmTool_List.count(), 1);

  // On level 5-5 a can in the pot's cell is drawn from the next row's y, minus 20, plus a further
  // 3-pixel lift.
  auto can = TAnimFarmTool::Generate(2, 1, 671);
  EXPECT_FLOAT_EQ(can->y, static_cast<float>(arrRowY[3]) - 20.0f - 3.0f) << "5-5 lifts the can onto its pot";

  // The snow obstacle is marked for the hoe (621). Generating the hoe sets isDitebang to 1.
  auto snow = TObstacleTanam::Generate(4, 8, 821, 3, 0);
  snow->tipeTool = 621;
  auto hoe = TAnimFarmTool::Generate(4, 8, 621);
  EXPECT_EQ(snow->isDitebang, 1);
  // After 17 hoe updates the obstacle has advanced to frame 1, its isDitebang is cleared and its
  // tipeTool is reset to 600, so it is free again.
  for (int f = 0; f < 17; ++f) hoe->update();
  EXPECT_EQ(snow->currFrame, 1) << "the hoe strikes on frame 10";
  EXPECT_EQ(snow->isDitebang, 0);
  EXPECT_EQ(snow->tipeTool, 600);
}

// The loaders: leaving the scene releases every obstacle, tool and
// disturber file; a gold purchase swaps the tool's strip and cursor; the
// hammer and chest games do without the stone and wood pictures; the
// boss's set brings the storm cloud.
TEST(FieldAssets, LoadersReleaseEveryKindAndSwapToGold) {
  Harness h;
  h.startup();
  ff::runningBattle(MODE_BATTLE, 2, 1);
  // An asset counts as loaded when its slot holds a nonzero value.
  auto loaded = [](const AssetRow& r) { return assetSlotValue(std::string(r.slot)) != 0; };

  ff::inChild("scene exit", [&] {
    ImageKontrolObstacles(AssetAction::Load);
    ImageKontrolFarmTools(AssetAction::Load);
    ImageKontrolWaterCan(AssetAction::Load);
    ImageKontrolDisturber(AssetAction::Load);
    EXPECT_NE(assetSlotValue("obsTanam_1"), 0);
    EXPECT_NE(assetSlotValue("animTool_6"), 0);
    EXPECT_NE(assetSlotValue("disturber_3_1"), 0);
    // After the unload, every row of the obstacle, tool and disturber tables must read zero, not
    // only the three slots sampled above.
    unloadAllAssets();
    // Makes a row checker labelled with what. The inner lambda copies the label pointer and refers
    // to loaded, which lives for the whole test.
    auto none = [&](const char* what) {
      return [&loaded, what](const AssetRow& r) { EXPECT_FALSE(loaded(r)) << what << " " << r.slot; };
    };
    forEachObstacleRow(none("obstacles"));
    forEachFarmToolRow(none("tools"));
    forEachDisturberRow(none("disturbers"));
  });
  ff::inChild("gold purchase", [&] {
    // Loading obstacle 811 brings in the plain strip of tool 3 and not the gold one.
    TObstacleTanam::ImageKontrol(811, "LOAD");
    TBtnWaterCan::Generate();
    EXPECT_NE(assetSlotValue("animTool_3"), 0);
    EXPECT_EQ(assetSlotValue("animTool_3_Gold"), 0);
    arrGoldTool[1] = MARK_BOUGHT;
    arrGoldTool[0] = MARK_BOUGHT;
    // After both gold marks, UPDATE swaps tool 3 to its gold strip and cursor, and swaps the can's
    // animation and button picture.
    TObstacleTanam::ImageKontrol(811, "UPDATE");
    TBtnWaterCan::ImageKontrol("UPDATE");
    EXPECT_EQ(assetSlotValue("animTool_3"), 0);
    EXPECT_NE(assetSlotValue("animTool_3_Gold"), 0);
    EXPECT_NE(assetSlotValue("curTool_3_Gold"), 0);
    EXPECT_NE(assetSlotValue("animWaterCan_Gold"), 0);
    EXPECT_EQ(btnWaterCan.image, assetSlotValue("btnWaterCan_Gold"));
  });
  ff::inChild("hammer and chest games", [&] {
    // In the hammer game (MODE_EXTRA_3) obstacle 831 loads no obstacle picture but does load tool
    // 4's strip; the chest game (MODE_EXTRA_10) does the same for 841 and tool 5.
    currGameMode = MODE_EXTRAGAMES;
    currModeExtra = MODE_EXTRA_3;
    TObstacleTanam::ImageKontrol(831, "LOAD");
    EXPECT_EQ(assetSlotValue("obsTanam_3"), 0);
    EXPECT_NE(assetSlotValue("animTool_4"), 0);
    currModeExtra = MODE_EXTRA_10;
    TObstacleTanam::ImageKontrol(841, "LOAD");
    EXPECT_EQ(assetSlotValue("obsTanam_4"), 0);
    EXPECT_NE(assetSlotValue("animTool_5"), 0) << "the chest tool's strip";
  });
  ff::inChild("the boss brings the cloud", [&] {
    // Loading enemy 398's set also loads both storm-cloud disturber pictures.
    ImageKontrolMusuh(398, AssetAction::Load);
    EXPECT_NE(assetSlotValue("disturber_2_Awan"), 0);
    EXPECT_NE(assetSlotValue("disturber_2_Petir"), 0);
  });
}
