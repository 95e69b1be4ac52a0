// The one door every save file of the game goes through: reading a file's
// lines with "missing", "damaged" and "there but unreadable" told apart,
// and writing a whole file atomically.
#pragma once
#include <string>
#include <vector>

enum class ReadStatus { Ok, Missing, Unreadable, Damaged };
enum class WriteStatus { Saved, Missing, Failed };
// Existing: a save that only replaces a file that is there (the game's
// writers never create one). Create: the file is written whole whether it
// is there or not (a first run, a repair).
enum class SaveMode { Existing, Create };
// What a file holds. Progress: a failed save of it is shown on screen until
// a save of it goes through. Options: the game's options, which may fail
// for good in a game folder the player cannot write while every save of
// progress goes through: told once, as "Options not saved".
enum class SaveKind { Progress, Options };

// Status text of the last read or write, for the developer overlay.
extern std::string fileStatusText;
// Sets it for a read or write of the file the label names ("File Option"):
// the label, ", " and what happened ("berhasil dipanggil", "tidak
// ditemukan", ...).
void noteRead(const std::string& label, ReadStatus st);
void noteWrite(const std::string& label, WriteStatus st);

// Missing means nothing at all stands at the path (a dangling link or a
// FIFO is not missing: creating a file there would follow or block on it).
bool isFileMissing(const std::string& path);

// Reads the file once into exactly `count` lines (lines past the end read
// as ""), `count` being the whole file's line count.
// Ok: the file was read. Damaged: it was read but is empty or shorter than
// `count` lines (a crash, a full disk, an older version), or is too big to
// be a save (then nothing of it is read); reported as "Damaged => " + path.
// Unreadable: it is there but cannot be read (a folder, a FIFO, no
// permission); reported as "Cannot read => " + path. Every such report goes
// to standard error, once a run for each file and fault.
// `lines` is untouched for Missing and Unreadable.
ReadStatus readSaveLines(const std::string& path, int count, std::vector<std::string>& lines);

// The reports of a save read by its own reader (the level saves, the
// garden and the pens): once a run for each file and fault, on standard
// error.
// A damaged file is kept beside itself ("<path>.damaged-<n>", named on
// standard error as "Damaged file kept => ") before anything can write
// over it, so a repair never destroys what the player did.
void reportDamaged(const std::string& path);
void keepDamagedFile(const std::string& path);
void reportUnreadable(const std::string& path);
// Any other fault of a file the game reads, named once a run on standard
// error.
void reportFileFault(const std::string& line);

// A text file of at most FS_TEXT_FILE_CAP bytes read whole for a reader of
// its own: true with its bytes. A missing one is false, unnamed (a link to
// nowhere is named); one there but unreadable (a folder, a FIFO, no
// permission) is false and named; one too big is false with `tooBig` set,
// for the reader to name as its kind of file is named.
bool readTextFile(const std::string& path, std::string& data, bool& tooBig);

// Whether the file may be saved. Failed (reported as "Save failed => " +
// path): it is there but is no regular file that may be read and written,
// its path is one the system refuses as too long, or its folder is missing
// and cannot be made. A missing file's missing folder is made again with
// its parents ("Save folder made again => " + the folder; the player's
// progress is in memory) and the file is written, as is any file of a
// folder made again this run. Any other missing file is written in the
// Create mode only: Missing, named "Save skipped => " + path and why.
// A file of the save folder when another copy of the game took that folder
// (mayWriteSaveFolder) is Failed, unnamed: that is told once of the folder.
WriteStatus checkSaveTarget(const std::string& path, SaveMode mode = SaveMode::Existing,
                            SaveKind kind = SaveKind::Progress);

// Replaces the file with `lines` (each ending in CR LF) through the atomic
// writer, a missing one as checkSaveTarget says. A target that cannot be
// written, or a write that fails part-way (a full disk), leaves the old
// file whole and prints "Save failed => " + path on standard error (a
// failing write every time).
WriteStatus writeSaveLines(const std::string& path, const std::vector<std::string>& lines,
                           SaveMode mode = SaveMode::Existing, SaveKind kind = SaveKind::Progress);
// A save of the options failed this run ("Options not saved => " + path,
// once on standard error): the on-screen word of it is shown once.
bool optionsSaveFailed();

// A save that failed (and has not been saved since, so every later save
// tries it again): its path, "" when every save went through. Shown on
// screen while it stands.
std::string failedSaveShown();
// A save that cannot reach its file (a link or a file where one of its
// folders belongs, the profile's file gone from its folder): not written,
// and said and shown as a failed save is.
void noteSaveLost(const std::string& path);
// A save not made for a reason of the game's own: named once on standard
// error as "Save skipped => " + path and the reason.
void noteSaveSkipped(const std::string& path, const std::string& why);

// Removes what a writer killed mid-save left behind in the game folder and
// the save tree under `saveFolder` (its profile folders and their
// subfolders; links are never followed).
void removeWriterTemps(const std::string& saveFolder);
