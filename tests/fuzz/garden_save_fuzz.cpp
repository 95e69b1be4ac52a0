// Fuzzes the garden-save reader: whatever the file holds, the crops it
// restores stand on open cells of their own, one each, the balloons on
// crops, and money and stocks are never touched.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "farm/farm_saves.h"
#include "farm/garden_scene.h"
#include "fuzz/fuzz_files.h"
#include "persist/level_save.h"
#include "persist/profile.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzfiles::check;
  fuzzfiles::InScratch here;
  fuzzfiles::quietBackend();
  if (size < 1) return 0;
  // The first byte picks the layout and whether columns 7-9 are open.
  const int pick = data[0];
  isWideScreen = pick & 1;
  const int lastOpen = (pick & 2) ? 9 : 6;
  currLevelName = LEV_GARDEN;
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 0; c < GRID_COLS; ++c) arrGrid[r][c] = c >= 1 && c <= lastOpen ? 0 : -25;
  moneygame = 4321;

  const std::string path = fuzzfiles::scratch() + "fuzz.lev";
  fuzzfiles::put(path, data + 1, size - 1);
  std::vector<std::string> lines;
  if (readLevelFile(path, lines)) {
    applyGardenLines(lines);
    std::set<std::pair<int, int>> cells;
    check(garden_PlantAnim_List.count() <= GRID_ROWS * GRID_COLS);
    for (auto p : garden_PlantAnim_List) {
      check(p->noBaris >= 0 && p->noBaris < GRID_ROWS && p->noKolom >= 1 && p->noKolom <= lastOpen);
      check(cells.insert({p->noBaris, p->noKolom}).second);
      check(isDateText(p->tahunAwal));
    }
    for (auto b : ballonTextPlant_List) check(cells.count({b->noBaris, b->noKolom}) == 1);
    check(moneygame == 4321);
    // What was restored saves again into a file that restores as much.
    const std::vector<std::string> again = writeGardenState();
    const int crops = garden_PlantAnim_List.count();
    garden_PlantAnim_List.clear();
    ballonTextPlant_List.clear();
    clearBattleLists();
    for (int r = 0; r < GRID_ROWS; ++r)
      for (int c = 0; c < GRID_COLS; ++c) arrGrid[r][c] = c >= 1 && c <= lastOpen ? 0 : -25;
    applyGardenLines(again);
    check(garden_PlantAnim_List.count() == crops);
  }
  garden_PlantAnim_List.clear();
  ballonTextPlant_List.clear();
  clearBattleLists();
  return 0;
}
