// Inside the platform layer: the one channel model both backends share.
// The SDL backend pulls samples from it in its audio callback; the
// headless backend advances it by the virtual clock.
#pragma once
#include <cstdint>

constexpr int MIX_RATE = 44100;   // output: 16-bit stereo at this rate

// The backend's lock around the model (SDL locks its audio device).
void mixerSetLock(void (*lock)(), void (*unlock)());
// Mixes `frames` stereo frames into out (interleaved) and advances every
// playing channel.
void mixerRender(int16_t* out, int frames);
// Advances every playing channel by ms without producing samples.
void mixerAdvanceMs(int ms);
void mixerResetAll();
