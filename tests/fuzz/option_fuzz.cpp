// Fuzzes the option-file readers: whatever "option.inf" holds, volumes
// stay in 0..1, the screen flag 0 or 1 and the slider stops in 0..9.
#include "fuzz/fuzz_files.h"
#include "persist/options.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::scratch();
  fuzzfiles::put("option.inf", data, size);
  // The two readers; what the start-up does with a damaged file (write the
  // defaults whole) is a save, not reading.
  loadOptionBasic();
  loadOption();
  fuzzfiles::check(volumeBGM >= 0.0f && volumeBGM <= 1.0f);
  fuzzfiles::check(volumeSFX >= 0.0f && volumeSFX <= 1.0f);
  fuzzfiles::check(isFullScreen == 0 || isFullScreen == 1);
  for (int stop : optionSliderStop) fuzzfiles::check(stop >= 0 && stop <= 9);
  return 0;
}
