// The save folder under the user's data folder, and the run's hold on it.
#include "persist/save_folder.h"

#include "persist/save_file.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "platform/txt.h"

std::string SAVEPATH = "/Quillnest Entertainment/Farrowfield/";

namespace {
constexpr int CSIDL_APPDATA = 0x1a;
constexpr const char* kCannotHold = "Cannot hold the save folder's lock => ";

// The hold makes the save folder before the set-up prints what it found:
// the set-up then tells of the folder the hold made.
bool g_madeByHold = false;
bool g_madeOk = false;
SaveFolderState g_state = SaveFolderState::Held;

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

// The folder standing at SAVEPATH now held, or why not. A folder made again
// while the game ran is one another copy may have found empty and taken:
// then every later save of this copy would undo that copy's.
bool holdAgain() {
  switch (fsHoldLock(SAVEPATH)) {
    case FS_LOCK_TAKEN: g_state = SaveFolderState::Held; return true;
    case FS_LOCK_HELD:
      g_state = SaveFolderState::TakenByAnother;
      reportFileFault("Another copy of the game took the save folder while it was gone: this copy saves "
                      "nothing more there => " + SAVEPATH);
      return false;
    default:
      if (g_state != SaveFolderState::Unlocked) reportFileFault(kCannotHold + SAVEPATH);
      g_state = SaveFolderState::Unlocked;
      return true;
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
  switch (fsHoldLock(SAVEPATH)) {
    case FS_LOCK_TAKEN: g_state = SaveFolderState::Held; return SaveFolderHold::Taken;
    case FS_LOCK_HELD: return SaveFolderHold::Held;
    default: g_state = SaveFolderState::Unlocked; return SaveFolderHold::Unlocked;
  }
}

bool mayWriteSaveFolder() {
  if (g_state == SaveFolderState::TakenByAnother) return false;
  return !fsDirExists(SAVEPATH) || holdAgain();
}

bool holdSaveFolderAgain() { return g_state != SaveFolderState::TakenByAnother && holdAgain(); }

SaveFolderState saveFolderState() { return g_state; }

void setupSaveFolder() {
  makeFolder(SAVEPATH, "SAVEPATH = ");
  makeFolder("./setting/", "SETTINGPATH = ");
  // What a save killed half-way left behind; the files it was for are whole.
  removeWriterTemps(SAVEPATH);
}
