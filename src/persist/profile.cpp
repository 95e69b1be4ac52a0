// The profile file, line by line as a table, its new-player values, the
// folder tree and the deletion of a profile.
#include "persist/profile.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "persist/check_value.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "persist/progress_slots.h"
#include "persist/save_file.h"
#include "persist/save_folder.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/flow.h"
#include "shell/game_state.h"
#include "shell/text_helpers.h"

int arrLevel_Mode[7], arrSublevel_Mode[7];
int arrSublevel_Nightmare[5], arrSublevel_Harvest[5], arrSublevel_Defense[5];
int arrSublevel_Catadef[5], arrSublevel_Boarman[5];
int arrLevel_Ext[kProfileGames], arrSublevel_Ext[kProfileGames];
int arrLevel_Spc[kProfileGames], arrSublevel_Spc[kProfileGames];
int arrIsLoadLevel_Mode[7];
int arrIsLoadLevel_Nightmare[5], arrIsLoadLevel_Harvest[5], arrIsLoadLevel_Defense[5];
int arrIsLoadLevel_Catadef[5], arrIsLoadLevel_Boarman[5];
int arrIsLoadLevel_Ext[kProfileGames], arrIsLoadLevel_Spc[kProfileGames];
int arrResumeLevelName_Mode[7], arrResumeState_Mode[7];
int arrResumeLevelName_Nightmare[5], arrResumeState_Nightmare[5];
int arrResumeLevelName_Harvest[5], arrResumeState_Harvest[5];
int arrResumeLevelName_Defense[5], arrResumeState_Defense[5];
int arrResumeLevelName_Catadef[5], arrResumeState_Catadef[5];
int arrResumeLevelName_Boarman[5], arrResumeState_Boarman[5];
int arrResumeLevelName_Ext[kProfileGames], arrResumeState_Ext[kProfileGames];
int arrResumeLevelName_Spc[kProfileGames], arrResumeState_Spc[kProfileGames];
int arrIsGetStar_Battle[5][10], arrIsGetStar_Nightmare[5][5], arrIsGetStar_Harvest[5][5];
int arrIsGetStar_Defense[5][5], arrIsGetStar_Catadef[5][1], arrIsGetStar_Boarman[5][3];
int arrIsGetStar_Ext[kProfileGames][1], arrIsGetStar_Spc[kProfileGames][1];
int arrUnlockCard_Nightmare[5], arrUnlockCard_Harvest[5], arrUnlockCard_Defense[5];
int arrUnlockCard_Catadef[5], arrUnlockCard_Boarman[5];
int arrUnlockCard_Ext[kProfileGames], arrUnlockCard_Spc[kProfileGames];
int moneygame = 0;
int moreBattleUnlocked, modeNightmareUnlocked, modeHarvestUnlocked, modeDefenseUnlocked;
int modeCatadefUnlocked, modeBoarmanUnlocked, modeUnlimitedUnlocked, modeExtraGamesUnlocked;
int modeSpecialGamesUnlocked;
int featureShopUnlocked, featureBioBookUnlocked, featureGardenUnlocked, featureRanchUnlocked;
int featureTrophyRoomUnlocked, featureDiaryBookUnlocked, featureGoldOreUnlocked;
int arrUnlockWeapon[kProfileWeaponMarks], arrUnlockEnemy[kProfileBoarMarks], arrUnlockPlant[18];
int arrUnlockSlot[4], arrGardenUnlock[2], garden2Unlock;
int arrSheepfoldUnlock[3], arrSheepfoldShopUnlock[2], arrCowhouseUnlock[3];
int arrCowhouseShopUnlock[2], arrHenhouseUnlock[2], arrHenhouseShopUnlock[2];
int arrIsLoadLevel_Garden[4], arrResumeLevelName_Garden[4], arrResumeState_Garden[4];
int arrStockGardenTool[2][2], arrStockSeed[18][2], arrStockSheep[2][2], arrStockCow[2][2];
int arrStockChicken[2][2], arrBioCounter_Plant[16][2], arrBioCounter_Enemy[kProfileBoarMarks][2];
int arrBioCounter_Garden[18][2], arrBioCounter_Ranch[9][2];
int totalFruitHarvested = 0;
int arrUnlockTrophy[16], newestTrophy, arrGardenPlanted[18];

namespace {
enum class Kind {
  Ints,      // `count` ints from `data`
  Refs,      // `count` separate globals
  Guarded,   // `count` pairs value, check from `data`
  Fruit,     // the fruit count, its check made on writing
};

constexpr int ANY_LO = INT_MIN, ANY_HI = INT_MAX;

struct ProfileLine {
  Kind kind;
  int* data;
  int* const* refs;
  int count;
  int start;   // start-of-run value
  int def;     // new-player value
  int def0;    // new-player value of element 0
  int lo, hi;  // what a read value is clamped to
};

constexpr int* kModeMarkers[] = {&moreBattleUnlocked,    &modeNightmareUnlocked, &modeHarvestUnlocked,
                                 &modeDefenseUnlocked,   &modeCatadefUnlocked,   &modeBoarmanUnlocked,
                                 &modeUnlimitedUnlocked, &modeExtraGamesUnlocked, &modeSpecialGamesUnlocked};
constexpr int* kFeatureMarkers[] = {&featureShopUnlocked,       &featureBioBookUnlocked,
                                    &featureGardenUnlocked,     &featureRanchUnlocked,
                                    &featureTrophyRoomUnlocked, &featureDiaryBookUnlocked,
                                    &featureGoldOreUnlocked};

constexpr ProfileLine ints(int* d, int n, int v, int lo = ANY_LO, int hi = ANY_HI) {
  return {Kind::Ints, d, nullptr, n, v, v, v, lo, hi};
}
constexpr ProfileLine level(int* d, int n) { return ints(d, n, 1, 1, 10); }
constexpr ProfileLine sublevel(int* d, int n) { return ints(d, n, 1, 1, 999); }
constexpr ProfileLine loadFlag(int* d, int n) { return ints(d, n, 0, 0, 1); }
constexpr ProfileLine scene(int* d, int n, int v) { return ints(d, n, v, 0, LEV_RANCH_HENHOUSE); }
constexpr ProfileLine state(int* d, int n) { return ints(d, n, 1, 1, 3); }
constexpr ProfileLine stars(int* d, int n) { return ints(d, n, 0, 0, 2); }
constexpr ProfileLine marks(int* d, int n) { return ints(d, n, 0); }
constexpr ProfileLine refs(int* const* r, int n) { return {Kind::Refs, nullptr, r, n, 0, 0, 0, ANY_LO, ANY_HI}; }
constexpr ProfileLine guarded(int* d, int n) { return {Kind::Guarded, d, nullptr, n, 0, 0, 0, 0, MONEY_LIMIT}; }

// Line 53 holds the card of a five-card mode where it holds the extra game
// in every other mode: one field, told apart by line 51's mode.
int lineModeExtra = 0;
constexpr int kFirstExtraGame = gamerules::gameCode(MODE_EXTRAGAMES, 1);
constexpr int kFirstSpecialGame = gamerules::gameCode(MODE_SPECIALGAMES, 1);
void putModeExtraLine() { lineModeExtra = gamerules::rowOf(currGameMode).fiveCards ? currCard : currModeExtra; }
void takeModeExtraLine() {
  const bool card = gamerules::rowOf(currGameMode).fiveCards;
  currCard = card ? lineModeExtra : 0;
  currModeExtra = card ? kFirstExtraGame : lineModeExtra;
}

constexpr ProfileLine kLines[PROFILE_LINES] = {
    level(arrLevel_Mode, 7),                                      // 1
    sublevel(arrSublevel_Mode, 7),                                // 2
    sublevel(arrSublevel_Nightmare, 5),                           // 3
    sublevel(arrSublevel_Harvest, 5),                             // 4
    sublevel(arrSublevel_Defense, 5),                             // 5
    sublevel(arrSublevel_Catadef, 5),                             // 6
    sublevel(arrSublevel_Boarman, 5),                             // 7
    level(arrLevel_Ext, kProfileGames),                           // 8
    sublevel(arrSublevel_Ext, kProfileGames),                     // 9
    level(arrLevel_Spc, kProfileGames),                           // 10
    sublevel(arrSublevel_Spc, kProfileGames),                     // 11
    loadFlag(arrIsLoadLevel_Mode, 7),                             // 12
    loadFlag(arrIsLoadLevel_Nightmare, 5),                        // 13
    loadFlag(arrIsLoadLevel_Harvest, 5),                          // 14
    loadFlag(arrIsLoadLevel_Defense, 5),                          // 15
    loadFlag(arrIsLoadLevel_Catadef, 5),                          // 16
    loadFlag(arrIsLoadLevel_Boarman, 5),                          // 17
    loadFlag(arrIsLoadLevel_Ext, kProfileGames),                  // 18
    loadFlag(arrIsLoadLevel_Spc, kProfileGames),                  // 19
    scene(arrResumeLevelName_Mode, 7, LEV_UTAMA),                 // 20
    {Kind::Ints, arrResumeState_Mode, nullptr, 7, 1, 2, 1, 1, 3}, // 21: a new player's slot 0 only is new
    scene(arrResumeLevelName_Nightmare, 5, LEV_UTAMA),            // 22
    state(arrResumeState_Nightmare, 5),                           // 23
    scene(arrResumeLevelName_Harvest, 5, LEV_UTAMA),              // 24
    state(arrResumeState_Harvest, 5),                             // 25
    scene(arrResumeLevelName_Defense, 5, LEV_UTAMA),              // 26
    state(arrResumeState_Defense, 5),                             // 27
    scene(arrResumeLevelName_Catadef, 5, LEV_UTAMA),              // 28
    state(arrResumeState_Catadef, 5),                             // 29
    scene(arrResumeLevelName_Boarman, 5, LEV_UTAMA),              // 30
    state(arrResumeState_Boarman, 5),                             // 31
    scene(arrResumeLevelName_Ext, kProfileGames, LEV_UTAMA),      // 32
    state(arrResumeState_Ext, kProfileGames),                     // 33
    scene(arrResumeLevelName_Spc, kProfileGames, LEV_UTAMA),      // 34
    state(arrResumeState_Spc, kProfileGames),                     // 35
    stars(&arrIsGetStar_Battle[0][0], 50),                        // 36
    stars(&arrIsGetStar_Nightmare[0][0], 25),                     // 37
    stars(&arrIsGetStar_Harvest[0][0], 25),                       // 38
    stars(&arrIsGetStar_Defense[0][0], 25),                       // 39
    stars(&arrIsGetStar_Catadef[0][0], 5),                        // 40
    stars(&arrIsGetStar_Boarman[0][0], 15),                       // 41
    stars(&arrIsGetStar_Ext[0][0], kProfileGames),                // 42
    stars(&arrIsGetStar_Spc[0][0], kProfileGames),                // 43
    marks(arrUnlockCard_Nightmare, 5),                            // 44
    marks(arrUnlockCard_Harvest, 5),                              // 45
    marks(arrUnlockCard_Defense, 5),                              // 46
    marks(arrUnlockCard_Catadef, 5),                              // 47
    marks(arrUnlockCard_Boarman, 5),                              // 48
    marks(arrUnlockCard_Ext, kProfileGames),                      // 49
    marks(arrUnlockCard_Spc, kProfileGames),                      // 50
    ints(&currGameMode, 1, MODE_BATTLE),                          // 51
    ints(&currMoreBattle, 1, MODE_MORE_BATTLE_1),                 // 52
    ints(&lineModeExtra, 1, kFirstExtraGame),                     // 53
    ints(&currModeSpecial, 1, kFirstSpecialGame),                 // 54
    ints(&lastGameMode, 1, MODE_BATTLE),                          // 55
    ints(&lastModeExtra, 1, kFirstExtraGame),                     // 56
    ints(&isTutorNext, 1, 0, 0, 1),                               // 57
    ints(&isTutorActive, 1, 0, 0, 1),                             // 58
    ints(&tutorStep, 1, 0, 0, 999),                               // 59
    ints(&currWave, 1, 0, 0, 999),                                // 60
    ints(&moneygame, 1, 0, 0, MONEY_LIMIT),                       // 61
    refs(kModeMarkers, 9),                                        // 62
    refs(kFeatureMarkers, 7),                                     // 63
    marks(arrUnlockWeapon, kProfileWeaponMarks),                  // 64
    marks(arrUnlockEnemy, kProfileBoarMarks),                     // 65
    marks(arrUnlockSlot, 4),                                      // 66
    marks(arrGoldTool, 5),                                        // 67
    marks(arrGardenUnlock, 2),                                    // 68
    marks(&garden2Unlock, 1),                                     // 69
    marks(arrUnlockPlant, 18),                                    // 70
    marks(arrSheepfoldUnlock, 3),                                 // 71
    marks(arrSheepfoldShopUnlock, 2),                             // 72
    marks(arrCowhouseUnlock, 3),                                  // 73
    marks(arrCowhouseShopUnlock, 2),                              // 74
    marks(arrHenhouseUnlock, 2),                                  // 75
    marks(arrHenhouseShopUnlock, 2),                              // 76
    loadFlag(arrIsLoadLevel_Garden, 4),                           // 77
    scene(arrResumeLevelName_Garden, 4, LEV_GARDEN),              // 78
    state(arrResumeState_Garden, 4),                              // 79
    guarded(&arrStockGardenTool[0][0], 2),                        // 80
    guarded(&arrStockSeed[0][0], 18),                             // 81
    guarded(&arrStockSheep[0][0], 2),                             // 82
    guarded(&arrStockCow[0][0], 2),                               // 83
    guarded(&arrStockChicken[0][0], 2),                           // 84
    guarded(&arrBioCounter_Plant[0][0], 16),                      // 85
    guarded(&arrBioCounter_Enemy[0][0], kProfileBoarMarks),       // 86
    guarded(&arrBioCounter_Garden[0][0], 18),                     // 87
    guarded(&arrBioCounter_Ranch[0][0], 9),                       // 88
    {Kind::Fruit, &totalFruitHarvested, nullptr, 1, 0, 0, 0, 0, MONEY_LIMIT},  // 89
    marks(arrUnlockTrophy, 16),                                   // 90
    marks(&newestTrophy, 1),                                      // 91
    marks(arrGardenPlanted, 18),                                  // 92
};

// The level files of a new profile, beside the profile file or in its
// subfolders: folder, suffix, count (0 = a single file without a number).
struct TreeFiles {
  const char* folder;
  const char* suffix;
  int count;
};
constexpr TreeFiles kTree[] = {
    {"", "_battle", 0},
    {"cata/", "_catadef", 5},
    {"boar/", "_boarman", 5},
    {"unlimited/", "_cont_unlimited", 0},
    {"unlimited/", "_unlimited", 0},
    {"night/", "_cont_nightmare", 5},
    {"night/", "_nightmare", 5},
    {"harvest/", "_cont_harvest", 5},
    {"harvest/", "_harvest", 5},
    {"defense/", "_cont_defense", 5},
    {"defense/", "_defense", 5},
    {"", "_garden", 0},
    {"", "_sheepfold", 0},
    {"", "_cowhouse", 0},
    {"", "_henhouse", 0},
    {"ext/", "_ext", gamerules::gameCount(MODE_EXTRAGAMES)},
    {"spc/", "_spc", gamerules::gameCount(MODE_SPECIALGAMES)},
};

void setStart(const ProfileLine& l, bool newPlayer) {
  switch (l.kind) {
    case Kind::Ints:
      for (int i = 0; i < l.count; ++i) l.data[i] = !newPlayer ? l.start : (i == 0 ? l.def0 : l.def);
      break;
    case Kind::Refs:
      for (int i = 0; i < l.count; ++i) *l.refs[i] = 0;
      break;
    case Kind::Guarded:
      for (int i = 0; i < l.count; ++i) {
        l.data[2 * i] = 0;
        l.data[2 * i + 1] = makeCheckValue(0);
      }
      break;
    case Kind::Fruit: *l.data = 0; break;
  }
}

std::string joinLine(const ProfileLine& l) {
  std::string out;
  auto add = [&out](int v) {
    if (!out.empty()) out += ",";
    out += txtFromInt(v);
  };
  switch (l.kind) {
    case Kind::Ints:
      for (int i = 0; i < l.count; ++i) add(l.data[i]);
      break;
    case Kind::Refs:
      for (int i = 0; i < l.count; ++i) add(*l.refs[i]);
      break;
    case Kind::Guarded:
      for (int i = 0; i < 2 * l.count; ++i) add(l.data[i]);
      break;
    case Kind::Fruit:
      add(*l.data);
      add(makeCheckValue(*l.data));
      break;
  }
  return out;
}

int intField(const std::string& line, int n) { return txtToInt(splitField(line, n, ",")); }

void readLine(const ProfileLine& l, const std::string& line) {
  switch (l.kind) {
    case Kind::Ints:
      for (int i = 0; i < l.count; ++i) l.data[i] = std::clamp(intField(line, i + 1), l.lo, l.hi);
      break;
    case Kind::Refs:
      for (int i = 0; i < l.count; ++i) *l.refs[i] = intField(line, i + 1);
      break;
    case Kind::Guarded:
      for (int i = 0; i < l.count; ++i) {
        int v = intField(line, 2 * i + 1);
        int c = intField(line, 2 * i + 2);
        // A pair that does not verify reads 0; the check stays as read.
        l.data[2 * i] = isCheckValueValid(v, c) && v >= l.lo && v <= l.hi ? v : 0;
        l.data[2 * i + 1] = c;
      }
      break;
    case Kind::Fruit: {
      int v = intField(line, 1);
      *l.data = isCheckValueValid(v, intField(line, 2)) && v >= l.lo && v <= l.hi ? v : 0;
      break;
    }
  }
}

bool hasProfile() { return isProfileFolderUsable(currProfileName); }

bool menuPanelShowing() { return gameFlow.menuPanelShows(); }

bool isPlace(int scene) {
  return scene == LEV_GARDEN || scene == LEV_RANCH_SHEEPFOLD || scene == LEV_RANCH_COWHOUSE ||
         scene == LEV_RANCH_HENHOUSE;
}

// The level files of the tree that are missing, created empty. Nothing
// that stands is touched, and a subfolder that is a link is never
// followed. A file that cannot be made (a path past the system's limit, a
// subfolder that cannot be made) is named, with how many more, and shown
// as a failed save: the modes it keeps would not be saved.
void buildTree(const std::string& name) {
  if (!mayWriteSaveFolder()) return;   // another copy's folder now
  std::string root = profileFolderPath(name);
  std::vector<std::string> unmade;
  auto make = [&unmade](const std::string& path) {
    if (!fsCreateFile(path) && !fsExists(path)) unmade.push_back(path);
  };
  for (const auto& t : kTree) {
    std::string folder = root + t.folder;
    if (t.folder[0] != '\0') {
      if (fsIsSymlink(folder.substr(0, folder.size() - 1))) continue;
      fsCreateDir(folder, false);
    }
    if (t.count == 0) {
      make(folder + name + t.suffix + ".lev");
      continue;
    }
    for (int i = 1; i <= t.count; ++i) make(folder + name + t.suffix + txtFromInt(i) + ".lev");
  }
  if (unmade.empty()) return;
  std::string line = "Cannot make the profile's files => " + unmade[0];
  if (unmade.size() > 1) line += " and " + txtFromInt(static_cast<int>(unmade.size()) - 1) + " more";
  if (std::any_of(unmade.begin(), unmade.end(), fsPathTooLong)) line += " (past the system's path limit)";
  reportFileFault(line);
  noteSaveLost(unmade[0]);
}

// A link where the profile's folder belongs is never followed: the player
// reads as a damaged profile, named once on standard error, and every save
// of theirs is shown as failed.
void refuseLinkedFolder(const std::string& name) {
  if (!isProfileNameSafe(name) || !fsIsSymlink(SAVEPATH + name)) return;
  reportFileFault("Profile folder is a link, not followed => " + SAVEPATH + name);
  fileStatusText = "Data " + name + ", rusak";
  noteSaveLost(profileFilePath(name));
}

// What a read of the profile file found, into the values and the status text.
void takeProfileRead(const std::string& name, ReadStatus st, const std::vector<std::string>& lines) {
  switch (st) {
    case ReadStatus::Ok:
    case ReadStatus::Damaged:
      // The plain reader takes what lines there are; missing ones read 0.
      applyProfileLines(lines);
      fileStatusText = st == ReadStatus::Ok ? "Data " + name + ", berhasil dipanggil" : "Data " + name + ", rusak";
      break;
    case ReadStatus::Missing: fileStatusText = "File Data " + name + ", tidak ditemukan"; break;
    case ReadStatus::Unreadable: fileStatusText = "File Data " + name + ", tidak dapat dibaca"; break;
  }
  gameFlow.refreshMainMenu();
}

bool saveProfile(SaveMode mode) {
  if (!hasProfile()) {
    // A link where the profile's folder belongs is never followed out of
    // the save folder: the player's progress is not kept, and is shown so.
    if (isProfileNameSafe(currProfileName)) noteSaveLost(profileFilePath(currProfileName));
    return false;
  }
  const std::string name = currProfileName;
  const std::string path = profileFilePath(name);
  // Nothing is taken back unless the file can be written. A file whose
  // folder was removed under the game is written again, folder and all.
  switch (checkSaveTarget(path, mode)) {
    case WriteStatus::Missing:
      // The open profile's file gone while its folder stands: the player's
      // progress is not being kept, which is shown as a failed save.
      noteSaveLost(path);
      fileStatusText = "File Data " + name + ", tidak ditemukan";
      return false;
    case WriteStatus::Failed: fileStatusText = "Data " + name + ", gagal disimpan"; return false;
    case WriteStatus::Saved: break;
  }
  if (isPlace(currLevelName)) {
    SetIsLoadGarden(currLevelName);
  } else {
    bool panel = menuPanelShowing();
    if (resumeLevelName == LEV_UTAMA && !panel) SetIsLoadLevel();
    if (!panel && (currGameMode == MODE_BATTLE ||
                   (currGameMode == MODE_EXTRAGAMES && isLevelBySelectionMenu == 0))) {
      lastGameMode = currGameMode;
      lastModeExtra = currModeExtra;
    }
  }
  switch (writeSaveLines(path, profileLines(), mode)) {
    case WriteStatus::Saved:
      fileStatusText = "Data " + name + ", berhasil disimpan";
      saveProfileList();
      return true;
    case WriteStatus::Missing: fileStatusText = "File Data " + name + ", tidak ditemukan"; break;
    case WriteStatus::Failed: fileStatusText = "Data " + name + ", gagal disimpan"; break;
  }
  return false;
}
}  // namespace

std::string profileFolderPath(const std::string& name) { return SAVEPATH + name + "/"; }

bool isProfileFolderUsable(const std::string& name) {
  // A name that fails the rule never reaches a path, and a link in the
  // folder's place is never followed out of the save folder.
  return isProfileNameSafe(name) && !fsIsSymlink(SAVEPATH + name);
}
std::string profileFilePath(const std::string& name) { return profileFolderPath(name) + name + ".player"; }

void setStartProfileValues() {
  for (const auto& l : kLines) setStart(l, false);
  takeModeExtraLine();
}

std::vector<std::string> profileLines() {
  putModeExtraLine();
  std::vector<std::string> lines;
  for (const auto& l : kLines) lines.push_back(joinLine(l));
  return lines;
}

void applyProfileLines(const std::vector<std::string>& lines) {
  for (int i = 0; i < PROFILE_LINES; ++i)
    readLine(kLines[i], i < static_cast<int>(lines.size()) ? lines[i] : std::string());
  takeModeExtraLine();
}

void openProfile() {
  if (!hasProfile()) {
    refuseLinkedFolder(currProfileName);
    return;
  }
  const std::string name = currProfileName;
  std::vector<std::string> lines;
  ReadStatus st = readSaveLines(profileFilePath(name), PROFILE_LINES, lines);
  if (st == ReadStatus::Ok || st == ReadStatus::Unreadable) {
    // A file there but not ours to read is left alone, and nothing is
    // built beside it; a good one gets back any level file gone missing.
    takeProfileRead(name, st, lines);
    if (st == ReadStatus::Ok) buildTree(name);
    return;
  }
  // Missing, or left empty or cut short: a new player. The tree comes
  // first and the profile file, written whole, next; its save then names
  // the profile in the list, so a kill at any moment leaves the list naming
  // no profile whose files are not all there.
  if (mayWriteSaveFolder()) fsCreateDir(profileFolderPath(name), true);
  setDefaultDataPlayer();
  buildTree(name);
  saveProfile(SaveMode::Create);
}

void setDefaultDataPlayer() {
  for (const auto& l : kLines) setStart(l, true);
  takeModeExtraLine();
  currLevel = 1;
  currSublevel = 1;
  resumeLevelName = LEV_UTAMA;
  resumeState = 1;
  isLoadLevel = 0;
  gameFlow.refreshMainMenu();
}

bool saveDataPlayer() { return saveProfile(SaveMode::Existing); }

void loadDataPlayer() {
  if (!hasProfile()) {
    refuseLinkedFolder(currProfileName);
    gameFlow.refreshMainMenu();
    return;
  }
  const std::string name = currProfileName;
  std::vector<std::string> lines;
  takeProfileRead(name, readSaveLines(profileFilePath(name), PROFILE_LINES, lines), lines);
}

void deleteProfileFolder() {
  if (currProfileNo < 1 || currProfileNo > PROFILE_SLOTS) return;
  const std::string name = arrProfileName[currProfileNo - 1];
  // Only a real folder directly under SAVEPATH, named by the rule.
  if (!isProfileNameSafe(name) || SAVEPATH.empty()) return;
  const std::string folder = SAVEPATH + name;
  if (fsIsSymlink(folder) || fsFileType(folder) != FS_DIR || !mayWriteSaveFolder()) return;
  fsDeleteDir(folder, true);
}
