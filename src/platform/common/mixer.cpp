// The channel model and the mixer both backends share: channel state,
// playback positions, mixing to 16-bit stereo and advancing by time.
#include "platform/common/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "platform/common/sound.h"
#include "platform/snd.h"

namespace {
// Positions are in source frames, 32.32 fixed point, so rendering n frames
// and advancing by n frames give the very same position.
constexpr int kFracBits = 32;

struct Channel {
  std::shared_ptr<const PlatformSound> sound;   // kept alive while it plays
  // The channel's own decoder of a streamed sound; made at its first
  // sample, so advancing without samples (the headless clock) decodes nothing.
  std::shared_ptr<SoundCursor> cursor;
  int soundHandle = 0;
  uint64_t pos = 0;
  uint64_t step = 0;      // source frames per output frame
  float volume = 1.0f;
  bool active = false;    // has a sound that has not ended
  bool paused = false;
  bool fresh = false;     // made by sndPlaySound(s, 0): forgotten once silent
};

struct Model {
  std::map<int, Channel> channels;
  // The fresh channels' ids: every allocated channel stays in `channels`,
  // so the silent single plays are looked for here, not in all of them.
  std::set<int> freshIds;
  // Ids that may have a sound: every play adds its channel, walks drop the
  // ones found silent or gone. Walked in id order, as the map would be.
  std::set<int> activeIds;
  int lastId = 0;
};
// Never destroyed: objects in the game's global lists let go of their
// channels while the program's statics are torn down.
Model& model() {
  static Model* m = new Model;
  return *m;
}

void noLock() {}
void (*g_lock)() = noLock;
void (*g_unlock)() = noLock;

// The backend's lock. With SDL it is the audio device's lock, which is
// recursive, so mixerRender may take it inside the audio callback too.
struct Guard {
  Guard() { g_lock(); }
  ~Guard() { g_unlock(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

uint64_t lengthFixed(const PlatformSound& s) { return uint64_t(s.frames) << kFracBits; }

void silence(Channel& c) {
  c.sound.reset();
  c.cursor.reset();
  c.active = false;
  c.pos = 0;
}

// Moves a playing channel on by `frames` output frames; ends it at its end
// unless it loops.
void advanceChannel(Channel& c, uint64_t frames) {
  const uint64_t len = lengthFixed(*c.sound);
  unsigned __int128 to = (unsigned __int128)c.pos + (unsigned __int128)c.step * frames;
  if (to < len) {
    c.pos = uint64_t(to);
  } else if (c.sound->loop) {
    c.pos = uint64_t(to % len);
  } else {
    silence(c);
  }
}

bool playing(const Channel& c) { return c.active && !c.paused; }

// Calls fn on each playing channel in id order; forgets the ids of silent ones.
template <class Fn>
void forEachPlaying(Fn fn) {
  auto& m = model();
  for (auto it = m.activeIds.begin(); it != m.activeIds.end();) {
    auto ch = m.channels.find(*it);
    if (ch == m.channels.end() || !ch->second.active) {
      it = m.activeIds.erase(it);
      continue;
    }
    if (playing(ch->second)) fn(ch->second);
    ++it;
  }
}

// Drops the channels made for a single play once they have fallen silent.
void forgetFinished() {
  auto& m = model();
  for (auto it = m.freshIds.begin(); it != m.freshIds.end();) {
    auto ch = m.channels.find(*it);
    if (ch == m.channels.end()) {
      it = m.freshIds.erase(it);
    } else if (!ch->second.active) {
      m.channels.erase(ch);
      it = m.freshIds.erase(it);
    } else {
      ++it;
    }
  }
}

Channel* find(int id) {
  auto& chs = model().channels;
  auto it = chs.find(id);
  return it == chs.end() ? nullptr : &it->second;
}

// A channel the game addresses by id is kept from then on; an id once given
// out can be used again after its single play has ended.
Channel* findOrRevive(int id) {
  Channel* c = find(id);
  if (!c) {
    if (id < 1 || id > model().lastId) return nullptr;
    c = &model().channels[id];
  }
  if (c->fresh) model().freshIds.erase(id);
  c->fresh = false;
  return c;
}

// One sample of channel `ch` (0 left, 1 right) at the position, linearly
// between the two frames around it.
float sampleAt(Channel& ch, uint64_t pos, int side) {
  const PlatformSound& s = *ch.sound;
  const int64_t i = int64_t(pos >> kFracBits);
  const float frac = float(pos & 0xFFFFFFFFull) * (1.0f / 4294967296.0f);
  const int sc = s.channels;
  const int c = sc == 2 ? side : 0;
  int64_t j = i + 1;
  if (j >= s.frames) j = s.loop ? 0 : i;
  float a, b;
  if (s.encoded) {
    if (!ch.cursor) ch.cursor = std::make_shared<SoundCursor>(s);
    a = ch.cursor->frame(i)[c];
    b = ch.cursor->frame(j)[c];
  } else {
    a = s.pcm[size_t(i * sc + c)];
    b = s.pcm[size_t(j * sc + c)];
  }
  return a + (b - a) * frac;
}
}  // namespace

// --- mixer -------------------------------------------------------------------
void mixerSetLock(void (*lock)(), void (*unlock)()) {
  // Swapped under the old lock, so no render sees half a change.
  void (*oldUnlock)() = g_unlock;
  g_lock();
  g_lock = lock ? lock : noLock;
  g_unlock = unlock ? unlock : noLock;
  oldUnlock();
}

void mixerRender(int16_t* out, int frames) {
  if (!out || frames <= 0) return;
  Guard g;
  // Kept, so the audio thread rarely allocates; never destroyed, since that
  // thread may still render while a program's statics go at its exit.
  static std::vector<float>& acc = *new std::vector<float>;
  acc.assign(size_t(frames) * 2, 0.0f);
  forEachPlaying([&](Channel& c) {
    const PlatformSound& s = *c.sound;
    const uint64_t len = lengthFixed(s);
    for (int f = 0; f < frames; ++f) {
      if (c.pos >= len) {
        if (!s.loop) break;
        c.pos %= len;
      }
      acc[size_t(f) * 2] += sampleAt(c, c.pos, 0) * c.volume;
      acc[size_t(f) * 2 + 1] += sampleAt(c, c.pos, 1) * c.volume;
      c.pos += c.step;
    }
    // Ends exactly where advancing by the same frames would.
    if (c.pos >= len) {
      if (s.loop) c.pos %= len;
      else silence(c);
    }
  });
  for (size_t i = 0; i < acc.size(); ++i) {
    const float v = std::clamp(acc[i], -32768.0f, 32767.0f);
    out[i] = int16_t(std::lrint(v));
  }
  forgetFinished();
}

void mixerAdvanceMs(int ms) {
  if (ms <= 0) return;
  Guard g;
  // Rounded up, so a sound of L ms has surely ended after L ms.
  const uint64_t frames = (uint64_t(ms) * MIX_RATE + 999) / 1000;
  forEachPlaying([&](Channel& c) { advanceChannel(c, frames); });
  forgetFinished();
}

void mixerResetAll() {
  Guard g;
  model() = Model();
}

// --- channels ----------------------------------------------------------------
int sndAllocChannel() {
  Guard g;
  int id = ++model().lastId;
  model().channels[id];
  return id;
}

int sndPlaySound(int sound, int channel) {
  auto s = platformSound(sound);
  Guard g;
  Channel* c = nullptr;
  if (channel == 0) {
    channel = ++model().lastId;
    c = &model().channels[channel];
    c->fresh = true;
    model().freshIds.insert(channel);
  } else {
    c = findOrRevive(channel);
    if (!c) return 0;
  }
  silence(*c);
  c->paused = false;
  if (!s || s->frames <= 0 || s->rate <= 0) {
    c->soundHandle = 0;
    if (c->fresh) {
      model().channels.erase(channel);
      model().freshIds.erase(channel);
    }
    return channel;
  }
  c->sound = s;
  c->soundHandle = sound;
  // Rounded up, so the sound never outlasts its length in ms.
  c->step = ((uint64_t(s->rate) << kFracBits) + MIX_RATE - 1) / MIX_RATE;
  c->active = true;
  model().activeIds.insert(channel);
  return channel;
}

void sndReleaseChannel(int channel) {
  Guard g;
  Channel* c = find(channel);
  if (!c || c->fresh) return;
  c->fresh = true;
  model().freshIds.insert(channel);
  forgetFinished();
}

void sndStopChannel(int channel) {
  Guard g;
  if (Channel* c = find(channel)) {
    silence(*c);
    c->paused = false;
  }
  forgetFinished();
}

bool sndChannelPlaying(int channel) {
  Guard g;
  Channel* c = find(channel);
  return c && playing(*c);
}

void sndSetChannelVolume(int channel, float volume) {
  if (!(volume > 0.0f)) volume = 0.0f;   // also NaN
  if (volume > 1.0f) volume = 1.0f;
  Guard g;
  if (Channel* c = findOrRevive(channel)) c->volume = volume;
}

void sndPauseChannel(int channel) {
  Guard g;
  if (Channel* c = findOrRevive(channel)) c->paused = true;
}

void sndResumeChannel(int channel) {
  Guard g;
  if (Channel* c = find(channel)) c->paused = false;
}

bool sndChannelPaused(int channel) {
  Guard g;
  Channel* c = find(channel);
  return c && c->paused;
}

float sndChannelVolume(int channel) {
  Guard g;
  Channel* c = find(channel);
  return c ? c->volume : 0.0f;
}

int sndChannelSound(int channel) {
  Guard g;
  Channel* c = find(channel);
  return c ? c->soundHandle : 0;
}
