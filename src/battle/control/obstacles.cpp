// Field obstacles (grass, snow, stone, wood) and the season-5 disturbers.
#include "battle/control/obstacles.h"

#include "shell/pending.h"

TList<TObstacleTanam> obstacleTanam_List;

std::shared_ptr<TObstacleTanam> TObstacleTanam::Generate(int row, int column, int code, int frames,
                                                         float delaySeconds, TWorld& world) {
  PENDING("obstacle construction: pictures, place and points");
  auto o = std::make_shared<TObstacleTanam>();
  o->world = &world;
  o->noBaris = row;
  o->noKolom = column;
  o->tipe = code;
  o->currFrame = frames - 1;
  o->delayTumbuhTime = delaySeconds * 30.0f;
  world.obstacleTanam_List.addLast(o);
  if (world.cell(row, column) == 0) world.setCell(row, column, code);
  return o;
}

int TObstacleTanam::getID(const std::string& name) {
  for (const auto& k : kObstacleKinds)
    if (k.name == name) return k.code;
  return 0;
}

std::string TObstacleTanam::getName(int code) {
  for (const auto& k : kObstacleKinds)
    if (k.code == code) return std::string(k.name);
  return "";
}
void ImageKontrolObstacles(AssetAction) { PENDING("obstacle pictures"); }
void ImageKontrolDisturber(AssetAction) { PENDING("disturber pictures"); }
void TObstacleTanam::update() { PENDING("obstacles"); }
void TObstacleTanam::draw() { PENDING("obstacles"); }
void generateHiddenObstacles() { PENDING("hidden obstacles"); }
void regrowGrassObstacle(int, int) { PENDING("grass growing back where a crop stood"); }
void generateDisturbers() { PENDING("disturbers"); }
