// Sounds and channels. Mixing happens inside the platform layer; both
// backends share one channel model, so pausing and timing behave alike.
#pragma once
#include <string>

enum { SND_LOOP = 1 };

// WAV or Ogg Vorbis, decoded whole into memory; an Ogg file longer than a
// minute (music) keeps only its bytes and is decoded as it plays. 0 when it
// cannot be loaded (named once on standard error): a file over 64 MB, or a
// sound decoded whole of more than 32 Mi samples, is refused.
int sndLoadSound(const std::string& path, int flags = 0);
// Sounds kept decoded by file, as pictures are (img.h): sndPrepareSound
// decodes one ahead of need; while keeping is on, every sound loaded is kept.
// A later load of the same bytes copies the kept samples instead of decoding.
bool sndPrepareSound(const std::string& path);
void sndKeepDecoded(bool on);
void sndForgetKept();
int sndKeptCount();
// Plays on the given channel, or on a fresh one when channel is 0; returns
// the channel. Playing on a paused or stopped channel starts it, unpaused,
// at the channel's volume. Sound 0 plays nothing (the channel stops).
int sndPlaySound(int sound, int channel = 0);
int sndAllocChannel();
// The owner is done with the channel: it is forgotten once silent, as a
// fresh one is (what plays on it plays to its end).
void sndReleaseChannel(int channel);
void sndStopChannel(int channel);
bool sndChannelPlaying(int channel);   // playing and not paused
void sndSetChannelVolume(int channel, float volume);   // 0 to 1
void sndPauseChannel(int channel);
void sndResumeChannel(int channel);
// Inspection, for the game's own checks and for tests.
bool sndChannelPaused(int channel);
float sndChannelVolume(int channel);
int sndChannelSound(int channel);      // the sound last played there, 0 none
int sndSoundLengthMs(int sound);
bool sndSoundLoops(int sound);
