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

// An 8x8 RGBA PNG whose every pixel is clear.
std::string clearPng() {
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
      0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe,
      0x8b, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x18, 0x05, 0x20,
      0x00, 0x00, 0x01, 0x08, 0x00, 0x01, 0x5d, 0xb7, 0x19, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
      0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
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
      {"clear", true, clearPng(), "Picture shows nothing => ./images/shuriken.png"},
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
