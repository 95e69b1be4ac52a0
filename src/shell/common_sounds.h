// Sounds shared by every scene: buttons, picking up and putting down.
#pragma once
#include "shell/asset_slots.h"

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& soundRollover1 = assetSlot("menubutton_rollover1");
inline int& soundRollover2 = assetSlot("menubutton_rollover2");
inline int& soundButton1 = assetSlot("button1");
inline int& soundSelect = assetSlot("select");
inline int& soundTake = assetSlot("take");
inline int& soundPut = assetSlot("put");
inline int& soundDrop = assetSlot("drop");
inline int& soundTakeFruit = assetSlot("takeFruit");
inline int& soundFlystone = assetSlot("flystone");
inline int& soundPopup_tutorial = assetSlot("popup_tutorial");
inline int& soundDotReady = assetSlot("dotReady");
inline int& soundGo = assetSlot("go");
inline int& soundPlantDie = assetSlot("plantDie");
inline int& soundTrapPig = assetSlot("trapPig");
inline int& soundTarget1 = assetSlot("target1");
inline int& soundTargetComplete = assetSlot("targetComplete");
