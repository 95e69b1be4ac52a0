// Level saves and the checkpoints of the side modes.
#pragma once
#include <string>

// Writes the checkpoint of a won level (nightmare, harvest, defense, unlimited).
void saveContinue();
