// The built music as the game plays it: a long loop is streamed, and where it
// comes round the mixer plays its last frames straight into its first.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/mixer.h"
#include "platform/common/sound.h"
#include "platform/headless/headless.h"
#include "platform/snd.h"

namespace {

// The file's frames as the game's decoder gives them (16-bit, first side).
std::vector<int16_t> decodeFirstSide(const std::string& path, int& channels) {
  std::vector<int16_t> out;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return out;
  channels = ov_info(&vf, -1)->channels;
  std::vector<char> buf(1 << 16);
  int section = 0;
  for (long got; (got = ov_read(&vf, buf.data(), int(buf.size()), 0, 2, 1, &section)) != 0;) {
    if (got < 0) continue;
    const auto* s = reinterpret_cast<const int16_t*>(buf.data());
    for (long i = 0; i < got / 2; i += channels) out.push_back(s[i]);
  }
  ov_clear(&vf);
  return out;
}

TEST(MusicStream, ALongLoopComesRoundFromItsLastFrameToItsFirst) {
  for (const char* track : {"sounds/bgm/backsound_main.ogg", "sounds/bgm/battle/backSound_Level3_loop.ogg",
                            "sounds/bgm/special/backsound_speciallevel4.ogg"}) {
    SCOPED_TRACE(track);
    hl::reset();
    const std::string path = std::string(FF_GAME_DIR) + "/" + track;
    int channels = 0;
    const std::vector<int16_t> file = decodeFirstSide(path, channels);
    ASSERT_GT(file.size(), size_t(MIX_RATE) * 60) << "a loop of a minute at least, at the mixer's rate";
    int s = sndLoadSound(path, SND_LOOP);
    ASSERT_NE(s, 0);
    auto ps = platformSound(s);
    ASSERT_TRUE(ps);
    EXPECT_TRUE(ps->pcm.empty()) << "streamed, not decoded at load";
    ASSERT_EQ(ps->rate, MIX_RATE);
    int ch = sndAllocChannel();
    sndSetChannelVolume(ch, 1.0f);
    sndPlaySound(s, ch);
    // To 30 ms before the end (the mixer advances whole frames, rounded up),
    // then 60 ms across the seam.
    const int64_t n = int64_t(file.size());
    const int ms = int((n - MIX_RATE * 3 / 100) * 1000 / MIX_RATE);
    mixerAdvanceMs(ms);
    const int64_t at = (int64_t(ms) * MIX_RATE + 999) / 1000;
    std::vector<int16_t> out(size_t(MIX_RATE * 6 / 100) * 2);
    mixerRender(out.data(), int(out.size() / 2));
    int worstStep = 0, seamStep = 0;
    for (size_t i = 0; i < out.size() / 2; ++i) {
      const int64_t f = (at + int64_t(i)) % n;
      ASSERT_NEAR(out[2 * i], file[size_t(f)], 1) << "frame " << i << " after " << at << " of " << n;
      if (i > 0) {
        const int step = std::abs(out[2 * i] - out[2 * i - 2]);
        if (f == 0) seamStep = step;
        else worstStep = std::max(worstStep, step);
      }
    }
    EXPECT_LE(seamStep, worstStep) << "the seam steps no further than the music round it";
    EXPECT_TRUE(sndChannelPlaying(ch));
    sndStopChannel(ch);
  }
}

}  // namespace
