// The in-battle pause panel and the save on quitting.
#pragma once
#include <string>
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

struct TBgPanelInGame {
  int isMuncul = 0;
  int counterPause = 90;
  int counterPauseTime = 90;
  void kontrolPanel(int show);
  // Hidden at once (leaving or starting a level): nothing paused, nothing resumed.
  void close();
};
extern TBgPanelInGame bgPanelInGame;
// Resume, options, restart, save and quit.
struct TBtnPanelInGame {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelInGame> btnPanelInGame_List;
void drawPanelInGame();
// Saves the battle, garden or pen in progress when the game is closed.
void saveOnQuit();
void generatePanelInGame();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuMenuInGamePanel = assetSlot("menuMenuInGamePanel");
inline int& imageBtnResume = assetSlot("btnResume");
