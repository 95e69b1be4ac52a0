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

WriteStatus writeSaveLines(const std::string& path, const std::vector<std::string>& lines) {
  if (isFileMissing(path)) return WriteStatus::Missing;
  // The file must open for reading and writing, as the game's writers
  // always did: a file we may not read is never overwritten.
  int s = fsOpenStream(path, FS_READWRITE);
  if (s != 0) fsCloseStream(s);
  bool ok = s != 0;
  if (ok) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    ok = fsReplaceFile(path, text);
  }
  if (!ok) {
    sysDebugPrint("Save failed => " + path);
    return WriteStatus::Failed;
  }
  return WriteStatus::Saved;
}
