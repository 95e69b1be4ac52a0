// The new-item reward panel.
#include "battle/panels/new_item.h"

#include "shell/pending.h"

TNewItem newItem;
void TNewItem::update() { PENDING("new-item reward"); }
void ImageKontrolNewItem(AssetAction) { PENDING("new-item pictures"); }
