// The screen layout: narrow 1024x768 or wide 1360x768, full screen or window.
#pragma once

extern int isWideScreen;
extern int isFullScreen;
extern int screenWidth;
extern int screenHeight;
extern int screenDepth;   // 32 full screen, 0 window

constexpr int WIDE_OFFSET_X = 168;
// 168 in the wide layout, else 0: screens add it to their left edge.
int wideOffsetX();
// 1192 in the wide layout, else 0: the x of the right side piece.
int wideRightX();

// Chooses the layout once at start-up from the desktop and display modes.
void setScreenMode();
