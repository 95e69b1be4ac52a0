// The shop's frame and its tab chooser.
#pragma once
#include "shell/asset_action.h"
#include <string>

struct TBgPanelMenuShop_Main {
  int isMuncul = 0;
  int isShopAktif = 0;
};
extern TBgPanelMenuShop_Main bgPanelMenuShop_Main;
void ImageKontrolMenuShop(AssetAction mode);
