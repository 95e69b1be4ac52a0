// The boss ship of the final level.
#pragma once

struct TShipEnemyBoss {
  int isPlayAnimGameOver = 0;
};
extern TShipEnemyBoss shipEnemyBoss;
