// Fuzzes the PNG decoder: every input is a file that begins with the PNG
// signature.
#include "fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch in;
  fuzzfiles::checkPicture("f.png", std::string("\x89PNG\r\n\x1a\n", 8) +
                                       std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
