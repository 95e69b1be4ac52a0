// Fuzzes the profile-list reader: the slot count stays 5, the selected
// slot in 0..5, every name it keeps passes the profile-name rule, the count
// of slots in use matches the names, and a save reads back the same.
#include "fuzz/fuzz_files.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "persist/save_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch in;
  fuzzfiles::quietBackend();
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
  // Saved and read again, the list is the same (a refused name stays in
  // the file and reads as free again).
  const int no = currProfileNo;
  const std::string name = currProfileName;
  std::string names[PROFILE_SLOTS];
  int values[PROFILE_SLOTS];
  for (int i = 0; i < PROFILE_SLOTS; ++i) {
    names[i] = arrProfileName[i];
    values[i] = arrProfileValue[i];
  }
  saveProfileList();
  loadProfileList();
  fuzzfiles::check(currProfileNo == no && currProfileName == name && totalProfile == used);
  for (int i = 0; i < PROFILE_SLOTS; ++i) fuzzfiles::check(arrProfileName[i] == names[i] && arrProfileValue[i] == values[i]);
  return 0;
}
