// Boar mania: the player sends boars against preset weapons.
#include "battle/control/boar_mania.h"

#include "battle/boars/enemy_kinds.h"
#include "shell/pending.h"

TList<TBtnBoar> btnBoar_List;

std::shared_ptr<TBtnBoar> TBtnBoar::Generate(int kind, int place, int count, TWorld& world) {
  PENDING("boar stock button: pictures, place and count");
  auto b = std::make_shared<TBtnBoar>();
  b->world = &world;
  b->tipe = kind;
  b->noUrut = place;
  b->jmlItem = count;
  world.btnBoar_List.addLast(b);
  return b;
}

void TBtnBoar::setCounter(int) { PENDING("boar button count digits"); }
void TBtnBoar::cekMouseEvent(const TMouseTester&) { PENDING("boar button click"); }
void TBtnBoar::update() { PENDING("boar stock button"); }

int TBtnBoar::getID(const std::string& name) {
  if (name == "None") return 0;
  if (name == "Jaring") return 711;
  if (name == "Bom") return 721;
  if (name == "Api") return 731;
  for (const auto& k : kEnemyKinds)
    if (k.settingName == name) return k.code;
  return 0;
}
void ImageKontrolBtnBoar(AssetAction) { PENDING("boar-button pictures"); }
void autoAimBananaCannon() { PENDING("banana cannon aim"); }
