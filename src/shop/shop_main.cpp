// The shop's frame and its tab chooser.
#include "shop/shop_main.h"

TBgPanelMenuShop_Main bgPanelMenuShop_Main;

#include "shell/pending.h"

void ImageKontrolMenuShop(AssetAction) { PENDING("shop pictures"); }
