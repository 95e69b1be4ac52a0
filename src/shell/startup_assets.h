// The pictures start-up loads, kept in globals for the whole run (or until
// the level control releases them). The falling armour pieces live in the
// asset slots of their file stems instead ("animMusuh_4_Topi_1", shell/asset_slots.h).
#pragma once
#include <functional>

#include "shell/asset_slots.h"
#include "shell/asset_table.h"

// Each lives in the asset slot of its own name.
inline int& imageWhiteBG = assetSlot("imageWhiteBG");
inline int& imageMakerLogo = assetSlot("imageMakerLogo");
inline int& imagePublisherLogo = assetSlot("imagePublisherLogo");
inline int& imagePublisherLogoLeft = assetSlot("imagePublisherLogoLeft");
inline int& imagePublisherLogoRight = assetSlot("imagePublisherLogoRight");
inline int& imageMouseProbe = assetSlot("imageMouseProbe");
inline int& imageBGDefault = assetSlot("imageBGDefault");
inline int& imageBGLeft = assetSlot("imageBGLeft");
inline int& imagePanelBottom = assetSlot("imagePanelBottom");
inline int& topPanelImage = assetSlot("topPanelImage");
inline int& imageGridMarker = assetSlot("imageGridMarker");
// Loaded by the level control: the field's right part.
inline int& imageBGRight = assetSlot("imageBGRight");
// The field's middle now shown: one of the loaded pictures' handles.
extern int imageBGCurrent;

// Loads them all, in the order start-up gives.
void loadStartupPictures();
// Every row of the start-up list, in its order.
void forEachStartupPicture(const std::function<void(const AssetRow&)>& fn);
