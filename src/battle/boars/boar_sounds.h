// The sounds every boar kind shares.
#pragma once
#include "shell/asset_slots.h"

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& soundSirene1 = assetSlot("sirene1");
inline int& soundSireneWave = assetSlot("sireneWave");
inline int& soundPigsnif1 = assetSlot("pigsnif1");
inline int& soundPigsnif2 = assetSlot("pigsnif2");
inline int& soundPigAttackPlant = assetSlot("pigAttackPlant");
inline int& soundPigDie = assetSlot("pigDie");
inline int& soundPigfalling = assetSlot("pigfalling");
inline int& soundPigBurning = assetSlot("pigBurning");
inline int& soundBeatPig = assetSlot("beatPig");
