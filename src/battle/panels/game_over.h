// The game-over pan and panel.
#pragma once
#include "shell/asset_action.h"
#include <memory>
#include <string>
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

// The marker a boar that reached the farmhouse carries in delayFrozenTimeTomato.
constexpr float FARMHOUSE_MARKER = 250684.0f;

struct TBgPanelGameOver {
  float x = 0, y = 0;   // centre of the current screen background
  int image = 0;
  int isMuncul = 0;
  float delayTampilPanel = -1;   // -1 idle, else frames until the panel shows
  float xBGHitam = 0, yBGHitam = 0;
  int imageBGHitam = 0;
  float fadeBGHitam = 1;
  int isDrawBGHitam = 0;
  void updateBGHitam();
  void tampilBGHitam();
  void kontrolPanel(int show);
  // The panel frame: the countdown, then the panel and its buttons.
  void update();
  void draw();
};
extern TBgPanelGameOver bgPanelGameOver;

// tipe 1 retry, 2 main menu.
struct TBtnPanelGameOver {
  int x = 0, y = 0;
  int image = 0;
  int currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0;
  void cekMouseEvent(const TMouseTester& probe);
  void draw() const;
};
extern TList<TBtnPanelGameOver> btnPanelGameOver_List;

// A farm animal thrown out of the farm.
struct TGameOverEnt {
  int sfxkanal1 = 0, sfxkanal2 = 0;
  float x = 0, y = 0, xAwal = 0, yAwal = 0, yTujuan = 0;
  float vx = 0, vy = 0, vxAwal = 0, vyAwal = 0;
  int image = 0, currFrame = 0, maxFrame = 0;
  int currRotation = 0, amountRotation = 0;
  int tipe = 0;     // 1 sheep, 2 chicken
  int noUrut = 0;   // 1-6
  int isDraw = 0;
  float delayAnimCounter = -1, delayAnimTime = 0;   // -1: not started
  int isRest = 0;   // landed
  void reset();
  void update();
  void draw() const;
};
extern TList<TGameOverEnt> gameOverEnt_List;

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
// The panel's own pictures.
inline int& imagePanelGameOver_BG = assetSlot("panelGameOver_BG");
inline int& imageBGHitam = assetSlot("imageBGHitam");
inline int& imageAnimSheep_GO = assetSlot("animSheep_GO");
inline int& imageAnimChicken_GO = assetSlot("animChicken_GO");
