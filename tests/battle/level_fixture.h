// Battle levels for scenario tests: the shared level entry (the main menu
// with a profile open, a level entered with its preparation), the start of
// the fight and the saved profile's fields.
#pragma once
#include <string>

#include "support/harness.h"
#include "support/level_entry.h"

namespace ff {

// The preparation is over: the fight runs (no banner, card or start text).
void startFight();

// Field `field` of line `line` (both from 1) of the profile "Tester" as
// saved; "?" when the file has no such line.
std::string testerProfileField(const Harness& h, int line, int field);

}  // namespace ff
