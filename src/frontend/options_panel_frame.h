// The options panel: full screen or window, the two volume sliders, and
// apply, cancel and credits; drawn by the menu, battle, garden and pen frames.
#pragma once
#include <memory>

#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

// Every frame of the main menu, battle, garden and pens: draws the panel
// and runs its buttons while it shows.
void updatePanelMenuOption();

struct TBgPanelMenuOption {
  int x = 0, y = 0;   // centre
  int image = 0;
  int isMuncul = 0;   // 1 shown

  // Keeps the full-screen choice and both dragged volumes and writes the file.
  void applySetting();
  // The stored choice and volumes again; the knobs stay where dragged.
  void cancelSetting();
  static TBgPanelMenuOption& Generate(int x, int y);
};
extern TBgPanelMenuOption bgPanelMenuOption;

struct TCBFullScreenMenuOption {
  int x = 0, y = 0;
  int image = 0;
  int currFrame = 1;   // 1 ticked
  int isDiklik = 0;
  float xHandle = 0.0f, yHandle = 0.0f;

  void cekMouseEvent(const TMouseTester& probe);
  void setFrame();
  void setLoadFullscreen();
  // Reopens the display when the box and the mode differ.
  void applyFullscreen();
  // Right Alt with Enter: full screen or window, saved at once.
  void SetFullscreen_HotKey();
  void cancelFullscreen();
  void draw() const;
  static TCBFullScreenMenuOption& Generate(int x, int y);
};
extern TCBFullScreenMenuOption cbFullScreenMenuOption;

// Apply (1), cancel (2) and credits (3).
struct TBtnPanelMenuOption {
  float x = 0, y = 0, yAsli = 0;
  int image = 0;
  int currFrame = 0, upFrame = 0, overFrame = 0;
  int tipe = 0;
  int isDiklik = 0;
  int isDraw = 1;

  // Places the button for the scene (higher and without credits outside
  // the main menu), then draws it.
  void update();
  void draw() const;
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TBtnPanelMenuOption> Generate(float x, float y, int tipe);
};
extern TList<TBtnPanelMenuOption> btnPanelMenuOption_List;

void generatePanelMenuOption();
// The main menu's options button: shows the panel.
void showPanelMenuOption();
// The panel takes the values read from the option file.
void loadPanelMenuOption();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageMenuOptionPanel = assetSlot("menuOptionPanel");
inline int& imageMenuOptionCheckBox = assetSlot("menuOptionCheckBox");
inline int& imageMenuOptionSliderMover = assetSlot("menuOptionSliderMover");
