// The weapon-choice panel in scenario tests (see weapon_choice_fixture.h).
#include "battle/panels/weapon_choice_fixture.h"

#include <gtest/gtest.h>

#include "battle/control/level_setup.h"
#include "battle/control/world.h"
#include "platform/headless/headless.h"
#include "platform/img.h"

namespace ff {

// Linear scan of the panel's button list. Several buttons can share a kind, and only the earliest
// one in list order is returned.
std::shared_ptr<TBtnPanelPilihSenjata> choiceButton(int tipe) {
  for (auto b : btnPanelPilihSenjata_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

std::shared_ptr<TBtnPanelPilihSenjata> choiceTile(int place) {
  for (auto b : btnPanelPilihSenjata_List)
    if (b->noUrut == place) return b;
  return nullptr;
}

std::vector<int> choiceTileBags() {
  std::vector<int> bags;
  // Places are walked from 1 to 24. A place with no tile, or whose tile is not available, is
  // skipped. The result therefore keeps place order and can be shorter than 24.
  for (int place = 1; place <= 24; ++place)
    if (auto t = choiceTile(place); t && t->isAvaible == 1) bags.push_back(t->tipe);
  return bags;
}

// A pixel of the button's picture as drawn that is opaque in every frame
// (a weapon tile animates), the nearest to its middle; the middle when
// there is none.
std::pair<int, int> opaquePoint(const TBtnPanelPilihSenjata& b) {
  float px, py, s;
  b.placement(px, py, s);
  const int w = imgWidth(b.image), h = imgHeight(b.image);
  std::pair<int, int> best{static_cast<int>(b.x), static_cast<int>(b.y)};
  float bestD = 1e9f;
  for (int iy = 0; iy < h; ++iy)
    for (int ix = 0; ix < w; ++ix) {
      bool opaque = true;
      // A pixel counts as opaque only if the low byte that imgPixel returns is at least 128 in
      // every frame. The frame loop stops at the first frame that fails.
      for (int f = 0; f < imgFrames(b.image) && opaque; ++f) opaque = (imgPixel(b.image, f, ix, iy) & 0xff) >= 128;
      if (!opaque) continue;
      // Maps an image pixel to the screen: its offset from the picture's handle, times the scale
      // s, plus the placement origin. For example, ix 40 with handle 30, s 0.5 and px 200 gives sx
      // 205.
      const float sx = px + (static_cast<float>(ix) - imgHandleX(b.image)) * s;
      const float sy = py + (static_cast<float>(iy) - imgHandleY(b.image)) * s;
      const float d = (sx - b.x) * (sx - b.x) + (sy - b.y) * (sy - b.y);
      // The squared distance is enough for comparing. The strict less-than keeps the first pixel
      // met in the row-by-row scan when two lie equally close. Adding 0.5 before the int cast
      // rounds non-negative coordinates.
      if (d < bestD) bestD = d, best = {static_cast<int>(sx + 0.5f), static_cast<int>(sy + 0.5f)};
    }
  return best;
}

void clickChoice(Harness& h, const TBtnPanelPilihSenjata& b) {
  auto [x, y] = opaquePoint(b);
  // The click is queued for the next frame. Two frames are run so that the loop both reads the
  // click and acts on it. A failed step ends only this function, so callers check HasFatalFailure.
  hl::clickAt(hl::frame() + 1, x, y);
  ASSERT_TRUE(h.step(2));
}

bool untilChoiceShows(Harness& h, int maxPasses) {
  // The panel must be both shown and taking clicks. A runUntil result below zero is read as the
  // condition never holding within maxPasses.
  return h.runUntil([] { return bgPanelPilihSenjata.isMuncul == 1 && bgPanelPilihSenjata.isAllowClick == 1; },
                    maxPasses) >= 0;
}

void chooseAndStart(Harness& h) {
  // The loop stops once the bag list holds totalBagTrapSlot bags or the places run out. Tiles that
  // are unavailable or not drawn are passed over, and a tile that has been chosen stops being
  // drawn.
  for (int place = 1; place <= 24 && battleWorld.bagTrap_List.count() < totalBagTrapSlot; ++place) {
    auto t = choiceTile(place);
    if (!t || t->isAvaible != 1 || t->isDraw != 1) continue;
    clickChoice(h, *t);
    // A fatal failure inside clickChoice only returns from clickChoice, so the loop stops here
    // instead of clicking on.
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_EQ(battleWorld.bagTrap_List.count(), totalBagTrapSlot);
  clickChoice(h, *choiceButton(BTN_PILIH_START));
}

bool passWeaponChoice(Harness& h) {
  if (!untilChoiceShows(h)) {
    ADD_FAILURE() << "the weapon choice never showed";
    return false;
  }
  chooseAndStart(h);
  // HasFailure covers every failure recorded in the running test so far, not only those raised by
  // this call.
  return !testing::Test::HasFailure();
}

}  // namespace ff
