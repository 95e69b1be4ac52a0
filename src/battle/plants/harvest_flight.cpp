// Harvested fruit flying to its bag, and the hits shown on boars.
#include "battle/plants/harvest_flight.h"

#include "shell/pending.h"

TList<TAnimPanenBuah> animPanenBuah_List;
TList<TEffEnemy> effEnemy_List;
void TAnimPanenBuah::update() { PENDING("harvest flights"); }
void TEffEnemy::draw() { PENDING("hit effects"); }
void TEffEnemy::update() { PENDING("hit effects"); }
void TAnimPanenBuah::draw() { PENDING("harvest flights"); }
void TAnimPanenBuah::drawBag() { PENDING("harvest flights"); }
