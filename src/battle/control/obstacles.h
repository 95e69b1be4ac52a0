// Field obstacles (grass, snow, stone, wood) and the season-5 disturbers.
#pragma once
#include "shell/asset_action.h"
#include <memory>
#include <string>
#include <string_view>

#include "platform/lst.h"

struct ObstacleKindInfo {
  int code;
  std::string_view name;   // "./setting/rintangan/" + name + ".txt"
};
inline constexpr ObstacleKindInfo kObstacleKinds[] = {
    {811, "Rumput"}, {821, "Salju"}, {831, "Batu"}, {841, "Kayu"},
};

struct TObstacleTanam {
  int noBaris = 0, noKolom = 0, tipe = 0;

  // An obstacle on (row, column) with `frames` stages and a regrow delay in seconds.
  static std::shared_ptr<TObstacleTanam> Generate(int row, int column, int code, int frames,
                                                  float delaySeconds);
  static int getID(const std::string& name);
  static std::string getName(int code);
};
extern TList<TObstacleTanam> obstacleTanam_List;
void ImageKontrolObstacles(AssetAction mode);
void ImageKontrolDisturber(AssetAction mode);
