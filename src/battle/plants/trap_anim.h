// Weapon plants standing on the battle field: the record, placement and
// payment, the per-kind dispatch, the shared frame, hits, drawing, removal.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"
#include "shell/sound_control.h"

struct TEnemyAnim;

struct TTrapAnim : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0, sfxkanal2 = 0, sfxkanal3 = 0;
  int id = 0;                    // row x 11 + column + 1; 0 for kinds on no cell
  int idPowerUp = 0;             // a Ginseng: the id of the weapon it powers
  float x = 0, y = 0;
  float xIdle = 0, yIdle = 0, xAction = 0, yAction = 0, xAction2 = 0;
  int image = 0;
  int imageIdle = 0, imageIdle2 = 0, imageIdle3 = 0;
  int imageAction = 0, imageAction2 = 0, imageAction3 = 0, imageAction4 = 0, imageAction5 = 0,
      imageAction6 = 0, imageAction7 = 0, imageAction8 = 0, imageAction9 = 0;
  int imageDead = 0;
  float xAccMusuh = 0, yAccMusuh = 0;
  int tipeAccMusuh = 0, imageAccMusuh = 0;   // the accessory a Tree Convolution holds
  int currFrame = 0, lastFrame = 0, maxFrame = 0;
  int isReverseAnim = 0;
  int maxFrameIdle = 0, maxFrameIdle2 = 0, maxFrameIdle3 = 0;
  int maxFrameAction = 0, maxFrameAction2 = 0, maxFrameAction3 = 0, maxFrameAction4 = 0, maxFrameAction5 = 0,
      maxFrameAction6 = 0, maxFrameAction7 = 0, maxFrameAction8 = 0, maxFrameAction9 = 0;
  int maxFrameDead = 0;
  float xShadow = 0, yShadow = 0;
  int imageShadow = 0, currFrameShadow = 0, maxFrameShadow = 0;
  int currRotation = 0;
  float transparanLevel = 1.0f;
  int state = 0, stateact = 0;
  int noBaris = 0, noKolom = 0;
  int isDiklik = 0, isDraw = 1, isTembakDepan = 0, isTembakBelakang = 0, isPowerUp = 0;
  int tipe = 0;                  // weapon code 211-299
  int noUrut = 0;                // the bag slot it came from
  int tipeTool = 600;            // a tool set on the weapon (600 none)
  float kecepatanPeluru = 0;
  int arahTembak = 1;
  int hp = 0, maxhp = 0, att = 0;
  int hp_powerup = 0;            // extra hit points while a Ginseng powers it
  int hargaBeli = 0;             // price paid
  float delayKenaHit = 0;        // frames of hit flash
  float loadingTime = 0, loadingCounter = 0;   // game seconds
  float tembakTime = 0, tembakCounter = 0;     // updates
  float currWaktuGame = 0;
  float xHandle = 0, yHandle = 0;
  std::vector<float> path;
  int isFrozenSnow = 0;
  float delayFrozenTimeSnow = 12, delayFrozenCounterSnow = 0;
  // The demonstration field's replay: where it was made and its column then.
  float xAwal = 0, yAwal = 0;
  int noKolomAwal = 0;
  int delayAnim = 100;

  ~TTrapAnim() override;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void hapus();
  // The demonstration field's replay: back as it was made.
  void reset();
  // Drawn by update too.
  void update();
  // The kinds' behaviours; each runs the shared frame until its own is built.
  void update_trap_1();
  void update_trap_2();
  void update_trap_3();
  void update_trap_3_BM();
  void update_trap_4();
  void update_trap_5();
  void update_trap_6();
  void update_trap_7();
  void update_trap_8();
  void update_trap_9();
  void update_trap_10();
  void update_trap_11();
  void update_trap_12();
  void update_trap_13();
  void update_trap_14();
  void update_trap_15();
  void update_trap_16();
  void update_trap_16_BM();
  void update_trap_16b();
  void update_trap_17();
  void update_trap_18();
  void update_trap_19();
  void update_trap_19b();
  int CekAdaMusuh_Gelinding(const TEnemyAnim& boar) const;
  // 1 when the boar stands in the 3x3 block around the weapon.
  int CekAdaMusuh_Biasa(const TEnemyAnim& boar) const;
  void update_trap_20();
  void update_trap_21();
  void update_trap_21_BM();
  void update_trap_22();
  void update_trap_22_SPC7();
  void update_trap_22_BM();
  // The column from x, for weapons that move; far past the field it dies.
  void updateNomorKolom();
  void update_trap_23();
  void update_trap_23_AG();
  void update_trap_24();
  void update_trap_24_BM();
  void update_trap_24b();
  void update_trap_24c();
  // A boar bit it: the hit flash.
  void kena();
  void draw();

  // The frame every behaviour shares: clock, flash, death, fire counter,
  // the standard search, the end of an animation, drawing. The standard
  // search finds no boar in a weapon's frame before this returns it.
  void standardFrame();
  std::shared_ptr<TEnemyAnim> standardTarget() const;
  void showIdle();
  void showAction();

  // Names and codes; 0 or "" when unknown. getName gives the file name
  // (a second form its parent's).
  static int getID2(const std::string& name);
  static int getID(const std::string& name);
  static std::string getName(int code);
  static int getTipeBag(int code);
  static int getTipeTrap(int bagCode);
  // A weapon from bag code `bagCode` on (row, column), bag slot `slot`.
  static std::shared_ptr<TTrapAnim> Generate(int row, int column, int bagCode, int slot,
                                             TWorld& world = battleWorld);
  // The Ginseng (bag code 590) on a weapon's cell.
  static std::shared_ptr<TTrapAnim> GenerateGinseng(int row, int column, int bagCode, int slot,
                                                    TWorld& world = battleWorld);
  void loadFileSetting(const std::string& name);
};
extern TList<TTrapAnim> trapAnim_List;

// A weapon strikes a boar itself: the boar loses the weapon's attack and is hit.
void meleeDamage(const TTrapAnim& weapon, TEnemyAnim& boar);
// Where a frozen boar's picture goes, by kind (the watermelon's freeze and
// the catapults' snow).
void placeFrozenPicture(TEnemyAnim& boar);

// Tells the asset release checks which weapons stand on the field.
void hookTrapAnimAssets();

// Sounds of weapon kinds the mouse dispatcher plays; each names the asset
// slot the kind's loader fills.
inline int& soundGinsengPower = assetSlot("ginsengPower");
inline int& soundBananaKlik = assetSlot("bananaKlik");
