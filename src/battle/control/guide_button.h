// The guide button on the story battle's field (and by the weapon-choice
// panel): the battle draws and places it; a click opens the guide book
// through the game's flow (the book is a scene beside the battle).
#pragma once

struct TMouseTester;

struct TBtnGuide {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0, isDiklik = 0, isDraw = 1;
  float xHandle = 0, yHandle = 0;

  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's bottom bar (or the weapon-choice panel); it
  // only draws.
  void update();
  void draw();
  // 1: its battle place; 2: its place by the weapon-choice panel.
  void setPos(int where);
  // Battle set-up: the picture and its battle place.
  static void Init();
  // The scene's end: its picture goes.
  static void release();
};
extern TBtnGuide btnGuide;
