// The new-item reward panel.
#include "battle/panels/new_item.h"

#include "shell/pending.h"

TNewItem newItem;
void TNewItem::update() { PENDING("new-item reward"); }
void TNewItem::cekMouseEvent(const TMouseTester&) { PENDING("new-item reward click"); }
void TNewItem::panelTampil() { PENDING("new-item panel"); }
void TNewItem::ImageKontrol(int, int, const std::string&) { PENDING("new-item glow"); }
void TNewItem::Generate() { PENDING("new-item reward of the level"); }
void ImageKontrolNewItem(AssetAction) { PENDING("new-item pictures"); }
