// The game numbers of the codes, for the readers that know only the codes.
#include "shell/game_ids.h"
#include "shell/game_rules.h"

int extraGameNumber(int code) { return gamerules::gameNumber(MODE_EXTRAGAMES, code); }
int specialGameNumber(int code) { return gamerules::gameNumber(MODE_SPECIALGAMES, code); }
