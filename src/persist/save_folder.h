// Where the game keeps its saves, the hold one copy of the game keeps on
// that folder while it runs, and the set-up of the folder and of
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

// Taken before anything of the save folder is read or written: SAVEPATH
// built, the folder made with its parents when it is missing, and the lock
// on the folder itself held for the rest of the run. Held: another copy of
// the game runs on this folder (nothing was made or written then).
// Unlocked: no lock can be held there (the folder cannot be made or opened);
// the game plays on without it, and says so on screen.
enum class SaveFolderHold { Taken, Held, Unlocked };
SaveFolderHold holdSaveFolder();
// Asked before anything is written into the save folder: the folder that
// stands there now is held (one made again while the game ran is held
// anew). False once another copy of the game took it while it was gone:
// this copy then writes nothing more there, said once on standard error and
// on screen for the rest of the run. A folder that is missing is true: the
// save makes it again and holds it with holdSaveFolderAgain.
bool mayWriteSaveFolder();
// After a save made the save folder again: the new folder is held. False
// (and nothing more is written) when another copy holds it already.
bool holdSaveFolderAgain();
// For the notice on screen: the save folder is held, no lock could be held
// on it, or another copy took it.
enum class SaveFolderState { Held, Unlocked, TakenByAnother };
SaveFolderState saveFolderState();

// Creates SAVEPATH and "./setting/" (with parents) when missing, and
// removes the temporary files of saves that were killed half-way.
void setupSaveFolder();
