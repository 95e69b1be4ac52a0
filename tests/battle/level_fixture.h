// Battle levels for scenario tests: the first-run loading with a profile,
// a private setting/ copy for level-file fixtures, entering a level.
#pragma once
#include <string>

#include "support/harness.h"

namespace ff {

// Starts the game and runs the first-run loading into the main menu, with
// the profile "Tester" open.
void toMainMenuWithProfile(Harness& h);

// Replaces the working folder's setting/ link by a private copy of the
// built level data, so a test may change its files.
void usePrivateSetting(Harness& h);

// A mode and position; `game` is the extra or special game 1-10.
struct LevelAt {
  int mode;
  int season = 1, level = 1;
  int game = 0;
};
std::string describe(const LevelAt& at);

// Enters the level as the loading screen does (enterScene), and shows the
// battle scene at once instead of the rest of the loading screen.
void enterLevel(const LevelAt& at);

// The preparation is over: the fight runs.
void startFight();

}  // namespace ff
