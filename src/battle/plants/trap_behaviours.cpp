// The weapon kinds' behaviours. Until a kind's own is built it stands,
// animates, is bitten and dies through the shared frame: it searches as
// every weapon does but neither shoots nor strikes.
#include "battle/plants/trap_anim.h"

#include "shell/pending.h"


void TTrapAnim::update_trap_1() {
  PENDING("Star Fruit shots");
  standardFrame();
}

void TTrapAnim::update_trap_2() {
  PENDING("Tomato shots");
  standardFrame();
}

void TTrapAnim::update_trap_3() {
  PENDING("Green Pepper bomb");
  standardFrame();
}

void TTrapAnim::update_trap_3_BM() {
  PENDING("boar-mania Green Pepper");
  standardFrame();
}

void TTrapAnim::update_trap_4() {
  PENDING("Long Beans shots");
  standardFrame();
}

void TTrapAnim::update_trap_5() {
  PENDING("Hawthorn wall");
  standardFrame();
}

void TTrapAnim::update_trap_6() {
  PENDING("Rattan Trap clamp");
  standardFrame();
}

void TTrapAnim::update_trap_7() {
  PENDING("Radish strikes");
  standardFrame();
}

void TTrapAnim::update_trap_8() {
  PENDING("Carrot shots");
  standardFrame();
}

void TTrapAnim::update_trap_9() {
  PENDING("Bunga Pemangsa bites");
  standardFrame();
}

void TTrapAnim::update_trap_10() {
  PENDING("Turnip mine");
  standardFrame();
}

void TTrapAnim::update_trap_11() {
  PENDING("Cactus wall");
  standardFrame();
}

void TTrapAnim::update_trap_12() {
  PENDING("Dragon Fruit shots");
  standardFrame();
}

void TTrapAnim::update_trap_13() {
  PENDING("Pineapple spikes");
  standardFrame();
}

void TTrapAnim::update_trap_14() {
  PENDING("Onion smell");
  standardFrame();
}

void TTrapAnim::update_trap_15() {
  PENDING("Prickly Grass");
  standardFrame();
}

void TTrapAnim::update_trap_16() {
  PENDING("Papaya bomb");
  standardFrame();
}

void TTrapAnim::update_trap_16_BM() {
  PENDING("boar-mania Papaya");
  standardFrame();
}

void TTrapAnim::update_trap_16b() {
  PENDING("Papaya burst");
  standardFrame();
}

void TTrapAnim::update_trap_18() {
  PENDING("Corn shots");
  standardFrame();
}

void TTrapAnim::update_trap_19() {
  PENDING("Snow Pumpkin shots");
  standardFrame();
}

void TTrapAnim::update_trap_19b() {
  PENDING("Snow Pumpkin burst");
  standardFrame();
}

void TTrapAnim::update_trap_20() {
  PENDING("Tree Convolution grabs");
  standardFrame();
}

void TTrapAnim::update_trap_21() {
  PENDING("Watermelon Frozen");
  standardFrame();
}

void TTrapAnim::update_trap_21_BM() {
  PENDING("boar-mania Watermelon Frozen");
  standardFrame();
}

void TTrapAnim::update_trap_22() {
  PENDING("Coconut Bowling roll");
  standardFrame();
}

void TTrapAnim::update_trap_22_SPC7() {
  PENDING("special-7 Coconut Bowling");
  standardFrame();
}

void TTrapAnim::update_trap_22_BM() {
  PENDING("boar-mania Coconut Bowling");
  standardFrame();
}

void TTrapAnim::update_trap_23() {
  PENDING("Tree Fan gusts");
  standardFrame();
}

void TTrapAnim::update_trap_23_AG() {
  PENDING("catapult-defence Tree Fan");
  standardFrame();
}

void TTrapAnim::update_trap_24() {
  PENDING("Banana Cannon");
  standardFrame();
}

void TTrapAnim::update_trap_24_BM() {
  PENDING("boar-mania Banana Cannon");
  standardFrame();
}

void TTrapAnim::update_trap_24b() {
  PENDING("Banana Cannon shell");
  standardFrame();
}

void TTrapAnim::update_trap_24c() {
  PENDING("Banana Cannon fragments");
  standardFrame();
}


// The Ginseng loops on top of the weapon it powers and goes as soon as that
// weapon has no extra hit points left, or is gone.
void TTrapAnim::update_trap_17() {
  std::shared_ptr<TTrapAnim> powered;
  for (auto t : world->trapAnim_List)
    if (t->tipe != 290 && t->id == idPowerUp) powered = t;
  if (!powered || powered->hp_powerup < 1) {
    hapus();
    return;
  }
  if (currFrame >= maxFrame) currFrame = 0;
  draw();
  ++currFrame;
  currWaktuGame = world->waktuGame;
}
