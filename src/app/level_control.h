// Level control: which scene comes next and what it loads, the story's level
// table with the extra games slotted in, mode completion, won levels, the
// unlocks each level grants, restarts and the return to the main menu.
#pragma once
#include "shell/asset_action.h"
#include <functional>
#include <string>

#include "shell/asset_table.h"
#include "shell/flow.h"
#include "shell/game_state.h"
#include "shell/sprites.h"

// isLoadingLevel and isLevelBySelectionMenu are kept with the game state,
// imageBGLayerTop with the shared sprites, the continue kinds and
// SCENE_NONE with the flow table the app fills in at start-up.

// 0 just before the splash enters the main menu (the first entry), else -25.
extern int firstEntryMark;

int validateScene(int request);
void enterScene(int scene);
void gotoScene(int scene);
void continueLevel(int kind);
// The level table: moves the position to the next level; 2 when a battle
// follows, else SCENE_NONE (and nothing changes).
int advanceLevel(int season, int level, int resumeName, int resumeStateValue);
void unloadAllAssets();
void ImageKontrolBgUtama(AssetAction mode);
int checkModeCompleted();
void goToNextLevel();
void finishMode();
void setLevelWon();
void returnToMainMenu();
void restartLevel();
void unlockByLevel();

// Every field picture row of every background set (and the boar-mania
// start mark), with the set's name filled in.
void forEachFieldSetRow(const std::function<void(const AssetRow&)>& fn);
// The background set of the current mode and season ("1" ... "5_8"), "" when
// currLevel is no season.
std::string backgroundSetName();
// Puts a mode or position read from the profile back inside the tables:
// an unknown mode becomes the story, an impossible season, level or card
// the first level of its mode.
void boundLevelPosition();
