// The layers, checked on the sources' includes: SDL only in its backend,
// game code only through the platform headers, and persistence (which
// reads and writes files) knowing no battle, menu or shop beyond the few
// places the design ties them together, each listed here with its reason.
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

}  // namespace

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
