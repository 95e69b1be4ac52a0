// The working progress values of the running mode, and their copies to and
// from the mode's slot in the profile.
#pragma once
#include "persist/profile.h"

extern int isLoadLevel;            // a level save exists and is restored on entry
// The working star grid: a season's levels by row, or a game's grade in
// column 0 of its row.
constexpr int kStarRows = kProfileGames > 5 ? kProfileGames : 5;
constexpr int kStarColumns = 10;
extern int arrIsGetStar[kStarRows][kStarColumns];

void GetIsLoadLevel();
void SetIsLoadLevel();
void getIsLoadLevelFlag();
void getLevelStars();
// Place slots of the garden and the pens, by scene value.
void GetIsLoadGarden(int scene);
void SetIsLoadGarden(int scene);
