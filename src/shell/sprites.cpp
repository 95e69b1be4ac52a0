// Creating the shared sprite objects in the start-up order.
#include "shell/sprites.h"

TWaveIndi_AlienIcon waveIndi_AlienIcon;

void createSharedSprites() {
  TPlaceMarker::init();
  mouseTester = TMouseTester{};
  btnMenu = TBtnMenu{};
  farmerAnim = TFarmerAnim{};
  TCursorObjek::Generate(0, 0);
  ballonTextPlant_List.clear();
  targetTanamDone_List.clear();
  waveIndi_AlienIcon = TWaveIndi_AlienIcon{};
}
