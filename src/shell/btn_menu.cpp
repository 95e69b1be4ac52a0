// The in-battle menu button.
#include "shell/btn_menu.h"

#include "platform/gfx.h"

TBtnMenu btnMenu;

void TBtnMenu::draw() {
  if (image) gfxDrawImage(image, x, y, currFrame);
}
