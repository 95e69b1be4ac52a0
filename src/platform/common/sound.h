// Inside the platform layer: the decoded sound behind a sound handle.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PlatformSound {
  std::vector<int16_t> pcm;   // interleaved, `channels` samples per frame
  int rate = 0;               // frames per second, as stored in the file
  int channels = 0;           // 1 or 2
  int64_t frames = 0;
  bool loop = false;
  // A long Ogg Vorbis sound (music) is not decoded whole: it keeps the
  // file's bytes, `pcm` stays empty, and each channel playing it decodes
  // where it stands through a SoundCursor.
  std::shared_ptr<const std::string> encoded;
};

// One channel's decoder of a streamed sound. Frames asked for in order are
// decoded a block at a time; a jump (a loop, a far position) seeks.
class SoundCursor {
 public:
  explicit SoundCursor(const PlatformSound& sound);
  ~SoundCursor();
  SoundCursor(const SoundCursor&) = delete;
  SoundCursor& operator=(const SoundCursor&) = delete;
  // The sound's `channels` samples of frame i; silence where the file
  // holds none.
  const int16_t* frame(int64_t i);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The sound behind a handle, or null.
std::shared_ptr<const PlatformSound> platformSound(int handle);
