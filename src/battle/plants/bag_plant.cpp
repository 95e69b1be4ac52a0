// Seed bags of the battle HUD.
#include "battle/plants/bag_plant.h"

#include "battle/plants/plant_kinds.h"
#include "shell/pending.h"

TList<TBagPlant> bagPlant_List;

std::shared_ptr<TBagPlant> TBagPlant::Generate(int code, int slot, TWorld& world) {
  PENDING("seed bag construction: pictures, place and loading");
  auto b = std::make_shared<TBagPlant>();
  b->world = &world;
  b->tipe = code;
  b->noUrut = slot;
  world.bagPlant_List.addLast(b);
  return b;
}

void TBagPlant::cekMouseEvent(const TMouseTester&) { PENDING("seed bag click"); }
void TBagPlant::update() { PENDING("seed bag frame"); }

int TBagPlant::getID(const std::string& name) { return plantBagOfName(name); }
int TBagPlant::getID2(const std::string& name) { return plantBagOfBracketedName(name); }

std::string TBagPlant::getName(int code) {
  for (const auto& k : kPlantKinds)
    if (k.bagCode == code) return std::string(k.name);
  return "";
}
