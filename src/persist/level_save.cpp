// Level saves and the checkpoints of the side modes.
#include "persist/level_save.h"

#include "shell/pending.h"

void saveContinue() { PENDING("level checkpoint"); }
void loadContinue() { PENDING("level checkpoint restore"); }
void loadLevelState() { PENDING("level save restore"); }
void loadClipTeaser() { PENDING("demonstration clip"); }
