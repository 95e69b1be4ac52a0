// The trophy room on the headless harness: the menu box's badge, what
// opening saves, the selected trophy, the preview of a trophy not won and
// what closing gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/trophy_room.h"
#include "shop/book_fixture.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Linear search by tipe; returns nullptr when no shelf has it, as when the room is closed and the
// list is empty.
std::shared_ptr<TBtnTrophyRoom> shelfOf(int tipe) {
  for (auto b : btnTrophyRoom_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

// ASSERT_TRUE here only returns from this helper, so a missing shelf ends the hover, not the
// calling test.
void hoverShelf(Harness& h, int tipe) {
  auto b = shelfOf(tipe);
  ASSERT_TRUE(b);
  // A shelf's cup stands above its place, on the shelf's board.
  ff::hoverAt(h, static_cast<float>(b->x), static_cast<float>(b->y) - 40.0f);
}

void openRoom(Harness& h) {
  // Menu box 13 opens the room; the room counts as open once isMuncul is 1.
  ff::openFromMenuBox(h, 13);
  ASSERT_EQ(bgTrophyRoom.isMuncul, 1);
}

void closeRoom(Harness& h) {
  // The close button is the only navigation button, so exactly one is required before its place is
  // clicked.
  ASSERT_EQ(trophyRoom_BtnNavigasi_List.count(), 1);
  auto close = trophyRoom_BtnNavigasi_List.first();
  ff::clickAt(h, static_cast<float>(close->x), static_cast<float>(close->y));
}

void menuWithRoom(Harness& h) { ff::menuWithFeature(h, featureTrophyRoomUnlocked, MARK_FEATURE_TROPHYROOM); }

// Splits Bob's profile file on '\n' and drops '\r', so CRLF and LF files give the same lines; text
// after the last newline is dropped.
std::vector<std::string> profileFileLines(const Harness& h) {
  std::vector<std::string> out;
  std::string text = h.readFile(profileFilePath("Bob")), line;
  for (char ch : text) {
    if (ch == '\n') {
      out.push_back(line);
      line.clear();
    } else if (ch != '\r') {
      line += ch;
    }
  }
  return out;
}

bool anyTrophyPictureLoaded() {
  // Any asset slot whose name starts with "trophy_", or the close button's picture, counts as a
  // trophy-room picture still loaded.
  for (const auto& s : loadedAssetSlots())
    if (s.rfind("trophy_", 0) == 0 || s == "bioplant_btnClose") return true;
  return false;
}

}  // namespace

TEST(TrophyRoom, AWinBadgesTheBoxUntilTheRoomIsOpened) {
  Harness h;
  menuWithRoom(h);
  moneygame = 1000000;
  // Trophy 8 needs a million money; saveDataPlayer writes the new trophy to the profile before the
  // menu pictures are reloaded to show the badge.
  cekTrophyUnlocked(8);
  saveDataPlayer();
  ImageKontrolMainMenu(AssetAction::Load);
  h.step();
  auto box = ff::menuButton(13);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->isDrawNewItemNotif, 1);
  // The size check comes first so that index 90, the 91st line holding the newest trophy, is in
  // range.
  ASSERT_GE(profileFileLines(h).size(), 91u);
  EXPECT_EQ(profileFileLines(h)[90], std::to_string(trophyMarker(8)));

  openRoom(h);
  EXPECT_EQ(newestTrophy, 0);
  EXPECT_EQ(profileFileLines(h)[90], "0");
  EXPECT_EQ(box->isDrawNewItemNotif, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  EXPECT_NE(bgmPanel, 0);
  EXPECT_EQ(imageBGCurrent, bgTrophyRoom.image);
  // The menu behind takes nothing.
  auto exitBtn = ff::menuButton(10);
  // Button 10 of the menu lies under the open room; clicking it must not request a quit.
  ff::clickAt(h, exitBtn->x, exitBtn->y);
  EXPECT_EQ(quitRequested, 0);

  // Closing gives back the main music, the menu background and the pictures: no trophy picture
  // stays loaded and the shelf list is empty.
  closeRoom(h);
  EXPECT_EQ(bgTrophyRoom.isMuncul, 0);
  EXPECT_EQ(bgTrophyRoom.isTrophyRoomAktif, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  EXPECT_EQ(bgmPanel, 0);
  EXPECT_FALSE(anyTrophyPictureLoaded());
  EXPECT_EQ(btnTrophyRoom_List.count(), 0);
  EXPECT_EQ(imageBGCurrent, imageMenuUtamaBG);

  // Reopening with nothing new saves nothing.
  const std::string before = h.readFile(profileFilePath("Bob"));
  // Money is changed but not saved by opening, showing that opening saves only when a trophy is
  // new.
  moneygame = 5;
  openRoom(h);
  EXPECT_EQ(h.readFile(profileFilePath("Bob")), before);
}

TEST(TrophyRoom, TheLowestWonTrophyIsSelectedAndUnwonOnesPreviewOnHover) {
  Harness h;
  menuWithRoom(h);
  // Trophies 4 and 9 are won (slots 3 and 8); every other trophy is not.
  arrUnlockTrophy[3] = trophyMarker(4);
  arrUnlockTrophy[8] = trophyMarker(9);
  openRoom(h);
  TBgTrophyRoom& r = bgTrophyRoom;
  // Wide layout: the room's middle at (680, 384).
  ASSERT_TRUE(shelfOf(1) && shelfOf(16));
  EXPECT_EQ(shelfOf(1)->x, 306);
  EXPECT_EQ(shelfOf(1)->y, 262);
  EXPECT_EQ(shelfOf(16)->x, 696);
  EXPECT_EQ(shelfOf(16)->y, 732);
  // The close button stands 52 px left of 168 + 1024, at x 1140.
  EXPECT_EQ(trophyRoom_BtnNavigasi_List.first()->x, 168 + 1024 - 52);
  EXPECT_EQ(r.xBigTrophy, 870);
  EXPECT_EQ(r.yDescTrophy, 584);

  // The lowest won trophy, 4, is selected on opening; frames count from 0, so trophy 4 is frame 3
  // and trophy 9 is frame 8.
  EXPECT_EQ(r.lastTrophySelected, 4);
  EXPECT_EQ(shelfOf(4)->isDiklik, 1);
  EXPECT_EQ(shelfOf(9)->isDiklik, 0);
  auto big = ff::drawsOf("trophy_big.png");
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(big[0].frame, 3);
  // The cup stands in the middle of its glass case (x 770 of the room's
  // picture, 168 px in), though its place is left of that.
  for (int image : {r.imageBigTrophy, r.imageBigTrophy2})
    EXPECT_NEAR(r.xBigTrophy - imgHandleX(image) + static_cast<float>(imgWidth(image)) / 2.0f, 168.0f + 770.0f, 1.0f);
  // Only won trophies stand on the shelves; the selected one is lit.
  auto small = ff::drawsOf("trophy_small.png");
  // Two won trophies give three small draws: trophy 4 twice, the second under alpha below 1 as its
  // light, then trophy 9.
  ASSERT_EQ(small.size(), 3u);
  EXPECT_EQ(small[0].frame, 3);
  EXPECT_EQ(small[1].frame, 3);
  EXPECT_LT(small[1].alpha, 1.0f);
  EXPECT_EQ(small[2].frame, 8);

  // Hovering unwon trophy 7 swaps the big cup for its silhouette and description (frame 6) without
  // changing the selection.
  hoverShelf(h, 7);
  h.step();
  auto silhouette = ff::drawsOf("trophy_big_siluet.png");
  ASSERT_EQ(silhouette.size(), 1u);
  EXPECT_EQ(silhouette[0].frame, 6);
  ASSERT_EQ(ff::drawsOf("trophy_description.png").size(), 1u);
  EXPECT_EQ(ff::drawsOf("trophy_description.png")[0].frame, 6);
  EXPECT_EQ(ff::drawsOf("trophy_big.png").size(), 0u);
  EXPECT_EQ(r.lastTrophySelected, 4);

  // At (700, 60) no shelf is under the pointer, so the preview goes and the selected trophy 4 is
  // drawn again.
  ff::hoverAt(h, 700, 60);
  h.step();
  EXPECT_EQ(ff::drawsOf("trophy_big_siluet.png").size(), 0u);
  ASSERT_EQ(ff::drawsOf("trophy_big.png").size(), 1u);
  EXPECT_EQ(ff::drawsOf("trophy_big.png")[0].frame, 3);

  // Clicking 40 px above shelf 9 selects it, moves the clicked flag from 4 to 9 and sets the big
  // trophy's frame to 8.
  auto nine = shelfOf(9);
  ff::clickAt(h, static_cast<float>(nine->x), static_cast<float>(nine->y) - 40.0f);
  EXPECT_EQ(r.lastTrophySelected, 9);
  EXPECT_EQ(shelfOf(9)->isDiklik, 1);
  EXPECT_EQ(shelfOf(4)->isDiklik, 0);
  EXPECT_EQ(r.currFrameBigTrophy, 8);
}

TEST(TrophyRoom, WithNothingWonOnlyTheShelvesShow) {
  Harness h;
  menuWithRoom(h);
  openRoom(h);
  // With nothing won there is no selection, so no big trophy, small trophy or description is
  // drawn, only the middle background.
  EXPECT_EQ(bgTrophyRoom.isDrawBigTrophy, 0);
  EXPECT_EQ(ff::drawsOf("trophy_small.png").size(), 0u);
  EXPECT_EQ(ff::drawsOf("trophy_big.png").size(), 0u);
  EXPECT_EQ(ff::drawsOf("trophy_description.png").size(), 0u);
  EXPECT_EQ(ff::drawsOf("trophy_bg_tengah1.jpg").size(), 1u);
  // An unwon trophy still previews on hover: trophy 12 shows its silhouette at frame 11, and
  // moving away removes it and the description.
  hoverShelf(h, 12);
  h.step();
  ASSERT_EQ(ff::drawsOf("trophy_big_siluet.png").size(), 1u);
  EXPECT_EQ(ff::drawsOf("trophy_big_siluet.png")[0].frame, 11);
  ff::hoverAt(h, 700, 60);
  h.step();
  EXPECT_EQ(ff::drawsOf("trophy_big_siluet.png").size(), 0u);
  EXPECT_EQ(ff::drawsOf("trophy_description.png").size(), 0u);
}
