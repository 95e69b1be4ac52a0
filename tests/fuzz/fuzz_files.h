// A scratch folder for the save-file fuzzers: the input becomes a real file
// that the game's own reader opens.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzfiles {

inline const std::string& scratch() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/ff-fuzz-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    std::string d = tmpl;
    if (chdir(d.c_str()) != 0) std::abort();
    return d + "/";
  }();
  return dir;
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
