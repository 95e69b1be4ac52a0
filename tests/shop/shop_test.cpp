// The shop on the headless harness: opened from the main menu's shop box,
// its chooser and tabs, the buy dialogs, the goods' chains and caps, and a
// purchase that stands only once the profile is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/control/hud.h"
#include "farm/ranch_scene.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "persist/check_value.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/game_state.h"
#include "battle/control/item_names.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shell/text_helpers.h"
#include "shop/shop_main.h"
#include "support/harness.h"
#include "assetgen/text.h"

using ff::Harness;

namespace {

// The menu ready for the mouse with the profile "Bob" and the shop box
// enabled; `profile` sets what the case needs before the box is clicked.
void openShop(Harness& h, const std::function<void()>& profile) {
  // Sets the feature first and then runs profile(), so a case can still change it. The menu is
  // reloaded after both so the box reads them.
  featureShopUnlocked = MARK_FEATURE_SHOP;
  profile();
  ImageKontrolMainMenu(AssetAction::Load);
  h.step();
  // Box kind 15 is the shop, and it must be enabled, not only present.
  auto box = ff::menuButton(15);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->isDisable, 0);
  ff::clickAt(h, box->x, box->y);
  // The shop is active right after the click, before any frame. The step then draws its first
  // frame.
  ASSERT_EQ(bgPanelMenuShop_Main.isShopAktif, 1);
  h.step();
}

// The wide menu made ready, then six more frames stepped.
void menuReady(Harness& h) {
  ff::toWideMenuReady(h);
  h.step(6);
}

template <class T>
std::shared_ptr<T> byTipe(const TList<T>& list, int tipe) {
  for (auto b : list)
    if (b->tipe == tipe) return b;
  return nullptr;
}

void openTab(Harness& h, int tab) {
  // Clicks the chooser button whose tipe is the tab constant.
  auto b = byTipe(btnPanelMenuShop_Main_List, tab);
  ASSERT_TRUE(b);
  ff::clickAt(h, b->x, b->y);
  h.step();   // the tab's first frame drawn
}

// A click on the button, then on its Yes (OK in a notice).
template <class B>
void clickButton(Harness& h, const B& b) {
  // Clicks where the button is anchored, at its x and y.
  ff::clickAt(h, b->x, b->y);
}
// A slot strip hangs from its left edge, where its price shows: the player
// clicks the middle of its picture.
template <class B>
void clickMiddle(Harness& h, const B& b) {
  // The picture's top-left is the anchor less the handle, plus half the size. For example, anchor
  // 100, handle 0 and width 200 give x = 200.
  ff::clickAt(h, b->x - imgHandleX(b->image) + static_cast<float>(imgWidth(b->image)) / 2,
              b->y - imgHandleY(b->image) + static_cast<float>(imgHeight(b->image)) / 2);
}
template <class B>
void clickYes(Harness& h, const B& b) {
  // The Yes (or OK) position is stored on the button itself.
  ff::clickAt(h, b->yes.x, b->yes.y);
}
template <class B>
void buy(Harness& h, const B& b) {
  // A full purchase: the dialog must open as BUY_CONFIRM and close on Yes. A NOT_ENOUGH_MONEY
  // notice fails the second assertion.
  clickButton(h, b);
  ASSERT_EQ(b->isDrawDialogPanel, 1) << "no dialog opened";
  ASSERT_EQ(b->tipeDialogText, "BUY_CONFIRM");
  clickYes(h, b);
  ASSERT_EQ(b->isDrawDialogPanel, 0);
}

// The profile of "Bob" as written on disk, split into lines with fftest::crlfLines.
std::vector<std::string> profileFile(Harness& h) { return fftest::crlfLines(h.readFile(profileFilePath("Bob"))); }

int shopPrintedCount(const std::string& line) {
  // Counts the lines in hl::printed() that equal `line` exactly.
  const auto& p = hl::printed();
  return static_cast<int>(std::count(p.begin(), p.end(), line));
}

void unlockWeapons(int n) {
  // Marks the first n of the 24 weapons with their code's mark and clears the rest to 0. For
  // example, n = 6 marks indices 0 to 5.
  for (int i = 0; i < 24; ++i) arrUnlockWeapon[i] = i < n ? unlockMarkOfCode(kWeaponUnlockCodes[i]) : 0;
}
void unlockSeeds() {
  // Seeds are indexed by noUrut - 1, so noUrut 6 unlocks arrUnlockPlant[5].
  for (const auto& s : kShopSeeds) arrUnlockPlant[s.noUrut - 1] = unlockMarkOfCode(s.code);
}

}  // namespace

TEST(Shop, TheShopBoxOpensTheChooserAndCloseGivesTheMenuBack) {
  Harness h;
  menuReady(h);
  openShop(h, [] {});
  if (HasFatalFailure()) return;
  EXPECT_EQ(bgPanelMenuShop_Main.isMuncul, 1);
  EXPECT_NE(bgmPanel, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  EXPECT_EQ(imageBGCurrent, bgPanelMenuShop_Main.image);
  // Background, shopkeeper, each illustration just before its button.
  const auto& frame = hl::lastFlipped();
  // Returns the index of the first draw whose path ends with the file name, or -1 if there is
  // none.
  auto at = [&frame](const std::string& file) {
    for (size_t i = 0; i < frame.size(); ++i)
      if (frame[i].path.size() >= file.size() &&
          frame[i].path.compare(frame[i].path.size() - file.size(), file.size(), file) == 0)
        return static_cast<int>(i);
    return -1;
  };
  const int bg = at("shopmain_bg_tengah1.jpg"), jean = at("shopmain_jeanAnim.png");
  ASSERT_GE(bg, 0);
  // The shopkeeper is drawn over the background.
  EXPECT_GT(jean, bg);
  auto buttons = ff::drawsOf("shopmain_btnUtama.png");
  ASSERT_EQ(buttons.size(), 6u);
  const char* pictures[] = {"shopmain_slots.png", "shopmain_garden.png", "shopmain_tools.png",
                            "shopmain_chicken.png", "shopmain_sheep.png", "shopmain_cow.png"};
  // Each illustration is drawn after the shopkeeper and directly before a chooser button. It shows
  // frame 0 because no feature is set.
  for (int t = 0; t < 6; ++t) {
    const int ill = at(pictures[t]);
    ASSERT_GT(ill, jean) << pictures[t];
    EXPECT_EQ(frame[ill + 1].path.find("shopmain_btnUtama.png") != std::string::npos, true) << pictures[t];
    EXPECT_EQ(frame[ill].frame, 0) << "no feature: every tab looks locked";
  }
  // The shopkeeper and the illustrations stand apart, inside the screen.
  struct Box {
    std::string what;
    float l, t, r, b;
  };
  std::vector<Box> boxes;
  for (const char* file : {"shopmain_jeanAnim.png", "shopmain_slots.png", "shopmain_garden.png", "shopmain_tools.png",
                           "shopmain_chicken.png", "shopmain_sheep.png", "shopmain_cow.png"}) {
    const auto& d = frame[at(file)];
    // Each box's top-left is the draw position less the image handle.
    const float l = d.x - imgHandleX(d.image), t = d.y - imgHandleY(d.image);
    boxes.push_back({file, l, t, l + imgWidth(d.image), t + imgHeight(d.image)});
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    // Every box must lie within the screen.
    EXPECT_TRUE(a.l >= 0 && a.t >= 0 && a.r <= screenWidth && a.b <= screenHeight) << a.what;
    for (size_t j = 0; j < i; ++j) {
      const Box& b = boxes[j];
      // Strict comparisons, so boxes that only touch edges do not count as overlapping.
      EXPECT_FALSE(a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b) << a.what << " over " << b.what;
    }
  }
  // The chooser has a close button but no back button. The left side picture is drawn in the wide
  // layout.
  EXPECT_EQ(ff::drawsOf("shopgarden_btnClose.png").size(), 1u);
  EXPECT_TRUE(ff::drawsOf("shopgarden_btnBack.png").empty());
  EXPECT_EQ(ff::drawsOf("shopmain_bg_kiri1.jpg").size(), 1u);

  // The garden tab without the garden: no answer. The slot tab always.
  openTab(h, SHOP_TAB_GARDEN);
  EXPECT_EQ(bgPanelMenuShop_Main.isMuncul, 1);
  EXPECT_EQ(bgPanelMenuShop_Garden.isMuncul, 0);
  openTab(h, SHOP_TAB_SLOT);
  EXPECT_EQ(bgPanelMenuShop_Main.isMuncul, 0);
  EXPECT_EQ(bgPanelMenuShop_Slot.isMuncul, 1);
  h.step();
  EXPECT_EQ(ff::drawsOf("shopslot_bg_tengah1.jpg").size(), 1u);
  EXPECT_EQ(ff::drawsOf("shopgarden_btnBack.png").size(), 1u);

  // Back, then close: the menu's music, background and mouse again.
  auto back = byTipe(menuShopMain_BtnNavigasi_List, 2);
  ff::clickAt(h, static_cast<float>(back->x), static_cast<float>(back->y));
  EXPECT_EQ(bgPanelMenuShop_Main.isMuncul, 1);
  EXPECT_EQ(bgPanelMenuShop_Slot.isMuncul, 0);
  // Navigation tipe 1 is close, which ends the shop and frees its lists and asset slots.
  auto close = byTipe(menuShopMain_BtnNavigasi_List, 1);
  ff::clickAt(h, static_cast<float>(close->x), static_cast<float>(close->y));
  EXPECT_EQ(bgPanelMenuShop_Main.isShopAktif, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  EXPECT_EQ(bgmPanel, 0);
  EXPECT_EQ(imageBGCurrent, imageMenuUtamaBG);
  EXPECT_EQ(btnPanelMenuShop_Main_List.count(), 0);
  EXPECT_EQ(menuShopGarden_BtnBuySeed_List.count(), 0);
  // Each stem's asset slot must be cleared to 0 after closing.
  for (const char* stem : {"shopmain_bg_tengah1", "shopmain_btnUtama", "shopgarden_btnBuy_seed", "shopcow_btnBuy2",
                           "shopmain_bg_kiri1", "shopgarden_btnClose", "shopmain_dialogBG"})
    EXPECT_EQ(assetSlotValue(stem), 0) << stem;
  h.step();
  // One more frame confirms that nothing from the shop is drawn any longer.
  EXPECT_TRUE(ff::drawsOf("shopmain_bg_tengah1.jpg").empty());
}

// Another panel's music in the shared slot gives way to the shop's.
TEST(Shop, TheShopPlaysItsOwnMusicOverAnotherPanels) {
  Harness h;
  menuReady(h);
  // bgmPanel is preloaded with another panel's sound. The shop must replace it with its own, not
  // reuse it.
  bgmPanel = sndLoadSound("./sounds//bgm/backsound_menuturunan.ogg", SND_LOOP);
  const int other = bgmPanel;
  ASSERT_NE(other, 0);
  openShop(h, [] {});
  if (HasFatalFailure()) return;
  EXPECT_NE(bgmPanel, 0);
  EXPECT_NE(bgmPanel, other);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
}

TEST(Shop, TheMoneyStandsOnTheTabsMoneyPanel) {
  Harness h;
  menuReady(h);
  // 1234567 has seven digits, so seven money digit entities are built.
  openShop(h, [] { moneygame = 1234567; });
  if (HasFatalFailure()) return;
  ASSERT_EQ(moneyGame_List.count(), 7);
  const auto& g = bgPanelMenuShop_Garden;
  // Wide layout: the money panel right of the middle, 12 px above the bottom.
  EXPECT_EQ(g.xPnlBawah, 168.0f + 512.0f + 151.0f);
  EXPECT_EQ(g.yPnlBawah, 768.0f - 25.0f - 12.0f);
  // The first digit is at int(831 - 66) = 765, and each next one is 26 px further: 765, 791, …
  // 921. The y is int(731 - 14) = 717.
  float x = static_cast<float>(static_cast<int>(g.xPnlBawah - 66.0f));
  for (auto d : moneyGame_List) {
    EXPECT_EQ(d->x, x);
    EXPECT_EQ(d->y, static_cast<float>(static_cast<int>(g.yPnlBawah - 14.0f)));
    x += 26.0f;
  }
  openTab(h, SHOP_TAB_SLOT);
  h.step();
  // The money digits and their panel are drawn on the slot tab as well.
  EXPECT_EQ(ff::drawsOf("fontMoney.png").size(), 7u);
  EXPECT_EQ(ff::drawsOf("shopgarden_panelMoney.png").size(), 1u);
}

TEST(ShopGarden, FertilizerAndSeedsStopAtTheirCap) {
  Harness h;
  menuReady(h);
  const std::string path = profileFilePath("Bob");
  ff::inChild("fertilizer 89 to 99, then full", [&] {
    openShop(h, [] {
      featureGardenUnlocked = MARK_FEATURE_GARDEN;
      moneygame = 10000;
      // Fertilizer stock starts at 89. One purchase adds 10 for 500, and 89 + 10 reaches the cap
      // of 99 exactly.
      setGuarded(arrStockGardenTool[0], 89);
    });
    openTab(h, SHOP_TAB_GARDEN);
    ASSERT_EQ(bgPanelMenuShop_Garden.isMuncul, 1);
    // Top-row tipe 2 is the fertilizer: frame2 while buyable, frame3 once full.
    auto fert = byTipe(menuShopGarden_BtnBuyAtas_List, 2);
    h.step();
    EXPECT_EQ(fert->currFrame, fert->frame2);
    buy(h, fert);
    EXPECT_EQ(guardedValue(arrStockGardenTool[0]), 99);
    // The guarded pair must still check as valid after the shop writes it.
    EXPECT_EQ(isCheckValueValid(arrStockGardenTool[0][0], arrStockGardenTool[0][1]), 1);
    EXPECT_EQ(moneygame, 9500);
    auto lines = profileFile(h);
    ASSERT_EQ(lines.size(), 92u);
    EXPECT_EQ(lines[60], "9500");
    EXPECT_EQ(splitField(lines[79], 1, ","), "99");
    h.step();
    EXPECT_EQ(fert->currFrame, fert->frame3);
    // A full good opens no dialog at all.
    clickButton(h, fert);
    EXPECT_EQ(fert->isDrawDialogPanel, 0);
    EXPECT_EQ(bgPanelMenuShop_Garden.isDrawDialogPanel, 0);
  });
  ff::inChild("fertilizer 90 is full at once", [&] {
    openShop(h, [] {
      featureGardenUnlocked = MARK_FEATURE_GARDEN;
      moneygame = 10000;
      // At 90, another 10 would pass 99, so the button is full without any step.
      setGuarded(arrStockGardenTool[0], 90);
    });
    openTab(h, SHOP_TAB_GARDEN);
    auto fert = byTipe(menuShopGarden_BtnBuyAtas_List, 2);
    EXPECT_EQ(fert->currFrame, fert->frame3);
    clickButton(h, fert);
    EXPECT_EQ(fert->isDrawDialogPanel, 0);
  });
  ff::inChild("seed 98 to 99, then full", [&] {
    openShop(h, [] {
      featureGardenUnlocked = MARK_FEATURE_GARDEN;
      moneygame = 10000;
      unlockSeeds();
      // Marked as bought beforehand, so the first seed purchase has no enlargement offer left to
      // make.
      garden2Unlock = MARK_BOUGHT;
      setGuarded(arrStockSeed[0], 98);
    });
    openTab(h, SHOP_TAB_GARDEN);
    // Seed tipe 411 is noUrut 1, which is arrStockSeed[0]. It costs 250 (10000 → 9750) and adds 1.
    auto star = byTipe(menuShopGarden_BtnBuySeed_List, 411);
    buy(h, star);
    EXPECT_EQ(guardedValue(arrStockSeed[0]), 99);
    EXPECT_EQ(moneygame, 9750);
    h.step();
    EXPECT_EQ(star->currFrame, star->frame3);
    clickButton(h, star);
    EXPECT_EQ(star->isDrawDialogPanel, 0);
  });
}

TEST(ShopGarden, TheFirstSeedOffersTheGardenEnlargement) {
  Harness h;
  menuReady(h);
  ff::inChild("carrot first, then grass", [&] {
    openShop(h, [] {
      featureGardenUnlocked = MARK_FEATURE_GARDEN;
      moneygame = 50000;
      unlockSeeds();
    });
    openTab(h, SHOP_TAB_GARDEN);
    // Top-row tipe 3 is the enlargement, shown as frame1 and unavailable until some seed has been
    // bought.
    auto enlarge = byTipe(menuShopGarden_BtnBuyAtas_List, 3);
    EXPECT_EQ(enlarge->currFrame, enlarge->frame1);
    EXPECT_EQ(enlarge->isAvailable, 0);
    // The carrot is noUrut 6, so its stock is arrStockSeed[5]. It costs 100.
    auto carrot = byTipe(menuShopGarden_BtnBuySeed_List, 461);
    EXPECT_EQ(carrot->noUrut, 6);
    buy(h, carrot);
    EXPECT_EQ(guardedValue(arrStockSeed[5]), 1);
    EXPECT_EQ(guardedValue(arrStockSeed[6]), 0) << "Turnip's stock untouched";
    EXPECT_EQ(garden2Unlock, MARK_BOUGHT);
    EXPECT_EQ(shopPrintedCount("GARDEN2_UNLOCKED"), 1);
    EXPECT_EQ(enlarge->currFrame, enlarge->frame2);
    EXPECT_EQ(enlarge->isAvailable, 1);
    EXPECT_EQ(moneygame, 49900);
    // A second seed does not print GARDEN2_UNLOCKED again.
    buy(h, carrot);
    EXPECT_EQ(shopPrintedCount("GARDEN2_UNLOCKED"), 1);
    // Grass, tipe 404, stocks index 17 at 1000: 49800 → 48800.
    auto grass = byTipe(menuShopGarden_BtnBuySeed_List, 404);
    buy(h, grass);
    EXPECT_EQ(guardedValue(arrStockSeed[17]), 1);
    EXPECT_EQ(moneygame, 48800);
    // Bought: sold at once and kept in the profile.
    buy(h, enlarge);
    EXPECT_EQ(arrGardenUnlock[1], MARK_BOUGHT);
    EXPECT_EQ(enlarge->currFrame, enlarge->frame3);
    EXPECT_EQ(moneygame, 23800);
  });
  ff::inChild("enlargement unaffordable: the notice", [&] {
    openShop(h, [] {
      featureGardenUnlocked = MARK_FEATURE_GARDEN;
      // One short of the 25000 price, so the enlargement gives a notice instead of a question.
      moneygame = 24999;
      garden2Unlock = MARK_BOUGHT;
    });
    openTab(h, SHOP_TAB_GARDEN);
    auto enlarge = byTipe(menuShopGarden_BtnBuyAtas_List, 3);
    clickButton(h, enlarge);
    ASSERT_EQ(enlarge->isDrawDialogPanel, 1);
    EXPECT_EQ(enlarge->tipeDialogText, "NOT_ENOUGH_MONEY");
    EXPECT_EQ(enlarge->currFrameDialogText, 1);
    // The notice's single OK button stands at xDialogPanel + 52.
    EXPECT_EQ(enlarge->yes.x, enlarge->xDialogPanel + 52.0f);
    h.step();
    EXPECT_EQ(ff::drawsOf("shopmain_dialogBtn.png").size(), 1u) << "OK alone";
    auto text = ff::drawsOf("shopmain_dialogText.png");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].frame, 1);
    // Close and back stand still; the Yes of another button is not there.
    auto close = byTipe(menuShopMain_BtnNavigasi_List, 1);
    auto back = byTipe(menuShopMain_BtnNavigasi_List, 2);
    // While the dialog shows, the close and back clicks do nothing.
    ff::clickAt(h, static_cast<float>(close->x), static_cast<float>(close->y));
    ff::clickAt(h, static_cast<float>(back->x), static_cast<float>(back->y));
    EXPECT_EQ(bgPanelMenuShop_Main.isShopAktif, 1);
    EXPECT_EQ(bgPanelMenuShop_Garden.isMuncul, 1);
    // OK only closes the notice: no money is taken and arrGardenUnlock[1] stays 0.
    clickYes(h, enlarge);
    EXPECT_EQ(enlarge->isDrawDialogPanel, 0);
    EXPECT_EQ(bgPanelMenuShop_Garden.isDrawDialogPanel, 0);
    EXPECT_EQ(moneygame, 24999);
    EXPECT_EQ(arrGardenUnlock[1], 0);
    ff::clickAt(h, static_cast<float>(back->x), static_cast<float>(back->y));
    EXPECT_EQ(bgPanelMenuShop_Main.isMuncul, 1);
  });
}

TEST(ShopSlots, ASlotNeedsItsWeaponsAndTheSlotBefore) {
  struct Case {
    const char* name;
    int weapons, money;
    bool notice, bought;
  };
  // Slot 6 needs six weapons and 2500. The money check comes first, so with five weapons, 1000
  // gives the notice while 3000 gives nothing at all.
  const Case cases[] = {
      {"5 weapons, enough money: nothing", 5, 3000, false, false},
      {"5 weapons, too little money: the notice", 5, 1000, true, false},
      {"6 weapons, enough money: bought", 6, 3000, false, true},
  };
  Harness h;
  menuReady(h);
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      openShop(h, [&] {
        unlockWeapons(c.weapons);
        moneygame = c.money;
      });
      openTab(h, SHOP_TAB_SLOT);
      // Slot tipe 1 is slot 6 and tipe 2 is slot 7.
      auto s6 = byTipe(menuShopSlot_BtnBuySlot_List, 1), s7 = byTipe(menuShopSlot_BtnBuySlot_List, 2);
      ASSERT_TRUE(s6 && s7);
      EXPECT_EQ(s6->currFrame, 1);
      EXPECT_EQ(s7->isAvailable, 0);
      EXPECT_EQ(s7->currFrame, 0);
      // Slot 7 ignores clicks until slot 6 is bought.
      clickMiddle(h, s7);
      EXPECT_EQ(s7->isDrawDialogPanel, 0) << "slot 7 before slot 6";
      clickMiddle(h, s6);
      EXPECT_EQ(s6->isDrawDialogPanel == 1, c.notice || c.bought);
      if (c.notice) {
        EXPECT_EQ(s6->tipeDialogText, "NOT_ENOUGH_MONEY");
      }
      if (s6->isDrawDialogPanel == 1) clickYes(h, s6);
      EXPECT_EQ(arrUnlockSlot[0] == MARK_BOUGHT, c.bought);
      EXPECT_EQ(moneygame, c.bought ? c.money - 2500 : c.money);
      // Buying slot 6 makes slot 7 available. Slot 6 shows frame 2 at once, and slot 7 shows frame
      // 1 after the next frame.
      EXPECT_EQ(s7->isAvailable, c.bought ? 1 : 0);
      if (c.bought) {
        EXPECT_EQ(s6->currFrame, 2);
        h.step();
        EXPECT_EQ(s7->currFrame, 1);
      }
    });
  }
}

TEST(ShopPens, TheFirstChickOffersFodderAndTheEnlargement) {
  Harness h;
  menuReady(h);
  ff::inChild("chick, then up to the henhouse's capacity", [&] {
    openShop(h, [] {
      featureRanchUnlocked = MARK_FEATURE_RANCH;
      arrHenhouseUnlock[0] = MARK_BOUGHT;
      moneygame = 20000;
    });
    // With only the first henhouse owned, maxChicken is 4.
    EXPECT_EQ(maxChicken, 4);
    openTab(h, SHOP_TAB_CHICKEN);
    ASSERT_EQ(bgPanelMenuShop_Chicken.isMuncul, 1);
    // Tipes: 1 enlargement, 2 chick, 3 paddy. Paddy and the enlargement stay unavailable until the
    // first chick is bought.
    auto enlarge = byTipe(menuShopChicken_BtnBuyChicken_List, 1);
    auto chick = byTipe(menuShopChicken_BtnBuyChicken_List, 2);
    auto paddy = byTipe(menuShopChicken_BtnBuyChicken_List, 3);
    EXPECT_EQ(paddy->isAvailable, 0);
    EXPECT_EQ(enlarge->isAvailable, 0);
    const size_t before = hl::printed().size();
    buy(h, chick);
    // A chick costs 2500 (20000 → 17500).
    EXPECT_EQ(guardedValue(arrStockChicken[0]), 1);
    EXPECT_EQ(moneygame, 17500);
    EXPECT_EQ(paddy->isAvailable, 1);
    EXPECT_EQ(enlarge->isAvailable, 1);
    EXPECT_EQ(enlarge->currFrame, enlarge->frame2);
    // Only the lines printed during this purchase are taken, so the order check ignores earlier
    // output.
    const std::vector<std::string> lines(hl::printed().begin() + static_cast<long>(before), hl::printed().end());
    auto food = std::find(lines.begin(), lines.end(), "FOOD_TOOL_UNLOCKED");
    auto ranch2 = std::find(lines.begin(), lines.end(), "RANCH2_UNLOCKED");
    ASSERT_NE(food, lines.end());
    ASSERT_NE(ranch2, lines.end());
    // The fodder unlock is printed before the enlargement unlock.
    EXPECT_LT(food, ranch2);
    // Three more chicks reach 4, which is maxChicken. The full chick opens no dialog, and 20000 -
    // 4 × 2500 = 10000.
    for (int i = 0; i < 3; ++i) buy(h, chick);
    EXPECT_EQ(guardedValue(arrStockChicken[0]), 4);
    h.step();
    EXPECT_EQ(chick->currFrame, chick->frame3);
    clickButton(h, chick);
    EXPECT_EQ(chick->isDrawDialogPanel, 0);
    EXPECT_EQ(moneygame, 10000);
    // Offered, but 50000 is too dear: the notice, no sale.
    clickButton(h, enlarge);
    EXPECT_EQ(enlarge->tipeDialogText, "NOT_ENOUGH_MONEY");
    clickYes(h, enlarge);
    EXPECT_EQ(moneygame, 10000);
    EXPECT_EQ(arrHenhouseUnlock[1], 0);
  });
  ff::inChild("paddy 89 to 99", [&] {
    openShop(h, [] {
      featureRanchUnlocked = MARK_FEATURE_RANCH;
      arrHenhouseUnlock[0] = MARK_BOUGHT;
      // Paddy is already offered. Stock 89 + 10 = 99 for 500 (1000 → 500).
      arrHenhouseShopUnlock[0] = MARK_BOUGHT;
      setGuarded(arrStockChicken[1], 89);
      moneygame = 1000;
    });
    openTab(h, SHOP_TAB_CHICKEN);
    auto paddy = byTipe(menuShopChicken_BtnBuyChicken_List, 3);
    buy(h, paddy);
    EXPECT_EQ(guardedValue(arrStockChicken[1]), 99);
    EXPECT_EQ(moneygame, 500);
    h.step();
    EXPECT_EQ(paddy->currFrame, paddy->frame3);
  });
  ff::inChild("an enlarged henhouse holds eight", [&] {
    openShop(h, [] {
      featureRanchUnlocked = MARK_FEATURE_RANCH;
      // With both henhouses owned, maxChicken is 8, so a fifth chick sells.
      arrHenhouseUnlock[0] = arrHenhouseUnlock[1] = MARK_BOUGHT;
      setGuarded(arrStockChicken[0], 4);
      moneygame = 10000;
    });
    EXPECT_EQ(maxChicken, 8);
    openTab(h, SHOP_TAB_CHICKEN);
    auto chick = byTipe(menuShopChicken_BtnBuyChicken_List, 2);
    buy(h, chick);
    EXPECT_EQ(guardedValue(arrStockChicken[0]), 5);
  });
}

TEST(ShopPurchase, APurchaseNotWrittenIsPutBack) {
  Harness h;
  menuReady(h);
  const std::string path = profileFilePath("Bob");
  auto prepare = [] {
    featureGardenUnlocked = MARK_FEATURE_GARDEN;
    moneygame = 10000;
    unlockSeeds();
    setGuarded(arrStockGardenTool[0], 20);
  };
  ff::inChild("the write fails once", [&] {
    openShop(h, prepare);
    openTab(h, SHOP_TAB_GARDEN);
    const std::string before = h.readFile(path);
    auto fert = byTipe(menuShopGarden_BtnBuyAtas_List, 2);
    auto carrot = byTipe(menuShopGarden_BtnBuySeed_List, 461);
    auto enlarge = byTipe(menuShopGarden_BtnBuyAtas_List, 3);
    // Makes the next write fail. The purchase must then put back the money, the stock,
    // garden2Unlock and the enlargement button, and print nothing.
    fsInjectWriteFailures(1);
    buy(h, carrot);
    EXPECT_TRUE(hl::errorLine("Save failed => " + path));
    EXPECT_EQ(h.readFile(path), before);
    EXPECT_EQ(moneygame, 10000);
    EXPECT_EQ(guardedValue(arrStockSeed[5]), 0);
    EXPECT_EQ(garden2Unlock, 0);
    EXPECT_EQ(shopPrintedCount("GARDEN2_UNLOCKED"), 0);
    EXPECT_EQ(enlarge->currFrame, enlarge->frame1);
    EXPECT_EQ(enlarge->isAvailable, 0);
    // This injected failure is used up by the direct saveDataPlayer, which returns false. The
    // fertilizer purchase below therefore writes normally: 20 + 10 = 30 for 500.
    fsInjectWriteFailures(1);
    EXPECT_FALSE(saveDataPlayer());
    // The next Yes buys.
    buy(h, fert);
    EXPECT_EQ(guardedValue(arrStockGardenTool[0]), 30);
    EXPECT_EQ(moneygame, 9500);
    EXPECT_NE(h.readFile(path), before);
  });
  ff::inChild("the profile file is gone", [&] {
    openShop(h, prepare);
    openTab(h, SHOP_TAB_GARDEN);
    // With the profile file removed, the purchase is put back and the file is not created again.
    // saveDataPlayer also returns false.
    std::filesystem::remove(path);
    auto fert = byTipe(menuShopGarden_BtnBuyAtas_List, 2);
    buy(h, fert);
    EXPECT_FALSE(h.exists(path));
    EXPECT_EQ(moneygame, 10000);
    EXPECT_EQ(guardedValue(arrStockGardenTool[0]), 20);
    h.step();
    EXPECT_EQ(fert->currFrame, fert->frame2);
    EXPECT_FALSE(saveDataPlayer());
  });
}

TEST(ShopTools, GoldToolsAreSoldOnceAndNamedOnHover) {
  Harness h;
  menuReady(h);
  openShop(h, [] {
    // The gold ore feature lights the tools tab (currFrameSubBG 1). Gold tool index 2 already
    // bought makes tool tipe 3 sold.
    featureGoldOreUnlocked = MARK_FEATURE_GOLDORE;
    arrGoldTool[2] = MARK_BOUGHT;
    moneygame = 6000;
  });
  if (HasFatalFailure()) return;
  EXPECT_EQ(byTipe(btnPanelMenuShop_Main_List, SHOP_TAB_TOOLS)->currFrameSubBG, 1);
  EXPECT_EQ(byTipe(btnPanelMenuShop_Main_List, SHOP_TAB_GARDEN)->currFrameSubBG, 0);
  openTab(h, SHOP_TAB_TOOLS);
  ASSERT_EQ(bgPanelMenuShop_Tools.isMuncul, 1);
  auto wood = byTipe(menuShopTools_BtnBuyTool_List, 3);
  EXPECT_EQ(wood->soldState, MARK_BOUGHT);
  EXPECT_EQ(wood->currFrame, wood->frame2);
  // Every tool shows its name; the price only while not gold.
  EXPECT_EQ(ff::drawsOf("shoptools_itemName.png").size(), 5u);
  EXPECT_EQ(ff::drawsOf("shopmain_itemPrice.png").size(), 4u);

  // The grass cutter's box is shifted left and down so it stays on screen.
  auto grass = byTipe(menuShopTools_BtnBuyTool_List, 2);
  ff::hoverAt(h, grass->x, grass->y);
  h.step();
  const auto texts = ff::textsDrawn();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Cutting any kind of grass in one cut"), texts.end());
  bool box = false;
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Rect && d.x == static_cast<float>(static_cast<int>(grass->x)) - 300.0f + 17.0f &&
        d.y == static_cast<float>(static_cast<int>(grass->y)) + 10.0f + 11.0f)
      box = true;
  EXPECT_TRUE(box);
  // The hovered button is drawn again, half bright and additive.
  int lit = 0;
  for (const auto& d : ff::drawsOf("shoptools_btnBuy_tools.png"))
    if (d.frame == grass->currFrame && d.alpha == 0.5f && d.blend == BLEND_LIGHT) ++lit;
  EXPECT_EQ(lit, 1);

  // Tool tipe 1 costs 5000 (6000 → 1000). Once gold it opens no dialog.
  auto can = byTipe(menuShopTools_BtnBuyTool_List, 1);
  buy(h, can);
  EXPECT_EQ(arrGoldTool[0], MARK_BOUGHT);
  EXPECT_TRUE(isGoldTool(0));
  EXPECT_EQ(moneygame, 1000);
  h.step();
  EXPECT_EQ(can->currFrame, can->frame2);
  clickButton(h, can);
  EXPECT_EQ(can->isDrawDialogPanel, 0) << "sold";
  // Not enough for the next one: the notice.
  clickButton(h, grass);
  EXPECT_EQ(grass->tipeDialogText, "NOT_ENOUGH_MONEY");
}

TEST(ShopPens, LambsAndCalvesOfferTheirGrassAndMachines) {
  struct Case {
    const char* name;
    int tab;
    std::function<void()> owned;
    int (*stock)[2];
    int animalPrice, machinePrice;
    int* machineFlag;
  };
  // The animal prices are 5000 and 10000 and the machines 5000 and 20000. The last field is the
  // flag that the machine purchase sets.
  const Case cases[] = {
      {"sheepfold", SHOP_TAB_SHEEP, [] { arrSheepfoldUnlock[0] = MARK_BOUGHT; }, arrStockSheep, 5000, 5000,
       &arrSheepfoldUnlock[2]},
      {"cowhouse", SHOP_TAB_COW, [] { arrCowhouseUnlock[0] = MARK_BOUGHT; }, arrStockCow, 10000, 20000,
       &arrCowhouseUnlock[2]},
  };
  Harness h;
  menuReady(h);
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      openShop(h, [&] {
        featureRanchUnlocked = MARK_FEATURE_RANCH;
        c.owned();
        moneygame = 100000;
      });
      openTab(h, c.tab);
      auto button = [&](int tipe) -> std::shared_ptr<TShopBuyButton> {
        if (c.tab == SHOP_TAB_SHEEP) return byTipe(menuShopSheep_BtnBuySheep_List, tipe);
        return byTipe(menuShopCow_BtnBuyCow_List, tipe);
      };
      auto animal = button(2), grass = button(3), machine = button(4), enlarge = button(1);
      ASSERT_TRUE(animal && grass && machine && enlarge);
      EXPECT_EQ(grass->isAvailable, 0);
      EXPECT_EQ(machine->currFrame, machine->frame1);
      // The first animal offers grass and the enlargement and moves the machine from frame1 to
      // frame2.
      buy(h, animal);
      EXPECT_EQ(guardedValue(c.stock[0]), 1);
      EXPECT_EQ(machine->currFrame, machine->frame2);
      EXPECT_EQ(enlarge->isAvailable, 1);
      h.step();
      buy(h, grass);
      // One grass supply kept for both pens.
      EXPECT_EQ(guardedValue(arrStockSheep[1]), 10);
      EXPECT_EQ(guardedValue(arrStockCow[1]), 10);
      buy(h, machine);
      EXPECT_EQ(*c.machineFlag, MARK_BOUGHT);
      EXPECT_EQ(machine->currFrame, machine->frame3);
      // For example, the sheepfold gives 100000 - 5000 - 500 - 5000 = 89500.
      EXPECT_EQ(moneygame, 100000 - c.animalPrice - 500 - c.machinePrice);
    });
  }
}

// A hovered good's name is drawn over every good of its tab: the lamb's
// tooltip reaches over the grass beside it, drawn after the lamb.
TEST(ShopPens, AHoveredGoodsNameLiesOverTheGoodsBesideIt) {
  Harness h;
  menuReady(h);
  openShop(h, [] {
    featureRanchUnlocked = MARK_FEATURE_RANCH;
    arrSheepfoldUnlock[0] = MARK_BOUGHT;
    moneygame = 100000;
  });
  if (HasFatalFailure()) return;
  openTab(h, SHOP_TAB_SHEEP);
  auto lamb = byTipe(menuShopSheep_BtnBuySheep_List, 2);
  ASSERT_TRUE(lamb);
  ff::hoverAt(h, lamb->x, lamb->y);
  h.step();
  const auto& draws = hl::lastFlipped();
  // name starts at size() to mean not found. lastGood ends at the last sheep goods draw.
  size_t name = draws.size(), lastGood = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    if (draws[i].kind == hl::Draw::Text && draws[i].text == "Lamb") name = i;
    if (draws[i].kind == hl::Draw::Image && draws[i].path.find("shopsheep_btnBuy") != std::string::npos) lastGood = i;
  }
  ASSERT_LT(name, draws.size()) << "the lamb's name";
  EXPECT_GT(name, lastGood);
}

// The dialog re-reads the button every frame: a Yes on a button no longer
// buyable only closes the dialog.
TEST(ShopPurchase, YesBuysOnlyWhileTheButtonIsStillBuyable) {
  Harness h;
  menuReady(h);
  openShop(h, [] {
    featureGardenUnlocked = MARK_FEATURE_GARDEN;
    moneygame = 10000;
  });
  if (HasFatalFailure()) return;
  openTab(h, SHOP_TAB_GARDEN);
  auto spray = byTipe(menuShopGarden_BtnBuyAtas_List, 1);
  clickButton(h, spray);
  ASSERT_EQ(spray->isDrawDialogPanel, 1);
  h.step();
  EXPECT_EQ(ff::drawsOf("shopmain_dialogBtn.png").size(), 2u) << "Yes and No";
  // A stock of 95 makes the spray no longer buyable while its question is open.
  setGuarded(arrStockGardenTool[1], 95);   // full meanwhile
  clickYes(h, spray);
  EXPECT_EQ(spray->isDrawDialogPanel, 0);
  EXPECT_EQ(guardedValue(arrStockGardenTool[1]), 95);
  EXPECT_EQ(moneygame, 10000);
  h.step();
  EXPECT_TRUE(ff::drawsOf("shopmain_dialogBG.png").empty());
}

// The words the art carries on one cell of a picture, as the table writes them.
std::string wordsOnCell(const std::string& picture, int cell) {
  // Reads the asset text table from the source tree.
  std::ifstream in(std::filesystem::path(FF_SOURCE_DIR) / "assets/text", std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  for (const auto& r : assetgen::parseTextTable(all.str()).rows)
    if (r.picture == picture && r.cellFrom <= cell && (r.cellTo < 0 ? r.cellFrom == cell : cell <= r.cellTo))
      return r.words;
  return "";
}

// The question sits over the tab, often over the button itself: it says
// which good it asks about and at what price, and dims everything else.
TEST(ShopPurchase, TheQuestionNamesTheGoodAndItsPriceOverADimmedScreen) {
  struct Case {
    const char* name;
    int tab;
    std::function<TShopBuyButton*()> button;
    const char* words;   // in the good's name
    const char* price;
  };
  const Case cases[] = {
      {"weapon slot 6", SHOP_TAB_SLOT, [] { return byTipe(menuShopSlot_BtnBuySlot_List, 1).get(); }, "slot 6", "2,500"},
      {"bug spray", SHOP_TAB_GARDEN, [] { return byTipe(menuShopGarden_BtnBuyAtas_List, 1).get(); }, "Bug Spray", "500"},
      {"carrot seed", SHOP_TAB_GARDEN, [] { return byTipe(menuShopGarden_BtnBuySeed_List, 461).get(); }, "Carrot",
       "100"},
      {"gold axe", SHOP_TAB_TOOLS, [] { return byTipe(menuShopTools_BtnBuyTool_List, 3).get(); }, "Axe", "5,000"},
      {"chick", SHOP_TAB_CHICKEN, [] { return byTipe(menuShopChicken_BtnBuyChicken_List, 2).get(); }, "Chick",
       "2,500"},
      {"cowhouse", SHOP_TAB_COW, [] { return byTipe(menuShopCow_BtnBuyCow_List, 1).get(); }, "Cowhouse", "200,000"},
  };
  Harness h;
  menuReady(h);
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      openShop(h, [] {
        unlockWeapons(6);
        unlockSeeds();
        featureGardenUnlocked = MARK_FEATURE_GARDEN;
        featureGoldOreUnlocked = MARK_FEATURE_GOLDORE;
        featureRanchUnlocked = MARK_FEATURE_RANCH;
        arrHenhouseUnlock[0] = MARK_BOUGHT;
        arrCowhouseUnlock[0] = MARK_BOUGHT;
        arrCowhouseShopUnlock[1] = MARK_BOUGHT;   // a calf bought before
        moneygame = 500000;
      });
      openTab(h, c.tab);
      TShopBuyButton* b = c.button();
      ASSERT_TRUE(b);
      if (c.tab == SHOP_TAB_SLOT)
        clickMiddle(h, b);
      else
        clickButton(h, b);
      ASSERT_EQ(b->isDrawDialogPanel, 1);
      ASSERT_EQ(b->tipeDialogText, "BUY_CONFIRM");
      h.step();
      const auto& frame = hl::lastFlipped();
      std::size_t dim = frame.size(), board = frame.size(), name = frame.size(), price = frame.size();
      for (std::size_t i = 0; i < frame.size(); ++i) {
        const auto& d = frame[i];
        // The dimming is a rect from 0,0 covering the whole screen, with r 0 and partly
        // transparent alpha.
        if (d.kind == hl::Draw::Rect && d.x == 0 && d.y == 0 && d.w >= static_cast<float>(gfxScreenWidth()) &&
            d.h >= static_cast<float>(gfxScreenHeight()) && d.r == 0 && d.alpha > 0 && d.alpha < 1)
          dim = i;
        if (d.path.find("shopmain_dialogBG.png") != std::string::npos) board = i;
        if (d.path.find("shopmain_dialogItemName.png") != std::string::npos) name = i;
        // Only price draws scaled above 1 count, which picks out the dialog's price.
        if (d.path.find("shopmain_itemPrice.png") != std::string::npos && d.sx > 1) price = i;
      }
      ASSERT_LT(dim, frame.size()) << "the screen is not dimmed";
      ASSERT_LT(board, frame.size());
      EXPECT_LT(dim, board) << "the board stands over the dimming";
      ASSERT_LT(name, frame.size()) << "no name";
      EXPECT_GT(name, board);
      EXPECT_NE(wordsOnCell("images/shop/main/shopmain_dialogItemName.png", frame[name].frame).find(c.words),
                std::string::npos)
          << wordsOnCell("images/shop/main/shopmain_dialogItemName.png", frame[name].frame);
      ASSERT_LT(price, frame.size()) << "no price in the dialog";
      EXPECT_GT(price, board);
      // The price cell's table words must equal the case's price text exactly.
      EXPECT_EQ(wordsOnCell("images/shop/main/shopmain_itemPrice.png", frame[price].frame), c.price);
      // Both stand on the board, left of the buttons.
      EXPECT_LT(frame[price].x, b->yes.x);
      EXPECT_LT(frame[name].y, b->yes.y);
      clickYes(h, b);
      EXPECT_EQ(b->isDrawDialogPanel, 0);
    });
  }
}

// The shop is built again at every opening, from the profile as it is then;
// the narrow layout neither loads nor draws the side pictures.
TEST(Shop, ReopenedItFollowsTheProfileNarrowWithoutSides) {
  Harness h;
  // A fresh harness with only "Bob" in the list reaches the narrow menu, where isWideScreen is 0.
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  ff::toMenuReady(h);
  if (HasFatalFailure()) return;
  ASSERT_EQ(isWideScreen, 0);
  openShop(h, [] {});
  if (HasFatalFailure()) return;
  // Narrow: the left side slot is never loaded and the right side picture is never drawn.
  EXPECT_EQ(assetSlotValue("shopmain_bg_kiri1"), 0);
  EXPECT_TRUE(ff::drawsOf("shopmain_bg_kanan1.jpg").empty());
  EXPECT_EQ(byTipe(btnPanelMenuShop_Main_List, SHOP_TAB_GARDEN)->currFrameSubBG, 0);
  auto close = byTipe(menuShopMain_BtnNavigasi_List, 1);
  ff::clickAt(h, static_cast<float>(close->x), static_cast<float>(close->y));
  ASSERT_EQ(bgPanelMenuShop_Main.isShopAktif, 0);
  // Reopening rebuilds the chooser from the new flags: garden and sheep lit, chicken unlit without
  // a henhouse.
  openShop(h, [] {
    featureGardenUnlocked = MARK_FEATURE_GARDEN;
    featureRanchUnlocked = MARK_FEATURE_RANCH;
    arrSheepfoldUnlock[0] = MARK_BOUGHT;
  });
  if (HasFatalFailure()) return;
  EXPECT_EQ(btnPanelMenuShop_Main_List.count(), 6);
  EXPECT_EQ(byTipe(btnPanelMenuShop_Main_List, SHOP_TAB_GARDEN)->currFrameSubBG, 1);
  EXPECT_EQ(byTipe(btnPanelMenuShop_Main_List, SHOP_TAB_SHEEP)->currFrameSubBG, 1);
  EXPECT_EQ(byTipe(btnPanelMenuShop_Main_List, SHOP_TAB_CHICKEN)->currFrameSubBG, 0);
  openTab(h, SHOP_TAB_GARDEN);
  EXPECT_EQ(bgPanelMenuShop_Garden.isMuncul, 1);
  // The narrow layout puts the garden panel at x 0.
  EXPECT_EQ(bgPanelMenuShop_Garden.x, 0.0f);
}
