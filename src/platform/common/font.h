// Inside the platform layer: the 8x16 bitmap font, generated at build time
// from GNU Unifont.
#pragma once
#include <cstdint>

// 16 rows of 8 bits (MSB = leftmost pixel) for each of the codes 0-255.
extern const uint8_t kFont8x16[256][16];
