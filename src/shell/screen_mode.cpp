// Layout choice: wide only when the desktop is wider than 1.34 and the
// display really offers 1360x768.
#include "shell/screen_mode.h"

#include "platform/gfx.h"
#include "platform/sys.h"

int isWideScreen = 1;
int isFullScreen = 1;
int screenWidth = 1024;
int screenHeight = 768;
int screenDepth = 32;

int wideOffsetX() { return isWideScreen == 1 ? WIDE_OFFSET_X : 0; }
int wideRightX() { return isWideScreen == 1 ? 1192 : 0; }

void setScreenMode() {
  int h = sysDesktopHeight();
  float ratio = h > 0 ? static_cast<float>(sysDesktopWidth()) / static_cast<float>(h) : 0.0f;
  isWideScreen = 0;
  if (ratio > 1.34f && gfxGraphicsModes(1360, 768)) {
    isWideScreen = 1;
    sysDebugPrint("support 1360x768 res");
  }
  screenWidth = isWideScreen == 1 ? 1360 : 1024;
  screenHeight = 768;
  screenDepth = isFullScreen == 1 ? 32 : 0;
}
