// Harvested fruit flying to where the harvest goes, the glow at its bag,
// the value rising over the crop; and the hits shown on boars.
#pragma once
#include <memory>

#include "battle/control/world.h"
#include "kinds/boars.h"
#include "platform/lst.h"

struct TAnimPanenBuah {
  TWorld* world = &battleWorld;
  float xBuah = 0, yBuah = 0;
  float xBuahTujuan = 0, yBuahTujuan = 0;
  int imageBuah = 0;
  int tipeBuah = 0;          // the harvested code
  int isDrawBuah = 0;        // 1 while flying
  int hargaJual = 0;
  int noUrut = 0;            // the crop's seed-bag slot
  int noUrutTrap = 0;        // the weapon-bag slot in the slot games
  float angleBuah = 0, vxBuah = 0, vyBuah = 0, speedBuah = 0, jarakBuah = 0;
  float xBag = 0, yBag = 0;  // where the glow plays
  int imageBag = 0;
  int tipeBag = 0;           // the destination's code
  int currFrameBag = 0, maxFrameBag = 0;
  int isDrawBag = 0;         // 1 while the glow plays
  float xNilai = 0, yNilai = 0, xNilaiTujuan = 0, yNilaiTujuan = 0;
  int imageNilai = 0;
  float fadeNilai = 1, currSkalaNilai = 1;
  int currFrameNilai = 0;
  int isDrawNilai = 0;
  int speedNilai = 0;        // 0 rises in place, 50 flies to the money counter

  void hapus();
  // Flies, books the harvest on arrival and ends itself; draws the fruit
  // and the value.
  void update();
  // Drawing only (a paused field).
  void draw();
  void drawBuah();
  // The glow at the bag, drawn by the HUD over the top panel.
  void drawBag();
  void drawNilai();
  // A flight read back from a save: where its value ends its rise, which
  // is not saved, found again.
  void resumeNilai();

  // Integer part of the distance.
  static int dist(float x1, float y1, float x2, float y2);
  // A flight of harvested code `code` from the crop at (x, y).
  static std::shared_ptr<TAnimPanenBuah> Generate(float x, float y, int code, TWorld& world = battleWorld);

 private:
  void arrive();
  void endGlow();
  void updateNilai();
};
extern TList<TAnimPanenBuah> animPanenBuah_List;

// The weapon bag a harvest of `cropCode` gives in the game being played, 0 none.
int harvestGiftBag(int cropCode);

// A short frame sequence where a shot hits a boar.
struct TEffEnemy {
  TWorld* world = &battleWorld;
  int x = 0, y = 0;          // centre
  int image = 0;
  int currFrame = 0, lastFrame = 0, maxFrame = 0;
  int tipeSenjata = 0;       // the hitting shot's weapon code
  int isStop = 0, isPlayed = 0;

  void hapus();
  // Draws the frame, then moves on; ends itself after the last one.
  void update();
  void draw();
  static std::shared_ptr<TEffEnemy> GenerateEnemyEffect(int x, int y, int weaponCode, TWorld& world = battleWorld);
};
extern TList<TEffEnemy> effEnemy_List;

// A shot's hit effect is its weapon's row's (kinds/weapons.h); the Yeti's
// snowball hits with a picture of its own.
struct HitEffectKind {
  int weaponCode;
  const char* picture;
  int frames;
};
inline constexpr HitEffectKind kBoarHitEffects[] = {
    {BOAR_YETI, "animMusuh_22_EffKena_1", 3},
};
