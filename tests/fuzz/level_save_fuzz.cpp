// Fuzzes the level-save reader: whatever the file holds it is taken whole
// or not at all; a file taken is restored into the level's fight as the
// game restores it, keeps to the grid and the list bounds, plays on through
// the real loop, and the field it leaves writes back to a file that reads
// whole again.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/catapult.h"
#include "battle/control/level_sections.h"
#include "battle/control/world.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_game.h"
#include "persist/level_save.h"
#include "persist/progress_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"

namespace {

// The levels a save is tried on, by the first byte: every mode's file and
// the sections only some levels keep (the boss ship, catapults, boar
// buttons, the mini-games, the gift games' bags).
constexpr fuzzgame::Level kLevels[] = {
    {MODE_BATTLE, 1, 3, 0},     {MODE_BATTLE, 5, 10, 0},    {MODE_BATTLE, 5, 8, 0},     {MODE_CATAPULT, 1, 1, 0},
    {MODE_BOARMANIA, 1, 1, 0},  {MODE_NIGHTMARE, 2, 2, 0},  {MODE_HARVEST, 1, 1, 0},    {MODE_DEFENSE, 3, 1, 0},
    {MODE_UNLIMITED, 1, 1, 0},  {MODE_EXTRAGAMES, 1, 1, 1}, {MODE_EXTRAGAMES, 1, 1, 3}, {MODE_EXTRAGAMES, 1, 1, 10},
    {MODE_SPECIALGAMES, 1, 1, 1}, {MODE_SPECIALGAMES, 1, 1, 3}, {MODE_SPECIALGAMES, 1, 1, 6},
    {MODE_SPECIALGAMES, 1, 1, 8},
};
static_assert(std::size(kLevels) == 16, "four bits of the first byte");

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
  fuzzgame::start();
  if (size < 1) return 0;
  // The first byte picks the layout and the level.
  const int pick = data[0];
  const fuzzgame::Level& at = kLevels[(pick >> 1) & 15];
  if (isWideScreen != (pick & 1)) {
    isWideScreen = pick & 1;
    buildBattleGrid();
  }
  fuzzgame::choose(at);
  // The saved clock is held to the level's length, which its set-up reads:
  // found once a level by entering it fresh.
  static float lengths[std::size(kLevels)] = {};
  float& length = lengths[(pick >> 1) & 15];
  if (length == 0) {
    isLoadLevel = 0;
    SetIsLoadLevel();
    fuzzgame::enterLevel();
    length = battleWorld.lamaGame;
  }
  // The file the game reads, with the bytes in it.
  const std::string path = levelSavePath();
  check(!path.empty());
  fuzzfiles::put(path, data + 1, size - 1);
  std::vector<std::string> lines;
  if (!readLevelFile(path, lines)) return 0;
  // A file refused restores nothing: only a file taken goes on to a fight.
  battleWorld.lamaGame = length;
  if (!readsWhole(lines)) return 0;

  isLoadLevel = 1;
  SetIsLoadLevel();
  fuzzgame::enterLevel();
  TWorld& w = battleWorld;
  for (auto p : w.plantAnim_List) check(p->noBaris >= 0 && p->noBaris < GRID_ROWS && p->noKolom >= 0 && p->noKolom < GRID_COLS);
  for (auto t : w.trapAnim_List) check(t->noBaris >= 0 && t->noBaris < GRID_ROWS && t->noKolom >= 0 && t->noKolom < GRID_COLS);
  for (auto e : w.enemyAnim_List) check(e->noBaris >= 0 && e->noBaris < GRID_ROWS && e->id >= 0 && e->id <= SAVE_MAX_ID);
  check(w.enemyAnim_List.count() <= SAVE_MAX_COUNT);
  for (auto c : catapult_List) {
    check(c->noBaris >= 0 && c->noBaris < GRID_ROWS && c->currFrame >= 0 && c->currFrame < c->maxFrame);
    for (int kind : c->tipePeluru) check(kind == 0 || ammunitionOf(kind));
  }
  for (auto b : w.btnLumbung_List) check(b->jmlItem >= 0 && b->jmlItem <= BARN_MOST_ITEMS);

  // The fight goes on from what was restored.
  fuzzgame::play(6);

  // What it left saves again into a file that reads whole.
  SectionWriter out;
  writeSections(out, SaveFile::Level);
  check(readsWhole(out.lines));
  return 0;
}
