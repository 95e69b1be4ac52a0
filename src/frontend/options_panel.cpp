// The options panel's volume sliders.
#include "frontend/options_panel.h"

#include "persist/options.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"

TList<TSliderMoverMenuOption> sliderMoverMenuOption_List;
int arrSliderPosX[SLIDER_STOPS] = {};

namespace {
// The dragged volume sounds on every effect channel and sounding object
// without becoming the stored one: the shared volume call sets the stored
// effect volume, so it is lent the dragged one for that call alone.
void hearEffectVolume(float value) {
  const float stored = volumeSFX;
  volumeSFX = value;
  applyVolume(-1.0f, value, 0);
  volumeSFX = stored;
}
}  // namespace

std::shared_ptr<TSliderMoverMenuOption> TSliderMoverMenuOption::Generate(int x, int y, int tipe) {
  auto s = std::make_shared<TSliderMoverMenuOption>();
  s->x = x;
  s->y = y;
  s->tipe = tipe;
  sliderMoverMenuOption_List.addLast(s);
  return s;
}

void TSliderMoverMenuOption::cekMouseEvent(const TMouseTester& probe) {
  if (!inpMouseDown(MOUSE_LEFT)) {
    isDiklik = 0;
    return;
  }
  if (probe.hits(image, static_cast<float>(x), static_cast<float>(y), currFrame)) isDiklik = 1;
  if (isDiklik != 1) return;
  updatePos(probe.x);
  if (tipe == 0) applyVolume(value, -1.0f, 0);
  else hearEffectVolume(value);
}

void TSliderMoverMenuOption::updatePos(float px) {
  int k = -1;
  if (px < static_cast<float>(arrSliderPosX[0])) {
    k = 0;   // left of the first stop is as far left as the knob goes
  } else {
    for (int i = 0; i + 1 < SLIDER_STOPS; ++i)
      if (static_cast<float>(arrSliderPosX[i]) <= px && px < static_cast<float>(arrSliderPosX[i + 1])) k = i;
    const float last = static_cast<float>(arrSliderPosX[SLIDER_STOPS - 1]);
    if (last <= px && px < last + SLIDER_LAST_STOP_REACH) k = SLIDER_STOPS - 1;
  }
  if (k < 0) return;
  x = arrSliderPosX[k];
  noPos = k;
  value = SLIDER_STOP_VALUE[k];
  // Every later save of the options writes the stop the knob shows.
  if (tipe >= 0 && tipe < OPTION_SLIDERS) optionSliderStop[tipe] = k;
}

void TSliderMoverMenuOption::setLoadSliderMover() {
  if (tipe >= 0 && tipe < OPTION_SLIDERS) noPos = optionSliderStop[tipe];
  if (noPos < 0 || noPos >= SLIDER_STOPS) noPos = 0;
  x = arrSliderPosX[noPos];
  value = tipe == 0 ? volumeBGM : volumeSFX;
}

void TSliderMoverMenuOption::draw() const {
  gfxDrawImage(image, static_cast<float>(x), static_cast<float>(y), currFrame);
}

void generateOptionSliders() {
  if (!sliderMoverMenuOption_List.empty()) return;
  TSliderMoverMenuOption::Generate(0, 0, 0);
  TSliderMoverMenuOption::Generate(0, 0, 1);
}
