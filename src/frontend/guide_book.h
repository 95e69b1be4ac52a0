// The guide book of the story battles.
#pragma once
#include "shell/asset_action.h"
#include <string>

#include "platform/lst.h"

struct TMouseTester;

void updateGuideBook();

// The guide button on the battle field.
struct TBtnGuide {
  void cekMouseEvent(const TMouseTester& probe);
  // Once a frame from the HUD's bottom bar; it also draws.
  void update();
  static void Init();
  // 1: its battle place; 2: its place by the weapon-choice panel.
  void setPos(int where);
};
extern TBtnGuide btnGuide;

// The book and its widgets.
struct TBgGuideBook {
  int isMuncul = 0;
  void cekMouseEvent(const TMouseTester& probe);
};
extern TBgGuideBook bgGuideBook;
struct TGuideNoLevel_BtnSeason {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGuideNoLevel_BtnSeason> guideNoLevel_BtnSeason_List;
struct TGuideNoLevel_BtnLevel {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGuideNoLevel_BtnLevel> guideNoLevel_BtnLevel_List;
struct TGuide_Slider_Bar {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TGuide_Slider_Bar guide_Slider_Bar;
struct TGuide_Slider_Arrow {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGuide_Slider_Arrow> guide_Slider_Arrow_List;
struct TGuideBook_BtnNavigasi {
  void cekMouseEvent(const TMouseTester& probe);
};
extern TList<TGuideBook_BtnNavigasi> guideBook_BtnNavigasi_List;
void ImageKontrolGuideBook(AssetAction mode);
