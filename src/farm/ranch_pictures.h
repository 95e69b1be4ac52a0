// The pens' pictures and sounds: loaded into their asset slots on first
// use, each picture with its handle at its centre, and released together.
#pragma once
#include "farm/ranch_kinds.h"

// A picture under "./images//ranch/", or at a path starting "./" (a single
// one, or a strip of `cells`).
int ranchPicture(const char* file, int cellW = 0, int cellH = 0, int cells = 0);
int ranchPicture(const RanchStrip& strip);
// An animal's strip of a set, hung from the animal's place in its cells.
int ranchAnimalPicture(const RanchPictureSet& set, const RanchStrip& strip);
// The sale dialog's Yes and No: the shop's dialog buttons, one slot for both.
int ranchDialogButtons();
// A sound under "./sounds//sfx/ranch/".
int ranchSound(const char* file);
// Releases every pen picture and sound.
void releaseRanchAssets();

// Where an animal of a slot stands, from the shown background's centre.
float ranchSlotX(const RanchSlotRow& s);
float ranchSlotY(const RanchSlotRow& s);
