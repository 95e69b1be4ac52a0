// Sound loading, the channel model and the mixer, on the headless clock.
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/common/mixer.h"
#include "platform/common/sound.h"
#include "platform/headless/headless.h"
#include "support/temp_dir.h"
#include "platform/rt.h"
#include "platform/snd.h"

namespace {
namespace fs = std::filesystem;

// Writes the value as four bytes with the lowest first, the little-endian order that RIFF sizes
// and WAV fields use; for example 16 becomes the bytes 0x10, 0, 0, 0.
std::string put32(uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
// The two-byte form of put32, again lowest byte first.
std::string put16(uint16_t v) { return {char(v), char(v >> 8)}; }

// The defaults describe 2205 frames of mono 16-bit audio at 22050 Hz, which is 100 ms; tests
// override single fields to build each layout they need.
struct WavSpec {
  int rate = 22050;
  int channels = 1;
  int bits = 16;
  int frames = 2205;
  std::string before;          // chunks placed between "fmt " and "data"
  // Tag 1 is plain PCM in the WAV format; the bad-file test sets 2 to give a compressed tag that
  // must be refused.
  int formatTag = 1;
  int64_t claimedData = -1;    // data size written in the header; -1 = true size
};

// One sample: a sine of 440 Hz at 0.8 of full scale.
int16_t tone(int frame, int rate) {
  // The peak of about 26000 is what the mixer tests measure against their thresholds of 24000,
  // 12000 and 10000.
  return int16_t(std::lrint(26000.0 * std::sin(2 * M_PI * 440.0 * frame / rate)));
}

// Builds the whole RIFF file in memory: a data block with the same sample on every channel of a
// frame, a 16-byte fmt chunk, the optional extra chunks, then the data chunk; gen is called with
// the frame index and rate, so any waveform can replace the tone.
std::string wavBytes(const WavSpec& w, const std::function<int16_t(int, int)>& gen = tone) {
  std::string data;
  for (int f = 0; f < w.frames; ++f)
    for (int c = 0; c < w.channels; ++c) {
      int16_t v = gen(f, w.rate);
      // 8-bit WAV samples are unsigned, so the top byte of the 16-bit value is shifted up by 128;
      // 0 becomes 128 and -32768 becomes 0.
      if (w.bits == 8) data += char(uint8_t((v >> 8) + 128));
      else data += put16(uint16_t(v));
    }
  // The block align is the number of bytes per frame: 2 for mono 16-bit and 4 for stereo 16-bit.
  const int block = w.channels * w.bits / 8;
  // Fields follow the fmt layout in order: tag, channels, rate, bytes per second (rate times
  // block), block align and bits.
  std::string fmt = "fmt " + put32(16) + put16(uint16_t(w.formatTag)) +
                    put16(uint16_t(w.channels)) + put32(uint32_t(w.rate)) +
                    put32(uint32_t(w.rate * block)) + put16(uint16_t(block)) +
                    put16(uint16_t(w.bits));
  // A negative claimedData writes the true byte count; any other value is written as given, so a
  // header can claim more data than the file holds.
  uint32_t claimed = w.claimedData < 0 ? uint32_t(data.size()) : uint32_t(w.claimedData);
  // Putting `before` between fmt and data makes a reader skip chunks it does not know in order to
  // find the samples.
  std::string body = "WAVE" + fmt + w.before + "data" + put32(claimed) + data;
  // The RIFF size counts every byte after the size field, starting at "WAVE".
  return "RIFF" + put32(uint32_t(body.size())) + body;
}

// Encodes `frames` frames of a tone as Ogg Vorbis.
std::string oggBytes(int rate, int channels, int frames) {
  // Sets up a VBR encoder at quality 0.3, and an Ogg logical stream with serial number 77, for the
  // given rate and channel count.
  vorbis_info vi;
  vorbis_info_init(&vi);
  EXPECT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.3f), 0);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 77);
  ogg_packet h0, h1, h2;
  // The three header packets are flushed before any audio is fed in, so they sit on pages of their
  // own at the head of the stream.
  vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
  ogg_stream_packetin(&os, &h0);
  ogg_stream_packetin(&os, &h1);
  ogg_stream_packetin(&os, &h2);
  std::string out;
  ogg_page og;
  auto emit = [&] { out.append((char*)og.header, og.header_len).append((char*)og.body, og.body_len); };
  while (ogg_stream_flush(&os, &og)) emit();
  int done = 0;
  bool eos = false, closed = false;
  // Each pass feeds at most 1024 frames. Once every frame is in, a single write of 0 marks the end
  // of input; `closed` keeps that from happening twice. The loop runs until a packet flagged
  // end-of-stream comes out.
  while (!eos) {
    int n = std::min(1024, frames - done);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, n);
      for (int i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buf[c][i] = tone(done + i, rate) / 32768.0f;
      vorbis_analysis_wrote(&vd, n);
      done += n;
    } else if (!closed) {
      vorbis_analysis_wrote(&vd, 0);
      closed = true;
    }
    // Drains every block the analyser has ready into packets. pageout only returns full pages, so
    // the flush after the loop is what writes the last partial page.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) emit();
        if (op.e_o_s) eos = true;
      }
    }
  }
  while (ogg_stream_flush(&os, &og)) emit();
  // The encoder state is cleared in the reverse order of its setup.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// Before each test the fixture calls hl::reset. Every file goes into the fixture's own temporary
// folder, and `file` returns the path it wrote.
class Snd : public ::testing::Test {
 protected:
  ff::TempDir tmp;
  fs::path dir = tmp.path();
  void SetUp() override { hl::reset(); }
  std::string file(const std::string& name, const std::string& bytes) { return tmp.file(name, bytes); }
  // Every call rewrites s.wav and loads it, so a handle describes the bytes that were in the file
  // at the moment of loading.
  int loadWav(const WavSpec& w, int flags = 0) { return sndLoadSound(file("s.wav", wavBytes(w)), flags); }
  // A tone of exactly 1000 ms.
  int second(int flags = 0) { return loadWav({22050, 1, 16, 22050, "", 1, -1}, flags); }

  // The mixer writes interleaved stereo, so the buffer holds two samples per frame.
  std::vector<int16_t> render(int frames) {
    std::vector<int16_t> out(size_t(frames) * 2);
    mixerRender(out.data(), frames);
    return out;
  }
  // The value is widened to int before abs so that -32768 gives 32768 rather than overflowing.
  static int peak(const std::vector<int16_t>& v) {
    int p = 0;
    for (int16_t s : v) p = std::max(p, std::abs(int(s)));
    return p;
  }
};

// Rounds up to whole milliseconds, for example 5512 frames at 11025 Hz is 499.95 ms, which becomes
// 500. The 64-bit product keeps long sounds such as 560000 frames from overflowing.
int expectedMs(int frames, int rate) { return int((int64_t(frames) * 1000 + rate - 1) / rate); }

TEST_F(Snd, WavDecodesEveryLayoutToItsLength) {
  // A chunk of odd size is followed by one pad byte, as RIFF requires, so the reader has to skip 4
  // bytes after the size here, not 3.
  const std::string odd = "LIST" + put32(3) + "abc" + std::string(1, '\0');   // padded
  const struct { WavSpec w; } cases[] = {
      {{11025, 1, 8, 5512, "", 1, -1}},
      {{22050, 1, 16, 2205, "", 1, -1}},
      {{44100, 2, 16, 44100, "", 1, -1}},
      {{48000, 2, 8, 1000, "", 1, -1}},
      {{8000, 1, 16, 800, odd, 1, -1}},                      // unknown chunk skipped
      {{22050, 2, 16, 2205, "fact" + put32(4) + put32(0), 1, -1}},
      {{22050, 1, 16, 2205, "", 1, 0xFFFFFFFFll}},            // open size: the file decides
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w.rate << " Hz, " << c.w.channels << " ch, "
                                    << c.w.bits << " bit, " << c.w.frames << " frames");
    // The length, not just acceptance, is checked, so a skipped chunk misread as samples would
    // show up as a wrong length.
    int s = loadWav(c.w);
    ASSERT_NE(s, 0);
    EXPECT_EQ(rtHandleKind(s), RT_SOUND);
    EXPECT_EQ(sndSoundLengthMs(s), expectedMs(c.w.frames, c.w.rate));
    EXPECT_FALSE(sndSoundLoops(s));
  }
}

TEST_F(Snd, BadSoundFilesGiveNoHandle) {
  // The count taken before the loop is compared at the end, so no failed load may leave a live
  // sound handle behind.
  const int live = rtLiveHandles(RT_SOUND);
  const std::string good = wavBytes({});
  WavSpec w24;
  w24.bits = 24;
  WavSpec noCh;
  noCh.channels = 0;
  noCh.frames = 0;
  WavSpec rate0;
  rate0.rate = 0;
  rate0.frames = 0;
  WavSpec adpcm;
  adpcm.formatTag = 2;
  WavSpec empty;
  empty.frames = 0;
  // At 20 bytes the file ends just after the 8-byte fmt chunk header: the 12-byte RIFF header plus
  // 8. At 36 bytes it holds the whole 24-byte fmt chunk but no data chunk.
  const struct { const char* what; std::string bytes; } cases[] = {
      {"empty file", ""},
      {"cut in the header", good.substr(0, 20)},
      {"no data chunk", good.substr(0, 12 + 24)},
      {"24-bit samples", wavBytes(w24)},
      {"no channels", wavBytes(noCh)},
      {"rate 0", wavBytes(rate0)},
      {"compressed wav", wavBytes(adpcm)},
      {"no samples", wavBytes(empty)},
      {"ogg page of junk", "OggS" + std::string(200, 'x')},
      {"text", "hello, not a sound"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sndLoadSound(file("bad.wav", c.bytes)), 0);
  }
  EXPECT_EQ(sndLoadSound((dir / "missing.wav").string()), 0);
  EXPECT_EQ(sndLoadSound(dir.string()), 0);   // a folder
  // Across all twelve refusals above, no handle has been left alive.
  EXPECT_EQ(rtLiveHandles(RT_SOUND), live);
}

TEST_F(Snd, OggVorbisDecodesToItsLength) {
  // 11025 frames at 22050 Hz is 500 ms; 30000 frames at 44100 Hz is 680.3 ms, which rounds up to
  // 681.
  const struct { int rate, channels, frames; } cases[] = {{22050, 1, 11025}, {44100, 2, 30000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch");
    int s = sndLoadSound(file("t.ogg", oggBytes(c.rate, c.channels, c.frames)), SND_LOOP);
    ASSERT_NE(s, 0);
    EXPECT_EQ(sndSoundLengthMs(s), expectedMs(c.frames, c.rate));
    EXPECT_TRUE(sndSoundLoops(s));
    int ch = sndPlaySound(s);
    // The threshold sits well below the tone's 26000 peak because the Vorbis encoding is lossy.
    auto out = render(4410);
    EXPECT_GT(peak(out), 10000) << "the decoded tone is heard";
    // Stopping the channel keeps it from sounding in the next case's render, since render mixes
    // every playing channel.
    sndStopChannel(ch);
  }
}

// Music longer than a minute is not decoded whole: the file's bytes are
// kept and each channel decodes where it plays. Its length, ending and
// looping are those of the same sound decoded whole.
TEST_F(Snd, LongOggIsStreamedAsItPlaysWithTheSameChannelModel) {
  // 8000 frames times 70 gives 560000 frames, a length of 70000 ms.
  constexpr int kRate = 8000, kFrames = kRate * 70;   // 70 s
  const std::string bytes = oggBytes(kRate, 1, kFrames);
  for (int flags : {0, int(SND_LOOP)}) {
    SCOPED_TRACE(flags ? "looping" : "once");
    int s = sndLoadSound(file("long.ogg", bytes), flags);
    ASSERT_NE(s, 0);
    // platformSound exposes the loaded sound itself, so the test can check that the PCM buffer is
    // empty and that the encoded bytes are kept whole.
    auto ps = platformSound(s);
    ASSERT_TRUE(ps);
    EXPECT_TRUE(ps->pcm.empty()) << "nothing decoded at load";
    ASSERT_TRUE(ps->encoded);
    EXPECT_EQ(ps->encoded->size(), bytes.size());
    EXPECT_EQ(sndSoundLengthMs(s), expectedMs(kFrames, kRate));
    int ch = sndPlaySound(s, sndAllocChannel());
    EXPECT_GT(peak(render(4410)), 10000) << "heard from the start";
    mixerAdvanceMs(40000);   // far in: the decoder seeks there
    EXPECT_GT(peak(render(4410)), 10000) << "heard 40 s in";
    // 40.2 s played so far: up to 0.3 s before its end, then past it.
    mixerAdvanceMs(expectedMs(kFrames, kRate) - 40200 - 300);
    // Each render of 4410 frames counts as 100 ms in the 40.2 s above. After the advance before
    // this line the channel is at 69700 of 70000 ms, so it still plays, and the next 300 ms reach
    // its end exactly.
    EXPECT_TRUE(sndChannelPlaying(ch));
    mixerAdvanceMs(300);
    EXPECT_EQ(sndChannelPlaying(ch), flags != 0) << "ends at its length unless it loops";
    if (flags) {
      // A looping channel has wrapped to the start, so the tone is heard again rather than
      // silence.
      EXPECT_GT(peak(render(4410)), 10000) << "heard again from its start";
    }
    sndStopChannel(ch);
  }
}

TEST_F(Snd, ASoundFileFarBiggerThanAnySoundIsNotReadAndIsNamed) {
  // A WAV's start, then 3 GB of nothing (sparse: costs no disk).
  const std::string big = file("big.wav", wavBytes({22050, 1, 16, 100, "", 1, -1}));
  // Extending the file to 3 GiB leaves only its first part written; the load must refuse the file
  // by its size.
  ASSERT_EQ(::truncate(big.c_str(), 3LL << 30), 0);
  EXPECT_EQ(sndLoadSound(big), 0);
  EXPECT_FALSE(sndPrepareSound(big));
  // Both the load and the preparation fail, and an error line names the full path.
  EXPECT_TRUE(hl::errorLine("Cannot load sound => " + big));
}

TEST_F(Snd, ChannelStatesFollowEachCall) {
  int s = second();
  ASSERT_NE(s, 0);
  int ch = sndAllocChannel();
  ASSERT_NE(ch, 0);
  enum Op { Play, PlayNone, Pause, Resume, Stop };
  // Each row is one call, followed by the state the channel must show afterwards: playing, paused,
  // and the sound it holds.
  const struct { Op op; bool playing, paused; int sound; } steps[] = {
      {Pause, false, true, 0},     // pausing an idle channel...
      {Play, true, false, s},      // ...and playing there starts it unpaused
      {Pause, false, true, s},
      {Resume, true, false, s},
      {Pause, false, true, s},
      {Play, true, false, s},      // playing on a paused channel unpauses it
      {Stop, false, false, s},
      {Resume, false, false, s},   // nothing to resume after a stop
      {Play, true, false, s},
      {PlayNone, false, false, 0}, // sound 0 stops the channel
      {Play, true, false, s},
  };
  int i = 0;
  for (const auto& st : steps) {
    SCOPED_TRACE(testing::Message() << "step " << i++);
    switch (st.op) {
      case Play: EXPECT_EQ(sndPlaySound(s, ch), ch); break;
      case PlayNone: EXPECT_EQ(sndPlaySound(0, ch), ch); break;
      case Pause: sndPauseChannel(ch); break;
      case Resume: sndResumeChannel(ch); break;
      case Stop: sndStopChannel(ch); break;
    }
    EXPECT_EQ(sndChannelPlaying(ch), st.playing);
    EXPECT_EQ(sndChannelPaused(ch), st.paused);
    EXPECT_EQ(sndChannelSound(ch), st.sound);
  }
  // A released or never-loaded handle plays nothing and stops the channel.
  sndPlaySound(987654, ch);
  // A handle that was never loaded is treated like sound 0: the channel stops and holds no sound.
  EXPECT_FALSE(sndChannelPlaying(ch));
  EXPECT_EQ(sndChannelSound(ch), 0);
  // Channels the game never got are left alone.
  EXPECT_EQ(sndPlaySound(s, 5000), 0);
  // Id 5000 was never allocated, so playing there returns 0 and starts nothing.
  EXPECT_FALSE(sndChannelPlaying(5000));
}

TEST_F(Snd, VolumeIsClampedAndKeptAcrossPlays) {
  int s = second();
  int ch = sndAllocChannel();
  EXPECT_FLOAT_EQ(sndChannelVolume(ch), 1.0f);
  // Volume is clamped to the range 0 to 1, and NaN becomes 0.
  const struct { float set, want; } cases[] = {
      {0.3f, 0.3f}, {2.0f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  for (const auto& c : cases) {
    sndSetChannelVolume(ch, c.set);
    EXPECT_FLOAT_EQ(sndChannelVolume(ch), c.want) << c.set;
  }
  // The volume set before a pause and a new play is still there afterwards, and the play also
  // clears the pause.
  sndSetChannelVolume(ch, 0.4f);
  sndPauseChannel(ch);
  sndPlaySound(s, ch);
  EXPECT_TRUE(sndChannelPlaying(ch));
  EXPECT_FLOAT_EQ(sndChannelVolume(ch), 0.4f);
}

TEST_F(Snd, SoundsEndOnTheVirtualClockUnlessTheyLoop) {
  int once = second();
  int loop = second(SND_LOOP);
  ASSERT_EQ(sndSoundLengthMs(once), 1000);
  int a = sndPlaySound(once, sndAllocChannel());
  int b = sndPlaySound(loop, sndAllocChannel());
  // 998 ms into a sound of 1000 ms it still plays; 2 ms later it has ended and is not left paused.
  hl::advance(998);
  EXPECT_TRUE(sndChannelPlaying(a));
  hl::advance(2);
  EXPECT_FALSE(sndChannelPlaying(a));
  EXPECT_FALSE(sndChannelPaused(a));
  // 100 steps of 55 ms make 5500 ms, well past the length, yet the looping channel still plays.
  for (int i = 0; i < 100; ++i) hl::advance(55);
  EXPECT_TRUE(sndChannelPlaying(b));

  // In game-frame steps too: a 1000 ms sound is over within 19 frames of 55 ms.
  sndPlaySound(once, a);
  // 18 steps of 55 ms are 990 ms, short of 1000 ms; the nineteenth step reaches 1045 ms.
  for (int i = 0; i < 18; ++i) hl::advance(55);
  EXPECT_TRUE(sndChannelPlaying(a));
  hl::advance(55);
  EXPECT_FALSE(sndChannelPlaying(a));
}

TEST_F(Snd, PauseKeepsThePlaceAndStopForgetsIt) {
  int s = second();
  int ch = sndAllocChannel();
  sndPlaySound(s, ch);
  hl::advance(400);
  sndPauseChannel(ch);
  hl::advance(5000);
  sndResumeChannel(ch);
  // 400 ms played before the pause plus 590 ms after the resume make 990 ms. The 5000 ms spent
  // paused do not count.
  hl::advance(590);
  EXPECT_TRUE(sndChannelPlaying(ch)) << "resumed at 400 ms, not at the start or the end";
  hl::advance(10);
  EXPECT_FALSE(sndChannelPlaying(ch));

  sndPlaySound(s, ch);
  // If stopping kept the place, the second 600 ms would bring the sound to 1200 ms and end it; a
  // restart from 0 is still playing at 600 ms.
  hl::advance(600);
  sndStopChannel(ch);
  sndPlaySound(s, ch);
  hl::advance(600);
  EXPECT_TRUE(sndChannelPlaying(ch)) << "a stopped sound starts again from its beginning";
}

TEST_F(Snd, FreshChannelsPlayOnceEach) {
  int s = second();
  // With no channel, or with channel 0, each play gets a new channel of its own.
  int a = sndPlaySound(s);
  int b = sndPlaySound(s, 0);
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(sndChannelPlaying(a));
  EXPECT_TRUE(sndChannelPlaying(b));
  hl::advance(1000);
  EXPECT_FALSE(sndChannelPlaying(a));
  // Its id still works as a channel afterwards.
  sndSetChannelVolume(a, 0.5f);
  // Playing on the id again returns the same id and keeps the 0.5 volume set after the first play
  // ended.
  EXPECT_EQ(sndPlaySound(s, a), a);
  EXPECT_TRUE(sndChannelPlaying(a));
  EXPECT_FLOAT_EQ(sndChannelVolume(a), 0.5f);
}

// Every shot and boar keeps its channels for good: the few that sound among
// thousands of quiet ones still mix, advance and end, and the single plays
// among them are still forgotten once over.
TEST_F(Snd, PlayingChannelsAmongManyQuietOnes) {
  int s = second();
  int loop = second(SND_LOOP);
  std::vector<int> quiet;
  // 3000 allocated channels that never play; only indices 10 and 2500 are given sounds.
  for (int i = 0; i < 3000; ++i) quiet.push_back(sndAllocChannel());
  const int a = sndPlaySound(s, quiet[10]);
  const int b = sndPlaySound(loop, quiet[2500]);
  const int once = sndPlaySound(s, 0);
  // Three channels of the tone mix together, so the peak passes 24000.
  EXPECT_GT(peak(render(2000)), 24000);
  hl::advance(500);
  sndStopChannel(b);
  // A stop followed by a play within one advance must leave the loop playing.
  sndPlaySound(loop, b);   // stopped and started again between two walks
  hl::advance(500);
  EXPECT_FALSE(sndChannelPlaying(a));
  EXPECT_FALSE(sndChannelPlaying(once));
  // A forgotten id reads volume 0. A live id keeps either the default of 1 or the value set on it,
  // so 0 tells the two apart.
  EXPECT_FLOAT_EQ(sndChannelVolume(once), 0.0f) << "the single play is forgotten";
  EXPECT_TRUE(sndChannelPlaying(b));
  // Every other quiet channel must still be silent after the advances.
  for (int q : quiet) {
    if (q == b) continue;
    ASSERT_FALSE(sndChannelPlaying(q)) << q;
  }
  EXPECT_GT(peak(render(2000)), 24000) << "the loop alone still sounds";
  sndStopChannel(b);
  // With the loop stopped nothing is left playing, so the output is exact silence.
  EXPECT_EQ(peak(render(2000)), 0);
}

// A channel its owner let go of: what plays on it plays to its end, then it
// is forgotten like a single play; a quiet one at once; a later id is new.
TEST_F(Snd, ReleasedChannelsPlayOutThenAreForgotten) {
  int s = second();
  // Each channel is set to 0.5, so a volume that reads 0 later shows the id was forgotten.
  const int playing = sndAllocChannel(), quiet = sndAllocChannel(), paused = sndAllocChannel();
  for (int ch : {playing, quiet, paused}) sndSetChannelVolume(ch, 0.5f);
  sndPlaySound(s, playing);
  sndPlaySound(s, paused);
  sndPauseChannel(paused);
  // Ids 0 and 99999 were never allocated; the test goes on to check the three real channels after
  // releasing them.
  for (int ch : {playing, quiet, paused, 0, 99999}) sndReleaseChannel(ch);
  EXPECT_FLOAT_EQ(sndChannelVolume(quiet), 0.0f) << "a quiet released channel is gone at once";
  EXPECT_TRUE(sndChannelPlaying(playing));
  EXPECT_FLOAT_EQ(sndChannelVolume(playing), 0.5f);
  // Half the volume of a tone peaking near 26000 gives about 13000, above the threshold of 12000.
  EXPECT_GT(peak(render(2000)), 12000) << "still sounding after its release";
  // 1000 ms is exactly the sound's length, so the released channel plays to its end here.
  hl::advance(1000);
  EXPECT_FALSE(sndChannelPlaying(playing));
  EXPECT_FLOAT_EQ(sndChannelVolume(playing), 0.0f) << "forgotten once over";
  EXPECT_TRUE(sndChannelPaused(paused)) << "a paused sound is kept until it ends";
  // A new allocation gets an id above every earlier one, so a released id is never reused.
  EXPECT_GT(sndAllocChannel(), paused) << "ids are not given out again";
}

TEST_F(Snd, ReleasingAPlayingSoundIsSafe) {
  int s = second();
  int ch = sndPlaySound(s, sndAllocChannel());
  rtReleaseHandle(s);
  // The collection runs while the channel is still playing the released sound.
  rtCollectGarbage();
  EXPECT_TRUE(sndChannelPlaying(ch));
  EXPECT_GT(peak(render(2000)), 10000) << "the channel still holds the samples";
  hl::advance(1000);
  EXPECT_FALSE(sndChannelPlaying(ch));
  sndPlaySound(s, ch);   // the stale handle plays nothing
  // After the release the handle is stale, so playing it stops the channel instead of restarting
  // the sound.
  EXPECT_FALSE(sndChannelPlaying(ch));
  // Releasing the handle once and collecting must not count as releasing it twice.
  EXPECT_EQ(rtDoubleReleases(), 0);
}

TEST_F(Snd, MixerOutputFollowsVolumeAndPause) {
  int s = second(SND_LOOP);
  int ch = sndAllocChannel();
  EXPECT_EQ(peak(render(1000)), 0) << "silence with nothing playing";
  sndPlaySound(s, ch);
  auto full = render(4410);
  int p1 = peak(full);
  EXPECT_GT(p1, 24000);
  // A mono source is copied to both sides, so left and right samples are equal in every frame.
  for (size_t i = 0; i < full.size(); i += 2) ASSERT_EQ(full[i], full[i + 1]) << "mono on both sides";
  sndSetChannelVolume(ch, 0.5f);
  int p2 = peak(render(4410));
  // Half volume should halve the peak, within 2% of the full-volume peak.
  EXPECT_NEAR(p2, p1 / 2, p1 / 50);
  sndSetChannelVolume(ch, 0.0f);
  EXPECT_EQ(peak(render(4410)), 0);
  sndSetChannelVolume(ch, 1.0f);
  sndPauseChannel(ch);
  // Pausing silences the output even at full volume; resuming brings the tone back.
  EXPECT_EQ(peak(render(4410)), 0);
  sndResumeChannel(ch);
  EXPECT_GT(peak(render(4410)), 24000);
}

TEST_F(Snd, LoudChannelsClipInsteadOfWrapping) {
  // A full-scale square wave on three channels at once.
  auto square = [](int f, int) { return int16_t((f / 50) % 2 ? -32000 : 32000); };
  // The source rate equals the 44100 Hz output, so frames between the edges are copied without
  // interpolation.
  WavSpec w{44100, 1, 16, 4410, "", 1, -1};
  int s = sndLoadSound(file("sq.wav", wavBytes(w, square)));
  for (int i = 0; i < 3; ++i) sndPlaySound(s);
  auto out = render(400);
  for (int f = 0; f < 400; ++f) {
    SCOPED_TRACE(f);
    // The clipped output saturates at the 16-bit limits instead of wrapping around to the opposite
    // sign.
    int16_t want = (f / 50) % 2 ? -32768 : 32767;
    if (f % 50 == 0) continue;   // the edges are interpolated
    ASSERT_EQ(out[size_t(f) * 2], want);
  }
}

TEST_F(Snd, RenderResamplesLinearlyAndEndsWhereAdvancingDoes) {
  // 100 frames of a rising ramp at half the output rate, stereo with a
  // negated right side.
  std::string data;
  // The right side is the left negated; the cast to uint16 writes a negative value as its
  // two's-complement bytes.
  for (int f = 0; f < 100; ++f) data += put16(uint16_t(f * 200)) + put16(uint16_t(-f * 200));
  // Stereo 16-bit gives a block of 4 bytes and a byte rate of 22050 × 4.
  std::string fmt = "fmt " + put32(16) + put16(1) + put16(2) + put32(22050) + put32(22050 * 4) +
                    put16(4) + put16(16);
  std::string body = "WAVE" + fmt + "data" + put32(uint32_t(data.size())) + data;
  int s = sndLoadSound(file("ramp.wav", "RIFF" + put32(uint32_t(body.size())) + body));
  ASSERT_NE(s, 0);
  int ch = sndPlaySound(s, sndAllocChannel());
  // At half the output rate each source frame covers two output frames. Odd output frames fall
  // halfway between source frames: frame 3 lies between 200 and 400, giving 300, which is 3 × 100.
  // Output frame 198 is source frame 99, the last one.
  auto out = render(199);
  for (int f = 0; f < 199; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(out[size_t(f) * 2], f * 100);          // halfway values between source frames
    ASSERT_EQ(out[size_t(f) * 2 + 1], -f * 100);
  }
  EXPECT_TRUE(sndChannelPlaying(ch));
  // The 200th output frame would need source frame 100, which does not exist, so rendering it ends
  // the channel.
  render(1);
  EXPECT_FALSE(sndChannelPlaying(ch)) << "200 output frames hold exactly 100 source frames";

  // The same sound by the clock: 100 frames at 22050 Hz last 4.54 ms.
  sndPlaySound(s, ch);
  // 100 frames at 22050 Hz last 4.535 ms, so the channel is still playing at 4 ms and over at 5
  // ms.
  mixerAdvanceMs(4);
  EXPECT_TRUE(sndChannelPlaying(ch));
  mixerAdvanceMs(1);
  EXPECT_FALSE(sndChannelPlaying(ch));
}

TEST_F(Snd, ResetForgetsChannelsButNotSounds) {
  int s = second();
  int ch = sndPlaySound(s, sndAllocChannel());
  sndSetChannelVolume(ch, 0.2f);
  mixerResetAll();
  EXPECT_FALSE(sndChannelPlaying(ch));
  EXPECT_EQ(peak(render(1000)), 0);
  EXPECT_EQ(sndSoundLengthMs(s), 1000);
  int again = sndAllocChannel();
  // A channel allocated after the reset starts at the default volume of 1, not the 0.2 set before
  // it.
  EXPECT_FLOAT_EQ(sndChannelVolume(again), 1.0f);
  sndPlaySound(s, again);
  EXPECT_TRUE(sndChannelPlaying(again));
}
// g_depth counts locks not yet undone, while g_locks counts every lock ever taken.
int g_depth = 0, g_locks = 0;
void countLock() { ++g_depth; ++g_locks; }
void countUnlock() { --g_depth; }

TEST_F(Snd, EveryChannelCallHoldsTheBackendLock) {
  int s = second();
  mixerSetLock(countLock, countUnlock);
  EXPECT_EQ(g_depth, 0);
  int ch = sndPlaySound(s, sndAllocChannel());
  sndSetChannelVolume(ch, 0.5f);
  sndPauseChannel(ch);
  sndResumeChannel(ch);
  render(100);
  mixerAdvanceMs(10);
  EXPECT_TRUE(sndChannelPlaying(ch));
  sndStopChannel(ch);
  // Nine calls above go through the mixer: the allocation, play, volume, pause, resume, render,
  // advance, playing query and stop.
  EXPECT_GE(g_locks, 9);
  EXPECT_EQ(g_depth, 0) << "every lock is undone";
  // Passing null for both hooks removes the lock, so later calls leave the counters unchanged.
  mixerSetLock(nullptr, nullptr);
  EXPECT_EQ(g_depth, 0);
  const int before = g_locks;
  sndPlaySound(s, ch);
  EXPECT_EQ(g_locks, before) << "back to no lock";
}
}  // namespace

TEST_F(Snd, KeptSoundsLoadAsTheFileWouldAndFollowItsChanges) {
  const std::string ogg = file("k.ogg", oggBytes(22050, 1, 11025));
  // Preparing decodes the file and keeps the result, so the kept count becomes 1.
  ASSERT_TRUE(sndPrepareSound(ogg));
  EXPECT_EQ(sndKeptCount(), 1);
  // Each load has its own loop flag and the kept samples.
  int looped = sndLoadSound(ogg, SND_LOOP);
  // Both loads share the kept samples, but each keeps its own loop flag.
  int once = sndLoadSound(ogg);
  EXPECT_TRUE(sndSoundLoops(looped));
  EXPECT_FALSE(sndSoundLoops(once));
  EXPECT_EQ(sndSoundLengthMs(once), expectedMs(11025, 22050));
  int ch = sndPlaySound(once);
  EXPECT_GT(peak(render(4410)), 10000);
  sndStopChannel(ch);

  // A file changed since it was kept loads as it now is.
  file("k.ogg", oggBytes(44100, 2, 30000));
  // The rewritten file gives 681 ms when loaded again, while the handle loaded earlier keeps its
  // 500 ms.
  EXPECT_EQ(sndSoundLengthMs(sndLoadSound(ogg)), expectedMs(30000, 44100));
  EXPECT_EQ(sndSoundLengthMs(once), expectedMs(11025, 22050));

  // While keeping is on, a sound loaded stays decoded; broken files are not kept.
  sndKeepDecoded(true);
  int w = loadWav({22050, 1, 16, 2205, "", 1, -1});
  // Even with keeping on, a file that fails to load is not added to the kept sounds.
  EXPECT_EQ(sndLoadSound(file("bad.ogg", "OggS broken")), 0);
  sndKeepDecoded(false);
  EXPECT_NE(w, 0);
  // k.ogg and s.wav are kept; bad.ogg is not.
  EXPECT_EQ(sndKeptCount(), 2);
  EXPECT_FALSE(sndPrepareSound(file("bad.wav", "RIFF")));
  // Forgetting empties the kept set.
  sndForgetKept();
  EXPECT_EQ(sndKeptCount(), 0);
}
