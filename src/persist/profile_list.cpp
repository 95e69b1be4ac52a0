// The profile list: fourteen lines, slot names checked on every read.
#include "persist/profile_list.h"

#include <algorithm>
#include <vector>

#include "persist/profile.h"
#include "persist/profile_name.h"
#include "persist/save_file.h"
#include "persist/save_folder.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/text_helpers.h"

int maxProfile = PROFILE_SLOTS;
int totalProfile = 0;
int currProfileNo = 0;
std::string currProfileName = NO_PROFILE_NAME;
std::string arrProfileName[PROFILE_SLOTS] = {FREE_SLOT_NAME, FREE_SLOT_NAME, FREE_SLOT_NAME,
                                             FREE_SLOT_NAME, FREE_SLOT_NAME};
int arrProfileValue[PROFILE_SLOTS] = {0, 0, 0, 0, 0};

namespace {
constexpr int LIST_LINES = 4 + 2 * PROFILE_SLOTS;
constexpr int MARKER_LINE = 62;   // the profile file's mode markers

// The list into the slot values; anything but Ok leaves them untouched.
ReadStatus readListFile() {
  std::vector<std::string> lines;
  ReadStatus st = readSaveLines(profileListPath(), LIST_LINES, lines);
  if (st != ReadStatus::Ok) {
    if (st == ReadStatus::Missing) {
      fileStatusText = "File Profile List, tidak ditemukan";
    } else {
      fileStatusText = "File Profile List, tidak dapat dibaca";
      sysDebugPrint("Cannot read => " + profileListPath());
    }
    return st;
  }
  // The slot arrays never grow: line 1 is read but the count stays.
  maxProfile = PROFILE_SLOTS;
  totalProfile = std::clamp(txtToInt(lines[1]), 0, PROFILE_SLOTS);
  currProfileNo = txtToInt(lines[2]);
  if (currProfileNo < 0 || currProfileNo > PROFILE_SLOTS) currProfileNo = 0;
  currProfileName = isProfileNameSafe(lines[3]) ? lines[3] : std::string(NO_PROFILE_NAME);
  for (int i = 0; i < PROFILE_SLOTS; ++i) {
    const std::string& name = lines[4 + 2 * i];
    if (isProfileNameSafe(name)) {
      arrProfileName[i] = name;
      arrProfileValue[i] = txtToInt(lines[5 + 2 * i]);
    } else {
      arrProfileName[i] = FREE_SLOT_NAME;
      arrProfileValue[i] = 0;
    }
  }
  fileStatusText = "File Profile List, berhasil dipanggil";
  return ReadStatus::Ok;
}
}  // namespace

std::string profileListPath() { return SAVEPATH + "profileList.data"; }

void initProfileList() {
  int s = fsOpenStream(profileListPath(), FS_READWRITE);
  if (s != 0) {
    fsCloseStream(s);
    loadProfileList();
    return;
  }
  if (!isFileMissing(profileListPath())) {
    // There but not ours to write: leave the file be, take what can be
    // read, else run on the empty list.
    if (readListFile() != ReadStatus::Ok) setDefaultProfileList();
    return;
  }
  setDefaultProfileList();
  fsCreateFile(profileListPath());
  saveProfileList();
}

void setDefaultProfileList() {
  maxProfile = PROFILE_SLOTS;
  totalProfile = 0;
  currProfileNo = 0;
  currProfileName = NO_PROFILE_NAME;
  for (int i = 0; i < PROFILE_SLOTS; ++i) {
    arrProfileName[i] = FREE_SLOT_NAME;
    arrProfileValue[i] = 0;
  }
}

void saveProfileList() {
  std::vector<std::string> lines = {txtFromInt(maxProfile), txtFromInt(totalProfile),
                                    txtFromInt(currProfileNo), currProfileName};
  for (int i = 0; i < PROFILE_SLOTS; ++i) {
    lines.push_back(arrProfileName[i]);
    lines.push_back(txtFromInt(arrProfileValue[i]));
  }
  switch (writeSaveLines(profileListPath(), lines)) {
    case WriteStatus::Saved: fileStatusText = "File Profile List, berhasil disimpan"; break;
    case WriteStatus::Missing: fileStatusText = "File Profile List, tidak ditemukan"; break;
    case WriteStatus::Failed: fileStatusText = "File Profile List, gagal disimpan"; break;
  }
}

void loadProfileList() { readListFile(); }

void selectLastProfile() {
  if (currProfileName.empty() || currProfileName == NO_PROFILE_NAME) return;
  loadProfileList();
  if (currProfileNo < 1 || currProfileNo > maxProfile) return;
  currProfileName = arrProfileName[currProfileNo - 1];
  moreBattleUnlocked = 0;
  if (!isProfileFolderUsable(currProfileName)) {
    currProfileName = NO_PROFILE_NAME;   // a free slot: no profile
    return;
  }
  std::vector<std::string> lines;
  if (readSaveLines(profileFilePath(currProfileName), MARKER_LINE, lines) == ReadStatus::Ok)
    moreBattleUnlocked = txtToInt(splitField(lines[MARKER_LINE - 1], 1, ","));
}
