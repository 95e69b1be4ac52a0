// Battle levels for scenario tests (see level_fixture.h).
#include "battle/level_fixture.h"

#include "persist/persist_fixture.h"
#include "shell/game_state.h"
#include "shell/text_helpers.h"

namespace ff {

std::string testerProfileField(const Harness& h, int line, int field) {
  auto lines = fftest::crlfLines(h.readFile(h.savePath() + "Tester/Tester.player"));
  // Lines count from 1; a line outside the file gives "?", otherwise the field is taken by
  // splitField on commas.
  return line >= 1 && line <= static_cast<int>(lines.size()) ? splitField(lines[line - 1], field, ",") : "?";
}

// Reuses the current mode, level and sublevel, so a level must be entered first.
void startFight() { runningBattle(currGameMode, currLevel, currSublevel); }

}  // namespace ff
