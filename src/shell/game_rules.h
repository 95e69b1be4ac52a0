// One row per game mode and per extra and special game: what it is (its
// cards and levels, its place in the story, its card on the selection
// board) and every rule that differs between them. Header only and free of
// the game's globals, as the field rules are: the battle asks the row of
// the level being played (shell/level_played.h), the level-design
// generator and the tests ask the row of the level they name.
#pragma once
#include <cstddef>

#include "shell/game_ids.h"

namespace gamerules {

// The piece a game plays with besides the field's: the jackpot machine, the
// hammer, the treasure chests, the grass outlines, the catapults loaded with
// obstacles, the buttons that send the player's own boars.
enum class Piece : unsigned char { NONE, JACKPOT, HAMMER, CHESTS, OUTLINES, CATAPULTS, BOAR_BUTTONS };

// When a level is won. QUOTAS: the hammer game's two harvest quotas send
// the boars home, then no boar may be left.
enum class Win : unsigned char { BOARS_GONE, HARVEST_TARGETS, CROPS_EATEN, QUOTAS, OUTLINES_FILLED, BOARS_AND_CHESTS };

// The game-over scene's pan back over the field: by the clock and the boss
// (the battle's rule), unless the clock ran out, always, or never.
enum class GameOverPan : unsigned char { BY_CLOCK_AND_BOSS, UNLESS_RUN_OUT, ALWAYS, NEVER };

// A game's tutorial: none, started as the fight begins, or started with the
// fight itself as the game's banner ends (no ready/go texts).
enum class Tutorial : unsigned char { NONE, AT_FIGHT, AT_BANNER_END };

// The weapon-choice panel before the fight.
enum class Choice : unsigned char { NONE, FROM_SEASON_2, ALWAYS };

// The banner a fresh start shows: the mode's card on a card's first level,
// the game's card, or none (the story has its own scenes).
enum class Banner : unsigned char { NONE, FIRST_LEVEL, EXTRA_GAME, SPECIAL_GAME };

// Where a harvest goes: to its seed bag (the targets), to the level's
// money; into the weapon bag it makes at once (the flight ends at the
// newest bag, or at the bag of its kind), into the slot's bag the game
// keeps hidden until then; as an item of its weapon's bag; or toward a
// bag's quota (the hammer game).
enum class HarvestTo : unsigned char {
  SEED_BAG, MONEY, NEW_BAG, NEW_BAG_OF_KIND, HIDDEN_BAG, BAG_ITEM, BAG_QUOTA,
};

// What the bottom bar's level line shows besides the mode's name.
enum class LevelLine : unsigned char { SEASON_AND_LEVEL, SEASON, DIFFICULTY, TWO_DIGITS, GAME_NUMBER };

// Which growth rules the crops follow: their season's, or the first
// season's whatever the season (with the crops harvesting themselves in
// the gun game).
enum class CropNeeds : unsigned char { BY_SEASON, FIRST_SEASON, SELF_HARVEST };

// How the weapon bags give their weapons: for their price, recharging by
// time; for nothing, ready and full at all times (with a counter of the
// items each holds, or without); filled by harvests, never picked up (the
// hammer game); or counted, recharging by time, their counts from the
// game's weapon files.
enum class Bags : unsigned char { BY_PRICE, FREE, FREE_COUNTED, HARVESTS, COUNTED_RECHARGED };
// The bags of a game's own (all but BY_PRICE) wear the cover and counter.
constexpr bool bagsOfTheGame(Bags b) { return b != Bags::BY_PRICE; }
constexpr bool bagsFree(Bags b) { return b == Bags::FREE || b == Bags::FREE_COUNTED; }
constexpr bool bagsCounted(Bags b) { return b == Bags::FREE_COUNTED || b == Bags::COUNTED_RECHARGED; }
constexpr bool bagsRecharge(Bags b) {
  return b == Bags::BY_PRICE || b == Bags::HARVESTS || b == Bags::COUNTED_RECHARGED;
}

struct CardPlace {
  float dx = 0, dy = 0;
};
struct StoryPlace {
  int season = 0, level = 0;
};

struct GameRow {
  // --- what it is ----------------------------------------------------------
  int mode = MODE_NONE;
  int game = 0;                  // the extra or special game's number (1-), 0 for a mode
  int code = 0;                  // its code (currModeExtra, currModeSpecial), 0 for a mode
  bool numbered = false;         // a mode of numbered games (its family's row and its games')
  const char* name = "";         // the card's name on the selection board
  // Five cards, one a season, whose index is currCard.
  bool fiveCards = false;
  int levels = 10;               // levels of a season or card; 0 without end
  // The story's campaign: the modes whose levels run 1-1 to 5-10.
  bool story = false;
  // A game's place: its story level (extra) or its card's season and level
  // (special); currLevel and currSublevel while it plays.
  int season = 0, level = 0;
  bool inStory = false;          // played after its story level
  CardPlace card = {};           // on the ten-card board
  StoryPlace opensAt = {};       // the story level whose win opens its card (a special game's)
  int selectionPanel = 0;        // the board a finished card returns to, 0 none
  int trophy = 0;                // checked after every won level, 0 none, -1 the season's
  int nameFrame = 0;             // of the bottom bar's name strip
  LevelLine levelLine = LevelLine::SEASON_AND_LEVEL;
  // Its own level-design folder ("EXTRAGAMES": ./setting/EXTRAGAMES/<kind>/<game>/), "" the mode's.
  const char* settingFolder = "";
  // Which level-design and statistics files of its own it has (extra and
  // special games): obstacles, boars, crops, seed bags; its boars' numbers
  // in a folder of its own.
  bool obstacleFile = false, boarFiles = false, cropFiles = false, seedFiles = false;
  bool ownBoarFolder = false;
  // Its cut-scene videos: played before it and after it is won, 0 none.
  int openingVideo = 0, finalVideo = 0;
  int reward = 0;                // the item won at its story place, 0 none
  // Its field's pictures: season 5's set by the level (else season 4's), a
  // set of its own ("" none), a middle of 6 x 6 cells for its wide crop field.
  bool season5ByLevel = false;
  const char* background = "";
  bool middle6x6 = false;

  // --- the level's course ------------------------------------------------------
  Piece piece = Piece::NONE;
  Win win = Win::BOARS_GONE;
  bool losesOnTimeOut = false;   // a clock that runs out loses the level
  bool timerBarHidden = false;   // no clock bar: the level has no time
  GameOverPan gameOverPan = GameOverPan::BY_CLOCK_AND_BOSS;
  Choice choice = Choice::NONE;
  Banner banner = Banner::NONE;
  int bannerCell = 0;            // a mode's cell of the card strip (a game's is its number's)
  Tutorial tutorial = Tutorial::NONE;
  bool oneTrack = false;         // one music track, no intro before a loop
  bool checkpoint = false;       // a card's later level carries the field on
  bool defenders = true;         // one per open row of a fresh level
  bool wavesAtStart = true;      // the waves and the line-up are made at the start
  bool dwarfStarts = false;      // the dwarf is sent as the fight begins
  bool defenceLine = false;      // columns 0-2 take weapon bags, not seeds
  bool guideButton = false;      // the guide book's button in the bar
  bool rollsCoconuts = false;    // weapons and boars run their coconut-bowling ways

  // --- bags, crops and harvests ------------------------------------------------
  Bags bags = Bags::BY_PRICE;
  bool bagsComeAndGo = false;    // its bags come and go in play: a save keeps none of the set-up's
  // The level hands its bags out: the weapons no bag needs are let go once
  // the line-up has been seen.
  bool givenBags = false;
  int bagSlots = -1;             // weapon-bag slots, -1 those the profile bought
  int keptBag = 0;               // a weapon bag whose pictures stay however the bags change
  HarvestTo harvestTo = HarvestTo::SEED_BAG;
  bool harvests = true;          // the field's crops are harvested (not only defended)
  bool plantingAllowance = false;   // a seed slot's target is how often it may be planted
  bool cropGoesOnHarvest = false;   // a crop gives one harvest only
  bool grassAfterHarvest = false;   // a harvested crop leaves a grass lump; no crop once weapons stand
  bool harvestDrops = false;     // a harvest drops its item on the field
  bool cropPictures = false;     // the weapon sets load their crop strips too
  int cropColumns = 2;           // the last column seeds are planted in
  CropNeeds cropNeeds = CropNeeds::BY_SEASON;
  // Cleared obstacles hide and grow back onto their cell (as in season 5)
  // and pay as they go.
  bool obstaclesGrowBack = false;
  int hiddenObstacle = 0;        // an obstacle kind whose picture is not shown

  // --- the panels ---------------------------------------------------------------
  bool harvestCounters = true;   // the harvest counters of the top panel
  bool alwaysGold = false;       // the statistics grade is gold without growing
  bool harvestRows = true;       // the statistics count the harvests of the seed slots
  bool rowsOneByOne = false;     // ... one row at a time
};

constexpr int B = MODE_BATTLE, MB = MODE_MORE_BATTLE, NM = MODE_NIGHTMARE, HV = MODE_HARVEST,
              DF = MODE_DEFENSE, CD = MODE_CATAPULT, BM = MODE_BOARMANIA, UL = MODE_UNLIMITED,
              EX = MODE_EXTRAGAMES, SP = MODE_SPECIALGAMES;

// The story's modes: ten levels a season, season 5's fields by level, the
// season's trophy, the statistics' rows one at a time.
constexpr GameRow storyMode(int mode, int nameFrame) {
  GameRow r;
  r.mode = mode;
  r.story = true;
  r.season5ByLevel = true;
  r.trophy = -1;
  r.nameFrame = nameFrame;
  r.rowsOneByOne = true;
  return r;
}
// The five-card modes: a card a season, its levels, its cell of the banner's
// strip, its board, trophy and name strip; the banner on each card's first level.
constexpr GameRow fiveCardMode(int mode, int bannerCell, int levels, int panel, int trophy, int nameFrame) {
  GameRow r;
  r.mode = mode;
  r.fiveCards = true;
  r.bannerCell = bannerCell;
  r.levels = levels;
  r.selectionPanel = panel;
  r.trophy = trophy;
  r.nameFrame = nameFrame;
  r.banner = Banner::FIRST_LEVEL;
  return r;
}

// The extra and special games: each family's row, and a game's row, which
// starts from its family's. The two families differ in their board, trophy,
// name strip, folder and banner; the rest they share.
constexpr GameRow numberedGames(int mode, int panel, int trophy, int nameFrame, const char* folder, Banner banner) {
  GameRow r;
  r.mode = mode;
  r.numbered = true;
  r.season5ByLevel = true;
  r.selectionPanel = panel;
  r.trophy = trophy;
  r.nameFrame = nameFrame;
  r.levelLine = LevelLine::GAME_NUMBER;
  r.settingFolder = folder;
  r.boarFiles = r.cropFiles = true;
  r.oneTrack = true;
  r.banner = banner;
  r.harvestTo = HarvestTo::MONEY;
  r.harvestCounters = false;
  r.gameOverPan = GameOverPan::UNLESS_RUN_OUT;
  r.givenBags = true;
  return r;
}
constexpr GameRow extraGames() {
  GameRow r = numberedGames(EX, 2, 9, 12, "EXTRAGAMES", Banner::EXTRA_GAME);
  r.inStory = true;
  r.seedFiles = true;
  return r;
}
constexpr GameRow specialGames() {
  GameRow r = numberedGames(SP, 3, 10, 13, "SPECIALGAMES", Banner::SPECIAL_GAME);
  r.alwaysGold = true;
  return r;
}
constexpr GameRow game(GameRow family, int n, int code, int season, int level, CardPlace card, const char* name) {
  GameRow r = family;
  r.game = n;
  r.code = code;
  r.name = name;
  r.season = season;
  r.level = level;
  r.card = card;
  return r;
}
constexpr GameRow extraGame(int n, int code, int season, int level, CardPlace card, const char* name) {
  return game(extraGames(), n, code, season, level, card, name);
}
constexpr GameRow specialGame(int n, int code, int season, int level, CardPlace card, const char* name) {
  return game(specialGames(), n, code, season, level, card, name);
}

// A row changed by a function of its own: the rows below read as the
// family's row and what differs from it.
template <class F>
constexpr GameRow with(GameRow r, F f) {
  f(r);
  return r;
}

// The ten-card boards: two rows of five around the board's middle.
constexpr CardPlace tenCard(int i) {
  return {-397.0f + 200.0f * static_cast<float>(i % 5), i < 5 ? 50.0f : 324.0f};
}

inline constexpr GameRow kGameRows[] = {
    // --- the modes -----------------------------------------------------------------
    with(storyMode(B, 5), [](GameRow& r) {
      r.choice = Choice::FROM_SEASON_2, r.guideButton = true;
    }),
    with(storyMode(MB, 14), [](GameRow& r) { r.choice = Choice::ALWAYS; }),
    with(fiveCardMode(NM, 0, 5, 4, 14, 6), [](GameRow& r) {
      r.choice = Choice::ALWAYS, r.checkpoint = true;
      r.harvestTo = HarvestTo::MONEY, r.harvestCounters = false, r.alwaysGold = true, r.harvestRows = false;
    }),
    with(fiveCardMode(HV, 1, 5, 5, 11, 7), [](GameRow& r) {
      r.checkpoint = true, r.defenders = false, r.wavesAtStart = false;
      r.win = Win::HARVEST_TARGETS, r.losesOnTimeOut = true, r.gameOverPan = GameOverPan::UNLESS_RUN_OUT;
      r.bagSlots = 0, r.cropColumns = 5, r.middle6x6 = true, r.rowsOneByOne = true;
    }),
    with(fiveCardMode(DF, 2, 5, 6, 12, 8), [](GameRow& r) {
      r.choice = Choice::ALWAYS, r.oneTrack = true, r.checkpoint = true;
      r.dwarfStarts = true, r.defenceLine = true, r.harvests = false, r.harvestTo = HarvestTo::MONEY;
      r.harvestCounters = false, r.alwaysGold = true, r.harvestRows = false;
    }),
    with(fiveCardMode(CD, 3, 1, 7, 13, 9), [](GameRow& r) {
      r.piece = Piece::CATAPULTS, r.levelLine = LevelLine::SEASON, r.oneTrack = true, r.bagSlots = 8;
      r.obstaclesGrowBack = true, r.givenBags = true;
    }),
    with(fiveCardMode(BM, 4, 3, 8, 15, 10), [](GameRow& r) {
      r.piece = Piece::BOAR_BUTTONS, r.levelLine = LevelLine::DIFFICULTY, r.oneTrack = true;
      r.defenders = false, r.win = Win::CROPS_EATEN, r.timerBarHidden = true, r.gameOverPan = GameOverPan::NEVER;
    }),
    with(GameRow{}, [](GameRow& r) {
      r.mode = UL, r.bannerCell = 5, r.levels = 0, r.nameFrame = 11, r.levelLine = LevelLine::TWO_DIGITS;
      r.choice = Choice::ALWAYS, r.banner = Banner::FIRST_LEVEL, r.oneTrack = true, r.checkpoint = true;
      r.harvestTo = HarvestTo::MONEY, r.harvestCounters = false;
    }),

    // --- the extra games, in their order on the board; the family's row stands for a
    // game code that names none --------------------------------------------------------
    extraGames(),
    with(extraGame(1, MODE_EXTRA_1, 1, 4, tenCard(0), "Jackpot Machine"), [](GameRow& r) {
      r.piece = Piece::JACKPOT, r.bags = Bags::FREE, r.bagsComeAndGo = true, r.bagSlots = 5;
      r.tutorial = Tutorial::AT_FIGHT;
      r.openingVideo = 4, r.finalVideo = 5;
    }),
    with(extraGame(2, MODE_EXTRA_2, 1, 10, tenCard(1), "Trident Boar"), [](GameRow& r) {
      r.bagSlots = 5, r.defenceLine = true, r.dwarfStarts = true, r.openingVideo = 6, r.reward = 641;
    }),
    with(extraGame(3, MODE_EXTRA_3, 2, 3, tenCard(2), "Tomato & Carrot Boar"), [](GameRow& r) {
      r.piece = Piece::HAMMER, r.win = Win::QUOTAS, r.losesOnTimeOut = true, r.bags = Bags::HARVESTS;
      r.tutorial = Tutorial::AT_BANNER_END;
      r.bagSlots = 5, r.harvestTo = HarvestTo::BAG_QUOTA, r.hiddenObstacle = 831, r.ownBoarFolder = true;
      r.openingVideo = 7, r.finalVideo = 8;
    }),
    with(extraGame(4, MODE_EXTRA_4, 2, 6, tenCard(3), "Rocket Boar"), [](GameRow& r) {
      r.bagSlots = 4, r.obstacleFile = true, r.openingVideo = 9, r.reward = 4004;
    }),
    with(extraGame(5, MODE_EXTRA_5, 2, 10, tenCard(4), "Rolling Boar"), [](GameRow& r) {
      r.bagSlots = 6, r.defenceLine = true, r.dwarfStarts = true, r.cropNeeds = CropNeeds::FIRST_SEASON;
      r.openingVideo = 10, r.reward = 651;
    }),
    with(extraGame(6, MODE_EXTRA_6, 3, 5, tenCard(5), "Shields"), [](GameRow& r) {
      r.bagSlots = 5, r.obstacleFile = true, r.openingVideo = 11, r.finalVideo = 12;
    }),
    with(extraGame(7, MODE_EXTRA_7, 3, 10, tenCard(6), "Surfboard Boar"), [](GameRow& r) {
      r.bagSlots = 6, r.defenceLine = true, r.dwarfStarts = true, r.cropNeeds = CropNeeds::FIRST_SEASON;
      r.openingVideo = 13, r.reward = 621;
    }),
    with(extraGame(8, MODE_EXTRA_8, 4, 3, tenCard(7), "Invisible Boar"), [](GameRow& r) {
      r.bagSlots = 6, r.obstacleFile = true, r.cropNeeds = CropNeeds::FIRST_SEASON, r.openingVideo = 14;
      r.reward = 781;
    }),
    with(extraGame(9, MODE_EXTRA_9, 4, 10, tenCard(8), "Swift Boar"), [](GameRow& r) {
      r.bagSlots = 7, r.defenceLine = true, r.dwarfStarts = true, r.cropNeeds = CropNeeds::FIRST_SEASON;
      r.openingVideo = 15, r.reward = 4008;
    }),
    with(extraGame(10, MODE_EXTRA_10, 5, 4, tenCard(9), "Chest"), [](GameRow& r) {
      r.piece = Piece::CHESTS, r.win = Win::BOARS_AND_CHESTS, r.timerBarHidden = true;
      r.tutorial = Tutorial::AT_FIGHT;
      r.gameOverPan = GameOverPan::ALWAYS, r.bags = Bags::FREE, r.bagsComeAndGo = true, r.bagSlots = 9;
      r.harvestTo = HarvestTo::HIDDEN_BAG, r.hiddenObstacle = 841, r.background = "5_8";
      r.boarFiles = r.cropFiles = r.seedFiles = false;
      r.openingVideo = 16, r.reward = 687;
    }),

    // --- the special games, likewise -------------------------------------------------
    specialGames(),
    with(specialGame(1, MODE_SPECIAL_1, 1, 1, tenCard(0), "Weapon from plants"), [](GameRow& r) {
      r.opensAt = {3, 2};
      r.bags = Bags::FREE, r.bagsComeAndGo = true, r.bagSlots = 9, r.harvestTo = HarvestTo::NEW_BAG;
      r.harvestCounters = true, r.plantingAllowance = true, r.cropGoesOnHarvest = true;
      r.seedFiles = true;
    }),
    with(specialGame(2, MODE_SPECIAL_2, 1, 2, tenCard(1), "Weapon from fruits"), [](GameRow& r) {
      r.opensAt = {3, 2};
      r.bags = Bags::FREE_COUNTED, r.bagSlots = 4, r.harvestTo = HarvestTo::BAG_ITEM;
    }),
    with(specialGame(3, MODE_SPECIAL_3, 1, 3, tenCard(2), "Raining"), [](GameRow& r) {
      r.opensAt = {3, 2};
      r.bagSlots = 5, r.harvestTo = HarvestTo::NEW_BAG_OF_KIND, r.grassAfterHarvest = true, r.keptBag = 541;
      r.obstaclesGrowBack = true, r.obstacleFile = true;
    }),
    with(specialGame(4, MODE_SPECIAL_4, 2, 4, tenCard(3), "Prickly grass"), [](GameRow& r) {
      r.opensAt = {3, 2};
      r.piece = Piece::OUTLINES, r.win = Win::OUTLINES_FILLED, r.losesOnTimeOut = true, r.bagSlots = 5;
      r.seedFiles = true;
    }),
    with(specialGame(5, MODE_SPECIAL_5, 2, 5, tenCard(4), "Free weapons"), [](GameRow& r) {
      r.opensAt = {3, 2};
      r.bags = Bags::COUNTED_RECHARGED, r.bagSlots = 5;
      r.cropFiles = false;
    }),
    with(specialGame(6, MODE_SPECIAL_6, 3, 6, tenCard(5), "Gun fire"), [](GameRow& r) {
      r.opensAt = {4, 2};
      r.bags = Bags::FREE_COUNTED, r.bagSlots = 4, r.harvestDrops = true, r.cropPictures = true;
      r.cropNeeds = CropNeeds::SELF_HARVEST;
    }),
    with(specialGame(7, MODE_SPECIAL_7, 3, 7, tenCard(6), "Coconut bowling"), [](GameRow& r) {
      r.opensAt = {4, 6};
      r.bags = Bags::FREE_COUNTED, r.bagSlots = 4, r.harvestTo = HarvestTo::BAG_ITEM, r.rollsCoconuts = true;
      r.seedFiles = true;
    }),
    with(specialGame(8, MODE_SPECIAL_8, 4, 8, tenCard(7), "Carrot missile"), [](GameRow& r) {
      r.opensAt = {4, 7};
      r.bags = Bags::FREE, r.bagsComeAndGo = true, r.bagSlots = 9, r.harvestTo = HarvestTo::NEW_BAG;
      r.harvestCounters = true, r.plantingAllowance = true, r.cropGoesOnHarvest = true;
      r.seedFiles = true;
    }),
    with(specialGame(9, MODE_SPECIAL_9, 4, 9, tenCard(8), "Weapons from boars"), [](GameRow& r) {
      r.opensAt = {4, 8};
      r.bagSlots = 8, r.defenceLine = true, r.dwarfStarts = true, r.cropNeeds = CropNeeds::FIRST_SEASON;
    }),
    with(specialGame(10, MODE_SPECIAL_10, 5, 8, tenCard(9), "Bomb"), [](GameRow& r) {
      r.opensAt = {4, 10};
      r.bags = Bags::FREE_COUNTED, r.bagSlots = 4, r.harvestTo = HarvestTo::BAG_ITEM, r.plantingAllowance = true;
      r.harvestCounters = true, r.cropNeeds = CropNeeds::FIRST_SEASON;
      r.seedFiles = true;
    }),
};

// A level outside every row (no mode): no rule of any row applies.
inline constexpr GameRow kNoRow = {};

// The row of a mode (game 0) or of a mode's numbered game.
constexpr const GameRow& rowOf(int mode, int game = 0) {
  for (const GameRow& r : kGameRows)
    if (r.mode == mode && r.game == game) return r;
  return kNoRow;
}
// The row of a game by its code, in a mode with games; the mode's own row
// for a code that names none of its games.
constexpr const GameRow& rowOfCode(int mode, int code) {
  for (const GameRow& r : kGameRows)
    if (r.mode == mode && r.game != 0 && r.code == code) return r;
  return rowOf(mode);
}

// How many games a mode has (its rows past its own).
constexpr int gameCount(int mode) {
  int n = 0;
  for (const GameRow& r : kGameRows)
    if (r.mode == mode && r.game != 0) ++n;
  return n;
}
// The code of game n (1-) of a mode, 0 when it has none.
constexpr int gameCode(int mode, int n) { return rowOf(mode, n).code; }
// n (1-) of a game code of a mode, 0 when it names none.
constexpr int gameNumber(int mode, int code) { return rowOfCode(mode, code).game; }

// The extra game played after story level (season, level), 0 where none is.
constexpr int storyGameAt(int season, int level) {
  for (const GameRow& r : kGameRows)
    if (r.inStory && r.season == season && r.level == level) return r.code;
  return 0;
}

// The most games a mode has: the boards' card count, the star grid's rows.
constexpr int mostGames() { return gameCount(EX) > gameCount(SP) ? gameCount(EX) : gameCount(SP); }

}  // namespace gamerules
