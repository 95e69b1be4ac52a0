// The diary on the headless harness: the seven-place counters, what each
// page's unlocks show, the ring of pages and what closing gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "platform/headless/headless.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/diary_book.h"
#include "shop/book_fixture.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Sets featureDiaryBookUnlocked to MARK_FEATURE_DIARYBOOK before the main menu reloads, so the
// diary box is enabled. Each test checks HasFatalFailure afterwards, because a failed assertion
// inside a helper returns only from that helper.
void menuWithDiary(Harness& h) { ff::menuWithFeature(h, featureDiaryBookUnlocked, MARK_FEATURE_DIARYBOOK); }

// Clicks the main-menu box of kind 12, moves the pointer off the panel and steps once. The
// assertion confirms the whole diary opened, not only its first page.
void openDiary(Harness& h) {
  ff::openFromMenuBox(h, 12);
  ASSERT_EQ(bgDiaryBook_Plant.isDiaryBookAktif, 1);
}

// The list is the shown page's navigation buttons. In these tests tipe 1 closes the diary, 2 turns
// back a page and 3 turns forward.
template <class L>
void clickDiaryNav(Harness& h, L& list, int tipe) {
  ff::clickButtonOf(h, list, tipe);
}

// The page that shows, 0 none.
int shownDiaryPage() {
  // Page numbers follow this array: 1 plant, 2 enemy, 3 garden, 4 ranch.
  const TDiaryBookPage* pages[] = {&bgDiaryBook_Plant, &bgDiaryBook_Enemy, &bgDiaryBook_Garden, &bgDiaryBook_Ranch};
  int shown = 0;
  for (int i = 0; i < 4; ++i)
    if (pages[i]->isMuncul == 1) shown = shown == 0 ? i + 1 : -1;
  return shown;
}

// Collects the frame of each draw that ff::drawsOf reports for the file, in draw order, which
// tells which cells of a sheet were shown.
std::vector<int> diaryFramesDrawn(const std::string& file) {
  std::vector<int> out;
  for (const auto& d : ff::drawsOf(file)) out.push_back(d.frame);
  return out;
}

// Per place the digit shown, -1 hidden.
std::vector<int> diaryCounterShown(const TDiaryBookEntry& e) {
  // Places run left to right over counterEnt.digit entries. For example, 305 in seven places gives
  // -1, -1, -1, -1, 3, 0, 5.
  std::vector<int> out;
  for (int i = 0; i < e.counterEnt.digit; ++i) out.push_back(e.counterEnt.isTampil[i] ? e.counterEnt.currFrame[i] : -1);
  return out;
}

}  // namespace

TEST(DiaryBook, CountersFillTheirSevenPlacesFromTheRight) {
  Harness h;
  menuWithDiary(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // Unlocks the first three plant entries. setGuarded below writes their counters through the
  // guarded pair.
  arrUnlockPlant[0] = makeCheckValue(411);
  arrUnlockPlant[1] = makeCheckValue(431);
  arrUnlockPlant[2] = makeCheckValue(421);
  // Three edge values: 0 shows a single digit, 9999999 fills all seven places and 305 fills three.
  setGuarded(arrBioCounter_Plant[0], 0);
  setGuarded(arrBioCounter_Plant[1], 9999999);
  setGuarded(arrBioCounter_Plant[2], 305);
  openDiary(h);
  // All 16 entries are built whether or not they are unlocked; only their drawing depends on the
  // unlocks.
  ASSERT_EQ(entDiaryBook_Plant_List.count(), 16);
  auto first = entDiaryBook_Plant_List.first();
  // Zero is not blank: it still shows one 0 in the rightmost place.
  EXPECT_EQ(diaryCounterShown(*first), (std::vector<int>{-1, -1, -1, -1, -1, -1, 0}));
  std::vector<std::vector<int>> counters;
  for (auto e : entDiaryBook_Plant_List) counters.push_back(diaryCounterShown(*e));
  EXPECT_EQ(counters[1], (std::vector<int>{9, 9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(counters[2], (std::vector<int>{-1, -1, -1, -1, 3, 0, 5}));
  // Laid out from (x - 34, y - 14), a digit width less 2 apart.
  EXPECT_FLOAT_EQ(first->counterEnt.x[0], first->x - 34.0f);
  EXPECT_FLOAT_EQ(first->counterEnt.y[0], first->y - 14.0f);
  // Places are 11 px apart, so place 6 sits at x - 34 + 66, which is x + 32.
  EXPECT_FLOAT_EQ(first->counterEnt.x[6], first->x - 34.0f + 6 * 11.0f);
  // Drawn: three unlocked crops and their 1 + 7 + 3 digits.
  EXPECT_EQ(diaryFramesDrawn("diaryplant_setPlant.png"), (std::vector<int>{0, 1, 2}));
  // 11 digit draws, one for each place that is not hidden across the three counters.
  EXPECT_EQ(ff::drawsOf("diaryplant_font1.png").size(), 11u);
  // While the diary is open the panel music plays on the bgm channel and the plant page is the
  // background.
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  EXPECT_EQ(imageBGCurrent, bgDiaryBook_Plant.image);
}

TEST(DiaryBook, EachPageShowsWhatItsUnlocksOpen) {
  Harness h;
  menuWithDiary(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // Each named part runs through ff::inChild on the state prepared above it.
  ff::inChild("paddy and grass with their seeds", [&] {
    // Unlocks plant index 16, which the garden page draws as cell 0 of its sheet.
    arrUnlockPlant[16] = makeCheckValue(402);
    openDiary(h);
    // Two forward turns lead from plant through enemy to garden.
    clickDiaryNav(h, diaryBookPlant_BtnNavigasi_List, 3);
    clickDiaryNav(h, diaryBookEnemy_BtnNavigasi_List, 3);
    ASSERT_EQ(shownDiaryPage(), 3);
    h.step();
    EXPECT_EQ(diaryFramesDrawn("diarygarden_setPlant2.png"), (std::vector<int>{0}));
    // The plant page's crops are not drawn while another page shows.
    EXPECT_TRUE(diaryFramesDrawn("diaryplant_setPlant.png").empty());
    // The diary is built once: close and open again for the grass.
    clickDiaryNav(h, diaryBookGarden_BtnNavigasi_List, 1);
    // Set before reopening so the rebuild reads it.
    arrUnlockPlant[17] = makeCheckValue(404);
    openDiary(h);
    // Two back turns lead from plant through ranch to garden.
    clickDiaryNav(h, diaryBookPlant_BtnNavigasi_List, 2);
    clickDiaryNav(h, diaryBookRanch_BtnNavigasi_List, 2);
    ASSERT_EQ(shownDiaryPage(), 3);
    h.step();
    EXPECT_EQ(diaryFramesDrawn("diarygarden_setPlant2.png"), (std::vector<int>{0, 1}));
  });
  // Without featureRanchUnlocked the ranch page shows only its background and a go-garden button.
  // With the feature, all nine ranch cells are drawn.
  ff::inChild("the ranch without and with its feature", [&] {
    openDiary(h);
    clickDiaryNav(h, diaryBookPlant_BtnNavigasi_List, 2);
    ASSERT_EQ(shownDiaryPage(), 4);
    h.step();
    EXPECT_TRUE(diaryFramesDrawn("diaryranch_setRanch.png").empty());
    EXPECT_EQ(ff::drawsOf("diaryranch_bg_tengah1.jpg").size(), 1u);
    EXPECT_EQ(ff::drawsOf("diaryranch_btnGoGarden2.png").size(), 1u);
    clickDiaryNav(h, diaryBookRanch_BtnNavigasi_List, 1);
    featureRanchUnlocked = MARK_FEATURE_RANCH;
    openDiary(h);
    clickDiaryNav(h, diaryBookPlant_BtnNavigasi_List, 2);
    h.step();
    EXPECT_EQ(diaryFramesDrawn("diaryranch_setRanch.png"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  });
  ff::inChild("the developer profile", [&] {
    // The developer profile shows every entry whatever the unlocks: 16 plants, 24 enemies, 2
    // garden cells and 9 ranch cells.
    currProfileName = DEV_PROFILE_NAME;
    openDiary(h);
    EXPECT_EQ(diaryFramesDrawn("diaryplant_setPlant.png").size(), 16u);
    clickDiaryNav(h, diaryBookPlant_BtnNavigasi_List, 3);
    h.step();
    EXPECT_EQ(diaryFramesDrawn("diaryenemy_setEnemy.png").size(), 24u);
    clickDiaryNav(h, diaryBookEnemy_BtnNavigasi_List, 3);
    h.step();
    EXPECT_EQ(diaryFramesDrawn("diaryplant_setPlant.png").size(), 16u);
    EXPECT_EQ(diaryFramesDrawn("diarygarden_setPlant2.png").size(), 2u);
    clickDiaryNav(h, diaryBookGarden_BtnNavigasi_List, 3);
    h.step();
    EXPECT_EQ(diaryFramesDrawn("diaryranch_setRanch.png").size(), 9u);
  });
}

// Four forward turns come back to page 1, and the diary stays active through the wrap.
TEST(DiaryBook, TheRingGoesRoundAndClosingGivesTheMenuBack) {
  Harness h;
  menuWithDiary(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  openDiary(h);
  ASSERT_EQ(shownDiaryPage(), 1);
  clickDiaryNav(h, diaryBookPlant_BtnNavigasi_List, 3);
  EXPECT_EQ(shownDiaryPage(), 2);
  clickDiaryNav(h, diaryBookEnemy_BtnNavigasi_List, 3);
  EXPECT_EQ(shownDiaryPage(), 3);
  clickDiaryNav(h, diaryBookGarden_BtnNavigasi_List, 3);
  EXPECT_EQ(shownDiaryPage(), 4);
  clickDiaryNav(h, diaryBookRanch_BtnNavigasi_List, 3);
  EXPECT_EQ(shownDiaryPage(), 1);
  EXPECT_EQ(bgDiaryBook_Plant.isDiaryBookAktif, 1);
  // And back the other way.
  clickDiaryNav(h, diaryBookPlant_BtnNavigasi_List, 2);
  EXPECT_EQ(shownDiaryPage(), 4);
  clickDiaryNav(h, diaryBookRanch_BtnNavigasi_List, 2);
  EXPECT_EQ(shownDiaryPage(), 3);
  // The menu behind takes nothing.
  auto exitBtn = ff::menuButton(10);
  ff::clickAt(h, exitBtn->x, exitBtn->y);
  EXPECT_EQ(quitRequested, 0);

  // Closing from any page, here the garden, puts back the menu's music and background and clears
  // bgmPanel to 0.
  clickDiaryNav(h, diaryBookGarden_BtnNavigasi_List, 1);
  EXPECT_EQ(shownDiaryPage(), 0);
  EXPECT_EQ(bgDiaryBook_Plant.isDiaryBookAktif, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  EXPECT_EQ(bgmPanel, 0);
  EXPECT_EQ(imageBGCurrent, imageMenuUtamaBG);
  // rfind(prefix, 0) == 0 is a starts-with test. No slot named diary… or bio… may remain loaded.
  for (const auto& s : loadedAssetSlots()) {
    EXPECT_NE(s.rfind("diary", 0), 0u) << s;
    EXPECT_NE(s.rfind("bio", 0), 0u) << s;
  }
  // Closing also empties the diary's entity and button lists.
  EXPECT_EQ(entDiaryBook_Enemy_List.count(), 0);
  EXPECT_EQ(diaryBookRanch_BtnNavigasi_List.count(), 0);
}
