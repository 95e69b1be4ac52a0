// The boss ship of the final level.
#include "battle/boars/boss_ship.h"

#include "shell/pending.h"

TShipEnemyBoss shipEnemyBoss;
void TShipEnemyBoss::update() { PENDING("boss ship"); }
void TShipEnemyBoss::draw() { PENDING("boss ship"); }
void TShipEnemyBoss::barHPBossMuncul(int) { PENDING("boss health bar"); }
void TShipEnemyBoss::kurangiSkala(float) { PENDING("boss health bar: weapon hits"); }
void TShipEnemyBoss::Generate() {
  PENDING("boss ship: pictures and timeline");
  shipEnemyBoss = TShipEnemyBoss{};
}
