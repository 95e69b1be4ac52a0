// Fuzzes the WAV decoder: every input is a file that begins "RIFF"; a sound
// that loads holds exactly the samples its frame count and channels say.
#include "fuzz/fuzz_files.h"
#include "platform/common/sound.h"
#include "platform/rt.h"
#include "platform/snd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::scratch();
  std::string bytes = "RIFF" + std::string(reinterpret_cast<const char*>(data), size);
  fuzzfiles::put("f.wav", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  int h = sndLoadSound("f.wav");
  if (h == 0) return 0;
  auto s = platformSound(h);
  fuzzfiles::check(s != nullptr);
  fuzzfiles::check(s->channels == 1 || s->channels == 2);
  fuzzfiles::check(s->rate > 0 && s->frames >= 0);
  fuzzfiles::check(s->pcm.size() == static_cast<size_t>(s->frames) * s->channels);
  fuzzfiles::check(sndSoundLengthMs(h) >= 0);
  rtReleaseHandle(h);
  rtCollectGarbage();
  return 0;
}
