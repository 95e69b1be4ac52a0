// The loading screen on the headless backend: the first-run start-up work,
// the scene switch at its random count, the releases and the hotkeys.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "battle/control/battle_frame.h"
#include "battle/panels/pause_panel.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel.h"
#include "persist/options.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;

namespace {

constexpr int kSplashPasses = 32;   // 30 logo frames, the video, the menu entry

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// A seed whose first draw gives the switch count.
int seedFor(int count) {
  static constexpr int kCounts[] = {20, 40, 50, 80};
  for (int seed = 1; seed < 1000; ++seed) {
    sysSeedRandom(seed);
    if (kCounts[sysRandomInt(1, 4) - 1] == count) return seed;
  }
  return -1;
}

}  // namespace

TEST(FirstRunLoading, DoesTheStartUpWorkInOrderAndEndsInTheMainMenu) {
  Harness h;
  h.startup();
  h.step(kSplashPasses);
  ASSERT_EQ(currLevelName, LEV_MAINMENU);
  ASSERT_EQ(bgLoadingScreen.isLoadingAssetFirstRT, 1);

  h.step(7);   // counts 1-7: list B not yet
  EXPECT_EQ(loadingListLoaded('B'), 0);
  h.step(1);   // count 8
  EXPECT_EQ(loadingListLoaded('B'), loadingListSize('B'));
  h.step(45);   // count 53: the options are not read yet
  EXPECT_EQ(bgLoadingScreen.counterLoading, 53);
  EXPECT_FALSE(h.exists("option.inf"));
  h.step(1);   // count 54
  EXPECT_TRUE(h.exists("option.inf"));
  EXPECT_TRUE(h.exists(h.savePath() + "profileList.data"));
  h.step(6);   // count 60 jumps to 100 and ends the first run
  EXPECT_EQ(bgLoadingScreen.isLoadingAssetFirstRT, 0);
  EXPECT_EQ(isFirstLoadingScreen, 0);
  EXPECT_EQ(bgLoadingScreen.counterLoading, 0);   // rebuilt with the normal pictures
  EXPECT_EQ(bgLoadingScreen.imageBoard, 0);
  EXPECT_EQ(currLevelName, LEV_MAINMENU);

  std::vector<std::string> want = {"0", "0.800000012", "1.00000000", "1", "7", "9"};
  EXPECT_EQ(lines(h.readFile("option.inf")), want);
  for (char list : std::string("ABCDEFGHI"))
    EXPECT_EQ(loadingListLoaded(list), loadingListSize(list)) << list;
  EXPECT_EQ(rtDoubleReleases(), 0);
}

// For each switch count, the target's switch happens on that loading frame
// and the target becomes the scene on the 96th (95 jumps to 99).
void runSwitch(Harness& h, int count, int target) {
  int seed = seedFor(count);
  ASSERT_GT(seed, 0);
  gameTitle.levelSelected = target == LEV_UTAMA ? 0 : target;
  currGameMode = MODE_BATTLE;   // the battle button: a new story at 1-1
  sysSeedRandom(seed);
  goToLoadingScreen(1, currLevelName);
  ASSERT_EQ(bgLoadingScreen.angkaLakukanLoading, count);
  ASSERT_EQ(currLevelName, LEV_LOADING);
  h.step(count - 1);
  EXPECT_EQ(pendingLevelName, 0);
  h.step(1);
  EXPECT_EQ(pendingLevelName, target) << count;
  EXPECT_EQ(currLevelName, LEV_LOADING);
  h.step(95 - count);
  EXPECT_EQ(currLevelName, LEV_LOADING);
  h.step(1);
  EXPECT_EQ(currLevelName, target) << count;
  EXPECT_EQ(pendingLevelName, 0);
  EXPECT_EQ(bgLoadingScreen.counterLoading, 101);
}

TEST(LoadingSwitch, EachCountSwitchesToItsTargetThenShowsItAt96) {
  const struct {
    int count, target;
  } cases[] = {{20, LEV_GARDEN}, {40, LEV_MAINMENU}, {50, LEV_UTAMA}, {80, LEV_RANCH_HENHOUSE}, {80, LEV_UTAMA}};
  Harness h;
  h.toMainMenu();
  for (const auto& c : cases)
    ff::inChild("scene " + std::to_string(c.target) + " at " + std::to_string(c.count),
                [&] { runSwitch(h, c.count, c.target); });
}

TEST(LoadingScreen, EnteredFromTheMainMenuReleasesEveryLoadedAsset) {
  Harness h;
  h.toMainMenu();
  // The menu's field may hold the first level's tutorial pictures, which
  // every release takes with it.
  unloadTutorAssets();
  auto baseline = loadedAssetSlots();
  int images = rtLiveHandles(RT_IMAGE), sounds = rtLiveHandles(RT_SOUND);
  ImageKontrolMusuh(311, AssetAction::Load);
  ImageKontrolTanaman(411, AssetAction::Load);
  ImageKontrolSenjata(511, AssetAction::Load);
  ImageKontrolSenjata(211, AssetAction::Load);
  balloonPicture(911);
  ASSERT_GT(rtLiveHandles(RT_IMAGE), images);
  sndPlaySound(bgmMain, bgmChannel);
  gameTitle.levelSelected = LEV_GARDEN;
  goToLoadingScreen(1, currLevelName);
  EXPECT_FALSE(sndChannelPlaying(bgmChannel));
  auto after = loadedAssetSlots();
  std::set<std::string> was(baseline.begin(), baseline.end()), now(after.begin(), after.end());
  for (const auto& s : now) EXPECT_TRUE(was.count(s)) << s << " still loaded";
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), images);
  // A shared sound a weapon also names ("beatPig") may go with the weapon.
  EXPECT_LE(rtLiveHandles(RT_SOUND), sounds);
  // Entering the garden lets the main menu's pictures and music go too.
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_GARDEN; }, 120), 0);
  EXPECT_EQ(loadingListLoaded('A'), 1);   // all but the shared button strip
  EXPECT_NE(imageButtonSet1, 0);
  EXPECT_EQ(bgmMain, 0);
  EXPECT_EQ(rtDoubleReleases(), 0);
}

TEST(LoadingHotkeys, TabAndRightAltEnterDuringTheFirstRunLoading) {
  Harness h;
  // An option file with stops of its own: a hotkey save must keep them.
  h.writeFile("option.inf", "0\r\n0.5\r\n0.6\r\n1\r\n3\r\n4\r\n");
  h.startup();
  h.step(kSplashPasses);
  ASSERT_EQ(bgLoadingScreen.isLoadingAssetFirstRT, 1);
  // A key scheduled for frame n is read by the pass that runs in frame n.
  hl::keyAt(hl::frame() + 1, VK_TAB);
  h.step(2);
  EXPECT_EQ(bgPanelInGame.isMuncul, 1);
  EXPECT_EQ(isPaused, 1);
  EXPECT_TRUE(sndChannelPaused(bgmChannel));
  hl::keyAt(hl::frame() + 1, VK_TAB);
  h.step(2);
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
  EXPECT_EQ(isPaused, 0);
  EXPECT_FALSE(sndChannelPaused(bgmChannel));

  size_t opens = hl::displayOpens().size();
  int f = hl::frame();
  hl::keyDownAt(f + 1, VK_RMENU);
  hl::keyAt(f + 1, VK_RETURN);
  hl::keyUpAt(f + 3, VK_RMENU);
  h.step(3);
  ASSERT_EQ(hl::displayOpens().size(), opens + 1);
  EXPECT_EQ(hl::displayOpens().back().depth, 0);
  EXPECT_EQ(isFullScreen, 0);
  std::vector<std::string> want = {"0", "0.500000000", "0.600000024", "0", "3", "4"};
  EXPECT_EQ(lines(h.readFile("option.inf")), want);
  // Enter alone does nothing.
  hl::keyAt(hl::frame() + 1, VK_RETURN);
  h.step(3);
  EXPECT_EQ(hl::displayOpens().size(), opens + 1);
  EXPECT_LT(bgLoadingScreen.counterLoading, 54);   // all of it before the options were read
  // The loading goes on to the menu.
  ASSERT_GE(h.runUntil([] { return isFirstLoadingScreen == 0; }, 100), 0);
  EXPECT_EQ(currLevelName, LEV_MAINMENU);
}
