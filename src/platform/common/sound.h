// Inside the platform layer: the decoded sound behind a sound handle.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct PlatformSound {
  std::vector<int16_t> pcm;   // interleaved, `channels` samples per frame
  int rate = 0;               // frames per second, as stored in the file
  int channels = 0;           // 1 or 2
  int64_t frames = 0;
  bool loop = false;
};

// The sound behind a handle, or null.
std::shared_ptr<const PlatformSound> platformSound(int handle);
