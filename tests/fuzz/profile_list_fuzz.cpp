// Fuzzes the profile-list reader: the slot count stays 5, the selected
// slot in 0..5, and every name it keeps passes the profile-name rule.
#include "fuzz/fuzz_files.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "persist/save_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SAVEPATH = fuzzfiles::scratch();
  fuzzfiles::put(profileListPath(), data, size);
  currProfileName = "Fuzz";
  loadProfileList();
  fuzzfiles::check(maxProfile == PROFILE_SLOTS);
  fuzzfiles::check(totalProfile >= 0 && totalProfile <= PROFILE_SLOTS);
  fuzzfiles::check(currProfileNo >= 0 && currProfileNo <= PROFILE_SLOTS);
  fuzzfiles::check(currProfileName == NO_PROFILE_NAME || isProfileNameSafe(currProfileName));
  int used = 0;
  for (const auto& n : arrProfileName) {
    fuzzfiles::check(n == FREE_SLOT_NAME || isProfileNameSafe(n));
    used += n == FREE_SLOT_NAME ? 0 : 1;
  }
  fuzzfiles::check(totalProfile == used);
  return 0;
}
