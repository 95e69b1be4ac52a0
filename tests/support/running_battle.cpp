// The globals of a running fight (see harness.h); apart from the harness so
// the SDL benchmark, which cannot link the headless backend, shares it.
#include "battle/panels/cutscene.h"
#include "battle/panels/start_texts.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

namespace ff {

void runningBattle(int mode, int season, int level) {
  currLevelName = LEV_UTAMA;
  currGameMode = mode;
  currLevel = season;
  currSublevel = level;
  isBattleStop = 0;
  isBattlePrepare = 0;
  isPaused = 0;
  isTutorActive = 0;
  // No banner, card or start text stands in front of the fight.
  cutScene.isMuncul = 0;
  cutScene.isAdaTeaser = 0;
  cutScene.isTeaserPlay = 0;
  animTextPlay.isPlaying = 0;
}

}  // namespace ff
