// The new-item reward panel.
#include "battle/panels/new_item.h"

#include "platform/img.h"
#include "shell/asset_table.h"
#include "shell/pending.h"

namespace {
constexpr AssetRow kGlowRow{"./images//panel/newitem/newItem_Cahaya.png", "newItem_Cahaya", 120, 120, 60, IMG_FILTERED};
}  // namespace

TNewItem newItem;
void TNewItem::update() { PENDING("new-item reward"); }
void TNewItem::cekMouseEvent(const TMouseTester&) { PENDING("new-item reward click"); }
void TNewItem::panelTampil() { PENDING("new-item panel"); }
void TNewItem::ImageKontrol(int, int, const std::string& mode) {
  PENDING("new-item glow: the reward's own pictures");
  // The glow also marks the item drops' sacks and the chests' pot.
  if (mode == "LOAD_CAHAYA") loadAssetRowIfEmpty(kGlowRow);
}
void TNewItem::Generate() { PENDING("new-item reward of the level"); }
void ImageKontrolNewItem(AssetAction) { PENDING("new-item pictures"); }
