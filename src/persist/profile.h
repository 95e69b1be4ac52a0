// The profile: one player's progress, money, unlocks, stock and counters,
// kept in SAVEPATH + name + "/" + name + ".player" (92 lines), and the
// folder tree of its level saves.
#pragma once
#include <string>
#include <vector>

#include "kinds/weapons.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"

// The profile keeps the extra and the special games in lines of
// kProfileGames fields each (lines 8-11, 18-19, 32-35, 42-43 and 49-50),
// whatever the rows hold: another game is a change of the file's format.
// A line shorter than that (a file of an earlier format) reads its missing
// fields as a line cut short does.
constexpr int kProfileGames = 10;
static_assert(gamerules::mostGames() == kProfileGames,
              "the games of the rows and the profile's game fields differ: the profile's format changes with them");

// Per-mode progress (main-mode slots 0-6, cards 0-4, games by number - 1).
extern int arrLevel_Mode[7];
extern int arrSublevel_Mode[7];
extern int arrSublevel_Nightmare[5];
extern int arrSublevel_Harvest[5];
extern int arrSublevel_Defense[5];
extern int arrSublevel_Catadef[5];
extern int arrSublevel_Boarman[5];
extern int arrLevel_Ext[kProfileGames];
extern int arrSublevel_Ext[kProfileGames];
extern int arrLevel_Spc[kProfileGames];
extern int arrSublevel_Spc[kProfileGames];
extern int arrIsLoadLevel_Mode[7];
extern int arrIsLoadLevel_Nightmare[5];
extern int arrIsLoadLevel_Harvest[5];
extern int arrIsLoadLevel_Defense[5];
extern int arrIsLoadLevel_Catadef[5];
extern int arrIsLoadLevel_Boarman[5];
extern int arrIsLoadLevel_Ext[kProfileGames];
extern int arrIsLoadLevel_Spc[kProfileGames];
extern int arrResumeLevelName_Mode[7];
extern int arrResumeState_Mode[7];
extern int arrResumeLevelName_Nightmare[5];
extern int arrResumeState_Nightmare[5];
extern int arrResumeLevelName_Harvest[5];
extern int arrResumeState_Harvest[5];
extern int arrResumeLevelName_Defense[5];
extern int arrResumeState_Defense[5];
extern int arrResumeLevelName_Catadef[5];
extern int arrResumeState_Catadef[5];
extern int arrResumeLevelName_Boarman[5];
extern int arrResumeState_Boarman[5];
extern int arrResumeLevelName_Ext[kProfileGames];
extern int arrResumeState_Ext[kProfileGames];
extern int arrResumeLevelName_Spc[kProfileGames];
extern int arrResumeState_Spc[kProfileGames];

// Star grids (0 none, 1 silver, 2 gold), [season or card][level].
extern int arrIsGetStar_Battle[5][10];
extern int arrIsGetStar_Nightmare[5][5];
extern int arrIsGetStar_Harvest[5][5];
extern int arrIsGetStar_Defense[5][5];
extern int arrIsGetStar_Catadef[5][1];
extern int arrIsGetStar_Boarman[5][3];
extern int arrIsGetStar_Ext[kProfileGames][1];
extern int arrIsGetStar_Spc[kProfileGames][1];

// Card unlocks (MARK_CARD_UNLOCKED or 0).
extern int arrUnlockCard_Nightmare[5];
extern int arrUnlockCard_Harvest[5];
extern int arrUnlockCard_Defense[5];
extern int arrUnlockCard_Catadef[5];
extern int arrUnlockCard_Boarman[5];
extern int arrUnlockCard_Ext[kProfileGames];
extern int arrUnlockCard_Spc[kProfileGames];

extern int moneygame;   // 0..9999999

// Mode and feature markers (persist/check_value.h) or 0.
extern int moreBattleUnlocked;
extern int modeNightmareUnlocked;
extern int modeHarvestUnlocked;
extern int modeDefenseUnlocked;
extern int modeCatadefUnlocked;
extern int modeBoarmanUnlocked;
extern int modeUnlimitedUnlocked;
extern int modeExtraGamesUnlocked;
extern int modeSpecialGamesUnlocked;
extern int featureShopUnlocked;
extern int featureBioBookUnlocked;
extern int featureGardenUnlocked;
extern int featureRanchUnlocked;
extern int featureTrophyRoomUnlocked;
extern int featureDiaryBookUnlocked;
extern int featureGoldOreUnlocked;

// Item unlocks: the check value of the item's code once unlocked, or 0.
// The profile writes 24 weapon marks and 24 boar marks, whatever the
// tables hold: a weapon the panel offers beyond them would change the
// file's format.
constexpr int kProfileWeaponMarks = 24;
constexpr int kProfileBoarMarks = 24;
static_assert(kPanelWeapons <= kProfileWeaponMarks, "more panel weapons than the profile has marks for");
extern int arrUnlockWeapon[kProfileWeaponMarks];
extern int arrUnlockEnemy[kProfileBoarMarks];
extern int arrUnlockPlant[18];
// Shop and place markers.
extern int arrUnlockSlot[4];
// arrGoldTool[5], the gold tools, is kept with the game state.
extern int arrGardenUnlock[2];
extern int garden2Unlock;
extern int arrSheepfoldUnlock[3];
extern int arrSheepfoldShopUnlock[2];
extern int arrCowhouseUnlock[3];
extern int arrCowhouseShopUnlock[2];
extern int arrHenhouseUnlock[2];
extern int arrHenhouseShopUnlock[2];

// Place slots: 0 garden, 1 sheepfold, 2 cowhouse, 3 henhouse.
extern int arrIsLoadLevel_Garden[4];
extern int arrResumeLevelName_Garden[4];
extern int arrResumeState_Garden[4];

// Guarded counts [n][value, check].
extern int arrStockGardenTool[2][2];
extern int arrStockSeed[18][2];
extern int arrStockSheep[2][2];
extern int arrStockCow[2][2];
extern int arrStockChicken[2][2];
extern int arrBioCounter_Plant[16][2];
extern int arrBioCounter_Enemy[kProfileBoarMarks][2];
extern int arrBioCounter_Garden[18][2];
extern int arrBioCounter_Ranch[9][2];
extern int totalFruitHarvested;   // its check is made when written

extern int arrUnlockTrophy[16];
extern int newestTrophy;
extern int arrGardenPlanted[18];

constexpr int PROFILE_LINES = 92;
constexpr int MONEY_LIMIT = 9999999;

std::string profileFolderPath(const std::string& name);
std::string profileFilePath(const std::string& name);
// The name passes the profile-name rule and its folder is no link.
bool isProfileFolderUsable(const std::string& name);

// Puts every profile value back to its start-of-run value.
void setStartProfileValues();

void openProfile();
void setDefaultDataPlayer();
// True only when the profile file was written (there is a profile, its file
// is there and the write went through).
bool saveDataPlayer();
void loadDataPlayer();
void deleteProfileFolder();

// The profile file's text for the current values, and the reader of such
// text (lines CR-stripped); shared by the save, the load and the fuzzer.
std::vector<std::string> profileLines();
void applyProfileLines(const std::vector<std::string>& lines);
