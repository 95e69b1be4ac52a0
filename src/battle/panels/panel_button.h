// The press-and-click rule the battle panels' buttons share.
#pragma once
#include "shell/button_click.h"

// A battle panel's button drawn at (x, y); true on its click.
template <class B>
bool panelButtonClicked(B& b, const TMouseTester& probe, float x, float y) {
  return buttonClicked(b, probe, x, y);
}
