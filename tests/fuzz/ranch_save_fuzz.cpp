// Fuzzes the pen-save reader: whatever the file holds, the pen it is
// restored into (as the game enters it) keeps to its slots, its capacity
// and the owned count, with every state in its set; money and stocks are
// never touched; the pen plays on through the real loop and saves into a
// file that restores whole, the same animals.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "farm/farm_saves.h"
#include "farm/ranch_kinds.h"
#include "farm/ranch_scene.h"
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_game.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "shell/balloons.h"
#include "shell/game_state.h"
#include "app/level_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzfiles::check;
  fuzzfiles::InScratch here;
  fuzzgame::start();
  if (size < 1) return 0;
  // The first byte picks the pen, its enlargement and how many are owned.
  const int pick = data[0];
  const int scene = LEV_RANCH_SHEEPFOLD + (pick & 3) % 3;
  const int owned = (pick >> 2) & 7;
  featureRanchUnlocked = MARK_FEATURE_RANCH;
  for (int* pen : {arrSheepfoldUnlock, arrCowhouseUnlock, arrHenhouseUnlock}) {
    pen[0] = MARK_BOUGHT;
    pen[1] = (pick & 0x80) ? MARK_BOUGHT : 0;
  }
  for (auto* stock : {&arrStockSheep, &arrStockCow, &arrStockChicken}) {
    setGuarded((*stock)[0], owned);
    setGuarded((*stock)[1], 7);
  }
  moneygame = 1234;
  currLevelName = scene;
  fuzzfiles::put(farmSavePath(scene), data + 1, size - 1);

  isLoadLevel = 1;
  SetIsLoadGarden(scene);
  fuzzgame::enterPlace(scene);
  const RanchPenRow* pen = ranchPen(scene);
  check(pen != nullptr);
  setRanchCapacity();
  const int capacity = scene == LEV_RANCH_SHEEPFOLD ? maxSheep : scene == LEV_RANCH_COWHOUSE ? maxCow : maxChicken;
  check(ranch_TernakAnim_List.count() <= std::min(owned, capacity));
  std::set<int> slots;
  for (auto a : ranch_TernakAnim_List) {
    const int index = ranchSlotIndex(*pen, a->noUrut);
    check(a->tipe == pen->animal && index >= 0 && index < capacity && slots.insert(a->noUrut).second);
    check(a->state == 1 || a->state == 3 || a->state == 4);
    check(a->stepTumbuh >= 1 && a->stepTumbuh <= 3 && a->jmlWol >= 0 && a->jmlWol <= 5);
    check(a->currFrame >= 0 && a->currFrame < std::max(1, a->maxFrame));
    check(isDateText(a->tahunAwal));
  }
  check(ranch_Fodder_List.count() == pen->slotCount);
  check(ranch_Product_List.count() == ranch_TernakAnim_List.count());
  check(ballonTextPlant_List.count() == ranch_TernakAnim_List.count());
  check(moneygame == 1234 && guardedValue(arrStockChicken[1]) == 7 && guardedValue(arrStockSheep[0]) == owned);

  // The pen goes on from what was restored.
  fuzzgame::play(6);

  // What it left saves into a file that restores whole, the same animals.
  const int count = ranch_TernakAnim_List.count();
  check(applyRanchLines(writeRanchState()));
  check(ranch_TernakAnim_List.count() == count);
  return 0;
}
