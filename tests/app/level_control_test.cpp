// Level control on the headless backend: the level table walked through the
// statistics panel's next-level action and the loading screen, the unlocks
// it prints and stores, restarts, the return to the main menu and the
// pictures each scene keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/pause_panel.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "battle/plants/frozen_effect.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "battle/level_fixture.h"
#include "support/harness.h"
#include "support/level_entry.h"

using ff::Harness;

namespace {

using ff::toMainMenuWithProfile;

// Runs the loading screen until it hands over.
void finishLoading(Harness& h) {
  // The predicate is checked while the harness runs frames, up to 120 of them. A negative result
  // fails the assertion. A fatal assertion inside a void helper only returns from the helper, so
  // callers go on and rely on the scene checks that follow to report the failure.
  ASSERT_GE(h.runUntil([] { return currLevelName != LEV_LOADING; }, 120), 0);
}

// Decides whether a printed line is an unlock line. Known lines are matched exactly; lines of the
// form MODE_EXTRA_<n>_UNLOCKED are matched by pattern. "MODE_EXTRAGAMES_UNLOCKED" does not match
// the pattern, because its eleventh character is 'G' rather than '_', so it has its own entry in
// the set.
bool isUnlockLine(const std::string& l) {
  static const std::set<std::string> kLines = {
      "FITUR_SHOP_UNLOCKED", "FITUR_BIOBOOK_UNLOCKED", "FITUR_GARDEN_UNLOCKED", "FITUR_DIARYBOOK_UNLOCKED",
      "MODE_SPECIALGAMES_UNLOCKED", "MODE_SPECIAL_1-5_UNLOCKED", "MODE_EXTRAGAMES_UNLOCKED",
      "HENHOUSE_UNLOCKED", "SHEEPFOLD_UNLOCKED", "MODE_SPECIAL_6_UNLOCKED", "MODE_SPECIAL_7_UNLOCKED",
      "COWHOUSE_UNLOCKED", "MODE_SPECIAL_8_UNLOCKED", "MODE_SPECIAL_9_UNLOCKED", "PETI_HARTA",
      "MODE_SPECIAL_10_UNLOCKED", "PADI_&_RUMPUT_UNLOCKED", "FITUR_TROPHYROOM_UNLOCKED",
      "FITUR_GOLDORE_UNLOCKED"};
  // Calling rfind with position 0 can only match at index 0, so this is a starts-with test. The
  // second test only needs "_UNLOCKED" somewhere after that prefix.
  return kLines.count(l) || (l.rfind("MODE_EXTRA_", 0) == 0 && l.find("_UNLOCKED") != std::string::npos);
}

// Collects the unlock lines printed since index `from` of the headless print log. They keep their
// order and duplicates, so three PETI_HARTA lines stay three entries and tests can compare whole
// sequences.
std::vector<std::string> unlockLinesSince(size_t from) {
  std::vector<std::string> out;
  const auto& p = hl::printed();
  for (size_t i = from; i < p.size(); ++i)
    if (isUnlockLine(p[i])) out.push_back(p[i]);
  return out;
}

// One row per win. It holds the position before the next-level action, the scene the loading
// screen should reach, the position expected afterwards, and the exact unlock lines printed.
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

// Each row sets up a finished battle in the game's globals and presses next. The rows run in order
// on one harness, so unlocks stored by earlier rows stay in place for the later ones.
TEST(LevelTable, NextButtonWalksTheTableAndGrantsItsUnlocks) {
  Harness h;
  toMainMenuWithProfile(h);
  // The mark that every granted card slot (extra, special, nightmare, catapult) is expected to
  // hold.
  const int W = MARK_CARD_UNLOCKED;
  // Worked reading of the rows. Battle 1-4 leads to extra game 1 at the same 1-4 and prints
  // nothing. Extra game 1 at 1-4 then leads to battle 1-5 and prints MODE_EXTRA_1_UNLOCKED. An
  // extra game takes the place of its battle rather than following it.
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
  // Set once, before the rows, so that the defence row at card 4, 5-5 finds catapult defence as
  // the next locked mode and opens it. No row resets it.
  modeDefenseUnlocked = MARK_MODE_DEFENSE;   // the chain's next locked mode is catapult defence
  for (const auto& c : cases) {
    // Built from the raw numbers (mode, extra, season-level) and attached to every failure message
    // so a failing row can be found.
    std::string name = std::to_string(c.mode) + " " + std::to_string(c.extra) + " " +
                       std::to_string(c.season) + "-" + std::to_string(c.level);
    // The position globals are rewritten for each row, so one row's outcome, such as a return to
    // the menu, does not decide where the next row starts.
    currLevelName = LEV_UTAMA;
    currGameMode = c.mode;
    ff::setGameOrCard(c.mode, c.extra);
    currLevel = c.season;
    currSublevel = c.level;
    isLevelBySelectionMenu = c.bySelection;
    resumeLevelName = LEV_UTAMA;
    resumeState = 2;
    gameTitle.levelSelected = 0;
    // Only lines printed from this index on belong to this row's win.
    size_t from = hl::printed().size();
    // goToNextLevel records the win and starts the loading screen; finishLoading then runs frames
    // until another scene takes over.
    goToNextLevel();
    finishLoading(h);
    EXPECT_EQ(currLevelName, c.scene) << name;
    EXPECT_EQ(currLevel, c.nextSeason) << name;
    EXPECT_EQ(currSublevel, c.nextLevel) << name;
    if (c.scene == LEV_UTAMA) {
      EXPECT_EQ(currGameMode, c.nextMode) << name;
      // The extra game is checked only when a row enters or leaves an extra game. For example,
      // battle 1-4 must reach MODE_EXTRA_1, and extra game 1 returning to battle must reach 0.
      // Battle-to-battle rows leave it unchecked.
      if (c.nextMode == MODE_EXTRAGAMES || c.nextExtra != 0 || c.mode == MODE_EXTRAGAMES) {
        EXPECT_EQ(currModeExtra, c.nextExtra) << name;
      }
      EXPECT_EQ(resumeState, 2) << name;   // entered
    }
    // The vectors are compared whole. An empty expectation therefore means no unlock line was
    // printed at all, and any extra, missing or reordered line fails the row.
    EXPECT_EQ(unlockLinesSince(from), c.lines) << name;
    if (c.field) {
      EXPECT_EQ(*c.field, c.fieldValue) << name;
    }
    // After every transition the in-game panel must be closed and the game unpaused, including on
    // rows that end at the main menu.
    EXPECT_EQ(bgPanelInGame.isMuncul, 0) << name;
    EXPECT_EQ(isPaused, 0) << name;
  }
  // Counted over every row: no runtime handle was released twice.
  EXPECT_EQ(rtDoubleReleases(), 0);
}

// Extra game 2 at 1-10 is the one story win that goes home instead of on. Its stored pointer must
// still lead the battle button to 2-1.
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
  // Extra card slots are indexed by game number minus one, as with [0] for game 1, [7] for game 8
  // and [9] for game 10 in the table above.
  EXPECT_EQ(arrUnlockCard_Ext[1], MARK_CARD_UNLOCKED);
  // The profile holds the won extra game; the battle button continues the story.
  EXPECT_EQ(arrResumeState_Mode[0], 3);
  EXPECT_EQ(lastGameMode, MODE_EXTRAGAMES);
  // Copies the stored mode, extra and resume state into the current ones, then makes request 1 to
  // the loading screen, as the battle button does. The stored mode is extra games, yet battle 2-1
  // must come out.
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

// The second round trip is measured against counts taken after the first. Handles that stay loaded
// from the first entry are not counted, and any growth per trip shows up as a difference.
TEST(LevelControl, BattleRoundTripsKeepOnlyTheNextScenesPicturesAndLeakNothing) {
  Harness h;
  toMainMenuWithProfile(h);
  // Enters battle 1-1 through loading request 1 with resume state 1. In this test that path shows
  // the INTRO banner.
  auto toBattle = [&] {
    currGameMode = MODE_BATTLE;
    resumeLevelName = LEV_UTAMA;
    resumeState = 1;
    currLevel = currSublevel = 1;
    gameTitle.levelSelected = 0;
    goToLoadingScreen(1, currLevelName);
    finishLoading(h);
  };
  // Returns through loading request 2, with the menu as the selected destination.
  auto toMenu = [&] {
    gameTitle.levelSelected = LEV_MAINMENU;
    goToLoadingScreen(2, currLevelName);
    finishLoading(h);
  };
  toBattle();
  ASSERT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(cutScene.tipeCutScene, "INTRO");
  EXPECT_EQ(loadingListLoaded('A'), 1);   // the menu's pictures went, but the shared button strip
  EXPECT_NE(imageButtonSet1, 0);
  EXPECT_EQ(bgmMain, 0);
  EXPECT_NE(imageBGDefault, 0);
  EXPECT_EQ(imageBGCurrent, imageBGDefault);
  toMenu();
  ASSERT_EQ(currLevelName, LEV_MAINMENU);
  EXPECT_EQ(currGameMode, MODE_NONE);
  EXPECT_EQ(loadingListLoaded('A'), loadingListSize('A'));
  EXPECT_EQ(imageBGDefault, 0);   // the field's pictures went
  EXPECT_EQ(imageBGLeft, 0);
  EXPECT_TRUE(sndChannelPlaying(bgmChannel));
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmMain);
  // Images, sounds and asset slots are all snapshotted here, after one full trip, so the next trip
  // must restore each of them exactly.
  int images = rtLiveHandles(RT_IMAGE), sounds = rtLiveHandles(RT_SOUND);
  auto slots = loadedAssetSlots();
  toBattle();
  toMenu();
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), images);
  EXPECT_EQ(rtLiveHandles(RT_SOUND), sounds);
  EXPECT_EQ(loadedAssetSlots(), slots);
  EXPECT_EQ(rtDoubleReleases(), 0);
}

// Restart is driven by flags picked up on the next frame rather than by the loading screen. The
// banner is cleared first so that its return proves the restart set it again.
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
  // A nightmare entry with resume state 2 shows the OTHER banner.
  EXPECT_EQ(cutScene.tipeCutScene, "OTHER");
  int images = rtLiveHandles(RT_IMAGE);
  cutScene.tipeCutScene.clear();
  // Opens the panel and exhausts its countdown, so the restart has to close the panel and refill
  // the countdown.
  bgPanelInGame.kontrolPanel(1);
  bgPanelInGame.counterPause = 0;
  isLoadLevel = 1;
  isRestartLevel = 1;
  h.step();
  EXPECT_EQ(isRestartLevel, 0);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(currSublevel, 1);
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
  // The refilled countdown equals its full length, as when the panel is closed.
  EXPECT_EQ(bgPanelInGame.counterPause, bgPanelInGame.counterPauseTime);
  EXPECT_EQ(isLoadLevel, 0);
  // The nightmare card's stored load flag is cleared along with the global one.
  EXPECT_EQ(arrIsLoadLevel_Nightmare[0], 0);
  EXPECT_EQ(cutScene.tipeCutScene, "OTHER");
  // Restarting reloads no pictures: the live image count is the same as before.
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), images);
}

// Every row, whether its season, level, extra or mode is out of range, ends at 1-1. A bad mode
// falls back to battle and a bad extra-game number falls back to game 1. For nightmare and harvest
// the card falls back to 0, including harvest card 1 at season 2.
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
      {MODE_HARVEST, 1, 2, 6, MODE_HARVEST, 0},   // card 1 again: its card index with its season
      {MODE_EXTRAGAMES, 12345, 2, 3, MODE_EXTRAGAMES, MODE_EXTRA_1},
      {4242, 0, 2, 3, MODE_BATTLE, 0},
  };
  for (const auto& c : cases) {
    currGameMode = c.mode;
    ff::setGameOrCard(c.mode, c.extra);
    currLevel = c.season;
    currSublevel = c.level;
    isLevelBySelectionMenu = 0;
    // Called on its own here, without any scene change, so only the clamping is tested.
    boundLevelPosition();
    EXPECT_EQ(currGameMode, c.wantMode) << c.mode << " " << c.season << "-" << c.level;
    // Reads back the extra game or card number through the same accessor that set it.
    EXPECT_EQ(ff::gameOrCard(currGameMode), c.wantExtra) << c.mode;
    EXPECT_EQ(currLevel, 1) << c.mode;
    EXPECT_EQ(currSublevel, 1) << c.mode;
  }
  // Entering a battle with a broken stored position plays 1-1 on its pictures.
  currGameMode = MODE_BATTLE;
  // Season 0 with level 99 cannot pick a level table.
  currLevel = 0;
  currSublevel = 99;
  resumeLevelName = LEV_UTAMA;
  resumeState = 2;
  gameTitle.levelSelected = 0;
  goToLoadingScreen(1, currLevelName);
  // Written after the request but before the loading frames run, so the loading screen reads these
  // broken stored values while it works.
  arrLevel_Mode[0] = 0;   // what GetIsLoadLevel reads back
  arrSublevel_Mode[0] = 99;
  arrResumeState_Mode[0] = 2;
  finishLoading(h);
  EXPECT_EQ(currLevelName, LEV_UTAMA);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(currSublevel, 1);
  EXPECT_NE(imageBGDefault, 0);
}

// Requests 0 to 3 and 41 to 43 map to a scene (request 0 becomes scene 1). Every other request
// here, including 4, 6 and -1, gives -25.
TEST(LevelControl, SceneRequestsAreValidated) {
  struct Case {
    int request, scene;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {41, 41}, {42, 42}, {43, 43}, {6, -25}, {4, -25}, {-1, -25}};
  for (const auto& c : cases) EXPECT_EQ(validateScene(c.request), c.scene) << c.request;
}

namespace {

// The file a loaded picture came from ("" for none), read off a draw.
std::string fileOf(int image) {
  // Handle 0 means no picture. Otherwise the picture is drawn once and the path recorded on the
  // newest draw of the current frame is read back.
  if (image == 0) return "";
  gfxDrawImage(image, 0, 0);
  const auto& drawn = hl::current();
  return drawn.empty() ? "" : drawn.back().path;
}

// The size check comes first because s.size() - tail.size() would wrap around for a short s.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

using Battle = std::tuple<int, int, int, int>;   // mode, extra game, season, level

}  // namespace

// Set names follow the season, except in season 5 of the story. There, 5-1, 5-5, 5-6, 5-7 and 5-8
// have their own "5_n" sets, while 5-2, 5-3 and 5-4 reuse sets 2, 3 and 4.
TEST(LevelControl, FieldBackgroundsFollowTheSeasonModeAndLevel) {
  Harness h;
  toMainMenuWithProfile(h);
  unloadTutorAssets();
  struct Case {
    int mode, extra, season, level;
    const char* set;
    bool sixBySix;
  } cases[] = {
      {MODE_BATTLE, 0, 1, 3, "1", false},         {MODE_HARVEST, 0, 1, 2, "1", true},
      {MODE_HARVEST, 1, 2, 1, "2", true},         {MODE_NIGHTMARE, 2, 3, 4, "3", false},
      {MODE_BOARMANIA, 3, 4, 2, "4", false},      {MODE_BATTLE, 0, 5, 1, "5_1", false},
      {MODE_BATTLE, 0, 5, 2, "2", false},         {MODE_MORE_BATTLE, 0, 5, 3, "3", false},
      {MODE_BATTLE, 0, 5, 4, "4", false},         {MODE_BATTLE, 0, 5, 5, "5_5", false},
      {MODE_SPECIALGAMES, 0, 5, 6, "5_6", false}, {MODE_MORE_BATTLE, 0, 5, 7, "5_7", false},
      {MODE_BATTLE, 0, 5, 8, "5_8", false},       {MODE_BATTLE, 0, 5, 9, "4", false},
      {MODE_BATTLE, 0, 5, 10, "4", false},        {MODE_EXTRAGAMES, MODE_EXTRA_10, 5, 4, "5_8", false},
      {MODE_EXTRAGAMES, MODE_EXTRA_9, 5, 4, "4", false},
      // Season 5 of the side modes: set 4, harvest on its 6x6 middle.
      {MODE_NIGHTMARE, 4, 5, 5, "4", false},      {MODE_HARVEST, 4, 5, 3, "4", true},
      {MODE_CATAPULT, 4, 5, 1, "4", false},       {MODE_BOARMANIA, 4, 5, 3, "4", false},
      {MODE_UNLIMITED, 0, 5, 1, "4", false},
  };
  ImageKontrolBgUtama(AssetAction::Unload);
  const int images = rtLiveHandles(RT_IMAGE);
  for (const auto& c : cases) {
    std::string name = std::to_string(c.mode) + " " + std::to_string(c.season) + "-" + std::to_string(c.level);
    currGameMode = c.mode;
    ff::setGameOrCard(c.mode, c.extra);
    currLevel = c.season;
    currSublevel = c.level;
    // Each case loads over the last one. For example, harvest card 1 at 2-1 expects
    // "utama/bg_tengah2_6x6.jpg" for the middle and "utama/bg_kiri2.jpg" for the left.
    ImageKontrolBgUtama(AssetAction::Load);   // over the last set: the old handles go first
    std::string set = c.set;
    EXPECT_TRUE(endsWith(fileOf(imageBGDefault), "utama/bg_tengah" + set + (c.sixBySix ? "_6x6" : "") + ".jpg"))
        << name << ": " << fileOf(imageBGDefault);
    EXPECT_TRUE(endsWith(fileOf(imageBGRight), "utama/bg_kanan" + set + ".jpg")) << name;
    EXPECT_TRUE(endsWith(fileOf(imageBGLeft), "utama/bg_kiri" + set + ".jpg")) << name;
    EXPECT_TRUE(endsWith(fileOf(imageBGLayerTop), "utama/bg_kiri_layerAtas" + set + ".png")) << name;
    EXPECT_TRUE(endsWith(fileOf(imagePanelBottom), "interface/panelBawah" + set + ".png")) << name;
    EXPECT_EQ(imageBGCurrent, imageBGDefault) << name;
    // Only boar mania loads the start-mark picture; every other mode leaves its slot at 0.
    if (c.mode == MODE_BOARMANIA) {
      EXPECT_TRUE(endsWith(fileOf(imageBoarStartMark), "utama/bg_boar_startmark.png")) << name;
    } else {
      EXPECT_EQ(imageBoarStartMark, 0) << name;
    }
    // Presents the frame that holds this case's probe draws before the next case draws its own.
    gfxFlip(1);
  }
  // No season: nothing is loaded.
  currGameMode = MODE_BATTLE;
  // With no season the load does nothing, and the current background is left at 0 as well.
  currLevel = 0;
  ImageKontrolBgUtama(AssetAction::Load);
  EXPECT_EQ(imageBGDefault, 0);
  EXPECT_EQ(imageBGCurrent, 0);
  currLevel = 2;
  // Loads a boar mania set, which includes the start mark, and unloads it again, so the unload has
  // to clear that slot too.
  currGameMode = MODE_BOARMANIA;
  ImageKontrolBgUtama(AssetAction::Load);
  ImageKontrolBgUtama(AssetAction::Unload);
  // The tutorial's ground pictures of the first levels go with every asset.
  unloadTutorAssets();
  // Every field slot, the current background and the frozen-mask slot are back to 0.
  for (int slot : {imageBGDefault, imageBGRight, imageBGLeft, imageBGLayerTop, imagePanelBottom, imageBoarStartMark,
                   imageBGCurrent, assetSlotValue(kFrozenMaskStem)})
    EXPECT_EQ(slot, 0);
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), images);
  EXPECT_EQ(rtDoubleReleases(), 0);

  // The frozen overlay's picture belongs to the weapon loader alone.
  int mask = imgCreateImage(8, 8);
  assetSlot(kFrozenMaskStem) = mask;
  ImageKontrolBgUtama(AssetAction::Unload);
  EXPECT_EQ(assetSlotValue(kFrozenMaskStem), mask);
  EXPECT_TRUE(imgValid(mask));
}

// The story played through with the next button: the battles in order (the
// ten extra games in their places, home after the second), every line the
// unlocks print, and what the profile keeps.
TEST(LevelTable, TheWholeStoryGrantsItsUnlocksInOrder) {
  // The loop plays each battle with the next button and uses the battle button whenever the menu
  // comes back. It stops when more battle opens.
  Harness h;
  toMainMenuWithProfile(h);
  struct Place {
    int season, level, game;
  };
  // Each extra game comes right after the battle at its place: game 1 after 1-4, game 10 after
  // 5-4.
  const Place places[] = {{1, 4, MODE_EXTRA_1}, {1, 10, MODE_EXTRA_2}, {2, 3, MODE_EXTRA_3},  {2, 6, MODE_EXTRA_4},
                          {2, 10, MODE_EXTRA_5}, {3, 5, MODE_EXTRA_6}, {3, 10, MODE_EXTRA_7}, {4, 3, MODE_EXTRA_8},
                          {4, 10, MODE_EXTRA_9}, {5, 4, MODE_EXTRA_10}};
  // 50 story battles plus 10 extra games make 60 expected entries.
  std::vector<Battle> want;
  for (int s = 1; s <= 5; ++s) {
    for (int l = 1; l <= 10; ++l) {
      want.emplace_back(MODE_BATTLE, 0, s, l);
      for (const auto& p : places)
        if (p.season == s && p.level == l) want.emplace_back(MODE_EXTRAGAMES, p.game, s, l);
    }
  }
  const std::vector<std::string> wantLines = {
      "MODE_EXTRA_1_UNLOCKED", "FITUR_SHOP_UNLOCKED", "MODE_EXTRA_2_UNLOCKED", "FITUR_BIOBOOK_UNLOCKED",
      "MODE_EXTRA_3_UNLOCKED", "FITUR_GARDEN_UNLOCKED", "MODE_EXTRA_4_UNLOCKED", "FITUR_TROPHYROOM_UNLOCKED",
      "FITUR_DIARYBOOK_UNLOCKED", "MODE_EXTRA_5_UNLOCKED", "MODE_SPECIALGAMES_UNLOCKED",
      "MODE_SPECIAL_1-5_UNLOCKED", "MODE_EXTRAGAMES_UNLOCKED", "MODE_EXTRA_6_UNLOCKED", "HENHOUSE_UNLOCKED",
      "MODE_EXTRA_7_UNLOCKED", "SHEEPFOLD_UNLOCKED", "MODE_SPECIAL_6_UNLOCKED", "PETI_HARTA",
      "MODE_EXTRA_8_UNLOCKED", "MODE_SPECIAL_7_UNLOCKED", "COWHOUSE_UNLOCKED", "MODE_SPECIAL_8_UNLOCKED",
      "MODE_SPECIAL_9_UNLOCKED", "PETI_HARTA", "PETI_HARTA", "MODE_SPECIAL_10_UNLOCKED",
      "PADI_&_RUMPUT_UNLOCKED", "MODE_EXTRA_9_UNLOCKED", "FITUR_GOLDORE_UNLOCKED", "MODE_EXTRA_10_UNLOCKED"};

  // Every line printed from here on counts, including lines from the two trips home.
  size_t from = hl::printed().size();
  currGameMode = MODE_BATTLE;
  currModeExtra = 0;
  currLevel = currSublevel = 1;
  resumeLevelName = LEV_UTAMA;
  resumeState = 1;
  gameTitle.levelSelected = 0;
  goToLoadingScreen(1, currLevelName);
  finishLoading(h);
  std::vector<Battle> played, wentHomeAfter;
  // The guard of 70 is above the 60 expected wins, so a loop that never reaches the menu still
  // ends and fails on the comparison.
  for (int guard = 0; guard < 70 && currLevelName == LEV_UTAMA; ++guard) {
    // The position is recorded before the next-level action, so each entry is the battle that was
    // just won.
    played.emplace_back(currGameMode, currGameMode == MODE_EXTRAGAMES ? currModeExtra : 0, currLevel, currSublevel);
    goToNextLevel();
    finishLoading(h);
    // Still in a battle (or anywhere but the menu): the loop condition decides whether play goes
    // on.
    if (currLevelName != LEV_MAINMENU) continue;
    wentHomeAfter.push_back(played.back());
    // More battle opens only after 5-10, so that trip home ends the walk.
    if (moreBattleUnlocked == MARK_MORE_BATTLE) break;
    // The battle button goes on with the stored story pointer.
    currGameMode = lastGameMode;
    currModeExtra = lastModeExtra;
    resumeState = arrResumeState_Mode[0];
    goToLoadingScreen(1, currLevelName);
    finishLoading(h);
  }
  EXPECT_EQ(played, want);
  // The menu comes back exactly twice: after extra game 2 and after 5-10.
  EXPECT_EQ(wentHomeAfter, (std::vector<Battle>{{MODE_EXTRAGAMES, MODE_EXTRA_2, 1, 10}, {MODE_BATTLE, 0, 5, 10}}));
  EXPECT_EQ(unlockLinesSince(from), wantLines);

  // Everything the story grants, read back from the saved profile.
  const int kWeapons[24] = {511, 531, 551, 521, 541, 561, 571, 581, 582, 583, 584, 585,
                            586, 588, 587, 589, 590, 591, 592, 594, 593, 595, 596, 597};
  // Cleared in memory before the profile is reopened, so the values checked for these fields can
  // only come from the saved file.
  for (int& v : arrUnlockWeapon) v = 0;
  for (int& v : arrUnlockCard_Spc) v = 0;
  for (int& v : arrUnlockCard_Ext) v = 0;
  featureShopUnlocked = featureGardenUnlocked = featureGoldOreUnlocked = moreBattleUnlocked = 0;
  openProfile();
  for (int i = 0; i < 24; ++i) EXPECT_EQ(arrUnlockWeapon[i], unlockMarkOfCode(kWeapons[i])) << "slot " << i + 1;
  EXPECT_EQ(arrUnlockPlant[16], unlockMarkOfCode(402));
  EXPECT_EQ(arrUnlockPlant[17], unlockMarkOfCode(404));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(arrUnlockCard_Spc[i], MARK_CARD_UNLOCKED) << "special " << i + 1;
    EXPECT_EQ(arrUnlockCard_Ext[i], MARK_CARD_UNLOCKED) << "extra " << i + 1;
  }
  EXPECT_EQ(featureShopUnlocked, MARK_FEATURE_SHOP);
  EXPECT_EQ(featureBioBookUnlocked, MARK_FEATURE_BIOBOOK);
  EXPECT_EQ(featureGardenUnlocked, MARK_FEATURE_GARDEN);
  EXPECT_EQ(featureDiaryBookUnlocked, MARK_FEATURE_DIARYBOOK);
  EXPECT_EQ(featureRanchUnlocked, MARK_FEATURE_RANCH);
  EXPECT_EQ(featureTrophyRoomUnlocked, MARK_FEATURE_TROPHYROOM);
  EXPECT_EQ(featureGoldOreUnlocked, MARK_FEATURE_GOLDORE);
  EXPECT_EQ(modeSpecialGamesUnlocked, MARK_MODE_SPECIALGAMES);
  EXPECT_EQ(modeExtraGamesUnlocked, MARK_MODE_EXTRAGAMES);
  for (int* place : {&arrGardenUnlock[0], &arrHenhouseUnlock[0], &arrSheepfoldUnlock[0], &arrCowhouseUnlock[0]})
    EXPECT_EQ(*place, MARK_BOUGHT);
  // The completed story opens more battle, nightmare and harvest (card 1)
  // and starts again at 1-1 with its stars cleared.
  EXPECT_EQ(moreBattleUnlocked, MARK_MORE_BATTLE);
  EXPECT_EQ(modeNightmareUnlocked, MARK_MODE_NIGHTMARE);
  EXPECT_EQ(modeHarvestUnlocked, MARK_MODE_HARVEST);
  EXPECT_EQ(arrUnlockCard_Nightmare[0], MARK_CARD_UNLOCKED);
  EXPECT_EQ(arrUnlockCard_Harvest[0], MARK_CARD_UNLOCKED);
  // Completing the story leaves defence closed.
  EXPECT_EQ(modeDefenseUnlocked, 0);
  // The saved story pointer is back at 1-1.
  EXPECT_EQ(arrLevel_Mode[0], 1);
  EXPECT_EQ(arrSublevel_Mode[0], 1);
  for (const auto& row : arrIsGetStar_Battle)
    for (int v : row) EXPECT_EQ(v, 0);
  EXPECT_EQ(rtDoubleReleases(), 0);
}

// Wins are recorded directly with setLevelWon, without the loading screen. Both the pending item's
// line and the unlock lines are collected in print order.
TEST(Unlocks, APendingNewItemIsPrintedBeforeTheLevelsLines) {
  Harness h;
  toMainMenuWithProfile(h);
  auto winAt = [&](int mode, int season, int level, int pending) {
    currLevelName = LEV_UTAMA;
    currGameMode = mode;
    currModeExtra = 0;
    currLevel = season;
    currSublevel = level;
    resumeLevelName = LEV_UTAMA;
    resumeState = 2;
    // The pending new item is set before the win, so its line must come out ahead of the level's
    // unlock lines.
    newItem.tipe = pending;
    size_t from = hl::printed().size();
    setLevelWon();
    std::vector<std::string> out;
    for (size_t i = from; i < hl::printed().size(); ++i)
      if (hl::printed()[i].rfind("UNLOCK TRAP:", 0) == 0 || isUnlockLine(hl::printed()[i]))
        out.push_back(hl::printed()[i]);
    return out;
  };
  // Battle 1-9 with weapon 561 pending prints the weapon line first and then the shop unlock.
  EXPECT_EQ(winAt(MODE_BATTLE, 1, 9, 561), (std::vector<std::string>{"UNLOCK TRAP:561", "FITUR_SHOP_UNLOCKED"}));
  EXPECT_EQ(winAt(MODE_BATTLE, 3, 2, 0),
            (std::vector<std::string>{"MODE_SPECIALGAMES_UNLOCKED", "MODE_SPECIAL_1-5_UNLOCKED"}));
  // More battle grants nothing, but the pending item is still named.
  featureShopUnlocked = 0;
  EXPECT_EQ(winAt(MODE_MORE_BATTLE, 1, 9, 588), (std::vector<std::string>{"UNLOCK TRAP:588"}));
  EXPECT_EQ(featureShopUnlocked, 0);
  // No pending item is left behind for later code on this harness.
  newItem.tipe = 0;
}
