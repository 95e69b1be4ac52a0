// Crops growing on the battle field.
#include "battle/plants/plant_anim.h"

#include "shell/pending.h"

TList<TPlantAnim> plantAnim_List;
void TPlantAnim::update() { PENDING("crops"); }
