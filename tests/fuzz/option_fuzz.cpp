// Fuzzes the option-file readers: whatever "option.inf" holds, volumes
// stay in 0..1, the screen flag 0 or 1 and the slider stops in 0..9, and
// what is then saved reads back the same.
#include "fuzz/fuzz_files.h"
#include "persist/options.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzfiles::check;
  fuzzfiles::InScratch in;
  fuzzfiles::quietBackend();
  fuzzfiles::put("option.inf", data, size);
  // The start-up's two readers: a damaged file is written whole with the
  // defaults, an unreadable one left alone.
  loadOptionBasic();
  check(volumeBGM >= 0.0f && volumeBGM <= 1.0f);
  check(volumeSFX >= 0.0f && volumeSFX <= 1.0f);
  check(isFullScreen == 0 || isFullScreen == 1);
  initOption();
  check(volumeBGM >= 0.0f && volumeBGM <= 1.0f);
  check(volumeSFX >= 0.0f && volumeSFX <= 1.0f);
  check(isFullScreen == 0 || isFullScreen == 1);
  for (int stop : optionSliderStop) check(stop >= 0 && stop <= 9);
  // What the game saves it reads back the same.
  const float bgm = volumeBGM, sfx = volumeSFX;
  const int full = isFullScreen, stop0 = optionSliderStop[0], stop1 = optionSliderStop[1];
  saveOption();
  loadOption();
  check(volumeBGM == bgm && volumeSFX == sfx && isFullScreen == full);
  check(optionSliderStop[0] == stop0 && optionSliderStop[1] == stop1);
  return 0;
}
