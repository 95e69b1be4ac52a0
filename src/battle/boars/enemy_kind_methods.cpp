// The kinds' own behaviours. Until each is built it walks as the plain
// walker, so every level can still be fought to its end.
#include "battle/boars/enemy_anim.h"

#include "shell/pending.h"

void TEnemyAnim::update_musuh_2() {
  PENDING("Scythe Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_3a() {
  PENDING("Arrow Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_3a_BM() {
  PENDING("Arrow Boar in boar mania: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_4a() {
  PENDING("plain Spear Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_4b() {
  PENDING("Spear Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_5a() {
  PENDING("plain Skate Board Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_5() {
  PENDING("Skate Board Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_5_SPC7() {
  PENDING("Skate Board Boar of special game 7: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_6a() {
  PENDING("plain Shield Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_6() {
  PENDING("Shield Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_7a() {
  PENDING("Trident Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_8a() {
  PENDING("plain Spring Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_8b() {
  PENDING("Spring Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_9a() {
  PENDING("plain Parachute Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_9b() {
  PENDING("Parachute Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_10a() {
  PENDING("plain Rocket Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_10b() {
  PENDING("Rocket Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_11a() {
  PENDING("plain Treasure Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_11b() {
  PENDING("Treasure Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_12a() {
  PENDING("plain Spiked Vest Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_12b() {
  PENDING("Spiked Vest Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_13a() {
  PENDING("Rolling Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_14a() {
  PENDING("Commander Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_15a() {
  PENDING("Commander's escort: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_16a() {
  PENDING("plain Boomerang Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_16a_BM() {
  PENDING("plain Boomerang Boar in boar mania: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_16b() {
  PENDING("Boomerang Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_16b_BM() {
  PENDING("Boomerang Boar in boar mania: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_17a() {
  PENDING("plain Stilts Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_17b() {
  PENDING("Stilts Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_18a() {
  PENDING("plain Iron Vest Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_18b() {
  PENDING("Iron Vest Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_19a() {
  PENDING("plain Surfboard Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_19b() {
  PENDING("Surfboard Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_20a() {
  PENDING("Invisible Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_21a() {
  PENDING("Car Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_22a() {
  PENDING("Yeti Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_23a() {
  PENDING("Sledge Hammer Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_24b() {
  PENDING("Harness Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_25a() {
  PENDING("the boss: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_25_GameOverScene() {
  PENDING("the boss's game-over scene: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_26a() {
  PENDING("extra game 3's first boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_27a() {
  PENDING("extra game 3's second boar: its own ways");
  update_musuh_1();
}
