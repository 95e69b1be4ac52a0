// The game for the save fuzzers: started once in the scratch folder on the
// headless backend, with the built level data and no art, a profile open;
// levels and places entered as the level control enters them, and played on
// through the real loop.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/panels/cutscene.h"
#include "frontend/loading_screen.h"
#include "fuzz/fuzz_files.h"
#include "persist/level_save.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/progress_slots.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "app/level_control.h"
#include "app/main_loop.h"
#include "support/harness.h"

namespace fuzzgame {

// How the scratch game folder has the level data: linked to the build's,
// or a copy of its own for a fuzzer that writes into it.
enum class Setting { Linked, Copied };

// Once: the game folder in the scratch folder (the level data linked or
// copied, empty art folders), the saves beside it, the start-up and the
// first loading run to the main menu, and the profile "Fuzzer" open. Call
// it inside an InScratch.
inline void start(Setting setting = Setting::Linked) {
  static bool started = false;
  if (started) return;
  started = true;
  namespace stdfs = std::filesystem;
  const stdfs::path here = fuzzfiles::scratch();
  std::error_code ec;
  if (setting == Setting::Copied) {
    stdfs::copy(stdfs::path(FF_GAME_DIR) / "setting", here / "setting", stdfs::copy_options::recursive, ec);
    if (ec) std::abort();
  } else {
    stdfs::create_directory_symlink(stdfs::path(FF_GAME_DIR) / "setting", here / "setting", ec);
  }
  for (const char* art : {"images", "sounds", "cutscene"}) stdfs::create_directory(here / art, ec);
  stdfs::create_directory(here / "data", ec);
  setenv("XDG_DATA_HOME", (here / "data").c_str(), 1);
  gameStartup();
  for (int pass = 0; pass < 400 && !(currLevelName == LEV_MAINMENU && isFirstLoadingScreen == 0); ++pass)
    gameLoopPass();
  if (currLevelName != LEV_MAINMENU) std::abort();
  currProfileName = "Fuzzer";
  arrProfileName[0] = "Fuzzer";
  currProfileNo = 1;
  totalProfile = 1;
  saveProfileList();
  openProfile();
}

// A level as a save names it; `game` is the extra or special game 1-10.
struct Level {
  int mode, season, level, game;
};

// The running mode's globals for the level, as the level panels leave them.
inline void choose(const Level& at) {
  currGameMode = at.mode;
  currModeExtra = at.mode == MODE_EXTRAGAMES ? gamerules::gameCode(at.mode, at.game) : 0;
  if (at.mode == MODE_SPECIALGAMES) currModeSpecial = gamerules::gameCode(at.mode, at.game);
  currCard = gamerules::rowOf(at.mode).fiveCards ? at.season - 1 : 0;
  isLevelBySelectionMenu = at.mode == MODE_EXTRAGAMES ? 1 : 0;
  currLevel = at.season;
  currSublevel = at.level;
}

// Enters the chosen level as the level control does (its save restored
// when its flag says so) and goes straight to the fight.
inline void enterLevel() {
  if (currLevelName == LEV_UTAMA) ImageKontrolCutScene(AssetAction::Unload);
  enterScene(LEV_UTAMA);
  currLevelName = LEV_UTAMA;
  ff::runningBattle(currGameMode, currLevel, currSublevel);
}

// Enters the garden or a pen as the level control does.
inline void enterPlace(int scene) {
  if (currLevelName == LEV_UTAMA) ImageKontrolCutScene(AssetAction::Unload);
  enterScene(scene);
  currLevelName = scene;
}

// Passes of the real loop.
inline void play(int passes) {
  for (int k = 0; k < passes; ++k) gameLoopPass();
}

}  // namespace fuzzgame
