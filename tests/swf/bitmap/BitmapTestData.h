#pragma once

#include <cstdint>
#include <vector>

// Payloads of the SWF bitmap tags made in the tests: JPEG bytes through
// libjpeg and zlib data through zlib.
namespace swf_bitmap_test {

// A baseline JPEG of w x h RGB pixels (quality 100).
std::vector<uint8_t> encodeJpeg(int w, int h, const std::vector<uint8_t>& rgb);
// A solid-colour JPEG.
std::vector<uint8_t> solidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b);
std::vector<uint8_t> deflate(const std::vector<uint8_t>& bytes);

// Little-endian helpers for building payloads.
void putU16(std::vector<uint8_t>& out, uint32_t v);
void putU32(std::vector<uint8_t>& out, uint32_t v);
void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more);

// The payload of DefineBitsLossless(2) after the character id.
std::vector<uint8_t> losslessBody(int format, int w, int h, const std::vector<uint8_t>& pixels, int tableSize = -1);

} // namespace swf_bitmap_test
