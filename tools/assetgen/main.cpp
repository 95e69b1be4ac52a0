// ff_assetgen <manifest> <game folder> [<item names source> [<text table>]]: makes the stand-in
// art the game loads (the guide pages from the level data in the game folder's "setting/").
// ff_assetgen --sheet <folder> <out.png>: a contact sheet of the pictures under a folder.
// ff_assetgen --spectrograms <game folder> <out folder>: a spectrogram PNG per sound file.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "assetgen/assetgen.h"
#include "assetgen/sfx.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0) {
    std::string err;
    if (!assetgen::writeContactSheet(argv[2], argv[3], err)) {
      std::fprintf(stderr, "ff_assetgen: %s\n", err.c_str());
      return 1;
    }
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "--spectrograms") == 0) {
    std::string err;
    int written = 0;
    const bool ok = assetgen::writeSpectrograms(argv[2], argv[3], written, err);
    if (!err.empty()) std::fprintf(stderr, "ff_assetgen: %s\n", err.c_str());
    std::printf("ff_assetgen: %d spectrograms written\n", written);
    return ok ? 0 : 1;
  }
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr,
                 "usage: ff_assetgen <manifest> <game folder> [<item names source> [<text table>]]\n"
                 "       ff_assetgen --sheet <folder> <out.png>\n"
                 "       ff_assetgen --spectrograms <game folder> <out folder>\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  assetgen::RunResult r = assetgen::run(argv[1], argv[2], 0, argc >= 4 ? argv[3] : "", argc == 5 ? argv[4] : "");
  for (const auto& w : r.warnings) std::fprintf(stderr, "ff_assetgen: warning: %s\n", w.c_str());
  for (const auto& e : r.errors) std::fprintf(stderr, "ff_assetgen: error: %s\n", e.c_str());
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("ff_assetgen: %d files written, %d kept (%lld ms)\n", r.written, r.kept,
              static_cast<long long>(ms));
  return r.ok ? 0 : 1;
}
