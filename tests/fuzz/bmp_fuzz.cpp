// Fuzzes the BMP decoder: every input is a file that begins "BM".
#include "fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch in;
  fuzzfiles::checkPicture("f.bmp", "BM" + std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
