// Playing a score on FluidSynth, making its ends, setting its loudness and
// writing it as Ogg Vorbis.
#include "musicgen/render.h"

#include <ebur128.h>
#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

#include "assetgen/vorbis_out.h"

namespace musicgen {

namespace {
constexpr double kLoopTail = 2.5;     // seconds rendered past a loop's end, folded back
constexpr double kSeamSearch = 0.25;  // seconds before a loop's first bar its file may start at
constexpr double kPieceTail = 2.5;    // a one-off piece's ring-out at most
constexpr double kPieceFade = 0.3;
constexpr double kLimitAim = -2.8;    // dBTP before encoding; the encoder lifts peaks by up to 1.8 dB
constexpr float kVorbisQuality = 0.0f;   // about 60 kbit/s mono

size_t framesOf(double seconds) { return size_t(std::llround(std::max(0.0, seconds) * kRate)); }

void fadeOut(Audio& a, double seconds) {
  const size_t n = a.frames(), f = std::min(n, framesOf(seconds));
  for (size_t i = 0; i < f; ++i) {
    const double x = double(i + 1) / double(f);   // 1 at the start of the fade, 0 at the last frame
    const float g = float(0.5 - 0.5 * std::cos(M_PI * (1.0 - x)));
    a.x[n - f + i] *= g;
  }
}

void scale(Audio& a, double db) {
  const float g = float(std::pow(10.0, db / 20.0));
  for (float& v : a.x) v *= g;
}

// A look-ahead limiter holding the sample peaks under `thr`; the gain curve
// is a minimum over a window, smoothed by a mean over the same window, so it
// never lets a peak through and never steps. A loop's curve wraps round.
void limit(Audio& a, float thr, bool loops) {
  const long n = long(a.frames());
  if (n == 0) return;
  const long r = 256;
  auto req = [&](long i) -> float {
    if (loops) i = ((i % n) + n) % n;
    else if (i < 0 || i >= n) return 1.0f;
    const float e = std::fabs(a.x[size_t(i)]);
    return e > thr ? thr / e : 1.0f;
  };
  // m[k] = min of req over [k - 2r - r, k - 2r + r]; k runs over [0, n + 4r)
  const long len = n + 4 * r;
  std::vector<float> ext(size_t(len + 2 * r));
  for (long k = 0; k < len + 2 * r; ++k) ext[size_t(k)] = req(k - 3 * r);
  std::vector<float> m(static_cast<size_t>(len));
  std::deque<long> dq;
  for (long k = 0; k < len + 2 * r; ++k) {
    while (!dq.empty() && ext[size_t(dq.back())] >= ext[size_t(k)]) dq.pop_back();
    dq.push_back(k);
    if (dq.front() <= k - 2 * r - 1) dq.pop_front();
    if (k >= 2 * r) m[size_t(k - 2 * r)] = ext[size_t(dq.front())];   // window [k-2r, k] centred on k-r
  }
  // m[j] is the min over ext[j .. j + 2r], centred on frame j - 2r.
  std::vector<double> sum(size_t(len + 1), 0.0);
  for (long k = 0; k < len; ++k) sum[size_t(k + 1)] = sum[size_t(k)] + m[size_t(k)];
  for (long i = 0; i < n; ++i) {
    const long c = i + 2 * r;   // m's index centred on frame i
    const double g = (sum[size_t(c + r + 1)] - sum[size_t(c - r)]) / double(2 * r + 1);
    a.x[size_t(i)] *= float(g);
  }
}

float samplePeak(const Audio& a) {
  float p = 0;
  for (float v : a.x) p = std::max(p, std::fabs(v));
  return p;
}
}  // namespace

struct Synth::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int font = -1;
};

Synth::Synth(const std::string& soundfont) : impl_(std::make_unique<Impl>()) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);   // its own chatter is not ours to print
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  Impl& m = *impl_;
  m.settings = new_fluid_settings();
  fluid_settings_setnum(m.settings, "synth.sample-rate", kRate);
  fluid_settings_setint(m.settings, "synth.threadsafe-api", 0);
  fluid_settings_setint(m.settings, "synth.polyphony", 40);
  fluid_settings_setnum(m.settings, "synth.gain", 0.4);
  fluid_settings_setint(m.settings, "synth.reverb.active", 1);
  fluid_settings_setint(m.settings, "synth.chorus.active", 0);   // a fifth of the time for a shimmer the reverb gives
  fluid_settings_setnum(m.settings, "synth.reverb.room-size", 0.55);
  fluid_settings_setnum(m.settings, "synth.reverb.damp", 0.4);
  fluid_settings_setnum(m.settings, "synth.reverb.width", 0.9);
  fluid_settings_setnum(m.settings, "synth.reverb.level", 0.7);
  m.synth = new_fluid_synth(m.settings);
  if (m.synth) {
    // Linear: the soundfont's samples are recorded near the notes played, and it halves the synthesis time.
    fluid_synth_set_interp_method(m.synth, -1, FLUID_INTERP_LINEAR);
    m.font = fluid_synth_sfload(m.synth, soundfont.c_str(), 1);
  }
}

Synth::~Synth() {
  if (impl_->synth) delete_fluid_synth(impl_->synth);
  if (impl_->settings) delete_fluid_settings(impl_->settings);
}

bool Synth::ok() const { return impl_->synth && impl_->font >= 0; }

Audio Synth::play(const Score& score, double seconds) {
  Audio out;
  const size_t total = framesOf(seconds);
  out.x.assign(total, 0.0f);
  if (!ok()) return out;
  fluid_synth_t* s = impl_->synth;
  fluid_synth_system_reset(s);
  for (const Part& p : score.parts) {
    const int ch = p.channel;
    fluid_synth_bank_select(s, ch, unsigned(p.bank));
    fluid_synth_program_change(s, ch, p.program);
    fluid_synth_cc(s, ch, 7, p.volume);
    fluid_synth_cc(s, ch, 10, p.pan);
    fluid_synth_cc(s, ch, 91, p.reverb);
    fluid_synth_cc(s, ch, 93, p.chorus);
    fluid_synth_pitch_wheel_sens(s, ch, 24);
  }
  std::vector<float> left(4096), right(4096);
  size_t at = 0;
  auto renderTo = [&](size_t until) {
    until = std::min(until, total);
    while (at < until) {
      const int n = int(std::min<size_t>(left.size(), until - at));
      fluid_synth_write_float(s, n, left.data(), 0, 1, right.data(), 0, 1);
      for (int i = 0; i < n; ++i) out.x[at + size_t(i)] = 0.5f * (left[size_t(i)] + right[size_t(i)]);
      at += size_t(n);
    }
  };
  for (const Event& e : score.events) {
    renderTo(framesOf(score.secondsAt(e.beat)));
    if (at >= total) break;
    switch (e.type) {
      case Event::NoteOn: fluid_synth_noteon(s, e.channel, e.a, e.b); break;
      case Event::NoteOff: fluid_synth_noteoff(s, e.channel, e.a); break;
      case Event::Program: fluid_synth_program_change(s, e.channel, e.a); break;
      case Event::Bend: fluid_synth_pitch_bend(s, e.channel, e.a + 8192); break;
    }
  }
  fluid_synth_all_notes_off(s, -1);
  renderTo(total);
  // Some of the soundfont's samples stand off zero: a DC blocker (a pole
  // near 7 Hz, settled in some 20 ms) keeps the wave round zero, so a loop's
  // seam can fall where it crosses it and no headroom goes to an offset.
  float prevIn = 0, prevOut = 0;
  for (float& v : out.x) {
    const float y = v - prevIn + 0.999f * prevOut;
    prevIn = v;
    prevOut = y;
    v = y;
  }
  return out;
}

Audio renderForm(Synth& synth, const Score& score) {
  const double len = score.secondsAt(score.lengthBeats());
  double lastNote = 0;
  for (const Event& e : score.events) lastNote = std::max(lastNote, score.secondsAt(e.beat));
  switch (score.form) {
    case Form::Loop: {
      // What plays past the end sounds again at the start when the loop
      // comes round: folded there, the seam is the music's own.
      const Audio whole = synth.play(score, std::max(len, lastNote) + kLoopTail);
      const size_t n = framesOf(len);
      Audio a;
      a.x.assign(n, 0.0f);
      for (size_t i = 0; i < whole.frames() && n > 0; ++i) a.x[i % n] += whole.x[i];
      // The file starts where the sound is quietest in the last moment
      // before the first bar, so its two ends meet at a small sample.
      const size_t window = std::min(n / 2, framesOf(kSeamSearch));
      size_t best = 0;
      double bestSum = 1e30;
      // Near a zero crossing where the wave runs flat: small samples, small steps.
      for (size_t lead = 1; lead <= window; ++lead) {
        double sum = 0;
        for (size_t j = 0; j < 12; ++j) sum += std::fabs(a.x[(2 * n - lead - 6 + j) % n]);
        for (size_t j = 0; j < 4; ++j) sum += 4 * std::fabs(a.x[(2 * n - lead - 2 + j) % n] - a.x[(2 * n - lead - 1 + j) % n]);
        if (sum < bestSum) { bestSum = sum; best = lead; }
      }
      std::rotate(a.x.begin(), a.x.begin() + long(n - best), a.x.end());
      a.lead = best;
      return a;
    }
    case Form::Intro: return synth.play(score, len);   // its loop's start carries its last notes on
    case Form::Piece: {
      Audio a = synth.play(score, std::min(10.0, std::max(len, lastNote) + kPieceTail));
      // Trimmed where the ring-out has died away, never under two seconds.
      const float quiet = samplePeak(a) * 0.001f;
      size_t end = a.frames();
      while (end > framesOf(2.0) && std::fabs(a.x[end - 1]) < quiet) --end;
      a.x.resize(end);
      fadeOut(a, kPieceFade);
      return a;
    }
    case Form::Scene: {
      Audio a = synth.play(score, score.seconds);
      fadeOut(a, kSceneFade);
      // A hit on its first frame starts from zero, not with a click.
      const size_t in = std::min(a.frames() / 4, framesOf(0.004));
      for (size_t i = 0; i < in; ++i) a.x[i] *= float(i) / float(in);
      return a;
    }
  }
  return {};
}

namespace {
// The true peak (four times oversampled) costs more than all the rest of the
// measure: it is taken only where the sample peak comes near the limit.
constexpr double kTruePeakOver = 3.0;   // dB a true peak may stand over the sample peak

Loudness measureWith(const Audio& a, bool truePeak) {
  Loudness l;
  ebur128_state* st = ebur128_init(1, kRate, EBUR128_MODE_I | (truePeak ? EBUR128_MODE_TRUE_PEAK : EBUR128_MODE_SAMPLE_PEAK));
  if (!st) return l;
  ebur128_add_frames_float(st, a.x.data(), a.frames());
  double v = 0;
  if (ebur128_loudness_global(st, &v) == EBUR128_SUCCESS && std::isfinite(v)) l.lufs = v;
  double peak = 0;
  if ((truePeak ? ebur128_true_peak(st, 0, &peak) : ebur128_sample_peak(st, 0, &peak)) != EBUR128_SUCCESS) peak = 0;
  if (peak > 0) l.truePeak = 20 * std::log10(peak) + (truePeak ? 0 : kTruePeakOver);
  ebur128_destroy(&st);
  return l;
}

// The loudness, and the true peak or a bound on it that is surely higher.
Loudness measureFast(const Audio& a, double peakOfInterest) {
  Loudness l = measureWith(a, false);
  if (l.truePeak > peakOfInterest) l = measureWith(a, true);
  return l;
}
}  // namespace

Loudness measure(const Audio& a) { return measureWith(a, true); }
Loudness measureQuick(const Audio& a, double peakOfInterest) { return measureFast(a, peakOfInterest); }

double normalise(Audio& a, bool loops) {
  if (a.frames() == 0) return 0;
  Loudness l = measureWith(a, false);
  if (l.lufs <= -69) return 0;   // silence stays silence
  if (l.truePeak + (kTargetLufs - l.lufs) > kLimitAim - 1) l = measureWith(a, true);
  const double before = l.lufs;
  const double target = kTargetLufs;
  float thr = float(std::pow(10.0, (kLimitAim - 0.6) / 20.0));
  for (int pass = 0; pass < 4; ++pass) {
    const double peak = l.truePeak + (target - l.lufs);
    scale(a, target - l.lufs);
    if (peak <= kLimitAim) return target - before;
    limit(a, thr, loops);
    l = measure(a);
    thr *= float(std::pow(10.0, (kLimitAim - l.truePeak) / 20.0) * 0.97);
  }
  // Still too hot: the peak wins over the loudness.
  scale(a, target - l.lufs);
  l = measure(a);
  if (l.truePeak > kLimitAim) scale(a, kLimitAim - l.truePeak);
  return target - before;
}

double normaliseInto(Audio& a, double endGain, size_t rampFrom, size_t rampTo, double target) {
  const size_t n = a.frames();
  if (n == 0 || !std::isfinite(endGain)) return normalise(a, false);
  rampTo = std::min(rampTo, n);
  rampFrom = std::min(rampFrom, rampTo);
  const Audio raw = a;
  // Its own gain up to the ramp, its loop's from the ramp's end; the own gain
  // found so the whole is at the target (loudness grows with it, so a few
  // secant steps find it).
  auto shaped = [&](double own) {
    Audio s = raw;
    for (size_t i = 0; i < n; ++i) {
      double db = endGain;
      if (i < rampFrom) db = own;
      else if (i < rampTo) db = own + (endGain - own) * double(i - rampFrom) / double(rampTo - rampFrom);
      s.x[i] *= float(std::pow(10.0, db / 20.0));
    }
    return s;
  };
  const Loudness l0 = measureWith(raw, false);
  if (l0.lufs <= -69) return 0;
  double g0 = target - l0.lufs, g1 = g0 + 1;
  double e0 = measureWith(shaped(g0), false).lufs - target, e1 = measureWith(shaped(g1), false).lufs - target;
  for (int it = 0; it < 4 && std::fabs(e1) > 0.05 && std::fabs(e1 - e0) > 1e-6; ++it) {
    const double g2 = std::clamp(g1 - e1 * (g1 - g0) / (e1 - e0), g0 - 12, g0 + 12);
    g0 = g1;
    e0 = e1;
    g1 = g2;
    e1 = measureWith(shaped(g1), false).lufs - target;
  }
  a = shaped(g1);
  Loudness l = measureWith(a, false);
  if (l.truePeak > kLimitAim) {
    l = measureWith(a, true);
    if (l.truePeak > kLimitAim) limit(a, float(std::pow(10.0, (kLimitAim - 0.6) / 20.0)), false);
  }
  return g1;
}

bool writeOgg(const std::filesystem::path& file, const Audio& a, uint32_t serial, std::string& err) {
  return assetgen::writeMonoVorbis(file, a.x.data(), a.frames(), kRate, kVorbisQuality, "ff_musicgen", serial, err);
}

bool readOgg(const std::filesystem::path& file, Audio& a, std::string& err) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) {
    err = "not Ogg Vorbis";
    return false;
  }
  const vorbis_info* vi = ov_info(&vf, -1);
  if (!vi || vi->channels < 1 || vi->channels > 2 || vi->rate != kRate) {
    ov_clear(&vf);
    err = "not stereo or mono at 44100 Hz";
    return false;
  }
  const int chans = vi->channels;
  a.x.clear();
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long got = ov_read_float(&vf, &pcm, 4096, &section);
    if (got == OV_HOLE) continue;
    if (got < 0) {
      ov_clear(&vf);
      err = "damaged stream";
      return false;
    }
    if (got == 0) break;
    for (long i = 0; i < got; ++i) {
      float v = 0;
      for (int c = 0; c < chans; ++c) v += pcm[c][i];
      a.x.push_back(v / float(chans));
    }
    if (a.x.size() > size_t(kRate) * 600) break;   // ten minutes is more than any track
  }
  ov_clear(&vf);
  return true;
}

}  // namespace musicgen
