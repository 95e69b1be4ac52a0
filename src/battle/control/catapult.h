// Catapult defence: the catapults and the barn buttons.
#pragma once
#include <memory>
#include <string>

#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_action.h"

struct TMouseTester;

void ImageKontrolCatapult(AssetAction mode);
void ImageKontrolBarnButton(AssetAction mode);

// One barn button of the top panel: the ammunition of one obstacle kind.
struct TBtnLumbung {
  TWorld* world = &battleWorld;
  int tipe = 0;       // obstacle kind 811-841
  int noUrut = 0;     // place 1-4
  int currFrame = 0;
  int jmlItem = 0;
  int isDraw = 1;
  int isDipakai = 1;  // usable on this card

  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's top part; it also draws.
  void update();

  static std::shared_ptr<TBtnLumbung> Generate(int kind, int place, TWorld& world = battleWorld);
};
extern TList<TBtnLumbung> btnLumbung_List;

// A catapult of column 3.
struct TCatapult {
  int noBaris = 0, noKolom = 3;
  float x = 0;
  int hp = 0, state = 0;   // boars strike it; state 7 once broken
  int isFrozenSnow = 0;    // a snowball froze it
  float delayFrozenTimeSnow = 12, delayFrozenCounterSnow = 0;
  // A boar's shot hit it.
  void kena();
  // Loads ammunition of an obstacle kind into its first free slot.
  void isiPeluru(int kind);
};
extern TList<TCatapult> catapult_List;
// Debris flying from a cleared obstacle to its barn button.
struct TAnimPanenObs {
  float xBuah = 0, yBuah = 0;
  int tipeBuah = 0;   // the obstacle kind
  // A flight from (x, y) to the barn of the kind.
  static std::shared_ptr<TAnimPanenObs> Generate(float x, float y, int kind);
  // The glow at the barn button, drawn by the HUD over the top panel.
  void drawBag();
};
extern TList<TAnimPanenObs> animPanenObs_List;

// The six catapults of column 3.
void generateCatapults();
