// Fuzzes the JPEG decoder: every input is a file that begins with a JPEG
// start-of-image marker.
#include "fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch in;
  fuzzfiles::checkPicture("f.jpg", "\xff\xd8\xff" + std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
