// The save folder under the user's data folder, and the run's hold on it.
#include "persist/save_folder.h"

#include "persist/save_file.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "platform/txt.h"

std::string SAVEPATH = "/Quillnest Entertainment/Farrowfield/";

namespace {
constexpr int CSIDL_APPDATA = 0x1a;

// The hold makes the save folder before the set-up prints what it found:
// the set-up then tells of the folder the hold made.
bool g_madeByHold = false;
bool g_madeOk = false;

std::string savePathNow() { return getSpecialFolder(CSIDL_APPDATA) + "/Quillnest Entertainment/Farrowfield/"; }

void printMade(bool made, const std::string& path, const std::string& label) {
  sysDebugPrint("Creating New Folder...");
  sysDebugPrint("CreateDir=" + txtFromInt(made ? 1 : 0));
  sysDebugPrint(label + path);
}

void makeFolder(const std::string& path, const std::string& label) {
  if (path == SAVEPATH && g_madeByHold) {
    g_madeByHold = false;
    printMade(g_madeOk, path, label);
  } else if (!fsDirExists(path)) {
    printMade(fsCreateDir(path, true), path, label);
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
  SAVEPATH = savePathNow();
  sysDebugPrint("SAVEPATH:" + SAVEPATH);
}

SaveFolderHold holdSaveFolder() {
  SAVEPATH = savePathNow();
  if (!fsDirExists(SAVEPATH)) {
    g_madeByHold = true;
    g_madeOk = fsCreateDir(SAVEPATH, true);
  }
  switch (fsHoldLock(SAVEPATH + SAVE_LOCK_FILE)) {
    case FS_LOCK_TAKEN: return SaveFolderHold::Taken;
    case FS_LOCK_HELD: return SaveFolderHold::Held;
    default: return SaveFolderHold::Unlocked;
  }
}

void holdSaveFolderAgain() {
  const std::string lock = SAVEPATH + SAVE_LOCK_FILE;
  if (fsHoldLock(lock) == FS_LOCK_HELD)
    reportFileFault("Another copy of the game took the save folder while it was gone => " + SAVEPATH);
}

void setupSaveFolder() {
  makeFolder(SAVEPATH, "SAVEPATH = ");
  makeFolder("./setting/", "SETTINGPATH = ");
  // What a save killed half-way left behind; the files it was for are whole.
  removeWriterTemps(SAVEPATH);
}
