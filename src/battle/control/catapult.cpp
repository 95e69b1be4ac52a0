// Catapult defence: the catapults and the barn button.
#include "battle/control/catapult.h"

#include "shell/pending.h"

void ImageKontrolCatapult(AssetAction) { PENDING("catapult pictures"); }
void ImageKontrolBarnButton(AssetAction) { PENDING("barn-button pictures"); }
