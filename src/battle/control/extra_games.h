// The extra mini-games: jackpot, hammer and treasure chests.
#pragma once
#include "shell/asset_action.h"
#include "battle/control/world.h"
#include "platform/lst.h"
#include <memory>
#include <string>

struct TMouseTester;

void ImageKontrolJackpot(AssetAction mode);
void ImageKontrolHammer(AssetAction mode);
void ImageKontrolTreasureChest(AssetAction mode);

struct TAnimHammerExtra {
  TWorld* world = &battleWorld;
  float x = 0, y = 0;
  int noBaris = 0, noKolom = 0;
  int tipe = 0;       // the held item, 689
  int idTarget = 0;   // the struck boar's id
  void update();
  void draw();
  // A blow sent to (row, column) on the boar at (x, y).
  static std::shared_ptr<TAnimHammerExtra> Generate(int row, int column, int x, int y, int kind, int targetId,
                                                    TWorld& world = battleWorld);
};

// The jackpot machine of extra game 1.
struct TBgPanelJackpot {
  void init(float x, float y);
  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's top part; it also draws.
  void update();
};
extern TBgPanelJackpot bgPanelJackpot;
// A treasure chest of extra game 10.
struct TTreasureChest {
  int noBaris = 0, noKolom = 0;
  int isiPeti = 0;    // content: a weapon bag, a boar or the pot
  int tipeTool = 0;   // the chest tool sent to it, 0 none
  int isDiklik = 0;   // the pointer is on it with the chest tool ready
  void cekMouseEvent(const TMouseTester& probe);
  // The chest tool strikes the chest of (row, column): it opens.
  void cekIsi(int row, int column);
};
extern TList<TTreasureChest> treasureChest_List;
// Tells the asset release checks which weapons the chests still hold.
void hookTreasureChestAssets();
// The treasure chests of extra game 10.
void generateTreasureChests();
extern TList<TAnimHammerExtra> animHammerExtra_List;
