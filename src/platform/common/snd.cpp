// Sound loading: WAV and Ogg Vorbis files decoded whole into 16-bit PCM.
#include "platform/snd.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/common/sound.h"
#include "platform/common/sys_common.h"
#include "platform/fs.h"
#include "platform/rt.h"

namespace {
// Bounds on what a file may ask of us; anything outside is refused.
constexpr int kMaxRate = 384000;
constexpr int kMaxFileChannels = 8;
// A sound decoded whole holds at most this many samples (64 MB, some six
// minutes of stereo): a longer one is refused with its name.
constexpr int64_t kMostWholeSamples = int64_t(32) << 20;
// An Ogg file longer than a minute is played from its bytes as it goes,
// never decoded whole (music).
constexpr int64_t kStreamedFromSeconds = 60;
// Even streamed, a sound's claimed length is held to what can be real.
constexpr int64_t kMostStreamedFrames = int64_t(48000) * 60 * 60 * 12;
// Larger files are not read at all: no sound of the game comes near it.
constexpr size_t kMostSoundFileBytes = size_t(64) << 20;

uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// Stores `frames` frames of `fileChannels` interleaved samples as mono or
// stereo: more than two channels are folded into one.
void storeFrames(PlatformSound& s, const int16_t* in, int64_t frames, int fileChannels) {
  if (fileChannels <= 2) {
    s.pcm.insert(s.pcm.end(), in, in + frames * fileChannels);
  } else {
    for (int64_t f = 0; f < frames; ++f) {
      int sum = 0;
      for (int c = 0; c < fileChannels; ++c) sum += in[f * fileChannels + c];
      s.pcm.push_back(int16_t(sum / fileChannels));
    }
  }
  s.frames += frames;
}

bool decodeWav(const std::string& data, PlatformSound& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  const size_t n = data.size();
  if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return false;
  int channels = 0, rate = 0, bits = 0;
  bool haveFmt = false;
  size_t pos = 12;
  while (pos + 8 <= n) {
    const unsigned char* ck = p + pos;
    size_t size = le32(ck + 4);
    size_t body = pos + 8;
    size_t avail = n - body;
    if (std::memcmp(ck, "fmt ", 4) == 0) {
      if (size < 16 || size > avail) return false;
      int tag = le16(ck + 8);
      channels = le16(ck + 10);
      rate = int(std::min<uint32_t>(le32(ck + 12), uint32_t(kMaxRate) + 1));
      bits = le16(ck + 22);
      // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
      if (tag == 0xFFFE && size >= 26) tag = le16(ck + 32);
      if (tag != 1) return false;
      if (channels < 1 || channels > kMaxFileChannels) return false;
      if (rate < 1 || rate > kMaxRate) return false;
      if (bits != 8 && bits != 16) return false;
      haveFmt = true;
    } else if (std::memcmp(ck, "data", 4) == 0) {
      if (!haveFmt) return false;
      // Streaming writers leave the size open; take what the file holds.
      if (size > avail) size = avail;
      const int bytesPer = bits / 8;
      int64_t frames = int64_t(size / size_t(bytesPer * channels));
      if (frames * (channels == 2 ? 2 : 1) > kMostWholeSamples) return false;
      std::vector<int16_t> tmp(size_t(frames * channels));
      const unsigned char* d = p + body;
      for (size_t i = 0; i < tmp.size(); ++i) {
        tmp[i] = bits == 8 ? int16_t((int(d[i]) - 128) << 8)
                           : int16_t(le16(d + 2 * i));
      }
      out.rate = rate;
      out.channels = channels == 2 ? 2 : 1;
      storeFrames(out, tmp.data(), frames, channels);
      return out.frames > 0;
    }
    if (size > avail) return false;
    pos = body + size + (size & 1);   // chunks are padded to even sizes
  }
  return false;
}

// vorbisfile reads from the file's bytes in memory.
}  // namespace

// Named, not file-local: the streamed sound's state keeps one.
namespace ogg_memory {
struct MemFile {
  const std::string* data;
  size_t pos = 0;
};
}  // namespace ogg_memory

namespace {
using ogg_memory::MemFile;
size_t memRead(void* ptr, size_t size, size_t count, void* src) {
  auto* m = static_cast<MemFile*>(src);
  if (size == 0) return 0;
  size_t left = m->data->size() - m->pos;
  size_t want = std::min(left / size, count);
  std::memcpy(ptr, m->data->data() + m->pos, want * size);
  m->pos += want * size;
  return want;
}
int memSeek(void* src, ogg_int64_t off, int whence) {
  auto* m = static_cast<MemFile*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->pos)
                                                                  : ogg_int64_t(m->data->size());
  ogg_int64_t to = base + off;
  if (to < 0 || to > ogg_int64_t(m->data->size())) return -1;
  m->pos = size_t(to);
  return 0;
}
long memTell(void* src) { return long(static_cast<MemFile*>(src)->pos); }

bool decodeVorbis(const std::string& data, PlatformSound& out) {
  MemFile mf{&data};
  ov_callbacks cb{memRead, memSeek, nullptr, memTell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&mf, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* vi = ov_info(&vf, -1);
  bool ok = vi && vi->channels >= 1 && vi->channels <= kMaxFileChannels && vi->rate >= 1 &&
            vi->rate <= kMaxRate;
  // A long single-stream file is streamed: its length is the last page's
  // position, and nothing is decoded now.
  const ogg_int64_t total = ok && ov_streams(&vf) == 1 ? ov_pcm_total(&vf, -1) : -1;
  if (total > int64_t(vi->rate) * kStreamedFromSeconds) {
    out.rate = int(vi->rate);
    out.channels = vi->channels == 2 ? 2 : 1;
    out.frames = std::min<int64_t>(total, kMostStreamedFrames);
    out.encoded = std::make_shared<const std::string>(data);
    ov_clear(&vf);
    return true;
  }
  const int64_t mostFrames = ok ? kMostWholeSamples / (vi->channels == 2 ? 2 : 1) : 0;
  if (ok) {
    const int fileChannels = vi->channels;
    const long rate = vi->rate;
    out.rate = int(rate);
    out.channels = fileChannels == 2 ? 2 : 1;
    // The length the last page gives: the samples go into one block, not
    // into one grown and copied again and again.
    if (total > 0 && total <= mostFrames) out.pcm.reserve(size_t(total) * size_t(out.channels));
    std::vector<char> buf(16384);
    int section = 0;
    for (;;) {
      long got = ov_read(&vf, buf.data(), int(buf.size()), 0, 2, 1, &section);
      if (got == OV_HOLE) continue;   // a gap in the data; go on after it
      if (got <= 0) break;            // end, or damage we cannot pass
      // A chained file may change its format; keep only the first one's.
      vorbis_info* cur = ov_info(&vf, section);
      if (!cur || cur->channels != fileChannels || cur->rate != rate) break;
      int64_t frames = got / (2 * fileChannels);
      if (out.frames + frames > mostFrames) {
        ok = false;   // longer than a sound decoded whole may be
        break;
      }
      storeFrames(out, reinterpret_cast<const int16_t*>(buf.data()), frames, fileChannels);
    }
  }
  ov_clear(&vf);
  return ok && out.frames > 0;
}
}  // namespace

// --- streamed sounds -----------------------------------------------------------
struct SoundCursor::Impl {
  std::shared_ptr<const std::string> bytes;
  ogg_memory::MemFile mf{nullptr};
  OggVorbis_File vf{};
  bool open = false;
  int channels = 1;       // stored per frame: 1 or 2
  int fileChannels = 1;
  long rate = 0;
  int64_t frames = 0;
  // Decoded frames [start, start + held); the last frame of a block stays
  // as the first of the next, so a frame and the one after are both here.
  std::vector<int16_t> buf;
  int64_t start = 0;
  int64_t held = 0;
  int64_t next = -1;      // the decoder's position, -1 unknown
  int16_t quiet[2] = {0, 0};
  std::vector<char> raw = std::vector<char>(16384);

  // Decodes the block after the decoder's position onto the held frames
  // (keeping the last); false at the end or on damage.
  bool decodeMore() {
    int section = 0;
    for (;;) {
      long got = ov_read(&vf, raw.data(), int(raw.size()), 0, 2, 1, &section);
      if (got == OV_HOLE) continue;
      if (got <= 0) return false;
      vorbis_info* cur = ov_info(&vf, section);
      if (!cur || cur->channels != fileChannels || cur->rate != rate) return false;
      const int64_t n = got / (2 * fileChannels);
      if (n <= 0) continue;
      // Keep only the last held frame in front of the new block.
      if (held > 0) {
        std::vector<int16_t> last(buf.end() - channels, buf.end());
        start += held - 1;
        buf.assign(last.begin(), last.end());
        held = 1;
      } else {
        start = next;
        buf.clear();
      }
      const auto* in = reinterpret_cast<const int16_t*>(raw.data());
      for (int64_t f = 0; f < n; ++f) {
        if (fileChannels <= 2) {
          for (int c = 0; c < channels; ++c) buf.push_back(in[f * fileChannels + c]);
        } else {
          int sum = 0;
          for (int c = 0; c < fileChannels; ++c) sum += in[f * fileChannels + c];
          buf.push_back(int16_t(sum / fileChannels));
        }
      }
      held += n;
      next += n;
      return true;
    }
  }

  const int16_t* frame(int64_t i) {
    if (!open || i < 0 || i >= frames) return quiet;
    if (i >= start && i < start + held) return &buf[size_t((i - start) * channels)];
    if (i != next || next < 0) {
      // A jump: from the block at i.
      if (ov_pcm_seek(&vf, i) != 0) return quiet;
      next = i;
      held = 0;
    }
    while (i >= start + held || held == 0) {
      if (!decodeMore()) return quiet;
    }
    if (i < start) return quiet;
    return &buf[size_t((i - start) * channels)];
  }
};

SoundCursor::SoundCursor(const PlatformSound& sound) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.bytes = sound.encoded;
  m.frames = sound.frames;
  m.channels = sound.channels == 2 ? 2 : 1;
  if (!m.bytes) return;
  m.mf = ogg_memory::MemFile{m.bytes.get()};
  ov_callbacks cb{memRead, memSeek, nullptr, memTell};
  if (ov_open_callbacks(&m.mf, &m.vf, nullptr, 0, cb) != 0) return;
  vorbis_info* vi = ov_info(&m.vf, -1);
  if (!vi) {
    ov_clear(&m.vf);
    return;
  }
  m.fileChannels = vi->channels;
  m.rate = vi->rate;
  m.open = true;
  m.next = 0;
}

SoundCursor::~SoundCursor() {
  if (impl_->open) ov_clear(&impl_->vf);
}

const int16_t* SoundCursor::frame(int64_t i) { return impl_->frame(i); }

std::shared_ptr<const PlatformSound> platformSound(int handle) {
  return rtGet<PlatformSound>(handle, RT_SOUND);
}

namespace {
struct KeptSound {
  std::string bytes;   // the file as read: the same bytes give the same samples
  std::shared_ptr<const PlatformSound> sound;
};
std::map<std::string, KeptSound>& keptSounds() {
  static std::map<std::string, KeptSound> k;
  return k;
}
bool g_keepSounds = false;

const KeptSound* keptSoundFor(const std::string& path, const std::string& data) {
  auto it = keptSounds().find(path);
  return it != keptSounds().end() && it->second.bytes == data ? &it->second : nullptr;
}

// The content decides the decoder, not the file's extension.
std::shared_ptr<PlatformSound> decodeSound(const std::string& data) {
  auto s = std::make_shared<PlatformSound>();
  bool ok = false;
  if (data.size() >= 4 && std::memcmp(data.data(), "RIFF", 4) == 0)
    ok = decodeWav(data, *s);
  else if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0)
    ok = decodeVorbis(data, *s);
  if (!ok) return nullptr;
  s->pcm.shrink_to_fit();
  return s;
}
}  // namespace

int sndLoadSound(const std::string& path, int flags) {
  std::string data;
  if (path.empty()) return 0;
  if (fsReadFile(path, data, kMostSoundFileBytes) != FS_READ_OK) {
    errorOnce("Cannot load sound => " + path);
    return 0;
  }
  std::shared_ptr<PlatformSound> s;
  if (const KeptSound* k = keptSoundFor(path, data)) {
    s = std::make_shared<PlatformSound>(*k->sound);
  } else {
    s = decodeSound(data);
    if (!s) {
      errorOnce("Cannot load sound => " + path);
      return 0;
    }
    if (g_keepSounds) keptSounds()[path] = KeptSound{data, std::make_shared<const PlatformSound>(*s)};
  }
  s->loop = (flags & SND_LOOP) != 0;
  return rtObjectToHandle(std::static_pointer_cast<void>(s), RT_SOUND);
}

bool sndPrepareSound(const std::string& path) {
  std::string data;
  if (path.empty() || fsReadFile(path, data, kMostSoundFileBytes) != FS_READ_OK) return false;
  if (keptSoundFor(path, data)) return true;
  auto s = decodeSound(data);
  if (!s) return false;
  keptSounds()[path] = KeptSound{std::move(data), std::move(s)};
  return true;
}

void sndKeepDecoded(bool on) { g_keepSounds = on; }
void sndForgetKept() { keptSounds().clear(); }
int sndKeptCount() { return static_cast<int>(keptSounds().size()); }

int sndSoundLengthMs(int sound) {
  auto s = platformSound(sound);
  if (!s || s->rate <= 0) return 0;
  // Rounded up: once this many ms have passed, the sound has ended.
  return int((s->frames * 1000 + s->rate - 1) / s->rate);
}

bool sndSoundLoops(int sound) {
  auto s = platformSound(sound);
  return s && s->loop;
}
