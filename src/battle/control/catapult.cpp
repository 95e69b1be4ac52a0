// Catapult defence: the catapults and the barn button.
#include "battle/control/catapult.h"

#include "shell/pending.h"

void ImageKontrolCatapult(const std::string&) { PENDING("catapult pictures"); }
void ImageKontrolBarnButton(const std::string&) { PENDING("barn-button pictures"); }
