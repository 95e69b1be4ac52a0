// The guide book of the story battles: one tall page of advice per story
// level in a scrolling window, a season list that folds out into level
// buttons, a scroll bar with two arrows and a close button. It opens over
// the paused battle from the guide button.
#pragma once
#include <memory>
#include <string>

#include "battle/control/guide_button.h"
#include "frontend/panel_widgets.h"
#include "platform/lst.h"
#include "shell/asset_action.h"

struct TMouseTester;


// The book: its page, the folded-out list's background, the scroll
// background and the digits of the level shown.
struct TBgGuideBook {
  int bgmkanal = 0;   // its own music channel, taken the first time it is built
  float x = 0, y = 0;
  int image = 0, imageWSKiri = 0, imageWSKanan = 0;
  int isMuncul = 0, isGuideBookAktif = 0;
  float xContent = 0, yContent = 0, tickYContent = 0, yAwalContent = 0, yTujuanContent = 0;
  int imageContent = 0, isHoverContent = 0;
  float xBtnNoLvl_BG = 0, yBtnNoLvl_BG = 0;
  int imageBtnNoLvl_BG = 0, isDrawBtnNoLvl_BG = 0, tipeBtnSeasonDiklik = 0;
  float xSlider_BG = 0, ySlider_BG = 0;
  int imageSlider_BG = 0, isDrawSlider_BG = 0;
  float amountSlider_Arrow = 0;
  int isHoverSlider = 0;
  float xNoLevel = 0, yNoLevel = 0;
  int imageNoLevel = 0, currFrameNoLevel = 0;
  float xNoSubLevel = 0, yNoSubLevel = 0;
  int currFrameNoSubLevel = 0;
  int tipeBtn = 1;
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;

  // Scrolls by the waiting tick, then draws.
  void update();
  // The mouse wheel over the page.
  void cekMouseEvent(const TMouseTester& probe);
  // Folds season s's list out, folds it in, or moves it to s.
  void setPanelBtnNoLevel(int season);
  void draw();
  // Load or Unload with the layout (2 wide, 1 narrow).
  static void ImageKontrol(int layout, AssetAction command);
  // Shows the page of a level from its top; a page that cannot be loaded
  // changes nothing.
  void loadContent(int level, int sublevel);
  // Marks the level button shown and unmarks the others.
  void setBtnNoLevel(int level, int sublevel);
  static void init(float x, float y);
  // The page is taller than the window and can scroll.
  bool canScroll() const { return yTujuanContent < yAwalContent; }
};
extern TBgGuideBook bgGuideBook;

// A season of the list, 1-5.
struct TGuideNoLevel_BtnSeason {
  float x = 0, y = 0, yAwal = 0, yPindah = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0, isDiklik = 0;
  float xHandle = 0, yHandle = 0;
  int isDraw = 1;

  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
  static std::shared_ptr<TGuideNoLevel_BtnSeason> Generate(int season);
};
extern TList<TGuideNoLevel_BtnSeason> guideNoLevel_BtnSeason_List;

// A level of the folded-out list.
struct TGuideNoLevel_BtnLevel {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int lev = 0, sublev = 0;
  int isDiklik = 0;   // 1: the level shown
  int isDraw = 0;
  float xHandle = 0, yHandle = 0;

  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
  static std::shared_ptr<TGuideNoLevel_BtnLevel> Generate(int level, int sublevel);
};
extern TList<TGuideNoLevel_BtnLevel> guideNoLevel_BtnLevel_List;

// The scroll bar, dragged or moved along by the wheel and the arrows.
struct TGuide_Slider_Bar {
  float x = 0, y = 0, batasY_Atas = 0, batasY_Bawah = 0, posY_Klik = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0, isDiklik = 0;
  float xHandle = 0, yHandle = 0;

  // While dragged: follows the pointer and scrolls the page with it.
  void moveSlider(float pointerY);
  void cekMouseEvent(const TMouseTester& probe);
  void update();
  void draw();
  // 1 up, 2 down, by the share of its run that `amount` px of page take.
  void ubahPos_byArrow(int direction, float amount);
  static void Init();
};
extern TGuide_Slider_Bar guide_Slider_Bar;

// The up (1) and down (2) arrows of the scroll bar.
struct TGuide_Slider_Arrow {
  float x = 0, y = 0;
  int image = 0, currFrame = 0, upFrame = 0, overFrame = 1;
  int tipe = 0, isDiklik = 0;
  float xHandle = 0, yHandle = 0;

  void cekMouseEvent(const TMouseTester& probe);
  // Every frame the arrow is held down.
  void tombolDiTekan();
  void update();
  void draw();
  static std::shared_ptr<TGuide_Slider_Arrow> Generate(int tipe);
};
extern TList<TGuide_Slider_Arrow> guide_Slider_Arrow_List;

// The close button (tipe 1).
struct TGuideBook_BtnNavigasi : TPanelNavButton {
  void cekMouseEvent(const TMouseTester& probe);
  static std::shared_ptr<TGuideBook_BtnNavigasi> Generate(int tipe);
};
extern TList<TGuideBook_BtnNavigasi> guideBook_BtnNavigasi_List;

// The page of a story level.
std::string guidePagePath(int level, int sublevel);

// Builds the book for the level being played.
void generateGuideBook();
// 1 opens the book over the paused battle, 2 closes it.
void tampilGuideBook(int mode);
// Once a frame while the book shows: scroll, draw and run its widgets.
void updateGuideBook();
// Empties the season, level, arrow and close-button lists.
void hapusGuideBook();
// The book's pictures, page and music (for the scene's release).
void ImageKontrolGuideBook(AssetAction mode);
