// The boss ship of the final level.
#pragma once

struct TShipEnemyBoss {
  int isPlayAnimGameOver = 0;
  float transHead = 1.0f;   // the dragon head's alpha; see-through while pointed at
  void update();
  void draw();
};
extern TShipEnemyBoss shipEnemyBoss;
