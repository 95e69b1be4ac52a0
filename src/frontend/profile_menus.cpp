// The profile menus: list, new player and delete confirmation.
#include "frontend/profile_menus.h"

#include "shell/pending.h"

void generatePanelMenuProfile() { PENDING("profile menus"); }
void loadPanelMenuProfile() { PENDING("profile menus"); }
