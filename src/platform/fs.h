// Files and folders. Paths are the game's own: "/" separated, relative to
// the working folder or absolute.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

enum { FS_READ = 0, FS_READWRITE = 1 };
// FS_OTHER: something that is neither a file nor a folder (a FIFO, a device,
// a socket); reading or writing it could block forever.
enum { FS_NONE = 0, FS_FILE = 1, FS_DIR = 2, FS_OTHER = 3 };
enum { FS_READ_OK = 0, FS_READ_MISSING = 1, FS_READ_UNREADABLE = 2, FS_READ_TOO_BIG = 3 };

// The largest text file the game reads (saves, options, level data): far
// beyond any real one, so a bigger file is broken, never a save to load.
constexpr size_t FS_TEXT_FILE_CAP = 512 * 1024;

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

// An empty file where nothing stands yet. Anything already there (a file,
// a folder, a link, a FIFO) is left untouched and gives false.
bool fsCreateFile(const std::string& path);
bool fsCreateDir(const std::string& path, bool withParents = true);
// Deletes a folder and everything inside it; a symbolic link is removed
// itself, never followed.
bool fsDeleteDir(const std::string& path, bool recursive = true);
bool fsDirExists(const std::string& path);
// FS_NONE, FS_FILE, FS_DIR or FS_OTHER (follows links; a dangling one is FS_NONE).
int fsFileType(const std::string& path);
// Anything at all stands at the path, a dangling link included.
bool fsExists(const std::string& path);
bool fsIsSymlink(const std::string& path);
// The names of the folders right inside `path`, sorted; links are not
// folders here. At most `most` names.
std::vector<std::string> fsFolderNames(const std::string& path, size_t most);
// The system refuses the path as too long (ENAMETOOLONG): nothing can stand
// there, and nothing can be made there.
bool fsPathTooLong(const std::string& path);
// Bytes of a regular file (links followed); 0 for anything else.
size_t fsFileSize(const std::string& path);
bool fsIsReadable(const std::string& path);
// A regular file that may be read and written.
bool fsIsReadWritable(const std::string& path);
// Whole-file helpers; only regular files are read.
bool fsReadAll(const std::string& path, std::string& out);
// FS_READ_OK with the bytes, else why not; a file over maxBytes is not read.
int fsReadFile(const std::string& path, std::string& out, size_t maxBytes);
// Lines with CR dropped; a missing, unreadable or oversized file has none.
std::vector<std::string> fsReadLines(const std::string& path, size_t maxBytes = FS_TEXT_FILE_CAP);
// Text cut into lines as fsReadLines cuts a file's.
std::vector<std::string> fsSplitLines(const std::string& data);

// The one atomic writer: the whole text goes to a temporary file in the
// same folder (".<name>.tmp-XXXXXX"), is flushed to disk and renamed over
// `path`, and the folder is flushed. A missing file is created this way
// too, so a crash leaves the old file or the new one, never a mix and never
// an empty file. Returns false (leaving the old file and no temporary) on
// any failure.
bool fsReplaceFile(const std::string& path, const std::string& content);
// Gives the file a second name beside it, "<path>.damaged-<n>" with the
// first n from 1 that is free, before it is written over: a hard link where
// the file system has them (instant whatever the size), else a copy. A name
// already there is never overwritten and never followed. When one of those
// names already holds this very file, that name is returned and nothing is
// made. "" when nothing could be kept.
std::string fsKeepAside(const std::string& path);
// Removes the temporary files a crashed writer left in a folder and in its
// subfolders down to `depth` levels (links are never followed); the number
// removed.
int fsRemoveWriterTemps(const std::string& folder, int depth = 0);

// Holds an advisory lock (flock) on the folder at `folder` itself, through
// a descriptor of it kept open for the rest of the process: nothing inside
// the folder can take it away. The system lets go of it when the process
// ends, however it ends, so a copy that died never blocks; forked children
// share the hold (it belongs to the open folder, not to the process). Asked
// again for the same path, a hold on the folder that stands there now is
// kept; a new folder there (made again) is held anew. FS_LOCK_TAKEN: held;
// FS_LOCK_HELD: another process holds it; FS_LOCK_FAILED: no lock can be
// held there (no such folder, no folder, not ours to open, a path too long).
enum { FS_LOCK_TAKEN = 0, FS_LOCK_HELD = 1, FS_LOCK_FAILED = 2 };
int fsHoldLock(const std::string& folder);
// The folder standing at the path now is one this process holds.
bool fsHoldsLock(const std::string& folder);

// Test hooks. The next n atomic writes fail part-way, as a full disk would.
void fsInjectWriteFailures(int n);
// The process ends at once, as a kill would, right after the n-th step
// from now that changes the disk (0 disarms). Steps are counted in every
// call that creates, writes, flushes, renames or removes.
void fsInjectKillAfter(long n);
long fsChangeSteps();   // steps counted since the start
constexpr int FS_KILLED_STATUS = 137;   // the exit status of such an end
