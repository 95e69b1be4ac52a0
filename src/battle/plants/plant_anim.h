// Crops growing on the battle field.
#pragma once
#include <memory>

#include "battle/control/world.h"
#include "platform/lst.h"

struct TPlantAnim {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int image = 0;
  int tipe = 0;                  // crop code 111-189
  int noBaris = 0, noKolom = 0;
  int noUrut = 0;                // the seed bag's slot
  int state = 3;
  int currFrame = 1, maxFrame = 9;
  int stepTumbuh = 1;
  int currFrameKilau2 = 0, maxFrameKilau2 = 15;   // the ripening sparkle
  int tipeTool = 600;                             // a tool set on the crop (600 none)
  int toolDibutuhkan = 671;                       // the tool it waits for in state 1
  float growCounter = 0;
  int isDraw = 1;
  int hp = 0;                    // boars bite it

  // Drawn by update too.
  void update();
  void draw();
  // 1 waits for a tool, 3 grows on, 4 harvested, 6 withered.
  void changeState(int s);
  void tambahBioCounter();

  // A crop of seed code `seedCode` on (row, column) from bag slot `slot`.
  static std::shared_ptr<TPlantAnim> Generate(int row, int column, int seedCode, int slot,
                                              TWorld& world = battleWorld);
};
extern TList<TPlantAnim> plantAnim_List;
