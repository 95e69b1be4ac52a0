// Effects set to their family's loudness: measured with libebur128 (the
// loudest 400 ms window, as a player hears a short effect), limited so no
// true peak passes the ceiling, and read back from built files.
#include <ebur128.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>

#include "assetgen/sfx.h"

namespace assetgen {

namespace {

constexpr float kRate = static_cast<float>(kSoundRate);
// Under the -1 dBTP a file may reach, with room for the Vorbis encoder's
// overshoot.
constexpr float kCeilingDb = -3.0f;

float momentaryMax(const std::vector<float>& x) {
  ebur128_state* st = ebur128_init(1, kSoundRate, EBUR128_MODE_M);
  if (!st) return -70;
  const size_t step = kSoundRate / 100;
  double best = -HUGE_VAL;
  auto feed = [&](const float* p, size_t n) {
    ebur128_add_frames_float(st, p, n);
    double m;
    if (ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS) best = std::max(best, m);
  };
  for (size_t i = 0; i < x.size(); i += step) feed(x.data() + i, std::min(step, x.size() - i));
  // Silence after it, so a sound shorter than the window is measured whole.
  const std::vector<float> quiet(step, 0.0f);
  for (int k = 0; k < 40; ++k) feed(quiet.data(), quiet.size());
  ebur128_destroy(&st);
  return std::isfinite(best) ? std::max(-70.0f, static_cast<float>(best)) : -70.0f;
}

float truePeakDb(const std::vector<float>& x) {
  ebur128_state* st = ebur128_init(1, kSoundRate, EBUR128_MODE_TRUE_PEAK);
  if (!st) return 0;
  ebur128_add_frames_float(st, x.data(), x.size());
  double peak = 0;
  ebur128_true_peak(st, 0, &peak);
  ebur128_destroy(&st);
  return peak > 1e-9 ? 20 * static_cast<float>(std::log10(peak)) : -180.0f;
}

std::vector<float> toFloat(const std::vector<int16_t>& s) {
  std::vector<float> x(s.size());
  for (size_t i = 0; i < s.size(); ++i) x[i] = s[i] / 32768.0f;
  return x;
}

// A gain that holds each peak under `ceiling`: it reaches a peak's gain a
// millisecond early and lets go over 25 ms.
void limit(std::vector<float>& x, float ceiling) {
  const size_t n = x.size(), hold = kSoundRate / 1000;
  std::vector<float> g(n, 1.0f), h(n, 1.0f);
  for (size_t i = 0; i < n; ++i) g[i] = std::min(1.0f, ceiling / std::max(1e-9f, std::fabs(x[i])));
  for (size_t i = 0; i < n; ++i) {
    const size_t lo = i >= hold ? i - hold : 0, hi = std::min(n - 1, i + hold);
    float m = 1;
    for (size_t j = lo; j <= hi; ++j) m = std::min(m, g[j]);
    h[i] = m;
  }
  const float rel = 1 - std::exp(-1 / (0.025f * kRate)), att = 1 - std::exp(-1 / (0.001f * kRate));
  for (size_t i = 1; i < n; ++i) h[i] = std::min(h[i], h[i - 1] + (1 - h[i - 1]) * rel);
  for (size_t i = n - 1; i-- > 0;) h[i] = std::min(h[i], h[i + 1] + (1 - h[i + 1]) * att);
  for (size_t i = 0; i < n; ++i) x[i] *= h[i];
}

void keepUnderCeiling(std::vector<float>& x) {
  const float tp = truePeakDb(x);
  if (tp <= kCeilingDb) return;
  const float k = std::pow(10.0f, (kCeilingDb - tp) / 20);
  for (float& v : x) v *= k;
}

void level(std::vector<float>& x, float target) {
  const float ceiling = std::pow(10.0f, (kCeilingDb - 0.5f) / 20);
  for (int pass = 0; pass < 10; ++pass) {
    const float l = momentaryMax(x);
    if (l <= -69.5f) return;
    if (std::fabs(l - target) < 0.2f && pass > 0) break;
    const float g = std::pow(10.0f, (target - l) / 20);
    for (float& v : x) v *= g;
    limit(x, ceiling);
    keepUnderCeiling(x);
  }
  // A sound mostly made of sharp edges (a snap, a crack) the limiter cannot
  // raise: round its edges off instead.
  for (int pass = 0; pass < 6; ++pass) {
    const float l = momentaryMax(x);
    if (l >= target - 0.3f) break;
    const float g = std::pow(10.0f, (target - l + 0.2f) / 20);
    for (float& v : x) v = ceiling * std::tanh(v * g / ceiling);
    keepUnderCeiling(x);
  }
}

// Voices that sound on without a break: a looping one is joined by fading
// its overhang into its start.
bool continuous(Voice v) {
  switch (v) {
    case Voice::Rain: case Voice::Wind: case Voice::Rolling: case Voice::Engine: case Voice::Thrust:
    case Voice::Pour: case Voice::Drill: case Voice::Whirl: case Voice::Waves: return true;
    default: return false;
  }
}

// The end of a sound that is not looped dies away to silence over its
// last quarter (at most 0.3 s), so none stops dead at full level.
void dieAway(std::vector<float>& x) {
  const size_t n = x.size(), out = std::min<size_t>(n / 4, kSoundRate * 3 / 10);
  for (size_t i = 0; i < out; ++i) {
    const float u = static_cast<float>(i) / out;   // 0 at the very end
    x[n - 1 - i] *= u * u;
  }
}

// What a file the table does not name sounds like: a soft click, or a
// short chime when it is longer.
const SfxRecipe kPlainClick{"", SfxFamily::Click, Voice::Click, 1800, 0.5f};
const SfxRecipe kPlainChime{"", SfxFamily::Chime, Voice::Chime, 880, 2, 7};

}  // namespace

void fftPower(std::vector<float>& re) {
  const size_t n = re.size();
  std::vector<std::complex<float>> a(re.begin(), re.end());
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const float ang = -6.2831853f / static_cast<float>(len);
    const std::complex<float> w(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> wk(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
  re.resize(n / 2 + 1);
  for (size_t k = 0; k <= n / 2; ++k) re[k] = std::norm(a[k % n]);
}

float effectLoudness(const std::vector<int16_t>& s) { return momentaryMax(toFloat(s)); }
float effectTruePeak(const std::vector<int16_t>& s) { return truePeakDb(toFloat(s)); }

float toneShare(const std::vector<int16_t>& s) {
  constexpr size_t kN = 1024, kHop = 512;
  std::vector<float> x = toFloat(s);
  if (x.size() < kN) x.resize(kN, 0.0f);
  std::vector<double> total(kN / 2 + 1, 0.0);
  for (size_t at = 0; at + kN <= x.size(); at += kHop) {
    std::vector<float> f(kN);
    for (size_t i = 0; i < kN; ++i) f[i] = x[at + i] * (0.5f - 0.5f * std::cos(6.2831853f * i / (kN - 1)));
    fftPower(f);
    for (size_t k = 0; k < f.size(); ++k) total[k] += f[k];
  }
  const size_t peak = static_cast<size_t>(std::max_element(total.begin(), total.end()) - total.begin());
  double near = 0, all = 0;
  for (size_t k = 0; k < total.size(); ++k) {
    all += total[k];
    if (k + 3 >= peak && k <= peak + 3) near += total[k];
  }
  return all > 0 ? static_cast<float>(near / all) : 0.0f;
}

std::vector<int16_t> renderEffect(const Asset& a) {
  const size_t n = static_cast<size_t>(std::max(0, a.ms)) * kSoundRate / 1000;
  const SfxRecipe* found = sfxRecipeFor(a.path);
  const SfxRecipe& r = found ? *found : a.ms <= 200 ? kPlainClick : kPlainChime;
  const bool join = r.loops && continuous(r.voice);
  const size_t over = join ? std::min<size_t>(n / 4, kSoundRate / 6) : 0;
  std::vector<float> x = synthEffect(r, n + over, pathHash(a.path));
  // No standing offset (it would thump when the sound starts).
  float lo = 0, prevIn = 0;
  for (float& v : x) {
    lo = 0.995f * (lo + v - prevIn);
    prevIn = v;
    v = lo;
  }
  if (join) {
    for (size_t i = 0; i < over; ++i) {
      const float w = 1.5707963f * static_cast<float>(i) / over;
      x[i] = x[i] * std::sin(w) + x[n + i] * std::cos(w);
    }
    x.resize(n);
  } else {
    // In over a millisecond, so none starts with a click.
    const size_t in = std::min<size_t>(n / 4, kSoundRate / 1000);
    for (size_t i = 0; i < in; ++i) x[i] *= static_cast<float>(i) / in;
    dieAway(x);
  }
  level(x, sfxFamilyRule(r.family).lufs + r.trim);
  if (!join) {
    // Levelling may lift a tail back up: it dies away again, and the
    // whole is set to its family's loudness once more.
    dieAway(x);
    level(x, sfxFamilyRule(r.family).lufs + r.trim);
  }
  std::vector<int16_t> s(n);
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<int16_t>(std::lround(std::clamp(x[i] * 32767.0f, -32767.0f, 32767.0f)));
  return s;
}

bool readSoundFile(const std::filesystem::path& file, std::vector<int16_t>& out, int& rate) {
  out.clear();
  rate = 0;
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".ogg") {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    const int ch = vi ? std::clamp(vi->channels, 1, 8) : 1;
    rate = vi ? std::clamp(static_cast<int>(vi->rate), 1, 384000) : kSoundRate;
    constexpr size_t kMost = 48000u * 60 * 20;   // twenty minutes: more is not a sound of ours
    char buf[8192];
    int section = 0;
    for (;;) {
      const long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
      if (got <= 0) break;
      const int16_t* p = reinterpret_cast<const int16_t*>(buf);
      for (long i = 0; i + ch <= got / 2; i += ch) {
        int sum = 0;
        for (int c = 0; c < ch; ++c) sum += p[i + c];
        out.push_back(static_cast<int16_t>(sum / ch));
      }
      if (out.size() > kMost) break;
    }
    ov_clear(&vf);
    return !out.empty();
  }
  if (ext != ".wav") return false;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) { return at + 4 <= b.size() ? b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24 : 0u; };
  auto u16 = [&](size_t at) { return at + 2 <= b.size() ? static_cast<uint32_t>(b[at] | b[at + 1] << 8) : 0u; };
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return false;
  int ch = 0, bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const size_t len = std::min<size_t>(u32(at + 4), b.size() - at - 8);
    if (id == "fmt " && len >= 16) {
      if (u16(at + 8) != 1) return false;   // PCM only
      ch = static_cast<int>(std::clamp(u16(at + 10), 1u, 8u));
      rate = static_cast<int>(std::clamp(u32(at + 12), 1u, 384000u));
      bits = static_cast<int>(u16(at + 22));
    } else if (id == "data" && ch > 0 && bits == 16) {
      for (size_t i = 0; i + 2 * ch <= len; i += 2 * ch) {
        int sum = 0;
        for (int c = 0; c < ch; ++c) sum += static_cast<int16_t>(u16(at + 8 + i + 2 * c));
        out.push_back(static_cast<int16_t>(sum / ch));
      }
      return !out.empty();
    }
    at += 8 + len + (len & 1);
  }
  return false;
}

}  // namespace assetgen
