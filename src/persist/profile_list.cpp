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

// The name and value lines of a slot whose name the game does not trust
// (it reads as free): written back as they were, so that a name the rule
// refuses is never erased from the file by a save.
struct KeptSlot {
  std::string name, value;
};
KeptSlot keptSlot[PROFILE_SLOTS];

// A name as a line of standard error may show it: bytes outside plain
// letters, digits and signs as \xNN, and a long one cut.
std::string shownName(const std::string& name) {
  constexpr size_t kMost = 40;
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < name.size() && i < kMost; ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (name.size() > kMost) out += "... (" + txtFromInt(static_cast<int>(name.size())) + " bytes)";
  return out;
}

// A name the list holds that the rule refuses is named once, with its line,
// as every other refused value is; the empty text and the free slot's name
// are no names.
void refuseName(const std::string& name, int line) {
  if (name.empty() || name == FREE_SLOT_NAME || name == NO_PROFILE_NAME) return;
  reportFileFault("Refused profile name => " + profileListPath() + " line " + txtFromInt(line) + ": \"" +
                  shownName(name) + "\"");
}

// Whether an earlier slot than `slot` holds the name, in any case: the game
// never makes two such (its names differ in more than case), so the second
// is an edit, and two rows of one folder would let the deletion of one take
// the other's files.
bool nameTakenBefore(const std::string& name, int slot) {
  const std::string upper = txtUpper(name);
  for (int i = 0; i < slot; ++i)
    if (arrProfileName[i] != FREE_SLOT_NAME && txtUpper(arrProfileName[i]) == upper) return true;
  return false;
}

void applyListLines(const std::vector<std::string>& lines) {
  // The slot arrays never grow: line 1 is read but the count stays.
  maxProfile = PROFILE_SLOTS;
  currProfileNo = txtToInt(lines[2]);
  if (currProfileNo < 0 || currProfileNo > PROFILE_SLOTS) currProfileNo = 0;
  currProfileName = isProfileNameSafe(lines[3]) ? lines[3] : std::string(NO_PROFILE_NAME);
  if (!isProfileNameSafe(lines[3])) refuseName(lines[3], 4);
  totalProfile = 0;
  for (int i = 0; i < PROFILE_SLOTS; ++i) {
    const std::string& name = lines[4 + 2 * i];
    keptSlot[i] = {};
    const bool twice = isProfileNameSafe(name) && nameTakenBefore(name, i);
    if (isProfileNameSafe(name) && !twice) {
      arrProfileName[i] = name;
      arrProfileValue[i] = txtToInt(lines[5 + 2 * i]);
      ++totalProfile;   // the count follows the slots in use, whatever line 2 says
      continue;
    }
    if (!name.empty() && name != FREE_SLOT_NAME) keptSlot[i] = {name, lines[5 + 2 * i]};
    if (twice)
      reportFileFault("Refused profile name => " + profileListPath() + " line " + txtFromInt(5 + 2 * i) + ": \"" +
                      shownName(name) + "\" (a second row of one player)");
    else
      refuseName(name, 5 + 2 * i);
    arrProfileName[i] = FREE_SLOT_NAME;
    arrProfileValue[i] = 0;
  }
  // The player selected must be one of the slots: a name in none (a row
  // taken out by hand) would be made again as a new player's folder.
  if (currProfileName != NO_PROFILE_NAME &&
      std::find(std::begin(arrProfileName), std::end(arrProfileName), currProfileName) == std::end(arrProfileName)) {
    reportFileFault("Refused profile name => " + profileListPath() + " line 4: \"" + shownName(currProfileName) +
                    "\" (in no slot)");
    currProfileName = NO_PROFILE_NAME;
    currProfileNo = 0;
  }
}

// Every folder of the save folder that holds a player's file under
// a name the rule takes fills the next free slot, by name; each is named.
void listPlayersOnDisk() {
  int slot = 0;
  for (const std::string& name : fsFolderNames(SAVEPATH, 256)) {
    if (slot >= PROFILE_SLOTS) break;
    if (!isProfileNameSafe(name) || nameTakenBefore(name, slot)) continue;
    // Saves are whole or not there: a player's file that stands is one.
    if (fsFileType(profileFilePath(name)) != FS_FILE) continue;
    arrProfileName[slot] = name;
    arrProfileValue[slot] = 0;
    ++slot;
    ++totalProfile;
    reportFileFault("Player listed again => " + profileListPath() + ": \"" + name + "\" (its folder stands)");
  }
}

// Reads the list once, with the status text of what was found.
ReadStatus readListLines(std::vector<std::string>& lines) {
  ReadStatus st = readSaveLines(profileListPath(), LIST_LINES, lines);
  noteRead("File Profile List", st);
  return st;
}

void writeList(SaveMode mode) {
  std::vector<std::string> lines = {txtFromInt(maxProfile), txtFromInt(totalProfile),
                                    txtFromInt(currProfileNo), currProfileName};
  for (int i = 0; i < PROFILE_SLOTS; ++i) {
    if (arrProfileName[i] == FREE_SLOT_NAME && !keptSlot[i].name.empty()) {
      lines.push_back(keptSlot[i].name);
      lines.push_back(keptSlot[i].value);
      continue;
    }
    keptSlot[i] = {};   // the slot is taken again: its old line goes
    lines.push_back(arrProfileName[i]);
    lines.push_back(txtFromInt(arrProfileValue[i]));
  }
  noteWrite("File Profile List", writeSaveLines(profileListPath(), lines, mode));
}
}  // namespace

std::string profileListPath() { return SAVEPATH + "profileList.data"; }

void initProfileList() {
  std::vector<std::string> lines;
  switch (readListLines(lines)) {
    case ReadStatus::Ok: applyListLines(lines); break;
    case ReadStatus::Unreadable:
      // There but not ours to read: left be, the game runs on the empty list.
      setDefaultProfileList();
      break;
    case ReadStatus::Missing:
      // Gone while its players stand (a kill between a remade folder's
      // profile and its list, a hand tidy-up): they are listed again.
      setDefaultProfileList();
      listPlayersOnDisk();
      writeList(SaveMode::Create);
      break;
    case ReadStatus::Damaged:
      // Left empty or cut short: the empty list, written whole at once.
      setDefaultProfileList();
      writeList(SaveMode::Create);
      break;
  }
}

void setDefaultProfileList() {
  maxProfile = PROFILE_SLOTS;
  totalProfile = 0;
  currProfileNo = 0;
  currProfileName = NO_PROFILE_NAME;
  for (int i = 0; i < PROFILE_SLOTS; ++i) {
    arrProfileName[i] = FREE_SLOT_NAME;
    arrProfileValue[i] = 0;
    keptSlot[i] = {};
  }
}

void saveProfileList() {
  // The list is the index of the players the game holds: gone from a folder
  // that stands (its contents removed), it is written anew, once the open
  // player's own file stands, so it never names a player not on disk.
  const bool openOnDisk =
      currProfileName == NO_PROFILE_NAME || fsFileType(profileFilePath(currProfileName)) == FS_FILE;
  writeList(openOnDisk ? SaveMode::Create : SaveMode::Existing);
}

void loadProfileList() {
  std::vector<std::string> lines;
  // The plain reader: whatever lines there are, missing ones read as free.
  ReadStatus st = readListLines(lines);
  if (st == ReadStatus::Ok || st == ReadStatus::Damaged) applyListLines(lines);
}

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
  if (readSaveLines(profileFilePath(currProfileName), PROFILE_LINES, lines) == ReadStatus::Ok)
    moreBattleUnlocked = txtToInt(splitField(lines[MARKER_LINE - 1], 1, ","));
}
