// From a score to a finished Ogg Vorbis file: FluidSynth with a General
// MIDI soundfont, the ends made for the score's form, the loudness set with
// libebur128.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "musicgen/score.h"

namespace musicgen {

constexpr int kRate = 44100;              // the game's mixing rate
constexpr double kTargetLufs = -18.0;
constexpr double kMostTruePeak = -1.0;    // dBTP, in the file as the game decodes it
constexpr double kSceneFade = 0.5;        // seconds a cut-scene's track fades out over

// Mono at kRate: the synthesizer's two sides summed (the game's music
// plays from the middle, and a mono file is half the encoding time).
struct Audio {
  std::vector<float> x;
  size_t lead = 0;   // a loop: its file starts this many frames before the first bar
  size_t frames() const { return x.size(); }
};

struct Loudness {
  double lufs = -70;
  double truePeak = -70;   // dBTP
};

// One synthesizer with the soundfont loaded; one a thread.
class Synth {
 public:
  explicit Synth(const std::string& soundfont);
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;
  bool ok() const;
  // The score played from the start until `seconds` have passed.
  Audio play(const Score& score, double seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The score's finished sound before the loudness is set: a loop with its
// tail folded onto its start (and turned to start at a quiet instant just
// before its first bar), an intro cut at its end, a piece with its own tail,
// a scene cut to its length; the last two faded.
Audio renderForm(Synth& synth, const Score& score);

Loudness measure(const Audio& a);
// The same, but the true peak (the costly part) taken only where the sample
// peak lies within 3 dB under `peakOfInterest`; elsewhere the sample peak
// plus 3 dB stands for it, a bound well over any true peak music reaches.
Loudness measureQuick(const Audio& a, double peakOfInterest);
// Sets the loudness to the target and holds the true peak under the limit
// (a loop's limiter wraps around, so the seam stays whole); returns the gain
// it gave, in dB.
double normalise(Audio& a, bool loops);
// An intro: its own gain, then over [rampFrom, rampTo) a ramp to its loop's
// gain, held to its end, so it meets its loop level; the whole at the target.
double normaliseInto(Audio& a, double endGain, size_t rampFrom, size_t rampTo, double target = kTargetLufs);

bool writeOgg(const std::filesystem::path& file, const Audio& a, uint32_t serial, std::string& err);
bool readOgg(const std::filesystem::path& file, Audio& a, std::string& err);

}  // namespace musicgen
