// Field obstacles (grass, snow, stone, wood) and the season-5 disturbers.
#pragma once
#include "shell/asset_action.h"
#include <memory>
#include <string>
#include <string_view>

#include "battle/control/world.h"
#include "platform/lst.h"

struct ObstacleKindInfo {
  int code;
  std::string_view name;   // "./setting/rintangan/" + name + ".txt"
};
inline constexpr ObstacleKindInfo kObstacleKinds[] = {
    {811, "Rumput"}, {821, "Salju"}, {831, "Batu"}, {841, "Kayu"},
};

struct TObstacleTanam {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int noBaris = 0, noKolom = 0, tipe = 0;
  int currFrame = 0;
  int tipeTool = 600;     // the tool offered or sent to it (600 none)
  float delayTumbuhTime = 0;
  int isDraw = 1;
  int isDitebang = 0;     // a tool is at work on it

  void update();
  void draw();
  // An obstacle on (row, column) with `frames` stages and a regrow delay in seconds.
  static std::shared_ptr<TObstacleTanam> Generate(int row, int column, int code, int frames,
                                                  float delaySeconds, TWorld& world = battleWorld);
  static int getID(const std::string& name);
  static std::string getName(int code);
};
extern TList<TObstacleTanam> obstacleTanam_List;
void ImageKontrolObstacles(AssetAction mode);
void ImageKontrolDisturber(AssetAction mode);
// The hidden obstacles a level starts with (season 5, catapult defence).
void generateHiddenObstacles();
// A hidden grass obstacle on (row, column) that grows back.
void regrowGrassObstacle(int row, int column);
// The season-5 disturbers of the level.
void generateDisturbers();
