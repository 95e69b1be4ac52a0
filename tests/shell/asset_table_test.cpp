// Every loader table against assets/manifest: each row's file is listed,
// with the same cell size and count for a strip, and generated; and a
// mistyped table is caught before the game runs.
#include "shell/asset_table.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/start_texts.h"

#include <gtest/gtest.h>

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
#include "platform/img.h"
#include "shell/asset_loaders.h"
#include "app/level_control.h"
#include "shell/startup_assets.h"

namespace fs = std::filesystem;

namespace {

// Manifest path -> "WxH cells".
std::map<std::string, std::string> manifest() {
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/assets/manifest");
  std::map<std::string, std::string> listed;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string path, size, cells;
    if (!(ls >> path) || path[0] == '#') continue;
    ls >> size >> cells;
    if (cells.empty() || cells[0] == '#') cells = "1";
    listed[path] = size + " " + cells;
  }
  return listed;
}

// "./images//a/b.png" -> "images/a/b.png", as the manifest writes it.
std::string gamePath(std::string_view loaderPath) {
  std::string out;
  for (char c : loaderPath.substr(2))
    if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
  return out;
}

// What is wrong with a row against the manifest and the game folder.
std::string rowFault(const AssetRow& r, const std::map<std::string, std::string>& listed) {
  const std::string p = gamePath(r.path);
  if (std::string f = assetRowFault(r); !f.empty()) return p + ": " + f;
  auto it = listed.find(p);
  if (it == listed.end()) return p + " is not in assets/manifest";
  if (r.cells >= 1 && it->second != std::to_string(r.cellW) + "x" + std::to_string(r.cellH) + " " +
                                        std::to_string(r.cells))
    return p + ": the table says " + std::to_string(r.cellW) + "x" + std::to_string(r.cellH) + " " +
           std::to_string(r.cells) + ", the manifest " + it->second;
  if (!fs::exists(fs::path(FF_GAME_DIR) / p)) return p + " is missing from the game folder";
  return "";
}

}  // namespace

TEST(AssetTables, EveryRowIsListedWithItsCellsAndGenerated) {
  const auto listed = manifest();
  ASSERT_GT(listed.size(), 500u) << "assets/manifest";
  int rows = 0;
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
  forEachLoaderCode([&](int code) {
    forEachLoaderAsset(code, [&](const LoaderAsset& a) {
      check(("item code " + std::to_string(code)).c_str(),
            AssetRow{a.path, a.slot, a.cellW, a.cellH, a.cells, a.sound ? 0 : IMG_FILTERED});
    });
  });
  EXPECT_GT(rows, 900);
}

TEST(AssetTables, AMistypedRowIsCaught) {
  const auto listed = manifest();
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
