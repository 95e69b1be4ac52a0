// The layers, checked on the sources' includes: SDL only in its backend,
// game code only through the platform headers, and persistence (which
// reads and writes files) knowing no battle, menu or shop beyond the few
// places the design ties them together, each listed here with its reason.
// Above that, the floors: each folder of src/ has a rank and includes
// nothing of a higher one, except the ties listed with their reasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace stdfs = std::filesystem;

namespace {

struct Include {
  std::string file;   // "src/persist/profile.cpp"
  std::string what;   // "battle/boars/waves.h", "SDL.h"
  int line;
};

std::vector<Include> includesUnder(const std::string& root) {
  std::vector<Include> out;
  const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  for (const auto& e : stdfs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(e.path());
    std::string text;
    int n = 0;
    const std::string rel = stdfs::relative(e.path(), FF_SOURCE_DIR).string();
    while (std::getline(in, text)) {
      ++n;
      std::smatch m;
      if (std::regex_search(text, m, include)) out.push_back({rel, m[1], n});
    }
  }
  return out;
}

bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

bool isSdl(const std::string& what) { return startsWith(what, "SDL") || startsWith(what, "SDL2/"); }
bool isUpperLayer(const std::string& what) {
  for (const char* d : {"battle/", "frontend/", "shop/", "farm/", "demo/"})
    if (startsWith(what, d)) return true;
  return false;
}

// What the rest of persistence may include from above it, and why.
const std::map<std::pair<std::string, std::string>, const char*> kPersistAllowed = {
    {{"src/persist/profile.cpp", "battle/panels/tutorial.h"},
     "the tutorial's next step and step number are profile lines; the tutorial owns the flags"},
    {{"src/persist/profile.cpp", "battle/boars/waves.h"},
     "the wave reached is a profile line; the waves own it"},
    {{"src/persist/profile.cpp", "frontend/main_menu.h"},
     "opening or resetting a profile refreshes the main menu's pictures (its battle button)"},
    {{"src/persist/profile.cpp", "frontend/level_selection.h"},
     "a save takes the working progress back only while no menu panel shows"},
    {{"src/persist/profile.cpp", "shop/shop_main.h"}, "likewise: the shop is such a panel"},
    {{"src/persist/profile.cpp", "shop/trophy_room.h"}, "likewise: the trophy room is such a panel"},
};

// The floors, lowest first: the platform, the kinds, the shell's core, the
// saves, the battle, the scenes beside it, and the app that runs them all.
const std::map<std::string, int> kFloor = {
    {"platform", 0}, {"kinds", 1}, {"shell", 2}, {"persist", 3}, {"battle", 4},
    {"demo", 5},     {"farm", 5},  {"shop", 5},  {"frontend", 5}, {"app", 6},
};

// The first folder of a path below src/ ("battle" for "battle/boars/waves.h"),
// "" for a path without one.
std::string topFolder(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// What the battle includes from the scenes beside it, and why. The
// persistence ties above are the others allowed.
const std::map<std::pair<std::string, std::string>, const char*> kUpwardTies = {
    {{"src/battle/boars/enemy_frame.cpp", "shop/bio_book.h"},
     "a click on a boar opens its page of the biography book"},
    {{"src/battle/control/battle_frame.cpp", "frontend/guide_book.h"},
     "the battle frame draws and loads the guide book's button"},
    {{"src/battle/control/battle_sections.cpp", "farm/garden_crops.h"},
     "a level save takes back the harvests of the garden's crop codes too"},
    {{"src/battle/control/farm_tools.cpp", "farm/garden_scene.h"},
     "the farm tools work the garden's crops and buttons as they work the field's"},
    {{"src/battle/control/hud.cpp", "frontend/guide_book.h"},
     "the battle HUD draws the guide book's button"},
    {{"src/battle/panels/game_over.cpp", "frontend/loading_screen.h"},
     "the game-over buttons leave through the loading screen"},
    {{"src/battle/panels/game_over.cpp", "frontend/main_menu.h"},
     "the game-over buttons name the scene the title loads next"},
    {{"src/battle/panels/pause_panel.cpp", "farm/garden_scene.h"},
     "the pause panel saves the garden when the player leaves it"},
    {{"src/battle/panels/pause_panel.cpp", "farm/ranch_scene.h"},
     "the pause panel saves the pen when the player leaves it"},
    {{"src/battle/panels/pause_panel.cpp", "frontend/loading_screen.h"},
     "the pause panel leaves through the loading screen"},
    {{"src/battle/panels/pause_panel.cpp", "frontend/options_panel_frame.h"},
     "the pause panel opens the options panel"},
    {{"src/battle/panels/pause_panel.cpp", "frontend/main_menu.h"},
     "the pause panel names the scene the title loads next"},
    {{"src/battle/panels/statistics.cpp", "frontend/level_selection.h"},
     "the statistics panel sends a card's level back to its selection panel"},
    {{"src/battle/panels/statistics.cpp", "frontend/loading_screen.h"},
     "the statistics panel leaves through the loading screen"},
    {{"src/battle/panels/statistics.cpp", "frontend/main_menu.h"},
     "the statistics panel names the scene the title loads next"},
    {{"src/battle/panels/statistics.cpp", "shop/trophy_room.h"},
     "the statistics panel checks the trophies a won level earns"},
    {{"src/battle/panels/tutorial.cpp", "frontend/guide_book.h"},
     "the tutorial points at and loads the guide book's button"},
    {{"src/battle/panels/weapon_choice.cpp", "frontend/guide_book.h"},
     "the weapon-choice panel runs the guide book while it shows"},
    {{"src/battle/panels/weapon_choice.cpp", "frontend/loading_screen.h"},
     "the weapon-choice panel's back button leaves through the loading screen"},
    {{"src/battle/panels/weapon_choice.cpp", "frontend/main_menu.h"},
     "the weapon-choice panel's back button names the scene the title loads next"},
    {{"src/battle/panels/weapon_choice.cpp", "shop/bio_book.h"},
     "the weapon-choice panel opens the biography book on a weapon"},
    {{"src/battle/plants/harvest_flight.cpp", "farm/garden_crops.h"},
     "a harvested crop flies to the garden's stock of its crop row"},
    {{"src/battle/plants/harvest_flight.cpp", "farm/garden_scene.h"},
     "a crop harvested in the garden flies to its bag or to the fodder stock"},
    {{"src/battle/plants/harvest_flight.cpp", "shop/trophy_room.h"},
     "a crop flown home checks its trophy"},
    {{"src/battle/plants/plant_anim.cpp", "shop/trophy_room.h"},
     "a harvest checks the harvest trophy"},
};

}  // namespace

TEST(Layers, NoIncludeReachesAHigherFloor) {
  const auto all = includesUnder(std::string(FF_SOURCE_DIR) + "/src");
  ASSERT_GT(all.size(), 100u) << "the sources were not found";
  std::set<std::pair<std::string, std::string>> tiesSeen;
  for (const auto& i : all) {
    const auto from = kFloor.find(topFolder(i.file.substr(std::string("src/").size())));
    const auto to = kFloor.find(topFolder(i.what));
    ASSERT_NE(from, kFloor.end()) << i.file << ": a folder of src/ without a floor";
    if (to == kFloor.end() || to->second <= from->second) continue;
    const std::pair<std::string, std::string> key{i.file, i.what};
    if (kUpwardTies.count(key)) {
      tiesSeen.insert(key);
    } else if (!kPersistAllowed.count(key)) {
      ADD_FAILURE() << i.file << ":" << i.line << " includes " << i.what << ": " << to->first
                    << " is above " << from->first << ", and the tie is not listed with its reason";
    }
  }
  for (const auto& [key, why] : kUpwardTies)
    EXPECT_TRUE(tiesSeen.count(key)) << key.first << " no longer includes " << key.second;
}

// The kinds are data every floor reads: their headers include the standard
// library and nothing else, so a row never drags the game in with it.
TEST(Layers, KindsIncludeOnlyTheStandardLibrary) {
  const auto all = includesUnder(std::string(FF_SOURCE_DIR) + "/src");
  int kinds = 0;
  const std::regex standard(R"(^[a-z_]+$)");
  for (const auto& i : all) {
    if (!startsWith(i.file, "src/kinds/")) continue;
    ++kinds;
    EXPECT_TRUE(std::regex_match(i.what, standard))
        << i.file << ":" << i.line << " includes " << i.what << ": the kinds floor takes the standard library only";
  }
  EXPECT_GT(kinds, 0) << "no include of src/kinds/ was seen";
}

TEST(Layers, IncludesKeepToTheirLayers) {
  const auto all = includesUnder(std::string(FF_SOURCE_DIR) + "/src");
  ASSERT_GT(all.size(), 100u) << "the sources were not found";
  std::set<std::pair<std::string, std::string>> allowedSeen;
  for (const auto& i : all) {
    const std::string at = i.file + ":" + std::to_string(i.line) + " includes " + i.what;
    const bool inPlatform = startsWith(i.file, "src/platform/");
    if (isSdl(i.what)) {
      EXPECT_TRUE(startsWith(i.file, "src/platform/sdl/")) << at << ": SDL outside its backend";
    }
    if (!inPlatform) {
      for (const char* inner : {"platform/common/", "platform/headless/", "platform/sdl/"}) {
        EXPECT_FALSE(startsWith(i.what, inner)) << at << ": game code sees only platform/*.h";
      }
    } else {
      EXPECT_FALSE(isUpperLayer(i.what)) << at << ": the platform knows no game";
    }
    if (!startsWith(i.file, "src/persist/") || !isUpperLayer(i.what)) continue;
    const bool dataOrOptions = startsWith(i.file, "src/persist/level_design.") ||
                               startsWith(i.file, "src/persist/options.");
    if (dataOrOptions) {
      ADD_FAILURE() << at << ": the level data and the option file know no battle or menu";
      continue;
    }
    auto it = kPersistAllowed.find({i.file, i.what});
    if (it == kPersistAllowed.end()) {
      ADD_FAILURE() << at << ": not in the list of allowed ties";
    } else {
      allowedSeen.insert(it->first);
    }
  }
  // A tie that is gone leaves the list too, so the list stays the truth.
  for (const auto& [key, why] : kPersistAllowed)
    EXPECT_TRUE(allowedSeen.count(key)) << key.first << " no longer includes " << key.second;
}
