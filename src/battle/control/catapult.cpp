// Catapult defence: the catapults and the barn buttons.
#include "battle/control/catapult.h"

#include "shell/pending.h"

TList<TBtnLumbung> btnLumbung_List;
TList<TAnimPanenObs> animPanenObs_List;

std::shared_ptr<TBtnLumbung> TBtnLumbung::Generate(int kind, int place, TWorld& world) {
  PENDING("barn button: picture, place and count");
  auto b = std::make_shared<TBtnLumbung>();
  b->world = &world;
  b->tipe = kind;
  b->noUrut = place;
  world.btnLumbung_List.addLast(b);
  return b;
}

TList<TCatapult> catapult_List;

void TBtnLumbung::cekMouseEvent(const TMouseTester&) { PENDING("barn button click"); }
void TCatapult::isiPeluru(int) { PENDING("catapult loading"); }
void TCatapult::kena() { PENDING("a catapult's hit flash"); }
void TBtnLumbung::update() { PENDING("barn button"); }
std::shared_ptr<TAnimPanenObs> TAnimPanenObs::Generate(float x, float y, int kind) {
  PENDING("debris flight: pictures and its way to the barn");
  auto d = std::make_shared<TAnimPanenObs>();
  d->xBuah = x;
  d->yBuah = y;
  d->tipeBuah = kind;
  animPanenObs_List.addLast(d);
  return d;
}
void TAnimPanenObs::drawBag() { PENDING("debris flights"); }

void generateCatapults() { PENDING("catapults"); }
void ImageKontrolCatapult(AssetAction) { PENDING("catapult pictures"); }
void ImageKontrolBarnButton(AssetAction) { PENDING("barn-button pictures"); }
