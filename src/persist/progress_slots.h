// The working progress values of the running mode, and their copies to and
// from the mode's slot in the profile.
#pragma once

extern int isLoadLevel;            // a level save exists and is restored on entry
extern int arrIsGetStar[10][10];   // the working star grid

void GetIsLoadLevel();
void SetIsLoadLevel();
void getIsLoadLevelFlag();
void getLevelStars();
// Place slots of the garden and the pens, by scene value.
void GetIsLoadGarden(int scene);
void SetIsLoadGarden(int scene);
