// The score reader: every number bounded, every fault named with its line.
#include "musicgen/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace musicgen {
namespace {

// The longest score, in bars; both the bars line and each bar line are held to it.
constexpr int kMostBars = 512;
// Parsing stops with an error once the event list grows past this count.
constexpr size_t kMostEvents = 400000;
// A bend of plus or minus kMostBend semitones maps to the full pitch-bend value of plus or minus
// 8191.
constexpr int kMostBend = 24;   // semitones; the renderer sets this bend range

// Built once, on the first call; each drum name maps to its key in the General MIDI percussion
// set.
const std::map<std::string, int>& drumNames() {
  static const std::map<std::string, int> names = {
      {"kick2", 35}, {"kick", 36},   {"rim", 37},     {"snare", 38},  {"clap", 39},   {"snare2", 40},
      {"floor", 41}, {"hat", 42},    {"floor2", 43},  {"phat", 44},   {"tomlo", 45},  {"ohat", 46},
      {"tommid", 47}, {"tomhi2", 48}, {"crash", 49},  {"tomhi", 50},  {"ride", 51},   {"china", 52},
      {"bell", 53},  {"tamb", 54},   {"splash", 55},  {"cowbell", 56}, {"crash2", 57}, {"vibra", 58},
      {"ride2", 59}, {"bongohi", 60}, {"bongolo", 61}, {"congamute", 62}, {"congahi", 63}, {"congalo", 64},
      {"timbhi", 65}, {"timblo", 66}, {"agogohi", 67}, {"agogolo", 68}, {"cabasa", 69}, {"shaker", 70},
      {"whistle", 71}, {"whistle2", 72}, {"guiro", 73}, {"guiro2", 74}, {"claves", 75}, {"woodhi", 76},
      {"woodlo", 77}, {"cuica", 78},  {"cuica2", 79},  {"tri2", 80},   {"tri", 81},
  };
  return names;
}

// The whole string must be a number, so "12x" fails. The empty check is needed because strtol on
// "" leaves `end` at the terminator and would accept it as 0. An overflowing value comes back as
// LONG_MAX or LONG_MIN and fails the range test.
bool parseInt(const std::string& s, int lo, int hi, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  out = int(v);
  return true;
}

// isfinite turns away "inf" and "nan", which strtod would otherwise accept.
bool parseNumber(const std::string& s, double lo, double hi, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

// "1", "0.5", "3/2": a length in beats.
bool parseBeats(const std::string& s, double& out) {
  // For "3/2": a is 3, b is 2, out is 1.5. The numerator may reach 256, so "256/4" gives 64 and
  // passes, while "256/2" gives 128 and fails the final test.
  const size_t slash = s.find('/');
  if (slash == std::string::npos) return parseNumber(s, 1e-3, 64, out);
  double a = 0, b = 0;
  if (!parseNumber(s.substr(0, slash), 1e-3, 256, a) || !parseNumber(s.substr(slash + 1), 1, 64, b)) return false;
  out = a / b;
  return out <= 64;
}

}  // namespace

// Drum names are tried first, then "n" with a number, then pitch names.
int keyOf(const std::string& name) {
  auto it = drumNames().find(name);
  if (it != drumNames().end()) return it->second;
  if (name.size() >= 2 && name[0] == 'n') {   // "n60": a key by number
    int k = 0;
    return parseInt(name.substr(1), 0, 127, k) ? k : -1;
  }
  // Semitones above C for each letter, indexed by the letter minus 'A'.
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
  // The letter is checked before it indexes `steps`.
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int key = steps[name[0] - 'A'];
  size_t i = 1;
  // At most one sharp or flat. For "Eb2": E is 4, the flat makes 3, and (2 + 1) * 12 adds 36,
  // giving 39.
  if (name[i] == '#') { ++key; ++i; }
  else if (name[i] == 'b') { --key; ++i; }
  int octave = 0;
  // Octaves run from -1 to 9. "C-1" is key 0 and "G9" is 127; "G#9" would be 128 and is rejected
  // below.
  if (!parseInt(name.substr(i), -1, 9, octave)) return -1;
  key += (octave + 1) * 12;
  return key >= 0 && key <= 127 ? key : -1;
}

// Lines are read in order, and settings take effect for the lines after them. Errors are collected
// rather than ending the parse, and the events are sorted only at the end.
ParseResult parseScore(const std::string& text) {
  ParseResult r;
  Score& sc = r.score;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool sawForm = false;
  // A negative value means no bar line has been seen yet.
  double barStart = -1;                  // beat where the current bar starts
  std::map<std::string, size_t> partAt;  // name -> index
  // Parallel to sc.parts by index: the velocity each part's next notes get. It starts at 90 for
  // each part.
  std::vector<int> velocity;
  auto fail = [&](const std::string& m) { r.errors.push_back("line " + std::to_string(lineNo) + ": " + m); };

  while (std::getline(in, line)) {
    ++lineNo;
    // After 21 errors the rest of the text is not read.
    if (r.errors.size() > 20) break;
    // A comment starts with a '#' that begins a word ("F#4" is a note).
    for (size_t h = 0; (h = line.find('#', h)) != std::string::npos; ++h)
      if (h == 0 || std::isspace(static_cast<unsigned char>(line[h - 1]))) {
        line.erase(h);
        break;
      }
    std::istringstream ls(line);
    std::string word;
    if (!(ls >> word)) continue;

    if (word.back() == ':') {   // "<part>: tokens" in the current bar
      const std::string name = word.substr(0, word.size() - 1);
      auto it = partAt.find(name);
      if (it == partAt.end()) { fail("no part named " + name); continue; }
      if (barStart < 0) { fail("notes before the first bar line"); continue; }
      const size_t p = it->second;
      const int ch = sc.parts[p].channel;
      // Each part line restarts at the bar's start, so several lines for one part in a bar sound
      // together as separate voices.
      double at = barStart;   // every line is a voice from the bar's start
      std::string tok;
      while (ls >> tok) {
        if (tok[0] == '@') {
          int prog = 0;
          if (!parseInt(tok.substr(1), 0, 127, prog)) { fail("bad program " + tok); continue; }
          sc.events.push_back({Event::Program, at, ch, prog, 0});
          continue;
        }
        // The velocity carries over to later bars until it is set again.
        if (tok[0] == 'v' && tok.size() > 1 && std::isdigit(static_cast<unsigned char>(tok[1]))) {
          if (!parseInt(tok.substr(1), 1, 127, velocity[p])) fail("bad velocity " + tok);
          continue;
        }
        // notes[:beats][~bend]
        std::string notes = tok, len = "1", bend;
        // The '~' is split off before the ':', so "C4:2~3" gives a length of "2" and a bend of
        // "3".
        if (auto t = notes.find('~'); t != std::string::npos) { bend = notes.substr(t + 1); notes.erase(t); }
        if (auto c = notes.find(':'); c != std::string::npos) { len = notes.substr(c + 1); notes.erase(c); }
        double beats = 0;
        // A token with a bad length or bad bend is skipped without moving `at`, so the notes after
        // it come earlier.
        if (!parseBeats(len, beats)) { fail("bad length in " + tok); continue; }
        int bendBy = 0;
        if (!bend.empty() && !parseInt(bend, -kMostBend, kMostBend, bendBy)) { fail("bad bend in " + tok); continue; }
        // "r" is a rest: it only moves `at` forward.
        if (notes != "r") {
          std::vector<int> keys;
          std::istringstream ns(notes);
          std::string n;
          // '+' joins the keys of a chord. A bad key is reported, and the chord's other keys still
          // sound.
          while (std::getline(ns, n, '+')) {
            const int k = keyOf(n);
            if (k < 0) fail("bad note " + n);
            else keys.push_back(k);
          }
          for (int k : keys) {
            sc.events.push_back({Event::NoteOn, at, ch, k, velocity[p]});
            sc.events.push_back({Event::NoteOff, at + beats, ch, k, 0});
          }
          if (bendBy != 0 && !keys.empty()) {
            // A slide over the note's length, then back to rest after it.
            const int steps = std::max(2, int(beats * 24));
            for (int s = 1; s <= steps; ++s) {
              const double f = double(s) / steps;
              sc.events.push_back({Event::Bend, at + beats * f, ch, int(std::lround(8191.0 * bendBy / kMostBend * f)), 0});
            }
            // The reset lands just after the note's end, so the sort puts it after the note-off.
            sc.events.push_back({Event::Bend, at + beats + 1e-3, ch, 0, 0});
          }
        }
        at += beats;
        // This returns at once, so the end checks and the sort below are not run.
        if (sc.events.size() > kMostEvents) { fail("too many notes"); return r; }
      }
      continue;
    }

    std::string arg;
    if (word == "tempo") {
      // A failed parse writes nothing, so the earlier tempo stays. The same holds for meter, bars
      // and seconds.
      if (!(ls >> arg) || !parseNumber(arg, 20, 300, sc.tempo)) fail("tempo: 20 to 300 beats a minute");
    } else if (word == "meter") {
      if (!(ls >> arg) || !parseInt(arg, 1, 12, sc.meter)) fail("meter: 1 to 12 beats a bar");
    } else if (word == "bars") {
      if (!(ls >> arg) || !parseInt(arg, 1, kMostBars, sc.bars)) fail("bars: 1 to 512");
    } else if (word == "seconds") {
      if (!(ls >> arg) || !parseNumber(arg, 0.5, 600, sc.seconds)) fail("seconds: 0.5 to 600");
    } else if (word == "into") {
      if (!(ls >> sc.into)) fail("into: the loop's file");
    } else if (word == "form") {
      // With no word after "form", `arg` stays empty and the form error is reported.
      ls >> arg;
      sawForm = true;
      if (arg == "loop") sc.form = Form::Loop;
      else if (arg == "intro") sc.form = Form::Intro;
      else if (arg == "piece") sc.form = Form::Piece;
      else if (arg == "scene") sc.form = Form::Scene;
      else fail("form: loop, intro, piece or scene");
    } else if (word == "part") {
      Part p;
      // A repeated part name is an error, and that line is skipped.
      if (!(ls >> p.name) || partAt.count(p.name)) { fail("part needs a new name"); continue; }
      std::string key;
      while (ls >> key >> arg) {
        bool good = true;
        if (key == "channel") good = parseInt(arg, 0, 15, p.channel);
        else if (key == "program") good = parseInt(arg, 0, 127, p.program);
        else if (key == "bank") good = parseInt(arg, 0, 128, p.bank);
        else if (key == "volume") good = parseInt(arg, 0, 127, p.volume);
        else if (key == "pan") good = parseInt(arg, 0, 127, p.pan);
        else if (key == "reverb") good = parseInt(arg, 0, 127, p.reverb);
        else if (key == "chorus") good = parseInt(arg, 0, 127, p.chorus);
        else good = false;
        if (!good) fail("part " + p.name + ": bad " + key + " " + arg);
      }
      // The percussion channel always uses bank 128, whatever bank was given.
      if (p.channel == 9) p.bank = 128;
      // The index is taken before the push, so it is the part's position in sc.parts.
      partAt[p.name] = sc.parts.size();
      sc.parts.push_back(p);
      velocity.push_back(90);
    } else if (word == "bar") {
      int n = 0;
      if (!(ls >> arg) || !parseInt(arg, 1, kMostBars, n)) { fail("bar: 1 to 512"); continue; }
      // A bar starts at (n - 1) times the meter in force at that moment: bar 3 in 4 starts at beat
      // 8.
      barStart = double(n - 1) * sc.meter;
    } else {
      fail("unknown word " + word);
    }
  }
  if (!sawForm) r.errors.push_back("no form line");
  if (sc.bars == 0) r.errors.push_back("no bars line");
  if (sc.form == Form::Scene && sc.seconds <= 0) r.errors.push_back("a scene needs its seconds");
  for (const Event& e : sc.events)
    if (e.beat > sc.lengthBeats() + 64) {
      r.errors.push_back("notes far past the last bar");
      break;
    }
  // The sort is stable, so events on the same beat keep their file order, except that note-offs
  // move ahead of everything else on that beat.
  std::stable_sort(sc.events.begin(), sc.events.end(), [](const Event& x, const Event& y) {
    if (x.beat != y.beat) return x.beat < y.beat;
    return x.type == Event::NoteOff && y.type != Event::NoteOff;   // a note ends before the next begins
  });
  return r;
}

}  // namespace musicgen
