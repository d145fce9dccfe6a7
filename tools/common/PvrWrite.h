#pragma once

#include <cstdint>
#include <vector>

// A version 2 PVR image: the 52-byte little-endian header (pixel type, bits
// per pixel, alpha mask), then the levels as given.
std::vector<uint8_t> encodePvrV2(uint32_t width, uint32_t height, uint32_t type, uint32_t bpp, uint32_t alphaMask,
                                 const std::vector<uint8_t>& data);

// The bytes in a CCZ container: "CCZ!", compression type and version
// (big-endian 16-bit), a reserved word, the plain size (big-endian 32-bit),
// then the zlib stream.
std::vector<uint8_t> wrapCcz(const std::vector<uint8_t>& data, uint16_t type, uint16_t version);
