// The in-battle pause panel and the save on quitting.
#pragma once
#include <memory>
#include <string>
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

struct TBgPanelInGame {
  float x = 0, y = 0;   // the panel's centre
  int image = 0;
  int isMuncul = 0;
  int counterPause = 90;
  int counterPauseTime = 90;
  void kontrolPanel(int show);
  // Hidden at once (leaving or starting a level): nothing paused, nothing resumed.
  void close();
  void draw();
};
extern TBgPanelInGame bgPanelInGame;

// tipe 1 resume, 2 options, 3 restart, 4 save and quit.
struct TBtnPanelInGame {
  float x = 0, y = 0, yAsli = 0;
  int image = 0;
  int currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0;
  int isDiklik = 0;
  void cekMouseEvent(const TMouseTester& probe);
  void draw();
  // Where the button stands in the current scene; false where it has none
  // (the restart button in the garden and the pens).
  bool placed(float& px, float& py) const;
  static std::shared_ptr<TBtnPanelInGame> Generate(float x, float y, int tipe);
};
extern TList<TBtnPanelInGame> btnPanelInGame_List;
void drawPanelInGame();
// The scene under the panels was drawn anew this frame. The battle stops
// drawing its field 90 frames into a pause and the screen keeps its last
// picture: a shade laid again over that kept picture would darken it
// further every frame.
bool panelSceneDrawnThisFrame();
// Saves the battle, garden or pen in progress when the game is closed.
void saveOnQuit();
void generatePanelInGame();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuMenuInGamePanel = assetSlot("menuMenuInGamePanel");
inline int& imageBtnResume = assetSlot("btnResume");
