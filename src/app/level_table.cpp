// The level table (the story with its ten interleaved extra games, the side
// modes' seasons and cards), mode completion, won levels and the next-level
// action of the statistics panel.
#include "app/level_control.h"
#include "battle/boars/waves.h"
#include "battle/control/level_sections.h"
#include "battle/panels/cutscene.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/snd.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "shop/trophy_room.h"

namespace {

// After story level (season, level) the extra game is played at the same
// place; after it the story goes on with the following level.
struct ExtraPlace {
  int season, level, game;
};
constexpr ExtraPlace kExtraPlaces[] = {
    {1, 4, MODE_EXTRA_1}, {1, 10, MODE_EXTRA_2}, {2, 3, MODE_EXTRA_3},  {2, 6, MODE_EXTRA_4},
    {2, 10, MODE_EXTRA_5}, {3, 5, MODE_EXTRA_6}, {3, 10, MODE_EXTRA_7}, {4, 3, MODE_EXTRA_8},
    {4, 10, MODE_EXTRA_9}, {5, 4, MODE_EXTRA_10},
};

// Levels per season or card, and the selection panel a completed card
// returns to.
struct ModeShape {
  int mode;
  int levels;        // 0: no limit (unlimited)
  int panel;         // setBackToSelectionPanel kind, 0 none
  int trophy;        // trophy check after every won level, 0 none (-1: the season)
  int* cards;        // the card unlock array of a five-card mode
};
const ModeShape kModes[] = {
    {MODE_BATTLE, 10, 0, -1, nullptr},
    {MODE_MORE_BATTLE, 10, 0, -1, nullptr},
    {MODE_NIGHTMARE, 5, 4, 14, arrUnlockCard_Nightmare},
    {MODE_HARVEST, 5, 5, 11, arrUnlockCard_Harvest},
    {MODE_DEFENSE, 5, 6, 12, arrUnlockCard_Defense},
    {MODE_CATAPULT, 1, 7, 13, arrUnlockCard_Catadef},
    {MODE_BOARMANIA, 3, 8, 15, arrUnlockCard_Boarman},
    {MODE_UNLIMITED, 0, 0, 0, nullptr},
    {MODE_EXTRAGAMES, 10, 0, 0, nullptr},
    {MODE_SPECIALGAMES, 10, 0, 0, nullptr},
};

const ModeShape* shapeOf(int mode) {
  for (const auto& m : kModes)
    if (m.mode == mode) return &m;
  return nullptr;
}

// The chain of modes opened one after the other by the five-card modes' last cards.
struct ChainLink {
  int* unlocked;
  int marker;
  int* cards;   // card 1 is opened with the mode, null for none
};
const ChainLink kModeChain[] = {
    {&modeDefenseUnlocked, MARK_MODE_DEFENSE, arrUnlockCard_Defense},
    {&modeCatadefUnlocked, MARK_MODE_CATADEF, arrUnlockCard_Catadef},
    {&modeBoarmanUnlocked, MARK_MODE_BOARMAN, arrUnlockCard_Boarman},
    {&modeUnlimitedUnlocked, MARK_MODE_UNLIMITED, nullptr},
};

bool isLastLevelOfCard(const ModeShape& m, int level) { return m.levels > 0 && level == m.levels; }

}  // namespace

int storyExtraGameAt(int season, int level) {
  for (const auto& e : kExtraPlaces)
    if (e.season == season && e.level == level) return e.game;
  return 0;
}

void boundLevelPosition() {
  const ModeShape* m = shapeOf(currGameMode);
  if (!m) {
    currGameMode = MODE_BATTLE;
    currLevel = 1;
    currSublevel = 1;
    return;
  }
  bool bad = currLevel < 1 || currLevel > 5 || currSublevel < 1 || (m->levels > 0 && currSublevel > m->levels);
  if (m->cards && (currModeExtra < 0 || currModeExtra > 4)) {
    currModeExtra = 0;
    bad = true;
  }
  if (currGameMode == MODE_EXTRAGAMES && extraGameNumber(currModeExtra) == 0) {
    currModeExtra = MODE_EXTRA_1;
    bad = true;
  }
  if (currGameMode == MODE_SPECIALGAMES && specialGameNumber(currModeSpecial) == 0) {
    currModeSpecial = MODE_SPECIAL_1;
    bad = true;
  }
  if (currGameMode == MODE_MORE_BATTLE && currMoreBattle != MODE_MORE_BATTLE_1 &&
      currMoreBattle != MODE_MORE_BATTLE_2)
    currMoreBattle = MODE_MORE_BATTLE_1;
  if (bad) {
    // The first level of the mode; a card mode's card goes with its season.
    if (m->cards) currModeExtra = 0;
    currLevel = 1;
    currSublevel = 1;
  }
}

int advanceLevel(int s, int l, int n, int p) {
  if (s == 1 && l == 1 && n == LEV_UTAMA && p == 1) {
    if (currGameMode == MODE_BATTLE) cutScene.Init("INTRO");
    return LEV_UTAMA;
  }
  if (n != LEV_UTAMA || p != 3 || s < 1 || s > 5) return SCENE_NONE;

  if (currGameMode == MODE_BATTLE) {
    if (int game = storyExtraGameAt(s, l)) {
      currGameMode = MODE_EXTRAGAMES;
      currModeExtra = game;
      currLevel = s;
      currSublevel = l;
      return LEV_UTAMA;
    }
  } else if (currGameMode == MODE_EXTRAGAMES) {
    if (isLevelBySelectionMenu == 1) return LEV_UTAMA;   // a card's game keeps its place
    currGameMode = MODE_BATTLE;
    currModeExtra = 0;
  }

  int mode = currGameMode;
  int next = l + 1;
  int season = s;
  bool threeShort = mode == MODE_NIGHTMARE || mode == MODE_HARVEST || mode == MODE_DEFENSE;
  if ((mode != MODE_UNLIMITED && l == 10) || (threeShort && next == 6)) {
    if (s == 5) next = threeShort ? 5 : 10;
    else season = s + 1, next = 1;
  } else if (mode == MODE_CATAPULT && next == 2) {
    if (s == 5) next = 1;
    else season = s + 1, next = 1;
  } else if (mode == MODE_BOARMANIA && next == 4) {
    if (s == 5) next = 3;
    else season = s + 1, next = 1;
  }
  currLevel = season;
  currSublevel = next;
  return LEV_UTAMA;
}

int checkModeCompleted() {
  int done = 0;
  const ModeShape* m = shapeOf(currGameMode);
  int mode = currGameMode;
  if ((mode == MODE_BATTLE || mode == MODE_MORE_BATTLE) && currLevel == 5 && currSublevel == 10) {
    done = 1;
    if (mode == MODE_BATTLE) {
      moreBattleUnlocked = MARK_MORE_BATTLE;
      modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
      modeHarvestUnlocked = MARK_MODE_HARVEST;
      lastGameMode = 0;
      lastModeExtra = 0;
      ImageKontrolMainMenu(AssetAction::Load);
      // The season's stars are looked at before the story starts over.
      SetIsLoadLevel();
      cekTrophyUnlocked(5);
      for (auto& row : arrIsGetStar)
        for (int& v : row) v = 0;
      for (auto& row : arrIsGetStar_Battle)
        for (int& v : row) v = 0;
      arrUnlockCard_Nightmare[0] = MARK_CARD_UNLOCKED;
      arrUnlockCard_Harvest[0] = MARK_CARD_UNLOCKED;
    } else if (currMoreBattle == MODE_MORE_BATTLE_1) {
      currMoreBattle = MODE_MORE_BATTLE_2;
    }
  } else if (m && m->cards && isLastLevelOfCard(*m, currSublevel)) {
    done = 1;
    setBackToSelectionPanel(1, m->panel);
    if (currModeExtra >= 0 && currModeExtra <= 3) m->cards[currModeExtra + 1] = MARK_CARD_UNLOCKED;
  } else if (mode == MODE_EXTRAGAMES) {
    if (isLevelBySelectionMenu == 1) {
      done = 1;
      setBackToSelectionPanel(1, 2);
    }
    SetIsLoadLevel();
    cekTrophyUnlocked(9);
  } else if (mode == MODE_SPECIALGAMES) {
    done = 1;
    SetIsLoadLevel();
    cekTrophyUnlocked(10);
    setBackToSelectionPanel(1, 3);
  }

  if (mode != MODE_EXTRAGAMES && mode != MODE_SPECIALGAMES && m) {
    if (done == 1 && m->cards && currLevel == 5) {
      for (const auto& link : kModeChain) {
        if (*link.unlocked == link.marker) continue;
        *link.unlocked = link.marker;
        if (link.cards) link.cards[0] = MARK_CARD_UNLOCKED;
        break;
      }
    }
    if (m->trophy != 0) {
      SetIsLoadLevel();
      cekTrophyUnlocked(m->trophy < 0 ? currLevel : m->trophy);
    }
  }
  if (done == 1) isLoadLevel = 0;
  return done;
}

void setLevelWon() {
  if (currGameMode == MODE_NIGHTMARE || currGameMode == MODE_HARVEST || currGameMode == MODE_DEFENSE ||
      currGameMode == MODE_UNLIMITED)
    saveContinue();
  isLoadLevel = 0;
  totalEnemyLeft = 0;
  isBattleStop = 1;
  resumeLevelName = LEV_UTAMA;
  resumeState = 3;
  unlockByLevel();
  saveDataPlayer();
}

void finishMode() {
  int mode = currGameMode;
  bool earlierCard = (mode == MODE_CATAPULT || mode == MODE_BOARMANIA) && currLevel != 5;
  if (earlierCard) {
    setLevelWon();
    advanceLevel(currLevel, currSublevel, resumeLevelName, resumeState);
  } else {
    currLevel = 1;
    currSublevel = 1;
  }
  resumeState = 2;
  unlockByLevel();
  saveDataPlayer();
}

void goToNextLevel() {
  sndStopChannel(bgmChannel);
  stopAllSFX();
  unloadAllAssets();
  if (checkModeCompleted() == 1) {
    finishMode();
    gameTitle.levelSelected = LEV_MAINMENU;
  } else {
    bool storyExtra2 =
        currGameMode == MODE_EXTRAGAMES && currModeExtra == MODE_EXTRA_2 && isLevelBySelectionMenu == 0;
    setLevelWon();
    // Between seasons 1 and 2 the story goes back to the main menu.
    gameTitle.levelSelected = storyExtra2 ? LEV_MAINMENU : LEV_UTAMA;
  }
  goToLoadingScreen(3, currLevelName);
}
