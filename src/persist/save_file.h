// The one door every save file of the game goes through: reading a file's
// lines with "missing" told apart from "there but unreadable", and writing
// a whole file atomically.
#pragma once
#include <string>
#include <vector>

enum class ReadStatus { Ok, Missing, Unreadable };
enum class WriteStatus { Saved, Missing, Failed };

// Status text of the last read or write, for the developer overlay.
extern std::string fileStatusText;

// Missing means nothing at all stands at the path (a dangling link is not
// missing: creating a file there would follow it).
bool isFileMissing(const std::string& path);

// Reads exactly `count` lines (lines past the end read as ""). Ok only when
// the file opens; `lines` is untouched otherwise.
ReadStatus readSaveLines(const std::string& path, int count, std::vector<std::string>& lines);

// Whether the file may be saved: Missing (nothing is to be written), Failed
// when it is there but cannot be opened for reading and writing (printed as
// "Save failed => " + path), else Saved.
WriteStatus checkSaveTarget(const std::string& path);

// Replaces the file with `lines` (each ending in CR LF). A missing file is
// not created and nothing is written. A file that cannot be opened for
// reading and writing, or a write that fails part-way, leaves the old file
// whole and prints "Save failed => " + path.
WriteStatus writeSaveLines(const std::string& path, const std::vector<std::string>& lines);
