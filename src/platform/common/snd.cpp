// PLACEHOLDER: replaced by the real sound module.
#include "platform/snd.h"
#include "platform/common/mixer.h"
int sndLoadSound(const std::string&, int) { return 0; }
int sndPlaySound(int, int channel) { return channel; }
int sndAllocChannel() { static int n = 0; return ++n; }
void sndStopChannel(int) {}
bool sndChannelPlaying(int) { return false; }
void sndSetChannelVolume(int, float) {}
void sndPauseChannel(int) {}
void sndResumeChannel(int) {}
bool sndChannelPaused(int) { return false; }
float sndChannelVolume(int) { return 1; }
int sndChannelSound(int) { return 0; }
int sndSoundLengthMs(int) { return 0; }
bool sndSoundLoops(int) { return false; }
void mixerSetLock(void (*)(), void (*)()) {}
void mixerRender(int16_t*, int) {}
void mixerAdvanceMs(int) {}
void mixerResetAll() {}
