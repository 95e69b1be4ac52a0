// Entering battle levels on the headless harness: the main menu with a
// profile open, and a level entered as the level control enters it, its
// preparation still to come (Harness::toLevel skips to the running fight).
// Shared by the scenario tests and the reference player.
#pragma once
#include <string>

#include "support/harness.h"

namespace ff {

// Harness::toMainMenu with the profile `name` open (made with the new
// player's values when it has no file yet).
void toMainMenuWithProfile(Harness& h, const std::string& name = "Tester");

// A mode and position; `game` is the extra or special game 1-10.
struct LevelAt {
  int mode;
  int season = 1, level = 1;
  int game = 0;
};
std::string describe(const LevelAt& at);

// The mode's game (its code) or, in a five-card mode, its card (0-4): the
// one value the tables of cases give for both.
void setGameOrCard(int mode, int value);
int gameOrCard(int mode);

// Enters the level as the loading screen does (enterScene) and shows the
// battle scene at once instead of the rest of the loading screen; the level
// waits in its preparation.
void enterLevel(const LevelAt& at);

}  // namespace ff
