// What every sound decoder's fuzzer holds it to: a sound that loads holds
// exactly the samples its frame count and channels say.
#pragma once
#include <string>

#include "fuzz/fuzz_files.h"
#include "platform/common/mixer.h"
#include "platform/common/sound.h"
#include "platform/rt.h"
#include "platform/snd.h"

namespace fuzzfiles {

inline void checkSound(const std::string& name, const std::string& bytes) {
  InScratch in;
  put(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  int h = sndLoadSound(name);
  if (h == 0) return;
  auto s = platformSound(h);
  check(s != nullptr);
  check(s->channels == 1 || s->channels == 2);
  check(s->rate > 0 && s->frames >= 0);
  // A long one is streamed: its bytes kept, decoded as it plays.
  if (s->encoded) check(s->pcm.empty());
  else check(s->pcm.size() == static_cast<size_t>(s->frames) * s->channels);
  check(sndSoundLengthMs(h) >= 0);
  // Played a little, and again far in (a streamed one decodes and seeks there).
  int ch = sndPlaySound(h);
  int16_t out[2 * 512];
  mixerRender(out, 512);
  mixerAdvanceMs(45000);
  mixerRender(out, 512);
  sndStopChannel(ch);
  rtReleaseHandle(h);
  rtCollectGarbage();
}

}  // namespace fuzzfiles
