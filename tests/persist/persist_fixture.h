// A started game on the headless backend, with helpers to run the first
// loading screen's persistence steps and to read save files as lines.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "frontend/options_panel.h"
#include "persist/options.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/save_folder.h"
#include "platform/headless/headless.h"
#include "support/harness.h"

namespace fftest {

// "option.inf" as the game writes it with the defaults.
inline const std::string kDefaultOptions = "0\r\n0.800000012\r\n1.00000000\r\n1\r\n7\r\n9\r\n";

// The file's lines, split at CR LF; a last line without CR LF is kept.
inline std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t e = text.find("\r\n", pos);
    if (e == std::string::npos) {
      out.push_back(text.substr(pos));
      break;
    }
    out.push_back(text.substr(pos, e - pos));
    pos = e + 2;
  }
  return out;
}

inline ino_t inodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

inline std::string repeat(const std::string& v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + v;
  return s;
}

// A profile the menus would have made in slot 1.
inline void createProfile(const std::string& name) {
  arrProfileName[0] = name;
  totalProfile = 1;
  currProfileNo = 1;
  currProfileName = name;
  openProfile();
}

class PersistRun : public ::testing::Test {
 protected:
  ff::Harness h;
  void start() { h.startup(); }
  // What the first loading screen does with the saves, in its order.
  void firstLoadingScreen() {
    selectLastProfile();
    generateOptionSliders();
    initOption();
    initProfileList();
    openProfile();
  }
  void makeProfile(const std::string& name) { createProfile(name); }
  std::string list() const { return h.savePath() + "profileList.data"; }
  std::vector<std::string> profileFileLines(const std::string& name) const {
    return crlfLines(h.readFile(profileFilePath(name)));
  }
};

}  // namespace fftest
