// Field obstacles (grass, snow, stone, wood): they block a cell, are cleared
// with the matching farm tool for points and in some levels grow back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/control/disturbers.h"
#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shell/asset_table.h"

struct ObstacleKindInfo {
  int code;
  std::string_view name;   // "./setting/rintangan/" + name + ".txt"
};
inline constexpr ObstacleKindInfo kObstacleKinds[] = {
    {811, "Rumput"}, {821, "Salju"}, {831, "Batu"}, {841, "Kayu"},
};

struct TObstacleTanam {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;     // the picture's bottom centre
  int image = 0;
  int currFrame = 0;      // growth stage 0-2: the further hits it takes
  int maxFrame = 3;
  int noBaris = 0, noKolom = 0, tipe = 0;
  int poin = 0;           // paid when cleared
  int tipeTool = 600;     // the tool offered or sent to it (600 none)
  float delayTumbuhCounter = 0, delayTumbuhTime = 0;   // regrowth, in battle frames
  int isDraw = 1;         // 1 shown and on its cell, 0 hidden waiting to grow back
  int isDiklik = 0;
  int isDitebang = 0;     // a tool is at work on it
  // The score picture rising from a cleared obstacle.
  float xNilai = 0, yNilai = 0, yNilaiTujuan = 0, yNilai_Awal = 0;
  int imageNilai = 0;
  float fadeNilai = 1, fadeNilai_Awal = 1, currSkalaNilai = 1, currSkalaNilai_Awal = 1;
  int currFrameNilai = 0;   // 0 for 25 points, 1 for 50, 2 for 75, 3 for 100
  int isDrawNilai = 0;
  float xNilaiTujuan = 0;   // demonstration field only

  void hapus();
  // The demonstration field's replay: shown again, its frame kept.
  void reset();
  // Once a battle frame; it also draws.
  void update();
  void draw();
  // A hit of the given strength (3: a gold tool, which always clears).
  void setFrame(int strength);
  void tumbuh();
  void getNilai();

  static int getID(const std::string& name);
  static std::string getName(int code);
  // command "LOAD", "UNLOAD" or "UPDATE" (the gold tool was bought).
  static void ImageKontrol(int code, const std::string& command);
  // An obstacle on (row, column) with `frames` stages and a regrow delay in seconds.
  static std::shared_ptr<TObstacleTanam> Generate(int row, int column, int code, int frames,
                                                  float delaySeconds, TWorld& world = battleWorld);
  // The points of the kind's setting file; 0 when it cannot be read.
  static int loadFileSetting(const std::string& name);
};
extern TList<TObstacleTanam> obstacleTanam_List;

// Every file the obstacle loader can ask for.
void forEachObstacleRow(const std::function<void(const AssetRow&)>& fn);
// Every obstacle kind's assets at once (UNLOAD when the scene goes).
void ImageKontrolObstacles(AssetAction mode);
// A gold tool bought (element of arrGoldTool): the obstacles it clears take
// its tool pictures ("UPDATE").
void refreshObstacleTools(int goldElement);
// The hidden obstacles a level starts with (season 5, nightmare and harvest
// card 5, catapult defence, special game 3).
void generateHiddenObstacles();
// Special game 3: a hidden grass obstacle on the cell of a crop that went.
void regrowGrassObstacle(int row, int column);
