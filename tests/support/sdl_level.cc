// The SDL game to a running level (see sdl_level.h).
#include "support/sdl_level.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/loading_screen.h"
#include "platform/common/input.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "app/main_loop.h"
#include "support/harness.h"
#include "support/opening_press.h"

namespace ff {

namespace {
namespace fs = std::filesystem;

// The temporary root made by enterSdlWorkFolder; while it stays empty the exit hook removes
// nothing.
fs::path g_root;
void removeWorkFolder() {
  std::error_code ec;
  if (!g_root.empty()) fs::remove_all(g_root, ec);
}

bool pass() { return passPressingPastTheOpening(); }

// Checks cond before each pass and returns false as soon as a pass reports the loop ending; after
// maxPasses passes cond gets one last check, so 400 passes mean up to 401 checks.
bool passUntil(bool (*cond)(), int maxPasses) {
  for (int i = 0; i < maxPasses; ++i) {
    if (cond()) return true;
    if (!pass()) return false;
  }
  return cond();
}
}  // namespace

bool enterSdlWorkFolder(bool windowed) {
  std::string tmpl = (fs::temp_directory_path() / "ff-sdl-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return false;
  const fs::path root = tmpl, work = root / "game";
  g_root = root;
  // Registered only after g_root is set, so the hook at exit finds the root; removal errors are
  // ignored.
  std::atexit(removeWorkFolder);
  fs::create_directories(work);
  fs::create_directories(root / "data");
  for (const char* sub : {"images", "sounds", "cutscene", "setting"}) {
    const fs::path from = fs::path(FF_GAME_DIR) / sub;
    // The art folders are linked rather than copied; one missing from FF_GAME_DIR is skipped.
    if (fs::exists(from)) fs::create_directory_symlink(from, work / sub);
  }
  // The save root points into the temporary folder, so saves land under root/data.
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  if (windowed) {
    // Volumes as the defaults, not full screen, the sliders' default stops.
    std::ofstream options(work / "option.inf", std::ios::binary);
    options << "0\r\n0.8\r\n1\r\n0\r\n7\r\n9\r\n";
    // Checked after the write, so a failed open or write returns false.
    if (!options) return false;
  }
  // Entering the game folder puts the linked folders and option.inf in the working directory.
  return chdir(work.c_str()) == 0;
}

bool toRunningSdlLevel(int season, int level) {
  gameStartup();
  if (!passUntil([] { return currLevelName == LEV_MAINMENU && isFirstLoadingScreen == 0; }, 400)) return false;
  currGameMode = MODE_BATTLE;
  currLevel = season;
  currSublevel = level;
  // The scene is entered through the loading screen, and the passes below then wait up to 200
  // passes for it to arrive.
  goToLoadingScreen(1, 1);
  enterScene(LEV_UTAMA);
  bgLoadingScreen.angkaLakukanLoading = 0;
  if (!passUntil([] { return currLevelName == LEV_UTAMA; }, 200)) return false;
  // Clears pauses, preparation, tutorial, cut-scene and start-text flags, so the fight runs at
  // once.
  runningBattle(MODE_BATTLE, season, level);
  return true;
}

}  // namespace ff
