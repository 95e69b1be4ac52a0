// The trophy room and the books in scenario tests: the wide main menu with
// a feature unlocked, and clicks on a panel's buttons where they stand.
#pragma once
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "support/harness.h"

namespace ff {

// toWideMenuReady, then `feature` set to `marker` and the menu refreshed.
void menuWithFeature(Harness& h, int& feature, int marker);

// The main-menu box of this kind clicked, then the pointer moved off
// whatever the panel it opens shows there.
void openFromMenuBox(Harness& h, int tipe);

// A click on the button of `list` with this tipe (its picture hangs from
// its middle).
template <class L>
void clickButtonOf(Harness& h, L& list, int tipe) {
  for (auto b : list)
    if (b->tipe == tipe) return clickAt(h, static_cast<float>(b->x), static_cast<float>(b->y));
  ADD_FAILURE() << "no button " << tipe;
}

}  // namespace ff
