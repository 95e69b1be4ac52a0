// The profile menus: list, new player and delete confirmation.
#pragma once
#include <string>

void generatePanelMenuProfile();
// The panels take the profile list.
void loadPanelMenuProfile();

#include "shell/asset_slots.h"

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuProfilPanel = assetSlot("menuProfilPanel");
inline int& imageMenuProfilSelectionMark = assetSlot("menuProfilSelectionMark");
inline int& imageMenuProfil_Btn = assetSlot("menuProfil_Btn");
inline int& imageMenuProfil_NewPlayer_Panel = assetSlot("menuProfil_NewPlayer_Panel");
