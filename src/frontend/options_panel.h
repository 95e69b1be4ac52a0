// The options panel's volume sliders (their stops are kept in "option.inf").
#pragma once
#include <memory>

#include "platform/lst.h"

struct TMouseTester;

struct TSliderMoverMenuOption {
  int x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  float value = 0.0f;
  int tipe = 0;    // 0 music, 1 effects
  int noPos = 0;   // stop 0..9
  int isDiklik = 0;
  float xHandle = 0.0f, yHandle = 0.0f;

  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TSliderMoverMenuOption> Generate(int x, int y, int tipe);
};

extern TList<TSliderMoverMenuOption> sliderMoverMenuOption_List;

// Makes the music slider (tipe 0) and then the effects slider (tipe 1),
// once: later calls leave the list as it is.
void generateOptionSliders();
