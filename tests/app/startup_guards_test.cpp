// Start-ups that must not go ahead: no sound place for the saves (unset, or
// the file-system root), or a working folder that is not the game's; and a
// run of the headless game past the 2^31 ms a 32-bit clock would wrap at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "persist/save_folder.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/main_loop.h"
#include "support/harness.h"

namespace stdfs = std::filesystem;

namespace startup_guards {
void setOrUnset(const char* name, const char* value) {
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}
}  // namespace startup_guards
using startup_guards::setOrUnset;

TEST(StartUp, RefusesTheFileSystemRootAsTheHomeOfTheSaves) {
  const char* oldHome = std::getenv("HOME");
  const std::string keepHome = oldHome ? oldHome : "";
  const struct {
    const char* xdg;
    const char* home;   // "HOME" stands for a real folder
    bool starts;
  } cases[] = {
      {nullptr, "/", false}, {"/", "/", false},     {"//", nullptr, false},
      {"data", "/", false},  {"/", "HOME", true},   {"///", "HOME", true},
      // Paths that only resolve to the root are the root too.
      {nullptr, "/.", false}, {nullptr, "/..", false}, {"/.", "/..", false},
      {"/tmp/..", nullptr, false}, {"/./..//.", "HOME", true}, {"ROOTLINK", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    ff::Harness h;
    h.withoutArt();
    const std::string home = h.saveRoot() + "/home";
    const std::string rootLink = h.saveRoot() + "/to-root";
    stdfs::create_symlink("/", rootLink);
    setOrUnset("XDG_DATA_HOME", c.xdg && std::string(c.xdg) == "ROOTLINK" ? rootLink.c_str() : c.xdg);
    setOrUnset("HOME", c.home && std::string(c.home) == "HOME" ? home.c_str() : c.home);
    ff::inChild("start-up", [&] {
      h.startup();
      EXPECT_EQ(hl::displayOpens().empty(), !c.starts);
      if (c.starts) {
        EXPECT_EQ(SAVEPATH, home + "/.local/share/Quillnest Entertainment/Farrowfield/");
      }
    });
    EXPECT_FALSE(stdfs::exists("/Quillnest Entertainment"));
  }
  setOrUnset("HOME", oldHome ? keepHome.c_str() : nullptr);
}

TEST(StartUp, OutsideTheGameFolderSaysWhichFolderItNeeds) {
  ff::Harness h;
  stdfs::remove(h.workDir() + "/images");
  stdfs::remove(h.workDir() + "/setting");
  EXPECT_EQ(gameMain(), 1);
  EXPECT_TRUE(hl::errorLine("images/ not found: start the game from its folder, or use ./run.sh"));
  EXPECT_TRUE(hl::displayOpens().empty());
  // Nothing is made in a folder that is not the game's.
  EXPECT_FALSE(h.exists("option.inf"));
  EXPECT_FALSE(h.exists("setting"));
  EXPECT_FALSE(stdfs::exists(h.savePath()));
}

TEST(LongRun, HeadlessGamePastTwentyFiveDaysOfVirtualTime) {
  ff::Harness h;
  h.withoutArt();
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  const long long day = 24LL * 60 * 60 * 1000;
  for (int d = 0; d < 26; ++d) {
    hl::advance(static_cast<int>(day));
    ASSERT_TRUE(h.step(3)) << "day " << d;
  }
  EXPECT_GT(hl::now(), 25 * day);
  EXPECT_GT(hl::now(), 2147483647LL);
  EXPECT_EQ(currLevelName, LEV_MAINMENU);
  const long long before = hl::now();
  ASSERT_TRUE(h.step());
  EXPECT_GE(hl::now() - before, 55);   // the frame still sleeps its 55 ms
}
