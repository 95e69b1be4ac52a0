// Files and folders on the POSIX file system, with the one atomic writer.
#include "platform/fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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
}  // namespace

bool fsReadAll(const std::string& path, std::string& out) {
  // Only regular files: a FIFO or device named like a save would block or never end.
  if (fsFileType(path) != FS_FILE) return false;
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

std::vector<std::string> fsReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string data;
  if (!fsReadAll(path, data)) return lines;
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
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool fsCreateDir(const std::string& path, bool withParents) {
  std::error_code ec;
  if (path.empty()) return false;
  if (fsDirExists(path)) return true;
  if (withParents) return stdfs::create_directories(path, ec) || fsDirExists(path);
  return stdfs::create_directory(path, ec);
}

bool fsDeleteDir(const std::string& path, bool recursive) {
  std::error_code ec;
  auto st = stdfs::symlink_status(path, ec);
  if (ec || st.type() == stdfs::file_type::not_found) return false;
  if (st.type() == stdfs::file_type::symlink) return stdfs::remove(path, ec);
  if (st.type() != stdfs::file_type::directory) return false;
  if (recursive) return stdfs::remove_all(path, ec) != static_cast<std::uintmax_t>(-1) && !ec;
  return stdfs::remove(path, ec);
}

bool fsDirExists(const std::string& path) { return fsFileType(path) == FS_DIR; }

int fsFileType(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return FS_NONE;
  if (S_ISDIR(st.st_mode)) return FS_DIR;
  if (S_ISREG(st.st_mode)) return FS_FILE;
  return FS_NONE;
}

bool fsIsSymlink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool fsIsReadable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

void fsInjectWriteFailures(int n) { g_injectedFailures = n; }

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
  bool ok;
  if (g_injectedFailures > 0) {
    --g_injectedFailures;
    writeAllFd(fd, content.data(), content.size() / 2);   // as a disk that fills up
    ok = false;
  } else {
    ok = writeAllFd(fd, content.data(), content.size()) && ::fsync(fd) == 0;
  }
  // Keep the old file's permission bits where there was one.
  struct stat st;
  if (ok && ::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  else if (ok) ::fchmod(fd, 0644);
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(name.data(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(name.data());
    return false;
  }
  int dfd = ::open(dirStr.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}
