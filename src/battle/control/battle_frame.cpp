// The battle's preparation, object update and win checks.
#include "battle/control/battle_frame.h"

#include "shell/pending.h"

#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/game_state.h"
int unlimitedRandomSet = 0;

static void preparationFrame() {
  gfxClearScreen();
  sysDelay(55);
  gfxFlip(1);
}
void updateBattlePreparation() { PENDING("battle preparation"); preparationFrame(); }
void updateBattlePreparationPan() { PENDING("battle preparation pan"); preparationFrame(); }
void drawBattleObjects() { PENDING("battle objects"); }
void drawBattleObjects_5_10() { PENDING("boss level objects"); }
void updateBattleObjects() { PENDING("battle objects"); }
void updateBattleObjects_5_10() { PENDING("boss level objects"); }
void checkLevelWon() { PENDING("win checks"); }
void checkLevelWon_5_10() { PENDING("boss level win checks"); }

void resetLevel(int, int) {
  PENDING("level reset: the battle waits in its preparation");
  isBattleStop = 1;
  isBattlePrepare = 1;
}
void unloadTutorAssets() { PENDING("tutorial pictures"); }
