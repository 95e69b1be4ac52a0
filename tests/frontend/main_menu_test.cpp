// The title and the main menu on the headless harness: the slide-in and the
// title animation, what the profile's unlocks enable and badge, the
// tooltips, and what each button's click starts.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "frontend/profile_menus.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "support/harness.h"
#include "support/temp_dir.h"

using ff::Harness;
using ff::menuButton;

namespace {

constexpr int kColumnKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 9, 10};
constexpr int kAllKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

}  // namespace

TEST(Title, TheColumnSlidesInThenTheTitleAnimatesAndItsStripGoes) {
  Harness h;
  // Writing a one-name list with "Bob" selected makes the first loading open a real profile rather
  // than start with no selected player.
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  // menuButton gives null when no button of that kind exists, so the pointers are checked before
  // any member is read.
  auto battle = menuButton(1), exitBtn = menuButton(10), garden = menuButton(14);
  ASSERT_TRUE(battle && exitBtn && garden);
  // The column hangs from the change-player button at (117, 130).
  EXPECT_FLOAT_EQ(battle->x_Tujuan, 106);
  EXPECT_FLOAT_EQ(battle->y, 200);
  EXPECT_FLOAT_EQ(exitBtn->y, 698);
  // Every column button starts 300 px left of its target x, and the change-player button is
  // shifted by the same 300 px; the picture boxes stay at their targets throughout.
  EXPECT_FLOAT_EQ(battle->x, 106 - 300);
  EXPECT_FLOAT_EQ(btnChangePlayer.x, 117 - 300);
  EXPECT_FLOAT_EQ(garden->x, garden->x_Tujuan);   // the boxes stand still

  // Five passes move battle from 106 - 300 = -194 to 56, which is 50 px a pass; title step 1 also
  // plays the movement sound on the second title channel.
  h.step(5);
  EXPECT_EQ(gameTitle.stepAnim, 1);
  EXPECT_FLOAT_EQ(battle->x, 106 - 50);
  EXPECT_EQ(sndChannelSound(gameTitle.sfxkanal2), soundCollector_movement);
  // The sixth pass snaps every column button and its badge position onto their targets and moves
  // the title to step 2.
  h.step(1);
  EXPECT_EQ(gameTitle.stepAnim, 2);
  for (int k : kColumnKinds) {
    auto b = menuButton(k);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(b->x, b->x_Tujuan) << k;
    EXPECT_FLOAT_EQ(b->xNewItemNotif, b->xNewItemNotif_Tujuan) << k;
  }
  EXPECT_FLOAT_EQ(btnChangePlayer.x, 117);
  // drawsOf matches the end of the picture's path in the last presented frame, so this finds the
  // one battle button drawn at its target x.
  auto drawn = ff::drawsOf("btnBattle.png");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].x, 106);

  // The handle is kept here because step 3 releases the title sound and sets the global to 0.
  const int titleSound = soundTitle_farrowfield;
  ASSERT_NE(titleSound, 0);
  EXPECT_NE(sndChannelSound(gameTitle.sfxkanal1), titleSound);
  // The first pass of step 2 shows frame 1 of the title strip and starts the title sound on the
  // first title channel.
  h.step(1);
  EXPECT_EQ(gameTitle.currFrame, 1);
  EXPECT_EQ(sndChannelSound(gameTitle.sfxkanal1), titleSound);
  // Forty-two more passes reach frame 43 while the loading strip is still held.
  h.step(42);
  EXPECT_EQ(gameTitle.currFrame, 43);
  EXPECT_NE(imageGameTitleLoading, 0);
  // One pass later the animation ends, releasing the strip and both title sounds and switching to
  // the still title at frame 0.
  h.step(1);
  EXPECT_EQ(gameTitle.stepAnim, 3);
  EXPECT_EQ(imageGameTitleLoading, 0);
  EXPECT_EQ(soundTitle_farrowfield, 0);
  EXPECT_EQ(soundCollector_movement, 0);
  EXPECT_EQ(gameTitle.image, imageGameTitle);
  EXPECT_EQ(gameTitle.currFrame, 0);
  // The title goes from step 3 to step 5 in a single pass.
  h.step(1);
  EXPECT_EQ(gameTitle.stepAnim, 5);
  // The still title is what shows from then on.
  EXPECT_EQ(ff::drawsOf("GameTitle.png").size(), 1u);
  EXPECT_TRUE(ff::drawsOf("GameTitleLoading.png").empty());
}

// Each case: what the profile holds, then the kinds that are enabled and the
// kinds that wear the new-item badge; every other kind is neither.
TEST(MainMenuButtons, UnlocksEnableAndBadgeTheirKinds) {
  // Each profile lambda sets marks on the fresh profile; the kinds are kept in sets so that
  // count(k) yields 0 or 1.
  const struct {
    const char* name;
    std::function<void()> profile;
    std::set<int> enabled, badged;
  } cases[] = {
      {"a new player", [] {}, {1, 9, 10, 20}, {}},
      {"every mode but the extra games",
       [] {
         modeSpecialGamesUnlocked = MARK_MODE_SPECIALGAMES;
         modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
         modeHarvestUnlocked = MARK_MODE_HARVEST;
         modeDefenseUnlocked = MARK_MODE_DEFENSE;
         modeCatadefUnlocked = MARK_MODE_CATADEF;
         modeBoarmanUnlocked = MARK_MODE_BOARMAN;
         modeUnlimitedUnlocked = MARK_MODE_UNLIMITED;
         arrUnlockCard_Ext[0] = MARK_CARD_UNLOCKED;   // a card alone opens no mode
       },
       {1, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20},
       {2}},
      {"a nightmare card not played yet",
       [] {
         modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
         arrUnlockCard_Nightmare[1] = MARK_CARD_UNLOCKED;
         // A resume state of 1 on an unlocked nightmare card badges kind 4; the next case, with
         // state 2, clears the badge.
         arrResumeState_Nightmare[1] = 1;
       },
       {1, 4, 9, 10, 20},
       {4}},
      {"the nightmare card played",
       [] {
         modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
         arrUnlockCard_Nightmare[1] = MARK_CARD_UNLOCKED;
         arrResumeState_Nightmare[1] = 2;
       },
       {1, 4, 9, 10, 20},
       {}},
      {"an extra game not played yet",
       [] {
         modeExtraGamesUnlocked = MARK_MODE_EXTRAGAMES;
         arrUnlockCard_Ext[9] = MARK_CARD_UNLOCKED;
         arrResumeState_Ext[9] = 1;
       },
       {1, 2, 9, 10, 20},
       {2}},
      {"the features, no pen owned",
       [] {
         featureBioBookUnlocked = MARK_FEATURE_BIOBOOK;
         featureDiaryBookUnlocked = MARK_FEATURE_DIARYBOOK;
         featureTrophyRoomUnlocked = MARK_FEATURE_TROPHYROOM;
         featureGardenUnlocked = MARK_FEATURE_GARDEN;
         featureShopUnlocked = MARK_FEATURE_SHOP;
         featureRanchUnlocked = MARK_FEATURE_RANCH;
       },
       {1, 9, 10, 20, 11, 12, 13, 14, 15},
       {}},
      {"the henhouse owned",
       [] {
         featureRanchUnlocked = MARK_FEATURE_RANCH;
         // A bought henhouse enables kind 16 only when the ranch feature is also unlocked; the
         // last case owns a pen without the ranch and enables nothing extra.
         arrHenhouseUnlock[0] = MARK_BOUGHT;
       },
       {1, 9, 10, 20, 16},
       {}},
      {"a pen owned without the ranch", [] { arrCowhouseUnlock[0] = MARK_BOUGHT; }, {1, 9, 10, 20}, {}},
  };
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  h.step(6);   // the column in place
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      // The mark changes reach the buttons only through the reload of the menu's pictures, and the
      // step that follows presents a frame for the draw checks.
      c.profile();
      ImageKontrolMainMenu(AssetAction::Load);
      h.step();
      for (int k : kAllKinds) {
        auto b = menuButton(k);
        ASSERT_TRUE(b) << k;
        // Any kind missing from the enabled set must be disabled, and any kind missing from the
        // badged set must carry no badge.
        EXPECT_EQ(b->isDisable, c.enabled.count(k) ? 0 : 1) << "kind " << k;
        EXPECT_EQ(b->isDrawNewItemNotif, c.badged.count(k) ? 1 : 0) << "kind " << k;
      }
      // Drawn so: a disabled column button on its third cell, a box on its
      // first strip, and one badge per badged kind.
      auto nightmare = ff::drawsOf("btnNightmare.png");
      ASSERT_EQ(nightmare.size(), 1u);
      // The nightmare button is drawn on frame 2 exactly when kind 4 is disabled.
      EXPECT_EQ(nightmare[0].frame == 2, c.enabled.count(4) == 0);
      // The garden box (kind 14) is drawn from strip 2 when it is enabled and from strip 1
      // otherwise; each count is 0 or 1.
      EXPECT_EQ(ff::drawsOf("animBox5_2.png").size(), c.enabled.count(14));
      EXPECT_EQ(ff::drawsOf("animBox5_1.png").size(), 1 - c.enabled.count(14));
      EXPECT_EQ(ff::drawsOf("newItem_notif.png").size(), c.badged.size());
    });
  }
}

TEST(MainMenuButtons, TheBattlePictureFollowsTheStoryAndOnlyOneStaysLoaded) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  h.step(6);
  auto battle = menuButton(1);
  ASSERT_TRUE(battle);
  EXPECT_NE(imageBtnBattle, 0);
  EXPECT_EQ(imageBtnBattleMore, 0);
  EXPECT_EQ(battle->image, imageBtnBattle);

  // With the mark set, the reload releases the plain battle picture, loads the "more" picture and
  // points the button at it, so only one of the two is ever held.
  moreBattleUnlocked = MARK_MORE_BATTLE;
  ImageKontrolMainMenu(AssetAction::Load);
  EXPECT_EQ(imageBtnBattle, 0);
  ASSERT_NE(imageBtnBattleMore, 0);
  EXPECT_EQ(battle->image, imageBtnBattleMore);
  h.step();
  EXPECT_EQ(ff::drawsOf("btnBattleMore.png").size(), 1u);
  EXPECT_TRUE(ff::drawsOf("btnBattle.png").empty());

  // Clearing the mark and reloading swaps the pictures back.
  moreBattleUnlocked = 0;
  ImageKontrolMainMenu(AssetAction::Load);
  EXPECT_NE(imageBtnBattle, 0);
  EXPECT_EQ(imageBtnBattleMore, 0);
  EXPECT_EQ(battle->image, imageBtnBattle);
}

// A return that names no mode with a panel must leave the menu at rest,
// with its music, rather than wait on a panel.
TEST(MainMenu, ARequestedSelectionPanelThatCannotShowLeavesTheMenuAtRest) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  ff::toMenuReady(h);
  sndStopChannel(bgmChannel);   // the return to the menu holds the music back for the panel
  // State 4 on every menu entity is the state a battle click leaves them in; the step must bring
  // them all back to 0.
  changeStateAllMainMenuEnt(4);
  setBackToSelectionPanel(1, 1);
  h.step();
  EXPECT_EQ(isBackToSelectionPanel, 0);
  EXPECT_EQ(bgSelectionPanel.isMuncul, 0);
  EXPECT_EQ(gameTitle.counterLoad, 0);
  for (auto e : mainMenuEnt_List) EXPECT_EQ(e->state, 0) << e->tipe;
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
}

TEST(MainMenu, ExitTakesNoClickBeforeTheMenuIsReadyThenLeavesWithoutSaving) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  auto exitBtn = menuButton(10);
  ASSERT_TRUE(exitBtn);
  h.step(6);   // the column in place
  // A press every other frame until step 3; the frame whose title update
  // turns 3 into 5 already takes the mouse.
  while (gameTitle.stepAnim < 3) {
    ff::clickAt(h, exitBtn->x, exitBtn->y);
    EXPECT_EQ(quitRequested, 0) << "title step " << gameTitle.stepAnim;
  }
  // When the loop ends at step 3, one more pass brings the title to step 5.
  if (gameTitle.stepAnim == 3) h.step();
  ASSERT_EQ(gameTitle.stepAnim, 5);
  // The files under the save path are recorded before the exit click so that any write made by
  // leaving can be detected.
  const auto saves = ff::filesUnder(h.savePath());
  ff::clickAt(h, exitBtn->x, exitBtn->y);
  EXPECT_EQ(quitRequested, 1);
  // Once quit is requested, the next step reports false instead of running a frame.
  EXPECT_FALSE(h.step());
  EXPECT_EQ(h.shutdown(), 0);
  EXPECT_EQ(hl::printed().back(), "NOT KILLED");
  EXPECT_EQ(ff::filesUnder(h.savePath()), saves) << "leaving the menu wrote a save";
}

TEST(MainMenu, BattleRunsTheTitleAnimationThenStartsTheStory) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  ff::toMenuReady(h);
  auto battle = menuButton(1);
  ASSERT_TRUE(battle);
  const size_t printedBefore = hl::printed().size();
  ff::clickAt(h, battle->x, battle->y);
  // clickAt runs two frames and the press lands in the first, so the click is taken by the frame
  // before the current one.
  const int k = hl::frame() - 1;   // the frame that took the click
  EXPECT_FLOAT_EQ(gameTitle.counterLoad, 36);
  EXPECT_EQ(currGameMode, MODE_BATTLE);
  EXPECT_EQ(sndChannelSound(sfxChannelCommon), soundButton1);
  EXPECT_EQ(sndChannelSound(gameTitle.sfxkanal1), soundBossMenuRoar);
  EXPECT_EQ(sndChannelSound(gameTitle.sfxkanal2), soundPigsMenuRoar);
  for (auto e : mainMenuEnt_List) EXPECT_EQ(e->state, 4) << e->tipe;
  for (auto e : mainMenuEnt_List)
    if (e->tipe == 398) {
      EXPECT_EQ(e->image, imageAnimBoss_Act_1);
    }
  // Only "BATTLE" lines printed after the click are counted, so output from start-up cannot change
  // the count.
  auto battleLines = [&] {
    int n = 0;
    for (size_t i = printedBefore; i < hl::printed().size(); ++i) n += hl::printed()[i] == "BATTLE";
    return n;
  };
  EXPECT_EQ(battleLines(), 1);

  // A second click during the animation does nothing.
  h.step(k + 9 - hl::frame());
  ff::clickAt(h, battle->x, battle->y);
  EXPECT_EQ(hl::frame() - 1, k + 10);
  EXPECT_FLOAT_EQ(gameTitle.counterLoad, 26);
  EXPECT_EQ(battleLines(), 1);

  // At the end of frame k + 35 the counter stands at 1 and the menu is still the scene; the next
  // pass brings it to 0 and enters the loading screen.
  h.step(k + 36 - hl::frame());   // up to the end of frame k + 35
  EXPECT_EQ(currLevelName, LEV_MAINMENU);
  h.step();
  EXPECT_EQ(currLevelName, LEV_LOADING);
  ASSERT_GE(h.runUntil([] { return currLevelName != LEV_LOADING; }, 120), 0);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  // A counterLoading of 101 is where a finished loading screen is left once it has shown its
  // target.
  EXPECT_EQ(bgLoadingScreen.counterLoading, 101);
  EXPECT_EQ(currGameMode, MODE_BATTLE);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(currSublevel, 1);
}

TEST(MainMenu, TheBattleButtonAfterTheStoryStartsMoreBattles) {
  const struct {
    int more, conti;
    int mode;
    const char* line;
  } cases[] = {
      {0, 0, MODE_BATTLE, "BATTLE"},
      {MARK_MORE_BATTLE, MODE_MORE_BATTLE_1, MODE_MORE_BATTLE, "CON 1"},
      {MARK_MORE_BATTLE, MODE_MORE_BATTLE_2, MODE_MORE_BATTLE, "CON 2"},
  };
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  ff::toMenuReady(h);
  for (const auto& c : cases) {
    ff::inChild(c.line, [&] {
      // The continuation number chooses the mode and the printed line ("CON 1" or "CON 2"); the
      // resume state in story slot 0 is copied into resumeState.
      moreBattleUnlocked = c.more;
      currMoreBattle = c.conti;
      arrResumeState_Mode[0] = 2;
      ImageKontrolMainMenu(AssetAction::Load);
      auto battle = menuButton(1);
      ff::clickAt(h, battle->x, battle->y);
      EXPECT_EQ(currGameMode, c.mode);
      EXPECT_EQ(resumeState, 2);
      EXPECT_EQ(hl::printed().back(), c.line);
    });
  }
}

// What a click on a button that opens no battle leaves behind.
TEST(MainMenu, ASideModeWithoutItsPanelAndThePlacesLeaveTheMenuAtRestOrGoToTheGarden) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  ff::toMenuReady(h);
  ff::inChild("nightmare without its board's pictures", [&] {
    modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
    ImageKontrolMainMenu(AssetAction::Load);
    auto b = menuButton(4);
    ff::clickAt(h, b->x, b->y);
    EXPECT_FLOAT_EQ(gameTitle.counterLoad, 36);
    // The panel's picture is cleared while the counter is still running, so the panel cannot show
    // when the counter reaches 0.
    bgSelectionPanel.image = 0;   // as when its middle picture could not be loaded
    // Thirty-six passes run the counter down from 36 to 0.
    h.step(36);
    EXPECT_EQ(currLevelName, LEV_MAINMENU);
    EXPECT_EQ(bgSelectionPanel.isMuncul, 0);
    EXPECT_FLOAT_EQ(gameTitle.counterLoad, 0);
    for (auto e : mainMenuEnt_List) EXPECT_EQ(e->state, 0) << e->tipe;
    EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
    EXPECT_TRUE(sndChannelPlaying(bgmChannel));
    // ... and takes the next click.
    ff::clickAt(h, b->x, b->y);
    EXPECT_FLOAT_EQ(gameTitle.counterLoad, 36);
  });
  for (bool owned : {false, true}) {
    ff::inChild(owned ? "garden owned" : "garden not owned", [&] {
      featureGardenUnlocked = MARK_FEATURE_GARDEN;
      arrGardenUnlock[0] = owned ? MARK_BOUGHT : 0;
      ImageKontrolMainMenu(AssetAction::Load);
      auto b = menuButton(14);
      // The mode is set to battle first so that the click's reset to MODE_NONE can be seen.
      currGameMode = MODE_BATTLE;
      ff::clickAt(h, b->x, b->y);
      EXPECT_EQ(currGameMode, MODE_NONE);
      // A garden that is unlocked but not bought clears the mode and leaves the menu where it was.
      if (!owned) {
        EXPECT_EQ(currLevelName, LEV_MAINMENU);
        EXPECT_FLOAT_EQ(gameTitle.counterLoad, 0);
        return;
      }
      EXPECT_EQ(currLevelName, LEV_LOADING);
      EXPECT_EQ(gameTitle.levelSelected, LEV_GARDEN);
      ASSERT_GE(h.runUntil([] { return currLevelName != LEV_LOADING; }, 120), 0);
      EXPECT_EQ(currLevelName, LEV_GARDEN);
    });
  }
}

// The battle button's tooltip from the story slot (level, state, the last
// mode played) and the unlimited one's from its slot.
TEST(MainMenu, TooltipsNameTheNextLevel) {
  // Worked cases: state 2 at level 1.3 names 1.3 and state 3 names 1.4; a finished 1.4 after a
  // battle names Extra Games 1, and after that extra game it names 1.5; a finished 1.10 goes
  // through Extra Games 2 to 2.1; a finished story keeps 5.10; unlimited 12 names 13 when finished
  // and 12 when not.
  const struct {
    int tipe, season, level, state, lastMode, lastExtra;
    bool storyDone;
    const char* text;
  } cases[] = {
      {1, 1, 3, 2, MODE_BATTLE, 0, false, "Level:1.3"},
      {1, 1, 3, 3, MODE_BATTLE, 0, false, "Level:1.4"},
      {1, 1, 4, 3, MODE_BATTLE, 0, false, "Extra Games 1"},
      {1, 1, 4, 3, MODE_EXTRAGAMES, MODE_EXTRA_1, false, "Level:1.5"},
      {1, 1, 10, 3, MODE_BATTLE, 0, false, "Extra Games 2"},
      {1, 1, 10, 3, MODE_EXTRAGAMES, MODE_EXTRA_2, false, "Level:2.1"},
      {1, 2, 6, 2, MODE_EXTRAGAMES, MODE_EXTRA_4, false, "Extra Games 4"},
      {1, 5, 10, 3, 0, 0, true, "Level:5.10"},
      {19, 1, 12, 3, 0, 0, false, "Unlimited 13"},
      {19, 1, 12, 2, 0, 0, false, "Unlimited 12"},
  };
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  ff::toMenuReady(h);
  for (const auto& c : cases) {
    ff::inChild(c.text, [&] {
      // Kind 19 reads slot 6 and the battle button reads slot 0.
      const int slot = c.tipe == 19 ? 6 : 0;
      arrLevel_Mode[slot] = c.season;
      arrSublevel_Mode[slot] = c.level;
      arrResumeLevelName_Mode[slot] = LEV_UTAMA;
      arrResumeState_Mode[slot] = c.state;
      lastGameMode = c.lastMode;
      lastModeExtra = c.lastExtra;
      moreBattleUnlocked = c.storyDone ? MARK_MORE_BATTLE : 0;
      modeUnlimitedUnlocked = MARK_MODE_UNLIMITED;
      ImageKontrolMainMenu(AssetAction::Load);
      auto b = menuButton(c.tipe);
      // The pointer is placed 3 px right of and 2 px below the button's position.
      const float px = b->x + 3, py = b->y + 2;
      ff::hoverAt(h, px, py);
      EXPECT_EQ(sndChannelSound(sfxChannelCommon), soundRollover1);
      const hl::DrawRecord* box = nullptr;
      const hl::DrawRecord* text = nullptr;
      for (const auto& d : hl::lastFlipped()) {
        // The last rectangle drawn in the frame is taken as the tooltip box.
        if (d.kind == hl::Draw::Rect) box = &d;
        if (d.kind == hl::Draw::Text && d.text == c.text) text = &d;
      }
      ASSERT_TRUE(text) << "no tooltip text";
      ASSERT_TRUE(box);
      // The white box sits at the pointer plus (17, 11) and is 6 px wider than the text; the black
      // text starts 3 px inside it, at the pointer plus 20.
      EXPECT_FLOAT_EQ(box->x, px + 17);
      EXPECT_FLOAT_EQ(box->y, py + 11);
      EXPECT_FLOAT_EQ(box->w, static_cast<float>(gfxTextWidth(c.text) + 6));
      EXPECT_EQ(box->r, 255);
      EXPECT_FLOAT_EQ(text->x, px + 20);
      EXPECT_EQ(text->r, 0);
    });
  }
}

// A picture box under the pointer shows its label over it; the pointer gone,
// the label goes.
TEST(MainMenu, AHoveredBoxShowsItsLabel) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  ff::toMenuReady(h);
  featureShopUnlocked = MARK_FEATURE_SHOP;
  ImageKontrolMainMenu(AssetAction::Load);
  auto shop = menuButton(15);
  ASSERT_EQ(shop->isDisable, 0);
  ff::hoverAt(h, shop->x, shop->y);
  ASSERT_TRUE(h.step());   // the label is drawn from the frame after the pointer came
  auto labels = ff::drawsOf("btnBawahText.png");
  ASSERT_EQ(labels.size(), 1u) << "the shop box's label";
  // The label's frame is the kind minus 11, so the shop (kind 15) uses frame 4, drawn 60 px above
  // the box.
  EXPECT_EQ(labels[0].frame, 15 - 11);
  EXPECT_FLOAT_EQ(labels[0].x, shop->x);
  EXPECT_FLOAT_EQ(labels[0].y, shop->y - 60.0f);
  ff::hoverAt(h, 900, 300);
  ASSERT_TRUE(h.step());
  EXPECT_TRUE(ff::drawsOf("btnBawahText.png").empty());
}
