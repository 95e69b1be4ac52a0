// The new-item reward panel.
#include "battle/panels/new_item.h"

#include "platform/img.h"
#include "shell/asset_table.h"
#include "shell/pending.h"

TNewItem newItem;
void TNewItem::update() { PENDING("new-item reward"); }
void TNewItem::cekMouseEvent(const TMouseTester&) { PENDING("new-item reward click"); }
void TNewItem::panelTampil() { PENDING("new-item panel"); }
void TNewItem::ImageKontrol(int, int, const std::string& mode) {
  // The glow alone, for the games that show it without the reward panel.
  if (mode == "LOAD_CAHAYA") {
    static constexpr AssetRow kGlow{"./images//panel/newitem/newItem_Cahaya.png", "newItem_Cahaya", 381, 381, 60,
                                    IMG_DEFAULT};
    loadAssetRowIfEmpty(kGlow);
    return;
  }
  PENDING("new-item glow");
}
void TNewItem::Generate() { PENDING("new-item reward of the level"); }
void ImageKontrolNewItem(AssetAction) { PENDING("new-item pictures"); }
