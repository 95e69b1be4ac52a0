// Powers: the net, the bomb and the rolling fire bomb, their HUD buttons
// and what they do on the field.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"
#include "shell/sound_control.h"

struct TMouseTester;

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageAnimPower_1 = assetSlot("animPower_1");
inline int& imageAnimPower_2 = assetSlot("animPower_2");
inline int& imageAnimPower_3_Rock = assetSlot("animPower_3_Rock");
inline int& imageAnimPower_3_Fire = assetSlot("animPower_3_Fire");
inline int& imageAnimPower_3_Shadow = assetSlot("animPower_3_Shadow");
inline int& imagePowerMark = assetSlot("powerMark");
inline int& imageCurPower_1 = assetSlot("curPower_1");
inline int& imageCurPower_2 = assetSlot("curPower_2");
inline int& imageCurPower_3 = assetSlot("curPower_3");
inline int& soundFireball_drop = assetSlot("fireball_drop");
inline int& soundFireball_rolling = assetSlot("fireball_rolling");
inline int& soundBomb_explode = assetSlot("bomb_explode");
inline int& soundPowerTrapPig = assetSlot("trapPig_power");

constexpr int POWER_NET = 711, POWER_BOMB = 721, POWER_FIRE = 731;
// A button shows and keeps at most this many items.
constexpr int POWER_ITEMS_MAX = 99;

struct TPowerAnim : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0;             // its own channel
  float x = 0, y = 0;
  int noBaris = 0, noKolom = 0;
  int image = 0;
  int currFrame = 0, maxFrame = 1;
  int isDraw = 1;
  int tipe = 0;
  int isRoot = 0;                // 1 the power the player used, 0 a follow-up bomb
  float delayLedak = 0;          // frames before it starts
  float currWaktuGame = 0;
  float xShadow = 0, yShadow = 0;
  int imageShadow = 0;
  int currFrameShadow = 0, maxFrameShadow = 60;
  int currRotation = 0;
  float xFire = 0, yFire = 0;
  int imageFire = 0;
  int currFrameFire = 0, maxFrameFire = 60;
  float xTarget = 0, yTarget = 0;
  int stepAnim = 1;              // the net: 1 falling, 2 rising

  TPowerAnim();
  ~TPowerAnim() override = default;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void hapus();
  // Once a battle frame; it draws too.
  void update();
  // The fire bomb's column: the one whose lines enclose its x.
  void updateNomorKolom();
  void draw();
  static int getID(const std::string& name);
  static std::string getName(int code);
  // A power of `kind` used on (row, column) at (x, y), after `delay` frames.
  // A root power takes an item from its button; a root bomb also drops the
  // follow-up bombs on the row's other cells of columns 0-2.
  static std::shared_ptr<TPowerAnim> Generate(float x, float y, int row, int column, int kind, int root,
                                              float delay, TWorld& world = battleWorld);
};
extern TList<TPowerAnim> powerAnim_List;

// A power button of the bottom bar: net 711, bomb 721, fire 731.
struct TBtnPower {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int tipe = 0;
  int noUrut = 0;                // place 1-3
  int isDiklik = 0, isDraw = 0, isAvaible = 1;
  int jmlItem = 0;
  float x1ItemCount = 0, y1ItemCount = 0, x2ItemCount = 0, y2ItemCount = 0;
  int imageItemCount = 0;
  int currFrameItemCount1 = 0, currFrameItemCount2 = 0;
  static constexpr int digitPowerMark = 11;
  float xPowerMark[digitPowerMark] = {};
  float yPowerMark[digitPowerMark] = {};
  int imagePowerMark[digitPowerMark] = {};
  int isTampilPowerMark[digitPowerMark] = {};

  void hapus();
  // Once a frame from the HUD's bottom bar; it also draws.
  void update();
  void draw();
  void cekMouseEvent(const TMouseTester& probe);
  // The cells the held power will strike, in the marker's row.
  void updateMark();
  // End of level, once a frame: flies to the level points and turns its
  // items into level money (100 each); an empty button just goes.
  void hitungBtnPoin();
  // A skipped tally: the leftover items paid at once, the button gone.
  void cashInNow();
  static int dist(float x1, float y1, float x2, float y2);
  static std::shared_ptr<TBtnPower> Generate(int kind, int place, TWorld& world = battleWorld);
};
extern TList<TBtnPower> btnPower_List;

// The cells a power strikes from a column: how many marks it shows.
constexpr int powerMarkCount(int kind) { return kind == POWER_NET ? 1 : kind == POWER_BOMB ? 3 : kind == POWER_FIRE ? 11 : 0; }
