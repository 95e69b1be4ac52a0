// A scratch folder for the file fuzzers: the input becomes a real file that
// the game's own reader opens.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless/headless.h"

namespace fuzzfiles {

// The scratch folder's path, ending in "/"; made once.
inline const std::string& scratch() {
  static std::string dir = [] {
    // In memory where the system has such a folder: the saves the game
    // writes are synced to the disk, which would cost more than the input.
    char shm[] = "/dev/shm/ff-fuzz-XXXXXX";
    char tmp[] = "/tmp/ff-fuzz-XXXXXX";
    char* tmpl = mkdtemp(shm);
    if (!tmpl) tmpl = mkdtemp(tmp);
    if (!tmpl) std::abort();
    // Gone when the fuzzer ends normally; after a crash it stays to look at.
    static std::string made = tmpl;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return made + "/";
  }();
  return dir;
}

// The working folder is the scratch folder while one input runs (the game
// reads "option.inf" and the like from it), and the fuzzer's own again
// after: a corpus or an artifact path given relative stays where it was.
class InScratch {
 public:
  InScratch() {
    if (!getcwd(back_, sizeof back_) || chdir(scratch().c_str()) != 0) std::abort();
  }
  ~InScratch() {
    if (chdir(back_) != 0) std::abort();
  }
  InScratch(const InScratch&) = delete;
  InScratch& operator=(const InScratch&) = delete;

 private:
  char back_[4096];
};

// The headless backend as at start, silent: nothing it records (printed
// lines, draw calls) piles up from one input to the next.
inline void quietBackend() {
  hl::reset();
  hl::echoToStdout(false);
}

inline void put(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

inline void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace fuzzfiles
