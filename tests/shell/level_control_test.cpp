// Level control on the headless backend: the level table walked through the
// statistics panel's next-level action and the loading screen, the unlocks
// it prints and stores, restarts, the return to the main menu and the
// pictures each scene keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/panels/cutscene.h"
#include "battle/panels/pause_panel.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/progress_slots.h"
#include "platform/headless/headless.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_control.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Starts the game and waits up to 200 steps for the main menu, past the first loading screen. It
// then creates and opens a single profile so the tests have stored progress to write unlocks into.
// An ASSERT inside this void helper returns only from the helper, not from the calling test.
void toMainMenuWithProfile(Harness& h) {
  h.startup();
  // The check reads a negative result from runUntil as the condition never being met within the
  // step limit.
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_MAINMENU && isFirstLoadingScreen == 0; }, 200), 0);
  currProfileName = "Tester";
  arrProfileName[0] = "Tester";
  currProfileNo = 1;
  totalProfile = 1;
  saveProfileList();
  openProfile();
}

// Runs the loading screen until it hands over.
void finishLoading(Harness& h) {
  // The scene that follows is left to the caller to check; here the loading screen must only leave
  // within 120 steps.
  ASSERT_GE(h.runUntil([] { return currLevelName != LEV_LOADING; }, 120), 0);
}

// Only unlock lines are compared, so other printed output never breaks a case.
bool isUnlockLine(const std::string& l) {
  static const std::set<std::string> kLines = {
      "FITUR_SHOP_UNLOCKED", "FITUR_BIOBOOK_UNLOCKED", "FITUR_GARDEN_UNLOCKED", "FITUR_DIARYBOOK_UNLOCKED",
      "MODE_SPECIALGAMES_UNLOCKED", "MODE_SPECIAL_1-5_UNLOCKED", "MODE_EXTRAGAMES_UNLOCKED",
      "HENHOUSE_UNLOCKED", "SHEEPFOLD_UNLOCKED", "MODE_SPECIAL_6_UNLOCKED", "MODE_SPECIAL_7_UNLOCKED",
      "COWHOUSE_UNLOCKED", "MODE_SPECIAL_8_UNLOCKED", "MODE_SPECIAL_9_UNLOCKED", "PETI_HARTA",
      "MODE_SPECIAL_10_UNLOCKED", "PADI_&_RUMPUT_UNLOCKED", "FITUR_TROPHYROOM_UNLOCKED",
      "FITUR_GOLDORE_UNLOCKED"};
  // Besides the fixed names, any line starting with MODE_EXTRA_ and containing _UNLOCKED counts,
  // such as MODE_EXTRA_4_UNLOCKED. rfind with position 0 only matches at the start, so it works as
  // a prefix test.
  return kLines.count(l) || (l.rfind("MODE_EXTRA_", 0) == 0 && l.find("_UNLOCKED") != std::string::npos);
}

// Keeps the printed order, so a case's expected list must match both which unlocks were printed
// and their sequence.
std::vector<std::string> unlockLinesSince(size_t from) {
  std::vector<std::string> out;
  const auto& p = hl::printed();
  for (size_t i = from; i < p.size(); ++i)
    if (isUnlockLine(p[i])) out.push_back(p[i]);
  return out;
}

// One row of the level table. The first five values set currGameMode, currModeExtra, currLevel,
// currSublevel and isLevelBySelectionMenu before Next is pressed. The rest are what the game must
// show after the loading screen.
struct TableCase {
  int mode, extra, season, level, bySelection;
  int scene;                   // where the loading screen hands over
  int nextMode, nextExtra;     // checked in a battle only (the menu resets the mode)
  int nextSeason, nextLevel;
  std::vector<std::string> lines;
  int* field;                  // a stored value the win sets, or null
  int fieldValue;
};

}  // namespace

// Every case shares one profile and runs in order, so unlocks stored by earlier rows are already
// present for later ones. Rows that lead into an extra game and rows that win it come in pairs.
// For example, battle 1-4 enters extra game 1 at 1-4, and winning that extra game moves on to
// battle 1-5, prints MODE_EXTRA_1_UNLOCKED and marks the first extra card.
TEST(LevelTable, NextButtonWalksTheTableAndGrantsItsUnlocks) {
  Harness h;
  toMainMenuWithProfile(h);
  // The mark an unlocked card slot holds; rows that open a card expect it in that card's slot.
  const int W = MARK_CARD_UNLOCKED;
  const std::vector<TableCase> cases = {
      {MODE_BATTLE, 0, 1, 1, 0, LEV_UTAMA, MODE_BATTLE, 0, 1, 2, {}, &arrUnlockWeapon[0], unlockMarkOfCode(511)},
      {MODE_BATTLE, 0, 1, 4, 0, LEV_UTAMA, MODE_EXTRAGAMES, MODE_EXTRA_1, 1, 4, {}, &arrUnlockWeapon[2],
       unlockMarkOfCode(551)},
      {MODE_EXTRAGAMES, MODE_EXTRA_1, 1, 4, 0, LEV_UTAMA, MODE_BATTLE, 0, 1, 5, {"MODE_EXTRA_1_UNLOCKED"},
       &arrUnlockCard_Ext[0], W},
      {MODE_BATTLE, 0, 1, 9, 0, LEV_UTAMA, MODE_BATTLE, 0, 1, 10, {"FITUR_SHOP_UNLOCKED"}, &featureShopUnlocked,
       MARK_FEATURE_SHOP},
      {MODE_BATTLE, 0, 1, 10, 0, LEV_UTAMA, MODE_EXTRAGAMES, MODE_EXTRA_2, 1, 10, {}, &arrUnlockWeapon[5],
       unlockMarkOfCode(561)},
      {MODE_BATTLE, 0, 2, 5, 0, LEV_UTAMA, MODE_BATTLE, 0, 2, 6, {"FITUR_GARDEN_UNLOCKED"}, &arrGardenUnlock[0],
       MARK_BOUGHT},
      {MODE_EXTRAGAMES, MODE_EXTRA_4, 2, 6, 0, LEV_UTAMA, MODE_BATTLE, 0, 2, 7,
       {"MODE_EXTRA_4_UNLOCKED", "FITUR_TROPHYROOM_UNLOCKED"}, &featureTrophyRoomUnlocked, MARK_FEATURE_TROPHYROOM},
      {MODE_BATTLE, 0, 3, 2, 0, LEV_UTAMA, MODE_BATTLE, 0, 3, 3,
       {"MODE_SPECIALGAMES_UNLOCKED", "MODE_SPECIAL_1-5_UNLOCKED"}, &arrUnlockCard_Spc[4], W},
      {MODE_BATTLE, 0, 4, 2, 0, LEV_UTAMA, MODE_BATTLE, 0, 4, 3, {"SHEEPFOLD_UNLOCKED", "MODE_SPECIAL_6_UNLOCKED"},
       &arrSheepfoldUnlock[0], MARK_BOUGHT},
      {MODE_EXTRAGAMES, MODE_EXTRA_8, 4, 3, 0, LEV_UTAMA, MODE_BATTLE, 0, 4, 4,
       {"PETI_HARTA", "MODE_EXTRA_8_UNLOCKED"}, &arrUnlockCard_Ext[7], W},
      {MODE_BATTLE, 0, 4, 9, 0, LEV_UTAMA, MODE_BATTLE, 0, 4, 10, {"PETI_HARTA"}, nullptr, 0},
      {MODE_BATTLE, 0, 4, 10, 0, LEV_UTAMA, MODE_EXTRAGAMES, MODE_EXTRA_9, 4, 10,
       {"PETI_HARTA", "MODE_SPECIAL_10_UNLOCKED", "PADI_&_RUMPUT_UNLOCKED"}, &arrUnlockPlant[17],
       unlockMarkOfCode(404)},
      {MODE_EXTRAGAMES, MODE_EXTRA_9, 4, 10, 0, LEV_UTAMA, MODE_BATTLE, 0, 5, 1,
       {"MODE_EXTRA_9_UNLOCKED", "FITUR_GOLDORE_UNLOCKED"}, &featureGoldOreUnlocked, MARK_FEATURE_GOLDORE},
      {MODE_BATTLE, 0, 5, 4, 0, LEV_UTAMA, MODE_EXTRAGAMES, MODE_EXTRA_10, 5, 4, {}, nullptr, 0},
      {MODE_EXTRAGAMES, MODE_EXTRA_10, 5, 4, 0, LEV_UTAMA, MODE_BATTLE, 0, 5, 5, {"MODE_EXTRA_10_UNLOCKED"},
       &arrUnlockCard_Ext[9], W},
      {MODE_BATTLE, 0, 5, 9, 0, LEV_UTAMA, MODE_BATTLE, 0, 5, 10, {}, nullptr, 0},
      // 5-10 completes the story: back to the menu at 1-1, more battle open.
      {MODE_BATTLE, 0, 5, 10, 0, LEV_MAINMENU, 0, 0, 1, 1, {}, &moreBattleUnlocked, MARK_MORE_BATTLE},
      {MODE_MORE_BATTLE, 0, 2, 10, 0, LEV_UTAMA, MODE_MORE_BATTLE, 0, 3, 1, {}, nullptr, 0},
      {MODE_NIGHTMARE, 0, 1, 3, 0, LEV_UTAMA, MODE_NIGHTMARE, 0, 1, 4, {}, nullptr, 0},
      // A card's last level completes it and opens the next card.
      {MODE_NIGHTMARE, 0, 1, 5, 0, LEV_MAINMENU, 0, 0, 1, 1, {}, &arrUnlockCard_Nightmare[1], W},
      {MODE_DEFENSE, 4, 5, 5, 0, LEV_MAINMENU, 0, 0, 1, 1, {}, &modeCatadefUnlocked, MARK_MODE_CATADEF},
      // Catapult and boar mania completed on an earlier card move to the next one.
      {MODE_CATAPULT, 0, 1, 1, 0, LEV_MAINMENU, 0, 0, 2, 1, {}, &arrUnlockCard_Catadef[1], W},
      {MODE_BOARMANIA, 0, 1, 2, 0, LEV_UTAMA, MODE_BOARMANIA, 0, 1, 3, {}, nullptr, 0},
      {MODE_BOARMANIA, 0, 2, 3, 0, LEV_MAINMENU, 0, 0, 3, 1, {}, nullptr, 0},
      {MODE_UNLIMITED, 0, 1, 11, 0, LEV_UTAMA, MODE_UNLIMITED, 0, 1, 12, {}, nullptr, 0},
      // A card's extra game keeps its place, completes and grants no story card.
      {MODE_EXTRAGAMES, MODE_EXTRA_3, 1, 1, 1, LEV_MAINMENU, 0, 0, 1, 1, {}, &backToSelectionPanelKind, 2},
  };
  modeDefenseUnlocked = MARK_MODE_DEFENSE;   // the chain's next locked mode is catapult defence
  for (const auto& c : cases) {
    // Tags each failure with mode, extra and position, so a failing row can be found in the table.
    std::string name = std::to_string(c.mode) + " " + std::to_string(c.extra) + " " +
                       std::to_string(c.season) + "-" + std::to_string(c.level);
    // Every value the next-level path reads is set afresh for each case. The previous case's
    // loading screen left a different scene and position behind.
    currLevelName = LEV_UTAMA;
    currGameMode = c.mode;
    currModeExtra = c.extra;
    currLevel = c.season;
    currSublevel = c.level;
    isLevelBySelectionMenu = c.bySelection;
    resumeLevelName = LEV_UTAMA;
    // State 2 is the entered state, which a battle handed over to must still hold after loading.
    resumeState = 2;
    gameTitle.levelSelected = 0;
    // Marks where the printed log stands, so only this case's lines are compared.
    size_t from = hl::printed().size();
    goToNextLevel();
    finishLoading(h);
    EXPECT_EQ(currLevelName, c.scene) << name;
    EXPECT_EQ(currLevel, c.nextSeason) << name;
    EXPECT_EQ(currSublevel, c.nextLevel) << name;
    // Mode is only checked when a battle follows, since a return to the menu resets it.
    if (c.scene == LEV_UTAMA) {
      EXPECT_EQ(currGameMode, c.nextMode) << name;
      // The extra game number is checked only when an extra game is left or entered; plain battle
      // rows leave it unchecked.
      if (c.nextMode == MODE_EXTRAGAMES || c.nextExtra != 0 || c.mode == MODE_EXTRAGAMES) {
        EXPECT_EQ(currModeExtra, c.nextExtra) << name;
      }
      EXPECT_EQ(resumeState, 2) << name;   // entered
    }
    EXPECT_EQ(unlockLinesSince(from), c.lines) << name;
    if (c.field) {
      EXPECT_EQ(*c.field, c.fieldValue) << name;
    }
    // No row may leave the in-game panel open or the game paused after the handover.
    EXPECT_EQ(bgPanelInGame.isMuncul, 0) << name;
    EXPECT_EQ(isPaused, 0) << name;
  }
  // Across every row, no runtime handle was released twice.
  EXPECT_EQ(rtDoubleReleases(), 0);
}

// Winning extra game 2 at 1-10, the end of the first season, goes to the main menu instead of a
// battle. The profile's stored resume state then makes the battle button start season 2 at 2-1.
TEST(LevelTable, ExtraTwoOnTheStoryRoadGoesHomeAndTheNextStartIsTwoOne) {
  Harness h;
  toMainMenuWithProfile(h);
  currLevelName = LEV_UTAMA;
  currGameMode = MODE_EXTRAGAMES;
  currModeExtra = MODE_EXTRA_2;
  currLevel = 1;
  currSublevel = 10;
  resumeLevelName = LEV_UTAMA;
  resumeState = 2;
  gameTitle.levelSelected = 0;
  goToNextLevel();
  finishLoading(h);
  ASSERT_EQ(currLevelName, LEV_MAINMENU);
  EXPECT_EQ(arrUnlockCard_Ext[1], MARK_CARD_UNLOCKED);
  // The profile holds the won extra game; the battle button continues the story.
  EXPECT_EQ(arrResumeState_Mode[0], 3);
  EXPECT_EQ(lastGameMode, MODE_EXTRAGAMES);
  // Does what the battle button does: restores the stored mode, extra and resume state, then
  // requests the battle scene through the loading screen.
  currGameMode = lastGameMode;
  currModeExtra = lastModeExtra;
  resumeState = arrResumeState_Mode[0];
  goToLoadingScreen(1, currLevelName);
  finishLoading(h);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(currGameMode, MODE_BATTLE);
  EXPECT_EQ(currLevel, 2);
  EXPECT_EQ(currSublevel, 1);
}

// Runs battle, menu, battle, menu. Live image and sound counts and the loaded asset slots are
// taken after the first round trip, and the second round trip must return to exactly those values.
// Each scene change therefore releases what it loaded, and anything loaded only once on the first
// trip is not counted.
TEST(LevelControl, BattleRoundTripsKeepOnlyTheNextScenesPicturesAndLeakNothing) {
  Harness h;
  toMainMenuWithProfile(h);
  auto toBattle = [&] {
    currGameMode = MODE_BATTLE;
    resumeLevelName = LEV_UTAMA;
    resumeState = 1;
    currLevel = currSublevel = 1;
    gameTitle.levelSelected = 0;
    goToLoadingScreen(1, currLevelName);
    finishLoading(h);
  };
  auto toMenu = [&] {
    gameTitle.levelSelected = LEV_MAINMENU;
    goToLoadingScreen(2, currLevelName);
    finishLoading(h);
  };
  toBattle();
  ASSERT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(cutScene.tipeCutScene, "INTRO");
  EXPECT_EQ(loadingListLoaded('A'), 0);   // the menu's pictures went
  // The menu's music handle is released on entering the battle.
  EXPECT_EQ(bgmMain, 0);
  EXPECT_NE(imageBGDefault, 0);
  EXPECT_EQ(imageBGCurrent, imageBGDefault);
  toMenu();
  ASSERT_EQ(currLevelName, LEV_MAINMENU);
  EXPECT_EQ(currGameMode, MODE_NONE);
  // Back in the menu, its whole 'A' loading list is loaded again.
  EXPECT_EQ(loadingListLoaded('A'), loadingListSize('A'));
  EXPECT_EQ(imageBGDefault, 0);   // the field's pictures went
  EXPECT_EQ(imageBGLeft, 0);
  // The menu music is playing again on the music channel.
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  int images = rtLiveHandles(RT_IMAGE), sounds = rtLiveHandles(RT_SOUND);
  auto slots = loadedAssetSlots();
  toBattle();
  toMenu();
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), images);
  EXPECT_EQ(rtLiveHandles(RT_SOUND), sounds);
  EXPECT_EQ(loadedAssetSlots(), slots);
  EXPECT_EQ(rtDoubleReleases(), 0);
}

// A nightmare battle at 1-1 first shows the OTHER cutscene. The test then clears it, opens the
// pause panel, raises the restart flags and takes one step. That step alone must restart the same
// level, close the panel, unpause, refill the pause counter, clear the load flags and show the
// banner again, with no change in live images.
TEST(LevelControl, RestartClosesThePanelsAndShowsTheSameBanner) {
  Harness h;
  toMainMenuWithProfile(h);
  currGameMode = MODE_NIGHTMARE;
  currModeExtra = 0;
  currLevel = currSublevel = 1;
  resumeLevelName = LEV_UTAMA;
  resumeState = 2;
  gameTitle.levelSelected = 0;
  goToLoadingScreen(1, currLevelName);
  finishLoading(h);
  ASSERT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(cutScene.tipeCutScene, "OTHER");
  int images = rtLiveHandles(RT_IMAGE);
  // Cleared so that its return proves the restart set it again.
  cutScene.tipeCutScene.clear();
  bgPanelInGame.kontrolPanel(1);
  // Zeroed so that finding it back at counterPauseTime proves the restart reset it.
  bgPanelInGame.counterPause = 0;
  isLoadLevel = 1;
  isRestartLevel = 1;
  // A single step must do all of it; the restart does not go through a loading screen here.
  h.step();
  EXPECT_EQ(isRestartLevel, 0);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(currSublevel, 1);
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
  EXPECT_EQ(bgPanelInGame.counterPause, bgPanelInGame.counterPauseTime);
  EXPECT_EQ(isLoadLevel, 0);
  EXPECT_EQ(arrIsLoadLevel_Nightmare[0], 0);
  EXPECT_EQ(cutScene.tipeCutScene, "OTHER");
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), images);
}

// Stored positions can be out of range or name an unknown mode or extra game. boundLevelPosition
// must pull each back to a playable position before any table is indexed. Every case shown ends at
// 1-1. An unknown extra code becomes extra game 1, nightmare drops its extra to 0, harvest keeps
// extra 1, and an unknown mode becomes the story battle.
TEST(LevelControl, PositionsFromTheProfileAreBoundedBeforeTheyPickATable) {
  Harness h;
  toMainMenuWithProfile(h);
  struct Case {
    int mode, extra, season, level;
    int wantMode, wantExtra;
  } cases[] = {
      {MODE_BATTLE, 0, 9, 77, MODE_BATTLE, 0},
      {MODE_BATTLE, 0, 3, 0, MODE_BATTLE, 0},
      {MODE_NIGHTMARE, 17, 2, 3, MODE_NIGHTMARE, 0},
      {MODE_HARVEST, 1, 2, 6, MODE_HARVEST, 1},
      {MODE_EXTRAGAMES, 12345, 2, 3, MODE_EXTRAGAMES, MODE_EXTRA_1},
      {4242, 0, 2, 3, MODE_BATTLE, 0},
  };
  for (const auto& c : cases) {
    currGameMode = c.mode;
    currModeExtra = c.extra;
    currLevel = c.season;
    currSublevel = c.level;
    isLevelBySelectionMenu = 0;
    boundLevelPosition();
    EXPECT_EQ(currGameMode, c.wantMode) << c.mode << " " << c.season << "-" << c.level;
    EXPECT_EQ(currModeExtra, c.wantExtra) << c.mode;
    EXPECT_EQ(currLevel, 1) << c.mode;
    EXPECT_EQ(currSublevel, 1) << c.mode;
  }
  // Entering a battle with a broken stored position plays 1-1 on its pictures.
  currGameMode = MODE_BATTLE;
  currLevel = 0;
  currSublevel = 99;
  resumeLevelName = LEV_UTAMA;
  resumeState = 2;
  gameTitle.levelSelected = 0;
  // The stored slots are broken only after the request. The loading screen reads them while it
  // runs inside finishLoading, so the broken position is what it finds.
  goToLoadingScreen(1, currLevelName);
  arrLevel_Mode[0] = 0;   // what GetIsLoadLevel reads back
  arrSublevel_Mode[0] = 99;
  arrResumeState_Mode[0] = 2;
  finishLoading(h);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(currSublevel, 1);
  // The field's background loaded, so the bounded 1-1 position picked real pictures.
  EXPECT_NE(imageBGDefault, 0);
}

// The scene numbers listed pass through unchanged, request 0 becomes scene 1, and the other
// requests shown (6, 4 and -1) all become -25.
TEST(LevelControl, SceneRequestsAreValidated) {
  struct Case {
    int request, scene;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {41, 41}, {42, 42}, {43, 43}, {6, -25}, {4, -25}, {-1, -25}};
  for (const auto& c : cases) EXPECT_EQ(validateScene(c.request), c.scene) << c.request;
}
