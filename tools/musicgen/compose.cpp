// ff_musiccompose <scores folder>: writes the game's scores (assets/music/)
// from a table of moods: a melody in phrases over a moving harmony, bass,
// accompaniment and drums, arranged in sections that differ in their
// instruments, so a loop of a minute and more never plays the same twice.
// The build renders the scores; this is run by hand when the tunes change.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "musicgen/score_path.h"

namespace fs = std::filesystem;

namespace {

// --- notes and their writing -------------------------------------------------

struct Note {
  // Start and length are in beats from the track's start, so bar n begins at n times the metre;
  // write() files a note under the bar where it starts, however long it rings.
  double at = 0, len = 1;
  std::vector<int> keys;   // one or a chord
  // Velocity, kept in 1..127 by Track::add.
  int vel = 90;
  // Written after the note as "~bend" only when nonzero; the pieces, scenes and intros pass it
  // straight through.
  int bend = 0;
};

// One instrument line of a score: its header fields and the name that keys its notes and its
// program changes in Track.
struct PartDef {
  std::string name;
  int channel = 0, program = 0, volume = 100, pan = 64, reverb = 40, chorus = 0;
};

// One score being built: composers push notes into it by part name and write() turns it into text.
// write() walks the declared parts, so notes filed under a name with no part are never written.
struct Track {
  std::string file, comment, form, into;
  // seconds is written only when above zero, which only sceneTrack sets.
  double tempo = 120, seconds = 0;
  // bars is the length the score declares; write() still prints up to eight bars past it, so tails
  // ringing past the end are kept.
  int meter = 4, bars = 0;
  std::vector<PartDef> parts;
  // Each part's notes in the order they were added; write() sorts them by start itself.
  std::map<std::string, std::vector<Note>> notes;
  std::map<std::string, std::map<int, int>> programs;   // part -> bar -> program set at its start

  // Keys outside 0..127 are dropped first; if none remain, or the length is zero or negative,
  // nothing is added. Callers therefore clip lengths against a bound (min(len, stop - at)) without
  // checking that the result went negative, and out-of-range chords lose only their stray notes.
  void add(const std::string& part, double at, double len, std::vector<int> keys, int vel, int bend = 0) {
    keys.erase(std::remove_if(keys.begin(), keys.end(), [](int k) { return k < 0 || k > 127; }), keys.end());
    if (keys.empty() || len <= 0) return;
    notes[part].push_back({at, len, std::move(keys), std::clamp(vel, 1, 127), bend});
  }
  // Appends a part header in call order, which is the order write() lists parts; the returned
  // reference is to the new last entry and the callers here discard it.
  PartDef& part(const std::string& name, int channel, int program, int volume, int pan, int reverb = 40,
                int chorus = 0) {
    parts.push_back({name, channel, program, volume, pan, reverb, chorus});
    return parts.back();
  }
};

// Pitch-class names, indexed by key modulo 12.
const char* kNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
// Key 60 gives "C" and 60/12 - 1 = 4, so "C4"; 69 gives "A4". Only 0..127 reaches it, since
// Track::add drops other keys.
std::string keyName(int k) { return std::string(kNames[k % 12]) + std::to_string(k / 12 - 1); }

// Names written in place of note names for keys on the drum channel; keys missing here fall back
// to keyName. Built once, on first call.
const std::map<int, std::string>& drumNames() {
  static const std::map<int, std::string> m = {
      {35, "kick2"}, {36, "kick"},  {37, "rim"},    {38, "snare"},  {39, "clap"},   {40, "snare2"}, {41, "floor"},
      {42, "hat"},   {43, "floor2"}, {44, "phat"},  {45, "tomlo"},  {46, "ohat"},   {47, "tommid"}, {48, "tomhi2"},
      {49, "crash"}, {50, "tomhi"}, {51, "ride"},   {52, "china"},  {53, "bell"},   {54, "tamb"},   {55, "splash"},
      {56, "cowbell"}, {57, "crash2"}, {59, "ride2"}, {60, "bongohi"}, {61, "bongolo"}, {62, "congamute"},
      {63, "congahi"}, {64, "congalo"}, {69, "cabasa"}, {70, "shaker"}, {75, "claves"}, {76, "woodhi"},
      {77, "woodlo"}, {80, "tri2"}, {81, "tri"}};
  return m;
}

// Four decimals, then trailing zeros and a bare point removed: 2.5 prints "2.5", 3 prints "3", 0
// prints "0", and 1/3 prints "0.3333".
std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", v);
  std::string s = b;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s.empty() ? "0" : s;
}

// Renders a Track as text: header lines, part declarations, then for each bar each part's notes
// split into voices that do not overlap, one text line per voice, the bar named only when it has
// lines.
std::string write(const Track& t) {
  std::ostringstream o;
  o << "# " << t.comment << "\n# Written by ff_musiccompose; the build renders it (docs/music.md).\n";
  // Header keys come in a fixed order; seconds and into follow only when set.
  o << "form " << t.form << "\ntempo " << num(t.tempo) << "\nmeter " << t.meter << "\nbars " << t.bars << "\n";
  if (t.seconds > 0) o << "seconds " << num(t.seconds) << "\n";
  if (!t.into.empty()) o << "into " << t.into << "\n";
  for (const PartDef& p : t.parts)
    o << "part " << p.name << " channel " << p.channel << " program " << p.program << " volume " << p.volume
      << " pan " << p.pan << " reverb " << p.reverb << " chorus " << p.chorus << "\n";
  // Each part's notes by bar, in voices that do not overlap.
  struct Voice { double end = -1; std::vector<const Note*> notes; };
  // Part name, then zero-based bar, then the voices holding that bar's notes.
  std::map<std::string, std::map<int, std::vector<Voice>>> byBar;
  for (const PartDef& p : t.parts) {
    auto it = t.notes.find(p.name);
    if (it == t.notes.end()) continue;
    std::vector<const Note*> ns;
    for (const Note& n : it->second) ns.push_back(&n);
    // Stable, so notes added at the same start keep their insertion order, which decides which
    // voice each one lands in.
    std::stable_sort(ns.begin(), ns.end(), [](const Note* a, const Note* b) { return a->at < b->at; });
    for (const Note* n : ns) {
      // The bar comes from the start alone, with a hair of tolerance so a start just under a bar
      // line through summed fractions counts in the next bar; a note crossing a bar line stays
      // whole in its first bar.
      const int bar = int(std::floor(n->at / t.meter + 1e-9));
      auto& voices = byBar[p.name][bar];
      Voice* v = nullptr;
      // The first voice already free by this note's start takes it, else a new voice opens. Notes
      // sharing a start, such as a kick and a hat on beat 0, thus go to separate voices.
      for (auto& c : voices)
        if (c.end <= n->at + 1e-9) { v = &c; break; }
      if (!v) { voices.push_back({}); v = &voices.back(); }
      v->notes.push_back(n);
      v->end = n->at + n->len;
      // A drum voice frees almost at once, so a later hit reuses voice 0 while hits sharing a
      // start still split; melodic voices stay busy for the note's full length.
      if (p.channel == 9) v->end = n->at + 1e-3;   // a drum's length is only how it is written
    }
  }
  const bool drums = true;
  (void)drums;
  // Runs eight bars past the declared length, so notes starting after the last declared bar are
  // still written.
  for (int bar = 0; bar < t.bars + 8; ++bar) {
    std::ostringstream lines;
    for (const PartDef& p : t.parts) {
      std::string progTok;
      // The part's program token for this bar, "@N " with a trailing space.
      if (auto pi = t.programs.find(p.name); pi != t.programs.end())
        if (auto b = pi->second.find(bar); b != pi->second.end()) progTok = "@" + std::to_string(b->second) + " ";
      auto pit = byBar.find(p.name);
      const std::vector<Voice>* voices = nullptr;
      if (pit != byBar.end())
        if (auto b = pit->second.find(bar); b != pit->second.end()) voices = &b->second;
      // A part with no notes in this bar still gets a line when its program changes here, so the
      // change is not lost.
      if (!voices) {
        if (!progTok.empty()) lines << p.name << ": " << progTok << "\n";
        continue;
      }
      for (size_t vi = 0; vi < voices->size(); ++vi) {
        lines << p.name << ":";
        // Only the first voice carries the program token, its trailing space cut.
        if (vi == 0 && !progTok.empty()) lines << " " << progTok.substr(0, progTok.size() - 1);
        // at tracks where the previous note of this voice ended, starting at the bar line, so any
        // gap can be written as a rest.
        double at = double(bar) * t.meter;
        // -1 forces a velocity token on the first note of each line; later notes repeat it only
        // when it changes.
        int vel = -1;
        const auto& vn = (*voices)[vi].notes;
        for (size_t ni = 0; ni < vn.size(); ++ni) {
          const Note* n = vn[ni];
          // A gap before the note becomes a rest of its length: the previous note ending at beat 2
          // and this one starting at 2.5 writes "r:0.5".
          if (n->at > at + 1e-6) lines << " r:" << num(n->at - at);
          double len = n->len;
          if (p.channel == 9) {   // a hit lasts until the next, so the line reads as a rhythm
            // A hit is written as lasting until this voice's next hit or the bar line, at most one
            // bar and at least 0.125 beats: hats every half beat read ":0.5" each.
            const double next = ni + 1 < vn.size() ? vn[ni + 1]->at : double(bar + 1) * t.meter;
            len = std::max(0.125, std::min(next - n->at, double(t.meter)));
          }
          if (n->vel != vel) { lines << " v" << n->vel; vel = n->vel; }
          lines << " ";
          // A chord's keys are joined with "+".
          for (size_t k = 0; k < n->keys.size(); ++k) {
            if (k) lines << "+";
            const int key = n->keys[k];
            if (p.channel == 9 && drumNames().count(key)) lines << drumNames().at(key);
            else lines << keyName(key);
          }
          lines << ":" << num(len);
          if (n->bend) lines << "~" << n->bend;
          // Moves on by the written length, so a stretched drum hit leaves no rest before the next
          // one.
          at = n->at + len;
        }
        lines << "\n";
      }
    }
    // Bars with neither notes nor program changes are left out; bar numbers are written one-based.
    if (!lines.str().empty()) o << "bar " << bar + 1 << "\n" << lines.str();
  }
  return o.str();
}

// --- harmony -----------------------------------------------------------------

using Mode = std::vector<int>;
// Each mode lists the semitone offsets of its seven degrees from the tonic.
const Mode kMajor = {0, 2, 4, 5, 7, 9, 11}, kMinor = {0, 2, 3, 5, 7, 8, 10}, kDorian = {0, 2, 3, 5, 7, 9, 10},
           kMixo = {0, 2, 4, 5, 7, 9, 10}, kHarmonic = {0, 2, 3, 5, 7, 8, 11}, kPhrygian = {0, 1, 3, 5, 7, 8, 10},
           kLydian = {0, 2, 4, 6, 7, 9, 11};

// A tonic key and a mode; scale steps count degrees from the tonic, seven to the octave, and may
// be negative or above 6.
struct Key {
  int tonic = 60;   // the tonic in the melody's octave
  Mode mode = kMajor;
  // A scale step from the tonic (any integer) as a key.
  int at(int step) const {
    // floor keeps negative steps right. In C major on 60, step -1 gives o = -1, d = 6, so 60 - 12
    // + 11 = 59; step 9 gives o = 1, d = 2, so 60 + 12 + 4 = 76.
    const int o = int(std::floor(step / 7.0));
    const int d = step - o * 7;
    int k = tonic + o * 12 + mode[size_t(d)];
    // The minor's leading note in its dominant chord.
    return k;
  }
  // True when the third degree sits three semitones up, as in the minor, dorian, harmonic and
  // phrygian modes here; it picks the minor progression table.
  bool minorish() const { return mode[2] == 3; }
};

// Chord tones (scale steps) of a chord on a degree.
std::vector<int> triad(int degree) { return {degree, degree + 2, degree + 4}; }

// Whether step is the root, third or fifth of the triad on degree, counted modulo 7 so octaves do
// not matter, with the double modulo keeping negatives in 0..6: step 9 on degree 0 gives d = 2, a
// third.
bool isChordTone(int step, int degree) {
  const int d = ((step - degree) % 7 + 7) % 7;
  return d == 0 || d == 2 || d == 4;
}

// Tries 0, -1, +1 first, so ties go down: step 3 on degree 0 gives 2, not 4. Every step is within
// one of a chord tone, so the search always ends within the first three offsets.
int nearestChordTone(int step, int degree) {
  for (int off : {0, -1, 1, -2, 2, -3, 3})
    if (isChordTone(step + off, degree)) return step + off;
  return step;
}

// Progressions of one section, a chord a bar (eight bars), in degrees.
const std::vector<std::vector<int>> kMajorProgs = {
    {0, 4, 5, 3, 0, 4, 3, 4}, {0, 5, 3, 4, 0, 5, 1, 4}, {0, 3, 4, 0, 5, 3, 1, 4}, {5, 3, 0, 4, 5, 3, 4, 4},
    {0, 2, 3, 4, 0, 2, 3, 4}, {3, 4, 2, 5, 1, 4, 0, 0}, {0, 3, 0, 4, 5, 1, 4, 0}, {1, 4, 0, 5, 1, 4, 0, 0},
    {3, 0, 4, 5, 3, 0, 1, 4}, {0, 0, 3, 3, 5, 5, 4, 4}};
// Each row gives eight zero-based degrees, one per bar of a section (0 the tonic, 4 the dominant);
// plan() takes up to three rows for a loop and the intro takes one.
const std::vector<std::vector<int>> kMinorProgs = {
    {0, 5, 2, 6, 0, 5, 3, 4}, {0, 3, 4, 0, 0, 3, 6, 4}, {0, 6, 5, 4, 0, 6, 5, 4}, {0, 5, 3, 4, 0, 5, 6, 6},
    {5, 6, 0, 0, 5, 6, 4, 4}, {0, 3, 6, 2, 5, 3, 4, 4}, {0, 0, 5, 5, 3, 3, 4, 4}, {3, 4, 0, 5, 3, 6, 4, 4}};

// --- the parts of a section ---------------------------------------------------

enum class Drums { None, Soft, Pop, Drive, March, Latin, Tribal, Waltz, Jazz, Electro, Country };
// The accompaniment's pattern in a bar; accompBar turns each into notes.
enum class Accomp { Pad, Arp, Comp, Waltz, Block, Pulse, Strum };
// The bass's pattern in a bar; bassBar turns each into notes and bassFor swaps some by energy.
enum class Bass { Whole, Half, Walk, Drive, Synco, Waltz, Oompah };

// Everything a track's composition depends on; loopMoods fills it and loopTrack, introTrack and
// their helpers only read it.
struct Mood {
  std::string file, comment, family;
  Key key;
  double tempo = 120;
  int meter = 4;
  // Section s plays leads[s % size]; setup() also uses leads[0] as the lead's first program.
  std::vector<int> leads;    // programs the melody passes between
  // Its program; the families set it to their pad program when they have one.
  int counter = 48;          // the held second voice
  int accompProgram = 0;
  Accomp accomp = Accomp::Pad;
  int padProgram = 48;       // held chords under everything (-1: none)
  int bassProgram = 32;
  Bass bass = Bass::Half;
  Drums drums = Drums::Pop;
  int kit = 0;               // percussion program: 0 standard, 8 room, 16 power, 24 electronic, 32 jazz, 40 brush, 48 orchestra
  // Added, less 2, to each section's energy from plan's rows, and it sets how early the last
  // section's tune lets go.
  int energy = 2;            // 1 calm .. 3 driving
  // Added, times 12, to the lead, the counter voice and the intro's tune.
  int octave = 0;            // the melody's octave shift
  bool ownPickup = false;    // its intro opens on a tune of its own, not the family's, and closes on its own figure
};

// Writes notes into one Track for one Mood from its own random stream; its helpers place bars by
// the mood's metre. Two Composers on one track, as in loopTrack, share the output but draw from
// separate streams.
struct Composer {
  Track& t;
  const Mood& m;
  std::mt19937 rng;
  int lastPad[4] = {0, 0, 0, 0};

  Composer(Track& track, const Mood& mood, uint32_t seed) : t(track), m(mood), rng(seed) {}

  // Both ends are included.
  int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
  // Jitters a velocity by up to 6 either way, kept in 1..127.
  int hum(int v) { return std::clamp(v + rnd(-6, 6), 1, 127); }
  // Bar 3 in a metre of four starts at beat 12.
  double barAt(int bar) const { return double(bar) * m.meter; }

  // A held chord, voiced close to the last one so the harmony moves by steps.
  std::vector<int> voicing(int degree, int base, int n) {
    std::vector<int> keys;
    for (int s : triad(degree)) {
      // Each triad tone is folded into the octave from 52 + base up to but not including 64 +
      // base, keeping chords in one band so neighbours share or step between notes. In G major on
      // 67, degree 0 gives 55, 59 and 62.
      int k = m.key.at(s) - 12 + base;
      while (k < 52 + base) k += 12;
      while (k >= 64 + base) k -= 12;
      keys.push_back(k);
    }
    // For n above 3 the seventh (degree + 6) is added, an octave lower still if it would sit above
    // 70 + base; every caller here passes 3.
    if (n > 3) keys.push_back(m.key.at(degree + 6) - 12 + base > 70 + base ? m.key.at(degree + 6) - 24 + base
                                                                               : m.key.at(degree + 6) - 12 + base);
    // Sorted, so index 0 is the lowest voice and index 2 the highest; the Pulse style relies on
    // this.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
  }

  // The degree's root folded into 36..50: tonic 67 gives 43, tonic 60 gives 36.
  int bassKey(int degree) const {
    int k = m.key.at(degree) - 24;
    while (k > 50) k -= 12;
    while (k < 36) k += 12;
    return k;
  }

  // One bar of the accompaniment part in style over the chord on degree, velocity rising 8 per
  // energy level (66, 74, 82 before jitter).
  void accompBar(const std::string& part, int bar, int degree, Accomp style, int energy) {
    const double b0 = barAt(bar);
    const int v = 58 + energy * 8;
    std::vector<int> ch = voicing(degree, 0, 3);
    switch (style) {
      case Accomp::Pad: t.add(part, b0, m.meter, ch, hum(v - 8)); break;
      case Accomp::Arp: {
        // The arpeggio draws from six notes: the chord, then the chord an octave up.
        std::vector<int> seq = ch;
        for (int k : ch) seq.push_back(k + 12);
        // Even bars climb the six and odd bars fall. At half-beat steps in four that is eight
        // notes: indexes 0..5, 0, 1, then 5..0, 5, 4.
        const int pattern = bar % 2;
        const double step = energy >= 3 ? 0.25 : 0.5;
        const int n = int(m.meter / step);
        for (int i = 0; i < n; ++i) {
          const int idx = pattern ? int(seq.size()) - 1 - (i % int(seq.size())) : i % int(seq.size());
          // Each note lasts two steps, so neighbours overlap and ring together; every second note
          // is 10 softer.
          t.add(part, b0 + i * step, step * 2, {seq[size_t(idx)]}, hum(v - (i % 2) * 10));
        }
        break;
      }
      case Accomp::Comp:
        // A short chord on every off-beat.
        for (int b = 0; b < m.meter; ++b) t.add(part, b0 + b + 0.5, 0.4, ch, hum(v - 4));
        break;
      case Accomp::Waltz:
        // Chords on every beat but the first, leaving the downbeat to the bass.
        for (int b = 1; b < m.meter; ++b) t.add(part, b0 + b, 0.8, ch, hum(v - 6));
        break;
      case Accomp::Block:
        // A chord on every beat, the downbeat 6 louder.
        for (int b = 0; b < m.meter; ++b) t.add(part, b0 + b, 0.9, ch, hum(v + (b == 0 ? 6 : 0)));
        break;
      case Accomp::Pulse:
        // Eighths alternating lowest and highest voice with middle and highest, the off-beat pair
        // 12 softer.
        for (int i = 0; i < m.meter * 2; ++i) t.add(part, b0 + i * 0.5, 0.45, {ch[size_t(i % 2 ? 1 : 0)], ch[2]}, hum(v - (i % 2) * 12));
        break;
      case Accomp::Strum: {
        // Hits at or past the metre are skipped, so a bar of three drops 3 and 3.5; off-beat hits
        // are 10 softer.
        const double hits[] = {0, 1, 1.5, 2.5, 3, 3.5};
        for (double h : hits)
          if (h < m.meter) t.add(part, b0 + h, 0.5, ch, hum(v - (h == std::floor(h) ? 0 : 10)));
        break;
      }
    }
  }

  // One bar of the bass part. r is the root and f the fifth (degree + 4), raised an octave if
  // folding put it below the root.
  void bassBar(int bar, int degree, int nextDegree, Bass style, int energy) {
    const double b0 = barAt(bar);
    const int r = bassKey(degree), f = bassKey(degree + 4) < r ? bassKey(degree + 4) + 12 : bassKey(degree + 4);
    // 86, 92 or 98 by energy, before jitter.
    const int v = 80 + energy * 6;
    switch (style) {
      case Bass::Whole: t.add("bass", b0, m.meter, {r}, hum(v)); break;
      case Bass::Half:
        t.add("bass", b0, m.meter / 2.0, {r}, hum(v));
        // The second half plays the fifth or the root on a coin toss.
        t.add("bass", b0 + m.meter / 2.0, m.meter / 2.0, {chance(0.5) ? f : r}, hum(v - 8));
        break;
      case Bass::Walk: {
        const int nr = bassKey(nextDegree);
        const int third = bassKey(degree + 2) < r ? bassKey(degree + 2) + 12 : bassKey(degree + 2);
        // Root, third, fifth, then a semitone approach to the next bar's root: root 43 heading to
        // 48 gives 47, and an unchanged root gives root + 1. A bar of three stops before the
        // approach.
        const int keys[] = {r, third, f, nr + (nr > r ? -1 : 1)};
        for (int b = 0; b < m.meter; ++b) t.add("bass", b0 + b, 0.95, {keys[b % 4]}, hum(v - (b % 2) * 8));
        break;
      }
      case Bass::Drive:
        // Eighths on the root with every fourth an octave up, the off-beats 10 softer.
        for (int i = 0; i < m.meter * 2; ++i) t.add("bass", b0 + i * 0.5, 0.45, {(i % 4 == 3) ? r + 12 : r}, hum(v - (i % 2) * 10));
        break;
      case Bass::Synco:
        t.add("bass", b0, 1.5, {r}, hum(v));
        t.add("bass", b0 + 1.5, 0.5, {r}, hum(v - 10));
        t.add("bass", b0 + 2, 1, {f}, hum(v - 4));
        // The octave pickup on beat 3.5 only in metres of four or more.
        if (m.meter >= 4) t.add("bass", b0 + 3.5, 0.5, {r + 12}, hum(v - 12));
        break;
      case Bass::Waltz:
      case Bass::Oompah:
        // In three only the downbeat plays; otherwise even beats alternate root and fifth, so a
        // bar of four gives the root on 0 and the fifth on 2.
        for (int b = 0; b < m.meter; ++b)
          if (b % 2 == 0 || m.meter == 3) {
            if (m.meter == 3 && b > 0) continue;
            t.add("bass", b0 + b, 0.9, {(b / 2) % 2 ? f : r}, hum(v));
          }
        break;
    }
  }

  // One bar of the drums part in a style. fill adds a tom run at the bar's end; crash adds a
  // cymbal on the downbeat for every style but None and Soft.
  void drumBar(int bar, Drums style, int energy, bool fill, bool crash) {
    const double b0 = barAt(bar);
    auto d = [&](double at, int key, int vel) {
      // Every hit lasts a quarter beat, and hits at or past the metre are dropped, so patterns
      // written for four trim themselves in shorter metres.
      if (at < m.meter) t.add("drums", b0 + at, 0.25, {key}, hum(vel));
    };
    // Energy adds 8 velocity per level to most hits.
    const int e = energy * 8;
    if (crash && style != Drums::None && style != Drums::Soft) d(0, 49, 84 + e);
    switch (style) {
      case Drums::None: break;
      case Drums::Soft:
        d(0, 36, 60 + e);
        for (int b = 0; b < m.meter; ++b) d(b + 0.5, 70, 40 + e);
        if (m.meter >= 4) d(2, 37, 44 + e);
        break;
      case Drums::Pop:
        for (int b = 0; b < m.meter; ++b) {
          d(b, 42, 62 + e);
          if (energy >= 2) d(b + 0.5, 42, 44 + e);
          if (b % 2 == 0) d(b, 36, 88 + e);
          else d(b, 38, 80 + e);
        }
        if (energy >= 3) d(2.5, 36, 72 + e);
        break;
      case Drums::Drive:
        // Eighth hats with an open hat on beats 1 and 3 (i % 4 == 2), the off-beats softer; the
        // kicks that follow keep fixed velocities.
        for (int i = 0; i < m.meter * 2; ++i) d(i * 0.5, i % 4 == 2 ? 46 : 42, i % 2 ? 56 + e : 70 + e);
        d(0, 36, 96);
        d(1.5, 36, 80);
        d(2, 36, 90);
        // Snare on the odd beats.
        for (int b = 1; b < m.meter; b += 2) d(b, 38, 92 + e / 2);
        break;
      case Drums::March:
        for (int b = 0; b < m.meter; ++b) {
          d(b, 38, b == 0 ? 90 : 70 + e);
          if (energy >= 2) { d(b + 0.5, 38, 50 + e); }
          if (energy >= 3) d(b + 0.75, 38, 44 + e);
          // Snare on every beat with half- and quarter-beat notes added at higher energy, and a
          // kick on even beats.
          if (b % 2 == 0) d(b, 36, 84 + e);
        }
        break;
      case Drums::Latin:
        for (int i = 0; i < m.meter * 2; ++i) d(i * 0.5, 70, i % 2 ? 48 + e : 60 + e);
        d(0, 64, 76 + e);
        d(1.5, 63, 70 + e);
        d(2, 62, 66 + e);
        if (m.meter >= 4) { d(3, 63, 72 + e); d(3.5, 64, 70 + e); }
        d(0, 36, 70 + e);
        if (energy >= 2) d(2, 36, 70 + e);
        break;
      case Drums::Tribal:
        d(0, 41, 96);
        d(0.75, 43, 70 + e);
        d(1.5, 45, 80 + e);
        if (m.meter >= 4) { d(2, 41, 90); d(3, 47, 76 + e); d(3.5, 45, 70 + e); }
        d(0, 36, 90);
        // At energy 2 and up, a tambourine on every off-beat.
        if (energy >= 2) for (int b = 0; b < m.meter; ++b) d(b + 0.5, 54, 40 + e);
        break;
      case Drums::Waltz:
        d(0, 36, 80 + e);
        for (int b = 1; b < m.meter; ++b) d(b, 42, 56 + e);
        if (energy >= 2) d(2, 38, 56 + e);
        break;
      case Drums::Jazz:
        for (int b = 0; b < m.meter; ++b) {
          d(b, 51, 70 + e);
          // Ride on every beat plus one two thirds of a beat after each odd beat, with the pedal
          // hat on the odd beats.
          if (b % 2) { d(b + 0.67, 51, 52 + e); d(b, 44, 60 + e); }
        }
        d(0, 36, 56 + e);
        // A ghost snare late in beat 2, on a coin toss.
        if (chance(0.5)) d(2.67, 38, 40 + e);
        break;
      case Drums::Electro:
        for (int b = 0; b < m.meter; ++b) {
          d(b, 36, 100);
          d(b + 0.5, 42, 60 + e);
          if (energy >= 2) { d(b + 0.25, 42, 40 + e); d(b + 0.75, 42, 40 + e); }
          // Clap on the odd beats, kick on every beat.
          if (b % 2) d(b, 39, 88 + e / 2);
        }
        break;
      case Drums::Country:
        for (int b = 0; b < m.meter; ++b) {
          d(b, b % 2 ? 38 : 36, b % 2 ? 70 + e : 84 + e);
          d(b + 0.5, 42, 50 + e);
          d(b + 0.5, 54, 40 + e);
        }
        break;
    }
    if (fill && style != Drums::None) {
      // The fill covers the last two beats at energy 2 and up, the last one at energy 1, in
      // sixteenths. In four at energy 2: eight hits from beat 2 stepping down the tom list,
      // velocity 70 rising to 91, or 24 softer for Soft and Jazz.
      const double from = m.meter - (energy >= 2 ? 2 : 1);
      const int toms[] = {50, 48, 47, 45, 43, 41, 38, 38};
      const int soft = style == Drums::Soft || style == Drums::Jazz ? 24 : 0;
      for (int i = 0; from + i * 0.25 < m.meter; ++i) d(from + i * 0.25, toms[i % 8], 70 + i * 3 - soft);
    }
  }

  // --- the melody ---

  // One bar's rhythm, its notes' lengths in beats, chosen for the metre.
  std::vector<double> rhythm(int energy) {
    // Each rhythm in a bank sums to its metre (four, three or two beats), so a chosen bar is
    // filled exactly.
    static const std::vector<std::vector<double>> four = {
        {1, 1, 1, 1},           {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2},   {1, 0.5, 0.5, 2},        {2, 1, 1},
        {0.5, 0.5, 0.5, 0.5, 1, 1}, {1, 1, 2},    {0.75, 0.25, 1, 1, 1}, {1, 0.5, 0.5, 1, 1}, {0.5, 1, 0.5, 2}};
    static const std::vector<std::vector<double>> three = {
        {1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {0.5, 0.5, 1, 1}, {1, 2}};
    static const std::vector<std::vector<double>> two = {{1, 1}, {0.5, 0.5, 1}, {1.5, 0.5}, {0.5, 0.5, 0.5, 0.5}};
    const auto& bank = m.meter == 3 ? three : m.meter == 2 ? two : four;
    // Metres other than 2, 3 and 4 get one note per beat.
    if (m.meter != 2 && m.meter != 3 && m.meter != 4) return std::vector<double>(size_t(m.meter), 1.0);
    const int lo = energy >= 3 ? 0 : 0;
    // Any rhythm of the bank, drawn uniformly.
    return bank[size_t(rnd(lo, int(bank.size()) - 1))];
  }
  // A closing bar's rhythm ending on a long note and filling the metre.
  std::vector<double> cadence() {
    if (m.meter == 3) return chance(0.5) ? std::vector<double>{3} : std::vector<double>{1, 2};
    if (m.meter == 2) return {2};
    return chance(0.5) ? std::vector<double>{1, 1, 2} : std::vector<double>{2, 2};
  }

  // A bar's rhythm with one move per note; melody reuses the moves cyclically when a bar has more
  // notes than the motif.
  struct Motif {
    std::vector<double> rhythm;
    std::vector<int> moves;   // scale steps from note to note
  };
  // The moves come from a list where -1 appears three times and 1 and 2 twice each, so small steps
  // are the likeliest.
  Motif motif(int energy) {
    Motif mo;
    mo.rhythm = rhythm(energy);
    for (size_t i = 0; i < mo.rhythm.size(); ++i) {
      static const int moves[] = {-2, -1, -1, 1, 1, 2, 2, 3, -3, 0, 4, -1};
      // The first move is used only where a bar's first note moves too: the turn bars of melody,
      // which draw it from the second motif.
      mo.moves.push_back(moves[rnd(0, 11)]);
    }
    return mo;
  }

  // A melody of eight bars in two phrases: the motif, its echo, a turn and a
  // cadence; the answer the same, closing home (or, last, on the dominant).
  struct Line { double at, len; int step; };
  // Returns scale steps at absolute beats. chords gives the eight bars' degrees and firstBar where
  // the section starts; lastHome says whether bar 7's last note returns to the tonic.
  std::vector<Line> melody(const Motif& a, const Motif& b, const std::vector<int>& chords, int firstBar, bool lastHome) {
    std::vector<Line> out;
    // The tune starts around the scale's fifth, step 2 to 6.
    int step = 4 + rnd(-2, 2);
    for (int bar = 0; bar < 8; ++bar) {
      const int deg = chords[size_t(bar)];
      // Bars 3 and 7 end each four-bar phrase in a cadence rhythm.
      const bool cad = bar == 3 || bar == 7;
      std::vector<double> r = cad ? cadence() : (bar % 4 == 2 ? b.rhythm : a.rhythm);
      const std::vector<int>& mv = bar % 4 == 2 ? b.moves : a.moves;
      // The echo bars start one step up (bar 1) or down (bar 5) from where the tune stood, snapped
      // to the chord.
      if (bar == 1 || bar == 5) step = nearestChordTone(step + (bar == 5 ? -1 : 1), deg);   // the echo a step off
      double at = barAt(firstBar + bar);
      for (size_t i = 0; i < r.size(); ++i) {
        // A strong note falls on a whole, even-numbered beat counted from the track's start: beats
        // 0 and 2 of each bar in four; in three it alternates, as bars there start on even and odd
        // beats in turn.
        const bool strong = std::fabs(at - std::floor(at)) < 1e-6 && int(at) % 2 == 0;
        // A bar's first note keeps the step carried over except in the turn bars 2 and 6, so the
        // phrase joins without a leap.
        if (i > 0 || bar % 4 == 2) step += mv[i % mv.size()];
        if (strong || cad) step = nearestChordTone(step, deg);
        // Keeps the tune within steps -2..9: 10 falls to 7 and -3 rises to 0.
        if (step > 9) step -= 3;
        if (step < -2) step += 3;
        // A cadence bar's last note is always a chord tone. In the closing bar over the tonic, a
        // step above 3 goes to 7 (the octave) and others to 0: step 5 becomes 7.
        if (cad && i + 1 == r.size()) {
          if (bar == 7 && lastHome) step = deg == 0 ? (step > 3 ? 7 : 0) : nearestChordTone(step, deg);
          else step = nearestChordTone(step, deg);
        }
        out.push_back({at, r[i], step});
        at += r[i];
      }
    }
    return out;
  }

  // Turns steps into keys of the mood's key, shifted by shift semitones, and adds them to part.
  void playLine(const std::string& part, const std::vector<Line>& line, int shift, int vel, bool ornament) {
    for (size_t i = 0; i < line.size(); ++i) {
      const Line& l = line[i];
      const int key = m.key.at(l.step) + shift;
      // A note of a beat or more, not the last, on a 40% chance is shortened by half a beat and
      // followed by a passing note that is 10 softer.
      if (ornament && l.len >= 1 && i + 1 < line.size() && chance(0.4)) {
        // A passing note on the way to the next.
        const int to = line[i + 1].step;
        // One step toward the next note; a repeated note passes through the step above.
        const int pass = to > l.step ? l.step + 1 : to < l.step ? l.step - 1 : l.step + 1;
        t.add(part, l.at, l.len - 0.5, {key}, hum(vel));
        t.add(part, l.at + l.len - 0.5, 0.5, {m.key.at(pass) + shift}, hum(vel - 10));
      } else {
        // Notes on even beats are 6 louder.
        t.add(part, l.at, l.len, {key}, hum(vel + (std::fmod(l.at, 2.0) < 1e-6 ? 6 : 0)));
      }
    }
  }
};

// --- a whole looping track -----------------------------------------------------

uint32_t seedOf(const std::string& s) {
  // Xors each byte in and multiplies, so the same name always gives the same seed and a rerun
  // writes the same scores.
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// The plan of one eight-bar section, made by plan() and played by arrange().
struct Section {
  std::vector<int> chords;
  int theme = 0;      // 0 the family's theme, 1.. new material
  int lead = 0;       // index into the mood's leads
  int energy = 2;
  // Whether the held second voice plays.
  bool counter = false;
  int shift = 0;      // the melody's octave
  Accomp accomp = Accomp::Pad;
  // Whether the section's drums are left out.
  bool noDrums = false;
};

// Six parts on fixed channels, drums on 9, the same for loops and intros, so notes copied from a
// loop into its intro find their parts.
void setup(Track& t, const Mood& m) {
  t.part("lead", 0, m.leads[0], 104, 64, 50, 10);
  t.part("counter", 1, m.counter, 78, 40, 60, 20);
  t.part("chords", 2, m.accompProgram, 84, 88, 50, 20);
  // A mood with no pad (-1) still gets the part, on program 48, since arrange() can still put a
  // lead-in chord there.
  t.part("pad", 3, m.padProgram < 0 ? 48 : m.padProgram, 70, 64, 70, 30);
  t.part("bass", 4, m.bassProgram, 100, 64, 20, 0);
  t.part("drums", 9, m.kit, 96, 64, 30, 0);
}

// The sections of a loop and where the family's theme comes back.
std::vector<Section> plan(Composer& c, const Mood& m, int sections) {
  // minorish() picks the table.
  const auto& progs = m.key.minorish() ? kMinorProgs : kMajorProgs;
  std::vector<Section> out;
  // Three shapes give each section position an energy and a theme, repeating every six sections.
  static const int energies[][6] = {{1, 2, 3, 2, 3, 2}, {2, 3, 1, 3, 2, 3}, {2, 2, 3, 1, 3, 3}};
  static const int themes[][6] = {{0, 1, 0, 2, 1, 0}, {0, 1, 2, 0, 1, 2}, {0, 0, 1, 2, 0, 1}};
  const int shape = c.rnd(0, 2);
  const int progA = c.rnd(0, int(progs.size()) - 1);
  std::vector<int> progOf(3);
  progOf[0] = progA;
  // The offset 1..size-1 means progOf[1] differs from progA.
  progOf[1] = (progA + 1 + c.rnd(0, int(progs.size()) - 2)) % int(progs.size());
  progOf[2] = (progOf[1] + 1 + c.rnd(0, int(progs.size()) - 2)) % int(progs.size());
  // Should the third progression land on the first, it moves one on.
  if (progOf[2] == progA) progOf[2] = (progOf[2] + 1) % int(progs.size());
  // Accompaniment by section position; the mood's own style comes in three of six.
  const Accomp styles[] = {m.accomp, Accomp::Arp, Accomp::Pad, m.accomp, Accomp::Pulse, m.accomp};
  std::vector<int> theme(static_cast<size_t>(sections));
  for (int s = 0; s < sections; ++s) theme[size_t(s)] = themes[shape][s % 6];
  // The last section never restates the first: with little of the loop left
  // after it, the two would make the whole sound like it starts over.
  if (sections > 2 && theme.back() == theme[0]) theme.back() = theme[size_t(sections - 2)] == 1 ? 2 : 1;
  // The first arrangement of each theme, to compare its returns against.
  std::map<int, Section> first;   // each theme's first arrangement
  for (int s = 0; s < sections; ++s) {
    Section x;
    x.theme = theme[size_t(s)];
    x.chords = progs[size_t(progOf[size_t(x.theme)])];
    // The shape's energy shifted by the mood's: a 2 in a mood of energy 3 gives 3, always within
    // 1..3.
    x.energy = std::clamp(energies[shape][s % 6] + (m.energy - 2), 1, 3);
    x.lead = s % int(m.leads.size());
    // The held voice plays in odd sections and in every section at energy 3.
    x.counter = s % 2 == 1 || x.energy >= 3;
    // Sections 2 and 5 lift the tune an octave.
    x.shift = (s == 2 || s == 5) ? 12 : 0;
    x.accomp = styles[s % 6];
    // Pulse fills a bar in pairs of eighths; in three it is swapped for Waltz.
    if (m.meter == 3 && x.accomp == Accomp::Pulse) x.accomp = Accomp::Waltz;
    // Drums drop out when the mood has none, and in calm sections after the first unless the mood
    // itself runs at energy 3.
    x.noDrums = m.drums == Drums::None || (x.energy == 1 && s > 0 && m.energy < 3);
    if (auto f = first.find(x.theme); f != first.end()) {
      // A theme coming back comes in new clothes: another voice, another
      // octave, another accompaniment.
      if (m.leads.size() > 1 && x.lead == f->second.lead) x.lead = (x.lead + 1) % int(m.leads.size());
      // The opposite octave to its first appearance.
      x.shift = f->second.shift ? 0 : 12;
      // Its first accompaniment is swapped for Arp, or Arp for Waltz in three and Pulse otherwise.
      if (x.accomp == f->second.accomp) x.accomp = x.accomp == Accomp::Arp ? (m.meter == 3 ? Accomp::Waltz : Accomp::Pulse) : Accomp::Arp;
      // The held voice is flipped from the first time, though it always plays at energy 3.
      x.counter = !f->second.counter || x.energy >= 3;
    } else {
      first[x.theme] = x;
    }
    out.push_back(x);
  }
  // Round to the start: the last bar rests on the dominant.
  out.back().chords[7] = 4;
  // If bar 6 was already the dominant it becomes degree 1, so the last two bars are not the same
  // chord.
  out.back().chords[6] = out.back().chords[6] == 4 ? 1 : out.back().chords[6];
  return out;
}

// Seconds per section are eight bars at the tempo. At 104 in four that is 18.46 s, and a 64 s
// minimum gives ceil(3.47) = 4 sections; at least 3 sections in any case.
int sectionsFor(const Mood& m, double least) {
  const double section = 8 * 60.0 * m.meter / m.tempo;
  return std::max(3, int(std::ceil(least / section)));
}

// The mood's bass, except at the energy extremes: a half-note bass syncopates when driving, and
// drive or walking basses calm to half notes at energy 1.
Bass bassFor(const Mood& m, int energy) {
  if (m.bass == Bass::Half && energy >= 3) return Bass::Synco;
  if (m.bass == Bass::Drive && energy == 1) return Bass::Half;
  if (m.bass == Bass::Walk && energy == 1) return Bass::Half;
  return m.bass;
}

// Writes the sections one after another from firstBar; themes holds two motifs per theme index,
// theme t at 2t and 2t + 1.
void arrange(Composer& c, Track& t, const Mood& m, const std::vector<Section>& secs, int firstBar,
             const std::vector<Composer::Motif>& themes) {
  for (size_t s = 0; s < secs.size(); ++s) {
    const Section& x = secs[s];
    const int bar0 = firstBar + int(s) * 8;
    // The lead's program changes at each section start.
    t.programs["lead"][bar0] = m.leads[size_t(x.lead)];
    const Composer::Motif& a = themes[size_t(x.theme) * 2];
    const Composer::Motif& b = themes[size_t(x.theme) * 2 + 1];
    // All sections but the last close home; the last closes over the dominant plan() set, leading
    // back to the start.
    auto line = c.melody(a, b, x.chords, bar0, s + 1 < secs.size());
    // The theme's first bars rest now and then, so the harmony is heard alone.
    const bool breath = x.energy == 1 && s > 0;
    if (breath) line.erase(std::remove_if(line.begin(), line.end(), [&](const Composer::Line& l) {
                             return l.at < c.barAt(bar0 + 2);
                           }), line.end());
    // Odd sections get passing notes.
    c.playLine("lead", line, m.octave * 12 + x.shift, 84 + x.energy * 8, s % 2 == 1);
    if (s + 1 == secs.size()) {
      // A loop's tune and its held voice end before it comes round (a calm
      // one a beat, a lively one half a beat): nothing high is held over
      // the wrap, where it would be cut.
      const double stop = c.barAt(bar0 + 8) - (m.energy == 1 ? 1 : 0.5);
      for (const char* part : {"lead", "counter"}) {
        auto& ns = t.notes[part];
        // Notes starting at or after stop are removed, and those running past it are cut to end
        // there; earlier sections' notes end before it and are untouched.
        ns.erase(std::remove_if(ns.begin(), ns.end(), [&](const Note& n) { return n.at >= stop - 1e-9; }), ns.end());
        for (Note& n : ns) n.len = std::min(n.len, stop - n.at);
      }
    }
    // The held voice of this section is added after the trim, so at the last section's bar 6 it
    // computes its own shortened length.
    if (x.counter) {
      // A held voice a third or sixth under the tune, moving by steps.
      for (int bar = 0; bar < 8; bar += 2) {
        const int deg = x.chords[size_t(bar)];
        // The step a third above the chord's root, an octave below the melody's tonic octave, then
        // shifted by the mood's octave.
        const int third = m.key.at(deg + 2) - 12 + m.octave * 12;
        const bool wrap = s + 1 == secs.size() && bar == 6;
        // Held two bars less a tenth of a beat; at the last section's bar 6 it ends early instead:
        // 8 - 0.5 = 7.5 beats in four for a lively mood.
        t.add("counter", c.barAt(bar0 + bar), m.meter * 2 - (wrap ? (m.energy == 1 ? 1 : 0.5) : 0.1), {third},
              c.hum(60 + x.energy * 6));
      }
    }
    for (int bar = 0; bar < 8; ++bar) {
      const int deg = x.chords[size_t(bar)];
      // The walking bass looks one bar ahead; the last bar of the loop looks to the first
      // section's first chord, where the loop comes round.
      const int nextDeg = bar < 7 ? x.chords[size_t(bar + 1)] : secs[(s + 1) % secs.size()].chords[0];
      c.accompBar("chords", bar0 + bar, deg, x.accomp, x.energy);
      // The last bar always holds its chord: the lead-in back to the start.
      const bool leadIn = s + 1 == secs.size() && bar == 7;
      // The pad sounds under lively sections, under accompaniments other than Pad (which already
      // hold chords), and at the lead-in.
      if (m.padProgram >= 0 && (x.energy >= 2 || x.accomp != Accomp::Pad || leadIn))
        t.add("pad", c.barAt(bar0 + bar), m.meter, c.voicing(deg, -12, 3), c.hum(46 + x.energy * 6));
      else if (leadIn && x.accomp != Accomp::Pad)
        t.add("pad", c.barAt(bar0 + bar), m.meter, c.voicing(deg, -12, 3), c.hum(52));
      c.bassBar(bar0 + bar, deg, nextDeg, bassFor(m, x.energy), x.energy);
      // A fill ends every section and a crash opens each section after the first.
      if (!x.noDrums) c.drumBar(bar0 + bar, m.drums, x.energy, bar == 7, bar == 0 && s > 0);
    }
  }
}

// least is the loop's minimum length in seconds; the track is always a whole number of eight-bar
// sections.
Track loopTrack(const Mood& m, double least = 64) {
  Track t;
  t.file = m.file;
  t.comment = m.comment;
  t.form = "loop";
  t.tempo = m.tempo;
  t.meter = m.meter;
  setup(t, m);
  // Seeded by the file, so each track draws its own arrangement and motifs.
  Composer c(t, m, seedOf(m.file));
  // The family's theme comes from the family's name, the rest from the track's.
  Composer fam(t, m, seedOf(m.family.empty() ? m.file : m.family));
  // Themes 0 come from a composer seeded by the family name, so each level of a family shares
  // them; themes 1 and 2 (indexes 2..5) come from the track's own stream.
  std::vector<Composer::Motif> themes = {fam.motif(m.energy), fam.motif(m.energy)};
  for (int i = 0; i < 2; ++i) {
    themes.push_back(c.motif(m.energy));
    themes.push_back(c.motif(m.energy));
  }
  const int n = sectionsFor(m, least);
  // plan() and the arrangement draw from the same stream after the motifs, so their order fixes
  // the result.
  const std::vector<Section> secs = plan(c, m, n);
  arrange(c, t, m, secs, 0, themes);
  t.bars = n * 8;
  return t;
}

// An intro: the theme's opening over held chords building up, then the
// loop's own last bar, so the loop starts as it does when it comes round.
Track introTrack(const Mood& m, const Track& loop) {
  // An intro shares the loop's parts, tempo and metre and names the loop it leads into.
  Track t;
  t.file = m.file;
  t.comment = m.comment;
  t.form = "intro";
  t.into = loop.file;
  t.tempo = m.tempo;
  t.meter = m.meter;
  setup(t, m);
  Composer c(t, m, seedOf(m.file + "intro"));
  // Seconds per bar.
  const double bar = 60.0 * m.meter / m.tempo;
  // Its own bars, then the loop's last two: what rings on from them into the
  // loop's start is then the same as when the loop comes round.
  const int copied = 2;
  // Aims at about 7 s including the two copied bars, then keeps its own bars within 1..6 and the
  // whole within 4.2..11.5 s. At 100 in four a bar is 2.4 s, so round(2.92) - 2 = 1.
  int bars = std::clamp(int(std::round(7.0 / bar)) - copied, 1, 6);
  while ((bars + copied) * bar > 11.5 && bars > 1) --bars;
  while ((bars + copied) * bar < 4.2) ++bars;
  // Continuing the example: 4 bars make 9.6 s, within 11.5, so the intro gets two bars of its own.
  if (bars < 2 && (2 + copied) * bar <= 11.5) bars = 2;   // room for an opening of its own
  const auto& progs = m.key.minorish() ? kMinorProgs : kMajorProgs;
  // The intro's chords come from a progression chosen at random.
  const std::vector<int>& prog = progs[size_t(c.rnd(0, int(progs.size()) - 1))];
  // Seeded as the loop's family composer and first to draw, so famTheme is the same motif as the
  // loop's first family theme.
  Composer fam(t, m, seedOf(m.family.empty() ? loop.file : m.family));
  const Composer::Motif famTheme = fam.motif(m.energy);
  Composer::Motif a = famTheme;
  // A pick-up of its own: the track's own motif, in another rhythm than the family's.
  for (int k = 0; m.ownPickup && k < 8 && (k == 0 || a.rhythm == famTheme.rhythm); ++k) a = c.motif(m.energy);
  // Each family opens its own way, and its levels turn through the ways: a
  // held chord swelling, a pickup tune over the bass, a voice alone, or a
  // call on the drums that the tune answers.
  int level = 0;
  // level is the last digit 1..9 in the file name, such as 3 in "Level3"; 0 when there is none.
  for (char ch : m.file)
    if (ch >= '1' && ch <= '9') level = ch - '0';
  // The family's seed picks a starting way and the level steps it on, so successive levels of a
  // family open in turn through the four ways.
  const int way = int(((seedOf(m.family) >> 13) % 4 + uint32_t(level)) % 4);
  // Plays motif a from step 4, each note snapped to a chord tone of deg, at 95% length, starting
  // at at.
  auto theme = [&](double at, int deg, int vel, int shift) {
    int step = 4;
    for (size_t i = 0; i < a.rhythm.size(); ++i) {
      step = nearestChordTone(step + (i ? a.moves[i] : 0), deg);
      t.add("lead", at, a.rhythm[i] * 0.95, {m.key.at(step) + m.octave * 12 + shift}, vel);
      at += a.rhythm[i];
    }
  };
  for (int b = 0; b < bars; ++b) {
    // The first bar is always on the tonic.
    const int deg = b == 0 ? 0 : prog[size_t(b % 8)];
    const double at = c.barAt(b);
    const bool last = b + 1 == bars;
    const bool drums = m.drums != Drums::None;
    switch (way) {
      case 0:   // one chord, held and swelling, the tune only at its top
        // A swelling held chord: 14 louder each bar.
        t.add("pad", at, m.meter, c.voicing(0, -12, 3), 36 + b * 14);
        t.add("bass", at, m.meter, {c.bassKey(0)}, 60 + b * 8);
        if (last) theme(at, 0, 90, 0);
        if (drums && last)
          for (int i = 0; i < m.meter * 4; ++i) t.add("drums", at + i * 0.25, 0.2, {51}, 30 + i * 4);
        break;
      case 1:   // a pickup tune over a walking bass, the band joining
        theme(at, deg, 84 + b * 4, 0);
        t.add("bass", at, m.meter / 2.0, {c.bassKey(deg)}, 82);
        t.add("bass", at + m.meter / 2.0, m.meter / 2.0, {c.bassKey(deg) + 7}, 76);
        // The accompaniment joins from bar 1 at energy 2.
        if (b >= 1) c.accompBar("chords", b, deg, m.accomp, 2);
        if (drums)
          for (int i = 0; i < m.meter; ++i) t.add("drums", at + i, 0.2, {i == 0 && last ? 36 : 42}, 56 + b * 6);
        break;
      case 2:   // the lead voice alone, then the harmony under it
        // The first bar is an octave up.
        theme(at, deg, 92, b == 0 ? 12 : 0);
        if (b >= 1) {
          t.add("pad", at, m.meter, c.voicing(deg, -12, 3), 48 + b * 6);
          t.add("bass", at, m.meter, {c.bassKey(deg)}, 78);
        }
        if (drums && last) {
          t.add("drums", at + m.meter - 1, 0.3, {45}, 70);
          t.add("drums", at + m.meter - 0.5, 0.3, {41}, 80);
        }
        break;
      default:   // a call on the drums, the tune answering
        if (drums || b == 0) {
          const int call[] = {36, 45, 45, 38, 36, 36, 47, 38};
          // The first bar has twice as many hits; without drums only that bar plays, on key 75.
          const int hits = b == 0 ? m.meter * 2 : m.meter;
          for (int i = 0; i < hits; ++i)
            t.add("drums", at + i * double(m.meter) / hits, 0.2, {drums ? call[i % 8] : 75}, 70 + (i % 2 ? 0 : 16));
        }
        if (b >= 1) {
          theme(at, deg, 90, 0);
          t.add("bass", at, m.meter, {c.bassKey(deg)}, 84);
          c.accompBar("chords", b, deg, Accomp::Block, 2);
        }
        break;
    }
  }
  // The loop's last bars, note for note, programs as they are there; an
  // intro with a figure of its own plays their chords in its own rhythm.
  const double from = double(loop.bars - copied) * loop.meter, shift = double(bars) * m.meter - from;
  for (const auto& [part, ns] : loop.notes) {
    // An intro with a figure of its own skips the loop's chords here and strums them below.
    if (m.ownPickup && part == "chords") continue;
    for (const Note& n : ns)
      if (n.at >= from - 1e-9) t.add(part, n.at + shift, n.len, n.keys, n.vel, n.bend);
  }
  if (m.ownPickup)
    for (int b = 0; b < copied; ++b) {
      const double b0 = from + b * m.meter;
      std::vector<int> keys;   // what the loop's chords sound in the bar
      // Every key the loop's chords part starts in this bar, gathered, sorted and made unique.
      for (const Note& n : loop.notes.at("chords"))
        if (n.at >= b0 - 1e-9 && n.at < b0 + m.meter - 1e-9) keys.insert(keys.end(), n.keys.begin(), n.keys.end());
      std::sort(keys.begin(), keys.end());
      keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
      if (keys.empty()) continue;
      // A strum on the beat and the "and" of two, then a held chord as it lands.
      const double at = b0 + shift;
      const bool lands = b + 1 == copied;
      // Bars before the last strum on 0, 1, 1.5, 2.5 and 3; the last strikes at 0 and then holds a
      // chord from 1.5 to the bar's end.
      for (double h : lands ? std::vector<double>{0, 1.5} : std::vector<double>{0, 1, 1.5, 2.5, 3})
        t.add("chords", at + h, lands && h > 0 ? m.meter - h : 0.5, keys, c.hum(lands ? 82 : h == std::floor(h) ? 78 : 64));
    }
  // Each part gets, at the first copied bar, the last program the loop had set at or before the
  // copied bars, so they sound as in the loop.
  for (const auto& [part, bars2] : loop.programs) {
    int prog2 = -1;
    for (const auto& [b, p] : bars2)
      if (b <= loop.bars - copied) prog2 = p;
    if (prog2 >= 0) t.programs[part][bars] = prog2;
  }
  // Its own bars plus the two copied.
  t.bars = bars + copied;
  return t;
}

// --- the moods of the game ------------------------------------------------------

Key key(int tonic, const Mode& mode) { return Key{tonic, mode}; }

// Lists every loop's mood; main writes them, and their intros, in this order.
std::vector<Mood> loopMoods() {
  std::vector<Mood> v;
  auto add = [&](Mood m) { v.push_back(m); };
  // Each brace list fills Mood in declaration order: file, comment, family, key, tempo, metre,
  // leads, counter, accompaniment program and style, pad, bass program and style, drums, kit,
  // energy, octave; ownPickup stays false.
  const std::string b = "sounds/bgm/";
  // Main menu: the game's own theme, pastoral and brave.
  add({b + "backsound_main.ogg", "main menu: the farm's theme, warm and brave", "main", key(67, kMajor), 104, 4,
       {73, 60, 48, 71}, 48, 46, Accomp::Arp, 48, 32, Bass::Half, Drums::Pop, 0, 2, 0});
  // A waltz in three, with waltz bass and drums.
  add({b + "backsound_garden.ogg", "the garden: a gentle country waltz", "garden", key(65, kMajor), 108, 3,
       {79, 71, 24, 73}, 69, 24, Accomp::Waltz, 89, 32, Bass::Waltz, Drums::Waltz, 40, 1, 0});
  // Pad -1: no held chords except the loop's lead-in.
  add({b + "backsound_hen-sheep-cow.ogg", "the pens: a playful barnyard hoedown", "pens", key(62, kMajor), 126, 4,
       {110, 105, 22, 110}, 21, 25, Accomp::Strum, -1, 58, Bass::Oompah, Drums::Country, 40, 2, 0});
  add({b + "backsound_shop.ogg", "the shop: a jaunty shuffle at the counter", "shop", key(70, kMajor), 116, 4,
       {11, 59, 66, 11}, 61, 4, Accomp::Comp, -1, 32, Bass::Walk, Drums::Jazz, 32, 2, 0});
  add({b + "backsound_guide.ogg", "the guide: calm and thoughtful, turning pages", "guide", key(60, kMajor), 84, 4,
       {10, 8, 73, 10}, 49, 46, Accomp::Arp, 89, 45, Bass::Whole, Drums::None, 0, 1, 1});
  add({b + "backsound_biographybook.ogg", "the boars' biographies: warm and a little wry", "bio", key(63, kMajor), 92,
       3, {68, 70, 71, 68}, 42, 0, Accomp::Waltz, 49, 43, Bass::Waltz, Drums::None, 0, 1, 0});
  add({b + "backsound_diarybook.ogg", "the diary: intimate, by lamplight", "diary", key(69, kDorian), 80, 4,
       {24, 73, 75, 24}, 42, 46, Accomp::Arp, 89, 35, Bass::Whole, Drums::Soft, 40, 1, 0});
  add({b + "backsound_trophyroom.ogg", "the trophy room: proud and stately", "trophy", key(62, kMajor), 96, 4,
       {56, 60, 48, 61}, 60, 48, Accomp::Block, 49, 43, Bass::Half, Drums::March, 48, 2, 0});
  // Waiting: a music box turning while the game gets ready, brushes and a
  // soft bass under it; a loop of a minute like the rest.
  add({b + "backSound_waiting.ogg", "waiting: a little music box turning, looped while the game gets ready", "waiting",
       key(64, kMajor), 96, 3, {10, 8, 9, 10}, 11, 49, Accomp::Waltz, 89, 32, Bass::Waltz, Drums::Soft, 40, 1, 1});
  add({b + "backsound_menuturunan.ogg", "the menus: light and bouncing", "menus", key(64, kMajor), 112, 4,
       {12, 9, 13, 12}, 11, 45, Accomp::Comp, -1, 32, Bass::Half, Drums::Soft, 0, 2, 0});
  add({b + "unlimited/backsoundUnlimited.ogg", "unlimited: an endless drive", "unlimited", key(64, kMinor), 138, 4,
       {81, 30, 62, 81}, 50, 29, Accomp::Pulse, 50, 38, Bass::Drive, Drums::Drive, 16, 3, 0});

  // The story's seasons: spring, summer, autumn, winter, and the last.
  struct Season { int tonic; Mode mode; double tempo; std::vector<int> leads; int acc; Accomp a; int bass; Bass bs; Drums d; int kit; const char* what; };
  // Every season shares the family "battle", so one theme runs through the seasons; each plays in
  // four at energy 3.
  const Season seasons[] = {
      {69, kMajor, 132, {73, 56, 40, 73}, 46, Accomp::Arp, 33, Bass::Half, Drums::Pop, 0, "spring's battle: bright and quick"},
      {64, kMixo, 140, {29, 56, 80, 29}, 27, Accomp::Strum, 34, Bass::Drive, Drums::Drive, 16, "summer's battle: hot rock"},
      {62, kDorian, 126, {110, 71, 105, 110}, 24, Accomp::Strum, 32, Bass::Synco, Drums::Country, 8, "autumn's battle: a folk reel"},
      {60, kMinor, 120, {48, 60, 9, 48}, 8, Accomp::Pulse, 43, Bass::Half, Drums::March, 48, "winter's battle: sleigh-bell strings"},
  };
  for (int s = 0; s < 4; ++s) {
    const Season& x = seasons[s];
    // The file numbers the season from 1.
    Mood m{b + "battle/backSound_Level" + std::to_string(s + 1) + "_loop.ogg", x.what, "battle", key(x.tonic, x.mode),
           x.tempo, 4, x.leads, 48, x.acc, x.a, 48, x.bass, x.bs, x.d, x.kit, 3, 0};
    add(m);
  }
  // The last season's two loops are families of their own.
  add({b + "battle/backSound_Level5_loop_normal.ogg", "the last season's battle: urgent", "lastseason", key(66, kMinor), 144,
       4, {61, 48, 81, 61}, 48, 30, Accomp::Pulse, 48, 33, Bass::Drive, Drums::Drive, 16, 3, 0});
  add({b + "battle/backSound_Level5_loop_boss.ogg", "the boss: epic, brass and choir", "boss", key(60, kHarmonic), 152, 4,
       {61, 52, 56, 48}, 52, 48, Accomp::Pulse, 52, 43, Bass::Drive, Drums::Tribal, 48, 3, 0});

  // Families: one theme each, every level its own key, tempo and band.
  struct Fam {
    const char* dir; const char* stem; const char* tail; const char* what; int count;
    // The level's tempo is tempo plus step per level above the first.
    std::vector<Mode> modes; std::vector<int> tonics; double tempo, step;
    std::vector<std::vector<int>> leads; std::vector<int> acc; std::vector<Accomp> accs;
    std::vector<int> basses; std::vector<Bass> bss; std::vector<Drums> drums; std::vector<int> kits; int pad;
    int ownPickupFrom = 0;   // the level from which an intro opens on a tune of its own (0: none)
  };
  // Each family has five levels, indexed per level in every list.
  const Fam fams[] = {
      {"nightmare", "backsound_nightmarelevel", "(loop)", "nightmare: dark and creeping", 5,
       {kPhrygian, kHarmonic, kMinor, kPhrygian, kHarmonic}, {64, 62, 65, 59, 61}, 100, 6,
       {{52, 91, 42}, {95, 71, 52}, {88, 49, 91}, {53, 70, 92}, {52, 61, 91}}, {46, 11, 8, 46, 8},
       {Accomp::Arp, Accomp::Pad, Accomp::Arp, Accomp::Pulse, Accomp::Arp}, {43, 38, 43, 39, 43},
       {Bass::Whole, Bass::Half, Bass::Synco, Bass::Half, Bass::Drive},
       {Drums::Tribal, Drums::Soft, Drums::Tribal, Drums::Electro, Drums::Tribal}, {48, 0, 8, 24, 48}, 91},
      {"harvest", "backsound_harvestlevel", "(loop)", "harvest: a festive country dance", 5,
       {kMajor, kMixo, kMajor, kMajor, kMixo}, {67, 69, 65, 62, 64}, 118, 5,
       {{21, 110}, {22, 105}, {110, 72}, {21, 75}, {109, 110}}, {25, 24, 25, 105, 25},
       {Accomp::Strum, Accomp::Comp, Accomp::Strum, Accomp::Strum, Accomp::Comp}, {32, 58, 32, 33, 58},
       {Bass::Oompah, Bass::Half, Bass::Walk, Bass::Oompah, Bass::Half},
       {Drums::Country, Drums::Latin, Drums::Country, Drums::Pop, Drums::Country}, {40, 0, 8, 0, 40}, -1, 4},
      {"defense", "backsound_defenselevel", "(full)", "defence: strings at the gate", 5,
       {kMinor, kHarmonic, kDorian, kMinor, kHarmonic}, {62, 64, 67, 60, 65}, 126, 4,
       {{48, 60}, {40, 61}, {56, 48}, {48, 57}, {61, 40}}, {45, 48, 45, 0, 48},
       {Accomp::Pulse, Accomp::Block, Accomp::Pulse, Accomp::Pulse, Accomp::Block}, {43, 33, 43, 38, 43},
       {Bass::Drive, Bass::Half, Bass::Drive, Bass::Synco, Bass::Drive},
       {Drums::March, Drums::Drive, Drums::March, Drums::Drive, Drums::Tribal}, {48, 16, 48, 0, 48}, 48},
      {"catapult", "backsound_catapultdefenselevel", "(full)", "catapult defence: a castle march", 5,
       {kDorian, kMixo, kDorian, kMinor, kMixo}, {62, 67, 64, 60, 65}, 112, 4,
       {{74, 109}, {72, 61}, {109, 74}, {71, 60}, {56, 109}}, {46, 24, 46, 6, 24},
       {Accomp::Block, Accomp::Strum, Accomp::Arp, Accomp::Block, Accomp::Strum}, {58, 43, 58, 43, 58},
       {Bass::Oompah, Bass::Half, Bass::Oompah, Bass::Half, Bass::Synco},
       {Drums::March, Drums::March, Drums::Tribal, Drums::March, Drums::March}, {48, 48, 48, 48, 8}, 48},
      {"boarmania", "backsound_boarmanialevel", "(full)", "boar mania: a frantic comic chase", 5,
       {kMajor, kMinor, kMixo, kDorian, kMajor}, {65, 62, 67, 64, 60}, 150, 5,
       {{80, 7}, {81, 62}, {7, 80}, {84, 81}, {80, 63}}, {7, 4, 5, 7, 4},
       {Accomp::Comp, Accomp::Pulse, Accomp::Comp, Accomp::Pulse, Accomp::Comp}, {36, 38, 36, 39, 37},
       {Bass::Synco, Bass::Drive, Bass::Walk, Bass::Drive, Bass::Synco},
       {Drums::Electro, Drums::Drive, Drums::Electro, Drums::Pop, Drums::Pop}, {24, 16, 25, 24, 8}, -1},
  };
  for (const Fam& f : fams)
    for (int i = 0; i < f.count; ++i) {
      Mood m;
      m.file = b + f.dir + "/" + f.stem + std::to_string(i + 1) + f.tail + ".ogg";
      m.comment = std::string(f.what) + ", level " + std::to_string(i + 1);
      m.family = f.dir;
      m.key = key(f.tonics[size_t(i)], f.modes[size_t(i)]);
      // Nightmare level 3: 100 + 6 * 2 = 112.
      m.tempo = f.tempo + f.step * i;
      m.meter = 4;
      m.leads = f.leads[size_t(i)];
      // The held voice shares the pad's program, or 48 when there is no pad.
      m.counter = f.pad > 0 ? f.pad : 48;
      m.accompProgram = f.acc[size_t(i)];
      m.accomp = f.accs[size_t(i)];
      m.padProgram = f.pad;
      m.bassProgram = f.basses[size_t(i)];
      m.bass = f.bss[size_t(i)];
      m.drums = f.drums[size_t(i)];
      m.kit = f.kits[size_t(i)];
      // Levels 1 to 3 run at energy 2, levels 4 and 5 at 3.
      m.energy = std::min(3, 2 + i / 3);
      // Only harvest sets a level here, 4, so its levels 4 and 5 open their intros on their own
      // figure.
      m.ownPickup = f.ownPickupFrom > 0 && i + 1 >= f.ownPickupFrom;
      add(m);
    }
  // Extra and special games: bright arcade tunes, and stranger ones.
  const int extraLeads[][2] = {{80, 11}, {13, 73}, {71, 12}, {81, 56}, {65, 22}, {62, 9}, {114, 74}, {108, 73}, {84, 59}, {7, 80}};
  const int extraTonics[] = {60, 62, 64, 65, 67, 69, 70, 63, 66, 61};
  const Drums extraDrums[] = {Drums::Electro, Drums::Pop, Drums::Latin, Drums::Drive, Drums::Jazz,
                              Drums::Pop, Drums::Latin, Drums::Soft, Drums::Electro, Drums::Drive};
  const Accomp extraAcc[] = {Accomp::Comp, Accomp::Arp, Accomp::Strum, Accomp::Pulse, Accomp::Comp,
                             Accomp::Block, Accomp::Strum, Accomp::Arp, Accomp::Pulse, Accomp::Comp};
  for (int i = 0; i < 10; ++i) {
    Mood m;
    m.file = b + "extra/backsound_extralevel" + std::to_string(i + 1) + ".ogg";
    m.comment = "extra game " + std::to_string(i + 1) + ": a bright arcade tune";
    m.family = "extra";
    // The third, sixth and ninth are mixolydian.
    m.key = key(extraTonics[i], i % 3 == 2 ? kMixo : kMajor);
    // Tempos run 120, 127, 134, 141, 148, 125, 132, 139, 146, 123.
    m.tempo = 120 + (i * 7) % 30;
    m.leads = {extraLeads[i][0], extraLeads[i][1]};
    m.counter = 50;
    m.accompProgram = i % 2 ? 4 : 25;
    m.accomp = extraAcc[i];
    // A pad only on every third, starting with the first.
    m.padProgram = i % 3 == 0 ? 89 : -1;
    m.bassProgram = i % 2 ? 38 : 33;
    m.bass = i % 3 == 0 ? Bass::Synco : i % 3 == 1 ? Bass::Half : Bass::Walk;
    m.drums = extraDrums[i];
    // The kit follows the drum style.
    m.kit = extraDrums[i] == Drums::Electro ? 24 : extraDrums[i] == Drums::Jazz ? 32 : 0;
    m.energy = 2;
    add(m);
  }
  const int specLeads[][2] = {{107, 73}, {104, 75}, {108, 12}, {77, 46}, {114, 11}, {75, 107}, {105, 72}, {109, 71}, {78, 8}, {112, 79}};
  const Mode specModes[] = {kLydian, kPhrygian, kDorian, kMinor, kMixo, kLydian, kDorian, kMixo, kHarmonic, kMajor};
  const int specTonics[] = {62, 64, 60, 67, 65, 69, 63, 62, 61, 66};
  for (int i = 0; i < 10; ++i) {
    Mood m;
    m.file = b + "special/backsound_speciallevel" + std::to_string(i + 1) + ".ogg";
    m.comment = "special game " + std::to_string(i + 1) + ": a tune from farther off";
    m.family = "special";
    m.key = key(specTonics[i], specModes[i]);
    // Tempos run 100, 109, 118, 127 and repeat.
    m.tempo = 100 + (i * 9) % 36;
    // The fourth and eighth are in three.
    m.meter = i % 4 == 3 ? 3 : 4;
    m.leads = {specLeads[i][0], specLeads[i][1]};
    m.counter = 89;
    m.accompProgram = i % 2 ? 46 : 24;
    m.accomp = i % 3 == 0 ? Accomp::Arp : i % 3 == 1 ? Accomp::Pulse : Accomp::Strum;
    // Pieces in three take the waltz accompaniment, bass and drums.
    if (m.meter == 3) m.accomp = Accomp::Waltz;
    m.padProgram = 92 + i % 4;
    m.bassProgram = i % 2 ? 32 : 35;
    m.bass = m.meter == 3 ? Bass::Waltz : i % 2 ? Bass::Half : Bass::Synco;
    m.drums = m.meter == 3 ? Drums::Waltz : i % 3 == 0 ? Drums::Latin : i % 3 == 1 ? Drums::Tribal : Drums::Soft;
    m.kit = i % 3 == 1 ? 48 : 0;
    m.energy = 2;
    add(m);
  }
  return v;
}

// Which loops have an intro before them, and its file.
std::string introFile(const std::string& loop) {
  // Replaces the first match; an empty result means no intro.
  auto rep = [&](const std::string& from, const std::string& to) {
    const size_t at = loop.find(from);
    return at == std::string::npos ? std::string() : loop.substr(0, at) + to + loop.substr(at + from.size());
  };
  if (loop.find("/battle/") != std::string::npos) {
    // The last season's loops: "_loop_normal" becomes "_intro_normal".
    if (loop.find("_loop_") != std::string::npos) return rep("_loop_", "_intro_");
    // The seasons' "_loop.ogg" becomes "_intro.ogg".
    return rep("_loop.ogg", "_intro.ogg");
  }
  // Families named "(loop)" become "(intro)"; every other loop gets no intro.
  if (loop.find("(loop)") != std::string::npos) return rep("(loop)", "(intro)");
  return "";
}

// --- one-off pieces ------------------------------------------------------------

Track pieceTrack(const std::string& file, const std::string& comment, double tempo, int meter, int bars) {
  Track t;
  t.file = file;
  t.comment = comment;
  t.form = "piece";
  t.tempo = tempo;
  t.meter = meter;
  t.bars = bars;
  return t;
}

// The one-off pieces, built note by note rather than composed by a Composer.
std::vector<Track> pieces(const Track& mainLoop) {
  (void)mainLoop;
  std::vector<Track> out;
  const std::string b = "sounds/bgm/";
  // G major on 67, shared by the level-complete and ending pieces.
  const Key g = key(67, kMajor);
  {  // Level complete: a brass fanfare rising to a held chord.
    // Declared three bars, then set to two below.
    Track t = pieceTrack(b + "backSound_levelcomplete.ogg", "level complete: a bright fanfare", 132, 4, 3);
    t.part("lead", 0, 56, 110, 64, 50);
    t.part("horns", 1, 60, 90, 40, 60);
    t.part("strings", 2, 48, 80, 90, 60);
    t.part("bass", 3, 58, 90, 64, 30);
    t.part("drums", 9, 48, 100, 64, 40);
    // The last note's step gets 3 more, making 14, two octaves above the tonic.
    const int mel[] = {0, 2, 4, 7, 4, 7, 9, 11};
    const double len[] = {0.5, 0.5, 0.5, 1.5, 0.5, 0.5, 0.5, 3.5};
    double at = 0;
    // The lengths sum to 8 beats, two bars, each note 2 louder than the last.
    for (int i = 0; i < 8; ++i) { t.add("lead", at, len[i] * 0.95, {g.at(mel[i] + (i == 7 ? 3 : 0))}, 100 + i * 2); at += len[i]; }
    t.add("horns", 0, 2, {g.at(0) - 12, g.at(4) - 12}, 80);
    t.add("horns", 2, 2, {g.at(3) - 12, g.at(5) - 12}, 84);
    t.add("horns", 4, 4, {g.at(4) - 12, g.at(7) - 12, g.at(9) - 12}, 92);
    t.add("strings", 0, 4, {g.at(0) - 12, g.at(2) - 12, g.at(4) - 12}, 70);
    t.add("strings", 4, 4.5, {g.at(0), g.at(4), g.at(7) - 12}, 84);
    t.add("bass", 0, 2, {g.at(0) - 24}, 90);
    t.add("bass", 2, 2, {g.at(4) - 36}, 90);
    t.add("bass", 4, 4, {g.at(0) - 24}, 96);
    // A snare roll in 32nds from beat 3 into the crash on beat 4.
    for (int i = 0; i < 8; ++i) t.add("drums", 3 + i * 0.125, 0.1, {38}, 50 + i * 6);
    t.add("drums", 4, 1, {49, 36}, 110);
    // Two bars; the strings' last chord rings to 8.5 beats, past the end.
    t.bars = 2;
    out.push_back(t);
  }
  {  // Game over: a sigh falling to the minor.
    const Key a = key(69, kMinor);
    Track t = pieceTrack(b + "backSound_gameover.ogg", "game over: a falling sigh in the minor", 76, 4, 2);
    t.part("lead", 0, 57, 100, 64, 60);
    t.part("strings", 1, 48, 86, 80, 70);
    t.part("bass", 2, 42, 90, 50, 50);
    t.part("drums", 9, 48, 90, 64, 50);
    // The tune falls by step, dipping one below the tonic before landing on it.
    const int mel[] = {4, 3, 2, 1, -1, 0};
    const double len[] = {1, 1, 1, 1, 1, 3};
    double at = 0;
    for (int i = 0; i < 6; ++i) { t.add("lead", at, len[i] * 0.95, {a.at(mel[i]) - 12}, 96 - i * 4); at += len[i]; }
    t.add("strings", 0, 2, {a.at(0) - 12, a.at(2) - 12, a.at(4) - 12}, 70);
    t.add("strings", 2, 2, {a.at(3) - 12, a.at(5) - 12, a.at(0)}, 66);
    t.add("strings", 4, 1, {a.at(-3) - 12, a.at(1) - 12, a.at(4) - 12 + 1}, 64);   // the dominant, its leading note raised
    t.add("strings", 5, 3, {a.at(0) - 12, a.at(2) - 12, a.at(4) - 12}, 60);
    t.add("bass", 0, 2, {a.at(0) - 24}, 84);
    t.add("bass", 2, 2, {a.at(3) - 24}, 80);
    t.add("bass", 4, 1, {a.at(4) - 24}, 80);
    t.add("bass", 5, 3, {a.at(0) - 24}, 76);
    // Tom hits under the opening and the close.
    t.add("drums", 0, 2, {47}, 70);
    t.add("drums", 5, 2, {41}, 64);
    out.push_back(t);
  }
  {  // The ending: played once, a whole little piece in two phrases that
     // closes on a held tonic and rings out inside ten seconds.
    Track t = pieceTrack(b + "backSound_ending.ogg", "the ending: the farm's theme in two phrases, closing home", 100, 4, 4);
    t.part("lead", 0, 60, 104, 64, 60);
    t.part("flute", 1, 73, 88, 40, 60);
    t.part("strings", 2, 48, 90, 80, 70);
    t.part("bass", 3, 43, 96, 64, 40);
    t.part("harp", 4, 46, 80, 90, 60);
    t.part("drums", 9, 48, 90, 64, 50);
    // Thirteen notes whose lengths sum to 15 beats, within four bars of 16.
    const int mel[] = {2, 4, 5, 4, 2, 0, 1, 3, 5, 7, 6, 8, 7};
    const double len[] = {1, 1, 1.5, 0.5, 1, 1, 1.5, 0.5, 1, 1, 0.5, 0.5, 4};
    double at = 0;
    for (int i = 0; i < 13; ++i) { t.add("lead", at, len[i] * 0.95, {g.at(mel[i]) - 12}, i == 12 ? 100 : 92); at += len[i]; }
    // The flute answers the first phrase, then joins the close a third above.
    const int ans[] = {7, 6, 5, 4};
    // The answer sits in the first phrase's gap, beats 6 to 7.5.
    for (int i = 0; i < 4; ++i) t.add("flute", 4 + i * 0.5 + 2, 0.45, {g.at(ans[i])}, 70);
    t.add("flute", 11, 4, {g.at(9)}, 72);
    // Chords held 2 beats each but a 1-beat dominant, then the tonic held 4 beats.
    const int chords[] = {0, 3, 5, 1, 3, 4, 0};
    const double clen[] = {2, 2, 2, 2, 2, 1, 4};
    at = 0;
    for (int i = 0; i < 7; ++i) {
      std::vector<int> ch;
      for (int st : triad(chords[i])) ch.push_back(g.at(st) - 12);
      t.add("strings", at, clen[i], ch, i == 6 ? 80 : 70);
      t.add("bass", at, clen[i], {g.at(chords[i]) - 24}, 86);
      // Eighth-note harp through each chord's tones an octave up, cycling root, third, fifth; none
      // over the last chord.
      for (double h = 0; h < clen[i] - 1e-9 && i < 6; h += 0.5) t.add("harp", at + h, 0.5, {ch[size_t(int(h * 2) % 3)] + 12}, 58);
      at += clen[i];
    }
    t.add("harp", 11, 4, {g.at(0) - 12, g.at(4) - 12, g.at(7) - 12, g.at(9) - 12}, 66);
    for (int i = 0; i < 8; ++i) t.add("drums", 10 + i * 0.125, 0.1, {41}, 50 + i * 5);
    t.add("drums", 11, 3, {49}, 76);
    t.add("drums", 11, 1, {41}, 90);
    t.bars = 4;
    out.push_back(t);
  }
  return out;
}

// --- the cut-scenes' sound tracks -------------------------------------------------
// Written to the shared timeline: a bar of two beats is one second at 120.

Track sceneTrack(const std::string& name, const std::string& comment, double seconds) {
  // At 120 with two beats a bar, a bar is one second, so the score's bars count seconds and bars
  // is the length rounded up.
  Track t;
  t.file = "cutscene/" + name + ".ogg";
  t.comment = comment;
  t.form = "scene";
  t.tempo = 120;
  t.meter = 2;
  t.seconds = seconds;
  t.bars = int(std::ceil(seconds));
  return t;
}

// Beats from seconds, on the 120 grid.
double B(double seconds) { return seconds * 2; }

// A triad on degree, its start and length given in seconds and shifted by shift semitones.
void chordAt(Track& t, const std::string& part, double s, double len, const Key& k, int degree, int shift, int vel) {
  std::vector<int> ch;
  for (int st : triad(degree)) ch.push_back(k.at(st) + shift);
  t.add(part, B(s), B(len), ch, vel);
}

// The cut-scene scores, each placed in seconds on the 120 grid through B().
std::vector<Track> scenes() {
  std::vector<Track> out;
  const Key g = key(67, kMajor);
  {
    // Twenty seconds in four five-second scenes.
    Track t = sceneTrack("cs1_opening", "the opening: dawn on the farm, the farmer at work, boars at the hedge, the title", 20);
    t.part("flute", 0, 73, 100, 60, 60);
    t.part("strings", 1, 48, 84, 80, 70);
    t.part("harp", 2, 46, 84, 40, 60);
    t.part("birds", 3, 123, 70, 100, 60);
    t.part("bass", 4, 43, 90, 64, 50);
    t.part("low", 5, 70, 100, 50, 40);      // bassoon grunts
    t.part("brass", 6, 61, 104, 64, 60);
    t.part("pizz", 7, 45, 84, 70, 40);
    t.part("drums", 9, 48, 100, 64, 50);
    // 0-5: calm pastoral, birds.
    chordAt(t, "strings", 0, 2.5, g, 0, -12, 60);
    chordAt(t, "strings", 2.5, 2.5, g, 3, -12, 62);
    t.add("bass", 0, B(2.5), {g.at(0) - 24}, 70);
    t.add("bass", B(2.5), B(2.5), {g.at(3) - 24}, 70);
    const int tune[] = {4, 5, 4, 2, 0, 2, 4, 7, 4};
    const double tl[] = {1, 0.5, 0.5, 1, 1, 0.5, 0.5, 2, 2};
    double at = B(0.5);
    for (int i = 0; i < 9; ++i) { t.add("flute", at, tl[i] * 0.95, {g.at(tune[i])}, 84); at += tl[i]; }
    // Bird keys vary with the time: 0.3 s gives 84 + 0 = 84 and 1.4 s gives 84 + 4 = 88.
    for (double s : {0.3, 1.4, 2.2, 3.6, 4.4}) t.add("birds", B(s), 0.4, {84 + int(s * 3) % 5}, 60);
    // One harp note a beat on steps cycling 0, 2, 4, 6, 1.
    for (int i = 0; i < 10; ++i) t.add("harp", B(0.25 * i * 2), 1, {g.at(i % 5 * 2 % 7) - 12}, 56);
    // 5-10: light and busy, the farmer at work.
    const int busy[] = {0, 2, 4, 5, 4, 2, 4, 7, 9, 7, 5, 4, 2, 4, 5, 7, 4, 2, 0, 2};
    // Twenty eighths from 5 s fill the five seconds.
    for (int i = 0; i < 20; ++i) t.add("pizz", B(5) + i * 0.5, 0.4, {g.at(busy[i]) - 12}, 76);
    const int degs[] = {0, 4, 5, 3, 4};
    for (int i = 0; i < 5; ++i) {
      // One chord a second, its root then fifth in the bass.
      chordAt(t, "strings", 5 + i, 1, g, degs[i], -12, 64);
      t.add("bass", B(5 + i), 1, {g.at(degs[i]) - 24}, 76);
      t.add("bass", B(5 + i) + 1, 1, {g.at(degs[i] + 4) - 24}, 70);
    }
    at = B(5);
    const int tune2[] = {7, 9, 7, 4, 5, 7, 9, 11, 9, 7};
    for (int i = 0; i < 10; ++i) { t.add("flute", at, 0.9, {g.at(tune2[i])}, 86); at += 1; }
    t.add("drums", B(5), 0.2, {81}, 60);
    for (int i = 0; i < 10; ++i) t.add("drums", B(5) + i, 0.2, {i % 2 ? 70 : 76}, 50);
    // 10-15: dark: low drone, grunts, a drum.
    const Key e = key(64, kHarmonic);
    t.add("strings", B(10), B(5), {e.at(0) - 24, e.at(1) - 24}, 70);
    t.add("bass", B(10), B(5), {e.at(0) - 36}, 90);
    // Grunt keys vary with the time: 10.6 s gives int(74.2) % 3 = 2 above the low tonic.
    for (double s : {10.6, 11.8, 12.5, 13.4, 14.0, 14.5}) t.add("low", B(s), 0.6, {e.at(0) - 36 + int(s * 7) % 3}, 100, -3);
    for (int i = 0; i < 10; ++i) t.add("drums", B(10) + i, 0.4, {i % 2 ? 45 : 41}, 70 + i * 3);
    for (int i = 0; i < 8; ++i) t.add("drums", B(14) + i * 0.25, 0.2, {38}, 60 + i * 6);
    // 15-20: the charge and the title: a bold fanfare, held by 19.5.
    t.add("drums", B(15), 1, {49, 36}, 120);
    const int fan[] = {0, 4, 7, 7, 9, 7, 4, 11};
    const double fl[] = {0.5, 0.5, 1, 0.5, 0.5, 1, 1, 4};
    at = B(15);
    // The brass's program is set at bar 15, that is at 15 s.
    t.programs["brass"][15] = 61;
    // The fanfare's lengths sum to 9 beats from 15 s, its last note reaching 19.5 s.
    for (int i = 0; i < 8; ++i) { t.add("brass", at, fl[i] * 0.95, {g.at(fan[i])}, 104); at += fl[i]; }
    chordAt(t, "strings", 15, 2, g, 0, -12, 90);
    chordAt(t, "strings", 17, 2.5, g, 4, -12, 90);
    t.add("strings", B(19.0), B(1), {g.at(0) - 12, g.at(4) - 12, g.at(7) - 12, g.at(9) - 12}, 96);
    t.add("bass", B(15), B(2), {g.at(0) - 24}, 100);
    t.add("bass", B(17), B(2), {g.at(4) - 24}, 100);
    t.add("bass", B(19), B(1), {g.at(0) - 24}, 100);
    for (int i = 0; i < 8; ++i) t.add("drums", B(15) + i, 0.3, {i % 2 ? 38 : 36}, 90);
    for (int i = 0; i < 8; ++i) t.add("drums", B(18.5) + i * 0.125, 0.1, {38}, 70 + i * 4);
    t.add("drums", B(19), 2, {49, 41}, 110);
    out.push_back(t);
  }
  {
    // Twelve seconds in C harmonic minor.
    Track t = sceneTrack("cs2_boss_opening", "the boss arrives: a rumble, the ship's drone, a stinger", 12);
    const Key c = key(60, kHarmonic);
    t.part("drone", 0, 89, 100, 64, 60);
    t.part("engine", 1, 125, 80, 90, 40);
    t.part("strings", 2, 44, 100, 64, 60);
    t.part("brass", 3, 61, 110, 64, 50);
    t.part("timp", 4, 47, 110, 50, 60);
    t.part("hit", 5, 55, 110, 64, 60);
    t.part("drums", 9, 48, 100, 64, 50);
    t.add("drone", 0, B(12), {c.at(0) - 36, c.at(0) - 24}, 80);
    // 24 sixteenths, 6 beats: the rumble swells over the first 3 s.
    for (int i = 0; i < 24; ++i) t.add("timp", B(0) + i * 0.25, 0.25, {c.at(0) - 24}, 50 + i * 3);   // the rumble
    t.add("drums", B(1.5), 2, {52}, 90);                                                               // thunder
    t.add("drums", B(1.5), 1, {41}, 110);
    t.add("engine", B(3), B(9), {c.at(0) - 24}, 90, -2);
    const int ost[] = {0, 1, 0, -2, 0, 1, 2, 1};
    // Twenty eighths from 3 s to 8 s, cycling the eight-note figure.
    for (int i = 0; i < 20; ++i) t.add("strings", B(3) + i * 0.5, 0.45, {c.at(ost[i % 8]) - 12}, 80 + i);
    for (int i = 0; i < 5; ++i) t.add("drums", B(3) + i * 2, 0.5, {41}, 80 + i * 5);
    t.add("hit", B(8), 2, {c.at(0) - 12, c.at(2) - 12, c.at(4) - 12}, 120);
    t.add("drums", B(8), 2, {49, 36}, 120);
    t.add("brass", B(8), B(1.5), {c.at(0) - 12, c.at(1) - 12}, 110);
    t.add("brass", B(9.5), B(2.5), {c.at(-1) - 12, c.at(1) - 12, c.at(4) - 12}, 100);
    // Fourteen eighths from 8.5 s fill the time to 12 s.
    for (int i = 0; i < 14; ++i) t.add("strings", B(8.5) + i * 0.5, 0.45, {c.at(4 + (i % 2)) - 12}, 90 + i);
    // 28 32nds from 10 s, 3.5 beats, swelling 2 a hit.
    for (int i = 0; i < 28; ++i) t.add("timp", B(10) + i * 0.125, 0.125, {c.at(0) - 24}, 60 + i * 2);
    out.push_back(t);
  }
  {
    // 24 seconds in four scenes.
    Track t = sceneTrack("cs3_boss_final", "the story's end: the crash, the boars flee, the farm saved, The End", 24);
    t.part("whine", 0, 80, 86, 64, 40);
    t.part("hit", 1, 55, 110, 64, 60);
    t.part("chase", 2, 72, 96, 70, 40);
    t.part("squeal", 3, 78, 80, 30, 40);
    t.part("lead", 4, 56, 108, 64, 60);
    t.part("strings", 5, 48, 90, 80, 70);
    t.part("bass", 6, 43, 96, 64, 40);
    t.part("boom", 7, 127, 100, 64, 60);
    t.part("drums", 9, 48, 104, 64, 50);
    // 0-6: it sputters, bangs at 2 and whines away.
    for (int i = 0; i < 6; ++i) t.add("drums", B(0.2 + i * 0.25), 0.2, {i % 2 ? 45 : 43}, 70);
    t.add("boom", B(2), 2, {36}, 120);
    t.add("boom", B(2.05), 2, {31}, 110);
    t.add("drums", B(2), 2, {49, 57, 41}, 127);
    t.add("hit", B(2), 2, {48, 55, 60}, 120);
    // Both the whine and the strings carry bends, written as "~" values.
    t.add("whine", B(2.4), B(3.4), {88}, 90, -24);
    t.add("strings", B(2.4), B(3.4), {55, 61}, 60, -12);
    // 6-12: a quick comic chase, squeals.
    const Key f = key(65, kMajor);
    const int chase[] = {0, 2, 4, 2, 0, 2, 4, 5, 7, 5, 4, 2, 4, 5, 7, 9, 7, 5, 4, 2, 0, 4, 7, 4};
    // 24 eighths from 6 s to 12 s.
    for (int i = 0; i < 24; ++i) t.add("chase", B(6) + i * 0.5, 0.45, {f.at(chase[i]) + 12}, 90);
    for (int i = 0; i < 6; ++i) {
      t.add("bass", B(6 + i), 1, {f.at(i % 2 ? 4 : 0) - 24}, 90);
      t.add("bass", B(6 + i) + 1, 1, {f.at(i % 2 ? 0 : 4) - 24}, 84);
      t.add("drums", B(6 + i), 0.3, {36}, 90);
      t.add("drums", B(6 + i) + 1, 0.3, {38}, 84);
      t.add("drums", B(6 + i) + 0.5, 0.2, {76}, 70);
      t.add("drums", B(6 + i) + 1.5, 0.2, {77}, 70);
    }
    // Squeal keys vary with the time: 6.5 s gives 19 % 4 = 3, so 87.
    for (double s : {6.5, 7.7, 8.9, 9.6, 10.8, 11.4}) t.add("squeal", B(s), 0.6, {84 + int(s * 3) % 4}, 100, 5);
    // 12-19: the farm's theme, triumphant.
    const int theme[] = {0, 4, 7, 9, 7, 4, 5, 7, 4, 2, 4, 7, 9, 11, 12};
    const double tl[] = {1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1, 0.5, 0.5, 2};
    double at = B(12);
    // Stops once at reaches 19 s: the first eleven notes fit, the last of them ending exactly at
    // 19 s.
    for (int i = 0; i < 15 && at < B(19); ++i) { t.add("lead", at, tl[i] * 0.95, {g.at(theme[i])}, 104); at += tl[i]; }
    const int degs[] = {0, 0, 3, 4, 5, 3, 4};
    for (int i = 0; i < 7; ++i) {
      chordAt(t, "strings", 12 + i, 1, g, degs[i], -12, 80);
      t.add("bass", B(12 + i), 2, {g.at(degs[i]) - 24}, 96);
      t.add("drums", B(12 + i), 0.3, {36}, 96);
      t.add("drums", B(12 + i) + 1, 0.3, {38}, 90);
    }
    t.add("drums", B(12), 2, {49}, 110);
    // 19-24: The End: a closing cadence, the last chord held and faded.
    chordAt(t, "strings", 19, 1, g, 3, -12, 86);
    chordAt(t, "strings", 20, 1, g, 4, -12, 90);
    // The final chord held 3 s to the end, with the lead on the tonic's octave above.
    t.add("strings", B(21), B(3), {g.at(0) - 12, g.at(2) - 12, g.at(4) - 12, g.at(7) - 12}, 92);
    t.add("lead", B(19), B(1), {g.at(5)}, 96);
    t.add("lead", B(20), B(1), {g.at(6)}, 100);
    t.add("lead", B(21), B(3), {g.at(7)}, 104);
    t.add("bass", B(19), B(1), {g.at(3) - 24}, 90);
    t.add("bass", B(20), B(1), {g.at(4) - 24}, 94);
    t.add("bass", B(21), B(3), {g.at(0) - 24}, 96);
    t.add("drums", B(21), 4, {49, 41}, 100);
    out.push_back(t);
  }
  // The extra games: each opening its own tune, pulse, mode and mood; the
  // timeline's hits stay at 0 and 3 s.
  enum Feel { Spin, Dig, Hammer, Lift, Roll, March, Surf, Mystery, Swift, Sneak };
  // One extra game's opening, nine seconds on the shared grid.
  struct Extra {
    const char* name; const char* what; int tonic; Mode mode; int lead, acc, bass; Feel feel;
    int perSecond;           // the tune's notes a second: its tempo
    int group;               // notes to an accent: its metre
    std::vector<int> tune;   // scale steps, played round
    std::vector<int> degs;   // a chord a second from 3 s
  };
  // Each entry gives its own tonic, mode, programs, feel, pulse, metre, tune and five chords.
  const Extra extras[] = {
      {"cs4_ext1_opening", "Jackpot Machine: spin for weapons, the reels turning", 60, kMajor, 11, 7, 38, Spin, 4, 4,
       {0, 2, 4, 7, 9, 7, 4, 2}, {0, 5, 3, 4, 0}},
      {"cs6_ext2_opening", "Trident Boar: boars that dig under, low and stepping", 50, kDorian, 70, 32, 32, Dig, 2, 2,
       {0, -1, -3, -4, -3, -1, 0, 2}, {0, 6, 5, 6, 0}},
      {"cs7_ext3_opening", "Tomato & Carrot Boar: the hammer comes down", 64, kMixo, 61, 30, 33, Hammer, 2, 2,
       {0, 0, 4, 4, 6, 4, 3, 1}, {0, 0, 6, 6, 4}},
      {"cs9_ext4_opening", "Rocket Boar: the count-down and the lift-off", 65, kLydian, 81, 89, 38, Lift, 3, 3,
       {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 0, 1, 4}},
      {"cs10_ext5_opening", "Rolling Boar: rolling in with gathering speed", 67, kMajor, 12, 25, 33, Roll, 3, 3,
       {0, 2, 4, 2, 0, 2, 4, 7, 4, 2, 4, 5}, {0, 3, 4, 3, 4}},
      {"cs11_ext6_opening", "Shields: a march of boars that take many hits", 57, kMinor, 60, 48, 43, March, 2, 4,
       {0, 0, 2, 4, 3, 2, 1, -1}, {0, 3, 4, 5, 4}},
      {"cs13_ext7_opening", "Surfboard Boar: riding the swell", 69, kMixo, 27, 25, 34, Surf, 2, 3,
       {4, 5, 7, 5, 4, 2, 0, 2, 4, 6}, {0, 6, 3, 0, 4}},
      {"cs14_ext8_opening", "Invisible Boar: now you see them, now you don't", 63, kHarmonic, 11, 88, 32, Mystery, 1, 2,
       {4, 3, 7, 6, 4, 2, 3, -1}, {0, 5, 3, 4, 4}},
      {"cs15_ext9_opening", "Swift Boar: the boars come fast", 66, kPhrygian, 80, 29, 38, Swift, 4, 2,
       {0, 1, 0, -1, 0, 2, 4, 1}, {0, 1, 0, 6, 0}},
      {"cs16_ext10_opening", "Chest: tiptoe to the chests and open them", 58, kMinor, 45, 46, 32, Sneak, 2, 2,
       {0, -1, 0, 2, 0, -1, -3, 4}, {0, 3, 0, 4, 0}},
  };
  // Each opening lasts nine seconds.
  for (const Extra& x : extras) {
    Track t = sceneTrack(x.name, std::string(x.what) + ": a short opening", 9);
    const Key k = key(x.tonic, x.mode);
    t.part("lead", 0, x.lead, 104, 64, 50);
    t.part("chords", 1, x.acc, 84, 80, 50);
    t.part("bass", 2, x.bass, 96, 64, 30);
    // The hit part's program and the kit depend on the feel.
    t.part("hit", 3, x.feel == Mystery ? 14 : 55, 100, 64, 60);
    t.part("drums", 9, x.feel == March ? 48 : x.feel == Swift || x.feel == Lift ? 24 : 0, 100, 64, 40);
    // A triad on degree d of this key, shifted.
    auto tri = [&](int d, int shift) {
      return std::vector<int>{k.at(d) + shift, k.at(d + 2) + shift, k.at(d + 4) + shift};
    };
    // Quiet feels soften the hits and the tune.
    const bool quiet = x.feel == Mystery || x.feel == Sneak;
    // 0 s: the first hit; 3 s: the second, on the dominant.
    t.add("hit", B(0), quiet ? 2 : 1, tri(0, -12), quiet ? 84 : 110);
    t.add("drums", B(0), 1, {quiet ? 52 : 49, x.feel == Mystery ? 41 : 36}, quiet ? 70 : 110);
    t.add("hit", B(3), 1, tri(4, -12), quiet ? 80 : 104);
    t.add("drums", B(3), 1, {quiet ? 55 : 57, 36}, quiet ? 70 : 104);
    // 0-3 s: each its own lead-in.
    const double step = 2.0 / x.perSecond;   // beats a note
    switch (x.feel) {
      case Lift:   // the count-down: three beeps, then the rising scale
        // Three beeps half a second apart on the octave, then the run.
        for (int i = 0; i < 3; ++i) t.add("lead", B(0.5 + i * 0.5), 0.4, {k.at(7)}, 80);
        // Twelve fast notes up the scale from the tonic, an octave down, growing louder.
        for (int i = 0; i < 12; ++i) t.add("chords", B(2) + i * 0.16, 0.15, {k.at(i) - 12}, 50 + i * 4);
        t.add("bass", B(0.5), B(2.5), {k.at(0) - 24}, 80, 2);
        break;
      case Mystery:   // a few notes out of a held haze, unresolved
        t.add("chords", B(0.3), B(2.7), {k.at(0) - 12, k.at(2) - 12, k.at(6) - 12}, 56);
        // Four tune notes high over a held chord with a seventh.
        for (int i = 0; i < 4; ++i) t.add("lead", B(0.6 + i * 0.6), 1.0, {k.at(x.tune[size_t(i)]) + 12}, 70 - i * 5);
        t.add("bass", B(0), B(3), {k.at(0) - 24}, 70);
        break;
      case Dig: case Hammer:   // a low call and a thud
        for (int i = 0; i < 4; ++i) {
          // The tune's first four notes low in the bass, each with a drum.
          t.add("bass", B(0.5 + i * 0.6), 1, {k.at(x.tune[size_t(i)]) - 24}, 92);
          t.add("drums", B(0.5 + i * 0.6), 0.5, {x.feel == Dig ? 41 : 56, 36}, 80 + i * 8);
        }
        break;
      case Roll:   // a drum roll gathering like a rolling ball
        // Fifteen tom hits a third of a beat apart, swelling.
        for (int i = 0; i < 15; ++i) t.add("drums", B(0.5) + i * 0.33, 0.2, {i % 3 ? 45 : 41}, 50 + i * 4);
        for (int i = 0; i < 6; ++i) t.add("lead", B(1.5) + i * 0.5, 0.45, {k.at(x.tune[size_t(i)])}, 80 + i * 3);
        break;
      default:   // the tune's head, once
        // The tune's first five notes at its own pulse.
        for (int i = 0; i < 5; ++i)
          t.add("lead", B(0.5) + i * step, step * 0.9, {k.at(x.tune[size_t(i)])}, 88);
        break;
    }
    // 3-8 s: the tune in its own pulse and metre over its own harmony.
    for (int sIdx = 0; sIdx < 5; ++sIdx) {
      // One chord a second from 3 s, five in all.
      const int d = x.degs[size_t(sIdx)];
      const double at = B(3 + sIdx);
      if (x.feel == Mystery) {
        t.add("chords", at, 2, {k.at(d) - 12, k.at(d + 2) - 12, k.at(d + 6) - 12}, 54);
        t.add("bass", at, 2, {k.at(d) - 24}, 70);
      } else if (x.feel == Roll) {
        // Roll: six chord tones a second, stepping root, third, fifth.
        for (int i = 0; i < 6; ++i) t.add("chords", at + i / 3.0, 0.3, {k.at(d + (i % 3) * 2) - 12}, 60 + (i % 3 ? 0 : 14));
        t.add("bass", at, 1, {k.at(d) - 24}, 88);
        t.add("bass", at + 2 / 3.0, 1, {k.at(d + 4) - 24}, 78);
        t.add("bass", at + 4 / 3.0, 2 / 3.0, {k.at(d + 2) - 24}, 78);
      } else if (x.feel == Sneak) {
        t.add("chords", at, 0.3, tri(d, -12), 60);
        t.add("chords", at + 1, 0.3, tri(d, -12), 52);
        t.add("bass", at, 0.4, {k.at(d) - 24}, 80);
        t.add("bass", at + 1, 0.4, {k.at(d + 4) - 24}, 72);
      } else if (x.feel == Surf || x.feel == Swift || x.feel == Spin) {
        const int n = x.feel == Surf ? 3 : 4;
        // Surf plays three chords a second, Swift and Spin four.
        for (int i = 0; i < n; ++i) t.add("chords", at + i * 2.0 / n, 2.0 / n * 0.9, tri(d, -12), 64 + (i == 0 ? 12 : 0));
        for (int i = 0; i < n; ++i) t.add("bass", at + i * 2.0 / n, 2.0 / n * 0.9, {k.at(d + (i % 2 ? 4 : 0)) - 24}, 84);
      } else {   // Dig, Hammer, Lift, March: held chords, a striding bass
        t.add("chords", at, 2, tri(d, -12), 66);
        t.add("bass", at, 1, {k.at(d) - 24}, 90);
        // Dig steps the bass down a degree; the others stride to the fifth.
        t.add("bass", at + 1, 1, {k.at(x.feel == Dig ? d - 1 : d + 4) - 24}, 80);
      }
      // The beat.
      const double bt = 2.0 / (x.group == 3 ? 3 : 4);
      for (int i = 0; x.feel != Mystery && bt * i < 2 - 1e-9; ++i) {
        const int cnt = i % x.group;
        // Kick on the first of each group, snare on the second of groups of two, hat otherwise;
        // the lines below override by feel.
        int drum = cnt == 0 ? 36 : x.group == 2 && cnt == 1 ? 38 : 42;
        if (x.feel == March) drum = cnt == 0 ? 36 : 38;
        if (x.feel == Sneak) drum = cnt == 0 ? 75 : 76;
        if (x.feel == Surf) drum = cnt == 0 ? 36 : cnt == 1 ? 54 : 38;
        if (x.feel == Hammer && cnt == 0) t.add("drums", at + i * bt, 0.3, {56}, 90);
        t.add("drums", at + i * bt, 0.2, {drum}, cnt == 0 ? 92 : 70);
      }
      if (x.feel == Mystery) t.add("drums", at + 1, 1, {81}, 40 + sIdx * 6);
    }
    {
      const double nb = 2.0 / x.perSecond;
      // Five seconds of notes at the tune's pulse: Spin, at 4 a second, gets 20 notes of half a
      // beat.
      const int notes = int(std::floor(B(5) / nb));
      double at = B(3) + (x.feel == Mystery ? 0.5 : 0);
      for (int i = 0; i < notes && at < B(8) - 1e-9; ++i) {
        const size_t n = x.tune.size();
        // Alternate passes through the tune rise: two steps, or seven for Lift. Spin's 8-note tune
        // plays notes 8 to 15 two steps up, then 16 to 19 as written.
        const int round2 = int(i / int(n)) % 2;
        int st = x.tune[size_t(i) % n] + (x.feel == Lift ? round2 * 7 : round2 ? 2 : 0);
        if (x.feel == Lift && i / int(n) >= 2) st = 14;
        // Surf halves every third note.
        const double len = x.feel == Surf && i % 3 == 2 ? nb * 0.5 : nb * 0.92;
        const bool accent = i % x.group == 0;
        t.add("lead", at, len, {k.at(st) + (x.feel == Dig ? -12 : 0)}, (quiet ? 74 : 88) + (accent ? 10 : 0));
        at += nb;
      }
    }
    // 8-9 s: held, waiting ("Ready?"), each on its own chord, let go in
    // time to ring out before the opening ends.
    t.add("chords", B(8), B(0.55), tri(4, -12), quiet ? 60 : 76);
    // The held note, step 8, or 6 for Mystery and 11 for Lift, over the dominant chord.
    t.add("lead", B(8), B(0.55), {k.at(x.feel == Mystery ? 6 : x.feel == Lift ? 11 : 8)}, quiet ? 70 : 90);
    t.add("bass", B(8), B(0.55), {k.at(4) - 24}, 84);
    if (x.feel == Mystery) t.add("drums", B(8), 2, {92}, 60);
    else if (x.feel == Lift) for (int i = 0; i < 8; ++i) t.add("drums", B(8) + i * 0.25, 0.2, {50 - (i % 4)}, 60 + i * 6);
    else if (x.feel == Roll || x.feel == Swift) for (int i = 0; i < 12; ++i) t.add("drums", B(8) + i / 6.0, 0.15, {38}, 50 + i * 4);
    else t.add("drums", B(8) + 1, 0.5, {x.feel == Sneak ? 77 : 38}, 80);
    out.push_back(t);
  }
  // The victory pieces: three tunes of their own.
  struct Win {
    // A victory piece's tune and chords with their lengths, chords in seconds and notes in beats.
    const char* name; const char* what; int tonic; int lead, acc, bass; std::vector<int> tune; std::vector<double> len;
    std::vector<int> degs; std::vector<double> dlen;
  };
  const Win wins[] = {
      {"cs5_ext1_final", "Jackpot Machine won: coins pour out, a bell fanfare", 60, 56, 11, 43,
       {7, 7, 7, 4, 9, 9, 9, 7, 11, 12}, {0.5, 0.5, 0.5, 1.5, 0.5, 0.5, 0.5, 1.5, 1, 4},
       {0, 5, 1, 4, 0}, {1.25, 1.25, 1.25, 1.25, 3}},
      {"cs8_ext3_final", "Tomato & Carrot Boar won: a stomping country whoop", 64, 22, 25, 32,
       {0, 4, 3, 2, 0, 2, 4, 4, 5, 4, 0}, {0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 4.5},
       {0, 3, 0, 4, 0}, {1.25, 1.25, 1.25, 1.25, 3}},
      {"cs12_ext6_final", "Shields won: a slow, proud horn call", 57, 60, 48, 43,
       {0, 4, 7, 6, 4, 5, 3, 7}, {1.5, 0.5, 2, 1, 1, 1.5, 0.5, 4},
       {0, 3, 5, 4, 0}, {1.25, 1.25, 1.5, 1, 3}},
  };
  for (const Win& x : wins) {
    Track t = sceneTrack(x.name, std::string(x.what) + ": a victory piece", 8);
    const Key k = key(x.tonic, kMajor);
    t.part("lead", 0, x.lead, 104, 64, 50);
    t.part("chords", 1, x.acc, 84, 80, 50);
    t.part("bass", 2, x.bass, 96, 64, 30);
    t.part("hit", 3, 55, 100, 64, 60);
    t.part("drums", 9, 48, 100, 64, 40);
    double at = 0;
    // The last chord and the tune's last note let go 0.6 s before the end,
    // so the piece rings out within its length rather than being cut.
    const double letGo = B(t.seconds - 0.6);
    for (size_t i = 0; i < x.tune.size(); ++i) {
      // Notes are clipped at letGo; a note starting past it gets a length of zero or less, which
      // Track::add drops.
      t.add("lead", at, std::min(x.len[i] * 0.95, letGo - at), {k.at(x.tune[i])}, 100);
      at += x.len[i];
    }
    double s = 0;
    for (size_t i = 0; i < x.degs.size(); ++i) {
      const int d = x.degs[i];
      const std::vector<int> ch = {k.at(d) - 12, k.at(d + 2) - 12, k.at(d + 4) - 12};
      // The tonic picks the style: 64 stomps, 60 rings bells, others hold chords.
      if (x.tonic == 64) {   // stomped: chord on the off-beats
        // A kick on each beat and the chord on each off-beat, three of each in a 1.25 s chord.
        for (double b2 = 0; b2 < B(x.dlen[i]) - 1e-9; b2 += 1) {
          t.add("chords", B(s) + b2 + 0.5, 0.4, ch, 70);
          t.add("drums", B(s) + b2, 0.2, {36}, 90);
        }
      } else if (x.tonic == 60) {   // the bell on the beats, like coins
        // Chord tones two octaves up on every eighth, cycling root, third, fifth.
        for (double b2 = 0; b2 < B(x.dlen[i]) - 1e-9; b2 += 0.5) t.add("chords", B(s) + b2, 0.4, {ch[size_t(int(b2 * 2) % 3)] + 24}, 62);
      } else {
        t.add("chords", B(s), std::min(B(x.dlen[i]), letGo - B(s)), ch, 76);
        t.add("drums", B(s), 1, {41}, 80);
      }
      // The last chord starts at 5 s (10 beats), so its bass lasts 14.8 - 10 = 4.8 beats rather
      // than 6.
      t.add("bass", B(s), std::min(B(x.dlen[i]), letGo - B(s)), {k.at(d) - 24}, 90);
      s += x.dlen[i];
    }
    t.add("hit", B(5), 1, {k.at(0) - 12, k.at(4) - 12, k.at(7) - 12}, 100);
    t.add("drums", B(5), 2, {49, 36}, 110);
    // The lead into the 5 s hit differs by tonic: one clap, a run of toms, or a rising run on key
    // 81.
    if (x.tonic == 64) t.add("drums", B(4) + 0.5, 0.2, {39}, 90);
    else if (x.tonic == 57) for (int i = 0; i < 6; ++i) t.add("drums", B(3.5) + i * 0.33, 0.3, {41}, 60 + i * 8);
    else for (int i = 0; i < 8; ++i) t.add("drums", B(3.75) + i * 0.25, 0.2, {81}, 60 + i * 5);
    out.push_back(t);
  }
  return out;
}

// Writes one track's score under dir at the path scoreRowFor gives; returns false when the stream
// cannot be opened or written.
bool save(const fs::path& dir, const Track& t) {
  const fs::path p = dir / musicgen::scoreRowFor(t.file);
  std::error_code ec;
  // Errors here are set aside; a missing folder then shows as a failed stream.
  fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << write(t);
  return bool(out.flush());
}

}  // namespace

// Writes every loop with its intro if it has one, then the pieces, then the scenes, counting the
// scores written and the failures.
int main(int argc, char** argv) {
  // Anything but exactly one argument prints usage and returns 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: ff_musiccompose <scores folder>\n");
    return 2;
  }
  const fs::path dir = argv[1];
  int n = 0, bad = 0;
  Track mainLoop;
  for (const Mood& m : loopMoods()) {
    Track loop = loopTrack(m);
    // The main menu's loop is kept and passed to pieces().
    if (m.file.find("backsound_main") != std::string::npos) mainLoop = loop;
    bad += !save(dir, loop);
    ++n;
    // Intros are built after their loop, from it, with the same mood under the intro's file.
    const std::string intro = introFile(m.file);
    if (!intro.empty()) {
      // The copy keeps the mood's family, so the intro's family theme matches the loop's.
      Mood im = m;
      im.file = intro;
      im.comment = m.comment + " (its intro)";
      bad += !save(dir, introTrack(im, loop));
      ++n;
    }
  }
  for (const Track& t : pieces(mainLoop)) { bad += !save(dir, t); ++n; }
  for (const Track& t : scenes()) { bad += !save(dir, t); ++n; }
  std::printf("ff_musiccompose: %d scores written to %s\n", n, dir.c_str());
  // 1 if any score failed to save, else 0.
  return bad ? 1 : 0;
}
