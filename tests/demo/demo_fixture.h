// The demonstration scenes as the reward's panel opens them.
#pragma once
#include "battle/panels/new_item.h"
#include "demo/new_item_demo.h"

namespace ff {
// The scene of `code` built and its panel shown; updateNewItemDemo plays it.
inline void openDemoScene(int code) {
  newItem.tipe = code;
  newItem.isDraw = 1;
  generateNewItemDemo(code);
  bgPanelNewItem.isMuncul = 1;
}
}  // namespace ff
