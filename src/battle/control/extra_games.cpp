// The extra mini-games: jackpot, hammer and treasure chests.
#include "battle/control/extra_games.h"

#include "shell/pending.h"

void ImageKontrolJackpot(const std::string&) { PENDING("jackpot pictures"); }
void ImageKontrolHammer(const std::string&) { PENDING("hammer pictures"); }
void ImageKontrolTreasureChest(const std::string&) { PENDING("treasure-chest pictures"); }

TList<TAnimHammerExtra> animHammerExtra_List;
void TAnimHammerExtra::update() { PENDING("hammer game"); }
