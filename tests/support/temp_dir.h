// A fresh temporary folder for one test, removed with everything in it.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace ff {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Writes bytes to name (parents made) and gives its full path.
  std::string file(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// Every file under a folder with its contents: a save written shows here.
std::map<std::string, std::string> filesUnder(const std::string& dir);

}  // namespace ff
