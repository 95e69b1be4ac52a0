// The sections of the families whose objects the level save does not
// restore yet: each writes its empty form and its reader takes the lines
// back without touching anything, so the file's layout stays the same and
// a file written later, with real records, still reads here. A family that
// learns to save its objects replaces its pair below.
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
