// The boss ship of the final level: its pictures, the boss's health bar and
// the layered drawing the boss level, the lose pan and the winning scene use.
#pragma once

struct TEnemyAnim;

struct TShipEnemyBoss {
  int imageBody1 = 0, imageBody2 = 0, imageSails = 0, imageShadow = 0, imageHead = 0;
  float xBody1 = 0, yBody1 = 0, xBody2 = 0, yBody2 = 0, xSails = 0, ySails = 0;
  float xShadow = 0, yShadow = 0, xHead = 0, yHead = 0;
  float transHead = 1.0f;   // the dragon head's alpha; see-through while pointed at
  int isDraw = 0;
  int isPlayAnimGameOver = 0;   // 1 while the boss plays its winning scene
  int stepAnimGameOver = 0;     // 1-13, 14 done
  float xTimer = 0, yTimer = 0, xTimerAwal = 0, yTimerAwal = 0;
  float lebarTimer = 0, tinggiTimer = 0, lebarTimerAwal = 0, tinggiTimerAwal = 0;
  float currSkala = 1.0f;   // health left, the fill's vertical scale
  float tickSkalaSkrang = 0, tickSkalaAwal = 0;
  int imageTimerBG = 0, imageTimerFill = 0;
  int isDrawBarHP = 0;
  int barHPMunculCounter = 0, barHPMunculTime = 90;
  int tipeBtn = 1;
  float xHandle = 0, yHandle = 0;

  // 1 shows the boss's health bar for barHPMunculTime frames; 0 hides it.
  void barHPBossMuncul(int show);
  // A weapon hit the boss: its bar loses amount x tickSkalaSkrang.
  void kurangiSkala(float amount);
  // A fresh ship for the final level replaces shipEnemyBoss.
  static void Generate();
  // The bar follows the boss and runs out; then draw.
  void update();
  // Shadow, body 1, the boss, body 2, head, sails, then the bar.
  void draw();
  void drawTicker();
  void drawBody1();
  void drawBody2();
  void drawShadow();
  void drawSails();
  void drawBoss();
  // The parts anchored to the field again (while the camera pans).
  void updateTicker();
  void hapus() {}
  // Layout aid: the arrow keys move the part tipeBtn names.
  void setPosition();
};
extern TShipEnemyBoss shipEnemyBoss;

// The boss in the battle list, or null.
TEnemyAnim* bossBoar();
