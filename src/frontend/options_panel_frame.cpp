// The options panel: its frame, the full-screen box and the three buttons.
#include "frontend/options_panel_frame.h"

#include "battle/panels/pause_panel.h"
#include "frontend/bonus_panel.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel.h"
#include "frontend/panel_widgets.h"
#include "persist/options.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/overlays.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

TBgPanelMenuOption bgPanelMenuOption;
TCBFullScreenMenuOption cbFullScreenMenuOption;
TList<TBtnPanelMenuOption> btnPanelMenuOption_List;

namespace {

// The buttons' cells in the shared strip: up, then over.
struct OptionButtonKind {
  int tipe;
  int dx, dy;   // from (panel centre x, panel bottom)
  int upFrame;
};
constexpr OptionButtonKind kOptionButtons[] = {
    {1, -84, -50, 10},   // apply
    {2, 80, -50, 12},    // cancel
    {3, 0, -100, 38},    // credits
};
constexpr int APPLY = 1, CANCEL = 2, CREDITS = 3;
// Over the battle, the garden and the pens the buttons sit higher.
constexpr float kOutsideMenuLift = 20.0f;

int midHandled(int image) {
  if (image) imgMidHandle(image);
  return image;
}

// Display switches reopen the display; the battle's pause panel must then
// draw its field again, or the reopened display would keep no picture of it.
void reopenDisplay(int fullScreen) {
  isFullScreen = fullScreen;
  screenDepth = fullScreen == 1 ? 32 : 0;
  gfxOpenGraphics(screenWidth, screenHeight, screenDepth, 60);
  bgPanelInGame.counterPause = bgPanelInGame.counterPauseTime;
}

}  // namespace

// --- panel ---------------------------------------------------------------------

TBgPanelMenuOption& TBgPanelMenuOption::Generate(int px, int py) {
  TBgPanelMenuOption& p = bgPanelMenuOption;
  p.x = px;
  p.y = py;
  p.image = midHandled(imageMenuOptionPanel);
  p.isMuncul = 0;
  return p;
}

void TBgPanelMenuOption::applySetting() {
  cbFullScreenMenuOption.applyFullscreen();
  for (auto s : sliderMoverMenuOption_List) {
    if (s->tipe == 0) applyVolume(s->value, -1.0f, 1);
    else applyVolume(-1.0f, s->value, 1);
  }
  saveOption();
}

void TBgPanelMenuOption::cancelSetting() {
  cbFullScreenMenuOption.cancelFullscreen();
  applyVolume(volumeBGM, volumeSFX, 0);
}

// --- full-screen box ------------------------------------------------------------------

TCBFullScreenMenuOption& TCBFullScreenMenuOption::Generate(int px, int py) {
  TCBFullScreenMenuOption& c = cbFullScreenMenuOption;
  c.x = px;
  c.y = py;
  c.image = midHandled(imageMenuOptionCheckBox);
  c.currFrame = 0;
  c.isDiklik = 0;
  return c;
}

void TCBFullScreenMenuOption::cekMouseEvent(const TMouseTester& probe) {
  // The box answers in an area half again as large as its picture.
  gfxSetScale(1.5f, 1.5f);
  const bool over = probe.hits(image, static_cast<float>(x), static_cast<float>(y), currFrame);
  gfxSetScale(1.0f, 1.0f);
  if (!over) {
    isDiklik = 0;
    return;
  }
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    sndPlaySound(soundButton1, sfxChannelCommon);
    setFrame();
  }
}

void TCBFullScreenMenuOption::setFrame() { currFrame = currFrame == 1 ? 0 : 1; }

void TCBFullScreenMenuOption::setLoadFullscreen() { currFrame = isFullScreen; }

void TCBFullScreenMenuOption::applyFullscreen() {
  if (currFrame == 1 && isFullScreen == 0) reopenDisplay(1);
  else if (currFrame == 0 && isFullScreen == 1) reopenDisplay(0);
  gfxSetBlend(BLEND_ALPHA);
}

void TCBFullScreenMenuOption::SetFullscreen_HotKey() {
  reopenDisplay(isFullScreen == 1 ? 0 : 1);
  currFrame = isFullScreen;
  saveOption();
  gfxSetBlend(BLEND_ALPHA);
}

void TCBFullScreenMenuOption::cancelFullscreen() { currFrame = isFullScreen; }

void TCBFullScreenMenuOption::draw() const {
  gfxDrawImage(image, static_cast<float>(x), static_cast<float>(y), currFrame);
}

// --- buttons ----------------------------------------------------------------------

std::shared_ptr<TBtnPanelMenuOption> TBtnPanelMenuOption::Generate(float px, float py, int t) {
  auto b = std::make_shared<TBtnPanelMenuOption>();
  b->x = px;
  b->y = b->yAsli = py;
  b->tipe = t;
  for (const auto& k : kOptionButtons)
    if (k.tipe == t) b->upFrame = k.upFrame;
  b->overFrame = b->upFrame + 1;
  b->currFrame = b->upFrame;
  b->isDiklik = 0;
  b->isDraw = 1;
  b->image = centredPicture("ButtonSet1");
  btnPanelMenuOption_List.addLast(b);
  return b;
}

void TBtnPanelMenuOption::update() {
  isDraw = 1;
  y = yAsli;
  if (currLevelName != LEV_MAINMENU) {
    if (tipe == CREDITS) isDraw = 0;
    else y = yAsli - kOutsideMenuLift;
  }
  draw();
}

void TBtnPanelMenuOption::draw() const {
  if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
}

void TBtnPanelMenuOption::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1 || !clicked(*this, probe)) return;
  switch (tipe) {
    case APPLY:
      bgPanelMenuOption.isMuncul = 0;
      bgPanelMenuOption.applySetting();
      break;
    case CANCEL:
      bgPanelMenuOption.isMuncul = 0;
      bgPanelMenuOption.cancelSetting();
      break;
    case CREDITS:
      generatePanelCredit();
      setPanelCreditAktif(1);
      break;
    default: break;
  }
}

// --- the panel's life ------------------------------------------------------------------

void updatePanelMenuOption() {
  if (bgPanelMenuOption.isMuncul != 1) return;
  const TBgPanelMenuOption& p = bgPanelMenuOption;
  // What lies under the panel steps back; over a paused battle only in the
  // frames that draw the field anew.
  if (currLevelName == LEV_MAINMENU || panelSceneDrawnThisFrame()) shadeScreen();
  gfxDrawImage(p.image, static_cast<float>(p.x), static_cast<float>(p.y), 0);
  cbFullScreenMenuOption.draw();
  for (auto s : sliderMoverMenuOption_List) s->draw();
  // The shared strip goes with the main menu's pictures; over the battle,
  // the garden and the pens the panel fetches it again.
  const int strip = centredPicture("ButtonSet1");
  for (auto b : btnPanelMenuOption_List) {
    b->image = strip;
    b->update();
  }
}

// An invisible panel would take every click of the menu and could not be
// closed: it shows only once its picture and buttons are there.
void showPanelMenuOption() {
  if (bgPanelMenuOption.image == 0 || btnPanelMenuOption_List.empty() || centredPicture("ButtonSet1") == 0) return;
  bgPanelMenuOption.isMuncul = 1;
}

void generatePanelMenuOption() {
  if (currLevelName == LEV_MAINMENU) imageBGCurrent = imageMenuUtamaBG;
  const int w = wideOffsetX();
  const int bgW = imgWidth(imageBGCurrent), bgH = imgHeight(imageBGCurrent);
  const int panelW = imgWidth(imageMenuOptionPanel), panelH = imgHeight(imageMenuOptionPanel);
  const int cx = w + bgW / 2;
  const int cy = bgH / 2 + panelH / 2;

  TBgPanelMenuOption::Generate(cx, bgH / 2);
  btnPanelMenuOption_List.clear();
  for (const auto& k : kOptionButtons)
    TBtnPanelMenuOption::Generate(static_cast<float>(cx + k.dx), static_cast<float>(cy + k.dy), k.tipe);
  TCBFullScreenMenuOption::Generate(cx - 117, cy - 162);

  arrSliderPosX[0] = w + bgW / 2 - panelW / 2 + 80;
  for (int i = 1; i < SLIDER_STOPS; ++i) arrSliderPosX[i] = arrSliderPosX[i - 1] + 25;
  // The first loading frame made the two sliders; they are placed here.
  generateOptionSliders();
  const int knob = midHandled(imageMenuOptionSliderMover);
  for (auto s : sliderMoverMenuOption_List) {
    s->image = knob;
    s->x = arrSliderPosX[0];
    s->y = bgH / 2 + (s->tipe == 0 ? -70 : 14);
    s->value = 0.0f;
    s->isDiklik = 0;
  }
}

void loadPanelMenuOption() {
  cbFullScreenMenuOption.setLoadFullscreen();
  applyVolume(volumeBGM, volumeSFX, 1);
  for (auto s : sliderMoverMenuOption_List) s->setLoadSliderMover();
}
