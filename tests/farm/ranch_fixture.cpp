// The pens on the headless harness.
#include "farm/ranch_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "persist/check_value.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/img.h"
#include "platform/headless/headless.h"
#include "shell/game_state.h"
#include "app/level_control.h"

namespace ranchtest {

// The wall clock is set before the menu is reached and again after four more frames, so what
// follows starts from the same reading.
void menuReady(ff::Harness& h) {
  hl::setWallClock(2026, 12, 14, 10, 0, 0);
  ff::toWideMenuReady(h);
  h.step(4);
  hl::setWallClock(2026, 12, 14, 10, 0, 0);
}

// Every feature and place flag here is marked, and each of the three animal stocks gets `animals`
// in its first guarded pair and 20 in its second, written through setGuarded so each pair stays
// valid.
void ownPens(int animals) {
  featureRanchUnlocked = MARK_FEATURE_RANCH;
  featureGardenUnlocked = MARK_FEATURE_GARDEN;
  arrHenhouseUnlock[0] = arrSheepfoldUnlock[0] = arrCowhouseUnlock[0] = arrGardenUnlock[0] = MARK_BOUGHT;
  for (auto* stock : {&arrStockChicken, &arrStockSheep, &arrStockCow}) {
    setGuarded((*stock)[0], animals);
    setGuarded((*stock)[1], 20);
  }
}

// Fails the test if the scene is not current within 600 frames; the two further frames let the
// scene settle before use.
void enterPen(ff::Harness& h, int scene) {
  // As the menu's place buttons do.
  gameTitle.levelSelected = scene;
  GetIsLoadGarden(scene);
  goToLoadingScreen(2, currLevelName);
  ASSERT_GE(h.runUntil([&] { return currLevelName == scene; }, 600), 0);
  h.step(2);
}

// hl::advance takes milliseconds, so seconds are scaled by 1000; the one frame lets the game see
// the jump.
void later(ff::Harness& h, int seconds) {
  hl::advance(seconds * 1000);
  h.step();
}

// Each slot lookup returns the first entry whose noUrut matches, or null when none does.
std::shared_ptr<TRanch_TernakAnim> animalIn(int slot) {
  for (auto a : ranch_TernakAnim_List)
    if (a->noUrut == slot) return a;
  return nullptr;
}
std::shared_ptr<TRanch_Fodder> troughIn(int slot) {
  for (auto f : ranch_Fodder_List)
    if (f->noUrut == slot) return f;
  return nullptr;
}
std::shared_ptr<TRanch_Product> productIn(int slot) {
  for (auto p : ranch_Product_List)
    if (p->noUrut == slot) return p;
  return nullptr;
}
std::shared_ptr<TRanch_FarmTool> toolOf(int code) {
  for (auto t : ranch_FarmTool_List)
    if (t->tipe == code) return t;
  return nullptr;
}

void take(ff::Harness& h, int code) {
  auto t = toolOf(code);
  ASSERT_TRUE(t) << code;
  ff::clickAt(h, t->x, t->y);
}

// The fodder tool taken depends on the scene: 682 when currLevelName is 43, 683 in any other.
void feed(ff::Harness& h, int slot) {
  take(h, currLevelName == 43 ? 682 : 683);
  auto f = troughIn(slot);
  ASSERT_TRUE(f);
  ff::clickAt(h, f->x, f->y);
}

void meal(ff::Harness& h, int slot) {
  feed(h, slot);
  ASSERT_EQ(animalIn(slot)->state, 3);
  // 10801 seconds is three hours and one second.
  later(h, 10801);
}

// Probes upward from the animal's position in 3-pixel steps within its image height, for example
// dy 0, 3, ..., 39 for a 40-pixel image, and clicks the first point it reports hovered.
void clickAnimal(ff::Harness& h, const TRanch_TernakAnim& a) {
  for (int dy = 0; dy < imgHeight(a.image); dy += 3) {
    ff::hoverAt(h, a.x, a.y - static_cast<float>(dy));
    if (a.isHover == 1) {
      ff::clickAt(h, a.x, a.y - static_cast<float>(dy));
      return;
    }
  }
  ADD_FAILURE() << "no part of the animal in slot " << a.noUrut << " answers the pointer";
}

void collect(ff::Harness& h, int slot) {
  auto p = productIn(slot);
  ASSERT_TRUE(p);
  ff::clickAt(h, p->x, p->y);
}

int printedCount(const std::string& line) {
  const auto& p = hl::printed();
  return static_cast<int>(std::count(p.begin(), p.end(), line));
}

// The file's contents are split on CRLF line ends.
std::vector<std::string> placeLines(ff::Harness& h, const std::string& suffix) {
  return fftest::crlfLines(h.readFile(profileFolderPath("Bob") + "Bob" + suffix));
}

}  // namespace ranchtest
