// Sound effects: a recipe a file (sfx_recipes.cpp), synthesised from noise,
// filters, envelopes, FM and formant voices (sfx_synth.cpp), then set to its
// family's loudness with libebur128 (sfx_level.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/assetgen.h"

namespace assetgen {

// Families share a length range and a loudness; only chimes and ticks may
// be one bare partial.
enum class SfxFamily { Click, Tick, Chime, Magic, Impact, Shot, Tool, Water, Eat, Blast, Machine, Weather, Farm, Boar, Alarm, Cue };

struct SfxFamilyRule {
  SfxFamily family;
  const char* name;
  int minMs, maxMs;   // the lengths its files may have
  float lufs;         // its loudness: the loudest 400 ms window, LUFS
  bool tonal;         // may be one bare partial
};

// The synthesis routines. `pitch`, `a` and `b` mean per voice what the
// comment says; a throat (below) gives an animal's voice.
enum class Voice {
  Click,      // pitch: body Hz; a: brightness 0-1
  Tick,       // pitch: Hz; a: second tick's pitch ratio (0: one tick)
  Chime,      // pitch: first note Hz; a: notes; b: interval, semitones
  Coin,       // pitch: Hz; a: notes
  Fanfare,    // pitch: root Hz; a: notes; b: brightness
  Sparkle,    // pitch: centre Hz; a: sweep, octaves (+ up, - down); b: noise share
  Unbox,      // pitch: the lid's wood Hz; a: the sparkle's centre Hz
  Thud,       // pitch: body Hz; a: noise colour Hz; b: decay s
  Splat,      // pitch: body Hz; a: wetness 0-1; b: decay s
  Clang,      // pitch: lowest mode Hz; a: ring s; b: hardness 0-1
  Knock,      // pitch: lowest mode Hz; a: ring s; b: strokes
  Jaws,       // pitch: jaw metal Hz; a: catch to slam s; b: bounce spread 0-1
  Prick,      // pitch: Hz; a: noise share
  Crunch,     // pitch: centre Hz; a: grains a second; b: strokes
  Pop,        // pitch: body Hz; a: noise colour Hz; b: shots
  Cannon,     // pitch: body Hz; a: tail s
  Twang,      // pitch: string Hz; a: ring s; b: whoosh share
  Whoosh,     // pitch: start centre Hz; a: end centre Hz; b: Q
  Whirl,      // pitch: turns a second; a: centre Hz; b: depth 0-1
  Whistle,    // pitch: start Hz; a: end Hz; b: thud at the end (0/1)
  Snap,       // pitch: body Hz; a: creak after (0/1)
  Reload,     // pitch: click Hz; a: clicks; b: metal ring s
  Splash,     // pitch: bubble Hz; a: size 0-1
  Pour,       // pitch: bubble Hz; a: flow 0-1; b: grains instead of water (0/1)
  Spray,      // pitch: hiss Hz; a: pumps
  Milk,       // pitch: pail Hz; a: squirts a second
  Chew,       // pitch: crunch Hz; a: chews a second; b: snort (0/1)
  Swallow,    // pitch: gulp Hz
  Chomp,      // pitch: snap Hz
  Explosion,  // pitch: sub Hz; a: size 0-1; b: 0 dry, 1 wet, 2 fire, 3 metal debris
  Thunder,    // pitch: rumble Hz; a: cracks
  Engine,     // pitch: firing Hz; a: 0 steady, 1 start and rev, 2 fly past, 3 a car's rumble; b: roughness
  Thrust,     // pitch: roar Hz; a: crackle
  Drill,      // pitch: whine Hz; a: +1 into the ground, -1 out, 0 grinding a root
  Rolling,    // pitch: rumble Hz; a: bumps a second; b: 0 wheels, 1 scrape, 2 hollow, 3 fire
  Clipper,    // pitch: hum Hz
  Slot,       // pitch: click Hz; a: clicks a second
  Spring,     // pitch: Hz; a: boings; b: thud (0/1)
  Rain,       // a: drops a second
  Wind,       // pitch: centre Hz; a: gusts
  Waves,      // pitch: surf centre Hz; a: swells
  Siren,      // pitch: low Hz; a: high Hz; b: sweeps
  Hens,       // a: clucks
  Sheep,      // pitch: Hz; a: bleats
  Cows,       // pitch: Hz; a: moos
  Grunt,      // throat; a: grunts; b: thud of a blow first (0/1)
  Squeal,     // throat; a: 0 plain, 1 dying, 2 burning, 3 shocked, 4 falling
  Sniff,      // throat; a: sniffs; b: 0 a grunt after, 1 a squeak of disgust
  Roar,       // throat; a: 0 roar, 1 chorus of pigs, 2 howl, 3 roar and stamps, 4 rising and falling
  Laugh,      // throat; a: syllables; b: 0 even, 1 a slow gloat sinking, 2 a cackle climbing to a last peal
  Bleat,      // throat (a goat's); a: bleats; b: 0 alone, 1 falls, 2 thrown with a hen
  Squawk,     // throat (a hen's); a: 0 alone, 1 falls
  Plate,      // pitch: lowest mode Hz; a: ring s; b: 0 a shield's bright plate, 1 a heavy iron vest
  Mail,       // pitch: the links' ring Hz; a: links that jingle
  Dent,       // pitch: panel Hz; a: crunch share 0-1
  Body,       // pitch: body Hz; a: slap Hz; b: a huff after (0/1, the throat's)
  Landing,    // pitch: sub Hz; a: steps
  Staff,      // pitch: the wood's Hz; a: bounces
  Steam,      // pitch: hiss Hz; a: puffs a second
  Pulp,       // pitch: pulp Hz; a: size 0-1
  Puff,       // pitch: the bore's Hz
  Pod,        // pitch: crack Hz; a: size 0-1
  Clods,      // pitch: the whump's Hz; a: clods thrown
};

// An animal's voice: its pitch, the size of its head (formants scale with
// 1/size), breath (noise share) and pace (syllables a second).
struct Throat {
  float f0 = 0, size = 1, breath = 0.3f, pace = 4;
};

struct SfxRecipe {
  const char* file;   // under sounds/sfx/, without its extension
  SfxFamily family;
  Voice voice;
  float pitch = 0, a = 0, b = 0;
  Throat throat = {};
  bool loops = false;   // the game loops it: its end joins its start
  float trim = 0;       // dB under its family's loudness: a blast dense enough to reach it all through
};

const std::vector<SfxRecipe>& sfxRecipes();
// The recipe of a manifest path ("sounds/sfx/enemy/beatPig.ogg"); null when
// the table has none.
const SfxRecipe* sfxRecipeFor(const std::string& path);
const SfxFamilyRule& sfxFamilyRule(SfxFamily f);
const std::vector<SfxFamilyRule>& sfxFamilyRules();

// The raw synthesis, `n` samples at kSoundRate (not yet levelled).
std::vector<float> synthEffect(const SfxRecipe& r, size_t n, uint32_t seed);
// An effect of the manifest, levelled to its family: mono at kSoundRate.
std::vector<int16_t> renderEffect(const Asset& a);

// Measures (libebur128): the loudest 400 ms window in LUFS (-70 for
// silence), the true peak in dBTP, and the share of the energy in the one
// strongest partial (a bare sine is near 1).
float effectLoudness(const std::vector<int16_t>& s);
float effectTruePeak(const std::vector<int16_t>& s);
float toneShare(const std::vector<int16_t>& s);

// Power spectrum of a frame whose size is a power of two: `re` becomes its
// size / 2 + 1 bins.
void fftPower(std::vector<float>& re);

// Mono samples of a built .ogg or .wav file; false when unreadable.
bool readSoundFile(const std::filesystem::path& file, std::vector<int16_t>& out, int& rate);

// One spectrogram PNG per sound file under `folder`'s sounds/ and
// cutscene/, into `out`, named by its file ("sounds_sfx_main_take.ogg.png").
bool writeSpectrograms(const std::filesystem::path& folder, const std::filesystem::path& out, int& written,
                       std::string& err);

}  // namespace assetgen
