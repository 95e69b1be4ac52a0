// Files and folders. Paths are the game's own: "/" separated, relative to
// the working folder or absolute.
#pragma once
#include <string>
#include <vector>

enum { FS_READ = 0, FS_READWRITE = 1 };
enum { FS_NONE = 0, FS_FILE = 1, FS_DIR = 2 };

// Opens an existing file: FS_READ, or FS_READWRITE (writing from its start).
// Returns 0 when it cannot be opened.
int fsOpenStream(const std::string& path, int mode = FS_READ);
// Bytes up to LF, CR dropped, one character per byte; "" at the end.
std::string fsReadLine(int stream);
bool fsEof(int stream);
// 8-bit characters followed by CR LF.
void fsWriteLine(int stream, const std::string& line);
// Also releases the handle. False when the lines written could not be saved.
bool fsCloseStream(int stream);

bool fsCreateFile(const std::string& path);   // empty file, replacing one
bool fsCreateDir(const std::string& path, bool withParents = true);
// Deletes a folder and everything inside it; a symbolic link is removed
// itself, never followed.
bool fsDeleteDir(const std::string& path, bool recursive = true);
bool fsDirExists(const std::string& path);
int fsFileType(const std::string& path);      // FS_NONE, FS_FILE or FS_DIR (follows links)
bool fsIsSymlink(const std::string& path);
bool fsIsReadable(const std::string& path);
// Whole-file helpers.
bool fsReadAll(const std::string& path, std::string& out);
std::vector<std::string> fsReadLines(const std::string& path);   // CR dropped

// The one atomic writer: the whole text goes to a temporary file in the
// same folder, is flushed to disk and renamed over `path`. Either the old
// file or the new one survives a crash, never a mix. Returns false (and
// leaves the old file) on any failure.
bool fsReplaceFile(const std::string& path, const std::string& content);
// Test hook: the next n atomic writes fail part-way, as a full disk would.
void fsInjectWriteFailures(int n);
