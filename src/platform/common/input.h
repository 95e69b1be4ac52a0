// Inside the platform layer: the backends feed raw input here; the frame
// rule of inp.h is applied in one place for both.
#pragma once

void inpFeedMouseMove(int x, int y);
void inpFeedMouseButton(int button, bool down);
void inpFeedWheel(int steps);
void inpFeedKey(int vk, bool down);
void inpFeedChar(int ch);
// Called by gfxFlip: what was gathered becomes this frame's input.
void inpFrameBoundary();
void inpResetAll();
