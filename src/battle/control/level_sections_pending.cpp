// The sections of the families whose objects the level save does not
// restore yet: each writes its empty form and its reader takes the lines
// back without touching anything, so the file's layout stays the same and
// a file written later, with real records, still reads here. A family that
// learns to save its objects replaces its pair below.
#include "battle/control/farm_tools.h"
#include "battle/control/level_sections.h"
#include "shell/pending.h"

// Barns, debris flights, catapults, catapult shots.
void saveCatapultState(SectionWriter& out) {
  for (int k = 0; k < 4; ++k) out.count(0);
}
void loadCatapultState(SectionReader& in) {
  for (int k = 0; k < 4; ++k) in.skipList();
  if (in.applying) PENDING("catapult defence from the level save");
}

// The reels' counter and three symbols.
void saveJackpotState(SectionWriter& out) { out.put(RecordWriter().i(0).i(0).i(0).i(0).text); }
void loadJackpotState(SectionReader& in) {
  in.numbers(4);
  if (in.applying) PENDING("slot machine from the level save");
}

// The pot tool button's isDraw ("" without one), then the chests.
void saveTreasureChests(SectionWriter& out) {
  std::string pot;
  for (auto t : battleWorld.farmTool_List)
    if (t->tipe == 687) {
      pot = RecordWriter().i(t->isDraw).text;
      break;
    }
  out.put(pot);
  out.count(0);
}
void loadTreasureChests(SectionReader& in) {
  const std::string pot = in.get();
  if (!pot.empty() && !isSaveNumber(pot)) in.reject();
  in.skipList();
  if (in.applying) PENDING("treasure chests from the level save");
}
