// Asset slots readable by file stem: one integer handle per picture or
// sound file, 0 while not loaded ("animSenjata_1_Idle_1", "animMusuh_4_Topi_1").
#pragma once
#include <string>
#include <vector>

// The slot of a stem, created empty on first use. The reference stays valid
// for the whole run.
int& assetSlot(const std::string& stem);
// The handle in a slot, 0 when the slot does not exist or is empty.
int assetSlotValue(const std::string& stem);
// The stem of a path: "./images//enemy/musuh4/animMusuh_4_Topi_1.png" -> "animMusuh_4_Topi_1".
std::string assetStem(const std::string& path);
// Every stem whose slot holds a handle (for leak checks in tests).
std::vector<std::string> loadedAssetSlots();
