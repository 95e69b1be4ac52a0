// A save that fails is shown on screen over whatever the player is on, and
// stays shown until a later save of that file goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/level_fixture.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "platform/fs.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"
#include "support/level_entry.h"

namespace stdfs = std::filesystem;

namespace save_failure {

// The notice's first line, as the last presented frame drew it ("" when not drawn).
std::string noticeShown() {
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Text && d.text.rfind("Your progress could not be saved", 0) == 0) return d.text;
  return "";
}

TEST(SaveFailure, IsShownWhereThePlayerIsUntilASaveGoesThrough) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  const std::string path = profileFilePath("Tester");
  h.step(2);
  EXPECT_EQ(noticeShown(), "");

  struct Place {
    const char* name;
    void (*enter)();
  };
  const Place places[] = {
      {"the main menu", [] {}},
      {"a running battle",
       [] {
         ff::enterLevel({MODE_BATTLE, 1, 3});
         ff::startFight();
       }},
  };
  for (const Place& p : places) {
    ff::inChild(p.name, [&] {
      p.enter();
      h.step(2);
      moneygame = 4321;
      fsInjectWriteFailures(1);   // as a full disk
      saveDataPlayer();
      EXPECT_TRUE(hl::errorLine("Save failed => " + path));
      h.step(3);
      EXPECT_EQ(noticeShown(), "Your progress could not be saved (Tester.player).");
      EXPECT_EQ(currLevelName, std::string(p.name) == "a running battle" ? LEV_UTAMA : LEV_MAINMENU);
      // The next save tries again, and once it is through the notice goes.
      saveDataPlayer();
      EXPECT_EQ(fftest::crlfLines(h.readFile(path))[60], "4321");
      h.step();
      EXPECT_EQ(noticeShown(), "");
    });
  }
}

TEST(SaveFailure, AProfileFolderGoneFromUnderTheGameIsShown) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  stdfs::remove_all(h.savePath() + "Tester");
  h.writeFile(h.savePath() + "Tester", "a file where the folder was");
  saveDataPlayer();
  EXPECT_TRUE(hl::errorLine("Save failed => " + profileFilePath("Tester")));
  h.step(2);
  EXPECT_EQ(noticeShown(), "Your progress could not be saved (Tester.player).");
  // Every pass until then shows it, not only the first.
  h.step(5);
  EXPECT_NE(noticeShown(), "");
}

}  // namespace save_failure
