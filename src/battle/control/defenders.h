// Defenders and item drops.
#pragma once
#include <memory>

#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageAnimDefender_1 = assetSlot("animDefender_1");
inline int& imageAnimDefender_timerBG = assetSlot("animDefender_timerBG");
inline int& imageAnimDefender_timerFill = assetSlot("animDefender_timerFill");
inline int& imageItemDropPower_1 = assetSlot("itemDropPower_1");
inline int& imageItemDropPower_2 = assetSlot("itemDropPower_2");
inline int& imageItemDropPower_3 = assetSlot("itemDropPower_3");

struct TDefender {
  int id = 0;
  int noBaris = 0, noKolom = 0;
  float x = 0, y = 0;
  int hp = 0, state = 0;   // boars bite it; state 7 once beaten
  void update();
  void draw();
  // A boar's shot hit it.
  void kena();
};
// One defender for each row whose first cell is open.
void generateDefenders();
extern TList<TDefender> defender_List;

struct TItemDrop {
  int noBaris = 0;
  int playAnim = 0;   // 1 once collected and flying
  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
  // A drop of item `code` lying on (column, row).
  static std::shared_ptr<TItemDrop> Generate(int column, int row, int code);
};
extern TList<TItemDrop> itemDrop_List;
