// Every click is found through the pointer probe's picture: with that
// picture missing, empty or clear, the game makes its own probe, so the
// menus still take clicks, and the picture is named once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "platform/headless/headless.h"
#include "shell/game_state.h"
#include "support/harness.h"
#include "support/listed_files.h"

namespace stdfs = std::filesystem;

namespace pointer_probe {

// The pictures of the built game, each linked into a folder of the test's
// own, with the probe's file replaced by `probe` ("" leaves it out).
void artWithProbe(const ff::Harness& h, const std::string* probe) {
  const stdfs::path images = stdfs::path(h.workDir()) / "images";
  stdfs::remove_all(images);   // the link, or the last case's links (never what they point to)
  stdfs::create_directory(images);
  for (const auto& e : stdfs::directory_iterator(stdfs::path(ff::gameDir()) / "images")) {
    if (e.path().filename() == "shuriken.png") continue;
    stdfs::create_symlink(e.path(), images / e.path().filename());
  }
  if (probe) h.writeFile("images/shuriken.png", *probe);
}


struct ProbeCase {
  const char* name;
  bool present;
  std::string bytes;
  const char* line;   // what names it on standard error
};

TEST(PointerProbe, WithoutAUsableProbePictureTheMenuStillTakesClicks) {
  const ProbeCase cases[] = {
      {"missing", false, "", "Cannot load picture => ./images/shuriken.png"},
      {"empty", true, "", "Cannot load picture => ./images/shuriken.png"},
      {"clear", true, ff::clearPng(), "Picture shows nothing => ./images/shuriken.png"},
  };
  ff::Harness h;
  ff::writeProfileList(h, {"Bob"});
  for (const ProbeCase& c : cases) {
    artWithProbe(h, c.present ? &c.bytes : nullptr);
    ff::inChild(c.name, [&] {
      h.toMainMenu();
      auto exitBtn = ff::menuButton(10);
      ASSERT_TRUE(exitBtn);
      h.runUntil([] { return gameTitle.stepAnim == 5; }, 200);
      ff::clickAt(h, exitBtn->x, exitBtn->y);
      EXPECT_EQ(quitRequested, 1) << "the exit button took the click";
      int said = 0;
      for (const auto& e : hl::errors()) said += e == c.line ? 1 : 0;
      EXPECT_EQ(said, 1);
    });
  }
}

}  // namespace pointer_probe
