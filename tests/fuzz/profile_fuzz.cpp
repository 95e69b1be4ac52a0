// Fuzzes the profile-file reader: whatever the 92 lines hold, the bounded
// values stay in range, every guarded pair that survives verifies, and the
// values written out read back the same.
#include <filesystem>

#include "fuzz/fuzz_files.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/progress_slots.h"
#include "persist/save_folder.h"
#include "shell/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfiles::InScratch in;
  fuzzfiles::quietBackend();
  SAVEPATH = fuzzfiles::scratch();
  std::filesystem::create_directories(profileFolderPath("Fuzz"));
  fuzzfiles::put(profileFilePath("Fuzz"), data, size);
  currProfileName = "Fuzz";
  loadDataPlayer();
  using fuzzfiles::check;
  check(moneygame >= 0 && moneygame <= MONEY_LIMIT);
  for (auto& row : arrIsGetStar_Battle)
    for (int v : row) check(v >= 0 && v <= 2);
  for (int v : arrSublevel_Mode) check(v >= 1 && v <= 999);
  for (int v : arrIsLoadLevel_Ext) check(v == 0 || v == 1);
  for (int v : arrResumeState_Garden) check(v >= 1 && v <= 3);
  for (auto& p : arrStockSeed) check(p[0] == 0 || (isCheckValueValid(p[0], p[1]) && p[0] <= MONEY_LIMIT));
  for (auto& p : arrBioCounter_Ranch) check(p[0] == 0 || isCheckValueValid(p[0], p[1]));
  check(totalFruitHarvested >= 0 && totalFruitHarvested <= MONEY_LIMIT);
  // The text the values give reads back to the same values.
  const std::vector<std::string> once = profileLines();
  applyProfileLines(once);
  check(profileLines() == once);
  // The working values taken from any slot stay bounded too.
  GetIsLoadLevel();
  check(currSublevel >= 1 && currSublevel <= 999 && (isLoadLevel == 0 || isLoadLevel == 1));
  return 0;
}
