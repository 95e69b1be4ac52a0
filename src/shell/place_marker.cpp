// The grid-cell highlight and its two pictures.
#include "shell/place_marker.h"

#include "kinds/weapons.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/asset_slots.h"
#include "shell/cursor.h"
#include "shell/startup_assets.h"

TPlaceMarker placeMarker;

namespace {
constexpr const char* kCrossHair = "animSenjata_24_CrossHair";
// The marker is drawn 20 px right of and 22 px below its cell's corner; the
// square's handle takes that back, so it frames the cell it marks.
constexpr float kMarkerHandleX = 20, kMarkerHandleY = 22;

// The picture of a kind, read afresh: the crosshair belongs to the weapon
// loader and may have been released (or reloaded) since it was chosen.
int pictureOfKind(int kind) {
  if (kind == WEAPON_BANANA_CANNON) {
    if (int cross = assetSlotValue(kCrossHair)) {
      imgSetHandle(cross, -6, -40);
      return cross;
    }
  }
  if (imageGridMarker) imgSetHandle(imageGridMarker, kMarkerHandleX, kMarkerHandleY);
  return imageGridMarker;
}
}  // namespace

void TPlaceMarker::init() {
  placeMarker = TPlaceMarker{};
  placeMarker.image = imageGridMarker;
}

void TPlaceMarker::gantiGambar(int kind) {
  if (kind != 200 && kind != WEAPON_BANANA_CANNON) return;
  tipe = kind;
  image = pictureOfKind(kind);
}

void TPlaceMarker::draw() {
  if (isDraw != 1 || isBolehTanam == 0) return;
  int held = cursorObjek.tipe;
  if (held == 711 || held == 721 || held == 731) return;
  image = pictureOfKind(tipe);
  if (image) gfxDrawImage(image, x + 20, y + 22, 0);
}
