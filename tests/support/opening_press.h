// A pass of the game's loop on a real platform, with the opening video
// clicked away as a player skips it: the pass that plays the opening plays
// it whole in its own loop, so a press shown by its first frame ends it at
// its second. The pointer goes back where it stood.
#pragma once
#include "app/main_loop.h"
#include "platform/common/input.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

namespace ff {

inline bool passPressingPastTheOpening() {
  const bool opening = currLevelName == LEV_SPLASH && isSplashDone == 1 && isOpeningVideoDone == 0;
  const int x = inpMouseX(), y = inpMouseY();
  if (opening) {
    inpFeedMouseMove(gfxScreenWidth() / 2, gfxScreenHeight() / 2);
    inpFeedMouseButton(MOUSE_LEFT, true);
  }
  const bool going = gameLoopPass();
  if (opening) {
    inpFeedMouseButton(MOUSE_LEFT, false);
    inpFeedMouseMove(x, y);
  }
  return going;
}

}  // namespace ff
