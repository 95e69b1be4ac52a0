// The weapon-choice panel before the fight.
#include "battle/panels/weapon_choice.h"

#include "shell/pending.h"

void updatePanelPilihSenjata() { PENDING("weapon-choice panel"); }
void generatePanelPilihSenjata() { PENDING("weapon-choice panel"); }
void closePanelPilihSenjata() { PENDING("weapon-choice panel"); }
