// The profile menus on the headless harness: the first run's new player,
// name entry from the keys, the names refused, the five slots, selecting and
// deleting, and what the profile list and folders hold afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "frontend/menu_fixture.h"
#include "frontend/profile_menus.h"
#include "persist/persist_fixture.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

using ff::Harness;
namespace stdfs = std::filesystem;

namespace {

std::vector<std::string> listLines(const Harness& h) {
  return fftest::crlfLines(h.readFile(h.savePath() + "profileList.data"));
}

// The folders under the save folder: one per profile made.
std::set<std::string> profileFolders(const Harness& h) {
  std::set<std::string> out;
  for (const auto& e : stdfs::directory_iterator(h.savePath()))
    if (e.is_directory()) out.insert(e.path().filename().string());
  return out;
}

template <class T>
std::shared_ptr<T> withTipe(const TList<T>& list, int tipe) {
  for (auto b : list)
    if (b->tipe == tipe) return b;
  return nullptr;
}

template <class W>
void click(Harness& h, const W& w) {
  ASSERT_TRUE(w);
  ff::clickAt(h, w->x, w->y);
}

void clickChangePlayer(Harness& h) { ff::clickAt(h, btnChangePlayer.x, btnChangePlayer.y); }

std::shared_ptr<TMenuProfilSelectionMark> lineOfSlot(int slot) {
  for (auto m : menuProfilSelectionMark_List)
    if (m->noProfile == slot) return m;
  return nullptr;
}

}  // namespace

TEST(ProfileMenus, AFirstRunMustCreateAProfileAndTheNameFollowsTheKeys) {
  Harness h;
  h.toMainMenu();
  EXPECT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 1);
  ff::toMenuReady(h);
  TBgPanelMenuProfile_NewPlayer& panel = bgPanelMenuProfile_NewPlayer;
  auto create = withTipe(btnPanelMenuProfile_NewPlayer_List, 1);
  auto cancel = withTipe(btnPanelMenuProfile_NewPlayer_List, 2);
  click(h, cancel);
  EXPECT_EQ(panel.isMuncul, 1) << "cancel with no profile at all";

  ff::inChild("an eleventh letter", [&] {
    ff::typeName(h, "abcdefghijk");
    EXPECT_EQ(panel.txtNamaPlayer, "abcdefghij");
    h.step();
    auto texts = ff::textsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "abcdefghij"), texts.end()) << "no cursor once full";
  });
  ff::inChild("two letters in one frame", [&] {
    const int f = hl::frame() + 1;
    hl::keyAt(f, 'C');
    hl::keyAt(f, 'A');
    h.step(2);
    EXPECT_EQ(panel.txtNamaPlayer, "ca") << "both, in the order typed";
  });
  ff::inChild("backspace held three frames", [&] {
    ff::typeName(h, "abcde");
    const int f = hl::frame() + 1;
    hl::keyDownAt(f, VK_BACK);
    hl::keyUpAt(f + 3, VK_BACK);
    h.step(5);
    EXPECT_EQ(panel.txtNamaPlayer, "ab");
  });
  ff::inChild("digits, spaces and typed characters", [&] {
    ff::typeName(h, "a1");
    const int f = hl::frame() + 1;
    hl::keyAt(f, VK_SPACE);
    hl::charAt(f, 'x');
    h.step(2);
    EXPECT_EQ(panel.txtNamaPlayer, "a");
  });

  ff::typeName(h, "Bob");
  EXPECT_EQ(panel.txtNamaPlayer, "Bob");
  h.step();
  auto texts = ff::textsDrawn();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Bob_"), texts.end());
  click(h, create);
  EXPECT_EQ(panel.isMuncul, 0);
  EXPECT_EQ(panel.txtNamaPlayer, "");
  auto lines = listLines(h);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 6),
            (std::vector<std::string>{"1", "1", "Bob", "Bob", "0"}));
  const std::string root = h.savePath() + "Bob/";
  EXPECT_EQ(fftest::crlfLines(h.readFile(root + "Bob.player")).size(), 92u);
  int folders = 0, levelFiles = 0;
  for (const auto& e : stdfs::recursive_directory_iterator(root)) {
    folders += e.is_directory();
    levelFiles += e.is_regular_file() && e.path().extension() == ".lev";
  }
  EXPECT_EQ(folders, 8);
  EXPECT_EQ(levelFiles, 67);
  // The change-player button shows the name from then on.
  h.step();
  texts = ff::textsDrawn();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Bob"), texts.end());
}

// Typed at a normal speed, keys 80 ms apart, every letter is taken in order
// however slow the frames: two keys that fall between two frames both count,
// each with the shift it was typed with.
TEST(ProfileMenus, EveryKeyTypedIsTakenInOrderWhateverTheFrameRate) {
  Harness h;
  h.toMainMenu();
  ff::toMenuReady(h);
  TBgPanelMenuProfile_NewPlayer& panel = bgPanelMenuProfile_NewPlayer;
  ASSERT_EQ(panel.isMuncul, 1);
  struct Case {
    const char* name;
    std::string typed;
    int frameMs;   // how long a frame lasts; the keys go down 80 ms apart
  } cases[] = {
      {"a frame of 55 ms", "abcdefghij", 55},
      {"two retraces a frame (83 ms)", "abcdefghij", 83},
      {"a slow frame of 200 ms", "abcdefghij", 200},
      {"capitals in a slow frame", "JoHnNy", 200},
      {"all in one frame", "Zebra", 1000},
  };
  for (const auto& c : cases) {
    ff::inChild(c.name, [&] {
      const int f0 = hl::frame() + 1;
      int last = f0;
      for (size_t i = 0; i < c.typed.size(); ++i) {
        const char ch = c.typed[i];
        const int f = f0 + static_cast<int>(i) * 80 / c.frameMs;
        const bool upper = ch >= 'A' && ch <= 'Z';
        const int vk = upper ? ch : ch - 'a' + 'A';
        if (upper) hl::keyDownAt(f, VK_LSHIFT);
        hl::keyDownAt(f, vk);
        // Released 60 ms later, after the next key has gone down or not.
        const int up = f0 + (static_cast<int>(i) * 80 + 60) / c.frameMs;
        hl::keyUpAt(up, vk);
        if (upper) hl::keyUpAt(up, VK_LSHIFT);
        last = std::max(last, up);
      }
      h.step(last - hl::frame() + 1);
      EXPECT_EQ(panel.txtNamaPlayer, c.typed);
    });
  }
}

TEST(ProfileMenus, RefusedNamesMakeNoProfileAndTheNameStays) {
  Harness h;
  ff::writeProfileList(h, {"Bob"});
  h.toMainMenu();
  EXPECT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 0);
  ff::toMenuReady(h);
  clickChangePlayer(h);
  ASSERT_EQ(bgPanelMenuProfileList.isMuncul, 1);
  click(h, withTipe(btnPanelMenuProfileList_List, 1));
  ASSERT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 1);
  const auto listBefore = h.readFile(h.savePath() + "profileList.data");
  for (const std::string& name : std::vector<std::string>{"empty", "EMPTY", "bob", DEV_PROFILE_NAME, ""}) {
    ff::inChild("\"" + name + "\"", [&] {
      ff::typeName(h, name);
      ASSERT_EQ(bgPanelMenuProfile_NewPlayer.txtNamaPlayer, name);
      click(h, withTipe(btnPanelMenuProfile_NewPlayer_List, 1));
      EXPECT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 1);
      EXPECT_EQ(bgPanelMenuProfile_NewPlayer.txtNamaPlayer, name);
      EXPECT_EQ(currProfileName, "Bob");
      EXPECT_EQ(arrProfileName[1], FREE_SLOT_NAME);
      EXPECT_EQ(h.readFile(h.savePath() + "profileList.data"), listBefore);
      EXPECT_EQ(profileFolders(h), std::set<std::string>{"Bob"});
    });
  }
  // With a profile there, cancel leaves the panel.
  click(h, withTipe(btnPanelMenuProfile_NewPlayer_List, 2));
  EXPECT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 0);
  EXPECT_EQ(bgPanelMenuProfileList.isMuncul, 1);
}

// The list's yellow names stand on a light panel: every letter is ringed in
// a dark colour that the yellow stands out from by at least 4.5:1.
TEST(ProfileMenus, TheListsNamesAreRingedToStandOutFromThePanel) {
  Harness h;
  ff::writeProfileList(h, {"Ann", "Ben"}, 1);
  h.toMainMenu();
  ff::toMenuReady(h);
  clickChangePlayer(h);
  ASSERT_EQ(bgPanelMenuProfileList.isMuncul, 1);
  ASSERT_TRUE(h.step());
  auto luminance = [](int r, int g, int b) {
    auto lin = [](int c) {
      const double v = c / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  };
  // The current player's name also stands on the change-player button.
  for (const char* name : {"Ann", "Ben"}) {
    const hl::DrawRecord* face = nullptr;
    for (const auto& d : hl::lastFlipped())
      if (d.kind == hl::Draw::Text && d.text == name && d.r == 252 && d.g == 231 && d.b == 97) face = &d;
    ASSERT_TRUE(face) << name;
    int ring = 0;
    for (const auto& d : hl::lastFlipped()) {
      if (d.kind != hl::Draw::Text || d.text != name || &d == face) continue;
      if (std::fabs(d.x - face->x) > 2.0f || std::fabs(d.y - face->y) > 2.0f) continue;
      ++ring;
      const double ratio = (luminance(face->r, face->g, face->b) + 0.05) / (luminance(d.r, d.g, d.b) + 0.05);
      EXPECT_GE(ratio, 4.5) << name;
    }
    EXPECT_EQ(ring, 8) << name;
  }
}

TEST(ProfileMenus, FiveProfilesFillTheListAndAnotherLineIsOpenedBySelect) {
  Harness h;
  ff::writeProfileList(h, {"Ann", "Ben", "Cid", "Dan", "Eve"}, 1);
  h.toMainMenu();
  ff::toMenuReady(h);
  clickChangePlayer(h);
  ASSERT_EQ(bgPanelMenuProfileList.isMuncul, 1);
  click(h, withTipe(btnPanelMenuProfileList_List, 1));
  EXPECT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 0) << "no slot is free";

  auto cid = lineOfSlot(2);
  ASSERT_TRUE(cid);
  EXPECT_EQ(cid->namaProfil, "Cid");
  click(h, cid);
  EXPECT_EQ(currProfileNo, 3);
  EXPECT_EQ(currProfileName, "Ann");   // only select opens it
  click(h, withTipe(btnPanelMenuProfileList_List, 3));
  EXPECT_EQ(bgPanelMenuProfileList.isMuncul, 0);
  EXPECT_EQ(currProfileName, "Cid");
  auto lines = listLines(h);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[2], "3");
  EXPECT_EQ(lines[3], "Cid");
  EXPECT_TRUE(h.exists(h.savePath() + "Cid/Cid.player"));
}

TEST(ProfileMenus, DeletingTheOpenProfileRemovesItForGood) {
  Harness h;
  ff::writeProfileList(h, {"Bob", "Ann"}, 1);
  h.toMainMenu();
  ASSERT_TRUE(h.exists(h.savePath() + "Bob/Bob.player"));
  ff::toMenuReady(h);
  clickChangePlayer(h);
  auto del = withTipe(btnPanelMenuProfileList_List, 2), select = withTipe(btnPanelMenuProfileList_List, 3);
  click(h, del);
  ASSERT_EQ(bgPanelMenuProfile_DeleteConfirm.isMuncul, 1);
  ff::inChild("no", [&] {
    click(h, withTipe(btnPanelMenuProfile_DeleteConfirm_List, 2));
    EXPECT_EQ(bgPanelMenuProfile_DeleteConfirm.isMuncul, 0);
    EXPECT_TRUE(h.exists(h.savePath() + "Bob/Bob.player"));
  });
  click(h, withTipe(btnPanelMenuProfile_DeleteConfirm_List, 1));
  EXPECT_EQ(bgPanelMenuProfile_DeleteConfirm.isMuncul, 0);
  EXPECT_FALSE(h.exists(h.savePath() + "Bob"));
  auto lines = listLines(h);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 7),
            (std::vector<std::string>{"1", "0", "Empty", "Empty Profile", "0", "Ann"}));
  EXPECT_EQ(lineOfSlot(0)->namaProfil, FREE_SLOT_NAME);

  // Select and delete wait for a line to be chosen.
  click(h, del);
  EXPECT_EQ(bgPanelMenuProfile_DeleteConfirm.isMuncul, 0);
  click(h, select);
  EXPECT_EQ(bgPanelMenuProfileList.isMuncul, 1);
  EXPECT_EQ(currProfileName, NO_PROFILE_NAME);

  ff::inChild("the next start", [&] {
    // What the first loading does with the list as it was left.
    setDefaultProfileList();
    bgPanelMenuProfile_NewPlayer.isMuncul = 0;
    selectLastProfile();
    initProfileList();
    openProfile();
    refreshProfileMarks();
    EXPECT_EQ(currProfileName, NO_PROFILE_NAME);
    EXPECT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 1);
    EXPECT_EQ(profileFolders(h), std::set<std::string>{});
  });

  click(h, lineOfSlot(1));
  click(h, select);
  EXPECT_EQ(bgPanelMenuProfileList.isMuncul, 0);
  EXPECT_EQ(currProfileName, "Ann");
  EXPECT_TRUE(h.exists(h.savePath() + "Ann/Ann.player"));
}

// Every line taken and none open (the list names no current profile): the
// new-player panel opens, but a new name has no slot to go to.
TEST(ProfileMenus, WithEveryLineTakenANewNameMakesNothingAndCancelLetsThePlayerChoose) {
  Harness h;
  ff::writeProfileList(h, {"Ann", "Ben", "Cid", "Dan", "Eve"}, 0);
  h.toMainMenu();
  ASSERT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 1);
  ff::toMenuReady(h);
  const auto listBefore = h.readFile(h.savePath() + "profileList.data");
  ff::inChild("create", [&] {
    ff::typeName(h, "Zed");
    click(h, withTipe(btnPanelMenuProfile_NewPlayer_List, 1));
    EXPECT_EQ(currProfileName, NO_PROFILE_NAME);
    EXPECT_EQ(currProfileNo, 0);
    EXPECT_EQ(totalProfile, 5);
    for (const auto& name : arrProfileName) EXPECT_NE(name, "Zed");
    EXPECT_EQ(h.readFile(h.savePath() + "profileList.data"), listBefore);
    EXPECT_FALSE(h.exists(h.savePath() + "Zed"));
  });
  click(h, withTipe(btnPanelMenuProfile_NewPlayer_List, 2));
  EXPECT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 0) << "cancel with five profiles there";
  clickChangePlayer(h);
  ASSERT_EQ(bgPanelMenuProfileList.isMuncul, 1);
  click(h, lineOfSlot(4));
  click(h, withTipe(btnPanelMenuProfileList_List, 3));
  EXPECT_EQ(currProfileName, "Eve");
}

// A player's pointer rests anywhere on a name: the line stays highlighted on
// every frame, and the first press and release there chooses it, however
// long the button is held.
TEST(ProfileMenus, AStillPointerKeepsALineLitAndItsFirstClickChoosesIt) {
  Harness h;
  ff::writeProfileList(h, {"Ann", "Ben", "Cid"}, 1);
  h.toMainMenu();
  ff::toMenuReady(h);
  clickChangePlayer(h);
  ASSERT_EQ(bgPanelMenuProfileList.isMuncul, 1);
  auto cid = lineOfSlot(2);
  ASSERT_TRUE(cid);
  const float w = static_cast<float>(imgWidth(cid->image));
  struct Spot {
    const char* name;
    float dx, dy;   // from the line's middle
    int held;       // frames the button stays down
  };
  const Spot spots[] = {
      {"the middle", 0, 0, 1},          {"over the name", -w / 2 + 20, 0, 1},
      {"the right end", w / 2 - 12, 2, 1}, {"the middle, held", 0, -3, 4},
  };
  for (const Spot& s : spots) {
    ff::inChild(s.name, [&] {
      const float px = cid->x + s.dx, py = cid->y + s.dy;
      ff::hoverAt(h, px, py);
      for (int f = 0; f < 8; ++f) {
        ASSERT_TRUE(h.step());
        EXPECT_EQ(cid->isDrawMark, 1) << "frame " << f;
        bool lit = false;
        for (const auto& d : ff::drawsOf("menuProfilSelectionMark.png")) lit |= d.y == cid->y;
        EXPECT_TRUE(lit) << "frame " << f << ": the line's highlight is not drawn";
      }
      hl::pressAt(hl::frame() + 1, static_cast<int>(px), static_cast<int>(py));
      hl::releaseAt(hl::frame() + 1 + s.held);
      ASSERT_TRUE(h.step(s.held + 2));
      EXPECT_EQ(currProfileNo, 3) << "the first click chooses Cid";
    });
  }
}

namespace {

// The font's letters, capitals to descenders, take rows 3-15 of its 16.
constexpr float kInkTopRow = 3, kInkRows = 13;

bool isShade(const hl::DrawRecord& d) {
  return d.kind == hl::Draw::Rect && d.r + d.g + d.b == 0 && d.alpha > 0.2f && d.alpha < 0.8f && d.x <= 0 &&
         d.y <= 0 && d.w >= 1024 && d.h >= 768;
}

// The menu started with these players, the list opened and drawn.
void openListOf(Harness& h, const std::vector<std::string>& names) {
  ff::writeProfileList(h, names, 1);
  h.toMainMenu();
  ff::toMenuReady(h);
  clickChangePlayer(h);
  ASSERT_EQ(bgPanelMenuProfileList.isMuncul, 1);
  ASSERT_TRUE(h.step());
}

// Where in the last frame a picture was drawn, -1 when it was not.
int drawIndexOf(int image) {
  const auto& f = hl::lastFlipped();
  for (size_t i = 0; i < f.size(); ++i)
    if (f[i].kind == hl::Draw::Image && f[i].image == image) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The letters of every name stand inside their line's bar, and a typed
// name inside the white field, not on or past their lower edge.
TEST(ProfileMenus, NamesStandInsideTheirLinesAndTheField) {
  Harness h;
  openListOf(h, {"Ann", "Jay"});
  for (auto m : menuProfilSelectionMark_List) {
    const float barTop = m->y - static_cast<float>(imgHeight(m->image)) / 2.0f;
    const float barBottom = barTop + static_cast<float>(imgHeight(m->image));
    const hl::DrawRecord* face = nullptr;
    for (const auto& d : hl::lastFlipped())
      if (d.kind == hl::Draw::Text && d.text == m->namaProfil && d.r == 252 && std::fabs(d.y - barTop) < 12) face = &d;
    ASSERT_TRUE(face) << m->namaProfil;
    EXPECT_GE(face->y + kInkTopRow * face->sy, barTop) << m->namaProfil;
    EXPECT_LE(face->y + (kInkTopRow + kInkRows) * face->sy, barBottom) << m->namaProfil;
  }

  click(h, withTipe(btnPanelMenuProfileList_List, 1));
  ASSERT_EQ(bgPanelMenuProfile_NewPlayer.isMuncul, 1);
  ff::typeName(h, "Peggy");
  ASSERT_TRUE(h.step());
  const hl::DrawRecord *field = nullptr, *typed = nullptr;
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind == hl::Draw::Rect && d.r + d.g + d.b == 3 * 255 && d.w == 130.0f) field = &d;
    if (d.kind == hl::Draw::Text && d.text == "Peggy_") typed = &d;
  }
  ASSERT_TRUE(field);
  ASSERT_TRUE(typed);
  EXPECT_GE(typed->x, field->x);
  EXPECT_GE(typed->y + kInkTopRow * typed->sy, field->y);
  EXPECT_LE(typed->y + (kInkTopRow + kInkRows) * typed->sy, field->y + field->h);
}

// The delete question names whom it deletes, over a shaded list whose
// lines all stand clear above it (none half hidden under its top).
TEST(ProfileMenus, TheDeleteQuestionNamesThePlayerOverAShadedList) {
  Harness h;
  openListOf(h, {"Ann", "Robin"});
  click(h, lineOfSlot(1));
  click(h, withTipe(btnPanelMenuProfileList_List, 2));
  ASSERT_EQ(bgPanelMenuProfile_DeleteConfirm.isMuncul, 1);
  ASSERT_TRUE(h.step());

  const TBgPanelMenuProfile_DeleteConfirm& panel = bgPanelMenuProfile_DeleteConfirm;
  const float top = panel.y - static_cast<float>(imgHeight(panel.image)) / 2.0f;
  const int panelAt = drawIndexOf(panel.image);
  ASSERT_GE(panelAt, 0);
  const auto& frame = hl::lastFlipped();
  const hl::DrawRecord* named = nullptr;
  for (size_t i = static_cast<size_t>(panelAt); i < frame.size(); ++i)
    if (frame[i].kind == hl::Draw::Text && frame[i].text == "Robin" && frame[i].r == 252) named = &frame[i];
  ASSERT_TRUE(named) << "the question does not say who goes";
  EXPECT_GT(named->y, top);
  const float middle = named->x + static_cast<float>(gfxTextWidth("Robin")) * named->sx / 2.0f;
  EXPECT_NEAR(middle, panel.x, 1.0f);
  for (auto b : btnPanelMenuProfile_DeleteConfirm_List) EXPECT_LT(named->y + 16.0f * named->sy, b->y - 20.0f);

  // The list under it steps back, and its lines stand above the question.
  int shadeAt = -1;
  for (size_t i = 0; i < static_cast<size_t>(panelAt); ++i)
    if (isShade(frame[i])) shadeAt = static_cast<int>(i);
  EXPECT_GT(shadeAt, drawIndexOf(bgPanelMenuProfileList.image)) << "no shade between the list and the question";
  for (auto m : menuProfilSelectionMark_List)
    EXPECT_LE(m->y + static_cast<float>(imgHeight(m->image)) / 2.0f, top) << "line " << m->noProfile << " peeks out";
}
