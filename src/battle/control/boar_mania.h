// Boar mania: the player sends boars against preset weapons.
#pragma once
#include "shell/asset_slots.h"
#include "shell/asset_action.h"
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"

struct TMouseTester;

inline int& imageBoarStartMark = assetSlot("imageBoarStartMark");

// One boar stock button of the top panel.
struct TBtnBoar {
  TWorld* world = &battleWorld;
  int tipe = 0;     // boar kind
  int noUrut = 0;   // place 1-8
  int jmlItem = 0;  // boars left

  // Shows the count left.
  void setCounter(int n);
  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's top part; it also draws.
  void update();
  static std::shared_ptr<TBtnBoar> Generate(int kind, int place, int count, TWorld& world = battleWorld);
  // "None", "Jaring", "Bom", "Api" and the boar setting names; 0 unknown.
  static int getID(const std::string& name);
};
extern TList<TBtnBoar> btnBoar_List;
void ImageKontrolBtnBoar(AssetAction mode);
// The preset banana cannons aim at the boars.
void autoAimBananaCannon();
