// Inside the platform layer: the decoded picture behind an image handle.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PlatformImage {
  int width = 0;     // cell size
  int height = 0;
  int frames = 0;
  int flags = 0;
  float handleX = 0, handleY = 0;
  std::vector<std::vector<uint8_t>> pixels;   // one RGBA buffer per frame
  uint32_t version = 0;                       // bumped when pixels change
  std::string path;
};

std::shared_ptr<PlatformImage> platformImage(int handle);

// Decodes a whole picture file to RGBA (PNG, JPEG, BMP, TGA). `hasAlpha`
// tells whether the file carried an alpha channel. False when it cannot.
bool decodePictureFile(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba,
                       bool& hasAlpha);
