// The trophy room and the books in scenario tests.
#include "shop/book_fixture.h"

#include "frontend/main_menu.h"

namespace ff {

void menuWithFeature(Harness& h, int& feature, int marker) {
  toWideMenuReady(h);
  if (testing::Test::HasFatalFailure()) return;
  feature = marker;
  ImageKontrolMainMenu(AssetAction::Load);
  h.step();
}

void openFromMenuBox(Harness& h, int tipe) {
  auto box = menuButton(tipe);
  ASSERT_TRUE(box) << "no box " << tipe;
  clickAt(h, box->x, box->y);
  hoverAt(h, 700, 20);
  h.step();
}

}  // namespace ff
