// Scene values, game modes and item-code ranges shared by every subsystem.
#pragma once

// Scenes (currLevelName, pendingLevelName).
constexpr int LEV_SPLASH = 0;
constexpr int LEV_MAINMENU = 1;
constexpr int LEV_UTAMA = 2;
constexpr int LEV_GARDEN = 3;
constexpr int LEV_LOADING = 6;
constexpr int LEV_RANCH_SHEEPFOLD = 41;
constexpr int LEV_RANCH_COWHOUSE = 42;
constexpr int LEV_RANCH_HENHOUSE = 43;

// Game modes (currGameMode).
constexpr int MODE_NONE = 0;
constexpr int MODE_BATTLE = 123;
constexpr int MODE_MORE_BATTLE = 252;
constexpr int MODE_MORE_BATTLE_1 = 2521;
constexpr int MODE_MORE_BATTLE_2 = 2522;
constexpr int MODE_NIGHTMARE = 356;
constexpr int MODE_HARVEST = 478;
constexpr int MODE_DEFENSE = 591;
constexpr int MODE_CATAPULT = 666;
constexpr int MODE_BOARMANIA = 753;
constexpr int MODE_UNLIMITED = 843;
constexpr int MODE_EXTRAGAMES = 934;
constexpr int MODE_SPECIALGAMES = 948;

// Which extra or special game (currModeExtra, currModeSpecial). The values
// are the game's own codes, not in order; start-up holds game 1 of each.
// Each is a row of shell/game_rules.h, which numbers and counts them.
constexpr int MODE_EXTRA_1 = 93446;
constexpr int MODE_EXTRA_2 = 93473;
constexpr int MODE_EXTRA_3 = 93451;
constexpr int MODE_EXTRA_4 = 93425;
constexpr int MODE_EXTRA_5 = 93499;
constexpr int MODE_EXTRA_6 = 93443;
constexpr int MODE_EXTRA_7 = 93411;
constexpr int MODE_EXTRA_8 = 93466;
constexpr int MODE_EXTRA_9 = 93437;
constexpr int MODE_EXTRA_10 = 93469;
constexpr int MODE_SPECIAL_1 = 94864;
constexpr int MODE_SPECIAL_2 = 94813;
constexpr int MODE_SPECIAL_3 = 94877;
constexpr int MODE_SPECIAL_4 = 94854;
constexpr int MODE_SPECIAL_5 = 94869;
constexpr int MODE_SPECIAL_6 = 94892;
constexpr int MODE_SPECIAL_7 = 94847;
constexpr int MODE_SPECIAL_8 = 94870;
constexpr int MODE_SPECIAL_9 = 94825;
constexpr int MODE_SPECIAL_10 = 94806;

// Battle field size.
constexpr int GRID_ROWS = 6;
constexpr int GRID_COLS = 13;
