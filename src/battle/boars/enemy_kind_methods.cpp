// The kinds' own behaviours. The walking, armoured and melee kinds run the
// walker's frame with their row of values; a kind still unbuilt walks as the
// plain walker, so every level can still be fought to its end.
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"

#include "shell/pending.h"

void TEnemyAnim::update_musuh_2() { walkerFrame(boarWalkerOf(321)); }
void TEnemyAnim::update_musuh_4a() { walkerFrame(boarWalkerOf(331)); }
void TEnemyAnim::update_musuh_4b() { walkerFrame(boarWalkerOf(332)); }
void TEnemyAnim::update_musuh_5a() { walkerFrame(boarWalkerOf(334)); }
void TEnemyAnim::update_musuh_6a() { walkerFrame(boarWalkerOf(323)); }
void TEnemyAnim::update_musuh_6() { walkerFrame(boarWalkerOf(322)); }
void TEnemyAnim::update_musuh_8a() { walkerFrame(boarWalkerOf(381)); }
void TEnemyAnim::update_musuh_9a() { walkerFrame(boarWalkerOf(361)); }
void TEnemyAnim::update_musuh_10a() { walkerFrame(boarWalkerOf(371)); }
void TEnemyAnim::update_musuh_11a() { walkerFrame(boarWalkerOf(375)); }
void TEnemyAnim::update_musuh_11b() { walkerFrame(boarWalkerOf(376)); }
void TEnemyAnim::update_musuh_12a() { walkerFrame(boarWalkerOf(378)); }
void TEnemyAnim::update_musuh_12b() { walkerFrame(boarWalkerOf(379)); }
void TEnemyAnim::update_musuh_14a() { walkerFrame(boarWalkerOf(384)); }
void TEnemyAnim::update_musuh_15a() { walkerFrame(boarWalkerOf(385)); }
void TEnemyAnim::update_musuh_17a() { walkerFrame(boarWalkerOf(351)); }
void TEnemyAnim::update_musuh_18a() { walkerFrame(boarWalkerOf(388)); }
void TEnemyAnim::update_musuh_18b() { walkerFrame(boarWalkerOf(389)); }
void TEnemyAnim::update_musuh_19a() { walkerFrame(boarWalkerOf(390)); }
void TEnemyAnim::update_musuh_20a() { walkerFrame(boarWalkerOf(392)); }
void TEnemyAnim::update_musuh_21a() { walkerFrame(boarWalkerOf(393)); }
void TEnemyAnim::update_musuh_23a() { walkerFrame(boarWalkerOf(395)); }
void TEnemyAnim::update_musuh_24b() { walkerFrame(boarWalkerOf(397)); }

void TEnemyAnim::update_musuh_3a() {
  PENDING("Arrow Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_3a_BM() {
  PENDING("Arrow Boar in boar mania: its own ways");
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
void TEnemyAnim::update_musuh_7a() {
  PENDING("Trident Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_8b() {
  PENDING("Spring Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_9b() {
  PENDING("Parachute Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_10b() {
  PENDING("Rocket Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_13a() {
  PENDING("Rolling Boar: its own ways");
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
void TEnemyAnim::update_musuh_17b() {
  PENDING("Stilts Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_19b() {
  PENDING("Surfboard Boar: its own ways");
  update_musuh_1();
}
void TEnemyAnim::update_musuh_22a() {
  PENDING("Yeti Boar: its own ways");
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
