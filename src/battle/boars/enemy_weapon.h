// The boars' shots: the arrow, the snowball and the hammer game's throw,
// which arc onto one cell, and its carrot missile, which chases one crop or
// defender.
#pragma once
#include <memory>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/sound_control.h"

struct TEnemyWeapon : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0;              // its own channel
  int idTarget = 0;               // missile: the id of the crop or defender it chases
  float x = 0, y = 0;             // centre of the picture
  float yAwal = 0;                // start height
  float vx = 0, vy = 0;           // step per frame
  float vxLast = 0, vyLast = 0;   // missile: its last step
  int image = 0;
  int currFrame = 0, maxFrame = 0;
  int noBaris = 0, noKolom = 0;
  int noBarisSenjata = 0;         // target row: the thrower's
  int noKolomTarget = 0;
  int noBarisAwal = 0, noKolomAwal = 0;
  int damage = 0;
  int currRotation = 0, amountRotation = 0;
  int tipe = 0;                   // the thrower's kind: arrow, snowball, throw or missile
  int arahTembak = 1;
  int idTrap = 0;                 // missile: the boar that fired it
  int noUrutPeluru = 0;
  int isSerangDefender = 0;       // missile: 1 chases a defender, 0 a crop
  float currJarakTarget = 0, oriJarakTarget = 0;

  ~TEnemyWeapon() override;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void hapus();
  // One frame of the shot; it draws too.
  void update();
  void update1();   // the arcing shots
  void update2();   // the missile
  void updateKolomBaris();
  // The arrow tips down as it nears its target.
  void arrowRotation();
  void draw();

  static int dist(float x1, float y1, float x2, float y2);
  // An arcing shot of a boar standing at (x, y) at the cell (row, target
  // column); the speed is the throw's strength.
  static std::shared_ptr<TEnemyWeapon> Generate(float x, float y, int damage, int kind, int direction, int row,
                                                float speed, int targetColumn, int targetId,
                                                TWorld& world = battleWorld);
  // The missile thrower's missile from a boar at (x, y) after the crop (defender flag
  // 0) or defender (1) of id `targetId`, first stepping (stepX, stepY).
  static std::shared_ptr<TEnemyWeapon> GeneratePeluruWortel(float x, float y, int damage, int kind, int direction,
                                                            int row, float stepX, float stepY, int angle,
                                                            int ownerId, int targetId, int defenderFlag,
                                                            TWorld& world = battleWorld);
};
extern TList<TEnemyWeapon> enemyWeapon_List;

// Tells the asset release checks which throwing kinds still have a shot flying.
void hookEnemyWeaponAssets();
