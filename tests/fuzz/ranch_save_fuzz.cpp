// Fuzzes the pen-save reader: whatever the file holds, the pen it leaves
// keeps to its slots, its capacity and the owned count, with every state in
// its set; money and stocks are never touched, and the pen saves back into
// a file that restores the same animals.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "farm/farm_saves.h"
#include "farm/ranch_kinds.h"
#include "farm/ranch_scene.h"
#include "fuzz/fuzz_files.h"
#include "persist/check_value.h"
#include "persist/level_save.h"
#include "persist/profile.h"
#include "shell/balloons.h"
#include "shell/game_state.h"
#include "shell/level_control.h"

namespace {

void freshPen(int scene) {
  clearRanchLists();
  ballonTextPlant_List.clear();
  currLevelName = scene;
  setRanchCapacity();
  const RanchPenRow* pen = ranchPen(scene);
  for (int i = 0; i < pen->slotCount; ++i) TRanch_Fodder::Generate(pen->trough, pen->slots[i].slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzfiles::check;
  fuzzfiles::InScratch here;
  fuzzfiles::quietBackend();
  if (size < 1) return 0;
  // The first byte picks the pen, its enlargement and how many are owned.
  const int pick = data[0];
  const int scene = 41 + (pick & 3) % 3;
  const int owned = (pick >> 2) & 7;
  for (int* pen : {arrSheepfoldUnlock, arrCowhouseUnlock, arrHenhouseUnlock}) {
    pen[0] = MARK_BOUGHT;
    pen[1] = (pick & 0x80) ? MARK_BOUGHT : 0;
  }
  for (auto* stock : {&arrStockSheep, &arrStockCow, &arrStockChicken}) {
    setGuarded((*stock)[0], owned);
    setGuarded((*stock)[1], 7);
  }
  moneygame = 1234;
  freshPen(scene);

  const std::string path = fuzzfiles::scratch() + "fuzz.lev";
  fuzzfiles::put(path, data + 1, size - 1);
  std::vector<std::string> lines;
  if (!readLevelFile(path, lines)) return 0;
  isLoadingLevel = 1;
  applyRanchLines(lines);
  isLoadingLevel = 0;

  const RanchPenRow* pen = ranchPen(scene);
  const int capacity = scene == 41 ? maxSheep : scene == 42 ? maxCow : maxChicken;
  check(ranch_TernakAnim_List.count() <= owned && ranch_TernakAnim_List.count() <= capacity);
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

  // Saved again, it restores the same animals.
  const std::vector<std::string> again = writeRanchState();
  const int count = ranch_TernakAnim_List.count();
  freshPen(scene);
  applyRanchLines(again);
  check(ranch_TernakAnim_List.count() == count);

  clearRanchLists();
  ballonTextPlant_List.clear();
  return 0;
}
