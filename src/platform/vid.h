// Ogg Theora cut-scene videos, decoded frame by frame and paced by the clock.
#pragma once
#include <string>

int vidOpenVideo(const std::string& path);     // 0 when it cannot be opened
void vidStartVideo(int video);
// Decodes up to the frame due now (by sysMillisecs); true when a new frame is ready.
bool vidProcessFrame(int video);
void vidCopyFrameToImage(int video, int image);
int vidWidth(int video);
int vidHeight(int video);
bool vidEnded(int video);
void vidCloseVideo(int video);
