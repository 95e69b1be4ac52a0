// A save that fails is shown on screen over whatever the player is on, and
// stays shown until a later save of that file goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/level_fixture.h"
#include "frontend/options_panel_frame.h"
#include "frontend/profile_menus.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"
#include "support/level_entry.h"

namespace stdfs = std::filesystem;

namespace save_failure {

// The notice's picture as the last presented frame drew it ("" when not drawn).
constexpr const char* kNotice = "images//interface/panelSaveFailed.png";
std::string noticeShown() {
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.path.find(kNotice) != std::string::npos) return d.path;
  return "";
}
const std::string kShown = std::string("./") + kNotice;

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
      EXPECT_EQ(noticeShown(), kShown);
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
  EXPECT_EQ(noticeShown(), kShown);
  // Every pass until then shows it, not only the first.
  h.step(5);
  EXPECT_NE(noticeShown(), "");
}

}  // namespace save_failure

namespace save_failure {

struct Box {
  float x0, y0, x1, y1;
};
Box boxOf(const hl::DrawRecord& d) {
  const float x = d.x - imgHandleX(d.image), y = d.y - imgHandleY(d.image);
  return {x, y, x + d.w, y + d.h};
}
bool meet(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// What a player reads or clicks: buttons, bags, the bars and their
// counters, the main menu's houses and its player and options panels.
bool needed(const std::string& path) {
  for (const char* part : {"/btn", "interface/panel", "/Font", "/font", "timer", "bag", "Bibit", "Senjata",
                           "mainmenu/box/", "menuProfil", "menuOption"})
    if (path.find(part) != std::string::npos && path.find("panelSaveFailed") == std::string::npos) return true;
  return false;
}

// One panel of the main menu shown, the first start's new-player panel closed.
void onlyPanel(int& shown) {
  bgPanelMenuProfile_NewPlayer.isMuncul = 0;
  shown = 1;
}

// The box of a picture's pixels a player sees (alpha 128 and up) where it
// was drawn: a house of the main menu stands in a picture much larger.
Box seenBoxOf(const hl::DrawRecord& d) {
  const Box whole = boxOf(d);
  Box seen{whole.x1, whole.y1, whole.x0, whole.y0};
  for (int y = 0; y < static_cast<int>(d.h); ++y)
    for (int x = 0; x < static_cast<int>(d.w); ++x)
      if ((imgPixel(d.image, d.frame, x, y) & 0xFF) >= 128) {
        seen.x0 = std::min(seen.x0, whole.x0 + static_cast<float>(x));
        seen.y0 = std::min(seen.y0, whole.y0 + static_cast<float>(y));
        seen.x1 = std::max(seen.x1, whole.x0 + static_cast<float>(x + 1));
        seen.y1 = std::max(seen.y1, whole.y0 + static_cast<float>(y + 1));
      }
  return seen;
}
bool isHouse(const std::string& path) { return path.find("mainmenu/box/") != std::string::npos; }

// The notice stands where it hides nothing the player needs: the battle's
// bags, bars and buttons, the main menu's buttons and houses (with its
// player and options panels shown too), in both layouts.
TEST(SaveFailure, TheNoticeHidesNoButtonBagOrBar) {
  const struct {
    const char* name;
    bool wide;
    void (*enter)();
  } cases[] = {
      // The first start's new-player panel closed, as its OK closes it.
      {"the main menu", false, [] { bgPanelMenuProfile_NewPlayer.isMuncul = 0; }},
      {"the main menu, wide", true, [] { bgPanelMenuProfile_NewPlayer.isMuncul = 0; }},
      {"the main menu's new player", false, [] {}},
      {"the main menu's new player, wide", true, [] {}},
      {"the main menu's players", false, [] { onlyPanel(bgPanelMenuProfileList.isMuncul); }},
      {"the main menu's players, wide", true, [] { onlyPanel(bgPanelMenuProfileList.isMuncul); }},
      {"the main menu's deletion", false, [] { onlyPanel(bgPanelMenuProfile_DeleteConfirm.isMuncul); }},
      {"the main menu's options", false, [] { onlyPanel(bgPanelMenuOption.isMuncul); }},
      {"the main menu's options, wide", true, [] { onlyPanel(bgPanelMenuOption.isMuncul); }},
      {"a fight with seed and weapon bags", false,
       [] {
         ff::enterLevel({MODE_BATTLE, 1, 9});
         ff::startFight();
       }},
      {"a fight with seed and weapon bags, wide", true,
       [] {
         ff::enterLevel({MODE_BATTLE, 1, 9});
         ff::startFight();
       }},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      ff::Harness h;
      if (c.wide) {
        hl::setDesktop(1920, 1080);
        hl::setModes({{1024, 768}, {1360, 768}});
      }
      ff::toMainMenuWithProfile(h);
      c.enter();
      h.step(3);
      fsInjectWriteFailures(1);
      saveDataPlayer();
      h.step(2);
      const hl::DrawRecord* notice = nullptr;
      int bars = 0;
      for (const auto& d : hl::lastFlipped())
        if (d.kind == hl::Draw::Image && d.path.find(kNotice) != std::string::npos) notice = &d;
      ASSERT_TRUE(notice) << "shown";
      const Box n = boxOf(*notice);
      EXPECT_GE(n.x0, 0);
      EXPECT_LE(n.x1, static_cast<float>(gfxScreenWidth()));
      for (const auto& d : hl::lastFlipped()) {
        if (d.kind != hl::Draw::Image || !needed(d.path)) continue;
        ++bars;
        EXPECT_FALSE(meet(n, isHouse(d.path) ? seenBoxOf(d) : boxOf(d))) << "over " << d.path << " at " << d.x << "," << d.y << " (notice " << n.x0 << "," << n.y0 << ")";
      }
      EXPECT_GT(bars, 3) << "what it must keep clear of is drawn";
    });
  }
}

}  // namespace save_failure
