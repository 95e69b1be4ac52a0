// Fuzzes the garden-save reader: whatever the file holds, the garden it is
// restored into (as the game enters it) keeps its crops on open cells of
// their own, one each, the balloons on crops, and money and stocks
// untouched; the garden plays on through the real loop and saves into a
// file that restores whole, as much as it holds.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "farm/farm_saves.h"
#include "farm/garden_crops.h"
#include "farm/garden_scene.h"
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_game.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "shell/balloons.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzfiles::check;
  fuzzfiles::InScratch here;
  fuzzgame::start();
  if (size < 1) return 0;
  // The first byte picks the layout and whether the garden is enlarged.
  const int pick = data[0];
  isWideScreen = pick & 1;
  featureGardenUnlocked = MARK_FEATURE_GARDEN;
  arrGardenUnlock[0] = MARK_BOUGHT;
  arrGardenUnlock[1] = (pick & 2) ? MARK_BOUGHT : 0;
  moneygame = 4321;
  setGuarded(arrStockSeed[0], 7);
  fuzzfiles::put(farmSavePath(LEV_GARDEN), data + 1, size - 1);

  isLoadLevel = 1;
  SetIsLoadGarden(LEV_GARDEN);
  fuzzgame::enterPlace(LEV_GARDEN);
  std::set<std::pair<int, int>> cells;
  check(garden_PlantAnim_List.count() <= GRID_ROWS * GRID_COLS);
  for (auto p : garden_PlantAnim_List) {
    check(p->noBaris >= 0 && p->noBaris < GRID_ROWS && p->noKolom >= 1 && p->noKolom < GRID_COLS);
    check(arrGrid[p->noBaris][p->noKolom] == p->tipe);
    check(cells.insert({p->noBaris, p->noKolom}).second);
    check(isDateText(p->tahunAwal));
  }
  for (auto b : ballonTextPlant_List) check(cells.count({b->noBaris, b->noKolom}) == 1);
  check(moneygame == 4321 && guardedValue(arrStockSeed[0]) == 7);

  // The garden goes on from what was restored.
  fuzzgame::play(6);

  // What it left saves into a file that restores whole, and as much.
  const int crops = garden_PlantAnim_List.count();
  check(applyGardenLines(writeGardenState()));
  check(garden_PlantAnim_List.count() == crops);
  return 0;
}
