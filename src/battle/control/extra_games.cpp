// The extra mini-games: jackpot, hammer and treasure chests.
#include "battle/control/extra_games.h"

#include "shell/pending.h"

void ImageKontrolJackpot(AssetAction) { PENDING("jackpot pictures"); }
void ImageKontrolHammer(AssetAction) { PENDING("hammer pictures"); }
void ImageKontrolTreasureChest(AssetAction) { PENDING("treasure-chest pictures"); }

TList<TAnimHammerExtra> animHammerExtra_List;
void TAnimHammerExtra::update() { PENDING("hammer game"); }
void TAnimHammerExtra::draw() { PENDING("hammer game"); }
TBgPanelJackpot bgPanelJackpot;
void TBgPanelJackpot::init(float, float) { PENDING("jackpot machine"); }
void generateTreasureChests() { PENDING("treasure chests"); }
