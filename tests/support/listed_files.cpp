/*
 * Reads assets/manifest into a table keyed by path, and offers two small helpers: the first word
 * of each item of a comma-separated list, and a fixed PNG image held as bytes. When the manifest
 * cannot be opened, the loop reads nothing and the table comes back empty.
 */
#include "support/listed_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ff {

std::map<std::string, ListedFile> listedFiles() {
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/assets/manifest");
  std::map<std::string, ListedFile> listed;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string path, size, cells;
    // A blank line fails the read of a path and is skipped, as is a line whose first word starts
    // with '#'.
    if (!(ls >> path) || path[0] == '#') continue;
    if (path.rfind("sounds/", 0) == 0) {
      listed[path] = {};
      continue;
    }
    ls >> size >> cells;
    // A picture with no cell count, or with a comment after its size, counts as one cell:
    // "images/b.png 16x16" gives cells "16x16 1" and count 1, while "images/a.png 64x32 4" gives
    // "64x32 4" and 4.
    if (cells.empty() || cells[0] == '#') cells = "1";
    listed[path] = {size + " " + cells, std::atoi(cells.c_str())};
  }
  return listed;
}

std::vector<std::string> listItems(std::string_view list) {
  std::vector<std::string> out;
  std::istringstream in{std::string(list)};
  std::string item;
  while (std::getline(in, item, ',')) {
    std::istringstream words(item);
    std::string name;
    // An empty or all-space item, as in "a,,b", fails this read and adds nothing.
    if (words >> name) out.push_back(name);
  }
  return out;
}

std::string clearPng() {
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
      0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe,
      0x8b, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x18, 0x05, 0x20,
      0x00, 0x00, 0x01, 0x08, 0x00, 0x01, 0x5d, 0xb7, 0x19, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
      0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // The length comes from sizeof rather than from a terminator, so the zero bytes inside the table
  // stay in the string.
  return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
}

}  // namespace ff
