// One run of the cut-scene maker: the manifest's video rows made into
// Ogg Theora, each only when its row, its words, the pictures it was drawn
// with or this program changed; or, for a reviewer, a sheet per video.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "scenegen/scenes.h"

namespace scenegen {

struct Options {
  std::filesystem::path manifest, texts, itemNames, gameDir;
  std::filesystem::path sheets;      // not empty: write sheets there, no videos
  std::vector<std::string> only;     // these videos' file names (empty: all)
  unsigned threads = 0;              // 0: one per core
  const std::vector<SceneDef>* scenes = nullptr;   // the scenes by file name (null: the game's)
};

struct Result {
  bool ok = false;
  int made = 0, kept = 0;
  std::vector<std::string> errors;
};

// Kept in the game folder: a line for every video this tool made.
constexpr const char* kSceneIndexName = ".scenegen.index";

Result run(const Options& o);

}  // namespace scenegen
