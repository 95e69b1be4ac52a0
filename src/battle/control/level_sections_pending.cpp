// The sections of the families whose objects the level save does not
// restore yet: each writes its empty form and its reader takes the lines
// back without touching anything, so the file's layout stays the same and
// a file written later, with real records, still reads here. A family that
// learns to save its objects replaces its pair below.
#include "battle/control/dwarf.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_sections.h"
#include "shell/pending.h"

void saveDefenders(SectionWriter& out) { out.count(0); }
void loadDefenders(SectionReader& in) {
  in.skipList();
  if (in.applying) PENDING("defenders from the level save");
}

void saveObstacles(SectionWriter& out) { out.count(0); }
void loadObstacles(SectionReader& in) {
  in.skipList();
  if (in.applying) PENDING("obstacles from the level save");
}

void saveItemDrops(SectionWriter& out) { out.count(0); }
void loadItemDrops(SectionReader& in) {
  in.skipList();
  if (in.applying) PENDING("item drops from the level save");
}

void saveAnimFarmTools(SectionWriter& out) { out.count(0); }
void loadAnimFarmTools(SectionReader& in) {
  in.skipList();
  if (in.applying) PENDING("farm-tool actions from the level save");
}

// The button as ready, and the dwarf at home.
void saveDwarf(SectionWriter& out) {
  out.put(RecordWriter().i(29).i(0).i(btnKurcaci.isDraw).i(1).i(0).text);
  RecordWriter dwarf;
  dwarf.f(0).f(0).f(0).f(0).i(0).i(0).i(0).i(0).i(0).i(0).i(0).f(0);
  out.put(dwarf.text);
}
void loadDwarf(SectionReader& in) {
  in.numbers(5);
  in.numbers(12);
  if (in.applying) PENDING("helper dwarf from the level save");
}

// The power buttons, and in the level save the power animations.
void savePowers(SectionWriter& out, int mode) {
  out.count(0);
  if (mode == SECTION_LEVEL) out.count(0);
}
void loadPowers(SectionReader& in, int mode) {
  in.skipList();
  if (mode == SECTION_LEVEL) in.skipList();
  if (in.applying) PENDING("powers from the level save");
}

void saveDisturbers(SectionWriter& out) { out.count(0); }
void loadDisturbers(SectionReader& in) {
  in.skipList();
  if (in.applying) PENDING("disturbers from the level save");
}

// Barns, debris flights, catapults, catapult shots.
void saveCatapultState(SectionWriter& out) {
  for (int k = 0; k < 4; ++k) out.count(0);
}
void loadCatapultState(SectionReader& in) {
  for (int k = 0; k < 4; ++k) in.skipList();
  if (in.applying) PENDING("catapult defence from the level save");
}

void saveBoarButtons(SectionWriter& out) { out.count(0); }
void loadBoarButtons(SectionReader& in) {
  in.skipList();
  if (in.applying) PENDING("boar buttons from the level save");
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
