// The main menu on the headless harness: a profile list written before
// start-up, the menu run until it takes the mouse, and clicks on widgets.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "platform/headless/headless.h"
#include "support/harness.h"

namespace ff {

// "profileList.data" naming these profiles in slot order with slot
// `selected` (1-based) chosen; the first loading then opens it as a real
// start does (a missing profile file is made with the new-player values).
void writeProfileList(const Harness& h, const std::vector<std::string>& names, int selected = 1);
// The passes until the title is done and the menu takes the mouse.
void toMenuReady(Harness& h);
// The wide layout (1360x768) chosen at start-up, the profile "Bob", the
// main menu ready for the mouse.
void toWideMenuReady(Harness& h);
// A press at (x, y) in the next frame, released the frame after; runs
// until the frame that sees it is over.
void clickAt(Harness& h, float x, float y);
// The pointer moved to (x, y) in the next frame; runs that frame.
void hoverAt(Harness& h, float x, float y);
// The keys of a name (letters with shift for capitals, digits), one every
// other frame from the next; runs until the last is read.
void typeName(Harness& h, const std::string& name);
// The main-menu button of a kind (null when there is none).
std::shared_ptr<TBtnMenuUtama> menuButton(int tipe);
// The draws of the last presented frame whose picture file ends in `file`.
std::vector<hl::DrawRecord> drawsOf(const std::string& file);
// The texts drawn in the last presented frame.
std::vector<std::string> textsDrawn();

}  // namespace ff
