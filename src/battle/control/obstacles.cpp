// Field obstacles (grass, snow, stone, wood) and the season-5 disturbers.
#include "battle/control/obstacles.h"

#include "shell/pending.h"

TList<TObstacleTanam> obstacleTanam_List;

std::shared_ptr<TObstacleTanam> TObstacleTanam::Generate(int, int, int, int, float) {
  PENDING("obstacle construction");
  return nullptr;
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
