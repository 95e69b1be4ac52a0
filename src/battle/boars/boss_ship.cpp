// The boss ship of the final level.
#include "battle/boars/boss_ship.h"

TShipEnemyBoss shipEnemyBoss;
