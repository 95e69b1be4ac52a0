// Faults nothing in the game catches end it as running out of memory does:
// a line on standard error, the exit save, status 3. A thread the system
// will not make is no fault at all: the frame is drawn on one band.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "farm/garden_scene.h"
#include "farm/ranch_fixture.h"
#include "persist/check_value.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

namespace fault_exits {

const std::string kGardenSaved = "Save LEV_GARDEN / LEV_RANCH_SHEEPFOLD / LEV_RANCH_COWHOUSE / LEV_RANCH_HENHOUSE";

struct Fault {
  const char* name;
  bool standard;      // a std::exception, else a thrown int
  const char* said;   // the line on standard error
};
constexpr Fault kFaults[] = {
    {"a std::runtime_error", true,
     "Farrowfield: unexpected fault (a fault in the middle of a frame); the game ends, saving what it can."},
    {"no std::exception", false, "Farrowfield: unexpected fault; the game ends, saving what it can."},
};

// In the garden, with a crop planted and money changed since the last
// save: the fault's frame ends the game with the garden and the money on
// disk; at the first frame of all there is nothing to save, and still the
// line and status 3.
TEST(FaultExit, AnyFaultFromAFrameEndsWithALineTheExitSaveAndStatusThree) {
  for (const auto& f : kFaults) {
    ff::inChild(std::string(f.name) + " in the garden", [&] {
      ff::Harness h;
      ranchtest::menuReady(h);
      ranchtest::ownPens(0);
      setGuarded(arrStockSeed[0], 3);
      ranchtest::enterPen(h, LEV_GARDEN);
      ASSERT_EQ(currLevelName, LEV_GARDEN);
      TGarden_PlantAnim::Generate(2, 3, 411, 1);
      moneygame = 4321;
      hl::faultAtFlip(hl::frame() + 3, f.standard);
      EXPECT_EQ(gameRun(), 3);
      EXPECT_TRUE(hl::errorLine(f.said));
      EXPECT_EQ(hl::printed().back(), kGardenSaved);
      const auto garden = ranchtest::placeLines(h, "_garden.lev");
      ASSERT_FALSE(garden.empty());
      EXPECT_EQ(garden[0], "1") << "the crop";
      EXPECT_EQ(fftest::crlfLines(h.readFile(profileFilePath("Bob")))[60], "4321");
    });
    ff::inChild(std::string(f.name) + " at the first frame", [&] {
      ff::Harness h;
      h.withoutArt();
      hl::faultAtFlip(1, f.standard);
      EXPECT_EQ(gameMain(), 3);
      EXPECT_TRUE(hl::errorLine(f.said));
      EXPECT_EQ(hl::printed().back(), "NOT KILLED");
    });
  }
}

// The frames of the title and the main menu, composed into pixels, written
// to `path`: one band with a thread to spare, or two asked for with no
// thread to be had.
void recordFrames(ff::Harness& h, const std::string& path, bool threadsFail) {
  hl::threadsFail(threadsFail);
  hl::composePixels(true);
  hl::composeBands(threadsFail ? 2 : 1);
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(h.step());
    if (i % 8 != 7) continue;
    const auto& px = hl::shownFrame();
    ASSERT_FALSE(px.empty());
    out.write(reinterpret_cast<const char*>(px.data()), static_cast<std::streamsize>(px.size() * 4));
  }
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two bands asked for and the system refusing the second thread (the
// process limit, a small address space): the game plays on, says once that
// it draws on one band, and every frame is the one a single band draws.
TEST(FaultExit, NoThreadForTheCompositorDrawsTheSameFramesOnOneBand) {
  ff::Harness h;
  h.toMainMenu();
  const std::string one = h.saveRoot() + "/one-band.frames", refused = h.saveRoot() + "/no-thread.frames";
  ff::inChild("one band", [&] { recordFrames(h, one, false); });
  ff::inChild("no thread", [&] {
    recordFrames(h, refused, true);
    int said = 0;
    for (const auto& e : hl::errors()) {
      said += e.rfind("Farrowfield: no drawing thread (", 0) == 0;
      EXPECT_EQ(e.find("unexpected fault"), std::string::npos) << e;
    }
    EXPECT_EQ(said, 1);
    EXPECT_EQ(currLevelName, LEV_MAINMENU);
  });
  const std::string a = fileBytes(one), b = fileBytes(refused);
  ASSERT_EQ(a.size(), 5u * 4 * static_cast<size_t>(gfxScreenWidth()) * gfxScreenHeight());
  EXPECT_TRUE(a == b) << "the frames drawn without a thread differ from one band's";
}

}  // namespace fault_exits
