// Fuzzes the level-save reader: whatever the file holds it is taken whole
// or not at all; what it restores keeps to the grid and the list bounds,
// and the field it leaves writes back to a file that reads whole again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/catapult.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_timer.h"
#include "battle/control/world.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "fuzz/fuzz_files.h"
#include "persist/level_save.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_control.h"
#include "shell/screen_mode.h"

namespace {

bool readsWhole(const std::vector<std::string>& lines) {
  SectionReader in{lines};
  in.applying = false;
  readSectionsOf(in, SaveFile::Level);
  return in.ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzfiles::check;
  fuzzfiles::InScratch here;
  fuzzfiles::quietBackend();
  if (size < 1) return 0;
  // The first byte picks the layout and the level: the story, the boss
  // level, catapult defence, extra game 10.
  const int pick = data[0];
  isWideScreen = pick & 1;
  static const int modes[] = {MODE_BATTLE, MODE_BATTLE, MODE_CATAPULT, MODE_EXTRAGAMES};
  currGameMode = modes[(pick >> 1) & 3];
  currModeExtra = currGameMode == MODE_EXTRAGAMES ? MODE_EXTRA_10 : 0;
  currLevel = ((pick >> 1) & 3) == 1 ? 5 : 1;
  currSublevel = ((pick >> 1) & 3) == 1 ? 10 : 3;
  currLevelName = LEV_UTAMA;
  lamaGame = 600.0f;
  waktuGame = 600.0f;
  // Read as the game reads a save file.
  const std::string path = fuzzfiles::scratch() + "fuzz.lev";
  fuzzfiles::put(path, data + 1, size - 1);
  std::vector<std::string> lines;
  if (!readLevelFile(path, lines)) return 0;

  isLoadingLevel = 1;
  const bool taken = readSections(lines, [](SectionReader& in) { readSectionsOf(in, SaveFile::Level); });
  isLoadingLevel = 0;
  TWorld& w = battleWorld;
  if (!taken) {
    // Nothing of a rejected file may have been applied.
    check(w.plantAnim_List.empty() && w.trapAnim_List.empty() && w.enemyAnim_List.empty());
    return 0;
  }
  for (auto p : w.plantAnim_List) check(p->noBaris >= 0 && p->noBaris < GRID_ROWS && p->noKolom >= 0 && p->noKolom < GRID_COLS);
  for (auto t : w.trapAnim_List) check(t->noBaris >= 0 && t->noBaris < GRID_ROWS && t->noKolom >= 0 && t->noKolom < GRID_COLS);
  for (auto e : w.enemyAnim_List) check(e->noBaris >= 0 && e->noBaris < GRID_ROWS);
  check(w.enemyAnim_List.count() <= SAVE_MAX_COUNT);
  for (auto c : catapult_List) {
    check(c->noBaris >= 0 && c->noBaris < GRID_ROWS && c->currFrame >= 0 && c->currFrame < c->maxFrame);
    for (int kind : c->tipePeluru) check(kind == 0 || ammunitionOf(kind));
  }
  for (auto b : w.btnLumbung_List) check(b->jmlItem >= 0 && b->jmlItem <= BARN_MOST_ITEMS);

  // What was restored saves again into a file that reads whole.
  SectionWriter out;
  writeSections(out, SaveFile::Level);
  check(readsWhole(out.lines));

  clearBattleLists(w);
  w.clearGrid();
  return 0;
}
