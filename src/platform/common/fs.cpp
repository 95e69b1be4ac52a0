// Files and folders on the POSIX file system, with the one atomic writer.
#include "platform/fs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/rt.h"

namespace stdfs = std::filesystem;

namespace {
struct Stream {
  std::string path;
  int mode = FS_READ;
  std::string data;   // the whole file, read at open
  size_t pos = 0;
  std::string out;    // lines written, replacing the file at close
  bool wrote = false;
};
int g_injectedFailures = 0;
long g_steps = 0;
long g_killAt = 0;   // 0: no kill armed

// One step that changes the disk has been taken.
void changed() {
  ++g_steps;
  if (g_killAt > 0 && g_steps >= g_killAt) ::_exit(FS_KILLED_STATUS);
}

bool writeAllFd(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// ".<name>.tmp-" and the letters and digits mkstemp puts after it.
bool isWriterTemp(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return false;
  size_t at = name.rfind(".tmp-");
  if (at == std::string::npos || at < 2 || at + 5 >= name.size()) return false;
  for (size_t i = at + 5; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}
}  // namespace

int fsReadFile(const std::string& path, std::string& out, size_t maxBytes) {
  // Non-blocking, so that opening a FIFO named like a save returns at once;
  // only regular files are read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Nothing can stand at a path the system refuses as too long.
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? FS_READ_MISSING : FS_READ_UNREADABLE;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FS_READ_UNREADABLE;
  }
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return FS_READ_TOO_BIG;
  }
  std::string data;
  data.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return FS_READ_UNREADABLE;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same cap.
    if (data.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return FS_READ_TOO_BIG;
    }
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  out = std::move(data);
  return FS_READ_OK;
}

bool fsReadAll(const std::string& path, std::string& out) {
  return fsReadFile(path, out, SIZE_MAX) == FS_READ_OK;
}

std::vector<std::string> fsReadLines(const std::string& path, size_t maxBytes) {
  std::string data;
  if (fsReadFile(path, data, maxBytes) != FS_READ_OK) return {};
  return fsSplitLines(data);
}

std::vector<std::string> fsSplitLines(const std::string& data) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : data) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

int fsOpenStream(const std::string& path, int mode) {
  auto s = std::make_shared<Stream>();
  s->path = path;
  s->mode = mode;
  if (!fsReadAll(path, s->data)) return 0;
  if (mode == FS_READWRITE && ::access(path.c_str(), W_OK) != 0) return 0;
  return rtObjectToHandle(s, RT_STREAM);
}

std::string fsReadLine(int stream) {
  auto s = rtGet<Stream>(stream, RT_STREAM);
  if (!s) return "";
  std::string line;
  while (s->pos < s->data.size()) {
    char c = s->data[s->pos++];
    if (c == '\n') break;
    if (c != '\r') line += c;
  }
  return line;
}

bool fsEof(int stream) {
  auto s = rtGet<Stream>(stream, RT_STREAM);
  return !s || s->pos >= s->data.size();
}

void fsWriteLine(int stream, const std::string& line) {
  auto s = rtGet<Stream>(stream, RT_STREAM);
  if (!s || s->mode != FS_READWRITE) return;
  s->out += line;
  s->out += "\r\n";
  s->wrote = true;
}

bool fsCloseStream(int stream) {
  auto s = rtGet<Stream>(stream, RT_STREAM);
  if (!s) return false;
  // A stream opened for writing replaces its file whole and atomically.
  bool ok = !s->wrote || fsReplaceFile(s->path, s->out);
  rtReleaseHandle(stream);
  rtCollectGarbage();
  return ok;
}

bool fsCreateFile(const std::string& path) {
  // O_EXCL: never truncates what is there and never follows a link.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  changed();
  return true;
}

bool fsCreateDir(const std::string& path, bool withParents) {
  std::error_code ec;
  if (path.empty()) return false;
  if (fsDirExists(path)) return true;
  bool made = withParents ? stdfs::create_directories(path, ec) : stdfs::create_directory(path, ec);
  if (made) changed();
  return made || (withParents && fsDirExists(path));
}

bool fsDeleteDir(const std::string& path, bool recursive) {
  std::error_code ec;
  auto st = stdfs::symlink_status(path, ec);
  if (ec || st.type() == stdfs::file_type::not_found) return false;
  bool ok;
  if (st.type() == stdfs::file_type::symlink) ok = stdfs::remove(path, ec);
  else if (st.type() != stdfs::file_type::directory) return false;
  else if (recursive) ok = stdfs::remove_all(path, ec) != static_cast<std::uintmax_t>(-1) && !ec;
  else ok = stdfs::remove(path, ec);
  if (ok) changed();
  return ok;
}

bool fsDirExists(const std::string& path) { return fsFileType(path) == FS_DIR; }

int fsFileType(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return FS_NONE;
  if (S_ISDIR(st.st_mode)) return FS_DIR;
  if (S_ISREG(st.st_mode)) return FS_FILE;
  return FS_OTHER;
}

bool fsExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> fsFolderNames(const std::string& path, size_t most) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(path, ec);
       !ec && it != std::filesystem::directory_iterator() && names.size() < most; it.increment(ec)) {
    std::error_code sec;
    if (it->symlink_status(sec).type() == std::filesystem::file_type::directory)
      names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool fsIsSymlink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool fsPathTooLong(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) != 0 && errno == ENAMETOOLONG;
}

size_t fsFileSize(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<size_t>(st.st_size);
}

bool fsIsReadable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

bool fsIsReadWritable(const std::string& path) {
  return fsFileType(path) == FS_FILE && ::access(path.c_str(), R_OK | W_OK) == 0;
}

void fsInjectWriteFailures(int n) { g_injectedFailures = n; }

void fsInjectKillAfter(long n) { g_killAt = n > 0 ? g_steps + n : 0; }

long fsChangeSteps() { return g_steps; }

bool fsReplaceFile(const std::string& path, const std::string& content) {
  stdfs::path target(path);
  stdfs::path dir = target.parent_path();
  std::string dirStr = dir.empty() ? std::string(".") : dir.string();
  std::string tmpl = (dir.empty() ? std::string() : dir.string() + "/") + "." +
                     target.filename().string() + ".tmp-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  changed();
  bool ok;
  const size_t half = content.size() / 2;
  if (g_injectedFailures > 0) {
    --g_injectedFailures;
    writeAllFd(fd, content.data(), half);   // as a disk that fills up
    ok = false;
  } else {
    // In two halves, so that a kill can also land inside the text.
    ok = writeAllFd(fd, content.data(), half);
    changed();
    ok = ok && writeAllFd(fd, content.data() + half, content.size() - half);
    changed();
    ok = ok && ::fsync(fd) == 0;
    changed();
  }
  // Keep the old file's permission bits where there was one.
  struct stat st;
  if (ok && ::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  else if (ok) ::fchmod(fd, 0644);
  if (::close(fd) != 0) ok = false;
  if (ok) changed();
  if (ok && ::rename(name.data(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(name.data());
    return false;
  }
  changed();
  int dfd = ::open(dirStr.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  changed();
  return true;
}

std::string fsKeepAside(const std::string& path) {
  constexpr int kMostKept = 99;
  int src = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (src < 0) return "";
  struct stat st;
  if (::fstat(src, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(src);
    return "";
  }
  std::string kept;
  for (int n = 1; n <= kMostKept && kept.empty(); ++n) {
    std::string name = path + ".damaged-" + std::to_string(n);
    struct stat other;
    if (::lstat(name.c_str(), &other) == 0) {
      // Kept on an earlier run and never written over since.
      if (S_ISREG(other.st_mode) && other.st_dev == st.st_dev && other.st_ino == st.st_ino) kept = name;
      continue;
    }
    // link() never replaces what stands at the new name.
    if (::link(path.c_str(), name.c_str()) == 0) {
      changed();
      kept = name;
      break;
    }
    if (errno == EEXIST) continue;
    // No hard links here (or the file went): a copy, made only where nothing stands.
    int dst = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (dst < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    changed();
    bool ok = true;
    char buf[65536];
    for (;;) {
      ssize_t r = ::read(src, buf, sizeof buf);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) {
        ok = r == 0;
        break;
      }
      if (!writeAllFd(dst, buf, static_cast<size_t>(r))) {
        ok = false;
        break;
      }
    }
    ok = ::fsync(dst) == 0 && ok;
    ok = ::close(dst) == 0 && ok;
    if (!ok) {
      ::unlink(name.c_str());
      break;
    }
    changed();
    kept = name;
  }
  ::close(src);
  return kept;
}

int fsRemoveWriterTemps(const std::string& folder, int depth) {
  std::error_code ec;
  int removed = 0;
  std::vector<std::string> subfolders;
  for (stdfs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code stEc;
    auto type = it->symlink_status(stEc).type();
    if (stEc) continue;
    if (type == stdfs::file_type::directory) subfolders.push_back(it->path().string());
    if (type != stdfs::file_type::regular || !isWriterTemp(it->path().filename().string())) continue;
    if (::unlink(it->path().c_str()) == 0) {
      changed();
      ++removed;
    }
  }
  if (depth > 0)
    for (const auto& sub : subfolders) removed += fsRemoveWriterTemps(sub, depth - 1);
  return removed;
}

namespace {
struct HeldLock {
  std::string path;
  int fd;
};
std::vector<HeldLock>& heldLocks() {
  static std::vector<HeldLock> held;
  return held;
}
// The folder that stands at the path now is the one held through fd.
bool sameFolder(int fd, const std::string& path) {
  struct stat a, b;
  return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
}  // namespace

int fsHoldLock(const std::string& folder) {
  auto& held = heldLocks();
  for (const HeldLock& h : held)
    if (h.path == folder && sameFolder(h.fd, folder)) return FS_LOCK_TAKEN;
  // The folder itself, not a file in it: nothing removed, linked or put in
  // its place inside the folder can take the hold away. A link to the
  // folder is followed, so every path to one folder meets on one hold.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FS_LOCK_FAILED;
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    const bool other = errno == EWOULDBLOCK;
    ::close(fd);
    return other ? FS_LOCK_HELD : FS_LOCK_FAILED;
  }
  for (HeldLock& h : held)
    if (h.path == folder) {
      // The old folder was removed: nothing is held through it any more.
      ::close(h.fd);
      h.fd = fd;
      return FS_LOCK_TAKEN;
    }
  held.push_back({folder, fd});
  return FS_LOCK_TAKEN;
}

bool fsHoldsLock(const std::string& folder) {
  for (const HeldLock& h : heldLocks())
    if (h.path == folder && sameFolder(h.fd, folder)) return true;
  return false;
}
