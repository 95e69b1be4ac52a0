// One mono Ogg Vorbis writer for every sound the build makes: the art
// generator's effects and the music renderer's tracks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace assetgen {

// Writes `n` samples in [-1, 1] (clamped) at `rate` Hz; `serial` is the
// Ogg stream's number, so a remade file is byte for byte the same.
bool writeMonoVorbis(const std::filesystem::path& file, const float* samples, size_t n, int rate, float quality,
                     const char* encoder, uint32_t serial, std::string& err);

}  // namespace assetgen
