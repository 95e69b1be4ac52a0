// The in-battle menu button; the battle set-up gives it its picture and place.
#pragma once

struct TBtnMenu {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0, lastFrame = 0, maxFrame = 0;
  int isDiklik = 0;
  float xHandle = 0, yHandle = 0;

  void update() { draw(); }
  void draw();
};

extern TBtnMenu btnMenu;
