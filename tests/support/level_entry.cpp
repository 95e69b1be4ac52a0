// Entering battle levels on the harness (see level_entry.h).
#include "support/level_entry.h"

#include <gtest/gtest.h>

#include "battle/panels/cutscene.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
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
  // A five-card mode plays the card of its season.
  currModeExtra = at.mode == MODE_EXTRAGAMES ? gamerules::gameCode(at.mode, at.game) : 0;
  if (at.mode == MODE_SPECIALGAMES) currModeSpecial = gamerules::gameCode(at.mode, at.game);
  currCard = gamerules::rowOf(at.mode).fiveCards ? at.season - 1 : 0;
  currLevel = at.season;
  currSublevel = at.level;
  enterScene(LEV_UTAMA);
  currLevelName = LEV_UTAMA;
}

void setGameOrCard(int mode, int value) {
  const bool card = gamerules::rowOf(mode).fiveCards;
  currModeExtra = card ? 0 : value;
  currCard = card ? value : 0;
}
int gameOrCard(int mode) { return gamerules::rowOf(mode).fiveCards ? currCard : currModeExtra; }

}  // namespace ff
