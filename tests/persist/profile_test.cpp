// A profile's folder tree and file: a new player's 92 lines, guarded
// counts, what a save takes back from the working values, the atomic
// writer under failure, and hostile names in the list.
#include <algorithm>
#include <filesystem>

#include "frontend/level_selection.h"
#include "persist/check_value.h"
#include "persist/profile_name.h"
#include "persist/progress_slots.h"
#include "persist/save_file.h"
#include "persist_fixture.h"
#include "platform/fs.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shop/shop_main.h"

namespace stdfs = std::filesystem;
using fftest::PersistRun;
using fftest::repeat;

namespace {
// Joins n pairs of a zero value and its check value with commas. For example, pair0(2) gives
// "0,c,0,c", where c is makeCheckValue(0).
std::string pair0(int n) { return repeat("0," + std::to_string(makeCheckValue(0)), n); }

// Lists every path under dir, sorted, so that two listings can be compared whatever the order of
// iteration. The error_code form stops at the first error instead of throwing; a missing dir gives
// an empty list.
std::vector<std::string> folderListing(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = stdfs::recursive_directory_iterator(dir, ec); !ec && it != stdfs::recursive_directory_iterator();
       it.increment(ec))
    out.push_back(it->path().string());
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

TEST_F(PersistRun, NewProfileBuildsItsTreeOfEmptyLevelFiles) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  const std::string root = h.savePath() + "Farmer1/";
  // Each of the eight subfolders of a new player must exist.
  for (const char* sub : {"cata", "boar", "night", "harvest", "defense", "unlimited", "ext", "spc"})
    EXPECT_TRUE(stdfs::is_directory(root + sub)) << sub;
  int levelFiles = 0;
  for (auto& e : stdfs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".lev") continue;
    ++levelFiles;
    // Every level file of a new player is empty.
    EXPECT_EQ(e.file_size(), 0u) << e.path();
  }
  EXPECT_EQ(levelFiles, 67);
  for (const char* f : {"Farmer1_battle.lev", "cata/Farmer1_catadef5.lev", "boar/Farmer1_boarman1.lev",
                        "unlimited/Farmer1_cont_unlimited.lev", "night/Farmer1_cont_nightmare3.lev",
                        "harvest/Farmer1_harvest5.lev", "defense/Farmer1_cont_defense1.lev",
                        "Farmer1_henhouse.lev", "ext/Farmer1_ext10.lev", "spc/Farmer1_spc1.lev"})
    EXPECT_TRUE(stdfs::is_regular_file(root + f)) << f;
  // The save after creation wrote the list too.
  auto listLines = fftest::crlfLines(h.readFile(list()));
  // The list has 14 lines: index 3 is the current name and index 4 is the name in slot 1.
  ASSERT_EQ(listLines.size(), 14u);
  EXPECT_EQ(listLines[3], "Farmer1");
  EXPECT_EQ(listLines[4], "Farmer1");
}

TEST_F(PersistRun, NewPlayerFileHoldsTheNewPlayerValues) {
  start();
  initProfileList();
  // Money is set before the profile is made, so the 0 checked below shows it was replaced.
  moneygame = 777;   // anything from before is replaced
  makeProfile("Farmer1");
  auto lines = profileFileLines("Farmer1");
  ASSERT_EQ(lines.size(), 92u);
  const std::string c0 = std::to_string(makeCheckValue(0));
  struct Row {
    int line;
    std::string text;
  };
  const Row rows[] = {
      {1, repeat("1", 7)},        {2, repeat("1", 7)},        {3, repeat("1", 5)},
      {8, repeat("1", 10)},       {11, repeat("1", 10)},      {12, repeat("0", 7)},
      {19, repeat("0", 10)},      {20, repeat("2", 7)},       {21, "1,2,2,2,2,2,2"},
      {22, repeat("2", 5)},       {23, repeat("1", 5)},       {34, repeat("2", 10)},
      {35, repeat("1", 10)},      {36, repeat("0", 50)},      {37, repeat("0", 25)},
      {40, repeat("0", 5)},       {41, repeat("0", 15)},      {43, repeat("0", 10)},
      {44, repeat("0", 5)},       {50, repeat("0", 10)},      {51, "123"},
      {52, "2521"},               {53, std::to_string(MODE_EXTRA_1)},
      {54, std::to_string(MODE_SPECIAL_1)},                {55, "123"},
      {56, std::to_string(MODE_EXTRA_1)},                  {57, "0"},
      {60, "0"},                  {61, "0"},                  {62, repeat("0", 9)},
      {63, repeat("0", 7)},       {64, repeat("0", 24)},      {66, repeat("0", 4)},
      {69, "0"},                  {70, repeat("0", 18)},      {71, repeat("0", 3)},
      {76, repeat("0", 2)},       {77, repeat("0", 4)},       {78, repeat("3", 4)},
      {79, repeat("1", 4)},       {80, pair0(2)},             {81, pair0(18)},
      {85, pair0(16)},            {86, pair0(24)},            {88, pair0(9)},
      {89, "0," + c0},            {90, repeat("0", 16)},      {91, "0"},
      {92, repeat("0", 18)},
      // The rest of the file, so that every one of the 92 lines is checked.
      {4, repeat("1", 5)},        {5, repeat("1", 5)},        {6, repeat("1", 5)},
      {7, repeat("1", 5)},        {9, repeat("1", 10)},       {10, repeat("1", 10)},
      {13, repeat("0", 5)},       {14, repeat("0", 5)},       {15, repeat("0", 5)},
      {16, repeat("0", 5)},       {17, repeat("0", 5)},       {18, repeat("0", 10)},
      {24, repeat("2", 5)},       {25, repeat("1", 5)},       {26, repeat("2", 5)},
      {27, repeat("1", 5)},       {28, repeat("2", 5)},       {29, repeat("1", 5)},
      {30, repeat("2", 5)},       {31, repeat("1", 5)},       {32, repeat("2", 10)},
      {33, repeat("1", 10)},      {38, repeat("0", 25)},      {39, repeat("0", 25)},
      {42, repeat("0", 10)},      {45, repeat("0", 5)},       {46, repeat("0", 5)},
      {47, repeat("0", 5)},       {48, repeat("0", 5)},       {49, repeat("0", 10)},
      {58, "0"},                  {59, "0"},                  {65, repeat("0", 24)},
      {67, repeat("0", 5)},       {68, repeat("0", 2)},       {72, repeat("0", 2)},
      {73, repeat("0", 3)},       {74, repeat("0", 2)},       {75, repeat("0", 2)},
      {82, pair0(2)},             {83, pair0(2)},             {84, pair0(2)},
      {87, pair0(18)},
  };
  // r.line - 1 turns the 1-based line number into an index into lines.
  for (const auto& r : rows) EXPECT_EQ(lines[r.line - 1], r.text) << "line " << r.line;
  // Making the profile also resets these in-memory values, not just the file.
  EXPECT_EQ(moneygame, 0);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(isLoadLevel, 0);
}

TEST_F(PersistRun, ValuesRoundTripThroughTheFile) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  moneygame = 123456;
  arrIsGetStar_Battle[1][0] = 2;   // first level of the second season
  arrUnlockWeapon[5] = unlockMarkOfCode(561);
  modeSpecialGamesUnlocked = MARK_MODE_SPECIALGAMES;
  setGuarded(arrStockSeed[17], 42);
  totalFruitHarvested = 9;
  resumeLevelName = 0;   // no progress copy: the grid stays as set
  saveDataPlayer();
  auto lines = profileFileLines("Farmer1");
  EXPECT_EQ(lines[35].substr(20, 1), "2");   // field 11 of line 36
  // Everything is reset to the new-player values, so each value checked below must come from the
  // file.
  setDefaultDataPlayer();
  loadDataPlayer();
  EXPECT_EQ(moneygame, 123456);
  EXPECT_EQ(arrIsGetStar_Battle[1][0], 2);
  EXPECT_EQ(arrUnlockWeapon[5], unlockMarkOfCode(561));
  EXPECT_EQ(modeSpecialGamesUnlocked, MARK_MODE_SPECIALGAMES);
  EXPECT_EQ(guardedValue(arrStockSeed[17]), 42);
  EXPECT_EQ(totalFruitHarvested, 9);
  // This is the status text after a successful load, compared word for word.
  EXPECT_EQ(fileStatusText, "Data Farmer1, berhasil dipanggil");
}

// Line 53 holds a five-card mode's card where it holds the extra game in
// every other mode; each comes back where it was taken from.
TEST_F(PersistRun, TheCardOfAFiveCardModeAndTheExtraGameShareOneLine) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  const struct {
    int mode, card, game;
    std::string line;
  } cases[] = {
      {MODE_NIGHTMARE, 3, MODE_EXTRA_5, "3"},
      {MODE_BOARMANIA, 0, MODE_EXTRA_5, "0"},
      {MODE_EXTRAGAMES, 2, MODE_EXTRA_7, std::to_string(MODE_EXTRA_7)},
      {MODE_BATTLE, 4, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    currGameMode = c.mode;
    currCard = c.card;
    currModeExtra = c.game;
    resumeLevelName = 0;   // no progress copy
    saveDataPlayer();
    EXPECT_EQ(profileFileLines("Farmer1")[52], c.line);
    // Both values are set to 9, so only the load can bring back the values checked below.
    currCard = 9;
    currModeExtra = 9;
    loadDataPlayer();
    // Battle and extra games are the two modes in these cases that are not card modes. In a card
    // mode the extra game comes back as MODE_EXTRA_1, and outside one the card comes back as 0.
    const bool cards = c.mode != MODE_EXTRAGAMES && c.mode != MODE_BATTLE;
    EXPECT_EQ(currCard, cards ? c.card : 0);
    EXPECT_EQ(currModeExtra, cards ? MODE_EXTRA_1 : c.game);
  }
}

TEST_F(PersistRun, TamperedGuardedValuesReadZeroAndSaveAsZero) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  // setGuarded stores the value together with its check, so the saved line holds "5,c" where c is
  // makeCheckValue(5).
  setGuarded(arrStockSeed[0], 5);
  setGuarded(arrBioCounter_Enemy[3], 8);
  totalFruitHarvested = 4;
  saveDataPlayer();
  const std::string path = profileFilePath("Farmer1");
  struct Edit {
    int line;
    std::string text;   // the whole new line
    int* value;
  };
  const std::string c5 = std::to_string(makeCheckValue(5));
  const std::string c8 = std::to_string(makeCheckValue(8));
  const std::string seedRest = "," + pair0(17);
  const Edit edits[] = {
      {81, "99," + c5 + seedRest, &arrStockSeed[0][0]},                         // value edited alone
      {81, "5," + std::to_string(makeCheckValue(5) + 1) + seedRest, &arrStockSeed[0][0]},  // check edited
      {81, "-1," + std::to_string(makeCheckValue(-1)) + seedRest, &arrStockSeed[0][0]},    // out of range
      {86, pair0(3) + ",9," + c8 + "," + pair0(20), &arrBioCounter_Enemy[3][0]},
      {89, "40," + std::to_string(makeCheckValue(4)), &totalFruitHarvested},
  };
  // Each edit starts from a copy of the good lines, so edits never add up from one case to the
  // next.
  const auto good = fftest::crlfLines(h.readFile(path));
  for (const auto& e : edits) {
    SCOPED_TRACE(e.text);
    auto lines = good;
    lines[e.line - 1] = e.text;
    std::string text;
    for (auto& l : lines) text += l + "\r\n";
    h.writeFile(path, text);
    loadDataPlayer();
    EXPECT_EQ(*e.value, 0);
    saveDataPlayer();
    auto saved = profileFileLines("Farmer1");
    // The first field of the saved line is the value; it must be written back as 0, not as the
    // edited number.
    EXPECT_EQ(saved[e.line - 1].substr(0, saved[e.line - 1].find(',')), "0");
    loadDataPlayer();
    EXPECT_EQ(*e.value, 0);
  }
}

TEST_F(PersistRun, SaveTakesWorkingProgressBackOnlyOutsideMenuPanels) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  currGameMode = MODE_BATTLE;
  currLevel = 3;
  currSublevel = 4;
  resumeLevelName = LEV_UTAMA;
  // While the shop panel is active, a save does not copy currLevel into the battle slot.
  bgPanelMenuShop_Main.isShopAktif = 1;
  lastGameMode = 0;
  saveDataPlayer();
  EXPECT_EQ(arrLevel_Mode[0], 1);
  EXPECT_EQ(lastGameMode, 0);
  bgPanelMenuShop_Main.isShopAktif = 0;
  bgSelectionPanel.isMuncul = 1;
  saveDataPlayer();
  EXPECT_EQ(arrLevel_Mode[0], 1);
  bgSelectionPanel.isMuncul = 0;
  saveDataPlayer();
  // With no menu panel open, level 3 and sublevel 4 are copied into battle slot 0, and the mode
  // becomes the last game mode.
  EXPECT_EQ(arrLevel_Mode[0], 3);
  EXPECT_EQ(arrSublevel_Mode[0], 4);
  EXPECT_EQ(lastGameMode, MODE_BATTLE);
  EXPECT_EQ(profileFileLines("Farmer1")[0], "3,1,1,1,1,1,1");

  // In the garden the place slot is stored, not a battle slot.
  currLevelName = LEV_GARDEN;
  // In the garden, the load flag and resume state go into garden slot 0, while battle slot 0 keeps
  // 3 even though currLevel is now 5.
  isLoadLevel = 1;
  resumeState = 2;
  currLevel = 5;
  saveDataPlayer();
  EXPECT_EQ(arrIsLoadLevel_Garden[0], 1);
  EXPECT_EQ(arrResumeState_Garden[0], 2);
  EXPECT_EQ(arrLevel_Mode[0], 3);
}

TEST_F(PersistRun, FailedWriteKeepsTheOldFileAndIsReported) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  moneygame = 100;
  saveDataPlayer();
  const std::string path = profileFilePath("Farmer1");
  const std::string before = h.readFile(path);
  const std::string listBefore = h.readFile(list());
  moneygame = 999;
  currProfileName = "Farmer1";
  // Exactly one write fails, so the profile save fails while the writes that come later go
  // through.
  fsInjectWriteFailures(1);
  saveDataPlayer();
  EXPECT_EQ(h.readFile(path), before);
  EXPECT_EQ(h.readFile(list()), listBefore);   // the list is not saved after a failed profile
  EXPECT_EQ(fileStatusText, "Data Farmer1, gagal disimpan");
  EXPECT_TRUE(hl::errorLine("Save failed => " + path));
  // A failed save must not leave a temporary file in the player's folder.
  for (auto& e : stdfs::directory_iterator(h.savePath() + "Farmer1"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

  // The option file has to exist here, because a save of a missing option file writes nothing.
  h.writeFile("option.inf", "0\r\n0.5\r\n0.5\r\n1\r\n1\r\n1\r\n");
  fsInjectWriteFailures(1);
  saveOption();
  EXPECT_EQ(h.readFile("option.inf"), "0\r\n0.5\r\n0.5\r\n1\r\n1\r\n1\r\n");
  EXPECT_EQ(fileStatusText, "File Option, gagal disimpan");

  saveDataPlayer();   // the next write goes through
  EXPECT_EQ(profileFileLines("Farmer1")[60], "999");
  EXPECT_EQ(fileStatusText.find("gagal"), std::string::npos);
}

TEST_F(PersistRun, SaveOfAMissingFileWritesNothing) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  // The player file is removed after the profile was made, while its folder tree stays.
  stdfs::remove(profileFilePath("Farmer1"));
  saveDataPlayer();
  EXPECT_FALSE(h.exists(profileFilePath("Farmer1")));
  EXPECT_EQ(fileStatusText, "File Data Farmer1, tidak ditemukan");
  // Only the loading-screen steps write option.inf, and this test never ran them.
  saveOption();   // no option file yet
  EXPECT_FALSE(h.exists("option.inf"));
}

TEST_F(PersistRun, UnreadableProfileIsLeftAlone) {
  start();
  initProfileList();
  // A directory where the player file belongs makes the read fail.
  stdfs::create_directories(h.savePath() + "Farmer1/Farmer1.player");
  moneygame = 500;
  arrProfileName[0] = "Farmer1";
  currProfileNo = 1;
  currProfileName = "Farmer1";
  openProfile();
  // The money stays 500, so a failed read does not reset the player to new-player values.
  EXPECT_EQ(moneygame, 500);
  // No level tree is built for a profile that could not be read.
  EXPECT_FALSE(stdfs::exists(h.savePath() + "Farmer1/cata"));
  EXPECT_TRUE(hl::errorLine("Cannot read => " + profileFilePath("Farmer1")));
  currGameMode = MODE_BATTLE;
  currLevelName = LEV_MAINMENU;
  resumeLevelName = LEV_UTAMA;
  currLevel = 4;
  saveDataPlayer();
  EXPECT_TRUE(stdfs::is_directory(profileFilePath("Farmer1")));
  EXPECT_EQ(fileStatusText, "Data Farmer1, gagal disimpan");
  EXPECT_TRUE(hl::errorLine("Save failed => " + profileFilePath("Farmer1")));
  EXPECT_NE(arrLevel_Mode[0], 4);   // nothing taken back for a save that cannot happen
}

TEST_F(PersistRun, SelectLastProfileTakesOnlyTheBattleButtonFlag) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  moreBattleUnlocked = MARK_MORE_BATTLE;
  moneygame = 50;
  saveDataPlayer();
  moreBattleUnlocked = 0;
  moneygame = 0;
  selectLastProfile();
  EXPECT_EQ(moreBattleUnlocked, MARK_MORE_BATTLE);
  EXPECT_EQ(moneygame, 0);
  EXPECT_EQ(currProfileName, "Farmer1");

  // With no current profile nothing is read.
  currProfileName = "Empty";
  currProfileNo = 4;
  h.writeFile(list(), "5\r\n1\r\n1\r\nFarmer1\r\n");
  selectLastProfile();
  // The list names slot 1, so if slot number 4 is unchanged, nothing was taken from the list.
  EXPECT_EQ(currProfileNo, 4);
}

TEST_F(PersistRun, DeletingTheSelectedProfileRemovesItsFolderOnly) {
  start();
  initProfileList();
  makeProfile("Farmer1");
  arrProfileName[1] = "Farmer2";
  currProfileName = "Farmer2";
  currProfileNo = 2;
  // This makes a second player, Farmer2, in slot 2, whose tree must survive the deletion below.
  openProfile();
  // The slot number, not currProfileName, chooses what is deleted: slot 1, Farmer1.
  currProfileNo = 1;
  deleteProfileFolder();
  EXPECT_FALSE(stdfs::exists(h.savePath() + "Farmer1"));
  EXPECT_TRUE(stdfs::is_directory(h.savePath() + "Farmer2/spc"));
  EXPECT_TRUE(stdfs::is_regular_file(list()));
}

TEST_F(PersistRun, HostileListNamesNeitherEscapeNorDelete) {
  start();
  const std::string root = h.saveRoot();
  const std::string sp = h.savePath();
  stdfs::create_directories(root + "/victim/inner");
  h.writeFile(root + "/victim/keep.txt", "keep");
  h.writeFile(sp + "keep.txt", "keep");
  // A link inside the save folder that points outside it.
  stdfs::create_directory_symlink(root + "/victim", sp + "Linked");
  // Only "Linked" passes the name rule. Every other name becomes a free slot with current name
  // "Empty", and the calls below must not follow the link either.
  const struct {
    const char* name;
    bool keptInList;
  } cases[] = {
      {"..", false},          {"a/b", false},         {"", false},
      {"Empty", false},       {"EMPTY", false},       {"ABCDEFGHIJK", false},
      {"../victim", false},   {"a b", false},         {"Farm\\er", false},
      {"Linked", true},       {".", false},           {"Empty Profile", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list has only six lines: one slot in use, slot 1 selected, the name as both the current
    // name and slot 1, and value 3. So the list is cut short.
    std::string text = std::string("5\r\n1\r\n1\r\n") + c.name + "\r\n" + c.name + "\r\n3\r\n";
    h.writeFile(list(), text);
    const auto before = folderListing(root);
    loadProfileList();
    EXPECT_EQ(arrProfileName[0], c.keptInList ? c.name : "Empty Profile");
    EXPECT_EQ(currProfileName, c.keptInList ? c.name : "Empty");
    // Every call that touches folders runs with the hostile name in place.
    deleteProfileFolder();
    openProfile();
    selectLastProfile();
    saveDataPlayer();
    loadDataPlayer();
    currProfileNo = 1;
    deleteProfileFolder();
    // The list is cut short, so it is kept beside itself before any save
    // could write over it: the one entry that may be new.
    auto after = folderListing(root);
    // The copy of the damaged list is removed from both listings, because it may appear in this
    // case or already exist from an earlier one.
    after.erase(std::remove(after.begin(), after.end(), list() + ".damaged-1"), after.end());
    auto expected = before;
    expected.erase(std::remove(expected.begin(), expected.end(), list() + ".damaged-1"), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(h.readFile(list() + ".damaged-1"), text);
    EXPECT_EQ(h.readFile(root + "/victim/keep.txt"), "keep");
    EXPECT_EQ(h.readFile(sp + "keep.txt"), "keep");
  }
  // Even a name typed past the list never deletes the save folder itself.
  for (const char* name : {"", ".", ".."}) {
    // These names are put straight into slot 1, skipping the list reader's checks.
    arrProfileName[0] = name;
    currProfileNo = 1;
    deleteProfileFolder();
    EXPECT_TRUE(stdfs::is_directory(sp));
  }
}

TEST(ProfileName, RuleAcceptsLettersAndDigitsUpToTen) {
  const struct {
    const char* name;
    bool ok;
  } cases[] = {
      {"Farmer1", true}, {"ABCDEFGHIJ", true}, {"a", true}, {"0123456789", true},
      {"ABCDEFGHIJK", false}, {"", false}, {"Empty", false}, {"eMpTy", false},
      {"Empty Profile", false}, {"..", false}, {"a/b", false}, {"a-b", false},
      {"caf\xc3\xa9", false}, {"tab\t", false},
  };
  // Names of one to ten letters or digits are accepted. Length eleven, empty, "Empty" in any case,
  // spaces, slashes, dashes, tabs and bytes outside ASCII are refused.
  for (const auto& c : cases) EXPECT_EQ(isProfileNameSafe(c.name), c.ok) << c.name;
  // The developer name passes the same rule.
  EXPECT_TRUE(isProfileNameSafe(DEV_PROFILE_NAME));
}

TEST_F(PersistRun, DeveloperProfileCanBeSelectedFromAnEditedList) {
  start();
  std::string text = std::string("5\r\n1\r\n1\r\n") + DEV_PROFILE_NAME + "\r\n" + DEV_PROFILE_NAME + "\r\n0\r\n";
  for (int i = 1; i < 5; ++i) text += "Empty Profile\r\n0\r\n";
  h.writeFile(list(), text);
  initProfileList();
  openProfile();
  // Opening the selected developer profile creates its player file.
  EXPECT_TRUE(stdfs::is_regular_file(profileFilePath(DEV_PROFILE_NAME)));
}

TEST(CheckValue, OnlyTheMatchingCheckVerifies) {
  for (int v : {0, 1, 2, 99, 12345, 9999999}) {
    int c = makeCheckValue(v);
    EXPECT_EQ(isCheckValueValid(v, c), 1);
    EXPECT_GE(c, 0);
    // No other value, including 0 and 9999999, verifies with this check. The case where the other
    // value equals v is skipped.
    for (int other : {v + 1, v - 1, v * 10, 0, 9999999})
      if (other != v) { EXPECT_EQ(isCheckValueValid(other, c), 0) << v << " " << other; }
    // A check value off by one does not verify.
    EXPECT_EQ(isCheckValueValid(v, c + 1), 0);
  }
  EXPECT_EQ(isCheckValueValid(0, 0), 0);   // an all-zero line never verifies
}

// A list gone while its players' folders stand (a kill between a remade
// folder's profile and its list): the next start lists each player whose
// file stands again, and only those.
TEST_F(PersistRun, AMissingListIsMadeAgainFromThePlayersOnDisk) {
  start();
  initProfileList();
  makeProfile("Robin");
  arrProfileName[1] = "Kim";
  currProfileName = "Kim";
  currProfileNo = 2;
  openProfile();
  ASSERT_TRUE(stdfs::is_regular_file(profileFilePath("Kim")));
  stdfs::remove(list());
  stdfs::create_directories(h.savePath() + "notes");              // no player's file
  stdfs::create_directories(h.savePath() + "Ann/ext");             // a tree without its file
  stdfs::create_directory_symlink(h.savePath() + "Robin", h.savePath() + "Linked");

  setDefaultProfileList();   // as the next start finds the game
  initProfileList();
  // A copy of all five slot names, compared in order.
  const std::vector<std::string> listed(std::begin(arrProfileName), std::end(arrProfileName));
  // Only Kim and Robin have player files, so only they are listed again; the folders notes, Ann
  // and the link Linked are not. Kim comes first even though Robin held slot 1 before.
  EXPECT_EQ(listed, (std::vector<std::string>{"Kim", "Robin", FREE_SLOT_NAME, FREE_SLOT_NAME, FREE_SLOT_NAME}));
  EXPECT_EQ(totalProfile, 2);
  // The rebuilt list selects no player.
  EXPECT_EQ(currProfileName, NO_PROFILE_NAME);
  EXPECT_TRUE(hl::errorLine("Player listed again => " + list() + ": \"Robin\" (its folder stands)"));

  // Written at once: the start after finds them in the file.
  setDefaultProfileList();
  loadProfileList();
  EXPECT_EQ(arrProfileName[0], "Kim");
  EXPECT_EQ(arrProfileName[1], "Robin");
  EXPECT_EQ(totalProfile, 2);
}
