// Reading and atomic writing of the save files.
#include "persist/save_file.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "persist/save_folder.h"
#include "platform/fs.h"
#include "platform/sys.h"

std::string fileStatusText;

namespace {
// Lines already printed this run: a file that stays broken is named once,
// not at every read or save.
std::set<std::string>& reported() {
  static std::set<std::string> lines;
  return lines;
}

constexpr const char* kCannotRead = "Cannot read => ";
constexpr const char* kDamaged = "Damaged => ";
constexpr const char* kSaveFailed = "Save failed => ";
constexpr const char* kKept = "Damaged file kept => ";
constexpr const char* kNotKept = "Damaged file could not be kept => ";
constexpr const char* kFolderMadeAgain = "Save folder made again => ";
constexpr const char* kSkipped = "Save skipped => ";
constexpr const char* kOptionsNotSaved = "Options not saved => ";

// Saves that failed and have not been saved since, oldest first.
std::vector<std::string>& failingSaves() {
  static std::vector<std::string> paths;
  return paths;
}

void markSaveFailed(const std::string& path) {
  auto& f = failingSaves();
  if (std::find(f.begin(), f.end(), path) == f.end()) f.push_back(path);
}

void markSaved(const std::string& path) {
  auto& f = failingSaves();
  f.erase(std::remove(f.begin(), f.end(), path), f.end());
}

void reportOnce(const std::string& line) {
  if (reported().insert(line).second) sysErrorPrint(line);
}

// The folders of the save tree a save made again this run.
std::set<std::string>& madeAgain() {
  static std::set<std::string> folders;
  return folders;
}

bool g_optionsFailed = false;

void failSave(const std::string& path, SaveKind kind = SaveKind::Progress) {
  if (kind == SaveKind::Options) {
    // Not the player's progress: named once, and never shown as lost progress.
    g_optionsFailed = true;
    reportOnce(kOptionsNotSaved + path);
    return;
  }
  reportOnce(kSaveFailed + path);
  markSaveFailed(path);
}

bool inSaveFolder(const std::string& path) { return !SAVEPATH.empty() && path.rfind(SAVEPATH, 0) == 0; }

// "a/b/c.txt" -> "a/b"; "" for a file of the working folder.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// Whole again: a later fault of the file is news.
void forgetReports(const std::string& path) {
  for (const char* what : {kCannotRead, kDamaged, kSaveFailed}) reported().erase(what + path);
}

int lineCount(const std::string& data) {
  int n = 0;
  for (char c : data) n += c == '\n' ? 1 : 0;
  return n + (!data.empty() && data.back() != '\n' ? 1 : 0);
}
}  // namespace

void reportDamaged(const std::string& path) {
  if (!reported().insert(kDamaged + path).second) return;
  sysErrorPrint(kDamaged + path);
  keepDamagedFile(path);
}

void keepDamagedFile(const std::string& path) {
  // An empty file holds nothing of the player's; another copy's folder is
  // not ours to add to.
  if (fsFileType(path) != FS_FILE || fsFileSize(path) == 0) return;
  if (inSaveFolder(path) && !mayWriteSaveFolder()) return;
  std::string kept = fsKeepAside(path);
  reportOnce(kept.empty() ? kNotKept + path : kKept + kept);
}
void reportFileFault(const std::string& line) { reportOnce(line); }
void reportUnreadable(const std::string& path) { reportOnce(kCannotRead + path); }

bool readTextFile(const std::string& path, std::string& data, bool& tooBig) {
  tooBig = false;
  switch (fsReadFile(path, data, FS_TEXT_FILE_CAP)) {
    case FS_READ_OK: return true;
    case FS_READ_MISSING:
      if (!isFileMissing(path)) reportUnreadable(path);
      return false;
    case FS_READ_TOO_BIG: tooBig = true; return false;
    default: reportUnreadable(path); return false;
  }
}

void noteRead(const std::string& label, ReadStatus st) {
  switch (st) {
    case ReadStatus::Ok: fileStatusText = label + ", berhasil dipanggil"; break;
    case ReadStatus::Missing: fileStatusText = label + ", tidak ditemukan"; break;
    case ReadStatus::Unreadable: fileStatusText = label + ", tidak dapat dibaca"; break;
    case ReadStatus::Damaged: fileStatusText = label + ", rusak"; break;
  }
}

void noteWrite(const std::string& label, WriteStatus st) {
  switch (st) {
    case WriteStatus::Saved: fileStatusText = label + ", berhasil disimpan"; break;
    case WriteStatus::Missing: fileStatusText = label + ", tidak ditemukan"; break;
    case WriteStatus::Failed: fileStatusText = label + ", gagal disimpan"; break;
  }
}

bool isFileMissing(const std::string& path) { return !fsExists(path); }

ReadStatus readSaveLines(const std::string& path, int count, std::vector<std::string>& lines) {
  std::string data;
  int st = fsReadFile(path, data, FS_TEXT_FILE_CAP);
  if (st == FS_READ_MISSING && isFileMissing(path)) return ReadStatus::Missing;
  if (st == FS_READ_MISSING || st == FS_READ_UNREADABLE) {
    reportOnce(kCannotRead + path);
    return ReadStatus::Unreadable;
  }
  lines.assign(count, std::string());
  ReadStatus result = ReadStatus::Ok;
  if (st == FS_READ_TOO_BIG || lineCount(data) < count) {
    reportDamaged(path);
    result = ReadStatus::Damaged;
  }
  if (st == FS_READ_TOO_BIG) return result;
  size_t pos = 0;
  for (int i = 0; i < count && pos < data.size(); ++i) {
    size_t end = data.find('\n', pos);
    if (end == std::string::npos) end = data.size();
    std::string& line = lines[i];
    for (size_t k = pos; k < end; ++k)
      if (data[k] != '\r') line += data[k];
    pos = end + 1;
  }
  return result;
}

WriteStatus checkSaveTarget(const std::string& path, SaveMode mode, SaveKind kind) {
  // Another copy took the save folder: nothing of ours goes into it.
  const bool ofSaveFolder = inSaveFolder(path);
  if (ofSaveFolder && !mayWriteSaveFolder()) return WriteStatus::Failed;
  // Nothing can ever be written at a path the system refuses as too long:
  // a failed save, named and shown as a full disk is.
  if (fsPathTooLong(path)) {
    failSave(path, kind);
    return WriteStatus::Failed;
  }
  if (isFileMissing(path)) {
    // A save whose folder is gone (removed under the game) makes it again
    // with its parents, as at start-up, and writes: the player's progress
    // is in memory. Only a folder that cannot be made fails the save.
    const std::string folder = folderOf(path);
    if (!folder.empty() && !fsDirExists(folder)) {
      std::vector<std::string> missing;
      for (std::string f = folder; !f.empty() && !fsExists(f); f = folderOf(f)) missing.push_back(f);
      // The save folder itself first, and held before anything is made in
      // it: another copy may have made it and taken it meanwhile.
      if (ofSaveFolder && !fsDirExists(SAVEPATH) && fsCreateDir(SAVEPATH, true) && !holdSaveFolderAgain())
        return WriteStatus::Failed;
      if (!fsCreateDir(folder, true)) {
        failSave(path, kind);
        return WriteStatus::Failed;
      }
      reportOnce(kFolderMadeAgain + folder);
      for (const auto& f : missing) madeAgain().insert(f);
      if (ofSaveFolder && !holdSaveFolderAgain()) return WriteStatus::Failed;
      return WriteStatus::Saved;
    }
    // In a folder made again this run, every file of it is written anew.
    if (mode == SaveMode::Create || madeAgain().count(folder) != 0) return WriteStatus::Saved;
    // Saves replace their files and never make one that is not there.
    noteSaveSkipped(path, "its file is missing; a save only replaces the file it finds");
    return WriteStatus::Missing;
  }
  // A regular file we may read and write, as the game's writers always
  // required: a file we may not read, a link to nowhere or a FIFO is never
  // replaced.
  if (fsIsReadWritable(path)) return WriteStatus::Saved;
  failSave(path, kind);
  return WriteStatus::Failed;
}

WriteStatus writeSaveLines(const std::string& path, const std::vector<std::string>& lines, SaveMode mode,
                           SaveKind kind) {
  WriteStatus st = checkSaveTarget(path, mode, kind);
  if (st != WriteStatus::Saved) return st;
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  if (!fsReplaceFile(path, text)) {
    if (kind == SaveKind::Options) {
      failSave(path, kind);
      return WriteStatus::Failed;
    }
    // A write that fails part-way (a full disk) is said every time.
    sysErrorPrint(kSaveFailed + path);
    markSaveFailed(path);
    return WriteStatus::Failed;
  }
  forgetReports(path);
  markSaved(path);
  return WriteStatus::Saved;
}

bool optionsSaveFailed() { return g_optionsFailed; }

std::string failedSaveShown() { return failingSaves().empty() ? std::string() : failingSaves().front(); }

void noteSaveLost(const std::string& path) { failSave(path); }

void noteSaveSkipped(const std::string& path, const std::string& why) {
  reportOnce(kSkipped + path + " (" + why + ")");
}

void removeWriterTemps(const std::string& saveFolder) {
  fsRemoveWriterTemps(".");
  // Profile folders and their level-save subfolders lie two levels down.
  fsRemoveWriterTemps(saveFolder, 2);
}
