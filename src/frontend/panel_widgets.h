// What the menu panels' widgets share: the standard button's press and
// click, and the white tooltip box at the pointer.
#pragma once
#include <string>
#include <string_view>

#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/common_sounds.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"

// The picture of a loading-list slot, loaded from its row when the slot is
// empty, handle at its centre.
int centredPicture(std::string_view slot);

// The standard button of the panels: over shows the over frame, a press the
// up frame and arms it, a click while armed sounds and answers true.
// `over`, when given, tells whether the probe was on it.
template <class B>
bool clicked(B& b, const TMouseTester& probe, bool* over = nullptr) {
  const bool on = probe.hits(b.image, b.x, b.y, b.currFrame);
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

// A non-empty text in black on a white box just below and right of the
// pointer, at scale 1.
void drawToolTipBox(const std::string& text, float px, float py);
