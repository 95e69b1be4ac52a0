// Reading and atomic writing of the save files.
#include "persist/save_file.h"

#include "platform/fs.h"
#include "platform/sys.h"

std::string fileStatusText;

bool isFileMissing(const std::string& path) {
  return fsFileType(path) == FS_NONE && !fsIsSymlink(path);
}

ReadStatus readSaveLines(const std::string& path, int count, std::vector<std::string>& lines) {
  int s = fsOpenStream(path, FS_READ);
  if (s == 0) return isFileMissing(path) ? ReadStatus::Missing : ReadStatus::Unreadable;
  lines.clear();
  for (int i = 0; i < count; ++i) lines.push_back(fsReadLine(s));
  fsCloseStream(s);
  return ReadStatus::Ok;
}

namespace {
WriteStatus reportFailed(const std::string& path) {
  sysDebugPrint("Save failed => " + path);
  return WriteStatus::Failed;
}
}  // namespace

WriteStatus checkSaveTarget(const std::string& path) {
  if (isFileMissing(path)) return WriteStatus::Missing;
  // The file must open for reading and writing, as the game's writers
  // always did: a file we may not read is never overwritten.
  int s = fsOpenStream(path, FS_READWRITE);
  if (s == 0) return reportFailed(path);
  fsCloseStream(s);
  return WriteStatus::Saved;
}

WriteStatus writeSaveLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteStatus st = checkSaveTarget(path);
  if (st != WriteStatus::Saved) return st;
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  if (!fsReplaceFile(path, text)) return reportFailed(path);
  return WriteStatus::Saved;
}
