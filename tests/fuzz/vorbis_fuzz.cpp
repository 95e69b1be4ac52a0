// Fuzzes the Ogg Vorbis decoder: every input is a file that begins "OggS".
#include "fuzz/sound_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::checkSound("f.ogg", "OggS" + std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
