// ff_assetgen <manifest> <game folder>: makes the stand-in art the game loads.
#include <chrono>
#include <cstdio>

#include "assetgen/assetgen.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ff_assetgen <manifest> <game folder>\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  assetgen::RunResult r = assetgen::run(argv[1], argv[2]);
  for (const auto& w : r.warnings) std::fprintf(stderr, "ff_assetgen: warning: %s\n", w.c_str());
  for (const auto& e : r.errors) std::fprintf(stderr, "ff_assetgen: error: %s\n", e.c_str());
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("ff_assetgen: %d files written, %d kept (%lld ms)\n", r.written, r.kept,
              static_cast<long long>(ms));
  return r.ok ? 0 : 1;
}
