// The garden on the real loop: its set-up, clock and panels, the seed pages,
// a crop from the seed bag to its harvest, the tools on its crops and the
// hired dwarf.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/pause_panel.h"
#include "battle/plants/harvest_flight.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/profile_menus.h"
#include "frontend/menu_fixture.h"
#include "farm/garden_crops.h"
#include "farm/garden_scene.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "battle/control/item_names.h"
#include "app/level_control.h"
#include "shell/place_marker.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/shop_main.h"
#include "shop/shop_tabs.h"
#include "support/harness.h"

using ff::Harness;

namespace garden_scene_test {

struct Pt {
  int x, y;
};

// The middle of a picture drawn at (x, y) with its handle at the top left.
Pt middleOf(int image, float x, float y) {
  return {static_cast<int>(x) + imgWidth(image) / 2, static_cast<int>(y) + imgHeight(image) / 2};
}
// The middle of a field cell as the garden's dispatcher reads it.
Pt gardenCell(int row, int column) {
  return {(arrColX[column] + arrColX[column + 1]) / 2 + 12, (arrRowY[row] + arrRowY[row + 1]) / 2 + 6};
}
// A click or a move seen by the frame after the one that presents it.
void clickOn(Harness& h, Pt p) {
  hl::clickAt(hl::frame() + 1, p.x, p.y, MOUSE_LEFT);
  h.step(3);
}
void moveTo(Harness& h, Pt p) {
  hl::mouseMoveAt(hl::frame() + 1, p.x, p.y);
  h.step(2);
}

// The first `unlocked` seeds of the table open, each with `stock` seeds.
void unlockSeeds(int unlocked, int stock) {
  for (const auto& r : kGardenCrops) {
    arrUnlockPlant[r.order - 1] = r.order <= unlocked ? unlockMarkOfCode(r.seed) : 0;
    setGuarded(arrStockSeed[r.order - 1], r.order <= unlocked ? stock : 0);
  }
}

// Only the seeds of these order numbers open, each with `stock` seeds.
void unlockOrders(const std::vector<int>& orders, int stock) {
  for (const auto& r : kGardenCrops) {
    const bool open = std::find(orders.begin(), orders.end(), r.order) != orders.end();
    arrUnlockPlant[r.order - 1] = open ? unlockMarkOfCode(r.seed) : 0;
    setGuarded(arrStockSeed[r.order - 1], open ? stock : 0);
  }
}

// The main menu with a profile that owns the garden, then the garden; the
// first `unlocked` seeds open, or those of `orders` when given.
void openGarden(Harness& h, int unlocked, bool enlarged = false, const std::vector<int>& orders = {}) {
  ff::toMainMenuWithProfile(h);
  if (testing::Test::HasFatalFailure()) return;
  arrGardenUnlock[0] = MARK_BOUGHT;
  arrGardenUnlock[1] = enlarged ? MARK_BOUGHT : 0;
  arrHenhouseUnlock[0] = 0;
  if (orders.empty()) unlockSeeds(unlocked, 3);
  else unlockOrders(orders, 3);
  moneygame = 1000;
  // As the main menu enters it: through the loading screen.
  gameTitle.levelSelected = LEV_GARDEN;
  goToLoadingScreen(1, currLevelName);
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_GARDEN; }, 400), 0);
  ASSERT_TRUE(h.step());
}

template <class L>
auto withTipe(L& list, int tipe) -> decltype(*list.begin()) {
  for (auto x : list)
    if (x->tipe == tipe) return x;
  return nullptr;
}

bool drawn(int image) {
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == image) return true;
  return false;
}

int fodder(int (&pair)[2]) { return guardedValue(pair); }

TEST(GardenScene, SetUpLaysOutTheGridClockPanelAndMoney) {
  Harness h;
  openGarden(h, 4);
  EXPECT_EQ(arrColX[0], wideOffsetX() + 55);
  EXPECT_EQ(arrColX[1] - arrColX[0], imgWidth(imageGridMarker) + 8);
  EXPECT_EQ(arrRowY[0], 120);
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 0; c < GRID_COLS; ++c) EXPECT_EQ(arrGrid[r][c], c >= 1 && c <= 6 ? 0 : -25) << r << "," << c;

  // 19 frames a game second; at 0 the clock starts again.
  garden_TimerGame = TGarden_TimerGame{};
  waktuGame = 6000;
  ASSERT_TRUE(h.step(18));
  EXPECT_EQ(waktuGame, 6000);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(waktuGame, 5999);
  waktuGame = 0;
  ASSERT_TRUE(h.step(19));
  EXPECT_EQ(waktuGame, 6000);

  // The money row sits on the bottom panel, and comes back there from the shop.
  auto first = *moneyGame_List.begin();
  const float mx = static_cast<float>(static_cast<int>(garden_LevUtama.xPnlBawah - 38));
  const float my = static_cast<float>(static_cast<int>(garden_LevUtama.yPnlBawah + 10));
  EXPECT_EQ(first->x, mx);
  EXPECT_EQ(first->y, my);
  setMenuShopAktif(1);
  EXPECT_NE(first->x, mx);
  setMenuShopAktif(2);
  EXPECT_EQ(first->x, mx);
  EXPECT_EQ(first->y, my);
  EXPECT_EQ(sndChannelSound(bgmChannel), assetSlotValue("backsound_garden"));

  // The henhouse button stays away until the henhouse is owned.
  auto henhouse = withTipe(garden_BtnPanelBawah_List, 3);
  ASSERT_TRUE(henhouse);
  ASSERT_TRUE(h.step());
  EXPECT_FALSE(drawn(henhouse->image));
  clickOn(h, middleOf(henhouse->image, static_cast<float>(henhouse->x), static_cast<float>(henhouse->y)));
  EXPECT_EQ(currLevelName, LEV_GARDEN);
  arrHenhouseUnlock[0] = MARK_BOUGHT;
  ASSERT_TRUE(h.step());
  EXPECT_TRUE(drawn(henhouse->image));
}

TEST(GardenScene, EnlargingOpensColumnsSevenToNine) {
  Harness h;
  ff::inChild("owned enlarged on entry", [&] {
    openGarden(h, 4, true);
    for (int r = 0; r < GRID_ROWS; ++r)
      for (int c = 0; c < GRID_COLS; ++c) EXPECT_EQ(arrGrid[r][c], c >= 1 && c <= 9 ? 0 : -25) << r << "," << c;
    EXPECT_EQ(imageBGCurrent, assetSlotValue("garden_bg_tengah2"));
  });
  ff::inChild("bought in the shop while in the garden", [&] {
    openGarden(h, 4);
    EXPECT_EQ(imageBGCurrent, assetSlotValue("garden_bg_tengah1"));
    arrGardenUnlock[1] = MARK_BOUGHT;
    enlargeGarden(2);
    EXPECT_EQ(arrGrid[2][7], 0);
    EXPECT_EQ(arrGrid[2][9], 0);
    EXPECT_EQ(arrGrid[2][10], -25);
    EXPECT_NE(imageBGCurrent, 0);
    EXPECT_EQ(imageBGCurrent, assetSlotValue("garden_bg_tengah2"));
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(drawn(imageBGCurrent));
  });
}

// The bottom panel's widgets as drawn, in both layouts, with everything it
// can show: the three buttons, the money row, the fodder buttons and the
// dwarf's button stand apart, inside the screen and off the garden's cells.
TEST(GardenScene, BottomPanelWidgetsStandApartInsideTheScreen) {
  for (bool wide : {false, true}) {
    ff::inChild(wide ? "wide" : "narrow", [&] {
      Harness h;
      if (wide) {
        hl::setDesktop(1920, 1080);
        hl::setModes({{1024, 768}, {1360, 768}});
      }
      openGarden(h, 0, false, {1, 17, 18});
      arrHenhouseUnlock[0] = MARK_BOUGHT;
      moneygame = 9999999;   // the widest money row
      ASSERT_TRUE(h.step());
      ASSERT_EQ(wideOffsetX(), wide ? 168 : 0);

      struct Box {
        std::string what;
        float l, t, r, b;
      };
      std::vector<Box> boxes;
      auto boxOf = [](const hl::DrawRecord& d) {
        const float l = d.x - imgHandleX(d.image), t = d.y - imgHandleY(d.image);
        return std::pair{l, t};
      };
      auto add = [&](const std::string& what, int image) {
        for (const auto& d : hl::lastFlipped())
          if (d.kind == hl::Draw::Image && d.image == image) {
            auto [l, t] = boxOf(d);
            boxes.push_back({what, l, t, l + imgWidth(image), t + imgHeight(image)});
            return;
          }
        ADD_FAILURE() << what << " not drawn";
      };
      for (int t : {1, 2, 3}) add("bottom button " + std::to_string(t), withTipe(garden_BtnPanelBawah_List, t)->image);
      for (int t : {682, 683}) add("fodder " + std::to_string(t), withTipe(garden_FarmTool_List, t)->image);
      add("dwarf button", garden_BtnKurcaci.image);
      Box money{"money", 1e9f, 1e9f, -1e9f, -1e9f};
      for (const auto& d : hl::lastFlipped())
        if (d.kind == hl::Draw::Image && d.image == imageFontMoney) {
          auto [l, t] = boxOf(d);
          money.l = std::min(money.l, l), money.t = std::min(money.t, t);
          money.r = std::max(money.r, l + imgWidth(d.image)), money.b = std::max(money.b, t + imgHeight(d.image));
        }
      ASSERT_LT(money.l, money.r) << "money not drawn";
      boxes.push_back(money);

      // The cells of the enlarged garden (columns 1-9, all six rows) stay
      // in view: no widget of the panel stands on them.
      const float cellW = static_cast<float>(imgWidth(placeMarker.image)), cellH = static_cast<float>(imgHeight(placeMarker.image));
      const Box cells{"cells", static_cast<float>(arrColX[1]), static_cast<float>(arrRowY[0]), static_cast<float>(arrColX[9]) + cellW,
                      static_cast<float>(arrRowY[5]) + cellH};
      for (const Box& a : boxes)
        EXPECT_FALSE(a.l < cells.r && cells.l < a.r && a.t < cells.b && cells.t < a.b) << a.what << " over the cells";
      for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_GE(a.l, 0.0f) << a.what;
        EXPECT_GE(a.t, 0.0f) << a.what;
        EXPECT_LE(a.r, static_cast<float>(screenWidth)) << a.what;
        EXPECT_LE(a.b, static_cast<float>(screenHeight)) << a.what;
        for (size_t j = 0; j < i; ++j) {
          const Box& b = boxes[j];
          EXPECT_FALSE(a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b) << a.what << " over " << b.what;
        }
      }
    });
  }
}

TEST(GardenScene, BottomButtonsPauseOpenTheShopAndLeaveForTheHenhouse) {
  Harness h;
  openGarden(h, 4);
  auto click = [&](int tipe) {
    auto b = withTipe(garden_BtnPanelBawah_List, tipe);
    ASSERT_TRUE(b);
    clickOn(h, middleOf(b->image, static_cast<float>(b->x), static_cast<float>(b->y)));
  };
  ff::inChild("pause", [&] {
    click(1);
    EXPECT_EQ(bgPanelInGame.isMuncul, 1);
    EXPECT_EQ(isPaused, 1);
    // Paused, the clock and the dwarf button stand.
    const float clock = waktuGame;
    ASSERT_TRUE(h.step(40));
    EXPECT_EQ(waktuGame, clock);
  });
  ff::inChild("shop", [&] {
    click(2);
    EXPECT_EQ(bgPanelMenuShop_Main.isMuncul, 1);
  });
  ff::inChild("henhouse", [&] {
    arrHenhouseUnlock[0] = MARK_BOUGHT;
    ASSERT_TRUE(h.step());
    click(3);
    EXPECT_TRUE(currLevelName == LEV_RANCH_HENHOUSE || currLevelName == LEV_LOADING) << currLevelName;
  });
  ff::inChild("the gold sickle's cursor once bought", [&] {
    EXPECT_NE(assetSlotValue("garden_curTool_3"), 0);
    arrGoldTool[1] = MARK_BOUGHT;
    refreshGardenPanelPictures();
    EXPECT_NE(assetSlotValue("garden_curTool_3_Gold"), 0);
    EXPECT_EQ(assetSlotValue("garden_curTool_3"), 0);
  });
}

// A seed bag's count: its digits placed 12 px in and 10 px down from the
// bag's corner, each next one its width - 5 further, and what they show lies
// on the bag's lower right quarter, clear of the name along its top, one
// digit or two, in both layouts.
TEST(GardenScene, SeedCountsShowOnTheBagsLowerRight) {
  struct Case {
    const char* name;
    bool wide;
    int stock, digits;
  } cases[] = {{"narrow, 7", false, 7, 1}, {"narrow, 99", false, 99, 2}, {"wide, 42", true, 42, 2}};
  for (const Case& c : cases) {
    ff::inChild(c.name, [&] {
      Harness h;
      if (c.wide) {
        hl::setDesktop(1920, 1080);
        hl::setModes({{1024, 768}, {1360, 768}});
      }
      openGarden(h, 4);
      for (int i = 0; i < 4; ++i) setGuarded(arrStockSeed[i], c.stock);
      refreshGardenBagPlant();
      ASSERT_TRUE(h.step());
      int bags = 0;
      for (auto b : garden_BagPlant_List) {
        if (b->isDraw != 1) continue;
        ++bags;
        const std::string bag = "bag " + std::to_string(b->noUrutORI);
        const hl::DrawRecord* face = nullptr;
        for (const auto& d : hl::lastFlipped())
          if (d.kind == hl::Draw::Image && d.image == b->image && d.x == b->x && d.y == b->y) face = &d;
        ASSERT_NE(face, nullptr) << bag;
        const float l = b->x - imgHandleX(b->image), t = b->y - imgHandleY(b->image);
        const float r = l + static_cast<float>(imgWidth(b->image)), bottom = t + static_cast<float>(imgHeight(b->image));
        int shown = 0;
        for (int i = 0; i < 2; ++i) {
          if (b->isTampilCounter[i] != 1) continue;
          ++shown;
          const int font = b->imageCounter[i];
          const float x = b->x + 12 + static_cast<float>(i * (imgWidth(font) - 5)), y = b->y + 10;
          const hl::DrawRecord* digit = nullptr;
          for (const auto& d : hl::lastFlipped())
            if (d.kind == hl::Draw::Image && d.image == font && d.x == x && d.y == y) digit = &d;
          ASSERT_NE(digit, nullptr) << bag << " digit " << i << " at " << x << "," << y;
          int inked = 0, off = 0;
          for (int py = 0; py < imgHeight(font); ++py)
            for (int px = 0; px < imgWidth(font); ++px) {
              if ((imgPixel(font, digit->frame, px, py) & 0xff) < 128) continue;
              ++inked;
              const float sx = x - imgHandleX(font) + static_cast<float>(px) + 0.5f;
              const float sy = y - imgHandleY(font) + static_cast<float>(py) + 0.5f;
              if (!(sx > (l + r) / 2 && sx < r && sy > (t + bottom) / 2 && sy < bottom)) ++off;
            }
          EXPECT_GT(inked, 0) << bag << " digit " << i;
          EXPECT_EQ(off, 0) << bag << " digit " << i << ": pixels off the bag's lower right";
        }
        EXPECT_EQ(shown, c.digits) << bag;
      }
      EXPECT_EQ(bags, 4);
    });
  }
}

TEST(GardenScene, SeedPagesTurnByFourUpToTheLastUnlockedBag) {
  Harness h;
  struct Case {
    int unlocked;
    int clicks;          // right-arrow clicks made
    int firstShown;      // noUrutBagKiri after them
    bool rightActive;    // after them
  } cases[] = {{4, 0, 1, false}, {5, 1, 5, false}, {18, 4, 17, false}, {18, 2, 9, true}};
  for (const auto& c : cases) {
    ff::inChild(std::to_string(c.unlocked) + " unlocked, " + std::to_string(c.clicks) + " clicks", [&] {
      openGarden(h, c.unlocked);
      auto right = withTipe(garden_BtnArrowPlant_List, 2);
      auto left = withTipe(garden_BtnArrowPlant_List, 1);
      ASSERT_TRUE(right && left);
      EXPECT_EQ(right->totalBag, c.unlocked);
      for (int i = 0; i < c.clicks; ++i) {
        ASSERT_EQ(right->isActive, 1) << "click " << i;
        clickOn(h, middleOf(right->image, right->x, right->y));
      }
      EXPECT_EQ(right->noUrutBagKiri, c.firstShown);
      EXPECT_EQ(left->noUrutBagKiri, c.firstShown);
      EXPECT_EQ(right->isActive, c.rightActive ? 1 : 0);
      EXPECT_EQ(left->isActive, c.firstShown >= 2 ? 1 : 0);
      // Exactly the page's unlocked bags show, each at its place.
      for (auto b : garden_BagPlant_List) {
        const bool onPage =
            b->noUrutORI >= c.firstShown && b->noUrutORI <= c.firstShown + 3 && b->noUrutORI <= c.unlocked;
        EXPECT_EQ(b->isDraw, onPage ? 1 : 0) << b->noUrutORI;
        if (onPage) {
          EXPECT_EQ(static_cast<int>(b->x), right->arrPosX[b->noUrutORI - c.firstShown]) << b->noUrutORI;
        }
      }
      if (c.clicks > 0) {
        // The left arrow goes back a page.
        clickOn(h, middleOf(left->image, left->x, left->y));
        EXPECT_EQ(right->noUrutBagKiri, c.firstShown - 4);
      }
    });
  }
}

// Bags locked between the unlocked ones leave no holes: the pages hold the
// unlocked bags in order, and the arrows reach every one, each taken by a click.
TEST(GardenScene, EveryUnlockedSeedIsReachedThroughThePages) {
  Harness h;
  struct Case {
    const char* name;
    std::vector<int> orders;
  } cases[] = {
      {"Star Fruit and Carrot", {1, 6}},
      {"six scattered, paddy among them", {2, 5, 9, 13, 16, 17}},
      {"the last five", {14, 15, 16, 17, 18}},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      openGarden(h, 0, false, c.orders);
      auto right = withTipe(garden_BtnArrowPlant_List, 2);
      ASSERT_TRUE(right);
      EXPECT_EQ(right->totalBag, static_cast<int>(c.orders.size()));
      std::vector<int> reached;
      int pages = 0;
      for (;;) {
        ++pages;
        int shown = 0;
        for (auto b : garden_BagPlant_List) {
          if (b->isDraw != 1 || b->isAvaiable != 1) continue;
          ++shown;
          clickOn(h, middleOf(b->image, b->x, b->y));
          EXPECT_EQ(farmerAnim.tipeBag, b->tipe) << "order " << b->noUrutORI;
          if (farmerAnim.tipeBag == b->tipe) reached.push_back(b->noUrutORI);
          farmerAnim.reset();
        }
        EXPECT_GE(shown, 1) << "page " << pages;
        EXPECT_LE(shown, 4) << "page " << pages;
        if (right->isActive != 1) break;
        clickOn(h, middleOf(right->image, right->x, right->y));
        ASSERT_LE(pages, 5);
      }
      std::sort(reached.begin(), reached.end());
      EXPECT_EQ(reached, c.orders);
      EXPECT_EQ(pages, (static_cast<int>(c.orders.size()) + 3) / 4);
    });
  }
}

// A Star Fruit from its bag through its four steps to two harvests.
TEST(GardenScene, StarFruitGrowsWithWaterAndFertilizerAndRegrowsAlone) {
  Harness h;
  openGarden(h, 1);
  setGuarded(arrStockSeed[0], 1);
  setGuarded(arrStockGardenTool[0], 2);
  refreshGardenBagPlant();
  refreshGardenFarmTool();
  auto bag = withTipe(garden_BagPlant_List, 411);
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->jmlItem, 1);

  clickOn(h, middleOf(bag->image, bag->x, bag->y));
  EXPECT_EQ(farmerAnim.tipeBag, 411);
  EXPECT_EQ(sndChannelSound(sfxChannelCommon), soundTake);
  clickOn(h, gardenCell(2, 3));
  ASSERT_EQ(garden_PlantAnim_List.count(), 1);
  auto crop = *garden_PlantAnim_List.begin();
  EXPECT_EQ(crop->tipe, 111);
  EXPECT_EQ(arrGrid[2][3], 111);
  EXPECT_EQ(guardedValue(arrStockSeed[0]), 0);
  EXPECT_EQ(isCheckValueValid(arrStockSeed[0][0], arrStockSeed[0][1]), 1);
  EXPECT_EQ(bag->jmlItem, 0);
  auto balloon = *ballonTextPlant_List.begin();
  EXPECT_EQ(balloon->tipe, 911);
  EXPECT_EQ(balloon->isDraw, 0);

  // 40 game seconds, then frames 1-8 and a call for water.
  ASSERT_GE(h.runUntil([&] { return crop->state == 1; }, 40 * 19 + 40), 0);
  EXPECT_EQ(crop->currFrame, 8);
  EXPECT_EQ(crop->stepTumbuh, 2);
  EXPECT_EQ(crop->toolDibutuhkan, 671);
  ASSERT_TRUE(h.step());
  EXPECT_EQ(balloon->isDraw, 1);
  // Waiting, and paused, the counters stand.
  const float counter = crop->growCounter;
  ASSERT_TRUE(h.step(60));
  EXPECT_EQ(crop->growCounter, counter);
  EXPECT_EQ(crop->state, 1);

  auto waterUntil = [&](int tool, int step) {
    farmerAnim.takeOrPutBack(tool, 0);
    clickOn(h, gardenCell(2, 3));
    ASSERT_EQ(crop->state, 3) << "step " << step;
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    ASSERT_GE(h.runUntil([&] { return crop->state != 3; }, 40 * 19 + 40), 0) << "step " << step;
  };
  waterUntil(671, 2);
  EXPECT_EQ(crop->currFrame, 15);
  EXPECT_EQ(crop->stepTumbuh, 3);
  waterUntil(671, 3);
  EXPECT_EQ(crop->currFrame, 22);
  EXPECT_EQ(crop->stepTumbuh, 4);
  EXPECT_EQ(crop->toolDibutuhkan, 611);
  EXPECT_EQ(balloon->tipe, 921);
  // Water will not do at step 4.
  farmerAnim.takeOrPutBack(671, 0);
  clickOn(h, gardenCell(2, 3));
  EXPECT_EQ(crop->state, 1);
  farmerAnim.reset();
  isPaused = 1;
  const int frameBefore = crop->currFrame;
  ASSERT_TRUE(h.step(40));
  EXPECT_EQ(crop->currFrame, frameBefore);
  isPaused = 0;

  // Fertilizer, from its button: one used, then ripe with frames 22-29.
  auto fertilizer = withTipe(garden_FarmTool_List, 611);
  ASSERT_TRUE(fertilizer);
  clickOn(h, middleOf(fertilizer->image, fertilizer->x, fertilizer->y));
  ASSERT_EQ(farmerAnim.tipeBag, 611);
  clickOn(h, gardenCell(2, 3));
  EXPECT_EQ(guardedValue(arrStockGardenTool[0]), 1);
  EXPECT_EQ(fertilizer->jmlItem, 1);
  moveTo(h, {5, 5});   // off the crop, or it is harvested as it ripens
  ASSERT_GE(h.runUntil([&] { return crop->state == 4; }, 40 * 19 + 40), 0);
  EXPECT_EQ(crop->currFrame, 29);
  // The sparkle plays its 15 frames, then the ripe loop.
  int sparkleFrames = 0;
  while (crop->currFrameKilau2 < crop->maxFrameKilau2 - 1 && sparkleFrames < 40) {
    ASSERT_TRUE(h.step());
    ++sparkleFrames;
  }
  EXPECT_LE(sparkleFrames, 15);
  EXPECT_EQ(crop->maxFrameKilau2, 15);

  // The pointer harvests it: on landing +25 coins, the counters and the glow.
  const int money = moneygame;
  const int counted = guardedValue(arrBioCounter_Garden[0]);
  const int fruit = totalFruitHarvested;
  moveTo(h, gardenCell(2, 3));
  EXPECT_EQ(crop->stateact, 4);
  EXPECT_EQ(crop->currFrame, 5);
  EXPECT_EQ(guardedValue(arrBioCounter_Garden[0]), counted + 1);
  EXPECT_EQ(totalFruitHarvested, fruit + 1);
  ASSERT_EQ(animPanenBuah_List.count(), 1);
  auto flight = *animPanenBuah_List.begin();
  EXPECT_EQ(flight->xBuahTujuan, garden_LevUtama.xDollarSignGlow);
  EXPECT_EQ(flight->yBuahTujuan, garden_LevUtama.yDollarSignGlow);
  moveTo(h, {5, 5});
  ASSERT_GE(h.runUntil([&] { return flight->isDrawBuah == 0; }, 100), 0);
  EXPECT_EQ(moneygame, money + 25);
  EXPECT_EQ(garden_LevUtama.isDrawDollarSignGlow, 1);

  // It regrows without tools: frames 5-12, 12-19, 45 s before each block.
  ASSERT_GE(h.runUntil([&] { return crop->currFrame == 12; }, 45 * 19 + 40), 0);
  EXPECT_EQ(crop->state, 3);
  ASSERT_GE(h.runUntil([&] { return crop->state == 4; }, 45 * 19 + 40), 0);
  EXPECT_EQ(crop->currFrame, 19);
  EXPECT_TRUE(garden_PlantAnim_List.contains(crop.get()));
}

// What a harvest does by kind: a one-harvest crop goes, paddy and grass
// need the sickle or the dwarf and feed the pens instead of paying.
TEST(GardenScene, HarvestsPayOrFeedByKind) {
  Harness h;
  openGarden(h, 18);
  auto ripe = [](int row, int column, int seed) {
    auto p = TGarden_PlantAnim::Generate(row, column, seed, 1);
    p->state = 4;
    p->stepTumbuh = 4;
    p->currFrame = 29;
    p->currFrameKilau2 = p->maxFrameKilau2 > 0 ? p->maxFrameKilau2 - 1 : 0;
    return p;
  };
  ff::inChild("a carrot is gone after its harvest and pays 200", [&] {
    auto carrot = ripe(1, 2, 461);
    const int money = moneygame;
    moveTo(h, gardenCell(1, 2));
    EXPECT_FALSE(garden_PlantAnim_List.contains(carrot.get()));
    EXPECT_EQ(arrGrid[1][2], 0);
    EXPECT_TRUE(ballonTextPlant_List.empty());
    moveTo(h, {5, 5});
    ASSERT_GE(h.runUntil([] { return animPanenBuah_List.empty(); }, 200), 0);
    EXPECT_EQ(moneygame, money + 200);
  });
  ff::inChild("paddy waits for the sickle, the dwarf cuts it", [&] {
    setGuarded(arrStockChicken[1], 5);
    auto paddy = ripe(3, 4, 402);
    moveTo(h, gardenCell(3, 4));
    EXPECT_EQ(paddy->state, 4) << "not by hovering";
    moveTo(h, {5, 5});
    farmerAnim.reset();
    auto& hire = garden_BtnKurcaci;
    hire.update();
    clickOn(h, middleOf(hire.image, hire.x, hire.y));
    ASSERT_EQ(garden_AnimKurcaci.isDraw, 1);
    EXPECT_EQ(moneygame, 800);
    ASSERT_GE(h.runUntil([&] { return paddy->stateact == 4; }, 600), 0);
    EXPECT_EQ(garden_AnimKurcaci.x, paddy->x);
    EXPECT_EQ(garden_AnimKurcaci.y, paddy->y + 24);
    ASSERT_EQ(animPanenBuah_List.count(), 1);
    auto flight = *animPanenBuah_List.begin();
    auto button = withTipe(garden_FarmTool_List, 682);
    ASSERT_TRUE(button);
    EXPECT_EQ(flight->tipeBag, 682);
    EXPECT_EQ(flight->xBuahTujuan, button->x);
    ASSERT_GE(h.runUntil([&] { return flight->isDrawBuah == 0; }, 100), 0);
    EXPECT_EQ(fodder(arrStockChicken[1]), 6);
    EXPECT_EQ(button->jmlItem, 6);
    EXPECT_EQ(moneygame, 800) << "fodder pays nothing";
  });
  ff::inChild("grass feeds sheep and cows, capped at 99", [&] {
    setGuarded(arrStockSheep[1], 10);
    setGuarded(arrStockCow[1], 99);
    auto grass = ripe(0, 1, 404);
    farmerAnim.reset();
    moveTo(h, gardenCell(0, 1));
    ASSERT_EQ(farmerAnim.tipeBag, 631) << "the sickle over ripe grass";
    clickOn(h, gardenCell(0, 1));
    ASSERT_GE(h.runUntil([] { return !animPanenBuah_List.empty(); }, 60), 0);
    EXPECT_EQ(grass->stateact, 4);
    moveTo(h, {5, 5});
    ASSERT_GE(h.runUntil([] { return animPanenBuah_List.empty(); }, 200), 0);
    EXPECT_EQ(fodder(arrStockSheep[1]), 11);
    EXPECT_EQ(fodder(arrStockCow[1]), 99);
  });
}

TEST(GardenScene, ShovelAndGoldCanWorkOnGardenCrops) {
  Harness h;
  openGarden(h, 4);
  ff::inChild("the shovel digs a crop up", [&] {
    TGarden_PlantAnim::Generate(2, 2, 421, 3);
    auto shovel = withTipe(garden_FarmTool_List, 661);
    ASSERT_TRUE(shovel);
    clickOn(h, middleOf(shovel->image, shovel->x, shovel->y));
    ASSERT_EQ(farmerAnim.tipeBag, 661);
    clickOn(h, gardenCell(2, 2));
    ASSERT_GE(h.runUntil([] { return garden_PlantAnim_List.empty(); }, 60), 0);
    EXPECT_EQ(arrGrid[2][2], 0);
  });
  ff::inChild("the gold can waters its set of three", [&] {
    arrGoldTool[0] = MARK_BOUGHT;
    // The garden entered with the gold can shows its button.
    clearGardenLists();
    TBtnWaterCan::ImageKontrol("UNLOAD");
    garden_LevUtama.init(static_cast<float>(wideOffsetX()), 0);
    auto can = withTipe(garden_FarmTool_List, 671);
    ASSERT_TRUE(can);
    EXPECT_NE(can->image, 0);
    EXPECT_EQ(can->image, assetSlotValue("btnWaterCan_Gold"));
    for (int c = 1; c <= 3; ++c) TGarden_PlantAnim::Generate(1, c, 411, c)->changeState(1);
    auto other = TGarden_PlantAnim::Generate(1, 4, 411, 4);
    other->changeState(1);
    farmerAnim.takeOrPutBack(671, 0);
    clickOn(h, gardenCell(1, 1));
    ASSERT_GE(h.runUntil([] { return animFarmTool_List.empty(); }, 60), 0);
    for (auto p : garden_PlantAnim_List) EXPECT_EQ(p->state, p->noKolom <= 3 ? 3 : 1) << p->noKolom;
  });
}

// Bought in the garden's shop, a gold tool works at once: the shop runs the
// tool's "UPDATE", so its pictures are there when it is taken.
TEST(GardenScene, AGoldToolBoughtInTheGardensShopWorksAtOnce) {
  Harness h;
  openGarden(h, 4);
  // The profile owns the gold ore: the garden's shop is built with its tab.
  featureGoldOreUnlocked = MARK_FEATURE_GOLDORE;
  generateMenuShop();
  moneygame = 6000;
  auto bottom = withTipe(garden_BtnPanelBawah_List, 2);
  ASSERT_TRUE(bottom);
  auto buyTool = [&](int tool) {
    clickOn(h, middleOf(bottom->image, static_cast<float>(bottom->x), static_cast<float>(bottom->y)));
    ASSERT_EQ(bgPanelMenuShop_Main.isShopAktif, 1);
    auto tab = withTipe(btnPanelMenuShop_Main_List, SHOP_TAB_TOOLS);
    ASSERT_TRUE(tab);
    clickOn(h, {static_cast<int>(tab->x), static_cast<int>(tab->y)});
    ASSERT_EQ(bgPanelMenuShop_Tools.isMuncul, 1);
    auto b = withTipe(menuShopTools_BtnBuyTool_List, tool);
    ASSERT_TRUE(b);
    clickOn(h, {static_cast<int>(b->x), static_cast<int>(b->y)});
    ASSERT_EQ(b->isDrawDialogPanel, 1);
    clickOn(h, {static_cast<int>(b->yes.x), static_cast<int>(b->yes.y)});
    ASSERT_TRUE(isGoldTool(tool - 1));
    ASSERT_EQ(bgPanelMenuShop_Tools.isDrawDialogPanel, 0) << "the Yes opened the dialog of the button under it";
    auto close = withTipe(menuShopMain_BtnNavigasi_List, 1);
    ASSERT_TRUE(close);
    clickOn(h, {close->x, close->y});
    ASSERT_EQ(bgPanelMenuShop_Main.isShopAktif, 0);
  };
  ff::inChild("the watering can", [&] {
    for (int c = 1; c <= 3; ++c) TGarden_PlantAnim::Generate(1, c, 411, c)->changeState(1);
    buyTool(1);
    auto can = withTipe(garden_FarmTool_List, 671);
    ASSERT_TRUE(can);
    const int gold = assetSlotValue("btnWaterCan_Gold");
    ASSERT_NE(gold, 0);
    EXPECT_EQ(can->image, gold);
    EXPECT_EQ(assetSlotValue("btnWaterCan"), 0);
    ASSERT_TRUE(h.step());
    EXPECT_TRUE(drawn(gold));
    clickOn(h, middleOf(can->image, can->x, can->y));
    ASSERT_EQ(farmerAnim.tipeBag, 671);
    EXPECT_NE(cursorObjek.image, 0);
    EXPECT_EQ(cursorObjek.image, assetSlotValue("curWaterCan_Gold"));
    // One pour waters the set of three.
    clickOn(h, gardenCell(1, 1));
    ASSERT_GE(h.runUntil([] { return animFarmTool_List.empty(); }, 60), 0);
    for (auto p : garden_PlantAnim_List) EXPECT_EQ(p->state, 3) << p->noKolom;
  });
  ff::inChild("the grass cutter", [&] {
    buyTool(2);
    EXPECT_NE(assetSlotValue("garden_curTool_3_Gold"), 0);
    EXPECT_NE(assetSlotValue("animTool_3_Gold"), 0) << "the garden's grass is cut with the gold tool";
    EXPECT_NE(assetSlotValue("curTool_3_Gold"), 0);
    EXPECT_EQ(assetSlotValue("animTool_3"), 0);
  });
}

// Left with the shop open (the pause key, then save and quit), the garden's
// shop is unloaded, and the main menu it comes back to takes the mouse.
TEST(GardenScene, TheShopIsNotActiveOnceUnloaded) {
  Harness h;
  openGarden(h, 4);
  // The fixture's profile was made in code: the first run's new-player
  // panel it would have closed is closed here.
  bgPanelMenuProfile_NewPlayer.isMuncul = 0;
  auto bottom = withTipe(garden_BtnPanelBawah_List, 2);
  ASSERT_TRUE(bottom);
  clickOn(h, middleOf(bottom->image, static_cast<float>(bottom->x), static_cast<float>(bottom->y)));
  ASSERT_EQ(bgPanelMenuShop_Main.isShopAktif, 1);
  hl::keyAt(hl::frame() + 1, VK_TAB);
  h.step(2);
  ASSERT_EQ(bgPanelInGame.isMuncul, 1);
  auto quit = withTipe(btnPanelInGame_List, 4);
  ASSERT_TRUE(quit);
  float qx = 0, qy = 0;
  ASSERT_TRUE(quit->placed(qx, qy));
  clickOn(h, {static_cast<int>(qx), static_cast<int>(qy)});
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_MAINMENU; }, 400), 0);
  EXPECT_EQ(bgPanelMenuShop_Main.isShopAktif, 0);
  EXPECT_EQ(bgPanelMenuShop_Main.isMuncul, 0);
  ff::toMenuReady(h);
  auto battle = ff::menuButton(1);
  ASSERT_TRUE(battle);
  ff::clickAt(h, battle->x, battle->y);
  EXPECT_GT(gameTitle.counterLoad, 0.0f) << "the menu's battle button answers";
}

TEST(GardenScene, TheDwarfWalksHomeWhenNothingIsRipe) {
  Harness h;
  openGarden(h, 1);
  auto& hire = garden_BtnKurcaci;
  EXPECT_EQ(hire.currFrame, 29);
  clickOn(h, middleOf(hire.image, hire.x, hire.y));
  ASSERT_EQ(garden_AnimKurcaci.isDraw, 1);
  EXPECT_EQ(moneygame, 800);
  EXPECT_EQ(garden_AnimKurcaci.state, 1);
  const float homeX = static_cast<float>(arrColX[1] + 10), homeY = static_cast<float>(arrRowY[6]);
  ASSERT_GE(h.runUntil([&] { return garden_AnimKurcaci.state != 1; }, 400), 0);
  EXPECT_EQ(garden_AnimKurcaci.x, homeX);
  EXPECT_EQ(garden_AnimKurcaci.y, homeY);
  // Once there he looks out for ripe crops.
  auto p = TGarden_PlantAnim::Generate(0, 5, 411, 1);
  p->state = 4;
  p->currFrame = 29;
  p->currFrameKilau2 = 14;
  ASSERT_GE(h.runUntil([&] { return garden_AnimKurcaci.state == 1; }, 60), 0);
  EXPECT_EQ(garden_AnimKurcaci.xTujuan, p->x);
  EXPECT_EQ(garden_AnimKurcaci.yTujuan, p->y + 24);
  EXPECT_EQ(garden_AnimKurcaci.arahJalan, p->x > homeX ? 6 : 5) << "up and sideways";
}

}  // namespace garden_scene_test
