// What the menu panels' widgets share: the standard button's press and
// click, and the white tooltip box at the pointer.
#pragma once
#include <string>
#include <string_view>

#include "shell/button_click.h"

// The built-in font leaves the top 3 of its 16 rows blank over its tallest
// letters: a name placed by its letters' top left is drawn this many rows
// (times its scale) higher.
constexpr float kFontBlankTopRows = 3.0f;

// The picture of a loading-list slot, loaded from its row when the slot is
// empty, handle at its centre.
int centredPicture(std::string_view slot);

// The standard button of the panels at its own place; `over`, when
// given, tells whether the probe was on it.
template <class B>
bool clicked(B& b, const TMouseTester& probe, bool* over = nullptr) {
  return buttonClicked(b, probe, b.x, b.y, over);
}

// The close and get buttons of the menu panels: an up and an over cell at
// their own place, drawn while shown.
struct TPanelNavButton {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0, isDraw = 1;
  float xHandle = 0, yHandle = 0;

  void update() { draw(); }
  void draw();
  // This frame's click on the shown button (the button sound played).
  bool clickedBy(const TMouseTester& probe) { return isDraw == 1 && clicked(*this, probe); }
  // Takes the picture of a loaded slot, handle at its centre, at (px, py).
  void place(int picture, float px, float py);
};

// A non-empty text on the tooltip plate just below and right of the
// pointer, at scale 1 (shell/overlays.h).
void drawToolTipBox(const std::string& text, float px, float py);
