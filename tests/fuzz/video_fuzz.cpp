// Fuzzes the Theora video decoder: every input is a file that begins
// "OggS"; a video that opens has a size it can be drawn at, plays to its end
// on the virtual clock and copies each frame into a picture of its size.
#include "fuzz/fuzz_files.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/vid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch in;
  std::string bytes = "OggS" + std::string(reinterpret_cast<const char*>(data), size);
  fuzzfiles::put("f.ogv", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  fuzzfiles::quietBackend();
  int v = vidOpenVideo("f.ogv");
  if (v == 0) return 0;
  const int w = vidWidth(v), h = vidHeight(v);
  fuzzfiles::check(w > 0 && h > 0 && w <= 16384 && h <= 16384);
  int frame = imgCreateImage(w, h);
  vidStartVideo(v);
  // A bounded number of steps: a video of many frames is cut short here.
  for (int step = 0; step < 64 && !vidEnded(v); ++step) {
    if (vidProcessFrame(v)) vidCopyFrameToImage(v, frame);
    hl::advance(40);
  }
  vidCloseVideo(v);
  rtReleaseHandle(frame);
  rtCollectGarbage();
  return 0;
}
