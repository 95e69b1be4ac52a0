#pragma once
// What assets/manifest lists, as the tests that hold a table against it
// read it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct ListedFile {
  std::string cells;   // "WxH N" for a picture ("WxH 1" for one cell), "" for a sound
  int count = 0;       // its cells; 0 for a sound
};

// Path in the game folder -> what the manifest gives for it.
std::map<std::string, ListedFile> listedFiles();

// The first word of each item of a comma-separated list ("a 1, b 2": a, b).
std::vector<std::string> listItems(std::string_view list);

// An 8x8 RGBA PNG whose every pixel is clear.
std::string clearPng();

}  // namespace ff
