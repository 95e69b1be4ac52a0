// The level table (the story with its ten interleaved extra games, the side
// modes' seasons and cards), mode completion, won levels and the next-level
// action of the statistics panel.
#include "app/level_control.h"

#include <optional>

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
#include "shell/game_rules.h"
#include "shell/level_played.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"
#include "shop/trophy_room.h"

namespace {

// A five-card mode's card unlocks; the levels, the board and the trophy of
// a mode are its row's (shell/game_rules.h).
struct ModeCards {
  int mode;
  int* cards;
};
const ModeCards kModeCards[] = {
    {MODE_NIGHTMARE, arrUnlockCard_Nightmare}, {MODE_HARVEST, arrUnlockCard_Harvest},
    {MODE_DEFENSE, arrUnlockCard_Defense},     {MODE_CATAPULT, arrUnlockCard_Catadef},
    {MODE_BOARMANIA, arrUnlockCard_Boarman},
};

struct ModeShape {
  const gamerules::GameRow& row;
  int* cards;   // the card unlock array of a five-card mode, null for none
};

std::optional<ModeShape> shapeOf(int mode) {
  const gamerules::GameRow& row = gamerules::rowOf(mode);
  if (row.mode == MODE_NONE) return std::nullopt;
  int* cards = nullptr;
  for (const auto& c : kModeCards)
    if (c.mode == mode) cards = c.cards;
  return ModeShape{row, cards};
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

bool isLastLevelOfCard(const ModeShape& m, int level) { return m.row.levels > 0 && level == m.row.levels; }

}  // namespace

void boundLevelPosition() {
  const std::optional<ModeShape> m = shapeOf(currGameMode);
  if (!m) {
    currGameMode = MODE_BATTLE;
    currLevel = 1;
    currSublevel = 1;
    return;
  }
  bool bad = currLevel < 1 || currLevel > 5 || currSublevel < 1 || (m->row.levels > 0 && currSublevel > m->row.levels);
  if (m->cards && (currCard < 0 || currCard > 4)) {
    currCard = 0;
    bad = true;
  }
  // A game code that names no game: the mode's first game.
  if (m->row.numbered) {
    int& code = currGameMode == MODE_SPECIALGAMES ? currModeSpecial : currModeExtra;
    if (gamerules::gameNumber(currGameMode, code) == 0) {
      code = gamerules::gameCode(currGameMode, 1);
      bad = true;
    }
  }
  if (currGameMode == MODE_MORE_BATTLE && currMoreBattle != MODE_MORE_BATTLE_1 &&
      currMoreBattle != MODE_MORE_BATTLE_2)
    currMoreBattle = MODE_MORE_BATTLE_1;
  if (bad) {
    // The first level of the mode; a card mode's card goes with its season.
    if (m->cards) currCard = 0;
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
    if (int game = gamerules::storyGameAt(s, l)) {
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

  // After a season's (or card's) last level the next season's first; the
  // last season keeps its last level.
  const int levels = gamerules::rowOf(currGameMode).levels;
  int next = l + 1;
  int season = s;
  if (levels > 0 && l >= levels) {
    if (s == 5) next = levels;
    else season = s + 1, next = 1;
  }
  currLevel = season;
  currSublevel = next;
  return LEV_UTAMA;
}

int checkModeCompleted() {
  int done = 0;
  const std::optional<ModeShape> m = shapeOf(currGameMode);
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
    setBackToSelectionPanel(1, m->row.selectionPanel);
    if (currCard >= 0 && currCard <= 3) m->cards[currCard + 1] = MARK_CARD_UNLOCKED;
  } else if (m && m->row.numbered) {
    // An extra game played from the story goes on with it; one from its card
    // ends on its board, as every special game does.
    if (isLevelBySelectionMenu == 1 || !playingRow().inStory) {
      done = 1;
      setBackToSelectionPanel(1, m->row.selectionPanel);
    }
    SetIsLoadLevel();
    cekTrophyUnlocked(m->row.trophy);
  }

  if (m && !m->row.numbered) {
    if (done == 1 && m->cards && currLevel == 5) {
      for (const auto& link : kModeChain) {
        if (*link.unlocked == link.marker) continue;
        *link.unlocked = link.marker;
        if (link.cards) link.cards[0] = MARK_CARD_UNLOCKED;
        break;
      }
    }
    if (m->row.trophy != 0) {
      SetIsLoadLevel();
      cekTrophyUnlocked(m->row.trophy < 0 ? currLevel : m->row.trophy);
    }
  }
  if (done == 1) isLoadLevel = 0;
  return done;
}

void setLevelWon() {
  if (playingRow().checkpoint) saveContinue();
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
    // Between seasons 1 and 2 the story goes back to the main menu, after
    // the extra game that ends season 1.
    const gamerules::GameRow& g = playingRow();
    const bool endOfSeason1 = g.inStory && g.season == 1 && g.level == 10 && isLevelBySelectionMenu == 0;
    setLevelWon();
    gameTitle.levelSelected = endOfSeason1 ? LEV_MAINMENU : LEV_UTAMA;
  }
  goToLoadingScreen(3, currLevelName);
}
