// Fuzzes the TGA decoder: a file with the TGA name (it has no signature).
#include "fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch in;
  fuzzfiles::checkPicture("f.tga", std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
