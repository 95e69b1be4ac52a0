// The reference player: plays a level of any mode on the headless harness
// with one simple strategy, acting only through the game's input (pointer
// moves, clicks and keys on the real loop) and reading the game's state only
// to decide what to do next.
#pragma once
#include <string>
#include <vector>

#include "support/harness.h"

namespace refplayer {

// A level of any mode. The five-card modes name a card and a level in it;
// more battle its round (1 or 2); extra and special games their number.
struct Level {
  int mode = 0;
  int round = 0;
  int season = 1, level = 1;
  int game = 0;
};
// "story 2-5", "more1 2-5", "nightmare 3-2", "catapult 4", "extra 7" ...
std::string nameOf(const Level& at);
// The same names back; false when the text names no level.
bool parseLevel(const std::string& text, Level& at);
// The levels a name stands for: a level, a season ("story 2"), a card of a
// five-card mode ("nightmare 3": its levels in order), or a whole mode
// ("story", "extra").
std::vector<Level> levelsOf(const std::string& text);
// Levels of a five-card mode and unlimited follow from their first: each is
// played after the one before it, carrying what it left.
bool chained(const Level& at);

// Play: the strategy. Idle: never touches the field (only what the level
// needs to start: panels and the weapon choice). PlantOnly: farms, never
// places a weapon or uses a power.
enum class Style { Play, Idle, PlantOnly };

struct Outcome {
  Level at;
  char variant = '-';       // the wave files played: 'a', 'b', or '-' where a level has one
  bool won = false;
  std::string end;          // "won", "lost", "stuck" (no end within the time allowed) or "crashed"
  int seconds = 0;          // game seconds the fight ran
  int money = 0;            // level money at the end
  int earned = 0;           // level money that came in during the level
  int killed = 0;           // boars killed
  int cropsLost = 0;        // crops the boars ate
  int closest = -1;         // the lowest column a boar stood in (0 the farmhouse's); -1 none came
  int brokeRow = -1;        // the boar that reached the farmhouse: its row and kind
  int brokeKind = 0;
  std::string stuckOn;      // a stuck level's boars still on the field: "kind@row,column ..."
  int passes = 0;           // loop passes played
  double cpu = 0;           // the processor time the level took (its entry, or the step from the one before, and its play)
  std::vector<int> met;     // the boar kinds and bag codes the level brought (their files are checked ahead)
};
std::string reportLine(const Outcome& o);
std::string reportHeader();

// The main menu with the player's profile open and a private copy of the
// level data, whose wave variant setVariant chooses: 'a' or 'b' ("1" or
// "2" in "musuh_wave/pilihan_wave.txt"); '-' leaves the data's own.
void prepare(ff::Harness& h);
void setVariant(ff::Harness& h, char variant);
// After prepare: the file `rel` of the private level data (a path under
// "setting/") replaced by what stands at `source`: a file's bytes, or a
// folder or a FIFO of its own when `source` is one; false when `source`
// is none of those or `rel` leaves the data.
bool replaceInSetting(ff::Harness& h, const std::string& rel, const std::string& source);
// Every `every` passes (0: never) a line of the game's state on standard
// error: the boars on the field, the weapons by row, money, the hand.
void setTrace(int every);
// Plays `at` from its preparation to its end; a level that follows others
// in its chain is reached by playing those before it (each with its own
// outcome). Stops at the first level not won.
std::vector<Outcome> play(ff::Harness& h, const Level& at, Style style, char variant);
// The same in a child process of this prepared one (the game's globals are
// fresh once per process): every run starts from the same state.
std::vector<Outcome> playApart(ff::Harness& h, const Level& at, Style style, char variant);

}  // namespace refplayer
