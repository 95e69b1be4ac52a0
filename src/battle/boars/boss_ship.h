// The boss ship of the final level.
#pragma once

struct TShipEnemyBoss {
  int isPlayAnimGameOver = 0;
  void update();
  void draw();
};
extern TShipEnemyBoss shipEnemyBoss;
