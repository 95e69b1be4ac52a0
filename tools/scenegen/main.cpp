// ff_scenegen [--sheets <folder>] [--only <video file>]... <manifest> <text table> <item names source> <game folder>
// Makes the cut-scene videos the manifest lists into the game folder (those
// that changed since the last run); with --sheets, writes a contact sheet
// of each (a frame a second) into the folder instead.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "scenegen/run.h"

int main(int argc, char** argv) {
  scenegen::Options o;
  std::vector<const char*> rest;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sheets") == 0 && i + 1 < argc) o.sheets = argv[++i];
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) o.only.push_back(argv[++i]);
    else rest.push_back(argv[i]);
  }
  if (rest.size() != 4) {
    std::fprintf(stderr,
                 "usage: ff_scenegen [--sheets <folder>] [--only <video file>]... <manifest> <text table> "
                 "<item names source> <game folder>\n");
    return 2;
  }
  o.manifest = rest[0];
  o.texts = rest[1];
  o.itemNames = rest[2];
  o.gameDir = rest[3];
  const auto start = std::chrono::steady_clock::now();
  scenegen::Result r = scenegen::run(o);
  for (const auto& e : r.errors) std::fprintf(stderr, "ff_scenegen: error: %s\n", e.c_str());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  if (o.sheets.empty())
    std::printf("ff_scenegen: %d videos made, %d kept (%lld ms)\n", r.made, r.kept, static_cast<long long>(ms));
  else
    std::printf("ff_scenegen: %d sheets written to %s (%lld ms)\n", r.made, o.sheets.c_str(), static_cast<long long>(ms));
  return r.ok ? 0 : 1;
}
