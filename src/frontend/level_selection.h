// The level-selection panel of the side modes: a board of five or ten
// cards with their curtains and gold stars, and a close button.
#pragma once
#include <memory>
#include <string>

#include "frontend/panel_widgets.h"
#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"

struct TMouseTester;

struct TBgSelectionPanel {
  float x = 0, y = 0;   // top left
  int image = 0;        // the middle background, 0 while the panel is not built
  int imageWSKiri = 0, imageWSKanan = 0;   // wide-layout sides
  int isMuncul = 0;
  int isSelectionPanelAktif = 0;
  int gameMode = 0;       // the mode shown
  int modeSpecial = 0;    // the extra or special game passed in, then the one chosen
  int levelGameMode = 0;  // the mode's stored level
  float xTitle = 0, yTitle = 0;
  int imageTitle = 0, currFrameTitle = 0;
  int tipeBtn = 0;
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;

  void update();
  void draw();
  // Loads (layout 2 wide, 1 narrow) or releases the pictures of a mode's
  // board and the panel music.
  static void ImageKontrol(int layout, AssetAction command, int mode);
  static void init(float x, float y, int mode, int modeSpecial);
};
extern TBgSelectionPanel bgSelectionPanel;

// A card: bottom centre at (x, y); frame 0 the closed curtain, the last
// frame the open card.
struct TBtnSelectionPanel {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, maxFrame = 0;
  int tipe = 0;   // card number 1..10
  int isDiklik = 0, isHover = 0, isUnlocked = 0;
  int playAnimCurtain = 0, counterPlayAnimCurtain = 0;
  float xGoldStar = 0, yGoldStar = 0;
  int imageGoldStar = 0, isDrawGoldStar = 0;
  float xSmallStarSpinAnim = 0, ySmallStarSpinAnim = 0;
  int imageSmallStarSpinAnim = 0, currFrameSmallStarSpinAnim = 0, maxFrameSmallStarSpinAnim = 0;
  int playAnimSmallStar = 0;
  float xHandle = 0, yHandle = 0;

  // The card's tooltip text ("" for none).
  std::string toolTipText() const;
  // Draws the tooltip at the pointer.
  void getToolTips(float mx, float my) const;
  void cekMouseEvent(const TMouseTester& probe);
  void update();
  // Open at once, without the curtain.
  void setCardIsUnlocked();
  void draw();
  bool isOpen() const { return isUnlocked == 1 && playAnimCurtain == 0 && currFrame == maxFrame - 1; }
  bool isAnimating() const { return playAnimCurtain == 1 || playAnimSmallStar == 1; }
  static std::shared_ptr<TBtnSelectionPanel> Generate(int card, int unlocked, int mode, int modeSpecial);

 private:
  void choose();
};
extern TList<TBtnSelectionPanel> btnSelectionPanel_List;

// The close button.
struct TSelectionPanel_BtnNavigasi : TPanelNavButton {   // tipe 1 close
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TSelectionPanel_BtnNavigasi> Generate(int tipe);
};
extern TList<TSelectionPanel_BtnNavigasi> selectionPanel_BtnNavigasi_List;

// The card pictures of the board loaded last, card n at n - 1: room for
// the most cards a board has, its games' or five.
constexpr int kMostCards = gamerules::mostGames() > 5 ? gamerules::mostGames() : 5;
extern int imageSelectionPanelCard[kMostCards];

// Builds the panel of a mode; an extra or special game's code rides along.
// A mode without a board builds nothing.
void generateSelectionPanel(int mode, int modeSpecial);
// Every main-menu frame: draws and runs the panel while it shows.
void updateSelectionPanel();
// 1 opens the panel, 2 closes and unloads it, 3 returns to the main menu.
void setSelectionPanelAktif(int k);
// Empties the card and close-button lists.
void hapusSelectionPanel();
// The request to reopen a selection panel (setBackToSelectionPanel) is
// shell/game_state.h's: the battle's panels make it too.
