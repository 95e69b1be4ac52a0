// Powers: net, bomb and fire.
#pragma once
#include <memory>

#include "platform/lst.h"
#include "shell/asset_slots.h"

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
  int noBaris = 0;
  void update();
  void draw();
};
extern TList<TPowerAnim> powerAnim_List;

// A power button of the top panel: net 711, bomb 721, fire 731.
struct TBtnPower {
  int tipe = 0;
  int noUrut = 0;
  int jmlItem = 0;
  static std::shared_ptr<TBtnPower> Generate(int kind, int place);
};
extern TList<TBtnPower> btnPower_List;
