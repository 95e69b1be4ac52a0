// A fresh temporary folder for one test (see temp_dir.h).
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace stdfs = std::filesystem;

namespace ff {

TempDir::TempDir() {
  std::string t = (stdfs::temp_directory_path() / "ff-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated buffer; a failure
  // aborts the run.
  std::vector<char> name(t.begin(), t.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) std::abort();
  path_ = name.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests may take permissions away; give them back so everything goes.
  stdfs::permissions(path_, stdfs::perms::owner_all, stdfs::perm_options::add, ec);
  // The error_code overloads keep the destructor from throwing, and any failure is ignored.
  stdfs::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name, const std::string& bytes) const {
  stdfs::path p = path_ / name;
  // Parents are made first, so a name like "a/b/save.dat" works; a failed write is not reported
  // and the path is still returned.
  if (p.has_parent_path()) stdfs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
  return p.string();
}

std::map<std::string, std::string> filesUnder(const std::string& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  // The walk stops at the first error, so a missing folder gives an empty map; keys are full
  // paths, values whole file contents.
  for (auto it = stdfs::recursive_directory_iterator(dir, ec); !ec && it != stdfs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::ifstream f(it->path(), std::ios::binary);
    out[it->path().string()] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return out;
}

}  // namespace ff
