#pragma once

#include <cstdint>
#include <vector>

// The PNG bytes of an 8-bit RGBA picture (rows top to bottom, no padding);
// empty when libpng refuses it.
std::vector<uint8_t> encodeRgbaPng(int width, int height, const uint8_t* rgba, int compressionLevel);
