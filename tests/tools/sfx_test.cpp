// The effects set's own rules: every effect of the manifest made from a
// recipe, as long as its family allows, as loud as its family is set
// against the music (-18 LUFS), no true peak over -1 dBTP, a bare partial
// only where a tone is meant; and the spectrogram sheet a reviewer reads.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assetgen/assetgen.h"
#include "assetgen/sfx.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

bool isEffect(const std::string& path) {
  return path.rfind("sounds/", 0) == 0 && path.find("/bgm/") == std::string::npos;
}

std::vector<assetgen::Asset> manifestEffects() {
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/assets/manifest");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<assetgen::Asset> out;
  for (const auto& a : assetgen::parseManifest(text.str()).assets)
    if ((a.kind == assetgen::Kind::Ogg || a.kind == assetgen::Kind::Wav) && isEffect(a.path)) out.push_back(a);
  return out;
}

// The design's figure the effects are balanced against.
constexpr float kMusicLufs = -18;

struct Measured {
  std::string path;
  assetgen::SfxFamily family;
  int ms;
  float lufs, peak, tone;
};

const std::vector<Measured>& measuredSet() {
  static const std::vector<Measured> set = [] {
    std::vector<Measured> out;
    for (const auto& a : manifestEffects()) {
      const assetgen::SfxRecipe* r = assetgen::sfxRecipeFor(a.path);
      if (!r) continue;
      const std::vector<int16_t> s = assetgen::renderTone(a);
      out.push_back({a.path, r->family, a.ms, assetgen::effectLoudness(s), assetgen::effectTruePeak(s),
                     assetgen::toneShare(s)});
    }
    return out;
  }();
  return set;
}

TEST(EffectsSet, EveryManifestEffectHasARecipeAndAFittingLength) {
  const auto effects = manifestEffects();
  ASSERT_GT(effects.size(), 150u);
  std::set<int> lengths;
  for (const auto& a : effects) {
    const assetgen::SfxRecipe* r = assetgen::sfxRecipeFor(a.path);
    ASSERT_NE(r, nullptr) << a.path << ": no recipe";
    const auto& rule = assetgen::sfxFamilyRule(r->family);
    EXPECT_GE(a.ms, rule.minMs) << a.path << " (" << rule.name << ")";
    EXPECT_LE(a.ms, rule.maxMs) << a.path << " (" << rule.name << ")";
    lengths.insert(a.ms);
  }
  // From a click of about 50 ms to a roar or thunder of 2 s, and many
  // lengths between: not one length for all.
  EXPECT_LE(*lengths.begin(), 60);
  EXPECT_GE(*lengths.rbegin(), 2000);
  EXPECT_GE(lengths.size(), 20u);
  // Every recipe is for a file the game has.
  std::set<std::string> listed;
  for (const auto& a : effects) listed.insert(a.path.substr(std::string("sounds/sfx/").size(), a.path.rfind('.') - 11));
  for (const auto& r : assetgen::sfxRecipes()) EXPECT_TRUE(listed.count(r.file)) << r.file << ": not in the manifest";
}

// One pass over the rendered set (rendering it is the slow part): each
// family's loudness against the music, peaks, and where a bare partial is.
TEST(EffectsSet, LoudnessByFamilyAndBarePartialsOnlyWhereAToneIsMeant) {
  const auto& set = measuredSet();
  ASSERT_FALSE(set.empty());
  std::map<std::string, std::pair<float, float>> range;   // per family, for the message
  int bare = 0;
  for (const auto& m : set) {
    SCOPED_TRACE(m.path);
    const auto& rule = assetgen::sfxFamilyRule(m.family);
    // A few dense blasts are set a little under the rest of their family.
    const float trim = assetgen::sfxRecipeFor(m.path)->trim;
    EXPECT_LE(trim, 0.0f);
    EXPECT_GE(trim, -4.0f);
    EXPECT_NEAR(m.lufs, rule.lufs + trim, 1.0f) << rule.name;
    EXPECT_LE(m.peak, -1.0f) << "true peak";
    auto& r = range.try_emplace(rule.name, m.lufs, m.lufs).first->second;
    r.first = std::min(r.first, m.lufs);
    r.second = std::max(r.second, m.lufs);
    using F = assetgen::SfxFamily;
    // Hits and explosions are heard over the music; the interface stays under it.
    if (m.family == F::Impact || m.family == F::Blast || m.family == F::Boar) EXPECT_GE(m.lufs, kMusicLufs + 1);
    if (m.family == F::Click || m.family == F::Tick || m.family == F::Chime) EXPECT_LE(m.lufs, kMusicLufs - 2);
    // Loud, never startling: no effect more than 8 LU over the music.
    EXPECT_LE(m.lufs, kMusicLufs + 8);
    if (m.tone > 0.8f) {
      ++bare;
      EXPECT_TRUE(rule.tonal) << "one partial holds " << m.tone;
    }
  }
  EXPECT_LE(bare, 12);
  for (const auto& [name, r] : range) std::printf("  %-8s %6.1f .. %6.1f LUFS\n", name.c_str(), r.first, r.second);
}

// The measure itself: a bare sine reads as one partial, noise does not.
// Struck things die away: a metal hit, a knock or a trap's jaws is far
// quieter over its last fifth than its first, and fades out instead of
// being cut while it still rings (a click).
TEST(EffectsSet, StruckEffectsDecayAndEndWithoutAClick) {
  using V = assetgen::Voice;
  int checked = 0;
  for (const auto& a : manifestEffects()) {
    const assetgen::SfxRecipe* r = assetgen::sfxRecipeFor(a.path);
    const V struck[] = {V::Clang, V::Knock, V::Jaws, V::Plate, V::Mail, V::Dent, V::Body, V::Staff};
    if (!r || std::find(std::begin(struck), std::end(struck), r->voice) == std::end(struck)) continue;
    const size_t n = static_cast<size_t>(a.ms) * assetgen::kSoundRate / 1000;
    const std::vector<float> s = assetgen::synthEffect(*r, n, 7);
    auto energy = [&](size_t from, size_t to) {
      double e = 0;
      for (size_t i = from; i < to; ++i) e += static_cast<double>(s[i]) * s[i];
      return e / std::max<size_t>(1, to - from);
    };
    const double head = energy(0, n / 5), tail = energy(n - n / 5, n);
    EXPECT_LT(tail, head / 100) << a.path << ": still ringing at the end";
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_LT(std::abs(s.back()), peak * 0.01f) << a.path << ": cut off";
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

// Sounds of the world made of noise, struck clusters and many partials
// (metal hits, body blows, landings, bursts, an engine) never come out as
// one partial with a little noise over it, as a bare sine body would.
TEST(EffectsSet, HitsBurstsAndEnginesSpreadOverManyPartials) {
  using V = assetgen::Voice;
  const V spread[] = {V::Plate, V::Mail, V::Dent, V::Body, V::Landing, V::Staff, V::Steam, V::Pulp, V::Puff, V::Pod, V::Clods};
  int checked = 0;
  for (const auto& m : measuredSet()) {
    const assetgen::SfxRecipe* r = assetgen::sfxRecipeFor(m.path);
    const bool rumble = r->voice == V::Engine && r->a == 3;
    if (!rumble && std::find(std::begin(spread), std::end(spread), r->voice) == std::end(spread)) continue;
    EXPECT_LT(m.tone, 0.55f) << m.path;
    ++checked;
  }
  EXPECT_GE(checked, 12);
}

// A hiss fades in and a laugh dies away between its syllables: the
// spray's and the smoke's level never leaps within 5 ms (a click), and
// each laugh falls far below its peaks between them.
TEST(EffectsSet, HissesFadeInAndLaughsBreatheBetweenSyllables) {
  auto blocks = [](const std::vector<int16_t>& s, size_t b) {
    std::vector<double> db;
    for (size_t i = 0; i + b <= s.size(); i += b) {
      double e = 0;
      for (size_t k = i; k < i + b; ++k) e += double(s[k]) * s[k];
      db.push_back(10 * std::log10(e / b + 1e-3));
    }
    return db;
  };
  for (const auto& a : manifestEffects()) {
    const assetgen::SfxRecipe* r = assetgen::sfxRecipeFor(a.path);
    const bool hiss = r->voice == assetgen::Voice::Spray || r->voice == assetgen::Voice::Steam;
    const bool laugh = r->voice == assetgen::Voice::Laugh && r->b > 0;
    if (!hiss && !laugh) continue;
    SCOPED_TRACE(a.path);
    // 5 ms for a click; 20 ms for a syllable, so its own pulses even out.
    const std::vector<double> db = blocks(assetgen::renderTone(a), assetgen::kSoundRate / (hiss ? 200 : 50));
    ASSERT_GT(db.size(), 40u);
    const double top = *std::max_element(db.begin(), db.end());
    if (hiss) {   // rising by less than a third of its peak a block: a fade, not an edge
      auto rms = [](double d) { return std::pow(10.0, d / 20); };
      for (size_t i = 1; i < db.size(); ++i)
        EXPECT_LT(rms(db[i]) - rms(db[i - 1]), rms(top) / 3) << "a leap at " << i * 5 << " ms";
      continue;
    }
    // Syllables: runs within 12 dB of the peak, parted by dips 25 dB under it.
    int syllables = 0;
    bool in = false;
    for (double v : db) {
      if (!in && v > top - 12) { in = true; ++syllables; }
      if (in && v < top - 25) in = false;
    }
    EXPECT_EQ(syllables, static_cast<int>(r->a));
  }
}

TEST(EffectsSet, ToneShareTellsASineFromNoise) {
  std::vector<int16_t> sine(22050), noise(22050);
  uint32_t s = 1;
  for (size_t i = 0; i < sine.size(); ++i) {
    sine[i] = static_cast<int16_t>(10000 * std::sin(6.2831853 * 600 * i / 22050.0));
    s = s * 1664525u + 1013904223u;
    noise[i] = static_cast<int16_t>(static_cast<int>(s >> 20) - 2048);
  }
  EXPECT_GT(assetgen::toneShare(sine), 0.9f);
  EXPECT_LT(assetgen::toneShare(noise), 0.1f);
}

std::vector<int16_t> decodeEffect(const fs::path& file) {
  std::vector<int16_t> s;
  int rate = 0;
  assetgen::readSoundFile(file, s, rate);
  return s;
}

// Built through the generator's own run into a private game folder: every
// row made, its file of the right length, its peaks kept after encoding,
// and a looping effect joining its end to its start.
TEST(EffectsSet, EveryEffectRowIsWrittenAndKeepsItsPeaksAndSeams) {
  ff::TempDir tmp;
  std::string lines;
  const auto effects = manifestEffects();
  for (const auto& a : effects) lines += a.path + " " + std::to_string(a.ms) + "\n";
  std::ofstream(tmp.path() / "manifest") << lines;
  const fs::path game = tmp.path() / "game";
  auto r = assetgen::run(tmp.path() / "manifest", game, 2);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.written, static_cast<int>(effects.size()));
  for (const auto& a : effects) {
    SCOPED_TRACE(a.path);
    const std::vector<int16_t> s = decodeEffect(game / a.path);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(static_cast<double>(s.size()), a.ms * 22.05, 30.0);
    EXPECT_LE(assetgen::effectTruePeak(s), -1.0f);
    int loud = 0;
    for (int16_t v : s) loud = std::max(loud, std::abs(static_cast<int>(v)));
    EXPECT_GT(loud, 1000) << "not silent";
    if (!assetgen::sfxRecipeFor(a.path)->loops) continue;
    // The raw render: no step at the seam larger than the sound's own steps.
    const std::vector<int16_t> raw = assetgen::renderTone(a);
    std::vector<int> steps;
    for (size_t i = 1; i < raw.size(); ++i) steps.push_back(std::abs(raw[i] - raw[i - 1]));
    std::sort(steps.begin(), steps.end());
    EXPECT_LE(std::abs(raw.back() - raw.front()), std::max(steps[steps.size() * 99 / 100], 60));
  }
}

// Nothing the game plays once stops dead at full level: its last 20 ms are
// 20 dB under its loudest 20 ms. What it loops (the weather beds) is long
// enough that its texture is not heard coming round.
TEST(EffectsSet, OneShotsDieAwayAndWeatherLoopsRunLong) {
  int weather = 0;
  for (const auto& a : manifestEffects()) {
    SCOPED_TRACE(a.path);
    const assetgen::SfxRecipe* r = assetgen::sfxRecipeFor(a.path);
    ASSERT_NE(r, nullptr);
    if (r->family == assetgen::SfxFamily::Weather) {
      EXPECT_TRUE(r->loops);
      EXPECT_GE(a.ms, 5000);
      ++weather;
    }
    if (r->loops) continue;
    const std::vector<int16_t> s = assetgen::renderTone(a);
    const size_t w = assetgen::kSoundRate / 50;
    if (s.size() < 4 * w) continue;
    double top = 0, end = 0;
    for (size_t at = 0; at + w <= s.size(); at += w / 2) {
      double e = 0;
      for (size_t i = at; i < at + w; ++i) e += static_cast<double>(s[i]) * s[i];
      top = std::max(top, e);
    }
    for (size_t i = s.size() - w; i < s.size(); ++i) end += static_cast<double>(s[i]) * s[i];
    EXPECT_LT(end, top / 100) << "still sounding at its end";
  }
  EXPECT_GE(weather, 4);
}

struct SheetPng {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
};
SheetPng readSheetPng(const fs::path& file) {
  SheetPng p;
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, file.c_str())) return p;
  pi.format = PNG_FORMAT_RGBA;
  p.px.resize(PNG_IMAGE_SIZE(pi));
  if (!png_image_finish_read(&pi, nullptr, p.px.data(), 0, nullptr)) return {};
  p.w = static_cast<int>(pi.width);
  p.h = static_cast<int>(pi.height);
  return p;
}

// The brightest row of a column band in the plot: where the pitch shows.
int brightestRow(const SheetPng& p, int x0, int x1) {
  int best = -1, row = -1;
  for (int y = 0; y < p.h; ++y) {
    int sum = 0;
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = p.px.data() + (static_cast<size_t>(y) * p.w + x) * 4;
      sum += c[0] + c[1] + c[2];
    }
    if (sum > best) { best = sum; row = y; }
  }
  return row;
}

TEST(Spectrograms, OnePictureASoundWhereLengthAndPitchShow) {
  ff::TempDir tmp;
  const fs::path game = tmp.path() / "game", out = tmp.path() / "sheets";
  auto sine = [](float hz, float sec) {
    std::vector<int16_t> s(static_cast<size_t>(sec * 22050));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(12000 * std::sin(6.2831853 * hz * i / 22050.0));
    return s;
  };
  fs::create_directories(game / "sounds/sfx");
  fs::create_directories(game / "cutscene");
  std::string err;
  ASSERT_TRUE(assetgen::writeWav(game / "sounds/sfx/low.wav", sine(200, 0.5f), err));
  ASSERT_TRUE(assetgen::writeOgg(game / "cutscene/high.ogg", sine(3000, 3), 7, err));
  // A damaged file is named, not drawn, and stops nothing else.
  std::ofstream(game / "sounds/sfx/broken.wav") << "RIFF\xff\xff\xff\x7fWAVEfmt \xff\xff\xff\x7f";
  int written = 0;
  EXPECT_FALSE(assetgen::writeSpectrograms(game, out, written, err));
  EXPECT_NE(err.find("broken.wav"), std::string::npos) << err;
  EXPECT_EQ(written, 2);
  const SheetPng low = readSheetPng(out / "sounds_sfx_low.wav.png"), high = readSheetPng(out / "cutscene_high.ogg.png");
  ASSERT_GT(low.w, 0);
  ASSERT_GT(high.w, 0);
  EXPECT_GT(high.w, low.w) << "a longer sound, a wider picture";
  EXPECT_LT(brightestRow(high, 100, 300), brightestRow(low, 100, 300)) << "a higher pitch, higher up";
}

}  // namespace
