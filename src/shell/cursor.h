// The picture that follows the pointer while the player carries an item.
#pragma once

struct TCursorObjek {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int tipe = 0;     // the item code shown, 0 none
  int isDraw = 0;

  // A hidden cursor at (x, y); it becomes cursorObjek.
  static TCursorObjek& Generate(float x, float y);
  // Follows the pointer while something is carried, then draws.
  void update(float mx, float my);
  // Shows the picture of an item code. A code without a loaded picture
  // keeps the previous picture (and does not show a hidden cursor).
  void setCursor(int code);
  void draw();
};

extern TCursorObjek cursorObjek;

// The cursor picture setCursor would take for a code in the current scene
// and mode, 0 when there is none; `frame` gets the cell to show.
int cursorPictureFor(int code, int& frame);
