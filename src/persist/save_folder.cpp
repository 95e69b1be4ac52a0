// The save folder under the user's data folder.
#include "persist/save_folder.h"

#include "persist/save_file.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "platform/txt.h"

std::string SAVEPATH = "/Quillnest Entertainment/Farrowfield/";

namespace {
constexpr int CSIDL_APPDATA = 0x1a;

void makeFolder(const std::string& path, const std::string& label) {
  if (!fsDirExists(path)) {
    sysDebugPrint("Creating New Folder...");
    bool made = fsCreateDir(path, true);
    sysDebugPrint("CreateDir=" + txtFromInt(made ? 1 : 0));
    sysDebugPrint(label + path);
  } else {
    sysDebugPrint("Folder already exists =>" + path);
  }
}
}  // namespace

std::string getSpecialFolder(int csidl) {
  if (csidl != CSIDL_APPDATA) return "";
  return sysUserDataFolder();
}

void initSavePath() {
  SAVEPATH = getSpecialFolder(CSIDL_APPDATA) + "/Quillnest Entertainment/Farrowfield/";
  sysDebugPrint("SAVEPATH:" + SAVEPATH);
}

void setupSaveFolder() {
  makeFolder(SAVEPATH, "SAVEPATH = ");
  makeFolder("./setting/", "SETTINGPATH = ");
  // What a save killed half-way left behind; the files it was for are whole.
  removeWriterTemps(SAVEPATH);
}
