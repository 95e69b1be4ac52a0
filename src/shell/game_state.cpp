// Start values of the shell's globals, as the rest of the game expects them
// before the first frame.
#include "shell/game_state.h"

#include "shell/game_ids.h"
#include "shell/game_rules.h"

// The scene and the scene after loading both start at the splash screen.
int currLevelName = LEV_SPLASH;
int pendingLevelName = LEV_SPLASH;
int quitRequested = 0;
// Both battle flags start at 1, the preparation pair in the header's table.
int isBattleStop = 1;
int isBattlePrepare = 1;
int isPaused = 0;
int isTutorActive = 0;
int isRestartLevel = 0;
int currLevel = 1;
int currSublevel = 1;
int currGameMode = MODE_BATTLE;
int lastGameMode = MODE_BATTLE;
int lastModeExtra = gamerules::gameCode(MODE_EXTRAGAMES, 1);
int currModeExtra = gamerules::gameCode(MODE_EXTRAGAMES, 1);
int currModeSpecial = gamerules::gameCode(MODE_SPECIALGAMES, 1);
int currCard = 0;
int currMoreBattle = MODE_MORE_BATTLE_1;
int resumeLevelName = LEV_UTAMA;
int resumeState = 1;
int isGuideEnabled = 1;
int isGuideEnabledDefault = 1;
int isLoadingLevel = 0;
int isLevelBySelectionMenu = 0;
int isSplashDone = 0;
int isOpeningVideoDone = 0;
// Zero-initialised as a global, so no tool counts as gold until a profile line stores MARK_BOUGHT
// (6601) in it.
int arrGoldTool[5];

bool isGoldTool(int element) {
  // Elements below 0 or from 5 up answer false rather than read outside the array.
  if (element < 0 || element >= 5) return false;
  // Only the exact marker counts; 0 or any other value means not bought.
  return arrGoldTool[element] == MARK_BOUGHT;
}

int isTutorNext = 0;
int tutorStep = 0;
int currWave = 0;
int isBackToSelectionPanel = 0;
int backToSelectionPanelKind = 0;

// Both values are stored as given; the kind is not checked here.
void setBackToSelectionPanel(int flag, int kind) {
  isBackToSelectionPanel = flag;
  backToSelectionPanelKind = kind;
}

bool isStory(int season, int level) {
  // True only in battle mode: isStory(5, 10) needs currLevel 5 and currSublevel 10, and the same
  // numbers in another mode answer false.
  return currGameMode == MODE_BATTLE && currLevel == season && currSublevel == level;
}
