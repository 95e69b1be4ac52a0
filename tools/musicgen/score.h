// A score as the music generator reads it: a small text format of our own
// (docs/music.md), parsed into timed MIDI-like events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace musicgen {

// What the file is for, which decides how its ends are made.
enum class Form {
  Loop,    // repeats: the tail past the end is folded onto the start
  Intro,   // plays once into its loop: cut at the end, the loop's start carries on
  Piece,   // plays once: its own tail, faded
  Scene,   // a cut-scene's sound track: exactly `seconds` long, faded at the end
};

struct Part {
  std::string name;
  int channel = 0;   // 0-15; 9 is the percussion channel
  int program = 0;
  int bank = 0;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
};

struct Event {
  enum Type { NoteOn, NoteOff, Program, Bend };
  Type type = NoteOn;
  double beat = 0;     // when, in beats from the start
  int channel = 0;
  int a = 0;           // key, program or bend value (-8192..8191)
  int b = 0;           // velocity
};

struct Score {
  Form form = Form::Loop;
  double tempo = 120;      // beats a minute
  int meter = 4;           // beats a bar
  int bars = 0;            // the score's length
  double seconds = 0;      // a scene's exact length (0: from the bars)
  std::string into;        // an intro: the loop it leads into (a manifest row)
  std::vector<Part> parts;
  std::vector<Event> events;   // sorted by beat

  double lengthBeats() const { return double(bars) * meter; }
  double secondsAt(double beat) const { return beat * 60.0 / tempo; }
};

struct ParseResult {
  Score score;
  std::vector<std::string> errors;   // "line N: ..."
  bool ok() const { return errors.empty(); }
};

ParseResult parseScore(const std::string& text);

// The key of a pitch name ("C4" is 60, "F#3" 54, "Bb5" 82) or a drum name
// ("kick", "snare", ...); -1 when it is neither.
int keyOf(const std::string& name);

}  // namespace musicgen
