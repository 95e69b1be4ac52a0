// Dropping what the player holds.
#include "shell/farmer.h"

#include "shell/cursor.h"
#include "shell/place_marker.h"

// Holds the one item-in-hand state: clicking a bag or button takes its code and shows it at the
// pointer, and clicking the same code again drops it through reset.
TFarmerAnim farmerAnim;

void TFarmerAnim::takeOrPutBack(int code, int slot) {
  // A second click on the code already held puts it back instead of taking it again.
  if (tipeBag == code) {
    reset();
    return;
  }
  tipeBag = code;
  noUrutBag = slot;
  cursorObjek.setCursor(code);
}

void TFarmerAnim::reset() {
  tipeBag = 0;
  noUrutBag = 0;
  idObjDiKlik = 0;
  state = 0;
  noBaris = -1;
  noKolom = -1;
  isAllowTargetBanana = 0;
  isTargetSelected = 0;
  cursorObjek.isDraw = 0;
  cursorObjek.tipe = 0;
  placeMarker.gantiGambar(200);
}
