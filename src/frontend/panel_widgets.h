// What the menu panels' widgets share: the standard button's press and
// click, and the white tooltip box at the pointer.
#pragma once
#include <string>
#include <string_view>

#include "shell/button_click.h"

// The picture of a loading-list slot, loaded from its row when the slot is
// empty, handle at its centre.
int centredPicture(std::string_view slot);

// The standard button of the panels at its own place; `over`, when
// given, tells whether the probe was on it.
template <class B>
bool clicked(B& b, const TMouseTester& probe, bool* over = nullptr) {
  return buttonClicked(b, probe, b.x, b.y, over);
}

// A non-empty text in black on a white box just below and right of the
// pointer, at scale 1.
void drawToolTipBox(const std::string& text, float px, float py);
