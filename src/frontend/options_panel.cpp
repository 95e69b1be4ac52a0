// The options panel's volume sliders.
#include "frontend/options_panel.h"

#include "shell/pending.h"

TList<TSliderMoverMenuOption> sliderMoverMenuOption_List;

std::shared_ptr<TSliderMoverMenuOption> TSliderMoverMenuOption::Generate(int x, int y, int tipe) {
  auto s = std::make_shared<TSliderMoverMenuOption>();
  s->x = x;
  s->y = y;
  s->tipe = tipe;
  sliderMoverMenuOption_List.addLast(s);
  return s;
}

void TSliderMoverMenuOption::cekMouseEvent(const TMouseTester&) { PENDING("options: volume sliders"); }

void generateOptionSliders() {
  if (!sliderMoverMenuOption_List.empty()) return;
  TSliderMoverMenuOption::Generate(0, 0, 0);
  TSliderMoverMenuOption::Generate(0, 0, 1);
}
