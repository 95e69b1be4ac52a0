// The press-and-click rule every standard panel button follows.
#pragma once
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/common_sounds.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"

// One frame of a button drawn at (x, y): over shows the over frame, a press
// the up frame and arms it, a click while armed sounds and answers true.
// `over`, when given, tells whether the probe was on it.
template <class B>
bool buttonClicked(B& b, const TMouseTester& probe, float x, float y, bool* over = nullptr) {
  const bool on = probe.hits(b.image, x, y, b.currFrame);
  if (over) *over = on;
  if (!on) {
    b.currFrame = b.upFrame;
    b.isDiklik = 0;
    return false;
  }
  b.currFrame = b.overFrame;
  if (inpMouseDown(MOUSE_LEFT)) {
    b.currFrame = b.upFrame;
    b.isDiklik = 1;
  }
  if (inpMouseHit(MOUSE_LEFT) && b.isDiklik == 1) {
    b.isDiklik = 0;
    sndPlaySound(soundButton1, sfxChannelCommon);
    return true;
  }
  return false;
}
