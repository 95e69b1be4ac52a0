// The weapon plants' projectiles: straight shots, the Pineapple's spikes,
// the Tomato's and Snow Pumpkin's throws and the Carrot's homing missiles.
#pragma once
#include <memory>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/sound_control.h"

struct TEnemyAnim;

struct TNinjaWeapon : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0;             // its own channel, for its hit sounds
  int idTarget = 0;              // boar id a throw or missile is meant for; 0 none
  int idTargetLastHit = 0;       // boar id of the last hit; 0 none
  int noHit = 0;                 // Dragon Fruit: 1 until its first hit, then 2
  float x = 0, y = 0;            // picture centre
  float xAwal = 0, yAwal = 0;    // a throw's start height; a missile's launch point
  float vx = 0, vy = 0;          // step per frame (straight kinds: speed along their line)
  float vxLast = 0, vyLast = 0;  // a missile's last homing step
  int image = 0;
  int currFrame = 0, maxFrame = 0;
  int noBaris = 0, noKolom = 0;
  int noBarisSenjata = 0;        // the firing weapon's row
  int noBarisAwal = 0, noKolomAwal = 0;
  int damage = 0;
  int currRotation = 0, amountRotation = 0, lastRotation = 0;
  int tipe = 0;                  // weapon code of the firing weapon
  int arahTembak = 1;            // 1 to the right, 2 to the left
  int idTrap = 0;                // id of the firing weapon
  int noUrutPeluru = 0;          // 1; a spike's pattern 1-5; a missile's number 1-2
  int carrotStepAnim = 0;        // 1-3 launching, 4 homing
  int carrotDelayMeluncur = 0;   // launch pause in frames
  int delayNanasUbahLayer = 0;   // spikes: frames still drawn under the crops
  float rotation = 0;            // demonstration field only

  TNinjaWeapon();
  ~TNinjaWeapon() override;
  TNinjaWeapon(const TNinjaWeapon&) = delete;
  TNinjaWeapon& operator=(const TNinjaWeapon&) = delete;

  void updateVolumeSFX(int mode) override;   // 1 pauses, 0 resumes
  void stopKanalSFX() override;
  void hapus();
  // Moves, draws, hits and goes; drawn by update too.
  void update();
  // Row and column from the position; on a border or outside they stay.
  void updateKolomBaris();
  // The shot number; a spike takes its pattern's start and angle.
  void setPeluru(int n);
  void draw();

  // Straight-line distance, truncated.
  static int dist(float x1, float y1, float x2, float y2);
  static std::shared_ptr<TNinjaWeapon> GenerateNinjaWeapon(float x, float y, int damage, int kind, int direction,
                                                           int row, float speed, int ownerId, int targetId,
                                                           TWorld& world = battleWorld);
  static std::shared_ptr<TNinjaWeapon> GeneratePeluruWortel(float x, float y, int damage, int kind, int direction,
                                                            int row, float stepX, float stepY, int angle,
                                                            int ownerId, int targetId, int missile,
                                                            TWorld& world = battleWorld);

 private:
  // The boar this frame's hit search meets, null when none.
  std::shared_ptr<TEnemyAnim> findHit();
  std::shared_ptr<TEnemyAnim> findStruck();
  bool eligible(const TEnemyAnim& boar) const;
  // What a first hit does; true when the shot is spent.
  bool applyHit(TEnemyAnim& boar);
  bool outOfRange() const;
};
extern TList<TNinjaWeapon> ninjaWeapon_List;

// The frames of the strip a weapon kind's shots fly on.
int shotStripFrames(int kind);

// Where a carrot aims at a boar: feet height minus 80, with the kinds that
// fly, stand tall, roll or surf aimed elsewhere.
void carrotAimPoint(const TEnemyAnim& boar, float& ax, float& ay);
// The whole degrees of the step from (fromX, fromY) to that aim point: a
// carrot moves by subtracting 20 x (cos, sin) of it.
int carrotAngle(float fromX, float fromY, const TEnemyAnim& boar);

