// The shell's run-wide globals: scene, battle flags, mode and level position.
#pragma once

extern int currLevelName;      // the scene (LEV_...)
extern int pendingLevelName;   // the scene after the loading screen
extern int quitRequested;      // 1 ends the loop at the next pass, no exit save

// Battle flags: (isBattleStop, isBattlePrepare) is (1, 1) in preparation,
// (0, 0) while the fight runs and (1, 0) once the level has ended.
extern int isBattleStop;
extern int isBattlePrepare;
extern int isPaused;
extern int isTutorActive;
extern int isRestartLevel;

// Mode and level position.
extern int currLevel;          // season 1-5, or the card of a five-card mode
extern int currSublevel;       // the level within it
extern int currGameMode;
extern int lastGameMode;
extern int lastModeExtra;
extern int currModeExtra;
extern int currModeSpecial;
extern int currMoreBattle;
extern int resumeLevelName;
extern int resumeState;

extern int isGuideEnabled;
extern int isGuideEnabledDefault;
