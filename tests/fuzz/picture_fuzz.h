// What every picture decoder's fuzzer holds it to: reading a file to check
// it agrees with decoding it, a decoded picture has the pixels its size
// says, and strips cut from it stay inside it.
#pragma once
#include <string>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "platform/common/image.h"
#include "platform/img.h"
#include "platform/rt.h"

namespace fuzzfiles {

inline void checkPicture(const std::string& name, const std::string& bytes) {
  int w = 0, h = 0, cw = 0, ch = 0;
  bool alpha = false, alphaChecked = false;
  std::vector<uint8_t> rgba;
  bool decoded = decodePictureData(bytes, name, w, h, &rgba, alpha);
  bool checked = decodePictureData(bytes, name, cw, ch, nullptr, alphaChecked);
  check(decoded == checked);
  if (!decoded) return;
  check(w == cw && h == ch && alpha == alphaChecked);
  check(w > 0 && h > 0 && rgba.size() == static_cast<size_t>(w) * h * 4);

  put(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  int strip = imgLoadAnimImage(name, 3, 2, 1, 5);
  check(strip != 0);
  for (int f = 0; f < 5; ++f)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) imgPixel(strip, f, x, y);
  rtReleaseHandle(strip);
  rtCollectGarbage();
}

}  // namespace fuzzfiles
