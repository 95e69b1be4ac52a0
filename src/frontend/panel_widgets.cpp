// What the menu panels' widgets share.
#include "frontend/panel_widgets.h"

#include "frontend/loading_screen.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/overlays.h"

int centredPicture(std::string_view slot) {
  // A slot outside the loading list is only read, never loaded; a slot still empty yields 0 with
  // no handle set.
  if (const AssetRow* row = loadingListRow(slot)) loadAssetRowIfEmpty(*row);
  int image = assetSlotValue(std::string(slot));
  if (image) imgMidHandle(image);
  return image;
}

void drawToolTipBox(const std::string& text, float px, float py) {
  if (text.empty()) return;
  // Scale is reset first so a scale left by earlier drawing cannot stretch the plate; its width
  // leaves 6 px beyond the text.
  gfxSetScale(1.0f, 1.0f);
  drawTooltip(text, px, py, static_cast<float>(gfxTextWidth(text) + 6), static_cast<float>(gfxTextHeight(text)));
}

void TPanelNavButton::draw() {
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}

void TPanelNavButton::place(int picture, float px, float py) {
  image = picture;
  if (image) imgMidHandle(image);
  x = px;
  y = py;
  // A re-placed button starts on its up cell.
  currFrame = upFrame;
}
