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
// The tutorial's progress, kept in the profile (the tutorial runs it): a
// step waits for the next level; the step reached.
extern int isTutorNext;
extern int tutorStep;
// The wave reached, kept in the profile (the waves run it).
extern int currWave;

// Mode and level position.
extern int currLevel;          // season 1-5, or the card of a five-card mode
extern int currSublevel;       // the level within it
extern int currGameMode;
extern int lastGameMode;
extern int lastModeExtra;
extern int currModeExtra;      // the extra game's code (shell/game_rules.h)
extern int currModeSpecial;    // the special game's code
extern int currCard;           // the card (0-4) of a five-card mode
extern int currMoreBattle;
extern int resumeLevelName;
extern int resumeState;

// Is the story at this season and level?
bool isStory(int season, int level);

extern int isGuideEnabled;
extern int isGuideEnabledDefault;

// A request to reopen a selection panel (kind 2-8) after the next main-menu
// entry: the battle's panels and the level table make it, the main menu
// takes it up.
void setBackToSelectionPanel(int flag, int kind);
extern int isBackToSelectionPanel;
extern int backToSelectionPanelKind;

// Level flow the scenes read: 1 while a scene is being rebuilt from its
// save; 1 when the running level was started from a mode's selection card.
extern int isLoadingLevel;
extern int isLevelBySelectionMenu;

// The splash and the opening video: 1 once the logos are over; 1 once the
// opening video has played (the cut scenes play it).
extern int isSplashDone;
extern int isOpeningVideoDone;

// The marker of a bought thing: a gold tool, a shop item.
constexpr int MARK_BOUGHT = 6601;
constexpr bool isBought(int marker) { return marker == MARK_BOUGHT; }
// The gold tools bought, by element (0 water can, 1 sickle, 2 axe, 3 hammer,
// 4 hoe): profile lines, read by the cursor, the tools and their names.
extern int arrGoldTool[5];
// Is the tool of gold-tool element 0-4 upgraded to gold?
bool isGoldTool(int element);
