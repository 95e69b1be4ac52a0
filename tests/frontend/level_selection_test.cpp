// The level-selection panel on the headless harness: the boards the menu
// opens, curtains and gold stars, the tooltips, what a card click starts,
// the close button and the return to a panel after a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "battle/panels/statistics.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shell/text_helpers.h"
#include "support/harness.h"
#include "support/level_entry.h"

using ff::Harness;

namespace {

// Finds the card by a linear scan of the board's list, matching tipe to the card number n; the
// helpers below dereference the result directly, so they need card n to be on the board.
std::shared_ptr<TBtnSelectionPanel> cardOf(int n) {
  for (auto c : btnSelectionPanel_List)
    if (c->tipe == n) return c;
  return nullptr;
}

// A point well inside a card (its handle is the middle of its bottom edge).
float cardX(int n) { return cardOf(n)->x; }
// The x stays at the handle because the handle sits at the middle of the bottom edge; moving 100
// px up from it lands inside the card.
float cardY(int n) { return cardOf(n)->y - 100.0f; }

// Through the mode's menu button: the title animation, then the board.
void openFromMenu(Harness& h, int kind) {
  ImageKontrolMainMenu(AssetAction::Load);
  auto b = ff::menuButton(kind);
  ASSERT_TRUE(b);
  ASSERT_EQ(b->isDisable, 0);
  ff::clickAt(h, b->x, b->y);
  // Gives the title animation up to 60 frames; runUntil's negative result means the panel's
  // isMuncul never reached 1 in that time.
  ASSERT_GE(h.runUntil([] { return bgSelectionPanel.isMuncul == 1; }, 60), 0) << "the panel never opened";
}

// The board built and opened at once, as the menu does after a level.
void openDirectly(Harness& h, int mode, int game) {
  generateSelectionPanel(mode, game);
  setSelectionPanelAktif(1);
  // One step so the freshly built board is updated and drawn, which fills what lastFlipped and
  // drawsOf read.
  h.step();
}

std::string profileField(const Harness& h, int line, int field) {
  const std::string text = h.readFile(profileFilePath("Bob"));
  size_t at = 0;
  for (int i = 1; i < line; ++i) at = text.find("\r\n", at) + 2;
  return splitField(text.substr(at, text.find("\r\n", at) - at), field, ",");
}

}  // namespace

TEST(SelectionPanel, TheNightmareBoardAndACurtainThatOpensOnce) {
  Harness h;
  ff::toWideMenuReady(h);
  modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
  arrUnlockCard_Nightmare[0] = MARK_CARD_UNLOCKED;
  arrResumeState_Nightmare[0] = 2;
  arrUnlockCard_Nightmare[1] = MARK_CARD_UNLOCKED;
  arrResumeState_Nightmare[1] = 1;
  // Card 1 has resume state 2 and card 2 has state 1, so card 1 should show open at once while
  // card 2 should still have its curtain to play.
  openFromMenu(h, 4);
  EXPECT_EQ(currGameMode, MODE_NIGHTMARE);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  EXPECT_TRUE(sndSoundLoops(bgmPanel));
  ASSERT_EQ(btnSelectionPanel_List.count(), 5);
  const float places[5][2] = {{434, 445}, {671, 445}, {912, 445}, {551, 743}, {794, 743}};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_FLOAT_EQ(cardOf(n)->x, places[n - 1][0]) << n;
    EXPECT_FLOAT_EQ(cardOf(n)->y, places[n - 1][1]) << n;
  }
  EXPECT_EQ(cardOf(1)->currFrame, 17);   // played before: open
  EXPECT_EQ(cardOf(3)->currFrame, 0);    // locked
  EXPECT_EQ(cardOf(3)->isUnlocked, 0);
  EXPECT_EQ(bgSelectionPanel.currFrameTitle, 3);
  auto close = selectionPanel_BtnNavigasi_List.first();
  ASSERT_TRUE(close);
  // The wide offset of 168, plus half of the 1024-px field, less 4.
  EXPECT_FLOAT_EQ(close->x, 168 + 512 - 4);
  EXPECT_FLOAT_EQ(close->y, 768 - 47);
  EXPECT_EQ(ff::menuButton(4)->isDrawNewItemNotif, 1);

  // The curtain counts 18 updates, then opens a frame at a time.
  h.step(34);
  EXPECT_EQ(cardOf(2)->playAnimCurtain, 1);
  EXPECT_EQ(cardOf(2)->currFrame, 16);
  EXPECT_EQ(profileField(h, 23, 2), "1");
  h.step();
  EXPECT_EQ(cardOf(2)->currFrame, 17);
  EXPECT_EQ(cardOf(2)->playAnimCurtain, 0);
  EXPECT_EQ(arrResumeState_Nightmare[1], 2);
  EXPECT_EQ(profileField(h, 23, 2), "2");
  EXPECT_EQ(ff::menuButton(4)->isDrawNewItemNotif, 0);

  // A second visit shows it open at once.
  generateSelectionPanel(MODE_NIGHTMARE, 0);
  EXPECT_EQ(cardOf(2)->currFrame, 17);
  EXPECT_EQ(cardOf(2)->playAnimCurtain, 0);
}

// Both kinds of board in both layouts: what each card and the title strip
// paint stands apart from the others and inside the screen.
TEST(SelectionPanel, CardsStandApartAndClearOfTheTitle) {
  struct Board {
    int mode, game;
  } boards[] = {{MODE_NIGHTMARE, 0}, {MODE_BOARMANIA, 0}, {MODE_EXTRAGAMES, MODE_EXTRA_1},
                {MODE_SPECIALGAMES, MODE_SPECIAL_1}};
  // Each of the eight layout and board pairs runs in its own child with a fresh harness, so state
  // from one board cannot leak into the next.
  for (bool wide : {false, true})
    for (const auto& b : boards)
      ff::inChild(std::string(wide ? "wide " : "narrow ") + std::to_string(b.mode), [&] {
        Harness h;
        if (wide) ff::toWideMenuReady(h);
        else {
          ff::toMainMenuWithProfile(h);
          ff::toMenuReady(h);
        }
        openDirectly(h, b.mode, b.game);
        struct Box {
          std::string what;
          float l, t, r, bottom;
        };
        std::vector<Box> boxes;
        for (const auto& d : hl::lastFlipped()) {
          const bool card = d.path.find("_button") != std::string::npos && d.path.find("/selectionpanel/") != std::string::npos;
          if (d.kind != hl::Draw::Image || !(card || d.image == bgSelectionPanel.imageTitle)) continue;
          // The sentinels start the box inverted, so r stays -1 when no pixel qualifies and the
          // next assertion catches a picture that paints nothing.
          int l = 1 << 20, t = 1 << 20, r = -1, bt = -1;
          for (int y = 0; y < imgHeight(d.image); ++y)
            for (int x = 0; x < imgWidth(d.image); ++x)
              if ((imgPixel(d.image, d.frame, x, y) & 0xffu) >= 128)
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x + 1), bt = std::max(bt, y + 1);
          ASSERT_GE(r, 0) << d.path << " paints nothing";
          // Moves the picture-space box to the screen by subtracting the handle from the draw
          // position.
          const float ox = d.x - imgHandleX(d.image), oy = d.y - imgHandleY(d.image);
          boxes.push_back({d.path, ox + l, oy + t, ox + r, oy + bt});
        }
        // The smallest board has five cards, which with the title strip makes six boxes.
        ASSERT_GE(boxes.size(), 6u);
        for (size_t i = 0; i < boxes.size(); ++i) {
          const Box& a = boxes[i];
          EXPECT_TRUE(a.l >= 0 && a.t >= 0 && a.r <= screenWidth && a.bottom <= screenHeight) << a.what;
          for (size_t j = 0; j < i; ++j) {
            const Box& c = boxes[j];
            // A half-open overlap test, so two boxes that only share an edge do not count as
            // overlapping.
            EXPECT_FALSE(a.l < c.r && c.l < a.r && a.t < c.bottom && c.t < a.bottom) << a.what << " over " << c.what;
          }
        }
      });
}

TEST(SelectionPanel, AGoldCardIsOpenWithItsStarAndANewOneSpinsItsSmallStarOnce) {
  Harness h;
  ff::toWideMenuReady(h);
  // Every star of card 4 is gold while its unlock slot is left alone; the board must still treat
  // the card as unlocked.
  for (int& s : arrIsGetStar_Nightmare[3]) s = 2;   // card 4 all gold, no unlock marker
  newGoldStarCard = 4;
  openDirectly(h, MODE_NIGHTMARE, 0);
  auto gold = cardOf(4);
  EXPECT_EQ(gold->isUnlocked, 1);
  EXPECT_EQ(gold->currFrame, 17);
  EXPECT_EQ(gold->isDrawGoldStar, 1);
  EXPECT_EQ(cardOf(1)->isDrawGoldStar, 0);
  // Building the board consumes newGoldStarCard, so the spin plays only on this visit.
  EXPECT_EQ(newGoldStarCard, 0);
  EXPECT_EQ(sndChannelSound(sfxChannelCommon), soundStar);   // the first spin frame
  EXPECT_EQ(gold->currFrameSmallStarSpinAnim, 1);
  auto stars = ff::drawsOf("selectionpanel_star.png");
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_FLOAT_EQ(stars[0].x, gold->x + 91);
  EXPECT_FLOAT_EQ(stars[0].y, gold->y - 112);
  // The channel is stopped after the first spin frame; any sound in the next 30 frames would mean
  // the star sound was started again.
  sndStopChannel(sfxChannelCommon);
  for (int i = 0; i < 30; ++i) {
    h.step();
    EXPECT_FALSE(sndChannelPlaying(sfxChannelCommon)) << "the star sounded again, frame " << i;
  }
  EXPECT_EQ(gold->playAnimSmallStar, 0);
  // The spin stops at frame 27, which is reached within the 30 frames above.
  EXPECT_EQ(gold->currFrameSmallStarSpinAnim, 27);

  // The next board shows the star without spinning it.
  openDirectly(h, MODE_NIGHTMARE, 0);
  EXPECT_EQ(cardOf(4)->isDrawGoldStar, 1);
  EXPECT_EQ(cardOf(4)->playAnimSmallStar, 0);
  EXPECT_EQ(cardOf(4)->currFrameSmallStarSpinAnim, 0);
}

TEST(SelectionPanel, ACardStartsItsLevelAndAMovingCurtainTakesNoClick) {
  Harness h;
  ff::toWideMenuReady(h);
  modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
  modeExtraGamesUnlocked = MARK_MODE_EXTRAGAMES;
  ff::inChild("a curtain still moving", [&] {
    arrUnlockCard_Nightmare[1] = MARK_CARD_UNLOCKED;
    arrResumeState_Nightmare[1] = 1;
    openFromMenu(h, 4);
    // Card 2's curtain is still playing, so the click starts nothing and the panel stays open on
    // the main menu.
    ff::clickAt(h, cardX(2), cardY(2));
    EXPECT_EQ(currLevelName, LEV_MAINMENU);
    EXPECT_EQ(isLevelBySelectionMenu, 0);
    EXPECT_EQ(bgSelectionPanel.isMuncul, 1);
  });
  ff::inChild("nightmare card 3", [&] {
    arrUnlockCard_Nightmare[2] = MARK_CARD_UNLOCKED;
    arrResumeState_Nightmare[2] = 1;   // never played: its slot says played before it is read
    arrSublevel_Nightmare[2] = 2;
    openDirectly(h, MODE_NIGHTMARE, 0);
    ASSERT_EQ(cardOf(3)->currFrame, 0);
    // One frame more than the 34 the first test needed, so the curtain has finished opening before
    // the click.
    h.step(35);   // the curtain opens
    ff::clickAt(h, cardX(3), cardY(3));
    EXPECT_EQ(currGameMode, MODE_NIGHTMARE);
    // currCard counts from 0, so card 3 is index 2, while currLevel takes the card number 3.
    EXPECT_EQ(currCard, 2);
    EXPECT_EQ(currLevel, 3);
    EXPECT_EQ(currSublevel, 2);
    EXPECT_EQ(resumeState, 2);
    EXPECT_EQ(isLevelBySelectionMenu, 1);
    EXPECT_EQ(currLevelName, LEV_LOADING);
    EXPECT_EQ(bgSelectionPanel.image, 0);   // left with the menu's pictures
    // Allows up to 150 frames of loading, then checks that the battle level opened with the mode
    // and levels the card set.
    ASSERT_GE(h.runUntil([] { return currLevelName != LEV_LOADING; }, 150), 0);
    EXPECT_EQ(currLevelName, LEV_UTAMA);
    EXPECT_EQ(currGameMode, MODE_NIGHTMARE);
    EXPECT_EQ(currLevel, 3);
    EXPECT_EQ(currSublevel, 2);
  });
  ff::inChild("extra card 4", [&] {
    arrUnlockCard_Ext[3] = MARK_CARD_UNLOCKED;
    arrResumeState_Ext[3] = 2;
    openFromMenu(h, 2);
    ASSERT_EQ(btnSelectionPanel_List.count(), 10);
    // The cards are placed from the screen's middle: 680 is 168 + 512 and 384 is half of 768; card
    // 9 sits 274 px below card 4.
    EXPECT_FLOAT_EQ(cardOf(4)->x, 680 + 203);
    EXPECT_FLOAT_EQ(cardOf(4)->y, 384 + 50);
    EXPECT_FLOAT_EQ(cardOf(9)->y, 384 + 324);
    ff::clickAt(h, cardX(4), cardY(4));
    EXPECT_EQ(currGameMode, MODE_EXTRAGAMES);
    EXPECT_EQ(currModeExtra, MODE_EXTRA_4);
    EXPECT_EQ(currLevel, 2);
    EXPECT_EQ(currSublevel, 6);
    // The click also writes level 2 and sublevel 6 into card 4's stored slots, which the test
    // never set.
    EXPECT_EQ(arrLevel_Ext[3], 2);
    EXPECT_EQ(arrSublevel_Ext[3], 6);
    EXPECT_EQ(isLevelBySelectionMenu, 1);
    EXPECT_EQ(currLevelName, LEV_LOADING);
  });
}

TEST(SelectionPanel, TooltipsNameTheGameOrTheLevelACardStarts) {
  const struct {
    const char* name;
    int mode, game, card, sublevel, state;
    // For example, a stored nightmare card on level 3 reads "Level:3", while a finished one names
    // the next level, "Level:4".
    const char* text;   // "" none
  } cases[] = {
      {"extra 7", MODE_EXTRAGAMES, MODE_EXTRA_1, 7, 1, 2, "Surfboard Boar"},
      {"special 9", MODE_SPECIALGAMES, MODE_SPECIAL_1, 9, 1, 2, "Weapons from boars"},
      {"catapult", MODE_CATAPULT, 0, 2, 1, 2, ""},
      {"nightmare stored", MODE_NIGHTMARE, 0, 1, 3, 2, "Level:3"},
      {"nightmare finished", MODE_NIGHTMARE, 0, 1, 3, 3, "Level:4"},
      {"nightmare past its last level", MODE_NIGHTMARE, 0, 1, 5, 3, ""},
      {"boar mania finished", MODE_BOARMANIA, 0, 1, 1, 3, "Level: Medium"},
      {"boar mania past hard", MODE_BOARMANIA, 0, 1, 3, 3, ""},
      {"boar mania level out of range", MODE_BOARMANIA, 0, 1, 7, 2, ""},
  };
  Harness h;
  ff::toWideMenuReady(h);
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      const int i = c.card - 1;
      // Maps each mode to its slot arrays, so a case writes only the card slot of its own mode.
      const struct {
        int mode;
        int *unlock, *state, *sublevel;
      } slots[] = {
          {MODE_EXTRAGAMES, arrUnlockCard_Ext, arrResumeState_Ext, arrSublevel_Ext},
          {MODE_SPECIALGAMES, arrUnlockCard_Spc, arrResumeState_Spc, arrSublevel_Spc},
          {MODE_CATAPULT, arrUnlockCard_Catadef, arrResumeState_Catadef, arrSublevel_Catadef},
          {MODE_NIGHTMARE, arrUnlockCard_Nightmare, arrResumeState_Nightmare, arrSublevel_Nightmare},
          {MODE_BOARMANIA, arrUnlockCard_Boarman, arrResumeState_Boarman, arrSublevel_Boarman},
      };
      for (const auto& sl : slots) {
        if (sl.mode != c.mode) continue;
        sl.unlock[i] = MARK_CARD_UNLOCKED;
        sl.state[i] = c.state;
        sl.sublevel[i] = c.sublevel;
      }
      openDirectly(h, c.mode, c.game);
      // The pointer rests 5 px right of the card's test point, and the tooltip is placed relative
      // to it.
      const float px = cardX(c.card) + 5, py = cardY(c.card);
      ff::hoverAt(h, px, py);
      ASSERT_EQ(cardOf(c.card)->isHover, 1);
      const hl::DrawRecord* box = nullptr;
      const hl::DrawRecord* text = nullptr;
      // What is drawn over the board, once the menu under it is done.
      bool overBoard = false;
      // Only draws after the first draw of the board's middle background count, so a rectangle or
      // text from the menu underneath is ignored; the last rectangle and the last text win.
      for (const auto& d : hl::lastFlipped()) {
        if (d.kind == hl::Draw::Image && d.path.find("selectionpanel_bg_tengah") != std::string::npos) overBoard = true;
        if (!overBoard) continue;
        if (d.kind == hl::Draw::Rect) box = &d;
        if (d.kind == hl::Draw::Text) text = &d;
      }
      ASSERT_TRUE(overBoard);
      if (*c.text == '\0') {
        // When no tooltip is wanted there must be neither a text nor a box.
        EXPECT_FALSE(text) << text->text;
        EXPECT_FALSE(box);
        return;
      }
      ASSERT_TRUE(text && box);
      EXPECT_EQ(text->text, c.text);
      EXPECT_FLOAT_EQ(box->x, px + 17);
      EXPECT_FLOAT_EQ(box->y, py + 11);
      // The box starts 3 px left of the text and is 6 px wider than it, leaving 3 px of margin on
      // each side.
      EXPECT_FLOAT_EQ(box->w, static_cast<float>(gfxTextWidth(c.text) + 6));
      EXPECT_FLOAT_EQ(text->x, px + 20);
      EXPECT_FLOAT_EQ(text->y, py + 12);
      EXPECT_EQ(text->r, 0);
    });
  }
}

TEST(SelectionPanel, CloseUnloadsTheBoardAndGivesTheMenuItsMusic) {
  Harness h;
  ff::toWideMenuReady(h);
  modeHarvestUnlocked = MARK_MODE_HARVEST;
  openFromMenu(h, 5);
  ASSERT_NE(bgmPanel, 0);
  ASSERT_NE(imageSelectionPanelCard[0], 0);
  auto close = selectionPanel_BtnNavigasi_List.first();
  ASSERT_TRUE(close);
  // The flag is set before the close so the test can show that closing clears it.
  isLevelBySelectionMenu = 1;
  ff::clickAt(h, close->x, close->y);
  EXPECT_EQ(bgSelectionPanel.isMuncul, 0);
  EXPECT_EQ(bgSelectionPanel.isSelectionPanelAktif, 0);
  EXPECT_EQ(bgSelectionPanel.image, 0);
  EXPECT_EQ(bgSelectionPanel.gameMode, 0);
  for (int img : imageSelectionPanelCard) EXPECT_EQ(img, 0);
  EXPECT_EQ(imageBGCurrent, imageMenuUtamaBG);
  EXPECT_TRUE(btnSelectionPanel_List.empty());
  for (const std::string& slot : loadedAssetSlots()) EXPECT_EQ(slot.find("selectionpanel"), std::string::npos) << slot;
  EXPECT_EQ(bgmPanel, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));
  // The title counter and every menu entity are back at 0.
  EXPECT_FLOAT_EQ(gameTitle.counterLoad, 0);
  for (auto e : mainMenuEnt_List) EXPECT_EQ(e->state, 0) << e->tipe;
  EXPECT_EQ(isLevelBySelectionMenu, 0);
  // The menu takes the mouse again.
  auto harvest = ff::menuButton(5);
  ff::clickAt(h, harvest->x, harvest->y);
  // A second click on the harvest button restarts the title animation at 36, proving the menu
  // reacts to the mouse again.
  EXPECT_FLOAT_EQ(gameTitle.counterLoad, 36);
}

TEST(SelectionPanel, AFinishedLevelsReturnReopensItsPanelAtOnce) {
  Harness h;
  ff::toWideMenuReady(h);
  // Asks the menu to reopen a panel on its next update rather than running the title animation.
  setBackToSelectionPanel(1, 4);
  h.step();
  // The request is consumed in a single update: the flag is cleared and the nightmare board is
  // already open.
  EXPECT_EQ(isBackToSelectionPanel, 0);
  EXPECT_EQ(bgSelectionPanel.isMuncul, 1);
  EXPECT_EQ(bgSelectionPanel.gameMode, MODE_NIGHTMARE);
  // A title counter of -1 and menu entities in state 4 hold the menu in place under the board.
  EXPECT_FLOAT_EQ(gameTitle.counterLoad, -1);
  for (auto e : mainMenuEnt_List) EXPECT_EQ(e->state, 4) << e->tipe;
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmPanel);
  h.step();
  // Opening happens in the first update, but the card pictures are only drawn in the frame after
  // it.
  EXPECT_EQ(ff::drawsOf("selectionpanel_nightmare_button1.png").size(), 1u);
}
