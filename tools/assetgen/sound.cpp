// Sounds written as PCM WAV or Ogg Vorbis: the effects from their recipes
// (sfx.h), the stand-in music from a few bars of melody.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "assetgen/assetgen.h"
#include "assetgen/sfx.h"
#include "assetgen/vorbis_out.h"

namespace assetgen {

namespace {

// A 32-bit linear congruential generator. The top 24 bits divided by 2^23, minus 1, give a value
// in [-1, 1).
struct Rng {
  uint32_t s;
  float next() {   // -1 to 1
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
  }
};

constexpr float kTwoPi = 6.283185307f;

// The settings for one music track.
struct Style {
  float bpm;
  std::vector<int> scale;
  float root;        // Hz of degree 0
  float bright;      // overtones
  bool drums;
  int contour;       // 0 wander, 1 rising (fanfare), -1 falling (game over)
};

// The base style comes from the track number, clamped to 1..10, so tracks 1 and 6 share a scale
// and root. Each step raises the root by two semitones; track 3 gives 220 * 2^(4/12) ≈ 277 Hz on a
// Dorian scale. Only the first keyword found applies, some of them replacing the whole style.
Style styleOf(const std::string& lo, int number) {
  static const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10}, kPenta{0, 2, 4, 7, 9},
      kDorian{0, 2, 3, 5, 7, 9, 10}, kHarmonic{0, 2, 3, 5, 7, 8, 11};
  const std::vector<int>* bySeason[] = {&kMajor, &kPenta, &kDorian, &kMinor, &kHarmonic};
  const int season = std::clamp(number, 1, 10);
  Style st{120, *bySeason[(season - 1) % 5], 220.0f * std::pow(2.0f, ((season - 1) % 5) * 2 / 12.0f), 0.4f, true, 0};
  if (lo.find("nightmare") != std::string::npos) { st.bpm = 96; st.scale = kHarmonic; st.root *= 0.75f; st.bright = 0.7f; }
  else if (lo.find("harvest") != std::string::npos) { st.bpm = 112; st.scale = kPenta; st.bright = 0.25f; }
  else if (lo.find("catapult") != std::string::npos) { st.bpm = 138; st.bright = 0.5f; }
  else if (lo.find("defense") != std::string::npos) { st.bpm = 128; st.bright = 0.45f; }
  else if (lo.find("boarmania") != std::string::npos) { st.bpm = 150; st.scale = kDorian; st.bright = 0.6f; }
  else if (lo.find("unlimited") != std::string::npos) { st.bpm = 132; st.scale = kMinor; }
  else if (lo.find("extra") != std::string::npos || lo.find("special") != std::string::npos) { st.bpm = 116; st.scale = kMajor; }
  else if (lo.find("gameover") != std::string::npos) { st = {72, kMinor, 196, 0.3f, false, -1}; }
  else if (lo.find("levelcomplete") != std::string::npos) { st = {140, kMajor, 262, 0.5f, false, 1}; }
  else if (lo.find("ending") != std::string::npos || lo.find("waiting") != std::string::npos) { st = {84, kMajor, 247, 0.2f, false, 0}; }
  else if (lo.find("main") != std::string::npos) { st = {100, kMajor, 262, 0.3f, true, 0}; }
  // "boss" is checked after the keywords and adjusts whatever style they produced.
  if (lo.find("boss") != std::string::npos) { st.scale = kHarmonic; st.bright = 0.8f; st.root *= 0.84f; }
  return st;
}

// A note from `start` for `len` samples: a soft attack and a release that
// reaches silence on its last sample.
void note(std::vector<float>& out, size_t start, size_t len, float freq, float amp, float bright) {
  // The attack lasts up to 0.006 s, but no more than a quarter of the note. The release lasts up
  // to 0.03 s, but no more than a third.
  const float rate = static_cast<float>(kSoundRate);
  const size_t attack = std::min<size_t>(len / 4, static_cast<size_t>(0.006f * rate));
  const size_t release = std::min<size_t>(len / 3, static_cast<size_t>(0.03f * rate));
  // Samples that would fall past the end of out are dropped.
  for (size_t i = 0; i < len && start + i < out.size(); ++i) {
    float t = i / rate;
    float env = std::exp(-t * 2.5f);
    if (i < attack) env *= static_cast<float>(i) / attack;
    // The release ramp reaches exactly 0 at i = len - 1.
    if (i + release >= len) env *= static_cast<float>(len - 1 - i) / std::max<size_t>(1, release);
    float ph = kTwoPi * freq * t;
    // The fundamental plus the second and third harmonics, weighted by bright.
    out[start + i] += amp * env * (std::sin(ph) + bright * 0.5f * std::sin(2 * ph) + bright * 0.25f * std::sin(3 * ph));
  }
}

// A few bars of melody over a bass, filling the track exactly, so the end
// of its last note meets the start of its first when it loops.
void music(const std::string& lo, uint32_t h, std::vector<float>& out) {
  const size_t n = out.size();
  int number = 1;
  // The track number is the first digit after the last '/'; with no '/', scanning starts at 0.
  // "season3" gives 3, while a digit followed by '0' gives 10. It stays 1 if there is no digit.
  for (size_t i = lo.rfind('/') + 1; i < lo.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(lo[i]))) { number = lo[i] - '0'; if (i + 1 < lo.size() && lo[i + 1] == '0') number = 10; break; }
  const Style st = styleOf(lo, number);
  const float rate = static_cast<float>(kSoundRate);
  // Beats are n divided by the samples in one beat (rate * 60 / bpm), rounded and at least 1. At
  // 120 bpm, 10 s gives 20 beats. beat = n / beats, and the last beat takes the remainder.
  const size_t beats = std::max<size_t>(1, static_cast<size_t>(std::lround(n / (rate * 60 / st.bpm))));
  const size_t beat = n / beats;
  // The seed is forced odd and comes from the path hash, so the same path always gives the same
  // melody.
  Rng rng{h | 1};
  int degree = 0;
  const int steps = static_cast<int>(st.scale.size());
  // Splits a degree into an octave and a scale step, flooring for negatives. With 7 steps, d = -1
  // gives octave -1 and step 6.
  auto freqOf = [&](int d) {
    int oct = d >= 0 ? d / steps : (d - steps + 1) / steps;
    int idx = d - oct * steps;
    return st.root * std::pow(2.0f, oct + st.scale[static_cast<size_t>(idx)] / 12.0f);
  };
  for (size_t b = 0; b < beats; ++b) {
    const size_t at = b * beat, len = b + 1 == beats ? n - at : beat;
    // Bass on the bar: root, then the fifth.
    if (b % 4 == 0) {
      size_t bar = std::min(n - at, 4 * beat);
      // The last bar runs to the end of the track.
      if (b + 4 >= beats) bar = n - at;
      note(out, at, bar, freqOf((b / 4) % 2 ? 4 : 0) / 2, 0.22f, 0.2f);
    }
    // Melody: a walk through the scale, one or two notes a beat.
    int parts = (rng.next() > 0.2f) ? 1 : 2;
    for (int k = 0; k < parts; ++k) {
      // Rising tracks cycle the degree from 0 to steps + 2. Falling tracks step down one degree a
      // beat. Otherwise the degree wanders by -2 to 2, held within -2..steps + 3.
      if (st.contour > 0) degree = static_cast<int>(b * 2 + k) % (steps + 3);
      else if (st.contour < 0) degree = steps - static_cast<int>(b) - k;
      else degree = std::clamp(degree + static_cast<int>(std::lround(rng.next() * 2.2f)), -2, steps + 3);
      // The last part takes the remainder, so the beat's notes end exactly at at + len.
      size_t s0 = at + len * k / parts, l = len / parts;
      if (k + 1 == parts) l = at + len - s0;
      note(out, s0, l, freqOf(degree), 0.3f, st.bright);
    }
    if (st.drums) {   // a light tick on each beat
      // Noise of at most 0.03 s, never longer than the beat: a 2 ms ramp up, then a linear fade.
      size_t l = std::min(len, static_cast<size_t>(0.03f * rate));
      for (size_t i = 0; i < l; ++i) {
        float env = std::min(1.0f, i / (0.002f * rate)) * (1 - static_cast<float>(i) / l);
        out[at + i] += 0.12f * env * rng.next();
      }
    }
  }
}

}  // namespace

// Paths containing "/bgm/" or starting with "cutscene/" (in any case) become music; everything
// else goes to renderEffect. The track holds ms * kSoundRate / 1000 samples.
std::vector<int16_t> renderTone(const Asset& a) {
  std::string lo = a.path;
  std::transform(lo.begin(), lo.end(), lo.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lo.find("/bgm/") == std::string::npos && lo.rfind("cutscene/", 0) != 0) return renderEffect(a);
  const uint32_t h = pathHash(a.path);
  const size_t n = static_cast<size_t>(a.ms) * kSoundRate / 1000;
  std::vector<float> mixBuf(n, 0.0f);
  music(lo, h, mixBuf);
  // The small floor keeps a silent mix from dividing by zero.
  float peak = 1e-6f;
  for (float x : mixBuf) peak = std::max(peak, std::fabs(x));
  // Mixes peaking above 0.9 are scaled so their peak lands at 18000. Quieter mixes just take the
  // 20000 factor, so a 0.45 peak ends at 9000.
  const float gain = std::min(1.0f, 0.9f / peak) * 20000.0f;
  std::vector<int16_t> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::lround(std::clamp(mixBuf[i] * gain, -32767.0f, 32767.0f)));
  return out;
}

namespace {
// Little-endian, as WAV requires.
void put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(v & 255); b.push_back((v >> 8) & 255); }
void put32(std::vector<uint8_t>& b, uint32_t v) { put16(b, v & 0xffff); put16(b, v >> 16); }
}  // namespace

bool writeWav(const std::filesystem::path& file, const std::vector<int16_t>& s, std::string& err) {
  const uint32_t data = static_cast<uint32_t>(s.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + data);
  for (char c : std::string("RIFF")) b.push_back(c);
  // The RIFF size counts everything after this field: 36 header bytes plus the samples.
  put32(b, 36 + data);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  // The fmt chunk is 16 bytes, format 1, one channel.
  put32(b, 16); put16(b, 1); put16(b, 1);                 // PCM, mono
  // Byte rate is two bytes per sample for 16-bit mono, with a block alignment of 2.
  put32(b, kSoundRate); put32(b, kSoundRate * 2); put16(b, 2); put16(b, 16);
  for (char c : std::string("data")) b.push_back(c);
  put32(b, data);
  for (int16_t v : s) put16(b, static_cast<uint16_t>(v));
  std::FILE* f = std::fopen(file.c_str(), "wb");
  // Success needs every byte written and fclose to succeed; either failure reports the same error.
  bool ok = f && std::fwrite(b.data(), 1, b.size(), f) == b.size();
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok) err = "cannot write WAV";
  return ok;
}

bool writeOgg(const std::filesystem::path& file, const std::vector<int16_t>& s, uint32_t serial,
              std::string& err) {
  std::vector<float> x(s.size());
  // Dividing by 32768 maps the samples into [-1, 1) for the Vorbis encoder.
  for (size_t i = 0; i < s.size(); ++i) x[i] = s[i] / 32768.0f;
  return writeMonoVorbis(file, x.data(), x.size(), kSoundRate, 0.1f, "ff_assetgen", serial, err);
}

}  // namespace assetgen
