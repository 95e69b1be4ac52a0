// Every loader table against assets/manifest: each row's file is listed,
// with the same cell size and count for a strip, and generated; and a
// mistyped table is caught before the game runs.
#include "shell/asset_table.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/start_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/control/farm_tools.h"
#include "battle/control/level_setup.h"
#include "battle/control/obstacles.h"
#include "battle/panels/weather.h"
#include "farm/garden_scene.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "shell/asset_loaders.h"
#include "app/level_control.h"
#include "app/save_notice.h"
#include "shell/startup_assets.h"
#include "support/harness.h"
#include "support/listed_files.h"

namespace fs = std::filesystem;

namespace {

// "./images//a/b.png" -> "images/a/b.png", as the manifest writes it.
std::string gamePath(std::string_view loaderPath) {
  // substr(2) drops the leading "./", and a '/' is skipped when the output already ends in '/',
  // collapsing "//" into a single slash.
  std::string out;
  for (char c : loaderPath.substr(2))
    if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
  return out;
}

// What is wrong with a row against the manifest and the game folder.
std::string rowFault(const AssetRow& r, const std::map<std::string, ff::ListedFile>& listed) {
  // Checks run in order and the first fault wins: the row's own shape, then the manifest listing,
  // then the cell size and count (strips only, cells >= 1), then the file on disk. An empty string
  // means the row is fine.
  const std::string p = gamePath(r.path);
  if (std::string f = assetRowFault(r); !f.empty()) return p + ": " + f;
  auto it = listed.find(p);
  if (it == listed.end()) return p + " is not in assets/manifest";
  // The manifest writes cells as "WxH N". For example, a row of 108×54 with 2 cells against
  // "108x45 2" yields "the table says 108x54 2, the manifest 108x45 2".
  if (r.cells >= 1 && it->second.cells != std::to_string(r.cellW) + "x" + std::to_string(r.cellH) + " " +
                                        std::to_string(r.cells))
    return p + ": the table says " + std::to_string(r.cellW) + "x" + std::to_string(r.cellH) + " " +
           std::to_string(r.cells) + ", the manifest " + it->second.cells;
  if (!fs::exists(fs::path(FF_GAME_DIR) / p)) return p + " is missing from the game folder";
  return "";
}

}  // namespace

TEST(AssetTables, EveryRowIsListedWithItsCellsAndGenerated) {
  const auto listed = ff::listedFiles();
  // More than 500 entries confirms the manifest was actually read and not empty or cut short.
  ASSERT_GT(listed.size(), 500u) << "assets/manifest";
  int rows = 0;
  // Counts each row and reports the table's name with any fault.
  auto check = [&](const char* table, const AssetRow& r) {
    ++rows;
    std::string f = rowFault(r, listed);
    EXPECT_EQ(f, "") << table;
  };
  forEachStartupPicture([&](const AssetRow& r) { check("start-up", r); });
  forEachLoadingScreenRow([&](const AssetRow& r) { check("loading screen", r); });
  forEachMainMenuRow([&](const AssetRow& r) { check("main menu", r); });
  forEachFieldSetRow([&](const AssetRow& r) { check("field sets", r); });
  forEachTopPanelRow([&](const AssetRow& r) { check("top panels", r); });
  forEachStartTextRow([&](const AssetRow& r) { check("start texts", r); });
  forEachCutSceneRow([&](const AssetRow& r) { check("cut scene", r); });
  forEachWeatherRow([&](const AssetRow& r) { check("weather", r); });
  forEachObstacleRow([&](const AssetRow& r) { check("obstacles", r); });
  forEachFarmToolRow([&](const AssetRow& r) { check("farm tools", r); });
  forEachDisturberRow([&](const AssetRow& r) { check("disturbers", r); });
  forEachGardenRow([&](const AssetRow& r) { check("garden", r); });
  check("save notice", saveNoticeRow());
  check("save notices", saveNoticesRow());
  forEachLoaderCode([&](int code) {
    forEachLoaderAsset(code, [&](const LoaderAsset& a) {
      // Loader assets become rows: sounds with flags 0, pictures with IMG_FILTERED.
      check(("item code " + std::to_string(code)).c_str(),
            AssetRow{a.path, a.slot, a.cellW, a.cellH, a.cells, a.sound ? 0 : IMG_FILTERED});
    });
  });
  // More than 900 rows confirms that every enumeration actually ran.
  EXPECT_GT(rows, 900);
}

TEST(AssetTables, AMistypedRowIsCaught) {
  const auto listed = ff::listedFiles();
  // The one row that should pass; each case below changes a single field, and the expected text is
  // matched as a substring of the fault.
  const AssetRow good{"./images//mainmenu/btnExit.png", "btnExit", 108, 45, 2, IMG_FILTERED};
  const struct {
    AssetRow row;
    const char* fault;
  } cases[] = {
      {{"./images//mainmenu/btnExit.png", "btnExit", 108, 54, 2, IMG_FILTERED}, "the manifest 108x45 2"},
      {{"./images//mainmenu/btnExit.png", "btnExit", 108, 45, 3, IMG_FILTERED}, "the manifest 108x45 2"},
      {{"./images//mainmenu/btnExlt.png", "btnExit", 108, 45, 2, IMG_FILTERED}, "not in assets/manifest"},
      {{"./images//mainmenu/btnExit.png", "btnExit", 108, 0, 2, IMG_FILTERED}, "a cell size and a count"},
      {{"./sounds//sfx/common/button1.ogg", "button1", 1, 1, 1, 0}, "a sound has no cells"},
      {{"./images//mainmenu/btnExit.png", "", 108, 45, 2, IMG_FILTERED}, "a path and a slot"},
  };
  EXPECT_EQ(rowFault(good, listed), "");
  for (const auto& c : cases) EXPECT_NE(rowFault(c.row, listed).find(c.fault), std::string::npos) << c.fault;
}

// The item-code tables' picture lists are read at start-up; a mistyped entry
// stops the game there instead of loading a single picture for a strip.
TEST(AssetTables, LoaderTableEntriesAreCheckedBeforeTheGameRuns) {
  // The real loader tables must have no faults at all.
  EXPECT_EQ(loaderTableFaults(), std::vector<std::string>{});
  const struct {
    const char* entry;
    bool ok;
  } cases[] = {
      {"Idle_1 75x94/15", true},   {"weaponSenjata_12 41x23/3 m", true}, {"4_Frozen_1 m *", true},
      {"Idle_1 75x9A/15", false},  {"Idle_1 75x94/", false},             {"Idle_1 75x94/15x", false},
      {"Idle_1 75x94-15", false},  {"Idle_1 0x94/15", false},            {"Idle_1 75x94/15 mm", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(pictureEntryFault(c.entry).empty(), c.ok) << c.entry;
}

// --- pictures that cannot be loaded ----------------------------------------------------

namespace {

// Counts error lines equal to `line` in full, not as substrings.
long long linesSaid(const std::string& line) {
  const auto& e = hl::errors();
  return std::count(e.begin(), e.end(), line);
}

}  // namespace

// A picture that cannot be loaded, or whose file is not the size its row
// gives, stands in as the box it would have had: the row's size, else the
// manifest's; it is named once however often it is loaded.
TEST(AssetTables, APictureThatCannotBeLoadedStandsInAsItsBox) {
  ff::Harness h;
  // No built art is present, so the only picture on disk is the one written next, which the cases
  // treat as 8×8.
  h.withoutArt();
  h.writeFile("images/eight.png", ff::clearPng());
  const struct {
    const char* what;
    const char* path;
    int cellW, cellH, cells;
    int w, h, frames;    // the picture given; 0 x 0: none
    bool standIn;
    const char* line;    // what names it
  } cases[] = {
      {"a missing strip", "./images//mainmenu/btnExit.png", 108, 45, 2, 108, 45, 2, true,
       "Cannot load picture => ./images//mainmenu/btnExit.png"},
      {"a missing picture of no stated size: the manifest's 80x60", "./images//tool/btnWaterCan.png", 0, 0, 0, 80,
       60, 1, true, "Cannot load picture => ./images//tool/btnWaterCan.png"},
      {"a missing picture no one sizes", "./images//nowhere/none.png", 0, 0, 0, 0, 0, 0, false,
       "Cannot load picture => ./images//nowhere/none.png"},
      {"a strip whose file holds 4 of its 5 cells", "./images/eight.png", 4, 4, 5, 4, 4, 5, true,
       "Picture of another size => ./images/eight.png: too small for 5 cells of 4x4"},
      {"a picture of another size than its row states", "./images/eight.png", 16, 8, 1, 16, 8, 1, true,
       "Picture of another size => ./images/eight.png: 8x8, not 16x8"},
      {"a picture of its stated size", "./images/eight.png", 8, 8, 1, 8, 8, 1, false, ""},
      {"a picture of no stated size takes its file's", "./images/eight.png", 0, 0, 0, 8, 8, 1, false, ""},
      {"a strip the file holds", "./images/eight.png", 4, 4, 4, 4, 4, 4, false, ""},
  };
  for (const auto& c : cases) {
    // Each case runs in its own child, so error lines and handles from one case do not reach the
    // next.
    ff::inChild(c.what, [&] {
      // Three loads of the same path check that the result stays the same each time and that the
      // fault is named only once.
      for (int i = 0; i < 3; ++i) {
        const int image = loadPicture(c.path, c.cellW, c.cellH, c.cells, IMG_FILTERED);
        EXPECT_EQ(image != 0, c.w != 0);
        EXPECT_EQ(imgIsStandIn(image), c.standIn);
        EXPECT_EQ(imgWidth(image), c.w);
        EXPECT_EQ(imgHeight(image), c.h);
        EXPECT_EQ(imgFrames(image), c.frames);
        rtReleaseHandle(image);
      }
      // Exactly one error line is expected when the case names a line, and none otherwise.
      EXPECT_EQ(hl::errors().size(), *c.line ? 1u : 0u);
      if (*c.line) EXPECT_EQ(linesSaid(c.line), 1) << c.line;
    });
  }
}

// No picture the game loads from its built art is refused: what the
// loaders ask of each file is what the art holds.
TEST(AssetTables, EveryRowLoadsFromTheBuiltArtAsItIs) {
  ff::Harness h;
  int rows = 0;
  auto load = [&](const char* table, const AssetRow& r) {
    // Sound rows are not pictures and are skipped.
    if (isSoundRow(r)) return;
    ++rows;
    const int image = loadPicture(r.path, r.cellW, r.cellH, r.cells, r.flags);
    EXPECT_TRUE(image != 0 && !imgIsStandIn(image)) << table << ": " << r.path;
    rtReleaseHandle(image);
  };
  forEachStartupPicture([&](const AssetRow& r) { load("start-up", r); });
  forEachLoadingScreenRow([&](const AssetRow& r) { load("loading screen", r); });
  forEachMainMenuRow([&](const AssetRow& r) { load("main menu", r); });
  forEachFieldSetRow([&](const AssetRow& r) { load("field sets", r); });
  forEachTopPanelRow([&](const AssetRow& r) { load("top panels", r); });
  forEachStartTextRow([&](const AssetRow& r) { load("start texts", r); });
  forEachCutSceneRow([&](const AssetRow& r) { load("cut scene", r); });
  forEachWeatherRow([&](const AssetRow& r) { load("weather", r); });
  forEachObstacleRow([&](const AssetRow& r) { load("obstacles", r); });
  forEachFarmToolRow([&](const AssetRow& r) { load("farm tools", r); });
  forEachDisturberRow([&](const AssetRow& r) { load("disturbers", r); });
  forEachGardenRow([&](const AssetRow& r) { load("garden", r); });
  load("save notice", saveNoticeRow());
  load("save notices", saveNoticesRow());
  forEachLoaderCode([&](int code) {
    forEachLoaderAsset(code, [&](const LoaderAsset& a) {
      if (!a.sound)
        load("item codes", AssetRow{a.path, a.slot, a.cellW, a.cellH, a.cells, IMG_FILTERED});
    });
  });
  // More than 800 picture rows confirms that the tables were walked, and any error line the loads
  // produced becomes its own failure.
  EXPECT_GT(rows, 800);
  for (const auto& e : hl::errors()) ADD_FAILURE() << e;
}
