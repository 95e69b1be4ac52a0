// Save trees someone changed by hand or that the system cannot hold whole:
// a profile folder that is a link, a list edited to name one player twice
// or a selected player in no slot, and a save root so deep that a new
// player's files pass the path limit.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "persist/save_file.h"
#include "persist_fixture.h"
#include "persist/save_folder.h"
#include "platform/fs.h"

namespace stdfs = std::filesystem;
using fftest::PersistRun;

namespace profile_edits {

// The list as the game writes it: current slot and name, then the five slots.
std::string listText(int current, const std::string& name, const std::vector<std::string>& slots) {
  std::string t = "5\r\n" + std::to_string(slots.size()) + "\r\n" + std::to_string(current) + "\r\n" + name + "\r\n";
  for (size_t i = 0; i < 5; ++i) t += (i < slots.size() ? slots[i] : "Empty Profile") + "\r\n0\r\n";
  return t;
}

bool errorStarting(const std::string& head) {
  return std::any_of(hl::errors().begin(), hl::errors().end(), [&](const std::string& e) { return e.rfind(head, 0) == 0; });
}

// A link where the selected player's folder belongs: never followed (the
// folder it names keeps what it held), named on standard error, and the
// player's saves shown as failed rather than taken for a fresh player's.
TEST_F(PersistRun, AProfileFolderThatIsALinkIsNamedAndNeverFollowed) {
  start();
  const std::string victim = h.saveRoot() + "/elsewhere/";
  h.writeFile(victim + "Linked.player", "not a profile");
  stdfs::create_directory_symlink(victim, h.savePath() + "Linked");
  h.writeFile(list(), listText(1, "Linked", {"Linked"}));
  firstLoadingScreen();
  EXPECT_EQ(currProfileName, "Linked");
  EXPECT_TRUE(hl::errorLine("Profile folder is a link, not followed => " + h.savePath() + "Linked"));
  EXPECT_EQ(failedSaveShown(), profileFilePath("Linked"));
  moneygame = 900;
  EXPECT_FALSE(saveDataPlayer());
  loadDataPlayer();
  EXPECT_TRUE(stdfs::is_symlink(h.savePath() + "Linked"));
  EXPECT_EQ(h.readFile(victim + "Linked.player"), "not a profile");
  std::vector<std::string> inVictim;
  for (const auto& e : stdfs::directory_iterator(victim)) inVictim.push_back(e.path().filename().string());
  EXPECT_EQ(inVictim, std::vector<std::string>{"Linked.player"});
  int named = 0;
  for (const auto& e : hl::errors()) named += e.rfind("Profile folder is a link", 0) == 0;
  EXPECT_EQ(named, 1) << "named once a run";
}

// A list edited by hand. A name in two rows (in any case) is read once: the
// second row reads as a free slot, is named, and stays in the file, so
// deleting the first never leaves a row naming a removed folder and
// deleting the free one deletes nothing. A selected name in no slot is no
// player: nothing is made for it.
TEST_F(PersistRun, AHandEditedListReadsEachPlayerOnceAndOnlyPlayersOfItsSlots) {
  start();
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> slots;   // as read
    const char* current;              // as read
    const char* refused;              // the line named, "" none
  } cases[] = {
      {"a name twice", listText(3, "Tess", {"Tess", "Kim", "Tess"}), {"Tess", "Kim", "Empty Profile"}, "Tess",
       "line 9: \"Tess\" (a second row of one player)"},
      {"a name twice in other capitals", listText(1, "Tess", {"Tess", "TESS"}), {"Tess", "Empty Profile"}, "Tess",
       "line 7: \"TESS\" (a second row of one player)"},
      {"the selected name in no slot", listText(1, "Ghost", {"Tess"}), {"Tess"}, "Empty",
       "line 4: \"Ghost\" (in no slot)"},
      {"digits and the developer's name", listText(2, "QuillDev", {"Tess2", "QuillDev"}), {"Tess2", "QuillDev"},
       "QuillDev", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ff::inChild(c.name, [&] {
      for (const auto& s : c.slots)
        if (s != "Empty Profile") stdfs::create_directories(h.savePath() + s);
      h.writeFile(h.savePath() + "Tess/keep.txt", "keep");
      h.writeFile(list(), c.text);
      firstLoadingScreen();
      for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(arrProfileName[i], i < c.slots.size() ? c.slots[i] : "Empty Profile") << i;
      EXPECT_EQ(currProfileName, c.current);
      if (*c.refused) {
        EXPECT_TRUE(hl::errorLine("Refused profile name => " + list() + " " + c.refused));
      } else {
        EXPECT_FALSE(errorStarting("Refused profile name"));
      }
      EXPECT_FALSE(stdfs::exists(h.savePath() + "Ghost"));
      // Every row as it stood, after a save of the list.
      saveProfileList();
      const auto lines = fftest::crlfLines(h.readFile(list()));
      const auto wrote = fftest::crlfLines(c.text);
      for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[4 + 2 * i], wrote[4 + 2 * i]) << "row " << i;
      // Deleting each slot that reads free deletes nothing.
      for (int i = 0; i < 5; ++i) {
        if (arrProfileName[i] != "Empty Profile") continue;
        currProfileNo = i + 1;
        deleteProfileFolder();
      }
      EXPECT_EQ(h.readFile(h.savePath() + "Tess/keep.txt"), "keep");
    });
  }
}

// A save root so deep that a new player's level files pass the system's
// path limit while the list and the player's own file still fit: the player
// is made, the files that cannot be are named with how many, and the
// failure is shown on screen rather than leaving a partial profile unsaid.
TEST_F(PersistRun, ANewPlayerWhoseFilesPassThePathLimitIsNamedAndShown) {
  std::string xdg = h.saveRoot();
  while (xdg.size() < 4030) xdg += "/" + std::string(std::min<size_t>(200, 4030 - xdg.size() - 1), 'x');
  ASSERT_EQ(xdg.size(), 4030u);
  stdfs::create_directories(xdg);
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  start();
  initProfileList();
  ASSERT_EQ(failedSaveShown(), "") << "the list fits";
  fftest::createProfile("Tess");
  int made = 0, unmade = 0;
  ASSERT_EQ(SAVEPATH, xdg + "/Quillnest Entertainment/Farrowfield/");
  for (const auto& e : stdfs::recursive_directory_iterator(SAVEPATH + "Tess"))
    made += e.is_regular_file() && e.path().extension() == ".lev";
  unmade = 67 - made;
  ASSERT_GT(unmade, 0);
  ASSERT_GT(made, 0);
  EXPECT_TRUE(errorStarting("Cannot make the profile's files => " + SAVEPATH + "Tess/"));
  EXPECT_TRUE(std::any_of(hl::errors().begin(), hl::errors().end(), [&](const std::string& e) {
    return e.find(" and " + std::to_string(unmade - 1) + " more (past the system's path limit)") != std::string::npos;
  }));
  EXPECT_NE(failedSaveShown(), "");
  // The player's own progress still saves.
  moneygame = 300;
  EXPECT_TRUE(saveDataPlayer());
  EXPECT_EQ(fftest::crlfLines(h.readFile(profileFilePath("Tess")))[60], "300");
  EXPECT_NE(failedSaveShown(), "") << "the files that cannot be made stay shown";
}

}  // namespace profile_edits
