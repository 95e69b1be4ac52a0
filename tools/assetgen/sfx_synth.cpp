// The effects' synthesis: noise through filters, envelopes, struck modes,
// plucked strings, bubbles and formant voices, put together per voice.
#include <algorithm>
#include <cmath>

#include "assetgen/sfx.h"

namespace assetgen {

namespace {

constexpr float kRate = static_cast<float>(kSoundRate);
constexpr float kTau = 6.2831853f;
constexpr float kPiF = 3.14159265f;
using Buf = std::vector<float>;

struct Rng {
  uint32_t s;
  float white() {   // -1 to 1
    s ^= s << 13; s ^= s >> 17; s ^= s << 5;
    return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
  }
  float uni() { return 0.5f * (white() + 1.0f); }   // 0 to 1
  float range(float lo, float hi) { return lo + (hi - lo) * uni(); }
};

// A state-variable filter (topology-preserving, stable at any setting).
struct Svf {
  float ic1 = 0, ic2 = 0, lp = 0, bp = 0, hp = 0;
  float run(float x, float f, float q) {
    f = std::clamp(f, 10.0f, kRate * 0.45f);
    const float g = std::tan(kPiF * f / kRate), k = 1.0f / std::max(q, 0.05f);
    const float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const float v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    lp = v2; bp = v1; hp = x - k * v1 - v2;
    return bp;
  }
};

size_t idx(float sec) { return sec <= 0 ? 0 : static_cast<size_t>(sec * kRate); }

// Attack then exponential decay.
float ad(float t, float att, float dec) {
  if (t < 0) return 0;
  if (t < att) return t / att;
  return std::exp(-(t - att) / dec);
}
// The last `sec` faded to nothing, so a cut never clicks.
void fadeOut(std::vector<float>& o, float sec) {
  const size_t n = std::min(o.size(), idx(sec));
  for (size_t i = 0; i < n; ++i) o[o.size() - 1 - i] *= static_cast<float>(i) / n;
}
// A swell over u in 0..1: up and down, `k` sharpening it.
float bell(float u, float k = 1) { return u <= 0 || u >= 1 ? 0 : std::pow(std::sin(kPiF * u), k); }

enum class Band { Low, Band, High };

// Noise through a filter, attack then decay; the centre glides f0 -> f1.
void burst(Buf& o, Rng& r, float t0, float att, float dec, float f0, float f1, float q, float amp,
           Band band = Band::Band) {
  Svf s;
  const size_t a = idx(t0), len = idx(att + dec * 7);
  for (size_t i = 0; i < len && a + i < o.size(); ++i) {
    const float t = i / kRate, u = std::min(1.0f, t / (att + dec * 3));
    const float f = f0 * std::pow(f1 / f0, u);
    s.run(r.white(), f, q);
    const float x = band == Band::Low ? s.lp : band == Band::High ? s.hp : s.bp * (band == Band::Band ? 1.5f : 1);
    o[a + i] += amp * ad(t, att, dec) * x;
  }
}

// Noise under a swell for `dur`, its centre gliding f0 -> f1.
void swell(Buf& o, Rng& r, float t0, float dur, float f0, float f1, float q, float amp, float k = 1,
           Band band = Band::Band) {
  Svf s;
  const size_t a = idx(t0), len = idx(dur);
  for (size_t i = 0; i < len && a + i < o.size(); ++i) {
    const float u = static_cast<float>(i) / len;
    s.run(r.white(), f0 * std::pow(f1 / f0, u), q);
    const float x = band == Band::Low ? s.lp : band == Band::High ? s.hp : s.bp * 1.5f;
    o[a + i] += amp * bell(u, k) * x;
  }
}

// A sine gliding f0 -> f1, attack and decay, with a touch of its harmonics.
void tone(Buf& o, float t0, float dur, float f0, float f1, float att, float dec, float amp, float h2 = 0,
          float h3 = 0) {
  double ph = 0;
  const size_t a = idx(t0), len = idx(dur);
  for (size_t i = 0; i < len && a + i < o.size(); ++i) {
    const float t = i / kRate, u = static_cast<float>(i) / len;
    ph += kTau * (f0 * std::pow(f1 / f0, u)) / kRate;
    const float p = static_cast<float>(ph);
    const float fade = std::min(1.0f, (len - i) / (0.004f * kRate));
    o[a + i] += amp * ad(t, att, dec) * fade * (std::sin(p) + h2 * std::sin(2 * p) + h3 * std::sin(3 * p));
  }
}

// A struck body: a few decaying modes at `ratios` of `f`, higher ones
// dying sooner, with a noise strike on top.
void modes(Buf& o, Rng& r, float t0, float f, const std::vector<float>& ratios, float ring, float amp,
           float strike = 0.5f, const std::vector<float>& gains = {}) {
  for (size_t k = 0; k < ratios.size(); ++k) {
    const float fk = f * ratios[k] * (1 + 0.004f * r.white());
    if (fk > kRate * 0.45f) continue;
    const float g = amp * (k < gains.size() ? gains[k] : 1 / (1 + 0.7f * k));
    tone(o, t0, ring * 6, fk, fk, 0.0008f, ring / (1 + 0.6f * k), g);
  }
  burst(o, r, t0, 0.0005f, 0.006f + 0.01f * strike, f * 4, f * 2, 0.6f, amp * strike * 2.5f);
}

// A plucked string (Karplus-Strong), its tone darkening as it rings.
void pluck(Buf& o, Rng& r, float t0, float f, float dur, float damp, float amp) {
  const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / f));
  std::vector<float> line(period);
  for (float& v : line) v = r.white();
  const size_t a = idx(t0), len = idx(dur);
  float prev = 0;
  for (size_t i = 0; i < len && a + i < o.size(); ++i) {
    float& v = line[i % period];
    const float out = v;
    v = damp * 0.5f * (v + prev);
    prev = out;
    const float fade = std::min(1.0f, (len - i) / (0.01f * kRate));
    o[a + i] += amp * out * fade;
  }
}

// One bubble: a sine rising as it closes, dying fast.
void bubble(Buf& o, float t0, float f, float amp) {
  const float d = 0.043f * f + 0.0014f * std::pow(f, 1.5f);
  tone(o, t0, std::min(0.12f, 5 / d), f, f * 1.6f, 0.0005f, 1 / d, amp);
}

// Random crackle: short bright ticks at `rate` a second.
void crackle(Buf& o, Rng& r, float t0, float dur, float rate, float f, float amp) {
  const int n = static_cast<int>(rate * dur);
  for (int k = 0; k < n; ++k) {
    float t = t0 + r.uni() * dur;
    burst(o, r, t, 0.0003f, r.range(0.001f, 0.004f), f * r.range(0.6f, 1.6f), f, 1.2f, amp * r.range(0.3f, 1.0f));
  }
}

// A syllable of an animal's voice: a buzzing source (saw with jitter) and
// breath, through three formants.
struct Syl {
  float t0 = 0, dur = 0.2f;
  float f0a = 100, f0b = 100, f0c = 100;   // pitch at start, middle and end
  float f1 = 500, f2 = 1500, f3 = 2500;    // formants
  float breath = 0.3f, amp = 1;
  float jitter = 0.02f;                    // pitch wander
  float trem = 0, tremDepth = 0;           // tremolo (a bleat's shake)
  float att = 0.15f, rel = 0.3f;           // shares of the syllable
  float open = 0;                          // formants opening over it: scale at the end
  float sub = 0;                           // a rough half-pitch under it (a roar's growl)
  float decay = 0;                         // dying away after its attack, s (0: held)
};

void syllable(Buf& o, Rng& r, const Syl& s) {
  const size_t a = idx(s.t0), len = idx(s.dur);
  if (len == 0) return;
  Svf b1, b2, b3, lp;
  double ph = 0, ph2 = 0;
  float wander = 0;
  for (size_t i = 0; i < len && a + i < o.size(); ++i) {
    const float u = static_cast<float>(i) / len, t = i / kRate;
    const float f0base = u < 0.5f ? s.f0a + (s.f0b - s.f0a) * (u * 2) : s.f0b + (s.f0c - s.f0b) * (u * 2 - 1);
    wander = 0.995f * wander + 0.005f * r.white() * 20;
    const float f0 = f0base * (1 + s.jitter * wander);
    ph += f0 / kRate;
    ph -= std::floor(ph);
    ph2 += 0.5f * f0 / kRate;
    ph2 -= std::floor(ph2);
    lp.run(static_cast<float>(2 * ph - 1), std::min(6000.0f, f0 * 12), 0.7f);   // a saw, its edge rounded
    const float src = lp.lp;
    float x = src + s.breath * r.white() * 0.8f + s.sub * static_cast<float>(ph2 < 0.5 ? 0.6 : -0.6);
    const float sc = 1 + (s.open - 1) * (s.open > 0 ? u : 0);
    const float y = b1.run(x, s.f1 * sc, 5) + 0.7f * b2.run(x, s.f2 * sc, 7) + 0.35f * b3.run(x, s.f3 * sc, 8);
    float env = std::min(1.0f, u / std::max(0.01f, s.att)) * std::min(1.0f, (1 - u) / std::max(0.01f, s.rel));
    if (s.tremDepth > 0) env *= 1 - s.tremDepth * (0.5f + 0.5f * std::sin(kTau * s.trem * t));
    if (s.decay > 0) env *= std::exp(-std::max(0.0f, t - s.att * s.dur) / s.decay);
    o[a + i] += s.amp * env * y;
  }
}

float fill(size_t n) { return n / kRate; }

// --- the voices ---------------------------------------------------------

void voiceGrunt(Buf& o, Rng& r, const Throat& th, float t0, float dur, float amp, float f0scale = 1) {
  Syl s;
  s.t0 = t0; s.dur = dur;
  const float f0 = th.f0 * f0scale;
  s.f0a = f0 * 1.1f; s.f0b = f0 * 1.25f; s.f0c = f0 * 0.8f;
  s.f1 = 420 / th.size; s.f2 = 1150 / th.size; s.f3 = 2400 / th.size;
  s.breath = th.breath + 0.3f; s.amp = amp; s.jitter = 0.08f; s.att = 0.1f; s.rel = 0.5f; s.sub = 0.3f;
  syllable(o, r, s);
  // The snort through the nose at its start.
  burst(o, r, t0, 0.004f, dur * 0.25f, 900 / th.size, 600 / th.size, 2, amp * 0.5f);
}

void voiceSqueal(Buf& o, Rng& r, const Throat& th, float t0, float dur, float amp, float fall = 0) {
  Syl s;
  s.t0 = t0; s.dur = dur;
  const float f0 = th.f0 * 6;   // a squeal sits far over the grunt
  s.f0a = f0 * 0.8f; s.f0b = f0 * 1.15f; s.f0c = f0 * (0.9f - fall * 0.6f);
  s.f1 = 1200 / th.size; s.f2 = 2600 / th.size; s.f3 = 3800 / th.size;
  s.breath = th.breath + 0.2f; s.amp = amp; s.jitter = 0.05f; s.att = 0.08f; s.rel = 0.35f; s.sub = 0.15f;
  syllable(o, r, s);
}

void effectInto(const SfxRecipe& rc, Buf& o, Rng& r) {
  const float T = fill(o.size());
  const Throat& th = rc.throat;
  const float p = rc.pitch, A = rc.a, B = rc.b;
  switch (rc.voice) {
    case Voice::Click: {
      burst(o, r, 0, 0.0004f, 0.004f + 0.004f * (1 - A), p * 3, p * 2, 1.2f, 1);
      tone(o, 0, T, p, p * 0.97f, 0.0005f, 0.012f, 0.35f, 0.3f);
      burst(o, r, 0.012f, 0.0005f, 0.003f, p * 2.2f, p * 2, 1.5f, 0.4f * A);
      break;
    }
    case Voice::Tick: {
      tone(o, 0, T, p, p, 0.001f, T * 0.25f, 0.8f, 0.15f);
      burst(o, r, 0, 0.0003f, 0.002f, p * 2, p * 2, 1, 0.3f);
      if (A > 0) tone(o, T * 0.45f, T * 0.55f, p * A, p * A, 0.001f, T * 0.15f, 0.7f, 0.15f);
      break;
    }
    case Voice::Chime: {
      const int notes = std::max(1, static_cast<int>(A));
      const float step = notes > 1 ? std::min(0.12f, T * 0.5f / notes) : 0;
      for (int k = 0; k < notes; ++k) {
        const float f = p * std::pow(2.0f, k * B / 12.0f), t = k * step;
        const float ring = std::max(0.08f, (T - t) * 0.3f);
        for (auto [ratio, g] : {std::pair{1.0f, 1.0f}, {2.76f, 0.45f}, {5.4f, 0.25f}, {8.93f, 0.12f}})
          if (f * ratio < kRate * 0.45f) tone(o, t, T - t, f * ratio, f * ratio, 0.001f, ring / std::sqrt(ratio), 0.5f * g);
        burst(o, r, t, 0.0005f, 0.004f, f * 3, f * 3, 1, 0.25f);
      }
      break;
    }
    case Voice::Coin: {
      const int notes = std::max(1, static_cast<int>(A));
      for (int k = 0; k < notes; ++k) {
        const float t = k * 0.07f, f = p * (k % 2 ? 1.335f : 1.0f) * (1 + 0.5f * (k / 2));
        tone(o, t, T - t, f, f, 0.001f, 0.09f + 0.1f * (k == notes - 1), 0.5f, 0.5f, 0.3f);
        tone(o, t, T - t, f * 2.76f, f * 2.76f, 0.001f, 0.05f, 0.2f);
        burst(o, r, t, 0.0003f, 0.003f, 6000, 6000, 1, 0.4f);
      }
      break;
    }
    case Voice::Fanfare: {
      // A brass-like FM note per step of a major arpeggio, the last held.
      const int notes = std::max(1, static_cast<int>(A));
      const float steps[] = {0, 4, 7, 12, 16, 19};
      const float step = std::min(0.13f, T * 0.45f / notes);
      for (int k = 0; k < notes; ++k) {
        const float f = p * std::pow(2.0f, steps[k % 6] / 12.0f), t0 = k * step;
        const float dur = k + 1 == notes ? T - t0 : step * 1.6f;
        double ph = 0;
        const size_t a = idx(t0), len = idx(dur);
        for (size_t i = 0; i < len && a + i < o.size(); ++i) {
          const float t = i / kRate, u = static_cast<float>(i) / len;
          ph += kTau * f / kRate;
          const float index = (1.5f + B * 2) * ad(t, 0.02f, 0.25f);
          const float x = std::sin(static_cast<float>(ph) + index * std::sin(static_cast<float>(ph)));
          o[a + i] += 0.45f * std::min(1.0f, t / 0.015f) * std::min(1.0f, (1 - u) * 4) * std::exp(-t * 1.5f) * x;
        }
      }
      crackle(o, r, T * 0.3f, T * 0.5f, 30, 7000, 0.08f);
      break;
    }
    case Voice::Sparkle: {
      // Many short glassy grains, their pitch swept over the sound, on an airy hiss.
      const int grains = static_cast<int>(40 * T);
      for (int k = 0; k < grains; ++k) {
        const float u = r.uni(), f = p * std::pow(2.0f, A * (u - 0.5f) + r.range(-0.4f, 0.4f));
        tone(o, u * T * 0.85f, 0.15f, f, f * 1.01f, 0.002f, 0.04f, 0.25f * bell(u, 0.5f) + 0.05f);
      }
      swell(o, r, 0, T, p * 1.5f * std::pow(2.0f, -A / 2), p * 1.5f * std::pow(2.0f, A / 2), 1.5f, B, 1.5f);
      break;
    }
    case Voice::Unbox: {
      // The lid creaks up and knocks back; what is inside glitters.
      for (int k = 0; k < 14; ++k)
        burst(o, r, 0.01f + k * 0.012f, 0.0005f, 0.004f, p * 3 + 200 * r.uni(), p * 3, 3, 0.4f);
      modes(o, r, 0.2f, p, {1, 2.57f, 4.2f}, 0.05f, 0.5f, 1.0f, {0.4f, 0.8f, 0.5f});
      Buf glitter(o.size() > idx(0.22f) ? o.size() - idx(0.22f) : 0, 0.0f);
      SfxRecipe sp{"", SfxFamily::Magic, Voice::Sparkle, A, 1.5f, 0.3f};
      if (!glitter.empty()) effectInto(sp, glitter, r);
      for (size_t i = 0; i < glitter.size(); ++i) o[idx(0.22f) + i] += 0.8f * glitter[i];
      break;
    }
    case Voice::Thud: {
      // The body's boom is noise ringing low; the slap of the blow on top.
      burst(o, r, 0, 0.001f, B, p * 1.6f, p, 1.5f, 1.1f);
      tone(o, 0, T, p * 3, p, 0.001f, B * 0.6f, 0.35f);
      burst(o, r, 0, 0.0008f, 0.025f + B * 0.1f, A, A * 0.5f, 0.7f, 1.0f);
      burst(o, r, 0, 0.0005f, 0.006f, A * 2.5f, A * 2, 0.8f, 0.6f);
      if (B > 0.2f) crackle(o, r, 0.01f, B, 40, 1800, 0.35f);   // what a heavy blow shakes loose
      break;
    }
    case Voice::Splat: {
      tone(o, 0, T, p * 2, p, 0.001f, B * 0.5f, 0.7f);
      burst(o, r, 0, 0.001f, B * 0.5f, 3500, 400, 0.9f, 1.0f);
      const int drops = static_cast<int>(8 + A * 25);
      for (int k = 0; k < drops; ++k) bubble(o, r.range(0.01f, T * 0.6f), r.range(500, 1800 + A * 600), 0.25f * A);
      crackle(o, r, 0.005f, T * 0.3f, 80 * A, 2500, 0.2f);
      break;
    }
    case Voice::Clang: {
      // Struck metal: a hard noisy strike, then inharmonic modes that die
      // fast (the high ones first) and are faded out before the end.
      const float ring = std::min(A, T * 0.1f);
      burst(o, r, 0, 0.0003f, 0.012f, 6000, 3000, 0.5f, 1.2f * (0.5f + B));
      burst(o, r, 0, 0.0008f, 0.05f, p * 5, p * 2, 0.7f, 0.5f);
      const float ratios[] = {1, 1.59f, 2.83f, 3.71f, 5.27f, 7.13f};
      for (int k = 0; k < 6; ++k) {
        const float fk = p * ratios[k] * (1 + 0.006f * r.white());
        if (fk > kRate * 0.45f) continue;
        tone(o, 0, T, fk, fk * 0.998f, 0.0005f, ring / (1 + 0.5f * k), 0.4f / (1 + 0.4f * k));
      }
      tone(o, 0, T, p * 0.5f, p * 0.4f, 0.001f, 0.03f, 0.4f);   // the blow behind the ring
      fadeOut(o, 0.03f);
      break;
    }
    case Voice::Knock: {
      // A dull knock: noise through a low band, a short hollow body under it.
      const int strokes = std::max(1, static_cast<int>(B));
      for (int k = 0; k < strokes; ++k) {
        const float t = k * T / (strokes + 0.5f), f = p * (1 + 0.08f * k);
        burst(o, r, t, 0.0005f, A * 0.5f, f * 2.5f, f * 1.2f, 1.1f, 1.6f);
        burst(o, r, t, 0.0003f, 0.004f, f * 10, f * 8, 0.7f, 0.6f);   // the contact
        burst(o, r, t, 0.001f, A * 0.35f, f * 1.5f, f, 0.8f, 0.9f, Band::Low);
        tone(o, t, T - t, f, f * 0.93f, 0.0008f, A * 0.3f, 0.25f);
      }
      fadeOut(o, 0.02f);
      break;
    }
    case Voice::Jaws: {
      // A sprung trap: the catch trips (a small click), the jaws slam (a
      // hard metal clack), then they bounce against each other.
      burst(o, r, 0, 0.0003f, 0.003f, 5000, 4000, 1.5f, 0.5f);
      const float t1 = A;
      const float clacks[] = {t1, t1 + 0.045f + 0.02f * B, t1 + 0.09f + 0.05f * B};
      for (int k = 0; k < 3; ++k) {
        const float g = k == 0 ? 1.0f : 0.5f / k;
        burst(o, r, clacks[k], 0.0003f, 0.01f, 4500, 2500, 0.6f, 1.3f * g);
        burst(o, r, clacks[k], 0.0005f, 0.03f, p * 2, p, 0.9f, 0.7f * g, Band::Low);
        for (float ratio : {1.0f, 2.41f, 3.97f})
          tone(o, clacks[k], T - clacks[k], p * ratio * (1 + 0.1f * k), p * ratio, 0.0004f, 0.025f, 0.2f * g);
      }
      fadeOut(o, 0.02f);
      break;
    }
    case Voice::Prick: {
      burst(o, r, 0, 0.0003f, 0.006f, p * 1.5f, p, 2, 0.8f);
      tone(o, 0, T, p, p * 0.8f, 0.0005f, 0.03f, 0.3f * (1 - A));
      burst(o, r, 0.004f, 0.001f, 0.05f, 600, 300, 0.7f, 0.5f, Band::Low);
      crackle(o, r, 0, T * 0.6f, 60 * A, p * 0.7f, 0.3f);
      break;
    }
    case Voice::Crunch: {
      const int strokes = std::max(1, static_cast<int>(B));
      for (int k = 0; k < strokes; ++k) {
        const float t = k * T / strokes, d = T / strokes * 0.8f;
        crackle(o, r, t, d * 0.7f, A, p, 0.6f);
        burst(o, r, t, 0.01f, d * 0.25f, p * 0.6f, p * 0.3f, 0.8f, 0.5f);
      }
      break;
    }
    case Voice::Pop: {
      const int shots = std::max(1, static_cast<int>(B));
      for (int k = 0; k < shots; ++k) {
        const float t = k * 0.085f;
        tone(o, t, T - t, p * 3, p, 0.0008f, 0.03f, 0.5f);
        burst(o, r, t, 0.0005f, 0.025f, A, A * 0.6f, 1.0f, 1.2f);
        burst(o, r, t + 0.01f, 0.01f, 0.06f, A * 0.8f, A * 0.3f, 0.8f, 0.3f);   // the air after it
      }
      break;
    }
    case Voice::Cannon: {
      tone(o, 0, T, p * 3, p * 0.7f, 0.001f, 0.06f, 0.45f, 0.2f);
      burst(o, r, 0, 0.001f, 0.03f, 2500, 1200, 0.6f, 1.2f);
      burst(o, r, 0.005f, 0.01f, A * 0.3f, 1400, 250, 0.7f, 1.0f);
      break;
    }
    case Voice::Twang: {
      pluck(o, r, 0, p, T, 0.996f - 0.02f / std::max(0.05f, A), 0.6f);
      swell(o, r, 0.01f, T * 0.8f, 3000, 1200, 1.2f, B, 2);
      break;
    }
    case Voice::Whoosh: {
      swell(o, r, 0, T, p, A, std::max(0.5f, B), 1.0f, 1.4f);
      swell(o, r, T * 0.1f, T * 0.8f, p * 1.8f, A * 1.8f, 2, 0.3f, 2);
      break;
    }
    case Voice::Whirl: {
      Svf s;
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        const float beat = 1 - B * (0.5f + 0.5f * std::cos(kTau * p * t));
        s.run(r.white(), A * (1 + 0.3f * std::cos(kTau * p * t)), 1.5f);
        o[i] += 1.2f * s.bp * beat * bell(u, 0.4f);
      }
      break;
    }
    case Voice::Whistle: {
      const float end = B > 0 ? T - 0.18f : T;
      tone(o, 0, end, p, A, 0.05f, 10, 0.35f, 0.05f);
      swell(o, r, 0, end, p * 1.2f, A * 1.2f, 2, 0.6f, 0.6f);
      if (B > 0) {
        tone(o, end, 0.18f, 160, 60, 0.001f, 0.06f, 1.0f);
        burst(o, r, end, 0.001f, 0.04f, 1200, 300, 0.6f, 0.8f, Band::Low);
      }
      break;
    }
    case Voice::Snap: {
      burst(o, r, 0, 0.0003f, 0.008f, 4000, 2500, 0.6f, 1.4f);
      burst(o, r, 0.002f, 0.001f, 0.03f, 1500, 600, 0.8f, 0.6f);
      tone(o, 0, T, p * 2, p, 0.0005f, 0.015f, 0.25f);
      if (A > 0) {   // the creak of a stem tightening
        for (int k = 0; k < static_cast<int>(T * 60); ++k) {
          const float t = 0.03f + k / 60.0f;
          if (t > T - 0.03f) break;
          burst(o, r, t, 0.0005f, 0.004f, 700 + 300 * r.uni(), 600, 3, 0.35f * bell((t - 0.03f) / (T - 0.06f)));
        }
      }
      break;
    }
    case Voice::Reload: {
      const int clicks = std::max(1, static_cast<int>(A));
      for (int k = 0; k < clicks; ++k) {
        const float t = k * std::min(0.12f, T / (clicks + 0.5f));
        modes(o, r, t, p * (k % 2 ? 1.3f : 1), {1, 2.9f, 5.1f}, B, 0.4f, 1.0f);
        burst(o, r, t, 0.0003f, 0.01f, 5000, 3000, 0.7f, 0.8f);
        burst(o, r, t + 0.002f, 0.001f, 0.015f, 800, 400, 0.6f, 0.3f, Band::Low);
      }
      break;
    }
    case Voice::Splash: {
      burst(o, r, 0, 0.005f, 0.08f + 0.25f * A, 2500, 500, 0.6f, 1.0f);
      burst(o, r, 0, 0.002f, 0.03f, 300, 120, 0.8f, 0.7f, Band::Low);
      const int bubbles = static_cast<int>(15 + 50 * A);
      for (int k = 0; k < bubbles; ++k) {
        const float u = r.uni() * r.uni();
        bubble(o, u * T * 0.8f, p * r.range(0.6f, 2.2f), 0.3f);
      }
      break;
    }
    case Voice::Pour: {
      Svf s;
      for (size_t i = 0; i < o.size(); ++i) {
        const float u = static_cast<float>(i) / o.size();
        const float wob = 1 + 0.3f * std::sin(kTau * 3.1f * i / kRate) * std::sin(kTau * 0.7f * i / kRate);
        s.run(r.white(), (B > 0 ? 3000 : 1100) * wob, B > 0 ? 0.8f : 1.2f);
        o[i] += (0.5f + 0.2f * A) * s.bp * bell(u, 0.3f);
      }
      const int n = static_cast<int>(T * (B > 0 ? 300 : 50 + 80 * A));
      for (int k = 0; k < n; ++k) {
        const float t = r.uni() * T * 0.95f, g = bell(t / T, 0.3f);
        if (B > 0) burst(o, r, t, 0.0002f, 0.0015f, r.range(2500, 7000), 4000, 2, 0.6f * g);   // grains landing
        else bubble(o, t, p * r.range(0.5f, 2.5f), 0.22f * g);
      }
      break;
    }
    case Voice::Spray: {
      // Each pump of the handle: the mist hisses in (never a click), holds
      // and thins away; a soft breath of the pump under its start.
      const int pumps = std::max(1, static_cast<int>(A));
      Svf s, s2;
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, d = T / pumps;
        const float w = std::fmod(t, d) / d;
        const float rise = std::min(1.0f, w / 0.4f), fall = std::min(1.0f, (0.95f - w) / 0.45f);
        const float env = 0.12f * bell(t / T, 1.5f) +
                          (w > 0.95f ? 0 : std::pow(std::sin(0.5f * kPiF * rise), 2.0f) * std::max(0.0f, fall));
        s.run(r.white(), p * (1.05f - 0.2f * w), 0.7f);
        s2.run(r.white(), p * 0.35f, 0.8f);
        o[i] += env * (1.0f * s.hp + 0.35f * s2.bp);
      }
      for (int k = 0; k < pumps; ++k)
        swell(o, r, k * T / pumps, 0.08f, 600, 350, 0.7f, 0.25f, 2, Band::Low);   // the pump's breath
      break;
    }
    case Voice::Milk: {
      // Squirts into a pail, the hands taking turns; the pail rings low.
      // Each squirt a jet of milk hissing into the pail and splashing into
      // what is already there; as the pail fills its splash darkens. No
      // ring: a hum under it would be a machine.
      const int n = static_cast<int>(T * A);
      for (int k = 0; k < n; ++k) {
        const float t = 0.03f + k / A + 0.02f * r.white(), hand = k % 2 ? 1.0f : 0.85f;
        const float fill = static_cast<float>(k) / std::max(1, n - 1);
        swell(o, r, t, r.range(0.08f, 0.11f), 3800 * hand, 2200 * hand, 1.1f, 0.9f, 1.2f);
        burst(o, r, t + 0.015f, 0.006f, 0.045f, p * (2.2f - 0.8f * fill), p * 0.8f, 0.8f, 0.9f);
        for (int d = 0; d < 3; ++d)
          burst(o, r, t + r.range(0.03f, 0.09f), 0.0008f, 0.006f, r.range(900, 2200), 700, 1.2f, 0.25f);
        if (r.uni() < 0.5f) bubble(o, t + r.range(0.04f, 0.1f), r.range(500, 1100) * (1 - 0.3f * fill), 0.12f);
      }
      break;
    }
    case Voice::Chew: {
      const int n = std::max(1, static_cast<int>(T * A));
      for (int k = 0; k < n; ++k) {
        const float t = k / A, d = 0.8f / A;
        crackle(o, r, t, d * 0.6f, 250, p, 0.5f);
        burst(o, r, t, 0.01f, d * 0.3f, 500, 250, 1.2f, 0.6f);                // the wet squelch
        if (r.uni() < 0.5f) bubble(o, t + d * 0.5f, r.range(400, 900), 0.2f);
      }
      if (B > 0) {   // a boar's snorts between bites
        Throat pig{110, 1, 0.5f, 4};
        voiceGrunt(o, r, pig, T * 0.55f, 0.16f, 0.5f);
      }
      break;
    }
    case Voice::Swallow: {
      Syl s;
      s.dur = T * 0.55f; s.f0a = p * 1.3f; s.f0b = p; s.f0c = p * 0.7f;
      s.f1 = 450; s.f2 = 900; s.f3 = 2000; s.breath = 0.2f; s.amp = 0.6f; s.open = 0.55f; s.att = 0.3f;
      syllable(o, r, s);
      tone(o, T * 0.4f, T * 0.5f, p * 2, p * 4, 0.005f, 0.05f, 0.5f);   // the gulp closing
      bubble(o, T * 0.6f, 350, 0.4f);
      bubble(o, T * 0.7f, 250, 0.3f);
      break;
    }
    case Voice::Chomp: {
      burst(o, r, 0, 0.0004f, 0.01f, p * 2, p, 0.8f, 1.0f);
      modes(o, r, 0, p * 0.25f, {1, 2.6f}, 0.03f, 0.5f, 0.2f);
      crackle(o, r, 0.02f, T * 0.5f, 200, 2200, 0.5f);
      burst(o, r, 0.03f, 0.01f, T * 0.2f, 600, 300, 1, 0.4f);
      break;
    }
    case Voice::Explosion: {
      // The blast: a falling sub thump, noise whose cutoff falls as it
      // rolls away, and what the blast throws.
      const float size = A;
      tone(o, 0, T, p * 3, p * 0.6f, 0.002f, 0.1f + 0.2f * size, 0.55f, 0.3f);
      Svf s, s2;
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        const float cut = (200 + 5000 * std::exp(-t * (6 - 3 * size))) * std::sqrt(p / 40);   // a smaller charge, brighter
        s.run(r.white(), cut, 0.6f);
        s2.run(s.lp, cut * 0.7f, 0.6f);
        const float rumble = 0.5f + 0.5f * std::sin(kTau * 7 * t + 3 * std::sin(kTau * 2.3f * t));
        o[i] += 1.6f * s2.lp * ad(t, 0.004f, 0.15f + 0.45f * size) * (0.7f + 0.3f * rumble) * (1 - u * u);
      }
      if (B == 1) for (int k = 0; k < 30; ++k) bubble(o, r.range(0.03f, T * 0.5f), r.range(300, 1400), 0.3f);
      if (B == 2) crackle(o, r, 0.05f, T * 0.8f, 90, 3500, 0.35f);   // sizzle of fire
      if (B == 3) for (int k = 0; k < 5; ++k) modes(o, r, r.range(0.1f, T * 0.6f), r.range(400, 900), {1, 2.32f, 4.25f}, 0.08f, 0.25f);
      crackle(o, r, 0.01f, T * 0.4f, 40 * size, 2500, 0.3f);
      break;
    }
    case Voice::Thunder: {
      // A bright crack close by, then the roll: broadband noise, its top
      // falling as it travels, in swells that come back weaker, no held tone.
      const int cracks = std::max(1, static_cast<int>(A));
      for (int k = 0; k < cracks; ++k) burst(o, r, k * 0.06f, 0.003f, 0.09f, 5000, 1500, 0.5f, 0.6f / (1 + k));
      burst(o, r, 0.01f, 0.004f, 0.25f, 1800, 400, 0.5f, 0.7f, Band::Low);
      float rolls[6];
      for (int k = 0; k < 6; ++k) rolls[k] = 0.25f + (T - 0.9f) * (k + r.range(-0.3f, 0.3f)) / 6;
      Svf s, s2, hp;
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        float roll = 0;
        for (int k = 0; k < 6; ++k) roll += std::exp(-k * 0.25f) * bell(std::clamp((t - rolls[k]) / 0.9f, 0.0f, 1.0f), 0.8f);
        const float top = p * (4 + 10 * std::exp(-t * 1.2f));
        s.run(r.white(), top, 0.6f);
        s2.run(s.lp, top * 1.5f, 0.6f);
        hp.run(s2.lp, p * 0.6f, 0.7f);   // no sub under it to hum
        o[i] += 1.8f * hp.hp * (0.35f + roll) * ad(t, 0.05f, T * 0.45f) * (1 - u * u);
      }
      crackle(o, r, 0.02f, 0.5f, 60, 2500, 0.25f);
      break;
    }
    case Voice::Engine: {
      if (A == 3) {
        // A car's engine running: many harmonics of the firing, each
        // wandering in level, the pitch wobbling, exhaust rumble and the
        // rattle of the body over it.
        Svf rumble, exhaust, rattle;
        double ph = 0;
        float lv[16], drift[16];
        for (int h = 0; h < 16; ++h) { lv[h] = r.range(0.4f, 1.0f); drift[h] = r.range(0.5f, 3.0f); }
        for (size_t i = 0; i < o.size(); ++i) {
          const float t = i / kRate;
          const float rate = p * (1 + 0.03f * std::sin(kTau * 1.3f * t) + 0.015f * std::sin(kTau * 4.7f * t));
          ph += rate / kRate;
          const float q = static_cast<float>(ph - std::floor(ph));
          float x = 0;
          for (int h = 1; h <= 16; ++h) {
            const float g = lv[h - 1] * (0.6f + 0.4f * std::sin(kTau * drift[h - 1] * t + h)) / std::sqrt(static_cast<float>(h));
            x += g * std::sin(kTau * h * static_cast<float>(ph));
          }
          const float stroke = std::exp(-5 * q);
          rumble.run(r.white(), 180 + rate * 2, 0.7f);
          exhaust.run(r.white() * (0.4f + stroke), 700 + rate * 10, 0.8f);
          rattle.run(r.white() * stroke, 2600, 1.2f);
          o[i] += 0.45f * x + 0.5f * rumble.lp + (0.5f + B) * exhaust.bp + 0.25f * rattle.bp;
        }
        break;
      }
      // Firing strokes: a pulse of noise and buzz each stroke, the rate
      // following the throttle.
      Svf s, body;
      double ph = 0;
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        float rate = p, g = 1;
        if (A == 1) {   // cranking, catching, revving up
          if (u < 0.3f) { rate = p * 0.25f; g = 0.6f; }
          else rate = p * (0.8f + 1.2f * std::min(1.0f, (u - 0.3f) * 2.2f));
        } else if (A == 2) {   // coming past: louder and higher, then away
          rate = p * (1.15f - 0.3f * u);
          g = 0.2f + 0.8f * bell(u, 0.8f);
        } else {
          rate = p * (1 + 0.04f * std::sin(kTau * 0.8f * t));
        }
        ph += rate / kRate;
        const float stroke = std::exp(-8 * static_cast<float>(ph - std::floor(ph)));
        const float saw = static_cast<float>(2 * (ph - std::floor(ph)) - 1);
        s.run(r.white() * stroke * (1 + B), 900 + rate * 8, 0.7f);
        body.run(saw + 0.6f * stroke * r.white(), std::max(300.0f, rate * 20), 0.8f);
        o[i] += g * (0.5f * body.lp + 1.0f * s.bp) * (A == 1 ? bell(u, 0.1f) : 1);
      }
      if (A == 2) swell(o, r, 0, T, 400, 1200, 0.8f, 0.4f, 1);   // a propeller's air
      if (p < 20)   // a slow steam engine: a puff of steam each stroke
        for (int k = 0; k < static_cast<int>(T * p); ++k) burst(o, r, k / p, 0.01f, 0.05f, 3500, 2500, 0.7f, 0.5f, Band::High);
      break;
    }
    case Voice::Thrust: {
      Svf s, s2;
      for (size_t i = 0; i < o.size(); ++i) {
        const float u = static_cast<float>(i) / o.size();
        s.run(r.white(), p * 4, 0.5f);
        s2.run(r.white(), p * 12, 1.0f);
        o[i] += (1.3f * s.lp + 0.35f * s2.bp) * (rc.loops ? 1 : bell(u, 0.3f));
      }
      crackle(o, r, 0, T, A, 1800, 0.35f);
      break;
    }
    case Voice::Drill: {
      Svf s, w, e;
      double ph = 0;
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        // Into the ground it labours lower as it bites; out of it it climbs
        // free of the soil.
        const float load = A > 0 ? 1 - 0.55f * u * u : A < 0 ? 0.5f + 0.9f * u : 0.7f + 0.1f * std::sin(kTau * 6 * t);
        const float f = p * load * (1 + 0.02f * std::sin(kTau * 30 * t));
        ph += f / kRate;
        const float saw = static_cast<float>(2 * (ph - std::floor(ph)) - 1);
        w.run(saw, f * (A > 0 ? 2.5f : A < 0 ? 8.0f : 4.0f), 2);   // muffled in the soil, shrill in the air
        s.run(r.white(), 1500 + 1500 * load, 1.0f);
        const float grind = 0.5f + 0.5f * std::sin(kTau * f * 0.25f * t);
        const float soil = A > 0 ? 0.2f + 1.2f * u : A < 0 ? 1.0f - 0.9f * u : 0;
        e.run(r.white(), 500 + 300 * soil, 0.7f);
        const float air = A < 0 ? 0.25f * u * r.white() : 0;   // the hiss of the bit spinning free
        o[i] += (0.6f * w.lp * (A > 0 ? 1 - 0.5f * u : 1) + 0.5f * s.bp * (A == 0 ? 1.2f : 0.6f) * grind + 0.9f * soil * e.lp + air) *
                bell(u, 0.2f);
      }
      if (A > 0) crackle(o, r, T * 0.3f, T * 0.65f, 90, 700, 0.5f);   // clods breaking as it digs in
      crackle(o, r, 0, T, A == 0 ? 120 : 60, 1400, 0.4f);   // soil, or the radish's skin
      break;
    }
    case Voice::Rolling: {
      Svf s, s2;
      for (size_t i = 0; i < o.size(); ++i) {
        const float u = static_cast<float>(i) / o.size();
        s.run(r.white(), B == 1 ? 2500 : B == 3 ? 700 : p * 3, B == 1 ? 1.0f : 0.6f);
        s2.run(r.white(), p * 1.5f, 0.7f);
        const float g = rc.loops ? 1 : bell(u, 0.25f);
        o[i] += g * (B == 1 ? 0.9f * s.bp : 0.9f * s.lp + 0.4f * s2.bp);
      }
      const int bumps = static_cast<int>(T * A);
      for (int k = 0; k < bumps; ++k) {
        const float t = (k + 0.5f) / A + 0.01f * r.white();
        if (B == 2) modes(o, r, t, p * r.range(3.5f, 4.5f), {1, 2.7f}, 0.05f, 0.5f, 0.5f);
        else if (B == 3) crackle(o, r, t, 0.1f, 60, 3000, 0.4f);
        else burst(o, r, t, 0.0005f, 0.01f, p * 6, p * 3, 1, 0.6f);
      }
      break;
    }
    case Voice::Clipper: {
      double ph = 0;
      Svf s;
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate;
        ph += p / kRate;
        const float buzz = static_cast<float>(ph - std::floor(ph)) < 0.3f ? 1.0f : -0.43f;
        s.run(buzz, p * 6, 1.5f);
        o[i] += 0.5f * s.lp * (0.8f + 0.2f * std::sin(kTau * 3 * t)) * std::min(1.0f, t * 20);
      }
      for (int k = 0; k < static_cast<int>(T * 6); ++k) burst(o, r, r.uni() * T * 0.7f, 0.001f, 0.02f, 4500, 3500, 1.5f, 0.5f);
      Syl s2;
      s2.t0 = T * 0.72f; s2.dur = T * 0.25f; s2.f0a = 230; s2.f0b = 250; s2.f0c = 210;
      s2.f1 = 700; s2.f2 = 1250; s2.f3 = 2600; s2.trem = 22; s2.tremDepth = 0.6f; s2.amp = 0.7f;
      syllable(o, r, s2);
      break;
    }
    case Voice::Slot: {
      // The reels' ratchet and the motor's whirr, even for looping.
      const int clicks = std::max(1, static_cast<int>(std::lround(T * A)));
      for (int k = 0; k < clicks; ++k) modes(o, r, k * T / clicks, p * (k % 3 == 0 ? 1.2f : 1), {1, 2.8f}, 0.012f, 0.4f, 0.8f);
      Svf s;
      for (size_t i = 0; i < o.size(); ++i) {
        s.run(r.white(), 600, 2);
        o[i] += 0.25f * s.bp;
      }
      break;
    }
    case Voice::Spring: {
      const int boings = std::max(1, static_cast<int>(A));
      for (int k = 0; k < boings; ++k) {
        const float t0 = k * T / boings, d = T / boings;
        double ph = 0;
        const size_t a = idx(t0), len = idx(d);
        for (size_t i = 0; i < len && a + i < o.size(); ++i) {
          const float t = i / kRate;
          const float f = p * (1 + 0.5f * std::exp(-t * 12)) * (1 + 0.12f * std::sin(kTau * 14 * t) * std::exp(-t * 4));
          ph += kTau * f / kRate;
          const float x = std::sin(static_cast<float>(ph) + 2.0f * std::exp(-t * 8) * std::sin(static_cast<float>(ph) * 3.01f));
          o[a + i] += 0.6f * ad(t, 0.001f, d * 0.35f) * x * std::min(1.0f, (len - i) / (0.01f * kRate));
        }
        burst(o, r, t0, 0.0005f, 0.01f, 2000, 1500, 1, 0.4f);
      }
      if (B > 0) tone(o, 0, 0.2f, 150, 60, 0.001f, 0.05f, 0.9f);
      break;
    }
    case Voice::Rain: {
      Svf s;
      for (size_t i = 0; i < o.size(); ++i) {
        s.run(r.white(), 2500, 0.5f);
        o[i] += 0.25f * s.hp + 0.12f * s.bp;   // the hiss of far drops
      }
      const int n = static_cast<int>(T * A);
      for (int k = 0; k < n; ++k) {
        const float t = r.uni() * T;
        burst(o, r, t, 0.0002f, r.range(0.001f, 0.004f), r.range(2000, 6000), 3000, 1.5f, r.range(0.2f, 0.8f));
        if (r.uni() < 0.15f) bubble(o, t, r.range(1500, 3500), 0.15f);
      }
      break;
    }
    case Voice::Wind: {
      Svf s, s2;
      const int gusts = std::max(1, static_cast<int>(A));
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        const float g = 0.35f + 0.65f * (0.5f - 0.5f * std::cos(kTau * gusts * u));   // gusts, even at the seam
        s.run(r.white(), p * (0.7f + 0.6f * g), 3);
        s2.run(r.white(), p * 2.5f * (0.8f + 0.4f * g), 6);
        o[i] += g * (1.0f * s.bp + 0.3f * s2.bp) * (rc.loops ? 1 : std::min(1.0f, t * 4));
      }
      break;
    }
    case Voice::Waves: {
      Svf s, s2;
      const int swells = std::max(1, static_cast<int>(A));
      for (size_t i = 0; i < o.size(); ++i) {
        const float u = static_cast<float>(i) / o.size(), w = std::fmod(u * swells, 1.0f);
        const float crash = w < 0.35f ? w / 0.35f : std::exp(-(w - 0.35f) * 4);   // rising, breaking, drawing back
        s.run(r.white(), p * (0.4f + 0.8f * crash), 0.6f);
        s2.run(r.white(), 4000, 0.7f);
        o[i] += (0.9f * s.lp * (0.3f + crash) + 0.15f * s2.bp * crash) * (rc.loops ? 1 : bell(u, 0.15f));
      }
      break;
    }
    case Voice::Siren: {
      const int sweeps = std::max(1, static_cast<int>(B));
      double ph = 0;
      Svf s;
      for (size_t i = 0; i < o.size(); ++i) {
        const float u = static_cast<float>(i) / o.size(), w = std::fmod(u * sweeps, 1.0f);
        const float f = p + (A - p) * std::sin(kPiF * w);
        ph += f / kRate;
        const float tri = static_cast<float>(4 * std::fabs(ph - std::floor(ph) - 0.5) - 1);
        s.run(tri, f * 2, 2);
        o[i] += (0.6f * tri + 0.4f * s.bp) * bell(u, 0.15f);
      }
      break;
    }
    case Voice::Hens: {
      // Three hens: clucks in uneven runs, the last drawn out into a "ba-gawk".
      const int clucks = std::max(1, static_cast<int>(A));
      float t = 0.03f;
      for (int k = 0; k < clucks && t < T - 0.1f; ++k) {
        const float hen = static_cast<float>((k * 7 / 3) % 3);
        const bool last = k + 1 == clucks;
        Syl s;
        s.t0 = t;
        s.dur = last ? std::min(0.35f, T - t - 0.02f) : r.range(0.05f, 0.08f);
        const float f0 = 420 + 70 * hen;
        s.f0a = f0; s.f0b = f0 * (last ? 1.4f : 1.1f); s.f0c = f0 * 0.9f;
        s.f1 = 900 + 150 * hen; s.f2 = 1900 + 200 * hen; s.f3 = 3200;
        s.breath = 0.35f; s.amp = last ? 0.8f : r.range(0.5f, 0.8f); s.att = 0.05f; s.rel = 0.5f; s.jitter = 0.05f;
        syllable(o, r, s);
        t += s.dur + (r.uni() < 0.3f ? r.range(0.2f, 0.3f) : r.range(0.05f, 0.12f));
      }
      break;
    }
    case Voice::Sheep: {
      const int bleats = std::max(1, static_cast<int>(A));
      for (int k = 0; k < bleats; ++k) {
        Syl s;
        const float f0 = p * (k % 2 ? 1.25f : 1);
        s.t0 = T * k / bleats + 0.05f + 0.2f * (k % 2); s.dur = std::min(0.8f, T / bleats * 0.75f);
        s.f0a = f0 * 0.9f; s.f0b = f0 * 1.05f; s.f0c = f0 * 0.85f;
        s.f1 = 650; s.f2 = 1200; s.f3 = 2600; s.trem = 20 + 4 * k; s.tremDepth = 0.55f;
        s.breath = 0.25f; s.amp = 0.8f; s.att = 0.1f; s.rel = 0.4f; s.jitter = 0.03f;
        syllable(o, r, s);
      }
      break;
    }
    case Voice::Cows: {
      const int moos = std::max(1, static_cast<int>(A));
      for (int k = 0; k < moos; ++k) {
        Syl s;
        const float f0 = p * (k % 2 ? 0.85f : 1);
        // "Mmm-OOO-ooh": it swells up in pitch, then sinks and dies away.
        s.t0 = T * k / moos + 0.05f; s.dur = std::min(1.5f, T / moos * 0.6f);
        s.f0a = f0 * 0.8f; s.f0b = f0 * 1.2f; s.f0c = f0 * 0.85f;
        s.f1 = 300; s.f2 = 800; s.f3 = 2200; s.open = 1.6f;   // the mouth opening: "mmm-oo"
        s.breath = 0.4f; s.amp = 0.9f; s.att = 0.25f; s.rel = 0.15f; s.jitter = 0.05f; s.sub = 0.25f;
        syllable(o, r, s);
        Syl tail = s;
        tail.t0 = s.t0 + s.dur - 0.02f; tail.dur = std::min(0.9f, T - tail.t0 - 0.05f);
        tail.f0a = f0 * 0.85f; tail.f0b = f0 * 0.7f; tail.f0c = f0 * 0.55f; tail.open = 0.8f;
        tail.att = 0.02f; tail.rel = 0.9f; tail.amp = 0.8f; tail.breath = 0.55f; tail.decay = 0.3f;
        if (tail.dur > 0.1f) syllable(o, r, tail);
        swell(o, r, s.t0, s.dur, 500, 350, 1.5f, 0.25f, 1.5f);   // breath through the nose
      }
      break;
    }
    case Voice::Grunt: {
      float t = 0;
      if (B > 0) {   // the blow that draws it
        tone(o, 0, 0.12f, 220, 90, 0.001f, 0.03f, 1.0f);
        burst(o, r, 0, 0.0005f, 0.015f, 2500, 900, 0.7f, 0.9f, Band::Low);
        t = 0.03f;
      }
      const int n = std::max(1, static_cast<int>(A));
      const float gap = (T - t) / n;
      for (int k = 0; k < n; ++k)
        voiceGrunt(o, r, th, t + k * gap, gap * 0.8f, 0.9f, 1 + 0.08f * (k % 2));
      break;
    }
    case Voice::Squeal: {
      const int mode = static_cast<int>(A);
      if (mode == 4) {   // falling: the squeal sliding down, then the ground
        voiceSqueal(o, r, th, 0, T * 0.8f, 0.9f, 0.8f);
        tone(o, T * 0.82f, T * 0.18f, 150, 55, 0.001f, 0.05f, 1.0f);
        burst(o, r, T * 0.82f, 0.001f, 0.04f, 1000, 300, 0.6f, 0.8f, Band::Low);
        break;
      }
      if (mode == 3) {   // shocked: a crackling buzz chopping the squeal
        double ph = 0;
        for (size_t i = 0; i < o.size(); ++i) {
          ph += 100.0 / kRate;
          const float u = static_cast<float>(i) / o.size();
          o[i] += 0.35f * (ph - std::floor(ph) < 0.5 ? 1 : -1) * bell(u, 0.2f) * (r.uni() < 0.7f ? 1 : 0.2f);
        }
        crackle(o, r, 0, T, 150, 4000, 0.5f);
        for (int k = 0; k < 4; ++k) voiceSqueal(o, r, th, k * T / 4, T / 4 * 0.8f, 0.6f, 0.2f);
        break;
      }
      voiceSqueal(o, r, th, 0, mode == 1 ? T * 0.55f : T * 0.75f, 0.9f, mode == 1 ? 0.5f : 0);
      if (mode == 1) {   // dying: the squeal sinks into a groan
        Syl s;
        s.t0 = T * 0.5f; s.dur = T * 0.5f; s.f0a = th.f0 * 1.2f; s.f0b = th.f0; s.f0c = th.f0 * 0.6f;
        s.f1 = 450 / th.size; s.f2 = 1000 / th.size; s.f3 = 2300 / th.size; s.breath = 0.5f; s.amp = 0.7f;
        s.att = 0.2f; s.rel = 0.6f; s.jitter = 0.1f;
        syllable(o, r, s);
      }
      if (mode == 2) {   // burning: the fire's roar and crackle under it
        swell(o, r, 0, T, 500, 300, 0.5f, 0.8f, 0.5f, Band::Low);
        crackle(o, r, 0, T, 120, 3000, 0.5f);
      }
      break;
    }
    case Voice::Sniff: {
      const int n = std::max(1, static_cast<int>(A));
      for (int k = 0; k < n; ++k) {
        const float t = k * T / n, d = T / n * (k + 1 == n ? 0.8f : 0.5f);
        burst(o, r, t, d * 0.3f, d * 0.2f, 1800 / th.size, 1400 / th.size, 3, 0.8f);
        burst(o, r, t, d * 0.3f, d * 0.2f, 700 / th.size, 500 / th.size, 2, 0.5f);
      }
      if (B > 0) voiceSqueal(o, r, th, T * 0.8f, T * 0.18f, 0.6f, 0.3f);
      else voiceGrunt(o, r, th, T * 0.78f, T * 0.2f, 0.6f);
      break;
    }
    case Voice::Roar: {
      const int mode = static_cast<int>(A);
      if (mode == 4) {
        // A roar that draws in, climbs to its height and falls away: two
        // breaths of the throat, the vowel opening from "ooh" to "aah", a
        // rattle in it, over a growl.
        Syl s;
        s.t0 = 0; s.dur = T * 0.58f;
        s.f0a = th.f0 * 0.9f; s.f0b = th.f0 * 1.7f; s.f0c = th.f0 * 2.6f;
        s.f1 = 330 / th.size; s.f2 = 700 / th.size; s.f3 = 2100 / th.size; s.open = 2.2f;
        s.breath = th.breath; s.amp = 0.9f; s.jitter = 0.1f; s.att = 0.45f; s.rel = 0.15f; s.sub = 0.7f;
        s.trem = 24; s.tremDepth = 0.3f;
        syllable(o, r, s);
        Syl f = s;
        f.t0 = T * 0.5f; f.dur = T * 0.5f - 0.01f;
        f.f0a = th.f0 * 2.6f; f.f0b = th.f0 * 1.6f; f.f0c = th.f0 * 0.8f;
        f.f1 = 800 / th.size; f.f2 = 1500 / th.size; f.f3 = 2900 / th.size; f.open = 0.45f;
        f.att = 0.1f; f.rel = 0.7f; f.trem = 17; f.tremDepth = 0.4f; f.breath = th.breath + 0.15f;
        syllable(o, r, f);
        swell(o, r, 0, T, 250 / th.size, 420 / th.size, 0.7f, 0.45f, 1.2f, Band::Low);
        // The breath through it, an arch: up with the roar, down as it fails.
        swell(o, r, 0, T * 0.58f, 500, 2400, 2.5f, 0.5f, 1.2f);
        swell(o, r, T * 0.45f, T * 0.55f, 2400, 420, 2.5f, 0.5f, 1.2f);
        break;
      }
      const int voices = mode == 1 ? 4 : 1;
      const float end = mode == 3 ? T * 0.6f : T;
      if (mode == 3)   // then stamps on the ground
        for (int k = 0; k < 2; ++k) {
          const float t = end + 0.05f + k * (T - end) * 0.45f;
          tone(o, t, 0.3f, 120, 40, 0.001f, 0.08f, 1.0f);
          burst(o, r, t, 0.001f, 0.06f, 900, 300, 0.6f, 0.8f, Band::Low);
          crackle(o, r, t, 0.15f, 60, 1500, 0.4f);
        }
      for (int v = 0; v < voices; ++v) {
        Syl s;
        const float f0 = th.f0 * (1 + 0.18f * v);
        s.t0 = 0.04f * v; s.dur = end - 0.04f * v - 0.01f;
        s.f0a = f0 * 0.8f; s.f0b = f0 * (mode == 2 ? 2.2f : 1.3f); s.f0c = f0 * 0.7f;
        s.f1 = 650 / th.size; s.f2 = 1100 / th.size; s.f3 = 2500 / th.size;
        s.breath = th.breath; s.amp = 1.0f / std::sqrt(static_cast<float>(voices)); s.jitter = 0.12f;
        s.att = mode == 2 ? 0.3f : 0.12f; s.rel = 0.45f; s.sub = mode == 2 ? 0.1f : 0.6f;
        s.open = 1.2f;
        syllable(o, r, s);
      }
      swell(o, r, 0, end, 300 / th.size, 200 / th.size, 0.7f, 0.5f, 0.7f, Band::Low);
      break;
    }
    case Voice::Laugh: {
      const int n = std::max(1, static_cast<int>(A));
      if (B > 0) {
        // A laugh as a throat makes it: each "ha" jumps up and falls, dies
        // away into a breath before the next; a gloat (1) slows and sinks,
        // a cackle (2) quickens and climbs to a long last peal.
        const bool gloat = B < 1.5f;
        float t = 0.02f;
        const float room = T - (gloat ? 0.06f : 0.32f);   // the cackle draws a wheezing breath after
        // Lengths in shares of the room: the gloat's syllables grow apart,
        // the cackle's crowd together, then its peal holds.
        std::vector<float> len(static_cast<size_t>(n)), gap(static_cast<size_t>(n));
        float sum = 0;
        for (int k = 0; k < n; ++k) {
          const bool last = k + 1 == n;
          len[size_t(k)] = gloat ? 1.0f + 0.25f * k : last ? 2.6f : 0.8f - 0.08f * k;
          gap[size_t(k)] = last ? 0.0f : gloat ? 0.35f + 0.2f * k : 0.45f - 0.08f * k;
          sum += len[size_t(k)] + gap[size_t(k)];
        }
        for (int k = 0; k < n; ++k) {
          const bool last = k + 1 == n;
          const float d = room * len[size_t(k)] / sum;
          const float lift = gloat ? 1.35f - 0.12f * k : last ? 1.45f : 1.05f + 0.1f * k;
          Syl s;
          s.t0 = t; s.dur = d;
          const float f0 = th.f0 * lift * (gloat ? 1.8f : 2.4f);   // a laugh sits over his speaking voice
          s.f0a = f0 * 1.35f; s.f0b = f0 * (last && !gloat ? 1.0f : 0.85f); s.f0c = f0 * (last ? 0.5f : 0.62f);
          s.open = 0.8f; s.decay = d * (last ? 0.45f : 0.3f);
          s.f1 = (gloat ? 560 : 760) / th.size; s.f2 = (gloat ? 950 : 1280) / th.size; s.f3 = 2500 / th.size;
          s.breath = th.breath + (last ? 0.3f : 0.15f); s.amp = (gloat ? 1.0f - 0.12f * k : 0.75f + 0.06f * k);
          s.att = 0.05f; s.rel = 0.3f; s.jitter = 0.07f; s.sub = gloat ? 0.45f : 0.25f;
          if (last) { s.trem = gloat ? 9 : 13; s.tremDepth = 0.35f; }
          syllable(o, r, s);
          burst(o, r, t, 0.006f, 0.025f, 1700 / th.size, 1300 / th.size, 1, 0.35f * s.amp);   // the "h"
          t += d + room * gap[size_t(k)] / sum;
        }
        if (!gloat) swell(o, r, T - 0.3f, 0.27f, 1600, 3400, 2.5f, 0.12f, 1.5f);
        break;
      }
      for (int k = 0; k < n; ++k) {
        Syl s;
        const float f0 = th.f0 * (1.3f - 0.35f * k / n);
        s.t0 = k * T / n; s.dur = T / n * 0.75f;
        s.f0a = f0 * 1.1f; s.f0b = f0; s.f0c = f0 * 0.85f;
        s.f1 = 600 / th.size; s.f2 = 1000 / th.size; s.f3 = 2400 / th.size;   // "ho"
        s.breath = th.breath + 0.2f; s.amp = 0.9f; s.att = 0.08f; s.rel = 0.5f; s.jitter = 0.06f; s.sub = 0.3f;
        syllable(o, r, s);
        burst(o, r, s.t0, 0.004f, 0.03f, 1500 / th.size, 1200 / th.size, 1, 0.4f);   // the "h"
      }
      break;
    }
    case Voice::Bleat: {
      const int mode = static_cast<int>(B);
      float t = 0;
      if (mode == 2) {   // thrown: the air, a hen's squawk, the goat's bleat
        swell(o, r, 0, T, 500, 1800, 1.2f, 0.7f, 1.5f);
        Syl h;
        h.t0 = 0.05f; h.dur = T * 0.35f; h.f0a = 550; h.f0b = 800; h.f0c = 600;
        h.f1 = 1000; h.f2 = 2100; h.f3 = 3300; h.breath = 0.45f; h.amp = 0.6f; h.jitter = 0.08f;
        syllable(o, r, h);
        t = T * 0.4f;
      }
      const int n = std::max(1, static_cast<int>(A));
      const float end = mode == 1 ? T - 0.2f : T;
      for (int k = 0; k < n; ++k) {
        Syl s;
        s.t0 = t + k * (end - t) / n; s.dur = (end - t) / n * 0.85f;
        s.f0a = th.f0; s.f0b = th.f0 * 1.15f; s.f0c = th.f0 * 0.9f;
        s.f1 = 600 / th.size; s.f2 = 1700 / th.size; s.f3 = 2800 / th.size;   // "meh": nasal
        s.trem = th.pace * 6; s.tremDepth = 0.6f; s.breath = th.breath; s.amp = 0.8f; s.jitter = 0.04f;
        syllable(o, r, s);
      }
      if (mode == 1) {
        tone(o, end, 0.2f, 140, 55, 0.001f, 0.05f, 1.0f);
        burst(o, r, end, 0.001f, 0.05f, 1200, 300, 0.6f, 0.8f, Band::Low);
      }
      break;
    }
    case Voice::Squawk: {
      const float end = A > 0 ? T - 0.2f : T;
      for (int k = 0; k < 3; ++k) {
        Syl s;
        s.t0 = k * end / 3; s.dur = end / 3 * 0.85f;
        s.f0a = th.f0; s.f0b = th.f0 * 1.5f; s.f0c = th.f0 * 1.1f;
        s.f1 = 1000 / th.size; s.f2 = 2100 / th.size; s.f3 = 3300 / th.size;
        s.breath = th.breath; s.amp = 0.8f; s.jitter = 0.1f; s.att = 0.05f;
        syllable(o, r, s);
      }
      for (int k = 0; k < 12; ++k) burst(o, r, r.uni() * end, 0.003f, 0.02f, 1500, 1000, 0.8f, 0.4f);   // wings
      if (A > 0) {
        tone(o, end, 0.2f, 170, 70, 0.001f, 0.04f, 0.8f);
        burst(o, r, end, 0.001f, 0.04f, 1500, 400, 0.6f, 0.6f, Band::Low);
      }
      break;
    }
    case Voice::Plate: {
      // Struck metal plate: a hard strike, then a cluster of inharmonic
      // modes near each other in level (no one of them the sound), beating
      // against each other and dying fast, the high ones first.
      const bool vest = B > 0.5f;
      static const float shield[] = {1, 1.47f, 1.93f, 2.61f, 3.14f, 3.87f, 4.52f, 5.33f, 6.21f, 7.4f, 8.7f};
      static const float iron[] = {1, 1.36f, 1.71f, 2.09f, 2.76f, 3.3f, 4.05f, 4.9f, 5.8f};
      const float* ratios = vest ? iron : shield;
      const int count = vest ? 7 : 11;
      burst(o, r, 0, 0.0003f, vest ? 0.008f : 0.012f, vest ? 4500 : 7500, vest ? 2000 : 4000, 0.5f, 1.4f);
      for (int k = 0; k < count; ++k) {
        const float fk = p * ratios[k] * (1 + 0.012f * r.white());
        if (fk > kRate * 0.45f) continue;
        const float g = (vest ? 0.32f : 0.26f) * (k == 0 ? 0.6f : 1.0f) * r.range(0.7f, 1.1f);
        // Each mode split in two a few hertz apart: the shimmer of a real plate.
        tone(o, 0, T, fk, fk * 0.998f, 0.0004f, A / (1 + 0.35f * k), g);
        tone(o, 0, T, fk * 1.004f + 2, fk * 1.002f, 0.0004f, A * 0.7f / (1 + 0.35f * k), g * 0.6f);
      }
      if (vest) {   // the boar's body behind the iron takes the blow
        burst(o, r, 0, 0.001f, 0.045f, 700, 180, 0.7f, 1.1f, Band::Low);
        burst(o, r, 0.002f, 0.001f, 0.02f, 1400, 700, 0.8f, 0.6f);
      } else {      // the rim rattles against the arm
        crackle(o, r, 0.02f, 0.12f, 70, 3200, 0.35f);
      }
      // The arm behind the plate damps what is left of its ring.
      for (size_t i = idx(T * 0.3f); i < o.size(); ++i) o[i] *= std::exp(-(i / kRate - T * 0.3f) / 0.05f);
      fadeOut(o, 0.03f);
      break;
    }
    case Voice::Mail: {
      // Chain mail takes a blow: a dull thud into padding, then the links
      // jingle and settle, hundreds of small rings touching.
      burst(o, r, 0, 0.001f, 0.04f, 900, 250, 0.7f, 1.2f, Band::Low);
      burst(o, r, 0, 0.0005f, 0.015f, 2500, 1200, 0.8f, 0.7f);
      const int links = std::max(1, static_cast<int>(A));
      for (int k = 0; k < links; ++k) {
        const float u = r.uni();
        const float t = 0.005f + u * u * T * 0.7f;   // thick at first, settling
        const float f = p * r.range(0.75f, 1.6f);
        const float g = 0.16f * (1 - 0.7f * u) * r.range(0.5f, 1.0f);
        tone(o, t, 0.06f, f, f, 0.0003f, r.range(0.006f, 0.018f), g);
        tone(o, t, 0.04f, f * 2.37f, f * 2.37f, 0.0003f, 0.006f, g * 0.5f);
        burst(o, r, t, 0.0002f, 0.002f, f * 1.5f, f, 1.2f, g * 1.5f);
      }
      fadeOut(o, 0.03f);
      break;
    }
    case Voice::Dent: {
      // A car's panel hit: a hollow bonk of thin sheet, short, with the
      // crunch of it bending and a rattle of loose plastic.
      modes(o, r, 0, p, {1, 1.62f, 2.31f, 3.4f, 4.7f}, 0.025f, 0.45f, 1.0f, {0.4f, 0.8f, 0.6f, 0.5f, 0.35f});
      burst(o, r, 0, 0.001f, 0.05f, p * 2.2f, p * 0.8f, 0.6f, 1.0f, Band::Low);
      crackle(o, r, 0.004f, 0.1f, 300 * A, 2600, 0.55f);
      crackle(o, r, 0.06f, 0.18f, 90 * A, 1600, 0.4f);
      burst(o, r, 0.003f, 0.004f, 0.06f, 3500, 1800, 0.6f, 0.5f * A);
      fadeOut(o, 0.03f);
      break;
    }
    case Voice::Body: {
      // A blow into a big body: a muffled thump with no ring, the slap
      // of the blow over it, and a huff of breath knocked out.
      burst(o, r, 0, 0.0015f, 0.05f, p * 6, p * 1.5f, 0.6f, 1.6f, Band::Low);
      burst(o, r, 0, 0.001f, 0.03f, p * 4, p * 2, 0.7f, 0.8f);
      burst(o, r, 0, 0.0004f, 0.008f, A, A * 0.7f, 0.8f, 0.8f);
      tone(o, 0, 0.12f, p * 1.4f, p * 0.8f, 0.001f, 0.025f, 0.3f);
      if (B > 0) {
        Syl s;
        s.t0 = 0.07f; s.dur = std::min(0.3f, T - 0.1f);
        s.f0a = th.f0 * 1.3f; s.f0b = th.f0 * 1.1f; s.f0c = th.f0 * 0.8f;
        s.f1 = 500 / th.size; s.f2 = 1200 / th.size; s.f3 = 2400 / th.size;
        s.breath = 0.9f; s.amp = 0.3f; s.att = 0.1f; s.rel = 0.7f; s.jitter = 0.1f; s.decay = 0.08f;
        syllable(o, r, s);
      }
      fadeOut(o, 0.02f);
      break;
    }
    case Voice::Landing: {
      // Something heavy drops onto the deck: the air of the fall, the
      // footfall's thump through the boards, dust and splinters after.
      swell(o, r, 0, 0.14f, 500, 1400, 0.8f, 0.35f, 1.5f);
      const int steps = std::max(1, static_cast<int>(A));
      for (int k = 0; k < steps; ++k) {
        const float t = 0.12f + k * 0.3f, g = k == 0 ? 1.0f : 0.55f;
        burst(o, r, t, 0.002f, 0.09f, 1800, 250, 0.5f, 1.8f * g, Band::Low);
        burst(o, r, t, 0.001f, 0.05f, 900, 400, 0.7f, 0.9f * g);
        burst(o, r, t, 0.0005f, 0.01f, 3000, 2000, 0.7f, 0.5f * g);
        tone(o, t, 0.2f, p * 2.2f, p, 0.002f, 0.06f, 0.45f * g);
        modes(o, r, t + 0.004f, 190, {1, 2.3f, 3.9f}, 0.05f, 0.25f * g, 0.2f);   // the boards
        crackle(o, r, t + 0.01f, 0.3f, 50 * g, 1700, 0.35f * g);
      }
      swell(o, r, 0.14f, T - 0.16f, 1500, 700, 0.6f, 0.2f, 0.8f);   // dust settling
      fadeOut(o, 0.05f);
      break;
    }
    case Voice::Staff: {
      // A hard wooden staff cracks down: a sharp crack, the wood's short
      // hollow ring, the butt thudding the ground, a bounce or two.
      const int bounces = std::max(0, static_cast<int>(A));
      for (int k = 0; k <= bounces; ++k) {
        const float t = k == 0 ? 0 : 0.09f + 0.07f * (k - 1), g = k == 0 ? 1.0f : 0.35f / k;
        burst(o, r, t, 0.0002f, 0.005f, 4500, 2500, 0.6f, 1.6f * g);
        burst(o, r, t, 0.0003f, 0.012f, 2200, 1300, 0.8f, 0.9f * g);
        modes(o, r, t, p * (1 + 0.05f * k), {1, 2.58f, 4.12f, 5.9f}, 0.02f, 0.3f * g, 0.8f,
              {0.6f, 0.7f, 0.5f, 0.35f});
        burst(o, r, t + 0.002f, 0.001f, 0.04f, 700, 200, 0.7f, 1.0f * g, Band::Low);
      }
      crackle(o, r, 0.005f, 0.12f, 90, 3000, 0.35f);   // splinters and grit
      fadeOut(o, 0.03f);
      break;
    }
    case Voice::Steam: {
      // Smoke and steam from the ship's stack: a hiss that swells into
      // soft puffs, a low chuff under each, every edge rounded.
      Svf s, s2, lo;
      const float puffs = std::max(0.5f, A);
      for (size_t i = 0; i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        const float w = std::fmod(t * puffs + 0.15f, 1.0f);
        const float puff = std::pow(std::sin(kPiF * std::min(1.0f, w / 0.7f)), 2.0f);
        const float wob = 1 + 0.15f * std::sin(kTau * 0.9f * t) + 0.08f * std::sin(kTau * 2.3f * t);
        s.run(r.white(), p * wob * (0.8f + 0.3f * puff), 0.6f);
        s2.run(r.white(), p * 2.2f, 0.9f);
        lo.run(r.white(), 260 + 120 * puff, 0.7f);
        const float g = bell(u, 0.35f);
        o[i] += g * ((0.35f + 0.65f * puff) * 0.9f * s.bp + 0.2f * puff * s2.hp + 0.7f * puff * lo.lp);
      }
      break;
    }
    case Voice::Pulp: {
      // A fruit bursts: its skin cracks, the wet flesh splats, pulp and
      // juice rain down in small splats; no tone under it.
      const float size = std::clamp(A, 0.0f, 1.0f);
      burst(o, r, 0, 0.0004f, 0.008f + 0.01f * size, 3200, 1600, 0.6f, 1.2f);
      burst(o, r, 0.002f, 0.002f, 0.05f + 0.1f * size, 4500, 500, 0.5f, 1.4f, Band::Low);
      burst(o, r, 0.003f, 0.003f, 0.03f + 0.05f * size, p * 8, p * 3, 0.7f, 0.9f);
      const int squelch = static_cast<int>(6 + 16 * size);
      for (int k = 0; k < squelch; ++k)
        burst(o, r, r.range(0.005f, 0.05f + 0.12f * size), 0.002f, r.range(0.008f, 0.025f), r.range(400, 1400),
              r.range(250, 700), 1.4f, r.range(0.3f, 0.6f));
      const int drops = static_cast<int>(5 + 40 * size);
      for (int k = 0; k < drops; ++k) {
        const float u = r.uni();
        const float t = T * (0.08f + 0.75f * std::sqrt(u));
        burst(o, r, t, 0.0008f, r.range(0.006f, 0.02f), r.range(900, 3000), r.range(500, 1200), 0.9f,
              0.35f * (1 - 0.6f * u) * r.range(0.5f, 1.0f));
        if (r.uni() < 0.25f) bubble(o, t, r.range(700, 1600), 0.1f);
      }
      fadeOut(o, 0.04f);
      break;
    }
    case Voice::Puff: {
      // The plants' common shot: a hollow "thoop" as the seed leaves the
      // bore (a cavity opening, its pitch rising), and the air behind it.
      burst(o, r, 0, 0.002f, 0.022f, p, p * 3.2f, 3, 1.4f);
      burst(o, r, 0, 0.001f, 0.012f, p * 0.6f, p * 0.4f, 0.8f, 0.8f, Band::Low);
      burst(o, r, 0.006f, 0.004f, 0.03f, 5000, 2500, 0.7f, 0.45f, Band::High);
      swell(o, r, 0.02f, T - 0.025f, 1800, 3500, 1.2f, 0.25f, 1.5f);   // the seed's flight
      break;
    }
    case Voice::Pod: {
      // A pepper pod bursts: a crack, a dry pop, then its hot seeds spit
      // and fizz in a cloud that hisses away.
      const float size = std::clamp(A, 0.0f, 1.0f);
      burst(o, r, 0, 0.0003f, 0.012f, p * 2, p, 0.6f, 1.6f);
      burst(o, r, 0.002f, 0.002f, 0.08f + 0.08f * size, 1400, 300, 0.6f, 1.5f, Band::Low);
      tone(o, 0, 0.25f, 260, 130, 0.002f, 0.04f, 0.35f);
      Svf s;
      for (size_t i = idx(0.03f); i < o.size(); ++i) {
        const float t = i / kRate, u = static_cast<float>(i) / o.size();
        s.run(r.white(), 3800 + 1500 * std::sin(kTau * 1.7f * t), 0.9f);
        o[i] += 0.55f * s.hp * ad(t - 0.03f, 0.06f, 0.3f + 0.3f * size) * (1 - u);
      }
      crackle(o, r, 0.04f, T * 0.75f, 160, 4200, 0.4f);   // seeds spitting
      for (int k = 0; k < static_cast<int>(10 + 20 * size); ++k)
        burst(o, r, r.range(0.08f, T * 0.8f), 0.0005f, 0.006f, r.range(1500, 3500), 1200, 1.2f, r.range(0.15f, 0.35f));
      fadeOut(o, 0.05f);
      break;
    }
    case Voice::Clods: {
      // A root bomb goes off in the soil: a deep earthy whump, then the
      // clods it threw rain down, big ones first, and dust.
      burst(o, r, 0, 0.003f, 0.16f, p * 9, p * 2, 0.6f, 1.9f, Band::Low);
      burst(o, r, 0, 0.001f, 0.018f, 1800, 900, 0.6f, 1.0f);
      tone(o, 0, 0.35f, p * 1.8f, p * 0.9f, 0.003f, 0.07f, 0.35f);
      const int clods = std::max(1, static_cast<int>(A));
      for (int k = 0; k < clods; ++k) {
        const float u = r.uni();
        const float t = 0.18f + u * (T - 0.3f);
        const bool big = r.uni() < 0.3f * (1 - u);
        // The clods patter lighter than the whump, thinning as they fall.
        if (big) burst(o, r, t, 0.001f, 0.03f, r.range(500, 900), 200, 0.8f, 0.4f * (1 - 0.7f * u), Band::Low);
        else burst(o, r, t, 0.0005f, r.range(0.004f, 0.012f), r.range(800, 2600), 600, 1.0f, 0.22f * (1 - 0.8f * u));
      }
      swell(o, r, 0.1f, T - 0.12f, 1600, 700, 0.6f, 0.12f, 0.7f);
      fadeOut(o, 0.05f);
      break;
    }
  }
}

}  // namespace

std::vector<float> synthEffect(const SfxRecipe& r, size_t n, uint32_t seed) {
  Buf o(n, 0.0f);
  Rng rng{seed | 1u};
  for (int k = 0; k < 4; ++k) rng.white();
  effectInto(r, o, rng);
  return o;
}

}  // namespace assetgen
