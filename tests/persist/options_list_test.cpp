// The save folder, "option.inf" and "profileList.data" across a first and
// a second run, and what their readers make of odd files.
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "frontend/loading_screen.h"
#include "persist/save_file.h"
#include "persist/save_folder.h"
#include "persist_fixture.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

namespace stdfs = std::filesystem;
using fftest::PersistRun;

namespace {
using fftest::kDefaultOptions;
// The list a first run writes: five slots at most, none in use, no slot selected and "Empty" as
// the current name, then each of the five free slots with its value 0, which makes 14 CR LF lines.
const std::string kDefaultList =
    "5\r\n0\r\n0\r\nEmpty\r\n"
    "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\n"
    "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\n";

// Returns the position of the first printed line equal to line, or -1 if none is. The tests use it
// to find the start of a run of lines that must follow in order.
int indexOf(const std::string& line) {
  const auto& p = hl::printed();
  for (size_t i = 0; i < p.size(); ++i)
    if (p[i] == line) return static_cast<int>(i);
  return -1;
}
}  // namespace

// With the setting folder removed, the start-up has to make both folders and print what it did,
// before any save file exists.
TEST_F(PersistRun, FirstRunCreatesFoldersAndDefaultFiles) {
  stdfs::remove(h.workDir() + "/setting");
  start();
  const std::string sp = h.savePath();
  // These seven lines must appear back to back, starting at the first "SAVEPATH:" line. Each
  // "Creating New Folder..." is followed by its "CreateDir=1".
  std::vector<std::string> expected = {"SAVEPATH:" + sp,        "Creating New Folder...",
                                       "CreateDir=1",          "SAVEPATH = " + sp,
                                       "Creating New Folder...", "CreateDir=1",
                                       "SETTINGPATH = ./setting/"};
  int at = indexOf(expected[0]);
  ASSERT_GE(at, 0);
  const auto& p = hl::printed();
  // If fewer than seven lines follow the anchor, p[at + i] below would read past the end of the
  // printed lines, so the test stops here instead.
  ASSERT_LE(at + expected.size(), p.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(p[at + i], expected[i]) << i;
  EXPECT_TRUE(stdfs::is_directory(sp));
  EXPECT_TRUE(stdfs::is_directory(h.workDir() + "/setting"));

  // The default option and list files are first written in this step, not by start().
  firstLoadingScreen();
  EXPECT_EQ(h.readFile("option.inf"), kDefaultOptions);
  EXPECT_EQ(h.readFile(list()), kDefaultList);
  // No profile is opened: the list is all there is (the run's lock is on the folder itself).
  std::set<std::string> entries;
  // Only the names directly inside the save folder are collected. Putting them in a set makes the
  // comparison ignore the order of iteration.
  for (auto& e : stdfs::directory_iterator(sp)) entries.insert(e.path().filename().string());
  EXPECT_EQ(entries, (std::set<std::string>{"profileList.data"}));
  EXPECT_EQ(currProfileName, "Empty");
}

TEST_F(PersistRun, SecondRunFindsFoldersAndRewritesNothing) {
  const std::string options = "0\r\n0.5\r\n0.300000012\r\n0\r\n3\r\n4\r\n";
  // One slot in use, slot 1 selected and named Farmer1, and its value is 12. The other four slots
  // are free.
  const std::string listText =
      "5\r\n1\r\n1\r\nFarmer1\r\nFarmer1\r\n12\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\n"
      "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\n";
  h.writeFile("option.inf", options);
  h.writeFile(h.savePath() + "profileList.data", listText);
  start();
  EXPECT_TRUE(hl::printedLine("Folder already exists =>" + h.savePath()));
  EXPECT_TRUE(hl::printedLine("Folder already exists =>./setting/"));
  EXPECT_FALSE(hl::printedLine("Creating New Folder..."));
  // The first four option lines are read before the display opens.
  EXPECT_FLOAT_EQ(volumeBGM, 0.5f);
  EXPECT_EQ(isFullScreen, 0);
  EXPECT_EQ(screenDepth, 0);

  // The contents could match even if the files were rewritten. An unchanged inode also shows that
  // neither file was replaced by a new one.
  ino_t optIno = fftest::inodeOf("option.inf");
  ino_t listIno = fftest::inodeOf(list());
  initOption();
  initProfileList();
  EXPECT_EQ(h.readFile("option.inf"), options);
  EXPECT_EQ(h.readFile(list()), listText);
  EXPECT_EQ(fftest::inodeOf("option.inf"), optIno);
  EXPECT_EQ(fftest::inodeOf(list()), listIno);
  EXPECT_EQ(optionSliderStop[0], 3);
  EXPECT_EQ(optionSliderStop[1], 4);
  EXPECT_EQ(currProfileNo, 1);
  EXPECT_EQ(arrProfileValue[0], 12);
  EXPECT_EQ(currProfileName, "Farmer1");
}

// Each case writes a file, reads it with initOption, and must give these values. The file itself
// must stay exactly as it was written.
TEST_F(PersistRun, OptionFileValuesAreBounded) {
  struct Case {
    const char* text;
    float bgm, sfx;
    int full, pos0, pos1;
  };
  // In the first row, 7.5 becomes 1.0, -3 becomes 0.0 and a full-screen value of 5 reads as 1. The
  // slider stops 12 and -1 fall back to the defaults 7 and 9 instead of clamping. In the third row
  // the stop 9 is kept, so 9 is in range. In the fourth row the overflow 1e999 clamps to 1.0, and
  // NaN takes the default 1.0.
  const Case cases[] = {
      {"0\r\n7.5\r\n-3\r\n5\r\n12\r\n-1\r\n", 1.0f, 0.0f, 1, 7, 9},      // out of range
      {"0\n0.3\n0.6\n1\n2\n5\n", 0.3f, 0.6f, 1, 2, 5},                  // LF only
      {"0\r\nabc\r\n\r\n0\r\n9\r\n0\r\n", 0.0f, 0.0f, 0, 9, 0},         // junk reads 0
      {"0\r\n1e999\r\nnan\r\n1\r\n1\r\n1\r\n", 1.0f, 1.0f, 1, 1, 1},    // too big clamps, NaN is the default
      {"0\r\n0.5\r\n0.25\r\n0\r\n3\r\n4", 0.5f, 0.25f, 0, 3, 4},       // no CR LF after the last line
      {"0\r\n-0\r\n-inf\r\n1\r\n1\r\n1\r\n", 0.0f, 0.0f, 1, 1, 1},     // last: saved below
  };
  // The start-up runs once for all cases. Every case sets all six lines, so no value is carried
  // over from the case before.
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    h.writeFile("option.inf", c.text);
    initOption();
    EXPECT_FLOAT_EQ(volumeBGM, c.bgm);
    EXPECT_FLOAT_EQ(volumeSFX, c.sfx);
    // A value read from "-0" must not keep its minus sign, or the save at the end could write it
    // with one.
    EXPECT_FALSE(std::signbit(volumeBGM));
    EXPECT_EQ(isFullScreen, c.full);
    EXPECT_EQ(optionSliderStop[0], c.pos0);
    EXPECT_EQ(optionSliderStop[1], c.pos1);
    EXPECT_EQ(h.readFile("option.inf"), c.text);   // read, never rewritten
  }
  // The save after them writes the values in range, "-0" as a plain 0.
  saveOption();
  // The values saved are those of the last case: "-0" and "-inf" were both read as 0.
  EXPECT_EQ(fftest::crlfLines(h.readFile("option.inf"))[1], "0.00000000");
  EXPECT_EQ(fftest::crlfLines(h.readFile("option.inf"))[2], "0.00000000");
}

TEST_F(PersistRun, PlainOptionReaderReadsMissingLinesAsZero) {
  // Only the start-up treats a short file as damaged; the reader itself
  // takes the lines there are.
  start();
  h.writeFile("option.inf", "0\r\n0.5\r\n0.25\r\n0\r\n");
  loadOption();
  EXPECT_FLOAT_EQ(volumeBGM, 0.5f);
  EXPECT_EQ(optionSliderStop[0], 0);
  EXPECT_EQ(optionSliderStop[1], 0);
  EXPECT_EQ(h.readFile("option.inf"), "0\r\n0.5\r\n0.25\r\n0\r\n");
}

TEST_F(PersistRun, UnreadableFilesAreKeptNotReplacedByDefaults) {
  // Directories at both file paths cannot be opened as files, so every read and write of them
  // fails. The test checks that nothing removes them in order to write defaults.
  stdfs::create_directories(h.workDir() + "/option.inf");
  stdfs::create_directories(h.savePath() + "profileList.data");
  start();
  EXPECT_TRUE(hl::errorLine("Cannot read => option.inf"));
  initOption();
  initProfileList();
  // The saves are attempted after the failed reads. They have to fail and report it, not replace
  // the directories.
  saveOption();
  saveProfileList();
  EXPECT_TRUE(stdfs::is_directory(h.workDir() + "/option.inf"));
  EXPECT_TRUE(stdfs::is_directory(list()));
  EXPECT_TRUE(hl::errorLine("Cannot read => " + list()));
  EXPECT_EQ(currProfileName, "Empty");   // the game runs on with the empty list
  // ... and on the default options, which are said not to be saved.
  EXPECT_EQ(optionSliderStop[0], 7);
  EXPECT_EQ(optionSliderStop[1], 9);
  EXPECT_FLOAT_EQ(volumeBGM, 0.8f);
  EXPECT_TRUE(hl::errorLine("Options not saved => option.inf"));
  EXPECT_TRUE(hl::errorLine("Save failed => " + list()));
  // This is the status text shown for the failed list save, compared word for word.
  EXPECT_EQ(fileStatusText, "File Profile List, gagal disimpan");
}

TEST_F(PersistRun, ProfileListNumbersAreBounded) {
  struct Case {
    const char* maxLine;
    const char* totalLine;
    const char* noLine;
    int total, no;
  };
  // The count of slots in use follows the named slots (all five here),
  // whatever line 2 says.
  const Case cases[] = {
      {"5", "1", "1", 5, 1}, {"99", "9", "6", 5, 0}, {"-4", "-2", "-1", 5, 0},
      {"0", "3", "5", 5, 5}, {"x", "", "abc", 5, 0},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxLine);
    // Three header lines from the case, then the current name A1, then slots A1 to A5 with values
    // 0 to 4, so all five slots are named.
    std::string text = std::string(c.maxLine) + "\r\n" + c.totalLine + "\r\n" + c.noLine + "\r\nA1\r\n";
    for (int i = 0; i < 5; ++i) text += "A" + std::to_string(i + 1) + "\r\n" + std::to_string(i) + "\r\n";
    h.writeFile(list(), text);
    loadProfileList();
    EXPECT_EQ(maxProfile, 5);
    EXPECT_EQ(totalProfile, c.total);
    EXPECT_EQ(currProfileNo, c.no);
    // Slot 5 still reads A5 with value 4, which shows that a bad header does not move the slot
    // lines.
    EXPECT_EQ(arrProfileName[4], "A5");
    EXPECT_EQ(arrProfileValue[4], 4);
  }
}

TEST_F(PersistRun, ShorterListOverLongerOneReadsBack) {
  start();
  // The list file exists but is empty before the first save.
  h.writeFile(list(), "");
  // These names have ten characters, the most the name rule allows, so the first save is longer
  // than the second one, which uses two-character names.
  for (int i = 0; i < 5; ++i) arrProfileName[i] = "LongName" + std::to_string(i) + "X";
  currProfileName = "LongName0X";
  currProfileNo = 1;
  saveProfileList();
  for (int i = 0; i < 5; ++i) arrProfileName[i] = "B" + std::to_string(i);
  currProfileName = "B0";
  // The second save writes fewer bytes over the longer file. Any tail left from the first save
  // would show up as extra lines.
  saveProfileList();
  // The in-memory list is reset, so the names checked below can only come from the file.
  setDefaultProfileList();
  loadProfileList();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(arrProfileName[i], "B" + std::to_string(i));
  EXPECT_EQ(currProfileName, "B0");
  // Exactly 14 lines means nothing of the longer file is left past the end of the new one.
  EXPECT_EQ(fftest::crlfLines(h.readFile(list())).size(), 14u);
}

TEST_F(PersistRun, FirstRunThroughTheLoopWritesTheDefaultFiles) {
  stdfs::remove(h.workDir() + "/setting");
  h.toMainMenu();
  const std::string sp = h.savePath();
  const std::vector<std::string> order = {"SAVEPATH:" + sp, "Creating New Folder...", "CreateDir=1",
                                          "SAVEPATH = " + sp, "Creating New Folder...", "CreateDir=1",
                                          "SETTINGPATH = ./setting/"};
  int at = indexOf(order[0]);
  ASSERT_GE(at, 0);
  // The set-up lines come in this order (other start-up lines may fall between).
  for (size_t i = 1; i < order.size(); ++i) {
    const auto& p = hl::printed();
    int next = -1;
    for (size_t j = at + 1; j < p.size(); ++j)
      if (p[j] == order[i]) {
        next = static_cast<int>(j);
        break;
      }
    // If the line is missing, next stays at -1, which is never greater than at, so the assertion
    // fails.
    ASSERT_GT(next, at) << order[i];
    at = next;
  }
  EXPECT_EQ(h.readFile("option.inf"), kDefaultOptions);
  EXPECT_EQ(h.readFile(list()), kDefaultList);
  std::set<std::string> inSaveFolder;
  for (auto& e : stdfs::directory_iterator(sp)) inSaveFolder.insert(e.path().filename().string());
  // No profile opened: the list alone.
  EXPECT_EQ(inSaveFolder, (std::set<std::string>{"profileList.data"}));
  EXPECT_EQ(currProfileName, "Empty");
  // The option sliders are built with the default stops 7 and 9.
  auto s = sliderMoverMenuOption_List.toVector();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]->noPos, 7);
  EXPECT_EQ(s[1]->noPos, 9);
}

TEST_F(PersistRun, SecondRunThroughTheLoopOpensTheListedProfileAndRewritesNothing) {
  const std::string options = "0\r\n0.25\r\n0.5\r\n1\r\n2\r\n4\r\n";
  const std::string listText =
      "5\r\n1\r\n1\r\nFarmer1\r\nFarmer1\r\n3\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\n"
      "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\n";
  // The player file is built from the new-player values with money 4321, using the same lines a
  // save would write.
  setDefaultDataPlayer();
  moneygame = 4321;
  std::string player;
  for (const auto& l : profileLines()) player += l + "\r\n";
  h.writeFile("option.inf", options);
  h.writeFile(list(), listText);
  stdfs::create_directories(h.savePath() + "Farmer1");
  h.writeFile(h.savePath() + "Farmer1/Farmer1.player", player);   // SAVEPATH is set by the start-up
  // Money is reset, so reading 4321 after the start-up can only come from the file.
  moneygame = 0;
  const ino_t optIno = fftest::inodeOf("option.inf");
  const ino_t listIno = fftest::inodeOf(list());

  h.toMainMenu();
  EXPECT_TRUE(hl::printedLine("Folder already exists =>" + h.savePath()));
  EXPECT_TRUE(hl::printedLine("Folder already exists =>./setting/"));
  EXPECT_FALSE(hl::printedLine("Creating New Folder..."));
  EXPECT_EQ(h.readFile("option.inf"), options);
  EXPECT_EQ(h.readFile(list()), listText);
  EXPECT_EQ(fftest::inodeOf("option.inf"), optIno);
  EXPECT_EQ(fftest::inodeOf(list()), listIno);
  // The profile named on line 4 is read, not rebuilt; only the level
  // files it lacked are added, empty.
  EXPECT_EQ(currProfileName, "Farmer1");
  EXPECT_EQ(moneygame, 4321);
  EXPECT_EQ(h.readFile(h.savePath() + "Farmer1/Farmer1.player"), player);
  EXPECT_TRUE(stdfs::is_regular_file(h.savePath() + "Farmer1/cata/Farmer1_catadef1.lev"));
  // A level file added for the existing player is created empty.
  EXPECT_EQ(stdfs::file_size(h.savePath() + "Farmer1/spc/Farmer1_spc10.lev"), 0u);
  EXPECT_FLOAT_EQ(volumeBGM, 0.25f);
  auto s = sliderMoverMenuOption_List.toVector();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]->noPos, 2);
  EXPECT_EQ(s[1]->noPos, 4);
}
