// Powers; their behaviour comes with the battle.
#include "battle/control/powers.h"

#include "shell/pending.h"

TList<TPowerAnim> powerAnim_List;
TList<TBtnPower> btnPower_List;

std::shared_ptr<TBtnPower> TBtnPower::Generate(int, int) {
  PENDING("power buttons");
  return nullptr;
}
void TBtnPower::cekMouseEvent(const TMouseTester&) { PENDING("power button click"); }

std::shared_ptr<TPowerAnim> TPowerAnim::Generate(float x, float y, int row, int column, int kind, int root,
                                                 float, TWorld& world) {
  PENDING("power construction: pictures, fall, blast and follow-up bombs");
  auto p = std::make_shared<TPowerAnim>();
  p->world = &world;
  p->x = x;
  p->y = y;
  p->noBaris = row;
  p->noKolom = column;
  p->tipe = kind;
  p->isRoot = root;
  world.powerAnim_List.addLast(p);
  return p;
}
void TBtnPower::update() { PENDING("power buttons"); }
void TPowerAnim::update() { PENDING("powers"); }
void TPowerAnim::draw() { PENDING("powers"); }
