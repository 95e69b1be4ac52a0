// The main menu on the headless harness.
#include "frontend/menu_fixture.h"

#include <gtest/gtest.h>

#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/screen_mode.h"

namespace ff {

// The file holds "5", the name count, the selected slot and that slot's name (or "Empty"), then
// five slots each giving a name or "Empty Profile" followed by "0". For example, {"Bob"} gives 5,
// 1, 1, Bob, Bob, 0, and then four empty slots.
void writeProfileList(const Harness& h, const std::vector<std::string>& names, int selected) {
  std::string text = "5\r\n" + std::to_string(names.size()) + "\r\n" + std::to_string(selected) + "\r\n" +
                     (selected >= 1 && selected <= static_cast<int>(names.size()) ? names[selected - 1] : "Empty") +
                     "\r\n";
  for (size_t i = 0; i < 5; ++i) text += (i < names.size() ? names[i] : "Empty Profile") + "\r\n0\r\n";
  h.writeFile(h.savePath() + "profileList.data", text);
}

void toMenuReady(Harness& h) {
  // The harness is given at most 120 passes to reach title step 5.
  ASSERT_GE(h.runUntil([] { return currLevelName == LEV_MAINMENU && gameTitle.stepAnim == 5; }, 120), 0)
      << "the menu never took the mouse";
}

void toWideMenuReady(Harness& h) {
  hl::setDesktop(1920, 1080);
  hl::setModes({{1024, 768}, {1360, 768}});
  writeProfileList(h, {"Bob"});
  h.toMainMenu();
  // A fatal failure in toMainMenu stops the function here, so no further asserts pile onto an
  // unfinished start-up.
  if (testing::Test::HasFatalFailure()) return;
  toMenuReady(h);
  // (1360 - 1024) / 2 = 168, the wide layout's shift.
  ASSERT_EQ(wideOffsetX(), 168);
}

void clickAt(Harness& h, float x, float y) {
  hl::clickAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y));
  h.step(2);
}

void hoverAt(Harness& h, float x, float y) {
  hl::mouseMoveAt(hl::frame() + 1, static_cast<int>(x), static_cast<int>(y));
  h.step(2);
}

void typeName(Harness& h, const std::string& name) {
  int f = hl::frame() + 1;
  for (char c : name) {
    // A capital letter holds left shift in the frame of its key and releases it in the next frame.
    const bool upper = c >= 'A' && c <= 'Z';
    if (upper) {
      hl::keyDownAt(f, VK_LSHIFT);
      hl::keyUpAt(f + 1, VK_LSHIFT);
    }
    // Lowercase letters are sent as their uppercase key codes, and every other character is sent
    // as it is.
    hl::keyAt(f, c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    f += 2;
  }
  // Starting at frame 10, "Bo" puts B at 10 and o at 12, and f ends at 14, so the run stops at the
  // end of frame 13.
  h.step(f - 1 - hl::frame());
}

std::shared_ptr<TBtnMenuUtama> menuButton(int tipe) {
  for (auto b : btnMenuUtama_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

std::vector<hl::DrawRecord> drawsOf(const std::string& file) {
  std::vector<hl::DrawRecord> out;
  // The length check comes before compare, so a path shorter than the file name is skipped rather
  // than matched.
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.path.size() >= file.size() &&
        d.path.compare(d.path.size() - file.size(), file.size(), file) == 0)
      out.push_back(d);
  return out;
}

std::vector<std::string> textsDrawn() {
  std::vector<std::string> out;
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Text) out.push_back(d.text);
  return out;
}

}  // namespace ff
