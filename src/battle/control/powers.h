// Powers: net, bomb and fire.
#pragma once
#include <memory>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"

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

struct TPowerAnim {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int noBaris = 0, noKolom = 0;
  int tipe = 0;
  int isRoot = 0;   // 1 the power the player used
  void update();
  void draw();
  // A power of `kind` used on (row, column) at (x, y), after `delay` frames.
  static std::shared_ptr<TPowerAnim> Generate(float x, float y, int row, int column, int kind, int root,
                                              float delay, TWorld& world = battleWorld);
};
extern TList<TPowerAnim> powerAnim_List;

// A power button of the top panel: net 711, bomb 721, fire 731.
struct TBtnPower {
  int tipe = 0;
  int noUrut = 0;
  int jmlItem = 0;
  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's bottom bar; it also draws.
  void update();
  static std::shared_ptr<TBtnPower> Generate(int kind, int place);
};
extern TList<TBtnPower> btnPower_List;
