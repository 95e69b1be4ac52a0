// Farm tools: the tool buttons and the watering-can button of the battle's
// top panel, and a tool at work on a field cell.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shell/asset_table.h"
#include "shell/sound_control.h"

struct TMouseTester;

void ImageKontrolWaterCan(AssetAction mode);
void ImageKontrolFarmTools(AssetAction mode);
// Every file the tool buttons and the watering can can ask for.
void forEachFarmToolRow(const std::function<void(const AssetRow&)>& fn);

// A tool button of the top panel.
struct TFarmTool {
  float x = 0, y = 0;   // centre
  int image = 0;
  int currFrame = 0;
  int tipe = 0;     // tool code 611-690
  int noUrut = 0;   // button place 1-7
  int isDiklik = 0;
  int isDraw = 1;
  void hapus();
  void cekMouseEvent(const TMouseTester& probe);
  // Draws the button while shown.
  void update();
  void draw();
  // command "LOAD" or "UNLOAD": the tool's button, cursor, action strip and sound.
  static void ImageKontrol(int code, const std::string& command);
  static std::shared_ptr<TFarmTool> Generate(int code);
};
extern TList<TFarmTool> farmTool_List;

// The watering-can button.
struct TBtnWaterCan {
  float x = 0, y = 0;
  int image = 0;
  int isDiklik = 0;
  int isDraw = 1;
  int tipe = 671;
  void cekMouseEvent(const TMouseTester& probe);
  void draw();
  // command "LOAD", "UNLOAD" or "UPDATE" (the gold can was bought).
  static void ImageKontrol(const std::string& command);
  // A fresh button replaces btnWaterCan.
  static void Generate();
};
extern TBtnWaterCan btnWaterCan;

// A tool at work on a cell: its animation, sound and, at the kind's action
// frame, its blow on the obstacle, crop, weapon or chest there.
struct TAnimFarmTool : SoundingObject {
  TWorld* world = &battleWorld;
  int sfxkanal1 = 0;   // its own sound channel
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, maxFrame = 1;
  int noBaris = 0, noKolom = 0;
  int tipe = 0;    // tool code; 687 the planting pot
  int power = 1;   // hit strength: 3 with a gold tool, 0 the pot
  // The demonstration field's pot flies in to its cell's crop spot.
  float xTujuan = 0, yTujuan = 0;
  int isDraw = 1;
  float angle = 0, vx = 0, vy = 0, speed = 0, jarak = 0;

  TAnimFarmTool();
  ~TAnimFarmTool() override;
  void updateVolumeSFX(int flag) override;
  void stopKanalSFX() override;
  void hapus();
  void update();
  void draw();
  // The demonstration field's replay: the pot hidden back at its start.
  void reset();
  // A tool at work on (row, column).
  static std::shared_ptr<TAnimFarmTool> Generate(int row, int column, int code, TWorld& world = battleWorld);

 private:
  void act();
  void waterCell(int column);
};
extern TList<TAnimFarmTool> animFarmTool_List;
