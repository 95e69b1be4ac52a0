// The layers, checked on the sources' includes: SDL only in its backend,
// game code only through the platform headers, and persistence (which
// reads and writes files) knowing no battle, menu or shop. Above that, the
// floors: each folder of src/ has a rank and includes nothing of a higher
// one. What a lower floor asks of a higher one goes through the game's flow
// (shell/flow.h), a battle world's scene or the garden's side of the field
// (battle/control/world.h, garden_side.h), which the higher floor fills in.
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

}  // namespace

TEST(Layers, NoIncludeReachesAHigherFloor) {
  const auto all = includesUnder(std::string(FF_SOURCE_DIR) + "/src");
  ASSERT_GT(all.size(), 100u) << "the sources were not found";
  for (const auto& i : all) {
    const auto from = kFloor.find(topFolder(i.file.substr(std::string("src/").size())));
    const auto to = kFloor.find(topFolder(i.what));
    ASSERT_NE(from, kFloor.end()) << i.file << ": a folder of src/ without a floor";
    if (to == kFloor.end() || to->second <= from->second) continue;
    ADD_FAILURE() << i.file << ":" << i.line << " includes " << i.what << ": " << to->first << " is above "
                  << from->first;
  }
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
    if (startsWith(i.file, "src/persist/") && isUpperLayer(i.what)) {
      ADD_FAILURE() << at << ": persistence knows no battle, menu, shop or garden";
    }
  }
}
