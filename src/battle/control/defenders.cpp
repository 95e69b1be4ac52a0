// Defenders and item drops; their behaviour comes with the battle.
#include "battle/control/defenders.h"

#include "shell/pending.h"

TList<TDefender> defender_List;
TList<TItemDrop> itemDrop_List;
void TDefender::update() { PENDING("defenders"); }
void TItemDrop::cekMouseEvent(const TMouseTester&) { PENDING("item drop collection"); }
void TItemDrop::update() { PENDING("item drops"); }
void TDefender::draw() { PENDING("defenders"); }
void TDefender::kena() { PENDING("a defender's hit flash"); }
void TItemDrop::draw() { PENDING("item drops"); }
std::shared_ptr<TItemDrop> TItemDrop::Generate(int, int, int) {
  PENDING("item drops: what lies on the cell");
  return nullptr;
}
void generateDefenders() { PENDING("defenders"); }
