// The press-and-click rule the battle panels' buttons share.
#pragma once
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/common_sounds.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"

// One frame of a standard button drawn at (x, y): over or up cell, pressed
// by a mouse-down; true on the click that follows (the button sound plays).
template <class B>
bool panelButtonClicked(B& b, const TMouseTester& probe, float x, float y) {
  if (!probe.hits(b.image, x, y, b.currFrame)) {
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
