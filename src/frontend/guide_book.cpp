// The guide book of the story battles.
#include "frontend/guide_book.h"

#include "shell/pending.h"

void updateGuideBook() { PENDING("guide book"); }
void ImageKontrolGuideBook(AssetAction) { PENDING("guide-book pictures"); }
void TBtnGuide::Init() { PENDING("guide button"); }

TBtnGuide btnGuide;
TBgGuideBook bgGuideBook;
TList<TGuideNoLevel_BtnSeason> guideNoLevel_BtnSeason_List;
TList<TGuideNoLevel_BtnLevel> guideNoLevel_BtnLevel_List;
TGuide_Slider_Bar guide_Slider_Bar;
TList<TGuide_Slider_Arrow> guide_Slider_Arrow_List;
TList<TGuideBook_BtnNavigasi> guideBook_BtnNavigasi_List;
void TBtnGuide::cekMouseEvent(const TMouseTester&) { PENDING("guide button click"); }
void TBgGuideBook::cekMouseEvent(const TMouseTester&) { PENDING("guide book pointer"); }
void TGuideNoLevel_BtnSeason::cekMouseEvent(const TMouseTester&) { PENDING("guide book season buttons"); }
void TGuideNoLevel_BtnLevel::cekMouseEvent(const TMouseTester&) { PENDING("guide book level buttons"); }
void TGuide_Slider_Bar::cekMouseEvent(const TMouseTester&) { PENDING("guide book slider"); }
void TGuide_Slider_Arrow::cekMouseEvent(const TMouseTester&) { PENDING("guide book slider arrows"); }
void TGuideBook_BtnNavigasi::cekMouseEvent(const TMouseTester&) { PENDING("guide book close button"); }
void TBtnGuide::update() { PENDING("guide button"); }
void TBtnGuide::setPos(int) { PENDING("guide button places"); }
