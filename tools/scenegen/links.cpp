// The one function of the art generator's run its painters call. This tool
// does not link that run (nor its sound and video makers, so a change there
// does not remake the scenes), so it keeps its own copy; the test program,
// which links the run, leaves this file out.
#include <cstdint>
#include <string>

namespace assetgen {

uint32_t pathHash(const std::string& path) {
  uint32_t h = 2166136261u;   // FNV-1a, as generate.cpp's
  for (unsigned char c : path) h = (h ^ c) * 16777619u;
  return h ^ (h >> 15);
}

}  // namespace assetgen
