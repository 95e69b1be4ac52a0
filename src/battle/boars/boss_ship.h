// The boss ship of the final level.
#pragma once

struct TShipEnemyBoss {
  int isPlayAnimGameOver = 0;
  float transHead = 1.0f;   // the dragon head's alpha; see-through while pointed at
  // 1 shows the boss's health bar.
  void barHPBossMuncul(int show);
  // A weapon hit the boss: its bar loses amount x tickSkalaSkrang.
  void kurangiSkala(float amount);
  // A fresh ship for the final level replaces shipEnemyBoss.
  static void Generate();
  void update();
  void draw();
};
extern TShipEnemyBoss shipEnemyBoss;
