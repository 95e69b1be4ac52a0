// The real game on the SDL backend brought to a running story level, in a
// working folder of its own (the built art and level data linked in, a save
// root of its own, removed at exit). For the SDL checks and benchmarks,
// which cannot link the headless harness.
#pragma once

namespace ff {

// Makes the folder and enters it; false when it cannot. Windowed: an
// options file that keeps the game in a window instead of full screen.
bool enterSdlWorkFolder(bool windowed = false);
// Start-up to the main menu, then into story level `season`-`level` as its
// menu enters it, the fight running with nothing in front of it; false
// when the game did not get there (no renderer, say).
bool toRunningSdlLevel(int season, int level);

}  // namespace ff
