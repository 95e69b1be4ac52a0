// PLACEHOLDER: replaced by the real video module.
#include "platform/vid.h"
int vidOpenVideo(const std::string&) { return 0; }
void vidStartVideo(int) {}
bool vidProcessFrame(int) { return false; }
void vidCopyFrameToImage(int, int) {}
int vidWidth(int) { return 0; }
int vidHeight(int) { return 0; }
bool vidEnded(int) { return true; }
void vidCloseVideo(int) {}
