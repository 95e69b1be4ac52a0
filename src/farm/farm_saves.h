// The garden's and the pens' own save files (name + "_garden.lev",
// "_sheepfold.lev", "_cowhouse.lev", "_henhouse.lev" in the profile folder).
//
// Each file is written whole through the level saves' section stream and
// the one atomic writer; a file that is missing is not created (its line
// says the save was skipped), unless its folder was removed under the game,
// which the save makes again. Readers
// first read and bound every record into plain values, then apply them: a
// damaged file restores only what holds up (a record of another kind, off
// the place's free cells or slots, or short of fields is skipped; a value
// outside its set takes the set-up value), says "Damaged => " and its path
// on standard error, and never touches money, stocks or any other file. A
// file that is there but cannot be read says "Cannot read => " instead.
#pragma once
#include <string>
#include <vector>

#include "persist/level_save.h"

// The save file of a place scene ("" for another scene or no profile).
std::string farmSavePath(int scene);

// mode 1: the game is left for the main menu; 2: the place stays.
void saveGarden(int mode);
void saveRanch(int mode);

// The current place's file contents, and their readers (nothing is read
// when the file cannot be opened).
std::vector<std::string> writeGardenState();
std::vector<std::string> writeRanchState();
void loadGardenState();
void loadRanchState();
// The readers on lines already read; false when something did not hold up.
bool applyGardenLines(const std::vector<std::string>& lines);
bool applyRanchLines(const std::vector<std::string>& lines);

// Section routines.
void saveGardenPlants(SectionWriter& out);
void saveGardenDwarf(SectionWriter& out);
void saveRanchAnimals(SectionWriter& out);
void saveRanchFodder(SectionWriter& out);
void saveRanchProducts(SectionWriter& out);

// A date text as the game writes it ("14 Dec 2026").
bool isDateText(const std::string& text);
