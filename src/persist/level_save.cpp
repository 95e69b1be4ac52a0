// Level saves and the checkpoints of the side modes.
#include "persist/level_save.h"

#include "persist/save_file.h"
#include "shell/pending.h"

// Until the sections are written a save finds no file, as for a missing one.
void saveLevel(int) {
  PENDING("level save");
  noteWrite("File Level", WriteStatus::Missing);
}

void saveContinue() {
  PENDING("level checkpoint");
  noteWrite("File Continue", WriteStatus::Missing);
}
void loadContinue() { PENDING("level checkpoint restore"); }
void loadLevelState() { PENDING("level save restore"); }
void loadClipTeaser() { PENDING("recorded battle: it runs on the set-up field"); }
