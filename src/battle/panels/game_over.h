// The game-over pan and panel.
#pragma once
#include "shell/asset_action.h"
#include <string>
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

struct TBgPanelGameOver {
  int isMuncul = 0;
  void updateBGHitam();
  void kontrolPanel(int show);
};
extern TBgPanelGameOver bgPanelGameOver;
// The panel's buttons (retry, main menu).
struct TBtnPanelGameOver {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TBtnPanelGameOver> btnPanelGameOver_List;
void updateGameOverPan();
void updateGameOverNoPan();
void updateGameOverBoss();
void generatePanelGameOver();
// Puts the panel and its animals back for a new level.
void resetPanelGameOver();
// The level is lost: the pan toward the farmhouse begins.
void startLoseSequence();
void ImageKontrolPanelGameOver(AssetAction mode);

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& bgmGameover = assetSlot("backSound_gameover");
inline int& soundKambingjatuh = assetSlot("kambingjatuh");
inline int& soundAyamjatuh = assetSlot("ayamjatuh");
inline int& soundLemparayamkambing = assetSlot("lemparayamkambing");
