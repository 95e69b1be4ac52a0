// The splash on the headless backend: fade pacing, the display reopened in
// the chosen mode, the opening video and the first main-menu entry.
#include <gtest/gtest.h>

#include "frontend/loading_screen.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/splash.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Steps the splash until the display has been opened a second time; the
// phase seen after each pass is recorded.
int passesUntilReopen(Harness& h, std::vector<int>& phases) {
  int passes = 0;
  while (hl::displayOpens().size() < 2 && passes < 100) {
    h.step();
    ++passes;
    phases.push_back(splashPhase);
  }
  return passes;
}

struct Case {
  const char* options;   // "" = no option file
  int depth;
};

void runSplash(const Case& c) {
  {
    Harness h;
    if (*c.options) h.writeFile("option.inf", c.options);
    h.startup();
    ASSERT_EQ(hl::displayOpens().size(), 1u);
    EXPECT_EQ(hl::displayOpens()[0].depth, 32);   // logos always full screen
    EXPECT_EQ(hl::now(), 1000);                   // the white screen
    std::vector<int> phases;
    int passes = passesUntilReopen(h, phases);
    EXPECT_EQ(passes, 30) << c.depth;
    ASSERT_EQ(hl::displayOpens().size(), 2u);
    EXPECT_EQ(hl::displayOpens()[1].depth, c.depth);
    EXPECT_EQ(hl::displayOpens()[1].atMs, 7500);
    EXPECT_EQ(hl::now(), 7500);
    // Ten frames a phase: the tenth 0.1f step crosses 1.0 (or 0).
    ASSERT_EQ(phases.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(phases[i], i < 9 ? 1 : i < 19 ? 2 : 3) << "pass " << i + 1;
    EXPECT_EQ(isSplashDone, 1);

    // The opening video (one frame), then the main menu's first entry,
    // which is not routed through the loading screen.
    h.step();
    EXPECT_EQ(isOpeningVideoDone, 1);
    EXPECT_EQ(currLevelName, LEV_SPLASH);
    h.step();
    EXPECT_EQ(currLevelName, LEV_MAINMENU);
    EXPECT_EQ(bgLoadingScreen.isLoadingAssetFirstRT, 1);
    EXPECT_EQ(imageWhiteBG, 0);
    EXPECT_EQ(imageMakerLogo, 0);
    EXPECT_EQ(imagePublisherLogo, 0);
    EXPECT_EQ(imagePublisherLogoLeft, 0);
    EXPECT_EQ(imagePublisherLogoRight, 0);
    EXPECT_EQ(rtDoubleReleases(), 0);
  }
}

}  // namespace

// Full screen reopens full screen after thirty frames; a window option
// opens the window only after the logos. Each case starts its own game.
TEST(Splash, ReopensTheDisplayInTheOptionsModeAfterThirtyFrames) {
  const Case cases[] = {{"", 32}, {"0\r\n0.8\r\n1.0\r\n0\r\n7\r\n9\r\n", 0}};
  for (const auto& c : cases) ff::inChild("depth " + std::to_string(c.depth), [&] { runSplash(c); });
}

TEST(Splash, MissingLogosKeepTheTiming) {
  Harness h;
  h.startup();
  for (int* logo : {&imagePublisherLogo, &imageMakerLogo}) {
    rtReleaseHandle(*logo);
    *logo = 0;
  }
  std::vector<int> phases;
  EXPECT_EQ(passesUntilReopen(h, phases), 30);
  EXPECT_EQ(hl::now(), 7500);
}

TEST(Splash, WideLayoutGivesThePublisherItsSidesAndCentresTheMakerOnTheMiddle) {
  Harness h;
  hl::setDesktop(1920, 1080);
  hl::setModes({{1360, 768}});
  hl::keepFrames(true);
  h.startup();
  std::vector<int> phases;
  passesUntilReopen(h, phases);
  bool sides = false, maker = false;
  for (const auto& frame : hl::keptFrames()) {
    for (const auto& d : frame) {
      if (d.kind != hl::Draw::Image) continue;
      if (d.path.find("logo_publisher_right") != std::string::npos && d.x == 1192) sides = true;
      if (d.path.find("QuillnestLogo") != std::string::npos) {
        maker = true;
        EXPECT_FLOAT_EQ(d.x, 168 + 1024 / 2.0f);
        EXPECT_FLOAT_EQ(d.y, 768 / 2.0f);
      }
    }
  }
  EXPECT_TRUE(sides);
  EXPECT_TRUE(maker);
}

// The opening after the logos plays until a click on it; the harness clicks
// past it at its first frames unless a test asks to watch it.
TEST(Splash, TheOpeningPlaysUntilAClickOnItAndTheHarnessClicksPastIt) {
  struct Case {
    const char* name;
    bool watch;
    int clickAfter;     // frames of the video before the test's own click
    long long least, most;   // the video's virtual milliseconds
  };
  const Case cases[] = {{"watched, clicked at 2 s", true, 30, 1800, 2400}, {"the harness's click", false, 0, 0, 400}};
  for (const Case& c : cases)
    ff::inChild(c.name, [&] {
      Harness h;
      if (c.watch) h.watchOpening();
      h.startup();
      hl::mouseMoveAt(hl::frame() + 1, 3, 5);
      ASSERT_GE(h.runUntil([] { return isSplashDone == 1; }, 100), 0);
      ASSERT_EQ(isOpeningVideoDone, 0);
      const long long start = hl::now();
      if (c.watch) hl::clickAt(hl::frame() + c.clickAfter, 512, 400);
      h.step();
      EXPECT_EQ(isOpeningVideoDone, 1);
      EXPECT_GE(hl::now() - start, c.least);
      EXPECT_LE(hl::now() - start, c.most);
      h.step(2);
      EXPECT_EQ(currLevelName, LEV_MAINMENU);
      if (!c.watch) {
        EXPECT_EQ(inpMouseX(), 3) << "the pointer back where it was";
        EXPECT_EQ(inpMouseY(), 5);
      }
    });
}
