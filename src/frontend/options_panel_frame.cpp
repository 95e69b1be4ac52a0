// The options panel's frame in the battle and the menu.
#include "frontend/options_panel_frame.h"

#include "shell/pending.h"
#include "frontend/options_panel.h"
#include "persist/options.h"
#include "platform/gfx.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

void updatePanelMenuOption() { PENDING("options panel"); }
// Sets no shown flag while the panel has no widgets: an invisible panel
// would take every click of the menu.
void showPanelMenuOption() { PENDING("options panel"); }

TBgPanelMenuOption bgPanelMenuOption;
TCBFullScreenMenuOption cbFullScreenMenuOption;
TList<TBtnPanelMenuOption> btnPanelMenuOption_List;
void TCBFullScreenMenuOption::cekMouseEvent(const TMouseTester&) { PENDING("options: full-screen check box"); }
void TBtnPanelMenuOption::cekMouseEvent(const TMouseTester&) { PENDING("options: apply, cancel and credits"); }

void TCBFullScreenMenuOption::SetFullscreen_HotKey() {
  isFullScreen = isFullScreen == 1 ? 0 : 1;
  currFrame = isFullScreen;
  screenDepth = isFullScreen == 1 ? 32 : 0;
  gfxOpenGraphics(screenWidth, screenHeight, screenDepth, 60);
  saveOption();
  gfxSetBlend(BLEND_ALPHA);
}

void generatePanelMenuOption() {
  PENDING("options panel");
  generateOptionSliders();
}

void loadPanelMenuOption() {
  PENDING("options panel: slider positions");
  cbFullScreenMenuOption.currFrame = isFullScreen;
  applyVolume(volumeBGM, volumeSFX, 1);
  for (auto s : sliderMoverMenuOption_List) {
    if (s->tipe >= 0 && s->tipe < OPTION_SLIDERS) s->noPos = optionSliderStop[s->tipe];
    s->value = s->tipe == 0 ? volumeBGM : volumeSFX;
  }
}
