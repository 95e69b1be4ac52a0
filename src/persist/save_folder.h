// Where the game keeps its saves, and the set-up of that folder and of
// "./setting/" at start-up.
#pragma once
#include <string>

// The per-user save folder; always ends with "/".
extern std::string SAVEPATH;

// The per-user folder of the given kind (0x1a: the application data),
// without a trailing "/"; "" when it cannot be found.
std::string getSpecialFolder(int csidl);
// Builds SAVEPATH and prints "SAVEPATH:" + it.
void initSavePath();
// Creates SAVEPATH and "./setting/" (with parents) when missing, and
// removes the temporary files of saves that were killed half-way.
void setupSaveFolder();
