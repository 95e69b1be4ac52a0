// Level set-up per game mode: the harvest targets of the level.
#pragma once

// Harvest targets per seed-bag slot (index 0 = slot 1).
extern int arrHarvestTarget[4];
