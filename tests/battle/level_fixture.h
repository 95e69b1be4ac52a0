// Battle levels for scenario tests: the main menu with a profile open, and
// entering a level as the level control does while keeping its preparation
// (Harness::toLevel skips to the running fight).
#pragma once
#include <string>

#include "support/harness.h"

namespace ff {

// Harness::toMainMenu with the profile "Tester" open.
void toMainMenuWithProfile(Harness& h);

// A mode and position; `game` is the extra or special game 1-10.
struct LevelAt {
  int mode;
  int season = 1, level = 1;
  int game = 0;
};
std::string describe(const LevelAt& at);

// Enters the level as the loading screen does (enterScene) and shows the
// battle scene at once instead of the rest of the loading screen; the level
// waits in its preparation.
void enterLevel(const LevelAt& at);

// The preparation is over: the fight runs (no banner, card or start text).
void startFight();

// Field `field` of line `line` (both from 1) of the profile "Tester" as
// saved; "?" when the file has no such line.
std::string testerProfileField(const Harness& h, int line, int field);

}  // namespace ff
