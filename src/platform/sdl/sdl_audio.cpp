// Sound output: an SDL audio device pulling from the shared mixer.
#include <SDL.h>

#include <cstdio>

#include "platform/common/mixer.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_drive.h"
#include "platform/sys.h"

namespace {
SDL_AudioDeviceID gDevice = 0;
long long gLastTick = 0;   // for advancing the mixer when there is no device

void lockDevice() {
  if (gDevice) SDL_LockAudioDevice(gDevice);
}
void unlockDevice() {
  if (gDevice) SDL_UnlockAudioDevice(gDevice);
}

void fill(void*, Uint8* stream, int len) {
  // 16-bit stereo: four bytes a frame.
  mixerRender(reinterpret_cast<int16_t*>(stream), len / 4);
}
}  // namespace

void sdlAudioOpen() {
  gLastTick = sysMillisecs();
  if (sdlVirtualClock()) return;   // a device plays by the wall clock: the mixer follows the game's
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "No sound output (%s); playing in silence\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = MIX_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = fill;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device really does.
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!gDevice) {
    std::fprintf(stderr, "No sound device (%s); playing in silence\n", SDL_GetError());
    return;
  }
  mixerSetLock(lockDevice, unlockDevice);
  SDL_PauseAudioDevice(gDevice, 0);
}

void sdlAudioClose() {
  if (gDevice) SDL_CloseAudioDevice(gDevice);
  gDevice = 0;   // the lock functions do nothing from here on
}

void sdlAudioTick() {
  const long long now = sysMillisecs();
  if (!gDevice && now > gLastTick) mixerAdvanceMs(static_cast<int>(now - gLastTick));
  gLastTick = now;
}
