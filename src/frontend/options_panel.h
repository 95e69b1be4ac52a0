// The options panel's volume sliders (their stops are kept in "option.inf").
#pragma once
#include <memory>

#include "platform/lst.h"

struct TMouseTester;

constexpr int SLIDER_STOPS = 10;
// The volume of each stop; there is no stop for 0.1.
constexpr float SLIDER_STOP_VALUE[SLIDER_STOPS] = {0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
// A knob dragged up to this far past the last stop still takes it.
constexpr int SLIDER_LAST_STOP_REACH = 20;
// The x of each stop, laid out with the panel.
extern int arrSliderPosX[SLIDER_STOPS];

struct TSliderMoverMenuOption {
  int x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  float value = 0.0f;
  int tipe = 0;    // 0 music, 1 effects
  int noPos = 0;   // stop 0..9
  int isDiklik = 0;
  float xHandle = 0.0f, yHandle = 0.0f;

  // A held drag moves the knob and is heard at once, stored only by apply.
  void cekMouseEvent(const TMouseTester& probe);
  // Snaps the knob to the stop under the pointer's x.
  void updatePos(float px);
  // The stop from the option file, the volume from the stored one.
  void setLoadSliderMover();
  void draw() const;
  static std::shared_ptr<TSliderMoverMenuOption> Generate(int x, int y, int tipe);
};

extern TList<TSliderMoverMenuOption> sliderMoverMenuOption_List;

// Makes the music slider (tipe 0) and then the effects slider (tipe 1),
// once: later calls leave the list as it is.
void generateOptionSliders();
