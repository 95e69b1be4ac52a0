// Entering battle levels on the harness (see level_entry.h).
#include "support/level_entry.h"

#include <gtest/gtest.h>

#include "battle/panels/cutscene.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "app/level_control.h"

namespace ff {

void toMainMenuWithProfile(Harness& h, const std::string& name) {
  // The prepared start is made with the default name.
  if (name == "Tester" && h.takePrepared(PreparedStart::MainMenuWithProfile)) return;
  h.toMainMenu();
  if (testing::Test::HasFatalFailure()) return;
  currProfileName = name;
  arrProfileName[0] = name;
  currProfileNo = 1;
  totalProfile = 1;
  saveProfileList();
  openProfile();
}

std::string describe(const LevelAt& at) {
  return std::to_string(at.mode) + "/" + std::to_string(at.game) + " " + std::to_string(at.season) + "-" +
         std::to_string(at.level);
}

void enterLevel(const LevelAt& at) {
  // Leaving a level for another passes the loading screen, whose exit
  // leaves the cut scene idle: a card waiting in one level never reaches
  // the next.
  if (currLevelName == LEV_UTAMA) ImageKontrolCutScene(AssetAction::Unload);
  currGameMode = at.mode;
  // The five-card modes keep their card's index where the extra games keep
  // the game.
  bool cards = at.mode == MODE_NIGHTMARE || at.mode == MODE_HARVEST || at.mode == MODE_DEFENSE ||
               at.mode == MODE_CATAPULT || at.mode == MODE_BOARMANIA;
  currModeExtra = at.mode == MODE_EXTRAGAMES ? kModeExtra[at.game - 1] : cards ? at.season - 1 : 0;
  if (at.mode == MODE_SPECIALGAMES) currModeSpecial = kModeSpecial[at.game - 1];
  currLevel = at.season;
  currSublevel = at.level;
  enterScene(LEV_UTAMA);
  currLevelName = LEV_UTAMA;
}

}  // namespace ff
