// The battle HUD: top panel and bottom bar.
#include "battle/control/hud.h"

#include "shell/pending.h"

void drawPanelUtama(const std::string&) { PENDING("battle HUD"); }
void generatePanelUtama() { PENDING("battle HUD"); }
