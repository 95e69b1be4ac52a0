// Hostile and damaged save files at start-up: FIFOs, folders and huge files
// named like saves, numbers no float holds, links inside a profile, a
// profile file gone beside saved levels, files left empty or cut short by a
// crash, and the temporaries of a killed writer. The game always reaches
// the main menu; nothing outside the save tree changes, no level file
// shrinks, and only empty or cut-short files are rewritten, whole.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "persist/save_file.h"
#include "persist_fixture.h"
#include "platform/fs.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

namespace stdfs = std::filesystem;

// Named, not anonymous: the sources compile in batches.
namespace hostile_files {
using fftest::kDefaultOptions;
const std::string kFreeSlots = "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\n";
const std::string kBobList = "5\r\n1\r\n1\r\nBob\r\nBob\r\n0\r\n" + kFreeSlots;
const std::string kLevelSave = "a saved level\r\n3\r\n";

std::string listPath(const ff::Harness& h) { return h.savePath() + "profileList.data"; }
std::string bob(const ff::Harness& h) { return h.savePath() + "Bob/"; }
std::string victim(const ff::Harness& h) { return h.saveRoot() + "/../victim/"; }

void makeFifo(const std::string& path) {
  stdfs::create_directories(stdfs::path(path).parent_path());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}
void makeHuge(const ff::Harness& h, const std::string& path) {
  h.writeFile(path, "0\r\n");
  ASSERT_EQ(truncate(path.c_str(), 300LL << 20), 0);   // sparse: costs no disk
}
bool isFifo(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}
int timesPrinted(const std::string& line) {
  int n = 0;
  for (const auto& p : hl::errors()) n += p == line ? 1 : 0;
  return n;
}
int levelFiles(const std::string& folder) {
  int n = 0;
  std::error_code ec;
  for (auto it = stdfs::recursive_directory_iterator(folder, ec); !ec && it != stdfs::recursive_directory_iterator();
       it.increment(ec))
    n += it->path().extension() == ".lev" && !it->is_symlink() ? 1 : 0;
  return n;
}
// Every entry below a folder with its size (links not followed).
std::map<std::string, std::uintmax_t> sizes(const std::string& folder) {
  std::map<std::string, std::uintmax_t> out;
  std::error_code ec;
  for (auto it = stdfs::recursive_directory_iterator(folder, ec); !ec && it != stdfs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code e2;
    out[it->path().string()] = it->is_regular_file(e2) && !it->is_symlink() ? it->file_size(e2) : 0;
  }
  return out;
}

// Bob's folder with his saved levels in it; `player` false leaves his
// profile file out.
void bobWithSavedLevels(const ff::Harness& h, bool player) {
  h.writeFile(listPath(h), kBobList);
  h.writeFile(bob(h) + "Bob_battle.lev", kLevelSave);
  h.writeFile(bob(h) + "cata/Bob_catadef1.lev", kLevelSave);
  h.writeFile(bob(h) + "night/Bob_cont_nightmare3.lev", kLevelSave);
  if (player) {
    std::string lines;
    for (int i = 0; i < PROFILE_LINES; ++i) lines += "0\r\n";
    h.writeFile(bob(h) + "Bob.player", lines);
  }
}
void expectSavedLevelsKept(const ff::Harness& h) {
  EXPECT_EQ(h.readFile(bob(h) + "Bob_battle.lev"), kLevelSave);
  EXPECT_EQ(h.readFile(bob(h) + "night/Bob_cont_nightmare3.lev"), kLevelSave);
}
void expectWholeNewBob(const ff::Harness& h) {
  EXPECT_EQ(fftest::crlfLines(h.readFile(bob(h) + "Bob.player")).size(), 92u);
  EXPECT_EQ(currProfileName, "Bob");
}

struct HostileCase {
  const char* name;
  void (*prepare)(const ff::Harness&);
  void (*check)(const ff::Harness&);
};

const HostileCase kCases[] = {
    {"FifoOptionFile", [](const ff::Harness& h) { makeFifo(h.workDir() + "/option.inf"); },
     [](const ff::Harness& h) {
       EXPECT_TRUE(isFifo(h.workDir() + "/option.inf"));
       EXPECT_EQ(timesPrinted("Cannot read => option.inf"), 1);
       EXPECT_FLOAT_EQ(volumeBGM, 0.8f);
     }},
    {"FifoProfileList", [](const ff::Harness& h) { makeFifo(listPath(h)); },
     [](const ff::Harness& h) {
       EXPECT_TRUE(isFifo(listPath(h)));
       EXPECT_EQ(currProfileName, "Empty");
     }},
    {"FifoProfileFile",
     [](const ff::Harness& h) {
       h.writeFile(listPath(h), kBobList);
       makeFifo(bob(h) + "Bob.player");
     },
     [](const ff::Harness& h) {
       EXPECT_TRUE(isFifo(bob(h) + "Bob.player"));
       EXPECT_FALSE(h.exists(bob(h) + "cata"));   // nothing is built beside it
     }},
    {"FifoLevelFile",
     [](const ff::Harness& h) {
       h.writeFile(listPath(h), kBobList);
       makeFifo(bob(h) + "Bob_battle.lev");
     },
     [](const ff::Harness& h) {
       EXPECT_TRUE(isFifo(bob(h) + "Bob_battle.lev"));
       expectWholeNewBob(h);
       EXPECT_EQ(levelFiles(bob(h)), 67);
     }},
    {"FolderAsOptionFile", [](const ff::Harness& h) { stdfs::create_directories(h.workDir() + "/option.inf"); },
     [](const ff::Harness& h) {
       EXPECT_TRUE(stdfs::is_directory(h.workDir() + "/option.inf"));
       EXPECT_FLOAT_EQ(volumeSFX, 1.0f);
     }},
    {"HugeOptionFile", [](const ff::Harness& h) { makeHuge(h, h.workDir() + "/option.inf"); },
     [](const ff::Harness& h) {
       EXPECT_TRUE(hl::errorLine("Damaged => option.inf"));
       EXPECT_EQ(h.readFile("option.inf"), kDefaultOptions);
     }},
    {"HugeProfileFile",
     [](const ff::Harness& h) {
       bobWithSavedLevels(h, false);
       makeHuge(h, bob(h) + "Bob.player");
     },
     [](const ff::Harness& h) {
       EXPECT_TRUE(hl::errorLine("Damaged => " + bob(h) + "Bob.player"));
       expectWholeNewBob(h);
       expectSavedLevelsKept(h);
     }},
    {"NumbersNoFloatHolds",
     [](const ff::Harness& h) { h.writeFile("option.inf", "0\r\nnan\r\n1e999\r\n1\r\n7\r\n9\r\n"); },
     [](const ff::Harness& h) {
       EXPECT_FLOAT_EQ(volumeBGM, 0.8f);   // NaN: the default
       EXPECT_FLOAT_EQ(volumeSFX, 1.0f);   // past the range: clamped
       EXPECT_EQ(h.readFile("option.inf"), "0\r\nnan\r\n1e999\r\n1\r\n7\r\n9\r\n");
     }},
    {"LinkedCataFolder",
     [](const ff::Harness& h) {
       h.writeFile(listPath(h), kBobList);
       stdfs::create_directories(bob(h));
       stdfs::create_directory_symlink(victim(h), bob(h) + "cata");
     },
     [](const ff::Harness& h) {
       EXPECT_TRUE(stdfs::is_symlink(bob(h) + "cata"));
       expectWholeNewBob(h);
       EXPECT_EQ(levelFiles(bob(h)), 62);   // all but the five of the linked folder
     }},
    {"ProfileFileGoneBesideSavedLevels", [](const ff::Harness& h) { bobWithSavedLevels(h, false); },
     [](const ff::Harness& h) {
       expectWholeNewBob(h);
       expectSavedLevelsKept(h);
       EXPECT_EQ(levelFiles(bob(h)), 67);
     }},
    {"ProfileFolderIsALink",
     [](const ff::Harness& h) {
       h.writeFile(listPath(h), kBobList);
       stdfs::create_directory_symlink(victim(h), bob(h).substr(0, bob(h).size() - 1));
     },
     [](const ff::Harness& h) { EXPECT_TRUE(stdfs::is_symlink(bob(h).substr(0, bob(h).size() - 1))); }},
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileStart : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileStart, ReachesTheMainMenuAndHarmsNothing) {
  ff::Harness h;
  h.withoutArt();
  // Outside the save tree: a folder a link may point into, with files named
  // like Bob's that a followed link would truncate.
  h.writeFile(victim(h) + "keep.txt", "keep");
  h.writeFile(victim(h) + "Bob_catadef1.lev", kLevelSave);
  h.writeFile(victim(h) + "Bob.player", "not a profile");
  stdfs::create_directories(h.savePath());
  GetParam().prepare(h);
  const auto victimBefore = sizes(victim(h));
  const auto savesBefore = sizes(h.savePath());

  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  GetParam().check(h);
  EXPECT_EQ(sizes(victim(h)), victimBefore);
  EXPECT_EQ(h.readFile(victim(h) + "Bob_catadef1.lev"), kLevelSave);
  const auto savesAfter = sizes(h.savePath());
  for (const auto& [path, size] : savesBefore) {
    if (stdfs::path(path).extension() != ".lev") continue;
    ASSERT_TRUE(savesAfter.count(path)) << path;
    EXPECT_GE(savesAfter.at(path), size) << path << " shrank";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileStart, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedStart : public ::testing::Test {
 protected:
  ff::Harness h;
  void SetUp() override { h.withoutArt(); }
};

TEST_F(DamagedStart, EmptyOptionAndListFilesGiveDefaultsWrittenWhole) {
  h.writeFile("option.inf", "");
  h.writeFile(listPath(h), "");
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  EXPECT_TRUE(hl::errorLine("Damaged => option.inf"));
  EXPECT_TRUE(hl::errorLine("Damaged => " + listPath(h)));
  EXPECT_FLOAT_EQ(volumeBGM, 0.8f);
  EXPECT_EQ(isFullScreen, 1);
  EXPECT_EQ(h.readFile("option.inf"), kDefaultOptions);
  EXPECT_EQ(h.readFile(listPath(h)), "5\r\n0\r\n0\r\nEmpty\r\n" + std::string("Empty Profile\r\n0\r\n") + kFreeSlots);
}

TEST_F(DamagedStart, CutShortFilesAreDamagedToo) {
  // An option file cut after its fourth line and a profile after its
  // fiftieth: the values they hold are not taken, the files are rewritten.
  h.writeFile("option.inf", "0\r\n0.25\r\n0.5\r\n0\r\n");
  h.writeFile(listPath(h), kBobList);
  std::string half;
  for (int i = 0; i < 50; ++i) half += "3\r\n";
  h.writeFile(bob(h) + "Bob.player", half);
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  EXPECT_TRUE(hl::errorLine("Damaged => option.inf"));
  EXPECT_FLOAT_EQ(volumeBGM, 0.8f);   // not 0.25
  EXPECT_EQ(isFullScreen, 1);
  EXPECT_EQ(h.readFile("option.inf"), kDefaultOptions);
  EXPECT_TRUE(hl::errorLine("Damaged => " + bob(h) + "Bob.player"));
  EXPECT_EQ(arrLevel_Mode[0], 1);   // a new player's, not the 3 of the cut file
  auto lines = fftest::crlfLines(h.readFile(bob(h) + "Bob.player"));
  ASSERT_EQ(lines.size(), 92u);
  EXPECT_EQ(lines[0], "1,1,1,1,1,1,1");
}

TEST_F(DamagedStart, EmptyProfileFileIsRebuiltBesideItsSavedLevels) {
  bobWithSavedLevels(h, false);
  h.writeFile(bob(h) + "Bob.player", "");
  h.writeFile("option.inf", kDefaultOptions);
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  EXPECT_TRUE(hl::errorLine("Damaged => " + bob(h) + "Bob.player"));
  expectWholeNewBob(h);
  EXPECT_EQ(moneygame, 0);
  expectSavedLevelsKept(h);
  EXPECT_EQ(levelFiles(bob(h)), 67);
  // ... and the next save writes it whole again.
  moneygame = 55;
  saveDataPlayer();
  EXPECT_EQ(fftest::crlfLines(h.readFile(bob(h) + "Bob.player"))[60], "55");
}

TEST_F(DamagedStart, WriterTemporariesLeftByAKillAreRemoved) {
  const std::string sp = h.savePath();
  const char* temps[] = {".option.inf.tmp-Ab12Cd", "SAVE/.profileList.data.tmp-1234", "SAVE/Bob/.Bob.player.tmp-x9Y8z7",
                         "SAVE/Bob/cata/.Bob_catadef1.lev.tmp-QQQQQQ"};
  auto at = [&](const std::string& t) { return t.rfind("SAVE/", 0) == 0 ? sp + t.substr(5) : h.workDir() + "/" + t; };
  for (const char* t : temps) h.writeFile(at(t), "half a save");
  // Not the writer's: kept.
  const char* others[] = {".hidden", "notes.tmp-1", "SAVE/.tmp-abc", "SAVE/Bob/.Bob.player.tmp-", "SAVE/.x.tmp-a.b"};
  for (const char* o : others) h.writeFile(at(o), "mine");
  h.writeFile(listPath(h), kBobList);
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  for (const char* t : temps) EXPECT_FALSE(h.exists(at(t))) << t;
  for (const char* o : others) EXPECT_EQ(h.readFile(at(o)), "mine") << o;
}

TEST_F(DamagedStart, SlotNameTheRuleRefusesReadsFreeAndIsNeverErased) {
  // "Bob " (a trailing space) is no name the game may use for a folder; the
  // slot reads as free, and the list keeps the line as it was.
  h.writeFile(listPath(h), "5\r\n3\r\n1\r\nAnn\r\nAnn\r\n4\r\nBob \r\n7\r\n" + std::string("Empty Profile\r\n0\r\n") +
                               "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\n");
  h.writeFile("option.inf", kDefaultOptions);
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  EXPECT_EQ(arrProfileName[1], "Empty Profile");
  EXPECT_EQ(totalProfile, 1);   // the slots in use, not line 2's 3
  saveDataPlayer();             // a save of Ann writes the list
  auto lines = fftest::crlfLines(h.readFile(listPath(h)));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[6], "Bob ");
  EXPECT_EQ(lines[7], "7");
  // A new profile in that slot takes the line over.
  arrProfileName[1] = "Cat";
  saveProfileList();
  EXPECT_EQ(fftest::crlfLines(h.readFile(listPath(h)))[6], "Cat");
}

// Names a hand-edited list holds that the rule refuses: each is named once
// on standard error with its line, shown so that no byte of it can act on
// a terminal, and reads as a free slot (or no current profile).
TEST_F(DamagedStart, RefusedListNamesAreNamedWithTheirLines) {
  const std::string longName(300, 'a');
  h.writeFile(listPath(h), "5\r\n4\r\n2\r\n../../esc\r\n../../esc\r\n1\r\nAnn\r\n2\r\nBo\x1b[2Jb\r\n3\r\n" +
                               longName + "\r\n4\r\nEmpty Profile\r\n0\r\n");
  h.writeFile("option.inf", kDefaultOptions);
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  const std::string at = "Refused profile name => " + listPath(h) + " line ";
  const struct {
    int line;
    std::string shown;
  } refused[] = {
      {4, "../../esc"},
      {5, "../../esc"},
      {9, "Bo\\x1B[2Jb"},
      {11, std::string(40, 'a') + "... (300 bytes)"},
  };
  for (const auto& r : refused)
    EXPECT_EQ(timesPrinted(at + std::to_string(r.line) + ": \"" + r.shown + "\""), 1) << r.line;
  int named = 0;
  for (const auto& e : hl::errors()) named += e.rfind("Refused profile name", 0) == 0 ? 1 : 0;
  EXPECT_EQ(named, 4) << "Ann and the free slot are names";
  EXPECT_EQ(arrProfileName[1], "Ann");
  for (int slot : {0, 2, 3}) EXPECT_EQ(arrProfileName[slot], "Empty Profile") << slot;
  EXPECT_EQ(currProfileName, "Empty");
}

}  // namespace hostile_files
