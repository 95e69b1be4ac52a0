// The garden's crops: their rows are kinds (kinds/garden_crops.h); their
// growth, tools and day are the garden's own (garden_crops.cpp).
#pragma once
#include "kinds/garden_crops.h"

// Fills in the garden's side of the field's tools and flights
// (battle/control/garden_side.h); the app calls it at start-up.
void installGardenSide();
