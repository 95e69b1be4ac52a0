// Level set-up per game mode: the harvest targets of the level.
#include "battle/control/level_setup.h"

int arrHarvestTarget[4] = {};
