// Where the game keeps its saves, the hold one copy of the game keeps on
// that folder while it runs, and the set-up of the folder and of
// "./setting/" at start-up.
#pragma once
#include <string>

// The per-user save folder; always ends with "/".
extern std::string SAVEPATH;

// The lock file in the save folder.
constexpr const char* SAVE_LOCK_FILE = "running.lock";

// The per-user folder of the given kind (0x1a: the application data),
// without a trailing "/"; "" when it cannot be found.
std::string getSpecialFolder(int csidl);
// Builds SAVEPATH and prints "SAVEPATH:" + it.
void initSavePath();

// Taken before anything of the save folder is read or written: SAVEPATH
// built, the folder made with its parents when it is missing, and the lock
// on its lock file held for the rest of the run. Held: another copy of the
// game runs on this folder (nothing was made or written then). Unlocked: no
// lock can be held there (the folder cannot be made, a path too long);
// the game plays on without it.
enum class SaveFolderHold { Taken, Held, Unlocked };
SaveFolderHold holdSaveFolder();
// After a save made the save folder again: its lock file went with it, so
// a new one is held (and a copy that took the folder meanwhile is named).
void holdSaveFolderAgain();

// Creates SAVEPATH and "./setting/" (with parents) when missing, and
// removes the temporary files of saves that were killed half-way.
void setupSaveFolder();
